// Un numéro de page mène à son ouvreur : calculatrice, fenêtre d'information,
// Figuranime, page de cours ou nœud de l'arbre des exercices ; l'historique
// des pages de cours suivi par « Retour ».
#include <gtest/gtest.h>

#include <vector>

#include "exercice_de_test.h"
#include "exercise_engine/appels_fenetre.h"
#include "exercise_engine/construction_question.h"
#include "main_window/figuranimes.h"

namespace {

std::vector<int> notes;

class AllerALaPageTest : public ExerciceDeTest {
 protected:
  void SetUp() override {
    ExerciceDeTest::SetUp();
    ancienne = appelsFenetre.AfficherInfo;
    notes.clear();
    appelsFenetre.AfficherInfo = [](int numero) { notes.push_back(numero); };
  }
  void TearDown() override {
    appelsFenetre.AfficherInfo = ancienne;
    ExerciceDeTest::TearDown();
  }
  TfeuilleOnglet* Active() const { return f->PageControle->FeuilleActive(); }
  void (*ancienne)(int) = nullptr;
};

TEST_F(AllerALaPageTest, ChaqueNumeroVaASonOuvreur) {
  SuivreLien(2877);
  ASSERT_EQ(services.lancements.size(), 1u);
  EXPECT_EQ(services.lancements[0].chemin, services.calculatrice);
  for (int numero : {1999, 2000, 2876, 1990}) SuivreLien(numero);
  EXPECT_EQ(notes, (std::vector<int>{1999, 2000, 2876, 1990}));
  EXPECT_EQ(services.lancements.size(), 1u);
  EXPECT_EQ(Active(), f->PageMenu);

  SuivreLien(1502);
  EXPECT_EQ(Active(), f->PageFiguranime);
  EXPECT_EQ(c.numeroPageFiguranime, 1502);

  SuivreLien(1005);
  EXPECT_EQ(Active(), f->PageCours);
  EXPECT_EQ(c.numeroPageCours, 1005);

  // Au-dessous de 1002 : le nœud choisi et montré dans les sommaires, aucun exercice ouvert.
  SuivreLien(53);
  EXPECT_EQ(Active(), f->PageMenu);
  EXPECT_EQ(IndiceNoeud(f->ArbreChoixExercice->Selection()), 53);
  EXPECT_FALSE(c.exerciceEnCours);
  EXPECT_EQ(c.exercice, 0);
  // Un titre de série est déployé avec ses descendants.
  SuivreLien(1);
  Tarbre& arbre = *f->ArbreChoixExercice;
  EXPECT_TRUE(arbre.EstDeploye(arbre.Noeud(1)));
  EXPECT_TRUE(arbre.EstDeploye(arbre.Noeud(2)));
  EXPECT_TRUE(arbre.EstDeploye(arbre.Noeud(10)));
}

TEST_F(AllerALaPageTest, PageDejaMontreeSeulementMiseDevant) {
  SuivreLien(1502);
  EtapeSuivante();
  const int etape = c.etapeFiguranime;
  f->PageControle->DefinirFeuilleActive(f->PageMenu);
  SuivreLien(1502);
  EXPECT_EQ(Active(), f->PageFiguranime);
  EXPECT_EQ(c.etapeFiguranime, etape);

  SuivreLien(1005);
  const int objets = c.zoneTexteCours->nbObjets;
  c.zoneTexteCours->objets[1]->visible = false;  // une marque : la page n'est pas refaite
  f->PageControle->DefinirFeuilleActive(f->PageExercice);
  SuivreLien(1005);
  EXPECT_EQ(Active(), f->PageCours);
  EXPECT_EQ(c.zoneTexteCours->nbObjets, objets);
  EXPECT_FALSE(c.zoneTexteCours->objets[1]->visible);
}

TEST_F(AllerALaPageTest, NumerosSansPageIgnores) {
  SuivreLien(1005);
  SuivreLien(53);
  f->PageControle->DefinirFeuilleActive(f->PageExercice);
  for (int numero : {584, 1001, 1151, 1499, -1}) {
    SCOPED_TRACE(numero);
    c.pageDemandee = numero;
    AllerALaPage();
    EXPECT_EQ(Active(), f->PageExercice);
    EXPECT_EQ(IndiceNoeud(f->ArbreChoixExercice->Selection()), 53);
    EXPECT_EQ(c.numeroPageCours, 1005);
  }
  EXPECT_TRUE(notes.empty());
}

TEST_F(AllerALaPageTest, HistoriqueDesCoursEtRetour) {
  OuvrirPageCours(1047);  // par l'arbre du sommaire
  EXPECT_FALSE(f->BoutonRetour->Visible());
  SuivreLien(1046);
  SuivreLien(1046);  // la même page : elle reste devant, rien n'est gardé de plus
  SuivreLien(1013);
  ASSERT_EQ(c.nbHistorique, 2);
  EXPECT_TRUE(f->BoutonRetour->Visible());
  Retour();
  EXPECT_EQ(c.numeroPageCours, 1046);
  EXPECT_EQ(c.nbHistorique, 1);
  Retour();
  EXPECT_EQ(c.numeroPageCours, 1047);
  EXPECT_EQ(c.nbHistorique, 0);
  EXPECT_FALSE(f->BoutonRetour->Visible());

  // Quitter l'onglet du cours vide l'historique.
  SuivreLien(1046);
  ASSERT_EQ(c.nbHistorique, 1);
  f->PageControle->DefinirFeuilleActive(f->PageExercice);
  SuivreLien(1013);
  EXPECT_EQ(c.nbHistorique, 0);
  EXPECT_FALSE(f->BoutonRetour->Visible());
}

TEST_F(AllerALaPageTest, RevoirLeCoursPuisSExercer) {
  PoserExercice({3, 3, [](TdonneesCommunes& d) {
                   DefinirNombreReponses(d, 1);
                   d.coursARevoir = 1005;
                 }});
  Ouvrir(3);
  EXPECT_TRUE(f->BoutonRevoirCours->Visible());
  RevoirCours();
  EXPECT_EQ(Active(), f->PageCours);
  EXPECT_EQ(c.numeroPageCours, 1005);
  // La série n'est pas touchée.
  EXPECT_TRUE(c.exerciceEnCours);
  EXPECT_EQ(c.exercice, 3);

  ASSERT_TRUE(f->BoutonPourSexercer->Visible());
  const int lie = c.exerciceLie;
  PourSexercer();
  EXPECT_EQ(Active(), f->PageMenu);
  EXPECT_EQ(IndiceNoeud(f->ArbreChoixExercice->Selection()), lie);
  EXPECT_EQ(c.exercice, 3);
}

}  // namespace
