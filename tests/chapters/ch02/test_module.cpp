// Chapitre 2 : chaque nœud de 68 à 114 passe par les trois dispatcheurs comme
// le dit la table du chapitre.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chapters/ch02/exo5ch02.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

// Ce que fait chaque nœud : une mise en place, une vérification propre, une solution propre.
struct Route {
  int premier, dernier;
  bool enonce, verification, solution;
};
const Route table[] = {
    {68, 70, false, false, false},  // titres
    {71, 76, true, true, false},    // divisibilité
    {77, 77, false, false, false},
    {78, 80, true, true, false},    // fractions par glissement, écritures d'un décimal
    {81, 81, true, false, false},
    {82, 83, true, false, true},    // fractions décimales
    {84, 84, false, false, false},
    {85, 85, true, true, false},    // nombres égaux
    {86, 87, true, false, true},    // simplifier
    {88, 88, false, false, false},
    {89, 90, true, false, true},    // diviser par un décimal
    {91, 91, false, false, false},
    {92, 94, true, false, true},    // comparer
    {95, 95, false, false, false},
    {96, 96, true, false, false},   // même dénominateur : solution préparée
    {97, 98, true, false, true},
    {99, 99, false, false, false},
    {100, 103, true, false, true},  // multiplications
    {104, 104, false, false, false},
    {105, 106, true, false, false}, // calculs mélangés : solution préparée
    {107, 107, false, false, false},
    {108, 111, true, false, true},  // calcul mental
    {112, 112, false, false, false},
    {113, 114, true, false, true},  // problèmes
};

class ModuleChapitre2 : public ExerciceDeTest {};

TEST_F(ModuleChapitre2, ChaqueNoeudSuitSaLigneDeLaTable) {
  const std::vector<int> feuilles = ExercicesDeLArbre();
  for (const Route& r : table)
    for (int n = r.premier; n <= r.dernier; ++n) {
      SCOPED_TRACE(n);
      Ouvrir(n);
      const bool misEnPlace = c.zoneTexteEnonce->nbObjets > 0 || c.titreExercice.size() > 18;
      EXPECT_EQ(misEnPlace, r.enonce);
      // Sans mise en place, seul un titre de l'arbre peut rester sans contenu.
      if (!r.enonce && std::find(feuilles.begin(), feuilles.end(), n) == feuilles.end()) continue;

      // La vérification par défaut d'une question sans contrôle la termine sans rien écrire ;
      // une vérification propre montre toujours un verdict.
      EffacerSolution();
      c.modeReponse = modeReponseSansControle;
      c.questionTerminee = false;
      c.casesAttendues.Ajouter(1);
      ValiderExoCh02();
      EXPECT_EQ(c.zoneTexteSolution->nbObjets > 0, r.verification);
      if (!r.verification) {
        EXPECT_TRUE(c.questionTerminee);
      }

      // La solution par défaut écrit texteSolution, et seulement lui.
      EffacerSolution();
      c.texteSolution = "repère";
      c.ligneSolution = 2.5;
      SolutionExoCh02();
      EXPECT_EQ(TexteSolution() != "repère\n", r.solution);
    }
}

TEST_F(ModuleChapitre2, SeulsLesTitresDuChapitreSontSansExercice) {
  const int titres[] = {68, 69, 70, 77, 84, 88, 91, 95, 99, 104, 107, 112};
  const std::vector<int> feuilles = ExercicesDeLArbre();
  for (int n = 68; n <= 114; ++n) {
    const bool feuille = std::find(feuilles.begin(), feuilles.end(), n) != feuilles.end();
    EXPECT_NE(feuille, std::find(std::begin(titres), std::end(titres), n) != std::end(titres)) << n;
    for (const Route& r : table)
      if (n >= r.premier && n <= r.dernier && r.enonce) {
        EXPECT_TRUE(feuille) << n;
      }
  }
}

}  // namespace
