// Le prisme sur quadrillage : nœuds, coins et poignée sur deux tailles de
// zone, cases du dessus sous le pointeur, comptes des bases des exercices,
// hauteur par pas de 0,1, peinture des faces, clics et glisser de la poignée.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captures.h"
#include "cases_aides.h"
#include "peinture_aides.h"
#include "page_engine/prisme_grille.h"
#include "souris_aides.h"

namespace {

using peinture_aides::Args;

TobjetPrisme& Prisme(Tzone* zone, const std::string& cases = "", double hauteur = 10) {
  AjouterPrismeGrille(zone);
  TobjetPrisme& p = *PrismeDe(zone);
  p.basesChoisies = Cases(cases);
  p.hauteur = hauteur;
  MettreAJourPrismeGrille(zone);
  return p;
}

TEST(PrismeGrille, NoeudsCoinsEtPoigneeSurDeuxZones) {
  struct Cas {
    int largeur, hauteur;
    Tpoint arriereGauche, arriereDroit, avantGauche, avantDroit, poignee;
    int hauteurPixels;
  };
  // 400 x 300 : 30 pixels par unité, pas de 20 pixels par colonne et de (-8, 8)
  // par rangée ; 320 x 290 : 29 pixels par unité, 6,5 x 29 = 188,5 arrondi au pair.
  const Cas cas[] = {
      {400, 300, {136, 208}, {336, 208}, {56, 288}, {256, 288}, {336, 13}, 195},
      {320, 290, {102, 202}, {292, 202}, {22, 282}, {212, 282}, {292, 14}, 188},
  };
  for (const Cas& k : cas) {
    TzoneDeTest t(k.largeur, k.hauteur);
    t.Point("A", 0, 0);
    const TobjetPrisme& p = Prisme(t.zone);
    EXPECT_EQ(t.zone->objetPrisme, 2);
    EXPECT_EQ(Objet(t.zone, 2)->nom, "PrismeDansPave");
    EXPECT_DOUBLE_EQ(p.hauteurZone, 6.5);
    EXPECT_EQ(p.hauteurPixels, k.hauteurPixels) << k.largeur;
    auto noeud = [&](int i, int j) { return Tpoint{p.noeudsX[i][j], p.noeudsY[i][j]}; };
    EXPECT_EQ(noeud(0, 0), k.arriereGauche) << k.largeur;
    EXPECT_EQ(noeud(0, 10), k.arriereDroit) << k.largeur;
    EXPECT_EQ(noeud(10, 0), k.avantGauche) << k.largeur;
    EXPECT_EQ(noeud(10, 10), k.avantDroit) << k.largeur;
    EXPECT_EQ(noeud(3, 4).x - noeud(3, 3).x, noeud(0, 1).x - noeud(0, 0).x);
    EXPECT_EQ((Tpoint{p.xPoignee, p.yPoignee}), k.poignee) << k.largeur;
    // Les quatre coins sont sur les nœuds entiers.
    const std::pair<Tpoint, std::pair<double, double>> coins[] = {
        {k.arriereGauche, {p.xArriereGauche, p.yArriereGauche}},
        {k.arriereDroit, {p.xArriereDroit, p.yArriereDroit}},
        {k.avantGauche, {p.xAvantGauche, p.yAvantGauche}},
        {k.avantDroit, {p.xAvantDroit, p.yAvantDroit}},
    };
    for (const auto& [pixel, coin] : coins) {
      EXPECT_EQ(ZoneVersPixelX(t.zone, coin.first), pixel.x) << k.largeur;
      EXPECT_EQ(ZoneVersPixelY(t.zone, coin.second), pixel.y) << k.largeur;
    }
  }
}

TEST(PrismeGrille, CaseSousLePointDuQuadrillageEleve) {
  TzoneDeTest t;
  TobjetPrisme& p = Prisme(t.zone);
  auto sous = [&](int px, int py) { return CaseBaseSousPoint(p, PixelVersZoneX(t.zone, px), PixelVersZoneY(t.zone, py)); };
  // Hauteur 10 (195 pixels) : la case 1 a pour coins élevés (136, 13), (156, 13), (128, 21), (148, 21).
  EXPECT_EQ(sous(146, 17), 1);
  EXPECT_EQ(sous(134, 17), 1);  // tout près du bord gauche de la première colonne
  EXPECT_EQ(sous(130, 17), 0);  // à gauche de ce bord
  EXPECT_EQ(sous(326, 17), 10);
  EXPECT_EQ(sous(70, 89), 91);  // coin avant gauche élevé : (56, 93)
  EXPECT_EQ(sous(250, 89), 100);
  EXPECT_EQ(sous(200, 10), 0);   // derrière la première rangée
  EXPECT_EQ(sous(200, 100), 0);  // devant la dernière
  EXPECT_EQ(sous(340, 17), 0);   // à droite de la dernière colonne
  EXPECT_EQ(sous(142, 212), 0);  // le sol : ce n'est pas le quadrillage qu'on clique
  // Hauteur 3 (58 pixels) : le centre de la case 1 au sol tombe sur une case
  // d'une rangée plus proche du quadrillage élevé.
  p.hauteur = 3;
  MettreAJourPrismeGrille(t.zone);
  EXPECT_DOUBLE_EQ(p.hauteurZone, 3 * 0.65);
  EXPECT_EQ(sous(142, 212), 74);
  EXPECT_EQ(sous(142, 154), 1);
  // Permission non lue ici.
  p.basesPermises.Vider();
  EXPECT_EQ(sous(142, 154), 1);
}

TEST(PrismeGrille, HauteurParPasDeDixiemesDansSonIntervalle) {
  TzoneDeTest t;
  TobjetPrisme& p = Prisme(t.zone);
  const double sol = p.yArriereDroit, s = p.rapportHauteur;
  struct Cas {
    double unites, attendu;
  };
  const Cas cas[] = {{3.04, 3.0}, {3.06, 3.1}, {0.249, 0.2}, {0.04, 0.1}, {-5, 0.1}, {9.96, 10}, {40, 10}};
  for (const Cas& k : cas) EXPECT_DOUBLE_EQ(HauteurSousPoint(p, sol + k.unites * s), k.attendu) << k.unites;
  p.hauteurMax = 8;
  EXPECT_DOUBLE_EQ(HauteurSousPoint(p, sol + 9 * s), 8);
}

TEST(PrismeGrille, ComptesDesBasesSimples) {
  struct Cas {
    const char* cases;
    int aire, perimetre, sommets;
    bool connexe, trouee;
    std::vector<int> comptes;
  };
  const Cas cas[] = {
      {"", 0, 0, 0, true, false, {0, 0, 0, 0}},
      {"1", 1, 4, 4, true, false, {1, 0, 1, 1}},
      {"1, 2", 2, 6, 4, true, false, {1, 0, 1, 1}},
      {"45", 1, 4, 4, true, false, {1, 0, 1, 1}},
      {"1, 11, 12", 3, 8, 6, true, false, {1, 0, 2, 1}},  // L : une face cachée de plus
      {"1, 12", 2, 8, 8, false, false, {2, 0, 2, 2}},
      {"12-14, 22, 24, 32-34", 8, 16, 8, true, true, {}},  // anneau : comptes sans usage
      {"12-14, 22-24, 32-34", 9, 12, 4, true, false, {1, 0, 1, 1}},
      {"1-100", 100, 40, 4, true, false, {1, 0, 1, 1}},
  };
  for (const Cas& k : cas) {
    TzoneDeTest t;
    const TobjetPrisme& p = Prisme(t.zone, k.cases);
    EXPECT_EQ(NombreCasesBase(p), k.aire) << k.cases;
    EXPECT_EQ(PerimetreBase(p), k.perimetre) << k.cases;
    EXPECT_EQ(NombreSommetsBase(p), k.sommets) << k.cases;
    EXPECT_EQ(BaseConnexe(p), k.connexe) << k.cases;
    EXPECT_EQ(BaseTrouee(p), k.trouee) << k.cases;
    if (!k.comptes.empty()) {
      EXPECT_EQ((std::vector<int>(p.comptes.begin(), p.comptes.end())), k.comptes) << k.cases;
    }
  }
}

TEST(PrismeGrille, ComptesDesBasesDesExercicesSurLesSolides) {
  // n sommets du contour, P périmètre, v sommets cachés, e faces latérales
  // cachées (-1 : non donné par l'exercice).
  struct Cas {
    const char* cases;
    int n, P, v, e;
  };
  const Cas cas[] = {
      {"1-36, 41-46, 51-56, 61-66", 6, -1, -1, -1},  // un L : 12 sommets au prisme
      {"37-40, 47-50, 57-85, 91-95", 8, -1, -1, -1},
      {"2, 8-12, 18-22, 28-32, 38-42, 48-99", 12, -1, -1, -1},
      {"5-10, 15-90", 6, -1, -1, -1},
      {"1, 10-11, 20-21, 30-31, 40-41, 50-51, 60-100", 8, -1, -1, -1},
      {"8-12, 18-22, 28-32, 38-42, 48-94", 10, -1, -1, -1},
      {"1-33, 37-43, 47-53, 57-63, 67-73, 77-83, 87-90, 97-100", 8, -1, -1, -1},
      {"1-7, 11-17, 21-27, 34-38, 44-48, 54-58, 66-70, 76-80, 86-90, 96-100", 12, -1, -1, -1},
      {"5-10, 15-20, 25-26, 35-36, 41-100", 10, -1, -1, -1},
      {"7-10, 17-20, 27-30, 37-98", 8, -1, 3, 4},
      {"8-10, 18-20, 28-80, 87-90, 97-100", -1, -1, 4, -1},
      {"9-10, 19-20, 29-30, 34-40, 44-50, 54-57, 64-67, 71-77, 81-87, 91-97", -1, -1, 5, 6},
      {"8-10, 18-20, 26-30, 36-40, 43-50, 53-100", -1, -1, 7, 8},
      {"25-26, 33-38, 43-48, 55-56", 12, 20, -1, -1},  // la croix
      {"1-10, 14-20", 6, 24, -1, -1},
      {"36-65", 8, 28, -1, -1},
      {"25-26, 33-38, 43-48", 8, 18, -1, -1},
  };
  for (const Cas& k : cas) {
    TzoneDeTest t;
    const TobjetPrisme& p = Prisme(t.zone, k.cases, 9);
    // -1 : la valeur n'est pas lue.
    auto attendu = [](int donne, int obtenu) { return donne < 0 ? obtenu : donne; };
    const int n = NombreSommetsBase(p), P = PerimetreBase(p);
    const int v = p.comptes[1] + p.comptes[2], e = p.comptes[3] + p.comptes[4];
    EXPECT_EQ(n, attendu(k.n, n)) << k.cases;
    EXPECT_EQ(P, attendu(k.P, P)) << k.cases;
    EXPECT_EQ(v, attendu(k.v, v)) << k.cases;
    EXPECT_EQ(e, attendu(k.e, e)) << k.cases;
    EXPECT_TRUE(BaseConnexe(p) && !BaseTrouee(p)) << k.cases;
  }
}

// Les polygones d'une couleur de pinceau donnée.
std::vector<Args> Faces(const TcanevasEnregistreur& c, TCouleur couleur) {
  std::vector<Args> r;
  for (const auto& a : c.Appels("Polygone"))
    if (a.pinceau.couleur == couleur) r.push_back(a.arguments);
  return r;
}

TEST(PrismeGrillePeinture, UneCaseSesFacesSonQuadrillageEtSaPoignee) {
  peinture_aides::TzonePeinte z;
  TobjetPrisme& p = Prisme(z.zone, "1", 2.5);  // 2,5 x 0,65 x 30 = 48,75 : 49 pixels
  ASSERT_EQ(p.hauteurPixels, 49);
  TcanevasEnregistreur c = z.Enregistrer();
  // Case 1 : nœuds (136, 208), (156, 208), (128, 216), (148, 216) ; élevés de 49.
  EXPECT_EQ(Faces(c, p.couleurFaceAvant), (std::vector<Args>{{128, 167, 148, 167, 148, 216, 128, 216}}));
  EXPECT_EQ(Faces(c, p.couleurFaceDroite), (std::vector<Args>{{148, 167, 156, 159, 156, 208, 148, 216}}));
  EXPECT_EQ(Faces(c, p.couleurDessus), (std::vector<Args>{{136, 159, 156, 159, 148, 167, 128, 167}}));
  for (const auto& f : c.Appels("Polygone")) EXPECT_EQ(f.crayon.couleur, f.pinceau.couleur);
  // Arêtes : trois verticales, deux du pied, quatre du dessus.
  const auto aretes = peinture_aides::Traits(c, p.couleurAretes);
  EXPECT_EQ(aretes.size(), 9u);
  EXPECT_NE(std::find(aretes.begin(), aretes.end(), Args{156, 159, 156, 208}), aretes.end());
  // Guide, contour du sol, puis 22 lignes du quadrillage élevé.
  const auto grille = peinture_aides::Traits(c, p.couleurGrille);
  ASSERT_EQ(grille.size(), 27u);
  EXPECT_EQ(grille[0], (Args{336, 208, 336, 208 - 49}));
  EXPECT_EQ(grille[5], (Args{136, 159, 56, 239}));
  // La poignée bleue et la hauteur écrite avec une virgule.
  bool poignee = false;
  for (const auto& r : c.Appels("Rectangle"))
    poignee |= r.pinceau.couleur == couleurPoigneePrisme && r.arguments == Args{334, 157, 338, 161};
  EXPECT_TRUE(poignee);
  const auto ecrits = peinture_aides::Ecrits(c);
  ASSERT_EQ(ecrits.size(), 1u);
  EXPECT_EQ(ecrits[0].texte, "2,5");
  EXPECT_EQ(ecrits[0].x, 342);
  EXPECT_EQ(ecrits[0].couleur, clNoir);

  // Inactif : ni guide, ni contour, ni quadrillage, ni poignée, ni texte ; les faces restent.
  p.actif = false;
  c = z.Enregistrer();
  EXPECT_TRUE(peinture_aides::Traits(c, p.couleurGrille).empty());
  EXPECT_TRUE(peinture_aides::Ecrits(c).empty());
  EXPECT_TRUE(c.Appels("Rectangle").size() <= 1u);  // le fond de la boîte seulement
  EXPECT_EQ(c.Appels("Polygone").size(), 3u);

  // Deux cases côte à côte : pas de face droite entre elles.
  p.actif = true;
  p.basesChoisies = Cases("1, 2");
  MettreAJourPrismeGrille(z.zone);
  c = z.Enregistrer();
  EXPECT_EQ(Faces(c, p.couleurFaceDroite).size(), 1u);
  EXPECT_EQ(Faces(c, p.couleurFaceAvant).size(), 2u);

  // Pour les yeux : la base en croix d'un exercice, hauteur 6.
  p.basesChoisies = Cases("25-26, 33-38, 43-48, 55-56");
  p.hauteur = 6;
  MettreAJourPrismeGrille(z.zone);
  const Timage& image = z.Peindre();
  EnregistrerCapture(image, "prisme_sur_quadrillage");
  EXPECT_EQ(image.Pixel(336, 208 - 117 + 1), couleurPoigneePrisme);  // 6 x 0,65 x 30 = 117
}

TEST(PrismeGrilleSouris, ClicsSurLesCasesPermises) {
  TzoneCliquable t;
  TobjetPrisme& p = Prisme(t.zone);
  p.basesPermises.Retirer(2);
  t.Deplacer(146, 17);
  EXPECT_EQ(t.Curseur(), crMain);
  t.Cliquer(146, 17);
  EXPECT_TRUE(p.basesChoisies == Cases("1"));
  EXPECT_EQ(p.comptes[1], 1);  // mis à jour au clic
  EXPECT_EQ(t.peintures, 1);
  t.Cliquer(134, 17);  // près du bord gauche : toujours la case 1
  EXPECT_TRUE(p.basesChoisies.Vide());
  // Une case défendue montre la main mais ne change pas.
  t.Deplacer(166, 17);
  EXPECT_EQ(t.Curseur(), crMain);
  t.Cliquer(166, 17);
  EXPECT_TRUE(p.basesChoisies.Vide());
  EXPECT_EQ(t.peintures, 2);
  // Hors du quadrillage : curseur normal.
  t.Deplacer(20, 280);
  EXPECT_EQ(t.Curseur(), crDefaut);
  // Cases figées : plus de main, plus de bascule ; la poignée reste.
  p.basesModifiables = false;
  t.Deplacer(146, 17);
  EXPECT_EQ(t.Curseur(), crDefaut);
  t.Cliquer(146, 17);
  EXPECT_TRUE(p.basesChoisies.Vide());
  t.Deplacer(337, 12);
  EXPECT_EQ(t.Curseur(), crCroix);
}

TEST(PrismeGrilleSouris, GlisserLaPoignee) {
  TzoneCliquable t;
  TobjetPrisme& p = Prisme(t.zone);  // poignée en (336, 13)
  t.Appuyer(342, 19);  // à 6 pixels : sur la poignée
  EXPECT_TRUE(p.poigneeTenue);
  t.Deplacer(300, 110);  // (150 - 110) / 30 + 58 / 30 = 3,2667 unités de zone : 5,0
  EXPECT_DOUBLE_EQ(p.hauteur, 5);
  EXPECT_EQ(p.yPoignee, 208 - 98);  // 3,25 x 30 = 97,5 : 98
  EXPECT_EQ(t.peintures, 1);
  t.Deplacer(300, 111);  // moins d'un dixième : rien, pas même une peinture
  EXPECT_DOUBLE_EQ(p.hauteur, 5);
  EXPECT_EQ(t.peintures, 1);
  t.Deplacer(300, 290);
  EXPECT_DOUBLE_EQ(p.hauteur, 0.1);
  t.Deplacer(300, -500);
  EXPECT_DOUBLE_EQ(p.hauteur, 10);
  t.Relacher(300, -500);
  EXPECT_FALSE(p.poigneeTenue);
  t.Deplacer(300, 110);
  EXPECT_DOUBLE_EQ(p.hauteur, 10);
  // À 7 pixels, on n'est plus sur la poignée.
  t.Appuyer(343, 13);
  EXPECT_FALSE(p.poigneeTenue);
  // Sans poignée offerte, l'appui sur sa place ne la prend pas.
  p.poigneeHauteur = false;
  t.Appuyer(336, 13);
  EXPECT_FALSE(p.poigneeTenue);
}

TEST(PrismeGrilleSouris, UnPrismeInactifLacheSaPoignee) {
  TzoneCliquable t;
  TobjetPrisme& p = Prisme(t.zone);
  t.Appuyer(336, 13);
  ASSERT_TRUE(p.poigneeTenue);
  p.actif = false;
  t.Deplacer(300, 110);
  t.Cliquer(146, 17);
  EXPECT_DOUBLE_EQ(p.hauteur, 10);
  EXPECT_TRUE(p.basesChoisies.Vide());
  EXPECT_FALSE(p.poigneeTenue);
  // Rendu actif, il ne suit pas le pointeur sans nouvel appui.
  p.actif = true;
  t.Deplacer(300, 110);
  EXPECT_DOUBLE_EQ(p.hauteur, 10);
  // La mise à jour d'un prisme désactivé la lâche aussi.
  t.Appuyer(336, 13);
  p.actif = false;
  MettreAJourPrismeGrille(t.zone);
  EXPECT_FALSE(p.poigneeTenue);
  EXPECT_EQ(t.peintures, 0);
}

}  // namespace
