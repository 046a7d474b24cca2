// Le chapitre 9 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure. Les champs tapés se
// tirent des valeurs attendues.
#include "balayage.h"
#include "page_engine/geometrie.h"

namespace {

// 386 : M à la distance DA de D (le triangle DAM isocèle en D) ; faux, M
// laissé à son départ.
bool JouerExo386(Balayeur& b, bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  if (juste) b.DeplacerPoint("M", AbscisseObjet(z, "D") + DistancePoints(z, "D", "A"), z->reels[2]);
  return true;
}

// 387 : le rectangle de diagonales 8 qui font 28° avec ses côtés
// horizontaux ; faux, le carré de mêmes diagonales.
bool JouerExo387(Balayeur& b, bool juste) {
  const double angle = juste ? 28 : 45;
  const double x = 4 * CosDegres(angle), y = 4 * SinDegres(angle);
  b.DeplacerPoint("A", -x, -y);
  b.DeplacerPoint("B", -x, y);
  b.DeplacerPoint("C", x, y);
  b.DeplacerPoint("D", x, -y);
  return true;
}

const bool inscrit = InscrireBalayage({9,
                                       {{377, 377}, {380, 387}},
                                       {
                                           {386, 386, JouerExo386},
                                           {387, 387, JouerExo387},
                                       }});

}  // namespace
