// Chapitre 4, « Calcul mental » : quatre séries chronométrées de dix questions.
#include <gtest/gtest.h>

#include <string>

#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/horloge.h"

namespace {

class CalculMentalCh04 : public ExerciceDeTest {
 protected:
  void SetUp() override {
    ExerciceDeTest::SetUp();
    OuvrirClasseur(f->PageExercice);
  }
};

TEST_F(CalculMentalCh04, VingtSecondesPuisZeroPoint) {
  Ouvrir(187);
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Calcul mental, série 1 (1/10)");
  EXPECT_EQ(horlogeQuestions->reste, 20);
  // Entrée sur le champ vide : rien, le compte continue.
  Entree();
  EXPECT_FALSE(Terminee());
  Battre(19);
  EXPECT_FALSE(Terminee());
  Battre();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(ImageVerdict(), f->ImageDepasse);
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(TexteSolution(), "A = 2 $* 7 + 3 = 14 + 3 = 17\n");
  EXPECT_EQ(LigneScore(), std::string(24, ' ') + "Score: 0 / 1");
  // Faux à temps : le conseil des questions de moins de 25 secondes.
  QuestionSuivante();
  Taper(1, "61");
  Entree();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(ImageVerdict(), f->ImageFausse);
  EXPECT_NE(TexteSolution().find("Refaire en cas de difficultés les exercices précédant le calcul mental."),
            std::string::npos);
}

TEST_F(CalculMentalCh04, UnDecimalAvecVirguleOuPoint) {
  for (const char* tape : {"1,3", "1.3"}) {
    SCOPED_TRACE(tape);
    OuvrirQuestion(190, 6);
    EXPECT_EQ(Titre(), std::string(18, ' ') + "Calcul mental, série 4 (6/10)");
    Taper(1, tape);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(c.delaiSuite, 0);  // juste : pas d'attente
    EXPECT_EQ(TexteSolution(), "x = 13 $* 0,1 = 1,3\n");
  }
  // Une solution de deux lignes : la seconde à la ligne 4.
  OuvrirQuestion(190, 8);
  Taper(1, "2,3");
  Entree();
  EXPECT_EQ(TexteSolution(), "10 x = 23\nx = 23 : 10 = 2,3\n");
}

TEST_F(CalculMentalCh04, ExpressionsPuisEquations) {
  OuvrirQuestion(189, 4);
  EXPECT_EQ(TexteEnonce(), "Calculer mentalement le nombre A.\nA = 11 x - x  avec  x = 17\nRéponse :\n");
  OuvrirQuestion(189, 5);
  EXPECT_EQ(TexteEnonce(), "Calculer mentalement le nombre x sachant que :\n8 x = 56\nRéponse :\n");
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Calcul mental, série 3 (5/10)");
}

}  // namespace
