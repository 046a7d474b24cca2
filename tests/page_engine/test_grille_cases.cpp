// Le damier de cases : numérotation et case sous un point, aire, connexité,
// trou et périmètre des surfaces coloriées, rectangle bleu de l'exercice,
// peinture des cases et de leurs lignes, clics de l'élève.
#include <gtest/gtest.h>

#include <vector>

#include "captures.h"
#include "cases_aides.h"
#include "page_engine/grille_cases.h"
#include "peinture_aides.h"
#include "souris_aides.h"

namespace {

using peinture_aides::Args;
using peinture_aides::TzonePeinte;

TobjetGrilleCases Damier(const std::string& choisies = "") {
  TobjetGrilleCases g;
  g.casesChoisies = Cases(choisies);
  return g;
}

TEST(GrilleCases, CreateurRetientLeDamierDeLaZone) {
  TzoneDeTest t;
  t.Point("A", 0, 0);
  EXPECT_EQ(GrilleCasesDe(t.zone), nullptr);
  AjouterGrilleCases(t.zone);
  ASSERT_NE(GrilleCasesDe(t.zone), nullptr);
  EXPECT_EQ(t.zone->objetGrilleCases, 2);
  EXPECT_EQ(Objet(t.zone, 2)->nom, "Damier");
  EXPECT_EQ(Objet(t.zone, 2)->classe, classeGrilleCases);
  // Un indice qui désigne un autre genre d'objet n'est pas un damier.
  t.zone->objetGrilleCases = 1;
  EXPECT_EQ(GrilleCasesDe(t.zone), nullptr);
}

TEST(GrilleCases, CaseSousPointDepuisLeHautGaucheStrictementDedans) {
  TobjetGrilleCases g;  // de (-5, 5) à (5, -5), 10 x 10
  struct Cas {
    double x, y;
    int attendu;
  };
  const Cas cas[] = {
      {-4.5, 4.5, 1},   {4.5, 4.5, 10}, {-4.5, 3.5, 11}, {-4.5, -4.5, 91}, {4.99, -4.99, 100},
      {0.5, 0.5, 46},   // colonne 6, ligne 5
      {0, 0.5, 46},     // une ligne intérieure appartient à la case de droite
      {-5, 0, 0},       {5, 0, 0},      {0, 5, 0},       {0, -5, 0},       // sur le bord : dehors
      {-5.1, 0, 0},     {0, 7, 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(CaseSousPoint(g, c.x, c.y), c.attendu) << c.x << ", " << c.y;

  // Un damier de 3 colonnes et 2 lignes placé ailleurs.
  g.gauche = -3;
  g.haut = 2;
  g.largeur = 6;
  g.hauteur = 4;
  g.nbColonnes = 3;
  g.nbLignes = 2;
  EXPECT_EQ(CaseSousPoint(g, -2.9, 1.9), 1);
  EXPECT_EQ(CaseSousPoint(g, 2.9, 1.9), 3);
  EXPECT_EQ(CaseSousPoint(g, -2.9, -1.9), 4);
  EXPECT_EQ(CaseSousPoint(g, 2.9, -1.9), 6);
  // Seules les cases permises répondent.
  g.casesPermises = Cases("1-3");
  EXPECT_EQ(CaseSousPoint(g, 2.9, -1.9), 0);
  EXPECT_EQ(CaseSousPoint(g, 2.9, 1.9), 3);
  // Sans colonne : aucune case.
  g.nbColonnes = 0;
  EXPECT_EQ(CaseSousPoint(g, 0, 0), 0);
}

TEST(GrilleCases, AireConnexiteTrouEtPerimetre) {
  struct Cas {
    const char* choisies;
    int aire;
    bool connexe, trouee;
    int perimetre;
  };
  const Cas cas[] = {
      {"", 0, true, false, 0},
      {"1, 11", 2, true, false, 6},
      {"1, 12", 2, false, false, 8},             // contact par un coin
      {"1, 12, 23", 3, false, false, 12},
      {"12-14, 22, 24, 32-34", 8, true, true, 16},  // anneau : 12 dehors, 4 autour du trou
      {"12-14, 22-24, 32-34", 9, true, false, 12},
      {"12-15, 22, 25, 32-35", 10, true, true, 20},  // trou de deux cases
      {"4, 6, 14-16", 5, true, false, 12},       // encoche : la case 5 touche le bord
      {"2, 11, 12", 3, true, false, 8},          // la case 1 du coin n'est pas un trou
      {"1-100", 100, true, false, 40},
  };
  for (const Cas& c : cas) {
    const TobjetGrilleCases g = Damier(c.choisies);
    EXPECT_EQ(NombreCasesCochees(g), c.aire) << c.choisies;
    EXPECT_EQ(CasesConnexes(g), c.connexe) << c.choisies;
    EXPECT_EQ(SurfaceTrouee(g), c.trouee) << c.choisies;
    EXPECT_EQ(PerimetreCases(g), c.perimetre) << c.choisies;
  }
  // Voisines : au coin, au bord, au milieu.
  const TobjetGrilleCases plein = Damier("1-100");
  EXPECT_EQ(VoisinesCochees(plein, 1), 2);
  EXPECT_EQ(VoisinesCochees(plein, 5), 3);
  EXPECT_EQ(VoisinesCochees(plein, 55), 4);
  EXPECT_EQ(VoisinesCochees(plein, 0), 0);
  EXPECT_EQ(VoisinesCochees(plein, 101), 0);
  // La case 10 n'est pas voisine de la 11 (fin de ligne).
  EXPECT_FALSE(CasesConnexes(Damier("10, 11")));
  // Les numéros hors du damier ne comptent pas.
  TobjetGrilleCases petit = Damier("1, 2, 0, 200");
  petit.nbColonnes = 2;
  petit.nbLignes = 1;
  EXPECT_EQ(NombreCasesCochees(petit), 2);
  EXPECT_TRUE(CasesConnexes(petit));
  EXPECT_EQ(PerimetreCases(petit), 6);
}

TEST(GrilleCases, GrandDamierSansDebordement) {
  // 255 x 255 cases : les cases au-delà de 255 ne peuvent être choisies, les
  // parcours restent dans le damier sans creuser la pile.
  TobjetGrilleCases g = Damier("1-255");
  g.nbColonnes = 255;
  g.nbLignes = 255;
  EXPECT_EQ(NombreCasesCochees(g), 255);
  EXPECT_TRUE(CasesConnexes(g));
  EXPECT_FALSE(SurfaceTrouee(g));
}

TEST(GrilleCases, CocherBlocColorieLeRectangleEtVideLesChoix) {
  TobjetGrilleCases g = Damier("1, 2, 3");
  g.casesBleues.Ajouter(100);
  CocherBloc(g, 1, 1, 7, 8);
  EXPECT_TRUE(g.casesChoisies.Vide());
  int bleues = 0;
  for (int n = 1; n <= 100; ++n) {
    const int ligne = (n - 1) / 10 + 1, colonne = (n - 1) % 10 + 1;
    const bool dedans = (ligne <= 7 && colonne <= 8) || n == 100;
    EXPECT_EQ(g.casesBleues.Contient(n), dedans) << n;
    bleues += g.casesBleues.Contient(n);
  }
  EXPECT_EQ(bleues, 57);
  // Un rectangle qui dépasse le damier n'en prend que la partie qui y est.
  TobjetGrilleCases h;
  CocherBloc(h, 9, 9, 12, 12);
  EXPECT_TRUE(h.casesBleues == Cases("89, 90, 99, 100"));
}

// Rectangles pleins d'une couleur de pinceau donnée, dans l'ordre.
std::vector<Args> Pleins(const TcanevasEnregistreur& c, TCouleur couleur) {
  std::vector<Args> r;
  for (const auto& a : c.Appels("Rectangle"))
    if (a.pinceau.couleur == couleur && a.crayon.style == psInvisible) r.push_back(a.arguments);
  return r;
}

TEST(GrilleCasesPeinture, CouleursDesCasesEtLignes) {
  TzonePeinte z;  // 30 pixels par unité : le damier va de (50, 0) à (350, 300)
  AjouterGrilleCases(z.zone);
  TobjetGrilleCases& g = *GrilleCasesDe(z.zone);
  g.casesChoisies = Cases("12, 2");
  g.casesBleues = Cases("5");
  g.casesVertes = Cases("5, 100");

  TcanevasEnregistreur c = z.Enregistrer();
  // Choisies en jaune clair, colonne par colonne et de haut en bas : la case 2, puis la 12.
  EXPECT_EQ(Pleins(c, TCouleur(0x80FFFF)), (std::vector<Args>{{80, 0, 110, 30}, {80, 30, 110, 60}}));
  EXPECT_EQ(Pleins(c, clAqua), (std::vector<Args>{{170, 0, 200, 30}}));  // verte cachée : bleue
  EXPECT_TRUE(Pleins(c, clLime).empty());
  const auto lignes = peinture_aides::Traits(c, clArgent);
  ASSERT_EQ(lignes.size(), 22u);
  EXPECT_EQ(lignes[0], (Args{50, 0, 50, 300}));
  EXPECT_EQ(lignes[10], (Args{350, 0, 350, 300}));
  EXPECT_EQ(lignes[11], (Args{50, 0, 350, 0}));
  EXPECT_EQ(lignes[21], (Args{50, 300, 350, 300}));

  g.montrerVertes = true;
  c = z.Enregistrer();
  EXPECT_EQ(Pleins(c, clLime), (std::vector<Args>{{170, 0, 200, 30}, {320, 270, 350, 300}}));
  EXPECT_TRUE(Pleins(c, clAqua).empty());

  // Sur le tampon de la boîte : les fonds sous les lignes.
  const Timage& image = z.Peindre();
  EXPECT_EQ(image.Pixel(95, 45), TCouleur(0x80FFFF));
  EXPECT_EQ(image.Pixel(185, 15), clLime);
  EXPECT_EQ(image.Pixel(80, 45), clArgent);
  EXPECT_EQ(image.Pixel(125, 45), clBlanc);
  EnregistrerCapture(image, "damier");
}

TEST(GrilleCasesSouris, UnAppuiSurUneCasePermiseLaBascule) {
  TzoneCliquable t;  // case 1 de (50, 0) à (80, 30)
  AjouterGrilleCases(t.zone);
  TobjetGrilleCases& g = *GrilleCasesDe(t.zone);
  g.casesPermises.Retirer(2);

  t.Deplacer(65, 15);
  EXPECT_EQ(t.Curseur(), crMain);
  t.Appuyer(65, 15);
  EXPECT_TRUE(g.casesChoisies == Cases("1"));
  EXPECT_EQ(t.peintures, 1);
  t.Relacher(65, 15);  // le relâchement ne bascule rien
  EXPECT_TRUE(g.casesChoisies == Cases("1"));
  EXPECT_EQ(t.boite->Tampon().Pixel(65, 15), TCouleur(0x80FFFF));
  t.Cliquer(65, 15);
  EXPECT_TRUE(g.casesChoisies.Vide());
  EXPECT_EQ(t.peintures, 2);

  // Case défendue, bord du damier, hors du damier : curseur normal, rien ne change.
  for (auto [x, y] : {std::pair{95, 15}, std::pair{50, 15}, std::pair{20, 15}}) {
    t.Deplacer(x, y);
    EXPECT_EQ(t.Curseur(), crDefaut) << x;
    t.Cliquer(x, y);
  }
  EXPECT_TRUE(g.casesChoisies.Vide());
  EXPECT_EQ(t.peintures, 2);

  // Clics défendus : plus rien, pas même le curseur.
  g.clicsPermis = false;
  t.Cliquer(65, 15);
  t.Deplacer(125, 15);
  EXPECT_TRUE(g.casesChoisies.Vide());
  EXPECT_EQ(t.Curseur(), crDefaut);
}

}  // namespace
