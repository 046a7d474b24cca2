// Chapitre 9, « Angles et parallélisme » : nœuds 344 à 387 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh09();
void ValiderExoCh09();
void SolutionExoCh09();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch09_<thème>.cpp,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch09.cpp.
extern const TgroupeExercices exercicesParallelesSecanteCh09;   // 362 à 364
extern const TgroupeExercices exercicesReconnaissanceCh09;      // 366 à 368
extern const TgroupeExercices exercicesSommeAnglesCh09;          // 370 à 373
extern const TgroupeExercices exercicesConstructionsTrianglesCh09;  // 374 à 376
extern const TgroupeExercices exercicesCalculMentalCh09;  // 377
extern const TgroupeExercices exercicesProblemesCh09;      // 380 à 387
