// Chapitre 6, « Effectifs, fréquences » (exercices 245 à 248) : un tableau
// d'effectifs (ou, une fois, un diagramme verrouillé) et un effectif, un total
// ou une fréquence à taper, sur la vraie fiche.
#include <gtest/gtest.h>

#include "calculatrice_diagramme_de_test.h"

namespace {

class EffectifsCh06 : public ExerciceCh06 {};

TEST_F(EffectifsCh06, ChaqueSerieJusteDuPremierCoup) {
  const std::pair<int, std::vector<Treponses>> series[] = {
      {245, {{"12"}, {"30"}, {"45"}}},
      {246, {{"18", "9", "1"}}},
      {247, {{"0,24"}, {"46,7"}, {"27,5"}}},
      {248, {{"40"}, {"28"}, {"67"}, {"41"}, {"68"}}},
  };
  for (const auto& [n, questions] : series) JouerSerieJuste(n, questions);
}

// Le cadre de chaque question (hauteur en lignes, largeur en colonnes) et le
// tableau « t1 » qu'elle montre (les cellules centrées perdent leurs blancs).
TEST_F(EffectifsCh06, CadresEtTableaux) {
  const char* sports = "Réponse\\0\\1\\2\\3\\4\\5 ou plus\\Effectif\\6\\4\\3\\2\\2\\8";
  const char* telephones = "Réponse\\0\\1\\2\\3\\Effectif\\11\\14\\3\\2";
  const char* ordinateurs = "\\Oui\\Non\\Total\\Garçons\\7\\3\\10\\Filles\\10\\5\\15\\Total\\17\\8\\25";
  const struct {
    int exercice, question;
    double hauteur, largeur;
    const char* cellules;
  } cas[] = {
      {245, 1, 8, 65.5, sports},
      {245, 2, 8, 64, telephones},
      {245, 3, 9, 56, "Réponse\\0\\1\\2\\3\\4\\Effectif\\1\\18\\7\\3\\1"},
      {246, 1, 8.6, 60, "Réponse\\0\\1\\2\\3\\Total\\Effectif\\2\\a\\b\\c\\30"},
      {247, 1, 8, 65.5, sports},
      {247, 2, 8, 64, telephones},
      {247, 3, 5.5, 42, ""},
      {248, 1, 10.3, 53, ordinateurs},
      {248, 2, 11.3, 55.5, ordinateurs},
      {248, 3, 11.3, 54, ordinateurs},
      {248, 4, 11.3, 54, ordinateurs},
      {248, 5, 11.3, 55, ordinateurs},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE("exercice " + std::to_string(k.exercice) + ", question " + std::to_string(k.question));
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(CadreEnonce(), std::make_pair(k.hauteur, k.largeur));
    EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1"), k.cellules);
  }
}

// 245 : la question citée entre ses guillemets ; la solution de la question 3
// détaille le total ligne à ligne.
TEST_F(EffectifsCh06, TableauDEffectifs) {
  OuvrirQuestion(245, 3);
  EXPECT_TRUE(Contient(TexteEnonce(), "à la question :\n\"Combien possédez$-vous de calculatrice ?\"\n"));
  FauxPuisJuste({"30"}, {"45"});
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(TexteSolution(),
            "18 personnes qui possèdent 1 calculatrice, cela fait 18 calculatrices.\n"
            "7 personnes qui possèdent 2 calculatrices, cela fait 14 calculatrices.\n"
            "3 personnes qui possèdent 3 calculatrices, cela fait 9 calculatrices.\n"
            "1 personne qui possède 4 calculatrices, cela fait 4 calculatrices.\n"
            "Ces personnes ont donc en tout 45 calculatrices (18 + 14 + 9 + 4).\n");

  // 246 : trois effectifs comptés ; seul le faux est désigné.
  Ouvrir(246);
  Repondre({"18", "10", "1"});
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse  $gb$N  est fausse."));
  EXPECT_FALSE(Contient(TexteSolution(), "$ga$N"));
  EXPECT_FALSE(Contient(TexteSolution(), "$gc$N"));
  Modifier();
  Repondre({"18", "9", "1"});
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(Contient(TexteSolution(), "On peut vérifier le total : 2 + 18 + 9 + 1 = 30.\n"));
}

// 247 : la fréquence de la question 1 s'écrit sous toute forme ; les
// pourcentages arrondis des questions 2 et 3 doivent l'être exactement.
TEST_F(EffectifsCh06, FrequencesEtLeursFormes) {
  const struct {
    int question;
    const char* reponse;
    unsigned char verdict;
  } cas[] = {
      {1, "6/25", resultatJuste},  {1, "0.24", resultatJuste},   {1, "24", resultatFaux},
      {2, "46,7", resultatJuste},  {2, "46,67", resultatFaux},   {2, "47", resultatFaux},
      {3, "27,5", resultatJuste},  {3, "28", resultatFaux},      {3, "0,275", resultatFaux},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.question) + " : " + k.reponse);
    OuvrirQuestion(247, k.question);
    Repondre({k.reponse});
    EXPECT_EQ(Verdict(), k.verdict);
  }
  OuvrirQuestion(247, 3);
  EXPECT_EQ(ValeursDiagramme(), "4\\14\\11\\6\\3\\2");
  EXPECT_TRUE(DiagrammeVerrouille());
  EXPECT_EQ(Diagramme()->nomsCategories[6].str(), "5 fois ou plus");
  Repondre({"27,5"});
  EXPECT_EQ(TexteSolution(),
            "11 personnes (6 + 3 + 2) sur les 40 interrogées ont déménagé au moins 3 fois.\n"
            "Leur fréquence est donc 11/40 =  0,275 soit 27,5 %.\n");
}

// 248 : le pourcentage arrondi à l'unité, pas au dixième ; la question tient
// sur une ou deux lignes.
TEST_F(EffectifsCh06, FrequencesParmiUnePartie) {
  OuvrirQuestion(248, 3);
  EXPECT_TRUE(Contient(TexteEnonce(), "Calculer la fréquence des filles qui ont un ordinateur chez elles parmi\n"
                                      "les filles de la classe.\n"));
  FauxPuisJuste({"66,7"}, {"67"});
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(TexteSolution(),
            "Il y a 10 filles qui ont un ordinateur chez elles parmi 15 filles.\n"
            "La fréquence est :   $F 10;15; $= 0,67  soit 67 %.\n");

  OuvrirQuestion(248, 1);
  EXPECT_TRUE(Contient(TexteEnonce(), "arrondi si nécessaire à l'unité.\n"
                                      "Calculer la fréquence des garçons parmi les élèves de la classe.\n"));
  Repondre({"40"});
  EXPECT_EQ(Points(), 2);
}

}  // namespace
