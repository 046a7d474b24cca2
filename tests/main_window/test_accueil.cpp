// L'accueil sur la vraie fiche, hors écran, mené par de vrais événements.
#include <gtest/gtest.h>

#include "captures.h"
#include "exercise_engine/donnees_communes.h"
#include "fiche_de_test.h"
#include "main_window/info.h"
#include "page_engine/objets.h"
#include "page_engine/zone.h"
#include "platform/application.h"
#include "platform/images_integrees.h"
#include "platform/services.h"
#include "platform/simulation.h"

namespace {

class Accueil : public FicheDeTest {
 protected:
  void SetUp() override {
    FicheDeTest::SetUp();
    z = donneesCommunes->zoneFigureAccueil;
  }
  bool Montre(const char* nom) {
    int i = IndiceObjet(z, nom);
    return i > 0 && Objet(z, i)->visible;
  }
  void Bouger(int x, int y) { SimulerSourisDeplace(*f->ZoneFigureAccueil, x, y); }
  void Cliquer(int x, int y) { SimulerSourisBas(*f->ZoneFigureAccueil, x, y); }

  Tzone* z = nullptr;
};

TEST_F(Accueil, DemarreSurLAccueilAvecSonAnimation) {
  EXPECT_TRUE(f->BoiteAccueil->Visible());
  EXPECT_FALSE(f->PageControle->Visible());
  EXPECT_TRUE(f->TimerAnimationAccueil->Active());
  EXPECT_FALSE(f->Timer->Active());
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->marge, 0);
  const char* noms[] = {"fond_accueil",   "garcon1",       "garcon2",         "A_propos_actif", "A_propos_inactif",
                        "Quitter_actif",  "Quitter_inactif", "Entree_actif", "Entree_inactif"};
  ASSERT_EQ(z->nbObjets, 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Objet(z, i + 1)->nom.str(), noms[i]);
  EXPECT_TRUE(Montre("garcon1"));
  EXPECT_FALSE(Montre("garcon2"));
  EXPECT_FALSE(Montre("Quitter_actif"));
  EXPECT_TRUE(Montre("Quitter_inactif"));
  // Places en pixels (colonnes de 8, lignes de 18, sans marge).
  Tobjet* entree = Objet(z, IndiceObjet(z, "Entree_inactif"));
  EXPECT_DOUBLE_EQ(entree->x, 341);
  EXPECT_DOUBLE_EQ(entree->y, 458);
  Tobjet* garcon = Objet(z, IndiceObjet(z, "garcon1"));
  EXPECT_NEAR(garcon->x, 326.4, 1e-9);
  EXPECT_NEAR(garcon->y, 239.94, 1e-9);
  // Le pointeur est envoyé vers le bouton d'entrée.
  ASSERT_FALSE(services.deplacementsPointeur.empty());
  EXPECT_EQ(services.deplacementsPointeur.back(), (Tpoint{410, 515}));
}

// Les images de l'accueil sont prêtes depuis la fabrication : ce sont, pixel
// à pixel, celles que notre code dessine.
TEST_F(Accueil, SesImagesPretesSontCellesQueLeCodeDessine) {
  for (const char* nom : {"fond_accueil", "garcon1", "garcon2", "a_propos", "contenu", "quitter", "entrer"}) {
    SCOPED_TRACE(nom);
    const Timage prete = ImageIntegree(nom), dessinee = ImageIntegreeDessinee(nom);
    ASSERT_EQ(prete.Largeur(), dessinee.Largeur());
    ASSERT_EQ(prete.Hauteur(), dessinee.Hauteur());
    int ecarts = 0;
    for (int y = 0; y < prete.Hauteur(); ++y)
      for (int x = 0; x < prete.Largeur(); ++x) ecarts += prete.Pixel(x, y) != dessinee.Pixel(x, y);
    EXPECT_EQ(ecarts, 0);
  }
}

TEST_F(Accueil, LaSecondeImageDuBattement4AuBattement8) {
  std::vector<int> secondes;
  for (int battement = 1; battement <= 31; ++battement) {
    f->TimerAnimationAccueil->Battre();
    if (Montre("garcon2")) secondes.push_back(battement);
    EXPECT_NE(Montre("garcon1"), Montre("garcon2"));
  }
  // Compteur 0 au départ : montrée aux battements 5 à 8 du premier cycle, puis 31 + 4...
  EXPECT_EQ(secondes, (std::vector<int>{5, 6, 7, 8}));
  // L'animation ne tourne que si l'accueil est montré.
  f->BoiteAccueil->Cacher();
  const int compteur = z->valeurs[1];
  f->TimerAnimationAccueil->Battre();
  EXPECT_EQ(z->valeurs[1], compteur);
}

TEST_F(Accueil, SurvolDesBoutonsImagesEtCurseurs) {
  Bouger(400, 490);  // dans Entrer
  EXPECT_TRUE(donneesCommunes->survolEntree);
  EXPECT_TRUE(Montre("Entree_actif"));
  EXPECT_FALSE(Montre("Entree_inactif"));
  EXPECT_EQ(f->ZoneFigureAccueil->Curseur(), crMain);
  Bouger(341, 490);  // bord exclu : dehors
  EXPECT_FALSE(donneesCommunes->survolEntree);
  EXPECT_TRUE(Montre("Entree_inactif"));
  EXPECT_EQ(f->ZoneFigureAccueil->Curseur(), crDefaut);
  // Du bouton Quitter au bouton À propos sans passer dehors : un drapeau de plus.
  Bouger(700, 530);
  EXPECT_TRUE(donneesCommunes->survolQuitter);
  EXPECT_TRUE(Montre("Quitter_actif"));
  Bouger(50, 530);
  EXPECT_TRUE(donneesCommunes->survolApropos);
  EXPECT_TRUE(donneesCommunes->survolQuitter);
  // Dehors : un seul drapeau effacé par mouvement, celui de À propos d'abord.
  Bouger(200, 100);
  EXPECT_FALSE(donneesCommunes->survolApropos);
  EXPECT_TRUE(donneesCommunes->survolQuitter);
  Bouger(201, 100);
  EXPECT_FALSE(donneesCommunes->survolQuitter);
  EXPECT_TRUE(Montre("Quitter_inactif"));
  EXPECT_FALSE(Montre("Quitter_actif"));
}

TEST_F(Accueil, EntrerMontreLeSommaire) {
  Cliquer(400, 490);  // sans mouvement avant : les drapeaux décident, rien ne se passe
  EXPECT_TRUE(f->BoiteAccueil->Visible());
  Bouger(400, 490);
  Cliquer(400, 490);
  EXPECT_FALSE(f->BoiteAccueil->Visible());
  EXPECT_TRUE(f->PageControle->Visible());
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageMenu);
  EXPECT_FALSE(donneesCommunes->survolEntree);
  EXPECT_TRUE(Montre("Entree_inactif"));
  EXPECT_EQ(f->ZoneFigureAccueil->Curseur(), crDefaut);
  // Les mouvements ne font rien tant que le classeur est montré.
  Bouger(700, 530);
  EXPECT_FALSE(donneesCommunes->survolQuitter);
}

TEST_F(Accueil, FermetureDepuisUnOngletPuisDepuisLAccueil) {
  Bouger(400, 490);
  Cliquer(400, 490);
  SimulerFermetureSysteme(*f->fiche);
  EXPECT_FALSE(f->fiche->Fermee());
  EXPECT_TRUE(f->BoiteAccueil->Visible());
  EXPECT_FALSE(f->PageControle->Visible());
  SimulerFermetureSysteme(*f->fiche);
  EXPECT_TRUE(f->fiche->Fermee());
}

TEST_F(Accueil, LeClasseurRemplitLaFicheOuSeCentre) {
  EXPECT_EQ((Trect{f->PageControle->Gauche(), f->PageControle->Haut(), f->PageControle->Largeur(),
                   f->PageControle->Hauteur()}),
            (Trect{0, 0, 800, 600}));
  EXPECT_EQ(f->ZoneFigureAccueil->Gauche(), 0);
  f->fiche->DefinirLimites(0, 0, 1000, 700);
  EXPECT_EQ(f->PageControle->Gauche(), 100);
  EXPECT_EQ(f->PageControle->Haut(), 50);
  EXPECT_EQ(f->ZoneFigureAccueil->Gauche(), 100);
  f->fiche->DefinirLimites(0, 0, 700, 500);
  EXPECT_EQ(f->PageControle->Gauche(), 0);
  EXPECT_EQ(f->PageControle->Haut(), 0);
}

TEST_F(Accueil, QuitterFermeLaFiche) {
  Bouger(700, 530);
  Cliquer(700, 530);
  EXPECT_TRUE(f->fiche->Fermee());
}

// Le programme tel qu'il tourne : sa vraie boucle des messages, menée par des
// battements de minuterie. Fermer depuis un onglet ramène à l'accueil et la
// boucle continue ; un clic sur QUITTER (après un mouvement dessus) termine la
// boucle avec le code 0, les huit zones libérées. Une garde d'une seconde
// arrête la boucle si elle ne se termine pas.
TEST(FinDuProgramme, QuitterSurLAccueilTermineLaBoucleAvecLeCode0) {
  TservicesFactices services;
  services.cheminProgramme = "/opt/poste5/bin/poste5";
  TservicesInstalles installes{services};
  Tminuterie pilote("pilote"), garde("garde");
  bool horsDelai = false, revenuALAccueil = false, zonesGardees = false;
  int etape = 0;
  garde.DefinirIntervalle(1000);
  garde.SurMinuterie = [&] {
    garde.DefinirActive(false);
    horsDelai = true;
    Tapplication::Terminer(99);
  };
  pilote.DefinirIntervalle(0);
  pilote.SurMinuterie = [&] {
    ASSERT_NE(fenetrePrincipale, nullptr);
    TfenetrePrincipale& f = *fenetrePrincipale;
    TboiteDessin& accueil = *f.ZoneFigureAccueil;
    if (etape++ == 0) {
      SimulerSourisDeplace(accueil, 400, 490);  // ENTRER
      SimulerClic(accueil, 400, 490);
      SimulerFermetureSysteme(*f.fiche);  // depuis le sommaire : refusée
      revenuALAccueil = f.BoiteAccueil->Visible() && !f.PageControle->Visible();
      zonesGardees = donneesCommunes->zoneTexteEnonce != nullptr;
      return;  // la boucle doit continuer jusqu'au battement suivant
    }
    pilote.DefinirActive(false);
    SimulerSourisDeplace(accueil, 700, 530);  // QUITTER
    SimulerClic(accueil, 700, 530);
    garde.DefinirActive(true);
  };
  pilote.DefinirActive(true);
  const int code = ExecuterProgramme();
  pilote.DefinirActive(false);
  garde.DefinirActive(false);
  EXPECT_EQ(etape, 2);
  EXPECT_TRUE(revenuALAccueil);
  EXPECT_TRUE(zonesGardees);
  EXPECT_FALSE(horsDelai);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(fenetrePrincipale, nullptr);
  const TdonneesCommunes& c = *donneesCommunes;
  for (Tzone* z : {c.zoneFigureEnonce, c.zoneFigureSolution, c.zoneTexteEnonce, c.zoneTexteSolution, c.zoneTexteCours,
                   c.zoneTexteFiguranime, c.zoneFigureFiguranime, c.zoneFigureAccueil})
    EXPECT_EQ(z, nullptr);
}

// Le programme lui-même ne défait pas sa fenêtre à la fin : un clic sur
// QUITTER arrête le processus, du code 0 (lancé à part, dans un processus fils).
TEST(FinDuProgrammeDeathTest, QuitterArreteLeProcessusDuCode0) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto lancer = [] {
    TservicesFactices services;
    services.cheminProgramme = "/opt/poste5/bin/poste5";
    TservicesInstalles installes{services};
    Tminuterie pilote("pilote"), garde("garde");
    garde.DefinirIntervalle(2000);
    garde.SurMinuterie = [] { Tapplication::Terminer(99); };
    pilote.DefinirIntervalle(0);
    pilote.SurMinuterie = [&] {
      pilote.DefinirActive(false);
      TboiteDessin& accueil = *fenetrePrincipale->ZoneFigureAccueil;
      SimulerSourisDeplace(accueil, 700, 530);
      SimulerClic(accueil, 700, 530);
    };
    pilote.DefinirActive(true);
    garde.DefinirActive(true);
    ExecuterProgramme(/*defaireALaFin=*/false);
    std::exit(7);  // revenir de la boucle serait une faute
  };
  EXPECT_EXIT(lancer(), ::testing::ExitedWithCode(0), "");
}

TEST_F(Accueil, ContenuNeLanceRienDeVisibleEtLaNoteSeFermeAuClic) {
  Bouger(50, 490);
  Cliquer(50, 490);
  EXPECT_TRUE(f->BoiteAccueil->Visible());
  infoAffichee = true;
  Bouger(400, 490);
  Cliquer(400, 490);  // la note est fermée, et rien d'autre
  EXPECT_FALSE(infoAffichee);
  EXPECT_TRUE(f->BoiteAccueil->Visible());
}

TEST_F(Accueil, LesInvitationsDesZonesVides) {
  TdonneesCommunes& c = *donneesCommunes;
  const std::pair<Tzone*, const char*> invitations[] = {
      {c.zoneTexteCours, "$gChoisir une page de cours dans le sommaire."},
      {c.zoneTexteEnonce, "$gChoisir un exercice dans le sommaire."},
      {c.zoneTexteFiguranime, "$gChoisir un Figuranime dans le sommaire."},
  };
  for (auto [zone, texte] : invitations) {
    ASSERT_EQ(zone->nbObjets, 1);
    EXPECT_EQ(Objet(zone, 1)->texte, texte);
  }
  Tobjet* t = Objet(c.zoneTexteEnonce, 1);
  EXPECT_DOUBLE_EQ(t->x, 35 * 8);
  EXPECT_DOUBLE_EQ(t->y, 7.5 * 18);
}

TEST_F(Accueil, CapturesDeLAccueilEtDesOnglets) {
  f->ZoneFigureAccueil->PeindreMaintenant();
  EnregistrerCapture(CapturerControle(*f->fiche), "accueil");
  // Le titre, peint, n'est pas de la couleur du fond partout.
  const Timage& tampon = f->ZoneFigureAccueil->Tampon();
  int autres = 0;
  for (int x = 40; x < 760; x += 7) autres += tampon.Pixel(x, 100) != TCouleur(0xFF00CC);
  EXPECT_GT(autres, 10);
  Bouger(400, 490);
  Cliquer(400, 490);
  const char* noms[5] = {"sommaire", "cours", "exercices", "figuranimes", "index"};
  for (int i = 0; i < 5; ++i) {
    f->PageControle->CliquerOnglet(i);
    Tapplication::TraiterMessages();
    EnregistrerCapture(CapturerControle(*f->fiche), std::string("onglet_") + noms[i]);
  }
}

}  // namespace
