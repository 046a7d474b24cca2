// Chapitre 12, aires aux instruments : la figure mesurée (516, 523, 533) et sa
// tolérance, l'aire arrondie de la solution ; le triangle construit avec son
// aire (529, 530), chaque condition jugée avec sa tolérance et nommée quand
// elle manque.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "captures.h"
#include "ch12_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/nombres.h"
#include "page_engine/souris.h"

namespace {

class AiresMesureesCh12 : public ExerciceAiresCh12 {};

struct TcasMesure {
  int exercice;
  std::initializer_list<int> tirages;
  double aire;        // l'aire vraie de la figure tirée
  double tolerance;
  const char* arrondi;  // la fin de la ligne de solution
  int outil;
};

// 516 : B (3 ; -3), C (3 ; 3), D (-3,5 ; 2,5), aire 39. 523 : A (-4 ; -4),
// B (2,5 ; -3), C (-3 ; 2), aire 19. 533 : rayon 3, aire 9 pi.
TEST_F(AiresMesureesCh12, AireMesureeAccepteeDansSaTolerance) {
  const TcasMesure cas[] = {
      {516, {0, 0, 0, 0}, 39, 1.6, "est : 39", typeOutilEquerreGraduee},
      {523, {0, 0, 0, 0}, 19, 0.8, "est : 19", typeOutilEquerreGraduee},
      {533, {3}, 9 * std::acos(-1.0), 0.8, "est : 28,3", typeOutilRegleGraduee},
  };
  for (const TcasMesure& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice, k.tirages);
    EXPECT_NEAR(c.valeursAttendues[1], k.aire, 1e-9);
    EXPECT_EQ(c.reponses[1].precision, k.tolerance);
    EXPECT_EQ(Figure()->outils[1].genre, k.outil);
    EXPECT_TRUE(Contient(TexteEnonce(), "Les graduations foncées donnent l'unité de longueur."));
    EXPECT_TRUE(Visible(Figure(), "p2") || Visible(Figure(), "Ce1"));
    EXPECT_FALSE(Visible(Figure(), "B"));
    // Hors tolérance d'un rien : faux, sans point.
    Repondre(ReelEnTexteVirgule(k.aire + k.tolerance + 0.05));
    EXPECT_EQ(Verdict(), resultatFaux);
    Modifier();
    Repondre(ReelEnTexteVirgule(k.aire - k.tolerance + 0.05));
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
    EXPECT_EQ(ImageVerdict(), f->ImageAcceptee);
    EXPECT_TRUE(Contient(TexteSolution(), std::string("L'aire calculée par le logiciel et arrondie au dixième ") +
                                              k.arrondi + "\n"))
        << TexteSolution();
  }
}

TEST_F(AiresMesureesCh12, FractionRefuseeSansCompterLEssai) {
  Ouvrir(533, {3});
  Repondre("57/2");
  EXPECT_EQ(Verdict(), resultatIncompris);
  EXPECT_EQ(Essai(), 1);
  Modifier();
  Repondre("28,3");
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 4);
}

// 529 : AB = 5, hauteur 3,6, AC = 4,4 (tirages 10, 3, 1) ; 530 : AB = 5,
// hauteur 3,6, angle 64° (tirages 10, 3, 8).
TEST_F(AiresMesureesCh12, TriangleConstruitAvecSonAire) {
  Ouvrir(529, {10, 3, 1});
  EXPECT_TRUE(Contient(TexteEnonce(), "AB = 5  ;  AC = 4,4  ; aire de ABC : 9.")) << TexteEnonce();
  EXPECT_EQ(Figure()->outils[1].genre, typeOutilCompas);
  EXPECT_EQ(Figure()->outils[2].genre, typeOutilEquerreGraduee);
  Placer(FigureJusteConstructionCh12(Figure(), 529));
  Valider();

  EXPECT_EQ(Verdict(), resultatJuste) << TexteSolution();
  EXPECT_EQ(Points(), 3);
  EXPECT_TRUE(Contient(TexteSolution(), "Le triangle respecte correctement les conditions demandées."));
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exo5ch12_triangle_aire_construit");

  Ouvrir(530, {10, 3, 8});
  EXPECT_TRUE(Contient(TexteEnonce(), "AB = 5 ; $3BAC$1 = 64° ; aire de ABC : 9.")) << TexteEnonce();
  Placer(FigureJusteConstructionCh12(Figure(), 530));
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste) << TexteSolution();
}

// Les tolérances, sur le triangle posé exactement (PlacerPoint) : la hauteur à
// 0,1 près passe, à 0,2 près non ; l'angle à 0,2° passe, à 0,3° non.
TEST_F(AiresMesureesCh12, ToleranceDeChaqueCondition) {
  struct Tcas {
    int exercice;
    double ecartHauteur, ecartAngle;
    const char* ligne;  // la seule ligne écrite ; nullptr : juste
  };
  const Tcas cas[] = {
      {529, 0.1, 0, nullptr},
      {529, 0.2, 0, "La hauteur issue de C, à calculer, a été mal respectée."},
      {530, 0, 0.2, nullptr},
      {530, 0, 0.3, "L'angle $3BAC$1 demandé a été mal respecté."},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(std::to_string(k.exercice) + " " + std::to_string(k.ecartHauteur + k.ecartAngle));
    Ouvrir(k.exercice, {10, 3, k.exercice == 529 ? 1 : 8});
    Tzone* z = Figure();
    PlacerPoint(z, "B", 1, -4);
    const double h = 3.6 + k.ecartHauteur, pi = std::acos(-1.0);
    // 529 : AC gardé à 4,4 ; 530 : la hauteur gardée, l'angle décalé.
    const double x = k.exercice == 529 ? std::sqrt(4.4 * 4.4 - h * h) : h / std::tan((64 + k.ecartAngle) * pi / 180);
    PlacerPoint(z, "C", -4 + x, -4 + h);
    Valider();
    if (!k.ligne) {
      EXPECT_EQ(Verdict(), resultatJuste) << TexteSolution();
      continue;
    }
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_TRUE(Contient(TexteSolution(), k.ligne)) << TexteSolution();
    EXPECT_FALSE(Contient(TexteSolution(), "La longueur AB"));
  }
}

// Tout faux : les trois lignes dans l'ordre ; B posé sur A ne casse rien.
TEST_F(AiresMesureesCh12, TroisConditionsFaussesDansLOrdre) {
  Ouvrir(530, {10, 3, 8});
  DeplacerPoint("B", -4, -4);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  const std::string s = TexteSolution();
  const size_t ab = s.find("La longueur AB demandée a été mal respectée."),
               angle = s.find("L'angle $3BAC$1 demandé a été mal respecté."),
               hauteur = s.find("La hauteur issue de C, à calculer, a été mal respectée.");
  ASSERT_NE(hauteur, std::string::npos) << s;
  EXPECT_LT(ab, angle);
  EXPECT_LT(angle, hauteur);
  for (int d = 1; d <= 3; ++d) EXPECT_EQ(Figure()->drapeaux[d], 0);
  EXPECT_TRUE(f->BoutonReessayer->Visible());
  EXPECT_FALSE(f->BoutonSolution->Visible());
}

}  // namespace
