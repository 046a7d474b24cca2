// Chapitre 8, constructions d'un parallélogramme aux instruments : le sommet D
// posé près du sommet attendu s'y pose (322 à 324), le quadrilatère croisé
// est refusé (324), les diagonales sont jugées condition par condition (325).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ch08_de_test.h"
#include "page_engine/couleurs.h"

namespace {

class ConstructionsCh08 : public ExerciceCh08 {
 protected:
  // B à la distance 3 de O, l'angle AOB de angle degrés ; D = -B ; C = -A.
  void PoserDiagonales(double angle) {
    const double t = (180 - angle) * std::acos(-1.0) / 180;
    DeplacerPoint("B", 3 * std::cos(t), 3 * std::sin(t));
    DeplacerPoint("C", 3.5, 0);
    DeplacerPoint("D", -3 * std::cos(t), -3 * std::sin(t));
  }
  bool PolygoneBleu() const {
    const Tobjet* p = Nomme("p1");
    return p && p->visible && p->couleur == clBleu;
  }
};

// Près du sommet (0,1 sur chaque coordonnée) : accepté, D posé sur le sommet ;
// 0,2 trop haut : refusé.
TEST_F(ConstructionsCh08, SommetDesParalleles) {
  const struct {
    int exercice;
    double x, y;
    double xSommet, ySommet;
    const char* refus;
  } cas[] = {{322, -0.4, 3.1, -0.5, 3, "Les côtés opposés du parallélogramme ne sont pas bien parallèles."},
             {323, -1.4, 3.6, -1.5, 3.5, "Le parallélogramme doit avoir 2 côtés opposés parallèles et de même longueur."}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice);
    EXPECT_TRUE(EnonceContient("Placer le point D pour que le quadrilatère\nABCD soit un parallélogramme."));
    DeplacerPoint("D", k.xSommet, k.ySommet + 0.2);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_TRUE(SolutionContient(k.refus));
    EXPECT_FALSE(PolygoneBleu());
    Modifier();
    DeplacerPoint("D", k.x, k.y);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
    EXPECT_DOUBLE_EQ(AbscisseObjet(Figure(), "D"), k.xSommet);
    EXPECT_DOUBLE_EQ(OrdonneeObjet(Figure(), "D"), k.ySommet);
    EXPECT_TRUE(PolygoneBleu());
    EXPECT_TRUE(SolutionContient("c'est donc un parallélogramme."));
  }
  Capturer("exo5ch08_parallele_graduee_juste");
}

// L'autre point commun des deux cercles fait AD = BC et BA = CD, mais croise ABCD.
TEST_F(ConstructionsCh08, QuatriemeSommetCroise) {
  Ouvrir(324);
  const Tzone* z = Figure();
  const double xe = AbscisseObjet(z, "E0"), ye = OrdonneeObjet(z, "E0");
  EXPECT_NEAR(xe, -1.15, 0.01);
  EXPECT_NEAR(ye, -1.83, 0.01);
  DeplacerPoint("D", xe, ye);
  EXPECT_NEAR(DistancePoints(z, "A", "D"), DistancePoints(z, "B", "C"), 0.1);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(SolutionContient("On a bien AD = BC et BA = CD, mais le quadrilatère ABCD est croisé."));
  Modifier();
  DeplacerPoint("D", 1, 1);
  Valider();
  EXPECT_TRUE(SolutionContient("On devrait avoir AD = BC et BA = CD et ce n'est pas bien le cas."));
  Modifier();
  DeplacerPoint("D", 3, 3.5);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(SolutionContient(
      "ABCD est non croisé et a ses côtés opposés de même longueur, c'est donc un parallélogramme."));
}

TEST_F(ConstructionsCh08, DiagonalesDeMemeMilieu) {
  // Rien de déplacé : B est déjà à 3 de O, l'angle AOB est plat.
  Ouvrir(325);
  EXPECT_TRUE(EnonceContient("tel que : AC = 7 ; BD = 6 et $3AOB$1 = 124°."));
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(SolutionContient(
      "On doit avoir O milieu de [AC].\nOn doit avoir O milieu de [BD].\nL'angle $3AOB$1 doit mesurer 124°.\n"));
  EXPECT_FALSE(SolutionContient("On doit avoir OB = 3."));
  EXPECT_EQ(Figure()->drapeaux[4], 1);
  Modifier();
  PoserDiagonales(126);
  Valider();
  EXPECT_FALSE(SolutionContient("milieu"));
  EXPECT_TRUE(SolutionContient("L'angle $3AOB$1 doit mesurer 124°."));
  Modifier();
  PoserDiagonales(124);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(PolygoneBleu());
  EXPECT_TRUE(SolutionContient("Les diagonales ont le même milieu et les dimensions sont respectées."));
  Capturer("exo5ch08_diagonales_juste");
}

}  // namespace
