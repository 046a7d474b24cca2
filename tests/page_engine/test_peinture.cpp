// Peinture d'une zone : ordre des couches, fonds (quadrillage, axes et leurs
// noms, grilles polaire et triangulaire), droites et demi-droites coupées à la vue.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "page_engine/couleurs.h"
#include "page_engine/primitives.h"
#include "peinture_aides.h"

namespace {

using namespace peinture_aides;

constexpr TCouleur rouge{0x0000FF};  // couleur des axes par défaut

bool Vertical(const Args& a) { return a[0] == a[2]; }

TEST(Peinture, QuadrillageParDefautAxesEtLeursNoms) {
  TzonePeinte t;
  t.zone->fondVisible = true;
  const auto c = t.Enregistrer();

  // 15 verticales (x = -7 à 7) de bas en haut de la vue, 11 horizontales (y = -5 à 5).
  std::vector<Args> verticales, horizontales;
  for (const Args& a : Traits(c, couleurGrisClair)) (Vertical(a) ? verticales : horizontales).push_back(a);
  ASSERT_EQ(verticales.size(), 15u);
  ASSERT_EQ(horizontales.size(), 11u);
  std::vector<int> xs, ys;
  for (const Args& a : verticales) {
    EXPECT_EQ(a[1], 298);
    EXPECT_EQ(a[3], 2);
    xs.push_back(a[0]);
  }
  for (const Args& a : horizontales) {
    EXPECT_EQ(a[0], 2);
    EXPECT_EQ(a[2], 398);
    ys.push_back(a[1]);
  }
  // Comptées depuis l'axe, vers l'extérieur, côté positif d'abord.
  EXPECT_EQ(xs, (std::vector<int>{200, 230, 260, 290, 320, 350, 380, 410, 170, 140, 110, 80, 50, 20, -10}));
  EXPECT_EQ(ys, (std::vector<int>{150, 120, 90, 60, 30, 0, 180, 210, 240, 270, 300}));

  EXPECT_EQ(Traits(c, rouge), (std::vector<Args>{{2, 150, 398, 150}, {200, 298, 200, 2}}));
  EXPECT_EQ(Ecrits(c), (std::vector<Tecrit>{{"0", 190, 150, rouge},
                                            {"x", 388, 150, rouge},
                                            {"y", 190, 2, rouge},
                                            {"3", 286, 150, rouge},
                                            {"3", 190, 52, rouge}}));
  for (const auto& a : c.Appels("EcrireTexte")) EXPECT_TRUE(a.fondTransparent);

  const Timage& image = t.Peindre();
  EXPECT_EQ(image.Pixel(230, 100), couleurGrisClair);
  EXPECT_EQ(image.Pixel(300, 150), rouge);  // l'axe passe sur le quadrillage
  EXPECT_EQ(image.Pixel(200, 100), rouge);
  EXPECT_EQ(image.Pixel(215, 135), clBlanc);
}

TEST(Peinture, UnSeulFondParOrdreDePriorite) {
  const struct {
    bool fond, polaire, triangulaire, quadrillage, sansAxes;
    std::size_t gris, cercles, axes, textes;
  } cas[] = {
      {true, true, false, true, false, 37, 8, 0, 0},   // polaire : 37 rayons, 8 cercles, rien d'autre
      {true, true, true, true, false, 37, 8, 0, 0},    // polaire avant triangulaire
      {true, false, true, true, false, 73, 0, 0, 0},   // 15 verticales et 2 x 29 obliques
      {true, false, false, false, false, 0, 0, 2, 5},  // axes et cinq noms sur fond blanc
      {true, false, false, true, true, 26, 0, 0, 0},   // quadrillage sans axes
      {true, false, false, false, true, 0, 0, 0, 0},
      {false, true, true, true, false, 0, 0, 0, 0},  // fond caché
  };
  for (const auto& k : cas) {
    TzonePeinte t;
    t.zone->fondVisible = k.fond;
    t.zone->grillePolaire = k.polaire;
    t.zone->grilleTriangulaire = k.triangulaire;
    t.zone->quadrillage = k.quadrillage;
    t.zone->sansAxes = k.sansAxes;
    const auto c = t.Enregistrer();
    const std::string cas_ = std::to_string(k.polaire) + std::to_string(k.triangulaire) +
                             std::to_string(k.quadrillage) + std::to_string(k.sansAxes);
    EXPECT_EQ(Traits(c, couleurGrisClair).size(), k.gris) << cas_;
    EXPECT_EQ(c.Appels("Ellipse").size(), k.cercles) << cas_;
    EXPECT_EQ(Traits(c, rouge).size(), k.axes) << cas_;
    EXPECT_EQ(Ecrits(c).size(), k.textes) << cas_;
  }
}

TEST(Peinture, GrillePolaireParDefaut) {
  TzonePeinte t;
  t.zone->fondVisible = true;
  t.zone->grillePolaire = true;
  const auto c = t.Enregistrer();
  const auto rayons = Traits(c, couleurGrisClair);
  ASSERT_EQ(rayons.size(), 37u);
  EXPECT_EQ(rayons[0], (Args{200, 150, 500, 150}));
  EXPECT_EQ(rayons[9], (Args{200, 150, 200, -150}));  // 90 degrés : vers le haut de l'écran
  EXPECT_EQ(rayons[36], rayons[0]);                   // le dernier recouvre le premier
  const auto cercles = c.Appels("Ellipse");
  ASSERT_EQ(cercles.size(), 8u);
  EXPECT_EQ(cercles[0].arguments, (Args{110, 60, 290, 240}));  // rayon 3, boîte remise dans l'ordre
  EXPECT_EQ(cercles[7].arguments, (Args{-100, -150, 500, 450}));
  EXPECT_EQ(cercles[0].crayon, (Tcrayon{couleurGrisClair, 1, psPlein}));
  EXPECT_EQ(cercles[0].pinceau.style, bsVide);
}

TEST(Peinture, GrilleTriangulaireDeHauteurUn) {
  TzonePeinte t;
  t.zone->fondVisible = true;
  t.zone->grilleTriangulaire = true;
  const auto c = t.Enregistrer();
  const auto traits = Traits(c, couleurGrisClair);
  ASSERT_EQ(traits.size(), 73u);
  EXPECT_EQ(traits[0], (Args{-10, 298, -10, 2}));  // x = -7
  EXPECT_EQ(traits[14], (Args{410, 298, 410, 2}));
  // j = 0 : la montante et la descendante passent par l'origine, à 30 degrés.
  const Args montante = traits[15 + 14], descendante = traits[15 + 29 + 14];
  EXPECT_EQ(montante, (Args{2, 264, 398, 36}));
  EXPECT_EQ(descendante, (Args{2, 36, 398, 264}));
  // Deux montantes voisines sont à 2 / racine(3) l'une de l'autre en y : 34,64 pixels.
  EXPECT_NEAR(traits[15 + 15][1] - traits[15 + 14][1], -34.64, 1);
}

TEST(Peinture, LignesDuQuadrillageSelonLaVueEtLePas) {
  const struct {
    double xMin, xMax, pasX;
    std::size_t verticales;
    int premiere, derniere;  // x en pixels
  } cas[] = {
      {2.3, 9.7, 0.5, 15, 275, 485},      // indices 5 à 19 : x = 2,5 à 9,5
      {-9.7, -2.3, 0.5, 15, 125, -85},    // côté gauche seul, de -2,5 à -9,5
      {-10, 10, 0.0001, 0, 0, 0},         // 100000 lignes de chaque côté : aucune
      {-10, 0.5, 0.0001, 5001, 200, 215},  // seul le côté gauche est de trop
      {-6.6, 6.6, 0, 0, 0, 0},            // pas nul
      {-6.6, 6.6, -1, 0, 0, 0},           // pas négatif
      {-6.6, 6.6, std::numeric_limits<double>::quiet_NaN(), 0, 0, 0},
  };
  for (const auto& k : cas) {
    TzonePeinte t;
    t.zone->fondVisible = true;
    t.zone->sansAxes = true;
    t.zone->xMin = k.xMin;
    t.zone->xMax = k.xMax;
    t.zone->pasX = k.pasX;
    const auto c = t.Enregistrer();
    std::vector<Args> verticales;
    std::size_t horizontales = 0;
    for (const Args& a : Traits(c, couleurGrisClair)) {
      if (Vertical(a)) verticales.push_back(a);
      else ++horizontales;
    }
    EXPECT_EQ(horizontales, 11u) << k.xMin << " " << k.pasX;  // l'autre sens n'y est pour rien
    ASSERT_EQ(verticales.size(), k.verticales) << k.xMin << " " << k.pasX;
    if (k.verticales > 0) {
      EXPECT_EQ(verticales.front()[0], k.premiere) << k.xMin;
      EXPECT_EQ(verticales.back()[0], k.derniere) << k.xMin;
    }
  }
}

TEST(Peinture, NomsDesAxes) {
  const struct {
    const char *origine, *axeX;
    int xOrigine;
    std::size_t textes;
  } cas[] = {{"0", "x", 190, 5}, {"O", "x", 188, 5}, {"", "x", 0, 4}, {"0", "", 190, 4}};
  for (const auto& k : cas) {
    TzonePeinte t;
    t.zone->fondVisible = true;
    t.zone->nomOrigine = k.origine;
    t.zone->nomAxeX = k.axeX;
    const auto e = Ecrits(t.Enregistrer());
    ASSERT_EQ(e.size(), k.textes) << k.origine;
    if (*k.origine) {
      EXPECT_EQ(e[0], (Tecrit{k.origine, k.xOrigine, 150, rouge}));
    }
  }
}

TEST(Peinture, DroiteDUnBordAlAutreDeLaVue) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double x0, y0, dx, dy;
    std::vector<Args> traits;
  } cas[] = {
      {0, 0, 2, 1, {{2, 249, 398, 51}}},     // axe principal x : de xMin à xMax
      {0, 0, 1, 2, {{126, 298, 274, 2}}},    // axe principal y : de yMin à yMax
      {0, 0, 1, 1, {{52, 298, 348, 2}}},     // |dx| = |dy| : axe y
      {1e12, 1e12, 1, 1, {{52, 298, 348, 2}}},  // point de passage lointain, même droite
      {0, 1e12, 1, 0.5, {}},                 // droite entière très loin de la vue
      {0, 0, 0, 0, {}},                      // direction nulle
      {0, 0, nan, 1, {}},
  };
  for (const auto& k : cas) {
    TzonePeinte t;
    TcanevasEnregistreur c(400, 300);
    TracerDroite(t.zone, c, clBleu, styleTraitPlein, k.x0, k.y0, k.dx, k.dy, 1);
    EXPECT_EQ(Traits(c, clBleu), k.traits) << k.x0 << " " << k.y0 << " " << k.dx << " " << k.dy;
  }
}

TEST(Peinture, DemiDroiteCoupeeASonOrigine) {
  TzonePeinte t;
  const double xMax = t.zone->xMax, yMin = t.zone->yMin;
  const struct {
    double x0, y0, dx, dy;
    std::vector<Args> traits;
  } cas[] = {
      {20, 0, 1, 0, {}},                      // part vers la droite au-delà de xMax
      {20, 0, -1, 0, {{2, 150, 398, 150}}},   // vers la gauche : de xMin à xMax
      {1, 1, 1, 0, {{230, 120, 398, 120}}},   // origine dans la vue
      {1, 1, -1, 0, {{2, 120, 230, 120}}},
      {1, 1, 0, -1, {{230, 298, 230, 120}}},  // axe y, vers le bas : de yMin à l'origine
      {1, 1, 0.5, 1, {{230, 120, 289, 2}}},
      {xMax, 0, 1, 0, {}},                    // origine sur le bord, vers l'extérieur
      {1, yMin, 0, -1, {}},
      {-20, 0, 1, 0.5, {{2, -51, 398, -249}}},  // origine à gauche de la vue
      {1, 1, 0, 0, {}},
  };
  for (const auto& k : cas) {
    TcanevasEnregistreur c(400, 300);
    TracerDemiDroite(t.zone, c, clBleu, styleTraitPlein, k.x0, k.y0, k.dx, k.dy, 1);
    EXPECT_EQ(Traits(c, clBleu), k.traits) << k.x0 << " " << k.y0 << " " << k.dx << " " << k.dy;
  }
}

TEST(Peinture, SegmentVersUnPointLointainGardeSaDirection) {
  TzonePeinte t;
  TcanevasEnregistreur c(400, 300);
  TracerSegmentZone(t.zone, c, clBleu, styleTraitPlein, 0, 0, 1e9, 5e8, 1);
  const auto traits = Traits(c, clBleu);
  ASSERT_EQ(traits.size(), 1u);
  const Args& a = traits[0];
  EXPECT_EQ(a[0], 200);
  EXPECT_EQ(a[1], 150);
  EXPECT_GT(a[2], 5000);  // coupé bien au-delà de la boîte
  EXPECT_NEAR(double(a[3] - 150) / (a[2] - 200), -0.5, 1e-3);
  c.Terminer();
  EXPECT_EQ(c.image.Pixel(260, 120), clBleu);  // (2, 1) est sur le trait
  EXPECT_EQ(c.image.Pixel(260, 90), clBlanc);
}

TEST(Peinture, PointsParDessusLeResteDansLOrdreDesCouches) {
  TzonePeinte t;
  t.zone->fondVisible = true;
  Tobjet& p = t.Point("P", 1, 1);  // créé avant le segment qui passe dessus
  p.couleur = clBleu;
  p.etiquette = "";
  t.Point("A", -2, 1).visible = false;
  t.Point("B", 4, 1).visible = false;
  Tobjet& s = t.Ajouter("[AB]", genreSegment);
  s.indiceA = t.I("A");
  s.indiceB = t.I("B");
  s.couleur = clVert;
  s.epaisseur = 3;
  t.Calculer();

  const auto c = t.Enregistrer();
  ASSERT_FALSE(c.appels.empty());
  EXPECT_EQ(c.appels[0].operation, "Rectangle");  // le fond de la boîte d'abord
  EXPECT_EQ(c.appels[0].arguments, (Args{0, 0, 400, 300}));
  EXPECT_EQ(c.appels[0].pinceau, (Tpinceau{clBlanc, bsPlein}));
  const int grille = Rang(c, "LigneVers");
  const int segment = [&] {
    for (int i = 0; i < int(c.appels.size()); ++i)
      if (c.appels[std::size_t(i)].operation == "LigneVers" && c.appels[std::size_t(i)].crayon.couleur == clVert)
        return i;
    return -1;
  }();
  const int point = Rang(c, "Rectangle", 0);
  EXPECT_EQ(c.appels[std::size_t(grille)].crayon.couleur, couleurGrisClair);
  EXPECT_LT(grille, segment);
  EXPECT_LT(segment, point);
  EXPECT_EQ(c.appels[std::size_t(point)].arguments, (Args{229, 119, 233, 123}));

  t.zone->fondVisible = false;
  const Timage& image = t.Peindre();
  for (int x = 229; x <= 232; ++x)
    for (int y = 119; y <= 122; ++y) EXPECT_EQ(image.Pixel(x, y), clBleu) << x << " " << y;
  EXPECT_EQ(image.Pixel(228, 120), clVert);
  EXPECT_EQ(image.Pixel(233, 120), clVert);
  EXPECT_EQ(image.Pixel(230, 118), clBlanc);
  EXPECT_EQ(image.Pixel(230, 123), clBlanc);
}

TEST(Peinture, FondDeLaBoiteSeulementQuandDemande) {
  TzonePeinte t;
  t.boite->DefinirCouleur(couleurFondEnonce);
  EXPECT_EQ(t.Peindre().Pixel(100, 100), couleurFondEnonce);
  t.zone->effacerFond = false;
  const auto c = t.Enregistrer();
  EXPECT_TRUE(c.appels.empty());
}

}  // namespace
