// Outils de base : textes, comparaisons, entiers, textes des nombres,
// géométrie plane en degrés, hasard et services du système.
// Tout ici est une routine libre ; rien ne dessine, rien ne survit à l'appel
// sauf le générateur de hasard.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "page_engine/tableaux.h"
#include "platform/types.h"  // TCouleur, CouleurRVB, Tpoint, Trect

// ---------------------------------------------------------------------------
// Textes

// Jeu de caractères : les 256 codes d'un octet Windows-1252.
using TjeuCaracteres = Tensemble<0, 255>;
// Le jeu des caractères d'un texte (un littéral accentué donne bien son octet).
TjeuCaracteres JeuCaracteres(const std::string& caracteres);

// Les lettres a à z en capitales ; tout le reste (accents compris) tel quel.
std::string Majuscules(const std::string& texte);
// Sans aucune espace (code 32) ; les autres blancs restent.
std::string SansEspaces(const std::string& texte);
// Ôte les espaces du début puis de la fin.
void ElaguerChaine(std::string& texte);
template <std::size_t N>
void ElaguerChaine(TtexteCourt<N>& texte) {
  std::string s = texte;
  ElaguerChaine(s);
  texte = s;
}

// Les routines « sur une expression » travaillent sur son texte : on leur passe
// le texte lui-même, ou l'enregistrement qui le porte dans son champ `texte`.
template <class E>
concept AvecTexte = requires(E e) {
  { e.texte } -> std::convertible_to<std::string&>;
};

void ElaguerExpression(std::string& texte);
template <AvecTexte E>
void ElaguerExpression(E& expression) {
  ElaguerExpression(expression.texte);
}

// Tant que le motif (10 caractères au plus) figure dans le texte, sa première
// occurrence est remplacée et la recherche reprend au début. Motif vide : rien.
// Si le remplacement contient lui-même le motif, chaque occurrence du texte de
// départ est remplacée une fois, de gauche à droite (sinon rien ne finirait).
void Remplacer(std::string& texte, const std::string& motif, const std::string& remplacement);
template <std::size_t N>
void Remplacer(TtexteCourt<N>& texte, const std::string& motif, const std::string& remplacement) {
  std::string s = texte;
  Remplacer(s, motif, remplacement);
  texte = s;
}

// Ôte tout caractère du jeu (texte sans borne / texte court de 120).
void OterCaracteres(std::string& texte, const TjeuCaracteres& jeu);
void OterCaracteresCourt(std::string& texte, const TjeuCaracteres& jeu);
template <std::size_t N>
void OterCaracteresCourt(TtexteCourt<N>& texte, const TjeuCaracteres& jeu) {
  std::string s = texte;
  OterCaracteresCourt(s, jeu);
  texte = s;
}

// Forme canonique d'un décimal écrit avec une virgule : " 1.500" -> "1,5",
// ",5" -> "0,5", "007" -> "7", "3,000" -> "3".
void NormaliserDecimal(std::string& texte);
template <AvecTexte E>
void NormaliserDecimal(E& expression) {
  NormaliserDecimal(expression.texte);
}

// ---------------------------------------------------------------------------
// Comparaisons et entiers

// Égalité des réels à 1e-9 près.
bool Egal(double a, double b);
double MaxReel(double a, double b);
double MinReel(double a, double b);
int MaxEntier(int a, int b);

// Plus grand commun diviseur par l'algorithme d'Euclide. Avec un argument nul :
// la valeur absolue de l'autre, et 1 pour (0, 0), pour que l'appelant puisse
// toujours diviser par le résultat.
int Pgcd(int a, int b);
bool NonPremiersEntreEux(int a, int b);
// Somme des chiffres ; un n négatif donne l'opposé de la somme de ses chiffres.
int SommeChiffres(int n);

// Strictement à l'intérieur (un point du bord est dehors).
bool DansRectangle(int x, int y, const Trect& rectangle);
bool DansRectangleXY(int x, int y, int gauche, int droite, int haut, int bas);

// Round de Pascal (moitiés vers le pair) et Trunc, bornés aux entiers 32 bits ;
// NaN donne 0. Pour tout réel qui devient un entier (pixel, indice).
int ArrondiEntier(double x);
int TronqueEntier(double x);

// ---------------------------------------------------------------------------
// Textes des nombres (indépendants de la locale du processus)
//
// NaN et les infinis s'écrivent "NaN", "Inf" et "-Inf".

// Valeur d'un texte de nombre : la première "," devient ".", puis espaces de
// tête, signe, chiffres avec un point au plus, exposant facultatif. Un texte
// qui n'est pas tout entier un nombre (espaces de fin admises) vaut 0.
double TexteEnReel(const std::string& texte);
// Le plus court texte décimal avec un point : 15 chiffres significatifs, puis
// 11 décimales au plus, sans zéros inutiles ; "0" pour zéro et pour les
// valeurs minuscules. 2/3 -> "0.66666666667", 1234567.89 -> "1234567.89".
std::string ReelEnTexte(double x);
// Le même avec une virgule (texte court).
std::string ReelEnTexteVirgule(double x);
// Pour écrire une somme terme à terme : "+ 2,5" au-dessus de 1e-10, sinon le
// nombre seul (un négatif porte son "-").
std::string TermeSigne(double x);
// x arrondi à n décimales (n ramené à 0..11), moitiés loin de zéro, sur
// l'écriture décimale de x à 15 chiffres significatifs ; forme scientifique
// "1.5 x 10^(12)" pour les très grands et très petits.
std::string ArrondiEnTexte(int n, double x);
std::string ArrondiEnTexteVirgule(int n, double x);
// Fraction balisée "$F3;4;" ; le plus court des deux termes est complété
// d'espaces à gauche ; dénominateur 1 : l'entier seul ; numérateur nul : "0".
// Un dénominateur nul n'est jamais réduit : la fraction s'écrit sur "0".
std::string TexteFraction(int numerateur, int denominateur, bool reduire);

// ---------------------------------------------------------------------------
// Géométrie plane
//
// Angles en degrés, sens trigonométrique dans un repère dont l'axe y monte.
// Une droite : un point et une direction (unitaire sauf pour
// IntersectionDroites), ou a x + b y + c = 0 normalisée (a² + b² = 1).
// Les cas dégénérés lèvent un drapeau et laissent les autres sorties telles quelles.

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

// ---------------------------------------------------------------------------
// Hasard : un seul générateur, semé sur l'horloge au démarrage.

// Entier uniforme de 0 à n - 1 ; 0 pour n <= 0 (sans consommer de tirage).
int Hasard(int n);
// Pour les tests : semer le générateur, ou dicter les valeurs exactes que
// rendront les prochains tirages (avant tout tirage du générateur).
void SemerHasard(uint32_t graine);
void ImposerTirages(std::initializer_list<int> valeurs);
void ImposerTirage(int valeur);
void OublierTiragesImposes();
int TiragesImposesRestants();

// ---------------------------------------------------------------------------
// Services du système

void EmettreBip();
// Position du pointeur de la souris à l'écran ; vrai si elle a pu être lue.
bool PositionCurseur(Tpoint& point);
// Lance un programme par son chemin, sans interpréteur de commandes ni
// arguments : seulement la calculatrice trouvée ou un programme du dossier du
// programme (un "\" vaut "/", un nom relatif part de ce dossier, ".." est
// refusé). Vrai s'il a été lancé ; un programme absent ne fait rien.
bool OuvrirFichier(const std::string& nom);
// La calculatrice : la première d'une courte liste fixe trouvée dans le PATH
// ("" si aucune), son dossier, et son lancement.
std::string CheminCalculatrice();
std::string RepertoireSysteme();
bool LancerCalculatrice();
