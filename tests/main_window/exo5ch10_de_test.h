// Ce que les essais du chapitre 10 calculent sur la figure de l'énoncé.
#pragma once

#include "page_engine/zone.h"

// Le centre du cercle circonscrit au triangle ABC de la zone.
inline void CentreCirconscrit(const Tzone* z, double& x, double& y) {
  const double ax = AbscisseObjet(z, "A"), ay = OrdonneeObjet(z, "A");
  const double bx = AbscisseObjet(z, "B") - ax, by = OrdonneeObjet(z, "B") - ay;
  const double cx = AbscisseObjet(z, "C") - ax, cy = OrdonneeObjet(z, "C") - ay;
  const double d = 2 * (bx * cy - by * cx);
  x = ax + (cy * (bx * bx + by * by) - by * (cx * cx + cy * cy)) / d;
  y = ay + (bx * (cx * cx + cy * cy) - cx * (bx * bx + by * by)) / d;
}
