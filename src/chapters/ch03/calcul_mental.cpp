// Chapitre 3 : « Calcul mental », séries 1 à 4 (155 à 158) : vingt questions
// de 20 secondes, dont les trois dernières demandent une distance.
#include <string>

#include "chapters/ch03/exo5ch03.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/nombres.h"

namespace {

// Questions 1 to 17 are calculations and the last three are distances. Both constants size the
// arrays below and give the question total, so a change here requires the same change in every
// series.
constexpr int nbCalculs = 17;
constexpr int nbDistances = 3;

struct TdistanceMentale {
  // The two abscissas in the order they are shown, which need not be ascending;
  // PoserDistanceExo155 sorts them.
  double a, b;
};

struct TserieMentale {
  // The number of entries must be exactly nbCalculs. Extra ones do not compile, but missing ones
  // would silently become empty entries.
  TcalculLigne calculs[nbCalculs];
  TdistanceMentale distances[nbDistances];
};

// One block per exercise, from 155 to 158. The texts use a decimal comma and the values a C++
// decimal point, as in "-7,4" and -7.4, and nothing ties them together except careful editing.
// Several sums contain terms that cancel or group neatly: in (-8,3) + (+7) + (+8,3) the opposites
// vanish and 7 is left.
constexpr TserieMentale series[] = {
    {{
         {"(-3) + (+11)", 8, "A = (-3) + (+11) = +8"},
         {"(-17) + (-3)", -20, "A = (-17) + (-3) = -20"},
         {"(-4) + (+9)", 5, "A = (-4) + (+9) = +5"},
         {"(-8,3) + (+7) + (+8,3)", 7, "A = (-8,3) + (+7) + (+8,3) = +7"},
         {"(-6,2) + (+3,2)", -3, "A = (-6,2) + (+3,2) = -3"},
         {"(+8,1) + (+8,9)", 17, "A = (+8,1) + (+8,9) = +17"},
         {"(-99) + (-2)", -101, "A = (-99) + (-2) = -101"},
         {"(-50) + (-13) + (-50)", -113, "A = (-50) + (-13) + (-50) = -113"},
         {"(+20) + (+30) + (+50)", 100, "A = (+20) + (+30) + (+50) = +100"},
         {"(+4,93) + (-1,5) + (-2,93)", 0.5, "A = (+4,93) + (-1,5) + (-2,93) = (+2) + (-1,5) = +0,5"},
         {"10 - 25", -15, "A = 10 - 25 = -15"},
         {"-7 - 14", -21, "A = -7 - 14 = - 21"},
         {"-10 + 3", -7, "A = -10 + 3 = - 7"},
         {"10 - (- 8)", 18, "A = 10 - (- 8) = 10 + 8 = 18"},
         {"- 8 + 14", 6, "A = - 8 + 14 = 6"},
         {"-3 - (- 6)", 3, "A = -3 - (- 6) = -3 + 6 = 3"},
         {"100 - (2 - 10)", 108, "A = 100 - (2 - 10) = 100 - (- 8) = 100 + 8 = 108"},
     },
     {{-12, 7}, {-20, -50}, {3, -40}}},
    {{
         {"(+13) + (-9)", 4, "A = (+13) + (-9) = +4"},
         {"(-9) + (-13)", -22, "A = (-9) + (-13) = -22"},
         {"(-11) + (+4)", -7, "A = (-11) + (+4) = -7"},
         {"(-3,5) + (-6,5) + (+21)", 11, "A = (-3,5) + (-6,5) + (+21) = (-10) + (+21) = +11"},
         {"(+8) + (-0,99) + (-0,01)", 7, "A = (+8) + (-0,99) + (-0,01) = (+8) + (-1) = +7"},
         {"(-7,5) + (+0,1)", -7.4, "A = (-7,5) + (+0,1) = -7,4"},
         {"(-4) + (-11) + (-16)", -31, "A = (-4) + (-11) + (-16) = -31"},
         {"(+2001) + (-1999)", 2, "A = (+2001) + (-1999) = +2"},
         {"(-7,5) + (-0,1)", -7.6, "A = (-7,5) + (-0,1) = -7,6"},
         {"(+5,37) + (-15) + (-2,37)", -12, "A = (+5,37) + (-15) + (-2,37) = (+3) + (-15) = -12"},
         {"-11 -14", -25, "A = -11 -14 = -25"},
         {"- 8 - (-10)", 2, "A = - 8 - (-10) = - 8 + 10 = 2"},
         {"- 3,8 + 0,8", -3, "A = - 3,8 + 0,8 = - 3"},
         {"17 - 19", -2, "A = 17 - 19 = - 2"},
         {"-118 + 1", -117, "A = -118 + 1 = -117"},
         {"18 - (20 - 1)", -1, "A = 18 - (20 -1) = 18 - 19 = -1"},
         {"5 - (4 - 6)", 7, "A = 5 - (4 - 6) = 5 - (- 2) = 5 + 2 = 7"},
     },
     {{9, -4}, {20, 4}, {-13, -11}}},
    {{
         {"(-4) + (+10)", 6, "A = (-4) + (+10) = +6"},
         {"(-7) + (-19)", -26, "A = (-7) + (-19) = -26"},
         {"(-100) + (+3)", -97, "A = (-100) + (+3) = -97"},
         {"(-6,7) + (+3,4) + (+6,7)", 3.4, "A = (-6,7) + (+3,4) + (6,7) = +3,4"},
         {"(-8,9) + (+11,9)", 3, "A = (-8,9) + (11,9) = +3"},
         {"(-6) + (+5,9)", -0.1, "A = (-6) + (+5,9) = -0,1"},
         {"(-3,7) + (-7)", -10.7, "A = (-3,7) + (-7) = -10,7"},
         {"(+1,01) + (-0,1)", 0.91, "A = (+1,01) + (-0,1) = +0,91"},
         {"(-7) + (-7) + (-7) + (-7)", -28, "A = (-7) + (-7) + (-7) + (-7) = -28"},
         {"(-1) + (+2) + (-3) + (+4)", 2, "A = (-1) + (+2) + (-3) + (+4) = +2"},
         {"3 - 17", -14, "A = 3 - 17 = -14"},
         {"18 - 10 - 4", 4, "A = 18 - 10 - 4 = 18 - 14 = 4"},
         {"-10 + 6 - 2", -6, "A = -10 + 6 - 2 = -12 + 6 = - 6"},
         {"-3 - 5 + 7", -1, "A = - 3 - 5 + 7 = - 8 + 7 = -1"},
         {"8 - (4 - 1)", 5, "A = 8 - (4 - 1) = 8 - 3 = 5"},
         {"- (4 - 3) + 10", 9, "A = - (4 - 3) + 10 = -1 + 10 = 9"},
         {"17 - (- 4)", 21, "A = 17 - (- 4) = 17 + 4 = 21"},
     },
     {{-8, 18}, {-13, 13}, {-44, -55}}},
    {{
         {"(-9) + (-7)", -16, "A = (-9) + (-7) = -16"},
         {"(-1,05) + (+1,5)", 0.45, "A = (-1,05) + (+1,5) = +0,45"},
         {"(-8,2) + (+0,2)", -8, "A = (-8,2) + (+0,2) = -8"},
         {"(-7,9) + (+0,1)", -7.8, "A = (-7,9) + (+0,1) = -7,8"},
         {"(-9) + (-9) + (-9)", -27, "A = (-9) + (-9) + (-9) = -27"},
         {"(-43) + (+45)", 2, "A = (-43) + (+45) = +2"},
         {"(-405) + (+404)", -1, "A = (-405) + (+404) = -1"},
         {"(+0,1) + (-7,2)", -7.1, "A = (+0,1) + (-7,2) = -7,1"},
         {"(+3,2) + (+11) + (-4) + (-3,2)", 7, "A = (+3,2) + (+11) + (-4) + (-3,2) = (+11) + (-4) = +7"},
         {"(+7,43) + (-9,43) + (-202)", -204, "A = (+7,43) + (-9,43) + (-202) = (-2) + (-202) = -204"},
         {"-11 -9", -20, "A = -11 - 9 = - 20"},
         {"-7 - 3 - 5", -15, "A = - 7 - 3 - 5 = -15"},
         {"- (7 - 2 - 1)", -4, "A = - (7 - 2 - 1) = - (7 - 3) = - 4"},
         {"8 - (- 4) - (+ 2)", 10, "A = 8 - (- 4) - (+ 2) = 8 + 4 - 2 = 10"},
         {"50 - (8 - 7)", 49, "A = 50 - (8 - 7) = 50 - 1 = 49"},
         {"- (80 - 1) + 80", 1, "A = - (80 - 1) + 80 = - 79 + 80 = 1"},
         {"- 8 - 14 + 10", -12, "A = - 8 - 14 + 10 = - 22 + 10 = -12"},
     },
     {{23, -7}, {-43, -49}, {50, -40}}},
};

// The statement and the solution both go through this function, so they read the same series for a
// given exercise.
const TserieMentale& SerieCourante(const TdonneesCommunes& c) {
  // Exercise 155 gives index 0 and 158 gives index 3.
  const int s = c.exercice - 155;
  // An exercise number outside the four falls back to the first series, so the index always stays
  // within the table.
  return series[s >= 0 && s < 4 ? s : 0];
}

// Sets a distance question and leaves its sorted ends in c for SolutionExo155.
void PoserDistanceExo155(TdonneesCommunes& c, double a, double b) {
  EcrireEnonce(c, "A a pour abscisse " + TermeSigne(a) + " et B a pour abscisse " + TermeSigne(b) + ".", 3);
  // Sorting first makes the difference zero or positive whatever the order of the pair. For -20
  // and -50 the maximum is -20, the minimum -50 and the distance 30.
  c.valeurMax = MaxReel(a, b);
  c.valeurMin = MinReel(a, b);
  c.valeursAttendues[1] = c.valeurMax - c.valeurMin;
}

// One function covers both kinds of question. The settings up to the title are common, and the
// rank of the question then decides the frame, the prompt and the source of the data.
void EnonceExo155(TdonneesCommunes& c) {
  c.modeReponse = modeReponseCalculMental;
  c.nbQuestions = nbCalculs + nbDistances;
  // A single decimal field is enough, since a calculation and a distance each have one number as
  // their answer.
  UnChampReponse(c, typeReponseDecimal);
  // The chronometer settings are the same for both kinds of question, so a distance gets no more
  // time than a calculation.
  c.questionChronometree = true;
  c.attenteChrono = 0;
  c.dureeChrono = 20;
  // Numbers the series from 1 to 4: exercise 157 is series 3.
  c.titreExercice = "Calcul mental, série " + ReelEnTexte(c.exercice - 154);
  const TserieMentale& s = SerieCourante(c);
  const int q = RangQuestion(c, nbCalculs + nbDistances);
  // Ranks 0 to 16 are calculations and ranks 17 to 19 are distances.
  if (q < nbCalculs) {
    EncadrerEnonce(c, 37, 3.5);
    EcrireEnonce(c, "Calculer mentalement le nombre A.", 2);
    // The last argument places the expression on row 3. Exercises 144 and 145 omit it and get row
    // 3.5.
    PoserCalculA(c, s.calculs[q].expression, s.calculs[q].valeur, 3);  // PoserCalculExo155
  } else {
    EncadrerEnonce(c, 45, 3.5);
    EcrireEnonce(c, "Calculer mentalement la distance AB sachant que :", 2);
    // Subtracting nbCalculs brings the rank back to 0, 1 or 2. Rank 18, the nineteenth question,
    // reads distances[1].
    PoserDistanceExo155(c, s.distances[q - nbCalculs].a, s.distances[q - nbCalculs].b);
  }
}

void SolutionExo155(TdonneesCommunes& c) {
  // The rank is worked out again with the same total as in EnonceExo155. With another total, the
  // solution could describe a different question.
  const int q = RangQuestion(c, nbCalculs + nbDistances);
  // For a calculation the solution is a ready-made line of the table, so the function ends here
  // and the distance part below is not reached.
  if (q < nbCalculs) return EcrireSolution(c, SerieCourante(c).calculs[q].solution, 2.5);
  // Le résultat sans signe devant, à la différence de 147 et 148.
  EcrireSolution(c, LigneDistanceAB(c.valeurMax, c.valeurMin) + ReelEnTexteVirgule(c.valeurMax - c.valeurMin), 2.5);
}

// The four series share one row, and SerieCourante tells them apart by the exercise number.
const TexerciceChapitre lignes[] = {
    {155, 158, EnonceExo155, nullptr, SolutionExo155},
};

}  // namespace

const TgroupeExercices exercicesCalculMentalCh03 = lignes;
