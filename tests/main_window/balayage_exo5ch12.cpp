// Le chapitre 12 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (sommets glissés). Les
// réponses tapées se tirent des valeurs attendues.
#include "balayage.h"
#include "exo5ch12_aires_de_test.h"

namespace {

// Juste, les sommets aux places justes ; faux, laissés à leur départ (jamais juste).
void Poser(Balayeur& b, const TplacementsCh12& placements, bool juste) {
  if (juste)
    for (const TplacementCh12& p : placements) b.DeplacerPoint(p.nom, p.x, p.y);
}

bool JouerGrille(Balayeur& b, bool juste) {
  Poser(b, FigureJusteGrilleCh12(b.c.zoneFigureEnonce, b.c.exercice, b.c.valeursAttendues[1]), juste);
  return true;
}

bool JouerExo527(Balayeur& b, bool juste) {
  Poser(b, FigureJusteExo527(b.c.zoneFigureEnonce), juste);
  return true;
}

bool JouerConstruction(Balayeur& b, bool juste) {
  Poser(b, FigureJusteConstructionCh12(b.c.zoneFigureEnonce, b.c.exercice), juste);
  return true;
}

const bool inscrit = InscrireBalayage({12,
                                       {{515, 516}, {518, 520}, {522, 523}, {525, 527}, {529, 530}, {533, 533}},
                                       {
                                           {518, 520, JouerGrille},
                                           {525, 526, JouerGrille},
                                           {527, 527, JouerExo527},
                                           {529, 530, JouerConstruction},
                                       }});

}  // namespace
