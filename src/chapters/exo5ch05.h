// Chapitre 5, « Proportionnalité » : nœuds 196 à 237 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh05();
void ValiderExoCh05();
void SolutionExoCh05();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch05_<thème>.cpp,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch05.cpp.
