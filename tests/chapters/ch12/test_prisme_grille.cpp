// Chapitre 12, aire latérale sur le prisme du quadrillage : lire l'aire d'un
// prisme donné (536), créer un prisme en tirant sa hauteur (540), en cliquant
// sa base (541), ou les deux (542).
#include <gtest/gtest.h>

#include <string>

#include "ch12_prisme_de_test.h"
#include "reponses_tapees_de_test.h"

namespace {

class PrismeGrilleCh12 : public ExerciceCh05 {
 protected:
  Tzone* Figure() const { return c.zoneFigureEnonce; }
  TobjetPrisme& Prisme() const { return *PrismeDe(Figure()); }
  // Clique chacune des cases, qu'elle soit choisie ou non.
  void Cliquer(std::initializer_list<int> cases) {
    for (int n : cases) CliquerCasePrisme(*f->zoneFigureEnonce, Figure(), n);
  }
  void CliquerBase(int perimetre) {
    FormerBasePrisme(*f->zoneFigureEnonce, Figure(), BasePleineDePerimetre(perimetre));
  }
  void Tirer(double h) { TirerPoigneePrisme(*f->zoneFigureEnonce, Figure(), h); }
};

TEST_F(PrismeGrilleCh12, LeBancCliqueLesCasesVoulues) {
  Ouvrir(541, {23, 5});
  Cliquer({1, 12, 55, 100});
  EXPECT_EQ(NombreCasesBase(Prisme()), 4);
  for (int n : {1, 12, 55, 100}) EXPECT_TRUE(Prisme().basesChoisies.Contient(n)) << n;
}

// 536 : trois prismes donnés, la base et la hauteur figées ; 192 s'écrit
// aussi 192,0, une fraction n'est pas comprise.
TEST_F(PrismeGrilleCh12, LireLAireLaterale) {
  const struct {
    int cases, perimetre;
    double hauteur;
    const char* juste;
  } cas[] = {{16, 20, 9, "180"}, {17, 24, 8, "192,0"}, {30, 28, 10, "280"}};
  for (int q = 1; q <= 3; ++q) {
    SCOPED_TRACE(q);
    OuvrirQuestion(536, q);
    EXPECT_EQ(NombreCasesBase(Prisme()), cas[q - 1].cases);
    EXPECT_EQ(PerimetreBase(Prisme()), cas[q - 1].perimetre);
    EXPECT_EQ(Prisme().hauteur, cas[q - 1].hauteur);
    Cliquer({1});
    Tirer(2);
    EXPECT_EQ(NombreCasesBase(Prisme()), cas[q - 1].cases);
    EXPECT_EQ(Prisme().hauteur, cas[q - 1].hauteur);
    if (q == 2) {
      Repondre({"384/2"});
      EXPECT_EQ(Verdict(), resultatIncompris);
      EXPECT_EQ(Essai(), 1);
      Modifier();
    }
    Repondre({cas[q - 1].juste});
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
    EXPECT_TRUE(Contient(TexteSolution(), "on trouve un périmètre de base égal à " +
                                              std::to_string(cas[q - 1].perimetre) + "."));
  }
}

// 540 question 2, hauteur attendue 4,3 : l'aire demandée 120,4 ; 4,4 écrit le
// calcul 28 × 4,4 = 123,2 et reste faux ; 4,3 est juste et fige la poignée.
TEST_F(PrismeGrilleCh12, TirerLaHauteur) {
  OuvrirQuestion(540, 2, {23});
  EXPECT_EQ(PerimetreBase(Prisme()), 28);
  EXPECT_FALSE(Prisme().basesModifiables);
  EXPECT_TRUE(Contient(TexteEnonce(), "latérale du prisme soit égale à 120,4."));
  Tirer(4.4);
  EXPECT_NEAR(Prisme().hauteur, 4.4, 1e-9);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "Ce qui donne une aire latérale de : 28 $* 4,4 = 123,2"));
  Modifier();
  Tirer(4.3);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  EXPECT_FALSE(Prisme().poigneeHauteur);
  EXPECT_TRUE(Contient(TexteSolution(), "28 $* 4,3 = 120,4"));
}

// 541, périmètre demandé 20 : un bloc 2 × 3 (périmètre 10) est faux, toute
// base pleine de périmètre 20 est juste ; deux morceaux ne comptent pas d'essai.
TEST_F(PrismeGrilleCh12, CliquerLaBase) {
  Ouvrir(541, {23, 5});
  EXPECT_EQ(Figure()->valeurs[4], 20);
  EXPECT_FALSE(Prisme().poigneeHauteur);
  EXPECT_TRUE(Contient(TexteEnonce(), "dont l'aire latérale soit égale à 86."));
  Valider();
  EXPECT_EQ(ImageVerdict(), f->ImageIncorrecte);
  EXPECT_TRUE(Contient(TexteSolution(), "Vous n'avez pas créé de prisme."));
  Modifier();
  Cliquer({1, 3});
  Valider();
  EXPECT_TRUE(Contient(TexteSolution(), "Vous avez créé plusieurs prismes."));
  EXPECT_EQ(ImageVerdict(), f->ImageIncorrecte);
  EXPECT_EQ(Essai(), 1);
  Modifier();
  Cliquer({3, 2, 11, 12, 13});
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "on trouve un périmètre de base égal à 10."));
  Modifier();
  CliquerBase(20);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  EXPECT_FALSE(Prisme().basesModifiables);
  // Une autre aire de base au même périmètre : juste aussi.
  Ouvrir(541, {23, 5});
  Cliquer({1, 2, 3, 4, 5, 6, 7, 8, 9});
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
}

// 542 avec les facteurs 3 et 20 (aire 60) : périmètre 12 et hauteur 5 est
// juste comme périmètre 20 et hauteur 3.
TEST_F(PrismeGrilleCh12, ChoisirBaseEtHauteur) {
  for (const auto& [perimetre, hauteur] : {std::pair{12, 5.0}, std::pair{20, 3.0}}) {
    SCOPED_TRACE(perimetre);
    Ouvrir(542, {2, 5});
    EXPECT_TRUE(Contient(TexteEnonce(), "dont l'aire latérale soit égale à 60."));
    CliquerBase(perimetre);
    Tirer(hauteur + 1);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    Modifier();
    Tirer(hauteur);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_FALSE(Prisme().basesModifiables);
    EXPECT_FALSE(Prisme().poigneeHauteur);
  }
}

}  // namespace
