// Le banc des exercices du chapitre 11 à réponse tapée : celui des exercices
// (FauxPuisJuste y est).
#pragma once

#include "exercice_de_test.h"

using ExerciceCh11 = ExerciceDeTest;
