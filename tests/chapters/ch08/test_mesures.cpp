// Chapitre 8, parallélogramme à moitié masqué : les longueurs (319) et les
// angles (320) que donne la symétrie de centre O, tirés au hasard ; la figure
// tient ce que les tirages disent, la solution ôte le masque.
#include <gtest/gtest.h>

#include <string>

#include "ch08_de_test.h"

namespace {

class MesuresCh08 : public ExerciceCh08 {
 protected:
  void Repondre(const char* a, const char* b, const char* d) {
    Taper(1, a);
    Taper(2, b);
    Taper(3, d);
    Entree(3);
  }
};

// AB = 5, AO = 4,8 ; BO tiré d'abord à 4,8 (un rectangle) puis à 5,2.
TEST_F(MesuresCh08, LongueursTireesEtFigure) {
  Ouvrir(319, {0, 6, 5, 7});
  const Tzone* z = Figure();
  EXPECT_DOUBLE_EQ(z->reels[3], 5.2);
  EXPECT_NEAR(DistancePoints(z, "A", "B"), 5, 1e-9);
  EXPECT_NEAR(DistancePoints(z, "O", "A"), 4.8, 1e-9);
  EXPECT_NEAR(DistancePoints(z, "O", "B"), 5.2, 1e-9);
  EXPECT_NEAR(DistancePoints(z, "D", "C"), 5, 1e-9);
  // C et D sous le masque, sans étiquette ; A et B au-dessus.
  EXPECT_LT(OrdonneeObjet(z, "C"), -0.4);
  EXPECT_LT(OrdonneeObjet(z, "D"), -0.4);
  EXPECT_GT(OrdonneeObjet(z, "A"), -0.4);
  EXPECT_FALSE(Visible("C"));
  EXPECT_TRUE(Visible("m1"));
  EXPECT_TRUE(EnonceContient("a. DC        b. AC       c. BD"));
  EXPECT_EQ(z->outils[1].genre, typeOutilRegleGraduee);
  Capturer("exo5ch08_longueurs_masquees");
  Repondre("5,1", "9,4", "10,6");
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 4);
  EXPECT_TRUE(SolutionContient("Les mesures choisies au hasard sont : AB = 5 ;  AO = 4,8 ;  BO = 5,2."));
  EXPECT_TRUE(SolutionContient("a. DC = AB = 5     b. AC = 2 AO = 9,6     c. BD = 2 BO = 10,4."));
  EXPECT_FALSE(Visible("m1"));
  EXPECT_TRUE(Visible("C") && Visible("D"));
  EXPECT_GT(IndiceObjet(z, "m7_2"), 0);  // BO et OD codés
}

// Les tolérances : 0,12 pour a, 0,22 pour b et c.
TEST_F(MesuresCh08, TolerancesDesLongueurs) {
  const struct {
    const char *a, *b, *d;
    unsigned char verdictA, verdictB;
  } cas[] = {{"5", "9,3", "10,4", resultatJuste, resultatFaux},
             {"4,85", "9,6", "10,4", resultatFaux, resultatJuste},
             {"4,9", "9,8", "10,4", resultatJuste, resultatJuste}};
  for (const auto& k : cas) {
    SCOPED_TRACE(std::string(k.a) + " " + k.b);
    Ouvrir(319, {0, 6, 7});
    Repondre(k.a, k.b, k.d);
    EXPECT_EQ(c.resultatsReponses[1], k.verdictA);
    EXPECT_EQ(c.resultatsReponses[2], k.verdictB);
  }
}

// 42 et 48 feraient un angle droit, 42 et 42 deux angles égaux : 42 et 32.
TEST_F(MesuresCh08, AnglesTiresEtFigure) {
  Ouvrir(320, {6, 9, 6, 1});
  const Tzone* z = Figure();
  EXPECT_EQ(z->valeurs[1], 42);
  EXPECT_EQ(z->valeurs[2], 32);
  EXPECT_EQ(z->valeurs[4], 106);
  EXPECT_NEAR(MesurerAngle(z, "A", "D", "C"), 106, 1e-6);
  EXPECT_NEAR(MesurerAngle(z, "A", "C", "D"), 42, 1e-6);
  EXPECT_NEAR(MesurerAngle(z, "B", "C", "A"), 32, 1e-6);
  EXPECT_NEAR(OrdonneeObjet(z, "D"), OrdonneeObjet(z, "C"), 1e-9);
  EXPECT_LT(OrdonneeObjet(z, "C"), -2);
  EXPECT_EQ(z->outils[1].genre, typeOutilRapporteur);
  EXPECT_DOUBLE_EQ(z->outils[1].rayon, 4);
}

TEST_F(MesuresCh08, AnglesJustesEtSolution) {
  Ouvrir(320, {0, 1});
  EXPECT_EQ(c.valeursAttendues[1], 118);
  Repondre("119", "30", "31");
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 5);
  EXPECT_TRUE(SolutionContient("Les mesures choisies au hasard sont : $3ABC$1 = 118° ;     $3CAB$1 = 30° ;    "
                               "$3DAC$1 = 32°."));
  EXPECT_TRUE(SolutionContient("a. $3ADC$1 = $3ABC$1 = 118°       b. $3ACD$1 = $3CAB$1 = 30°       "
                               "c. $3BCA$1 = $3DAC$1 = 32°."));
  EXPECT_FALSE(Visible("m1"));
  Capturer("exo5ch08_angles_solution");
}

}  // namespace
