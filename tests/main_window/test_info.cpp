// La fenêtre d'information sur la vraie fiche, hors écran : ce qu'un numéro
// ouvre, où la fenêtre se pose, comment elle se ferme.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captures.h"
#include "exercise_engine/donnees_communes.h"
#include "fiche_de_test.h"
#include "main_window/info.h"
#include "main_window/infobj.h"
#include "platform/application.h"
#include "platform/simulation.h"

namespace {

struct Touverture {
  std::string quoi;
  int page;
  friend bool operator==(const Touverture&, const Touverture&) = default;
};
std::vector<Touverture> ouvertures;

class Info : public FicheDeTest {
 protected:
  void SetUp() override {
    FicheDeTest::SetUp();
    ouvertures.clear();
    ouvreursPages.OuvrirPageCours = [](int page) { ouvertures.push_back({"cours", page}); };
    ouvreursPages.OuvrirFiguranime = [] { ouvertures.push_back({"figuranime", donneesCommunes->numeroPageFiguranime}); };
  }
  void TearDown() override { ouvreursPages = {}; }

  Trect Place() const { return {InfoObj->Gauche(), InfoObj->Haut(), InfoObj->Largeur(), InfoObj->Hauteur()}; }
};

TEST_F(Info, UneEntreeDIndexOuvreSaPageOuMetSeulementSonOngletDevant) {
  TdonneesCommunes& c = *donneesCommunes;
  OuvrirClasseur(f->PageVocabulaire);
  struct Tcas {
    int numero;
    const char* quoi;
    int page;
    TfeuilleOnglet* onglet;
  };
  const Tcas cas[] = {
      {2003, "cours", 1002, f->PageCours},
      {2577, "cours", 1002, f->PageCours},
      {2014, "figuranime", 1501, f->PageFiguranime},
      {2704, "figuranime", 1501, f->PageFiguranime},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.numero);
    c.numeroPageCours = 0;
    c.numeroPageFiguranime = 0;
    ouvertures.clear();
    AfficherInfo(k.numero);
    EXPECT_EQ(ouvertures, (std::vector<Touverture>{{k.quoi, k.page}}));
    EXPECT_EQ(InfoObj, nullptr);
    EXPECT_FALSE(infoAffichee);
    // La page est celle qui est ouverte : son onglet passe devant, rien ne se rouvre.
    c.numeroPageCours = 1002;
    c.numeroPageFiguranime = 1501;
    f->PageControle->DefinirFeuilleActive(f->PageVocabulaire);
    ouvertures.clear();
    AfficherInfo(k.numero);
    EXPECT_TRUE(ouvertures.empty());
    EXPECT_EQ(f->PageControle->FeuilleActive(), k.onglet);
  }
}

// Sans remplaçant, les vrais ouvreurs servent : l'entrée 2003 montre la page
// de cours 1002 sur l'onglet « Cours », l'entrée 2014 la Figuranime 1501.
TEST_F(FicheDeTest, UneEntreeDIndexOuvreLaVraiePage) {
  TdonneesCommunes& c = *donneesCommunes;
  OuvrirClasseur(f->PageVocabulaire);
  AfficherInfo(2003);
  EXPECT_EQ(c.numeroPageCours, 1002);
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageCours);
  AfficherInfo(2014);
  EXPECT_EQ(c.numeroPageFiguranime, 1501);
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageFiguranime);
}

TEST_F(Info, LaFenetreSePosePresDuPointeurSelonLaPlace) {
  struct Tcas {
    Trect ecran;
    Tpoint pointeur;
    int numero;
    Trect place;  // gauche, haut, largeur, hauteur
  };
  const Tcas cas[] = {
      // À droite et en dessous : la plus petite note.
      {{0, 0, 1024, 768}, {100, 100}, 1990, {108, 116, 160, 45}},
      // En bas à droite du bureau : à gauche et au-dessus.
      {{0, 0, 1024, 768}, {1000, 750}, 1990, {836, 701, 160, 45}},
      // Trop étroit des deux côtés : centrée en largeur (80,5 arrondi au pair).
      {{0, 0, 321, 768}, {160, 100}, 1990, {80, 116, 160, 45}},
      // Elle ne tient d'aucun côté : en (20, 20).
      {{0, 0, 100, 40}, {50, 20}, 1990, {20, 20, 160, 45}},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.numero);
    services.ecran = k.ecran;
    services.pointeur = k.pointeur;
    AfficherInfo(k.numero);
    ASSERT_NE(InfoObj, nullptr);
    EXPECT_EQ(Place(), k.place);
    EXPECT_TRUE(infoAffichee);
  }
}

TEST_F(Info, LeBilanAuBordDroitDuClasseurOuQueSoitLePointeur) {
  OuvrirClasseur(f->PageExercice);
  // Le classeur, à l'écran : la fiche le pose en haut à gauche de sa zone cliente.
  const Tpoint classeur = f->PageControle->VersEcran({0, 0});
  ASSERT_EQ(f->PageControle->Largeur(), 800);
  for (Tpoint pointeur : {Tpoint{10, 10}, Tpoint{1000, 750}}) {
    services.pointeur = pointeur;
    AfficherInfo(infoBilan);
    ASSERT_NE(InfoObj, nullptr);
    // 800 - 304 - 2 du bord gauche du classeur, 127 sous son haut.
    EXPECT_EQ(Place(), (Trect{classeur.x + 494, classeur.y + 127, 304, 198}));
  }
}

TEST_F(Info, JamaisDeuxFenetres) {
  AfficherInfo(2007);
  TInfoObj* premiere = InfoObj;
  AfficherInfo(2699);
  EXPECT_EQ(InfoObj, premiere);
  EXPECT_EQ(InfoObj->numeroInfo, 2699);
  // Sa taille, 34 x 8,5 colonnes et lignes (un peu plus large pour nos polices),
  // moins large que la note de l'arrondi.
  EXPECT_GE(InfoObj->Largeur(), 272);
  EXPECT_LT(InfoObj->Largeur(), 368);
  EXPECT_EQ(InfoObj->Hauteur(), 153);
}

TEST_F(Info, UnClicDansLaFenetreLaFermeParLeMessageDeLaFiche) {
  AfficherInfo(2007);
  Tapplication::TraiterMessages();
  SimulerClic(*InfoObj->Surface, 30, 30);
  // Jamais libérée dans son propre événement : le message vient après.
  ASSERT_NE(InfoObj, nullptr);
  EXPECT_TRUE(infoAffichee);
  Tapplication::TraiterMessages();
  EXPECT_EQ(InfoObj, nullptr);
  EXPECT_FALSE(infoAffichee);
}

TEST_F(Info, CliquerAilleursLaDesactiveEtLaFerme) {
  AfficherInfo(2007);
  Tapplication::TraiterMessages();
  ASSERT_TRUE(InfoObj->Active());
  SimulerActivation(*f->fiche);
  ASSERT_NE(InfoObj, nullptr);  // la demande attend son message
  Tapplication::TraiterMessages();
  EXPECT_EQ(InfoObj, nullptr);
  EXPECT_FALSE(infoAffichee);
}

TEST_F(Info, UneDemandePlusAncienneQueLeDernierAffichageNeFermeRien) {
  AfficherInfo(2007);
  Tapplication::TraiterMessages();
  // Le clic dans la fiche désactive la note, puis rouvre aussitôt une autre note.
  SimulerActivation(*f->fiche);
  ASSERT_NE(InfoObj, nullptr);
  AfficherInfo(2699);
  Tapplication::TraiterMessages();
  ASSERT_NE(InfoObj, nullptr);
  EXPECT_EQ(InfoObj->numeroInfo, 2699);
  EXPECT_TRUE(infoAffichee);
  // La nouvelle note se ferme à son tour au clic suivant.
  SimulerClic(*InfoObj->Surface, 30, 30);
  Tapplication::TraiterMessages();
  EXPECT_EQ(InfoObj, nullptr);
}

TEST_F(Info, LAccueilOuvreLAProposPuisLeFermeAuClicSuivant) {
  SimulerSourisDeplace(*f->ZoneFigureAccueil, 50, 530);
  SimulerSourisBas(*f->ZoneFigureAccueil, 50, 530);
  ASSERT_NE(InfoObj, nullptr);
  EXPECT_EQ(InfoObj->numeroInfo, infoAPropos);
  EXPECT_EQ(InfoObj->Largeur(), 488);
  EXPECT_EQ(InfoObj->Hauteur(), 360);
  // Le clic suivant sur l'accueil la ferme tout de suite, et ne fait rien d'autre.
  SimulerSourisBas(*f->ZoneFigureAccueil, 50, 530);
  EXPECT_EQ(InfoObj, nullptr);
  EXPECT_FALSE(infoAffichee);
  EXPECT_TRUE(f->BoiteAccueil->Visible());
}

TEST_F(Info, CeQueMontreLaNoteDeLArrondi) {
  services.pointeur = {100, 100};
  AfficherInfo(2007);
  InfoObj->Surface->PeindreMaintenant();
  const Timage& t = InfoObj->Surface->Tampon();
  EnregistrerCapture(CapturerControle(*InfoObj), "info_arrondi");
  EXPECT_EQ(t.Pixel(6, 60), TCouleur(0xE0FFE0));    // le fond vert pâle
  EXPECT_EQ(t.Pixel(20, 132), clBlanc);             // le cadre blanc...
  EXPECT_EQ(t.Pixel(15, 80), TCouleur(254));        // ...bordé de rouge
  const int l = t.Largeur();
  EXPECT_EQ(t.Pixel(l / 2 - 34, 17), TCouleur(0x41EBFD));  // l'onglet jaune de l'en-tête
  EXPECT_EQ(t.Pixel(200, 152), clNoir);               // le relief : sombre en bas et à droite
  EXPECT_EQ(t.Pixel(l - 1, 80), clNoir);
  EXPECT_EQ(t.Pixel(200, 0), clArgent);  // clair en haut et à gauche
  EXPECT_EQ(t.Pixel(0, 80), clArgent);
}

TEST_F(Info, CapturesDeQuelquesNotes) {
  OuvrirClasseur(f->PageExercice);
  TdonneesCommunes& c = *donneesCommunes;
  c.nbExercicesAbordes = 3;
  c.nbExercicesTraites = 2;
  c.nbSolutionsDemandees = 1;
  c.pointsTotal = 7;
  c.baremeTotal = 8;
  const std::pair<int, const char*> notes[] = {{infoAPropos, "info_a_propos"},
                                               {infoBilan, "info_bilan"},
                                               {2859, "info_numerateur"},
                                               {2699, "info_multiples"},
                                               {infoOutils, "info_outils"},
                                               {1990, "info_a_faire"}};
  for (auto [numero, nom] : notes) {
    AfficherInfo(numero);
    ASSERT_NE(InfoObj, nullptr);
    EnregistrerCapture(CapturerControle(*InfoObj), nom);
    // Sous la note, le fond vert pâle ne reste pas seul : la note est peinte.
    const Timage& t = InfoObj->Surface->Tampon();
    int autres = 0;
    for (int x = 30; x < InfoObj->Largeur() - 30; x += 3) autres += t.Pixel(x, 24) != TCouleur(0xE0FFE0);
    EXPECT_GT(autres, 10) << nom;
  }
}

}  // namespace
