// Chapitre 7, « Symétrie centrale. Centre de symétrie » : nœuds 266 à 305 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh07();
void ValiderExoCh07();
void SolutionExoCh07();
void ReessayerExoCh07();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch07_<thème>.cpp,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch07.cpp.

extern const TgroupeExercices exercicesFiguresUsuellesCh07;
extern const TgroupeExercices exercicesEquidistanceCh07;
extern const TgroupeExercices exercicesCentraleApprocheCh07;
