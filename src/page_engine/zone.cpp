// Les zones : vie, repère, recherche des objets par nom, modificateurs et
// lecteurs, outils de tracé.
#include "page_engine/zone.h"

#include <algorithm>
#include <cmath>

#include "page_engine/genres.h"
#include "page_engine/geometrie.h"
#include "page_engine/nombres.h"
#include "platform/controles.h"

namespace {

// Au-delà, un pixel n'a plus de sens : on borne avant d'en faire un entier,
// en gardant de la marge pour les décalages que les peintres y ajoutent.
constexpr double limitePixel = 1e9;

// Un NaN part loin hors de la boîte plutôt qu'en un point de l'écran.
int VersPixel(double v) {
  // The NaN test has to come before the clamp: comparisons with NaN are false, so std::clamp would
  // hand the NaN straight through to the rounding.
  return ArrondiEntier(std::isnan(v) ? limitePixel : std::clamp(v, -limitePixel, limitePixel));
}

// Chains the name search and the bounds check: an unknown name gives index 0, which Objet turns
// into nullptr. The single null test in each modifier and reader below therefore covers both a
// null zone and a missing object.
Tobjet* ObjetNomme(const Tzone* zone, const std::string& nom) { return Objet(zone, IndiceObjet(zone, nom)); }

}  // namespace

// Indices start at 1, so 0 can mean "not found". The zone keeps ownership of the object returned;
// the pointer must not be deleted, nor kept once the zone is emptied.
Tobjet* Objet(const Tzone* zone, int i) {
  if (!zone || i < 1 || i > zone->nbObjets || i > nbMaxObjets) return nullptr;
  return zone->objets[i].get();
}

// The count goes up first, so the new object takes the last index: in an empty zone it gets 1. A
// full or null zone gives nullptr and changes nothing.
Tobjet* AjouterObjet(Tzone* zone, const std::string& nom, int genre) {
  if (!zone || zone->nbObjets >= nbMaxObjets || zone->nbObjets < 0) return nullptr;
  zone->nbObjets += 1;
  CreerObjet(nom, genre, zone->objets[zone->nbObjets]);
  return zone->objets[zone->nbObjets].get();
}

bool AjouterAimant(Tzone* zone, int indice) {
  if (!zone || zone->nbAimants < 0 || zone->nbAimants >= nbMaxAimants) return false;
  zone->nbAimants += 1;
  zone->aimants[zone->nbAimants] = indice;
  return true;
}

// ---------------------------------------------------------------- repère

int ZoneVersPixelX(const Tzone* zone, double x) {
  if (!zone) return 0;
  return VersPixel(ZoneVersEcranX(zone, x));
}

int ZoneVersPixelY(const Tzone* zone, double y) {
  if (!zone) return 0;
  return VersPixel(ZoneVersEcranY(zone, y));
}

double PixelVersZoneX(const Tzone* zone, int px) {
  if (!zone || zone->echelle == 0) return 0;
  // Inverse of the zone-to-pixel mapping. With an origin at 250 and a scale of 50 pixels per unit,
  // pixel 350 gives (350 - 250) / 50 = 2.
  return (px - zone->origineX) / zone->echelle;
}

double PixelVersZoneY(const Tzone* zone, int py) {
  if (!zone || zone->echelle == 0) return 0;
  // The subtraction is reversed because pixels count downwards while y grows upwards: with the
  // origin at 250 and a scale of 50, pixel 150 gives +2.
  return (zone->origineY - py) / zone->echelle;
}

// The bounds are the visible area less a 2-pixel border, in zone units. They are stored, not
// computed on demand, so this must run again after a change of size, origin or scale. For a 500 x
// 500 box with its origin at 250 and a scale of 50, xMin is (2 - 250) / 50 = -4.96 and xMax is
// 4.96.
void CalculerBornes(Tzone* zone) {
  if (!zone) return;
  zone->xMin = PixelVersZoneX(zone, 2);
  zone->xMax = PixelVersZoneX(zone, zone->largeur - 2);
  zone->yMin = PixelVersZoneY(zone, zone->hauteur - 2);
  zone->yMax = PixelVersZoneY(zone, 2);
}

// ---------------------------------------------------------------- recherche

int IndiceObjet(const Tzone* zone, const std::string& nom) {
  if (!zone) return 0;
  // Un nom de plus de 20 caractères ne correspond à aucun objet.
  if (nom.size() > std::size_t(longueurNomObjet)) return 0;
  const int n = std::min(zone->nbObjets, nbMaxObjets);
  for (int i = 1; i <= n; ++i) {
    const Tobjet* o = zone->objets[i].get();
    // Exact comparison, case included. The lowest index wins, so of two objects with the same name
    // the later one can't be reached by name.
    if (o && o->nom.str() == nom) return i;
  }
  return 0;
}

// ---------------------------------------------------------------- modificateurs

void CacherObjet(Tzone* zone, const std::string& nom) {
  // Only the flag changes; nothing here repaints, so the caller asks for that with RafraichirZone.
  // The same holds for the other modifiers below.
  if (Tobjet* o = ObjetNomme(zone, nom)) o->visible = false;
}

void MontrerObjet(Tzone* zone, const std::string& nom) {
  if (Tobjet* o = ObjetNomme(zone, nom)) o->visible = true;
}

void CacherObjets(Tzone* zone, std::initializer_list<const char*> noms) {
  for (const char* nom : noms) CacherObjet(zone, nom);
}

void MontrerObjets(Tzone* zone, std::initializer_list<const char*> noms) {
  for (const char* nom : noms) MontrerObjet(zone, nom);
}

void FixerObjet(Tzone* zone, const std::string& nom) {
  if (Tobjet* o = ObjetNomme(zone, nom)) o->deplacable = false;
}

void RendreDeplacable(Tzone* zone, const std::string& nom) {
  if (Tobjet* o = ObjetNomme(zone, nom)) o->deplacable = true;
}

void ChangerCouleur(Tzone* zone, const std::string& nom, TCouleur couleur) {
  if (Tobjet* o = ObjetNomme(zone, nom)) o->couleur = couleur;
}

void ChangerEpaisseur(Tzone* zone, const std::string& nom, int epaisseur) {
  if (Tobjet* o = ObjetNomme(zone, nom)) o->epaisseur = epaisseur;
}

void ChangerStyleTrait(Tzone* zone, const std::string& nom, int style) {
  if (Tobjet* o = ObjetNomme(zone, nom)) o->styleTrait = style;
}

void ChangerRemplissage(Tzone* zone, const std::string& nom, int remplissage) {
  if (Tobjet* o = ObjetNomme(zone, nom)) o->remplissage = remplissage;
}

void ChangerEtiquette(Tzone* zone, const std::string& nom, const std::string& texte) {
  if (Tobjet* o = ObjetNomme(zone, nom)) o->etiquette = texte;
}

void DeplacerEtiquette(Tzone* zone, const std::string& nom, double dx, double dy) {
  if (Tobjet* o = ObjetNomme(zone, nom)) {
    // The offsets replace the previous ones and do not add up over repeated calls.
    o->dxEtiquette = dx;
    o->dyEtiquette = dy;
  }
}

// ---------------------------------------------------------------- lecteurs

double AbscisseObjet(const Tzone* zone, const std::string& nom) {
  const Tobjet* o = ObjetNomme(zone, nom);
  // A missing object also reads as 0, just like a real zero abscissa; ObjetIndefini tells the two
  // apart. Unlike RayonObjet, this reader doesn't look at the undefined flag.
  return o ? o->x : 0;
}

double OrdonneeObjet(const Tzone* zone, const std::string& nom) {
  const Tobjet* o = ObjetNomme(zone, nom);
  return o ? o->y : 0;
}

double RayonObjet(const Tzone* zone, const std::string& nom) {
  const Tobjet* o = ObjetNomme(zone, nom);
  return o && !o->indefini ? o->rayon : 0;
}

bool ObjetIndefini(const Tzone* zone, const std::string& nom) {
  const Tobjet* o = ObjetNomme(zone, nom);
  return !o || o->indefini;
}

void TexteValeur(const Tzone* zone, int i, std::string& texte) {
  texte = zone ? Court(ReelEnTexte(zone->valeurs[i])) : "0";
}

std::string TexteValeur(const Tzone* zone, int i) {
  std::string texte;
  TexteValeur(zone, i, texte);
  return texte;
}

// ---------------------------------------------------------------- déplacement d'un point

void PlacerPoint(Tzone* zone, const std::string& nom, double x, double y) {
  const int i = IndiceObjet(zone, nom);
  Tobjet* o = Objet(zone, i);
  if (!o) return;
  o->x = x;
  o->y = y;
  // For this genre the x received also serves as the angle, and it must be stored before the loop
  // recalculates the object.
  if (o->genre == genrePointTournant) o->angle = x;
  // Recalculation starts at the point itself and runs in creation order, so each object sees the
  // new state of those before it. Objects with a lower index are left as they are.
  for (int k = i; k <= zone->nbObjets; ++k) CalculerObjet(zone, k);
}

void PlacerSurPoint(Tzone* zone, const std::string& nom, const std::string& nomCible) {
  PlacerPoint(zone, nom, AbscisseObjet(zone, nomCible), OrdonneeObjet(zone, nomCible));
}

// ---------------------------------------------------------------- outils

void InitialiserOutil(Toutil& outil, int emplacement) {
  // Everything returns to its default first, so a slot other than 1 to 3 keeps just those
  // defaults. As ViderZone makes the shorter side 10 units long, 4.5 lies half a unit inside the
  // edge at 5.
  outil = Toutil{};
  switch (emplacement) {
    case 1:
      outil.couleur = couleurOutilJaune;
      outil.x = -4.5;
      outil.y = -4.5;
      break;
    case 2:
      outil.couleur = couleurOutilVert;
      outil.x = 4.5;
      outil.y = 4.5;
      break;
    case 3:
      outil.couleur = couleurOutilBleu;
      outil.x = -4.5;
      outil.y = 4.5;
      break;
    default:
      break;
  }
}

void PlacerOutil(Tzone* zone, int emplacement, const std::string& nomA, const std::string& nomB) {
  if (!zone || emplacement < 1 || emplacement > nbMaxOutils) return;
  const double xA = AbscisseObjet(zone, nomA), yA = OrdonneeObjet(zone, nomA);
  const double xB = AbscisseObjet(zone, nomB), yB = OrdonneeObjet(zone, nomB);
  bool nul = false;
  const double angle = AngleVecteurs(nul, 1, 0, xB - xA, yB - yA);
  // Leaving before any write keeps the tool's former position and angle when no direction can be
  // drawn from A to B.
  if (nul) return;
  Toutil& outil = zone->outils[emplacement];
  outil.x = xA;
  outil.y = yA;
  outil.angle = angle;
}

// ---------------------------------------------------------------- vie d'une zone

void CreerZone(TboiteDessin* boite, int largeur, int hauteur, Tzone*& zone) {
  // Frees whatever the caller's pointer holds, so it must be null or a live zone on entry, never
  // uninitialised.
  LibererZone(zone);
  zone = new Tzone;
  zone->boite = boite;
  zone->largeur = largeur;
  zone->hauteur = hauteur;
  InitialiserZone(zone);
}

void InitialiserZone(Tzone* zone) {
  if (!zone) return;
  // With the count at zero, the destruction loop in ViderZone finds nothing to do; the slots are
  // emptied directly just below.
  zone->nbObjets = 0;
  for (auto& emplacement : zone->objets) emplacement.reset();
  ViderZone(zone);
}

void ViderZone(Tzone* zone) {
  if (!zone) return;
  for (int i = std::min(zone->nbObjets, nbMaxObjets); i >= 1; --i) DetruireObjet(zone->objets[i]);
  zone->nbObjets = 0;
  zone->effacerFond = true;
  // La taille est celle de la boîte ; une boîte encore sans taille garde
  // celle donnée à la création, pour ne jamais avoir d'échelle nulle.
  if (zone->boite) {
    if (zone->boite->LargeurClient() > 0 && zone->boite->HauteurClient() > 0) {
      zone->largeur = zone->boite->LargeurClient();
      zone->hauteur = zone->boite->HauteurClient();
    }
    zone->couleurFond = zone->boite->Couleur();
  }
  zone->marge = 0;
  zone->origineX = zone->largeur / 2.0;
  zone->origineY = zone->hauteur / 2.0;
  const int cote = std::min(zone->largeur, zone->hauteur);
  // The shorter side spans 10 units: a 500 x 300 box gets 30 pixels per unit, so y runs from -5 to
  // 5 and x to about 8.3 either way.
  zone->echelle = cote > 0 ? cote / 10.0 : 1.0;
  zone->fuiteX = 0.4;
  zone->fuiteY = 0.4;
  zone->couleurAxes = clRouge;
  zone->fondVisible = false;
  // Must come after size, origin and scale, which it reads.
  CalculerBornes(zone);
  zone->pasX = 1;
  zone->pasY = 1;
  zone->quadrillage = true;
  zone->graduationX = 3;
  zone->graduationY = 3;
  zone->sansAxes = false;
  zone->grillePolaire = false;
  zone->grilleTriangulaire = false;
  zone->etiquetteGraduationX = "3";
  zone->etiquetteGraduationY = "3";
  zone->nomAxeX = "x";
  zone->nomAxeY = "y";
  zone->nomOrigine = "0";
  zone->pasAngulaire = 10;
  zone->nbRayons = 36;
  zone->rayonMax = 10;
  zone->rayonMin = 3;
  // Zero is neither an object index (positive) nor a tool slot (negative), so no selection
  // outlives the destroyed objects.
  zone->selection = 0;
  for (int k = 1; k <= nbMaxOutils; ++k) InitialiserOutil(zone->outils[k], k);
  zone->nbOutils = 0;
  zone->rayonsLies = false;
  zone->objetPrisme = 0;
  zone->objetDiagramme = 0;
  zone->objetGrilleCases = 0;
  zone->figee = false;
}

void LibererZone(Tzone*& zone) {
  if (!zone) return;
  // Les objets d'abord, du dernier au premier ; la boîte n'est pas relue :
  // elle peut déjà avoir disparu quand la zone est libérée.
  for (int i = std::min(zone->nbObjets, nbMaxObjets); i >= 1; --i) DetruireObjet(zone->objets[i]);
  delete zone;
  // The caller's pointer is cleared, which makes a second call harmless; other copies of it are
  // left dangling.
  zone = nullptr;
}

void RafraichirZone(Tzone* zone) {
  if (zone && zone->boite) zone->boite->Repeindre();  // rien si la boîte est cachée
}
