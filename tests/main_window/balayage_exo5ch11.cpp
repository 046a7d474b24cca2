// Le chapitre 11 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (points et segments
// glissés). Les réponses tapées se tirent des valeurs attendues.
#include "balayage.h"
#include "exo5ch11_solides_de_test.h"

namespace {

// La figure juste ; fausse, les points laissés à leur départ.
bool JouerFigure(Balayeur& b, bool juste) {
  if (juste)
    for (const TplacementCh11& p : FigureJusteCh11(b.c.zoneFigureEnonce, b.c.exercice))
      b.DeplacerPoint(p.nom, p.x, p.y);
  return true;
}

const bool inscrit = InscrireBalayage({11,
                                       {{475, 480}, {484, 484}, {486, 488}, {490, 492}},
                                       {
                                           {475, 480, JouerFigure},
                                           {484, 484, JouerFigure},
                                           {487, 488, JouerFigure},
                                           {492, 492, JouerFigure},
                                       }});

}  // namespace
