// Chapitre 8, du parallélogramme au losange ou au rectangle (333, 334), sur la
// vraie fiche : M glisse sur la droite verte seulement, N le suit, et la
// vérification juge les diagonales de AMBN dans leurs tolérances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ch08_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/souris.h"

namespace {

class TransformationsCh08 : public ExerciceCh08 {};

TEST_F(TransformationsCh08, LeParallelogrammeSePoseSurLaDroiteVerte) {
  const struct {
    int exercice;
    const char* titre;
    const char* ligne3;
    int outil;
  } cas[] = {{333, "Du parallélogramme au losange", "parallélogramme AMBN de centre O soit un losange.",
              typeOutilEquerre},
             {334, "Du parallélogramme au rectangle", "parallélogramme AMBN de centre O soit un rectangle.",
              typeOutilCompas}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice);
    EXPECT_EQ(TitreLu(), k.titre);
    EXPECT_EQ(c.coursARevoir, 1080);
    EXPECT_EQ(c.baremeQuestion, 3);
    EXPECT_EQ(TexteEnonce(), "Placer le point M sur la droite verte de façon que le\n" + std::string(k.ligne3) + "\n");
    EXPECT_EQ(Figure()->outils[1].genre, k.outil);
    EXPECT_EQ(Nomme("(N1N2)")->couleur, clLime);
    EXPECT_TRUE(Visible("p2"));
    EXPECT_FALSE(Visible("[MN]"));
    EXPECT_FALSE(Visible("m2"));
    EXPECT_DOUBLE_EQ(AbscisseObjet(Figure(), "M"), -4);
  }
}

// M ne quitte pas la droite verte ni ses bornes ; N reste son symétrique par rapport à O.
TEST_F(TransformationsCh08, MGlisseSurLaDroiteEtNLeSuit) {
  Ouvrir(333);
  const struct {
    double x, y;     // où l'élève lâche M
    double attendu;  // l'abscisse de M
  } cas[] = {{1, 2, 1}, {4.8, 4, 3.5}, {-4.9, -4.5, -4.5}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.x);
    DeplacerPoint("M", k.x, k.y);
    EXPECT_NEAR(AbscisseObjet(Figure(), "M"), k.attendu, 0.03);
    EXPECT_DOUBLE_EQ(OrdonneeObjet(Figure(), "M"), -3);
    EXPECT_DOUBLE_EQ(AbscisseObjet(Figure(), "N"), -AbscisseObjet(Figure(), "M"));
    EXPECT_DOUBLE_EQ(OrdonneeObjet(Figure(), "N"), 3);
  }
}

TEST_F(TransformationsCh08, LesDiagonalesSontJugeesDansLeursTolerances) {
  const std::vector<std::string> pasLosange = {
      "Les diagonales du parallélogramme AMBN ne sont pas perpendiculaires.",
      "Donc ce parallélogramme n'est pas un losange."};
  const std::vector<std::string> pasRectangle = {
      "Les diagonales du parallélogramme AMBN n'ont pas la même longueur.",
      "Donc ce parallélogramme n'est pas un rectangle."};
  const struct {
    int exercice;
    double x;
    bool juste;
  } cas[] = {{333, -0.75, true}, {333, -0.78, true},  {333, -1, false},  {333, -0.5, false},
             {334, 2.83, true},  {334, -2.83, true},  {334, 2.9, true},  {334, 3.1, false},
             {334, -4, false}};
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.exercice) + " M en " + std::to_string(k.x));
    Ouvrir(k.exercice);
    Repondre({{"M", k.x, -3}});
    ASSERT_NEAR(AbscisseObjet(Figure(), "M"), k.x, 0.03);
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(Figure()->drapeaux[1], k.juste ? 1 : 0);
    if (k.juste) {
      EXPECT_EQ(Points(), 3);
    } else {
      EXPECT_EQ(LignesSolution(), k.exercice == 333 ? pasLosange : pasRectangle);
      EXPECT_TRUE(f->BoutonReessayer->Visible());
    }
  }
}

// La solution montre la diagonale [MN] et ce qui la rend juste : l'angle droit
// en O, ou les quatre demi-diagonales codées égales.
TEST_F(TransformationsCh08, LaSolutionMontreLesDiagonales) {
  Ouvrir(333);
  Repondre({{"M", -0.75, -3}});
  ASSERT_EQ(Verdict(), resultatJuste);
  EXPECT_TRUE(Visible("[MN]"));
  EXPECT_TRUE(Visible("m2"));
  EXPECT_EQ(Nomme("m2")->couleur, clRouge);
  EXPECT_EQ(LignesSolution(), (std::vector<std::string>{
                                  "Les diagonales du parallélogramme AMBN sont perpendiculaires.",
                                  "Donc ce parallélogramme est un losange."}));

  Ouvrir(334);
  Repondre({{"M", 2.83, -3}});
  ASSERT_EQ(Verdict(), resultatJuste);
  EXPECT_TRUE(Visible("[MN]"));
  // Un codage au milieu de chaque demi-diagonale.
  const struct {
    const char* milieu;
    double x, y;
  } codages[] = {{"m2_2", -2, 0.5}, {"m3_2", 2, -0.5}, {"m4_2", -1.415, 1.5}, {"m5_2", 1.415, -1.5}};
  for (const auto& m : codages) {
    SCOPED_TRACE(m.milieu);
    ASSERT_NE(IndiceObjet(Figure(), m.milieu), 0);
    EXPECT_NEAR(AbscisseObjet(Figure(), m.milieu), m.x, 0.03);
    EXPECT_NEAR(OrdonneeObjet(Figure(), m.milieu), m.y, 0.03);
  }
  EXPECT_EQ(LignesSolution(), (std::vector<std::string>{
                                  "Les diagonales du parallélogramme AMBN ont la même longueur.",
                                  "Donc ce parallélogramme est un rectangle."}));
}

}  // namespace
