// Le générateur de hasard : semé, reproductible, et les tirages imposés.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "page_engine/hasard.h"

namespace {

std::vector<int> Tirages(int combien, int n) {
  std::vector<int> r;
  for (int i = 0; i < combien; ++i) r.push_back(Hasard(n));
  return r;
}

TEST(Hasard, SemeReproductibleEtDansLesBornes) {
  OublierTiragesImposes();
  SemerHasard(42);
  const auto premiers = Tirages(50, 1000);
  SemerHasard(42);
  EXPECT_EQ(Tirages(50, 1000), premiers);
  for (int n : {1, 2, 7, 1000, std::numeric_limits<int>::max()})
    for (int v : Tirages(200, n)) {
      ASSERT_GE(v, 0) << n;
      ASSERT_LT(v, n) << n;
    }
  // Uniforme : chaque face d'un dé sort à peu près une fois sur six.
  int compte[6] = {};
  for (int v : Tirages(6000, 6)) ++compte[v];
  for (int c : compte) EXPECT_NEAR(c, 1000, 150);
}

TEST(Hasard, TiragesImposesPuisGenerateur) {
  OublierTiragesImposes();
  SemerHasard(7);
  const auto libres = Tirages(3, 10);
  SemerHasard(7);
  ImposerTirages({3, 0, 9});
  ImposerTirage(5);
  EXPECT_EQ(TiragesImposesRestants(), 4);
  // n <= 0 rend 0 sans consommer de tirage imposé.
  EXPECT_EQ(Hasard(0), 0);
  EXPECT_EQ(Hasard(-4), 0);
  EXPECT_EQ(Tirages(4, 10), (std::vector<int>{3, 0, 9, 5}));
  EXPECT_EQ(TiragesImposesRestants(), 0);
  EXPECT_EQ(Tirages(3, 10), libres);  // les tirages imposés n'ont pas avancé le générateur
  ImposerTirages({1, 2});
  OublierTiragesImposes();
  EXPECT_EQ(TiragesImposesRestants(), 0);
}

}  // namespace
