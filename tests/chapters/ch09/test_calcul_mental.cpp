// Chapitre 9, « Calcul mental » (377) : huit questions chronométrées sur une
// figure fixe, chacune sur un angle rouge différent.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "exercise_engine/horloge.h"
#include "reponses_tapees_de_test.h"

namespace {

class CalculMentalCh09 : public ExerciceCh05 {
 protected:
  Tzone* Figure() const { return c.zoneFigureEnonce; }
  // Le sommet de l'angle rouge et le milieu de son arc, arrondis au dixième.
  std::pair<int, int> MilieuArcRouge() const {
    const double x = AbscisseObjet(Figure(), "m1_2") + AbscisseObjet(Figure(), "m1_3");
    const double y = OrdonneeObjet(Figure(), "m1_2") + OrdonneeObjet(Figure(), "m1_3");
    return {int(std::lround(x * 5)), int(std::lround(y * 5))};
  }
};

// Une sorte de question (le tirage qui la choisit), avec b = 70 et c = 40.
struct TcasSorte {
  int sorte;
  const char* juste;
  const char* sommet;
  const char* solution;
};

TEST_F(CalculMentalCh09, ChaqueSorteAttendSaMesureEtExpliqueLeCalcul) {
  const TcasSorte cas[] = {
      {0, "110", "B", "$3ABF$1 et $3ABC$1 sont adjacents supplémentaires :   $3ABF$1 = 180° - 70° = 110°."},
      {1, "70", "A", "Dans le triangle ABC :   $3BAC$1 = 180° - 70° - 40° = 70°."},
      {2, "70", "A", "alternes$-internes avec (DE) // (FG) :   $3DAB$1 = $3ABC$1 = 70°."},
      {3, "70", "A", "correspondants avec (DE) // (FG) :   $3HAE$1 = $3ABC$1 = 70°."},
      {4, "40", "C", "ABC est isocèle en C :   $3ACB$1 = 180° - 2 * $3ABC$1 = 180° - 2 * 70° = 40°."},
      {5, "70", "B", "(180° - $3ACB$1) : 2 = (180° - 40°) : 2 = 70°."},
      {6, "20", "A", "$3BAK$1 = 90° - $3ABC$1 = 90° - 70° = 20°."},
      {7, "40", "A", "$3EAC$1 = $3ACB$1 = 40°."},
  };
  for (const TcasSorte& k : cas) {
    SCOPED_TRACE("sorte " + std::to_string(k.sorte));
    Ouvrir(377, {k.sorte, 70 - 62, k.sorte == 4 || k.sorte == 5 ? 0 : 40 - 32});
    EXPECT_EQ(c.nbQuestions, 8);
    EXPECT_EQ(c.dureeChrono, 30);
    EXPECT_EQ(horlogeQuestions->gauche, 90);
    EXPECT_EQ(horlogeQuestions->haut, 100);
    EXPECT_TRUE(Contient(TexteEnonce(), "calculer mentalement la mesure de l'angle rouge.\n"));
    EXPECT_TRUE(Contient(TexteEnonce(), "L'ordre des questions est aussi au hasard.\n"));
    // Les marques du triangle isocèle en C, et la mesure qu'il faut trouver cachée.
    const bool isocele = k.sorte == 4 || k.sorte == 5;
    EXPECT_EQ(Visible(Figure(), "m7"), isocele);
    EXPECT_EQ(Visible(Figure(), "m2"), k.sorte != 5);
    EXPECT_EQ(Visible(Figure(), "m3"), k.sorte != 4);
    EXPECT_EQ(IndiceObjet(Figure(), "K") != 0, k.sorte == 6);
    EXPECT_EQ(Objet(Figure(), IndiceObjet(Figure(), "m1"))->couleur, clRouge);
    // L'arc rouge est au sommet annoncé, du côté de l'angle saillant.
    EXPECT_NEAR(AbscisseObjet(Figure(), "m1_2") - AbscisseObjet(Figure(), k.sommet), 0, 1.01);
    EXPECT_NEAR(OrdonneeObjet(Figure(), "m1_2") - OrdonneeObjet(Figure(), k.sommet), 0, 1.01);
    EXPECT_GT(MesurerAngleOriente(Figure(), "m1_2", k.sommet, "m1_3"), 0);
    Repondre({k.juste});
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 1);
    EXPECT_TRUE(Contient(TexteSolution(), k.solution));
    EXPECT_EQ(Contient(TexteSolution(), "les angles aigus sont complémentaires :"), k.sorte == 6);
    EXPECT_FALSE(Contient(TexteSolution(), "\n7\n"));
  }
}

TEST_F(CalculMentalCh09, LaSerieDemandeChaqueAngleRougeUneFois) {
  Ouvrir(377);
  std::set<std::pair<int, int>> arcs;
  for (int q = 1; q <= 8; ++q) {
    SCOPED_TRACE(q);
    ASSERT_EQ(c.question, q);
    arcs.insert(MilieuArcRouge());
    // Les mesures écrites restent dans leurs bornes.
    EXPECT_GE(Figure()->valeurs[1], 62);
    EXPECT_LE(Figure()->valeurs[1], 79);
    Repondre({"999"});
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_TRUE(Terminee());
    if (q < 8) QuestionSuivante();
  }
  EXPECT_EQ(arcs.size(), 8u);
  EXPECT_TRUE(Contient(LigneScore(), "Score: 0 / 8"));
}

TEST_F(CalculMentalCh09, LeTempsEcouleCompteFaux) {
  Ouvrir(377, {1, 0, 0});
  Battre(29);
  EXPECT_FALSE(Terminee());
  Battre(2);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 0);
  EXPECT_NE(Verdict(), resultatJuste);
  EXPECT_TRUE(Contient(TexteSolution(), "Dans le triangle ABC :"));
}

}  // namespace
