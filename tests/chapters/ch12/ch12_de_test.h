// Le banc des exercices du chapitre 12 : celui du chapitre 6 (répondre, jouer
// une série, relire cadres et calculatrice), et l'élève qui colorie des cases
// du damier de l'énoncé (pour les essais et le balayage) ; celui des aires sur
// la figure, qui y pose des sommets et tape une réponse.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ch12_aires_de_test.h"
#include "page_engine/grille_cases.h"
#include "page_engine/zone.h"
#include "platform/application.h"
#include "platform/simulation.h"
#include "pixels_figure_de_test.h"
#include "calculatrice_diagramme_de_test.h"

// La case du damier à la ligne et à la colonne données (depuis 1, en haut à gauche).
inline int CaseDamierCh12(int ligne, int colonne) { return colonne + 10 * (ligne - 1); }

// Les cases d'un bloc de lignes l1 à l2 et de colonnes k1 à k2 (bornes comprises).
inline std::vector<int> BlocDamierCh12(int l1, int k1, int l2, int k2) {
  std::vector<int> r;
  for (int l = l1; l <= l2; ++l)
    for (int k = k1; k <= k2; ++k) r.push_back(CaseDamierCh12(l, k));
  return r;
}

// Un clic de l'élève au milieu de chaque case donnée du damier de la figure
// de l'énoncé (un clic choisit une case, un second la rend).
inline void CliquerCasesDamierCh12(const TdonneesCommunes& c, TboiteDessin& boite, const std::vector<int>& cases) {
  const Tzone* z = c.zoneFigureEnonce;
  const TobjetGrilleCases* g = GrilleCasesDe(z);
  if (!g) return;
  for (int n : cases) {
    const int colonne = (n - 1) % g->nbColonnes + 1, ligne = (n - 1) / g->nbColonnes + 1;
    const double x = g->gauche + g->largeur * (colonne - 0.5) / g->nbColonnes;
    const double y = g->haut - g->hauteur * (ligne - 0.5) / g->nbLignes;
    const int px = ZoneVersPixelX(z, x), py = ZoneVersPixelY(z, y);
    SimulerSourisBas(boite, px, py);
    SimulerSourisHaut(boite, px, py);
  }
  Tapplication::TraiterMessages();
}

class ExerciceCh12 : public ExerciceCh06 {
 protected:
  static int Nombre(const TensembleCases& cases) {
    int n = 0;
    for (int k = 1; k <= 255; ++k) n += cases.Contient(k) ? 1 : 0;
    return n;
  }
  const TobjetGrilleCases& Damier() const {
    static const TobjetGrilleCases vide;
    const TobjetGrilleCases* g = GrilleCasesDe(c.zoneFigureEnonce);
    return g ? *g : vide;
  }
  void Colorier(const std::vector<int>& cases) { CliquerCasesDamierCh12(c, *f->zoneFigureEnonce, cases); }
  // La couleur peinte au point (x, y) de la figure de l'énoncé.
  TCouleur CouleurFigure(double x, double y) const {
    return CouleurFigureEn(*f->zoneFigureEnonce, c.zoneFigureEnonce, x, y);
  }
  // Les pixels de cette couleur sur la ligne horizontale y, de x1 à x2.
  int PixelsSurLigne(double x1, double x2, double y, TCouleur couleur) const {
    const Tzone* z = c.zoneFigureEnonce;
    const Timage image = CapturerControle(*f->zoneFigureEnonce);
    int n = 0;
    for (int px = ZoneVersPixelX(z, x1); px <= ZoneVersPixelX(z, x2); ++px)
      n += image.Pixel(px, ZoneVersPixelY(z, y)) == couleur ? 1 : 0;
    return n;
  }
};

class ExerciceAiresCh12 : public ExerciceCh05 {
 protected:
  Tzone* Figure() const { return c.zoneFigureEnonce; }
  void Placer(const TplacementsCh12& placements) {
    for (const TplacementCh12& p : placements) DeplacerPoint(p.nom, p.x, p.y);
  }
  // La réponse tapée dans le champ 1, puis Entrée.
  void Repondre(const std::string& t) {
    Taper(1, t);
    Entree();
  }
};
