// Chapitre 10, hauteurs et orthocentre : H placé aux équerres (432, 433), la
// tolérance qui se resserre sur un point faux, H placé par les angles calculés
// (434), les calculs d'angles sur deux hauteurs (435, 436).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ch10_de_test.h"

namespace {

const double pi = std::acos(-1.0);

class HauteursCh10 : public ExerciceCh10 {
 protected:
  // H glissé à (dx, dy) de l'orthocentre exact.
  void PoserH(double dx, double dy) { DeplacerPoint("H", X("H0") + dx, Y("H0") + dy); }
  // H glissé à l'intersection des demi-droites issues de A et de B faisant
  // avec [AB] les angles a et b (en degrés), au-dessus de [AB].
  void PoserParAngles(double a, double b) {
    const double ax = X("A"), ay = Y("A"), ab = X("B") - ax;
    const double ta = std::tan(a * pi / 180), tb = std::tan(b * pi / 180);
    const double u = ab * tb / (ta + tb);
    DeplacerPoint("H", ax + u, ay + u * ta);
  }
};

const char* const lignesPerpendiculaires[] = {"Les droites (AH) et (BC) doivent être perpendiculaires.",
                                             "Les droites (BH) et (AC) doivent être perpendiculaires.",
                                             "Les droites (CH) et (AB) doivent être perpendiculaires."};

// À 0,14 de l'orthocentre : juste, la figure complétée (et les droites des
// côtés là où des pieds tombent hors du triangle) ; à 0,16 : faux.
TEST_F(HauteursCh10, OrthocentreAuxEquerres) {
  for (int exercice : {432, 433}) {
    SCOPED_TRACE(exercice);
    Ouvrir(exercice);
    EXPECT_TRUE(EnonceContient("Placer H orthocentre du triangle ABC."));
    if (exercice == 432) {
      EXPECT_NE(Titre().find("Construire l'orthocentre (triangle sans angle obtus)"), std::string::npos);
      EXPECT_NEAR(X("H0"), -0.5, 1e-9);
      EXPECT_NEAR(Y("H0"), -2.3, 1e-9);
    }
    EXPECT_EQ(c.zoneFigureEnonce->outils[1].genre, 2);
    EXPECT_EQ(c.zoneFigureEnonce->outils[2].genre, 2);
    EXPECT_FALSE(Visible("H1"));
    PoserH(0.16, 0);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_FALSE(Visible("H1"));
    Modifier();
    PoserH(0, 0.14);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
    for (const char* nom : {"H1", "H2", "H3", "m1", "m2", "m3"}) EXPECT_TRUE(Visible(nom)) << nom;
    EXPECT_EQ(Visible("(AB)"), exercice == 433);
    EXPECT_EQ(Visible("(BC)"), exercice == 433);
    EXPECT_TRUE(SolutionContient("L'orthocentre est à l'intersection des trois hauteurs."));
    Capturer(exercice == 432 ? "exo5ch10_orthocentre_aigu" : "exo5ch10_orthocentre_obtus");
  }
}

// Un point faux reçoit toujours la ligne de l'angle le plus loin de 90°, même
// quand ses trois angles sont à moins de 3° de 90°, ou quand il est loin.
TEST_F(HauteursCh10, LaToleranceSeResserre) {
  const struct {
    double dx, dy;
  } cas[] = {{0.16, 0}, {0, -0.2}, {0.12, 0.12}, {3, 4}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.dx);
    Ouvrir(432);
    PoserH(k.dx, k.dy);
    const Tzone* z = Figure();
    const double ecarts[] = {std::fabs(MesurerAngle(z, "H", "I", "B") - 90),
                             std::fabs(MesurerAngle(z, "H", "J", "C") - 90),
                             std::fabs(MesurerAngle(z, "H", "K", "A") - 90)};
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    const int pire = int(std::max_element(ecarts, ecarts + 3) - ecarts);
    EXPECT_TRUE(SolutionContient(lignesPerpendiculaires[pire]));
  }
}

// u = 50 et w = 60 (après un tirage refusé, isocèle) : HAB = 30°, HBA = 40° ;
// un point qui respecte ces angles à 1,5° près est juste, même à plus de 0,15
// de l'orthocentre exact.
TEST_F(HauteursCh10, OrthocentreParLesAngles) {
  Ouvrir(434, {0, 0, 12, 17});
  EXPECT_TRUE(EnonceContient("$3CAB$1 = 50°  et  $3CBA$1 = 60°."));
  EXPECT_EQ(c.zoneFigureEnonce->outils[1].genre, 8);
  EXPECT_TRUE(c.zoneFigureEnonce->outils[1].positionFixe);
  EXPECT_NEAR(MesurerAngle(Figure(), "C", "A", "B"), 50, 1e-9);
  PoserParAngles(30, 50);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(SolutionContient("Il faut utiliser des angles aigus complémentaires dans des triangles rectangles.\n"
                               "L'angle $3HBA$1 à calculer n'est pas bien respecté."));
  EXPECT_FALSE(SolutionContient("$3HAB$1 à calculer"));
  Modifier();
  // Un pixel de la boîte à plus de 0,15 de l'orthocentre, les deux angles à
  // moins de 1,5° près.
  Tzone* z = Figure();
  const int px0 = ZoneVersPixelX(z, X("H0")), py0 = ZoneVersPixelY(z, Y("H0"));
  bool trouve = false;
  for (int dx = -10; dx <= 10 && !trouve; ++dx)
    for (int dy = -10; dy <= 10 && !trouve; ++dy) {
      PlacerPoint(z, "H", PixelVersZoneX(z, px0 + dx), PixelVersZoneY(z, py0 + dy));
      trouve = std::fabs(MesurerAngle(z, "H", "A", "B") - 30) < 1.5 &&
               std::fabs(MesurerAngle(z, "H", "B", "A") - 40) < 1.5 && DistancePoints(z, "H", "H0") > 0.15;
    }
  ASSERT_TRUE(trouve);
  const double x = X("H"), y = Y("H");
  PlacerPoint(z, "H", -3, 3.5);
  DeplacerPoint("H", x, y);
  EXPECT_LT(std::fabs(MesurerAngle(z, "H", "A", "B") - 30), 1.5);
  EXPECT_LT(std::fabs(MesurerAngle(z, "H", "B", "A") - 40), 1.5);
  EXPECT_GT(DistancePoints(z, "H", "H0"), 0.15);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  EXPECT_TRUE(Visible("H1") && Visible("H3") && Visible("I"));
  EXPECT_TRUE(SolutionContient("Dans le triangle ABI rectangle en I : $3IAB$1 = 90° - 60° = 30°.\n"
                               "Dans le triangle ABJ rectangle en J : $3JBA$1 = 90° - 50° = 40°.\n"
                               "L'orthocentre est bien placé."));
  Capturer("exo5ch10_orthocentre_angles");
}

// α = 60 : 30, 60, 120 ; α = 115 : 65, 25, 65. La figure dessine α + 2.
TEST_F(HauteursCh10, CalculsDAngles) {
  const struct {
    int exercice;
    int tirage;
    const char* reponses[3];
    const char* consigne;
    const char* solution;
  } cas[] = {
      {435, 5, {"30", "60", "120"}, "a. $3ACJ$N     b. $3CHI$N     c. $3BHC$N",
       "a. Dans le triangle ACJ rectangle en J, on a : $3ACJ$N = 90° - $3CAJ$N = 90° - 60° = 30°\n"
       "b. Dans le triangle CIH rectangle en I, on a : $3IHC$N = 90° - $3ICH$N = 90° - 30° = 60°\n"
       "c. L'angle $3BHI$N est plat, donc on a : $3BHC$N = 180° - $3IHC$N = 180° - 60° = 120°"},
      {436, 5, {"65", "25", "65"}, "a. $3CAJ$N     b. $3ACJ$N     c. $3BHC$N",
       "a. L'angle $3BAJ$N est plat, donc $3CAJ$N = 180° - $3BAC$N = 180° - 115° = 65°\n"
       "b. Dans le triangle CJA rectangle en J, on a : $3ACJ$N = 90° - $3CAJ$N = 90° - 65° = 25°\n"
       "c. Dans le triangle CHI rectangle en I, on a : $3BHC$N = 90° - $3ACJ$N = 90° - 25° = 65°"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice, {k.tirage});
    Taper(1, k.reponses[0]);
    Taper(2, k.reponses[1]);
    Taper(3, "1");
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    Ouvrir(k.exercice, {k.tirage});
    EXPECT_TRUE(EnonceContient(k.consigne));
    EXPECT_NEAR(MesurerAngle(Figure(), "B", "A", "C"), (k.exercice == 435 ? 60 : 115) + 2, 1e-9);
    for (int i = 0; i < 3; ++i) Taper(i + 1, k.reponses[i]);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 3);
    EXPECT_TRUE(SolutionContient(k.solution));
    EXPECT_EQ(Visible("[AJ)"), k.exercice == 436);
    Capturer(k.exercice == 435 ? "exo5ch10_calculs_orthocentre_aigu" : "exo5ch10_calculs_orthocentre_obtus");
  }
}

}  // namespace
