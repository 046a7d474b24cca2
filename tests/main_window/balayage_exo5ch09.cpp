// Le chapitre 9 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond en glissant des points. Les noms et
// les mesures tapés se tirent des valeurs attendues.
#include <cmath>

#include "balayage.h"
#include "exo5ch09_de_test.h"

namespace {

// La figure juste ; fausse, les points laissés où la mise en place les a posés
// (jamais la bonne place), sauf en 351 où l'angle de départ peut tomber à
// moins de 1,5 degré de celui demandé : là, un angle trop grand de 10 degrés.
bool JouerFigure(Balayeur& b, bool juste) {
  if (juste) {
    for (const TplacementCh09& p : figures_ch09::FigureJuste(b.c)) b.DeplacerPoint(p.nom, p.x, p.y);
  } else if (b.c.exercice == 351) {
    const double a = (b.c.zoneFigureEnonce->valeurs[1] + 10) * std::acos(-1.0) / 180;
    b.DeplacerPoint("C", 4, -3);
    b.DeplacerPoint("A", 4 * std::cos(a), -3 + 4 * std::sin(a));
  }
  return true;
}

const bool inscrit = InscrireBalayage({9,
                                       {{346, 351}, {353, 358}, {360, 361}},
                                       {
                                           {347, 347, JouerFigure},
                                           {350, 351, JouerFigure},
                                           {353, 356, JouerFigure},
                                           {360, 361, JouerFigure},
                                       }});

}  // namespace
