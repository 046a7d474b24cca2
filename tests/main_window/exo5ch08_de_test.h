// Le banc des exercices du chapitre 8 : le banc des exercices, les figures
// justes que l'élève construit (pour les essais et le balayage) et les gestes
// qui les font.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "exo5ch08_figures_de_test.h"
#include "page_engine/zone.h"

// Des points de la figure de l'énoncé et les endroits où l'élève les pose.
using TplacementsCh08 = TfigureCh08;

// Le cerf-volant de 311 : C à 7 de B dans la direction de 70 degrés, D le
// symétrique de B par rapport à (AC), où l'on a AD = AB et DC = BC.
inline TplacementsCh08 CerfVolantExo311() {
  const double ax = -3.5, ay = -3.5, bx = 0.5, by = -3.5;
  const double t = 70 * std::acos(-1.0) / 180;
  const double cx = bx + 7 * std::cos(t), cy = by + 7 * std::sin(t);
  const double n = std::hypot(cx - ax, cy - ay), ux = (cx - ax) / n, uy = (cy - ay) / n;
  const double p = (bx - ax) * ux + (by - ay) * uy;
  return {{"C", cx, cy}, {"D", ax + 2 * p * ux - (bx - ax), ay + 2 * p * uy - (by - ay)}};
}

// Le rectangle de 312 : BC = 7, perpendiculaire à (AB), et D = A + BC.
inline TplacementsCh08 RectangleExo312(double longueurBC = 7) {
  const double ax = -3.5, ay = -3.5, bx = 0.5, by = -4;
  const double n = std::hypot(bx - ax, by - ay), vx = -(by - ay) / n, vy = (bx - ax) / n;
  return {{"C", bx + longueurBC * vx, by + longueurBC * vy}, {"D", ax + longueurBC * vx, ay + longueurBC * vy}};
}

// Le carré de 314 : [AB] tourné d'un quart de tour.
inline TplacementsCh08 CarreExo314() { return {{"C", 2, 1}, {"D", -3, 1.5}}; }

// Le losange de 313 sur le quadrillage, de diagonales 6 et 8.
inline TplacementsCh08 LosangeExo313() { return {{"A", 0, 3}, {"B", 4, 0}, {"C", 0, -3}, {"D", -4, 0}}; }

// La figure juste de l'exercice de construction n ; vide pour un autre.
inline TplacementsCh08 FigureJusteCh08(int n) {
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

class ExerciceCh08 : public SocleCh08 {
 protected:
  void Placer(const TplacementsCh08& placements) { Poser(placements); }
  // L'élève coche exactement ces cases (les autres de leur colonne se décochent).
  void Cocher(const std::vector<int>& cases) {
    for (int k : cases)
      if (!c.cases[k].choisie) CliquerCase(k);
  }
};
