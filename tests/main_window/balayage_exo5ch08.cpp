// Le chapitre 8 dans le balayage des exercices : ses exercices construits, et
// les scripts des figures que l'élève construit en glissant des points.
#include "balayage.h"
#include "exo5ch08_figures_de_test.h"

namespace {

// Les points bleus de la figure juste, ou d'une figure fausse.
bool JouerFigure(Balayeur& b, bool juste) {
  const TfigureCh08 figure = figures_ch08::FigureCh08(b.c.exercice, juste);
  if (figure.empty()) return false;
  for (const TplacementCh08& p : figure) b.DeplacerPoint(p.nom, p.x, p.y);
  return true;
}

const bool inscrit = InscrireBalayage({8,
                                       {{328, 331}, {333, 337}, {342, 343}},
                                       {
                                           {328, 331, JouerFigure},
                                           {333, 337, JouerFigure},
                                           {342, 343, JouerFigure},
                                       }});

}  // namespace
