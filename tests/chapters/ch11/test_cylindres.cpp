// Chapitre 11, cylindres de révolution : le rectangle qui tourne (486, réponses
// tapées) et le cylindre à compléter en perspective (487, 488, points glissés).
#include <gtest/gtest.h>

#include <string>

#include "ch11_banc_solides_de_test.h"
#include "page_engine/objets.h"
#include "page_engine/primitives.h"

namespace {

class CylindresCh11 : public FigureCh11 {
 protected:
  void Repondre(const std::string& a, const std::string& b) {
    Taper(1, a);
    Taper(2, b);
    Valider();
  }
  const std::vector<const char*> cylindre = {"E0", "E1", "rct", "E2", "E3", "E4", "[H1H2]", "[H3H4]"};
};

// Par axe : rayon et hauteur attendus, la ligne de la solution, les côtés du
// rectangle que le cylindre cache, la moitié pleine de la première base.
TEST_F(CylindresCh11, RectangleTournant) {
  const struct {
    const char* rayon;
    const char* hauteur;
    const char* solution;
    std::vector<const char*> caches;
    int moitiePleine;
  } axes[] = {
      {"8", "6", "Rayon : AB = 8 cm          Hauteur : AD = 6 cm", {"[BC]", "[CD]"}, demiEllipseBas},
      {"4", "6", "Rayon : AI = 4 cm          Hauteur : AD = 6 cm", {"[CD]"}, demiEllipseBas},
      {"6", "8", "Rayon : BC = 6 cm          Hauteur : DC = 8 cm", {"[AB]", "[DA]"}, demiEllipseGauche},
      {"3", "8", "Rayon : BJ = 3 cm          Hauteur : AB = 8 cm", {"[DA]"}, demiEllipseGauche},
  };
  for (int q = 1; q <= 4; ++q) {
    SCOPED_TRACE(q);
    const auto& a = axes[q - 1];
    OuvrirQuestion(486, q);
    EXPECT_EQ(c.baremeQuestion, 3);
    EXPECT_EQ(c.coursARevoir, 1113);
    EXPECT_TRUE(EnonceContient(" I, J, K et L sont les milieux respectifs des segments [AB],\n"));
    EXPECT_TRUE(EnonceContient("a. du rayon         b. de la hauteur.\n"));
    // Pendant la question, l'axe seul : le cylindre attend la solution.
    for (const char* nom : cylindre) EXPECT_FALSE(Visible(nom)) << nom;
    EXPECT_TRUE(Visible("(O1O2)"));
    EXPECT_EQ(Nomme("E3")->cote, a.moitiePleine);
    // Le rayon et la hauteur échangés sont faux.
    Repondre(a.hauteur, a.rayon);
    EXPECT_EQ(Verdict(), resultatFaux);
    Modifier();
    Repondre(a.rayon, a.hauteur);
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 1);
    EXPECT_TRUE(SolutionContient(a.solution));
    for (const char* nom : cylindre) EXPECT_TRUE(Visible(nom)) << nom;
    EXPECT_EQ(Nomme("rct2")->remplissage, remplissageHachuresMontantes);
    for (const char* cote : {"[AB]", "[BC]", "[CD]", "[DA]"}) {
      bool cache = false;
      for (const char* k : a.caches) cache = cache || std::string(k) == cote;
      EXPECT_EQ(Nomme(cote)->styleTrait, cache ? styleTraitPointille : styleTraitPlein) << cote;
    }
    EXPECT_EQ(Nomme("[IK]")->styleTrait, styleTraitPointille);
    if (q == 3) Capturer("exo5ch11_rectangle_tournant_solution");
  }
  // Question 2 : la longueur du rectangle n'est pas le rayon.
  OuvrirQuestion(486, 2);
  Repondre("8", "6");
  EXPECT_EQ(Verdict(), resultatFaux);
}

// 487 : le coin de la base visible dans chacun des quatre coins de sa boîte,
// le bord posé dans un sens ou dans l'autre.
TEST_F(CylindresCh11, HauteurDeFaceJuste) {
  const double coins[][2] = {{5, 7}, {-5, 7}, {5, 1}, {-5, 1}};
  for (const auto& coin : coins) {
    SCOPED_TRACE(coin[0] * 10 + coin[1]);
    Ouvrir(487);
    EXPECT_TRUE(EnonceContient("Placer les points bleus sur la figure de façon\n"
                               "que le cylindre soit correctement représenté.\n"));
    const bool sens = coin[1] > 5;
    Poser({{"O3", 0, 4}, {"C3", coin[0], coin[1]}, {"B3", -5, sens ? -5.0 : 4.0}, {"B4", -5, sens ? 4.0 : -5.0}});
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 4);
    EXPECT_FALSE(Visible("p1"));
    EXPECT_EQ(TexteSolution(), "Le cylindre de révolution est correctement représenté.\n");
  }
}

TEST_F(CylindresCh11, HauteurDeFaceFautes) {
  const struct {
    const char* cas;
    TfigureCh11 figure;
    const char* lignes;
  } cas[] = {
      // Autour d'un mauvais centre, largeur et hauteur ne s'expliquent pas.
      {"centre et bord faux", {{"O3", 1, 4}, {"C3", 9, 9}, {"B3", -5, -5}}, "Le bord gauche est mal représenté.\n"
                                                                             "Le centre de la base visible est mal placé.\n"},
      {"largeur fausse", {{"O3", 0, 4}, {"C3", 4, 7}, {"B3", -5, -5}, {"B4", -5, 4}},
       "La base visible a une largeur incorrecte.\n"},
      {"largeur et hauteur fausses", {{"O3", 0, 4}, {"C3", 4, 8}, {"B3", -5, -5}, {"B4", -5, 4}},
       "La base visible a une largeur incorrecte.\nLa base visible a une hauteur incorrecte.\n"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.cas);
    Ouvrir(487);
    Poser(k.figure);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(TexteSolution(), k.lignes);
    EXPECT_TRUE(Visible("p1"));
  }
  // Après une faute, la figure juste ne vaut plus que 3 points.
  Modifier();
  Poser({{"C3", 5, 7}});
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 3);
}

// 488 : le rayon de la base du fond vaut racine de 50 ; sur le quadrillage,
// C3 - O3 vaut (±5, ±5), (±1, ±7) ou (±7, ±1).
TEST_F(CylindresCh11, BaseDeFace) {
  const struct {
    const char* cas;
    TfigureCh11 figure;
    const char* lignes;
  } cas[] = {
      {"rayon (5, 5)", {{"O3", -2, -2}, {"C3", 3, 3}, {"B3", 7, -3}, {"B4", 3, -7}}, nullptr},
      {"rayon (-1, 7), bord retourné", {{"O3", -2, -2}, {"C3", -3, 5}, {"B3", 3, -7}, {"B4", 7, -3}}, nullptr},
      {"rayon (7, -1)", {{"O3", -2, -2}, {"C3", 5, -3}, {"B3", 7, -3}, {"B4", 3, -7}}, nullptr},
      {"bon cercle, mauvais centre", {{"O3", -1, -2}, {"C3", 4, 3}, {"B3", 7, -3}, {"B4", 3, -7}},
       "Le centre de la base visible est mal placé.\n"},
      {"rayon faux", {{"O3", -2, -2}, {"C3", 3, 2}, {"B3", 7, -3}, {"B4", 3, -7}},
       "Le rayon de la base visible est incorrect.\n"},
      {"rien de posé", {}, "Le bord inférieur est mal représenté.\nLe centre de la base visible est mal placé.\n"
                           "Le rayon de la base visible est incorrect.\n"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.cas);
    Ouvrir(488);
    EXPECT_EQ(c.coursARevoir, 1113);
    EXPECT_TRUE(Visible("O1"));
    EXPECT_TRUE(Visible("[B1D1]"));
    Poser(k.figure);
    Valider();
    if (!k.lignes) {
      EXPECT_EQ(Verdict(), resultatJuste);
      EXPECT_EQ(Points(), 4);
      EXPECT_FALSE(Visible("O1"));
      EXPECT_FALSE(Visible("[B1D1]"));
      EXPECT_EQ(TexteSolution(), "Le cylindre de révolution est correctement représenté.\n");
      continue;
    }
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(TexteSolution(), k.lignes);
  }
}

}  // namespace
