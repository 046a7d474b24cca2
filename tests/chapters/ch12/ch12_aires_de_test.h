// Les aires du chapitre 12 sur la figure : où l'élève pose les sommets bleus
// pour que la figure soit juste (essais et balayage).
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "page_engine/zone.h"

struct TplacementCh12 {
  std::string nom;
  double x, y;
};
using TplacementsCh12 = std::vector<TplacementCh12>;

namespace aires_ch12 {

inline const Tobjet* Point(const Tzone* z, const std::string& nom) { return Objet(z, IndiceObjet(z, nom)); }

// Les nœuds entiers où le point du quadrillage peut aller (lui seul s'il est fixe).
inline std::vector<std::pair<double, double>> Noeuds(const Tzone* z, const std::string& nom) {
  const Tobjet* o = Point(z, nom);
  if (!o) return {};
  if (o->genre != genrePointGrille) return {{o->x, o->y}};
  std::vector<std::pair<double, double>> r;
  for (double x = o->xMin; x <= o->xMax + 1e-9; x += 1)
    for (double y = o->yMin; y <= o->yMax + 1e-9; y += 1) r.push_back({x, y});
  return r;
}

inline bool DansIntervalles(const Tzone* z, const std::string& nom, double x, double y) {
  const Tobjet* o = Point(z, nom);
  return o && x >= o->xMin - 1e-9 && x <= o->xMax + 1e-9 && y >= o->yMin - 1e-9 && y <= o->yMax + 1e-9;
}

}  // namespace aires_ch12

// 518 à 520, 525, 526 : B et C (et D en 520) sur des nœuds où la figure a
// l'aire demandée, cherchés dans leurs intervalles ; la hauteur ne tombe pas
// en A quand on peut l'éviter (pas de rectangle). Vide si rien ne va.
inline TplacementsCh12 FigureJusteGrilleCh12(const Tzone* z, int exercice, double aire) {
  using namespace aires_ch12;
  const bool triangle = exercice >= 525;
  const double ax = AbscisseObjet(z, "A"), ay = OrdonneeObjet(z, "A");
  TplacementsCh12 secours;
  for (const auto& [bx, by] : Noeuds(z, "B"))
    for (const auto& [cx, cy] : Noeuds(z, "C")) {
      const double produit = std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax));
      if (std::fabs(produit / (triangle ? 2 : 1) - aire) > 1e-9) continue;
      TplacementsCh12 r = {{"B", bx, by}, {"C", cx, cy}};
      if (exercice == 520) {
        // C glissé sur le départ de D : D ne se prendrait plus sous la souris.
        if (std::hypot(cx - AbscisseObjet(z, "D"), cy - OrdonneeObjet(z, "D")) < 1) continue;
        if (!DansIntervalles(z, "D", bx + cx - ax, by + cy - ay)) continue;
        r.push_back({"D", bx + cx - ax, by + cy - ay});
      }
      // Un angle droit en A : gardé en secours seulement.
      if (std::fabs((bx - ax) * (cx - ax) + (by - ay) * (cy - ay)) > 1e-9) return r;
      if (secours.empty()) secours = r;
    }
  return secours;
}

// 527 : A à la hauteur du triangle rouge au-dessus de y = -8 et à celle du vert à gauche de x = 8.
inline TplacementsCh12 FigureJusteExo527(const Tzone* z) { return {{"A", 8 - z->reels[4], z->reels[3] - 8}}; }

// 529, 530 : B à la distance AB de A sur son horizontale, C au-dessus de (AB)
// à la hauteur calculée, à la distance AC (529) ou à l'angle BAC (530) ; C
// glisse de pixel en pixel : le pixel le plus juste autour du point idéal.
inline TplacementsCh12 FigureJusteConstructionCh12(const Tzone* z, int exercice) {
  const double ax = AbscisseObjet(z, "A"), ay = OrdonneeObjet(z, "A");
  const double ab = z->reels[1], h = z->reels[2], donnee = z->reels[4];
  const double pi = std::acos(-1.0);
  const double cx = exercice == 530 ? ax + h / std::tan(donnee * pi / 180) : ax + std::sqrt(donnee * donnee - h * h);
  const double cy = ay + h;
  auto ecart = [&](double x, double y) {
    const double hauteur = std::fabs(y - ay - h) / 0.15;
    const double second = exercice == 530 ? std::fabs(std::atan2(y - ay, x - ax) * 180 / pi - donnee) / 0.25
                                          : std::fabs(std::hypot(x - ax, y - ay) - donnee) / 0.15;
    return std::max(hauteur, second);
  };
  const int px0 = ZoneVersPixelX(z, cx), py0 = ZoneVersPixelY(z, cy);
  double meilleurX = cx, meilleurY = cy, meilleur = 1e9;
  for (int dx = -4; dx <= 4; ++dx)
    for (int dy = -4; dy <= 4; ++dy) {
      const double x = PixelVersZoneX(z, px0 + dx), y = PixelVersZoneY(z, py0 + dy);
      if (const double e = ecart(x, y); e < meilleur) {
        meilleur = e;
        meilleurX = x;
        meilleurY = y;
      }
    }
  return {{"B", ax + ab, ay}, {"C", meilleurX, meilleurY}};
}
