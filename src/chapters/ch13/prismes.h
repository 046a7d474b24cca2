// Chapitre 13 : les figures que plusieurs exercices de volumes dessinent de la
// même façon. Les solides faits de cubes unités, le quadrillage de 20 x 20
// carreaux, les bases du prisme du quadrillage, le calcul de son volume, et le patron du prisme droit à base triangulaire bâti sur quatre
// points A, B, C, D (ceux-ci fixes ou que l'élève glisse : le patron les suit).
#pragma once

#include <span>

#include "chapters/chapitres.h"
#include "page_engine/objets.h"
#include "page_engine/zone.h"


// La figure de l'énoncé décalée de (dx, dy) pixels (vers la droite et vers le
// haut), l'échelle divisée par reduction ; rend la zone.
Tzone* PlacerFigureDecaleeCh13(TdonneesCommunes& c, int dx, int dy, double reduction);

// Un bloc de solides unités : rangs (profondeur), colonnes (largeur) et étages
// (hauteur), bornes comprises, et la forme du solide.
struct TblocCh13 {
  const char* nom;
  int rangMin, rangMax, colonneMin, colonneMax, etageMin, etageMax;
  int forme;
};
// Les blocs, dans l'ordre ; un bloc sans nom finit la liste.
void AjouterBlocsCh13(Tzone* z, std::span<const TblocCh13> blocs);

// Le quadrillage : trois points cachés « q0 » (-10, -10), « q1 » (-10, -9),
// « q2 » (-9, -10) et le réseau « q » de 20 x 20 carreaux gris argent sur eux ;
// l'échelle divisée par 2 pour le montrer entier.
void AjouterQuadrillageCh13(Tzone* z);

// Le patron du prisme droit sur les points A, B, C, D déjà posés (A et B sur
// une horizontale, C au-dessus, D sous A) : le rectangle ABED de la face
// posée, les faces latérales IADJ et BHGE, les bases ABC et DEF. Points
// cachés D1 (médiatrice de [AD]), E, F, A1, I, J, B1, H, G ; le polygone
// « p1 » rempli de bleu clair, le quadrillage (AjouterQuadrillageCh13) par
// dessus, puis le contour « p2 » et le rectangle « p3 » en noir.
void AjouterPatronPrismeCh13(Tzone* z);

// Une plage de cases (première, dernière) de la base du prisme du quadrillage ;
// {0, 0} n'en ajoute aucune.
struct TplageCasesCh13 {
  int de, a;
};
TensembleCases CasesDesPlagesCh13(std::span<const TplageCasesCh13> plages);

// Les trois lignes de la solution du prisme du quadrillage, à partir de la
// ligne donnée : l'aire de base comptée (n carreaux), puis le volume n * hauteur.
void EcrireVolumeCompteCh13(TdonneesCommunes& c, int n, double hauteur, double ligne);
