// La vraie fiche principale, montrée hors écran avec des services factices.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "main_window/fenetre_principale.h"
#include "platform/application.h"
#include "platform/services.h"

class FicheDeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services.cheminProgramme = "/opt/poste5/bin/poste5";
    AvantAffichage();
    RefaireFiche();
  }
  // Une fiche neuve, montrée, à la place de la précédente (défaite d'abord :
  // il n'y a qu'un enregistrement partagé).
  void RefaireFiche() {
    f.reset();
    f = std::make_unique<TfenetrePrincipale>();
    f->fiche->Afficher();
    Tapplication::TraiterMessages();
  }
  // Ce qu'une classe dérivée veut faire avant que la fiche soit créée.
  virtual void AvantAffichage() {}
  // L'accueil quitté pour le classeur, sur la feuille donnée.
  void OuvrirClasseur(TfeuilleOnglet* feuille = nullptr) {
    f->BoiteAccueil->Cacher();
    f->PageControle->Montrer();
    if (feuille) f->PageControle->DefinirFeuilleActive(feuille);
    Tapplication::TraiterMessages();
  }

  TservicesFactices services;
  TservicesInstalles installes{services};
  std::unique_ptr<TfenetrePrincipale> f;
};
