// Chapitre 8, 309 et 310 : reconnaître la nature d'un quadrilatère tiré au
// hasard (une case), compléter un quadrilatère sur la grille de points lettrés.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "ch08_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class Exo309 : public ExerciceCh08 {
 protected:
  double D(const char* a, const char* b) const { return DistancePoints(Figure(), a, b); }
};

// Chaque forme une fois dans la série, quel que soit l'ordre tiré ; une case
// juste rapporte le point, une autre rien, au clic.
TEST_F(Exo309, ChaqueFormeUneFoisParSerie) {
  for (uint32_t graine : {1u, 7u, 12u}) {
    SemerHasard(graine);
    Ouvrir(309);
    std::set<int> vues;
    for (int q = 1; q <= 5; ++q) {
      SCOPED_TRACE("graine " + std::to_string(graine) + ", question " + std::to_string(q));
      ASSERT_EQ(c.question, q);
      vues.insert(c.caseJuste);
      const bool juste = q % 2 == 1;
      CliquerCase(juste ? c.caseJuste : c.caseJuste % 5 + 1);
      ASSERT_TRUE(Terminee());
      EXPECT_EQ(Verdict(), juste ? resultatJuste : resultatFaux);
      EXPECT_EQ(Points(), juste ? 1 : 0);
      if (q < 5) QuestionSuivante();
    }
    EXPECT_EQ(vues, (std::set<int>{1, 2, 3, 4, 5}));
  }
}

// L'ordre est tiré de nouveau au début de chaque série.
TEST_F(Exo309, OrdreTireAChaqueSerie) {
  Ouvrir(309, {4, 0, 0, 0});
  EXPECT_EQ(c.caseJuste, 5);
  Ouvrir(309, {0, 0, 0, 0});
  EXPECT_EQ(c.caseJuste, 1);
  Ouvrir(309, {2, 0, 0, 0});
  EXPECT_EQ(c.caseJuste, 3);
}

// Les figures tirées : diagonales, angles et codages de chaque forme.
TEST_F(Exo309, FiguresEtCodages) {
  // Rectangle : l'angle des diagonales 40 + 10, tourné de 30 degrés.
  Ouvrir(309, {2, 0, 0, 0, 30, 10});
  ASSERT_EQ(c.caseJuste, 3);
  EXPECT_NEAR(MesurerAngle(Figure(), "A", "O", "B"), 50, 1e-9);
  EXPECT_NEAR(D("A", "C"), 6, 1e-9);
  EXPECT_NEAR(D("B", "D"), 6, 1e-9);
  EXPECT_NEAR(MesurerAngle(Figure(), "A", "O", "I"), 30, 1e-9);
  for (const char* m : {"m1", "m12", "m13", "m14"}) EXPECT_TRUE(Visible(m)) << m;
  EXPECT_EQ(Nomme("m2_4"), nullptr);
  for (const char* p : {"A", "B", "C", "D", "O", "I"}) EXPECT_FALSE(Visible(p)) << p;
  EXPECT_TRUE(Visible("p1"));
  CliquerCase(3);
  EXPECT_EQ(TexteSolution(), "Le quadrilatère est un rectangle non carré.\n");

  // Autre : ni angle droit ni codage.
  Ouvrir(309, {4, 0, 0, 0, 0, 39, 19, 19, 19});
  ASSERT_EQ(c.caseJuste, 5);
  EXPECT_NEAR(MesurerAngle(Figure(), "A", "O", "B"), 79, 1e-9);
  EXPECT_NEAR(D("O", "C") / D("O", "A"), 1.39, 1e-9);
  EXPECT_NEAR(D("O", "D") / D("O", "B"), 1.39, 1e-9);
  EXPECT_EQ(Nomme("m1"), nullptr);
  EXPECT_EQ(Nomme("m2_4"), nullptr);

  // Cerf-volant : diagonales perpendiculaires, OD = OB, OC au-delà de OA ;
  // un trait sur [BC] et [DC], deux sur [AB] et [AD].
  Ouvrir(309, {0, 0, 0, 0, 0, 5, 10});
  ASSERT_EQ(c.caseJuste, 1);
  EXPECT_NEAR(MesurerAngle(Figure(), "A", "O", "B"), 90, 1e-9);
  EXPECT_NEAR(D("O", "B"), 3 * 0.65, 1e-9);
  EXPECT_NEAR(D("O", "D"), D("O", "B"), 1e-9);
  EXPECT_NEAR(D("O", "C"), 3 * 1.3, 1e-9);
  // Un codage double a un second trait (son point « _6 »), un simple non.
  for (const char* m : {"m2", "m22", "m23", "m24"}) EXPECT_NE(Nomme(std::string(m) + "_4"), nullptr) << m;
  EXPECT_NE(Nomme("m2_6"), nullptr);
  EXPECT_EQ(Nomme("m22_6"), nullptr);
  EXPECT_EQ(Nomme("m23_6"), nullptr);
  EXPECT_NE(Nomme("m24_6"), nullptr);
  EXPECT_EQ(Nomme("m1"), nullptr);
  CliquerCase(2);
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(TexteSolution(), "Le quadrilatère est un cerf$-volant.\n");
}

class Exo310 : public ExerciceCh08 {};

// La lettre qui complète chaque quadrilatère ; le quadrilatère ne se montre
// qu'avec la solution.
TEST_F(Exo310, LettreAttendueEtQuadrilatereMontre) {
  const struct {
    const char* ligne4;
    const char* juste;
    const char* fausse;
    const char* solution;
  } cas[] = {
      {"UKE... soit un cerf$-volant.", "W", "Y", "Le quadrilatère UKEW est bien un cerf$-volant."},
      {"LHT... soit un rectangle.", "X", "R", "Le quadrilatère LHTX est bien un rectangle."},
      {"SVM... soit un losange.", "J", "A", "Le quadrilatère SVMJ est bien un losange."},
      {"TVF... soit un carré.", "D", "E", "Le quadrilatère TVFD est bien un carré."},
  };
  for (int q = 1; q <= 4; ++q) {
    const auto& e = cas[q - 1];
    SCOPED_TRACE("question " + std::to_string(q));
    OuvrirQuestion(310, q);
    EXPECT_TRUE(Contient(TexteEnonce(), e.ligne4));
    EXPECT_FALSE(Visible("p1"));
    EXPECT_TRUE(Visible("Y"));
    Taper(1, e.fausse);
    Entree();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_FALSE(Visible("p1"));
    Modifier();
    Taper(1, e.juste);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 0);  // le barème de 1, moins 2 par essai de plus, ramené à 0
    EXPECT_TRUE(Visible("p1"));
    EXPECT_TRUE(Contient(TexteSolution(), e.solution));
  }
  Ouvrir(310);
  Taper(1, "W");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
}

}  // namespace
