// La souris des boîtes de figure dans la vraie fiche : un point et un
// instrument tirés par de vrais événements, la figure de l'énoncé muette
// pendant « Modifier », l'instrument saisi devenu l'instrument actif.
#include <gtest/gtest.h>

#include "exercise_engine/donnees_communes.h"
#include "fiche_de_test.h"
#include "page_engine/objets.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"
#include "platform/application.h"
#include "platform/simulation.h"

namespace {

class SourisFenetre : public FicheDeTest {
 protected:
  void SetUp() override {
    FicheDeTest::SetUp();
    OuvrirClasseur();
  }
  // Un point libre « A » au centre de la zone de la boîte.
  Tobjet& PointLibre(Tzone* zone) {
    Tobjet* a = AjouterObjet(zone, "A", genrePoint);
    a->etiquette = "";
    a->couleur = clRouge;
    return *a;
  }
  // Appui au centre de la boîte, glisser de (dx, dy) pixels, relâchement.
  static void Glisser(TboiteDessin& b, int x, int y, int dx, int dy) {
    SimulerSourisBas(b, x, y);
    SimulerSourisDeplace(b, x + dx / 2, y + dy / 2, ssGauche);
    SimulerSourisDeplace(b, x + dx, y + dy, ssGauche);
    SimulerSourisHaut(b, x + dx, y + dy);
  }
};

TEST_F(SourisFenetre, PointTireDansLaFigureDeLEnonce) {
  TdonneesCommunes& c = *donneesCommunes;
  f->PageControle->DefinirFeuilleActive(f->PageExercice);
  f->zoneFigureEnonce->Montrer();
  Tzone* zone = c.zoneFigureEnonce;
  ASSERT_NE(zone, nullptr);
  ViderZone(zone);
  Tobjet& a = PointLibre(zone);
  const int x = ZoneVersPixelX(zone, 0), y = ZoneVersPixelY(zone, 0);
  Glisser(*f->zoneFigureEnonce, x, y, 60, -30);
  EXPECT_DOUBLE_EQ(a.x, PixelVersZoneX(zone, x + 60));
  EXPECT_DOUBLE_EQ(a.y, PixelVersZoneY(zone, y - 30));
  EXPECT_EQ(f->zoneFigureEnonce->Tampon().Pixel(x + 60, y - 30), clRouge);  // repeint à sa place
  // Pendant « Modifier », la figure ignore la souris.
  f->BoutonReessayer->Montrer();
  Glisser(*f->zoneFigureEnonce, x + 60, y - 30, -60, 30);
  EXPECT_DOUBLE_EQ(a.x, PixelVersZoneX(zone, x + 60));
  EXPECT_EQ(zone->selection, 0);
  f->BoutonReessayer->Cacher();
  Glisser(*f->zoneFigureEnonce, x + 60, y - 30, -60, 30);
  EXPECT_DOUBLE_EQ(a.x, 0);
}

TEST_F(SourisFenetre, InstrumentSaisiDevientLInstrumentActif) {
  TdonneesCommunes& c = *donneesCommunes;
  Tzone* zone = c.zoneFigureEnonce;
  ASSERT_NE(zone, nullptr);
  ViderZone(zone);
  zone->nbOutils = 2;
  zone->outils[2].genre = typeOutilCompas;  // en (4,5 ; 4,5)
  c.outilActif = 1;
  const int x = ZoneVersPixelX(zone, 4.5), y = ZoneVersPixelY(zone, 4.5);
  c.outilsImposes = true;
  SimulerSourisBas(*f->zoneFigureEnonce, x, y);
  EXPECT_EQ(zone->selection, -2);
  EXPECT_EQ(c.outilActif, 1);  // instruments imposés : le panneau ne change pas
  SimulerSourisHaut(*f->zoneFigureEnonce, x, y);
  c.outilsImposes = false;
  Glisser(*f->zoneFigureEnonce, x, y, -30, 0);
  EXPECT_EQ(c.outilActif, 2);
  EXPECT_NEAR(zone->outils[2].x, 4.5 - 30 / zone->echelle, 1e-9);
  EXPECT_EQ(f->zoneFigureEnonce->Curseur(), crMain);
}

TEST_F(SourisFenetre, FigureDesFiguranimes) {
  TdonneesCommunes& c = *donneesCommunes;
  Tzone* zone = c.zoneFigureFiguranime;
  ASSERT_NE(zone, nullptr);
  ViderZone(zone);
  Tobjet& a = PointLibre(zone);
  f->BoutonReessayer->Montrer();  // ne concerne que la figure de l'énoncé
  const int x = ZoneVersPixelX(zone, 0), y = ZoneVersPixelY(zone, 0);
  Glisser(*f->ZoneFigureFiguranime, x, y, 0, 40);
  EXPECT_DOUBLE_EQ(a.y, PixelVersZoneY(zone, y + 40));
  EXPECT_EQ(f->ZoneFigureFiguranime->Curseur(), crCroix);
}

TEST(SourisFenetreSansZones, RienAvantLaPreparation) {
  // Une fiche jamais montrée n'a pas encore ses zones.
  TdonneesCommunes& c = *donneesCommunes;
  Tzone* enonce = c.zoneFigureEnonce;
  Tzone* figuranime = c.zoneFigureFiguranime;
  c.zoneFigureEnonce = nullptr;
  c.zoneFigureFiguranime = nullptr;
  {
    TfenetrePrincipale f;
    for (TboiteDessin* b : {f.zoneFigureEnonce, f.ZoneFigureFiguranime}) {
      SimulerSourisBas(*b, 10, 10);
      SimulerSourisDeplace(*b, 20, 20, ssGauche);
      SimulerSourisHaut(*b, 20, 20);
      SimulerDoubleClic(*b, 20, 20);
    }
  }
  c.zoneFigureEnonce = enonce;
  c.zoneFigureFiguranime = figuranime;
}

}  // namespace
