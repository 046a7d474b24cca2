// Les figures que l'élève construit au chapitre 8 : où il pose chaque point
// bleu pour une figure juste (ou fausse), et les cases justes de 308. Le
// balayage et les essais des exercices les partagent.
#pragma once

#include <cmath>
#include <vector>

#include "figure_de_test.h"
#include "page_engine/geometrie.h"
#include "page_engine/zone.h"

// Le cerf-volant de 311 : C à 7 de B dans la direction de 70 degrés, D le
// symétrique de B par rapport à (AC), où l'on a AD = AB et DC = BC.
inline TfigureCh08 CerfVolantExo311() {
  const double ax = -3.5, ay = -3.5, bx = 0.5, by = -3.5;
  const double t = 70 * std::acos(-1.0) / 180;
  const double cx = bx + 7 * std::cos(t), cy = by + 7 * std::sin(t);
  const double n = std::hypot(cx - ax, cy - ay), ux = (cx - ax) / n, uy = (cy - ay) / n;
  const double p = (bx - ax) * ux + (by - ay) * uy;
  return {{"C", cx, cy}, {"D", ax + 2 * p * ux - (bx - ax), ay + 2 * p * uy - (by - ay)}};
}

// Le rectangle de 312 : BC = 7, perpendiculaire à (AB), et D = A + BC.
inline TfigureCh08 RectangleExo312(double longueurBC = 7) {
  const double ax = -3.5, ay = -3.5, bx = 0.5, by = -4;
  const double n = std::hypot(bx - ax, by - ay), vx = -(by - ay) / n, vy = (bx - ax) / n;
  return {{"C", bx + longueurBC * vx, by + longueurBC * vy}, {"D", ax + longueurBC * vx, ay + longueurBC * vy}};
}

// Le carré de 314 : [AB] tourné d'un quart de tour.
inline TfigureCh08 CarreExo314() { return {{"C", 2, 1}, {"D", -3, 1.5}}; }

// Le losange de 313 sur le quadrillage, de diagonales 6 et 8.
inline TfigureCh08 LosangeExo313() { return {{"A", 0, 3}, {"B", 4, 0}, {"C", 0, -3}, {"D", -4, 0}}; }

// La figure juste de l'exercice de construction n (311 à 314) ; vide pour un autre.
inline TfigureCh08 FigureJusteCh08(int n) {
  switch (n) {
    case 311:
      return CerfVolantExo311();
    case 312:
      return RectangleExo312();
    case 313:
      return LosangeExo313();
    case 314:
      return CarreExo314();
    default:
      return {};
  }
}

// Les cases justes de 308 : « On a » le premier fait donné, « et » le second,
// « donc » la conclusion attendue (rangés par la mise en place).
inline std::vector<int> CasesJustesExo308(const Tzone* z) {
  return {3 * z->valeurs[4] - 2, 3 * z->valeurs[5] - 1, 3 * z->valeurs[6]};
}

// Les constructions qu'on répond en glissant des points (328 à 331, 333 à
// 337, 342, 343).
namespace figures_ch08 {

// Le point à la distance d de (x, y) dans la direction angle (degrés).
inline TplacementCh08 Polaire(const char* nom, double x, double y, double d, double angle) {
  return {nom, x + d * CosDegres(angle), y + d * SinDegres(angle)};
}
inline double Direction(double x1, double y1, double x2, double y2) {
  return std::atan2(y2 - y1, x2 - x1) * 180 / pi;
}

// 328 : le rectangle ABCD sur A (-3,5 ; -3), B (2 ; -4) dont l'angle CAB vaut
// angleCAB (C au-dessus de (AB)).
inline TfigureCh08 Rectangle328(double angleCAB = 50) {
  const double ax = -3.5, ay = -3, bx = 2, by = -4;
  const double ab = Distance(ax, ay, bx, by), dir = Direction(ax, ay, bx, by);
  const TplacementCh08 C = Polaire("C", ax, ay, ab / CosDegres(angleCAB), dir + angleCAB);
  return {C, {"D", ax + C.x - bx, ay + C.y - by}};
}

// 329 : le losange ABCD sur A (-3,5 ; -3,5), B (1,5 ; -4) de diagonale AC = ac.
inline TfigureCh08 Losange329(double ac = 7) {
  const double ax = -3.5, ay = -3.5, bx = 1.5, by = -4;
  const double ab = Distance(ax, ay, bx, by);
  const double demiAngle = std::acos(ac / (2 * ab)) * 180 / pi;
  const TplacementCh08 C = Polaire("C", ax, ay, ac, Direction(ax, ay, bx, by) + demiAngle);
  return {C, {"D", ax + C.x - bx, ay + C.y - by}};
}

// 335 à 337, 342 : ABCD de centre O (0 ; 0) sur A, B à la distance ob de O
// dans la direction angleB.
inline TfigureCh08 Diagonales(double ob, double angleB, double ax, double ay) {
  const TplacementCh08 B = Polaire("B", 0, 0, ob, angleB);
  return {B, {"C", -ax, -ay}, {"D", -B.x, -B.y}};
}
// 335 : rectangle sur A (-4 ; 0), d'angle AOB donné (B au-dessous de (AC)).
inline TfigureCh08 Rectangle335(double angleAOB = 110) { return Diagonales(4, 180 + angleAOB, -4, 0); }
// 336 : losange sur A (-3,5 ; -3) de diagonale BD donnée.
inline TfigureCh08 Losange336(double bd = 6) {
  return Diagonales(bd / 2, Direction(0, 0, 3.5, 3) - 90, -3.5, -3);
}
// 342 : losange sur A (-3,5 ; -3) d'angle DAB donné.
inline TfigureCh08 Losange342(double angleDAB = 52) {
  const double oa = Distance(0, 0, -3.5, -3);
  return Diagonales(oa * TanDegres(angleDAB / 2), Direction(0, 0, 3.5, 3) - 90, -3.5, -3);
}
// 337 : carré sur A (-4 ; 0).
inline TfigureCh08 Carre337() { return Diagonales(4, 270, -4, 0); }

// La figure juste de l'exercice n, ou une figure fausse.
inline TfigureCh08 FigureCh08(int n, bool juste) {
  switch (n) {
    case 328: return Rectangle328(juste ? 50 : 53);
    case 329: return Losange329(juste ? 7 : 7.5);
    case 330: return {{"O", juste ? 0.8 : 0, juste ? 1.3 : 0}};
    case 331: return {{"O", 0.15, juste ? 2.35 : 1.5}};
    case 333: return {{"M", juste ? -0.75 : -2, -3}};
    case 334: return {{"M", juste ? 2.83 : 1, -3}};
    case 335: return Rectangle335(juste ? 110 : 100);
    case 336: return Losange336(juste ? 6 : 5);
    case 337: return juste ? Carre337() : Diagonales(3, 270, -4, 0);
    case 342: return Losange342(juste ? 52 : 60);
    case 343: return {{"M", -3, juste ? -7.0 : -6.0}};
    default: return {};
  }
}

}  // namespace figures_ch08
