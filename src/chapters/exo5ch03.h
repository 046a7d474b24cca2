// Chapitre 3, « Les nombres relatifs » : nœuds 115 à 163 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"
#include "exercise_engine/donnees_communes.h"

void EnonceExoCh03();
void ValiderExoCh03();
void SolutionExoCh03();

// La table du chapitre (ses groupes, dans l'ordre de l'arbre).
const TgroupesChapitre& GroupesExercicesCh03();

// Les groupes d'exercices du chapitre, un fichier exo5ch03_<thème>.cpp chacun.
extern const TgroupeExercices exercicesAcquisCh03;  // 117 à 127

// ---------------------------------------------------------------- ce que partagent les groupes

// Le rang (0 à n - 1) des données de la question courante, pour une série de n.
int RangQuestion(const TdonneesCommunes& c, int n);
// Un champ « Réponse : » du genre donné.
void PoserChampReponse(TdonneesCommunes& c, unsigned char genre);
// Le champ large (200 pixels) « Réponse : ».
void PoserChampLarge(TdonneesCommunes& c, unsigned char genre);
// Choix unique sur une ligne de n cases de cette hauteur : la question finit
// au premier clic.
void PoserChoixUnique(TdonneesCommunes& c, int n, double hauteur);
// Une vérification propre qui trouve la réponse juste : baremeQuestion moins
// un point par essai de plus, la question finie.
void AccepterReponse(TdonneesCommunes& c);
