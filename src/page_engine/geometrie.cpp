// Géométrie plane, angles en degrés.
#include "page_engine/geometrie.h"

#include <cmath>

#include "page_engine/nombres.h"

namespace {
constexpr double degre = pi / 180;
}

double Distance(double x1, double y1, double x2, double y2) { return Norme(x2 - x1, y2 - y1); }

// Plain square root of the sum of squares; the tests built on it compare with a small threshold
// instead of exact zero.
double Norme(double u, double v) { return std::sqrt(u * u + v * v); }

bool Normaliser(double& dx, double& dy) {
  const double n = Norme(dx, dy);
  // Written as a negation so that a NaN length is refused too, since comparisons with NaN are
  // false. On refusal dx and dy are unchanged.
  if (!(n >= 1e-10)) return false;
  dx /= n;
  dy /= n;
  return true;
}

// Gives a x + b y + c = 0 with normal (dy, -dx). If (dx, dy) is a unit vector, the left side is
// the signed distance to the line, which the functions below rely on. Point (0, 2) with direction
// (1, 0) gives -y + 2 = 0.
void EquationDroite(double& a, double& b, double& c, double x0, double y0, double dx, double dy) {
  a = dy;
  b = -dx;
  c = dx * y0 - dy * x0;
}

void ResoudreSysteme2(double& x, double& y, bool& singulier, double a1, double b1, double c1, double a2,
                      double b2, double c2) {
  const double d = a1 * b2 - a2 * b1;
  // When the determinant is too small, x and y are left as they were; callers must read singulier
  // before using them.
  singulier = !(std::fabs(d) >= 1e-6);
  if (singulier) return;
  x = (b1 * c2 - b2 * c1) / d;
  y = (a2 * c1 - a1 * c2) / d;
}

void IntersectionDroites(double& x, double& y, bool& paralleles, double x1, double y1, double dx1, double dy1,
                         double x2, double y2, double dx2, double dy2) {
  double a1, b1, c1, a2, b2, c2;
  EquationDroite(a1, b1, c1, x1, y1, dx1, dy1);
  EquationDroite(a2, b2, c2, x2, y2, dx2, dy2);
  // Le déterminant du système est le produit vectoriel dx1 dy2 - dx2 dy1.
  ResoudreSysteme2(x, y, paralleles, a1, b1, c1, a2, b2, c2);
}

double DistancePointDroite(double x, double y, double x0, double y0, double dx, double dy) {
  double a, b, c;
  EquationDroite(a, b, c, x0, y0, dx, dy);
  return std::fabs(a * x + b * y + c);
}

// d is the signed distance along the unit normal (a, b). Moving back by d reaches the line, as
// ProjeteDroiteEq does, and by 2d reaches the mirror image.
void SymetriqueDroiteEq(double& xImage, double& yImage, double a, double b, double c, double x, double y) {
  const double d = a * x + b * y + c;
  xImage = x - 2 * a * d;
  yImage = y - 2 * b * d;
}

void ProjeteDroiteEq(double& xImage, double& yImage, double a, double b, double c, double x, double y) {
  const double d = a * x + b * y + c;
  xImage = x - a * d;
  yImage = y - b * d;
}

void SymetriqueAxe(double& xImage, double& yImage, double x0, double y0, double dx, double dy, double x,
                   double y) {
  double a, b, c;
  EquationDroite(a, b, c, x0, y0, dx, dy);
  SymetriqueDroiteEq(xImage, yImage, a, b, c, x, y);
}

void ProjeteOrthogonal(double& xImage, double& yImage, double x0, double y0, double dx, double dy, double x,
                       double y) {
  double a, b, c;
  EquationDroite(a, b, c, x0, y0, dx, dy);
  ProjeteDroiteEq(xImage, yImage, a, b, c, x, y);
}

void IntersectionDroiteCercleEq(int signe, double& x, double& y, double a, double b, double c, double xc,
                                double yc, double r, bool& aucun) {
  // m is the signed distance from the centre to the line, so (xc - a m, yc - b m) is the foot of
  // the perpendicular. Half the chord is the square root of r² - m², travelled from that foot
  // along (-b, a), which equals (dx, dy) for a line from EquationDroite.
  const double m = a * xc + b * yc + c;
  double o = r * r - m * m;
  // Une quasi tangence compte pour une tangence.
  if (o < 0 && o > -1e-6) o = 0;
  aucun = !(o >= 0);
  if (aucun) return;
  const double h = signe * std::sqrt(o);
  x = xc - a * m - b * h;
  y = yc - b * m + a * h;
}

void IntersectionDroiteCercle(int signe, double& x, double& y, double x0, double y0, double dx, double dy,
                              double xc, double yc, double r, bool& aucun) {
  double a, b, c;
  EquationDroite(a, b, c, x0, y0, dx, dy);
  IntersectionDroiteCercleEq(signe, x, y, a, b, c, xc, yc, r, aucun);
}

void IntersectionCercles(double& x, double& y, bool& aucun, double x1, double y1, double r1, double x2,
                         double y2, double r2) {
  // L'axe radical des deux cercles.
  double a = 2 * (x2 - x1), b = 2 * (y2 - y1);
  // Subtracting the two circle equations cancels the squares and leaves this line. For centres (0,
  // 0) and (6, 0) with radii 5, it becomes x - 3 = 0 after division by t = 12, and the result is
  // (3, 4). Swapping the circles gives (3, -4).
  double c = x1 * x1 + y1 * y1 - r1 * r1 - x2 * x2 - y2 * y2 + r2 * r2;
  const double t = Norme(a, b);
  // Circles with the same centre have no radical axis. Circles too far apart, or one inside the
  // other, are caught by the last call, which sets aucun again.
  aucun = !(t >= 1e-6);
  if (aucun) return;
  a /= t;
  b /= t;
  c /= t;
  IntersectionDroiteCercleEq(1, x, y, a, b, c, x1, y1, r1, aucun);
}

void Rotation(double& xImage, double& yImage, double xc, double yc, double x, double y, double angle) {
  Similitude(xImage, yImage, xc, yc, x, y, angle, 1);
}

// Turns the vector from the centre by the angle, then scales it. Centre (1, 1), point (3, 1), 90
// degrees and ratio 2 give (1, 5).
void Similitude(double& xImage, double& yImage, double xc, double yc, double x, double y, double angle,
                double rapport) {
  const double u = x - xc, v = y - yc;
  const double co = std::cos(angle * degre), si = std::sin(angle * degre);
  xImage = xc + rapport * (u * co - v * si);
  yImage = yc + rapport * (u * si + v * co);
}

void SimilitudeCentre(double& xImage, double& yImage, bool& impossible, double xo, double yo, double xp,
                      double yp, double xq, double yq, double xr, double yr) {
  const double px = xp - xo, py = yp - yo, qx = xq - xo, qy = yq - yo, rx = xr - xo, ry = yr - yo;
  const double q2 = qx * qx + qy * qy;
  impossible = !(q2 >= 1e-10);
  if (impossible) return;
  // k1 and k2 are the ratio times the cosine and sine of the angle that take OQ to OR; the same
  // turn and scaling are then applied to OP. With O (0, 0), Q (1, 0), R (0, 2) and P (3, 0), k1 =
  // 0, k2 = 2 and the image is (0, 6).
  const double k1 = (qx * rx + qy * ry) / q2, k2 = (qx * ry - rx * qy) / q2;
  xImage = xo + k1 * px - k2 * py;
  yImage = yo + k2 * px + k1 * py;
}

double ArcCos(double v) {
  if (v < 0) return pi - ArcCos(-v);
  // Also absorbs a cosine that rounding has pushed slightly above 1, which would make the square
  // roots below fail.
  if (1 - v < 1e-10) return 0;
  // Two arctangent forms share the range: this one stays valid at v = 0, where the other would
  // divide by zero, and the other avoids a vanishing divisor near 1.
  if (v < 0.7) return pi / 2 - std::atan(v / std::sqrt(1 - v * v));
  return std::atan(std::sqrt(1 / v / v - 1));
}

double AngleDegres(double cosinus, double sinus) {
  const double a = ArcCos(cosinus) / degre;
  // The cosine alone cannot tell an angle from its opposite; the sign of the sine decides. Cosine
  // 0 with sine -1 gives 270.
  return sinus < 0 ? 360 - a : a;
}

double CosDegres(double angle) { return std::cos(angle * degre); }
double SinDegres(double angle) { return std::sin(angle * degre); }
double TanDegres(double angle) { return SinDegres(angle) / CosDegres(angle); }

double AngleVecteurs(bool& nul, double ux, double uy, double vx, double vy) {
  const double nu = Norme(ux, uy), nv = Norme(vx, vy);
  nul = !(nu >= 1e-10 && nv >= 1e-10);
  if (nul) return 0;
  const double a = ArcCos((ux * vx + uy * vy) / nu / nv) / degre;
  // The sign follows the cross product. When it is zero the negative branch applies, so opposite
  // vectors give -180, which AngleVecteurs360 turns into 180.
  return ux * vy - uy * vx > 0 ? a : -a;
}

double AngleSommet(bool& nul, double xa, double ya, double xs, double ys, double xb, double yb) {
  return AngleVecteurs(nul, xa - xs, ya - ys, xb - xs, yb - ys);
}

double AngleVecteurs360(bool& nul, double ux, double uy, double vx, double vy) {
  const double a = AngleVecteurs(nul, ux, uy, vx, vy);
  return a < 0 ? a + 360 : a;
}

int GraduationProche(double x0, double y0, double dx, double dy, double x, double y) {
  double px, py;
  ProjeteOrthogonal(px, py, x0, y0, dx, dy, x, y);
  // Dividing by the larger component avoids a zero divisor on horizontal and vertical lines. From
  // (0, 0) with direction (0.6, 0.8), point (3, 4) gives t = 4 / 0.8 = 5.
  const double t = std::fabs(dx) > std::fabs(dy) ? (px - x0) / dx : (py - y0) / dy;
  return ArrondiEntier(t);
}

bool DansRectangle(int x, int y, const Trect& rectangle) {
  return DansRectangleXY(x, y, rectangle.gauche, rectangle.droite, rectangle.haut, rectangle.bas);
}

bool DansRectangleXY(int x, int y, int gauche, int droite, int haut, int bas) {
  // The comparisons are strict: a point on the border is outside, and bounds 0 and 10 accept 1 to
  // 9.
  return gauche < x && x < droite && haut < y && y < bas;
}
