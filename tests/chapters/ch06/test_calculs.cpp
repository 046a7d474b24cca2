// Chapitre 6, les calculs pour les diagrammes (exercices 253, 255 et 258), sur
// la vraie fiche.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculatrice_diagramme_de_test.h"
#include "captures.h"
#include "page_engine/nombres.h"

namespace {

// Plays three exercises the way a pupil does: open one, read the statement and diagram, type
// answers, then check the verdict, the points and the worked solution. The tests share the state
// of the fixture, where c is the current question and f the sheet, so the order of calls matters.
// A judged attempt is followed by Modifier() before the next one on the same question. Tables are
// compared as one string whose cells are joined by backslashes.
class CalculsCh06 : public ExerciceCh06 {
 protected:
  // Le diagramme verrouillé de l'énoncé ne bouge pas sous la souris.
  void ResteVerrouille() {
    const TobjetDiagramme* d = Diagramme();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(DiagrammeVerrouille());
    const std::string avant = ValeursDiagramme();
    std::vector<int> autres;
    // Categories count from 1. Each target must differ from the value shown, or an unchanged
    // diagram would prove nothing: 12 aims for 6, and 8 aims for 10.
    for (int k = 1; k <= d->nbCategories; ++k) autres.push_back(d->valeurs[k] > 10 ? 6 : 10);
    EXPECT_FALSE(Construire(autres));
    EXPECT_EQ(ValeursDiagramme(), avant);
  }
};

TEST_F(CalculsCh06, ChaqueSerieJusteDuPremierCoup) {
  // The outer list has one entry per question, the inner one string per field.
  JouerSerieJuste(253, {{"5", "6,6", "3"}, {"35"}});
  JouerSerieJuste(255, {{"80", "4,5", "54"}});
  JouerSerieJuste(258, {{"10", "15", "35"}});
}

TEST_F(CalculsCh06, HauteursDeBarresEnDecimal) {
  Ouvrir(253);
  EXPECT_EQ(c.coursARevoir, 1059);
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1"), "Réponse\\a\\b\\c\\d\\Effectif\\25\\33\\15\\12");
  EXPECT_TRUE(Contient(TexteEnonce(), "On veut représenter le tableau ci$-dessous par un diagramme\n"));
  // 33/5 n'est pas une écriture décimale : incompris, l'essai n'est pas compté.
  Repondre({"5", "33/5", "3"});
  EXPECT_EQ(Verdict(), resultatIncompris);
  EXPECT_EQ(Essai(), 1);
  EXPECT_FALSE(Terminee());
  Modifier();
  Repondre({"5", "6.6", "3"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(Contient(TexteSolution(), "D'où les trois hauteurs : 5 cm ; 6,6 cm ; 3 cm.\n"));

  QuestionSuivante();
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1"), "Réponse\\A\\B\\C\\D\\E\\F\\Effectif\\8\\14\\20\\19\\12\\5");
  EXPECT_EQ(c.nbReponses, 1);
  // 14 is the count for B, not its height: at 2.5 mm each, 14 gives 35 mm.
  Repondre({"14"});
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse est fausse."));
  Modifier();
  Repondre({"35"});
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exercices/exercice_253_2_solution");
  EXPECT_EQ(Points(), 0);
  EXPECT_TRUE(Contient(TexteSolution(), "La hauteur de la barre pour la réponse B sera donc 35 mm (14 $* 2,5).\n"));
}

TEST_F(CalculsCh06, AnglesDUnDiagrammeEnBarres) {
  Ouvrir(255);
  EXPECT_EQ(c.baremeQuestion, 6);
  EXPECT_EQ(ValeursDiagramme(), "12\\8\\14\\16\\15\\15");
  ResteVerrouille();
  // Le multiplicateur se donne sous toute forme : 360/80 vaut 4,5.
  Repondre({"80", "360/80", "54"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 6);
  const std::string angles = Cellules(c.zoneTexteSolution, "t1");
  EXPECT_EQ(angles,
            "Réponse\\A\\B\\C\\D\\E\\F\\Total\\Effectif\\12\\8\\14\\16\\15\\15\\80\\"
            "Angle\\54°\\36°\\63°\\72°\\67,5°\\67,5°\\360°");
  // La ligne des angles fait bien le tour : 360°.
  double somme = 0;
  // "Angle" plus the separator is 6 characters, so p lands on the first digit of 54.
  std::size_t p = angles.find("Angle\\") + 6;
  // Stops after the six categories; reading the total as well would give 720.
  for (int k = 0; k < 6; ++k) {
    const std::size_t q = angles.find("°", p);
    somme += TexteEnReel(angles.substr(p, q - p));
    // The degree sign may take several bytes, so the step is measured from the literal instead of
    // being written as 2.
    p = q + std::string("°\\").size();
  }
  EXPECT_DOUBLE_EQ(somme, 360);
  EXPECT_TRUE(Contient(TexteSolution(), "$f $* $F360; 80;\n"));
  EXPECT_TRUE(Contient(TexteSolution(), "Réponse a : 80        Réponse b : 4,5 ( $F360; 80; )"));

  // Un angle faux se dit sur son champ seul.
  Ouvrir(255);
  // 12 is the count for A; its angle is 12 × 4.5 = 54.
  Repondre({"80", "4.5", "12"});
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse  $gc$N  est fausse."));
  EXPECT_FALSE(Contient(TexteSolution(), "La réponse  $gb$N  est fausse."));
}

TEST_F(CalculsCh06, FrequencesLuesSurLesAngles) {
  Ouvrir(258);
  EXPECT_TRUE(Contient(TexteEnonce(), "Les angles sont indiqués sur la légende.\n"));
  EXPECT_TRUE(Contient(TexteEnonce(), "a. 0 véhicule  b. 1 véhicule  c. 2 véhicules\n"));
  EXPECT_EQ(Diagramme()->typeDiagramme, diagrammeCirculaire);
  EXPECT_EQ(ValeursDiagramme(), "36\\54\\126\\72\\54\\18");
  ResteVerrouille();
  // Les angles tapés pour des fréquences sont faux.
  FauxPuisJuste({"36", "54", "126"}, {"10", "15", "35"});
  EXPECT_EQ(Points(), 4);
  EXPECT_EQ(Cellules(c.zoneTexteSolution, "t1"),
            "Réponse\\0\\1\\2\\3\\4\\5\\Total\\Angle\\36°\\54°\\126°\\72°\\54°\\18°\\360°\\"
            "Fréquence\\10 %\\15 %\\35 %\\20 %\\15 %\\5 %\\100 %");
  EXPECT_TRUE(Contient(TexteSolution(), "Exemple de calcul : 126 $* $F100;360; = $F12600;  360; = 35\n"));
}

}  // namespace
