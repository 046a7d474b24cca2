// Calcul mental : les séries chronométrées sur les produits (15 à 18) et les
// quotients (28 à 31), avec la routine que partagent toutes les séries de la
// révision, et les quatre séries sur tout le chapitre (61 à 64 : priorités,
// parenthèses, fractions, distributivité).
#include <string>

#include "chapters/ch01/exo5ch01.h"
#include "chapters/ch01/revision.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/nombres.h"

namespace {

// La question à la ligne 3,5, la solution préparée, la valeur attendue.
void PoserCalcul(TdonneesCommunes& c, const std::string& ligne, const std::string& solution, double attendue) {
  EcrireEnonce(c, ligne, 3.5);
  // The text is stored, not drawn. The series posed this way register no solution routine in their
  // tables, so this is where their solution comes from.
  c.texteSolution = solution;
  c.valeursAttendues[1] = attendue;
}

// Trois blancs devant une question de moins de 15 caractères ; jamais dans
// la solution. Les séries de division (PoserCalculExo28 et
// PoserCalculValeurExo28) sont les mêmes : ces deux routines les servent.
void PoserCalculExo15(TdonneesCommunes& c, const std::string& question, const std::string& solution,
                      double attendue) {
  // The length is taken before padding: "2 * 9,8 * 0,5" has 13 characters and is shifted, "4,5 -
  // (0,5 * 7)" has 15 and is left as it is. The padded text is a new string, so the solution
  // received beside it is unaffected.
  PoserCalcul(c, question.size() < 15 ? "   " + question : question, solution, attendue);
}

// La solution : la question, « = » et la valeur, écrite avec la virgule.
void PoserCalculValeurExo15(TdonneesCommunes& c, const std::string& question, double attendue) {
  // The solution is built from the question as received, before the blanks are added: "0,2 * 0,3"
  // with 0.06 gives "0,2 * 0,3 = 0,06". A blank at the end of a question is therefore kept in
  // front of the equals sign.
  PoserCalculExo15(c, question, question + " = " + ReelEnTexteVirgule(attendue), attendue);
}

}  // namespace

// Poses one timed question entirely from the series record: the exercise number picks the column
// of the table, the question picks the row, and the row's form gives the frame, instruction, time
// and answer type. It stands outside the unnamed namespace because the addition exercises use it
// too. The rank indexes both formeQuestion and calculs with no further check here, so each of them
// needs an entry for every one of the nbQuestions questions.
void PoserSerieCalculMental(TdonneesCommunes& c, const TserieCalculMental& serie) {
  const int s = c.exercice - serie.premierExercice;
  // For the products, exercise 17 gives s = 2, the third column, and the title ends in 3. An
  // exercise outside the four of the series falls back to column 0, which keeps the table index in
  // range; the title uses this corrected rank and so names the series really shown.
  const int rangSerie = s >= 0 && s < 4 ? s : 0;
  const int rang = RangQuestion(c, serie.nbQuestions);
  // The form is reached in two steps so that several questions can share one. In the division
  // series, question 4 has rank 3, whose entry is 1, hence the instruction asking for the
  // remainder and 24 seconds.
  const TformeCalculMental& forme = serie.formes[serie.formeQuestion[rang]];
  const TcalculMental& calcul = serie.calculs[rang][rangSerie];
  c.modeReponse = modeReponseCalculMental;
  c.questionChronometree = true;
  c.attenteChrono = 0;
  c.dureeChrono = forme.duree;
  c.nbQuestions = serie.nbQuestions;
  // The answer type comes from the form while the expected value comes from the calculation row,
  // so the two must agree: a duration form needs a row whose value is in seconds.
  UnChampReponse(c, forme.genre);
  c.baremeQuestion = 1;
  c.coursARevoir = 0;
  EncadrerEnonce(c, forme.largeur, 4.5);
  EcrireEnonce(c, forme.consigne, 2);
  // Three cases. Without shifting, the question is written as it stands and a null solution
  // becomes an empty text, because a std::string cannot be built from a null pointer. With
  // shifting, a given solution is used unchanged, and a null one asks for the solution to be made
  // from the question and its value.
  if (!serie.decaler)
    PoserCalcul(c, calcul.question, calcul.solution ? calcul.solution : "", calcul.attendue);
  else if (calcul.solution)
    PoserCalculExo15(c, calcul.question, calcul.solution, calcul.attendue);
  else
    PoserCalculValeurExo15(c, calcul.question, calcul.attendue);
  EcrireEnonce(c, "Répondre à la question, puis appuyer sur la touche Entrée.", 11);
  c.titreExercice = serie.titre + ReelEnTexte(rangSerie + 1);
}

namespace {

// ---------------------------------------------------------------- 15 à 18 : produits

// nullptr : la solution est la question, « = » et la valeur attendue.
const TcalculMental calculsProduits[10][4] = {
    {{"0,9 * 8", "0,9 * 8 = 7,2", 7.2},
     {"7 * 0,8", "7 * 0,8 = 5,6", 5.6},
     {"0,09 * 7", "0,09 * 7 = 0,63", 0.63},
     {"0,7 * 0,7", "0,7 * 0,7 = 0,49", 0.49}},
    {{"0,35 * 2", "0,35 * 2 = 0,7", 0.7},
     {"0,4 * 5", "0,4 * 5 = 2", 2},
     {"0,7 * 11", "0,7 * 11 = 7,7", 7.7},
     {"10,1 * 8", "10,1 * 8 = 80,8", 80.8}},
    {{"0,035 * 100", "0,035 * 100 = 3,5", 3.5},
     {"2,15 * 1 000", "2,15 * 1 000 = 2 150", 2150},
     {"35,21 * 10", "35,21 * 10 = 352,1", 352.1},
     {"0,07 * 1 000", "0,07 * 1 000 = 70", 70}},
    {{"153 * 0,01", "153 * 0,01 = 1,53", 1.53},
     {"1 351,2 * 0,001", "1 351,2 * 0,001 = 1,3512", 1.3512},
     {"17 * 0,001", "17 * 0,001 = 0,017", 0.017},
     {"35,42 * 0,1", "35,42 * 0,1 = 3,542", 3.542}},
    {{"0,2 * 0,3", nullptr, 0.06},
     {"0,7 * 0,09", nullptr, 0.063},
     {"0,8 * 0,6", nullptr, 0.48},
     {"0,9 * 0,5", nullptr, 0.45}},
    {{"9,5 * 0,2", nullptr, 1.9},
     {"1,25 * 0,4", nullptr, 0.5},
     {"1,3 * 0,3", nullptr, 0.39},
     {"500 * 0,02", nullptr, 10}},
    {{"0,44 * 3", nullptr, 1.32},
     {"0,15 * 0,4", nullptr, 0.06},
     {"0,03 * 0,9", nullptr, 0.027},
     {"80 * 0,08", nullptr, 6.4}},
    {{"2 * 9,8 * 0,5", "2 * 9,8 * 0,5 = 1 * 9,8 = 9,8", 9.8},
     {"4,5 * 3 * 2", "4,5 * 3 * 2 = 9 * 3 = 27", 27},
     {"8 * 9 * 0,25", "8 * 9 * 0,25 = 2 * 9 = 18", 18},
     {"0,5 * 0,37 * 0,2", "0,5 * 0,37 * 0,2 = 0,1 * 0,37 = 0,037", 0.037}},
    {{"(0,3 * 0,5) + (9,2 - 3,2)", "(0,3 * 0,5) + (9,2 - 3,2) = 0,15 + 6 = 6,15", 6.15},
     {"(0,7 * 0,6) - 0,2", "(0,7 * 0,6) - 0,2 = 0,42 - 0,2 = 0,22", 0.22},
     {"(0,9 * 0,9) - 0,02", "(0,9 * 0,9) - 0,02 = 0,81 - 0,02 = 0,79", 0.79},
     {"1,4 - (0,8 * 0,5)", "1,4 - (0,8 * 0,5) = 1,4 - 0,4 = 1", 1}},
    {{"0,2 * 0,2 * 0,2", nullptr, 0.008},
     {"4,5 - (0,5 * 7)", "4,5 - (0,5 * 7) = 4,5 - 3,5 = 1", 1},
     {"(20 * 0,3) - (30 * 0,2)", "(20 * 0,3) - (30 * 0,2) = 6 - 6 = 0", 0},
     {"(1,11 * 9) + 0,02", "(1,11 * 9) + 0,02 = 9,99 + 0,02 = 10,01", 10.01}},
};

const TformeCalculMental formeProduits[1] = {{22, " Calculer mentalement :", 24, typeReponseDecimal}};
// The empty braces set all ten entries to 0, so each question takes the one form in formeProduits.
// A second form would need explicit entries here.
const unsigned char formesQuestionsProduits[10] = {};

// The table depends on the true flag: its null solutions are turned into text only on the shifting
// path. With false, "0,2 * 0,3" would be posed with an empty solution.
const TserieCalculMental serieProduits = {
    15, 10, calculsProduits, formeProduits, formesQuestionsProduits, true, "Multiplication, calcul mental, série "};

void EnonceExo15(TdonneesCommunes& c) { PoserSerieCalculMental(c, serieProduits); }

// ---------------------------------------------------------------- 28 à 31 : quotients et restes

const TcalculMental calculsQuotients[11][4] = {
    {{"euclidienne de 43 par 6", "Le quotient est 7 car 43 = 6 * 7 + 1  avec  1 < 6", 7},
     {"euclidienne de 23 par 5", "Le quotient est 4 car 23 = 5 * 4 + 3  avec  3 < 5", 4},
     {"euclidienne de 41 par 9", "Le quotient est 4 car 41 = 9 * 4 + 5  avec  5 < 9", 4},
     {"euclidienne de 29 par 7", "Le quotient est 4 car 29 = 7 * 4 + 1  avec  1 < 7", 4}},
    {{"euclidienne de 213 par 50", "Le quotient est 4 car 213 = 50 * 4 + 13  avec  13 < 50", 4},
     {"euclidienne de 57 par 11", "Le quotient est 5 car 57 = 11 * 5 + 2  avec  2 < 11", 5},
     {"euclidienne de 191 par 19", "Le quotient est 10 car 191 = 19 * 10 + 1  avec  1 < 19", 10},
     {"euclidienne de 73 par 8", "Le quotient est 9 car 73 = 8 * 9 + 1  avec  1 < 8", 9}},
    {{"euclidienne de 723 par 100", "Le quotient est 7 car 723 = 100 * 7 + 23  avec  23 < 100", 7},
     {"euclidienne de 541 par 10", "Le quotient est 54 car 541 = 10 * 54 + 1  avec  1 < 10", 54},
     {"euclidienne de 65 par 7", "Le quotient est 9 car 65 = 7 * 9 + 2  avec  2 < 7", 9},
     {"euclidienne de 613 par 6", "Le quotient est 102 car 613 = 6 * 102 + 1  avec  1 < 6", 102}},
    {{"euclidienne de 23 par 7", "Le reste est 2 car 23 = 7 * 3 + 2  avec  2 < 7", 2},
     {"euclidienne de 527 par 100", "Le reste est 27 car 527 = 100 * 5 + 27  avec  27 < 100", 27},
     {"euclidienne de 347 par 10", "Le reste est 7 car 347 = 10 * 34 + 7  avec  7 < 10", 7},
     {"euclidienne de 162 par 50", "Le reste est 12 car 162 = 50 * 3 + 12  avec  12 < 50", 12}},
    {{"euclidienne de 2005 par 2", "Le reste est 1 car 2004 est divisible par 2", 1},
     {"euclidienne de 2005 par 1000", "Le reste est 5 car 2005 = 1000 * 2 + 5  avec  5 < 1000", 5},
     {"euclidienne de 2005 par 4", "Le reste est 1 car 2004 est divisible par 4", 1},
     {"euclidienne de 2005 par 2006", "Le reste est 2005 car 2005 = 0 * 2006 + 2005  avec 2005 < 2006", 2005}},
    {{"17 : 2", nullptr, 8.5}, {"9 : 4", nullptr, 2.25}, {"642 : 2", nullptr, 321}, {"125 : 25", nullptr, 5}},
    {{"5,6 : 8", nullptr, 0.7}, {"6,3 : 9", nullptr, 0.7}, {"4,8 : 8", nullptr, 0.6}, {"0,64 : 8", nullptr, 0.08}},
    {{"2005 : 5 ", nullptr, 401},  // le blanc final est voulu
     {"2005 : 2", nullptr, 1002.5},
     {"33 : 6", "33 : 6 = 11 : 2 = 5,5", 5.5},
     {"5663 : 7", nullptr, 809}},
    {{"93,1 : 10", nullptr, 9.31},
     {"7,2 : 100", nullptr, 0.072},
     {"17,71 : 10", nullptr, 1.771},
     {"0,34 : 100", nullptr, 0.0034}},
    {{"19,9 : 1 000", nullptr, 0.0199},
     {"20,1 : 1 000", nullptr, 0.0201},
     {"2005 : 1 000", nullptr, 2.005},
     {"2005 : 10", nullptr, 200.5}},
    {{"(1,8 + 3,2) : (3,7 - 1,7)", "(1,8 + 3,2) : (3,7 - 1,7) = 5 : 2 = 2,5", 2.5},
     {"(0,2 * 10)+(0,2 : 10)", "(0,2 * 10)+(0,2 : 10) = 2 + 0,02 = 2,02", 2.02},
     {"(3 : 2) : 2", "(3 : 2) : 2 = 1,5 : 2 = 0,75", 0.75},
     {"(3 - 2,5) : (6,4 + 3,6)", "(3 - 2,5) : (6,4 + 3,6) = 0,5 : 10 = 0,05", 0.05}},
};

// Questions 1 à 3, 4 et 5, 6 à 10, 11 (plus de temps).
const TformeCalculMental formesQuotients[4] = {
    {26.5, "Donner le quotient de la division", 24, typeReponseDecimal},
    {25, "Donner le reste de la division", 24, typeReponseDecimal},
    {22, " Calculer mentalement :", 24, typeReponseDecimal},
    {22, " Calculer mentalement :", 35, typeReponseDecimal},
};
// Entries 3 and 4 select the remainder form, and the matching rows of calculsQuotients hold
// remainders: 23 par 7 expects 2, not 3. Inserting or moving a question means changing both arrays
// together, or the instruction would ask for one number and the row expect the other.
const unsigned char formesQuestionsQuotients[11] = {0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 3};

// This series has 11 questions where the others have 10. The count must stay equal to the number
// of rows in calculsQuotients and of entries in formesQuestionsQuotients.
const TserieCalculMental serieQuotients = {
    28, 11, calculsQuotients, formesQuotients, formesQuestionsQuotients, true, "Division, calcul mental, série "};

void EnonceExo28(TdonneesCommunes& c) { PoserSerieCalculMental(c, serieQuotients); }

// ---------------------------------------------------------------- 61 à 64 : tout le chapitre

struct TcalculSerie {
  // Stored without the leading "A = ", which PoserCalculExo61 adds; the solution text, by
  // contrast, carries its own.
  const char* expression;
  // The answer is kept as text with a decimal comma, such as "2,5", and goes to AttendreReponse,
  // unlike the series above, which store a number in valeursAttendues.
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
const TcalculSerie& CalculSerie(const TdonneesCommunes& c) {
  // The layout is the reverse of the TcalculMental tables: the series is the row and the question
  // the column. Exercise 63, question 4 reads calculsSeries[2][3], that is 7 (1000 - 10) with
  // answer 6930. An exercise outside 61 to 64 counts as series 1, so the row index stays between 0
  // and 3.
  return calculsSeries[Serie(c) - 1][RangQuestion(c, 10)];
}

void PoserCalculExo61(TdonneesCommunes& c, const std::string& expression, const std::string& reponse) {
  EcrireEnonce(c, "A = " + expression, 4.5);
  AttendreReponse(c, 1, reponse);
}

// 20 secondes par question, 25 pour la huitième de la série 2 (qui, de ce
// fait, n'a pas le conseil d'une réponse fausse).
void EnonceExo61(TdonneesCommunes& c) {
  // These settings repeat those of PoserSerieCalculMental, which cannot serve here because the
  // table has another layout and text answers. A change made there to the timed mode does not
  // reach exercises 61 to 64.
  c.modeReponse = modeReponseCalculMental;
  c.questionChronometree = true;
  c.attenteChrono = 0;
  // The test uses c.question, counted from 1, whereas the table is read by rank from 0. The
  // question given more time is thus the eighth column of the second row, 20 - 12 : (5 - 2), and
  // moving it in the table means changing this condition.
  c.dureeChrono = Serie(c) == 2 && c.question == 8 ? 25 : 20;
  c.nbQuestions = 10;
  UnChampReponse(c, typeReponseDecimal);
  c.baremeQuestion = 1;
  c.coursARevoir = 0;
  EncadrerEnonce(c, 43, 5.3);
  EcrireEnonce(c, "   Donner la valeur (entière ou décimale) du nombre A,", 2);
  EcrireEnonce(c, "puis appuyer sur la touche Entrée.", 3);
  const TcalculSerie& q = CalculSerie(c);
  // Expression and answer come from the same row reference, so they cannot drift apart.
  PoserCalculExo61(c, q.expression, q.reponse);
  c.titreExercice = "Calcul mental, série " + ReelEnTexte(c.exercice - 60);
}

// The row is looked up again from the exercise and question numbers, with nothing saved by the
// statement; both numbers must still be those of the question asked.
void SolutionExo61(TdonneesCommunes& c) { EcrireSolution(c, CalculSerie(c).solution, 2.5); }

const TexerciceChapitre lignes[] = {
    {15, 18, EnonceExo15},
    {28, 31, EnonceExo28},
    {61, 64, EnonceExo61, nullptr, SolutionExo61},
};

}  // namespace

// The table has a solution routine only for 61 to 64; the two other ranges rely on the text left
// in c.texteSolution by the shared routine.
const TgroupeExercices exercicesCalculMental = lignes;
