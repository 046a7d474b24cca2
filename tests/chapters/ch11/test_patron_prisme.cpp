// Chapitre 11, patron d'un prisme droit symétrique (484) : le contour rouge
// à compléter et les six lignes de pliage à poser.
#include <gtest/gtest.h>

#include <string>

#include "ch11_banc_solides_de_test.h"

namespace {

class PatronPrismeCh11 : public FigureCh11 {
 protected:
  void PoserJusteSauf(const TfigureCh11& fautes) { Poser(AvecFautesCh11(PatronPrismeJusteCh11(Figure()), fautes)); }
};

TEST_F(PatronPrismeCh11, JusteDuPremierCoup) {
  Ouvrir(484);
  EXPECT_EQ(Titre().substr(Titre().find("Cons")), "Construire un patron de prisme droit");
  EXPECT_EQ(c.coursARevoir, 1112);
  EXPECT_TRUE(EnonceContient("Déplacer les sommets bleus de la ligne rouge de façon\n"
                             "à obtenir le contour d'un patron de prisme droit et\n"
                             "de façon que la ligne grise soit un axe de symétrie.\n"
                             "Placer ensuite les lignes de pliage manquantes.\n"));
  EXPECT_TRUE(Visible("p3"));
  EXPECT_FALSE(Visible("p2"));
  PoserJusteSauf({});
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 8);
  EXPECT_EQ(TexteSolution(), "Le patron est correctement dessiné.\n");
}

// Ce qui est mal posé, le reste juste : les bouts échangés comptent, deux
// segments sur une même ligne en laissent une autre nue, la ligne [A0A5] déjà
// tracée ne compte pas.
TEST_F(PatronPrismeCh11, ContourEtLignesDePliage) {
  const struct {
    const char* cas;
    TfigureCh11 fautes;
    const char* lignes;
  } cas[] = {
      {"bouts échangés", {{"D1", 6, -4}, {"E1", 6, 4}}, nullptr},
      {"un sommet décalé", {{"B9", 7, -9}}, "Le contour du patron est faux.\n"},
      {"deux segments sur la même ligne", {{"D2", 6, 4}, {"E2", 6, -4}},
       "Une ligne de pliage n'est pas correctement placée.\n"},
      {"un segment sur [A0A5]", {{"D3", 1, 4}, {"E3", 6, 4}}, "Une ligne de pliage n'est pas correctement placée.\n"},
      {"deux lignes nues et un sommet décalé", {{"D4", -13, 6}, {"D5", -13, 5}, {"B15", -9, 3}},
       "Le contour du patron est faux.\nPlusieurs lignes de pliage ne sont pas correctement placées.\n"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.cas);
    Ouvrir(484);
    PoserJusteSauf(k.fautes);
    Valider();
    if (!k.lignes) {
      EXPECT_EQ(Verdict(), resultatJuste);
      continue;
    }
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(TexteSolution(), k.lignes);
  }
}

// Juste au troisième essai : 8 - 2 points.
TEST_F(PatronPrismeCh11, TroisiemeEssai) {
  Ouvrir(484);
  for (int essai = 1; essai <= 2; ++essai) {
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    Modifier();
  }
  PoserJusteSauf({});
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 6);
}

}  // namespace
