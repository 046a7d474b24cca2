// Le banc des exercices du chapitre 11 à réponse tapée.
#pragma once

#include <string>

#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"

class ExerciceCh11 : public ExerciceDeTest {
 protected:
  // Une réponse fausse au premier champ, « Modifier », puis la juste : les deux verdicts.
  void FauxPuisJuste(const std::string& fausse, const std::string& juste) {
    Taper(1, fausse);
    Entree();
    EXPECT_EQ(Verdict(), resultatFaux) << fausse;
    Modifier();
    Taper(1, juste);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste) << juste;
  }
};
