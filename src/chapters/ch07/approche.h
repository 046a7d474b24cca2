// Chapitre 7 : l'approche expérimentale, par la symétrie axiale (269 à 271)
// ou par la symétrie centrale (288 à 290). Les deux séries posent les mêmes
// trois exercices ; chacune n'en donne que la symétrie, ses tables et ses
// textes. L'axe est une droite de deux points, le centre un point seul.
#pragma once

#include <span>

#include "chapters/ch07/exo5ch07.h"

// ---------------------------------------------------------------- la figure sur le quadrillage
//
// Les six points bleus A1 à F1 glissés de nœud en nœud sur les images des
// sommets de la figure jaune ; l'axe rouge y = x puis y = -x, ou le centre
// rouge O.
struct TquadrillageCh07 {
  TexerciceCh07 exercice;
  TsymetrieCh07 symetrie;
  const char* derniereLigne;  // de l'énoncé : par rapport à quoi
  const char* juste;          // la solution
  const char* refus[3];       // les lignes d'une figure fausse
};
void EnonceQuadrillageCh07(TdonneesCommunes& c, const TquadrillageCh07& e);
void ValiderQuadrillageCh07(TdonneesCommunes& c, const TquadrillageCh07& e);

// ---------------------------------------------------------------- symétriques ou non
//
// Les figures verte et rouge : l'élève choisit « Oui » ou « Non » et, pour
// « Oui », place l'axe bleu (a1a2) ou le centre bleu a1 sur le vrai (a3a4) ou
// a3. Un « Oui » refusé montre l'image hachurée de la verte, « fond2 » et
// « f2 ».
struct TquestionOuiNonCh07 {
  int caseAttendue;
  TpointCh07 verte[6];    // A à F
  TpointCh07 support[2];  // a3 et a4 ; a3 seul pour un centre
  // Les sommets rouges qui ne sont pas les images des verts.
  TpointCh07 rougesFixes[3];
  bool quartDeTour = false;  // la rouge est la verte tournée d'un quart de tour autour de a3
};
struct TouiNonCh07 {
  TexerciceCh07 exercice;
  TsymetrieCh07 symetrie;
  std::span<const TligneBalisee> enonce;
  std::span<const TquestionOuiNonCh07> questions;
  const char* nonRefuse;    // « Non » alors qu'elles sont symétriques
  const char* hachuree[2];  // les deux lignes sous l'image hachurée
  const char* solutionOui;
  const char* solutionNon;
};
void EnonceOuiNonCh07(TdonneesCommunes& c, const TouiNonCh07& e);
void ValiderOuiNonCh07(TdonneesCommunes& c, const TouiNonCh07& e);
void SolutionOuiNonCh07(TdonneesCommunes& c, const TouiNonCh07& e);
// « Modifier » après un « Oui » refusé : l'image hachurée se cache de nouveau.
void ReessayerOuiNonCh07(TdonneesCommunes& c);

// ---------------------------------------------------------------- propriétés conservées
//
// Le triangle ABC mesuré et son image DEF par l'axe (d) ou le centre O, F
// hors de la vue : FD, FE et l'angle DFE se lisent sur ABC.
struct TproprietesCh07 {
  TexerciceCh07 exercice;
  TsymetrieCh07 symetrie;
  std::span<const TligneBalisee> enonce;
  std::span<const TligneBalisee> solution;
};
void EnonceProprietesCh07(TdonneesCommunes& c, const TproprietesCh07& e);
void SolutionProprietesCh07(TdonneesCommunes& c, const TproprietesCh07& e);
