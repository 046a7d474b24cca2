// Chapitre 1, calcul mental : quatre séries chronométrées de dix expressions.
#include <gtest/gtest.h>

#include <string>

#include "exercise_engine/codes_reponses.h"
#include "exo5ch01_de_test.h"

namespace {

const std::string conseil = "Refaire en cas de difficultés les exercices précédant le calcul mental.";

class Chapitre1CalculMental : public ExerciceChapitre1 {};

// Les quarante questions : l'énoncé sous son cadre, 20 secondes (25 pour la
// huitième de la série 2, seule sans conseil après une réponse fausse) ; la
// réponse rangée est juste et la ligne de la solution conclut sur elle ; une
// réponse fausse finit la question sans point.
TEST_F(Chapitre1CalculMental, LesQuaranteQuestions) {
  for (int ex = 61; ex <= 64; ++ex)
    for (int q = 1; q <= 10; ++q) {
      SCOPED_TRACE("exercice " + std::to_string(ex) + ", question " + std::to_string(q));
      const bool longue = ex == 62 && q == 8;
      for (bool juste : {true, false}) {
        OuvrirQuestionDeSerie(ex, q, 10, "Calcul mental, série " + std::to_string(ex - 60));
        EXPECT_EQ(Cadre(), std::make_pair(43.0, 5.3));
        EXPECT_EQ(LigneEnonce(2), "   Donner la valeur (entière ou décimale) du nombre A,");
        EXPECT_EQ(LigneEnonce(3), "puis appuyer sur la touche Entrée.");
        EXPECT_EQ(LigneEnonce(4.5).substr(0, 4), "A = ");
        EXPECT_EQ(c.modeReponse, modeReponseCalculMental);
        EXPECT_EQ(c.dureeChrono, longue ? 25 : 20);
        EXPECT_EQ(c.typesReponses[1], typeReponseDecimal);
        const std::string reponse = c.textesAttendus[1].str();
        EXPECT_EQ(c.valeursAttendues[1], TexteEnReel(reponse));
        Taper(1, juste ? reponse : ReelEnTexteVirgule(c.valeursAttendues[1] + 1));
        Entree();
        EXPECT_TRUE(Terminee());
        EXPECT_EQ(Verdict(), juste ? resultatJuste : resultatFaux);
        EXPECT_EQ(Points(), juste ? 1 : 0);
        EXPECT_EQ(Contient(TexteSolution(), conseil), !juste && !longue);
        const std::string solution = SansBlancs(LigneSolution(2.5));
        const std::string fin = "=" + SansBlancs(reponse);
        ASSERT_GT(solution.size(), fin.size());
        EXPECT_EQ(solution.substr(solution.size() - fin.size()), fin);
      }
    }
}

// Les énoncés gardent leur écriture, sans les blancs de leur solution.
TEST_F(Chapitre1CalculMental, LesEnoncesTelsQuIlsSontRanges) {
  struct Tcas {
    int exercice, question;
    const char* enonce;
    const char* solution;
  };
  const Tcas cas[] = {
      {62, 1, "A = 15 -3 : 3", "A = 15 - 3 : 3 = 15 - 1 = 14"},
      {61, 5, "A = (8 - 2) (8 +2)", "A = (8 - 2) (8 + 2) = 6 * 10 = 60"},
      {63, 9, "A = 9999 * 3 + 3", "A = 9999 * 3 + 3 = (9999 + 1) * 3 = 10 000 * 3 = 30 000"},
      {64, 10, "A = $F     12;10 - 4 * 2;", "A = $F   12;10 - 4 * 2; = $F   12;10 - 8; = $F12; 2; = 6"},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.enonce);
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(LigneEnonce(4.5), k.enonce);
    Taper(1, c.textesAttendus[1].str());
    Entree();
    EXPECT_EQ(LigneSolution(2.5), k.solution);
  }
}

// Le compte à rebours : 25 secondes à la huitième question de la série 2,
// 20 à sa voisine ; le temps écoulé finit la question sans point, avec sa solution.
TEST_F(Chapitre1CalculMental, LeTempsDeLaQuestion) {
  for (auto [q, duree] : {std::pair{8, 25}, {7, 20}}) {
    SCOPED_TRACE("question " + std::to_string(q));
    LaisserPasserLeTemps(62, q, duree);
    EXPECT_NE(LigneSolution(2.5), "");
  }
}

}  // namespace
