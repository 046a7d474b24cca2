// Primitives de dessin : les seules routines qui règlent crayon et pinceau pour
// les figures. Coordonnées en pixels (réels, arrondis au pair juste avant le
// canevas), largeurs en pixels, couleurs Windows.
//
// Chaque routine ne règle que ce qu'elle annonce ; le reste de l'état du
// canevas (crayon, pinceau, police) reste tel que le tracé précédent l'a
// laissé, et les appelants comptent dessus (un code de remplissage 0 ou 8
// garde le style de pinceau en place).
#pragma once

#include "platform/canevas.h"

// Codes de style de trait (Tobjet.styleTrait).
constexpr int styleTraitPlein = 1;
constexpr int styleTraitTirets = 2;
constexpr int styleTraitPointille = 3;
constexpr int styleTraitDoubleFleche = 4;
constexpr int styleTraitFleche = 5;
constexpr int styleTraitFlecheOuverte = 6;
constexpr int styleTraitFlecheArcDebut = 7;

// Codes de remplissage (Tobjet.remplissage).
constexpr int remplissagePlein = 1;
constexpr int remplissageHachuresMontantes = 2;
constexpr int remplissageHachuresDescendantes = 3;
constexpr int remplissageQuadrillage = 4;
constexpr int remplissageQuadrillageOblique = 5;
constexpr int remplissageHorizontal = 6;
constexpr int remplissageVertical = 7;

// Cellule de la grille du texte à pas fixe, selon la taille de la police du canevas.
int LargeurCaractere(Tcanevas& canevas);
int HauteurLigne(Tcanevas& canevas);

// Segments.
void TracerSegment(Tcanevas& canevas, TCouleur couleur, int style, double x1, double y1, double x2,
                   double y2, int largeur);
void TracerFleche(Tcanevas& canevas, TCouleur couleur, int largeur, double x1, double y1, double x2,
                  double y2);
void TracerDoubleFleche(Tcanevas& canevas, TCouleur couleur, double x1, double y1, double x2, double y2);
void TracerFlecheOuverte(Tcanevas& canevas, TCouleur couleur, int largeur, double x1, double y1, double x2,
                         double y2);
void TracerTrait(Tcanevas& canevas, TCouleur couleur, double x1, double y1, double x2, double y2);
void TracerTraitPolice(Tcanevas& canevas, double x1, double y1, double x2, double y2);
void TracerAccolade(Tcanevas& canevas, TCouleur couleur, double x, double y, double hauteur);

// Ellipses, arcs, secteurs et cordes : (x1, y1, x2, y2) est la boîte, (x3, y3)
// et (x4, y4) les points radiaux de début et de fin.
void TracerEllipse(Tcanevas& canevas, TCouleur couleur, int style, double x1, double y1, double x2, double y2,
                   int largeur);
void RemplirEllipse(Tcanevas& canevas, int remplissage, TCouleur couleur, double x1, double y1, double x2,
                    double y2);
void TracerArc(Tcanevas& canevas, TCouleur couleur, int style, double x1, double y1, double x2, double y2,
               double x3, double y3, double x4, double y4, int largeur);
void RemplirSecteur(Tcanevas& canevas, int remplissage, TCouleur couleur, double x1, double y1, double x2,
                    double y2, double x3, double y3, double x4, double y4);
void RemplirCorde(Tcanevas& canevas, int remplissage, TCouleur couleur, double x1, double y1, double x2,
                  double y2, double x3, double y3, double x4, double y4);

// Rectangles (largeur de crayon de 0 à 255, coins arrondis de 16 x 16).
void TracerRectangle(Tcanevas& canevas, int largeur, TCouleur couleur, double x1, double y1, double x2,
                     double y2);
void TracerRectangleArrondi(Tcanevas& canevas, int largeur, TCouleur couleur, double x1, double y1, double x2,
                            double y2);
void RemplirRectangle(Tcanevas& canevas, TCouleur couleur, double x1, double y1, double x2, double y2);
void RemplirRectangleArrondi(Tcanevas& canevas, TCouleur couleur, double x1, double y1, double x2, double y2);
void RemplirRectangleArrondiMotif(Tcanevas& canevas, TCouleur couleur, int stylePinceau, double x1, double y1,
                                  double x2, double y2);
void TracerRectangleEncadre(Tcanevas& canevas, TCouleur couleurFond, TCouleur couleurCadre, double x1,
                            double y1, double x2, double y2);
void TracerRectangleOmbre(Tcanevas& canevas, TCouleur couleurFond, TCouleur couleurCadre, double x1, double y1,
                          double x2, double y2);
void TracerCadreArrondi(Tcanevas& canevas, TCouleur couleurFond, TCouleur couleurCadre, double x1, double y1,
                        double x2, double y2);
