// Le damier que l'élève colorie (l'objet « Damier », un par zone, d'indice
// Tzone.objetGrilleCases) : ses cases, les prédicats que lisent les
// vérifications (aire, connexité, trou, périmètre), son peintre et sa souris.
//
// Cases numérotées à partir de 1, ligne par ligne depuis le coin haut gauche :
// la case n est à la ligne (n - 1) div nbColonnes + 1 et à la colonne
// (n - 1) mod nbColonnes + 1.
//
// La connexité et le trou sont écrits une fois sur un ensemble de cases d'une
// grille de nbColonnes x nbLignes : le prisme sur quadrillage s'en sert aussi.
#pragma once

#include "page_engine/objets.h"
#include "platform/canevas.h"

struct Tzone;

// Ajoute l'objet « Damier » (valeurs par défaut : 10 x 10 cases de -5, 5 à
// 5, -5, toutes permises) et retient son indice dans objetGrilleCases. Une
// zone pleine ne reçoit rien.
void AjouterGrilleCases(Tzone* zone);
// Le damier de la zone ; nullptr quand elle n'en a pas.
TobjetGrilleCases* GrilleCasesDe(const Tzone* zone);

// La case permise qui contient le point (x, y) de la zone, strictement à
// l'intérieur du damier ; 0 sinon (un point sur le bord est dehors).
int CaseSousPoint(const TobjetGrilleCases& grille, double x, double y);
// Le nombre de cases choisies parmi 1 à nbColonnes x nbLignes : l'aire en cases.
int NombreCasesCochees(const TobjetGrilleCases& grille);
// Combien des quatre voisines de la case n (gauche, droite, dessus, dessous,
// celles qui existent) sont choisies.
int VoisinesCochees(const TobjetGrilleCases& grille, int n);
// Vrai quand les cases choisies forment un seul morceau, par leurs côtés ;
// vrai aussi sans aucune case choisie.
bool CasesConnexes(const TobjetGrilleCases& grille);
// Vrai quand les cases choisies enferment une case non choisie qu'on ne
// rejoint pas depuis le bord par des cases non choisies.
bool SurfaceTrouee(const TobjetGrilleCases& grille);
// Périmètre de la surface coloriée en côtés de case, trous compris.
int PerimetreCases(const TobjetGrilleCases& grille);
// Vide les cases choisies et ajoute aux cases bleues le rectangle des lignes
// ligneMin à ligneMax et des colonnes colonneMin à colonneMax (bornes
// comprises, ramenées au damier) ; les cases bleues d'avant restent.
void CocherBloc(TobjetGrilleCases& grille, int ligneMin, int colonneMin, int ligneMax, int colonneMax);

// Peint le damier de la zone : le fond des cases (vert quand montrerVertes,
// puis bleu, puis jaune des cases choisies), puis les lignes en argent.
void DessinerGrilleCases(Tzone* zone);
void DessinerGrilleCases(Tzone* zone, Tcanevas& canevas);
// La souris sur le damier (action 1 appui, 2 relâchement, 3 déplacement ;
// pixels de la boîte) : la main sur une case permise, et un appui sur elle la
// choisit ou la rend.
void SourisGrilleCases(Tzone* zone, int px, int py, int action);

// Sur un ensemble de cases d'une grille de nbColonnes x nbLignes numérotée
// comme le damier : voisines de n dans l'ensemble, un seul morceau, trou.
int VoisinesDansEnsemble(const TensembleCases& cases, int nbColonnes, int nbLignes, int n);
bool EnsembleConnexe(const TensembleCases& cases, int nbColonnes, int nbLignes);
bool EnsembleTroue(const TensembleCases& cases, int nbColonnes, int nbLignes);
