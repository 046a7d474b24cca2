// La table du chapitre 3 : chaque nœud de 115 à 163 passe par les trois
// dispatcheurs comme la table le dit (mise en place, vérification propre ou
// par défaut, solution propre, par défaut ou aucune), et les exercices qui
// partagent une routine la partagent.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "chapters/ch03/exo5ch03.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"

namespace {

// d : par défaut ; p : propre ; n : aucune (la solution ne fait rien).
struct TligneAttendue {
  int noeud;
  char verification, solution;
  int partageAvec;  // le nœud dont il prend les routines (0 : aucun)
};

// Toutes les feuilles du chapitre ; les titres des séries n'ont pas de ligne.
const TligneAttendue table[] = {
    {117, 'd', 'd', 0}, {118, 'p', 'd', 0}, {119, 'd', 'p', 0}, {120, 'd', 'd', 0}, {121, 'd', 'd', 0},
    {122, 'd', 'd', 0}, {123, 'd', 'd', 0}, {125, 'd', 'd', 0}, {126, 'd', 'd', 0}, {127, 'd', 'd', 0},
    {129, 'd', 'p', 0}, {130, 'p', 'p', 0}, {131, 'p', 'p', 130}, {133, 'd', 'p', 0}, {134, 'p', 'n', 0},
    {135, 'p', 'p', 0}, {137, 'd', 'p', 0}, {138, 'd', 'p', 137}, {139, 'd', 'd', 0}, {141, 'd', 'p', 0},
    {142, 'd', 'p', 141}, {144, 'd', 'p', 0}, {145, 'd', 'p', 0}, {147, 'd', 'p', 0}, {148, 'd', 'p', 147},
    {150, 'd', 'p', 0}, {151, 'd', 'p', 0}, {152, 'd', 'p', 0}, {153, 'd', 'p', 0}, {155, 'd', 'p', 0},
    {156, 'd', 'p', 155}, {157, 'd', 'p', 155}, {158, 'd', 'p', 155}, {160, 'd', 'p', 0}, {161, 'd', 'p', 0},
    {162, 'p', 'd', 0}, {163, 'd', 'p', 0},
};

class TableCh03 : public ExerciceDeTest {};

TEST_F(TableCh03, ChaqueNoeudSuitLaTable) {
  std::map<int, TligneAttendue> attendues;
  for (const TligneAttendue& l : table) attendues[l.noeud] = l;
  const TgroupesChapitre& groupes = GroupesExercicesCh03();
  for (int n = 115; n <= 163; ++n) {
    SCOPED_TRACE("nœud " + std::to_string(n));
    const TexerciceChapitre* ligne = LigneExercice(groupes, n);
    const auto a = attendues.find(n);
    // Une ligne pour chaque feuille de l'arbre, aucune pour les titres.
    EXPECT_EQ(a != attendues.end(), !f->ArbreChoixExercice->Noeud(n)->AEnfants());
    if (a == attendues.end()) {
      EXPECT_EQ(ligne, nullptr);
      // Sans ligne : la mise en place ne fait rien, la solution est celle par défaut.
      Ouvrir(n);
      EXPECT_EQ(c.titreExercice, std::string(18, ' '));
      EXPECT_EQ(c.nbReponses, 0);
      EXPECT_EQ(c.zoneTexteEnonce->nbObjets, 0);
    } else {
      ASSERT_NE(ligne, nullptr);
      ASSERT_NE(ligne->enonce, nullptr);
      EXPECT_EQ(ligne->valider != nullptr, a->second.verification == 'p');
      EXPECT_EQ(ligne->solution != nullptr, a->second.solution != 'd');
      EXPECT_EQ(ligne->reessayer, nullptr);
      if (const int p = a->second.partageAvec) {
        const TexerciceChapitre* autre = LigneExercice(groupes, p);
        ASSERT_NE(autre, nullptr);
        EXPECT_EQ(ligne->enonce, autre->enonce);
        EXPECT_EQ(ligne->valider, autre->valider);
        EXPECT_EQ(ligne->solution, autre->solution);
      }
      // Par le dispatcheur : la mise en place écrit le titre de l'exercice.
      Ouvrir(n);
      EXPECT_GT(c.titreExercice.size(), 18u);
    }
    // Le dispatcheur des vérifications : sans ligne propre, celle par défaut,
    // qui, sans contrôle et sans case, termine la question sans toucher au
    // texte préparé.
    if (a == attendues.end() || a->second.verification == 'd') {
      c.modeReponse = modeReponseSansControle;
      c.nbCases = 0;
      c.questionTerminee = false;
      c.texteSolution = "témoin";
      ValiderExoCh03();
      EXPECT_TRUE(c.questionTerminee);
      EXPECT_EQ(c.texteSolution, "témoin");
    }
    // Le dispatcheur des solutions : le texte préparé n'est écrit que par la
    // solution par défaut.
    EffacerSolution();
    c.texteSolution = "témoin";
    SolutionExoCh03();
    const bool ecrit = TexteSolution().find("témoin") != std::string::npos;
    const char solution = a == attendues.end() ? 'd' : a->second.solution;
    EXPECT_EQ(ecrit, solution == 'd');
    if (solution == 'n') {
      EXPECT_EQ(c.zoneTexteSolution->nbObjets, 0);
    }
  }
  // La lecture d'une abscisse montre la même solution que le placement.
  EXPECT_EQ(LigneExercice(groupes, 129)->solution, LigneExercice(groupes, 130)->solution);
}

}  // namespace
