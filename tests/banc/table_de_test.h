// Ce que la table d'un chapitre vérifie de ses dispatcheurs, sur le banc de
// ses essais : la vérification et la solution par défaut, et l'exercice 0.
// Se met sur le banc du chapitre : class TableCh08 : public TableDeTest<ExerciceCh08> {};
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "exercise_engine/codes_reponses.h"
#include "page_engine/zone.h"

// La ligne de la table des exercices construits d'un chapitre (son champ
// exercice) qui porte ce numéro ; aucune pour un nœud qui n'en a pas.
template <class T, std::size_t N>
std::optional<T> LigneConstruite(const T (&table)[N], int n) {
  const T* l = std::find_if(std::begin(table), std::end(table), [n](const T& e) { return e.exercice == n; });
  if (l == std::end(table)) return std::nullopt;
  return *l;
}

// Une ligne de la table d'un chapitre sans remise en état : sa vérification
// propre (sinon celle par défaut), sa solution propre (sinon texteSolution),
// sa page de cours ; une solution propre qui ne montre rien qu'en figure
// n'écrit aucune ligne.
struct TexerciceConstruit {
  int exercice;
  bool verificationPropre;
  bool solutionPropre;
  int cours;
  bool solutionEnFigure = false;
};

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

  // La vérification du chapitre, la question sans contrôle, sans case cochée
  // et la zone de la solution vide : rend ce qu'elle y a écrit.
  std::string ValiderSansControle(void (*valider)()) {
    c.modeReponse = modeReponseSansControle;
    c.questionTerminee = false;
    c.casesChoisies.Vider();  // ce que le moteur rassemble avant chaque vérification
    ViderZone(c.zoneTexteSolution);
    valider();
    return TexteSolution();
  }
  // Sur l'exercice ouvert, la vérification par défaut termine une question
  // sans contrôle sans rien écrire.
  void AttendreValidationParDefaut(void (*valider)()) {
    EXPECT_EQ(ValiderSansControle(valider), "");
    EXPECT_TRUE(c.questionTerminee);
  }
  // La solution propre écrit la sienne, celle par défaut texteSolution.
  void AttendreSolution(void (*solution)(), bool propre, bool enFigure = false) {
    ViderZone(c.zoneTexteSolution);
    c.texteSolution = "témoin";
    solution();
    if (enFigure) {
      EXPECT_EQ(TexteSolution(), "");
    } else if (propre) {
      EXPECT_NE(TexteSolution(), "");
      EXPECT_EQ(TexteSolution().find("témoin"), std::string::npos);
    } else {
      EXPECT_EQ(TexteSolution(), "témoin\n");
    }
  }
  // Sur le nœud ouvert, la vérification du chapitre puis sa solution : une
  // vérification propre juge la figure telle que posée et dit pourquoi elle la
  // refuse ; celle par défaut termine sans rien écrire.
  void AttendreVerificationEtSolution(void (*valider)(), void (*solution)(), bool verificationPropre,
                                      bool solutionPropre, bool solutionEnFigure = false) {
    EXPECT_EQ(ValiderSansControle(valider).empty(), !verificationPropre);
    EXPECT_EQ(c.questionTerminee, !verificationPropre);
    AttendreSolution(solution, solutionPropre, solutionEnFigure);
  }
  // Chaque nœud de premier à dernier va où la table le dit : un nœud sans
  // ligne (titre de série, racine, exercice pas encore construit) ne pose rien.
  template <std::size_t N>
  void ParcourirNoeuds(int premier, int dernier, const TexerciceConstruit (&construits)[N], void (*valider)(),
                       void (*solution)()) {
    for (int n = premier; n <= dernier; ++n) {
      SCOPED_TRACE("nœud " + std::to_string(n));
      const std::optional<TexerciceConstruit> e = LigneConstruite(construits, n);
      OuvrirNoeud(n, bool(e), e ? e->cours : 0);
      AttendreVerificationEtSolution(valider, solution, e && e->verificationPropre, e && e->solutionPropre,
                                     e && e->solutionEnFigure);
    }
  }
  // L'exercice n ouvert puis effacé (exercice 0) : sa vérification ne fait rien.
  void AttendreExerciceZeroSansVerification(int n, void (*valider)()) {
    this->Ouvrir(n);
    c.exercice = 0;
    c.resultatQuestion = 0;
    EXPECT_EQ(ValiderSansControle(valider), "");
    EXPECT_FALSE(c.questionTerminee);
    EXPECT_EQ(c.resultatQuestion, 0);
  }
};
