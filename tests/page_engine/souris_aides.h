// Une zone de 400 x 300 (origine au pixel (200, 150), 30 pixels par unité) sur
// une boîte montée dans une fenêtre montrée : la boîte envoie sa souris à la
// zone, peint la zone et compte ses peintures.
#pragma once

#include "page_engine/peinture.h"
#include "platform/simulation.h"
#include "page_engine/souris.h"
#include "zone_de_test.h"

struct TzoneCliquable : TzoneDeTest {
  int peintures = 0;
  explicit TzoneCliquable(int largeur = 400, int hauteur = 300) : TzoneDeTest(largeur, hauteur) {
    fenetre.Afficher();  // une boîte cachée ne se repeint pas
    boite->DefinirCouleur(clBlanc);
    boite->SurPeinture = [this] {
      ++peintures;
      DessinerZone(zone);
    };
    boite->SurSourisBas = [this](TboutonSouris, TetatTouches, int x, int y) { SourisZone(zone, x, y, sourisBas); };
    boite->SurSourisHaut = [this](TboutonSouris, TetatTouches, int x, int y) { SourisZone(zone, x, y, sourisHaut); };
    boite->SurSourisDeplace = [this](TetatTouches, int x, int y) { SourisZone(zone, x, y, sourisDeplace); };
  }
  void Appuyer(int px, int py) { SimulerSourisBas(*boite, px, py); }
  void Relacher(int px, int py) { SimulerSourisHaut(*boite, px, py); }
  void Deplacer(int px, int py) { SimulerSourisDeplace(*boite, px, py); }
  void Cliquer(int px, int py) {
    Appuyer(px, py);
    Relacher(px, py);
  }
  int Curseur() const { return boite->Curseur(); }
};
