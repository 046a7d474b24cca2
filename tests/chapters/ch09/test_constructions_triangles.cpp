// Chapitre 9, somme des angles d'un triangle : A glissé entre deux rapporteurs
// fixés aux bouts de [BC] (374 quelconque, 375 rectangle, 376 isocèle).
#include <gtest/gtest.h>

#include <string>

#include "ch09_points_glisses_de_test.h"
#include "chapters/ch09/exo5ch09.h"

namespace {

using ConstructionsTrianglesCh09 = FigureCh09;

// Les tirages imposés et ce que l'énoncé et la solution en disent.
TEST_F(ConstructionsTrianglesCh09, EnonceFigureEtSolution) {
  const struct {
    int exercice;
    std::initializer_list<int> tirages;
    int b, cc;
    const char *enonce, *solution;
  } cas[] = {
      // 374 : 40 en B ; 40 en C (égaux) puis 50 (90 en A) sont tirés de nouveau, 60 reste.
      {374, {2, 0, 5, 10}, 40, 60, "$3ABC$1 = 40°  et $3BAC$1 = 80°.", "$3ACB$1 = 180° - $3ABC$1 - $3BAC$1 = 60°."},
      {375, {7}, 50, 40, "ABC rectangle en A avec : $3ABC$1 = 50°.", "$3ACB$1 = 90° - $3ABC$1 = 40°."},
      {376, {3}, 96, 42, "ABC isocèle en B avec : $3ABC$1 = 96°.", "$3ACB$1 = (180° - $3ABC$1) : 2 = 42°."},
      // Le plus grand angle en B : A loin à gauche de B, toujours dans la vue.
      {376, {0}, 108, 36, "ABC isocèle en B avec : $3ABC$1 = 108°.", "$3ACB$1 = (180° - $3ABC$1) : 2 = 36°."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice, k.tirages);
    Tzone* z = Figure();
    EXPECT_EQ(z->valeurs[1], k.b);
    EXPECT_EQ(z->valeurs[2], k.cc);
    EXPECT_TRUE(EnonceContient(k.enonce)) << TexteEnonce();
    EXPECT_EQ(c.coursARevoir, 1091);
    for (int emplacement : {1, 2}) {
      EXPECT_EQ(z->outils[emplacement].genre, typeOutilRapporteur);
      EXPECT_DOUBLE_EQ(z->outils[emplacement].rayon, 6);
      EXPECT_TRUE(z->outils[emplacement].positionFixe);
    }
    EXPECT_NEAR(z->outils[2].x, AbscisseObjet(z, "C"), 1e-9);
    Capturer("exo5ch09_construction_triangle_" + std::to_string(k.exercice));
    const auto [x, y] = PlaceSommetA(z);
    EXPECT_GT(x, z->xMin);
    EXPECT_LT(y, z->yMax);
    DeplacerPoint("A", x, y);
    ValiderFigure();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 3);
    EXPECT_TRUE(SolutionContient(k.solution)) << TexteSolution();
    EXPECT_TRUE(SolutionContient("Le point A est correctement placé."));
    EXPECT_GT(IndiceObjet(z, "p2"), 0);
    Capturer("exo5ch09_construction_triangle_solution_" + std::to_string(k.exercice));
  }
}

// L'angle en B d'abord, puis l'angle en C ; un seul message ; les bornes strictes.
TEST_F(ConstructionsTrianglesCh09, AnglesMalRespectes) {
  const char* malB = "L'angle $3ABC$1 n'a pas été bien respecté.";
  const char* malC = "L'angle $3ACB$1 n'a pas été bien respecté.";
  const struct {
    double ecartB, ecartC;
    bool dessous;
    const char* ligne;  // nullptr : juste
  } cas[] = {{0, 1.5, false, malC}, {2, 3, false, malB}, {-1.5, 0, false, malB},
             {0.9, -0.9, false, nullptr}, {0, 0, true, nullptr}};
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.ecartB) + " " + std::to_string(k.ecartC));
    Ouvrir(375, {5});
    Tzone* z = Figure();
    const auto [x, y] = PlaceSommetA(z, k.ecartB, k.ecartC, k.dessous);
    PlacerPoint(z, "A", x, y);
    ValiderFigure();
    EXPECT_EQ(Verdict(), k.ligne ? resultatFaux : resultatJuste);
    if (k.ligne) {
      EXPECT_TRUE(SolutionContient(k.ligne));
      EXPECT_FALSE(SolutionContient(k.ligne == malB ? malC : malB));
    }
  }
}

// 374 ne demande jamais d'angle droit en A, ses trois angles sont deux à deux différents.
TEST_F(ConstructionsTrianglesCh09, TiragesDe374) { AnglesTiresDifferents(374); }

// La solution écrite sans bonne réponse (aucun bouton de l'exercice n'y mène
// aujourd'hui, la routine s'en garde) : A va à sa place, la phrase dit vrai.
TEST_F(ConstructionsTrianglesCh09, SolutionSansBonneReponse) {
  Ouvrir(376, {0});
  SolutionExoCh09();
  const Tzone* z = Figure();
  EXPECT_TRUE(SolutionContient("Le point A est correctement placé.")) << TexteSolution();
  EXPECT_NEAR(MesurerAngle(z, "A", "B", "C"), 108, 1e-6);
  EXPECT_NEAR(MesurerAngle(z, "B", "C", "A"), 36, 1e-6);
  EXPECT_GT(OrdonneeObjet(z, "A"), OrdonneeObjet(z, "B"));
}

}  // namespace
