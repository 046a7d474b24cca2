// Chapitre 13, créer un prisme de volume donné sur le quadrillage : la hauteur
// tirée à la poignée (579), la base cliquée (580), les deux (581) ; le calcul
// du volume écrit à chaque essai jugé ; une base vide ou en morceaux refusée
// sans compter l'essai ; le prisme figé une fois juste.
#include <gtest/gtest.h>

#include <string>

#include "ch13_de_test.h"

namespace {

class CreerPrismeCh13 : public ExerciceCh13 {
 protected:
  TensembleCases Base(std::initializer_list<std::pair<int, int>> plages) {
    TensembleCases r;
    for (const auto& [de, a] : plages)
      for (int n = de; n <= a; ++n) r.Ajouter(n);
    return r;
  }
};

// Tirage 3 : H = 2,3.
TEST_F(CreerPrismeCh13, HauteurTireeAlaPoigneeSurUneBaseFigee) {
  const struct {
    int question, cases;
    const char* volume;
  } cas[] = {{1, 14, "32,2"}, {2, 13, "29,9"}, {3, 14, "32,2"}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.question);
    OuvrirQuestion(579, k.question, {3});
    EXPECT_EQ(c.coursARevoir, 1134);
    EXPECT_TRUE(EnonceContient(std::string("volume du prisme soit égal à ") + k.volume + "."));
    EXPECT_EQ(NombreCasesBase(Prisme()), k.cases);
    EXPECT_DOUBLE_EQ(Prisme().hauteur, 10);
    // La base ne change pas au clic.
    CliquerCaseDuPrisme(100);
    EXPECT_EQ(NombreCasesBase(Prisme()), k.cases);
    TirerHauteur(2.4);
    ASSERT_DOUBLE_EQ(Prisme().hauteur, 2.4);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    const std::string n = std::to_string(k.cases);
    EXPECT_TRUE(SolutionContient("En comptant les carreaux sur la base visible,\n"
                                 "on trouve une aire de base égale à " + n + ".\n"
                                 "Ce qui donne un volume de : " + n + " $* 2,4 = " +
                                 ReelEnTexteVirgule(k.cases * 2.4)))
        << TexteSolution();
    Modifier();
    TirerHauteur(2.3);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
    EXPECT_TRUE(SolutionContient("Ce qui donne un volume de : " + n + " $* 2,3 = " + k.volume));
    EXPECT_FALSE(Prisme().poigneeHauteur);
  }
  Capturer("exo5ch13_creer_prisme_hauteur");
}

// Tirages 3 et 7 : hauteur 2,3, base de 12 carreaux, volume 27,6.
TEST_F(CreerPrismeCh13, BaseCliqueeDeToutesFormesSurUneHauteurFigee) {
  const struct {
    const char* forme;
    std::initializer_list<std::pair<int, int>> plages;
    bool juste;
  } cas[] = {{"deux rangées", {{1, 12}}, true},
             {"un rectangle 2 x 6", {{1, 6}, {11, 16}}, true},
             {"une colonne en L", {{5, 5}, {15, 15}, {25, 25}, {35, 35}, {45, 45}, {55, 55}, {65, 70}}, true},
             {"une case de moins", {{1, 11}}, false}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.forme);
    Ouvrir(580, {3, 7});
    EXPECT_TRUE(EnonceContient("dont le volume soit égal à 27,6."));
    TirerHauteur(5);
    EXPECT_DOUBLE_EQ(Prisme().hauteur, 2.3);
    ChoisirBase(Base(k.plages));
    Valider();
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_TRUE(SolutionContient("Ce qui donne un volume de : " + std::to_string(k.juste ? 12 : 11) + " $* 2,3 = " +
                                 (k.juste ? "27,6" : "25,3")));
    EXPECT_EQ(Figure()->valeurs[1], k.juste ? 12 : 11);
    EXPECT_EQ(Prisme().basesModifiables, !k.juste);
  }
  Capturer("exo5ch13_creer_prisme_base");
}

// Une base vide, ou en deux morceaux : refusée avant tout calcul, l'essai rendu.
TEST_F(CreerPrismeCh13, BaseVideOuEnMorceauxRefusee) {
  const struct {
    const char* cas;
    std::initializer_list<std::pair<int, int>> plages;
    const char* ligne;
  } cas[] = {{"vide", {}, "Vous n'avez pas créé de prisme."},
             {"deux morceaux", {{1, 6}, {50, 55}}, "Vous avez créé plusieurs prismes."}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.cas);
    Ouvrir(580, {3, 7});
    ChoisirBase(Base(k.plages));
    Valider();
    EXPECT_EQ(ImageVerdict(), f->ImageIncorrecte);
    EXPECT_TRUE(SolutionContient(k.ligne));
    EXPECT_FALSE(SolutionContient("Ce qui donne"));
    EXPECT_EQ(Essai(), 1);
  }
}

// Tirages 2 et 3 : volume 24 = 3 x 8, atteint par toute base et toute hauteur de produit 24.
TEST_F(CreerPrismeCh13, BaseEtHauteurDeProduitLeVolume) {
  const struct {
    int cases;
    double hauteur;
    bool juste;
  } cas[] = {{24, 1, true}, {12, 2, true}, {8, 3, true}, {8, 2, false}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.cases);
    Ouvrir(581, {2, 3});
    EXPECT_TRUE(EnonceContient("dont le volume soit égal à 24."));
    ChoisirBase(CasesDe(1, k.cases));
    TirerHauteur(k.hauteur);
    ASSERT_EQ(NombreCasesBase(Prisme()), k.cases);
    ASSERT_DOUBLE_EQ(Prisme().hauteur, k.hauteur);
    Valider();
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(Prisme().basesModifiables, !k.juste);
    EXPECT_EQ(Prisme().poigneeHauteur, !k.juste);
    if (k.juste) {
      EXPECT_EQ(Points(), 3);
    }
  }
  Capturer("exo5ch13_creer_prisme_volume");
}

}  // namespace
