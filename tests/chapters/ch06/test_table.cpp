// Le chapitre 6 par ses trois dispatcheurs : chaque nœud de 238 à 265 va à sa
// mise en place et à sa solution, ou à celle par défaut ; la vérification est
// toujours celle par défaut.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "calculatrice_diagramme_de_test.h"
#include "chapters/ch06/exo5ch06.h"
#include "exercise_engine/codes_reponses.h"
#include "table_de_test.h"

namespace {

class TableCh06 : public TableDeTest<ExerciceCh06> {};

// Une ligne par exercice construit : sa solution propre (sinon texteSolution),
// sa page de cours, l'image de la calculatrice. Un nœud sans ligne (titre de
// série, racine, exercice pas encore construit) ne pose rien.
struct TexerciceConstruit {
  int exercice;
  bool solutionPropre;
  int cours;
  bool calculatrice;
  bool aConstruire = false;  // diagramme que l'élève construit à la souris
};
const TexerciceConstruit construits[] = {
    // Revoir les acquis
    {240, false, 0, false},
    {241, true, 0, false},
    {242, true, 0, false},
    {243, true, 0, false},
    // Effectifs, fréquences
    {245, true, 1057, false},
    {246, true, 1057, false},
    {247, true, 1057, true},
    {248, true, 1061, true},
    // Regroupement en classes
    {250, true, 1058, false},
    {251, true, 1058, false},
    // Représentation de données
    {253, true, 1059, false},
    {254, true, 1059, false, true},
    {255, true, 1059, false},
    {256, true, 1059, true, true},
    {257, true, 1059, false, true},
    {258, true, 1059, false},
    {259, true, 1059, true, true},
    {260, true, 1059, false, true},
    {261, true, 1059, false, true},
    {262, false, 1063, false, true},
    // Problèmes
    {264, true, 0, false, true},
    {265, true, 0, false, true},
};

std::optional<TexerciceConstruit> Construit(int n) {
  const auto* l = std::find_if(std::begin(construits), std::end(construits),
                               [n](const TexerciceConstruit& e) { return e.exercice == n; });
  if (l == std::end(construits)) return std::nullopt;
  return *l;
}

TEST_F(TableCh06, ChaqueNoeudVaOuLaTableLeDit) {
  for (int n = 238; n <= 265; ++n) {
    SCOPED_TRACE("nœud " + std::to_string(n));
    const std::optional<TexerciceConstruit> e = Construit(n);
    // Mise en place : un énoncé pour chaque exercice, rien ailleurs (252,
    // titre de série, en fait partie).
    OuvrirNoeud(n, e.has_value(), e ? e->cours : 0);
    if (e) {
      EXPECT_EQ(CalculatriceMontree(), e->calculatrice);
      if (e->aConstruire) {
        // Le diagramme à construire répond seul : ni verrou, ni champ.
        EXPECT_TRUE(Diagramme() && !DiagrammeVerrouille());
        EXPECT_EQ(c.nbReponses, 0);
      } else {
        // Les diagrammes à lire sont verrouillés : les champs seuls répondent.
        EXPECT_TRUE(!Diagramme() || DiagrammeVerrouille());
        EXPECT_GE(c.nbReponses, 1);
      }
    }

    // Vérification : toujours celle par défaut, qui termine une question sans
    // contrôle sans rien écrire.
    AttendreValidationParDefaut(ValiderExoCh06);

    // Solution : la propre écrit la sienne, celle par défaut texteSolution.
    AttendreSolution(SolutionExoCh06, e && e->solutionPropre);
  }
}

TEST_F(TableCh06, ExerciceZeroNeVerifieRien) { AttendreExerciceZeroSansVerification(240, ValiderExoCh06); }

// La solution par défaut : le texteSolution préparé par la question, seul, à
// la ligne 3 de la zone de la solution.
TEST_F(TableCh06, SolutionParDefautALaLigneTrois) {
  OuvrirQuestion(240, 2);
  Taper(1, "5");
  Valider();
  Modifier();
  Taper(1, "6");
  Valider();
  ASSERT_EQ(Verdict(), resultatJuste);
  const Tzone* z = c.zoneTexteSolution;
  int trouves = 0;
  for (int i = 1; i <= z->nbObjets; ++i)
    if (const Tobjet* o = Objet(z, i); o->genre == genreTexte) {
      ++trouves;
      EXPECT_EQ(o->texte, "5 + 1 = 6.  6 élèves de la classe ont au moins 13 ans.");
      EXPECT_DOUBLE_EQ(o->y, 3 * 18);
    }
  EXPECT_EQ(trouves, 1);
}

}  // namespace
