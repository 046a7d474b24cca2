// Les créateurs d'objets : chacun ajoute un objet en fin de zone et le remplit
// de ses arguments. Une figure s'écrit comme une suite d'appels où les objets
// suivants nomment les précédents.
//
// Règles communes :
// - la zone d'abord ; les noms sont des textes courts (120 caractères), le nouvel
//   objet garde les 20 premiers caractères du sien ;
// - les objets nommés sont cherchés une fois, à la création (IndiceObjet : le
//   premier qui porte le nom) ; un nom que personne ne porte, ou qui désigne un
//   objet d'une autre famille que celle qu'attend la construction (un point,
//   une droite, un cercle : genres.h), laisse la référence vide, et l'objet
//   construit dessus est indéfini ;
// - un objet dépendant est calculé une fois, à la fin de son créateur ;
// - positions et tailles en unités de la zone ; décalages d'étiquette en
//   largeurs et hauteurs de caractère ; style : code de trait, epaisseur : pixels ;
// - textes, cadres, opérations et images se placent par colonne et ligne :
//   x = (colonne + marge) × 8 pixels, y = ligne × 18 pixels (marge de la zone au
//   moment de l'appel) ;
// - un point est fixe, sauf pour les créateurs qui le rendent déplaçable
//   (point libre, curseur, point de grille, point tournant) ;
// - une zone pleine (650 objets) refuse l'objet : le créateur ne fait rien.
#pragma once

#include <string>

#include "page_engine/zone.h"
#include "platform/controles.h"
#include "platform/types.h"

// Styles des cadres que produisent ces créateurs (peints avec les cadres).
constexpr int styleCadreSimple = 2;
constexpr int styleCadreEnonce = 6;
constexpr int styleCadreLien = 8;
constexpr int styleCadreAction = 10;
constexpr int styleCadreBouton = 11;

// Hauteur d'un bouton et d'un rectangle de lien, en pixels.
constexpr int hauteurBouton = 23;
constexpr int hauteurCadreLien = 18;

// ---------------------------------------------------------------- points

void AjouterPointComplet(Tzone* zone, const std::string& nom, const std::string& etiquette, double x, double y,
                         double dx, double dy, TCouleur couleur, int epaisseur);
void AjouterPoint(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y, double dx, double dy);
// Déplaçable : l'élève le fait glisser.
void AjouterPointLibre(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y);
void AjouterPointSansEtiquette(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y);
// Un point d'un pixel avec son étiquette.
void AjouterPetitPoint(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y, double dx,
                       double dy);
// Déplaçable : x va de min à max par pas de pas, y ne bouge pas.
void AjouterCurseur(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y, double min,
                    double max, double pas, double dx, double dy);
// Déplaçable : x et y vont chacun dans leur intervalle, par leur pas.
void AjouterPointGrille(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y, double xMin,
                        double xMax, double pasX, double yMin, double yMax, double pasY, double dx, double dy);

// ---------------------------------------------------------------- points dépendants

// A + t (B − A).
void AjouterPointSurDroite(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b,
                           double t, double dx, double dy, TCouleur couleur);
void AjouterMilieu(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b, double dx,
                   double dy, TCouleur couleur);
// L'image de point par la symétrie de centre centre.
void AjouterSymetriqueCentral(Tzone* zone, const std::string& nom, const std::string& centre,
                              const std::string& point, double dx, double dy, TCouleur couleur);
// O + a (A − O) + b (B − O).
void AjouterPointRepere(Tzone* zone, const std::string& nom, const std::string& o, const std::string& a,
                        const std::string& b, double coefA, double coefB, double dx, double dy, TCouleur couleur);
void AjouterCentreGravite(Tzone* zone, const std::string& nom, const std::string& p1, const std::string& p2,
                          const std::string& p3, double dx, double dy, TCouleur couleur);
// A + B − O : le sommet du parallélogramme sur O, A, B opposé à O.
void AjouterQuatriemeSommet(Tzone* zone, const std::string& nom, const std::string& o, const std::string& a,
                            const std::string& b, double dx, double dy, TCouleur couleur);
// Angle en degrés, sens trigonométrique.
void AjouterRotation(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& point,
                     double angle, double dx, double dy, TCouleur couleur);
// Déplaçable : l'image de depart par la rotation de centre centre et d'angle
// angle, qu'un glissement change de angleMin à angleMax par pas de pas.
void AjouterPointTournant(Tzone* zone, const std::string& nom, const std::string& centre,
                          const std::string& depart, double angleMin, double angleMax, double pas, double angle,
                          double dx, double dy, TCouleur couleur);
void AjouterSimilitude(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& point,
                       double angle, double rapport, double dx, double dy, TCouleur couleur);
// Le point de la demi-droite [OT) à la distance AB de O.
void ReporterLongueur(Tzone* zone, const std::string& nom, const std::string& o, const std::string& t,
                      const std::string& a, const std::string& b, double dx, double dy, TCouleur couleur);
// Intersection de deux droites (objets de la famille des droites).
void AjouterIntersection(Tzone* zone, const std::string& nom, const std::string& droite1,
                         const std::string& droite2, double dx, double dy, TCouleur couleur);
void AjouterSymetriqueAxial(Tzone* zone, const std::string& nom, const std::string& droite,
                            const std::string& point, double dx, double dy, TCouleur couleur);
// Le point commun à gauche de la direction du premier centre vers le second.
void AjouterIntersectionCercles(Tzone* zone, const std::string& nom, const std::string& cercle1,
                                const std::string& cercle2, double dx, double dy, TCouleur couleur);
// Le point commun le plus loin dans le sens de la droite.
void AjouterIntersectionDroiteCercle(Tzone* zone, const std::string& nom, const std::string& droite,
                                     const std::string& cercle, double dx, double dy, TCouleur couleur);
// La longueur AB écrite au milieu de [AB] (sans carré).
void AjouterMesureLongueur(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b,
                           int decimales, double dx, double dy, TCouleur couleur);
// L'angle ASB en degrés suivi de "°", écrit au sommet S (sans carré).
void AjouterMesureAngle(Tzone* zone, const std::string& nom, const std::string& sommet, const std::string& a,
                        const std::string& b, int decimales, double dx, double dy, TCouleur couleur);

// ---------------------------------------------------------------- lignes et courbes

// Nommés "[AB]", "[AB)" et "(AB)".
void AjouterSegmentStyle(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur, int style,
                         int epaisseur);
void AjouterSegment(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur);
void AjouterSegmentPointille(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur);
void AjouterDemiDroite(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur, int style,
                       int epaisseur);
void AjouterDroite(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur, int style,
                   int epaisseur);
void AjouterPerpendiculaire(Tzone* zone, const std::string& nom, const std::string& point,
                            const std::string& droite, TCouleur couleur, int style, int epaisseur);
void AjouterParallele(Tzone* zone, const std::string& nom, const std::string& point, const std::string& droite,
                      TCouleur couleur, int style, int epaisseur);
void AjouterMediatrice(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b,
                       TCouleur couleur, int style, int epaisseur);
void AjouterCercle(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& point,
                   TCouleur couleur, int style, int epaisseur);
// Rayon OA, dans le sens trigonométrique de la direction de A à celle de B.
void AjouterArc(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& a,
                const std::string& b, TCouleur couleur, int style, int epaisseur);
// cote : ellipseEntiere, demiEllipseBas, demiEllipseHaut, demiEllipseGauche, demiEllipseDroite.
void AjouterEllipse(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& coin,
                    int cote, TCouleur couleur, int style, int epaisseur);
// Double flèche de A à B, les deux bouts décalés en pixels (y positif vers le bas).
void AjouterCote(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b,
                 double decalageX, double decalageY, TCouleur couleur);
// Sommets : les objets d'une liste de noms séparés par une espace, "A B C D".
void AjouterPolygone(Tzone* zone, const std::string& nom, const std::string& liste, TCouleur couleur);
void AjouterLigneBrisee(Tzone* zone, const std::string& nom, const std::string& liste, TCouleur couleur);

// ---------------------------------------------------------------- textes, cadres, opérations, images

// Nommé "texte" + son indice.
void AjouterTexte(Tzone* zone, const std::string& texte, TCouleur couleur, double colonne, double ligne);
// En noir, une demi-ligne plus haut.
void AjouterTexteNoir(Tzone* zone, const std::string& texte, double colonne, double ligne);
// En noir, colonne 2, une demi-ligne plus haut.
void AjouterLigneTexte(Tzone* zone, const std::string& texte, double ligne);
// Nommé "cadreSt" + son indice ; largeur en colonnes, hauteur en lignes.
void AjouterCadre(Tzone* zone, int style, double colonne, double ligne, double largeur, double hauteur);
void AjouterCadreAction(Tzone* zone, double ligne, double largeur, double hauteur);
void AjouterCadreEnonce(Tzone* zone, double largeur, double hauteur);
void AjouterCadreSimple(Tzone* zone, double colonne, double ligne, double largeur, double hauteur);
// En pixels, sans la marge : le bouton couvre x, y, largeur et 23 pixels de haut.
void AjouterBouton(Tzone* zone, int cible, const std::string& legende, double x, double y, double largeur);
// En pixels, sans la marge : un rectangle de lien de 18 pixels de haut.
void AjouterCadreLien(Tzone* zone, double x, double y, double largeur, int cible);
// Nommées "opération" + leur indice.
void AjouterDivision(Tzone* zone, const std::string& dividende, const std::string& diviseur, int decimales,
                     double colonne, double ligne);
void AjouterDivisionDetaillee(Tzone* zone, const std::string& dividende, const std::string& diviseur,
                              int decimales, double colonne, double ligne);
// Les termes joints par "+" (addition) ou "-" (soustraction).
void AjouterAddition(Tzone* zone, const std::string& texte, double colonne, double ligne);
void AjouterSoustraction(Tzone* zone, const std::string& texte, double colonne, double ligne);
void AjouterMultiplication(Tzone* zone, const std::string& facteur1, const std::string& facteur2, double colonne,
                           double ligne);
// Nommée "Image" + son indice ; le fichier est cherché dans le dossier du
// programme ("\" lu "/", sans égard à la casse). Fichier absent ou illisible :
// l'objet reste, caché.
void AjouterImage(Tzone* zone, const std::string& fichier, double colonne, double ligne);
// Une image de la fiche principale (partagée, non possédée) ; nommée
// "Image_interne" + son indice, ou du nom donné.
void AjouterImageInterne(Tzone* zone, const TimageControle* image, double colonne, double ligne);
void AjouterImageInterneNommee(Tzone* zone, const std::string& nom, const TimageControle* image, double colonne,
                               double ligne);

// ---------------------------------------------------------------- aimants

// Vide la liste des aimants, puis y met, dans l'ordre, l'indice de chaque nom de
// la liste que porte un objet ; les autres noms sont sautés, et les noms
// au-delà du dixième aimant aussi.
void DefinirAimants(Tzone* zone, const std::string& liste);
