// Chapitre 4, « Équations » : le calcul qui résout une équation (un clic parmi
// six), résoudre une équation simple ou par la distributivité, trois petits
// problèmes, et un problème sur un rectangle dont l'aire colorée mène à une
// équation (figure au point mobile).
#include <string>

#include "chapters/ch04/exo5ch04.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"

namespace {

// ---------------------------------------------------------------- 179

struct TequationCalcul {
  // a and b are the two numbers of the equation, in the order that makes the box caseJuste the
  // right calculation, not always the order in which they are read. For "x / 37 = 51", a is 51 and
  // b is 37, so that box 4, a times b, is right.
  const char* a;
  const char* b;
  const char* equation;
  int caseJuste;
  const char* solution;
};

// Twelve rows for the twelve questions. Box 3, b - a, is right in none of them and serves only as
// a wrong choice.
const TequationCalcul equations179[] = {
    {"238", "117", "x - 117 = 238", 1, "x = 238 + 117"}, {"234", "125", "234 - x = 125", 2, "x = 234 - 125"},
    {"217", "16", "217 / x = 16", 5, "x = 217 / 16"},    {"63", "7", "x * 63 = 7", 6, "x = 7 / 63"},
    {"258", "125", "125 + x = 258", 2, "x = 258 - 125"}, {"51", "37", "x / 37 = 51", 4, "x = 51 * 37"},
    {"48", "29", "48 - x = 29", 2, "x = 48 - 29"},       {"51", "47", "47 / x = 51", 6, "x = 47 / 51"},
    {"33", "29", "x - 29 = 33", 1, "x = 33 + 29"},       {"121", "49", "49 + x = 121", 2, "x = 121 - 49"},
    {"157", "19", "x * 19 = 157", 5, "x = 157 / 19"},    {"59", "33", "x / 33 = 59", 4, "x = 59 * 33"},
};

void PoserPropositionExo179(TdonneesCommunes& c, int numeroCase, const std::string& calcul) {
  EcrireCase(c, numeroCase, numeroCase, "x = " + calcul, 4);
}

// Les six calculs, toujours dans cet ordre : les cases 3 et 6 échangent les nombres.
void PoserEquationExo179(TdonneesCommunes& c, int caseJuste, const std::string& a, const std::string& b,
                         const std::string& equation) {
  // caseJuste in the table refers to the fixed order of the six boxes below, so moving one of them
  // would make the table wrong.
  c.caseJuste = static_cast<unsigned char>(caseJuste);
  PoserPropositionExo179(c, 1, a + " + " + b);
  PoserPropositionExo179(c, 2, a + " - " + b);
  PoserPropositionExo179(c, 3, b + " - " + a);
  PoserPropositionExo179(c, 4, a + " $x " + b);
  PoserPropositionExo179(c, 5, a + " / " + b);
  // Reversed division, right for "x * 63 = 7" with a = 63 and b = 7: x = 7 / 63.
  PoserPropositionExo179(c, 6, b + " / " + a);
  EcrireEnonce(c, "L'équation   " + equation, 2);
}

void EnonceExo179(TdonneesCommunes& c) {
  const TequationCalcul& q = LigneDeTable(equations179, c.question);
  c.modeReponse = modeReponseCocher;
  c.choixUnique = true;
  c.validerVisible = false;
  c.nbQuestions = 12;
  c.coursARevoir = 1039;
  c.titreExercice = "De l'équation au calcul";
  // Two by three gives the six boxes that PoserEquationExo179 fills.
  PlacerCasesPleineLargeur(c, 2, 3, 40);
  c.nbCases = 6;
  EncadrerEnonce(c, 24, 4);
  PoserEquationExo179(c, q.caseJuste, q.a, q.b, q.equation);
  EcrireEnonce(c, "est résolue par le calcul ...", 3.5);
  // The solution is one line from the table, so 179 has no solution function in the list.
  c.texteSolution = q.solution;
}

// ---------------------------------------------------------------- 180 et 181

struct TequationResoudre {
  const char* equation;
  double attendu;
  // Each entry pairs a line position with its text. The rows of 180 fill only the first; the other
  // two are left at their default values, and the whole array is still passed to the writer.
  TligneBalisee solution[3];
};

// Eight rows, to match the nbQuestions of EnonceExo180. The result at the end of each solution
// must agree with attendu: 51 - 18 = 33.
const TequationResoudre equations180[] = {
    {"18 + x = 51", 33, {{2.5, "x = 51 - 18 = 33"}}},
    {"$M2x$D2 $* 35 = 455", 13, {{2.5, "x = 455 : 35 = 13"}}},
    {"37 - x = 21", 16, {{2.5, "x = 37 - 21 = 16"}}},
    {"$F x;17; = 13", 221, {{2.5, "x = 13 $* 17 = 221"}}},
    {"x - 17 = 45", 62, {{2.5, "x = 45 + 17 = 62"}}},
    {"72 : x = 18", 4, {{2.5, "x = 72 : 18 = 4"}}},
    {"19,1 - x = 3,4", 15.7, {{2.5, "x = 19,1 - 3,4 = 15,7"}}},
    {"$F x;13; = 14", 182, {{2.5, "x = 13 $* 14 = 182"}}},
};

// Here the terms in x are grouped before dividing: 2,5 x - 1,3 x = 1,2 x, then 36 / 1,2 = 30.
const TequationResoudre equations181[] = {
    {"3 x + 4 x = 2,1", 0.3, {{2.5, "3 x + 4 x = 2,1 signifie que"}, {3.5, "7 x = 2,1"}, {4.5, "x = 2,1 / 7 = 0,3"}}},
    {"2 x + x = 39", 13, {{2.5, "2 x + x = 39 signifie que"}, {3.5, "3 x = 39"}, {4.5, "x = 39 / 3 = 13"}}},
    {"5 x - x = 44", 11, {{2.5, "5 x - x = 44 signifie que"}, {3.5, "4 x = 44"}, {4.5, "x = 44 / 4 = 11"}}},
    {"10 x - 5 x = 40", 8, {{2.5, "10 x - 5 x = 40 signifie que"}, {3.5, "5 x = 40"}, {4.5, "x = 40 : 5 = 8"}}},
    // La fraction de la dernière ligne descend d'une demi-ligne.
    {"2,5 x - 1,3 x = 36",
     30,
     {{2.5, "2,5 x - 1,3 x = 36 signifie que"}, {3.5, "1,2 x = 36"}, {5, "x = $F36;1,2; = $F360; 12; = 30"}}},
};

// Commun à 180 et 181 : un champ, l'équation à la ligne 3,5.
void PoserEquationExo180(TdonneesCommunes& c, const TequationResoudre& q) {
  // The frame, the field and the expected value come from here; the callers only set the number of
  // questions, the title and the scoring that differ.
  EncadrerEnonce(c, 22, 4);
  EcrireEnonce(c, "Résoudre l'équation :", 2);
  EcrireEnonce(c, q.equation, 3.5);
  UnChampReponse(c, typeReponseNombre);
  c.valeursAttendues[1] = q.attendu;
}

void EnonceExo180(TdonneesCommunes& c) {
  c.nbQuestions = 8;
  c.coursARevoir = 1039;
  c.titreExercice = "De l'équation à la solution";
  PoserEquationExo180(c, LigneDeTable(equations180, c.question));
}

// The same layout as 180 with another table, but each question is worth 2 because there is an
// extra step.
void EnonceExo181(TdonneesCommunes& c) {
  c.nbQuestions = 5;
  c.baremeQuestion = 2;
  c.titreExercice = "Résoudre une équation avec la distributivité";
  PoserEquationExo180(c, LigneDeTable(equations181, c.question));
}

// 180 and 181 need separate functions only because each reads its own table.
void SolutionExo180(TdonneesCommunes& c) {
  EcrireLignesBaliseesSolution(c, LigneDeTable(equations180, c.question).solution);
}
void SolutionExo181(TdonneesCommunes& c) {
  EcrireLignesBaliseesSolution(c, LigneDeTable(equations181, c.question).solution);
}

// ---------------------------------------------------------------- 182 à 184

const TproblemeCh04 petitsProblemes[] = {
    {"Petit problème 1",
     37,
     4.5,
     23,
     1,
     1041,
     false,
     {{2, "     Un rectangle de largeur x cm et de"},
      {3, "longueur 49 cm a une aire égale à 1127 cm$02$1."},
      {4, "Calculer sa largeur."}},
     {{2.5, "On a :  49 * x = 1127"},
      {3.5, "D'où :  x = 1127 : 49 = 23"},
      {4.5, "La largeur du rectangle est égale à 23 cm."}}},
    {"Petit problème 2",
     35,
     6.5,
     7,
     1,
     1041,
     false,
     {{2, "Un vieillard sentant sa fin prochaine"},
      {3, "partage sa fortune entre tous ses enfants."},
      {4, "Sa fortune s'élève à 172 711 euros."},
      {5, "Chacun de ses enfants reçoit 24 673 euros."},
      {6, "Combien a$-t$-il d'enfants ?"}},
     {{2.5, "En appelant n le nombre d'enfants, on a : "},
      {3.5, "172711 : n = 24673"},
      {4.5, "Par conséquent : n = 172711 : 24673 = 7"},
      {5.5, "Le vieillard a donc 7 enfants."}}},
    {"Petit problème 3",
     44,
     5.5,
     424,
     1,
     1041,
     false,
     {{2, "J'ai retiré sur mon compte 172,3 euros."},
      {3, "Puis j'ai reçu sur ce compte un versement de 231 euros."},
      {4, "J'ai maintenant 482,7 euros sur mon compte."},
      {5, "Combien avais$-je à l'origine sur mon compte ?"}},
     {{2.5, "En appelant x la somme d'origine sur le compte, on a :"},
      {3.5, "x - 172,3 + 231 = 482,7"},
      {4.5, "Ou encore :  x + 58,7 = 482,7"},
      {5.5, "Par conséquent : x = 482,7 - 58,7 = 424"},
      {6.5, "J'avais donc au départ 424 euros sur mon compte."}}},
};

// Le nœud choisit le problème.
const TproblemeCh04& PetitProbleme(const TdonneesCommunes& c) { return LigneDeTable(petitsProblemes, c.exercice - 181); }

// The three problems share this function: PetitProbleme turns exercise 182 into row 1 and 184 into
// row 3.
void EnonceExo182(TdonneesCommunes& c) { PoserProblemeCh04(c, PetitProbleme(c)); }

void SolutionExo182(TdonneesCommunes& c) {
  // The value returned is used as the position of the last line written, because the solutions
  // differ in length. The remark goes one line lower: at 5.5 for the first problem, whose solution
  // ends at 4.5, and at 7.5 for the third.
  const double derniere = EcrireLignesBaliseesSolution(c, PetitProbleme(c).solution);
  EcrireSolution(c, "On peut aussi trouver l'opération à faire sans poser d'équation.", derniere + 1);
}

// ---------------------------------------------------------------- 185

const TligneBalisee enonce185[] = {
    {2, "Sur la figure ci$-contre, M et N sont des points des"},
    {3.1, "côtés du rectangle ABCD tels que : DM = DN = x cm."},
    {4.2, "a. Exprimer en fonction de x l'aire du triangle BMD."},
    {5.3, "b. Exprimer en fonction de x l'aire du triangle BDN."},
    {6.4, "c. Déterminer x pour que l'aire du domaine coloré soit"},
    {7.5, "égale au tiers de l'aire du rectangle ABCD."},
};

// The diagonal BD cuts the coloured shape BMDN into the two triangles of a and b, so its area is 6
// x + 4 x = 10 x. A third of 8 * 12 = 96 is 32, hence x = 3,2.
const TligneBalisee solution185[] = {
    {2.3, "a. Avec la base MD et la hauteur AB, on obtient pour l'aire de BMD :   $Fx * 12;    2; = 6 x"},
    {4.1, "b. Avec la base DN et la hauteur BC, on obtient pour l'aire de BDN :   $Fx * 8;    2; = 4 x"},
    {5.9, "c. L'aire en cm$02$1 de ABCD est : 8 * 12 = 96. Son tiers est 32 cm$02$1."},
    {7.5, "    On doit donc avoir : 6 x + 4 x = 32   soit   10 x = 32.   La solution est x = 3,2."},
};

// Un point qui ne montre que son étiquette, au milieu de deux autres.
void AjouterEtiquetteMilieu(Tzone* z, const std::string& nom, const std::string& a, const std::string& b,
                            const std::string& etiquette, double dx, double dy) {
  // The label hangs on a midpoint object, so it is placed from the two named points, among them
  // the moving M and N.
  AjouterMilieu(z, nom, a, b, dx, dy, clNoir);
  // Zero thickness removes the dot. The object keeps its own name, and only the displayed label
  // changes.
  ChangerEpaisseur(z, nom, 0);
  ChangerEtiquette(z, nom, etiquette);
}

// Le rectangle ABCD de 12 sur 8, M glisse sur [AD] et N le suit sur [DC) avec DN = DM.
void DessinerFigureExo185(TdonneesCommunes& c) {
  // Objects are created in order of dependence: the corners, then M, then N which is measured from
  // M, then the labels and shapes built on them.
  PlacerFigureEnonceRapport(c, 1.25);
  Tzone* z = c.zoneFigureEnonce;
  // The corners run from -6 to 6 and from -4 to 4, so one figure unit is one centimetre of the 12
  // by 8 rectangle.
  AjouterPetitPoint(z, "A", clNoir, -6, 4, -1.2, -1.2);
  AjouterPetitPoint(z, "B", clNoir, 6, 4, 0.2, -1.2);
  AjouterPetitPoint(z, "D", clNoir, -6, -4, -1.2, 0.2);
  AjouterPetitPoint(z, "C", clNoir, 6, -4, 0.2, 0.2);
  // Both horizontal bounds are -6, which keeps M on the side AD; it moves only from -4 to 4 in
  // steps of 0.01. It starts at -1, so DM = 3, and the solution 3.2 can be reached at -0.8.
  AjouterPointGrille(z, "M", clBleu, -6, -1, -6, -6, 0.01, -4, 4, 0.01, -1.7, -1.2);
  // Carries the length MD from D towards C, so DN = DM at every moment. As DM is at most 8 and DC
  // is 12, N stays on the side.
  ReporterLongueur(z, "N", "D", "C", "M", "D", 0.2, 0.2, clNoir);
  AjouterEtiquetteMilieu(z, "I", "M", "D", "x", 0.4, -0.5);
  AjouterEtiquetteMilieu(z, "J", "N", "D", "x", -0.5, -1.2);
  AjouterEtiquetteMilieu(z, "K", "B", "C", "8", 0.4, -0.5);
  AjouterEtiquetteMilieu(z, "L", "A", "B", "12", -0.8, -1.2);
  // The coloured area, 10 x: at the start, with x = 3, it measures 30, just under the 32 asked
  // for.
  AjouterPolygone(z, "p1", "B M D N", clAqua);
  ChangerRemplissage(z, "p1", remplissagePlein);
  AjouterPolygone(z, "p2", "A B C D", clNoir);
  AjouterSegment(z, "M", "B", clNoir);
  AjouterSegment(z, "N", "B", clNoir);
  // Un peu plus petite, pour que les étiquettes des sommets restent dans la zone.
  z->echelle /= 1.1;
  // The scale has just changed, so the bounds must be computed again, as in PlacerQuadrillage.
  CalculerBornes(z);
}

void EnonceExo185(TdonneesCommunes& c) {
  c.titreExercice = "Résoudre en écrivant une équation";
  c.baremeQuestion = 5;
  c.coursARevoir = 1042;
  EncadrerEnonce(c, 43.5, 7.9);
  AfficherCalculatrice(c);
  EcrireLignesBaliseesEnonce(c, enonce185);
  // Three fields of two kinds: a and b are expressions compared with texts, c is a number.
  DefinirNombreReponses(c, 3);
  EtiqueterReponsesABC(c);
  // Des expressions en x, développées, réduites et sans parenthèses.
  for (int k = 1; k <= 2; ++k) {
    c.typesReponses[k] = typeReponseReduite;
    c.reponses[k].variable = "x";
  }
  // The coefficients are half the sides of the rectangle: 12 / 2 = 6 here and 8 / 2 = 4 for the
  // next one. Changing the figure's dimensions means changing these, the value of c and the texts.
  c.textesAttendus[1] = "6 x";
  c.textesAttendus[2] = "4 x";
  c.typesReponses[3] = typeReponseDecimal;
  c.valeursAttendues[3] = 3.2;
  DessinerFigureExo185(c);
}

void SolutionExo185(TdonneesCommunes& c) { EcrireLignesBaliseesSolution(c, solution185); }

// 182 to 184 share one row, with the exercise number choosing the problem. No row has a check of
// its own: the statements supply the right box or the expected answers.
const TexerciceChapitre lignes[] = {
    {179, 179, EnonceExo179},
    {180, 180, EnonceExo180, nullptr, SolutionExo180},
    {181, 181, EnonceExo181, nullptr, SolutionExo181},
    {182, 184, EnonceExo182, nullptr, SolutionExo182},
    {185, 185, EnonceExo185, nullptr, SolutionExo185},
};

}  // namespace

const TgroupeExercices exercicesEquationsCh04 = lignes;
