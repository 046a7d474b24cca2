// Chapitre 7 : le symétrique d'un point, par la symétrie axiale (273 à 275)
// ou par la symétrie centrale (292 à 294). Les deux séries posent les mêmes
// trois mécanismes ; chacune n'en donne que la symétrie et ses tables.
#pragma once

#include <span>

#include "chapters/ch07/exo5ch07.h"

// ---------------------------------------------------------------- le réseau lettré
//
// Le code d'une question, en lettres du réseau « A » à « Y » : le point P, ce
// par rapport à quoi (les deux lettres de la droite, ou le centre), l'image S.
// La mise en place le garde dans messageErreur jusqu'à la solution.
struct TreseauLettreCh07 {
  TexerciceCh07 exercice;
  TsymetrieCh07 symetrie;
  std::span<const char* const> codes;
};
void EnonceReseauCh07(TdonneesCommunes& c, const TreseauLettreCh07& r);
void ValiderReseauCh07(TdonneesCommunes& c, const TreseauLettreCh07& r);
void ReessayerReseauCh07(TdonneesCommunes& c, const TreseauLettreCh07& r);
void SolutionReseauCh07(TdonneesCommunes& c, const TreseauLettreCh07& r);

// ---------------------------------------------------------------- quatre points de grille
//
// Les points bleus A' à D' glissés sur les images de A à D ; vérifiés dans
// l'ordre, le premier faux seul expliqué.
struct TquestionQuatrePointsCh07 {
  TpointCh07 points[4];  // A, B, C, D
  // Symétrie axiale : deux points cachés de l'axe. Centrale : le centre, seul.
  TpointCh07 support[2];
  // Symétrie axiale : la place du point « $~D » qui nomme l'axe, et le
  // décalage de son étiquette.
  double xNom = 0, yNom = 0, dxNom = 0, dyNom = 0;
};
struct TquatrePointsCh07 {
  TexerciceCh07 exercice;
  TsymetrieCh07 symetrie;
  std::span<const TligneBalisee> enonce;
  std::span<const TquestionQuatrePointsCh07> questions;
};
void EnonceQuatrePointsCh07(TdonneesCommunes& c, const TquatrePointsCh07& e);
void ValiderQuatrePointsCh07(TdonneesCommunes& c, const TquatrePointsCh07& e);
void ReessayerQuatrePointsCh07(TdonneesCommunes& c);
void SolutionQuatrePointsCh07(TdonneesCommunes& c, const TquatrePointsCh07& e);

// ---------------------------------------------------------------- deux points libres et un instrument
//
// A' et B' placés avec l'instrument imposé (à 0,15 près) ; dès le deuxième
// essai faux, l'instrument est posé pour l'élève.
struct TpointFixeCh07 {
  const char* nom = nullptr;
  double x = 0, y = 0, dx = 0, dy = 0;
  const char* etiquette = nullptr;  // nullptr : le nom
};
struct TdeuxPointsCh07 {
  TexerciceCh07 exercice;
  TsymetrieCh07 symetrie;
  int outil;
  std::span<const TligneBalisee> enonce;
  std::span<const TpointFixeCh07> points;  // dans l'ordre de création
  // Les deux points de l'axe, ou le centre seul (le second nullptr).
  const char* support[2];
  const char* aimants;
  const char* outilDe;  // l'instrument posé de ce point…
  const char* outilVers;  // …vers celui-ci
  const char* methode[3];
};
void EnonceDeuxPointsCh07(TdonneesCommunes& c, const TdeuxPointsCh07& e);
void ValiderDeuxPointsCh07(TdonneesCommunes& c, const TdeuxPointsCh07& e);
