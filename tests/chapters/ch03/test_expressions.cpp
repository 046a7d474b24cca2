// Chapitre 3 : la distance de deux points d'une droite graduée (montrée ou
// cachée) et le calcul d'expressions, avec leurs solutions pas à pas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ch03_de_test.h"

namespace {

class ExpressionsCh03 : public ExerciceCh03 {};

TEST_F(ExpressionsCh03, DistanceAvecLaDroiteVisible) {
  JouerSerie(147, {"6", "5", "27", "1,1", "4"});
  // Question 5 : A sur la graduation 5 (-2), B sur la 13 (2).
  EXPECT_TRUE(SolutionContient("AB = (+ 2) - (-2) = (+ 2) + (+ 2) = + 4"));
  EXPECT_TRUE(f->zoneFigureEnonce->Visible());
  // La droite a son bout gauche nommé D ; A et B sur leurs graduations.
  EXPECT_GT(IndiceObjet(Figure(), "[DC]"), 0);
  EXPECT_EQ(IndiceObjet(Figure(), "B"), IndiceObjet(Figure(), "Y16") + 2);
  EXPECT_NEAR(Nomme("B")->x, Nomme("Z13")->x, 1e-12);
  for (int i = 1; i <= 16; ++i) EXPECT_TRUE(Nomme("Y" + std::to_string(i))->visible) << i;

  // Question 4 : 11 × 0,1 n'est pas exactement 1,1, mais 1,1 est juste.
  OuvrirQuestion(147, 4);
  EXPECT_NEAR(Nomme("A")->x, -55, 1e-12);
  Taper(1, "1,1");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_TRUE(SolutionContient("AB = (-0,9) - (-2) = (-0,9) + (+ 2) = + 1,1"));
}

TEST_F(ExpressionsCh03, DistanceAvecLaDroiteCachee) {
  JouerSerie(148, {"4,5", "110", "1,3", "1,2", "4,4"});
  OuvrirQuestion(148, 1);
  EXPECT_TRUE(EnonceContient("pour abscisse (-3) et B a pour abscisse (+ 1,5)."));
  EXPECT_FALSE(f->zoneFigureEnonce->Visible());
  Taper(1, "4");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_FALSE(f->zoneFigureEnonce->Visible());
  Modifier();
  Taper(1, "4,5");
  Entree();
  EXPECT_TRUE(f->zoneFigureEnonce->Visible());
  EXPECT_TRUE(SolutionContient("AB = (+ 1,5) - (-3) = (+ 1,5) + (+ 3) = + 4,5"));
  Capturer("exo5ch03_distance_148_solution");
}

TEST_F(ExpressionsCh03, CalculsDExpressions) {
  const struct {
    int exercice;
    std::vector<std::string> reponses;
    int bareme;
  } series[] = {
      {150, {"3,5", "4,7", "-27,2"}, 1},
      {151, {"-1", "-30", "13", "-59", "16"}, 1},
      {152, {"-8", "-15", "7", "13", "-6", "-10", "16", "-18"}, 1},
      {153, {"23", "-4", "123", "1", "-17"}, 3},
  };
  for (const auto& s : series) {
    SCOPED_TRACE("exercice " + std::to_string(s.exercice));
    JouerSerie(s.exercice, s.reponses, s.bareme);
  }
}

TEST_F(ExpressionsCh03, LignesDesSolutions) {
  // Quatre lignes, sauf la question 2 de 151 qui en a trois.
  const struct {
    int exercice, question, lignes;
    const char *enonce, *derniere;
  } cas[] = {
      {150, 3, 4, "A = (-8,4) - (-5,2) + (-8,6) - (+15,4)", "A = -27,2"},
      {151, 1, 4, "A = -5 + 8 - 11 - (-7)", "A = -1"},
      {151, 2, 3, "A = -9 - 13 + 7 - 15", "A = -30"},
      {153, 2, 4, "A = -(8 - 17) - (-3 + 10) + (-6)", "A = 9 + (-13) = - 4"},
      {152, 7, 1, "x = -3     y = -14     z = 5", "x - y + z = -3 - (-14) +5 = -3 +14 +5 = -3 +19 = 16"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.enonce);
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_TRUE(EnonceContient(k.enonce));
    Solution();  // pas offerte au premier essai
    EXPECT_FALSE(Terminee());
    for (int essai = 0; essai < 3; ++essai) {
      Taper(1, "1000");
      Entree();
      Modifier();
    }
    Taper(1, "1000");
    Entree();
    Solution();
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Points(), 0);
    EXPECT_TRUE(SolutionContient(k.derniere));
    // La demande de la solution efface les explications : restent ses lignes.
    EXPECT_EQ(LignesSolution(), k.lignes);
  }
  OuvrirQuestion(152, 6);
  EXPECT_TRUE(EnonceContient("Calculer x - y + z avec"));
  OuvrirQuestion(152, 5);
  EXPECT_TRUE(EnonceContient("Calculer x - y avec"));
  EXPECT_FALSE(f->BoutonRevoirCours->Visible());
}

}  // namespace
