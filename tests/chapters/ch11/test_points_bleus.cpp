// Chapitre 11, les points bleus glissés sur le quadrillage : compléter la
// perspective (453), réaliser un patron (457), situer un segment sur un
// patron (458). Chaque face fausse est nommée ; juste, les carrés s'effacent.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "ch11_banc_solides_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/objets.h"

namespace {

class PointsBleusCh11 : public FigureCh11 {
 protected:
  using FigureCh11::Poser;
  double X(const char* p) const { return AbscisseObjet(Figure(), p); }
  double Y(const char* p) const { return OrdonneeObjet(Figure(), p); }
  void Poser(const char* p, const char* cible) { DeplacerPoint(p, X(cible), Y(cible)); }
  int Taille(const char* p) const { return Nomme(p)->epaisseur; }
  void PoserJuste() { Poser(FigureJusteCh11(Figure(), c.exercice)); }
};

// Les places justes de la première question : chacune le quatrième sommet d'un parallélogramme.
TEST_F(PointsBleusCh11, PerspectiveSommetsJustes) {
  const struct {
    int question;
    double d[2], e[2], g[2], h[2];
  } cas[] = {{1, {5, 4}, {8, -6}, {-7, -5}, {5, -5}},
             {2, {1, 5}, {-4, -6}, {7, -4}, {1, -4}},
             {3, {-4, -5}, {-8, 6}, {6, 4}, {-4, 4}}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.question);
    OuvrirQuestion(453, k.question);
    for (const auto& [nom, p] : {std::pair{"D0", k.d}, std::pair{"E0", k.e}, std::pair{"G0", k.g}, std::pair{"H0", k.h}}) {
      EXPECT_DOUBLE_EQ(X(nom), p[0]) << nom;
      EXPECT_DOUBLE_EQ(Y(nom), p[1]) << nom;
    }
  }
}

TEST_F(PointsBleusCh11, PerspectiveFacesFaussesNommees) {
  Ouvrir(453);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(TexteSolution(),
            "La face avant verte n'est pas un rectangle.\n"
            "La face horizontale visible jaune n'est pas un parallélogramme.\n"
            "La face verticale visible bleue n'est pas un parallélogramme.\n");
  // Les faces visibles justes : seule la face cachée est en cause.
  Modifier();
  Poser("E", "E0");
  Poser("D", "D0");
  Poser("G", "G0");
  Valider();
  EXPECT_EQ(TexteSolution(), "La face arrière cachée n'est pas un rectangle.\n");
  Modifier();
  Poser("H", "H0");
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  for (const char* p : {"D", "E", "G", "H"}) EXPECT_EQ(Taille(p), 0) << p;
  EXPECT_NE(TexteSolution().find("Le parallélépipède rectangle est bien représenté."), std::string::npos);
}

TEST_F(PointsBleusCh11, PatronDimensionsEtFaces) {
  Ouvrir(457);
  EXPECT_NE(TexteEnonce().find("dimensions 2, 3 et 4."), std::string::npos);
  Valider();
  EXPECT_EQ(TexteSolution(),
            "La face rose est fausse.\nLa face rouge est fausse.\nLa face verte est fausse.\nLa face jaune est fausse.\n");
  // Seul F à côté de sa place : seule la face bleu clair.
  Modifier();
  PoserJuste();
  DeplacerPoint("F", X("F0") + 1, Y("F0"));
  Valider();
  EXPECT_EQ(TexteSolution(), "La face bleu clair est fausse.\n");
  Modifier();
  Poser("F", "F0");
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 3);  // troisième essai
  EXPECT_EQ(Taille("K"), 0);

  // Question 2 : K0 au bord de la plage des points bleus, atteignable.
  OuvrirQuestion(457, 2);
  EXPECT_NE(TexteEnonce().find("dimensions 3, 5 et 6."), std::string::npos);
  EXPECT_DOUBLE_EQ(X("K0"), 9);
  EXPECT_DOUBLE_EQ(Y("K0"), 3);
  PoserJuste();
  EXPECT_DOUBLE_EQ(X("K"), 9);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 5);
}

TEST_F(PointsBleusCh11, SegmentSurLePatron) {
  // Question 1 : la diagonale [BF] va de B à L sur le patron, dans un sens ou dans l'autre.
  const struct {
    const char *o, *p;
    bool juste;
  } cas[] = {{"B", "L", true}, {"L", "B", true}, {"C", "K", false}};
  for (const auto& k : cas) {
    SCOPED_TRACE(std::string(k.o) + k.p);
    Ouvrir(458);
    EXPECT_NE(TexteEnonce().find("Placer sur le patron le segment bleu visible sur"), std::string::npos);
    Poser("O", k.o);
    Poser("P", k.p);
    Valider();
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_NE(TexteSolution().find(k.juste ? "Le segment est bien placé." : "Le segment est mal placé."),
              std::string::npos);
  }
}

TEST_F(PointsBleusCh11, SegmentCiblesDansLaPlage) {
  const char* cibles[4][2] = {{"B", "L"}, {"D", "M"}, {"H", "F"}, {"E", "G"}};
  for (int q = 1; q <= 4; ++q) {
    SCOPED_TRACE(q);
    OuvrirQuestion(458, q);
    EXPECT_TRUE(PointsConfondus(c.zoneFigureEnonce, "O1", cibles[q - 1][0]));
    EXPECT_TRUE(PointsConfondus(c.zoneFigureEnonce, "P1", cibles[q - 1][1]));
    for (const char* p : {"O1", "P1"}) {
      EXPECT_LE(std::abs(X(p)), 9);
      EXPECT_LE(std::abs(Y(p)), 9);
    }
  }
  // Un point bleu ne quitte pas le quadrillage, même tiré au-delà.
  DeplacerPoint("O", 9.6, -9.6);
  EXPECT_DOUBLE_EQ(X("O"), 9);
  EXPECT_DOUBLE_EQ(Y("O"), -9);
}

}  // namespace
