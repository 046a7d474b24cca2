// Chapitre 5, les quatre séries de calcul mental (231 à 234) et les deux
// problèmes (236, 237), sur la vraie fiche.
#include <gtest/gtest.h>

#include "exercise_engine/horloge.h"
#include "reponses_tapees_de_test.h"

namespace {

// Runs the four ten-question mental arithmetic series and the two closing problems, checking
// frames, countdowns, verdicts and solution texts. In the series a question ends at the first
// wrong answer or when its countdown runs out, so the tests move on or reopen the question instead
// of calling Modifier(). The two problems do allow a second try, at the cost of points.
class CalculMentalCh05 : public ExerciceCh05 {
 protected:
  // Advice shown after a wrong answer, but only on questions timed under 25 seconds, which means
  // question 5 alone.
  static constexpr const char* conseil = "Refaire en cas de difficultés les exercices précédant le calcul mental.";
};

TEST_F(CalculMentalCh05, ChaqueSerieJusteDuPremierCoup) {
  // One single-field entry per question, ten per series. Problem 237 below is the opposite: one
  // question with three fields.
  JouerSerieJuste(231, {{"63"}, {"77"}, {"5"}, {"2,9"}, {"3,5"}, {"20"}, {"60"}, {"10"}, {"0,75"}, {"350"}});
  JouerSerieJuste(232, {{"6"}, {"28"}, {"4,5"}, {"1300"}, {"4,2"}, {"25"}, {"24"}, {"11"}, {"1,5"}, {"630"}});
  JouerSerieJuste(233, {{"45"}, {"170"}, {"12/7"}, {"3,9"}, {"34"}, {"10"}, {"700"}, {"35"}, {"7,25"}, {"36"}});
  JouerSerieJuste(234, {{"35/9"}, {"110"}, {"8"}, {"1/13"}, {"27"}, {"5"}, {"75"}, {"32"}, {"0,2"}, {"3"}});
  JouerSerieJuste(236, {{"175"}});
  JouerSerieJuste(237, {{"5", "750", "450"}});
}

// La tâche de la question k, son cadre et son compte à rebours, les mêmes dans
// chaque série (sauf le cadre de la question 9 de la série 2).
TEST_F(CalculMentalCh05, CadresEtComptesAReboursSelonLaQuestion) {
  // Indexed by question minus one. Each row gives the frame height, the frame width and the
  // countdown in seconds.
  const struct {
    double hauteur, largeur;
    int duree;
  } questions[] = {{7, 38, 25},  {7, 38, 25},   {7, 38, 25}, {7, 38, 25},   {4, 19, 20},
                   {4, 24.5, 25}, {4.5, 45, 30}, {4.5, 49, 30}, {3.5, 24, 25}, {4.5, 39.5, 30}};
  for (int n = 231; n <= 234; ++n) {
    Ouvrir(n);
    for (int q = 1; q <= 10; ++q) {
      SCOPED_TRACE("exercice " + std::to_string(n) + ", question " + std::to_string(q));
      ASSERT_EQ(c.question, q);
      const auto& attendu = questions[q - 1];
      // Question 9 of exercise 232 has a frame 25 wide where the other series have 24; its height
      // and duration follow the table.
      const double largeur = n == 232 && q == 9 ? 25 : attendu.largeur;
      EXPECT_EQ(CadreEnonce(), std::make_pair(attendu.hauteur, largeur));
      EXPECT_EQ(c.dureeChrono, attendu.duree);
      // The remaining time must still equal the full duration: opening a question starts the timer
      // but consumes no second.
      EXPECT_EQ(horlogeQuestions->reste, attendu.duree);
      EXPECT_TRUE(f->Timer->Active());
      EXPECT_EQ(c.modeReponse, modeReponseCalculMental);
      EXPECT_EQ(Contient(TexteEnonce(), "le tableau est un tableau de proportionnalité."), q <= 4);
      EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1") != "", q <= 4);
      // Une réponse fausse : l'avertissement seulement sous 25 secondes.
      Repondre({"999999"});
      // One wrong answer is enough to close the question with no points, so the loop can go
      // straight to the next one.
      EXPECT_TRUE(Terminee());
      EXPECT_EQ(Points(), 0);
      EXPECT_EQ(Contient(TexteSolution(), conseil), q == 5);
      // Question 10 is the last of the series; the outer loop then opens the next exercise.
      if (q < 10) QuestionSuivante();
    }
  }
}

TEST_F(CalculMentalCh05, TitreEtTextesDeLaSerie) {
  Ouvrir(233);
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Calcul mental, série 3 (1/10)");
  // Cells are read row by row and joined by backslashes: 11 goes to 33, so 15 goes to x = 45, the
  // first answer of series 233.
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1"), "11\\33\\15\\x");
  EXPECT_FALSE(Contient(TexteEnonce(), "3,14"));
  EXPECT_EQ(c.coursARevoir, 0);

  OuvrirQuestion(232, 6);
  EXPECT_TRUE(Contient(TexteEnonce(), "Quel pourcentage représente\n"));
  EXPECT_TRUE(Contient(TexteEnonce(), "\n9 par rapport à 36 ?\n"));
  EXPECT_TRUE(Contient(TexteEnonce(), std::string(19, ' ') + "Ne pas écrire ci$-dessous le symbole \"%\".\n"));
  OuvrirQuestion(232, 7);
  EXPECT_TRUE(Contient(TexteEnonce(), "Sur une carte, 1 cm représente 2 km.\n"));
  Repondre({"24"});
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(Contient(TexteSolution(), "La distance est 24 km (2 * 12).\n"));
}

TEST_F(CalculMentalCh05, FractionsIrreductiblesSeulement) {
  // Each case gives a rounded value, a reducible fraction and the only accepted form: 12/7 =
  // 1.714..., so 1,71 is approximate, and 24/14 has the same value but can still be divided by 2.
  const struct {
    int exercice, question;
    const char* approchee;
    const char* reductible;
    const char* exacte;
  } cas[] = {{233, 3, "1,71", "24/14", "12/7"}, {234, 1, "3,89", "70/18", "35/9"}, {234, 4, "0,077", "2/26", "1/13"}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exacte);
    for (const char* faux : {k.approchee, k.reductible}) {
      // Reopened for each candidate, because the previous wrong answer has ended the question.
      OuvrirQuestion(k.exercice, k.question);
      Repondre({faux});
      EXPECT_TRUE(Terminee());
      // The test only requires that the answer is not judged right; it does not fix which other
      // verdict a rounded or a reducible form receives.
      EXPECT_NE(Verdict(), resultatJuste) << faux;
      EXPECT_EQ(Points(), 0);
    }
    OuvrirQuestion(k.exercice, k.question);
    Repondre({k.exacte});
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 1);
  }
  OuvrirQuestion(233, 3);
  Repondre({"12/7"});
  EXPECT_TRUE(Contient(TexteSolution(), "7 * x = 3 * 4 ($LPprodcroix;produits en croix; égaux)  donc x = $F12; 7;\n"));
}

TEST_F(CalculMentalCh05, SansReponseJugeeALaFinDuCompte) {
  OuvrirQuestion(231, 5);
  // Question 5 lasts 20 seconds: after 19 ticks one second is left and the question is still open.
  // The twentieth tick ends it with nothing typed and shows the time-out image.
  Battre(19);
  EXPECT_FALSE(Terminee());
  Battre();
  EXPECT_TRUE(Terminee());
  EXPECT_TRUE(c.tempsDepasse);
  EXPECT_EQ(ImageVerdict(), f->ImageDepasse);
  EXPECT_EQ(Points(), 0);
  EXPECT_TRUE(Contient(TexteSolution(), "25 % * 14 = 14 : 4 = 7 : 2 = 3,5\n"));
}

TEST_F(CalculMentalCh05, Problemes) {
  Ouvrir(236);
  EXPECT_EQ(c.baremeQuestion, 6);
  Repondre({"105"});
  EXPECT_EQ(Verdict(), resultatFaux);
  Modifier();
  Repondre({"175"});
  // The scale is 6 points and the second try takes off two, which leaves 4.
  EXPECT_EQ(Points(), 4);
  EXPECT_TRUE(Contient(TexteSolution(), "Il parcourt par conséquent 175 km dans la journée (70 + 105).\n"));

  Ouvrir(237);
  EXPECT_TRUE(Contient(TexteEnonce(), "\n- 2 oeufs - 300 g de farine - 180 g de sucre.\n"));
  // Going from 2 eggs to 5 multiplies everything by 2.5: 300 g becomes 750 g and 180 g becomes 450
  // g. Leaving the sugar at 180 makes field c wrong without touching a or b.
  Repondre({"5", "750", "180"});
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse  $gc$N  est fausse."));
  EXPECT_FALSE(Contient(TexteSolution(), "La réponse  $gb$N  est fausse."));
  Modifier();
  Repondre({"5", "750", "450"});
  EXPECT_EQ(Points(), 4);
  EXPECT_TRUE(Contient(TexteSolution(), "Il faut donc 5 oeufs, 750 g de farine et 450 g de sucre.\n"));
}

}  // namespace
