// Chapitre 12, « Calculs d'aires » : nœuds 499 à 551 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh12();
void ValiderExoCh12();
void SolutionExoCh12();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch12_<thème>.cpp,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch12.cpp.
extern const TgroupeExercices exercicesDisqueCh12;
extern const TgroupeExercices exercicesPrismeGrilleCh12;
extern const TgroupeExercices exercicesAireLateraleCh12;
extern const TgroupeExercices exercicesSeriesChronometreesCh12;
extern const TgroupeExercices exercicesProblemesCh12;
