// Géométrie plane : droites, cercles, transformations, angles et leurs drapeaux.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "page_engine/geometrie.h"

namespace {

// Checks the plane-geometry functions on figures small enough to work out by hand. Most of them
// hand back a point through reference parameters, and those that can fail also set a boolean for
// the degenerate case. The tests therefore load 99 into the outputs and often the wrong value into
// the flag before a call, so that a flag left unset, or a point written on failure, shows up.
// Angles go in and come out in degrees, except for ArcCos, which answers in radians.
constexpr double eps = 1e-9;
constexpr double r2 = 0.70710678118654752440;  // 1 / racine de 2

TEST(Geometrie, DistancesEtDroites) {
  EXPECT_DOUBLE_EQ(Distance(1, 1, 4, 5), 5);
  EXPECT_DOUBLE_EQ(Norme(-3, 4), 5);
  double dx = 3, dy = 4;
  EXPECT_TRUE(Normaliser(dx, dy));
  EXPECT_NEAR(dx, 0.6, eps);
  EXPECT_NEAR(dy, 0.8, eps);
  // A length of 1e-11 counts as zero: the call answers false and must leave the vector as it was,
  // not divide by it.
  dx = 1e-11, dy = 0;
  EXPECT_FALSE(Normaliser(dx, dy));
  EXPECT_EQ(dx, 1e-11);
  double a, b, c;
  // The line through (1, 2) along (0.6, 0.8) takes a = dy and b = -dx, then c = -(0.8 * 1 - 0.6 *
  // 2) = 0.4, so that ax + by + c = 0 on the line.
  EquationDroite(a, b, c, 1, 2, 0.6, 0.8);
  EXPECT_NEAR(a, 0.8, eps);
  EXPECT_NEAR(b, -0.6, eps);
  EXPECT_NEAR(c, 0.4, eps);
  EXPECT_NEAR(DistancePointDroite(0, 5, -3, 0, 1, 0), 5, eps);
  EXPECT_NEAR(DistancePointDroite(1, 0, 0, 0, r2, r2), r2, eps);
}

TEST(Geometrie, SystemesEtIntersectionsDeDroites) {
  double x = 99, y = 99;
  bool singulier = true;
  ResoudreSysteme2(x, y, singulier, 1, 1, -3, 1, -1, -1);  // x + y = 3, x - y = 1
  EXPECT_FALSE(singulier);
  EXPECT_NEAR(x, 2, eps);
  EXPECT_NEAR(y, 1, eps);
  x = y = 99;
  // The second row's coefficients are twice the first's, so the determinant 1 * 2 - 1 * 2 is zero
  // and x and y must keep their 99.
  ResoudreSysteme2(x, y, singulier, 1, 1, 0, 2, 2, -1);
  EXPECT_TRUE(singulier);
  EXPECT_EQ(x, 99);
  EXPECT_EQ(y, 99);

  bool paralleles = true;
  // Directions non unitaires : admises ici.
  IntersectionDroites(x, y, paralleles, 0, 0, 2, 2, 0, 2, 3, -3);
  EXPECT_FALSE(paralleles);
  EXPECT_NEAR(x, 1, eps);
  EXPECT_NEAR(y, 1, eps);
  x = y = 99;
  // Opposite directions of different lengths, (1, 0) and (-2, 0), are still parallel.
  IntersectionDroites(x, y, paralleles, 0, 0, 1, 0, 0, 1, -2, 0);
  EXPECT_TRUE(paralleles);
  EXPECT_EQ(x, 99);
  IntersectionDroites(x, y, paralleles, 0, 0, 1, 0, 5, 5, 1, 5e-7);  // produit vectoriel sous 1e-6
  EXPECT_TRUE(paralleles);
}

TEST(Geometrie, SymetriqueEtProjete) {
  double x, y;
  SymetriqueAxe(x, y, 0, 0, r2, r2, 1, 2);  // droite y = x
  EXPECT_NEAR(x, 2, eps);
  EXPECT_NEAR(y, 1, eps);
  // The foot of the perpendicular is the midpoint of (1, 2) and its mirror image (2, 1).
  ProjeteOrthogonal(x, y, 0, 0, r2, r2, 1, 2);
  EXPECT_NEAR(x, 1.5, eps);
  EXPECT_NEAR(y, 1.5, eps);
  SymetriqueDroiteEq(x, y, 1, 0, -3, 1, 7);  // droite x = 3
  EXPECT_NEAR(x, 5, eps);
  EXPECT_NEAR(y, 7, eps);
  ProjeteDroiteEq(x, y, 0, 1, -2, 4, -1);  // droite y = 2
  EXPECT_NEAR(x, 4, eps);
  EXPECT_NEAR(y, 2, eps);
}

TEST(Geometrie, DroiteEtCercle) {
  double x = 99, y = 99;
  bool aucun = true;
  // Droite y = 3 parcourue vers les x croissants, cercle de centre O et de rayon 5.
  IntersectionDroiteCercle(1, x, y, 0, 3, 1, 0, 0, 0, 5, aucun);
  EXPECT_FALSE(aucun);
  // The half chord is sqrt(25 - 9) = 4. A first argument of 1 picks the point further along the
  // direction, -1 the one behind, so reversing the direction would swap them.
  EXPECT_NEAR(x, 4, eps);
  EXPECT_NEAR(y, 3, eps);
  IntersectionDroiteCercle(-1, x, y, 0, 3, 1, 0, 0, 0, 5, aucun);
  EXPECT_NEAR(x, -4, eps);
  EXPECT_NEAR(y, 3, eps);
  x = y = 99;
  IntersectionDroiteCercle(1, x, y, 0, 6, 1, 0, 0, 0, 5, aucun);
  EXPECT_TRUE(aucun);
  EXPECT_EQ(x, 99);

  // Tolérance de tangence : r² - m² = -5e-7 touche au pied de la perpendiculaire,
  // -2e-6 ne touche pas.
  struct {
    double o;
    bool aucun;
  } cas[] = {{-5e-7, false}, {-2e-6, true}, {0, false}};
  for (const auto& c : cas) {
    // Makes r² - m² equal to c.o, up to rounding: for -5e-7 the centre sits just over one radius
    // above the line.
    const double m = std::sqrt(1 - c.o);  // centre (2, m), droite y = 0, rayon 1
    x = y = 99;
    aucun = !c.aucun;
    IntersectionDroiteCercleEq(1, x, y, 0, 1, 0, 2, m, 1, aucun);
    EXPECT_EQ(aucun, c.aucun) << c.o;
    if (!c.aucun) {
      // The tight 1e-12 matters: a half chord taken from the square root of 5e-7 would move x by
      // about 7e-4.
      EXPECT_NEAR(x, 2, 1e-12) << c.o;
      EXPECT_NEAR(y, 0, 1e-12) << c.o;
    } else {
      EXPECT_EQ(x, 99);
    }
  }
}

TEST(Geometrie, DeuxCercles) {
  double x = 99, y = 99;
  bool aucun = true;
  // The centres are 8 apart, so the common chord crosses at 4 and the points lie sqrt(25 - 16) = 3
  // on either side. Only one is returned, and the order of the circles decides which.
  IntersectionCercles(x, y, aucun, 0, 0, 5, 8, 0, 5);
  EXPECT_FALSE(aucun);
  EXPECT_NEAR(x, 4, eps);
  EXPECT_NEAR(y, 3, eps);  // à gauche de O vers (8, 0)
  IntersectionCercles(x, y, aucun, 8, 0, 5, 0, 0, 5);
  EXPECT_NEAR(x, 4, eps);
  EXPECT_NEAR(y, -3, eps);  // cercles échangés : l'autre point
  // Circles touching from outside still count as meeting, at the single point (1, 0).
  IntersectionCercles(x, y, aucun, 0, 0, 1, 2, 0, 1);
  EXPECT_FALSE(aucun);
  EXPECT_NEAR(x, 1, eps);
  EXPECT_NEAR(y, 0, eps);
  x = y = 99;
  IntersectionCercles(x, y, aucun, 0, 0, 1, 10, 0, 1);
  EXPECT_TRUE(aucun);
  IntersectionCercles(x, y, aucun, 3, 3, 1, 3, 3, 2);  // même centre
  EXPECT_TRUE(aucun);
  EXPECT_EQ(x, 99);
}

TEST(Geometrie, RotationsEtSimilitudes) {
  double x, y;
  Rotation(x, y, 0, 0, 1, 0, 90);
  EXPECT_NEAR(x, 0, eps);
  EXPECT_NEAR(y, 1, eps);
  Rotation(x, y, 1, 1, 2, 1, 180);
  EXPECT_NEAR(x, 0, eps);
  EXPECT_NEAR(y, 1, eps);
  Similitude(x, y, 1, 0, 2, 0, 45, 2);
  EXPECT_NEAR(x, 1 + 2 * r2, eps);
  EXPECT_NEAR(y, 2 * r2, eps);
  bool impossible = true;
  // Centre (1, 1), Q -> R : quart de tour et rapport 2 ; P = (2, 2) donne (-1, 3).
  SimilitudeCentre(x, y, impossible, 1, 1, 2, 2, 2, 1, 1, 3);
  EXPECT_FALSE(impossible);
  EXPECT_NEAR(x, -1, eps);
  EXPECT_NEAR(y, 3, eps);
  x = y = 99;
  // Q lies on the centre, so neither a ratio nor an angle can be drawn from Q to R.
  SimilitudeCentre(x, y, impossible, 1, 1, 2, 2, 1, 1, 1, 3);
  EXPECT_TRUE(impossible);
  EXPECT_EQ(x, 99);
}

TEST(Angles, ArcCosEtDirections) {
  struct {
    double v, attendu;
  } arcs[] = {{1.0000001, 0},       {-1.0000001, pi}, {1, 0},           {-1, pi},       {0, pi / 2},
              {0.5, pi / 3},        {-0.5, 2 * pi / 3}, {0.8, std::acos(0.8)}, {0.69, std::acos(0.69)},
              {1 - 5e-11, 0}};
  // Arguments slightly outside [-1, 1] are clamped, where std::acos would give NaN. Just inside, 1
  // - 5e-11 must also give 0, although its true arc cosine is about 1e-5.
  for (const auto& c : arcs) EXPECT_NEAR(ArcCos(c.v), c.attendu, 1e-12) << c.v;
  struct {
    double cosinus, sinus, attendu;
  } directions[] = {{1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {r2, -r2, 315}, {1, -1e-9, 360}};
  for (const auto& c : directions)
    EXPECT_NEAR(AngleDegres(c.cosinus, c.sinus), c.attendu, 1e-9) << c.cosinus << ", " << c.sinus;
  EXPECT_NEAR(CosDegres(60), 0.5, eps);
  EXPECT_NEAR(SinDegres(30), 0.5, eps);
  EXPECT_NEAR(TanDegres(45), 1, eps);
  EXPECT_NEAR(SinDegres(-90), -1, eps);
}

TEST(Angles, AnglesOrientes) {
  struct {
    double ux, uy, vx, vy, angle, angle360;
  } cas[] = {
      {1, 0, -1, 0, -180, 180},  // opposés : -180, jamais 180
      {-3, 0, 2, 0, -180, 180},
      {1, 0, 0, 1, 90, 90},
      {1, 0, 0, -1, -90, 270},
      {0, 1, 1, 0, -90, 270},
      {2, 0, 0, 5, 90, 90},
      {1, 1, -1, 1, 90, 90},
      {1, 0, 1, 1, 45, 45},
      {1, 0, 1, 0, 0, 0},
  };
  for (const auto& c : cas) {
    bool nul = true;
    EXPECT_NEAR(AngleVecteurs(nul, c.ux, c.uy, c.vx, c.vy), c.angle, 1e-9) << c.ux << c.uy << c.vx << c.vy;
    EXPECT_FALSE(nul);
    // Same angle brought to positive values by adding 360 to negative ones: -90 becomes 270 and
    // -180 becomes 180.
    EXPECT_NEAR(AngleVecteurs360(nul, c.ux, c.uy, c.vx, c.vy), c.angle360, 1e-9);
  }
  bool nul = false;
  EXPECT_EQ(AngleVecteurs(nul, 0, 0, 1, 0), 0);
  EXPECT_TRUE(nul);
  nul = false;
  // A vector of length 1e-11 is treated as null, just like (0, 0): the angle is exactly 0 and only
  // the flag tells it from a real zero angle.
  EXPECT_EQ(AngleVecteurs360(nul, 1, 0, 1e-11, 0), 0);
  EXPECT_TRUE(nul);
  EXPECT_NEAR(AngleSommet(nul, 3, 2, 2, 2, 2, 3), 90, 1e-9);  // de [SA) à [SB), S = (2, 2)
  // Swapping A and B changes the sign, since the angle is oriented.
  EXPECT_NEAR(AngleSommet(nul, 2, 3, 2, 2, 3, 2), -90, 1e-9);
  EXPECT_EQ(AngleSommet(nul, 2, 2, 2, 2, 3, 2), 0);
  EXPECT_TRUE(nul);
}

TEST(Angles, GraduationProche) {
  struct {
    double x0, y0, dx, dy, x, y;
    int attendu;
  } cas[] = {
      {0, 0, 1, 0, 2.5, 0, 2},  // moitié : vers le pair
      {0, 0, 1, 0, 3.5, 0, 4},
      {0, 0, 1, 0, 2.4, 7, 2},  // projeté d'abord
      {1, 1, 0, 1, 0, -0.6, -2},
      {0, 0, r2, r2, 3, 1, 3},  // t = 2 racine de 2, environ 2,83
      // Direction nulle : l'infini est borné, NaN donne 0.
      {0, 0, 0, 0, 5, 5, std::numeric_limits<int>::max()},
      {0, 0, 0, 0, 0, 0, 0},
  };
  // The graduation is the projection's abscissa along the direction, rounded: from (1, 1) along
  // (0, 1), the height -0.6 gives -1.6, hence -2.
  for (const auto& c : cas)
    EXPECT_EQ(GraduationProche(c.x0, c.y0, c.dx, c.dy, c.x, c.y), c.attendu) << c.x << ", " << c.y;
}

TEST(Rectangles, DansRectangleExclutLesBords) {
  struct {
    int x, y;
    bool dedans;
  } cas[] = {{15, 25, true}, {10, 25, false}, {20, 25, false}, {15, 20, false},
             {15, 30, false}, {11, 21, true}, {19, 29, true},  {-5, 25, false}};
  const Trect r{10, 20, 20, 30};  // gauche, haut, droite, bas
  for (const auto& c : cas) {
    // Both forms must agree: with strict bounds, 11 to 19 and 21 to 29 are the integers inside.
    EXPECT_EQ(DansRectangleXY(c.x, c.y, 10, 20, 20, 30), c.dedans) << c.x << ", " << c.y;
    EXPECT_EQ(DansRectangle(c.x, c.y, r), c.dedans) << c.x << ", " << c.y;
  }
}

}  // namespace
