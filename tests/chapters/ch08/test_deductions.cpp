// Chapitre 8, « Peut-on en déduire ? » : le clic sur « Oui » ou « Non » est la
// réponse ; la solution donne la déduction, ou un contre-exemple qui respecte
// les faits sans être la figure demandée.
#include <gtest/gtest.h>

#include <string>

#include "ch08_de_test.h"

namespace {

class DeductionsCh08 : public ExerciceCh08 {
 protected:
  const Tzone* FigureSolution() const { return c.zoneFigureSolution; }
};

constexpr int oui = 1, non = 2;

// Deux faits, deux lignes de question, pas de bouton « Valider ».
TEST_F(DeductionsCh08, EnonceDeDeuxFaits) {
  Ouvrir(326);
  EXPECT_NE(Titre().find("Reconnaître un parallélogramme"), std::string::npos);
  EXPECT_TRUE(EnonceContient("O est le milieu de [AC].\nO est le milieu de [BD].\nPeut$-on en déduire que le "
                             "quadrilatère\nABCD est un parallélogramme ?"));
  EXPECT_FALSE(f->BoutonValider->Visible());
  EXPECT_NEAR(AbscisseObjet(Figure(), "C"), 2, 1e-12);
  EXPECT_NEAR(OrdonneeObjet(Figure(), "O"), 0, 1e-12);
  Capturer("exo5ch08_deduction_enonce");
  CliquerCase(oui);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(SolutionContient("Les diagonales du quadrilatère ABCD ont le même milieu,\nABCD est donc un "
                               "parallélogramme."));
}

// Le mauvais clic finit la question sans point ; le contre-exemple est le cerf-volant.
TEST_F(DeductionsCh08, MediatriceDonneUnCerfVolant) {
  Ouvrir(339);
  CliquerCase(oui);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(Points(), 0);
  EXPECT_TRUE(SolutionContient("Comme le montre cette figure, ABCD peut ne pas être un\nlosange tout en respectant "
                               "les conditions données."));
  const Tzone* z = FigureSolution();
  EXPECT_NEAR(OrdonneeObjet(z, "C"), -3, 1e-12);
  EXPECT_NEAR(OrdonneeObjet(z, "O"), 0, 1e-12);
  EXPECT_NE(DistancePoints(z, "A", "B"), DistancePoints(z, "B", "C"));
  Capturer("exo5ch08_deduction_cerf_volant");
}

// Trois lignes, la dernière sans point final.
TEST_F(DeductionsCh08, CarreDeduitEnTroisLignes) {
  Ouvrir(340);
  CliquerCase(oui);
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_TRUE(SolutionContient("ABCD est un losange.\nIl a de plus ses diagonales de même longueur, donc c'est un "
                               "rectangle.\nC'est donc finalement un carré\n"));
  EXPECT_EQ(IndiceObjet(Figure(), "O"), 0);
}

// Les contre-exemples respectent les faits : ceux qui se mesurent, par question.
TEST_F(DeductionsCh08, ContreExemplesRespectentLesFaits) {
  OuvrirQuestion(340, 5);
  CliquerCase(non);
  EXPECT_EQ(Points(), 1);
  const Tzone* z = FigureSolution();
  EXPECT_NEAR(DistancePoints(z, "A", "B"), DistancePoints(z, "A", "D"), 1e-9);
  EXPECT_NEAR(DistancePoints(z, "C", "B"), DistancePoints(z, "C", "D"), 1e-9);
  EXPECT_NEAR(MesurerAngle(z, "A", "B", "C"), 90, 1e-9);
  EXPECT_NEAR(MesurerAngle(z, "A", "D", "C"), 90, 1e-9);
  Capturer("exo5ch08_deduction_cerf_volant_droit");

  OuvrirQuestion(339, 3);
  CliquerCase(non);
  z = FigureSolution();
  for (const auto& [a, b] : {std::pair{"D", "A"}, {"A", "B"}, {"B", "C"}})
    EXPECT_NEAR(DistancePoints(z, a, b), 4, 1e-9) << a << b;
  EXPECT_NEAR(OrdonneeObjet(z, "C"), OrdonneeObjet(z, "D"), 1e-9);
  Capturer("exo5ch08_deduction_trapeze");

  OuvrirQuestion(338, 2);
  CliquerCase(non);
  z = FigureSolution();
  EXPECT_NEAR(DistancePoints(z, "A", "C"), DistancePoints(z, "B", "D"), 1e-9);
  EXPECT_TRUE(SolutionContient("rectangle tout en respectant les conditions données."));
  Capturer("exo5ch08_deduction_diagonales_egales");

  OuvrirQuestion(339, 4);
  CliquerCase(non);
  z = FigureSolution();
  EXPECT_NEAR(DistancePoints(z, "O", "A"), DistancePoints(z, "O", "C"), 1e-9);
  EXPECT_NEAR(DistancePoints(z, "O", "B"), DistancePoints(z, "O", "D"), 1e-9);
  Capturer("exo5ch08_deduction_parallelogramme");

  OuvrirQuestion(326, 3);
  CliquerCase(non);
  Capturer("exo5ch08_deduction_trapeze_diagonales");
}

}  // namespace
