// Le chapitre 4 par ses trois dispatcheurs : chaque nœud de 164 à 195 va à sa
// mise en place, à sa vérification et à sa solution, ou à celles par défaut.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chapters/ch04/exo5ch04.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/vie_question.h"

namespace {

class TableCh04 : public ExerciceDeTest {};

bool Parmi(int n, std::initializer_list<int> liste) { return std::find(liste.begin(), liste.end(), n) != liste.end(); }

TEST_F(TableCh04, ChaqueNoeudVaOuLaTableLeDit) {
  // Les titres de séries n'ont pas de ligne ; 177 est une feuille.
  const std::initializer_list<int> titres = {164, 165, 168, 171, 178, 186, 191};
  const std::initializer_list<int> verificationsPropres = {169};
  const std::initializer_list<int> solutionsPropres = {170, 172, 173, 174, 175, 176, 177, 180, 181, 182, 183,
                                                       184, 185, 187, 188, 189, 190, 192, 193, 194, 195};
  OuvrirClasseur(f->PageExercice);
  for (int n = 164; n <= 195; ++n) {
    SCOPED_TRACE("exercice " + std::to_string(n));
    // Mise en place : un énoncé pour chaque feuille, rien pour un titre.
    Ouvrir(n);
    ASSERT_EQ(c.exercice, n);
    EXPECT_EQ(TexteEnonce().empty(), Parmi(n, titres));

    // Vérification : sans contrôle, celle par défaut termine la question sans
    // rien écrire ; la propre de 169 juge ses cases (aucune ici : juste).
    c.modeReponse = modeReponseSansControle;
    c.nbCases = 0;
    c.questionTerminee = false;
    c.texteSolution = "témoin";
    ValiderExoCh04();
    EXPECT_TRUE(c.questionTerminee);
    EXPECT_EQ(c.texteSolution != "témoin", Parmi(n, verificationsPropres));

    // Solution : celle par défaut écrit texteSolution, une propre écrit la sienne.
    EffacerSolution();
    c.texteSolution = "témoin";
    SolutionExoCh04();
    const std::string ecrit = TexteSolution();
    if (Parmi(n, solutionsPropres)) {
      EXPECT_FALSE(ecrit.empty());
      EXPECT_EQ(ecrit.find("témoin"), std::string::npos);
    } else {
      EXPECT_EQ(ecrit, "témoin\n");
    }
  }
}

}  // namespace
