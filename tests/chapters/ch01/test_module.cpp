// Le module du chapitre 1 : ses trois dispatcheurs sur chaque nœud du chapitre.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "chapters/ch01/exo5ch01.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/vie_question.h"

namespace {

// Les exercices dont la mise en place et la solution sont écrites ; tout
// autre numéro ne met rien en place et montre texteSolution.
const std::set<int> enoncesPropres = {3, 4, 5, 6, 7, 8, 9,
                                      11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27,
                                      28, 29, 30, 31, 32, 33, 35, 36, 37, 38, 40, 41,
                                      43, 44, 45, 46, 48, 49, 50, 51, 53, 54, 55, 56, 57, 58, 59,
                                      61, 62, 63, 64, 66, 67};
const std::set<int> solutionsPropres = {3, 4, 5,
                                        11, 12, 13, 14, 20, 21, 22, 23, 24, 25, 26,
                                        33, 35, 36, 37, 38, 40, 41,
                                        43, 44, 45, 46, 53, 54, 56, 57,
                                        61, 62, 63, 64, 66, 67};

class ModuleChapitre1 : public ExerciceDeTest {
 protected:
  void Poser(int n) {
    c.exercice = n;
    c.question = 1;
    ViderZone(c.zoneTexteEnonce);
    ViderZone(c.zoneTexteSolution);
  }
};

TEST_F(ModuleChapitre1, LesDispatcheursSuiventLaTableSurChaqueNoeud) {
  for (int n = -1; n <= 69; ++n) {
    SCOPED_TRACE("exercice " + std::to_string(n));
    Poser(n);
    EnonceExoCh01();
    EXPECT_EQ(c.zoneTexteEnonce->nbObjets > 0, enoncesPropres.count(n) == 1);

    c.texteSolution = "Témoin";
    ViderZone(c.zoneTexteSolution);
    SolutionExoCh01();
    const bool temoin = TexteSolution().find("Témoin") != std::string::npos;
    EXPECT_EQ(temoin, solutionsPropres.count(n) == 0);
    if (solutionsPropres.count(n)) {
      EXPECT_GT(c.zoneTexteSolution->nbObjets, 0);
    }
  }
}

// La vérification : rien pour l'exercice 0, la vérification par défaut pour
// tout autre numéro (ici une réponse juste d'un champ).
TEST_F(ModuleChapitre1, LaVerificationEstCelleParDefautSaufPourZero) {
  for (int n : {0, 2, 3, 6, 11, 50, 67}) {
    SCOPED_TRACE("exercice " + std::to_string(n));
    Poser(n);
    DefinirNombreReponses(c, 1);
    c.typesReponses[1] = typeReponseEntier;
    c.valeursAttendues[1] = 7;
    c.reponsesSaisies[1] = "7";
    c.modeReponse = modeReponseSaisie;
    c.choixUnique = false;  // laissé par la mise en place de 50 dans l'essai précédent
    c.resultatQuestion = 0;
    c.questionTerminee = false;
    ValiderExoCh01();
    EXPECT_EQ(c.resultatQuestion, n == 0 ? 0 : resultatJuste);
    EXPECT_EQ(c.questionTerminee, n != 0);
  }
}

}  // namespace
