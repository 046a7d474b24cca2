// Appels au système, sur les services factices : bip, pointeur, lancement.
#include <gtest/gtest.h>

#include "page_engine/lancement.h"
#include "platform/services.h"

namespace {

TEST(Services, BipEtPointeur) {
  TservicesFactices f;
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
      // Lancé par son nom relatif au dossier du programme, que la couche
      // graphique cherche sous le dossier natif.
      {"/opt/poste5/documents\\zaravav.exe", "documents/zaravav.exe"},
      {"documents\\zaravav.exe", "documents/zaravav.exe"},
      {"/opt/poste5//./outil", "outil"},
      {"/usr/bin/calculatrice", "/usr/bin/calculatrice"},
      {"/opt/poste5/../../bin/sh", ""},
      {"..\\..\\bin\\sh", ""},
      {"/bin/sh", ""},
      {"/opt/poste5x/programme", ""},
      {"/opt/poste5/", ""},
      {"", ""},
  };
  for (const auto& c : cas) {
    TservicesFactices f;
    TservicesInstalles installes(f);
    const bool lance = OuvrirFichier(c.nom);
    EXPECT_EQ(lance, *c.lance != 0) << c.nom;
    if (*c.lance) {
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
  EXPECT_EQ(f.lancements.size(), 1u);
}

TEST(Services, ProgrammeAbsentNeLanceRien) {
  // Les vrais services : un programme qui n'existe pas n'est pas lancé.
  EXPECT_FALSE(OuvrirFichier("documents/absent-de-ce-dossier.exe"));
}

}  // namespace
