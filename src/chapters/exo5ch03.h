// Chapitre 3, « Les nombres relatifs » : nœuds 115 à 163 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh03();
void ValiderExoCh03();
void SolutionExoCh03();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch03_<thème>.cpp,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch03.cpp.
