// Les modules des chapitres sont au-dessus du moteur, qui ne les lie pas : il
// les appelle par cette table, que la bibliothèque des chapitres remplit une
// fois au démarrage (InscrireChapitres). Une entrée vide ne fait rien.
#pragma once

#include "page_engine/tableaux.h"

constexpr int nbChapitres = 13;

// Les dispatcheurs d'un chapitre ; chacun lit l'exercice dans donneesCommunes.
struct TappelsChapitre {
  void (*Enonce)() = nullptr;     // mise en place d'une question
  void (*Valider)() = nullptr;    // vérification de la réponse
  void (*Solution)() = nullptr;   // solution de la question terminée
  void (*Reessayer)() = nullptr;  // avant « Modifier » (chapitres 7 et 8)
};

inline Ttableau<TappelsChapitre, 1, nbChapitres> appelsChapitres;
