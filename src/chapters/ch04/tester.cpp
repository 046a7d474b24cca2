// Chapitre 4, « Tester une égalité » et « Tester une inégalité » : calculer une
// expression pour des valeurs de x (et de y), puis donner la valeur de chaque
// membre et dire si l'égalité ou l'inégalité est vraie (V) ou fausse (F).
#include <string>

#include "chapters/ch04/exo5ch04.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"

namespace {

// ---------------------------------------------------------------- 172 et 175

struct TcalculTester {
  // Display text only: no code evaluates it, so the expression, the values, the expected number
  // and the solution of a row must be changed together.
  const char* expression;  // ligne 3,5
  const char* valeurs;     // ligne 5
  // Worked out beforehand and stored. For 3x - 7 with x = 13 it is 39 - 7 = 32, the number that
  // also ends the solution text.
  double attendu;
  const char* solution;    // ligne 2,5
};

// Ten rows, matching the question count set in PoserCalculExo172; adding or removing a row means
// changing that count too, which exercise 175 shares.
const TcalculTester calculs172[] = {
    {"A = 3x - 7", "x = 13", 32, "A = 3 $* 13 - 7 = 39 - 7 = 32"},
    {"A = 3( x + 8 )", "x = 7", 45, "A = 3 (7 + 8) = 3 $* 15 = 45"},
    {"A = $F91; x;", "x = 7", 13, "A = $F91; 7; = 13"},
    {"A = $F x;12;", "x = 132", 11, "A = $F132; 12; = 11"},
    {"A = $F12 - x;   5;", "x = 7", 1, "A = $F12 - 7;   5; = $F5;5; = 1"},
    {"A = x (x + 3)", "x = 8", 88, "A = 8 (8 + 3) = 8 $* 11 = 88"},
    {"A = (x + 3) (x - 4)", "x = 9", 60, "A = (9 + 3) (9 - 4) = 12 $* 5 = 60"},
    {"A = $Fx + 3;   7;", "x = 32", 5, "A = $F32 + 3;    7; = $F35; 7; = 5"},
    {"A = 3 ( 8 - x )", "x = 2", 18, "A = 3 (8 - 2) = 3 $* 6 = 18"},
    {"A = x + 3( x + 1)", "x = 10", 43, "A = 10 + 3(10 + 1) = 10 + 3 $* 11 = 10 + 33 = 43"},
};

// Same layout as calculs172, with both x and y given in the values text. Row 3, for example, gives
// (15 + 13) : 7 = 4.
const TcalculTester calculs175[] = {
    {"A = 2 x + y", "x = 11  et  y = 7", 29, "A = 2 $* 11 + 7 = 22 + 7 = 29"},
    {"A = x (y + 2)", "x = 8  et  y = 18", 160, "A = 8 (18 + 2) = 8 $* 20 = 160"},
    {"A = $Fx + y;   7;", "x = 15  et  y = 13", 4, "A = $F15 + 13;     7; = $F28; 7; = 4"},
    {"A = 3 x -  2 y", "x = 7  et  y = 3", 15, "A = 3 $* 7 - 2 $* 3 = 21 - 6 = 15"},
    {"A = (x + y) (x - y)", "x = 8  et  y = 2", 60, "A = (8 + 2) (8 - 2) = 10 $* 6 = 60"},
    {"A = x - 3(y + 1)", "x = 10  et  y = 2", 1, "A = 10 - 3(2 + 1) = 10 - 3 $* 3 = 10 - 9 = 1"},
    {"A = y - $Fx;2;", "x = 14  et  y = 17", 10, "A = 17 - $F14; 2; = 17 - 7 = 10"},
    {"A = 5 (x - y)", "x = 13  et  y = 4", 45, "A = 5 (13 - 4) = 5 $* 9 = 45"},
    {"A = $Fx;7; + $Fy;3;", "x = 63  et  y = 12", 13, "A = $F63; 7; + $F12; 3; = 9 + 4 = 13"},
    {"A = x + y(x + 1)", "x = 10  et  y = 7", 87, "A = 10 + 7 (10 + 1) = 10 + 7 $* 11 = 10 + 77 = 87"},
};

// Commun à 172 et 175 : un champ, dix questions de 2 points.
void PoserCalculExo172(TdonneesCommunes& c, const TcalculTester& q, const char* titre) {
  // The count is fixed here and not taken from the table, so both tables that use this function
  // must hold ten rows.
  c.nbQuestions = 10;
  c.baremeQuestion = 2;
  c.titreExercice = titre;
  EncadrerEnonce(c, 22, 5.5);
  EcrireEnonce(c, "Calculer A sachant que :", 2);
  EcrireEnonce(c, q.expression, 3.5);
  EcrireEnonce(c, q.valeurs, 5);
  UnChampReponse(c, typeReponseNombre);
  // Expected values are numbered from 1, like the answer fields; the single field therefore uses
  // index 1.
  c.valeursAttendues[1] = q.attendu;
}

// The question number, counted from 1, is the row number, so question 1 shows 3x - 7.
void EnonceExo172(TdonneesCommunes& c) {
  PoserCalculExo172(c, LigneDeTable(calculs172, c.question), "Calculer une expression avec une variable");
}
void EnonceExo175(TdonneesCommunes& c) {
  PoserCalculExo172(c, LigneDeTable(calculs175, c.question), "Calculer une expression avec deux variables");
}
// The solution is found again by question number, so it must read the same table as its statement:
// calculs172 here, calculs175 for the next function.
void SolutionExo172(TdonneesCommunes& c) { EcrireSolution(c, LigneDeTable(calculs172, c.question).solution, 2.5); }
void SolutionExo175(TdonneesCommunes& c) { EcrireSolution(c, LigneDeTable(calculs175, c.question).solution, 2.5); }

// ---------------------------------------------------------------- 173

// Les exercices où l'élève donne la valeur des membres, puis V ou F : cadre,
// consigne, lignes a, b (et c) et champs ; « sujet » est « l'égalité » ou
// « l'inégalité ». Avec un membre constant, seul celui de gauche est demandé.
void PoserConsignesTest(TdonneesCommunes& c, int nbQuestions, const char* titre, double largeurCadre,
                        double hauteurCadre, const std::string& sujet, bool deuxMembres) {
  // The truth field is always the last one: index 3 when both members are asked for, index 2 when
  // the right one is a constant.
  const int nbChamps = deuxMembres ? 3 : 2;
  c.nbQuestions = nbQuestions;
  c.baremeQuestion = nbChamps;  // 2 points pour deux champs, 3 pour trois
  c.titreExercice = titre;
  // Row 3.5 stays free between the instruction at row 2 and line a at row 5; the callers write the
  // equality or inequality there.
  EncadrerEnonce(c, largeurCadre, hauteurCadre);
  EcrireEnonce(c, "Pour " + sujet + " ci$-dessous :", 2);
  EcrireEnonce(c, "a. Donner la valeur du membre de gauche.", 5);
  if (deuxMembres) EcrireEnonce(c, "b. Donner la valeur du membre de droite.", 6);
  // Without a right member to give, this line takes over the letter b and row 6, so that no gap
  // shows in the list.
  EcrireEnonce(c, std::string(deuxMembres ? "c" : "b") + ". Écrire si " + sujet +
                      " est vraie ou fausse (écrire V ou F).",
               deuxMembres ? 7 : 6);
  // The field count, the labels and the types below all derive from deuxMembres and must agree
  // with the indexes the callers fill in valeursAttendues.
  DefinirNombreReponses(c, nbChamps);
  if (deuxMembres)
    EtiqueterReponsesABC(c);
  else
    EtiqueterReponsesAB(c);
  // Stops before the last field, which takes V or F: with three fields, 1 and 2 are numbers and 3
  // is the truth value.
  for (int k = 1; k < nbChamps; ++k) c.typesReponses[k] = typeReponseNombre;
  c.typesReponses[nbChamps] = typeReponseVraiFaux;
}


struct TegaliteConstante {
  const char* egalite;  // ligne 3,5
  // The right member exists only inside the text of the equality, because the pupil is not asked
  // for it.
  double gauche;
  // Has to be stored, since the right member is not available as a number to compare with. In the
  // first row the left side gives 396 and the text says 386, hence false.
  bool vraie;
  const char* solution;  // ligne 2,5
};

// Six rows for the six questions announced by EnonceExo173. A new row needs its truth value
// checked by hand against the constant in its text.
const TegaliteConstante egalites173[] = {
    {"(x + 3)(x - 1) = 386   avec x = 19", 396, false, "Membre de gauche : (19 + 3)(19 - 1) = 22 $* 18 = 396"},
    {"x (2 x - 7) = 345  avec x = 15", 345, true,
     "Membre de gauche : 15 (2 $* 15 - 7) = 15 (30 - 7) = 15 $* 23 = 345"},
    {"3 (x + 1) - $Fx;2; = 24   avec x = 8", 23, false,
     "Membre de gauche : 3(8 + 1) - $F8;2; = 3 $* 9 - 4 = 27 - 4 = 23"},
    {"(x + 6)(x - 4) = 60   avec x = 24", 600, false, "Membre de gauche : (24 + 6)(24 - 4) = 30 $* 20 = 600"},
    {"x (x + 2) (x - 2) = 960   avec x = 10", 960, true,
     "Membre de gauche : 10(10 + 2)(10 - 2) = 10 $* 12 $* 8 = 960"},
    {"8 + x (x + 1) = 30   avec x = 2", 14, false, "Membre de gauche : 8 + 2(2 + 1) = 8 + 2 $* 3 = 8 + 6 = 14"},
};

// Turns the truth value into the answer code, so that it fits in valeursAttendues beside the
// numeric answers.
double ValeurDeVerite(bool vraie) { return vraie ? reponseVrai : reponseFaux; }
// Exact comparison works because ValeurDeVerite stores the constant itself, with no arithmetic in
// between. Any other number counts as false.
bool EstVraie(double valeur) { return valeur == reponseVrai; }

// Fills index 2 with the truth value, the position PoserConsignesTest gives it when deuxMembres is
// false.
void PoserEgaliteExo173(TdonneesCommunes& c, const TegaliteConstante& q) {
  EcrireEnonce(c, q.egalite, 3.5);
  c.valeursAttendues[1] = q.gauche;
  c.valeursAttendues[2] = ValeurDeVerite(q.vraie);
}

void EnonceExo173(TdonneesCommunes& c) {
  PoserConsignesTest(c, 6, "Tester une égalité avec un membre constant", 44, 6.5, "l'égalité", false);
  PoserEgaliteExo173(c, LigneDeTable(egalites173, c.question));
}

// La conclusion suit la valeur de vérité gardée dans le champ donné.
void ConclureEgalite(TdonneesCommunes& c, int champVerite, double ligne) {
  // Reads the verdict from the expected answers and not from the table, so the statement of the
  // same question must have been set up before. A wrong field index would compare a member's value
  // with the truth code.
  EcrireSolution(c, EstVraie(c.valeursAttendues[champVerite]) ? "L'égalité est donc vraie." : "L'égalité est donc fausse.",
                 ligne);
}

void SolutionExo173(TdonneesCommunes& c) {
  EcrireSolution(c, LigneDeTable(egalites173, c.question).solution, 2.5);
  // Field 2 holds the truth value here, against field 3 in the exercises that ask for both
  // members.
  ConclureEgalite(c, 2, 4);
}

// ---------------------------------------------------------------- 174 et 176

struct TegaliteMembres {
  const char* egalite;  // ligne 3,5
  // These two numbers do double duty: they are the expected answers of fields 1 and 2, and their
  // equality decides the third.
  double gauche;
  double droite;
  const char* solutionGauche;  // ligne 2,5
  const char* solutionDroite;  // ligne 4
};

// Row 2 is an identity, true for every x, and SolutionExo174 adds a remark for it by its number;
// moving the row means changing that test.
const TegaliteMembres egalites174[] = {
    {"(x + 3)(x - 1) = 2 x + 3   avec x = 2", 5, 7, "Membre de gauche : (2 + 3)(2 - 1) = 5 $* 1 = 5",
     "Membre de droite : 2 $* 2 + 3 = 4 + 3 = 7"},
    {"3 (x + 7) = 3 x + 21   avec x = 50", 171, 171, "Membre de gauche : 3(50 + 7) = 3 $* 57 = 171",
     "Membre de droite : 3 $* 50 + 21 = 150 + 21 = 171"},
    {"2 x - 8 = x   avec x = 13", 18, 13, "Membre de gauche : 2 $* 13 - 8 = 26 - 8 = 18", "Membre de droite : 13"},
    {"3(x - 5) = x + 1   avec x = 8", 9, 9, "Membre de gauche : 3(8 - 5) = 3 $* 3 = 9",
     "Membre de droite : 8 + 1 = 9"},
    {"x(x + 3) = 7(x + x)   avec x = 11", 154, 154, "Membre de gauche : 11(11 + 3) = 11 $* 14 = 154",
     "Membre de droite : 7(11 + 11) = 7 $* 22 = 154"},
    {"x - 3,5 = 10,5 - x   avec x = 7", 3.5, 3.5, "Membre de gauche : 7 - 3,5 = 3,5",
     "Membre de droite : 10,5 - 7 = 3,5"},
};

// Ten rows for ten questions. Row 3 has the constant 9 on the right, yet its value is still asked
// for, as the exercise uses three fields throughout.
const TegaliteMembres egalites176[] = {
    {"x + y = 17 - x   avec x = 3  et  y = 11", 14, 14, "Membre de gauche : 3 + 11 = 14",
     "Membre de droite : 17 - 3 = 14"},
    {"y(x + 5) = x(y + 5)   avec x = 7  et  y = 8", 96, 91, "Membre de gauche : 8(7 + 5) = 8 $* 12 = 96",
     "Membre de droite : 7(8 + 5) = 7 $* 13 = 91"},
    {"$F2 x + y * y;       5; = 9   avec x = 10  et  y = 5", 9, 9,
     "Membre de gauche : $F2 $* 10 + 5 $* 5;          5; = $F20 + 25;     5; = $F45; 5; = 9",
     "Membre de droite : 9"},
    {"y + 2 x = 3 x + 2   avec x = 7  et  y = 8", 22, 23, "Membre de gauche : 8 + 2 $* 7 = 8 + 14 = 22",
     "Membre de droite : 3 $* 7 + 2 = 21 + 2 = 23"},
    {"40 - x = 3 y + 1   avec x = 9  et y = 10", 31, 31, "Membre de gauche : 40 - 9 = 31",
     "Membre de droite : 3 $* 10 + 1 = 31"},
    {"28 + x = 4(x - y)   avec x = 12  et y = 2", 40, 40, "Membre de gauche : 28 + 12 = 40",
     "Membre de droite : 4(12 - 2) = 4 $* 10 = 40"},
    {"x + 3(y + 1) = 107 - x   avec x = 7  et  y = 9", 37, 100,
     "Membre de gauche : 7 + 3(9 + 1) = 7 + 3 $* 10 = 7 + 30 = 37", "Membre de droite : 107 - 7 = 100"},
    {"x y = x + y + 1   avec x = 2  et  y = 3", 6, 6, "Membre de gauche : 2 $* 3 = 6",
     "Membre de droite : 2 + 3 + 1 = 6"},
    {"$Fx;y; = $F10 - y; x - 5;   avec x = 8  et  y = 4", 2, 2, "Membre de gauche : $F8;4; = 2",
     "Membre de droite : $F10 - 4; 8 - 5; = $F6;3; = 2"},
    {"7(x - y) = 7 x + 7 y   avec x = 10  et  y = 1", 63, 77, "Membre de gauche : 7(10 - 1) = 7 $* 9 = 63",
     "Membre de droite : 7 $* 10 + 7 $* 1 = 70 + 7 = 77"},
};

// Commun à 174 et 176 : la valeur de vérité vient de la comparaison exacte des membres.
void PoserEgaliteExo174(TdonneesCommunes& c, const TegaliteMembres& q) {
  EcrireEnonce(c, q.egalite, 3.5);
  c.valeursAttendues[1] = q.gauche;
  c.valeursAttendues[2] = q.droite;
  // No tolerance is needed because both sides are literals: 3.5 and 3.5 give true, 96 and 91 give
  // false. A member entered as a decimal calculation could miss equality by a rounding error, so
  // enter the final value.
  c.valeursAttendues[3] = ValeurDeVerite(q.gauche == q.droite);
}

void EnonceExo174(TdonneesCommunes& c) {
  // The frame is 7.5 high, one more than in exercise 173, to hold the extra line for the right
  // member.
  PoserConsignesTest(c, 6, "Tester une égalité sans membre constant", 44, 7.5, "l'égalité", true);
  PoserEgaliteExo174(c, LigneDeTable(egalites174, c.question));
}
void EnonceExo176(TdonneesCommunes& c) {
  PoserConsignesTest(c, 10, "Tester une égalité avec deux variables", 45, 7.5, "l'égalité", true);
  PoserEgaliteExo174(c, LigneDeTable(egalites176, c.question));
}

void SolutionExo174(TdonneesCommunes& c) {
  const TegaliteMembres& q = LigneDeTable(egalites174, c.question);
  EcrireSolution(c, q.solutionGauche, 2.5);
  EcrireSolution(c, q.solutionDroite, 4);
  ConclureEgalite(c, 3, 5.5);
  // Checking one value of x does not prove an identity, so this question alone gets a line saying
  // that the equality holds in general.
  if (c.question == 2) EcrireSolution(c, "Remarque : 3(x + 7) est toujours égal à 3 x + 21 (distributivité)", 7);
}

void SolutionExo176(TdonneesCommunes& c) {
  // Question 9 is the one row with fractions in both solution lines; question 3 has them on the
  // left only and keeps the usual position.
  const TegaliteMembres& q = LigneDeTable(egalites176, c.question);
  // La fraction de la question 9 monte d'une demi-ligne pour ne pas toucher la suivante.
  EcrireSolution(c, q.solutionGauche, c.question == 9 ? 2 : 2.5);
  EcrireSolution(c, q.solutionDroite, 4);
  // Exercises 174 and 176 fill their fields through the same function, so the truth value is at
  // index 3 in both.
  ConclureEgalite(c, 3, 5.5);
}

// ---------------------------------------------------------------- 177

struct TinegaliteTester {
  const char* inegalite;  // ligne 3,5
  // Kept for the two numeric answers only; they do not settle the verdict, as the comparison sign
  // is known only from the text.
  double gauche;
  double droite;
  // Equal members can go either way: 17 > 17 is false, whereas 40 >= 40 is true. A test on the two
  // numbers alone could not tell these rows apart.
  bool vraie;             // gardée telle quelle, non calculée
  const char* remarque;   // colonne 50, ligne 4, sous « Remarque : » ; nullptr : aucune
  const char* solutionGauche;
  const char* solutionDroite;
};

// Five rows for five questions. The two rows using >= and <= carry a remark explaining the sign;
// the strict ones leave it null.
const TinegaliteTester inegalites177[] = {
    {"2 x + 5 > x + 11   avec x = 6", 17, 17, false, nullptr, "Membre de gauche : 2 $* 6 + 5 = 12 + 5 = 17",
     "Membre de droite : 6 + 11 = 17"},
    {"x (x + 5) > 5 + x $* x   avec x = 11", 176, 126, true, nullptr,
     "Membre de gauche : 11 (11 + 5) = 11 * 16 = 176", "Membre de droite : 5 + 11 * 11 = 5 + 121 = 126"},
    {"3 x - 2 < 3 (x - 2)   avec x = 102", 304, 300, false, nullptr,
     "Membre de gauche : 3 $* 102 - 2 = 306 - 2 = 304", "Membre de droite : 3 (102 - 2) = 3 * 100 = 300"},
    {"(x - 1)(x + 2) >= 4(x + 4)   avec x = 6", 40, 40, true, ">= signifie \"supérieur ou égal\".",
     "Membre de gauche : (6 - 1)(6 + 2) = 5 * 8 = 40", "Membre de droite : 4 (6 + 4) = 4 * 10 = 40"},
    {"(x + 4)(10 - x) <= 8 x   avec x = 5", 45, 40, false, "<= signifie \"inférieur ou égal\".",
     "Membre de gauche : (5 + 4)(10 - 5) = 9 * 5 = 45", "Membre de droite : 8 * 5 = 40"},
};

void PoserInegaliteExo177(TdonneesCommunes& c, const TinegaliteTester& q) {
  EcrireEnonce(c, q.inegalite, 3.5);
  c.valeursAttendues[1] = q.gauche;
  c.valeursAttendues[2] = q.droite;
  // Passes on the stored flag, unlike PoserEgaliteExo174, which compares the members.
  c.valeursAttendues[3] = ValeurDeVerite(q.vraie);
  // The null test skips the heading as well as the text. Column 50 lies beyond the frame's width
  // of 45 columns, which leaves the instructions clear.
  if (q.remarque) {
    AjouterTexte(c.zoneTexteEnonce, "Remarque :", clNoir, 50, 3);
    AjouterTexte(c.zoneTexteEnonce, q.remarque, clNoir, 50, 4);
  }
}

void EnonceExo177(TdonneesCommunes& c) {
  PoserConsignesTest(c, 5, "Tester une inégalité", 45, 7.5, "l'inégalité", true);
  // Set here because PoserConsignesTest has no parameter for it, and the equality exercises do not
  // set one.
  c.coursARevoir = 1038;
  PoserInegaliteExo177(c, LigneDeTable(inegalites177, c.question));
}

void SolutionExo177(TdonneesCommunes& c) {
  const TinegaliteTester& q = LigneDeTable(inegalites177, c.question);
  EcrireSolution(c, q.solutionGauche, 2.5);
  EcrireSolution(c, q.solutionDroite, 4);
  // Same reading of field 3 as in ConclureEgalite, written out because that function's sentences
  // speak of an equality. It too relies on the statement having filled the field.
  EcrireSolution(c, EstVraie(c.valeursAttendues[3]) ? "L'inégalité est donc vraie." : "L'inégalité est donc fausse.",
                 5.5);
}

// Each row gives a first and a last node, then the handlers. The ranges cover one node each
// because every exercise has its own functions, even where two share a helper.
const TexerciceChapitre lignes[] = {
    {172, 172, EnonceExo172, nullptr, SolutionExo172},
    {173, 173, EnonceExo173, nullptr, SolutionExo173},
    {174, 174, EnonceExo174, nullptr, SolutionExo174},
    {175, 175, EnonceExo175, nullptr, SolutionExo175},
    {176, 176, EnonceExo176, nullptr, SolutionExo176},
    {177, 177, EnonceExo177, nullptr, SolutionExo177},
};

}  // namespace

// Takes its external linkage from the extern declaration in the header, while lignes stays
// private, so other files can reuse that name.
const TgroupeExercices exercicesTesterCh04 = lignes;
