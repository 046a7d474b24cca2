// Le prisme droit sur un quadrillage en perspective (l'objet
// « PrismeDansPave », un par zone, d'indice Tzone.objetPrisme) : l'élève
// choisit les cases de sa base d'un clic et règle sa hauteur en tirant une
// poignée, ou l'exercice fixe les deux ; les prédicats comptent les cases, le
// périmètre, les sommets du contour de la base et les sommets et faces cachés.
//
// Cases numérotées à partir de 1, rangée par rangée, la première rangée la
// plus loin de l'observateur, chacune de gauche à droite : la case n est dans
// la rangée (n - 1) div nbColonnes (depuis 0) et la colonne
// (n - 1) mod nbColonnes + 1. Elle a pour nœuds (r, m - 1) arrière gauche,
// (r, m) arrière droit, (r + 1, m - 1) avant gauche, (r + 1, m) avant droit.
#pragma once

#include "page_engine/objets.h"
#include "platform/canevas.h"

struct Tzone;

// Couleur de la poignée de hauteur.
constexpr TCouleur couleurPoigneePrisme{0xFF0000};

// Ajoute l'objet « PrismeDansPave » (10 x 10 cases, aucune choisie, hauteur
// 10), retient son indice dans objetPrisme, calcule la grille avec l'échelle
// et la fuite de la zone à ce moment, puis MettreAJourPrismeGrille.
void AjouterPrismeGrille(Tzone* zone);
// Le prisme de la zone ; nullptr quand elle n'en a pas.
TobjetPrisme* PrismeDe(const Tzone* zone);
// Après un changement de hauteur ou de cases : la hauteur en unités de la zone
// et en pixels, la poignée, puis les bords et les comptes. Un prisme qui ne
// réagit plus à la souris (actif faux) lâche aussi sa poignée.
void MettreAJourPrismeGrille(Tzone* zone);

// La case du quadrillage du dessus (élevé de la hauteur du prisme) sous le
// point (x, y) de la zone ; 0 hors du quadrillage. La permission n'y est pas lue.
int CaseBaseSousPoint(const TobjetPrisme& prisme, double x, double y);
// La hauteur que donne l'ordonnée y de la zone, par pas de 0,1, de 0,1 à hauteurMax.
double HauteurSousPoint(const TobjetPrisme& prisme, double y);

// Le nombre de cases de la base (son aire en cases).
int NombreCasesBase(const TobjetPrisme& prisme);
// Le nombre de voisines choisies de la case n (gauche, droite, derrière,
// devant), d'après ses bords.
int CotesPartages(const TobjetPrisme& prisme, int n);
// Le périmètre de la base en côtés de case.
int PerimetreBase(const TobjetPrisme& prisme);
// Le nombre de coins du contour de la base (4 pour une case, 6 pour un L).
int NombreSommetsBase(const TobjetPrisme& prisme);
// Un seul morceau (vrai sans aucune case) ; un trou dans la base.
bool BaseConnexe(const TobjetPrisme& prisme);
bool BaseTrouee(const TobjetPrisme& prisme);
// Les bords de chaque case choisie et les quatre comptes : comptes 1 + 2 les
// sommets cachés, comptes 3 + 4 les faces latérales cachées.
void CalculerBordsBase(TobjetPrisme& prisme);

// Peint le prisme de la zone.
void DessinerPrismeGrille(Tzone* zone);
void DessinerPrismeGrille(Tzone* zone, Tcanevas& canevas);
// La souris sur le prisme (action 1 appui, 2 relâchement, 3 déplacement ;
// pixels de la boîte) : la poignée de hauteur et les cases de la base.
void SourisPrismeGrille(Tzone* zone, int px, int py, int action);
