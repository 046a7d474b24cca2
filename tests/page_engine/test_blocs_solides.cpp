// Les blocs de solides unités : les quinze formes, leurs sommets projetés, le
// damier de couleurs à trois dimensions, l'ordre de peinture, et une planche
// de toutes les formes pour les yeux.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "page_engine/blocs_solides.h"
#include "captures.h"
#include "peinture_aides.h"

namespace {

using peinture_aides::Args;

constexpr TCouleur bleu1 = CouleurRVB(96, 96, 255), orange1 = CouleurRVB(255, 96, 96);

// 20 pixels par unité, origine au pixel (100, 200) : le cube unité en
// (0, 0, 0) a ses sommets sur des pixels entiers.
struct TzoneBlocs : peinture_aides::TzonePeinte {
  TzoneBlocs() {
    zone->echelle = 20;
    zone->origineX = 100;
    zone->origineY = 200;
  }
  TobjetBlocSolides& Bloc(int forme, int rang0 = 0, int rang1 = 0, int col0 = 0, int col1 = 0, int etage0 = 0,
                          int etage1 = 0) {
    AjouterBlocSolides(zone, "B" + std::to_string(zone->nbObjets + 1), rang0, rang1, col0, col1, etage0, etage1,
                       forme);
    return *Objet(zone, zone->nbObjets)->blocSolides;
  }
};

std::vector<TappelCanevas> Faces(const TcanevasEnregistreur& c) { return c.Appels("Polygone"); }

Args Decale(Args a, int dx, int dy) {
  for (std::size_t k = 0; k < a.size(); ++k) a[k] += k % 2 ? dy : dx;
  return a;
}

TEST(BlocsSolides, SommetsLettresEtCoordonnees) {
  EXPECT_EQ(NumeroSommet('A'), 1);
  EXPECT_EQ(NumeroSommet('P'), 16);
  double d, y, x;
  CoordonneesSommet(NumeroSommet('B'), d, y, x);
  EXPECT_EQ((std::vector<double>{x, y, d}), (std::vector<double>{1, 1, 1}));
  CoordonneesSommet(NumeroSommet('N'), d, y, x);
  EXPECT_EQ((std::vector<double>{x, y, d}), (std::vector<double>{0, 0.5, 1}));
  CoordonneesSommet(17, d, y, x);
  EXPECT_EQ((std::vector<double>{x, y, d}), (std::vector<double>{0, 0, 0}));
  CoordonneesSommet(0, d, y, x);
  EXPECT_EQ((std::vector<double>{x, y, d}), (std::vector<double>{0, 0, 0}));
}

TEST(BlocsSolides, ChaqueFormeDessineSesFacesPuisSesAretes) {
  struct Cas {
    int forme, faces, aretes;
  };
  const Cas cas[] = {{1, 3, 9},  {2, 3, 9},  {3, 2, 6},  {4, 3, 8},  {5, 2, 6},  {6, 3, 9},
                     {7, 3, 8},  {8, 2, 6},  {9, 3, 8},  {10, 3, 8}, {11, 3, 8}, {12, 2, 6},
                     {13, 2, 6}, {14, 2, 6}, {15, 2, 6}, {0, 0, 0},  {16, 0, 0}};
  for (const Cas& k : cas) {
    TzoneBlocs z;
    const TobjetBlocSolides& b = z.Bloc(k.forme);
    EXPECT_EQ(b.nbFaces, k.faces) << k.forme;
    EXPECT_EQ(b.nbAretes, k.aretes) << k.forme;
    const TcanevasEnregistreur c = z.Enregistrer();
    const auto faces = Faces(c);
    const auto aretes = peinture_aides::Traits(c, clNoir);
    ASSERT_EQ(int(faces.size()), k.faces) << k.forme;
    ASSERT_EQ(int(aretes.size()), k.aretes) << k.forme;
    // Faces pleines sans contour, de la famille bleue (parité paire), avant toute arête.
    std::set<std::pair<int, int>> sommets;
    for (const auto& f : faces) {
      EXPECT_EQ(f.pinceau.style, bsPlein);
      EXPECT_EQ(f.crayon.style, psInvisible);
      EXPECT_EQ(BleuDe(f.pinceau.couleur), 0xFF) << k.forme;
      EXPECT_TRUE(f.arguments.size() == 6 || f.arguments.size() == 8) << k.forme;
      for (std::size_t s = 0; s + 1 < f.arguments.size(); s += 2) sommets.insert({f.arguments[s], f.arguments[s + 1]});
    }
    if (k.faces > 0) {
      EXPECT_LT(peinture_aides::Rang(c, "Polygone"), peinture_aides::Rang(c, "LigneVers"));
    }
    // Chaque arête joint deux sommets des faces dessinées, distincts, dans le
    // cube unité projeté (x de 57 à 85, y de 215 à 243 ; la forme 6 décalée de (6, 4)).
    const int dx = k.forme == formeCubeDecale ? 6 : 0, dy = k.forme == formeCubeDecale ? 4 : 0;
    for (const Args& a : aretes) {
      EXPECT_TRUE(sommets.count({a[0], a[1]}) && sommets.count({a[2], a[3]})) << k.forme;
      EXPECT_NE(std::make_pair(a[0], a[1]), std::make_pair(a[2], a[3])) << k.forme;
    }
    for (auto [x, y] : sommets) {
      EXPECT_TRUE(57 + dx <= x && x <= 85 + dx && 215 + dy <= y && y <= 243 + dy) << k.forme << " : " << x << ", " << y;
    }
  }
}

TEST(BlocsSolides, CubeDemiHauteurEtCubeDecale) {
  TzoneBlocs z;
  z.Bloc(formeCube);
  const auto cube = Faces(z.Enregistrer());
  ASSERT_EQ(cube.size(), 3u);
  // Face de droite A B C D : A devant en bas, B devant en haut, C et D derrière.
  EXPECT_EQ(cube[0].arguments, (Args{77, 243, 77, 223, 85, 215, 85, 235}));

  // La forme 2 est la moitié basse : même pied, dessus à mi-hauteur.
  TzoneBlocs z2;
  z2.Bloc(formeDemiHauteur);
  const auto demi = Faces(z2.Enregistrer());
  ASSERT_EQ(demi.size(), 3u);
  EXPECT_EQ(demi[0].arguments, (Args{77, 243, 77, 233, 85, 225, 85, 235}));
  EXPECT_EQ(demi[2].arguments, (Args{77, 233, 57, 233, 65, 225, 85, 225}));
  EXPECT_EQ(demi[2].pinceau.couleur, CouleurRVB(64, 192, 255));  // le dessus

  // La forme 6 : le cube poussé d'une demi-unité à droite et vers l'observateur.
  TzoneBlocs z6;
  z6.Bloc(formeCubeDecale);
  const auto decale = Faces(z6.Enregistrer());
  ASSERT_EQ(decale.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(decale[k].arguments, Decale(cube[k].arguments, 6, 4));
}

TEST(BlocsSolides, DamierDeCouleursEtOrdreDuFondVersLAvant) {
  TzoneBlocs z;
  z.Bloc(formeCube, 0, 1, 0, 1, 0, 1);
  // Le peintre complet, qui peint aussi le cube caché.
  TcanevasEnregistreur c(400, 300);
  DessinerBlocSolides(z.zone, c, 1, true);
  const auto faces = Faces(c);
  ASSERT_EQ(faces.size(), 24u);
  // Étage, puis rang, puis colonne : (a, i, j) = 000, 001, 010, 011, 100, ...
  const TCouleur attendues[8] = {bleu1, orange1, orange1, bleu1, orange1, bleu1, bleu1, orange1};
  for (int s = 0; s < 8; ++s) EXPECT_EQ(faces[std::size_t(3 * s)].pinceau.couleur, attendues[s]) << s;
  const Args& premier = faces[0].arguments;
  EXPECT_EQ(faces[3].arguments, Decale(premier, 20, 0));   // une colonne à droite
  EXPECT_EQ(faces[6].arguments, Decale(premier, -8, 8));   // un rang plus près : en bas à gauche
  EXPECT_EQ(faces[12].arguments, Decale(premier, 0, -20));  // un étage plus haut
  // Chaque solide : ses trois faces puis ses neuf arêtes, avant les faces du
  // suivant, qui les couvrent.
  std::string suite, attendue;
  for (const auto& a : c.appels) {
    if (a.operation == "Polygone") suite += 'P';
    if (a.operation == "LigneVers") suite += 'L';
  }
  for (int s = 0; s < 8; ++s) attendue += "PPPLLLLLLLLL";
  EXPECT_EQ(suite, attendue);
  // Peint par la zone, chaque cube ne peint que ses faces sans voisin peint
  // après lui (droite, devant, dessus), dans le même ordre : le cube (0, 0, 0)
  // n'en a aucune.
  std::vector<Args> vues;
  for (int s = 0; s < 8; ++s) {
    const int a = s / 4, i = s / 2 % 2, j = s % 2;
    const bool sansVoisin[3] = {j == 1, i == 1, a == 1};
    for (int k = 0; k < 3; ++k)
      if (sansVoisin[k]) vues.push_back(faces[std::size_t(3 * s + k)].arguments);
  }
  std::vector<Args> peintes;
  for (const auto& f : Faces(z.Enregistrer())) peintes.push_back(f.arguments);
  EXPECT_EQ(peintes, vues);

  // Une place de parité impaire, sur une somme négative.
  TzoneBlocs impaire;
  impaire.Bloc(formeCube, -1, -1);
  EXPECT_EQ(Faces(impaire.Enregistrer())[0].pinceau.couleur, orange1);
}

TEST(BlocsSolides, BlocVideEtFormeInconnue) {
  TzoneBlocs z;
  z.Bloc(formeCube, 0, 0, 3, 2);  // colonneMin > colonneMax
  const TcanevasEnregistreur c = z.Enregistrer();
  EXPECT_TRUE(Faces(c).empty());
  EXPECT_TRUE(c.Appels("LigneVers").empty());

  // Une forme hors du tableau n'a pas de face et garde ses arêtes.
  TobjetBlocSolides& b = z.Bloc(3);
  b.forme = 99;
  DefinirSolide(b);
  EXPECT_EQ(b.nbFaces, 0);
  EXPECT_EQ(b.nbAretes, 6);
  // Des bornes aux extrémités des entiers ne débordent pas.
  TzoneBlocs bornes;
  bornes.Bloc(formeCube, 2147483647, 2147483647, -2147483647 - 1, -2147483647 - 1);
  EXPECT_EQ(Faces(bornes.Enregistrer()).size(), 3u);
}

// Sauter les faces cachées ne change aucun pixel. Chaque cas : une zone (son
// échelle, son origine, sa fuite), ses blocs, et s'il a des faces à sauter ;
// peinte par le peintre complet, puis par celui qui saute.
struct TblocPose {
  int rang0, rang1, col0, col1, etage0, etage1, forme;
};
struct TcasCaches {
  const char* nom;
  double echelle, origineX, origineY, fuiteX, fuiteY;
  std::vector<TblocPose> blocs;
  bool saute;
};

Tzone* ZoneDeBlocs(const TcasCaches& k) {
  Tzone* zone = nullptr;
  CreerZone(nullptr, 480, 420, zone);
  zone->echelle = k.echelle;
  zone->origineX = k.origineX;
  zone->origineY = k.origineY;
  zone->fuiteX = k.fuiteX;
  zone->fuiteY = k.fuiteY;
  for (const TblocPose& b : k.blocs)
    AjouterBlocSolides(zone, "B" + std::to_string(zone->nbObjets + 1), b.rang0, b.rang1, b.col0, b.col1, b.etage0,
                       b.etage1, b.forme);
  return zone;
}

Timage PeindreBlocs(Tzone* zone, bool toutPeindre) {
  Timage image = Timage::Creer(zone->largeur, zone->hauteur, clBlanc);
  auto c = CreerCanevasImage(image);
  for (int i = 1; i <= zone->nbObjets; ++i) DessinerBlocSolides(zone, *c, i, toutPeindre);
  c->Terminer();
  return image;
}

// Les faces peintes, et combien un bloc de cubes en cache : toutes, sauf
// celles de ses trois côtés vus.
int FacesPeintes(Tzone* zone, bool toutPeindre) {
  TcanevasEnregistreur c(zone->largeur, zone->hauteur);
  for (int i = 1; i <= zone->nbObjets; ++i) DessinerBlocSolides(zone, c, i, toutPeindre);
  return int(Faces(c).size());
}

int FacesCachees(const TcasCaches& k) {
  int n = 0;
  for (const TblocPose& b : k.blocs)
    if (b.forme == formeCube || b.forme == formeCubeDecale) {
      const int r = b.rang1 - b.rang0 + 1, c = b.col1 - b.col0 + 1, e = b.etage1 - b.etage0 + 1;
      if (r > 0 && c > 0 && e > 0) n += 3 * r * c * e - (r * e + c * e + r * c);
    }
  return n;
}

void ComparerCaches(const TcasCaches& k) {
  SCOPED_TRACE(k.nom);
  Tzone* zone = ZoneDeBlocs(k);
  const Timage complet = PeindreBlocs(zone, true), saute = PeindreBlocs(zone, false);
  int ecarts = 0, premierX = -1, premierY = -1, peints = 0;
  for (int y = 0; y < complet.Hauteur(); ++y)
    for (int x = 0; x < complet.Largeur(); ++x) {
      peints += complet.Pixel(x, y) != clBlanc;
      if (complet.Pixel(x, y) != saute.Pixel(x, y) && ecarts++ == 0) premierX = x, premierY = y;
    }
  EXPECT_GT(peints, 0) << "rien n'a été peint";
  EXPECT_EQ(ecarts, 0) << "premier pixel différent en (" << premierX << ", " << premierY << ")";
  const int cachees = FacesPeintes(zone, true) - FacesPeintes(zone, false);
  EXPECT_EQ(cachees, k.saute ? FacesCachees(k) : 0);
  LibererZone(zone);
}

TEST(BlocsSolides, FacesCacheesSauteesSansChangerUnPixel) {
  const double e = 30 / 1.5;  // la figure d'un exercice, réduite
  const std::vector<TcasCaches> cas = {
      // Les blocs des exercices sur les volumes.
      {"dix sur dix sur dix", e, 180, 300, 0.4, 0.4, {{0, 9, 0, 9, 0, 9, 1}}, true},
      {"cinq sur deux sur neuf", e, 180, 300, 0.4, 0.4, {{0, 4, 0, 1, 0, 8, 1}}, true},
      {"trois sur trois sur quatre", e, 180, 300, 0.4, 0.4, {{0, 2, 0, 2, 0, 3, 1}}, true},
      {"cubes et demi-cubes", 30, 200, 250, 0.4, 0.4,
       {{0, 1, 0, 2, 0, 3, 1}, {2, 2, 0, 0, 0, 3, 4}, {2, 2, 1, 1, 0, 3, 1}, {2, 2, 2, 2, 0, 3, 5}}, true},
      {"pavé coiffé d'une demi-couche", e, 215, 230, 0.4, 0.4, {{-2, 3, -2, 3, -2, 2, 1}, {-2, 3, -2, 3, 3, 3, 2}},
       true},
      {"prisme debout en escalier", 25, 215, 230, 0.4, 0.4,
       {{-2, -2, 2, 2, -3, 3, 1}, {-1, -1, 1, 2, -3, 3, 1}, {0, 0, 0, 2, -3, 3, 1}, {1, 1, -1, 2, -3, 3, 1},
        {2, 2, -2, 2, -3, 3, 1}},
       true},
      {"prisme couché", 25, 215, 230, 0.4, 0.4,
       {{-4, 3, -2, -1, -1, -1, 1}, {-4, 3, 1, 3, -1, -1, 1}, {-4, 3, -2, -2, 0, 0, 13}, {-4, 3, -1, 1, 0, 1, 1},
        {-4, 3, 2, 2, 0, 0, 14}, {-4, 3, -1, -1, 2, 2, 13}, {-4, 3, 0, 0, 2, 3, 1}, {-4, 3, 1, 1, 2, 2, 14}},
       true},
      // Un cadre de quatre blocs autour d'un trou, un cube seul, une rangée,
      // une dalle (rien n'y est caché), le cube décalé.
      {"cadre autour d'un trou", 22, 200, 260, 0.4, 0.4,
       {{0, 4, 0, 0, 0, 2, 1}, {0, 4, 4, 4, 0, 2, 1}, {0, 0, 1, 3, 0, 2, 1}, {4, 4, 1, 3, 0, 2, 1}}, true},
      {"cube seul", 40, 200, 250, 0.4, 0.4, {{0, 0, 0, 0, 0, 0, 1}}, true},
      {"rangée", 20, 200, 250, 0.4, 0.4, {{0, 0, -4, 4, 0, 0, 1}}, true},
      {"dalle", 20, 200, 250, 0.4, 0.4, {{0, 4, -4, 4, 0, 0, 1}}, true},
      {"cubes décalés", 20, 180, 300, 0.4, 0.4, {{0, 5, 0, 6, 0, 4, 6}}, true},
      {"demi-cubes : jamais sautés", 20, 180, 300, 0.4, 0.4, {{0, 5, 0, 5, 0, 5, 2}}, false},
      // D'autres fuites, d'autres échelles, des origines entre deux pixels.
      {"fuite large", 18, 231.5, 310.25, 0.5, 0.25, {{0, 6, 0, 6, 0, 6, 1}}, true},
      {"fuite haute", 18, 231.3, 310.7, 0.3, 0.6, {{0, 6, 0, 6, 0, 6, 1}}, true},
      {"fuite d'une unité", 12, 260, 330, 1, 1, {{0, 6, 0, 6, 0, 6, 1}}, true},
      {"petits cubes", 8, 200.5, 250.5, 0.4, 0.4, {{0, 19, 0, 19, 0, 14, 1}}, true},
      {"cubes de 13 pixels", 40 / 3.0, 197.1, 283.9, 0.4, 0.4, {{0, 11, 0, 11, 0, 11, 1}}, true},
      {"grands cubes", 37, 120.5, 380.5, 0.4, 0.4, {{0, 3, 0, 3, 0, 3, 1}}, true},
      // Coupé par le bord de l'image.
      {"au bord", 30, -60, 200, 0.4, 0.4, {{0, 8, 0, 8, 0, 8, 1}}, true},
      // Marge trop mince, fuite nulle ou à rebours, échelle négative : rien n'est sauté.
      {"marge trop mince", 7, 200, 250, 0.4, 0.4, {{0, 9, 0, 9, 0, 9, 1}}, false},
      {"fuite infime", 20, 200, 250, 0.05, 0.05, {{0, 5, 0, 5, 0, 5, 1}}, false},
      {"sans fuite", 20, 200, 250, 0, 0, {{0, 5, 0, 5, 0, 5, 1}}, false},
      {"fuite à rebours", 20, 200, 250, -0.4, 0.4, {{0, 5, 0, 5, 0, 5, 1}}, false},
      {"échelle négative", -20, 200, 250, 0.4, 0.4, {{0, 5, 0, 5, 0, 5, 1}}, false},
  };
  for (const TcasCaches& k : cas) ComparerCaches(k);

  // Des blocs au hasard : tailles, échelles, origines et fuites.
  std::srand(71);
  auto entre = [](double a, double b) { return a + (b - a) * (std::rand() / double(RAND_MAX)); };
  for (int n = 0; n < 40; ++n) {
    const int r = std::rand() % 6, c = std::rand() % 6, a = std::rand() % 6;
    const TcasCaches k{"au hasard", entre(12, 36), entre(100, 300), entre(250, 400), entre(0.3, 0.8), entre(0.3, 0.8),
                       {{-r / 2, r, -c / 2, c, -1, a, n % 5 ? formeCube : formeCubeDecale}}, true};
    ComparerCaches(k);
  }
}

// Une fuite changée après la création : le modèle du cube ne suit plus les
// places, ses voisins ne le couvrent plus exactement : rien n'est sauté.
TEST(BlocsSolides, FuiteChangeeApresLeBloc) {
  Tzone* zone = ZoneDeBlocs({"", 20, 200, 250, 0.4, 0.4, {{0, 5, 0, 5, 0, 5, 1}}, true});
  zone->fuiteX = 0.7;
  EXPECT_EQ(FacesPeintes(zone, false), FacesPeintes(zone, true));
  LibererZone(zone);
}

TEST(BlocsSolides, PlancheDesQuinzeFormes) {
  TzoneDeTest z(800, 600);
  z.boite->DefinirCouleur(clBlanc);
  z.boite->SurPeinture = [&] { DessinerZone(z.zone); };
  z.zone->echelle = 24;
  for (int forme = 1; forme <= nbFormes; ++forme) {
    const int colonne = (forme - 1) % 5, ligne = (forme - 1) / 5;
    const int x = -13 + 6 * colonne, y = 7 - 8 * ligne;
    AjouterBlocSolides(z.zone, "F" + std::to_string(forme), 0, 1, x, x + 1, y, y + 1, forme);
  }
  // Des cubes coiffés d'une demi-couche, comme un pavé de hauteur 2,5.
  AjouterBlocSolides(z.zone, "C", 0, 1, 14, 15, -1, 0, formeCube);
  AjouterBlocSolides(z.zone, "D", 0, 1, 14, 15, 1, 1, formeDemiHauteur);
  z.boite->PeindreMaintenant();
  EnregistrerCapture(z.boite->Tampon(), "blocs_de_solides");
  // Le milieu de la face avant du solide (rang 1, colonne -12, étage 7) du
  // premier bloc : le bleu des faces avant, la place étant de parité paire.
  EXPECT_EQ(z.boite->Tampon().Pixel(ZoneVersPixelX(z.zone, -14.05), ZoneVersPixelY(z.zone, 4.95)),
            CouleurRVB(64, 140, 255));
}

}  // namespace
