// Chapitre 5, « Revoir les acquis » (exercices 198 à 203), sur la vraie fiche.
#include <gtest/gtest.h>

#include "reponses_tapees_de_test.h"

namespace {

// Plays exercises 198 to 203 by typing answers into the exercise page, then reads back the
// verdict, the points and the solution text. All the helpers come from the inherited fixture, and
// each test opens the exercise it needs. After an answer that leaves the question open, Modifier()
// has to come before the next Repondre(), and the points then reflect the extra try.
class AcquisCh05 : public ExerciceCh05 {};

TEST_F(AcquisCh05, ChaqueSerieJusteDuPremierCoup) {
  const std::pair<int, std::vector<Treponses>> series[] = {
      {198, {{"5", "25"}}},
      {199, {{"2", "20"}}},
      {200, {{"21/11", "1,91"}, {"5/7", "0.71"}}},
      {201, {{"110"}}},
      {202, {{"5,95"}, {"5,4"}, {"56"}, {"300"}, {"15"}, {"139,5"}}},
      {203, {{"5334", "88,9"}, {"102,6"}}},
  };
  // The outer list holds one entry per question, the inner one a string per answer field: 200 has
  // two questions of two fields. "1,91" and "0.71" show that a decimal comma and a decimal point
  // are both accepted.
  for (const auto& [n, questions] : series) JouerSerieJuste(n, questions);
}

TEST_F(AcquisCh05, TitresCadresEtTextes) {
  Ouvrir(201);
  EXPECT_TRUE(Contient(Titre(), "Revoir les acquis - Raisonner avec des quotients"));
  EXPECT_TRUE(Contient(TexteEnonce(), "Une enquête sur 8 735 élèves a permis de compter parmi eux\n"));
  EXPECT_EQ(c.coursARevoir, 0);
  Repondre({"110"});
  EXPECT_TRUE(Contient(TexteSolution(), "proportion de gauchers : \n850 * $F1 130;8 735;  $= 110.\n"));

  // Les nombres de l'énoncé à virgule, deux blancs autour de « % » et de « de ».
  OuvrirQuestion(202, 3);
  EXPECT_TRUE(Contient(TexteEnonce(), "Calculer 2,8 %  de  2000.\n"));
  EXPECT_EQ(c.baremeQuestion, 1);
  EXPECT_EQ(c.typesReponses[1], typeReponseNombre);
}

TEST_F(AcquisCh05, QuotientExactEtArrondiAuCentieme) {
  Ouvrir(200);
  EXPECT_TRUE(Contient(TexteEnonce(), "Calculer : 7 * $F 3;11;\n"));
  EXPECT_EQ(c.typesReponses[1], typeReponseNombre);
  // The two fields differ in type: the first takes the exact quotient, here the fraction 21/11,
  // the second its decimal rounding.
  EXPECT_EQ(c.typesReponses[2], typeReponseDecimal);
  // L'arrondi au dixième n'est pas celui du centième.
  Repondre({"21/11", "1,9"});
  // 21/11 = 1.909..., which rounds to 1.91 at the hundredth, so 1,9 fails while the fraction
  // beside it stays right. Only field b may be named in the solution.
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse  $gb$N  est fausse."));
  EXPECT_FALSE(Contient(TexteSolution(), "La réponse  $ga$N  est fausse."));
  Modifier();
  Repondre({"21/11", "1,91"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 0);  // deux points, moins deux pour le second essai
  EXPECT_TRUE(Contient(TexteSolution(), "7 * $F 3;11;  =  $F21;11; $= 1,91\n"));

  // Question 2 : 15/21 n'est atteint que par sa forme irréductible.
  QuestionSuivante();
  Repondre({"15/21", "0,71"});
  EXPECT_EQ(Verdict(), resultatIncomplet);
  // An incomplete verdict leaves the question open, which is what lets Modifier() and two more
  // answers follow.
  EXPECT_FALSE(Terminee());
  Modifier();
  // 5/7 = 0.714..., so 0,714 is refused in the field that wants the exact quotient.
  FauxPuisJuste({"0,714", "0,71"}, {"5/7", "0,71"});
  EXPECT_TRUE(Contient(TexteSolution(), "3 * $F 5;21;  =  $F15;21;  =  $F5;7; $= 0,71\n"));
}

TEST_F(AcquisCh05, PourcentagesEtLeurSolution) {
  OuvrirQuestion(202, 6);
  EXPECT_TRUE(Contient(TexteEnonce(), "Calculer 18,6 %  de  750.\n"));
  // 18.6 * 750 / 100 = 139.5, so the truncated 139 is wrong.
  FauxPuisJuste({"139"}, {"139.5"});
  EXPECT_TRUE(Contient(TexteSolution(), "$F18,6;100; * 750 = $F13950;  100; = 139,5\n"));

  OuvrirQuestion(202, 4);
  Repondre({"300"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_TRUE(Contient(TexteSolution(), "$F120;100; * 250 = 1,2 * 250 = 300\n"));
}

TEST_F(AcquisCh05, DureesDeuxFormesDeQuestion) {
  Ouvrir(203);
  EXPECT_EQ(c.nbReponses, 2);
  EXPECT_TRUE(Champ(2)->Visible());
  EXPECT_TRUE(Contient(TexteEnonce(), "Réponse b :"));
  // Chaque champ est jugé sur sa valeur : les minutes dans le champ a sont fausses.
  Repondre({"88,9", "88,9"});
  // 5334 s / 60 = 88.9 min: the value is right for field b only, so the verdict is wrong and field
  // a is the one named.
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse  $ga$N  est fausse."));

  OuvrirQuestion(203, 2);
  EXPECT_EQ(c.nbReponses, 1);
  // With a single answer expected, the second field must disappear and the label loses its letter.
  EXPECT_FALSE(Champ(2)->Visible());
  EXPECT_TRUE(Contient(TexteEnonce(), "Réponse :"));
  EXPECT_FALSE(Contient(TexteEnonce(), "Réponse b :"));
  FauxPuisJuste({"88,9"}, {"102,6"});
  EXPECT_TRUE(Contient(TexteSolution(), "Donc  1 h 42 min 36 s = 102,6 min   (60 + 42 + 0,6 = 102,6)\n"));
}

}  // namespace
