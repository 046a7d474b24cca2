// Le chapitre 10 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (points glissés). Les
// réponses tapées et les cases se tirent des valeurs attendues.
#include <cmath>
#include <string>

#include "balayage.h"
#include "ch10_de_test.h"

namespace {

bool JouerConstruction(Balayeur& b, bool juste) {
  if (juste)
    for (const TplacementCh10& p : FigureJusteCh10(b.c.zoneFigureEnonce, b.c.exercice, b.c.question))
      b.DeplacerPoint(p.nom, p.x, p.y);
  return true;
}

// 413, 416, 420 : B et C de part et d'autre de l'axe (A vers I), à la
// distance et à l'angle voulus ; faux, B et C laissés à leur place.
bool JouerTriangleAxe(Balayeur& b, bool juste) {
  if (!juste) return true;
  const int n = b.c.exercice;
  const double cote = n == 413 ? 5.8 : n == 416 ? 5.4 : 7;
  const double angle = (n == 413 ? 38 : n == 416 ? 45 : 30) * std::acos(-1.0) / 180;
  const double axe = std::atan2(6.5, 7);
  for (const double s : {-1.0, 1.0})
    b.DeplacerPoint(s < 0 ? "B" : "C", -3.5 + cote * std::cos(axe + s * angle), -3.5 + cote * std::sin(axe + s * angle));
  return true;
}

// 426 à 428 : O au centre du cercle circonscrit ; faux, O un peu à côté.
bool JouerCentreCirconscrit(Balayeur& b, bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  double x = 0, y = 0;
  CentreCirconscrit(z, x, y);
  b.DeplacerPoint("O", juste ? x : x + 0.6, y);
  return true;
}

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
                                       {{390, 395}, {398, 401}, {403, 407}, {409, 413}, {415, 416},
                                        {418, 420}, {422, 424}, {426, 430}, {432, 436}, {438, 441}, {443, 444}},
                                       {
                                           {390, 395, JouerConstruction},
                                           {398, 412, JouerConstruction},
                                           {413, 413, JouerTriangleAxe},
                                           {415, 415, JouerConstruction},
                                           {416, 416, JouerTriangleAxe},
                                           {418, 419, JouerConstruction},
                                           {420, 420, JouerTriangleAxe},
                                           {426, 428, JouerCentreCirconscrit},
                                           {432, 434, JouerOrthocentre},
                                           {438, 438, JouerExo438},
                                           {439, 439, JouerExo439},
                                           {440, 440, JouerExo440},
                                           {443, 443, JouerExo443},
                                       }});

}  // namespace
