// Chapitre 4, « Tester une égalité » et « Tester une inégalité » : la valeur
// des membres, puis V ou F.
#include <gtest/gtest.h>

#include <string>

#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/nombres.h"
#include "page_engine/peinture.h"
#include "platform/canevas.h"

namespace {

// Each test opens a question, fills its fields in order and submits once. These exercises ask for
// member values first and the truth value last, so the truth field is number 2 in 173 and number 3
// in 174 and 177.
class TesterCh04 : public ExerciceDeTest {
 protected:
  void SetUp() override {
    ExerciceDeTest::SetUp();
    OuvrirClasseur(f->PageExercice);
  }
  // Tape les réponses dans les champs 1, 2, 3, puis Entrée.
  void Repondre(std::initializer_list<const char*> reponses) {
    // Fields count from 1: {"5", "8", "F"} puts 5 in field 1, 8 in field 2 and F in field 3. Enter
    // comes once, after the loop, so that the answers are judged together as a single try.
    int k = 1;
    for (const char* r : reponses) Taper(k++, r);
    Entree();
  }
  // La dernière ligne de la solution.
  std::string DerniereLigne() {
    std::string s = TexteSolution();
    // The text ends with a newline; unless it is removed, rfind would find that one and the result
    // would be empty. With no newline left, rfind gives npos, and npos + 1 wraps to 0, so the
    // whole text is returned.
    if (!s.empty()) s.pop_back();
    return s.substr(s.rfind('\n') + 1);
  }
};

TEST_F(TesterCh04, LeChampDeVeriteLitVEtF) {
  const struct {
    int question;  // 1 fausse, 2 vraie
    const char* tape;
    unsigned char verdict;
  } cas[] = {
      {1, "F", resultatJuste},       {1, "FAUX", resultatJuste}, {1, " faux ", resultatJuste},
      {1, "V", resultatFaux},        {1, "VRAI", resultatFaux},  {2, "V", resultatJuste},
      {2, "vrai", resultatJuste},    {2, "F", resultatFaux},     {2, "oui", resultatIncompris},
      {2, "VF", resultatIncompris},  {2, "0", resultatIncompris},
  };
  // Correct left members of questions 1 and 2, indexed by question - 1. With field 1 right, the
  // verdict depends on the truth field alone.
  const double gauches[] = {396, 345};
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.question) + " " + k.tape);
    OuvrirQuestion(173, k.question);
    // The temporary string behind c_str() lives until the end of this full expression, so the
    // pointer stays valid throughout Repondre.
    Repondre({ReelEnTexte(gauches[k.question - 1]).c_str(), k.tape});
    EXPECT_EQ(c.resultatsReponses[2], k.verdict);
    EXPECT_EQ(Terminee(), k.verdict == resultatJuste);
    if (k.verdict == resultatIncompris) {
      // Expliqué, l'essai ne compte pas.
      EXPECT_TRUE(Contient(TexteSolution(), "n'a pas été comprise (taper V ou F)."));
      EXPECT_EQ(Essai(), 1);
    }
    if (k.verdict == resultatJuste) {
      EXPECT_EQ(Points(), 2);
    }
  }
}

TEST_F(TesterCh04, UnMembreFauxEstSeulSignaleEtLesPointsBaissent) {
  // 174, question 1 : 5 et 7, fausse.
  Ouvrir(174);
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Tester une égalité sans membre constant (1/6)");
  // Only the right member is wrong (8 for 7). F is still accepted, and the message names b alone.
  Repondre({"5", "8", "F"});
  EXPECT_FALSE(Terminee());
  EXPECT_EQ(c.resultatsReponses[1], resultatJuste);
  EXPECT_EQ(c.resultatsReponses[2], resultatFaux);
  EXPECT_EQ(c.resultatsReponses[3], resultatJuste);
  EXPECT_EQ(TexteSolution(), "La réponse  $gb$N  est fausse.\n");
  Modifier();
  Repondre({"5", "7", "F"});
  // Right at the second try: 3 - 2 = 1 point.
  EXPECT_EQ(Points(), 1);
  EXPECT_EQ(DerniereLigne(), "L'égalité est donc fausse.");

  // Juste au troisième essai : 3 - 4, ramené à 0.
  QuestionSuivante();
  // Both values are right, so F alone makes this first try fail.
  Repondre({"171", "171", "F"});
  Modifier();
  Repondre({"170", "171", "V"});
  EXPECT_EQ(TexteSolution(), "La réponse  $ga$N  est fausse.\n");
  EXPECT_FALSE(f->BoutonSolution->Visible());
  Modifier();
  Repondre({"171", "171", "V"});
  EXPECT_EQ(Essai(), 3);
  EXPECT_TRUE(Terminee());
  // Two finished questions at 3 points each make 6, with 1 + 0 earned.
  EXPECT_EQ(LigneScore(), std::string(24, ' ') + "Score: 1 / 6");
  // La remarque de la question 2, sous la conclusion.
  EXPECT_TRUE(Contient(TexteSolution(), "L'égalité est donc vraie.\nRemarque : 3(x + 7) est toujours égal à 3 x + 21"));
  // Du premier coup : 3.
  QuestionSuivante();
  Repondre({"18", "13", "F"});
  EXPECT_EQ(Points(), 3);
}

TEST_F(TesterCh04, LaVirguleEtLePointSeLisentPareil) {
  for (const char* trois_cinq : {"3,5", "3.5"}) {
    // Reopening the question for each spelling starts the tries afresh, hence the full 3 points
    // both times.
    OuvrirQuestion(174, 6);
    Repondre({trois_cinq, trois_cinq, "V"});
    EXPECT_EQ(Verdict(), resultatJuste) << trois_cinq;
    EXPECT_EQ(Points(), 3);
  }
}

TEST_F(TesterCh04, InegaliteStricteEtLargeAvecLesMembresEgaux) {
  // Question 1 : 17 > 17 est fausse.
  OuvrirQuestion(177, 1);
  EXPECT_EQ(c.coursARevoir, 1038);
  // Equal members separate strict from large: the values are right, and only V is refused.
  Repondre({"17", "17", "V"});
  EXPECT_EQ(c.resultatsReponses[3], resultatFaux);
  Modifier();
  Repondre({"17", "17", "F"});
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(DerniereLigne(), "L'inégalité est donc fausse.");
  // Question 4 : 40 >= 40 est vraie.
  OuvrirQuestion(177, 4);
  Repondre({"40", "40", "V"});
  EXPECT_EQ(Points(), 3);
  EXPECT_EQ(DerniereLigne(), "L'inégalité est donc vraie.");
}

TEST_F(TesterCh04, LaRemarqueDesSignesEnColonneCinquante) {
  for (int q : {4, 5}) {
    SCOPED_TRACE(q);
    OuvrirQuestion(177, q);
    // x = (50 + marge de 10) × 8, y = ligne × 18 : 480 et 54, puis 72.
    TcanevasEnregistreur canevas;
    DessinerZone(c.zoneTexteEnonce, canevas);
    int remarques = 0, signes = 0;
    for (const TappelCanevas& a : canevas.Appels("EcrireTexte")) {
      // rfind with position 0 tests for a prefix; arguments[0] is the abscissa in pixels.
      if (a.texte.rfind("Remarque", 0) == 0 && a.arguments[0] == 480) ++remarques;
      // The sign is drawn apart from the words after it, so the piece holding "signifie" starts a
      // little to the right of 480.
      if (Contient(a.texte, "signifie") && a.arguments[0] > 480 && a.arguments[0] < 520) ++signes;
    }
    EXPECT_EQ(remarques, 1);
    EXPECT_EQ(signes, 1);
    const std::string signe = q == 4 ? ">= signifie \"supérieur ou égal\"." : "<= signifie \"inférieur ou égal\".";
    EXPECT_TRUE(Contient(TexteEnonce(), "Remarque :\n" + signe + "\n"));
  }
  // Aux autres questions, pas de remarque.
  OuvrirQuestion(177, 3);
  EXPECT_FALSE(Contient(TexteEnonce(), "Remarque :"));
}

TEST_F(TesterCh04, LesSolutionsSuiventLaValeurDeVeriteGardee) {
  const struct {
    int exercice, question;
    const char* premiere;
    const char* derniere;
  } cas[] = {
      {173, 3, "Membre de gauche : 3(8 + 1) - $F8;2; = 3 $* 9 - 4 = 27 - 4 = 23", "L'égalité est donc fausse."},
      {173, 5, "Membre de gauche : 10(10 + 2)(10 - 2) = 10 $* 12 $* 8 = 960", "L'égalité est donc vraie."},
      {176, 8, "Membre de gauche : 2 $* 3 = 6", "L'égalité est donc vraie."},
      {176, 10, "Membre de gauche : 7(10 - 1) = 7 $* 9 = 63", "L'égalité est donc fausse."},
      {177, 2, "Membre de gauche : 11 (11 + 5) = 11 * 16 = 176", "L'inégalité est donc vraie."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.exercice) + " " + std::to_string(k.question));
    OuvrirQuestion(k.exercice, k.question);
    // Trois fois faux, puis la solution demandée.
    for (int essai = 1; essai <= 3; ++essai) {
      if (essai > 1) Modifier();
      // The loop follows the field count and types, so it serves two-field and three-field
      // exercises. The value 1000 matches no member here, so the try fails even when V is right:
      // in 173 question 5 the left member is 960.
      for (int champ = 1; champ <= c.nbReponses; ++champ)
        Taper(champ, c.typesReponses[champ] == typeReponseVraiFaux ? "V" : "1000");
      Entree();
    }
    // Called straight after the third wrong try, without Modifier, which only reopens the fields
    // between tries.
    Solution();
    ASSERT_TRUE(Terminee());
    EXPECT_TRUE(Contient(TexteSolution(), k.premiere));
    EXPECT_EQ(DerniereLigne(), k.derniere);
  }
}

}  // namespace
