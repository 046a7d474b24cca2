// Chapitre 8, parallélogramme et centre sur quadrillage : l'ordre des sommets
// (316), le centre (317), les sommets placés par rapport au centre (318) ; ce
// que la figure montre après une réponse fausse, et ce que « Modifier » cache.
#include <gtest/gtest.h>

#include <string>

#include "ch08_de_test.h"

namespace {

class CentreCh08 : public ExerciceCh08 {};

// Question 2 nomme CADB : le sommet de ABCD est refusé, le quadrilatère C A D B
// montré jusqu'à « Modifier » ; puis le bon sommet, à la deuxième tentative.
TEST_F(CentreCh08, OrdreDesSommetsCADB) {
  OuvrirQuestion(316, 2);
  EXPECT_TRUE(EnonceContient("Placer D tel que CADB soit un parallélogramme."));
  EXPECT_NE(Titre().find("Ordre des sommets d'un parallélogramme"), std::string::npos);
  EXPECT_FALSE(Visible("fond"));
  DeplacerPoint("D", -5, -2);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(SolutionContient("CADB n'est pas un parallélogramme :\nses côtés opposés ne sont pas parallèles."));
  EXPECT_TRUE(Visible("fond"));
  EXPECT_TRUE(Visible("f"));
  Capturer("exo5ch08_ordre_sommets_faux");
  Modifier();
  EXPECT_FALSE(Visible("fond"));
  EXPECT_FALSE(Visible("f"));
  DeplacerPoint("D", 8, -4);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(SolutionContient("CADB est bien un parallélogramme."));
  EXPECT_TRUE(Visible("fond"));
  EXPECT_FALSE(Nomme("D")->deplacable);
}

// Les trois questions justes du premier coup : 2 points chacune.
TEST_F(CentreCh08, LesTroisQuestionsDe316) {
  const double sommets[3][2] = {{-5, -2}, {8, -4}, {-9, 1}};
  Ouvrir(316);
  for (int q = 1; q <= 3; ++q) {
    SCOPED_TRACE("question " + std::to_string(q));
    if (q > 1) QuestionSuivante();
    DeplacerPoint("D", sommets[q - 1][0], sommets[q - 1][1]);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
  }
}

// 317 : au milieu de [AC] du premier coup ; le message des questions où
// seule [AC] se voit ; le centre juste à la troisième tentative ne vaut rien.
TEST_F(CentreCh08, CentreDuParallelogramme) {
  OuvrirQuestion(317, 3);
  EXPECT_TRUE(Visible("f"));
  EXPECT_FALSE(Visible("[AC]"));
  DeplacerPoint("O", 0, 0);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  EXPECT_TRUE(SolutionContient("O est bien au milieu de [AC], donc de [BD]."));
  EXPECT_TRUE(Visible("[AC]") && Visible("[BD]") && Visible("fond"));

  OuvrirQuestion(317, 2);
  for (int essai = 1; essai <= 2; ++essai) {
    DeplacerPoint("O", 6, 1);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_TRUE(SolutionContient("O n'est pas au milieu de [AC], donc il n'est pas non plus au milieu de [BD]."));
    Modifier();
  }
  DeplacerPoint("O", 7, 1);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 0);

  OuvrirQuestion(317, 1);
  Valider();
  EXPECT_TRUE(SolutionContient("O n'est au milieu ni de [AC] ni de [BD]."));
}

// 318 : un parallélogramme d'un autre centre, puis pas de parallélogramme du
// tout (C juste, D ailleurs), puis la bonne réponse.
TEST_F(CentreCh08, SommetsParRapportAuCentre) {
  Ouvrir(318);
  EXPECT_TRUE(EnonceContient("Placer C et D de façon que ABCD soit\nun parallélogramme de centre O."));
  DeplacerPoint("C", 3, 1);
  DeplacerPoint("D", -6, 1);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(SolutionContient("O n'est au milieu ni de [AC] ni de [BD]."));
  EXPECT_FALSE(Visible("f"));
  Modifier();
  DeplacerPoint("C", 8, 0);
  Valider();
  EXPECT_TRUE(SolutionContient("ABCD n'est pas un parallélogramme."));
  EXPECT_TRUE(Visible("f"));
  Capturer("exo5ch08_sommets_centre_faux");
  Modifier();
  EXPECT_FALSE(Visible("f"));
  DeplacerPoint("D", -1, 0);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 0);
  EXPECT_TRUE(SolutionContient("O est bien au milieu de [AC] et [BD].\nABCD est donc un parallélogramme de centre O."));
  EXPECT_EQ(Nomme("O")->epaisseur, 0);
  EXPECT_FALSE(Nomme("C")->deplacable);
}

}  // namespace
