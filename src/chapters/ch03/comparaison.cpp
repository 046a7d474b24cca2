// Chapitre 3 : « Comparaison de nombres relatifs » (137 à 139), « Addition de
// nombres relatifs » (141, 142) et « Soustraction de deux nombres relatifs »
// (144, 145).
#include <string>

#include "chapters/ch03/exo5ch03.h"
#include "chapters/conseil_point_virgule.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/nombres.h"

namespace {

// Gives numbers their decimal comma in the sentences and choices below, while the comparisons
// themselves use the doubles.
std::string V(double x) { return ReelEnTexteVirgule(x); }

// ---------------------------------------------------------------- comparer

struct Tcomparaison {
  // The numbers to compare, then the start and step of the graduated line. In both tables a and b
  // lie a whole number of steps from the start: -2.4 and -2.6 are 6 and 4 steps of 0.1 from -3.
  double a, b, origine, pas;
};

// There are only two choices, box 1 for "less than" and box 2 for "greater than", so a question
// must not use two equal numbers.
void PoserPropositionExo137(TdonneesCommunes& c, double a, double b) {
  EcrireCase(c, 1, 1, V(a) + " < " + V(b), 1);
  EcrireCase(c, 2, 2, V(a) + " > " + V(b), 1);
}

void PoserComparaisonExo137(TdonneesCommunes& c, const Tcomparaison& k) {
  // Follows the box order of PoserPropositionExo137. For -6 and -2 the answer is box 1, for 3 and
  // -5 it is box 2.
  c.caseJuste = k.a >= k.b ? 2 : 1;
  EcrireEnonce(c, "Comparer " + V(k.a) + " et " + V(k.b) + ".", 2);
  PoserPropositionExo137(c, k.a, k.b);
  Tzone* z = c.zoneFigureEnonce;
  // Start and step are left in the zone, and the two numbers in slots 6 and 7. SolutionExo137
  // reads the numbers back from there.
  z->reels[3] = k.origine;
  z->reels[4] = k.pas;
  z->reels[6] = k.a;
  z->reels[7] = k.b;
}

// Exercises 137 and 138 share this function. They differ in their questions and title, and in
// whether the graduated line can be seen while answering.
void EnonceExo137(TdonneesCommunes& c) {
  static constexpr Tcomparaison questions137[] = {{-6, -2, -8, 1}, {3, -5, -8, 1}, {-2.4, -2.6, -3, 0.1}};
  static constexpr Tcomparaison questions138[] = {
      {-23, -27, -30, 1}, {8, -8, -10, 2}, {-7.5, -6.5, -10, 0.5}, {-6.3, -6.2, -7, 0.1}, {-7.5, -7.51, -7.6, 0.01}};
  const bool cachee = c.exercice == 138;
  c.nbQuestions = cachee ? 5 : 3;
  c.titreExercice = cachee ? "Comparer des nombres relatifs sans droite graduée"
                           : "Comparer des nombres relatifs avec une droite graduée";
  c.coursARevoir = 1025;
  PoserChoixUnique(c, 2, 30);
  EncadrerEnonce(c, 22, 2.5);
  EcrireEnonce(c, "(Sélectionner la bonne réponse avec la souris)", 4.5);
  // Each table is indexed with its own length, 5 or 3, which must also agree with nbQuestions
  // above.
  PoserComparaisonExo137(c, cachee ? questions138[RangQuestion(c, 5)] : questions137[RangQuestion(c, 3)]);
  // PlacerDroiteGraduee is not passed the start or the step, so it comes after
  // PoserComparaisonExo137 has stored them. The fifth question of 138 has a setting of its own: it
  // starts at -7.6 with a step of 0.01, and its larger number, -7.5, is ten steps along.
  PlacerDroiteGraduee(c, cachee && c.question == 5 ? 11 : 16, "B", false);
  // In 138 the line is built like the other one and then hidden, which lets the solution reveal it
  // without drawing it again.
  if (cachee) MontrerDroite(c, false);
}

void SolutionExo137(TdonneesCommunes& c) {
  // Exercise 137 already shows its line, so only 138 has something to reveal.
  if (c.exercice == 138) MontrerDroite(c, true);
  const Tzone* z = c.zoneFigureEnonce;
  const double a = z->reels[6], b = z->reels[7];
  // Explains the order by position: the greater number comes after the other. The sentence is
  // built from the stored numbers, so new questions need no new text.
  EcrireSolution(c, V(a) + " est placé " + (a >= b ? "après" : "avant") + " " + V(b) + " sur la droite graduée.",
                 2.5);
}

// ---------------------------------------------------------------- ranger

void EnonceExo139(TdonneesCommunes& c) {
  static const struct {
    // The list shown and the solution use decimal commas, while the expected answer uses points
    // and has no spaces around its semicolons.
    const char *nombres, *attendu, *solution;
  } questions[] = {
      {"-3,6 ; -1,4 ; -3,13 ; 2,4 ; 2,19 ; -8", "-8;-3.6;-3.13;-1.4;2.19;2.4",
       "-8 < -3,6 < -3,13 < -1,4 < 2,19 < 2,4"},
      {"3,4 ; -3,17 ; 3,17 ; -3,4 ; 0 ; -5,1", "-5.1;-3.4;-3.17;0;3.17;3.4", "-5,1 < -3,4 < -3,17 < 0 < 3,17 < 3,4"},
  };
  c.nbQuestions = 2;
  PoserChampLarge(c, typeReponseListe);
  EncadrerEnonce(c, 38, 3.5);
  EcrireEnonce(c, "Ranger par ordre croissant les nombres relatifs :", 2);
  ConseilPointVirgule(c, 7);
  c.titreExercice = "Ranger des nombres relatifs";
  c.coursARevoir = 1030;
  // Both lists contain negative decimals that are easy to misplace: -3,6 comes before -3,13
  // because 3,6 is greater than 3,13.
  const auto& q = questions[RangQuestion(c, 2)];
  EcrireEnonce(c, q.nombres, 3);
  c.textesAttendus[1] = q.attendu;
  c.texteSolution = q.solution;
}

// ---------------------------------------------------------------- additionner

// Une expression, sa valeur et les lignes de sa solution (nullptr : plus de ligne).
struct TcalculSomme {
  const char* expression;
  double valeur;
  // Entries with fewer than three lines leave the remaining pointers null, and SolutionExo141
  // stops at the first null.
  const char* solution[3];
};

// Covers the sign cases in turn: two positives, two negatives, then opposite signs where the
// positive, the negative or neither is larger in size. For (+14,4) + (-25,6) the sizes are
// subtracted, 25,6 - 14,4 = 11,2, and the negative sign is kept.
constexpr TcalculSomme additions141[] = {
    {"(+3,5) + (+18)",
     21.5,
     {"A = + 21,5 (on ajoute 3,5 et 18 et le résultat est positif)",
      "La somme de deux nombres positifs est positive."}},
    {"(-5) + (-28)",
     -33,
     {"A = - 33 (on ajoute 5 et 28 et le résultat est négatif)", "La somme de deux nombres négatifs est négative."}},
    {"(+34,2) + (-11,7)",
     22.5,
     {"A = + 22,5 (on soustrait 11,7 de 34,2 et le résultat est positif)",
      R"(Le nombre positif (+34,2) "pèse plus lourd" que le nombre négatif (-11,7).)",
      "Il impose donc le signe du résultat."}},
    {"(+14,4) + (-25,6)",
     -11.2,
     {"A = - 11,2 (on soustrait 14,4 de 25,6 et le résultat est négatif)",
      R"(Le nombre négatif (-25,6) "pèse plus lourd" que le nombre positif (+14,4).)",
      "Il impose donc le signe du résultat."}},
    {"(+45,3) + (-45,3)", 0, {"A = 0 (les deux nombres sont opposés)"}},
    {"(-17,7) + (+28)", 10.3, {"A = +10,3 (on soustrait 17,7 de 28 et le résultat est positif)"}},
};

// The solutions regroup the terms instead of adding from left to right. In (+8,5) + (-11) + (-7) +
// (+14) the positives make 22,5 and the negatives -18, hence 4,5.
constexpr TcalculSomme additions142[] = {
    {"(+34,5) + (-17)+(-34,5) + (-11)", -28, {"A = (-17) + (-11) = -28  ( (+34,5) + (-34,5) = 0 )"}},
    {"(+7,53) + (-8,53) + (+13)", 12, {"A = (-1) + (+13) = (+12)"}},
    {"(+8,5) + (-11) + (-7) + (+14)", 4.5, {"A = (+22,5) + (-18) = (+4,5)"}},
    {"(-8,6) + (+14,5) + (-8,9)", -3, {"A = (+14,5) + (-17,5) = -3"}},
    {"(+3,7) + (-4,02) + (+8,02)", 7.7, {"A = (+3,7) + (+4) = +7,7"}},
    {"(+2,71) + (-3,54) + (+1,89) + (-2,56)", -1.5, {"A = (+4,60) + (-6,10) = -1,5"}},
};

const TcalculSomme& AdditionCourante(const TdonneesCommunes& c) {
  // One bound serves both exercises because each table has six entries. Lengthening only one of
  // them would require separate bounds here and in EnonceExo141.
  return (c.exercice == 142 ? additions142 : additions141)[RangQuestion(c, 6)];
}

// The text and the value arrive separately and nothing checks one against the other, so they must
// agree in the table.
void PoserCalculExo141(TdonneesCommunes& c, const std::string& expression, double valeur) {
  EcrireEnonce(c, "Calculer A = " + expression, 2);
  c.valeursAttendues[1] = valeur;
}

void EnonceExo141(TdonneesCommunes& c) {
  // Separates 142, with several terms, from 141, with two. It decides the frame, the title and the
  // lesson to review, while AdditionCourante makes its own test to choose the table.
  const bool plusieurs = c.exercice == 142;
  c.nbQuestions = 6;
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, plusieurs ? 43 : 28, 2.5);
  c.titreExercice = plusieurs ? "Additions de plusieurs nombres relatifs" : "Additions de deux nombres relatifs";
  c.coursARevoir = plusieurs ? 1026 : 1031;
  const TcalculSomme& k = AdditionCourante(c);
  PoserCalculExo141(c, k.expression, k.valeur);
}

void SolutionExo141(TdonneesCommunes& c) {
  const TcalculSomme& k = AdditionCourante(c);
  // The limit of 3 is tested before the pointer is read, so an entry that uses all three lines
  // does not lead to a read beyond the array. The lines go on rows 3, 4 and 5.
  for (int i = 0; i < 3 && k.solution[i]; ++i) EcrireSolution(c, k.solution[i], 3 + i);
}

// ---------------------------------------------------------------- soustraire

constexpr TcalculLigne soustractions144[] = {
    {"(+8,7) - (+5,3)", 3.4, "A = (+8,7) - (+5,3) = (+8,7) + (-5,3) = +3,4"},
    {"(+4) - (+6,9)", -2.9, "A = (+4) - (+6,9) = (+4) + (-6,9) = -2,9"},
    {"(+7) - (-3,2)", 10.2, "A = (+7) - (-3,2) = (+7) + (+3,2) = +10,2"},
    {"(-8) - (+7,2)", -15.2, "A = (-8) - (+7,2) = (-8) + (-7,2) = -15,2"},
    {"(-7,5) - (-4)", -3.5, "A = (-7,5) - (-4) = (-7,5) + (+4) = -3,5"},
    {"(-8,3) - (-12)", 3.7, "A = (-8,3) - (-12) = (-8,3) + (+12) = +3,7"},
    {"(+8,7) - (+8,7)", 0, "A = (+8,7) - (+8,7) = (+8,7) + (-8,7) = 0"},
    {"(+6,4) - (+11,2)", -4.8, "A = (+6,4) - (+11,2) = (+6,4) + (-11,2) = -4,8"},
    {"( 0 ) - (+4,2)", -4.2, "A = ( 0 ) - (+4,2) = ( 0 ) + (-4,2) = -4,2"},
    {"(+13) - (-5,4)", 18.4, "A = (+13) - (-5,4) = (+13) + (+5,4) = +18,4"},
    {"(-7,8) - (-7,8)", 0, "A = (-7,8) - (-7,8) = (-7,8) + (+7,8) = 0"},
    {"(-3,2) - (-5,7)", 2.5, "A = (-3,2) - (-5,7) = (-3,2) + (+5,7) = +2,5"},
    {"( 0) - (-4,9)", 4.9, "A = ( 0) - (-4,9) = ( 0 ) + (+4,9) = +4,9"},
    {"(-8,6) - (-2,3)", -6.3, "A = (-8,6) - (-2,3) = (-8,6) + (+2,3) = -6,3"},
};

// Same method as in 144, but the brackets and plus signs that are not needed are dropped from the
// question. The middle step restores them: -11 - (-5,2) becomes (-11) + (+5,2) = -5,8.
constexpr TcalculLigne soustractions145[] = {
    {"-8,7 - 3", -11.7, "A = -8,7 - 3 = (-8,7) + (-3) = -11,7"},
    {"-11 - (-5,2)", -5.8, "A = -11 - (-5,2) = (-11) + (+5,2) = -5,8"},
    {"-4,7 - 7", -11.7, "A = -4,7 - 7 = (-4,7) + (-7) = -11,7"},
    {"8,5 - (-4)", 12.5, "A = 8,5 - (-4) = (+8,5) + (+4) = 12,5"},
    {"-7 - (-9,4)", 2.4, "A = -7 - (-9,4) = (-7) + (+9,4) = 2,4"},
    {"8,3 - (-8,3)", 16.6, "A = 8,3 - (-8,3) = (+8,3) + (+8,3) = 16,6"},
    {"2,7 - 11", -8.3, "A = 2,7 - 11 = (+2,7) + (-11) = -8,3"},
    {"-3,6 - 4", -7.6, "A = -3,6 - 4 = (-3,6) + (-4) = -7,6"},
};

// 144 et 145 s'écrivent de même : « Calculer A », l'expression en 3,5.
void PoserSoustraction(TdonneesCommunes& c, const TcalculLigne& k) {
  // Sets up everything 144 and 145 have in common. The callers supply the number of questions, the
  // title, the lesson and the entry.
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, 18, 4);
  EcrireEnonce(c, "Calculer A", 2);
  PoserCalculA(c, k.expression, k.valeur);
}

void EnonceExo144(TdonneesCommunes& c) {
  // The 14 appears again as the bound here and in SolutionExo144, and must match the number of
  // entries in the table.
  c.nbQuestions = 14;
  c.titreExercice = "Soustraction de deux nombres relatifs";
  c.coursARevoir = 1032;
  PoserSoustraction(c, soustractions144[RangQuestion(c, 14)]);
}

void EnonceExo145(TdonneesCommunes& c) {
  // Likewise, the 8 must stay equal in this function, in SolutionExo145 and in the length of
  // soustractions145.
  c.nbQuestions = 8;
  c.titreExercice = "Soustraction simplifiée de deux nombres relatifs";
  c.coursARevoir = 1027;
  PoserSoustraction(c, soustractions145[RangQuestion(c, 8)]);
}

// Looks the entry up again from the current question, with the same table and bound as the
// statement, so nothing has to be stored between the two.
void SolutionExo144(TdonneesCommunes& c) { EcrireSolution(c, soustractions144[RangQuestion(c, 14)].solution, 2.5); }
void SolutionExo145(TdonneesCommunes& c) { EcrireSolution(c, soustractions145[RangQuestion(c, 8)].solution, 2.5); }

// 137 and 138 share one row, as do 141 and 142, because their functions test the exercise number.
// 139 has no solution function, since its statement already fills texteSolution.
const TexerciceChapitre lignes[] = {
    {137, 138, EnonceExo137, nullptr, SolutionExo137},
    {139, 139, EnonceExo139},
    {141, 142, EnonceExo141, nullptr, SolutionExo141},
    {144, 144, EnonceExo144, nullptr, SolutionExo144},
    {145, 145, EnonceExo145, nullptr, SolutionExo145},
};

}  // namespace

const TgroupeExercices exercicesComparaisonCh03 = lignes;
