// Le panneau des outils dans la vraie fiche : la fiche inscrit la fenêtre
// d'information auprès du moteur, le panneau se montre pour une figure outillée.
#include <gtest/gtest.h>

#include "exercise_engine/appels_fenetre.h"
#include "exercise_engine/donnees_communes.h"
#include "fiche_de_test.h"
#include "main_window/info.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/zone.h"

namespace {

using PanneauOutilsFenetre = FicheDeTest;

TEST_F(PanneauOutilsFenetre, LaFicheInscritLaFenetreDInformation) {
  TdonneesCommunes& c = *donneesCommunes;
  EXPECT_EQ(appelsFenetre.AfficherInfo, &AfficherInfo);
  // La note montrée, un appui sur le panneau la ferme par la fiche.
  infoAffichee = true;
  SourisPanneauOutils(c, 37, 37, 1);
  EXPECT_FALSE(infoAffichee);
}

TEST_F(PanneauOutilsFenetre, MontrePourUneFigureOutillee) {
  TdonneesCommunes& c = *donneesCommunes;
  ASSERT_NE(c.zoneFigureEnonce, nullptr);
  c.zoneFigureEnonce->nbOutils = 2;
  LibererOutils(c);
  AfficherPanneauOutils(c);
  EXPECT_TRUE(f->PanelOutilsDessin->Visible());
  ImposerOutil(c, 1);
  AfficherPanneauOutils(c);
  EXPECT_FALSE(f->PanelOutilsDessin->Visible());
  LibererOutils(c);
  c.zoneFigureEnonce->nbOutils = 0;
}

}  // namespace
