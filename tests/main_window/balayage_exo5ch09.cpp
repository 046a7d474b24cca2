// Le chapitre 9 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (points glissés). Les
// champs tapés et les cases « Oui » / « Non » se tirent des valeurs attendues.
#include "balayage.h"
#include "exo5ch09_paralleles_de_test.h"

namespace {

// 363 : M sur le cercle où l'angle BCM égale l'angle ABC ; faux, M laissé en bas du cercle.
bool JouerExo363(Balayeur& b, bool juste) {
  if (juste) {
    const auto [x, y] = PlaceExo363(b.c.zoneFigureEnonce);
    b.DeplacerPoint("M", x, y);
  }
  return true;
}

// 364 : N sur [CB] où (MN) est parallèle à (AC) ; faux, N laissé hors du segment.
bool JouerExo364(Balayeur& b, bool juste) {
  if (juste) {
    const auto [x, y] = PlaceExo364(b.c.zoneFigureEnonce);
    b.DeplacerPoint("N", x, y);
  }
  return true;
}

// 366, 367 : N où (MN) est parallèle à (BC) ; faux, N laissé à sa place de départ.
bool JouerTriangleMasque(Balayeur& b, bool juste) {
  if (juste) {
    const auto [x, y] = PlaceTriangleMasque(b.c.zoneFigureEnonce);
    b.DeplacerPoint("N", x, y);
  }
  return true;
}

// 374 à 376 : A au sommet du triangle qui a les angles demandés en B et en C ;
// faux, A laissé à sa place de départ.
bool JouerSommetA(Balayeur& b, bool juste) {
  if (juste) {
    const auto [x, y] = PlaceSommetA(b.c.zoneFigureEnonce);
    b.DeplacerPoint("A", x, y);
  }
  return true;
}

const bool inscrit = InscrireBalayage({9,
                                       {{362, 364}, {366, 368}, {370, 376}},
                                       {
                                           {363, 363, JouerExo363},
                                           {364, 364, JouerExo364},
                                           {366, 367, JouerTriangleMasque},
                                           {374, 376, JouerSommetA},
                                       }});

}  // namespace
