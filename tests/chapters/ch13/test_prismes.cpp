// Chapitre 13, les prismes sur quadrillage, par une figure ou par un patron
// (exercices 567 à 569), sur la vraie fiche.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ch13_de_test.h"
#include "page_engine/nombres.h"
#include "page_engine/prisme_grille.h"

namespace {

class PrismesCh13 : public ExerciceCh13 {
 protected:
  double X(const char* p) const { return AbscisseObjet(Figure(), p); }
  double Y(const char* p) const { return OrdonneeObjet(Figure(), p); }
};

TEST_F(PrismesCh13, PrismeFigeSurLeQuadrillage) {
  struct Tcas {
    int question, cases;
    const char* volume;
  };
  const Tcas cas[] = {{1, 16, "144"}, {2, 17, "136"}, {3, 30, "300"}};
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.question);
    OuvrirQuestion(567, k.question);
    const TobjetPrisme* p = PrismeDe(Figure());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(NombreCasesBase(*p), k.cases);
    // L'élève clique partout sur la figure : le prisme ne change pas.
    for (int px = 5; px < f->zoneFigureEnonce->Largeur(); px += 12)
      for (int py = 5; py < f->zoneFigureEnonce->Hauteur(); py += 12) SimulerClic(*f->zoneFigureEnonce, px, py);
    Tapplication::TraiterMessages();
    EXPECT_EQ(NombreCasesBase(*p), k.cases);
    Repondre({k.volume});
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
    EXPECT_TRUE(Contient(TexteSolution(), "En comptant les carreaux sur la base visible,\n"
                                          "on trouve une aire de base égale à " +
                                              std::to_string(k.cases) + ".\n"));
    EXPECT_EQ(Figure()->valeurs[1], k.cases);
  }
  OuvrirQuestion(567, 2);
  FauxPuisJuste({"128"}, {"136"});
  EXPECT_TRUE(Contient(TexteSolution(), "Ce qui donne un volume de : 17 $* 8 = 136\n"));
  Capturer("exercice_567_2_solution");
}

TEST_F(PrismesCh13, PrismesDonnesParUneFigure) {
  struct Tcas {
    int question;
    double largeur;
    const char* ligne2;
    const char* juste;
    const char* faux;
    const char* derniere;  // la dernière ligne de la solution
  };
  const Tcas cas[] = {
      {1, 31.5, "Calculer le volume du prisme ci$-contre.", "72", "36", "Volume : 72  (6 $* 12)."},
      {2, 35, "Quel est le volume en m$03$1 d'un prisme droit", "120", "240", "Volume : 120 m$03$1  (8 $* 15)."},
      {3, 35.5, "Quel est le volume en dm$03$1 d'un prisme droit", "24", "240",
       "Volume : 24 dm$03$1  (24 cm = 2,4 dm ; 10 $* 2,4 = 24)."},
      {4, 36.5, "Quel est le volume en cm$03$1 d'un prisme droit", "28,08", "56,16",
       "Volume : 28,08 cm$03$1  ( 5,4 $* 5,2 = 28,08)."},
      {5, 31, "Quel est le volume en cm$03$1 d'un prisme", "240", "336", "Volume : 240 cm$03$1  ( 30 $* 8 )."},
      // Les données en mm, le volume en cm³.
      {6, 32, "Quel est le volume en $gcm$03$1$N d'un prisme", "1,344", "1344",
       "Volume : 1,344 cm$03$1  ( 38,4 $* 35 = 1344  ;  1344 mm$03$1 = 1,344 cm$03$1 )."},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.question);
    OuvrirQuestion(568, k.question);
    EXPECT_EQ(c.baremeQuestion, 3);
    EXPECT_EQ(CalculatriceMontree(), k.question == 6);
    EXPECT_EQ(CadreEnonce().second, k.largeur);
    EXPECT_TRUE(Contient(TexteEnonce(), std::string(k.ligne2) + "\n"));
    Capturer("exercice_568_" + std::to_string(k.question));
    FauxPuisJuste({k.faux}, {k.juste});
    EXPECT_EQ(Points(), 1);
    EXPECT_TRUE(Contient(TexteSolution(), std::string(k.derniere) + "\n"));
  }
  // La face avant du prisme de la question 1 est peinte en vert pâle.
  OuvrirQuestion(568, 1);
  EXPECT_EQ(CouleurEn(1, -2), TCouleur{0xE0FFE0});
  // Le triangle de la question 2 a son angle de 45° marqué en B (3, -3) :
  // l'arc de rayon 0,5 passe dans le triangle, pas de l'autre côté de B.
  OuvrirQuestion(568, 2);
  const double pi = std::acos(-1.0);
  EXPECT_TRUE(TraitPres(3 + 0.5 * std::cos(pi * 157.5 / 180), -3 + 0.5 * std::sin(pi * 157.5 / 180), clNoir));
  EXPECT_FALSE(TraitPres(3 + 0.5 * std::cos(-pi * 22.5 / 180), -3 + 0.5 * std::sin(-pi * 22.5 / 180), clNoir));
}

// Le patron tiré : b = 5, t = 3, h = 4, le sommet C en x = -3.
TEST_F(PrismesCh13, PatronTireAuHasard) {
  Ouvrir(569, {0, 1, 0, 1});
  EXPECT_TRUE(CalculatriceMontree());
  EXPECT_TRUE(Contient(TexteEnonce(), "b. Calculer l'aire d'une base du prisme.\nc. Calculer le volume du prisme.\n"));
  EXPECT_TRUE(Contient(TexteEnonce(), "Remarque : les données sont choisies au hasard :\n"));
  // Le patron : ABED de côtés b et h, la base DEF image de ABC, les faces
  // latérales larges de AC et de BC.
  EXPECT_EQ(X("B") - X("A"), 5);
  EXPECT_EQ(Y("C") - Y("A"), 3);
  EXPECT_EQ(Y("A") - Y("D"), 4);
  EXPECT_NEAR(X("E"), 0, 1e-9);
  EXPECT_NEAR(Y("E"), -1, 1e-9);
  EXPECT_NEAR(X("F"), -3, 1e-9);
  EXPECT_NEAR(Y("F"), -4, 1e-9);
  const double ac = std::hypot(2, 3), bc = std::hypot(3, 3);
  EXPECT_NEAR(X("A") - X("I"), ac, 1e-9);
  EXPECT_NEAR(Y("J"), -1, 1e-9);
  EXPECT_NEAR(X("H") - X("B"), bc, 1e-9);
  EXPECT_NEAR(X("G"), X("H"), 1e-9);
  EXPECT_NEAR(Y("G"), -1, 1e-9);
  Capturer("exercice_569_5_3");
  // Une aire de base impaire : 7,5, et le volume 30.
  Repondre({"4", "7,5", "30"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  EXPECT_TRUE(Contient(TexteSolution(), "a. Hauteur du prisme (visible sur les faces latérales) : 4.\n"
                                        "b. Aire d'une base triangulaire : 7,5.\n"
                                        "c. Volume du prisme : 7,5*4 = 30.\n"));
}

TEST_F(PrismesCh13, PatronUneReponseFausseSeDitSurSonChamp) {
  Ouvrir(569, {9, 4, 8, 11});  // b = 14, t = 6, h = 12, x = 7 : le patron déborde de la vue
  EXPECT_EQ(c.valeursAttendues[2], 42);
  Capturer("exercice_569_14_6");
  // La base entière prise pour l'aire : b faux, et c avec lui.
  Repondre({"12", "84", "1008"});
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse  $gb$N  est fausse."));
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse  $gc$N  est fausse."));
  EXPECT_FALSE(Contient(TexteSolution(), "La réponse  $ga$N  est fausse."));
  Modifier();
  Repondre({"12", "42", "504"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 0);
}

}  // namespace
