// Chapitre 2, « Nombres en écriture fractionnaire » : nœuds 68 à 114 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh02();
void ValiderExoCh02();
void SolutionExoCh02();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch02_<thème>.cpp,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch02.cpp.
extern const TgroupeExercices exercicesDivisibilite;
