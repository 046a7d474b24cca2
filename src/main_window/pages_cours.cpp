// Les pages de cours : l'image d'une page du manuel, « Pour s'exercer »,
// les boutons et les liens de la page, ou ce qui dit qu'elle manque.
#include "main_window/pages_cours.h"

#include "page_engine/createurs.h"
#include "exercise_engine/donnees_communes.h"
#include "page_engine/nombres.h"
#include "page_engine/zone.h"

namespace {

// Les lignes de titre et de message commencent après 21 blancs.
const std::string retrait(21, ' ');

bool Contient(const std::string& texte, const char* motif) { return texte.find(motif) != std::string::npos; }

void EcrireTitreCours(Tzone* zone) { AjouterLigneTexte(zone, retrait + donneesCommunes->titreCours.str(), 3); }

}  // namespace

void ConstruirePageCours() {
  TdonneesCommunes& c = *donneesCommunes;
  // Une page sans image ne garde pas le fond de la page ouverte avant elle.
  c.pageMethode = false;
  c.pageFormulaire = false;
  const TpageCours* page = EntreePageCours(c.numeroPageCours);
  if (!page) {
    AfficherPageCoursIndisponible();
    return;
  }
  if (page->decalee)
    ImagePageCoursDecalee(page->code, page->exercice, 0, page->ligne);
  else
    ImagePageCours(page->code, page->exercice, 0, page->ligne);
  if (page->exercice != 0 && page->ligneBouton != 12) LierExercice(page->exercice, page->ligneBouton);
  for (const TelementPageCours& e : TableElementsPagesCours()) {
    if (e.page != page->page) continue;
    if (e.legende)
      AjouterBouton(c.zoneTexteCours, e.cible, e.legende, e.x, e.y, e.largeur);
    else
      AjouterCadreLien(c.zoneTexteCours, e.x, e.y, e.largeur, e.cible);
  }
}

void ImagePageCours(const std::string& code, int exercice, double colonne, double ligne) {
  TdonneesCommunes& c = *donneesCommunes;
  c.pageMethode = Contient(code, "SF");
  c.pageFormulaire = Contient(code, "14S");
  const double decalage = c.pageMethode ? 6.5 : c.pageFormulaire ? 3 : 5;
  AfficherImageCours("P06" + code + ".jpg", colonne + decalage, ligne + 0.5);
  if (exercice != 0) LierExercice(exercice, 12);
}

void ImagePageCoursDecalee(const std::string& code, int exercice, double colonne, double ligne) {
  donneesCommunes->pageMethode = Contient(code, "SF");
  ImagePageCours(code, exercice, colonne - (Contient(code, "SF") ? 7.8 : 5.7), ligne);
}

void AfficherImageCours(const std::string& nom, double colonne, double ligne) {
  TdonneesCommunes& c = *donneesCommunes;
  Tzone* zone = c.zoneTexteCours;
  if (!zone) return;
  const int avant = zone->nbObjets;
  AjouterImage(zone, nom, colonne - 5, ligne);
  const Tobjet* image = zone->nbObjets > avant ? Objet(zone, zone->nbObjets) : nullptr;
  if (image && image->visible && !image->image.Vide()) {
    // Une image plus haute que la partie visible allonge la boîte : la boîte de
    // défilement la fait alors défiler.
    const int h = image->image.Hauteur();
    const int hauteur = c.hauteurCours >= h + 18 * ligne + 10 ? c.hauteurCours : h + ArrondiEntier(18 * ligne) + 10;
    if (zone->boite) zone->boite->DefinirHauteur(hauteur);
    zone->hauteur = hauteur;
    return;
  }
  EcrireTitreCours(zone);
  AjouterLigneTexte(zone, "La page de cours " + nom + " est manquante.", 5);
}

void LierExercice(int exercice, double ligne) {
  TdonneesCommunes& c = *donneesCommunes;
  c.exerciceLie = exercice;
  if (c.BoutonPourSexercer) c.BoutonPourSexercer->DefinirHaut(ArrondiEntier(18 * ligne));
}

void AfficherPageCoursIndisponible() {
  Tzone* zone = donneesCommunes->zoneTexteCours;
  EcrireTitreCours(zone);
  AjouterLigneTexte(zone, retrait + "Image non disponible", 5);
}
