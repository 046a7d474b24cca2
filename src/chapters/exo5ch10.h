// Chapitre 10, « Triangles : constructions » : nœuds 388 à 444 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh10();
void ValiderExoCh10();
void SolutionExoCh10();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch10_<thème>.cpp,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch10.cpp.
extern const TgroupeExercices exercicesHauteursCh10;  // 432 à 436
extern const TgroupeExercices exercicesMedianesCh10;  // 438 à 441
extern const TgroupeExercices exercicesProblemesCh10;  // 443, 444
