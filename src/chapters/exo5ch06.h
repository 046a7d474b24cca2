// Chapitre 6, « Représentation et traitement des données » : nœuds 238 à 265 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh06();
void ValiderExoCh06();
void SolutionExoCh06();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch06_<thème>.cpp,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch06.cpp.
extern const TgroupeExercices exercicesDiagrammesCh06;
