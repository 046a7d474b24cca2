// Légendes, pages de cours, codes de liens et liste des liens d'une zone.
#include <gtest/gtest.h>

#include "page_engine/liens.h"
#include "platform/services.h"

namespace {

TEST(Pages, LegendesParNumero) {
  const std::pair<int, const char*> cas[] = {
      {495, "Lu"},
      {497, "Suivant"},
      {501, "Numérique : Vérifier les acquis"},
      {505, "4. Équations"},
      {506, "5. Proportionnalité"},
      {514, "13. Volumes"},
      {515, "Formulaire"},
      {498, "???"},
      {500, "???"},
      {516, "???"},
      {0, "???"},
  };
  for (auto [numero, texte] : cas) EXPECT_EQ(TexteParNumero(numero), texte) << numero;
  // Textes en Windows-1252 : un octet par lettre accentuée.
  EXPECT_EQ(TexteParNumero(505).size(), 12u);
}

// For each chapter, both ends of its page range must lead back to that same chapter, so the range
// tables and the reverse lookup cannot drift apart.
TEST(Pages, PlagesDesChapitresEtChapitreDUnePage) {
  for (int chapitre = 1; chapitre <= 14; ++chapitre) {
    const int premiere = PremierePageChapitre(chapitre), derniere = DernierePageChapitre(chapitre);
    EXPECT_LE(premiere, derniere);
    EXPECT_EQ(ChapitreDePage(premiere), chapitre);
    EXPECT_EQ(ChapitreDePage(derniere), chapitre);
    // Un titre entre deux plages appartient au chapitre qui suit.
    if (chapitre < 14) {
      // Chapter 5 ends at 1054, for example, so page 1055 must already give chapter 6, whether it
      // is a title or an ordinary page.
      EXPECT_EQ(ChapitreDePage(derniere + 1), chapitre + 1);
    }
  }
  EXPECT_EQ(PremierePageChapitre(1), 1002);
  EXPECT_EQ(DernierePageChapitre(5), 1054);
  EXPECT_EQ(PremierePageChapitre(13), 1133);
  EXPECT_EQ(DernierePageChapitre(14), 1150);
  // Pages outside the ranges still get a chapter: 1000 lies before the first page, 1002, and gives
  // 1, while 5000 lies past the last, 1150, and gives 14.
  const std::pair<int, int> pages[] = {{1000, 1}, {1011, 2}, {1012, 2}, {1139, 14}, {1150, 14}, {5000, 14}};
  for (auto [page, chapitre] : pages) EXPECT_EQ(ChapitreDePage(page), chapitre) << page;
  // Chapter 14 shares its first page, 1140, with the numbers that are no chapter at all, so 1140
  // alone does not prove that the argument was valid.
  for (int autre : {0, -3, 14, 15})
    EXPECT_EQ(PremierePageChapitre(autre), 1140) << autre;
}

TEST(Pages, CodesDeLiens) {
  // The first letter chooses the table to search, and case matters: "Ptroncarr" is found, while
  // "Ctroncarr", "ptroncarr" and "P02_SF2" give 0, the value for no page.
  const std::pair<const char*, int> cas[] = {
      {"Ptroncarr", 2846},  {"Pmultiple", 2699}, {"Pnumden", 2715},  {"C02_SF2", 1019},
      {"C02_C1", 1013},     {"C02_SF3", 1020},   {"Poutils", 0},     {"Pprodcroix", 0},
      {"P", 0},             {"", 0},             {"E", 0},           {"Emultiple", 0},
      {"Xtroncarr", 0},     {"ptroncarr", 0},    {"PTRONCARR", 0},   {"Ctroncarr", 0},
      {"P02_SF2", 0},       {"C02_SF", 0},
      // Coupé à ses 10 premiers caractères : "troncarrx", qui n'est le nom de rien
      // (pas de recherche par préfixe).
      {"Ptroncarrxyz", 0}, {"Pnumdenxyzw", 0},
  };
  for (auto [code, page] : cas) EXPECT_EQ(NumeroDeLien(code), page) << code;
  // Les recherches par genre ignorent le premier caractère.
  EXPECT_EQ(ChercherPageIndex("Xnumden"), 2715);
  // The same entry as "C02_C4", reached here with a first character that NumeroDeLien would
  // refuse.
  EXPECT_EQ(ChercherPageCours("?02_C4"), 1016);
  EXPECT_EQ(ChercherPageCours("C"), 0);
  EXPECT_EQ(NomPageCours(1017), "");
  EXPECT_EQ(NomExercice(0), "");
}

TEST(Liens, EnregistrementEtVidage) {
  TlisteLiens l;
  l.couleur = clRouge;
  // The result is the rank of the new link, counted from 1, which leaves 0 free to mean that
  // nothing was recorded.
  EXPECT_EQ(AjouterLien(l, 1019, 0, 0, 10, 10), 1);
  EXPECT_EQ(AjouterLienCode(l, "Pinconnu", 0, 0, 10, 10), 0);  // rien d'enregistré
  EXPECT_EQ(l.nombre, 1);
  EXPECT_EQ(AjouterLienCode(l, "Ptroncarr", 20, 30, 40, 50), 2);
  EXPECT_EQ(l.liens[2].gauche, 20);
  EXPECT_EQ(l.liens[2].bas, 50);
  EXPECT_EQ(l.liens[2].page, 2846);
  for (int i = 3; i <= 20; ++i) EXPECT_EQ(AjouterLien(l, 2000 + i, 0, 0, 1, 1), i);
  // Le 21e lien d'une peinture est abandonné.
  EXPECT_EQ(AjouterLien(l, 1500, 100, 100, 200, 200), 0);
  EXPECT_EQ(AjouterLienCode(l, "Ptroncarr", 100, 100, 200, 200), 0);
  EXPECT_EQ(l.nombre, 20);
  EXPECT_EQ(LienSousPoint(l, 150, 150), 0);
  // Emptying also puts the colour back to clLime, undoing the clRouge set at the start.
  ViderLiens(l);
  EXPECT_EQ(l.nombre, 0);
  EXPECT_EQ(l.couleur, clLime);
  EXPECT_EQ(LienSousPoint(l, 5, 5), 0);  // les anciennes entrées ne comptent plus
  EXPECT_EQ(AjouterLien(l, 1002, 0, 0, 1, 1), 1);
}

// Where rectangles overlap, rank decides: (30, 40) lies in both and gives 1013, while (31, 40) is
// one pixel past the first and gives 1014.
TEST(Liens, ToucheBordsComprisLePremierEnregistreGagne) {
  TlisteLiens l;
  AjouterLien(l, 1013, 10, 20, 30, 40);
  AjouterLien(l, 1014, 30, 40, 50, 60);  // chevauche le premier en (30, 40)
  const struct {
    int x, y, page;
  } cas[] = {
      {10, 20, 1013}, {30, 40, 1013}, {10, 40, 1013}, {20, 30, 1013}, {31, 40, 1014},
      {50, 60, 1014}, {9, 30, 0},     {20, 19, 0},    {51, 50, 0},    {40, 61, 0},
  };
  for (auto c : cas) EXPECT_EQ(LienSousPoint(l, c.x, c.y), c.page) << c.x << "," << c.y;
}

TEST(Pages, CalculatricePourLaPage2877Seulement) {
  TservicesFactices services;
  TservicesInstalles installes(services);
  for (int page : {2876, 2878, 1999, 0}) LancerProgramme(page);
  EXPECT_TRUE(services.lancements.empty());
  LancerProgramme(2877);
  ASSERT_EQ(services.lancements.size(), 1u);
  EXPECT_EQ(services.lancements[0].chemin, services.calculatrice);
  EXPECT_TRUE(services.lancements[0].arguments.empty());
  // Aucune calculatrice trouvée : rien, sans erreur.
  services.calculatrice.clear();
  LancerProgramme(2877);
  // The count still includes the launch made before the path was cleared, so 1 means that the
  // second call added nothing.
  EXPECT_EQ(services.lancements.size(), 1u);
}

}  // namespace
