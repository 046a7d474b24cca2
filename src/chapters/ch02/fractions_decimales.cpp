// Chapitre 2 : prendre une fraction d'une longueur ou d'une aire en glissant
// un point, écritures d'un même décimal, fraction d'un nombre, calculs sur
// les fractions décimales.
#include <string>

#include "chapters/ch02/exo5ch02.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"

namespace {

// ---------------------------------------------------------------- 78 : fraction d'une bande

struct Tfraction {
  int numerateur, denominateur;
};
// Every denominator divides 24, the number of units in the band, so each target falls on a whole
// unit: 16, 18, 20, 14 and 13. A fraction such as 2/5 could not be reached by M.
constexpr Tfraction fractions78[5] = {{2, 3}, {3, 4}, {5, 6}, {7, 12}, {13, 24}};

void PoserFractionExo78(TdonneesCommunes& c) {
  const Tfraction& f = fractions78[QuestionBornee(c, 5) - 1];
  // The target stays in the figure's zone, slots 1 and 2, for the statement text and for the later
  // test. Slot 3 is left for the pupil's answer.
  c.zoneFigureEnonce->valeurs[1] = f.numerateur;
  c.zoneFigureEnonce->valeurs[2] = f.denominateur;
}

// La bande de 24 unités, de -12 à 12 ; M colore de -12 à son abscisse.
void DessinerBande(Tzone* z) {
  const struct {
    const char* nom;
    double x, y;
  } caches[] = {{"B", 10, 0}, {"C", -10, 0}, {"D", -12, -1}, {"E", -11, -1}, {"G", -12, 0}};
  // These points only carry the construction: G and D fix the left end of the band, E gives the
  // width of one unit and B and C the axis. They are hidden so that M alone can be seen and
  // dragged.
  for (const auto& p : caches) {
    AjouterPoint(z, p.nom, clNoir, p.x, p.y, 0, 0);
    CacherObjet(z, p.nom);
  }
  // M moves by whole units from -11 to 11, so between 1 and 23 of the 24 units are coloured. It
  // starts with one unit coloured.
  AjouterPointGrille(z, "M", clBleu, -11, 0, -11, 11, 1, 0, 0, 0, 0.2, -1.2);
  ChangerEtiquette(z, "M", "");
  AjouterQuatriemeSommet(z, "I", "D", "G", "G", 0, 0, clNoir);
  CacherObjet(z, "I");
  AjouterQuatriemeSommet(z, "J", "G", "M", "D", 0, 0, clNoir);
  CacherObjet(z, "J");
  AjouterQuatriemeSommet(z, "K", "G", "M", "I", 0, 0, clNoir);
  CacherObjet(z, "K");
  // The corners are named in order around the rectangle; swapping two neighbours would make its
  // sides cross. J and K depend on M, so the coloured part grows and shrinks with the drag.
  AjouterPolygone(z, "q2", "D J K I", couleurJauneClair);
  ChangerRemplissage(z, "q2", remplissagePlein);
  AjouterReseau(z, "q1", "D", "G", "E", 2, 30, clArgent);
  AjouterDroite(z, "C", "B", clNoir, styleTraitPlein, 1);
  // Refers by name to the line through C and B, which therefore has to be added first.
  AjouterPerpendiculaire(z, "d1", "M", "(CB)", clBleu, styleTraitPlein, 1);
}

void EnonceExo78(TdonneesCommunes& c) {
  c.nbQuestions = 5;
  EncadrerEnonce(c, 31, 4.2);
  PlacerFigureEnonceEn(c, 80, 120, 600, 30);
  Tzone* z = c.zoneFigureEnonce;
  // At 25 to the unit, a figure 600 wide shows 24 units, the whole band from -12 to 12. Width and
  // scale have to change together.
  z->echelle = 25;
  CalculerBornes(z);
  DessinerBande(z);
  PoserFractionExo78(c);
  const std::string fraction = TexteFraction(z->valeurs[1], z->valeurs[2], false);
  EcrireEnonce(c, "Placer le point bleu de façon à colorer", 2);
  EcrireEnonce(c, "les  " + fraction + "  de la bande.", 3.5);
  c.texteSolution = "Les  " + fraction + "  de la bande sont colorés.";
  c.titreExercice = "Prendre une fraction de longueur";
}

// n, les unités colorées, est gardé dans valeurs[3].
bool TesterFractionExo78(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // Adding 12 turns the abscissa into a distance from the left end. Rounding removes any small
  // error of the floating-point position: M at 4 gives 16 units.
  z->valeurs[3] = ArrondiEntier(AbscisseObjet(z, "M") + 12);
  // One floating-point operand on each side keeps the fractions from being cut to whole numbers:
  // 16 / 24.0 is compared with 2.0 / 3. Comparing values rather than terms lets 16/24 count as
  // 2/3.
  return Egal(z->valeurs[3] / 24.0, double(z->valeurs[1]) / z->valeurs[2]);
}

void ValiderExo78(TdonneesCommunes& c) {
  // The test has to run before the message is built, since it stores in valeurs[3] the units that
  // the message reports.
  if (TesterFractionExo78(c)) return AccepterReponse(c);
  EcrireSolution(c,
                 "La fraction colorée de la bande est : " + TexteFraction(c.zoneFigureEnonce->valeurs[3], 24, true) +
                     " .",
                 2.5);
  AfficherFaux(c);
}

// ---------------------------------------------------------------- 79 : fraction d'un carré

constexpr int cibles79[5] = {40, 48, 50, 54, 35};

// Le carré de côté 10, de A (-5, -5) à C (5, 5), en 60 cases de 1 sur 5/3.
void DessinerCarre(Tzone* z) {
  // A is the origin of the grid, E lies one row above it and F one column to its right. B, C and D
  // complete the square.
  const struct {
    const char* nom;
    double x, y;
  } caches[] = {{"A", -5, -5}, {"E", -5, -10.0 / 3}, {"F", -4, -5}, {"B", 5, -5}, {"C", 5, 5}, {"D", -5, 5}};
  for (const auto& p : caches) {
    AjouterPoint(z, p.nom, clNoir, p.x, p.y, 0, 0);
    CacherObjet(z, p.nom);
  }
  // M moves over the grid nodes, by 1 across and 5/3 upwards, from the first cell to the corner C.
  // The coloured part thus has 1 to 10 columns and 1 to 6 rows, never zero.
  AjouterPointGrille(z, "M", clBleu, -4, -10.0 / 3, -4, 5, 1, -10.0 / 3, 5, 5.0 / 3, 0, 0);
  ChangerEtiquette(z, "M", "");
  AjouterDroite(z, "A", "D", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "(AD)");
  // N and Q are the projections of M on the left and bottom sides, so A N M Q remains a rectangle
  // wherever M goes. The two supporting lines are hidden, as the outline p1 already draws the
  // sides.
  AjouterPiedPerpendiculaire(z, "N", "(AD)", "M", 0, 0, clNoir);
  CacherObjet(z, "N");
  AjouterDroite(z, "A", "B", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "(AB)");
  AjouterPiedPerpendiculaire(z, "Q", "(AB)", "M", 0, 0, clNoir);
  CacherObjet(z, "Q");
  AjouterPolygone(z, "p2", "A N M Q", clLime);
  ChangerRemplissage(z, "p2", remplissagePlein);
  AjouterReseau(z, "q1", "A", "E", "F", 6, 10, clArgent);
  AjouterPolygone(z, "p1", "A B C D", clNoir);
}

void EnonceExo79(TdonneesCommunes& c) {
  c.nbQuestions = 5;
  if (c.question == 5) c.baremeQuestion = 3;
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  z->echelle = 19;
  CalculerBornes(z);
  DessinerCarre(z);
  EncadrerEnonce(c, 25, 4.3);
  // The target is a number of sixtieths, that is of cells, and must be a product of at most 10
  // columns and 6 rows: 48 = 8 * 6, 54 = 9 * 6, 35 = 7 * 5. A target such as 37 would have no
  // solution.
  const int t = cibles79[QuestionBornee(c, 5) - 1];
  z->valeurs[1] = t;
  const std::string fraction = TexteFraction(t, 60, true);
  c.texteSolution = "Vous avez bien coloré  " + fraction + "  du carré.";
  EcrireEnonce(c, "Placer le point bleu de façon à", 2);
  EcrireEnonce(c, "colorer  " + fraction + "  du carré.", 3.5);
  c.titreExercice = "Prendre une fraction d'aire";
}

// a, l'aire colorée en soixantièmes, est gardée dans valeurs[2].
bool TesterFractionExo79(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // x + 5 counts the columns, and (y + 5) * 0.6 the rows, each being 5/3 high. M at (3, 10/3)
  // gives 8 * 5 = 40. The rounding matters because 5/3 has no exact binary form and the result is
  // then compared with ==.
  z->valeurs[2] = ArrondiEntier((AbscisseObjet(z, "M") + 5) * ((OrdonneeObjet(z, "M") + 5) * 0.6));
  // Only the area counts, not the shape: 8 columns by 5 rows and 10 columns by 4 rows both answer
  // 40/60.
  return z->valeurs[2] == z->valeurs[1];
}

void ValiderExo79(TdonneesCommunes& c) {
  if (TesterFractionExo79(c)) return AccepterReponse(c);
  // Reads the area that TesterFractionExo79 has just stored in valeurs[2].
  EcrireSolution(c, "Vous avez coloré  " + TexteFraction(c.zoneFigureEnonce->valeurs[2], 60, true) + "  du carré.",
                 2.5);
  AfficherFaux(c);
}

// ---------------------------------------------------------------- 80 : écritures d'un même décimal

const char* const cible80 = "$F 17;100;";

void PoserPropositionExo80(TdonneesCommunes& c, int n) {
  const struct {
    const char* texte;
    double demiLargeur;
  } propositions[7] = {
      {"$F  1;100; + $F 7;10;", 3.5}, {"$F 170;1 000;", 2},          {"$F 1;10; + $F  7;100;", 3.5},
      {"1 +$F  7;100;", 3},           {"$F 1 700;10 000;", 3},       {"$F  1;100; + $F  7;100;", 4},
      {"$F 10;100; + $F  7;100;", 4},
  };
  EcrireCase(c, n, n, propositions[n - 1].texte, propositions[n - 1].demiLargeur);
}

void EnonceExo80(TdonneesCommunes& c) {
  c.modeReponse = modeReponseCocher;
  c.baremeQuestion = 3;
  PlacerCasesPleineLargeur(c, 1, 7, 40);
  c.nbCases = 7;
  for (int n = 1; n <= 7; ++n) PoserPropositionExo80(c, n);
  c.textesAttendus[2] = cible80;
  // The positions in the table of propositions that equal 0,17: 170/1000, 1/10 + 7/100, 1700/10000
  // and 10/100 + 7/100. The others give 0,71, 1,07 and 0,08. Moving a proposition means changing
  // this set.
  c.casesAttendues = {2, 3, 5, 7};
  EncadrerEnonce(c, 49.5, 3);
  EcrireEnonce(c, std::string("Sélectionner dans la liste ci$-dessous les nombres égaux à  ") + cible80 + " .", 2.2);
  c.titreExercice = "Reconnaître des écritures désignant le même nombre décimal";
  c.texteSolution.clear();
}

// La première case en faute, à la ligne 1,5.
void ExpliquerCase80(TdonneesCommunes& c, int i) {
  const std::string& legende = c.etiquettesCases[c.cases[i].etiquette].texte;
  const std::string& cible = c.textesAttendus[2];
  EcrireSolution(c,
                 c.casesAttendues.Contient(i) ? legende + " est égal à " + cible + "."
                                              : legende + "  n'est pas égal à  " + cible + ".",
                 1.5);
}

void ValiderExo80(TdonneesCommunes& c) { ValiderSelection(c, ExpliquerCase80); }

// ---------------------------------------------------------------- 81 : fraction d'un nombre

struct Tcalcul {
  const char* expression;
  const char* solution;
  // The expected answer as a number; the last row of calculs81 needs 77.0 / 3 because its result
  // is not whole.
  double valeur;
};

const Tcalcul calculs81[6] = {
    {"15 * $F7;3;", "15 * $F7;3; = $F15; 3; * 7 = 5 * 7 = 35", 35},
    {"13 * $F14; 7;", "13 * $F14; 7; = 13 * 2 = 26", 26},
    {"7 * $F 6;21;", "7 * $F 6;21; = $F42;21; = 2", 2},
    {"63 * $F11; 9;", "63 * $F11; 9; = $F63; 9; * 11 = 7 * 11 = 77", 77},
    {"9 * $F42; 6;", "9 * $F42; 6; = 9 * 7 = 63", 63},
    {"7 * $F11; 3;", "7 * $F11; 3; = $F77; 3;", 77.0 / 3},
};

void PoserCalculExo81(TdonneesCommunes& c) {
  const Tcalcul& k = calculs81[QuestionBornee(c, 6) - 1];
  const std::string question = k.expression;
  EcrireEnonce(c, question.size() < 10 ? "   " + question : question, 3.5);
  // The solution is stored along with the question, which is why exercise 81 has no solution
  // function in the table below, unlike 82 and 83.
  c.texteSolution = k.solution;
  c.valeursAttendues[1] = k.valeur;
}

void EnonceExo81(TdonneesCommunes& c) {
  c.nbQuestions = 6;
  DefinirNombreReponses(c, 1);
  EtiqueterReponse(c);
  EncadrerEnonce(c, 18, 4.3);
  EcrireEnonce(c, "Calculer à la main :", 2);
  PoserCalculExo81(c);
  c.titreExercice = "Prendre une fraction d'un nombre";
}

// ---------------------------------------------------------------- 82 et 83 : fractions décimales

const Tcalcul calculs82[3] = {
    {"$F 3;10; + $F 13;100;", "A = $F 30;100; + $F 13;100; = $F 43;100; = 0,43", 0.43},
    {"$F  8;100; + $F   3;1000;", "A = $F 80;1000; + $F   3;1000; = $F  83;1000; = 0,083", 0.083},
    {"$F 7;10; + $F  17;1000;", "A = $F 700;1000; + $F  17;1000; = $F 717;1000; = 0,717", 0.717},
};

// Each solution multiplies numerators and denominators separately, after turning decimals into
// tenths: 5,5 * 6/100 becomes 55/10 * 6/100 = 330/1000 = 0,33.
const Tcalcul calculs83[5] = {
    {"$F13;10; $* $F 3;10;", "A = $F 13 $* 3;10 $* 10; = $F 39;100; = 0,39", 0.39},
    {"$F  7;100; $* $F 9;10;", "A = $F  7 $* 9;100 $* 10; = $F  63;1000; = 0,063", 0.063},
    {"1,1 $* $F 7;10;", "A = $F11;10; $* $F 7;10; = $F 11 $* 7;10 $* 10; = $F 77;100; = 0,77", 0.77},
    {"5,5 $* $F  6;100;",
     "A = $F55;10; $* $F  6;100; = $F  55 $* 6;10 $* 100; = $F 330;1000; = $F 33;100; = 0,33", 0.33},
    {"$F 14;100; $* $F 15;100;", "A = $F  14 $* 15;100 $* 100; = $F  210;10 000; = $F  21;1000; = 0,021", 0.021},
};

// A = l'expression, juste en fraction (a) et en décimal (b).
void PoserCalculDecimal(TdonneesCommunes& c, const Tcalcul& k) {
  EcrireEnonce(c, std::string("A = ") + k.expression, 5.5);
  // Both fields expect the same number; only the form asked for differs, through typesReponses set
  // in EnonceFractionsDecimales.
  c.valeursAttendues[1] = k.valeur;
  c.valeursAttendues[2] = k.valeur;
}

void PoserCalculExo82(TdonneesCommunes& c) { PoserCalculDecimal(c, calculs82[QuestionBornee(c, 3) - 1]); }
void PoserCalculExo83(TdonneesCommunes& c) { PoserCalculDecimal(c, calculs83[QuestionBornee(c, 5) - 1]); }

void EnonceFractionsDecimales(TdonneesCommunes& c, int nbQuestions, const std::string& titre) {
  DefinirNombreReponses(c, 2);
  EtiqueterReponsesAB(c);
  // Slot 1 is answer a and slot 2 answer b, in the order of the two instructions below and of the
  // values set by PoserCalculDecimal.
  c.typesReponses[1] = typeReponseFraction;
  c.typesReponses[2] = typeReponseDecimal;
  c.baremeQuestion = 2;
  c.nbQuestions = nbQuestions;
  EncadrerEnonce(c, 45, 6);
  EcrireEnonce(c, "Calculer à la main le nombre A et présenter le résultat :", 2);
  EcrireEnonce(c, "a. à l'aide d'une écriture fractionnaire", 3);
  EcrireEnonce(c, "b. à l'aide d'une écriture décimale", 4);
  c.titreExercice = titre;
  c.texteSolution.clear();
}

void EnonceExo82(TdonneesCommunes& c) {
  EnonceFractionsDecimales(c, 3, "Additions, soustractions de fractions décimales");
  PoserCalculExo82(c);
}

void EnonceExo83(TdonneesCommunes& c) {
  EnonceFractionsDecimales(c, 5, "Multiplication de fractions décimales");
  PoserCalculExo83(c);
}

// The bound must match the one in PoserCalculExo82, or a question number beyond the table would
// show the solution of another calculation.
void SolutionExo82(TdonneesCommunes& c) { EcrireSolution(c, calculs82[QuestionBornee(c, 3) - 1].solution, 3); }
void SolutionExo83(TdonneesCommunes& c) { EcrireSolution(c, calculs83[QuestionBornee(c, 5) - 1].solution, 3); }

// The exercises with a figure or cases to tick have their own validation; 82 and 83 give a
// solution function instead. The row of 81 stops after the statement, which leaves its last
// members at their defaults.
const TexerciceChapitre lignes[] = {
    {78, 78, EnonceExo78, ValiderExo78},
    {79, 79, EnonceExo79, ValiderExo79},
    {80, 80, EnonceExo80, ValiderExo80},
    {81, 81, EnonceExo81},
    {82, 82, EnonceExo82, nullptr, SolutionExo82},
    {83, 83, EnonceExo83, nullptr, SolutionExo83},
};

}  // namespace

const TgroupeExercices exercicesFractionsDecimales = lignes;
