// Le banc des essais de la symétrie centrale (chapitre 7) : ce que la figure de
// l'énoncé montre à l'élève.
#pragma once

#include <string>

#include "captures.h"
#include "ch07_de_test.h"
#include "page_engine/zone.h"
#include "pixels_figure_de_test.h"

class SymetrieCentraleCh07 : public ExerciceCh07 {
 protected:
  // La couleur que peint la figure de l'énoncé en (x, y) de la zone.
  TCouleur CouleurEn(double x, double y) const { return CouleurFigureEn(*f->zoneFigureEnonce, Figure(), x, y); }
  // Un trait fin de cette couleur passe-t-il à un pixel près de (x, y) ?
  bool TraitPres(double x, double y, TCouleur couleur) const {
    return TraitFigurePres(*f->zoneFigureEnonce, Figure(), x, y, couleur);
  }
  // La couleur peinte au point nommé.
  TCouleur CouleurAuPoint(const std::string& nom) const {
    return CouleurEn(X(nom), Y(nom));
  }
  // Glisse le point nommé sur la position d'un autre (caché ou non).
  void GlisserSur(const std::string& nom, const std::string& cible, double dx = 0, double dy = 0) {
    DeplacerPoint(nom, X(cible) + dx, Y(cible) + dy);
  }
};
