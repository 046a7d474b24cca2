// Chapitre 11 : le prisme droit sur le quadrillage en perspective, tel que le
// posent les exercices « Trouver dans un prisme donné » et « Créer un prisme »,
// ses comptes, et les lignes de comptage que les deux séries partagent.
#pragma once

#include <span>

#include "exercise_engine/donnees_communes.h"
#include "page_engine/objets.h"

// Une suite de cases de..a de la base (a = de pour une case seule).
struct TplageCases {
  int de = 0;
  int a = 0;
};
// Au plus dix plages ; la première de = 0 finit la liste.
struct TbaseCases {
  TplageCases plages[10];
};
TensembleCases CasesDeBase(const TbaseCases& base);

// La figure de l'énoncé à la taille donnée, le prisme de la base et de la
// hauteur données, mis à jour ; nullptr sans figure.
TobjetPrisme* PoserPrismeGrille(TdonneesCommunes& c, int largeur, int hauteur, const TensembleCases& base,
                                double h);

// Les comptes du prisme de la figure de l'énoncé (tous nuls sans prisme) :
// n coins du contour de la base, P périmètre de base, v sommets cachés,
// e faces latérales cachées, h hauteur.
struct TcomptesPrisme {
  int n = 0, P = 0, v = 0, e = 0;
  double h = 0;
};
TcomptesPrisme ComptesPrisme(const TdonneesCommunes& c);

// Les lignes de comptage, à partir de la ligne debut de la solution, la
// dernière commençant par conclusion.
// Arêtes : les deux bases et les arêtes qui les relient (3n).
void EcrireComptageAretes(TdonneesCommunes& c, const TcomptesPrisme& k, double debut, const char* conclusion);
// Faces : les faces latérales et les deux bases (n + 2).
void EcrireComptageFaces(TdonneesCommunes& c, const TcomptesPrisme& k, double debut, const char* conclusion);
// Faces cachées : les faces latérales cachées et la base cachée (e + 1).
void EcrireComptageFacesCachees(TdonneesCommunes& c, const TcomptesPrisme& k, const char* conclusion);
// Le périmètre de base, compté sur le contour (lignes 2 et 3).
void EcrireComptagePerimetre(TdonneesCommunes& c, const TcomptesPrisme& k);
