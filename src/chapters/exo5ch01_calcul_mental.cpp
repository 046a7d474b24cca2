// Calcul mental sur tout le chapitre : quatre séries chronométrées de dix
// expressions (priorités, parenthèses, fractions, distributivité).
#include <string>

#include "chapters/exo5ch01.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"

namespace {

// One question of a timed series. The three texts are written by hand and nothing checks them
// against each other, so a change to the expression also means redoing the answer and the
// solution.
struct TcalculSerie {
  // Written after "A = " in the statement, so it must not start with its own "A = ".
  const char* expression;
  // The typed form, with a decimal comma and no spaces, as in "2,5" or "30000". AttendreReponse
  // keeps this text and also converts it to a number.
  const char* reponse;
  const char* solution;  // ligne 2,5 de la solution
};

// Une ligne par série (exercices 61 à 64), une colonne par question.
const TcalculSerie calculsSeries[4][10] = {
    {{"18 - 7 - 3", "8", "A = 18 - 7 - 3 = 11 - 3 = 8"},
     {"18 - (7 - 3)", "14", "A = 18 - (7 - 3) = 18 - 4 = 14"},
     {"(7 - 2) * 3", "15", "A = (7 - 2) * 3 = 5 * 3 = 15"},
     {"7 - 2 * 3", "1", "A = 7 - 2 * 3 = 7 - 6 = 1"},
     {"(8 - 2) (8 +2)", "60", "A = (8 - 2) (8 + 2) = 6 * 10 = 60"},
     {"$F7 - 3;  2;", "2", "A = $F7 - 3;  2; = $F4;2; = 2"},
     {"8,7 - 3 - 1,7", "4", "A = 8,7 - 3 - 1,7 = 5,7 - 1,7 = 4"},
     {"7 * (100 - 1)", "693", "En développant : A = 7 * (100 - 1) = 700 - 7 = 693"},
     {"17 * 0,1 + 17 * 9,9", "170",
      "En factorisant : A = 17 * 0,1 + 17 * 9,9 = 17 * (0,1 + 9,9) = 17 * 10 = 170"},
     {"9 (1000 + 3)", "9027", "En développant : A = 9 (1000 + 3) = 9000 + 27 = 9027"}},
    {{"15 -3 : 3", "14", "A = 15 - 3 : 3 = 15 - 1 = 14"},
     {"100 - 10 (6 - 1)", "50", "A = 100 - 10 (6 - 1) = 100 - 10 * 5 = 100 - 50 = 50"},
     {"$F7 + 3;7 - 3;", "2,5", "A = $F7 + 3;7 - 3; = $F10; 4; = 2,5"},
     {"3 * 99", "297", "A = 3 * 99 = 3 * (100 - 1) = 300 - 3 = 297"},
     {"2 * 999", "1998", "A = 2  *  999 = 2 * (1000 - 1) = 2000 - 2 = 1998"},
     {"7 * 8 - 5 * 4", "36", "A = 7 * 8 - 5 * 4 = 56 - 20 = 36"},
     {"2 + 2 (5 - 1)", "10", "A = 2 + 2 (5 - 1) = 2 + 2 * 4 = 2 + 8 = 10"},
     {"20 - 12 : (5 - 2)", "16", "A = 20 - 12 : (5 - 2) = 20 - 12 : 3 = 20 - 4 = 16"},
     {"10,7 - 0,7 * 10", "3,7", "A = 10,7 - 0,7 * 10 = 10,7 - 7 = 3,7"},
     {"12 - (8 - 3)", "7", "A = 12 - (8 - 3) = 12 - 5 = 7"}},
    {{"28 : 7 * 2", "8", "A = 28 : 7 * 2 = 4 * 2 = 8"},
     {"14 * (1,37 - 0,37)", "14", "A = 14 * (1,37 - 0,37) =14 * 1 = 14"},
     {"$F10 + 3 * 2;      2;", "8", "A = $F10 + 3 * 2;      2; = $F10 + 6;    2; = $F16; 2; = 8"},
     {"7 (1000 - 10)", "6930", "A = 7 * (1000 - 10) = 7000 - 70 = 6930"},
     {"20 - (10 - (5 - 3))", "12", "A = 20 - (10 - (5 - 3)) = 20 - (10 - 2) = 20 - 8 = 12"},
     {"8 * 99", "792", "A = 8 * 99 = 8 * (100 - 1) = 800 - 8 = 792"},
     {"8,5 * 13 + 1,5 * 13", "130", "A = 8,5 * 13 + 1,5 * 13 = (8,5 + 1,5) * 13 = 10 * 13 = 130"},
     {"9 * 17 + 17", "170", "A = 9 * 17 + 17 = 9 * 17 + 1 * 17 = 10 * 17 = 170"},
     {"9999 * 3 + 3", "30000", "A = 9999 * 3 + 3 = (9999 + 1) * 3 = 10 000 * 3 = 30 000"},
     {"1001 * 19 - 19", "19000", "A = 1001 * 19 - 19 = (1001 -1) * 19 = 1000 * 19 = 19 000"}},
    {{"$F10 - 2 * 3;    2;", "2", "A = $F10 - 2 * 3;      2; = $F10 - 6;   2; = $F4;2; = 2"},
     {"12 - 7 - 3", "2", "A = 12 - 7 - 3 = 5 - 3 = 2"},
     {"12 - (7 - 3)", "8", "A = 12 - (7 - 3) = 12 - 4 = 8"},
     {"17 - 7 * 2", "3", "A = 17 - 7 * 2 = 17 - 14 = 3"},
     {"(17 - 7) * 2", "20", "A = (17 - 7) * 2 = 10 * 2 = 20"},
     {"17 * 89 + 17 * 11", "1700", "A = 17 * 89+17 * 11 = 17 * (89 + 11) = 17 * 100 = 1700"},
     {"3 * (7 - 4) * 2", "18", "A = 3 * (7 - 4) * 2 = 3 * 3 * 2 = 9 * 2 = 18"},
     {"15 * (999 + 1)", "15000", "A = 15 * (999 + 1) = 15 * 1000 = 15 000"},
     {"15 * (999 + 2)", "15015", "A = 15 * (999 + 2) = 15 * (1000 + 1) = 15000 + 15 = 15015"},
     {"$F     12;10 - 4 * 2;", "6", "A = $F   12;10 - 4 * 2; = $F   12;10 - 8; = $F12; 2; = 6"}},
};

// 61 à 64 ; série 1 à 4.
int Serie(const TdonneesCommunes& c) { return c.exercice >= 61 && c.exercice <= 64 ? c.exercice - 60 : 1; }
// Both indexes stay inside the table: Serie falls back to 1 outside 61 to 64, and a question
// outside 1 to 10 reads as rank 0. Exercise 63, question 4 gives calculsSeries[2][3], that is "7
// (1000 - 10)" with the answer 6930.
const TcalculSerie& CalculSerie(const TdonneesCommunes& c) {
  return calculsSeries[Serie(c) - 1][RangQuestion(c, 10)];
}

// Keeps the displayed expression and the expected answer together, so that both come from the same
// table cell. Field 1 is the single field set up by EnonceExo61.
void PoserCalculExo61(TdonneesCommunes& c, const std::string& expression, const std::string& reponse) {
  EcrireEnonce(c, "A = " + expression, 4.5);
  AttendreReponse(c, 1, reponse);
}

// 20 secondes par question, 25 pour la huitième de la série 2 (qui, de ce
// fait, n'a pas le conseil d'une réponse fausse).
void EnonceExo61(TdonneesCommunes& c) {
  c.modeReponse = modeReponseCalculMental;
  c.questionChronometree = true;
  c.attenteChrono = 0;
  // Only exercise 62, question 8, "20 - 12 : (5 - 2)", gets 25 seconds; question 8 of the other
  // series keeps 20.
  c.dureeChrono = Serie(c) == 2 && c.question == 8 ? 25 : 20;
  c.nbQuestions = 10;
  UnChampReponse(c, typeReponseDecimal);
  c.baremeQuestion = 1;
  // Zero means that no course page is offered for revision.
  c.coursARevoir = 0;
  EncadrerEnonce(c, 43, 5.3);
  EcrireEnonce(c, "   Donner la valeur (entière ou décimale) du nombre A,", 2);
  EcrireEnonce(c, "puis appuyer sur la touche Entrée.", 3);
  const TcalculSerie& q = CalculSerie(c);
  PoserCalculExo61(c, q.expression, q.reponse);
  // The exercise number gives the series directly, so 63 is titled "série 3". This agrees with
  // Serie because the table below sends only 61 to 64 here.
  c.titreExercice = "Calcul mental, série " + ReelEnTexte(c.exercice - 60);
}

// Finds the cell again from the current exercise and question, so the statement has nothing to
// store for the solution.
void SolutionExo61(TdonneesCommunes& c) { EcrireSolution(c, CalculSerie(c).solution, 2.5); }

// One row serves the four series, and the routines read the exercise number themselves. The null
// validation selects VerifierQuestionParDefaut, which is why the statement has to fill in the
// expected answer.
const TexerciceChapitre lignes[] = {
    {61, 64, EnonceExo61, nullptr, SolutionExo61},
};

}  // namespace

// The span only views the array above, which lives as long as the program. Both are built from
// constants, so they are ready before the group list of exo5ch01.cpp copies the span at startup,
// whatever the order of the files.
const TgroupeExercices exercicesCalculMental = lignes;
