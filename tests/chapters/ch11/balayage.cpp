// Le chapitre 11 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (points et segments glissés),
// en permutant des cases ou en cliquant les cases du quadrillage du prisme.
// Les réponses tapées et les cases à cocher se tirent des valeurs attendues ;
// la solution de 473 ne se lit que sur la figure (arêtes en pointillé).
#include <vector>

#include "balayage.h"
#include "ch11_de_test.h"
#include "ch11_prisme_de_test.h"
#include "ch11_solides_de_test.h"

namespace {

// Juste : les bonnes colonnes ; faux : les cases telles que posées.
bool JouerContacts(Balayeur& b, bool juste) {
  if (juste) RangerLegendesCh11(b, LegendesJustesCh11(b.c.exercice));
  return true;
}


// 494 à 498 : juste, une base pleine du compte voulu ; fausse, une case seule
// (8 sommets, 12 arêtes, 6 faces, 3 faces cachées, périmètre 4 : aucune cible).
bool JouerCreerPrisme(Balayeur& b, bool juste) {
  const int exercice = b.c.exercice;
  const auto compte = [exercice](const TcomptesBase& k) {
    switch (exercice) {
      case 494: return 2 * k.n;
      case 495: return 3 * k.n;
      case 496: return k.n + 2;
      case 497: return k.e + 1;
      default: return k.P;
    }
  };
  const std::vector<int> base = juste ? BasePourCompte(compte, int(b.c.valeursAttendues[1])) : std::vector<int>{1};
  if (base.empty()) return false;
  FormerBasePrisme(*b.f->zoneFigureEnonce, b.c.zoneFigureEnonce, base);
  return true;
}


// La figure juste ; fausse, les points laissés à leur départ.
bool JouerFigure(Balayeur& b, bool juste) {
  if (juste)
    for (const TplacementCh11& p : FigureJusteCh11(b.c.zoneFigureEnonce, b.c.exercice))
      b.DeplacerPoint(p.nom, p.x, p.y);
  return true;
}

const bool inscrit = InscrireBalayage({11,
                                       {{448, 458}, {460, 461}, {463, 463}, {465, 473}, {475, 480}, {482, 484}, {486, 488},
                                        {490, 492}, {494, 498}},
                                       {
                                           // Juste, la solution n'a rien à dire.
                                           {448, 449, nullptr, true},
                                           {451, 452, nullptr, true},
                                           {453, 453, JouerFigure},
                                           {455, 456, JouerContacts},
                                           {457, 458, JouerFigure},
                                           {473, 473, nullptr, /*sansSolution*/ true},
                                           {475, 480, JouerFigure},
                                           {484, 484, JouerFigure},
                                           {487, 488, JouerFigure},
                                           {492, 492, JouerFigure},
                                           {494, 498, JouerCreerPrisme},
                                       }});

}  // namespace
