// Le chapitre 10 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (points glissés). Les
// champs tapés se tirent des valeurs attendues.
#include <string>

#include "balayage.h"

namespace {

// Glisse le point nommé sur le point caché cible ; faux, une unité à droite.
void PoserSur(Balayeur& b, const std::string& nom, const std::string& cible, bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  b.DeplacerPoint(nom, AbscisseObjet(z, cible) + (juste ? 0 : 1), OrdonneeObjet(z, cible));
}

// 432 à 434 : H sur l'orthocentre.
bool JouerOrthocentre(Balayeur& b, bool juste) {
  PoserSur(b, "H", "H0", juste);
  return true;
}

const bool inscrit = InscrireBalayage({10,
                                       {{432, 436}},
                                       {
                                           {432, 434, JouerOrthocentre},
                                       }});

}  // namespace
