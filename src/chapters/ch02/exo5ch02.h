// Chapitre 2, « Nombres en écriture fractionnaire » : nœuds 68 à 114 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh02();
void ValiderExoCh02();
void SolutionExoCh02();

// Les groupes d'exercices du chapitre : chacun a son fichier <thème>.cpp dans ce dossier,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch02.cpp.
extern const TgroupeExercices exercicesDivisibilite;
extern const TgroupeExercices exercicesFractionsDecimales;
extern const TgroupeExercices exercicesEcritureFractionnaire;
extern const TgroupeExercices exercicesComparaisons;
extern const TgroupeExercices exercicesCalculs;
extern const TgroupeExercices exercicesSeriesProblemes;

// Ce que partagent les exercices du chapitre.
// La question courante ramenée à 1..n, pour lire la table des questions.
int QuestionBornee(const TdonneesCommunes& communes, int n);
// La première case (de 1 à nbCases) dont le choix diffère de l'attente ; 0 sinon.
int PremiereCaseEnFaute(const TdonneesCommunes& communes);
// La vérification d'une sélection de cases : texteSolution et messageErreur
// vidés ; juste quand les cases choisies sont les attendues ; sinon la
// première case en faute seule est expliquée (expliquer), puis AfficherFaux,
// puis messageErreur, s'il n'est pas vide, à la ligne 3,5.
void ValiderSelection(TdonneesCommunes& communes, void (*expliquer)(TdonneesCommunes&, int numeroCase));
