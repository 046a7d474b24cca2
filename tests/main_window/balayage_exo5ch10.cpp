// Le chapitre 10 dans le balayage des exercices : ses exercices construits et
// le script de chacun, tous répondus sur la figure (points glissés, avec les
// instruments ou sans). Juste : la figure juste de la question ; fausse : les
// points laissés là où la mise en place les a posés, qui n'est jamais la
// bonne place.
#include "balayage.h"
#include "exo5ch10_de_test.h"

namespace {

bool JouerConstruction(Balayeur& b, bool juste) {
  if (juste)
    for (const TplacementCh10& p : FigureJusteCh10(b.c.zoneFigureEnonce, b.c.exercice, b.c.question))
      b.DeplacerPoint(p.nom, p.x, p.y);
  return true;
}

const bool inscrit = InscrireBalayage({10,
                                       {{390, 395}, {398, 401}, {403, 407}, {409, 412}, {415, 415}, {418, 419}},
                                       {
                                           {390, 395, JouerConstruction},
                                           {398, 419, JouerConstruction},
                                       }});

}  // namespace
