// Constructions composées : tableaux, et figures bâties de plusieurs objets à la
// fois (angle droit, rectangle, réseau, arc autour d'un point, pied d'une
// perpendiculaire, codages, point de l'espace, grille de points lettrés,
// demi-plan). Chaque routine crée ses objets visibles et les points cachés
// dont elle a besoin par les créateurs d'objets, sous des noms tirés du nom N
// qu'on lui donne : N_0, N_1, ... (N1 à N4 pour le demi-plan), N_i_j pour les
// nœuds d'un réseau. La construction suit ainsi ses points de départ quand ils
// bougent, et chaque partie se montre, se cache ou se colore par son nom.
#pragma once

#include <string>

#include "platform/types.h"

struct Tzone;

// Codages d'un segment (AjouterCodageSegment).
constexpr int codageSegmentSimple = 1;
constexpr int codageSegmentDouble = 2;
constexpr int codageSegmentCroix = 4;

// Codages d'un angle (AjouterCodageAngle).
constexpr int codageAngleSecteur = 0;
constexpr int codageAngleArc = 1;
constexpr int codageAngleDoubleArc = 2;

// Demi-plans (AjouterDemiPlan), bordés par une droite horizontale ou verticale.
constexpr int demiPlanBas = 1;
constexpr int demiPlanDroite = 2;
constexpr int demiPlanGauche = 3;
constexpr int demiPlanHaut = 4;

// Longueur gardée du texte d'une cellule.
constexpr int longueurTexteCellule = 43;

// ---------------------------------------------------------------- tableaux
//
// Positions et tailles en cellules de la police des tableaux (8 x 15 pixels),
// la marge de la zone ajoutée à la colonne. Au plus 5 lignes et 16 colonnes :
// au-delà, le tableau est ramené à cette taille.

// largeurs et hauteurs : nombres séparés par « ; » (virgule ou point décimal),
// le k-ième pour la k-ième colonne (ligne), la dernière prenant le reste de la
// liste. Une liste trop courte répète sa dernière valeur (0 si elle est vide).
// Un tableur a ses en-têtes à gauche et en haut, et des lignes de 1,5.
void AjouterTableau(Tzone* zone, const std::string& nom, int nbLignes, double colonne, double ligne,
                    int nbColonnes, const std::string& largeurs, const std::string& hauteurs, TCouleur couleur,
                    bool tableur);
// Colonnes et lignes égales, noir, sans en-têtes.
void AjouterTableauRegulier(Tzone* zone, const std::string& nom, int nbLignes, double colonne, double ligne,
                            int nbColonnes, double largeurColonne, double hauteurLigne);
// Remplit les cellules ligne après ligne d'un littéral dont les cellules sont
// séparées par une « \ » ; la dernière cellule prend tout le reste. En noir.
// Sans effet si le nom n'est pas celui d'un tableau.
void RemplirTableau(Tzone* zone, const std::string& nomTableau, const std::string& litteral);
// Écrit une cellule (43 caractères au plus) et centre son texte. Sans effet si
// le nom n'est pas celui d'un tableau ou si la cellule n'y est pas.
void EcrireCellule(Tzone* zone, const std::string& nomTableau, int ligne, int colonne, const std::string& texte,
                   TCouleur couleur);

// ---------------------------------------------------------------- figures composées

// Petit carré de côté cote au sommet, entre les demi-droites vers A et vers B ;
// plein quand rempli vaut 1.
void AjouterAngleDroit(Tzone* zone, const std::string& nom, const std::string& sommet, const std::string& a,
                       const std::string& b, double cote, TCouleur couleur, int rempli);
// Rectangle aux côtés parallèles aux axes, de coins (x1, y2), (x2, y2), (x2, y1),
// (x1, y1) dans cet ordre, avec ce code de remplissage.
void AjouterRectangle(Tzone* zone, const std::string& nom, TCouleur couleur, double x1, double y1, double x2,
                      double y2, int remplissage);
// Nom d'un nœud du dernier réseau commencé : N + "_" + i + "_" + j.
std::string NomNoeud(int i, int j);
// Réseau de lignes sur le repère O, A, B : les segments des droites
// O + i (A − O) + t (B − O) pour i = 0..n et O + t (A − O) + j (B − O) pour
// j = 0..m ; seuls les nœuds du bord ont un point (caché).
void AjouterReseau(Tzone* zone, const std::string& nom, const std::string& o, const std::string& a,
                   const std::string& b, int n, int m, TCouleur couleur);
// Arc de ce centre passant par le point, d'ouverture angle (degrés), moitié de
// chaque côté du point ; en gris de construction.
void AjouterArcAutour(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& point,
                      double angle);
// Le pied N de la perpendiculaire menée du point à la droite.
void AjouterPiedPerpendiculaire(Tzone* zone, const std::string& nom, const std::string& droite,
                                const std::string& point, double dx, double dy, TCouleur couleur);
// Codage de longueur au milieu de [AB], taille en unités de la zone.
void AjouterCodageSegment(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b,
                          double taille, TCouleur couleur, int type);
// Codage d'angle au sommet, de la demi-droite vers A à celle vers B.
void AjouterCodageAngle(Tzone* zone, const std::string& nom, const std::string& sommet, const std::string& a,
                        const std::string& b, double rayon, TCouleur couleur, int mode);
// Point d'un pixel à l'image du point de l'espace (x, y, z) par la perspective
// cavalière de la zone : x fuit, y est horizontal, z vertical.
void AjouterPointEspace(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y, double z,
                        double dx, double dy);
// Grille de 5 × 5 points nommés « A » à « Y », ligne après ligne depuis le haut
// à gauche, de pas 2, avec les lignes grises du réseau « q1 ».
void AjouterGrillePoints(Tzone* zone);
// Demi-plan plein bordé par la droite y = p (types 1 et 4) ou x = p (2 et 3) ;
// ses coins N1 à N4 sont des points ordinaires loin hors de la vue. Un autre
// type ne fait rien.
void AjouterDemiPlan(Tzone* zone, const std::string& nom, int type, double p, TCouleur couleur);
