// Chapitre 4, « Revoir les acquis » : calculer une expression, traduire une
// phrase par une expression en x.
#include <gtest/gtest.h>

#include <string>

#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class AcquisCh04 : public ExerciceDeTest {
 protected:
};

TEST_F(AcquisCh04, CalculerUneExpressionToutLaSerie) {
  // Les valeurs calculées à la main ; la solution préparée montre le calcul.
  const struct {
    const char* reponse;
    const char* solution;
  } serie[] = {{"18", "A = 2*5 + 8 = 10 + 8 = 18"},
               {"9", "A = 15 - 2*3 = 15 - 6 = 9"},
               {"77", "A = (10 + 1)*(10 - 3) = 11*7 = 77"},
               {"4,0", "A = $F11 + 9;   5; = $F20; 5; = 4"}};
  OuvrirClasseur(f->PageExercice);
  Ouvrir(166);
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Revoir les acquis - Calculer une expression (1/4)");
  EXPECT_EQ(c.coursARevoir, 0);
  EXPECT_FALSE(f->BoutonRevoirCours->Visible());
  // Une réponse fausse d'abord : expliquée, la question reste ouverte.
  Taper(1, "17");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse est fausse."));
  Modifier();
  for (int q = 1; q <= 4; ++q) {
    SCOPED_TRACE("question " + std::to_string(q));
    if (q > 1) QuestionSuivante();
    EXPECT_TRUE(Contient(TexteEnonce(), "Calculer A pour x = "));
    Taper(1, serie[q - 1].reponse);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_TRUE(Terminee());
    EXPECT_TRUE(Contient(TexteSolution(), serie[q - 1].solution));
  }
  // Juste au deuxième essai (1 - 2, ramené à 0), puis trois fois du premier coup.
  EXPECT_EQ(LigneScore(), std::string(24, ' ') + "Score: 3 / 4");
  EXPECT_TRUE(f->BoutonSommaire->Visible());
}

TEST_F(AcquisCh04, TraduireUneInformationAccepteToutEcritureEgale) {
  const struct {
    int question;
    const char* tape;
    unsigned char verdict;
  } cas[] = {
      {1, "7+9x", resultatJuste},       // les termes dans l'autre ordre
      {1, "9x+7", resultatJuste},
      {1, "9*x+7", resultatJuste},
      {1, "7x+9", resultatFaux},
      {1, "9y+7", resultatIncompris},   // une lettre qui n'est pas x
      {1, "9x+7)", resultatIncompris},  // parenthèses
      {2, "-4x+100", resultatJuste},
      {3, "7x+63", resultatJuste},      // développée
      {3, "7(x+9)", resultatJuste},
      {4, "10-x", resultatJuste},       // réduite
      {4, "12-x+2", resultatFaux},
  };
  OuvrirClasseur(f->PageExercice);
  for (const auto& k : cas) {
    SCOPED_TRACE(std::string(k.tape));
    OuvrirQuestion(167, k.question);
    Taper(1, k.tape);
    Entree();
    EXPECT_EQ(Verdict(), k.verdict);
    EXPECT_EQ(Terminee(), k.verdict == resultatJuste);
    // Une réponse non comprise ne compte pas d'essai.
    EXPECT_EQ(Essai(), k.verdict == resultatFaux ? 2 : 1);
  }
  OuvrirQuestion(167, 1);
  Taper(1, "7 + 9 x");
  Entree();
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(Contient(TexteSolution(), "Le résultat peut s'écrire :  9 x + 7"));
}

}  // namespace
