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

// Le point nommé glissé en P + t (Q - P).
void PoserEntre(Balayeur& b, const std::string& nom, const std::string& p, const std::string& q, double t) {
  const Tzone* z = b.c.zoneFigureEnonce;
  const double xp = AbscisseObjet(z, p), yp = OrdonneeObjet(z, p);
  b.DeplacerPoint(nom, xp + t * (AbscisseObjet(z, q) - xp), yp + t * (OrdonneeObjet(z, q) - yp));
}

// 438 : O sous (AB), sur la droite de C au milieu de [AB] ; faux, vers A.
bool JouerExo438(Balayeur& b, bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  const double xm = (AbscisseObjet(z, "A") + AbscisseObjet(z, "B")) / 2 - (juste ? 0 : 1);
  const double ym = OrdonneeObjet(z, "A"), xc = AbscisseObjet(z, "C"), yc = OrdonneeObjet(z, "C");
  b.DeplacerPoint("O", xm + 0.4 * (xm - xc), ym + 0.4 * (ym - yc));
  return true;
}

// 439 : G aux deux tiers de [AJ] ; faux, au milieu.
bool JouerExo439(Balayeur& b, bool juste) {
  PoserEntre(b, "G", "A", "J", juste ? 2.0 / 3 : 0.5);
  return true;
}

// 440 : G au tiers de [IC] depuis I ; faux, au milieu.
bool JouerExo440(Balayeur& b, bool juste) {
  PoserEntre(b, "G", "I", "C", juste ? 1.0 / 3 : 0.5);
  return true;
}

// 443 : les trois points sur les trois centres ; faux, H à côté.
bool JouerExo443(Balayeur& b, bool juste) {
  PoserSur(b, "G", "G0", true);
  PoserSur(b, "O", "O0", true);
  PoserSur(b, "H", "H0", juste);
  return true;
}

const bool inscrit = InscrireBalayage({10,
                                       {{432, 436}, {438, 441}, {443, 444}},
                                       {
                                           {432, 434, JouerOrthocentre},
                                           {438, 438, JouerExo438},
                                           {439, 439, JouerExo439},
                                           {440, 440, JouerExo440},
                                           {443, 443, JouerExo443},
                                       }});

}  // namespace
