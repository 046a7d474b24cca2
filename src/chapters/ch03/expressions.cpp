// Chapitre 3 : « Distance sur une droite graduée » (147, 148) et « Calcul
// d'une expression » (150 à 153).
#include <string>

#include "chapters/ch03/exo5ch03.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"

namespace {

// ---------------------------------------------------------------- distance

struct TdistanceAB {
  // Graduation numbers, counted from 1 at the left end, not abscissas.
  int graduationA, graduationB;
  // The step between two graduations and the value of graduation 1: with step 1 and origin -8,
  // graduation 5 is worth -4 and graduation 11 is worth 2.
  double pas, origine;
};

// Stores the question in the zone, where SolutionExo147 reads A and B back. Slot 2 of valeurs,
// elsewhere a graduation whose label stays visible, holds B here; the line is placed with
// deuxEtiquettes false.
void ReglerGraduationExo147(TdonneesCommunes& c, const TdistanceAB& d) {
  Tzone* z = c.zoneFigureEnonce;
  z->valeurs[3] = d.graduationA;
  z->valeurs[2] = d.graduationB;
  z->reels[4] = d.pas;
  z->reels[3] = d.origine;
}

// Serves 147 and 148, which differ in their table, wording and whether the line is shown. The step
// and origin go into the zone before PlacerDroiteGraduee, which is not passed them.
void EnonceExo147(TdonneesCommunes& c) {
  static constexpr TdistanceAB questions147[] = {
      {5, 11, 1, -8}, {5, 10, 1, -20}, {2, 11, 3, -20}, {1, 12, 0.1, -2}, {5, 13, 0.5, -4}};
  static constexpr TdistanceAB questions148[] = {
      {5, 14, 0.5, -5}, {1, 12, 10, -100}, {2, 15, 0.1, -1}, {1, 7, 0.2, -3}, {5, 16, 0.4, -4}};
  const bool cachee = c.exercice == 148;
  c.nbQuestions = 5;
  UnChampReponse(c, typeReponseNombre);
  c.coursARevoir = 1027;
  // The rank indexes the array directly, so both tables need the five rows announced in
  // nbQuestions.
  const TdistanceAB& d = (cachee ? questions148 : questions147)[RangQuestion(c, 5)];
  ReglerGraduationExo147(c, d);
  // No row may use a graduation above 16; the last row of questions148 reaches exactly 16.
  PlacerDroiteGraduee(c, 16, "D", false);
  Tzone* z = c.zoneFigureEnonce;
  if (cachee) {
    // The line is hidden rather than left out, because the solution shows it again with A and B on
    // it.
    MontrerDroite(c, false);
    c.titreExercice = "Calculer une distance avec la droite non visible";
    EncadrerEnonce(c, 40, 3.5);
    EcrireEnonce(c, "Calculer la distance AB sachant que A a", 2);
    EcrireEnonce(c,
                 "pour abscisse (" + TermeSigne(ValeurGraduation(z, d.graduationA)) + ") et B a pour abscisse (" +
                     TermeSigne(ValeurGraduation(z, d.graduationB)) + ").",
                 3);
  } else {
    c.titreExercice = "Calculer une distance avec la droite visible";
    EncadrerEnonce(c, 30, 3.5);
    EcrireEnonce(c, "Calculer la distance AB à", 2);
    EcrireEnonce(c, "partir des abscisses de A et B.", 3);
  }
  // For now these two slots hold positions in the figure; SolutionExo147 later overwrites them
  // with the abscissas.
  z->reels[6] = AbscisseGraduation(z, d.graduationA);
  z->reels[7] = AbscisseGraduation(z, d.graduationB);
  AjouterPetitPoint(z, "A", clNoir, z->reels[6], 0, -0.5, -1.2);
  AjouterPetitPoint(z, "B", clNoir, z->reels[7], 0, -0.5, -1.2);
  // Counting graduations avoids subtracting two decimal abscissas: from 5 to 11 with step 1 gives
  // 6, from 1 to 12 with step 0.1 gives 1.1. The absolute value allows B to lie left of A.
  const int ecart = d.graduationB - d.graduationA;
  c.valeursAttendues[1] = (ecart < 0 ? -ecart : ecart) * d.pas;
}

void SolutionExo147(TdonneesCommunes& c) {
  if (c.exercice == 148) MontrerDroite(c, true);
  Tzone* z = c.zoneFigureEnonce;
  z->reels[6] = ValeurGraduation(z, z->valeurs[3]);
  z->reels[7] = ValeurGraduation(z, z->valeurs[2]);
  // Sorting first gives LigneDistanceAB its larger value first, whichever side A is on. With -4
  // and 2, grand is 2, petit is -4 and the line ends with 6.
  const double grand = MaxReel(z->reels[6], z->reels[7]), petit = MinReel(z->reels[6], z->reels[7]);
  EcrireSolution(c, LigneDistanceAB(grand, petit) + TermeSigne(grand - petit), 2.5);
}

// ---------------------------------------------------------------- expressions

// Une expression, sa valeur, sa largeur de cadre et les lignes de sa
// solution en 2,5 à 5,5 (nullptr : plus de ligne).
struct Texpression {
  // Written without "A = ", which PoserCalculA adds; the solution lines carry their own.
  const char* expression;
  double valeur;
  double largeurCadre;
  // Slots left out of an initialiser become nullptr. A four-line solution has no such end mark, so
  // readers must also stop at four.
  const char* solution[4];
};

// Each value is typed by hand beside its text, so change both together: 8.5 + 2 - 7 = 3.5.
constexpr Texpression expressions150[] = {
    {"(+8,5) - (-2) + (-7)",
     3.5,
     22,
     {"A = (+8,5) - (-2) + (-7)", "A = (+8,5) + (+2) + (-7)", "A = (+10,5) + (-7)", "A = +3,5"}},
    {"(-2,6) - (+4) - (-11,3)",
     4.7,
     25,
     {"A = (-2,6) - (+4) - (-11,3)", "A = (-2,6) + (-4) + (+11,3)", "A = (-6,6) + (+11,3)", "A = +4,7"}},
    {"(-8,4) - (-5,2) + (-8,6) - (+15,4)",
     -27.2,
     32,
     {"A = (-8,4) - (-5,2) + (-8,6) - (+15,4)", "A = (-8,4) + (+5,2) + (-8,6) + (-15,4)", "A = (+5,2) + (-32,4)",
      "A = -27,2"}},
};

// The solutions group terms of the same sign: -5 + 8 - 11 + 7 becomes -16 + 15 = -1.
constexpr Texpression expressions151[] = {
    {"-5 + 8 - 11 - (-7)", -1, 26, {"A = -5 + 8 - 11 - (-7)", "A = -5 + 8 + (-11) + 7", "A = -16 + 15", "A = -1"}},
    {"-9 - 13 + 7 - 15", -30, 26, {"A = -9 - 13 + 7 - 15", "A = -37 + 7", "A = -30"}},
    {"43 - (-7) - 18 - 19", 13, 26, {"A = 43 - (-7) - 18 - 19", "A = 43 +7 -18 -19", "A = 50 -37", "A = 13"}},
    {"-63 - (-13) - 8 - 1", -59, 26, {"A = -63 - (-13) - 8 - 1", "A = -63 -8 -1 +13", "A = -72 +13", "A = -59"}},
    {"-19 + 8 - (-14) - (-13)",
     16,
     26,
     {"A = -19 + 8 - (-14) - (-13)", "A = -19 +8 +14 +13", "A = -19 +35", "A = 16"}},
};

// Brackets are worked out first: 18 - (-13) + (-8) = 23. Some last lines hold two steps to stay
// within four lines.
constexpr Texpression expressions153[] = {
    {"18 - (4 - 17) + (3 - 11)",
     23,
     28,
     {"A = 18 - (4 - 17) + (3 - 11)", "A = 18 - (-13) + (-8)", "A = 18 + 13 + (-8)", "A = 31 + (-8) = 23"}},
    {"-(8 - 17) - (-3 + 10) + (-6)",
     -4,
     28,
     {"A = - (8 - 17) - (-3 + 10) + (- 6)", "A = - (- 9) - (+ 7) + (- 6)", "A = 9 + (-7) +(- 6)",
      "A = 9 + (-13) = - 4"}},
    {"100 - (-17 + 3) - (4 - 13)",
     123,
     28,
     {"A = 100 - (-17 + 3) - (4 - 13)", "A = 100 - (-14) - (- 9)", "A = 100 + 14 + 9", "A = 123"}},
    {"-17 + (3 - 11) - (-28 + 2)",
     1,
     28,
     {"A = -17 + (3 - 11) - (-28 + 2)", "A = -17 + (-8) - (- 26)", "A = -25 + 26", "A = 1"}},
    {"45 - (-7) - (-31 + 100)",
     -17,
     28,
     {"A = 45 - (-7) - (-31 + 100)", "A = 45 + 7 - (+ 69)", "A = 52 - 69", "A = - 17"}},
};

// Les trois séries « A = … » : leur table et leur nombre de questions.
struct TserieExpressions {
  int exercice;
  const Texpression* questions;
  // Must equal the length of the table, since the pointer beside it carries no size.
  int nbQuestions;
  int bareme;
  const char* titre;
  int cours;
};

// 152 has no row here because it has its own statement and solution functions.
constexpr TserieExpressions series[] = {
    {150, expressions150, 3, 1, "Calcul d'une expression avec écriture non simplifiée", 1027},
    {151, expressions151, 5, 1, "Calcul d'une expression avec écriture simplifiée", 1027},
    {153, expressions153, 5, 3, "Calcul d'une expression avec des parenthèses", 1033},
};

const TserieExpressions& SerieCourante(const TdonneesCommunes& c) {
  for (const TserieExpressions& s : series)
    if (s.exercice == c.exercice) return s;
  // Keeps the returned reference valid for any other exercise number; the table at the end sends
  // only 150, 151 and 153 this way.
  return series[0];
}

// Statement and solution both choose their row here, so the displayed steps match the question
// asked as long as the exercise and rank are unchanged.
const Texpression& ExpressionCourante(const TdonneesCommunes& c) {
  const TserieExpressions& s = SerieCourante(c);
  return s.questions[RangQuestion(c, s.nbQuestions)];
}

// EnonceExo150, 151 et 153 : « Calculer A », puis l'expression en 3,5.
void EnonceExo150(TdonneesCommunes& c) {
  const TserieExpressions& s = SerieCourante(c);
  const Texpression& k = ExpressionCourante(c);
  c.nbQuestions = s.nbQuestions;
  c.baremeQuestion = s.bareme;
  c.titreExercice = s.titre;
  c.coursARevoir = s.cours;
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, k.largeurCadre, 4);
  EcrireEnonce(c, "Calculer A", 2);
  PoserCalculA(c, k.expression, k.valeur);
}

// SolutionExo150, 151 et 153 : jusqu'à quatre lignes.
void SolutionExo150(TdonneesCommunes& c) {
  const Texpression& k = ExpressionCourante(c);
  // The bound is tested before the pointer, so a full solution is not read past its end. Lines
  // land at 2.5, 3.5, 4.5 and 5.5; a three-line solution stops at i = 3.
  for (int i = 0; i < 4 && k.solution[i]; ++i) EcrireSolution(c, k.solution[i], 2.5 + i);
}

// 152 : les valeurs de x, y (et z) à la place de l'expression ; une ligne de solution.
constexpr TcalculLigne lettres152[] = {
    {"x = 3     y = 11", -8, "x - y = 3 - 11 = -8"},
    {"x = -8     y = 7", -15, "x - y = -8 -7 = -15"},
    {"x = -2     y = -9", 7, "x - y = -2 - (-9) = -2 +9 = 7"},
    {"x = 9     y = -4", 13, "x - y = 9 - (-4) = 9 +4 = 13"},
    {"x = -8     y = -2", -6, "x - y = -8 - (-2) = -8 +2 = -6"},
    {"x = 10     y = 8     z = -12", -10, "x - y + z = 10 -8 -12 = 10 -20 = -10"},
    {"x = -3     y = -14     z = 5", 16, "x - y + z = -3 - (-14) +5 = -3 +14 +5 = -3 +19 = 16"},
    {"x = -5     y = 9     z = -4", -18, "x - y + z = -5 -9 -4 = -18"},
};

// Writes the letters' values as they are, without the "A = " that PoserCalculA would put in front.
void PoserCalculExo152(TdonneesCommunes& c, const TcalculLigne& k) {
  EcrireEnonce(c, k.expression, 3.5);
  c.valeursAttendues[1] = k.valeur;
}

void EnonceExo152(TdonneesCommunes& c) {
  c.nbQuestions = 8;
  UnChampReponse(c, typeReponseDecimal);
  c.titreExercice = "Calcul d'une expression avec des lettres";
  // Depends on the order of lettres152: five rows with x and y, then three that add z. Moving a
  // row across that boundary would put the wrong formula above its values.
  const bool troisLettres = c.question > 5;
  EncadrerEnonce(c, troisLettres ? 26 : 20, 4);
  EcrireEnonce(c, troisLettres ? "Calculer x - y + z avec" : "Calculer x - y avec", 2.5);
  PoserCalculExo152(c, lettres152[RangQuestion(c, 8)]);
}

void SolutionExo152(TdonneesCommunes& c) { EcrireSolution(c, lettres152[RangQuestion(c, 8)].solution, 2.5); }

// 150, 151 and 153 share one pair of functions, which tell them apart through c.exercice.
const TexerciceChapitre lignes[] = {
    {147, 148, EnonceExo147, nullptr, SolutionExo147},
    {150, 150, EnonceExo150, nullptr, SolutionExo150},
    {151, 151, EnonceExo150, nullptr, SolutionExo150},
    {152, 152, EnonceExo152, nullptr, SolutionExo152},
    {153, 153, EnonceExo150, nullptr, SolutionExo150},
};

}  // namespace

// The extern declaration in the header gives this constant external linkage; without it, a const
// would stay local to this file and the chapter table could not link to it.
const TgroupeExercices exercicesExpressionsCh03 = lignes;
