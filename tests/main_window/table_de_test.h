// Ce que la table d'un chapitre vérifie de ses dispatcheurs, sur le banc de
// ses essais : la vérification et la solution par défaut, et l'exercice 0.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "exercise_engine/codes_reponses.h"
#include "page_engine/zone.h"

template <class Banc>
class TableDeTest : public Banc {
 protected:
  using Banc::c;
  using Banc::f;
  using Banc::TexteEnonce;
  using Banc::TexteSolution;

  // Ouvre le nœud n : un énoncé seulement pour un exercice construit (un
  // titre de série, un exercice pas encore construit ne posent rien), et la
  // page de cours de l'exercice avec son bouton.
  void OuvrirNoeud(int n, bool construit, int cours) {
    this->Ouvrir(n);
    ASSERT_EQ(c.exercice, n);
    EXPECT_EQ(TexteEnonce().empty(), !construit);
    if (!construit) return;
    EXPECT_EQ(c.coursARevoir, cours);
    EXPECT_EQ(f->BoutonRevoirCours->Visible(), cours != 0);
  }

  // Sur l'exercice ouvert, la vérification par défaut termine une question
  // sans contrôle sans rien écrire.
  void AttendreValidationParDefaut(void (*valider)()) {
    c.modeReponse = modeReponseSansControle;
    c.questionTerminee = false;
    ViderZone(c.zoneTexteSolution);
    valider();
    EXPECT_TRUE(c.questionTerminee);
    EXPECT_EQ(TexteSolution(), "");
  }
  // La solution propre écrit la sienne, celle par défaut texteSolution.
  void AttendreSolution(void (*solution)(), bool propre) {
    ViderZone(c.zoneTexteSolution);
    c.texteSolution = "témoin";
    solution();
    if (propre) {
      EXPECT_NE(TexteSolution(), "");
      EXPECT_EQ(TexteSolution().find("témoin"), std::string::npos);
    } else {
      EXPECT_EQ(TexteSolution(), "témoin\n");
    }
  }
  // L'exercice n ouvert puis effacé (exercice 0) : sa vérification ne fait rien.
  void AttendreExerciceZeroSansVerification(int n, void (*valider)()) {
    this->Ouvrir(n);
    c.exercice = 0;
    c.modeReponse = modeReponseSansControle;
    c.questionTerminee = false;
    c.resultatQuestion = 0;
    ViderZone(c.zoneTexteSolution);
    valider();
    EXPECT_FALSE(c.questionTerminee);
    EXPECT_EQ(c.resultatQuestion, 0);
    EXPECT_EQ(TexteSolution(), "");
  }
};
