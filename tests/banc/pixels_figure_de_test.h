// Ce que la figure de l'énoncé peint à l'élève, lu en unités de la zone : la
// couleur d'un point, un trait fin qui passe près d'un point.
#pragma once

#include "page_engine/zone.h"
#include "platform/controles.h"
#include "platform/image.h"
#include "platform/simulation.h"

// La couleur que peint la boîte de la zone en (x, y) de la zone.
inline TCouleur CouleurFigureEn(TboiteDessin& boite, const Tzone* z, double x, double y) {
  const Timage image = CapturerControle(boite);
  return image.Pixel(ZoneVersPixelX(z, x), ZoneVersPixelY(z, y));
}
// Un trait fin de cette couleur passe-t-il à un pixel près de (x, y) ?
inline bool TraitFigurePres(TboiteDessin& boite, const Tzone* z, double x, double y, TCouleur couleur) {
  const Timage image = CapturerControle(boite);
  const int px = ZoneVersPixelX(z, x), py = ZoneVersPixelY(z, y);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (image.Pixel(px + dx, py + dy) == couleur) return true;
  return false;
}
