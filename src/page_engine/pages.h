// Tables fixes qui relient les numéros de pages : légendes des chapitres,
// pages de cours de chaque chapitre, noms de liens et codes de liens.
#pragma once

#include <string>

// Dossier du programme tel qu'il se montre, posé au démarrage de la fenêtre
// principale ; les fichiers se cherchent sous le dossier natif (plateforme/fichiers.h).
extern std::string repertoireProgramme;

// Légende par numéro (501 + numéro du chapitre ; 515 le formulaire) ; "???" sinon.
std::string TexteParNumero(int numero);

// Chapitre (1 à 14) d'un numéro de page de cours ; un titre entre deux plages
// appartient au chapitre qui le suit.
int ChapitreDePage(int page);
// Première et dernière page de cours d'un chapitre (tout autre numéro : le formulaire).
int PremierePageChapitre(int chapitre);
int DernierePageChapitre(int chapitre);

// Nom de lien d'une page ; vide quand elle n'en a pas.
std::string NomPageCours(int page);
std::string NomExercice(int exercice);
std::string NomPageIndex(int page);

// Première page de la plage du genre dont le nom de lien est le code sans son
// premier caractère ; 0 si le reste est vide ou si aucune ne convient.
int ChercherPageCours(const std::string& code);
int ChercherExercice(const std::string& code);
int ChercherPageIndex(const std::string& code);

// Numéro de page d'un code de lien ("C" cours, "E" exercice, "P" index ou
// information ; 10 caractères au plus) ; 0 s'il ne mène nulle part.
int NumeroDeLien(const std::string& code);

// Page 2877 : lance la calculatrice ; toute autre page ne fait rien.
void LancerProgramme(int page);
