// Chapitre 8, 308 : la grille de raisonnement « On a », « et », « donc » sur
// (AB), (BC) et (DE) ; ce que l'élève coche, le verdict, les points et chaque
// explication d'une réponse fausse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ch08_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

// Plays exercise 308 as a pupil would: open a question, tick cells by number, validate, then read
// the verdict, the points and the explanation. The 18 cells are six statements by three columns:
// 3r - 2, 3r - 1 and 3r put statement r under « On a », « et » and « donc ». In order, the
// statements are (AB) // (BC), (AB) perp (BC), (AB) // (DE), (AB) perp (DE), (BC) // (DE) and (BC)
// perp (DE). Each test opens its question before ticking, because Cocher only clicks the cells it
// is given and leaves the other columns as they are.
class Exo308 : public ExerciceCh08 {};

// These pieces are joined and compared with the whole solution text, so each one keeps its final
// newline.
constexpr const char* onSaitPerpABBC = "On sait que les droites (AB) et (BC) sont perpendiculaires.\n";
constexpr const char* onSaitParBCDE = "On sait que les droites (BC) et (DE) sont parallèles.\n";
constexpr const char* onSaitPerpABDE = "On sait que les droites (AB) et (DE) sont perpendiculaires.\n";
// Ends the refusal of a premise that is not given. In question 1, cell 10, (AB) perp (DE), is true
// on the figure but not given, so this line stands alone; cell 1, (AB) // (BC), also contradicts
// the figure and gets faux as well.
constexpr const char* ni = "Ni le texte, ni le codage fournis ne permettent cette affirmation.\n";
constexpr const char* faux = "De plus, si on observe la figure, c'est manifestement faux !\n";

struct TcasExo308 {
  const char* nom;
  int question;
  std::vector<int> cases;
  unsigned char verdict;
  std::string explication;  // les lignes de la solution après un refus
};

TEST_F(Exo308, CasesCocheesJugeesEtExpliquees) {
  // The expected texts fix the order of judging. A refused first premise ends the explanation: {1,
  // 14, 12} says nothing of cell 14, while {4, 17, 12} restates cell 4 and then refuses 17. The
  // conclusion is discussed only after two different given facts, so {4, 5, 12} stops at the
  // repeated fact although 12 is the right conclusion.
  const TcasExo308 cas[] = {
      {"les deux faits et la conclusion", 1, {4, 14, 12}, resultatJuste, ""},
      {"les faits dans l'autre ordre", 1, {13, 5, 12}, resultatJuste, ""},
      {"question 2", 2, {4, 11, 15}, resultatJuste, ""},
      {"question 3", 3, {10, 14, 6}, resultatJuste, ""},
      {"prémisse : la conclusion attendue", 1, {10, 14, 12}, resultatFaux,
       std::string("Vous affirmez que les droites (AB) et (DE) sont perpendiculaires.\n") + ni},
      {"prémisse fausse sur la figure", 1, {1, 14, 12}, resultatFaux,
       std::string("Vous affirmez que les droites (AB) et (BC) sont parallèles.\n") + ni + faux},
      {"seconde prémisse fausse", 1, {4, 17, 12}, resultatFaux,
       std::string(onSaitPerpABBC) + "Vous affirmez que les droites (BC) et (DE) sont perpendiculaires.\n" + ni +
           faux},
      {"deux fois le même fait", 1, {4, 5, 12}, resultatFaux,
       std::string(onSaitPerpABBC) + onSaitPerpABBC +
           "En sachant seulement cela, on ne peut pas justifier une information nouvelle...\n"},
      {"conclusion déjà donnée", 1, {4, 14, 15}, resultatFaux,
       std::string(onSaitPerpABBC) + onSaitParBCDE +
           "Vous en concluez que les droites (BC) et (DE) sont parallèles.\nCe n'est pas une information "
           "nouvelle ...\n"},
      {"conclusion fausse", 2, {4, 11, 18}, resultatFaux,
       std::string(onSaitPerpABBC) + onSaitPerpABDE +
           "Vous en concluez que les droites (BC) et (DE) sont perpendiculaires.\nLes propriétés du cours ne "
           "permettent pas d'obtenir cette conclusion.\n" +
           faux},
  };
  for (const TcasExo308& e : cas) {
    SCOPED_TRACE(e.nom);
    OuvrirQuestion(308, e.question);
    Cocher(e.cases);
    Valider();
    EXPECT_EQ(Verdict(), e.verdict);
    // An accepted row leaves explication unread; MarqueCacheeEtSolution compares the text of the
    // right answers.
    if (e.verdict == resultatJuste) {
      EXPECT_TRUE(Terminee());
      EXPECT_EQ(Points(), 3);
    } else {
      EXPECT_FALSE(Terminee());
      EXPECT_EQ(Points(), 0);
      EXPECT_EQ(TexteSolution(), e.explication);
      EXPECT_EQ(ImageVerdict(), f->ImageFausse);
      EXPECT_TRUE(f->BoutonReessayer->Visible());
    }
  }
}

// Une colonne sans case : la réponse n'est pas comprise, l'essai ne compte pas.
TEST_F(Exo308, ColonneVideNonComprise) {
  // Each list leaves one column empty: {5, 12} the first, {4, 12} the second, {4, 14} the third.
  for (const std::vector<int>& cases : std::vector<std::vector<int>>{{5, 12}, {4, 12}, {4, 14}}) {
    Ouvrir(308);
    Cocher(cases);
    Valider();
    EXPECT_EQ(TexteSolution(), "Une case doit être cochée dans chaque colonne.\n");
    EXPECT_EQ(ImageVerdict(), f->ImageIncorrecte);
    // The count staying at 1 is what lets the corrected answer earn 3 points below; after a real
    // refusal it would earn 2.
    EXPECT_EQ(Essai(), 1);
    EXPECT_FALSE(Terminee());
    // Corrigée, elle rapporte tout le barème.
    Modifier();
    // Starting from {5, 12}, the click on 14 replaces 5 in the second column, and 12 is skipped if
    // it is still ticked.
    Cocher({4, 14, 12});
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 3);
  }
}

// Une case par colonne : cocher une autre case de la colonne décoche la première.
TEST_F(Exo308, UneCaseParColonne) {
  Ouvrir(308);
  EXPECT_EQ(c.nbCases, 18);
  CliquerCase(1);
  CliquerCase(4);
  // Cell 2 belongs to the second column, so it must leave 4 ticked in the first.
  CliquerCase(2);
  EXPECT_FALSE(c.cases[1].choisie);
  EXPECT_TRUE(c.cases[4].choisie);
  EXPECT_TRUE(c.cases[2].choisie);
  EXPECT_EQ(c.etiquettesCases[c.cases[16].etiquette].texte.str(), "On a : (BC)perp()(DE)");
  EXPECT_EQ(c.etiquettesCases[c.cases[9].etiquette].texte.str(), "donc (AB) // (DE)");
}

// Chaque question cache la marque qui donnerait la conclusion ; sa solution
// rappelle les faits, conclut et cite la propriété.
TEST_F(Exo308, MarqueCacheeEtSolution) {
  const struct {
    int question;
    const char* cachee;
    std::vector<int> cases;
    std::string solution;
  } cas[] = {
      {1, "m2", {4, 14, 12},
       std::string(onSaitPerpABBC) + onSaitParBCDE +
           "On en conclut que les droites (AB) et (DE) sont perpendiculaires.\nEn effet, lorsque deux droites sont "
           "parallèles, toute perpendiculaire à l'une\nest perpendiculaire à l'autre.\n"},
      {2, "m3", {4, 11, 15},
       std::string(onSaitPerpABBC) + onSaitPerpABDE +
           "On en conclut que les droites (BC) et (DE) sont parallèles.\nEn effet, deux droites perpendiculaires à "
           "une même droite sont parallèles.\n"},
      {3, "m1", {10, 14, 6},
       std::string(onSaitPerpABDE) + onSaitParBCDE +
           "On en conclut que les droites (AB) et (BC) sont perpendiculaires.\nEn effet, lorsque deux droites sont "
           "parallèles, toute perpendiculaire à l'une\nest perpendiculaire à l'autre.\n"},
  };
  for (const auto& e : cas) {
    SCOPED_TRACE("question " + std::to_string(e.question));
    OuvrirQuestion(308, e.question);
    // Read before any tick, while the question is still unanswered. Wrapping m in std::string
    // compares the characters; two const char* would compare addresses.
    for (const char* m : {"m1", "m2", "m3"}) EXPECT_EQ(Visible(m), std::string(m) != e.cachee) << m;
    Cocher(e.cases);
    Valider();
    ASSERT_TRUE(Terminee());
    EXPECT_EQ(TexteSolution(), e.solution);
  }
}

// Un refus puis la bonne réponse : un point de moins.
TEST_F(Exo308, SecondEssaiUnPointDeMoins) {
  Ouvrir(308);
  Cocher({4, 14, 15});
  Valider();
  Modifier();
  // Only 12 is clicked, so this relies on 4 and 14 staying ticked through Modifier. It replaces 15
  // in the third column and completes {4, 14, 12}, worth 3 - 1 = 2 points.
  Cocher({12});
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
}

}  // namespace
