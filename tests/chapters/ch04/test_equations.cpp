// Chapitre 4, « Équations » : le calcul qui résout l'équation, résoudre,
// petits problèmes, et le rectangle au point mobile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captures.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/peinture.h"
#include "platform/canevas.h"

namespace {

class EquationsCh04 : public ExerciceDeTest {
 protected:
  void SetUp() override {
    ExerciceDeTest::SetUp();
    OuvrirClasseur(f->PageExercice);
  }
  std::string Legende(int k) { return std::string(c.etiquettesCases[c.cases[k].etiquette].texte); }
  void Repondre(std::initializer_list<const char*> reponses) {
    int k = 1;
    for (const char* r : reponses) Taper(k++, r);
    Entree();
  }
  // Le dernier texte de la solution et sa hauteur en pixels.
  const Tobjet* DernierTexteSolution() {
    const Tobjet* r = nullptr;
    for (int i = 1; i <= c.zoneTexteSolution->nbObjets; ++i)
      if (const Tobjet* o = Objet(c.zoneTexteSolution, i); o->genre == genreTexte) r = o;
    return r;
  }
};

TEST_F(EquationsCh04, LeCalculAuxNombresEchanges) {
  // Question 4 : x * 63 = 7 se résout par 7 / 63, la sixième case.
  OuvrirQuestion(179, 4);
  EXPECT_EQ(Titre(), std::string(18, ' ') + "De l'équation au calcul (4/12)");
  EXPECT_EQ(c.coursARevoir, 1039);
  EXPECT_TRUE(Contient(TexteEnonce(), "L'équation   x * 63 = 7\nest résolue par le calcul ...\n"));
  const std::vector<std::string> legendes = {"x = 63 + 7",   "x = 63 - 7", "x = 7 - 63",
                                              "x = 63 $x 7", "x = 63 / 7", "x = 7 / 63"};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(Legende(k), legendes[k - 1]) << k;
  // Deux lignes de trois cases.
  EXPECT_EQ(c.cases[3].haut, c.cases[1].haut);
  EXPECT_LT(c.cases[1].bas, c.cases[4].haut);
  CliquerCase(6);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 1);
  EXPECT_EQ(TexteSolution(), "x = 7 / 63\n");

  // Question 8 : 47 / x = 51 aussi ; la troisième case (b - a) cliquée à tort.
  OuvrirQuestion(179, 8);
  EXPECT_EQ(Legende(3), "x = 47 - 51");
  CliquerCase(3);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(TexteSolution(), "x = 47 / 51\n");
}

TEST_F(EquationsCh04, VirguleOuPointPourLaSolution) {
  const struct {
    int exercice, question;
    const char* tape;
    int points;
    const char* derniere;
  } cas[] = {
      {180, 7, "15,7", 1, "x = 19,1 - 3,4 = 15,7"},
      {180, 7, "15.7", 1, "x = 19,1 - 3,4 = 15,7"},
      {181, 1, "0,3", 2, "x = 2,1 / 7 = 0,3"},
      {181, 1, "0.3", 2, "x = 2,1 / 7 = 0,3"},
      {181, 5, "30", 2, "x = $F36;1,2; = $F360; 12; = 30"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::string(k.tape));
    OuvrirQuestion(k.exercice, k.question);
    Repondre({k.tape});
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), k.points);
    EXPECT_EQ(DernierTexteSolution()->texte, k.derniere);
  }
  // La fraction de la question 5 de 181 descend à la ligne 5.
  EXPECT_DOUBLE_EQ(DernierTexteSolution()->y, 5 * 18);
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Résoudre une équation avec la distributivité (5/5)");
  OuvrirQuestion(180, 7);
  Repondre({"15,8"});
  EXPECT_EQ(Verdict(), resultatFaux);
}

TEST_F(EquationsCh04, LesPetitsProblemesEtLeurDerniereLigne) {
  const struct {
    int noeud;
    const char* reponse;
    const char* titre;
    double derniereLigne;  // la ligne commune, une ligne sous la dernière
  } cas[] = {
      {182, "23", "Petit problème 1", 5.5},
      {183, "7", "Petit problème 2", 6.5},
      {184, "424", "Petit problème 3", 7.5},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.noeud);
    Ouvrir(k.noeud);
    EXPECT_EQ(Titre(), std::string(18, ' ') + k.titre);
    EXPECT_EQ(c.coursARevoir, 1041);
    Repondre({k.reponse});
    EXPECT_EQ(Points(), 1);
    const Tobjet* derniere = DernierTexteSolution();
    ASSERT_NE(derniere, nullptr);
    EXPECT_EQ(derniere->texte, "On peut aussi trouver l'opération à faire sans poser d'équation.");
    // EcrireSolution place sa ligne L à L x 18 pixels.
    EXPECT_DOUBLE_EQ(derniere->y, k.derniereLigne * 18);
  }
}

TEST_F(EquationsCh04, LeRectangleDeuxExpressionsEtUneValeur) {
  const struct {
    const char* a;
    const char* b;
    const char* c;
    unsigned char verdictA, verdictC;
  } cas[] = {
      {"6x", "4x", "3,2", resultatJuste, resultatJuste},
      {"6 * x", "x*4", "3.2", resultatJuste, resultatJuste},
      {"3x+3x", "4x", "3,2", resultatIncomplet, resultatJuste},  // peut être réduite
      {"6(x)", "4x", "3,2", resultatIncomplet, resultatJuste},   // sans parenthèses
      {"6", "4x", "3,2", resultatFaux, resultatJuste},
      {"6y", "4x", "3,2", resultatIncompris, resultatJuste},
      {"6x", "4x", "3", resultatJuste, resultatFaux},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::string(k.a) + " " + k.c);
    Ouvrir(185);
    Repondre({k.a, k.b, k.c});
    EXPECT_EQ(c.resultatsReponses[1], k.verdictA);
    if (k.verdictA != resultatIncompris) {
      EXPECT_EQ(c.resultatsReponses[3], k.verdictC);
    }
    EXPECT_EQ(Terminee(), k.verdictA == resultatJuste && k.verdictC == resultatJuste);
  }
  EXPECT_EQ(Points(), 0);  // la dernière : c faux
  Ouvrir(185);
  Repondre({"6x", "4x", "3,2"});
  EXPECT_EQ(Points(), 5);
  EXPECT_TRUE(Contient(TexteSolution(), "La solution est x = 3,2."));
  EXPECT_TRUE(Contient(TexteEnonce(), "côtés du rectangle ABCD tels que : DM = DN = x cm."));
}

// Les sommets du polygone plein dessiné en aqua, en pixels.
std::vector<int> DomaineColore(const TcanevasEnregistreur& canevas) {
  for (const TappelCanevas& a : canevas.Appels("Polygone"))
    if (a.pinceau.couleur == clAqua && a.pinceau.style == bsPlein) return a.arguments;
  return {};
}

TEST_F(EquationsCh04, MGlisseSurADEtNLeSuit) {
  Ouvrir(185);
  Tzone* z = c.zoneFigureEnonce;
  // La figure : 1,25 fois plus large que haute, l'échelle divisée par 1,1.
  EXPECT_EQ(z->largeur, int(z->hauteur * 1.25 + 0.5));
  EXPECT_DOUBLE_EQ(z->echelle, std::min(z->largeur, z->hauteur) / 10.0 / 1.1);
  EXPECT_DOUBLE_EQ(AbscisseObjet(z, "N"), -3);  // DN = DM = 3 au départ
  EnregistrerCapture(CapturerControle(*f->zoneFigureEnonce), "exercice_185_figure");

  DeplacerPoint("M", -4, 2);  // l'abscisse reste -6
  EXPECT_DOUBLE_EQ(AbscisseObjet(z, "M"), -6);
  EXPECT_NEAR(OrdonneeObjet(z, "M"), 2, 1e-9);
  EXPECT_NEAR(AbscisseObjet(z, "N"), 0, 1e-9);
  EXPECT_NEAR(OrdonneeObjet(z, "N"), -4, 1e-9);
  // Le domaine coloré B M D N passe par les nouvelles places.
  TcanevasEnregistreur canevas;
  DessinerZone(z, canevas);
  const std::vector<int> p = DomaineColore(canevas);
  ASSERT_GE(p.size(), 8u);
  EXPECT_EQ(p[2], ZoneVersPixelX(z, -6));
  EXPECT_EQ(p[3], ZoneVersPixelY(z, 2));
  EXPECT_EQ(p[6], ZoneVersPixelX(z, 0));
  EXPECT_EQ(p[7], ZoneVersPixelY(z, -4));
  // Au-delà du rectangle, M s'arrête en A ; sur D, le domaine s'aplatit sans dommage.
  DeplacerPoint("M", -6, 9);
  EXPECT_NEAR(OrdonneeObjet(z, "M"), 4, 1e-9);
  EXPECT_NEAR(AbscisseObjet(z, "N"), 2, 1e-9);
  DeplacerPoint("M", -6, -7);
  EXPECT_NEAR(OrdonneeObjet(z, "M"), -4, 1e-9);
  TcanevasEnregistreur aplati;
  DessinerZone(z, aplati);
  // Les réponses attendues n'ont pas bougé.
  Repondre({"6x", "4x", "3,2"});
  EXPECT_EQ(Points(), 5);
  // La question finie, la figure est figée : M ne bouge plus.
  DeplacerPoint("M", -6, 0);
  EXPECT_NEAR(OrdonneeObjet(z, "M"), -4, 1e-9);
}

}  // namespace
