// Chapitre 5 : ses trois dispatcheurs mènent chaque nœud de 196 à 237 à ses
// routines, comme le dit la table du chapitre.
#include <gtest/gtest.h>

#include <set>

#include "chapters/ch05/exo5ch05.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/zone.h"
#include "reponses_tapees_de_test.h"

namespace {

class ModuleCh05 : public ExerciceCh05 {};

// La table du chapitre : les titres des nœuds de rubrique n'ont pas de mise en
// place ; 207 seul a sa vérification ; 200, 209, 214 et 221 prennent la
// solution par défaut.
const std::set<int> rubriques = {196, 197, 204, 208, 212, 217, 222, 230, 235};
const std::set<int> verificationPropre = {207};
const std::set<int> solutionParDefaut = {200, 209, 214, 221};

TEST_F(ModuleCh05, TableDesDispatcheurs) {
  OuvrirClasseur(f->PageExercice);
  for (int n = 196; n <= 237; ++n) {
    SCOPED_TRACE("nœud " + std::to_string(n));
    const bool feuille = !rubriques.count(n);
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

// Le cadre de chaque énoncé (hauteur en lignes, largeur en colonnes : la
// routine du cadre prend la largeur d'abord) et la page de cours de chaque
// exercice.
TEST_F(ModuleCh05, CadresEtPagesDeCours) {
  const struct {
    int exercice, question;
    double hauteur, largeur;
    int cours;
  } cas[] = {
      {198, 1, 4.5, 40, 0},    {199, 1, 7, 47, 0},      {200, 2, 5.6, 27, 0},    {201, 1, 5.5, 49, 0},
      {202, 6, 2.5, 22, 0},    {203, 1, 4.5, 26, 0},    {203, 2, 2.5, 50, 0},    {205, 1, 6, 39, 1045},
      {206, 1, 8.7, 48, 1051}, {207, 1, 7.5, 40, 1045}, {209, 1, 7, 41, 1046},   {210, 1, 7, 25, 1046},
      {211, 1, 8, 49, 1046},   {213, 1, 3.5, 43, 1047}, {214, 1, 3.5, 44, 1047}, {214, 2, 3.5, 43, 1047},
      {214, 3, 3.5, 51.5, 1047}, {215, 1, 10.3, 71, 1047}, {216, 1, 8.5, 63, 1053}, {218, 1, 5.5, 45, 1048},
      {219, 1, 5.5, 45, 1048}, {220, 1, 4.5, 35, 1048}, {221, 1, 4.5, 33.5, 1048}, {221, 2, 4.5, 45.5, 1048},
      {223, 1, 4.5, 40, 1049}, {224, 1, 4.5, 44, 1049}, {225, 1, 4.5, 40, 1054}, {226, 1, 4.5, 38, 1049},
      {226, 2, 4.5, 40, 1049}, {226, 3, 4.5, 43, 1049}, {227, 1, 7.7, 45.5, 1049}, {228, 1, 4.5, 32, 0},
      {229, 1, 4.5, 32, 0},    {231, 1, 7, 38, 0},      {236, 1, 5.5, 45, 0},    {237, 1, 8.5, 43, 0},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE("exercice " + std::to_string(k.exercice) + ", question " + std::to_string(k.question));
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(CadreEnonce(), std::make_pair(k.hauteur, k.largeur));
    EXPECT_EQ(c.coursARevoir, k.cours);
    EXPECT_EQ(f->BoutonRevoirCours->Visible(), k.cours != 0);
  }
}

}  // namespace
