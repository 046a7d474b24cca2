// L'ouverture d'une page de cours sans fiche : la construction est demandée à
// la fenêtre par sa table de routines, les contrôles absents sont sautés.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "exercise_engine/appels_fenetre.h"
#include "exercise_engine/donnees_communes.h"
#include "exercise_engine/navigation.h"

namespace {

std::vector<int> pagesConstruites;

class NavigationSansFiche : public ::testing::Test {
 protected:
  void SetUp() override {
    ancienne = appelsFenetre;
    pagesConstruites.clear();
    appelsFenetre.ConstruirePageCours = [] { pagesConstruites.push_back(donneesCommunes->numeroPageCours); };
    donneesCommunes->numeroPageCours = 0;
    donneesCommunes->nbHistorique = 3;
  }
  void TearDown() override { appelsFenetre = ancienne; }
  TappelsFenetre ancienne;
};

TEST_F(NavigationSansFiche, LaFenetreConstruitLaPageDemandee) {
  TdonneesCommunes& c = *donneesCommunes;
  OuvrirPageCours(1013);
  EXPECT_EQ(pagesConstruites, std::vector<int>{1013});
  EXPECT_EQ(c.numeroPageCours, 1013);
  EXPECT_EQ(c.chapitreCours, 2);
  EXPECT_EQ(c.exerciceLie, 0);
  // Sans onglet du cours actif, l'historique repart vide.
  EXPECT_EQ(c.nbHistorique, 0);
  for (int page : {1151, 999, INT_MIN, INT_MAX}) OuvrirPageCours(page);
  EXPECT_EQ(pagesConstruites, std::vector<int>{1013});
  EXPECT_EQ(c.numeroPageCours, 1013);
  // Sans routine inscrite, la page est ouverte, vide.
  appelsFenetre.ConstruirePageCours = nullptr;
  OuvrirPageCours(1140);
  EXPECT_EQ(c.chapitreCours, 14);
}

}  // namespace
