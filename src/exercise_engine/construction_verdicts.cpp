// Images des verdicts, sons et image de la calculatrice.
#include <string>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/objets.h"

void JouerSon(TdonneesCommunes& c, const std::string& nom) {
  TlecteurMedia* lecteur = c.MediaPlayerErreur;
  if (!lecteur) return;
  // Nom relatif au dossier du programme : repertoire n'est qu'un texte à
  // montrer, en Windows-1252, qui ne nomme pas toujours le vrai dossier.
  lecteur->nomFichier = Court(nom) + ".wav";
  if (!lecteur->Ouvrir()) {
    lecteur->nomFichier.clear();
    return;
  }
  lecteur->Jouer();
}

void AfficherImageVerdict(TdonneesCommunes& c, const TimageControle* image) {
  AjouterImageInterne(c.zoneTexteSolution, image, 2, 1.5);
}

// Les deux bips du système sont deux sons à nous, joués comme le son d'erreur.
void AfficherJuste(TdonneesCommunes& c) {
  JouerSon(c, sonJuste);
  AfficherImageVerdict(c, c.reponseAcceptee ? c.ImageAcceptee : c.ImageExacte);
}

void AfficherFaux(TdonneesCommunes& c) {
  c.resultatQuestion = resultatFaux;
  JouerSon(c, sonErreur);
  AfficherImageVerdict(c, c.ImageFausse);
}

void AfficherFauxMessage(TdonneesCommunes& c, const std::string& texte) {
  EcrireSolution(c, texte, 2.5);
  AfficherFaux(c);
}

void AfficherIncorrecte(TdonneesCommunes& c) {
  JouerSon(c, sonIncomprise);
  AfficherImageVerdict(c, c.ImageIncorrecte);
}

void AfficherCalculatrice(TdonneesCommunes& c) {
  Tzone* zone = c.zoneTexteEnonce;
  if (!zone) return;
  const int avant = zone->nbObjets;
  AjouterImageInterne(zone, c.ImageCalculatrice, -7, 0.5);
  if (zone->nbObjets > avant) Objet(zone, zone->nbObjets)->cible = pageCalculatrice;
}
