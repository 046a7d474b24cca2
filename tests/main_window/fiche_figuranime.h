// La vraie fiche ouverte sur le classeur, prête pour les pages de Figuranimes :
// ouvrir une page, ses deux zones, tirer un point de la figure à la souris,
// capturer la page.
#pragma once

#include <string>

#include "captures.h"
#include "exercise_engine/donnees_communes.h"
#include "fiche_de_test.h"
#include "main_window/figuranimes.h"
#include "platform/application.h"
#include "platform/simulation.h"
#include "page_engine/zone.h"

class FicheFiguranime : public FicheDeTest {
 protected:
  void SetUp() override {
    FicheDeTest::SetUp();
    OuvrirClasseur(f->PageMenu);
  }
  void Ouvrir(int page) {
    donneesCommunes->numeroPageFiguranime = page;
    OuvrirFiguranime();
    Tapplication::TraiterMessages();
  }
  Tzone* Texte() { return donneesCommunes->zoneTexteFiguranime; }
  Tzone* Figure() { return donneesCommunes->zoneFigureFiguranime; }
  // Glisser à la souris dans la zone de la figure, du pixel (x, y) au pixel (x + dx, y + dy).
  void Glisser(int x, int y, int dx, int dy) {
    TboiteDessin& boite = *f->ZoneFigureFiguranime;
    SimulerSourisBas(boite, x, y);
    SimulerSourisDeplace(boite, x + dx / 2, y + dy / 2, ssGauche);
    SimulerSourisDeplace(boite, x + dx, y + dy, ssGauche);
    SimulerSourisHaut(boite, x + dx, y + dy);
  }
  // Tire le point nommé de la figure de (dx, dy) pixels.
  void Tirer(const std::string& nom, int dx, int dy) {
    Tzone* z = Figure();
    Glisser(ZoneVersPixelX(z, AbscisseObjet(z, nom)), ZoneVersPixelY(z, OrdonneeObjet(z, nom)), dx, dy);
  }
  // La boîte des Figuranimes en capture d'écran.
  void Capturer(const std::string& nom) { EnregistrerCapture(CapturerControle(*f->BoiteFiguranime), nom); }
};
