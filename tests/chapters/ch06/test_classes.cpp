// Chapitre 6, « Regroupement en classes » (exercices 250 et 251), sur la vraie fiche.
#include <gtest/gtest.h>

#include "calculatrice_diagramme_de_test.h"
#include "captures.h"

namespace {

using ClassesCh06 = ExerciceCh06;

// Checks the sorting of raw data into classes, first by counting heights, then by adding up the
// counts of a table of marks. The two lists below hold twelve heights each and feed both the exact
// statement text of 250 and the second question of 251. Their expected answers therefore depend on
// these values: 8 below 1.50, 7 from 1.50 to 1.60 and 9 above, 24 in all. Changing one height
// means recounting the classes, here and in the solutions.
constexpr const char* tailles1 = "1,48 - 1,39 - 1,52 - 1,55 - 1,52 - 1,61 - 1,38 - 1,71 - 1,62 - 1,66 - 1,59 - 1,63";
constexpr const char* tailles2 = "1,70 - 1,65 - 1,49 - 1,52 - 1,41 - 1,53 - 1,69 - 1,46 - 1,51 - 1,45 - 1,44 - 1,68";

TEST_F(ClassesCh06, ChaqueSerieJusteDuPremierCoup) {
  JouerSerieJuste(250, {{"8", "7", "9"}});
  // The second question of 251 takes the same three answers as 250, since it uses the same
  // heights.
  JouerSerieJuste(251, {{"7", "17", "17"}, {"8", "7", "9"}});
}

TEST_F(ClassesCh06, TaillesACompterPuisLeurTableau) {
  Ouvrir(250);
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Regroupements en classes à partir de données à compter");
  EXPECT_EQ(c.coursARevoir, 1058);
  EXPECT_EQ(c.baremeQuestion, 3);
  EXPECT_EQ(CadreEnonce().first, 8.2);
  EXPECT_TRUE(Contient(TexteEnonce(), std::string("On a relevé les tailles d'un groupe de 24 élèves :\n") + tailles1 +
                                          "\n" + tailles2 + "\nOn les regroupe\n   en classes :\n"
                                          "Déterminer a, b et c.\n"));
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t2"), "Taille\\< 1,50\\1,50 à 1,60\\>1,60\\Total\\Effectif\\a\\b\\c\\24");
  // Fields are numbered from 1, hence the loop from 1 to 3 for a, b and c.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(c.typesReponses[k], typeReponseEntier);

  // Chaque champ est jugé sur sa propre valeur : 8, juste pour a, est faux pour b.
  Repondre({"8", "8", "9"});
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse  $gb$N  est fausse."));
  EXPECT_FALSE(Contient(TexteSolution(), "La réponse  $ga$N  est fausse."));
  EXPECT_FALSE(Contient(TexteSolution(), "La réponse  $gc$N  est fausse."));
  Modifier();
  Repondre({"8", "7", "9"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);  // trois points moins deux par essai de plus
  EXPECT_TRUE(Contient(TexteSolution(), "a = 8\nb = 7\nc = 9\n"));
  EXPECT_EQ(Cellules(c.zoneTexteSolution, "t2"), "Taille\\< 1,50\\1,50 à 1,60\\>1,60\\Total\\Effectif\\8\\7\\9\\24");
}

TEST_F(ClassesCh06, NotesRegroupeesBornesComprises) {
  Ouvrir(251);
  EXPECT_EQ(c.nbQuestions, 2);
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1"),
            "Note\\4\\5\\6\\7\\8\\9\\10\\11\\12\\13\\14\\15\\16\\17\\Total\\"
            "Effectif\\1\\1\\2\\3\\4\\6\\7\\5\\8\\4\\3\\3\\1\\2\\50");
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t2"), "Note\\< 8\\8 à 10\\11 à 13\\> 13\\Total\\Effectif\\a\\b\\c\\9\\50");
  EXPECT_TRUE(Contient(TexteEnonce(), "par des regroupements en classes :\nCalculer a, b et c.\n"));
  // « 8 à 10 » sans la note 10, « 11 à 13 » sans la note 13 : faux.
  FauxPuisJuste({"7", "10", "12"}, {"7", "17", "17"});
  EXPECT_TRUE(Contient(TexteSolution(), "a = 7  (1 + 1 + 2 + 3)\nb = 17  (4 + 6 + 7)\nc = 17  (5 + 8 + 4)\n"));
  EXPECT_EQ(Cellules(c.zoneTexteSolution, "t2"),
            "Note\\< 8\\8 à 10\\11 à 13\\> 13\\Total\\Effectif\\7\\17\\17\\9\\50");

  // La seconde question reprend les tailles, et la solution de 250.
  QuestionSuivante();
  EXPECT_EQ(c.question, 2);
  EXPECT_TRUE(Contient(TexteEnonce(), std::string(tailles2) + "\nOn les regroupe :\nDéterminer a, b et c.\n"));
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t2"), "Taille\\< 1,50\\1,50 à 1,60\\>1,60\\Total\\Effectif\\a\\b\\c\\24");
  Repondre({"8", "7", "9"});
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exercices/exercice_251_2_solution");
  EXPECT_TRUE(Contient(TexteSolution(), "a = 8\nb = 7\nc = 9\n"));
  // One point for the first question, solved on the second try, plus three for this one: 4 out of
  // 3 + 3.
  EXPECT_TRUE(Contient(LigneScore(), "Score: 4 / 6"));
}

}  // namespace
