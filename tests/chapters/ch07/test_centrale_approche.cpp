// Chapitre 7, symétrie centrale, approche expérimentale (288 à 290), sur la
// vraie fiche : la figure bleue tracée point par point, les cases « Oui » /
// « Non » avec le centre bleu et l'image hachurée, les propriétés conservées.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captures.h"
#include "ch07_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class CentraleApprocheCh07 : public ExerciceCh07 {
 protected:
  // Les six sommets bleus aux places données, dans l'ordre A1 à F1.
  void TracerFigure(const std::vector<std::pair<double, double>>& places) {
    const char* noms[] = {"A1", "B1", "C1", "D1", "E1", "F1"};
    for (std::size_t k = 0; k < places.size() && k < 6; ++k)
      DeplacerPoint(noms[k], places[k].first, places[k].second);
  }
};

// ---------------------------------------------------------------- 288

TEST_F(CentraleApprocheCh07, Exo288FigureParDemiTourAutourDeO) {
  using Tfigure = std::vector<std::pair<double, double>>;
  struct Tcas {
    const char* quoi;
    Tfigure figure;
    bool juste;
  };
  const Tcas cas[] = {
      {"l'image par O", {{6, 2}, {6, -1}, {5, -2}, {4, 2}, {2, 1}, {4, 3}}, true},
      {"dans un autre ordre cyclique", {{4, 2}, {2, 1}, {4, 3}, {6, 2}, {6, -1}, {5, -2}}, true},
      {"dans l'ordre inverse", {{4, 3}, {2, 1}, {4, 2}, {5, -2}, {6, -1}, {6, 2}}, true},
      {"un sommet une unité à côté", {{6, 2}, {6, -1}, {5, -2}, {4, 2}, {2, 1}, {4, 4}}, false},
      // L'image par l'axe y = x, non par O.
      {"l'image par une droite", {{-2, -6}, {1, -6}, {2, -5}, {-2, -4}, {-1, -2}, {-3, -4}}, false},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.quoi);
    Ouvrir(288);
    TracerFigure(k.figure);
    Valider();
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(Points(), k.juste ? 1 : 0);
    if (k.juste) {
      EXPECT_TRUE(Contient(TexteSolution(), "Les deux figures sont bien symétriques par rapport au point O."));
    } else {
      EXPECT_TRUE(Contient(TexteSolution(), "Elles ne se superposeraient pas par demi$-tour autour du point O."));
      EXPECT_FALSE(Terminee());
    }
  }
  EXPECT_TRUE(Contient(Titre(), "Symétrique d'une figure sur un quadrillage"));
  EXPECT_EQ(c.nbQuestions, 1);
  EXPECT_EQ(c.coursARevoir, 1066);
  EXPECT_TRUE(Contient(TexteEnonce(), " En déplaçant les points bleus, tracer\n"));
  EXPECT_TRUE(Contient(TexteEnonce(), "jaune par rapport au point O."));
  EXPECT_TRUE(Montre("O"));
  EXPECT_FALSE(Montre("p2"));
}

// ---------------------------------------------------------------- 289

class CentreSymetrieCh07 : public CentraleApprocheCh07 {
 protected:
  void Choisir(int k) {
    if (!c.cases[k].choisie) CliquerCase(k);
  }
  bool Hachuree() const { return Montre("fond2") && Montre("f2"); }
};

TEST_F(CentreSymetrieCh07, CentreBleuSurLeVraiCentre) {
  Ouvrir(289);
  EXPECT_TRUE(Contient(Titre(), "Figures symétriques par une symétrie centrale"));
  EXPECT_EQ(c.nbQuestions, 4);
  EXPECT_TRUE(Contient(TexteEnonce(), "par rapport à un point ?"));
  EXPECT_TRUE(f->BoutonValider->Visible());
  EXPECT_FALSE(Hachuree());
  // La rouge est bien l'image de la verte par (0, 2).
  EXPECT_NEAR(X("A1"), -2, 1e-9);
  EXPECT_NEAR(Y("A1"), -2, 1e-9);

  // Aucune case : l'essai ne compte pas.
  Valider();
  EXPECT_EQ(ImageVerdict(), f->ImageIncorrecte);
  EXPECT_EQ(Essai(), 1);
  EXPECT_TRUE(Contient(TexteSolution(), "Vous devez sélectionner l'une des cases \"Oui\" ou \"Non\"."));

  // « Oui », le centre bleu une unité à côté de (0, 2) : l'image hachurée par le point bleu.
  Modifier();
  Choisir(1);
  DeplacerPoint("a1", 1, 2);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Hachuree());
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exercices/exercice_289_hachuree");
  EXPECT_NEAR(X("A2"), 0, 1e-9);  // A (2, 6) par (1, 2)
  EXPECT_NEAR(Y("A2"), -2, 1e-9);
  EXPECT_TRUE(Contient(TexteSolution(), "Le point bleu n'est donc pas centre de symétrie."));
  Modifier();
  EXPECT_FALSE(Hachuree());

  // « Non » alors qu'il y a un centre.
  Choisir(2);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "Les deux figures sont bien symétriques par rapport à un point."));
  EXPECT_FALSE(Hachuree());
  Modifier();

  Choisir(1);
  DeplacerPoint("a1", 0, 2);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);  // au troisième essai compté
  EXPECT_TRUE(Contient(TexteSolution(), "Les deux figures sont bien symétriques par rapport au point bleu."));
}

TEST_F(CentreSymetrieCh07, QuartDeTourSansCentre) {
  OuvrirQuestion(289, 2);
  // La rouge est la verte tournée d'un quart de tour autour de (0, 0).
  EXPECT_NEAR(X("B1"), 2, 1e-9);
  EXPECT_NEAR(Y("B1"), 5, 1e-9);
  // « Oui » : l'image hachurée par le point bleu, où qu'il soit.
  Choisir(1);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Hachuree());
  EXPECT_NEAR(X("A2"), -24, 1e-9);  // A (0, -5) par a1 (-12, -14)
  Modifier();
  EXPECT_FALSE(Hachuree());
  Choisir(2);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  EXPECT_TRUE(Contient(TexteSolution(), "Les deux figures ne sont pas symétriques par rapport à un point."));
}

// ---------------------------------------------------------------- 290

TEST_F(CentraleApprocheCh07, Exo290LongueursEtAngleConserves) {
  Ouvrir(290);
  EXPECT_TRUE(Contient(Titre(), "Utiliser les propriétés conservées par symétrie centrale"));
  EXPECT_EQ(c.coursARevoir, 1073);
  EXPECT_TRUE(Contient(TexteEnonce(), "point O. Le triangle DEF est partiellement visible."));
  EXPECT_TRUE(Contient(TexteEnonce(), "c. la mesure de l'angle $3DFE$1."));
  // F hors de la vue : le triangle n'est qu'en partie dessiné.
  EXPECT_NEAR(X("F"), 2, 1e-9);
  EXPECT_NEAR(Y("F"), -6, 1e-9);
  EXPECT_LT(Y("F"), Figure()->yMin);
  EXPECT_NEAR(DistancePoints(Figure(), "F", "D"), DistancePoints(Figure(), "A", "B"), 1e-9);
  Repondre({"4,1", "4", "56°"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 3);
  EXPECT_TRUE(Contient(TexteSolution(), "a. [FD] et [AB] sont symétriques par rapport au point O, donc FD = AB = 4,1."));
  EXPECT_TRUE(Contient(TexteSolution(), "donc $3DFE$1 = $3BAC$1 = 56°."));
}

TEST_F(CentraleApprocheCh07, Exo290UneFauteCouteDeuxPoints) {
  Ouvrir(290);
  FauxPuisJuste({"4,2", "4", "56"}, {"4,1", "4", "56"});
  EXPECT_EQ(Points(), 1);
}

}  // namespace
