// Conventions d'écriture : traits de fraction, signe x non écrit, carrés et
// cubes, calculs enchaînés à la calculatrice, expressions données en français,
// nature d'une expression choisie parmi quatre cases, valeur d'une expression
// pour un x donné. Toutes les données sont des listes fixes.
#include <string>

#include "chapters/ch01/exo5ch01.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"

namespace {

// ---------------------------------------------------------------- 43 à 46

struct TcalculEcriture {
  // Text as drawn after "A = ". A fraction is written with $F, its numerator and denominator each
  // closed by a semicolon: "$F   12;12 - 2;" stands for 12 / (12 - 2).
  const char* expression;
  // Written with a decimal comma, as the pupil types it, because AttendreReponse keeps this text
  // and also derives the numeric value from it.
  const char* reponse;
  // Slots left out of an initialiser are null and mark the end of the steps. When all five are
  // filled there is no null, so a reader must also stop at the array size.
  const char* solution[5];  // 46 : la suite des touches seule
};

// Une ligne par exercice (43 à 46), une colonne par question.
const TcalculEcriture calculsEcriture[4][6] = {
    {{"$F   12;12 - 2;", "1,2", {"A = 12 / (12 - 2)", "A = 12 / 10", "A = 1,2"}},
     {"$F13 + 5;13 - 7;", "3", {"A = (13 + 5) / (13 - 7)", "A = 18 / 6", "A = 3"}},
     {"$F  27;3 * 3;", "3", {"A = 27 / (3 * 3)", "A = 27 / 9", "A = 3"}},
     {"$F3  *  7; 3 + 7;", "2,1", {"A = (3 * 7) / (3 + 7)", "A = 21 / 10", "A = 2,1"}},
     {"$F     1;5 * 5 - 6 * 4;", "1", {"A = 1 / (5 * 5 - 6 * 4)", "A = 1 /(25 - 24)", "A = 1"}},
     {"2 + $F   8;12 - 8;", "4", {"A = 2 + 8 / (12 - 8)", "A = 2 + 8 / 4", "A = 2 + 2 ", "A = 4"}}},
    {{"7 + 3 (7 - 3)", "19", {"A = 7 + 3 (7 - 3)", "A = 7 + 3 * 4", "A = 7 + 12", "A = 19"}},
     {"3 (17 - 5)", "36", {"A = 3 (17 - 5)", "A = 3 * 12", "A = 36"}},
     {"(7 - 3) (7 + 3)", "40", {"A = (7 - 3) (7 + 3)", "A = 4 * 10", "A = 40"}},
     {"8 + 3 (12 - 5)", "29", {"A = 8 + 3 (12 - 5)", "A = 8 + 3 * 7", "A = 8 + 21", "A = 29"}},
     {"29 - 4 (11 - 4)", "1", {"A = 29 - 4 (11 - 4)", "A = 29 - 4 * 7", "A = 29 - 28", "A = 1"}},
     {"20 - 8 (8 - 6) - 3", "1",
      {"A = 20 - 8 (8 - 6) - 3", "A = 20 - 8 * 2 - 3", "A = 20 - 16 - 3", "A = 4 - 3", "A = 1"}}},
    {{"7$02$1", "49", {"A = 7 * 7 = 49"}},
     {"3$03$1", "27", {"A = 3 * 3 * 3 = 27"}},
     {"0,3$02$1", "0,09", {"A = 0,3 * 0,3 = 0,09"}},
     {"5$03$1", "125", {"A = 5 * 5 * 5 = 125"}},
     {"300$02$1", "90000", {"A = 300 * 300 = 90 000"}},
     {"0,2$03$1", "0,008", {"A = 0,2 * 0,2 * 0,2 = 0,008"}}},
    {{"$F   2,8;5,65 - 4,4;", "2,24", {"$g2 . 8 / ( 5 . 6 5 - 4 . 4 )"}},
     {"10,8 - 3,2 (8 - 4,7)", "0,24", {"$g1 0 . 8 - 3 . 2  *  ( 8 - 4 . 7 )"}},
     {"$F   37,2;4 * 3,75;", "2,48", {"$g3 7 . 2 / ( 4  *  3 . 7 5 )"}},
     {"$F27,6 - 3,1;  7,5 - 4;", "7", {"$g( 2 7 . 6 - 3 . 1 ) / ( 7 . 5 - 4 )"}},
     {"$F 3,75 + 2,4;9,34 - 3,19;", "1", {"$g( 3 . 7 5 + 2 . 4 ) / ( 9 . 3 4 - 3 . 1 9 )"}},
     {"$F  17 - 3,51;5 (2,2 - 1,7);", "5,396", {"$g( 1 7 - 3 . 5 1 ) / ( 5 ( 2 . 2 - 1 . 7 ) )"}}},
};

// Same order as the rows of calculsEcriture: RangEcriture indexes both, so a row moved in one
// table must move in the other.
const char* const titresEcriture[4] = {"Parenthèses et écritures fractionnaires", "Signe x non écrit",
                                       "Carré, cube", "Calculs enchaînés  à la calculatrice"};

// 43 à 46 ; rang 0 à 3.
int RangEcriture(const TdonneesCommunes& c) { return c.exercice >= 43 && c.exercice <= 46 ? c.exercice - 43 : 0; }
// Statement and solution both look the row up again from the current exercise and question, so
// they agree without storing the choice. Exercise 45 gives row 2, squares and cubes; an exercise
// number outside 43 to 46 falls back to row 0.
const TcalculEcriture& CalculEcriture(const TdonneesCommunes& c) {
  // The 6 is the column count of the table and must follow it, as must nbQuestions in EnonceExo43.
  return calculsEcriture[RangEcriture(c)][RangQuestion(c, 6)];
}

// L'expression sous le cadre de cinq lignes, et la réponse attendue.
void PoserCalculExo43(TdonneesCommunes& c, const std::string& expression, const std::string& reponse) {
  EcrireEnonce(c, "A = " + expression, 4);
  // Text and value are both set here. SolutionExo43 reads the text back for exercise 46, so
  // storing the value alone would break its result line.
  AttendreReponse(c, 1, reponse);
}

// Shared by the four exercises: the rank picks the title and the table row, and rank 3, exercise
// 46, also gets the calculator, a wider frame and another instruction.
void EnonceExo43(TdonneesCommunes& c) {
  const bool calculatrice = RangEcriture(c) == 3;
  if (calculatrice) AfficherCalculatrice(c);
  c.nbQuestions = 6;
  UnChampReponse(c, typeReponseDecimal);
  c.baremeQuestion = 1;
  c.coursARevoir = 1004;
  EncadrerEnonce(c, calculatrice ? 34 : 26, 5);
  EcrireEnonce(c, calculatrice ? "Calculer à la calculatrice le nombre A." : "Calculer à la main le nombre A.", 2);
  c.titreExercice = titresEcriture[RangEcriture(c)];
  const TcalculEcriture& q = CalculEcriture(c);
  PoserCalculExo43(c, q.expression, q.reponse);
}

// Exercises 43 to 45 list the calculation steps, while 46 shows one key sequence followed by the
// result.
void SolutionExo43(TdonneesCommunes& c) {
  const TcalculEcriture& q = CalculEcriture(c);
  if (RangEcriture(c) == 3) {
    EcrireSolution(c, "Suite des touches à appuyer sur la calculatrice (avant $g=$N ou $gEXE$N) :", 2.5);
    EcrireSolution(c, q.solution[0], 3.5);
    // The result is not in the table's solution for exercise 46. It comes from the expected answer
    // set by the statement, which must therefore have run first; question 1 shows 2,24.
    EcrireSolution(c, "Résultat : " + c.textesAttendus[1].str(), 4.5);
    return;
  }
  for (int i = 0; i < 5 && q.solution[i]; ++i) EcrireSolution(c, q.solution[i], 2.5 + i);
}

// ---------------------------------------------------------------- 48 et 49 : expressions en français

struct TexpressionFrancais {
  // Set per question because the sentences differ in length.
  double largeur;  // du cadre de 3,5 lignes
  const char* lignes[2];
  double attendue;
  const char* solution;
};

// Row 0 serves exercise 48 (two operations) and row 1 exercise 49 (three). The expected value is
// not computed from the sentence, so sentence, value and solution text must be changed together.
const TexpressionFrancais expressionsFrancais[2][4] = {
    {{24, {"Calculer le produit par 3 de", "la somme de 8 et de 12."}, 60, "3 (8 + 12) = 3 * 20 = 60"},
     {25, {"Calculer la somme du produit", "de 3 par 7 et de 8."}, 29, "3 * 7 + 8 = 21 + 8 = 29"},
     {25, {"Calculer le produit par 10 de", "la différence de 19 et de 16."}, 30, "10 (19 - 16) = 10 * 3 = 30"},
     {25, {"Calculer la différence de 100", "et du quotient de 10 par 5."}, 98, "100 - $F10; 5; = 100 - 2 = 98"}},
    {{34, {"Calculer le produit de la somme de 8 et 9", "par la différence de 7 et 4."}, 51,
      "(8 + 9)(7 - 4) = 17 * 3 = 51"},
     {33, {"Calculer la somme du produit de 4 par 7", "et du produit de 9 par 8."}, 100,
      "4*7 + 9*8 = 28 + 72 = 100"},
     {30, {"Calculer la différence du produit de 6", "par 9 et du quotient de 15 par 5."}, 51,
      "6*9 - $F15; 5; = 54 - 3 = 51"},
     {34, {"Calculer le quotient de la somme de 8 et 4", "par la différence de 8 et 4."}, 3,
      "$F8 + 4;8 - 4; = $F12; 4; = 3"}},
};

// The caller passes rang as 0 or 1; it is used as a row index without a check. The solution is
// left in texteSolution, since these exercises register no solution routine.
void PoserExpressionFrancais(TdonneesCommunes& c, int rang, const char* titre) {
  const TexpressionFrancais& q = expressionsFrancais[rang][RangQuestion(c, 4)];
  c.nbQuestions = 4;
  UnChampReponse(c, typeReponseDecimal);
  c.baremeQuestion = 1;
  c.coursARevoir = 0;
  c.titreExercice = titre;
  EncadrerEnonce(c, q.largeur, 3.5);
  EcrireEnonce(c, q.lignes[0], 2);
  EcrireEnonce(c, q.lignes[1], 3);
  c.valeursAttendues[1] = q.attendue;
  c.texteSolution = q.solution;
}

void EnonceExo48(TdonneesCommunes& c) { PoserExpressionFrancais(c, 0, "Expression en français avec 2 opérations"); }
void EnonceExo49(TdonneesCommunes& c) { PoserExpressionFrancais(c, 1, "Expression en français avec 3 opérations"); }

// ---------------------------------------------------------------- 50 : nature d'une expression

struct TnatureExpression {
  const char* expression;
  // From 1 to 4, the position in natures plus one: 2 means "une différence".
  int caseJuste;
  const char* solution;
};

// The nature is that of the operation done last. In (3 + 8) / 5 + 11 the addition comes after the
// division, so A is a sum and the right box is 1.
const TnatureExpression naturesExpressions[5] = {
    {"A = 3 * 8 - 5 * 9", 2, "A est la différence de 3 * 8 et de 5 * 9"},
    {"A = $F3 + 8;   5; + 11", 1, "A est la somme de $F3 + 8;   5; et de 11"},
    {"A = 7 (3 + 4 + 11)", 3, "A est le produit de 7 par 3 + 4 + 11"},
    {"A = 4 * $F7;3;", 3, "A est le produit de 4 par $F7;3;"},
    {"A = $F4*7;  5;", 4, "A est le quotient de 4*7 par 5"},
};

struct TlegendeCase {
  const char* texte;
  double demiLargeur;  // en colonnes
};
// The order fixes the box numbers that caseJuste refers to, so reordering these entries would make
// the stored answers wrong.
const TlegendeCase natures[4] = {{"une somme", 4}, {"une différence", 5}, {"un produit", 4}, {"un quotient", 4.5}};

// Un clic sur une case valide aussitôt : tout ou rien. Aucun champ.
void EnonceExo50(TdonneesCommunes& c) {
  const TnatureExpression& q = naturesExpressions[RangQuestion(c, 5)];
  c.nbQuestions = 5;
  c.baremeQuestion = 1;
  c.modeReponse = modeReponseCocher;
  c.choixUnique = true;
  c.validerVisible = false;
  PlacerCases(c, 4, 1, 30, 300);
  c.nbCases = 4;
  // Boxes count from 1 and the array from 0, hence the i - 1.
  for (int i = 1; i <= 4; ++i) EcrireCase(c, i, i, natures[i - 1].texte, natures[i - 1].demiLargeur);
  c.coursARevoir = 0;
  c.titreExercice = "Nature d'une expression en français";
  EncadrerEnonce(c, 26, 4.5);
  EcrireEnonce(c, "L'expression A ci$-dessus est ...", 4);
  // Written after the sentence but placed higher, at 2.5 against 4, which is what makes
  // "ci-dessus" true.
  EcrireEnonce(c, q.expression, 2.5);
  c.caseJuste = static_cast<unsigned char>(q.caseJuste);
  c.texteSolution = q.solution;
}

// ---------------------------------------------------------------- 51 : variable à remplacer

struct TvariableARemplacer {
  const char* consigne;    // ligne 2
  const char* expression;  // ligne 3,5
  double attendue;
  const char* solution;
};

// The value of x appears in the instruction and again inside the solution, and the expected number
// depends on it. For x = 13, (13 + 7)(13 - 3) gives 20 * 10 = 200; another x means editing all
// three.
const TvariableARemplacer variablesARemplacer[8] = {
    {"Calculer A pour x = 5", "A = 7 x + 8", 43, "A = 7*5 + 8 = 35 + 8 = 43"},
    {"Calculer A pour x = 3", "A = x ( x + 1)", 12, "A = 3*(3 + 1) = 3*4 = 12"},
    {"Calculer A pour x = 13", "A = (x + 7)(x - 3)", 200, "A = (13 + 7)*(13 - 3) = 20*10 = 200"},
    {"Calculer A pour x = 12", "A = $Fx + 8;   5;", 4, "A = $F12 + 8;   5; = $F20; 5; = 4"},
    {"Calculer A pour x = 22", "A = $Fx;2; + 9", 20, "A = $F22; 2; + 9 = 11 + 9 = 20"},
    {"Calculer A pour x = 3", "A = 40 - (x + 8)", 29, "A = 40 - (3 + 8)  = 40 - 11 = 29"},
    {"Calculer A pour x = 5", "A = x + 2 (x + 1)", 17, "A = 5 + 2 (5 + 1) = 5 + 2*6 = 5 + 12 = 17"},
    {"Calculer A pour x = 7", "A = 3 x + 20 - 5 x", 6, "A = 3*7 + 20 - 5*7 = 21 + 20 - 35 = 41 - 35 = 6"},
};

// Nothing is substituted at run time: the chosen row supplies the instruction, the expression, the
// expected value and the finished solution text. The 8 passed to RangQuestion and nbQuestions must
// both match the table size.
void EnonceExo51(TdonneesCommunes& c) {
  const TvariableARemplacer& q = variablesARemplacer[RangQuestion(c, 8)];
  c.nbQuestions = 8;
  UnChampReponse(c, typeReponseDecimal);
  c.baremeQuestion = 1;
  c.coursARevoir = 0;
  c.titreExercice = "Calculs avec variable à remplacer";
  EncadrerEnonce(c, 20, 4.5);
  EcrireEnonce(c, q.consigne, 2);
  EcrireEnonce(c, q.expression, 3.5);
  c.valeursAttendues[1] = q.attendue;
  c.texteSolution = q.solution;
}

// Each row starts with the first and last exercise number it covers, so 43 to 46 share one pair of
// routines. The rows for 48 to 51 name no solution routine because their statements fill
// texteSolution.
const TexerciceChapitre lignes[] = {
    {43, 46, EnonceExo43, nullptr, SolutionExo43},
    {48, 48, EnonceExo48},
    {49, 49, EnonceExo49},
    {50, 50, EnonceExo50},
    {51, 51, EnonceExo51},
};

}  // namespace

// A namespace-scope const is local to its source file by default. The extern declaration in
// exo5ch01.h gives this one external linkage, so the chapter's group list can refer to it.
const TgroupeExercices exercicesEcriture = lignes;
