// Distributivité : développer un produit par une somme ou une différence,
// développer avec des lettres, factoriser, réduire, développer et réduire.
// Les réponses littérales passent par l'analyseur d'expressions (réponse
// réduite), avec les lettres permises de la question.
#include <string>

#include "chapters/ch01/exo5ch01.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"

namespace {

// ---------------------------------------------------------------- 53, 54, 56, 57 : deux valeurs

struct TcalculDeuxValeurs {
  const char* expression;
  // Both values are texts with a decimal comma, such as "3,3". For a development they are the two
  // terms; for a factorisation, the common factor and then the other factor.
  const char* a;
  const char* b;
  const char* solution[3];  // lignes 2,5, 3,5 et 4,5
};

// The first row serves exercise 53 (sums), the second exercise 54 (differences). In a difference
// the second value is written without its sign: 9 * (11 - 3) = 99 - 27 expects 27, not -27.
const TcalculDeuxValeurs developpements[2][6] = {
    {{"8 * (7 + 11)", "56", "88", {"A = 8 * (7 + 11)", "A = 8 * 7 + 8 * 11", "A = 56 + 88"}},
     {"10 * (5,4 + 17,3)", "54", "173", {"A = 10 * (5,4 + 17,3)", "A = 10 * 5,4 + 10 * 17,3", "A = 54 + 173"}},
     {"100 * (13 + 0,02)", "1300", "2", {"A = 100 * (13 + 0,02)", "A = 100 * 13 + 100 * 0,02", "A = 1300 + 2"}},
     {"11 * (1 +0,3)", "11", "3,3", {"A = 11 * (1 + 0,3)", "A = 11 * 1 + 11 * 0,3", "A = 11 + 3,3"}},
     {"9,1 * (10 + 100)", "91", "910", {"A = 9,1 * (10 + 100)", "A = 9,1 * 10 + 9,1 * 100", "A = 91 + 910"}},
     {"9 * (7 + 8)", "63", "72", {"A = 9 * (7 + 8)", "A = 9 * 7 + 9 * 8", "A = 63 + 72"}}},
    {{"9 * (11 - 3)", "99", "27", {"A = 9 * (11 - 3)", "A = 9 * 11 - 9 * 3", "A = 99 - 27"}},
     {"10 * (8,1 - 4)", "81", "40", {"A = 10 * (8,1 - 4)", "A = 10 * 8,1 - 10 * 4", "A = 81 - 40"}},
     {"100 * (14 - 0,23)", "1400", "23", {"A = 100 * (14 - 0,23)", "A = 100 * 14 - 100 * 0,23", "A = 1400 - 23"}},
     {"7 * (9 - 2)", "63", "14", {"A = 7 * (9 - 2)", "A = 7 * 9 - 7 * 2", "A = 63 - 14"}},
     {"1000 * (7 - 0,017)", "7000", "17",
      {"A = 1000 * (7 - 0,017)", "A = 1000 * 7 - 1000 * 0,017", "A = 7000 - 17"}},
     {"3,7 * (100 - 10)", "370", "37", {"A = 3,7 * (100 - 10)", "A = 3,7 * 100 - 3,7 * 10", "A = 370 - 37"}}},
};

// 57 n'a que trois questions : ses trois dernières lignes ne servent pas.
const TcalculDeuxValeurs factorisations[2][6] = {
    {{"8 * 7 + 8 * 13", "8", "20", {"A = 8 * 7 + 8 * 13", "A = 8 * (7 + 13)", "A = 8 * 20"}},
     {"7 * 11 + 5 $* 11", "11", "12", {"A = 7 * 11 + 5 * 11", "A = 11 * (7 + 5)", "A = 11 * 12"}},
     {"10 * 15 - 10 * 2", "10", "13", {"A = 10 * 15 - 10 * 2", "A = 10 * (15 - 2)", "A = 10 * 13"}},
     {"9 * 1 + 99 * 9", "9", "100", {"A = 9 * 1 + 99 * 9", "A = 9 * (1 + 99)", "A = 9 * 100"}},
     {"9 * 9 - 7 * 9", "9", "2", {"A = 9 * 9 - 7 * 9", "A = 9 * (9 - 7)", "A = 9 * 2"}},
     {"6,7 * 13 - 13 * 3,7", "13", "3", {"A = 6,7  *  13 - 13 * 3,7", "A = 13 * (6,7 - 3,7)", "A = 13  *  3"}}},
    {{"17 * 11 + 10 * 17 - 17 * 3", "17", "18",
      {"A = 17 * 11 + 10 * 17 - 17 * 3", "A = 17 * (11 + 10 - 3)", "A = 17  *  18"}},
     {"9 * 14 - 9 * 4 + 6 * 9", "9", "16", {"A = 9 * 14 - 9 * 4 + 6 * 9", "A = 9 * (14 - 4 + 6)", "A = 9  *  16"}},
     {"1,7 * 100 - 10 * 1,7 - 2 * 1,7", "1,7", "88",
      {"A = 1,7 * 100 - 10 * 1,7 - 2 * 1,7", "A = 1,7 * (100 - 10 - 2)", "A = 1,7 * 88"}}},
};

// L'expression à la ligne 5,5 et ses deux valeurs attendues.
void PoserCalculExo53(TdonneesCommunes& c, const std::string& expression, const std::string& a,
                      const std::string& b) {
  EcrireEnonce(c, "A = " + expression, 5.5);
  // The first field takes a and the second b, in the order of the instructions lettered a and b
  // that the callers write above the expression. Swapping these would ask for one value and expect
  // the other.
  AttendreReponse(c, 1, a);
  AttendreReponse(c, 2, b);
}
// La même pose pour la factorisation.
constexpr auto PoserCalculExo56 = PoserCalculExo53;

// Deux champs décimaux a et b, 2 points, le cours de la distributivité.
void DeuxChampsDecimaux(TdonneesCommunes& c) {
  DefinirNombreReponses(c, 2);
  EtiqueterReponsesAB(c);
  // Answers are numbered from 1, as in the AttendreReponse calls, so entry 0 is left alone.
  c.typesReponses[1] = typeReponseDecimal;
  c.typesReponses[2] = typeReponseDecimal;
  c.baremeQuestion = 2;
  c.coursARevoir = 1005;
}

// 53 ou 54 (rang 0 ou 1) ; 56 ou 57.
int RangParmi(const TdonneesCommunes& c, int premier) { return c.exercice == premier + 1 ? 1 : 0; }

const TcalculDeuxValeurs& Developpement(const TdonneesCommunes& c) {
  // Exercise 54, question 5 reads developpements[1][4], that is 1000 * (7 - 0,017) with 7000 and
  // 17. Any exercise other than 54 reads the row of sums.
  return developpements[RangParmi(c, 53)][RangQuestion(c, 6)];
}
const TcalculDeuxValeurs& Factorisation(const TdonneesCommunes& c) {
  const int rang = RangParmi(c, 56);
  // The limit of 3 for exercise 57 matters: the rest of that row is filled with null pointers by
  // the language, and building a std::string from one is undefined behaviour. Raise it only
  // together with new rows and with nbQuestions in EnonceExo56.
  return factorisations[rang][RangQuestion(c, rang == 0 ? 6 : 3)];
}

void EcrireTroisLignes(TdonneesCommunes& c, const TcalculDeuxValeurs& q) {
  // The three texts are passed on without a test, so each row in use must fill all of them.
  for (int i = 0; i < 3; ++i) EcrireSolution(c, q.solution[i], 2.5 + i);
}

void EnonceExo53(TdonneesCommunes& c) {
  // The same rank chooses the wording here and the table row in Developpement, which keeps "somme"
  // with the additions and "différence" with the subtractions.
  const bool somme = RangParmi(c, 53) == 0;
  const std::string nature = somme ? "somme" : "différence";
  c.nbQuestions = 6;
  DeuxChampsDecimaux(c);
  EncadrerEnonce(c, 36, 6.5);
  EcrireEnonce(c, "Développer l'expression A, et donner :", 2);
  c.titreExercice = somme ? "Développer avec une somme" : "Développer avec une différence";
  EcrireEnonce(c, "a. la valeur du premier terme de la " + nature, 3);
  EcrireEnonce(c, "b. la valeur du second terme de la " + nature, 4);
  const TcalculDeuxValeurs& q = Developpement(c);
  PoserCalculExo53(c, q.expression, q.a, q.b);
}

void SolutionExo53(TdonneesCommunes& c) { EcrireTroisLignes(c, Developpement(c)); }

void EnonceExo56(TdonneesCommunes& c) {
  const bool deuxTermes = RangParmi(c, 56) == 0;
  c.nbQuestions = 6;
  // Must equal the limit that Factorisation uses for this exercise, since only three rows are
  // filled.
  if (!deuxTermes) c.nbQuestions = 3;
  DeuxChampsDecimaux(c);
  EncadrerEnonce(c, 31, 6.5);
  EcrireEnonce(c, "Factoriser l'expression A, et donner :", 2);
  EcrireEnonce(c, "a. la valeur du facteur commun", 3);
  EcrireEnonce(c, "b. la valeur de l'autre facteur", 4);
  c.titreExercice = deuxTermes ? "Factoriser avec deux termes" : "Factoriser avec trois termes";
  const TcalculDeuxValeurs& q = Factorisation(c);
  PoserCalculExo56(c, q.expression, q.a, q.b);
}

void SolutionExo56(TdonneesCommunes& c) { EcrireTroisLignes(c, Factorisation(c)); }

// ---------------------------------------------------------------- 55, 58, 59 : réponses littérales

struct TexpressionLitterale {
  const char* expression;
  // Must be an empty string and not null when there is no step, because PoserExpression reads its
  // first character.
  const char* intermediaire;  // "" : aucune étape entre l'expression et la réponse
  const char* reponse;
  // One character per letter: "ab" allows a and b.
  const char* lettres;
};

// The number of rows must match the 6 that EnonceExo55 passes both as question count and as limit
// of the rank.
const TexpressionLitterale developpementsLettres[6] = {
    {"8 (x + 11)", "8*x + 8*11", "8 x + 88", "x"},
    {"9 (x - 7)", "9*x - 9*7", "9 x - 63", "x"},
    {"a (b + 3)", "", "a b + 3 a", "ab"},
    {"7 (x - y)", "", "7 x - 7 y", "xy"},
    {"4 (9 - a)", "", "36 - 4 a", "a"},
    {"a * (b + 1)", "", "a b + a", "ab"},
};

const TexpressionLitterale reductions[6] = {
    {"10 x - 4 x + 3 x", "", "9 x", "x"},
    {"2b - 0,5 b", "(2 - 0,5) b", "1,5 b", "b"},
    {"9 c + c", "(9 + 1) c", "10 c", "c"},
    {"8 x - x", "(8 - 1) x", "7 x", "x"},
    {"4 a + 3 a", "(4 + 3) a", "7 a", "a"},
    {"10 x - 4 x + 3", "(10 - 4) x + 3", "6 x + 3", "x"},
};

// Four rows here, against six in the two tables above, hence the 4 in both calls of EnonceExo59.
const TexpressionLitterale developpementsReductions[4] = {
    {"3 (x + 1) - 2 x", "3 x + 3 - 2 x", "x + 3", "x"},
    {"4 (x + 7) - 4", "4 x + 28 - 4", "4 x + 24", "x"},
    {"2 (x + 3) + 3 (x + 5)", "2 x + 6 + 3 x + 15", "5 x + 21", "x"},
    {"3 (x + 8) + 7 (x + 9)", "3 x + 24 + 7 x + 63", "10 x + 87", "x"},
};

// L'expression précédée de deux blancs, la réponse, les lettres qu'elle peut
// employer et la solution préparée « expression = étape = réponse ».
void PoserExpression(TdonneesCommunes& c, const TexpressionLitterale& q, double ligne) {
  EcrireEnonce(c, std::string("  ") + q.expression, ligne);
  // The expected answer goes into textesAttendus and not valeursAttendues, because it is an
  // expression with letters and has no numeric value.
  c.textesAttendus[1] = q.reponse;
  c.texteSolution = std::string(q.expression) + " = ";
  // With a step, the text becomes "9 c + c = (9 + 1) c = 10 c"; without one, "a (b + 3) = a b + 3
  // a". The test avoids an empty member between two equals signs.
  if (*q.intermediaire) c.texteSolution += std::string(q.intermediaire) + " = ";
  c.texteSolution += q.reponse;
  // The callers run ChampLitteral first, so the answer field is already set up when its letters
  // are attached.
  c.reponses[1].variable = q.lettres;
}
void PoserExpressionExo55(TdonneesCommunes& c, const TexpressionLitterale& q) { PoserExpression(c, q, 3.5); }
void PoserExpressionExo58(TdonneesCommunes& c, const TexpressionLitterale& q) { PoserExpression(c, q, 3.3); }
// This is another name for the same function, so a change to the line used for exercise 58 moves
// exercise 59 as well. Their frames have the same height, 3.7.
constexpr auto PoserExpressionExo59 = PoserExpressionExo58;

// Un champ « Réponse : » réduit, 2 points, le cours de la distributivité.
void ChampLitteral(TdonneesCommunes& c, int questions, const char* titre, double largeur, double hauteur,
                   const char* consigne) {
  // This sets the number of questions but does not bound the table lookup; each caller gives the
  // same number again to RangQuestion.
  c.nbQuestions = questions;
  UnChampReponse(c, typeReponseReduite);
  c.baremeQuestion = 2;
  c.coursARevoir = 1005;
  EncadrerEnonce(c, largeur, hauteur);
  EcrireEnonce(c, consigne, 2);
  c.titreExercice = titre;
}

void EnonceExo55(TdonneesCommunes& c) {
  ChampLitteral(c, 6, "Développer avec des variables", 22, 4, "Développer l'expression :");
  PoserExpressionExo55(c, developpementsLettres[RangQuestion(c, 6)]);
}

void EnonceExo58(TdonneesCommunes& c) {
  ChampLitteral(c, 6, "Réduire une expression", 18.5, 3.7, "Réduire l'expression :");
  PoserExpressionExo58(c, reductions[RangQuestion(c, 6)]);
}

void EnonceExo59(TdonneesCommunes& c) {
  ChampLitteral(c, 4, "Développer et réduire une expression", 29, 3.7, "Développer et réduire l'expression :");
  PoserExpressionExo59(c, developpementsReductions[RangQuestion(c, 4)]);
}

// Exercises 55, 58 and 59 have no solution routine because PoserExpression has already prepared
// the text. The others draw three lines from their table, found again from the exercise and
// question numbers.
const TexerciceChapitre lignes[] = {
    {53, 54, EnonceExo53, nullptr, SolutionExo53},
    {55, 55, EnonceExo55},
    {56, 57, EnonceExo56, nullptr, SolutionExo56},
    {58, 58, EnonceExo58},
    {59, 59, EnonceExo59},
};

}  // namespace

const TgroupeExercices exercicesDistributivite = lignes;
