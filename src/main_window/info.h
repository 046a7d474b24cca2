// La fenêtre d'information (notes, à propos, bilan) : ce que l'accueil, la
// fiche principale et le moteur en appellent. Un numéro d'index qui désigne
// une page de cours ou de Figuranime ouvre cette page ; tout autre numéro
// montre sa note dans la fenêtre, près du pointeur.
#pragma once

#include "main_window/figuranimes.h"
#include "exercise_engine/navigation.h"

constexpr int premierNumeroInfo = 1990;
constexpr int infoAPropos = 1998;
constexpr int infoBilan = 1999;
constexpr int infoOutils = 2876;
constexpr int messageFermerInfo = 2074;

// La fenêtre d'information est montrée.
extern bool infoAffichee;

void AfficherInfo(int numero);
// Ferme la fenêtre tout de suite (sans fenêtre : efface seulement le drapeau).
void FermerInfo();

// Demande de fermeture venue de la fenêtre elle-même (clic, désactivation) :
// déposée en message à la fiche principale, jamais traitée dans l'événement.
void DemanderFermetureInfo();
// Le message reçu par la fiche principale : ferme la fenêtre, sauf si elle a
// été remontrée depuis la demande (un second clic vient de rouvrir une note :
// la demande de la première ne la ferme pas).
void TraiterDemandeFermetureInfo();

// Les pages qu'un numéro d'index désigne : déjà ouvertes, leur onglet passe
// seulement devant.
void AfficherPageCoursDepuisInfo(int page);
void AfficherFiguranimeDepuisInfo(int page);

// Les ouvreurs des pages de cours et de Figuranimes appartiennent à leurs
// propres modules ; les essais peuvent les remplacer ici pour voir quelle page
// un numéro atteint. Une entrée vide n'ouvre rien.
struct TouvreursPages {
  void (*OuvrirPageCours)(int page) = ::OuvrirPageCours;
  // Ouvre la page numeroPageFiguranime.
  void (*OuvrirFiguranime)() = ::OuvrirFiguranime;
};
inline TouvreursPages ouvreursPages;
