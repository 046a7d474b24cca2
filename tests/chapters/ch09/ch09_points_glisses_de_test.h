// Chapitre 9 : le banc de ses exercices, et les places justes des points que
// l'élève glisse dans ses constructions, calculées sur la figure posée.
#pragma once

#include <cmath>
#include <string>
#include <utility>

#include "figure_de_test.h"
#include "page_engine/hasard.h"
#include "page_engine/zone.h"

class FigureCh09 : public FigureCh08 {
 protected:
  // Sur 40 graines, les trois angles tirés (valeurs 1 à 3) de l'exercice sont
  // deux à deux différents ; l'angle en A (valeurs 3) n'est pas droit.
  void AnglesTiresDifferents(int exercice) {
    for (int graine = 1; graine <= 40; ++graine) {
      SemerHasard(graine);
      Ouvrir(exercice);
      const Tzone* z = Figure();
      SCOPED_TRACE(graine);
      EXPECT_NE(z->valeurs[1], z->valeurs[2]);
      EXPECT_NE(z->valeurs[1], z->valeurs[3]);
      EXPECT_NE(z->valeurs[2], z->valeurs[3]);
      EXPECT_NE(z->valeurs[3], 90);
      EXPECT_EQ(z->valeurs[1] + z->valeurs[2] + z->valeurs[3], 180);
    }
  }
};

// 363 : le point du cercle de centre D0 passant par E0 (pas de 0,1 degré) où
// l'angle BCM est le plus près de l'angle ABC, plus ecart degrés de l'autre
// côté de la bonne place sur le cercle quand ecart n'est pas nul.
inline std::pair<double, double> PlaceExo363(const Tzone* z, double decalage = 0) {
  const double xd = AbscisseObjet(z, "D0"), yd = OrdonneeObjet(z, "D0");
  const double r = DistancePoints(z, "D0", "E0");
  const double vise = MesurerAngle(z, "A", "B", "C");
  const double xc = AbscisseObjet(z, "C"), yc = OrdonneeObjet(z, "C");
  const double xb = AbscisseObjet(z, "B"), yb = OrdonneeObjet(z, "B");
  double meilleur = 1e9, x = 0, y = 0;
  for (int k = -1800; k <= 1800; ++k) {
    const double t = k * M_PI / 1800;
    const double mx = xd + r * std::cos(t), my = yd + r * std::sin(t);
    const double u = std::atan2(yb - yc, xb - xc), v = std::atan2(my - yc, mx - xc);
    double angle = std::fabs(u - v) * 180 / M_PI;
    if (angle > 180) angle = 360 - angle;
    if (std::fabs(angle - vise - decalage) < meilleur) {
      meilleur = std::fabs(angle - vise - decalage);
      x = mx;
      y = my;
    }
  }
  return {x, y};
}

// 364 : le point de (BC) où (MN) est parallèle à (AC).
inline std::pair<double, double> PlaceExo364(const Tzone* z) {
  auto X = [z](const char* n) { return AbscisseObjet(z, n); };
  auto Y = [z](const char* n) { return OrdonneeObjet(z, n); };
  // M + s (C - A) = B + r (C - B).
  const double ax = X("C") - X("A"), ay = Y("C") - Y("A"), bx = X("C") - X("B"), by = Y("C") - Y("B");
  const double ex = X("B") - X("M"), ey = Y("B") - Y("M");
  const double det = ax * (-by) - ay * (-bx);
  const double s = (ex * (-by) - ey * (-bx)) / det;
  return {X("M") + s * ax, Y("M") + s * ay};
}

// 366, 367 : le point de la droite horizontale de N où (MN) est parallèle à (BC).
inline std::pair<double, double> PlaceTriangleMasque(const Tzone* z) {
  const double y = OrdonneeObjet(z, "N");
  const double ux = AbscisseObjet(z, "C") - AbscisseObjet(z, "B"), uy = OrdonneeObjet(z, "C") - OrdonneeObjet(z, "B");
  const double s = (y - OrdonneeObjet(z, "M")) / uy;
  return {AbscisseObjet(z, "M") + s * ux, y};
}

// 374 à 376 : le sommet A du triangle de base [BC] qui a angleB en B et angleC
// en C (valeurs 1 et 2 de la figure, décalés de ecartB et ecartC), au-dessus de
// [BC] ou, dessous, au-dessous.
inline std::pair<double, double> PlaceSommetA(const Tzone* z, double ecartB = 0, double ecartC = 0,
                                              bool dessous = false) {
  const double b = (z->valeurs[1] + ecartB) * M_PI / 180, cc = (z->valeurs[2] + ecartC) * M_PI / 180;
  const double ba = DistancePoints(z, "B", "C") * std::sin(cc) / std::sin(b + cc);
  const double sens = dessous ? -1 : 1;
  return {AbscisseObjet(z, "B") + ba * std::cos(b), OrdonneeObjet(z, "B") + sens * ba * std::sin(b)};
}
