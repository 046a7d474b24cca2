// Ce que l'essai de la table d'un chapitre vérifie de la même façon sur chaque
// nœud : sa vérification appelée sur une question sans contrôle, sa solution
// sur un texteSolution témoin, et l'exercice 0 que la vérification ignore.
// Se met sur le banc du chapitre : class TableCh08 : public TableDeTest<ExerciceCh08> {};
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"

// La ligne de la table des exercices construits d'un chapitre (son champ
// exercice) qui porte ce numéro ; aucune pour un nœud qui n'en a pas.
template <class T, std::size_t N>
std::optional<T> LigneConstruite(const T (&table)[N], int n) {
  const T* l = std::find_if(std::begin(table), std::end(table), [n](const T& e) { return e.exercice == n; });
  if (l == std::end(table)) return std::nullopt;
  return *l;
}

template <class Banc>
class TableDeTest : public Banc {
 protected:
  using Dispatcheur = void (*)();

  // Ouvre le nœud n : un énoncé pour un exercice construit, rien ailleurs
  // (titre de série, racine, exercice à venir) ; l'exercice construit nomme sa
  // page de cours, et « Revoir le cours » se montre avec elle.
  void OuvrirNoeud(int n, bool construit, int cours) {
    this->Ouvrir(n);
    ASSERT_EQ(this->c.exercice, n);
    EXPECT_EQ(this->TexteEnonce().empty(), !construit);
    if (!construit) return;
    EXPECT_EQ(this->c.coursARevoir, cours);
    EXPECT_EQ(this->f->BoutonRevoirCours->Visible(), cours != 0);
  }

  // La vérification du chapitre, la question sans contrôle, sans case cochée
  // et la zone de la solution vide : rend ce qu'elle y a écrit. Celle par
  // défaut termine la question sans rien écrire.
  std::string ValiderSansControle(Dispatcheur valider) {
    TdonneesCommunes& c = this->c;
    c.modeReponse = modeReponseSansControle;
    c.questionTerminee = false;
    c.casesChoisies.Vider();  // ce que le moteur rassemble avant chaque vérification
    ViderZone(c.zoneTexteSolution);
    valider();
    return this->TexteSolution();
  }

  // La solution du chapitre : une propre écrit la sienne, celle par défaut le
  // texteSolution préparé (ici un témoin), seul.
  void VerifierSolution(Dispatcheur solution, bool propre) {
    ViderZone(this->c.zoneTexteSolution);
    this->c.texteSolution = "témoin";
    solution();
    const std::string ecrit = this->TexteSolution();
    if (propre) {
      EXPECT_NE(ecrit, "");
      EXPECT_EQ(ecrit.find("témoin"), std::string::npos);
    } else {
      EXPECT_EQ(ecrit, "témoin\n");
    }
  }

  // L'exercice 0 : la vérification ne fait rien, ni verdict ni texte.
  void VerifierExerciceZero(int exercice, Dispatcheur valider) {
    this->Ouvrir(exercice);
    this->c.exercice = 0;
    this->c.resultatQuestion = 0;
    EXPECT_EQ(ValiderSansControle(valider), "");
    EXPECT_FALSE(this->c.questionTerminee);
    EXPECT_EQ(this->c.resultatQuestion, 0);
  }
};
