// Le peintre des instruments : graduations du rapporteur et de l'équerre,
// bords et barres, couleurs des emplacements, ordre des passes ; les appels
// enregistrés pour la géométrie, l'image pour ce que montrent les pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "captures.h"
#include "page_engine/instruments.h"
#include "page_engine/peinture.h"
#include "page_engine/souris.h"
#include "platform/canevas.h"
#include "zone_de_test.h"

namespace {

constexpr TCouleur rouge{0x0000FF}, vert{0x008000}, argent{0xC0C0C0}, gris{0x808080}, grisClair{0xE0E0E0};

// Zone de 400 x 300 : origine au pixel (200, 150), 30 pixels par unité.
struct TzoneOutils : TzoneDeTest {
  TcanevasEnregistreur canevas{400, 300};
  Toutil& Outil(int s, int genre, double x = 0, double y = 0, double angle = 0) {
    Toutil& o = zone->outils[s];
    o.genre = uint8_t(genre);
    o.x = x;
    o.y = y;
    o.angle = angle;
    zone->nbOutils = std::max(zone->nbOutils, s);
    return o;
  }
  void Dessiner() {
    DessinerOutils(zone, canevas);
    canevas.Terminer();
  }
  // Les traits d'une couleur de crayon.
  std::vector<std::vector<int>> Traits(TCouleur c) const {
    std::vector<std::vector<int>> r;
    for (const auto& a : canevas.appels)
      if (a.operation == "LigneVers" && a.crayon.couleur == c) r.push_back(a.arguments);
    return r;
  }
  std::vector<std::vector<int>> Graduations() const {
    auto r = Traits(gris), s = Traits(argent);
    r.insert(r.end(), s.begin(), s.end());
    return r;
  }
  // Une couleur présente dans le carré de 3 x 3 pixels autour de (x, y).
  bool Autour(int x, int y, TCouleur c) const {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (canevas.image.Pixel(x + dx, y + dy) == c) return true;
    return false;
  }
};

double Longueur(const std::vector<int>& t) { return std::hypot(t[2] - t[0], t[3] - t[1]); }

// Direction en degrés (0 à 360, y vers le haut) du pixel (x, y) vu du pixel (cx, cy).
double Direction(int cx, int cy, int x, int y) {
  const double a = std::atan2(double(cy - y), double(x - cx)) * 180 / 3.14159265358979;
  return a < 0 ? a + 360 : a;
}

TEST(Instruments, GraduationsDuRapporteur) {
  TzoneOutils t;
  t.Outil(1, typeOutilRapporteur);  // rayon 3 : 90 pixels
  t.Dessiner();
  const auto ticks = t.Graduations();
  ASSERT_EQ(ticks.size(), 179u);
  std::set<int> directions, longues;
  for (const auto& k : ticks) {
    const int d = int(std::lround(Direction(200, 150, k[2], k[3]) / 2)) * 2;
    directions.insert(d);
    EXPECT_NEAR(Direction(200, 150, k[2], k[3]), d, 0.5);
    EXPECT_NEAR(std::hypot(k[2] - 200, k[3] - 150), 135, 1);  // jusqu'au rayon + 1,5
    const double debut = std::hypot(k[0] - 200, k[1] - 150);
    if (debut < 80) {
      EXPECT_NEAR(debut, 63, 1);  // 0,7 du rayon
      longues.insert(d);
    } else {
      EXPECT_NEAR(debut, 90, 1);
    }
  }
  // Tous les 2 degrés sauf 0 ; longues tous les 30 degrés, 180 compris.
  EXPECT_EQ(directions.size(), 179u);
  EXPECT_EQ(directions.count(0), 0u);
  EXPECT_EQ(directions.count(360), 0u);
  EXPECT_EQ(longues, (std::set<int>{30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}));
  // Gris tous les 10 degrés, argent ailleurs.
  EXPECT_EQ(t.Traits(gris).size(), 35u);
  for (const auto& k : t.Traits(gris))
    EXPECT_EQ(int(std::lround(Direction(200, 150, k[2], k[3]))) % 10, 0);
  // Sur l'image : long trait gris à 30 degrés sous le cercle, rien sous le
  // cercle à 40 degrés, mais un trait gris au-delà ; argent à 42 degrés.
  auto pixel = [](double degres, double r) {
    return std::pair{int(std::lround(200 + r * std::cos(degres * 3.14159265358979 / 180))),
                     int(std::lround(150 - r * std::sin(degres * 3.14159265358979 / 180)))};
  };
  auto [x30, y30] = pixel(30, 75);
  EXPECT_TRUE(t.Autour(x30, y30, gris));
  auto [x40, y40] = pixel(40, 75);
  EXPECT_FALSE(t.Autour(x40, y40, gris) || t.Autour(x40, y40, argent));
  auto [x40b, y40b] = pixel(40, 110);
  EXPECT_TRUE(t.Autour(x40b, y40b, gris));
  auto [x42, y42] = pixel(42, 110);
  EXPECT_TRUE(t.Autour(x42, y42, argent));
  EnregistrerCapture(t.canevas.image, "rapporteur");
}

TEST(Instruments, RapporteurTourneAvecSonBras) {
  TzoneOutils t;
  t.Outil(1, typeOutilRapporteur, 0, 0, 45);
  t.Dessiner();
  std::set<int> longues;
  for (const auto& k : t.Graduations())
    if (std::hypot(k[0] - 200, k[1] - 150) < 80) longues.insert(int(std::lround(Direction(200, 150, k[2], k[3]))));
  EXPECT_EQ(longues.size(), 11u);
  EXPECT_EQ(longues.count(75), 1u);
  EXPECT_EQ(longues.count(45), 0u);  // le bras lui-même
}

TEST(Instruments, GraduationsDeLEquerreGraduee) {
  TzoneOutils t;
  Toutil& o = t.Outil(1, typeOutilEquerreGraduee);
  o.positionPerpendiculaire = 2;  // pied au pixel (260, 150)
  t.Dessiner();
  const auto ticks = t.Graduations();
  ASSERT_EQ(ticks.size(), 278u);
  std::set<int> bras, perpendiculaire;
  for (const auto& k : ticks) {
    if (k[0] == k[2]) {  // en travers du bras : verticale de 0,6 unité
      EXPECT_EQ(std::abs(k[1] - k[3]), 18);
      bras.insert(k[0] - 200);
    } else {  // en travers de la perpendiculaire
      ASSERT_EQ(k[1], k[3]);
      EXPECT_EQ(k[0], 260 - 9);
      EXPECT_EQ(k[2], 260 + 9);
      perpendiculaire.insert(150 - k[1]);
    }
  }
  // Le bras de -14 à 14 unités tous les 2 mm, sans trait au centre ; la
  // perpendiculaire à partir de 0,4 unité de part et d'autre du bras.
  EXPECT_EQ(bras.size(), 140u);
  EXPECT_EQ(bras.count(0), 0u);
  EXPECT_EQ(*bras.begin(), -420);
  EXPECT_EQ(*bras.rbegin(), 420);
  EXPECT_EQ(perpendiculaire.size(), 138u);
  EXPECT_EQ(perpendiculaire.count(6), 0u);
  EXPECT_EQ(perpendiculaire.count(12), 1u);
  EXPECT_EQ(perpendiculaire.count(-12), 1u);
  EXPECT_EQ(t.Traits(gris).size(), 56u);  // chaque unité, sur les deux bras
  // La perpendiculaire verte passe par (x + 2, y), avec son angle droit.
  const auto verts = t.Traits(vert);
  ASSERT_EQ(verts.size(), 3u);
  EXPECT_EQ(verts[0], (std::vector<int>{260, 150 - 420, 260, 150 + 420}));
  EXPECT_EQ(verts[1], (std::vector<int>{260, 141, 269, 141}));
  EXPECT_EQ(verts[2], (std::vector<int>{269, 150, 269, 141}));
  EnregistrerCapture(t.canevas.image, "equerre_graduee");
}

TEST(Instruments, BordsEtBarresSelonLeGenre) {
  // Longueur en pixels du trait rouge du bras (le premier) et nombre de traits verts.
  const struct {
    int genre;
    double bras;
    size_t verts;
    bool cercle;
  } cas[] = {
      {typeOutilRegle, 840, 0, false},         {typeOutilEquerre, 840, 3, false},
      {typeOutilCompas, 24, 0, true},          {typeOutilGabarit, 840, 1, false},
      {typeOutilRegleGraduee, 840, 0, false},  {typeOutilCompasGradue, 840, 0, true},
      {typeOutilRapporteur, 840, 1, true},
  };
  for (auto k : cas) {
    TzoneOutils t;
    t.Outil(1, k.genre);
    t.Dessiner();
    const auto rouges = t.Traits(rouge);
    ASSERT_EQ(rouges.size(), 2u) << k.genre;
    EXPECT_NEAR(Longueur(rouges[0]), k.bras, 1) << k.genre;
    EXPECT_EQ(rouges[0][1], 150) << k.genre;
    EXPECT_NEAR(Longueur(rouges[1]), 24, 1) << k.genre;  // la barre en travers : la moitié du disque de chaque côté
    EXPECT_EQ(rouges[1][0], 200) << k.genre;
    EXPECT_EQ(t.Traits(vert).size(), k.verts) << k.genre;
    int cercles = 0;
    for (const auto& a : t.canevas.Appels("Ellipse"))
      if (a.crayon.couleur == rouge && a.crayon.style == psPlein) {
        ++cercles;
        EXPECT_EQ(a.arguments, (std::vector<int>{110, 60, 290, 240})) << k.genre;
      }
    EXPECT_EQ(cercles, k.cercle ? 1 : 0) << k.genre;
  }
  // Gabarit sans visée : pas de ligne verte.
  TzoneOutils t;
  t.Outil(1, typeOutilGabarit).viseeVisible = false;
  t.Dessiner();
  EXPECT_TRUE(t.Traits(vert).empty());
}

TEST(Instruments, OrdreDesPassesEtCouleursDesEmplacements) {
  TzoneOutils t;
  t.Outil(1, typeOutilRapporteur, -3, 0);
  t.Outil(2, typeOutilEquerreGraduee, 2, 1, 90);
  t.Outil(3, typeOutilGabarit, 3, -3);
  t.Dessiner();
  // Chaque appel rangé dans sa passe, dans l'ordre où il vient.
  std::vector<std::pair<std::string, int>> suite;  // (passe, nombre d'appels de suite)
  int graduations = 0;
  for (const auto& a : t.canevas.appels) {
    std::string passe;
    if (a.operation == "Ellipse" && a.crayon.style == psInvisible) passe = "disque";
    else if (a.operation == "Ellipse" && a.crayon.couleur == grisClair) passe = "bord du disque";
    else if (a.operation == "Ellipse" && a.crayon.couleur == rouge) passe = "cercle";
    else if (a.operation == "LigneVers" && (a.crayon.couleur == gris || a.crayon.couleur == argent))
      passe = Longueur(a.arguments) > 40 ? "rapporteur" : "bords gradués", ++graduations;
    else if (a.operation == "LigneVers" && a.crayon.couleur == rouge) passe = "bras";
    else if (a.operation == "LigneVers" && a.crayon.couleur == vert) passe = "vert";
    else continue;
    if (suite.empty() || suite.back().first != passe) suite.push_back({passe, 0});
    ++suite.back().second;
  }
  EXPECT_EQ(graduations, 179 + 278);
  const std::vector<std::pair<std::string, int>> attendu = {
      {"disque", 3}, {"bord du disque", 3}, {"rapporteur", 179}, {"bords gradués", 278},
      {"bras", 6},   {"vert", 3},           {"cercle", 1},       {"vert", 2}};
  EXPECT_EQ(suite, attendu);
  // Les disques dans l'ordre des emplacements, chacun de sa couleur.
  std::vector<TCouleur> disques;
  for (const auto& a : t.canevas.Appels("Ellipse"))
    if (a.crayon.style == psInvisible) disques.push_back(a.pinceau.couleur);
  EXPECT_EQ(disques, (std::vector<TCouleur>{couleurOutilJaune, couleurOutilVert, couleurOutilBleu}));
  // Sur l'image : la couleur de chaque disque entre ses traits rouges.
  const std::pair<double, double> centres[] = {{-3, 0}, {2, 1}, {3, -3}};
  const TCouleur couleurs[] = {couleurOutilJaune, couleurOutilVert, couleurOutilBleu};
  for (int s = 0; s < 3; ++s) {
    const int px = int(200 + 30 * centres[s].first), py = int(150 - 30 * centres[s].second);
    EXPECT_EQ(t.canevas.image.Pixel(px + 9, py - 7), couleurs[s]) << s + 1;
  }
  EnregistrerCapture(t.canevas.image, "trois_instruments");
}

TEST(Instruments, LeBrasDuPremierPasseSurLeDisqueDuSecond) {
  TzoneOutils t;
  t.Outil(1, typeOutilRegle, 0, 0);
  t.Outil(2, typeOutilRegle, 3, 0, 45);
  t.Dessiner();
  EXPECT_EQ(t.canevas.image.Pixel(299, 150), rouge);             // le bras du premier, sur le disque du second
  EXPECT_EQ(t.canevas.image.Pixel(299, 146), couleurOutilVert);  // le disque du second à côté
}

TEST(Instruments, RangesEtEmplacementsNonMontres) {
  TzoneOutils t;
  t.Outil(1, typeOutilRegle);
  t.Outil(2, typeOutilCompas, 3, 3);
  t.zone->outils[1].genre = typeOutilRange;
  t.zone->outils[3].genre = typeOutilRapporteur;  // au-delà de nbOutils
  t.Dessiner();
  // Seul le compas : un disque, un bord, deux barres, un cercle.
  EXPECT_EQ(t.canevas.Appels("Ellipse").size(), 3u);
  EXPECT_EQ(t.Traits(rouge).size(), 2u);
  EXPECT_TRUE(t.Graduations().empty());
  TzoneOutils vide;
  vide.zone->outils[1].genre = typeOutilRegle;  // nbOutils reste 0
  vide.Dessiner();
  EXPECT_TRUE(vide.canevas.appels.empty());
  DessinerOutils(nullptr, vide.canevas);
  DessinerOutils(nullptr);
}

TEST(Instruments, SousLaGrilleEtSousTousLesObjets) {
  TzoneOutils t;
  t.zone->fondVisible = true;
  t.zone->sansAxes = true;  // les axes sont rouges, comme le bras
  t.Outil(1, typeOutilRegle, 1.5, 1.5);
  t.Point("A", 1, -3).etiquette = "";
  t.Point("B", 1, 3).etiquette = "";
  Tobjet& s = t.Ajouter("[AB]", genreSegment);
  s.indiceA = 1;
  s.indiceB = 2;
  s.couleur = clBleu;
  t.Calculer();
  DessinerZone(t.zone, t.canevas);
  t.canevas.Terminer();
  // Dans l'ordre des appels : le fond, tout l'instrument, puis la grille et les objets.
  size_t premier = 0, dernier = 0, grille = 0;
  for (size_t i = 0; i < t.canevas.appels.size(); ++i) {
    const TappelCanevas& c = t.canevas.appels[i];
    const bool outil = (c.operation == "Ellipse") || (c.operation == "LigneVers" && c.crayon.couleur == rouge);
    if (outil && !premier) premier = i;
    if (outil) dernier = i;
    if (c.operation == "LigneVers" && c.crayon.couleur == grisClair && !grille) grille = i;
  }
  ASSERT_GT(premier, 0u);  // après le remplissage du fond
  EXPECT_LT(dernier, grille);
  // Sur l'image : la ligne de grille x = 2 traverse le disque, le segment x = 1
  // passe sur le bras rouge, et le disque garde sa couleur ailleurs.
  const Timage& image = t.canevas.image;
  EXPECT_EQ(image.Pixel(260, 100), grisClair);
  EXPECT_EQ(image.Pixel(230, 105), clBleu);
  EXPECT_EQ(image.Pixel(250, 100), couleurOutilJaune);
  EXPECT_EQ(image.Pixel(300, 105), rouge);
}

TEST(Instruments, DansLeTamponDeLaBoite) {
  TzoneOutils t;
  t.fenetre.Afficher();
  t.Outil(1, typeOutilCompas);
  t.boite->SurPeinture = [&] { DessinerOutils(t.zone); };
  t.boite->Repeindre();
  EXPECT_EQ(t.boite->Tampon().Pixel(209, 143), couleurOutilJaune);
  bool cercle = false;  // le bord gauche du cercle rouge
  for (int y = 148; y <= 152; ++y) cercle = cercle || t.boite->Tampon().Pixel(110, y) == rouge;
  EXPECT_TRUE(cercle);
}

}  // namespace
