// Chapitre 11, « Créer un prisme » (494 à 498) : la base cliquée case par case
// sur le quadrillage, refusée vide, en morceaux ou trouée sans compter l'essai,
// puis comptée dans la solution et comparée à la cible.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exo5ch11_prisme_de_test.h"

namespace {

class CreerPrismeCh11 : public ExerciceDeTest {
 protected:
  void Cliquer(const std::vector<int>& cases) { CliquerCasesPrisme(*f->zoneFigureEnonce, c.zoneFigureEnonce, cases); }
  const TobjetPrisme& Prisme() const { return *PrismeDe(c.zoneFigureEnonce); }
  static std::vector<int> Rectangle(int premiere, int largeur, int hauteur) {
    std::vector<int> r;
    for (int i = 0; i < hauteur; ++i)
      for (int j = 0; j < largeur; ++j) r.push_back(premiere + 10 * i + j);
    return r;
  }
};

TEST_F(CreerPrismeCh11, LesClicsBasculentLesCasesVisees) {
  Ouvrir(494);
  ASSERT_NE(PrismeDe(c.zoneFigureEnonce), nullptr);
  for (int n : {1, 10, 45, 91, 100}) {
    Cliquer({n});
    EXPECT_TRUE(Prisme().basesChoisies.Contient(n)) << n;
    Cliquer({n});
    EXPECT_FALSE(Prisme().basesChoisies.Contient(n)) << n;
  }
}

}  // namespace
