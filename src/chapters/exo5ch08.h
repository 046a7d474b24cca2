// Chapitre 8, « Parallélogrammes. Quadrilatères » : nœuds 306 à 343 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh08();
void ValiderExoCh08();
void SolutionExoCh08();
void ReessayerExoCh08();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch08_<thème>.cpp,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch08.cpp.

extern const TgroupeExercices exercicesCentreCh08;
extern const TgroupeExercices exercicesMesuresCh08;
extern const TgroupeExercices exercicesConstructionsCh08;
extern const TgroupeExercices exercicesDeductionsCh08;
