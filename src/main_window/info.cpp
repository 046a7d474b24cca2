// La fenêtre d'information : le numéro demandé ouvre sa page ou montre sa note
// près du pointeur ; la fenêtre se ferme au clic suivant.
#include "main_window/info.h"

#include "main_window/arbres.h"
#include "exercise_engine/donnees_communes.h"
#include "main_window/infobj.h"
#include "page_engine/nombres.h"
#include "platform/services.h"

bool infoAffichee = false;

namespace {

// Une demande de fermeture venue de la fenêtre attend son message ; chaque
// affichage l'efface, si bien qu'une demande plus ancienne que le dernier
// affichage ne ferme rien.
bool fermetureDemandee = false;

constexpr TCouleur couleurFondInfo{0xE0FFE0};

// Place la fenêtre de largeur l et de hauteur h près du pointeur : à droite et
// en bas s'il y a la place, sinon de l'autre côté, sinon au milieu du bureau ;
// à (20, 20) si elle ne tient d'aucun côté.
void PlacerPresDuPointeur(TInfoObj& info, int l, int h, int& gauche, int& haut) {
  const Trect& b = info.bureau;
  const int x = info.sourisX, y = info.sourisY;
  info.placeADroite = x + l + 8 < b.droite;
  info.placeAGauche = b.gauche < x - l - 4;
  info.placeEnBas = y + h + 16 < b.bas;
  info.placeEnHaut = b.haut < y - h - 4;
  gauche = info.placeADroite ? x + 8
           : info.placeAGauche ? x - l - 4
                               : ArrondiEntier((double(b.gauche) + b.droite - l) / 2);
  haut = info.placeEnBas ? y + 16 : info.placeEnHaut ? y - h - 4 : ArrondiEntier((double(b.haut) + b.bas - h) / 2);
  if (!info.placeADroite && !info.placeAGauche && !info.placeEnBas && !info.placeEnHaut) {
    gauche = 20;
    haut = 20;
  }
}

}  // namespace

void AfficherPageCoursDepuisInfo(int page) {
  TdonneesCommunes& c = *donneesCommunes;
  if (page == c.numeroPageCours) {
    if (c.PageControle) c.PageControle->DefinirFeuilleActive(c.PageCours);
  } else if (ouvreursPages.OuvrirPageCours) {
    ouvreursPages.OuvrirPageCours(page);
  }
}

void AfficherFiguranimeDepuisInfo(int page) {
  TdonneesCommunes& c = *donneesCommunes;
  if (page == c.numeroPageFiguranime) {
    if (c.PageControle) c.PageControle->DefinirFeuilleActive(c.PageFiguranime);
  } else {
    c.numeroPageFiguranime = page;
    if (ouvreursPages.OuvrirFiguranime) ouvreursPages.OuvrirFiguranime();
  }
}

void AfficherInfo(int numero) {
  if (!donneesCommunes) return;
  TdonneesCommunes& c = *donneesCommunes;
  // Les entrées d'index qui désignent une page.
  const TdestinationIndex destination = DestinationIndex(numero);
  if (destination.genre == destinationCours) {
    AfficherPageCoursDepuisInfo(destination.page);
    return;
  }
  if (destination.genre == destinationFiguranime) {
    AfficherFiguranimeDepuisInfo(destination.page);
    return;
  }
  // La note, dans la fenêtre déjà montrée s'il y en a une : jamais deux.
  if (!InfoObj) InfoObj = new TInfoObj();
  TInfoObj& info = *InfoObj;
  info.numeroInfo = numero;
  const Tpoint pointeur = Services().PositionPointeur();
  info.sourisX = pointeur.x;
  info.sourisY = pointeur.y;
  info.DefinirCouleur(couleurFondInfo);
  info.AjusterTaille();
  const int l = c.largeurInfo, h = c.hauteurInfo;
  info.bureau = Services().RectangleEcran();
  // Près du pointeur, sans sortir de l'écran.
  int gauche = 0, haut = 0;
  PlacerPresDuPointeur(info, l, h, gauche, haut);
  // Le bilan, au bord droit du classeur, où qu'on ait cliqué.
  if (numero == infoBilan && c.PageControle) {
    const Tpoint origine = c.PageControle->VersEcran({0, 0});
    gauche = origine.x + c.PageControle->Largeur() - l - 2;
    haut = origine.y + 127;
  }
  info.DefinirLimites(gauche, haut, l, h);
  // Une note neuve : une fermeture demandée pour la précédente ne vaut plus.
  fermetureDemandee = false;
  info.Surface->Invalider();
  info.Afficher();
  infoAffichee = true;
}

void FermerInfo() {
  infoAffichee = false;
  if (!InfoObj) return;
  TInfoObj* info = InfoObj;
  InfoObj = nullptr;
  // Cachée puis libérée : sa désactivation n'a plus rien à demander.
  info->SurDesactivation = nullptr;
  delete info;
}

void DemanderFermetureInfo() {
  fermetureDemandee = true;
  if (donneesCommunes && donneesCommunes->handleFenetre) donneesCommunes->handleFenetre->PosterMessage(messageFermerInfo);
}

void TraiterDemandeFermetureInfo() {
  if (!fermetureDemandee) return;
  fermetureDemandee = false;
  FermerInfo();
}
