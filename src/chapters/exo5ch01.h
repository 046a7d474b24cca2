// Chapitre 1, « Enchaînement d'opérations » : nœuds 0 à 67 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh01();
void ValiderExoCh01();
void SolutionExoCh01();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch01_<thème>.cpp,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch01.cpp.
