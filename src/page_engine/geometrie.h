// Géométrie plane : distances, droites, cercles, transformations et angles ;
// points dans un rectangle de pixels.
//
// Angles en degrés, sens trigonométrique dans un repère dont l'axe y monte.
// Une droite : un point et une direction (unitaire sauf pour
// IntersectionDroites), ou a x + b y + c = 0 normalisée (a² + b² = 1).
// Les cas dégénérés lèvent un drapeau et laissent les autres sorties telles quelles.
#pragma once

#include "platform/types.h"  // Trect

constexpr double pi = 3.1415926535897932385;

double Distance(double x1, double y1, double x2, double y2);
double Norme(double u, double v);
// Rend le vecteur unitaire ; faux (vecteur inchangé) s'il est plus court que 1e-10.
bool Normaliser(double& dx, double& dy);
// a = dy, b = -dx, c = dx y0 - dy x0.
void EquationDroite(double& a, double& b, double& c, double x0, double y0, double dx, double dy);
// Système a1 x + b1 y + c1 = 0, a2 x + b2 y + c2 = 0 ; singulier si |déterminant| < 1e-6.
void ResoudreSysteme2(double& x, double& y, bool& singulier, double a1, double b1, double c1, double a2,
                      double b2, double c2);
void IntersectionDroites(double& x, double& y, bool& paralleles, double x1, double y1, double dx1, double dy1,
                         double x2, double y2, double dx2, double dy2);
double DistancePointDroite(double x, double y, double x0, double y0, double dx, double dy);
void SymetriqueDroiteEq(double& xImage, double& yImage, double a, double b, double c, double x, double y);
void ProjeteDroiteEq(double& xImage, double& yImage, double a, double b, double c, double x, double y);
void SymetriqueAxe(double& xImage, double& yImage, double x0, double y0, double dx, double dy, double x,
                   double y);
void ProjeteOrthogonal(double& xImage, double& yImage, double x0, double y0, double dx, double dy, double x,
                       double y);
// Un point commun à une droite et un cercle ; signe (+1 ou -1) choisit le côté
// du pied de la perpendiculaire le long de la direction (-b, a). Une quasi
// tangence (r² - m² au-dessus de -1e-6) compte pour une tangence.
void IntersectionDroiteCercleEq(int signe, double& x, double& y, double a, double b, double c, double xc,
                                double yc, double r, bool& aucun);
void IntersectionDroiteCercle(int signe, double& x, double& y, double x0, double y0, double dx, double dy,
                              double xc, double yc, double r, bool& aucun);
// Le point commun à gauche de la direction du premier centre vers le second.
void IntersectionCercles(double& x, double& y, bool& aucun, double x1, double y1, double r1, double x2,
                         double y2, double r2);
void Rotation(double& xImage, double& yImage, double xc, double yc, double x, double y, double angle);
void Similitude(double& xImage, double& yImage, double xc, double yc, double x, double y, double angle,
                double rapport);
// Image de P par la similitude directe de centre O qui envoie Q sur R.
void SimilitudeCentre(double& xImage, double& yImage, bool& impossible, double xo, double yo, double xp,
                      double yp, double xq, double yq, double xr, double yr);
// En radians ; un peu hors de -1..1 (bruit d'arrondi) donne 0 ou pi.
double ArcCos(double v);
// Angle de direction, de 0 à 360.
double AngleDegres(double cosinus, double sinus);
double CosDegres(double angle);
double SinDegres(double angle);
double TanDegres(double angle);
// Angle orienté de u vers v, de -180 à 180 ; deux vecteurs opposés donnent -180.
double AngleVecteurs(bool& nul, double ux, double uy, double vx, double vy);
// Angle au sommet S, du rayon [SA) au rayon [SB).
double AngleSommet(bool& nul, double xa, double ya, double xs, double ys, double xb, double yb);
// De 0 (compris) à 360 (exclu).
double AngleVecteurs360(bool& nul, double ux, double uy, double vx, double vy);
// Indice de la graduation la plus proche de (x, y) sur une droite graduée.
int GraduationProche(double x0, double y0, double dx, double dy, double x, double y);

// Strictement à l'intérieur (un point du bord est dehors).
bool DansRectangle(int x, int y, const Trect& rectangle);
bool DansRectangleXY(int x, int y, int gauche, int droite, int haut, int bas);
