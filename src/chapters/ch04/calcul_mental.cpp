// Chapitre 4, « Calcul mental » : quatre séries chronométrées de dix questions
// (calculer une expression, puis résoudre une équation simple), une table par série.
#include <string>

#include "chapters/ch04/exo5ch04.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/nombres.h"

namespace {

struct TcalculMental {
  const char* enonce;  // ligne 3,5
  // The number compared with the pupil's answer. It is written with a point here, while the texts
  // use a comma: 1.3 for "1,3".
  double attendu;
  const char* solution;         // ligne 2,5
  // Rows that give only three values leave this null, and SolutionExo187 then writes a single
  // line.
  const char* suite = nullptr;  // ligne 4, quand la solution a deux lignes
};

// First index the series, second the question. In each series the first four rows compute A and
// the next six look for x; EnonceExo187 relies on this split to choose its instruction, so a row
// cannot change group without changing that test.
const TcalculMental series187[4][10] = {
    {
        {"A = 2 x + 3  avec  x = 7", 17, "A = 2 $* 7 + 3 = 14 + 3 = 17"},
        {"A = 3 (x + 8)  avec  x = 12", 60, "A = 3 (12 + 8) = 3 $* 20 = 60"},
        {"A = $Fx + 3;   7;  avec x = 60", 9, "A = $F60 + 3;    7; = $F63; 7; = 9"},
        {"A = 100 - 2 x  avec  x = 15", 70, "A = 100 - 2 $* 15 = 100 - 30 = 70"},
        {"42 : x = 6", 7, "x = 42 : 6 = 7"},
        {"30 - x = 6", 24, "x = 30 - 6 = 24"},
        {"$Fx;8; = 9", 72, "x = 9 $* 8 = 72"},
        {"x - 11 = 13", 24, "x = 13 + 11 = 24"},
        {"17 + x = 30", 13, "x = 30 - 17 = 13"},
        {"4 x = 24", 6, "x = 24 / 4 = 6"},
    },
    {
        {"A = $Fx + 7;   2;  avec  x = 3", 5, "A = $F3 + 7;   2; = $F10; 2; = 5"},
        {"A = (x + 1)(x - 1)  avec  x = 8", 63, "A = (8 + 1)(8 - 1) = 9 $* 7 = 63"},
        {"A = 100 - (x - 8)  avec  x = 9", 99, "A = 100 - (9 - 8) = 100 - 1 = 99"},
        {"A = 10 - (2 - x)  avec  x = 5", 13, "A = 10 - (2 - 5) = 10 - (-3) = 10 + 3 = 13"},
        {"17 : x = 1,7", 10, "x = 17 : 1,7 = 10"},
        {"2 x + 5 x = 21", 3, "7 x = 21      x = 21 : 7 = 3"},
        {"x + x = 22", 11, "2 x = 22      x = 22 : 2 = 11"},
        {"3 x - x = 30", 15, "2 x = 30      x = 30 : 2 = 15"},
        {"30 - x = 19", 11, "x = 30 - 19 = 11"},
        {"$F x;11; = 8", 88, "x = 8 $* 11 = 88"},
    },
    {
        {"A = 20 - 2 x  avec  x = 7", 6, "A = 20 - 2 $* 7 = 20 - 14 = 6"},
        {"A = x (x + 1)  avec  x = 8", 72, "A = 8 (8 + 1) = 8 $* 9 = 72"},
        {"A = $Fx - 7;   7;  avec  x = 42", 5, "A = $F42 - 7;    7; = $F35; 7; = 5"},
        {"A = 11 x - x  avec  x = 17", 170, "A = 10 x = 10 $* 17 = 170"},
        {"8 x = 56", 7, "x = 56 : 8 = 7"},
        {"2,3 x = 23", 10, "x = 23 : 2,3 = 10"},
        {"x - 1,7 = 3,3", 5, "x = 1,7 + 3,3 = 5"},
        {"$Fx;9; = 7", 63, "x = 7 $* 9 = 63"},
        {"x + 3,1 = 5,1", 2, "x = 5,1 - 3,1 = 2"},
        {"3 x + x = 20", 5, "4x = 20", "x = 20 : 4 = 5"},
    },
    {
        {"A = $F20 - x;    3;  avec  x = 2", 6, "A = $F20 - 2;    3; = $F18; 3; = 6"},
        {"A = 7 (x - 7)  avec  x = 12", 35, "A = 7 (12 - 7) = 7 $* 5 = 35"},
        {"A = 3 (x - 99)  avec  x = 103", 12, "A = 3 (103 - 99) = 3 $* 4 = 12"},
        {"A = $F x;0,1;  avec  x = 7", 70, "A = $F 7;0,1; = $F70; 1; = 70"},
        {"x + 3 = 11", 8, "x = 11 - 3 = 8"},
        {"$F x;0,1; = 13", 1.3, "x = 13 $* 0,1 = 1,3"},
        {"x + x + x = 27", 9, "3 x = 27", "x = 27 : 3 = 9"},
        {"12 x - 2 x = 23", 2.3, "10 x = 23", "x = 23 : 10 = 2,3"},
        {"7 x + 13 x = 40", 2, "20 x = 40", "x = 40 : 20 = 2"},
        {"x + 2 x + 3 x = 60", 10, "6 x = 60", "x = 60 : 6 = 10"},
    },
};

// La série du nœud (187 à 190) ; la question dans la série.
const TcalculMental& CalculDuNoeud(const TdonneesCommunes& c) {
  // Both numbers count from 1: exercise 187 gives series 1 and exercise 190 gives series 4. The
  // inner call picks the series and the outer one picks the question in it. The reference returned
  // points into the static table, so it stays valid.
  return LigneDeTable(LigneDeTable(series187, c.exercice - 186), c.question);
}

// Writes the calculation under the instruction and records its result, both from the same row.
void PoserCalculExo187(TdonneesCommunes& c, const TcalculMental& q) {
  EcrireEnonce(c, q.enonce, 3.5);
  c.valeursAttendues[1] = q.attendu;
}

// One function for the four series. It sets up the timed mode, then an instruction that depends on
// the question number, then the calculation and its single answer field.
void EnonceExo187(TdonneesCommunes& c) {
  c.modeReponse = modeReponseCalculMental;
  c.nbQuestions = 10;
  c.questionChronometree = true;
  c.attenteChrono = 0;
  c.dureeChrono = 20;
  // The same subtraction as in CalculDuNoeud, so the number in the title is that of the table
  // used: 189 shows series 3.
  c.titreExercice = "Calcul mental, série " + ReelEnTexte(c.exercice - 186);
  // D'abord des expressions à calculer, puis des équations.
  if (c.question <= 4) {
    // Questions 1 to 4, the rows whose text begins with "A =".
    EncadrerEnonce(c, 30, 4);
    EcrireEnonce(c, "Calculer mentalement le nombre A.", 2);
  } else {
    // Questions 5 to 10. The frame is wider because the instruction is longer.
    EncadrerEnonce(c, 40, 4);
    EcrireEnonce(c, "Calculer mentalement le nombre x sachant que :", 2);
  }
  PoserCalculExo187(c, CalculDuNoeud(c));
  UnChampReponse(c, typeReponseDecimal);
}

// Finds the row again from the exercise and question numbers, so nothing has to be kept between
// the statement and the solution.
void SolutionExo187(TdonneesCommunes& c) {
  const TcalculMental& q = CalculDuNoeud(c);
  EcrireSolution(c, q.solution, 2.5);
  // Used when the equation must first be reduced: "4x = 20" on the first line, then "x = 20 : 4 =
  // 5" below it.
  if (q.suite) EcrireSolution(c, q.suite, 4);
}

// One row for the four exercises, since CalculDuNoeud tells them apart.
const TexerciceChapitre lignes[] = {
    {187, 190, EnonceExo187, nullptr, SolutionExo187},
};

}  // namespace

const TgroupeExercices exercicesCalculMentalCh04 = lignes;
