// Créateurs des textes, des cadres, des opérations posées et des images : tous
// placés par colonnes de 8 pixels et lignes de 18 pixels.
#include <string>

#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/objets.h"
#include "page_engine/pages.h"
#include "page_engine/tableaux.h"
#include "page_engine/textes.h"
#include "platform/fichiers.h"
#include "platform/image.h"

namespace {

// Pixel sizes of a column and a line. NouvelObjetPlace turns places into pixels with them,
// AjouterCadre turns frame sizes into pixels, and AjouterBouton divides by them to go the other
// way.
constexpr double largeurColonne = 8;
constexpr double hauteurLigne = 18;

// "texte12" : le préfixe suivi de l'indice que recevra le nouvel objet.
std::string NomAutomatique(const Tzone* zone, const std::string& prefixe) {
  // The number is the count plus one, so the name must be built before the object is added: with
  // 11 objects in the zone the next text is "texte12". The zone is read here without a test, which
  // is why callers test it first.
  return prefixe + ReelEnTexte(zone->nbObjets + 1);
}

// Un objet placé comme un texte, avec la marge de la zone au moment de l'appel.
Tobjet* NouvelObjetPlace(Tzone* zone, const std::string& nom, int genre, double colonne, double ligne) {
  // This test also covers AjouterImageInterneNommee, which passes its zone on unchecked.
  if (!zone) return nullptr;
  const double marge = zone->marge;
  Tobjet* o = AjouterObjet(zone, Court(nom), genre);
  if (!o) return nullptr;
  o->x = (colonne + marge) * largeurColonne;
  o->y = ligne * hauteurLigne;
  return o;
}

// Shared by the four kinds of operation. It returns the new object so that a caller can change a
// default afterwards, as AjouterDivisionDetaillee does; null means that nothing was added.
Tobjet* NouvelleOperation(Tzone* zone, int sousGenre, const std::string& texte1, const std::string& texte2,
                          int decimales, double colonne, double ligne) {
  // Tested here because NomAutomatique reads the zone before NouvelObjetPlace gets to run its own
  // test.
  if (!zone) return nullptr;
  Tobjet* o = NouvelObjetPlace(zone, NomAutomatique(zone, "opération"), genreOperation, colonne, ligne);
  if (!o) return nullptr;
  o->sousGenre = sousGenre;
  o->texte1 = texte1;
  o->texte2 = texte2;
  o->decimales = decimales;
  o->detaillee = false;
  return o;
}

// Une image de fichier : JPEG par libjpeg, les autres formats par la couche graphique.
Timage ChargerImage(const std::string& chemin) {
  std::string extension;
  // The extension is what follows the last dot, compared in capitals so that "photo.jpg" and
  // "photo.JPG" take the same path. A name without a dot leaves it empty and goes to
  // ChargerFichier.
  const std::size_t point = chemin.rfind('.');
  if (point != std::string::npos) extension = Majuscules(chemin.substr(point + 1));
  if (extension == "JPG" || extension == "JPEG") return Timage::ChargerJpeg(chemin);
  return Timage::ChargerFichier(chemin);
}

// Common end of the two creators of internal images, which differ only in where the name comes
// from. A null image still gives an object, holding an empty picture.
void ImageInterne(Tzone* zone, const std::string& nom, const TimageControle* image, double colonne,
                  double ligne) {
  Tobjet* o = NouvelObjetPlace(zone, nom, genreImageInterne, colonne, ligne);
  if (!o) return;
  // L'image de la fiche est partagée, pas copiée ; sans image, rien à peindre.
  o->image = image ? image->Image() : Timage();
  o->cible = 0;
}

}  // namespace

// ---------------------------------------------------------------- textes

void AjouterTexte(Tzone* zone, const std::string& texte, TCouleur couleur, double colonne, double ligne) {
  if (!zone) return;
  Tobjet* o = NouvelObjetPlace(zone, NomAutomatique(zone, "texte"), genreTexte, colonne, ligne);
  if (!o) return;
  o->texte = texte;
  o->couleur = couleur;
}

void AjouterTexteNoir(Tzone* zone, const std::string& texte, double colonne, double ligne) {
  AjouterTexte(zone, texte, clNoir, colonne, ligne - 0.5);
}

void AjouterLigneTexte(Tzone* zone, const std::string& texte, double ligne) {
  AjouterTexte(zone, texte, clNoir, 2, ligne - 0.5);
}

// ---------------------------------------------------------------- cadres

void AjouterCadre(Tzone* zone, int style, double colonne, double ligne, double largeur, double hauteur) {
  if (!zone) return;
  Tobjet* o = NouvelObjetPlace(zone, NomAutomatique(zone, "cadreSt"), genreCadre, colonne, ligne);
  if (!o) return;
  o->style = style;
  // A size is converted without the margin, which belongs to the position: 10 columns make 80
  // pixels whatever the margin.
  o->largeur = largeur * largeurColonne;
  o->hauteur = hauteur * hauteurLigne;
  o->cible = 0;
}

void AjouterCadreAction(Tzone* zone, double ligne, double largeur, double hauteur) {
  AjouterCadre(zone, styleCadreAction, 0, ligne, largeur, hauteur);
}

void AjouterCadreEnonce(Tzone* zone, double largeur, double hauteur) {
  // Fixed place at the top of the zone: one column after the margin, and 0.2 × 18 = 3.6 pixels
  // down.
  AjouterCadre(zone, styleCadreEnonce, 1, 0.2, largeur, hauteur);
}

void AjouterCadreSimple(Tzone* zone, double colonne, double ligne, double largeur, double hauteur) {
  AjouterCadre(zone, styleCadreSimple, colonne, ligne, largeur, hauteur);
}

void AjouterBouton(Tzone* zone, int cible, const std::string& legende, double x, double y, double largeur) {
  if (!zone) return;
  // AjouterCadre returns nothing, so comparing the count before and after is how a refusal by a
  // full zone is noticed.
  const int avant = zone->nbObjets;
  // The margin is subtracted because NouvelObjetPlace adds it back. With x = 100 and a margin of
  // 1, the column is 12.5 − 1 = 11.5, and (11.5 + 1) × 8 gives 100 again.
  AjouterCadre(zone, styleCadreBouton, x / largeurColonne - zone->marge, y / hauteurLigne,
               largeur / largeurColonne, double(hauteurBouton) / hauteurLigne);
  if (zone->nbObjets == avant) return;  // zone pleine
  // Indices start at 1 and a new object goes last, so the count is the index of the frame just
  // added.
  Tobjet* o = Objet(zone, zone->nbObjets);
  // Les pixels donnés, exactement, quelle que soit la marge (sans l'aller-retour
  // par les colonnes, qui arrondit).
  o->x = x;
  o->y = y;
  o->largeur = largeur;
  o->hauteur = hauteurBouton;
  // Must come after AjouterCadre, which sets the target to 0.
  o->cible = cible;
  o->legende = legende;
}

void AjouterCadreLien(Tzone* zone, double x, double y, double largeur, int cible) {
  if (!zone) return;
  // Goes straight to AjouterObjet, without NouvelObjetPlace, so the pixels are stored as given and
  // the margin plays no part.
  Tobjet* o = AjouterObjet(zone, NomAutomatique(zone, "cadreSt"), genreCadre);
  if (!o) return;
  o->style = styleCadreLien;
  o->x = x;
  o->y = y;
  o->largeur = largeur;
  o->hauteur = hauteurCadreLien;
  o->cible = cible;
}

// ---------------------------------------------------------------- opérations posées

void AjouterDivision(Tzone* zone, const std::string& dividende, const std::string& diviseur, int decimales,
                     double colonne, double ligne) {
  NouvelleOperation(zone, operationDivision, dividende, diviseur, decimales, colonne, ligne);
}

void AjouterDivisionDetaillee(Tzone* zone, const std::string& dividende, const std::string& diviseur,
                              int decimales, double colonne, double ligne) {
  // The flag is set after creation because NouvelleOperation clears it; with a null zone or a full
  // one there is no object to mark.
  if (Tobjet* o = NouvelleOperation(zone, operationDivision, dividende, diviseur, decimales, colonne, ligne))
    o->detaillee = true;
}

void AjouterAddition(Tzone* zone, const std::string& texte, double colonne, double ligne) {
  // The terms stay joined in the first text; the second operand and the decimals have no role in
  // this call.
  NouvelleOperation(zone, operationAddition, texte, "", 0, colonne, ligne);
}

void AjouterSoustraction(Tzone* zone, const std::string& texte, double colonne, double ligne) {
  NouvelleOperation(zone, operationSoustraction, texte, "", 0, colonne, ligne);
}

void AjouterMultiplication(Tzone* zone, const std::string& facteur1, const std::string& facteur2, double colonne,
                           double ligne) {
  NouvelleOperation(zone, operationMultiplication, facteur1, facteur2, 0, colonne, ligne);
}

// ---------------------------------------------------------------- images

void AjouterImage(Tzone* zone, const std::string& fichier, double colonne, double ligne) {
  if (!zone) return;
  Tobjet* o = NouvelObjetPlace(zone, NomAutomatique(zone, "Image"), genreImage, colonne, ligne);
  if (!o) return;
  o->fichier = fichier;
  // Le nom est cherché sous le dossier du programme seulement (".." et les
  // chemins absolus sont refusés) ; absent ou illisible : l'objet reste, caché.
  if (FichierDuProgramme(o->fichier)) o->image = ChargerImage(o->fichier);
  // One test covers both failures, a refused name and a file that could not be read. The object
  // keeps its index, so the automatic numbers of later objects do not depend on whether the file
  // was there.
  if (o->image.Vide()) o->visible = false;
}

void AjouterImageInterne(Tzone* zone, const TimageControle* image, double colonne, double ligne) {
  if (!zone) return;
  ImageInterne(zone, NomAutomatique(zone, "Image_interne"), image, colonne, ligne);
}

void AjouterImageInterneNommee(Tzone* zone, const std::string& nom, const TimageControle* image, double colonne,
                               double ligne) {
  ImageInterne(zone, nom, image, colonne, ligne);
}
