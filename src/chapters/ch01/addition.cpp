// Revoir les acquis : addition et soustraction posées sur des données tirées
// au hasard, calculs de durées, et les quatre séries de calcul mental.
#include <string>

#include "chapters/ch01/exo5ch01.h"
#include "chapters/ch01/revision.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"

namespace {

// Poses written additions and subtractions on random operands, duration problems and four mental
// arithmetic series, all through the shared record c. For the written operations, the statement
// routine draws the operands, keeps them in R and sets the expected value; the solution routine
// reads R back, so it must run after the statement. The duration problems keep nothing between the
// two steps: both look up the same table row from the question number. The mental series are data
// handed to PoserSerieCalculMental, which also prepares their solution text.
std::string V(double x) { return ReelEnTexteVirgule(x); }

// ---------------------------------------------------------------- 3 : addition à poser

// Trois termes de deux, une et deux décimales, la dernière jamais nulle.
void EnonceExo3(TdonneesCommunes& c) {
  PoserOperation(c, "Addition à poser");
  const int a = HasardEntre(0, 9999), b = HasardEntre(1, 9);
  const int m = HasardEntre(0, 999), d = HasardEntre(1, 9);
  const int e = HasardEntre(0, 999), f = HasardEntre(1, 9);
  // Building the term from integers fixes its number of decimals: a = 1234 and b = 5 give 123,45.
  // As b is at least 1, the hundredths digit cannot vanish from the written number.
  R(c, 1) = a / 10.0 + b / 100.0;
  R(c, 2) = m + d / 10.0;
  R(c, 3) = e / 10.0 + f / 100.0;
  EcrireEnonce(c, V(R(c, 1)) + " + " + V(R(c, 2)) + " + " + V(R(c, 3)), 3);
  c.valeursAttendues[1] = R(c, 1) + R(c, 2) + R(c, 3);
}

void SolutionExo3(TdonneesCommunes& c) {
  // The terms come from R, where EnonceExo3 left them; drawing again here would show an addition
  // other than the one asked.
  AjouterAddition(c.zoneTexteSolution, V(R(c, 1)) + "+" + V(R(c, 2)) + "+" + V(R(c, 3)), 20, 1);
}

// ---------------------------------------------------------------- 4 : soustraction à poser

// La différence vaut au moins 99,11 : 100 + b + c/10 - d/10 - e/100.
void EnonceExo4(TdonneesCommunes& c) {
  PoserOperation(c, "Soustraction à poser");
  const int a = HasardEntre(0, 299), b = HasardEntre(0, 499);
  const int m = HasardEntre(1, 9), d = HasardEntre(1, 9), e = HasardEntre(1, 9);
  // a enters both terms and cancels out, so it varies the numbers without touching the result: a =
  // 250, b = 30, m = 4, d = 7, e = 9 give 380,4 - 250,79 = 129,61. The first term has no
  // hundredths and e is at least 1, so the subtraction needs a carry whatever the draw.
  R(c, 1) = a + 100 + b + m / 10.0;
  R(c, 2) = a + d / 10.0 + e / 100.0;
  EcrireEnonce(c, V(R(c, 1)) + " - " + V(R(c, 2)), 3);
  c.valeursAttendues[1] = R(c, 1) - R(c, 2);
}

void SolutionExo4(TdonneesCommunes& c) {
  AjouterSoustraction(c.zoneTexteSolution, V(R(c, 1)) + "-" + V(R(c, 2)), 20, 1);
}

// ---------------------------------------------------------------- 5 : calculs avec des durées

struct TquestionDuree {
  double largeur, hauteur;  // du cadre
  // A null entry marks an unused line.
  const char* lignes[4];    // lignes 2 à 5 de l'énoncé
  // A time of day counts from midnight: 23 h 16 min is 23 * 3600 + 16 * 60 = 83760.
  double attendue;          // en secondes
  const char* solution[2];  // lignes 2,5 et 4 de la solution
};

const TquestionDuree questionsDurees[3] = {
    {33, 4.5,
     {"Une émission de télévision commence à", "20 h 55 et se termine à 22 h 15.", "Calculer sa durée.", nullptr},
     4800,
     {"5 min + 1 h + 15 min = 1 h 20 min", "L'émission dure 1 h 20 min."}},
    {31.5, 5.5,
     {"   Après prolongations et tirs aux buts,", "un match de football a duré 2 h 31 min.",
      "Il a commencé à 20 h 45.", "A quelle heure s'est$-il terminé ?"},
     83760,
     {"20 h 45 min + 2 h 31 min = 22 h + 76 min = 23 h 16 min", "Le match s'est terminé à 23 h 16."}},
    {34, 5.5,
     {"Jean$-Pierre doit arriver à Nantes à 9 h 20.", "Le trajet depuis Toulouse dure 5 h 45 min.",
      "A quelle heure, au plus tard, doit$-il partir", "de Toulouse ?"},
     12900,
     {"Pour soustraire 5 h 45 min, on peut soustraire 6 h et rajouter 15 min :",
      "Jean$-Pierre doit partir au plus tard de Toulouse à 3 h 35."}},
};

const TquestionDuree& QuestionDuree(const TdonneesCommunes& c) {
  // Question 1 is row 0, and a number outside 1 to 3 falls back to that row, which keeps the index
  // within the table. Statement and solution share this lookup and so stay on the same problem.
  return questionsDurees[c.question >= 1 && c.question <= 3 ? c.question - 1 : 0];
}

void EnonceExo5(TdonneesCommunes& c) {
  const TquestionDuree& q = QuestionDuree(c);
  c.nbQuestions = 3;
  UnChampReponse(c, typeReponseDuree);
  c.baremeQuestion = 2;
  c.titreExercice = "Calculs avec des durées";
  c.coursARevoir = 0;
  EncadrerEnonce(c, q.largeur, q.hauteur);
  for (int i = 0; i < 4; ++i)
    if (q.lignes[i]) EcrireEnonce(c, q.lignes[i], 2 + i);
  c.valeursAttendues[1] = q.attendue;
}

void SolutionExo5(TdonneesCommunes& c) {
  const TquestionDuree& q = QuestionDuree(c);
  EcrireSolution(c, q.solution[0], 2.5);
  EcrireSolution(c, q.solution[1], 4);
}

// ---------------------------------------------------------------- 6 à 9 : calcul mental

// Une ligne par question, une colonne par série (exercices 6 à 9) ; la
// question porte ses deux blancs de tête, la question 10 attend des secondes.
const TcalculMental calculsMentaux[10][4] = {
    {{"  9,6 + 7,4", "9,6 + 7,4 = 17.", 17},
     {"  17,5 + 2,5", "17,5 + 2,5 = 20.", 20},
     {"  0,36 + 1,34", "0,36 + 1,34 = 1,7.", 1.7},
     {"  23,4 + 23,4", "23,4 + 23,4 = 46,8.", 46.8}},
    {{"  11 - 7,4", "11 - 7,4 = 3,6.", 3.6},
     {"  17,5 - 9,9", "17,5 - 9,9 = 7,6.", 7.6},
     {"  3,47 - 1,17", "3,47 - 1,17 = 2,3.", 2.3},
     {"  140 - 5,9", "140 - 5,9 = 134,1.", 134.1}},
    {{"  41,6 + 9,9", "41,6 + 9,9 = 51,5.", 51.5},
     {"  17,5 + 1,9", "17,5 + 1,9 = 19,4.", 19.4},
     {"  0,44 + 0,55 + 0,01", "0,44 + 0,55 + 0,01 = 1.", 1},
     {"  3,2 + 5,02", "3,2 + 5,02 = 8,22.", 8.22}},
    {{"  3 - 0,45", "3 - 0,45 = 2,55.", 2.55},
     {"  12 - 3,2", "12 - 3,2 = 8,8.", 8.8},
     {"  7,61 - 4,6", "7,61 - 4,6 = 3,01.", 3.01},
     {"  100 - 1,1", "100 - 1,1 = 98,9.", 98.9}},
    {{"  3,1 + 0,19", "3,1 + 0,19 = 3,29.", 3.29},
     {"  0,7 + 0,3 + 17,5", "0,7 + 0,3 + 17,5 = 1 + 17,5 = 18,5.", 18.5},
     {"  7,35 + 7,65 + 5", "7,35 + 7,65 + 5 = 15 + 5 = 20.", 20},
     {"  3,21 + 2,13 + 1,32", "3,21 + 2,13 + 1,32 = 6,66.", 6.66}},
    {{"  15 - 5,8", "15 - 5,8 = 9,2.", 9.2},
     {"  11,22 - 0,32", "11,22 - 0,32 = 10,9.", 10.9},
     {"  7,51 - 5,71", "7,51 - 5,71 = 1,8.", 1.8},
     {"  7,1 - 0,99", "7,1 - 0,99 = 6,11.", 6.11}},
    {{"  8,1 + 13 + 1,9", "8,1 + 13 + 1,9 = 10 + 13 = 23.", 23},
     {"  1,8 + 4,5 + 2,2 + 4,5", "1,8 + 4,5 + 2,2 + 4,5 = 4 + 9 = 13.", 13},
     {"  0,35 + 5,9 + 0,65", "0,35 + 5,9 + 0,65 = 1 + 5,9 = 6,9.", 6.9},
     {"  1,45 + 7,1 + 1,45", "1,45 + 7,1 + 1,45 = 10.", 10}},
    {{"  9 + x = 15", "x = 15 - 9 = 6      Vérification :  9 + 6 = 15.", 6},
     {"  1,5 + x = 6", "x = 6 - 1,5 = 4,5      Vérification :  1,5 + 4,5 = 6.", 4.5},
     {"  37 + x = 53", "x = 53 - 37 = 16      Vérification :  37 + 16 = 53.", 16},
     {"  15 + x = 56", "x = 56 - 15 = 41      Vérification :  15 + 41 = 56.", 41}},
    {{"  19 - x = 11", "x = 19 - 11 = 8      Vérification :  19 - 8 = 11.", 8},
     {"  11,7 - x = 9", "x = 11,7 - 9 = 2,7      Vérification :  11,7 - 2,7 = 9.", 2.7},
     {"  10 - x = 0,9", "x = 10 - 0,9 = 9,1      Vérification :  10 - 9,1 = 0,9.", 9.1},
     {"  55 - x = 33", "x = 55 - 33 = 22      Vérification :  55 - 22 = 33.", 22}},
    {{"  9 h 17 et 11 h 13", "La durée est 1 h 56 min   (2 h - 4 min).", 6960},
     {"  12 h 15 et 15 h 12", "La durée est 2 h 57 min   (3 h - 3 min).", 10620},
     {"  23 h 15 et 0 h 45", "La durée est 1 h 30 min   (45 min + 45 min).", 5400},
     {"  7 h 40 et 19 h 20", "La durée est 11 h 40 min   (12 h - 20 min).", 42000}},
};

// Le cadre, la consigne et le temps : questions 1 à 7, 8 et 9, 10.
const TformeCalculMental formesCalculMental[3] = {
    {20, "Calculer mentalement :", 20, typeReponseDecimal},
    {25, "Trouver le nombre x inconnu :", 25, typeReponseDecimal},
    {21, "Calculer la durée entre :", 30, typeReponseDuree},
};
// Indexed by question from 0: question 8 is entry 7 and takes form 1, question 10 is entry 9 and
// takes form 2. It must follow the row order of calculsMentaux, since form 2 asks for a duration
// and the last row holds seconds (1 h 56 min is 6960).
const unsigned char formesQuestions[10] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 2};

// Exercise 6 is column 0 of the table and exercise 9 column 3. The flag is false because the
// questions carry their own leading blanks and would otherwise be padded again. The title ends
// with a blank because the series number is appended to it.
const TserieCalculMental serieAdditions = {
    6, 10, calculsMentaux, formesCalculMental, formesQuestions, false, "Addition, soustraction, calcul mental, série "};

// Une routine pour les quatre séries.
void EnonceExo6(TdonneesCommunes& c) { PoserSerieCalculMental(c, serieAdditions); }

const TexerciceChapitre lignes[] = {
    {3, 3, EnonceExo3, nullptr, SolutionExo3},
    {4, 4, EnonceExo4, nullptr, SolutionExo4},
    {5, 5, EnonceExo5, nullptr, SolutionExo5},
    {6, 9, EnonceExo6},
};

}  // namespace

// A const object at namespace scope is local to its file unless a declaration seen earlier makes
// it extern, so other files reach this group through a header included above.
const TgroupeExercices exercicesAdditionSoustraction = lignes;
