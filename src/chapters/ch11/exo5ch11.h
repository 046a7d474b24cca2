// Chapitre 11, « Prismes et cylindres » : nœuds 445 à 498 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh11();
void ValiderExoCh11();
void SolutionExoCh11();

// Les groupes d'exercices du chapitre : chacun a son fichier <thème>.cpp dans ce dossier,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch11.cpp.
extern const TgroupeExercices exercicesFacesAretesCh11;  // 448 à 452, 454
extern const TgroupeExercices exercicesPointsBleusCh11;  // 453, 457, 458
extern const TgroupeExercices exercicesContactsCh11;     // 455, 456
extern const TgroupeExercices exercicesCercleCh11;
extern const TgroupeExercices exercicesPrismeDessineCh11;
extern const TgroupeExercices exercicesPrismeDonneCh11;
extern const TgroupeExercices exercicesPatronPentagonalCh11;
extern const TgroupeExercices exercicesCreerPrismeCh11;
extern const TgroupeExercices exercicesPrismeCavalierCh11;
extern const TgroupeExercices exercicesPatronPrismeCh11;
extern const TgroupeExercices exercicesCylindreTournantCh11;
extern const TgroupeExercices exercicesCylindreRepresenteCh11;
extern const TgroupeExercices exercicesPatronsCylindreCh11;
