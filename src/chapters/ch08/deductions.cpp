// Chapitre 8 : « Reconnaître un parallélogramme, un rectangle, un losange,
// un carré » (326, 338 à 340). Un ou deux faits sur ABCD ; peut-on en déduire
// la nature de ABCD ? L'élève clique « Oui » ou « Non ». La solution donne la
// déduction, ou dessine un contre-exemple qui respecte les faits.
#include <cmath>
#include <string>

#include "chapters/ch08/exo5ch08.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// Yes or no questions on whether given facts are enough to name the shape of ABCD, all driven by
// one table. The statement function finds the current exercise and question, draws the figure,
// writes the facts and stores the right box in the shared data. The solution function looks up the
// same question again, then either writes the lines of the deduction or opens a second figure and
// calls the drawing function held by the question. No state is kept here between the two calls:
// both depend on the exercise and question numbers in the shared data.
constexpr unsigned char caseOui = 1;
constexpr unsigned char caseNon = 2;

// L'étiquette d'un point, à l'opposé du centre (0, 0) de la figure.
double DecalageX(double x) { return std::abs(x) < 0.5 ? -0.5 : x > 0 ? 0.3 : -1.3; }
// The test near zero comes first, otherwise a point on the axis would be treated as one below it.
// So y = 0 gives -0.6, y = 2 gives -1.2 and y = -2 gives 0.1.
double DecalageY(double y) { return std::abs(y) < 0.5 ? -0.6 : y > 0 ? -1.2 : 0.1; }

// The label offsets suppose a figure laid out around (0, 0), so coordinates added to the table or
// to a counter-example should keep to that.
void PetitPoint(Tzone* z, const char* nom, double x, double y) {
  AjouterPetitPoint(z, nom, clNoir, x, y, DecalageX(x), DecalageY(y));
}

// Each string is cut into two names of one letter: "AB" joins A to B. A point with a longer name
// cannot be used here, and both ends must have been created before.
void Segments(Tzone* z, std::initializer_list<const char*> segments) {
  for (const char* s : segments) AjouterSegment(z, std::string(1, s[0]), std::string(1, s[1]), clNoir);
}
void Cotes(Tzone* z) { Segments(z, {"AB", "BC", "CD", "DA"}); }
void CotesEtDiagonales(Tzone* z) { Segments(z, {"AB", "BC", "CD", "DA", "AC", "BD"}); }

// Le point O commun aux diagonales, sans carré.
void IntersectionDiagonales(Tzone* z) {
  // O is obtained from full lines, found by their names "(AC)" and "(BD)". They are hidden and not
  // removed, since O is defined on them. A, B, C and D must exist before the call.
  AjouterDroite(z, "A", "C", clNoir, styleTraitPlein, 1);
  AjouterDroite(z, "B", "D", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "(AC)");
  CacherObjet(z, "(BD)");
  AjouterIntersection(z, "O", "(AC)", "(BD)", 0.4, 0.1, clNoir);
  ChangerEpaisseur(z, "O", 0);
}

void QuatrePoints(Tzone* z, double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd) {
  PetitPoint(z, "A", xa, ya);
  PetitPoint(z, "B", xb, yb);
  PetitPoint(z, "C", xc, yc);
  PetitPoint(z, "D", xd, yd);
}

// Two segments given the same type of mark are shown as equal. Each mark in a figure takes its own
// name, m1, m2 and so on.
void Codage(Tzone* z, const char* nom, const char* a, const char* b, int type) {
  AjouterCodageSegment(z, nom, a, b, 0.4, clNoir, type);
}

// ---------------------------------------------------------------- contre-exemples

// Un trapèze isocèle : AD = BC et (AB) // (DC).
void TrapezeExo326(Tzone* z) {
  // AD and BC both measure the square root of 17, about 4.12, and (AB) is parallel to (DC), as the
  // question says. But AB = 6 and DC = 8, so this is no parallelogram.
  QuatrePoints(z, -3, 2, 3, 2, 4, -2, -4, -2);
  Cotes(z);
  Codage(z, "m1", "A", "D", codageSegmentDouble);
  Codage(z, "m2", "B", "C", codageSegmentDouble);
}

// Le même trapèze : [AC] et [BD] se coupent en O.
void DiagonalesExo326(Tzone* z) {
  // The diagonals meet at about (0, 0.29), at 3/7 of [AC] from A. O is therefore not the midpoint,
  // which is what the facts leave open.
  QuatrePoints(z, -3, 2, 3, 2, 4, -2, -4, -2);
  IntersectionDiagonales(z);
  CotesEtDiagonales(z);
}

// Diagonales de même longueur, sans être un rectangle.
void DiagonalesEgalesExo338(Tzone* z) {
  // AC runs from y = 2 to y = -3 and BD from x = 2 to x = -3, so both measure 5. They cross at (0,
  // 0), which is the middle of neither.
  QuatrePoints(z, 0, 2, 2, 0, 0, -3, -3, 0);
  IntersectionDiagonales(z);
  CotesEtDiagonales(z);
}

// Un cerf-volant : (AC) médiatrice de [BD].
void CerfVolantExo339(Tzone* z) {
  // AB = AD = 5, whereas CB = CD is about 4.24: the four sides are not equal.
  QuatrePoints(z, 0, 4, 3, 0, 0, -3, -3, 0);
  IntersectionDiagonales(z);
  CotesEtDiagonales(z);
}

// Un trapèze isocèle de trois côtés égaux : DA = AB = BC = 4.
void TrapezeExo339(Tzone* z) {
  PetitPoint(z, "A", -2, 2);
  PetitPoint(z, "B", 2, 2);
  // C is the image of A turned about B, and D the image of B turned about A, so BC and DA keep the
  // length AB = 4. Opposite angles of 110° make the figure symmetric, with C near (3.37, -1.76)
  // and D near (-3.37, -1.76). (DC) is thus parallel to (AB), but DC is about 6.74.
  AjouterRotation(z, "C", "B", "A", 110, 0.3, 0.1, clNoir);
  AjouterRotation(z, "D", "A", "B", -110, -1.3, 0.1, clNoir);
  ChangerEpaisseur(z, "C", 0);
  ChangerEpaisseur(z, "D", 0);
  Codage(z, "m1", "D", "A", codageSegmentDouble);
  Codage(z, "m2", "A", "B", codageSegmentDouble);
  Codage(z, "m3", "B", "C", codageSegmentDouble);
  CotesEtDiagonales(z);
}

// Un parallélogramme qui n'est pas un losange.
void ParallelogrammeExo339(Tzone* z) {
  // Here AB = DC = 5 and both diagonals have (0, 0) as midpoint, but AD is about 4.12.
  QuatrePoints(z, -2, 2, 3, 2, 2, -2, -3, -2);
  IntersectionDiagonales(z);
  // The marks name O, so they come after the call that creates it. Two types are needed because
  // the halves differ from one diagonal to the other: OB is about 3.61 and OA about 2.83.
  Codage(z, "m1", "D", "O", codageSegmentDouble);
  Codage(z, "m2", "O", "B", codageSegmentDouble);
  Codage(z, "m3", "A", "O", codageSegmentSimple);
  Codage(z, "m4", "O", "C", codageSegmentSimple);
  CotesEtDiagonales(z);
}

// Un losange qui n'est pas un carré.
void LosangeExo340(Tzone* z) {
  // The four sides measure 5 and the diagonals are perpendicular, but AC = 6 and BD = 8.
  QuatrePoints(z, 0, 3, 4, 0, 0, -3, -4, 0);
  CotesEtDiagonales(z);
}

// Un cerf-volant à deux angles droits, en B et en D (B symétrique de D par rapport à (AC)).
void CerfVolantExo340(Tzone* z) {
  // [DA] is vertical and 3 long, [DC] horizontal and 8 long, so the angle at D is right.
  // Reflecting D in (AC) carries this angle and both lengths over to B, near (-2.03, 3.26): all
  // the facts hold, yet AB = 3 and BC = 8.
  PetitPoint(z, "A", -4, 1);
  PetitPoint(z, "D", -4, -2);
  PetitPoint(z, "C", 4, -2);
  AjouterDroite(z, "A", "C", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "(AC)");
  AjouterSymetriqueAxial(z, "B", "(AC)", "D", -0.5, -1.2, clNoir);
  ChangerEpaisseur(z, "B", 0);
  Segments(z, {"AB", "BC", "CD", "DA", "AC"});
  // The vertex of the right angle is the first point given, here D, then B.
  AjouterAngleDroit(z, "m1", "D", "C", "A", 0.7, clNoir, 0);
  AjouterAngleDroit(z, "m2", "B", "C", "A", 0.7, clNoir, 0);
  Codage(z, "m3", "B", "C", codageSegmentDouble);
  Codage(z, "m4", "A", "B", codageSegmentSimple);
  Codage(z, "m5", "D", "C", codageSegmentDouble);
  Codage(z, "m6", "A", "D", codageSegmentSimple);
}

// ---------------------------------------------------------------- les questions

struct Tquestion {
  // A null second fact means that the question has only one, and this choice sets the layout of
  // the statement. The deduction stops at its first null line. A question answered by "Non" leaves
  // it empty and supplies a drawing function instead.
  const char* faits[2];
  unsigned char caseJuste;
  double largeur;
  const char* deduction[3];            // « Oui » : les lignes de la solution
  void (*contreExemple)(Tzone*) = nullptr;  // « Non » : la figure de la solution
};

// Only A, B and D are stored; C is derived from them as the fourth vertex of a parallelogram. The
// questions are an initializer_list, which does not own its elements: they last as long as the
// table entry initialised with them. An entry built as a local variable could not hand its
// questions on to a caller.
struct Texercice {
  int numero;
  const char* titre;
  const char* forme;
  double xa, ya, xb, yb, xd, yd;
  bool centre;
  int cours;
  const char* questionLigne[2];
  std::initializer_list<Tquestion> questions;
};

// The numbers must cover the ranges listed in the table at the end of the file. The first entry
// also serves as the fallback.
const Texercice exercices[] = {
    {326,
     "Reconnaître un parallélogramme",
     "parallélogramme",
     -3, 2, 3, 2, -4, -2,
     true,
     1078,
     {"Peut$-on en déduire que le quadrilatère", "ABCD est un parallélogramme ?"},
     {{{"O est le milieu de [AC].", "O est le milieu de [BD]."},
       caseOui,
       31,
       {"Les diagonales du quadrilatère ABCD ont le même milieu,", "ABCD est donc un parallélogramme."}},
      {{"On sait que : AD = BC.", "On sait que : (AB)//(DC)."}, caseNon, 31, {}, TrapezeExo326},
      {{"Les droites (AB) et (DC) sont parallèles.", "[AC] et [BD] se coupent au point O."},
       caseNon,
       33,
       {},
       DiagonalesExo326}}},
    {338,
     "Reconnaître un rectangle",
     "rectangle",
     -4, 3, 4, 3, -4, -3,
     true,
     1080,
     {"Peut$-on en déduire que ABCD est un rectangle ?"},
     {{{"(AB) // (CD), (AD) // (BC) et (AB) $~^ (BC)."},
       caseOui,
       39,
       {"ABCD est un parallélogramme car ses côtés opposés sont parallèles.",
        "Il a de plus un angle droit, donc c'est un rectangle."}},
      {{"ABCD est un quadrilatère et AC = BD."}, caseNon, 39, {}, DiagonalesEgalesExo338},
      {{"ABCD est un parallélogramme et AC = BD."},
       caseOui,
       39,
       {"ABCD est un parallélogramme qui a ses diagonales de même", "longueur, ABCD est donc un rectangle."}}}},
    {339,
     "Reconnaître un losange",
     "losange",
     0, 4, 3, 0, -3, 0,
     true,
     1080,
     {"Peut$-on en déduire que ABCD est un losange ?"},
     {{{"(AC) est la médiatrice de [BD]."}, caseNon, 38, {}, CerfVolantExo339},
      {{"ABCD est un parallélogramme et (AC) $~^ (BD)."},
       caseOui,
       38,
       {"ABCD est un parallélogramme dont les diagonales sont perpendiculaires,", "ABCD est donc un losange."}},
      {{"(AB) // (DC) et DA = AB = BC."}, caseNon, 38, {}, TrapezeExo339},
      {{"[AC] et [BD] ont le même milieu et AB = DC."}, caseNon, 38, {}, ParallelogrammeExo339},
      {{"ABCD est un parallélogramme et AB = BC."},
       caseOui,
       38,
       {"ABCD est un parallélogramme qui a deux côtés consécutifs de même",
        "longueur, ABCD est donc un losange."}}}},
    {340,
     "Reconnaître un carré",
     "carré",
     -4, 4, 4, 4, -4, -4,
     false,
     1080,
     {"Peut$-on en déduire que ABCD est un carré ?"},
     {{{"ABCD est un losange et AC = BD."},
       caseOui,
       37,
       {"ABCD est un losange.", "Il a de plus ses diagonales de même longueur, donc c'est un rectangle.",
        "C'est donc finalement un carré"}},
      {{"ABCD est un rectangle et AB = BC."},
       caseOui,
       37,
       {"ABCD est un rectangle.", "Il a de plus deux côtés consécutifs de même longueur, donc c'est un losange.",
        "C'est donc finalement un carré"}},
      {{"ABCD est un parallélogramme et (AC) $~^ (BD)."}, caseNon, 38.5, {}, LosangeExo340},
      {{"ABCD est un rectangle et (AC) $~^ (BD)."},
       caseOui,
       37,
       {"ABCD est un rectangle.", "Il a de plus ses diagonales perpendiculaires, donc c'est un losange.",
        "C'est donc finalement un carré"}},
      {{"AB = AD, CD = CB, (AB) $~^ (BC) et (AD) $~^ (DC)."}, caseNon, 43, {}, CerfVolantExo340},
      {{"ABCD est un losange et (AB) $~^ (BC)."},
       caseOui,
       37,
       {"ABCD est un losange.", "Il a de plus un angle droit, donc c'est un rectangle.",
        "C'est donc finalement un carré"}}}},
};

const Texercice& ExerciceCourant(const TdonneesCommunes& c) {
  for (const Texercice& e : exercices)
    if (e.numero == c.exercice) return e;
  // An unknown number gets the first entry, 326, so that the returned reference has an object to
  // refer to.
  return exercices[0];
}

// La question courante ; un numéro hors de la série prend la plus proche.
const Tquestion& QuestionCourante(const TdonneesCommunes& c) {
  const Texercice& e = ExerciceCourant(c);
  const int n = int(e.questions.size());
  // An initializer_list has no indexing operator, hence begin(). Each exercise needs at least one
  // question, as an empty list would have no element to return.
  return e.questions.begin()[RangQuestion(c, n)];
}

void EnonceDeduction(TdonneesCommunes& c) {
  const Texercice& e = ExerciceCourant(c);
  const Tquestion& q = QuestionCourante(c);
  // The number of questions is taken from the list itself, so adding one to the table is enough.
  DefinirExercice(c, e.titre, int(e.questions.size()), 1, e.cours);
  // There is no validation step, in keeping with the null validation function in the table below:
  // the pupil answers with the Oui and Non boxes.
  c.validerVisible = false;
  PoserCasesOuiNon(c);
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  // The figure has the shape named in the question whatever the right answer, for instance a
  // rhombus of side 5 in 339. It is the facts that decide, not the drawing.
  PetitPoint(z, "A", e.xa, e.ya);
  PetitPoint(z, "B", e.xb, e.yb);
  PetitPoint(z, "D", e.xd, e.yd);
  // These coordinates serve only to orient the label, as the next call works out the vertex itself
  // from the same three points. In 326, C = (3 - 4 + 3, 2 - 2 - 2) = (2, -2).
  const double xc = e.xb + e.xd - e.xa, yc = e.yb + e.yd - e.ya;
  AjouterQuatriemeSommet(z, "C", "A", "B", "D", DecalageX(xc), DecalageY(yc), clNoir);
  ChangerEpaisseur(z, "C", 0);
  CotesEtDiagonales(z);
  if (e.centre) {
    // In a parallelogram the midpoint of [AC] is also where the diagonals meet, so the hidden
    // lines used in the counter-examples are not needed.
    AjouterMilieu(z, "O", "A", "C", 0.4, 0.1, clNoir);
    ChangerEpaisseur(z, "O", 0);
  }
  c.caseJuste = q.caseJuste;
  // 326 : deux faits et deux lignes de question ; sinon un fait et une ligne.
  const bool deuxFaits = q.faits[1] != nullptr;
  EncadrerEnonce(c, q.largeur, deuxFaits ? 5.5 : 3.5);
  EcrireEnonce(c, q.faits[0], 2);
  if (deuxFaits) EcrireEnonce(c, q.faits[1], 3);
  const double ligne = deuxFaits ? 4 : 3;
  EcrireEnonce(c, e.questionLigne[0], ligne);
  // A question that fits on one line has a null second entry, which must not be written.
  if (e.questionLigne[1]) EcrireEnonce(c, e.questionLigne[1], ligne + 1);
}

void SolutionDeduction(TdonneesCommunes& c) {
  const Texercice& e = ExerciceCourant(c);
  const Tquestion& q = QuestionCourante(c);
  if (q.caseJuste == caseOui) {
    // The limit of 3 is the size of the array: a deduction that fills it has no null to end the
    // loop. Lines are written at 2.5, 3.5 and 4.5.
    for (int k = 0; k < 3 && q.deduction[k]; ++k) EcrireSolution(c, q.deduction[k], 2.5 + k);
    return;
  }
  // Only a "Non" answer reaches this point. The second figure is requested before its zone is read
  // below.
  PlacerFigureSolution(c, 200);
  EcrireSolution(c, "Comme le montre cette figure, ABCD peut ne pas être un", 2.5);
  EcrireSolution(c, std::string(e.forme) + " tout en respectant les conditions données.", 3.5);
  // Both pointers are tested, so without a drawing function or a solution zone the explanation
  // stays as text alone.
  if (q.contreExemple && c.zoneFigureSolution) q.contreExemple(c.zoneFigureSolution);
}

// One row can serve a range: 338 to 340 share the same two functions, which tell the exercises
// apart by the number in the shared data.
const TexerciceChapitre lignes[] = {
    {326, 326, EnonceDeduction, nullptr, SolutionDeduction},
    {338, 340, EnonceDeduction, nullptr, SolutionDeduction},
};

}  // namespace

// The functions and tables above stay private to the file; the group is reached by this name.
const TgroupeExercices exercicesDeductionsCh08 = lignes;
