// Chapitre 13, les pavés et prismes de cubes (exercices 564 à 566), sur la
// vraie fiche.
#include <gtest/gtest.h>

#include <string>

#include "ch13_de_test.h"
#include "page_engine/nombres.h"
#include "page_engine/blocs_solides.h"

namespace {

class AssemblagesCh13 : public ExerciceCh13 {};

// Le pavé de la question : ses couches de cubes, la demi-couche quand la
// hauteur a une moitié, le volume attendu égal à celui dessiné, la solution.
TEST_F(AssemblagesCh13, PavesDeCubesEtDemiCouches) {
  struct Tcas {
    int question;
    double volume;
    int demiCouches;
    const char* base;
    const char* volumeSolution;
  };
  const Tcas cas[] = {
      {1, 210, 0, "Aire de base du parallélépipède : 6 cm * 7 cm = 42 cm$02$1.",
       "Volume : 42 cm$02$1 * 5 cm = 210 cm$03$1."},
      {2, 105, 0, "Aire de base du parallélépipède : 5 cm * 3 cm = 15 cm$02$1.",
       "Volume : 15 cm$02$1 * 7 cm = 105 cm$03$1."},
      {3, 198, 1, "Aire de base du parallélépipède : 6 cm * 6 cm = 36 cm$02$1.",
       "Volume : 36 cm$02$1 * 5,5 cm = 198 cm$03$1."},
      {4, 30, 1, "Aire de base du parallélépipède : 4 cm * 3 cm = 12 cm$02$1.",
       "Volume : 12 cm$02$1 * 2,5 cm = 30 cm$03$1."},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.question);
    OuvrirQuestion(564, k.question);
    EXPECT_TRUE(CalculatriceMontree());
    EXPECT_EQ(c.coursARevoir, 1134);
    EXPECT_EQ(BlocsDeForme(formeDemiHauteur), k.demiCouches);
    EXPECT_EQ(VolumeDesBlocs(), k.volume);
    Repondre({ReelEnTexte(k.volume)});
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
    EXPECT_TRUE(Contient(TexteSolution(), std::string(k.base) + "\n" + k.volumeSolution + "\n"));
    if (k.question == 3) Capturer("exercice_564_3_solution");
  }
}

TEST_F(AssemblagesCh13, PaveDonneParSesDimensions) {
  JouerSerieJuste(565, {{"27"}, {"120"}, {"135"}, {"6"}, {"600"}, {"2,1"}});
  OuvrirQuestion(565, 6);
  EXPECT_FALSE(CalculatriceMontree());
  EXPECT_EQ(CadreEnonce(), std::make_pair(3.5, 38.0));
  EXPECT_TRUE(Contient(TexteEnonce(), "Quel est le volume en m$03$1 d'un parallélépipède\n"
                                      "rectangle de dimensions 35 cm, 15 dm et 4 m ?\n"));
  // 35 x 15 x 4 sans changer d'unité : faux.
  FauxPuisJuste({"2100"}, {"2.1"});
  EXPECT_TRUE(Contient(TexteSolution(),
                       "Volume : 2,1 m$03$1 (35 cm = 0,35 m ; 15 dm = 1,5 m ; 0,35 $* 1,5 $* 4 = 2,1).\n"));
  OuvrirQuestion(565, 1);
  EXPECT_EQ(CadreEnonce(), std::make_pair(2.5, 39.0));
}

// Les prismes de cubes, debout ou couchés : les demi-cubes de la base comptent
// chacun pour une moitié.
TEST_F(AssemblagesCh13, PrismesDeCubesEtDemiCubes) {
  struct Tcas {
    int question;
    double volume;
    const char* solution;
  };
  const Tcas cas[] = {
      {1, 105, "Aire de base du prisme : 15 cm$02$1.\nVolume : 15 cm$02$1 * 7 cm = 105 cm$03$1.\n"},
      {2, 108, "Aire de base du prisme : 12 cm$02$1.\nVolume : 12 cm$02$1 * 9 cm = 108 cm$03$1.\n"},
      {3, 70, "Aire de base du prisme : 14 cm$02$1.\nVolume : 14 cm$02$1 * 5 cm = 70 cm$03$1.\n"},
      {4, 120, "Aire de base du prisme : 15 cm$02$1.\nVolume : 15 cm$02$1 * 8 cm = 120 cm$03$1.\n"},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.question);
    OuvrirQuestion(566, k.question);
    EXPECT_EQ(VolumeDesBlocs(), k.volume);
    FauxPuisJuste({ReelEnTexte(k.volume + 0.5)}, {ReelEnTexte(k.volume)});
    EXPECT_TRUE(Contient(TexteSolution(), k.solution));
    Capturer("exercice_566_" + std::to_string(k.question));
  }
}

}  // namespace
