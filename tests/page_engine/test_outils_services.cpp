// Hasard et services du système (sur les services factices).
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "page_engine/outils.h"
#include "platform/services.h"

namespace {

// Draws through Hasard one after the other, so each call moves on the state shared by the whole
// program: imposed draws are used up first, then the generator advances. Two lists are comparable
// only after the same seeding.
std::vector<int> Tirages(int combien, int n) {
  std::vector<int> r;
  for (int i = 0; i < combien; ++i) r.push_back(Hasard(n));
  return r;
}

TEST(Hasard, SemeReproductibleEtDansLesBornes) {
  // Imposed draws left by an earlier test would come out before the seeded ones.
  OublierTiragesImposes();
  SemerHasard(42);
  const auto premiers = Tirages(50, 1000);
  SemerHasard(42);
  EXPECT_EQ(Tirages(50, 1000), premiers);
  // With n = 1 only 0 is possible; the largest int would expose an overflow when a draw is brought
  // into range.
  for (int n : {1, 2, 7, 1000, std::numeric_limits<int>::max()})
    for (int v : Tirages(200, n)) {
      ASSERT_GE(v, 0) << n;
      ASSERT_LT(v, n) << n;
    }
  // Uniforme : chaque face d'un dé sort à peu près une fois sur six.
  int compte[6] = {};
  for (int v : Tirages(6000, 6)) ++compte[v];
  // 6000 draws over 6 faces give 1000 each, with a standard deviation near 29, so 150 leaves about
  // five deviations.
  for (int c : compte) EXPECT_NEAR(c, 1000, 150);
}

TEST(Hasard, TiragesImposesPuisGenerateur) {
  OublierTiragesImposes();
  SemerHasard(7);
  const auto libres = Tirages(3, 10);
  SemerHasard(7);
  ImposerTirages({3, 0, 9});
  // Joins the end of the queue rather than replacing it: 3 + 1 = 4 remaining, served in the order
  // 3, 0, 9, 5.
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

TEST(Services, BipEtPointeur) {
  TservicesFactices f;
  // Declared after f, hence destroyed before it: the fake services outlive their installation.
  TservicesInstalles installes(f);
  f.pointeur = {123, 45};
  EmettreBip();
  EXPECT_EQ(f.bips, 1);
  Tpoint p;
  EXPECT_TRUE(PositionCurseur(p));
  EXPECT_EQ(p, (Tpoint{123, 45}));
}

TEST(Services, OuvrirFichierSeulementDansLeDossierDuProgramme) {
  struct {
    const char* nom;
    const char* lance;  // "" : rien n'est lancé
  } cas[] = {
      {"/opt/poste5/documents\\zaravav.exe", "/opt/poste5/documents/zaravav.exe"},
      {"documents\\zaravav.exe", "/opt/poste5/documents/zaravav.exe"},
      {"/opt/poste5//./outil", "/opt/poste5/outil"},
      {"/usr/bin/calculatrice", "/usr/bin/calculatrice"},
      {"/opt/poste5/../../bin/sh", ""},
      {"..\\..\\bin\\sh", ""},
      {"/bin/sh", ""},
      {"/opt/poste5x/programme", ""},
      {"/opt/poste5/", ""},
      {"", ""},
  };
  for (const auto& c : cas) {
    // Fresh fakes for each case, so that the launch list starts empty and its size counts this
    // case alone.
    TservicesFactices f;
    TservicesInstalles installes(f);
    const bool lance = OuvrirFichier(c.nom);
    EXPECT_EQ(lance, *c.lance != 0) << c.nom;
    if (*c.lance) {
      // Stops here if nothing was launched, since the next lines read element 0.
      ASSERT_EQ(f.lancements.size(), 1u) << c.nom;
      EXPECT_EQ(f.lancements[0].chemin, c.lance);
      EXPECT_TRUE(f.lancements[0].arguments.empty());
    } else {
      EXPECT_TRUE(f.lancements.empty()) << c.nom;
    }
  }
  // Un échec du lancement est rendu.
  TservicesFactices f;
  TservicesInstalles installes(f);
  // The path itself is acceptable, so false can only come from the launch result.
  f.resultatLancement = false;
  EXPECT_FALSE(OuvrirFichier("documents/zaravav.exe"));
}

TEST(Services, Calculatrice) {
  TservicesFactices f;
  TservicesInstalles installes(f);
  EXPECT_EQ(RepertoireSysteme(), "/usr/bin");
  EXPECT_TRUE(LancerCalculatrice());
  ASSERT_EQ(f.lancements.size(), 1u);
  EXPECT_EQ(f.lancements[0].chemin, "/usr/bin/calculatrice");
  f.calculatrice = "";
  EXPECT_EQ(RepertoireSysteme(), "");
  EXPECT_FALSE(LancerCalculatrice());
  EXPECT_FALSE(OuvrirFichier(CheminCalculatrice()));
  // Still the single launch made before the path was emptied.
  EXPECT_EQ(f.lancements.size(), 1u);
}

TEST(Services, ProgrammeAbsentNeLanceRien) {
  // Les vrais services : un programme qui n'existe pas n'est pas lancé.
  EXPECT_FALSE(OuvrirFichier("documents/absent-de-ce-dossier.exe"));
}

}  // namespace
