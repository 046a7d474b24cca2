// Chapitre 5 : ses trois dispatcheurs mènent chaque nœud de 196 à 237 à ses
// routines, comme le dit la table du chapitre.
#include <gtest/gtest.h>

#include <set>

#include "chapters/exo5ch05.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/zone.h"
#include "test_exo5ch05_commun.h"

namespace {

class ModuleCh05 : public ExerciceCh05 {};

// La table du chapitre : les titres des nœuds de rubrique n'ont pas de mise en
// place ; 207 seul a sa vérification ; 200, 209, 214 et 221 prennent la
// solution par défaut.
const std::set<int> rubriques = {196, 197, 204, 208, 212, 217, 222, 230, 235};
const std::set<int> verificationPropre = {207};
const std::set<int> solutionParDefaut = {200, 209, 214, 221};
// Les exercices qui ne sont pas encore écrits : tout par défaut.
const std::set<int> aVenir = {
                              231, 232, 233, 234, 236, 237};

TEST_F(ModuleCh05, TableDesDispatcheurs) {
  OuvrirClasseur(f->PageExercice);
  for (int n = 196; n <= 237; ++n) {
    SCOPED_TRACE("nœud " + std::to_string(n));
    const bool feuille = !rubriques.count(n) && !aVenir.count(n);
    c.exercice = n;
    c.question = 1;
    c.titreExercice = "";
    ViderZone(c.zoneTexteEnonce);
    ViderZone(c.zoneFigureEnonce);
    DefinirNombreReponses(c, 0);
    EnonceExoCh05();
    EXPECT_EQ(!c.titreExercice.empty(), feuille);
    EXPECT_EQ(c.zoneTexteEnonce->nbObjets > 0, feuille);

    // La solution par défaut écrit texteSolution ; une solution propre non.
    c.texteSolution = "@marque";
    ViderZone(c.zoneTexteSolution);
    SolutionExoCh05();
    const bool parDefaut = !feuille || solutionParDefaut.count(n);
    EXPECT_EQ(Contient(TexteSolution(), "@marque"), parDefaut);

    // La vérification par défaut termine une question sans contrôle.
    c.modeReponse = modeReponseSansControle;
    c.questionTerminee = false;
    ViderZone(c.zoneTexteSolution);
    ValiderExoCh05();
    EXPECT_EQ(c.questionTerminee, !(feuille && verificationPropre.count(n)));
  }
}

}  // namespace
