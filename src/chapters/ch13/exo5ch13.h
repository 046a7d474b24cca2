// Chapitre 13, « Volumes » : nœuds 552 à 583 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"

void EnonceExoCh13();
void ValiderExoCh13();
void SolutionExoCh13();

// Les groupes d'exercices du chapitre : chacun a son fichier <thème>.cpp dans ce dossier,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch13.cpp.
extern const TgroupeExercices exercicesAcquisCh13;          // 554 à 558
extern const TgroupeExercices exercicesUnitesCh13;          // 560 à 562
extern const TgroupeExercices exercicesAssemblagesCh13;     // 564 à 566
extern const TgroupeExercices exercicesPrismesFiguresCh13;  // 567 à 569
extern const TgroupeExercices exercicesCylindresCh13;    // 571 à 576
extern const TgroupeExercices exercicesCreerPrismeCh13;  // 579 à 581
extern const TgroupeExercices exercicesProblemesCh13;    // 582, 583
