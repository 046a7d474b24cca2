// Le banc des essais de la symétrie centrale (chapitre 7) : ce que la figure de
// l'énoncé montre à l'élève.
#pragma once

#include <string>

#include "captures.h"
#include "page_engine/zone.h"
#include "test_exo5ch05_commun.h"

class SymetrieCentraleCh07 : public ExerciceCh05 {
 protected:
  Tzone* Figure() const { return c.zoneFigureEnonce; }
  // La couleur que peint la figure de l'énoncé en (x, y) de la zone.
  TCouleur CouleurEn(double x, double y) const {
    const Timage image = CapturerControle(*f->zoneFigureEnonce);
    return image.Pixel(ZoneVersPixelX(Figure(), x), ZoneVersPixelY(Figure(), y));
  }
  // Un trait fin de cette couleur passe-t-il à un pixel près de (x, y) ?
  bool TraitPres(double x, double y, TCouleur couleur) const {
    const Timage image = CapturerControle(*f->zoneFigureEnonce);
    const int px = ZoneVersPixelX(Figure(), x), py = ZoneVersPixelY(Figure(), y);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (image.Pixel(px + dx, py + dy) == couleur) return true;
    return false;
  }
  // La couleur peinte au point nommé.
  TCouleur CouleurAuPoint(const std::string& nom) const {
    return CouleurEn(AbscisseObjet(Figure(), nom), OrdonneeObjet(Figure(), nom));
  }
  // Glisse le point nommé sur la position d'un autre (caché ou non).
  void GlisserSur(const std::string& nom, const std::string& cible, double dx = 0, double dy = 0) {
    DeplacerPoint(nom, AbscisseObjet(Figure(), cible) + dx, OrdonneeObjet(Figure(), cible) + dy);
  }
};
