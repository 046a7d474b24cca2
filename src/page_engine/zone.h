// Les zones d'affichage : la scène gardée d'une boîte de dessin, son repère,
// ses objets nommés, ses trois outils de tracé et les cases libres où les
// exercices rangent leurs nombres. Toutes les routines prennent la zone en
// premier ; une zone absente (nullptr) ne fait rien et donne 0.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "page_engine/liens.h"
#include "page_engine/objets.h"
#include "page_engine/tableaux.h"
#include "platform/types.h"

class TboiteDessin;  // la boîte de dessin de la plateforme

constexpr int nbMaxObjets = 650;
constexpr int nbMaxOutils = 3;
constexpr int nbMaxAimants = 10;
constexpr int nbReels = 18;
constexpr int nbValeurs = 11;
constexpr int nbDrapeaux = 16;

constexpr TCouleur couleurOutilJaune{0xE0FFFF};
constexpr TCouleur couleurOutilVert{0xE0FFE0};
constexpr TCouleur couleurOutilBleu = CouleurRVB(192, 255, 255);

// Un emplacement d'outil de tracé ; valeurs communes aux trois emplacements
// (InitialiserOutil y ajoute la couleur et la place de chacun).
struct Toutil {
  Tensemble<1, 8> typesPermis = Tensemble<1, 8>::Intervalle(1, 8);
  uint8_t genre = 0;  // 0 : rangé
  bool positionFixe = false;
  bool rayonFixe = false;
  bool orientationFixe = false;
  TCouleur couleur = clNoir;
  double x = 0, y = 0;
  double positionPerpendiculaire = 2.0;
  double rayon = 3.0;
  double angle = 0;
  double angleVisee = 67.4;
  int poignee = 0;
  double rayonDisque = 0.8;
  bool viseeVisible = true;
  double decalageX = 0, decalageY = 0;
};

struct Tzone {
  bool effacerFond = true;
  int largeur = 0;
  int hauteur = 0;
  // Cases libres des exercices : le vidage de la zone n'y touche pas.
  Ttableau<double, 1, nbReels> reels;
  Ttableau<int, 1, nbValeurs> valeurs;
  Ttableau<uint8_t, 1, nbDrapeaux> drapeaux;
  double marge = 0;
  TCouleur couleurFond = clNoir;
  TboiteDessin* boite = nullptr;  // non possédée
  TlisteLiens liens;
  double origineX = 0, origineY = 0;
  double echelle = 1;
  double fuiteX = 0.4, fuiteY = 0.4;
  TCouleur couleurAxes = clRouge;
  bool fondVisible = false;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  double pasX = 1, pasY = 1;
  bool quadrillage = true;
  double graduationX = 3, graduationY = 3;
  bool sansAxes = false;
  bool grillePolaire = false;
  bool grilleTriangulaire = false;
  TtexteCourt<10> etiquetteGraduationX = "3", etiquetteGraduationY = "3";
  TtexteCourt<10> nomAxeX = "x", nomAxeY = "y", nomOrigine = "0";
  int pasAngulaire = 10;
  int nbRayons = 36;
  int rayonMax = 10;
  int rayonMin = 3;
  int nbObjets = 0;
  int selection = 0;
  double sourisX = 0, sourisY = 0;
  Ttableau<std::unique_ptr<Tobjet>, 1, nbMaxObjets> objets;
  Ttableau<Toutil, 1, nbMaxOutils> outils;
  int nbOutils = 0;
  bool rayonsLies = false;
  int nbAimants = 0;
  Ttableau<int, 1, nbMaxAimants> aimants;
  int objetPrisme = 0;
  int objetDiagramme = 0;
  int objetGrilleCases = 0;
  bool figee = false;
};

// L'objet d'indice i, nullptr hors de 1..nbObjets.
Tobjet* Objet(const Tzone* zone, int i);
// Ajoute un objet en fin de zone et le rend ; nullptr (rien n'est créé)
// quand la zone a déjà ses 650 objets.
Tobjet* AjouterObjet(Tzone* zone, const std::string& nom, int genre);
// Recalcule l'objet i d'après les objets dont il dépend, par la règle de son
// genre (genres.h).
void CalculerObjet(Tzone* zone, int i);
// Ajoute un indice à la liste des aimants ; le 11e est refusé (faux).
bool AjouterAimant(Tzone* zone, int indice);

// Repère. Le point de la zone à l'écran, sans arrondi, pour une zone non
// nulle : en réels ordinaires pour un pixel, en réels longs pour les peintres
// qui coupent au bord de la boîte ce qui va très loin (une droite, un sommet
// lointain) avant d'arrondir. ZoneVersPixelX / Y en sont l'arrondi, borné.
template <std::floating_point R>
R ZoneVersEcranX(const Tzone* zone, R x) {
  return x * R(zone->echelle) + R(zone->origineX);
}
template <std::floating_point R>
R ZoneVersEcranY(const Tzone* zone, R y) {
  return R(zone->origineY) - y * R(zone->echelle);
}
int ZoneVersPixelX(const Tzone* zone, double x);
int ZoneVersPixelY(const Tzone* zone, double y);
double PixelVersZoneX(const Tzone* zone, int px);
double PixelVersZoneY(const Tzone* zone, int py);
void CalculerBornes(Tzone* zone);

// Recherche par nom : le premier objet de ce nom exact, 0 sinon.
int IndiceObjet(const Tzone* zone, const std::string& nom);

// Modificateurs par nom (sans effet quand aucun objet ne porte le nom).
void CacherObjet(Tzone* zone, const std::string& nom);
void MontrerObjet(Tzone* zone, const std::string& nom);
// Les mêmes, sur une liste de noms.
void CacherObjets(Tzone* zone, std::initializer_list<const char*> noms);
void MontrerObjets(Tzone* zone, std::initializer_list<const char*> noms);
void FixerObjet(Tzone* zone, const std::string& nom);
void RendreDeplacable(Tzone* zone, const std::string& nom);
void ChangerCouleur(Tzone* zone, const std::string& nom, TCouleur couleur);
void ChangerEpaisseur(Tzone* zone, const std::string& nom, int epaisseur);
void ChangerStyleTrait(Tzone* zone, const std::string& nom, int style);
void ChangerRemplissage(Tzone* zone, const std::string& nom, int remplissage);
void ChangerEtiquette(Tzone* zone, const std::string& nom, const std::string& texte);
void DeplacerEtiquette(Tzone* zone, const std::string& nom, double dx, double dy);

// Lecteurs par nom.
double AbscisseObjet(const Tzone* zone, const std::string& nom);
double OrdonneeObjet(const Tzone* zone, const std::string& nom);
double RayonObjet(const Tzone* zone, const std::string& nom);
bool ObjetIndefini(const Tzone* zone, const std::string& nom);

// Mesures et tests sur des points nommés (un nom absent se lit comme (0, 0)).
double DistancePoints(const Tzone* zone, const std::string& a, const std::string& b);
double EcartPointDroite(const Tzone* zone, const std::string& p, const std::string& a, const std::string& b);
double MesurerAngle(const Tzone* zone, const std::string& a, const std::string& o, const std::string& b);
double MesurerAngleOriente(const Tzone* zone, const std::string& a, const std::string& o, const std::string& b);
bool PointsAlignes(const Tzone* zone, const std::string& a, const std::string& b, const std::string& c);
bool DroitesParalleles(const Tzone* zone, const std::string& a, const std::string& b, const std::string& c,
                       const std::string& d);
bool PointsConfondus(const Tzone* zone, const std::string& a, const std::string& b);
bool PointsProches(const Tzone* zone, const std::string& a, const std::string& b);
bool MemeSegment(const Tzone* zone, const std::string& a, const std::string& b, const std::string& c,
                 const std::string& d);
bool MemeSens(const Tzone* zone, const std::string& a, const std::string& b, const std::string& c,
              const std::string& d);
bool VraiTriangle(const Tzone* zone, const std::string& a, const std::string& b, const std::string& c);
bool MemePolygone(const Tzone* zone, const std::string& p, const std::string& q);

// L'entier valeurs[i] en texte.
void TexteValeur(const Tzone* zone, int i, std::string& texte);
std::string TexteValeur(const Tzone* zone, int i);

// Déplace un point et recalcule tous les objets qui le suivent.
void PlacerPoint(Tzone* zone, const std::string& nom, double x, double y);
void PlacerSurPoint(Tzone* zone, const std::string& nom, const std::string& nomCible);

// Outils de tracé (emplacements 1 à 3).
void InitialiserOutil(Toutil& outil, int emplacement);
void PlacerOutil(Tzone* zone, int emplacement, const std::string& nomA, const std::string& nomB);

// Vie d'une zone.
void CreerZone(TboiteDessin* boite, int largeur, int hauteur, Tzone*& zone);
void InitialiserZone(Tzone* zone);
void ViderZone(Tzone* zone);
void LibererZone(Tzone*& zone);
void RafraichirZone(Tzone* zone);
