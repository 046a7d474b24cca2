// Chapitre 3 : comparer deux relatifs sur une droite graduée (montrée ou
// cachée), ranger, additionner et soustraire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ch03_de_test.h"

namespace {

// Plays the chapter's comparison, ordering, addition and subtraction exercises through the
// fixture's helpers: open a question, click a box or type an answer, then read back the verdict,
// points, statement and solution. Whole series are run first or last to check the expected
// answers, while single questions are reopened to look at the figure, a wrong answer or the
// solution lines. Each opening replaces the current question, so the checks that follow concern
// the last one opened.
class ComparaisonCh03 : public ExerciceCh03 {};

TEST_F(ComparaisonCh03, ComparerAvecLaDroite) {
  // Case 1 juste, case 2 fausse : chacune finit la question.
  Ouvrir(137);
  EXPECT_TRUE(EnonceContient("Comparer -6 et -2."));
  EXPECT_EQ(c.etiquettesCases[1].texte.str(), "-6 < -2");
  EXPECT_EQ(c.etiquettesCases[2].texte.str(), "-6 > -2");
  EXPECT_TRUE(f->zoneFigureEnonce->Visible());
  for (int i = 1; i <= 16; ++i) EXPECT_TRUE(Nomme("Y" + std::to_string(i))->visible) << i;
  EXPECT_EQ(Nomme("Y1")->etiquette.str(), "-8");
  // Index 0 means the figure has no object of that name: this line carries graduations but no
  // point A.
  EXPECT_EQ(IndiceObjet(Figure(), "A"), 0);
  CliquerCase(1);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(SolutionContient("-6 est placé avant -2 sur la droite graduée."));
  Ouvrir(137);
  CliquerCase(2);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(Points(), 0);

  // Les séries entières, par la bonne case.
  const struct {
    int exercice;
    std::vector<int> cases;
  } series[] = {{137, {1, 2, 2}}, {138, {2, 2, 1, 1, 2}}};
  for (const auto& s : series) {
    Ouvrir(s.exercice);
    // Stops the test if the counts differ, since the loop below plays one question per listed box.
    ASSERT_EQ(c.nbQuestions, int(s.cases.size()));
    for (std::size_t q = 0; q < s.cases.size(); ++q) {
      SCOPED_TRACE("exercice " + std::to_string(s.exercice) + ", question " + std::to_string(q + 1));
      // Ouvrir already shows question 1, so moving on starts with the second.
      if (q > 0) QuestionSuivante();
      CliquerCase(s.cases[q]);
      EXPECT_EQ(Verdict(), resultatJuste);
      EXPECT_EQ(Points(), 1);
    }
    EXPECT_TRUE(f->BoutonSommaire->Visible());
  }
}

TEST_F(ComparaisonCh03, ComparerSansLaDroite) {
  OuvrirQuestion(138, 5);
  // La droite est bâtie, mais sa boîte cachée pendant la question.
  EXPECT_FALSE(f->zoneFigureEnonce->Visible());
  // Eleven graduations run from -7.6 to -7.5 in steps of 0.01, so Y6 is -7.6 + 5 × 0.01 = -7.55
  // and Y12 does not exist.
  EXPECT_EQ(Figure()->valeurs[4], 11);
  EXPECT_EQ(Nomme("Y1")->etiquette.str(), "-7.6");
  EXPECT_EQ(Nomme("Y6")->etiquette.str(), "-7.55");
  EXPECT_EQ(Nomme("Y11")->etiquette.str(), "-7.5");
  EXPECT_EQ(IndiceObjet(Figure(), "Y12"), 0);
  CliquerCase(2);
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_TRUE(f->zoneFigureEnonce->Visible());
  EXPECT_TRUE(SolutionContient("-7,5 est placé après -7,51 sur la droite graduée."));
  // La question suivante d'une autre série cache de nouveau la boîte.
  Ouvrir(138);
  // The solution had just shown the box; opening another question must hide it again and rebuild
  // the line, now with 16 graduations.
  EXPECT_FALSE(f->zoneFigureEnonce->Visible());
  EXPECT_EQ(Figure()->valeurs[4], 16);
}

TEST_F(ComparaisonCh03, RangerDesRelatifs) {
  // The two lists also check the input format: decimal comma or point, with or without spaces
  // around the semicolons.
  JouerSerie(139, {"-8;-3,6;-3,13;-1,4;2,19;2,4", "-5.1 ; -3.4 ; -3.17 ; 0 ; 3.17 ; 3.4"});
  EXPECT_TRUE(SolutionContient("-5,1 < -3,4 < -3,17 < 0 < 3,17 < 3,4"));
  OuvrirQuestion(139, 1);
  EXPECT_TRUE(EnonceContient("Utiliser le point$-virgule pour séparer les éléments d'une liste."));
  EXPECT_EQ(Champ(1)->Largeur(), 200);
  // -3,13 and -3,6 are swapped: -3,6 is the smaller, so it must come first.
  Taper(1, "-8;-3,13;-3,6;-1,4;2,19;2,4");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  RevoirCours();
  EXPECT_EQ(c.numeroPageCours, 1030);
}

TEST_F(ComparaisonCh03, AdditionsEtSoustractions) {
  const struct {
    int exercice;
    std::vector<std::string> reponses;
  } series[] = {
      {141, {"21,5", "-33", "22,5", "-11,2", "0", "10,3"}},
      {142, {"-28", "12", "4,5", "-3", "7,7", "-1,5"}},
      {144, {"3,4", "-2,9", "10,2", "-15,2", "-3,5", "3,7", "0", "-4,8", "-4,2", "18,4", "0", "2,5", "4,9", "-6,3"}},
      {145, {"-11,7", "-5,8", "-11,7", "12,5", "2,4", "16,6", "-8,3", "-7,6"}},
  };
  for (const auto& s : series) {
    SCOPED_TRACE("exercice " + std::to_string(s.exercice));
    JouerSerie(s.exercice, s.reponses);
  }
  // The last question of 145 is still on screen after the loop.
  EXPECT_TRUE(SolutionContient("A = -3,6 - 4 = (-3,6) + (-4) = -7,6"));
  EXPECT_TRUE(EnonceContient("A = -3,6 - 4"));
}

TEST_F(ComparaisonCh03, SolutionsDesAdditions) {
  OuvrirQuestion(141, 3);
  EXPECT_TRUE(EnonceContient("Calculer A = (+34,2) + (-11,7)"));
  // Right distance, wrong sign: 34,2 - 11,7 = 22,5, and the positive number wins.
  Taper(1, "-22,5");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  Modifier();
  Taper(1, "22.5");
  Entree();
  EXPECT_TRUE(SolutionContient(R"(Le nombre positif (+34,2) "pèse plus lourd" que le nombre négatif (-11,7).)"));
  EXPECT_TRUE(SolutionContient("Il impose donc le signe du résultat."));
  EXPECT_EQ(LignesSolution(), 3);

  OuvrirQuestion(142, 1);
  Taper(1, "-28");
  Entree();
  EXPECT_TRUE(SolutionContient("A = (-17) + (-11) = -28  ( (+34,5) + (-34,5) = 0 )"));
  EXPECT_EQ(LignesSolution(), 1);
  RevoirCours();
  EXPECT_EQ(c.numeroPageCours, 1026);
}

}  // namespace
