// Le chapitre 8 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (points glissés) ou par
// une grille de cases que sa vérification propre juge.
#include "balayage.h"
#include "exo5ch08_de_test.h"
#include "exo5ch08_figures_de_test.h"

namespace {

// 308 : les deux faits donnés et la conclusion ; faux, le premier fait donné
// pris pour conclusion (« pas une information nouvelle »).
bool JouerExo308(Balayeur& b, bool juste) {
  std::vector<int> cases = CasesJustesExo308(b.c.zoneFigureEnonce);
  if (!juste) cases[2] = 3 * b.c.zoneFigureEnonce->valeurs[4];
  for (int k : cases)
    if (!b.c.cases[k].choisie) b.CliquerCase(k);
  return true;
}

// Constructions : chaque point glissé à sa place ; faux, les points laissés
// là où la mise en place les a posés.
bool JouerConstruction(Balayeur& b, bool juste) {
  if (juste)
    for (const TplacementCh08& p : FigureJusteCh08(b.c.exercice)) b.DeplacerPoint(p.nom, p.x, p.y);
  return true;
}

// Les points bleus de la figure juste, ou d'une figure fausse.
bool JouerFigure(Balayeur& b, bool juste) {
  const TfigureCh08 figure = figures_ch08::FigureCh08(b.c.exercice, juste);
  if (figure.empty()) return false;
  for (const TplacementCh08& p : figure) b.DeplacerPoint(p.nom, p.x, p.y);
  return true;
}

const bool inscrit = InscrireBalayage({8,
                                       {{308, 314}, {328, 331}, {333, 337}, {342, 343}},
                                       {
                                           {308, 308, JouerExo308},
                                           {311, 314, JouerConstruction},
                                           {328, 331, JouerFigure},
                                           {333, 337, JouerFigure},
                                           {342, 343, JouerFigure},
                                       }});

}  // namespace
