// Chapitre 4, « Équations » : nœuds 164 à 195 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh04();
void ValiderExoCh04();
void SolutionExoCh04();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch04_<thème>.cpp,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch04.cpp.
