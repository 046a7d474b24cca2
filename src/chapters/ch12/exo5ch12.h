// Chapitre 12, « Calculs d'aires » : nœuds 499 à 551 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh12();
void ValiderExoCh12();
void SolutionExoCh12();

// Les groupes d'exercices du chapitre : chacun a son fichier <thème>.cpp dans ce dossier,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch12.cpp.
extern const TgroupeExercices exercicesAiresCh12;          // 501 à 505
extern const TgroupeExercices exercicesSurfacesCh12;       // 506, 507
extern const TgroupeExercices exercicesCalculMentalCh12;   // 510 à 513
extern const TgroupeExercices exercicesAiresCalculeesCh12;   // 515, 522
extern const TgroupeExercices exercicesAiresMesureesCh12;    // 516, 523, 529, 530, 533
extern const TgroupeExercices exercicesAiresQuadrillageCh12; // 518 à 520, 525 à 527
extern const TgroupeExercices exercicesCercleCh12;
extern const TgroupeExercices exercicesDisqueCh12;
extern const TgroupeExercices exercicesPrismeGrilleCh12;
extern const TgroupeExercices exercicesAireLateraleCh12;
extern const TgroupeExercices exercicesSeriesChronometreesCh12;
extern const TgroupeExercices exercicesProblemesCh12;
