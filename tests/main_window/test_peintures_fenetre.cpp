// Les huit boîtes de dessin de la vraie fiche montrent ce que tient leur zone.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "exercise_engine/donnees_communes.h"
#include "main_window/fenetre_principale.h"
#include "page_engine/objets.h"
#include "page_engine/zone.h"
#include "platform/application.h"
#include "platform/services.h"

namespace {

TEST(PeinturesFenetre, ChaqueBoiteMontreSaZone) {
  TservicesFactices services;
  services.cheminProgramme = "/opt/poste5/bin/poste5";
  TservicesInstalles installes{services};
  auto f = std::make_unique<TfenetrePrincipale>();
  TdonneesCommunes& c = *donneesCommunes;
  const std::pair<Tzone* TdonneesCommunes::*, TboiteDessin*> zones[] = {
      {&TdonneesCommunes::zoneFigureEnonce, f->zoneFigureEnonce},
      {&TdonneesCommunes::zoneFigureSolution, f->ZoneFigureSolution},
      {&TdonneesCommunes::zoneTexteEnonce, f->zoneTexteEnonce},
      {&TdonneesCommunes::zoneTexteSolution, f->ZoneTexteSolution},
      {&TdonneesCommunes::zoneTexteCours, f->ZoneTexteCours},
      {&TdonneesCommunes::zoneTexteFiguranime, f->ZoneTexteFiguranime},
      {&TdonneesCommunes::zoneFigureFiguranime, f->ZoneFigureFiguranime},
      {&TdonneesCommunes::zoneFigureAccueil, f->ZoneFigureAccueil},
  };
  // Fenêtre pas encore préparée : pas de zone, une peinture ne fait rien.
  for (auto [champ, boite] : zones) {
    ASSERT_EQ(c.*champ, nullptr) << boite->Nom();
    boite->PeindreMaintenant();
  }

  f->fiche->Afficher();
  Tapplication::TraiterMessages();
  for (auto [champ, boite] : zones) {
    Tzone* zone = c.*champ;
    ASSERT_NE(zone, nullptr) << boite->Nom();
    ViderZone(zone);  // l'accueil et les invitations laissés de côté
    Tobjet* p = AjouterObjet(zone, "P", genrePoint);
    ASSERT_NE(p, nullptr);
    p->couleur = CouleurRVB(1, 2, 3);
    p->epaisseur = 9;
    p->etiquette = "";
    boite->PeindreMaintenant();
    const int x = ZoneVersPixelX(zone, 0), y = ZoneVersPixelY(zone, 0);
    EXPECT_EQ(boite->Tampon().Pixel(x, y), CouleurRVB(1, 2, 3)) << boite->Nom();
    EXPECT_EQ(boite->Tampon().Pixel(x + 6, y), boite->Couleur()) << boite->Nom();  // le fond de la boîte
  }
}

}  // namespace
