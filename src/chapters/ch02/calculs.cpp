// Chapitre 2 : additions, soustractions, multiplications de nombres en
// écriture fractionnaire et calculs mélangés. Une question : « A = » suivi de
// l'expression, un seul champ, une fraction irréductible ou un entier.
#include <span>
#include <string>

#include "chapters/ch02/exo5ch02.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"

namespace {

// Fractions are written $F numerator;denominator; with spaces padding the shorter term, as in
// $F17; 7; for 17/7. Keep that padding when editing a row.
struct TcalculFraction {
  const char* expression;
  // Quotients are written with a floating operand: 17 / 7 between integers would give 2 and not
  // 2.428...
  double valeur;
  // How much the text must contain depends on the exercise's Tsolution: the whole line from A = on
  // for 96 to 103, only what follows the expression for 105, everything after A = for 106.
  const char* solution;             // la ligne 3 de la solution, ou la fin de texteSolution
  const char* suite = nullptr;      // une seconde ligne, à la ligne 5
};

// The numerators combine over the unchanged denominator, decimals included: 32,5 - 19,5 = 13 gives
// 13/3.
const TcalculFraction calculs96[] = {
    {"$F11; 7; + $F4;7; + $F2;7;", 17.0 / 7, "A = $F11 + 4 + 2;       7; = $F17; 7;"},
    {"$F12;11; - $F 3;11; + $F 6;11;", 15.0 / 11, "A = $F12 - 3 + 6;      11; = $F15;11;"},
    {"$F32,5;  3; - $F19,5;  3;", 13.0 / 3, "A = $F32,5 - 19,5;       3; = $F13; 3;"},
};

// The integer is first put over the denominator of the fraction: 3 + 5/7 = 21/7 + 5/7 = 26/7.
const TcalculFraction calculs97[] = {
    {"3 + $F5;7;", 26.0 / 7, "A = $F3 $* 7;   7; + $F5;7; = $F21 + 5;    7; = $F26; 7;"},
    {"$F8;9; + 2", 26.0 / 9, "A = $F8;9; + $F2 $* 9;   9; = $F8 + 18;    9; = $F26; 9;"},
    {"3 - $F8;3;", 1.0 / 3, "A = $F3 $* 3;   3; - $F8;3; = $F9 - 8;   3; = $F1;3;"},
    {"$F17; 4; - 2", 9.0 / 4, "A = $F17; 4; - $F2 $* 4;   4; = $F17 - 8;    4; = $F9;4;"},
    {"$F5;6; + 7", 47.0 / 6, "A = $F5;6; + $F7 $* 6;   6; = $F5 + 42;    6; = $F47; 6;"},
    {"2 - $F 3;11;", 19.0 / 11, "A = $F2 $* 11;   11; - $F 3;11; = $F22 - 3;    11; = $F19;11;"},
};

// Every term goes over the largest denominator, then the result is reduced where it can be: 5/6 -
// 7/18 = 15/18 - 7/18 = 8/18 = 4/9. The value is that of the reduced result.
const TcalculFraction calculs98[] = {
    {"$F2;7; + $F 3;14;", 1.0 / 2, "A = $F2 $* 2;7 $* 2; + $F 3;14; = $F 4;14; + $F 3;14; = $F 7;14; = $F1;2;"},
    {"$F11; 6; - $F5;3;", 1.0 / 6, "A = $F11; 6; - $F5;3; = $F11; 6; - $F10; 6; = $F1;6;"},
    {"$F7;5; - $F 4;15;", 17.0 / 15, "A = $F7;5; - $F 4;15; = $F21;15; - $F 4;15; = $F17;15;"},
    {"$F1;2; + $F1;3; + $F1;6;", 1, "A = $F1;2; + $F1;3; + $F1;6; = $F3;6; + $F2;6; + $F1;6; = $F6;6; = 1"},
    {"$F2;9; + $F 4;27;", 10.0 / 27, "A = $F2;9; + $F 4;27; = $F 6;27; + $F 4;27; = $F10;27;"},
    {"$F17;11; - $F 5;22;", 29.0 / 22, "A = $F17;11; - $F 5;22; = $F34;22; - $F 5;22; = $F29;22;"},
    {"$F1;2; + $F3;4; - $F5;8;", 5.0 / 8, "A = $F1;2; + $F3;4; - $F5;8; = $F4;8; + $F6;8; - $F5;8; = $F5;8;"},
    {"$F5;6; - $F 7;18;", 4.0 / 9, "A = $F5;6; - $F 7;18; = $F15;18; - $F 7;18; = $F 8;18; = $F4;9;"},
};

// Products stay factored until common factors are gone: 11/3 * 3/7 drops the 3 and gives 11/7.
const TcalculFraction calculs100[] = {
    {"$F3;5; $* $F6;7;", 18.0 / 35, "A = $F3 $* 6;5 $* 7; = $F18;35;"},
    {"$F11; 4; $* $F7;2;", 77.0 / 8, "A = $F11 $* 7; 4 $* 2; = $F77; 8;"},
    {"$F11; 3; $* $F3;7;", 11.0 / 7, "A = $F11 $* 3; 3 $* 7; = $F11; 7;"},
    {"$F5;8; $* $F3;8;", 15.0 / 64, "A = $F5 $* 3;8 $* 8; = $F15;64;"},
    {"$F3;7; $* $F3;7;", 9.0 / 49, "A = $F3 $* 3;7 $* 7; = $F 9;49;"},
};

// 14 is split into 2 * 7 so that the 7 cancels: 3/14 * 7 = 3/2. Two rows end on an integer, 8 and
// 6, hence the wording of ligne3 for this exercise.
const TcalculFraction calculs101[] = {
    {"3 $* $F5;7;", 15.0 / 7, "A = $F3;1; $* $F5;7; = $F3 $* 5;   7; = $F15; 7;"},
    {"$F8;9; $* 2", 16.0 / 9, "A = $F8;9; $* $F2;1; = $F8 $* 2;   9; = $F16; 9;"},
    {"$F8;3; $* 3", 8, "A = $F8;3; $* 3 = 8 (la multiplication compense la division)"},
    {"$F 3;14; $* 7", 3.0 / 2, "A = $F 3;14; $* $F7;1; = $F3 $* 7;2 $* 7; = $F3;2;"},
    {"$F3;7; $* 14", 6, "A = $F3;7; $* $F14; 1; = $F3 $* 2 $* 7;      7; = 6"},
};

// The first row alone has a suite, a second method that keeps the decimal: 0,5 * 2 over 3 gives
// 1/3 as well.
const TcalculFraction calculs102[] = {
    {"0,5 $* $F2;3;", 1.0 / 3, "A = 0,5 $* $F2;3; = $F1;2; $* $F2;3; = $F1;3;",
     "ou bien : A = 0,5 $* $F2;3; = $F0,5 $* 2;    3; = $F1;3;"},
    {"5 $* $F2,8; 3;", 14.0 / 3, "A = 5 $* $F2,8; 3; = $F5 $* 2,8;    3; = $F14; 3;"},
    {"$F2,5; 3; $* $F10; 7;", 25.0 / 21, "A = $F2,5; 3; $* $F10; 7; = $F2,5 $* 10;   3 $* 7; = $F25;21;"},
    {"$F1;3; $* 0,7", 7.0 / 30, "A = $F1;3; $* 0,7 = $F1;3; $* $F 7;10; = $F 1 $* 7;3 $* 10; = $F 7;30;"},
    {"56 $* $F3;7;", 24, "A = 56 $* $F3;7; = $F7 $* 8 $* 3;      7; = 8 $* 3 = 24"},
};

// Where decimals remain after multiplying, both terms are scaled by 10: (0,7 * 5) / (3 * 0,6) =
// 3,5/1,8 = 35/18.
const TcalculFraction calculs103[] = {
    {"0,3 $* $F2;3;", 1.0 / 5, "A = 0,3 $* $F2;3; = $F 3;10; $* $F2;3; = $F 2;10; = $F1;5;",
     "A = 0,3 $* $F2;3; = $F0,3 $* 2;    3; = $F0,6; 3; = $F 6;30; = $F1;5;"},
    {"$F0,7; 3; $* $F 5;0,6;", 35.0 / 18, "A = $F0,7; 3; $* $F 5;0,6; = $F0,7 $* 5;3 $* 0,6; = $F3,5;1,8; = $F35;18;"},
    {"0,06 $* $F60; 7;", 18.0 / 35, "A = 0,06 $* $F60; 7; = $F0,06 $* 60;      7; = $F3,6; 7; = $F36;70; = $F18;35;"},
    {"0,25 $* $F4;7;", 1.0 / 7, "A = 0,25 $* $F4;7; = $F0,25 $* 4;     7; = $F1;7;"},
    {"10 $* $F1,73;  3;", 173.0 / 30, "A = 10 $* $F1,73;  3; = $F10 $* 1,73;      3; = $F17,3;  3; = $F173; 30;"},
};

// These texts start after the first equals sign, since PoserCalcul puts A = and the expression
// before them. For (1 - 1/3) (1 + 1/3) the text starts at (3/3 - 1/3) and ends on 8/9.
const TcalculFraction calculs105[] = {
    {"4 (5 - $F7;3; )", 32.0 / 3, "4 ( $F15; 3; - $F7;3; ) = 4*$F8;3; = $F32; 3;"},
    {"(1 - $F1;3; ) (1 + $F1;3; )", 8.0 / 9, "( $F3;3; - $F1;3; ) ( $F3;3; + $F1;3; ) = $F2;3;*$F4;3; = $F8;9;"},
    {"1 + 7*$F5;3;", 38.0 / 3, "1 + $F35; 3; = $F3;3; + $F35; 3; = $F38; 3;"},
    {"$F17; 3; - $F2;3;*5", 7.0 / 3, "$F17; 3; - $F10; 3; = $F7;3;"},
    {"$F7;3;*$F 3;11; + $F 4;13;*$F13;11;", 1, "$F 7;11; + $F 4;11; = $F11;11; = 1"},
};

// The expression carries its "avec x =" part, so the solution cannot be built by appending to it;
// the text starts with x already replaced: 2 * 4/3 - 1/3 = 7/3.
const TcalculFraction calculs106[] = {
    {"2 x - $F1;3;   avec x = $F4;3;", 7.0 / 3, "2*$F4;3; - $F1;3; = $F8;3; - $F1;3; = $F7;3;"},
    {"(x + 1) (x + 2)   avec x = $F1;3;", 28.0 / 9,
     "( $F1;3; + 1) ( $F1;3; + 2) = ( $F1;3; + $F3;3; ) ( $F1;3; + $F6;3; ) = $F4;3;*$F7;3; = $F28; 9;"},
    {"5 (x - $F1;2; )   avec x = $F3;4;", 5.0 / 4,
     "5 ( $F3;4; - $F1;2; ) = 5 ( $F3;4; - $F2;4; ) = 5*$F1;4; = $F5;4;"},
    {"$F2;3; x + 1   avec x = $F1;4;", 7.0 / 6, "$F2;3;*$F1;4; + 1 = $F 2;12; + 1 = $F1;6; + $F6;6; = $F7;6;"},
    {"$F2 x - 3;    7;   avec x = 8", 13.0 / 7, "$F2*8 - 3;     7; = $F16 - 3;    7; = $F13; 7;"},
};

// La solution d'une question : texteSolution préparé (96, 105, 106), ou sa
// propre routine qui écrit les lignes de la table.
enum Tsolution { solutionPreparee, solutionPrepareeAvecCalcul, solutionPrepareeSansCalcul, solutionPropre };

struct TexerciceCalcul {
  int exercice;
  // The span keeps the length of its table, from 3 rows for 96 to 8 for 98. That length sets both
  // the number of questions and the bound on the current one, so adding a row is enough to add a
  // question.
  std::span<const TcalculFraction> calculs;
  int bareme;
  const char* ligne3;
  const char* titre;
  int cours;
  Tsolution solution;
};

// For 96, 97 and 100, whose tables hold no integer result.
const char* const fractionnaire = "à l'aide d'une écriture fractionnaire.";
const char* const fractionnaireOuEntier = "à l'aide d'une écriture fractionnaire ou un entier.";
const char* const fractionnaireOuDUnEntier = "à l'aide d'une écriture fractionnaire ou d'un entier.";

const TexerciceCalcul exercices[] = {
    {96, calculs96, 1, fractionnaire, "Additions, soustractions avec le même dénominateur", 1015, solutionPreparee},
    {97, calculs97, 1, fractionnaire, "Additions, soustractions de fractions et d'entiers", 1015, solutionPropre},
    {98, calculs98, 1, fractionnaireOuEntier,
     "Additions, soustractions avec dénominateurs multiples l'un de l'autre", 1015, solutionPropre},
    {100, calculs100, 1, fractionnaire, "Multiplication de fractions", 1016, solutionPropre},
    {101, calculs101, 1, fractionnaireOuEntier, "Multiplication de fractions et d'entiers", 1016, solutionPropre},
    {102, calculs102, 1, fractionnaireOuDUnEntier, "Multiplications avec quotients et décimaux série 1", 1016,
     solutionPropre},
    {103, calculs103, 1, fractionnaireOuDUnEntier, "Multiplications avec quotient et décimaux série 2", 1016,
     solutionPropre},
    {105, calculs105, 3, fractionnaireOuDUnEntier, "Calculs mélangés avec des nombres", 1020,
     solutionPrepareeAvecCalcul},
    {106, calculs106, 3, fractionnaireOuDUnEntier, "Calculs mélangés avec une variable à remplacer", 0,
     solutionPrepareeSansCalcul},
};

// An exercise number with no row falls back to the first row, 96, so there is a row to refer to in
// every case. An exercise added to lignes needs its row here too, or it would show the
// calculations of 96.
const TexerciceCalcul& ExerciceCalcul(const TdonneesCommunes& c) {
  for (const TexerciceCalcul& e : exercices)
    if (e.exercice == c.exercice) return e;
  return exercices[0];
}

const TcalculFraction& Calcul(const TdonneesCommunes& c) {
  const TexerciceCalcul& e = ExerciceCalcul(c);
  // The bounded question is used as a number from 1, hence the - 1: question 1 reads row 0.
  return e.calculs[std::size_t(QuestionBornee(c, int(e.calculs.size())) - 1)];
}

// « A = » et l'expression à la ligne 4,5, la valeur attendue ; texteSolution
// pour les exercices à solution préparée.
void PoserCalcul(TdonneesCommunes& c) {
  const TexerciceCalcul& e = ExerciceCalcul(c);
  const TcalculFraction& k = Calcul(c);
  const std::string expression = k.expression;
  EcrireEnonce(c, "A = " + expression, 4.5);
  c.valeursAttendues[1] = k.valeur;
  switch (e.solution) {
    case solutionPreparee: c.texteSolution = k.solution; break;
    // For question 3 of exercise 105 this gives A = 1 + 7*5/3 = 1 + 35/3 = 3/3 + 35/3 = 38/3.
    case solutionPrepareeAvecCalcul: c.texteSolution = "A = " + expression + " = " + k.solution; break;
    case solutionPrepareeSansCalcul: c.texteSolution = std::string("A = ") + k.solution; break;
    // SolutionCalcul writes the lines itself; clearing removes text that another exercise may have
    // left in c.
    case solutionPropre: c.texteSolution.clear(); break;
  }
}

// Les neuf mises en place ne diffèrent que par leur table.
void EnonceCalcul(TdonneesCommunes& c) {
  const TexerciceCalcul& e = ExerciceCalcul(c);
  UnChampReponse(c, typeReponseFraction);
  c.nbQuestions = int(e.calculs.size());
  c.baremeQuestion = e.bareme;
  EncadrerEnonce(c, 44, 5);
  EcrireEnonce(c, "Calculer à la main le nombre A et présenter le résultat", 2);
  EcrireEnonce(c, e.ligne3, 3);
  c.titreExercice = e.titre;
  c.coursARevoir = e.cours;
  PoserCalcul(c);
}

// La ligne 3 de la table, et la ligne 5 quand la question en a une.
void SolutionCalcul(TdonneesCommunes& c) {
  // Looks the row up again from c, so exercise and question must still be those of the statement.
  const TcalculFraction& k = Calcul(c);
  EcrireSolution(c, k.solution, 3);
  if (k.suite) EcrireSolution(c, k.suite, 5);
}

// The last column must agree with the Tsolution of exercices: solutionPropre clears texteSolution
// and so needs SolutionCalcul, while 96, 105 and 106 have their text prepared and name no routine.
const TexerciceChapitre lignes[] = {
    {96, 96, EnonceCalcul},
    {97, 97, EnonceCalcul, nullptr, SolutionCalcul},
    {98, 98, EnonceCalcul, nullptr, SolutionCalcul},
    {100, 100, EnonceCalcul, nullptr, SolutionCalcul},
    {101, 101, EnonceCalcul, nullptr, SolutionCalcul},
    {102, 102, EnonceCalcul, nullptr, SolutionCalcul},
    {103, 103, EnonceCalcul, nullptr, SolutionCalcul},
    {105, 105, EnonceCalcul},
    {106, 106, EnonceCalcul},
};

}  // namespace

const TgroupeExercices exercicesCalculs = lignes;
