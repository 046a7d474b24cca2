// Chapitre 12, aire latérale sur le prisme du quadrillage : lire l'aire d'un
// prisme donné (536), créer un prisme en tirant sa hauteur (540), en cliquant
// sa base (541), ou les deux (542).
#include <gtest/gtest.h>

#include <string>

#include "exo5ch12_prisme_de_test.h"
#include "test_exo5ch05_commun.h"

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
    CliquerCasesPrisme(*f->zoneFigureEnonce, Figure(), BasePleineDePerimetre(perimetre));
  }
  void Tirer(double h) { TirerPoigneePrisme(*f->zoneFigureEnonce, Figure(), h); }
};

TEST_F(PrismeGrilleCh12, LeBancCliqueLesCasesVoulues) {
  Ouvrir(541, {23, 5});
  Cliquer({1, 12, 55, 100});
  EXPECT_EQ(NombreCasesBase(Prisme()), 4);
  for (int n : {1, 12, 55, 100}) EXPECT_TRUE(Prisme().basesChoisies.Contient(n)) << n;
}

}  // namespace
