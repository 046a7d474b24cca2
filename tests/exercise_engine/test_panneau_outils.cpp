// Le panneau des outils de tracé : montré ou caché, instruments imposés,
// sauvés et restaurés, boutons dessinés à leurs pixels, souris sur les genres,
// les emplacements, les rayons liés et « Informations ».
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise_engine/appels_fenetre.h"
#include "page_engine/balisage.h"
#include "captures.h"
#include "exercise_engine/panneau_outils.h"
#include "platform/canevas.h"
#include "platform/controles.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

using Args = std::vector<int>;
constexpr TCouleur bleu{0xFF0000}, gris{0x808080};

// Les routines demandées à la fenêtre, notées.
std::vector<int> infosOuvertes;
bool infoMontree = false;
int fermetures = 0;

class PanneauOutils : public ::testing::Test {
 protected:
  void SetUp() override {
    fenetre.DefinirLimites(0, 0, 800, 500);
    fenetre.Montrer();  // sans quoi rien ne se repeint
    boiteFigure->DefinirLimites(0, 150, 400, 300);
    panneau->DefinirLimites(230, 0, 547, 130);
    boitePanneau->DefinirAlignement(alClient);
    CreerZone(boiteFigure, 400, 300, zone);
    c.zoneFigureEnonce = zone;
    c.PanelOutilsDessin = panneau;
    c.ZoneOutilsDessin = boitePanneau;
    c.outilActif = 1;
    boitePanneau->SurPeinture = [this] {
      ++peinturesPanneau;
      DessinerPanneauOutils(c, boitePanneau->Canevas());
    };
    boiteFigure->SurPeinture = [this] { ++peinturesFigure; };
    sauves = appelsFenetre;
    appelsFenetre.AfficherInfo = [](int n) { infosOuvertes.push_back(n); };
    appelsFenetre.FermerInfo = [] {
      infoMontree = false;
      ++fermetures;
    };
    appelsFenetre.InfoAffichee = [] { return infoMontree; };
    infosOuvertes.clear();
    infoMontree = false;
    fermetures = 0;
  }
  void TearDown() override {
    appelsFenetre = sauves;
    LibererZone(zone);
  }
  // n emplacements initialisés, comme une mise en place d'exercice.
  void Outils(int n) {
    zone->nbOutils = n;
    for (int k = 1; k <= n; ++k) InitialiserOutil(zone->outils[k], k);
  }
  Toutil& Outil(int k) { return zone->outils[k]; }
  TcanevasEnregistreur Peindre() {
    TcanevasEnregistreur canevas(545, 128);
    DessinerPanneauOutils(c, canevas);
    canevas.Terminer();
    return canevas;
  }
  // Les textes écrits, dans l'ordre, avec leur coin haut gauche.
  static std::vector<std::string> Textes(const TcanevasEnregistreur& canevas) {
    std::vector<std::string> r;
    for (const auto& a : canevas.Appels("EcrireTexte"))
      if (!a.texte.empty())
        r.push_back(a.texte + "@" + std::to_string(a.arguments[0]) + "," + std::to_string(a.arguments[1]));
    return r;
  }
  // Les contours arrondis d'une couleur et d'une largeur de crayon.
  static std::vector<Args> Contours(const TcanevasEnregistreur& canevas, TCouleur couleur, int largeur) {
    std::vector<Args> r;
    for (const auto& a : canevas.Appels("RectangleArrondi"))
      if (a.crayon.style != psInvisible && a.crayon.couleur == couleur && a.crayon.largeur == largeur)
        r.push_back({a.arguments[0], a.arguments[1], a.arguments[2], a.arguments[3]});
    return r;
  }
  // Les carrés hachurés (pinceau à diagonales descendantes noires).
  static std::vector<Args> Hachures(const TcanevasEnregistreur& canevas) {
    std::vector<Args> r;
    for (const auto& a : canevas.Appels("RectangleArrondi"))
      if (a.pinceau == Tpinceau{clNoir, bsDiagonaleDescendante})
        r.push_back({a.arguments[0], a.arguments[1], a.arguments[2], a.arguments[3]});
    return r;
  }
  // Les segments tracés (départ puis arrivée), dans l'ordre.
  static std::vector<Args> Segments(const TcanevasEnregistreur& canevas) {
    std::vector<Args> r;
    for (const auto& a : canevas.Appels("LigneVers")) r.push_back(a.arguments);
    return r;
  }
  void Appui(int x, int y) { SourisPanneauOutils(c, x, y, 1); }
  void Deplacement(int x, int y) { SourisPanneauOutils(c, x, y, 0); }

  Tfenetre fenetre{"FenetreTest"};
  TboiteDessin* boiteFigure = new TboiteDessin(&fenetre, "zoneFigureEnonce");
  Tpanneau* panneau = new Tpanneau(&fenetre, "PanelOutilsDessin");
  TboiteDessin* boitePanneau = new TboiteDessin(panneau, "ZoneOutilsDessin");
  Tzone* zone = nullptr;
  TdonneesCommunes c;
  TappelsFenetre sauves;
  int peinturesPanneau = 0, peinturesFigure = 0;
};

TEST_F(PanneauOutils, MontreSeulementQuandLaFigureADesOutilsNonImposes) {
  struct Cas {
    int nbOutils;
    bool imposes;
    bool sansZone;
    bool visible;
  };
  for (const Cas& cas : {Cas{0, false, false, false}, Cas{1, false, false, true}, Cas{3, false, false, true},
                         Cas{2, true, false, false}, Cas{0, false, true, false}}) {
    Outils(cas.nbOutils);
    c.outilsImposes = cas.imposes;
    c.zoneFigureEnonce = cas.sansZone ? nullptr : zone;
    panneau->Montrer();
    AfficherPanneauOutils(c);
    EXPECT_EQ(panneau->Visible(), cas.visible) << cas.nbOutils << " " << cas.imposes << " " << cas.sansZone;
  }
  c.zoneFigureEnonce = zone;
  Outils(2);
  AfficherPanneauOutils(c);
  MasquerPanneauOutils(c);
  EXPECT_FALSE(panneau->Visible());
}

TEST_F(PanneauOutils, RapporteurImposeDeRayonCinqNeufPuisPanneauRendu) {
  Outils(3);
  Outil(1).x = 2.5;
  Outil(1).rayon = 3;
  ImposerOutil(c, typeOutilRapporteur);
  EXPECT_EQ(zone->nbOutils, 1);
  EXPECT_EQ(Outil(1).genre, typeOutilRapporteur);
  EXPECT_EQ(Outil(1).typesPermis, (Tensemble<1, 8>{typeOutilRapporteur}));
  EXPECT_DOUBLE_EQ(Outil(1).rayon, 5.9);
  EXPECT_DOUBLE_EQ(Outil(1).x, 2.5);  // le reste de l'emplacement est gardé
  EXPECT_EQ(Outil(1).couleur, couleurOutilJaune);
  EXPECT_TRUE(c.outilsImposes);
  AfficherPanneauOutils(c);
  EXPECT_FALSE(panneau->Visible());
  // Question suivante : plus rien d'imposé, la mise en place donne des emplacements.
  LibererOutils(c);
  Outils(2);
  AfficherPanneauOutils(c);
  EXPECT_TRUE(panneau->Visible());
}

TEST_F(PanneauOutils, DeuxEtTroisOutilsImposesDansLOrdre) {
  Outils(3);
  ImposerDeuxOutils(c, typeOutilCompas, typeOutilEquerre);
  EXPECT_EQ(zone->nbOutils, 2);
  EXPECT_EQ(Outil(1).genre, typeOutilCompas);
  EXPECT_EQ(Outil(2).genre, typeOutilEquerre);
  EXPECT_EQ(Outil(2).typesPermis, (Tensemble<1, 8>{typeOutilEquerre}));
  EXPECT_DOUBLE_EQ(Outil(1).rayon, 3.0);  // seul le rapporteur change de rayon
  ImposerTroisOutils(c, typeOutilRegle, typeOutilRapporteur, typeOutilCompasGradue);
  EXPECT_EQ(zone->nbOutils, 3);
  const int genres[] = {typeOutilRegle, typeOutilRapporteur, typeOutilCompasGradue};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Outil(k).genre, genres[k - 1]);
    EXPECT_EQ(Outil(k).typesPermis, (Tensemble<1, 8>{genres[k - 1]}));
  }
  EXPECT_DOUBLE_EQ(Outil(2).rayon, 5.9);
}

TEST_F(PanneauOutils, SauverPuisRestaurerRendLesEmplacementsEtLesRayonsLies) {
  Outils(3);
  Outil(2).genre = typeOutilCompas;
  Outil(2).x = 1.5;
  Outil(2).rayon = 4.2;
  Outil(3).angle = 30;
  zone->rayonsLies = true;
  SauverOutils(c);
  ImposerOutil(c, typeOutilRegle);
  zone->rayonsLies = false;
  RestaurerOutils(c);
  EXPECT_EQ(zone->nbOutils, 3);
  EXPECT_TRUE(zone->rayonsLies);
  EXPECT_EQ(Outil(1).genre, typeOutilRange);
  EXPECT_EQ(Outil(1).typesPermis, (Tensemble<1, 8>::Intervalle(1, 8)));
  EXPECT_EQ(Outil(2).genre, typeOutilCompas);
  EXPECT_DOUBLE_EQ(Outil(2).x, 1.5);
  EXPECT_DOUBLE_EQ(Outil(2).rayon, 4.2);
  EXPECT_DOUBLE_EQ(Outil(3).angle, 30);
}

TEST_F(PanneauOutils, BoutonsAuxPixelsDuPanneau) {
  Outils(3);
  c.outilActif = 2;
  Outil(2).genre = typeOutilCompasGradue;
  const auto canevas = Peindre();
  EXPECT_EQ(c.nbOutils, 3);
  EXPECT_EQ(c.typeOutil, typeOutilCompasGradue);
  EXPECT_EQ(c.couleurOutil, couleurOutilVert);
  // Les boutons de genre : deux rangées de quatre, Rangé à part.
  EXPECT_EQ(c.rectsTypesOutil[1], (Trect{23, 23, 51, 51}));
  EXPECT_EQ(c.rectsTypesOutil[4], (Trect{179, 23, 207, 51}));
  EXPECT_EQ(c.rectsTypesOutil[5], (Trect{23, 75, 51, 103}));
  EXPECT_EQ(c.rectsTypesOutil[8], (Trect{179, 75, 207, 103}));
  EXPECT_EQ(c.rectsTypesOutil[0], (Trect{245, 66, 291, 112}));
  EXPECT_EQ(c.rectsSlotsOutil[1], (Trect{340, 12, 368, 40}));
  EXPECT_EQ(c.rectsSlotsOutil[3], (Trect{340, 84, 368, 112}));
  EXPECT_EQ(c.rectInformations, (Trect{401, 85, 511, 109}));
  EXPECT_EQ(c.rectOui, (Trect{403, 37, 443, 61}));
  EXPECT_EQ(c.rectNon, (Trect{465, 37, 505, 61}));
  EXPECT_EQ(Textes(canevas),
            (std::vector<std::string>{"Outil vert@236,10", "Compas@242,26", "gradué (2 mm)@230,42",
                                      "Informations@414,88", "Rayons des outils liés@392,14", "Oui@410,40",
                                      "Non@471,40"}));
  // En bleu, 3 pixels : le genre choisi (compas gradué, ± 25), l'emplacement
  // choisi (± 16) et la marque de « Non », un pixel autour du bouton.
  EXPECT_EQ(Contours(canevas, bleu, 3),
            (std::vector<Args>{{116, 64, 166, 114}, {338, 46, 370, 78}, {464, 36, 506, 62}}));
  EXPECT_EQ(Contours(canevas, bleu, 2), (std::vector<Args>{{6, 6, 327, 119}}));
  // Le trait qui joint l'emplacement choisi à la boîte.
  bool joint = false;
  for (const auto& a : canevas.Appels("LigneVers"))
    if (a.crayon == Tcrayon{bleu, 2, psPlein} && a.arguments == Args{338, 62, 327, 62}) joint = true;
  EXPECT_TRUE(joint);
  EXPECT_TRUE(Hachures(canevas).empty());
  EnregistrerCapture(canevas.image, "panneau_outils_trois");
}

TEST_F(PanneauOutils, DessinDUnBoutonDeGenre) {
  struct Cas {
    int genre;
    int rouges, verts, gris;  // traits de 1 pixel
    int cercles;
  };
  // Rapporteur : 35 graduations ; règle graduée : 9 ; équerre graduée : 18.
  for (const Cas& cas : {Cas{0, 0, 0, 0, 0}, Cas{1, 1, 0, 0, 0}, Cas{2, 1, 1, 0, 0}, Cas{3, 0, 0, 0, 1},
                         Cas{4, 1, 1, 0, 0}, Cas{5, 1, 0, 9, 0}, Cas{6, 1, 1, 18, 0}, Cas{7, 1, 0, 9, 1},
                         Cas{8, 1, 1, 35, 1}}) {
    TcanevasEnregistreur canevas(200, 200);
    DessinerBoutonOutil(c, canevas, 100, 100, couleurOutilJaune, cas.genre, true, false);
    int rouges = 0, verts = 0, gris_ = 0, cercles = 0, disques = 0;
    for (const auto& a : canevas.appels) {
      if (a.operation == "LigneVers") {
        EXPECT_EQ(a.crayon.largeur, 1);
        rouges += a.crayon.couleur == clRouge;
        verts += a.crayon.couleur == clVert;
        gris_ += a.crayon.couleur == gris;
      }
      if (a.operation == "Ellipse" && a.arguments == Args{84, 84, 116, 116}) ++cercles;
      if (a.operation == "Ellipse" && a.arguments == Args{95, 95, 105, 105} &&
          a.pinceau == Tpinceau{couleurOutilJaune, bsPlein})
        ++disques;
    }
    EXPECT_EQ(rouges, cas.rouges) << cas.genre;
    EXPECT_EQ(verts, cas.verts) << cas.genre;
    EXPECT_EQ(gris_, cas.gris) << cas.genre;
    EXPECT_EQ(cercles, cas.cercles) << cas.genre;
    EXPECT_EQ(disques, cas.genre == 0 ? 0 : 1) << cas.genre;
    // Non choisi : un contour gris d'un pixel sur le carré de 46.
    EXPECT_EQ(Contours(canevas, gris, 1).back(), (Args{77, 77, 123, 123})) << cas.genre;
  }
  {  // Le bord de la règle, la perpendiculaire de l'équerre.
    TcanevasEnregistreur canevas(200, 200);
    DessinerBoutonOutil(c, canevas, 100, 100, couleurOutilJaune, typeOutilEquerre, true, false);
    EXPECT_EQ(Segments(canevas), (std::vector<Args>{{77, 100, 123, 100}, {110, 77, 110, 123}}));
  }
  {  // Emplacement non permis : cadre à sa couleur, hachuré ; choisi : contour bleu.
    TcanevasEnregistreur canevas(200, 200);
    DessinerBoutonOutil(c, canevas, 100, 100, couleurOutilVert, boutonEmplacementOutil, false, true);
    EXPECT_EQ(Hachures(canevas), (std::vector<Args>{{86, 86, 114, 114}}));
    EXPECT_EQ(Contours(canevas, bleu, 3), (std::vector<Args>{{84, 84, 116, 116}}));
    EXPECT_TRUE(canevas.Appels("LigneVers").empty());
  }
}

TEST_F(PanneauOutils, UnSeulEmplacementSansRayonsLiesEtEmplacementsSuivantsHachures) {
  Outils(2);
  Peindre();
  Outils(1);
  c.outilActif = 1;
  const auto canevas = Peindre();
  for (const std::string& t : Textes(canevas)) EXPECT_EQ(t.find("Rayons"), std::string::npos) << t;
  EXPECT_EQ(Hachures(canevas), (std::vector<Args>{{340, 48, 368, 76}, {340, 84, 368, 112}}));
  // Les boutons Oui et Non de la peinture précédente ne réagissent plus.
  EXPECT_EQ(c.rectOui, Trect{});
  Appui(420, 50);
  EXPECT_FALSE(zone->rayonsLies);
  EXPECT_EQ(boitePanneau->Curseur(), crDefaut);
}

TEST_F(PanneauOutils, GenreNonPermisHachureEtMuet) {
  Outils(1);
  Outil(1).typesPermis = {typeOutilRegle, typeOutilRegleGraduee};
  Outil(1).genre = typeOutilRegleGraduee;
  const auto canevas = Peindre();
  // Les genres 2, 3, 4, 6, 7, 8 hachurés sur leur carré de 46 ; ni 1, ni 5, ni Rangé.
  std::vector<Args> attendues;
  for (int i : {2, 3, 4, 6, 7, 8}) {
    const int x = 52 * ((i - 1) % 4) + 37, y = 52 * ((i - 1) / 4) + 37;
    attendues.push_back({x - 23, y - 23, x + 23, y + 23});
  }
  attendues.push_back({340, 48, 368, 76});  // emplacements 2 et 3
  attendues.push_back({340, 84, 368, 112});
  EXPECT_EQ(Hachures(canevas), attendues);
  // Sur l'image : du noir dans le carré de l'équerre, aucun dans celui de la règle.
  auto noirs = [&](int cx, int cy) {
    int n = 0;
    for (int x = cx - 20; x <= cx + 20; ++x)
      for (int y = cy - 20; y <= cy + 20; ++y) n += canevas.image.Pixel(x, y) == clNoir;
    return n;
  };
  EXPECT_GT(noirs(89, 37), 40);
  EXPECT_EQ(noirs(37, 37), 0);
  // Le fond de la boîte prend la couleur de l'emplacement.
  EXPECT_EQ(canevas.image.Pixel(300, 112), couleurOutilJaune);
  EnregistrerCapture(canevas.image, "panneau_outils");

  Appui(89, 37);  // l'équerre : rien
  EXPECT_EQ(Outil(1).genre, typeOutilRegleGraduee);
  EXPECT_EQ(peinturesPanneau, 0);
  Appui(37, 37);  // la règle : choisie
  EXPECT_EQ(Outil(1).genre, typeOutilRegle);
  Appui(268, 89);  // Rangé réagit toujours
  EXPECT_EQ(Outil(1).genre, typeOutilRange);
}

TEST_F(PanneauOutils, AppuiSurUnGenreLeDonneALEmplacementChoisi) {
  Outils(3);
  c.outilActif = 3;
  Peindre();
  Appui(37, 37);
  EXPECT_EQ(Outil(3).genre, typeOutilRegle);
  EXPECT_EQ(Outil(1).genre, typeOutilRange);
  EXPECT_EQ(peinturesPanneau, 1);
  EXPECT_EQ(peinturesFigure, 1);
  // Entre deux boutons, et sur un bord exclu : rien.
  for (auto [x, y] : {std::pair{52, 37}, std::pair{89, 23}, std::pair{75, 37}}) {
    Appui(x, y);
    EXPECT_EQ(Outil(3).genre, typeOutilRegle) << x << "," << y;
  }
  EXPECT_EQ(peinturesPanneau, 1);
  // Le panneau repeint montre le nouveau genre.
  EXPECT_EQ(c.typeOutil, typeOutilRegle);
}

TEST_F(PanneauOutils, AppuiSurUnEmplacementLeChoisit) {
  Outils(2);
  Peindre();
  Appui(354, 62);
  EXPECT_EQ(c.outilActif, 2);
  EXPECT_EQ(peinturesPanneau, 1);
  EXPECT_EQ(c.couleurOutil, couleurOutilVert);
  Appui(354, 98);  // l'emplacement 3 n'existe pas dans cette figure
  EXPECT_EQ(c.outilActif, 2);
}

TEST_F(PanneauOutils, EmplacementChoisiRameneParmiCeuxDeLaFigure) {
  // Choisi au 3e emplacement dans un exercice précédent ; celui-ci n'en a qu'un.
  c.outilActif = 3;
  Outils(1);
  const auto canevas = Peindre();
  EXPECT_EQ(c.outilActif, 1);
  EXPECT_EQ(Textes(canevas).front(), "Outil jaune@236,10");
  c.outilActif = 3;  // sans nouvelle peinture
  Appui(37, 37);
  EXPECT_EQ(Outil(1).genre, typeOutilRegle);
  EXPECT_EQ(Outil(3).genre, typeOutilRange);
}

TEST_F(PanneauOutils, RayonsLiesCopiesDansChaqueEmplacement) {
  Outils(3);
  c.outilActif = 2;
  Outil(2).genre = typeOutilCompas;
  Outil(2).rayon = 4.2;
  Outil(3).rayon = 1;
  Peindre();
  Appui(420, 50);
  EXPECT_TRUE(zone->rayonsLies);
  for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(Outil(k).rayon, 4.2) << k;
  EXPECT_EQ(peinturesFigure, 1);
  // Déjà liés : « Oui » ne réagit plus ; « Non » délie sans toucher aux rayons.
  Deplacement(420, 50);
  EXPECT_EQ(boitePanneau->Curseur(), crDefaut);
  Appui(480, 50);
  EXPECT_FALSE(zone->rayonsLies);
  EXPECT_DOUBLE_EQ(Outil(3).rayon, 4.2);
  EXPECT_EQ(peinturesFigure, 1);
  EXPECT_EQ(peinturesPanneau, 2);
}

TEST_F(PanneauOutils, MainSeulementSurCeQuiReagit) {
  Outils(2);
  Outil(1).typesPermis = {typeOutilCompas};
  Peindre();
  struct Cas {
    int x, y;
    int curseur;
  };
  for (const Cas& cas : {Cas{141, 37, crMain},      // compas permis
                         Cas{37, 37, crDefaut},     // règle non permise
                         Cas{268, 89, crMain},      // Rangé
                         Cas{52, 37, crDefaut},     // entre deux boutons
                         Cas{354, 62, crMain},      // emplacement 2
                         Cas{354, 98, crDefaut},    // emplacement 3 absent
                         Cas{420, 50, crMain},      // Oui (rayons non liés)
                         Cas{480, 50, crDefaut},    // Non déjà marqué
                         Cas{450, 95, crMain},      // Informations
                         Cas{540, 120, crDefaut}}) {
    boitePanneau->DefinirCurseur(cas.curseur == crMain ? crDefaut : crMain);
    Deplacement(cas.x, cas.y);
    EXPECT_EQ(boitePanneau->Curseur(), cas.curseur) << cas.x << "," << cas.y;
  }
  // Un déplacement ne change rien.
  EXPECT_EQ(Outil(1).genre, typeOutilRange);
  EXPECT_EQ(c.outilActif, 1);
  EXPECT_FALSE(zone->rayonsLies);
  EXPECT_TRUE(infosOuvertes.empty());
  EXPECT_EQ(peinturesPanneau, 0);
}

TEST_F(PanneauOutils, InformationsOuvreLaNoteDesInstruments) {
  Outils(1);
  Peindre();
  Appui(450, 95);
  EXPECT_EQ(infosOuvertes, (std::vector<int>{2876}));
  // La note montrée, un appui n'importe où la ferme et ne fait rien d'autre.
  infoMontree = true;
  Appui(37, 37);
  EXPECT_EQ(fermetures, 1);
  EXPECT_EQ(Outil(1).genre, typeOutilRange);
  Deplacement(37, 37);  // un déplacement ne la ferme pas
  EXPECT_EQ(fermetures, 1);
  // Sans fenêtre inscrite, rien ne casse.
  appelsFenetre = TappelsFenetre{};
  Appui(450, 95);
  EXPECT_EQ(infosOuvertes.size(), 1u);
}

TEST_F(PanneauOutils, SansFigureRienNeCasse) {
  c.zoneFigureEnonce = nullptr;
  c.outilActif = 2;
  Peindre();
  Appui(37, 37);
  Appui(420, 50);
  SauverOutils(c);
  RestaurerOutils(c);
  ImposerOutil(c, typeOutilRegle);
  EXPECT_TRUE(c.outilsImposes);
  EXPECT_EQ(c.outilActif, 1);
}

}  // namespace
