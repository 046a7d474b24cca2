// Chapitre 2 : sens de l'écriture fractionnaire. Reconnaître des quotients
// égaux, simplifier, diviser par un décimal (division posée en solution).
#include <string>

#include "chapters/ch02/exo5ch02.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"

namespace {

// Course page shared by 85, 87, 89 and 90; only exercise 86 sends the pupil to another page, 1018.
constexpr int pageCoursQuotients = 1013;

// ---------------------------------------------------------------- 85 : nombres égaux

struct TquestionEgaux {
  // Markup of the target fraction. It goes into the statement and into textesAttendus[2], where
  // ExpliquerCase85 reads it back.
  const char* cible;
  // Numerator and denominator of each case without the surrounding markup, which
  // PoserPropositionExo85 adds. Case n reads index n - 1, here as in raisons and suites.
  const char* couples[8];
  // Case numbers counted from 1, not array indices: 2 stands for couples[1]. Reordering couples
  // means renumbering this set and moving the matching raisons and suites.
  TensembleOctets attendues;
  // L'égalité d'une case attendue ou la raison d'une case qui ne l'est pas ;
  // la suite, à la ligne 5, quand la raison tient sur deux lignes.
  const char* raisons[8];
  // Null when the reason fits on one line. Entries left out of an initialiser become null
  // pointers, so a question may give an empty list or stop at its last two-line reason;
  // ExpliquerCase85 tests for null before writing.
  const char* suites[8];
};

// Each expected case is the target with both terms multiplied by the same number: for 2/3, case 2
// is 4/6 (times 2), case 4 is 6/9 (times 3) and case 7 is 20/30 (times 10), hence {2, 4, 7}.
const TquestionEgaux questions85[3] = {
    {"$F2;3;",
     {" 2;12", " 4; 6", "7;9", "6;9", "7;8", "9;6", "20;30", "4;5"},
     {2, 4, 7},
     {"les deux quotients ont le même numérateur mais pas le même dénominateur.", "$F2;3; = $F2 $* 2;3 $* 2;",
      "$F7;9; a un dénominateur multiplié par 3, et le numérateur multiplié par 3,5.", "$F2;3; = $F2 $* 3;3 $* 3;",
      "$F7;8; a un numérateur multiplié par 3,5 , mais pas le dénominateur.",
      "$F9;6; est supérieur à 1 et $F2;3; est inférieur à 1.", "$F2;3; = $F2 $* 10;3 $* 10;",
      "Le numérateur a été multiplié par 2, mais pas le dénominateur."},
     {}},
    {"$F3;4;",
     {" 6;12", "8;6", " 9;12", " 75;100", "4;3", "21;28", "6;8", "12;16"},
     {3, 4, 6, 7, 8},
     {"Par rapport à $F3;4;, $F 6;12; a un dénominateur multiplié par 3,",
      "$F8;6; est supérieur à 1 et $F3;4; est inférieur à 1.", "$F3;4; = $F3 $* 3;4 $* 3;",
      "$F3;4; = $F3 $* 25;4 $* 25;", "$F4;3; est supérieur à 1 et $F3;4; est inférieur à 1.",
      "$F3;4; = $F3 $* 7;4 $* 7;", "$F3;4; = $F3 $* 2;4 $* 2;", "$F3;4; = $F3 $* 4;4 $* 4;"},
     {"et un numérateur multiplié par 2."}},
    {"$F5;3;",
     {"6;4", " 3; 5", "10; 6", "6;9", "35;21", "15; 9", "25;30", "300;500"},
     {3, 5, 6},
     {"$F6;4; est égal à 1,5 alors que $F5;3; ne l'est pas.", "$F5;3; est supérieur à 1 et $F3;5; est inférieur à 1.",
      "$F5;3; = $F5 $* 2;3 $* 2;", "$F6;9; a un dénominateur triple de celui de $F5;3;",
      "$F5;3; = $F5 $* 7;3 $* 7;", "$F5;3; = $F5 $* 3;3 $* 3;",
      "$F5;3; est supérieur à 1 et $F25;30; est inférieur à 1.",
      "$F5;3; est supérieur à 1 et $F300;500; est inférieur à 1."},
     {nullptr, nullptr, nullptr, "mais son numérateur n'est pas le triple de celui de $F5;3;."}},
};

// The reference points into the static table, so it stays valid after the call. The 3 must follow
// the size of questions85, since the clamp is the only bound on the index.
const TquestionEgaux& Question85(const TdonneesCommunes& c) { return questions85[QuestionBornee(c, 3) - 1]; }

void PoserPropositionExo85(TdonneesCommunes& c, int n, const std::string& couple) {
  EcrireCase(c, n, n, "$F" + couple + ";", 1);
}

void EnonceExo85(TdonneesCommunes& c) {
  c.modeReponse = modeReponseCocher;
  c.baremeQuestion = 3;
  c.nbQuestions = 3;
  PlacerCasesPleineLargeur(c, 1, 8, 40);
  // PremiereCaseEnFaute scans cases 1 to nbCases, so this count must cover the eight cases written
  // below for a mistake in any of them to be explained.
  c.nbCases = 8;
  const TquestionEgaux& q = Question85(c);
  for (int n = 1; n <= 8; ++n) PoserPropositionExo85(c, n, q.couples[n - 1]);
  // Kept for validation, which happens in a later call: ExpliquerCase85 builds its sentence from
  // this text.
  c.textesAttendus[2] = q.cible;
  c.casesAttendues = q.attendues;
  EncadrerEnonce(c, 48, 2.5);
  EcrireEnonce(c, std::string("Sélectionner dans la liste ci$-dessous les nombres égaux à  ") + q.cible + ".", 2);
  EcrireEnonce(c, "(utiliser la souris en cliquant dans les cases,", 4);
  EcrireEnonce(c, " une case est sélectionnée quand elle est colorée en jaune)", 5);
  c.titreExercice = "Reconnaître des nombres égaux";
  c.coursARevoir = pageCoursQuotients;
  c.texteSolution.clear();
}

// La case i en faute, ligne 1,5 ; son égalité ou sa raison ira à la ligne 3,5.
void ExpliquerCase85(TdonneesCommunes& c, int i) {
  const TquestionEgaux& q = Question85(c);
  // The case holds only the index of its label, so the text is reached through etiquettesCases.
  // The explanation thus quotes the fraction as the label holds it.
  const std::string& legende = c.etiquettesCases[c.cases[i].etiquette].texte;
  const std::string& cible = c.textesAttendus[2];
  // A case is in fault in two ways: expected but not chosen, where the equality is given, or
  // chosen but not expected, where the reason for the difference is given.
  if (c.casesAttendues.Contient(i)) {
    EcrireSolution(c, legende + " est égal à " + cible + ", car", 1.5);
  } else {
    EcrireSolution(c, legende + "  n'est pas égal à  " + cible + " , car ...", 1.5);
    if (q.suites[i - 1]) EcrireSolution(c, q.suites[i - 1], 5);
  }
  // Handed over rather than written here: ValiderSelection empties messageErreur before this call
  // and writes it after AfficherFaux. Writing it here as well would show the reason twice.
  c.messageErreur = q.raisons[i - 1];
}

void ValiderExo85(TdonneesCommunes& c) { ValiderSelection(c, ExpliquerCase85); }

// ---------------------------------------------------------------- 86 et 87 : simplifier

struct Tsimplification {
  const char* couple;
  // The exact quotient, written with a floating-point numerator in the tables: 8.0 / 3 keeps the
  // fractional part, whereas 8 / 3 would be cut to 2.
  double valeur;
  const char* solution;
};

// Each solution takes out the greatest common factor in one step: 36/45 is written as 9 * 4 over 9
// * 5, which leaves 4/5.
const Tsimplification fractions86[10] = {
    {"16; 6", 8.0 / 3, "$F16; 6; = $F2 $* 8;2 $* 3; = $F8;3;"},
    {"18;14", 9.0 / 7, "$F18;14; = $F2 $* 9;2 $* 7; = $F9;7;"},
    {"15;12", 5.0 / 4, "$F15;12; = $F3 $* 5;3 $* 4; = $F5;4;"},
    {"25;35", 5.0 / 7, "$F25;35; = $F5 $* 5;5 $* 7; = $F5;7;"},
    {"36;45", 4.0 / 5, "$F36;45; = $F9 $* 4;9 $* 5; = $F4;5;"},
    {"12; 9", 4.0 / 3, "$F12; 9; = $F3 $* 4;3 $* 3; = $F4;3;"},
    {"9;27", 1.0 / 3, "$F 9;27; = $F9 $* 1;9 $* 3; = $F1;3;"},
    {"12;16", 3.0 / 4, "$F12;16; = $F4 $* 3;4 $* 4; = $F3;4;"},
    {"21;35", 3.0 / 5, "$F21;35; = $F7 $* 3;7 $* 5; = $F3;5;"},
    {"32;56", 4.0 / 7, "$F32;56; = $F8 $* 4;8 $* 7; = $F4;7;"},
};

// Both terms are multiplied by a number that makes them whole. It need not be a power of ten: 3,5
// / 2,5 only needs a factor of 2 to become 7/5.
const Tsimplification quotients87[5] = {
    {"1,3; 3", 13.0 / 30, "$F1,3; 3; = $F1,3 $* 10; 3 $* 10; = $F13;30;"},
    {" 2;1,5", 4.0 / 3, "$F  2;1,5; =  $F  2 $* 2;1,5 $* 2; = $F4;3;"},
    {"0,17; 23", 17.0 / 2300, "$F0,17; 23; = $F0,17 $* 100; 23 $* 100; = $F 17;2300;"},
    {"3,5;2,5", 7.0 / 5, "$F3,5;2,5; = $F3,5 $* 2;2,5 $* 2; = $F7;5;"},
    {" 3,1;0,17", 310.0 / 17, "$F 3,1;0,17; = $F 3,1 $* 100;0,17 $* 100; = $F 310;17;"},
};

// « Simplifier la fraction $F16; 6;. » : le couple, ses 10 premiers caractères.
void PoserSimplification(TdonneesCommunes& c, const std::string& debut, const Tsimplification& s) {
  // The prefix ends with the fraction mark and the semicolon added here closes it. substr accepts
  // shorter strings, and every couple in the two tables has fewer than 10 characters, so none is
  // cut; a longer one would lose its end.
  EcrireEnonce(c, debut + std::string(s.couple).substr(0, 10) + ";.", 2);
  c.valeursAttendues[1] = s.valeur;
}

void PoserFractionExo86(TdonneesCommunes& c) {
  PoserSimplification(c, "Simplifier la fraction $F", fractions86[QuestionBornee(c, 10) - 1]);
}
void PoserQuotientExo87(TdonneesCommunes& c) {
  PoserSimplification(c, "Simplifier le quotient $F", quotients87[QuestionBornee(c, 5) - 1]);
}

void EnonceSimplifier(TdonneesCommunes& c, int nbQuestions, const std::string& consigne) {
  UnChampReponse(c, typeReponseFraction);
  c.nbQuestions = nbQuestions;
  EncadrerEnonce(c, 40, 2.5);
  EcrireEnonce(c, consigne, 4.5);
  c.texteSolution.clear();
}

void EnonceExo86(TdonneesCommunes& c) {
  EnonceSimplifier(c, 10, "(écrire la réponse sous la forme a/b)");
  PoserFractionExo86(c);
  c.titreExercice = "Simplifier des écritures fractionnaires";
  c.coursARevoir = 1018;
}

void EnonceExo87(TdonneesCommunes& c) {
  EnonceSimplifier(c, 5, "(écrire le résultat sous la forme a/b avec a et b entiers)");
  PoserQuotientExo87(c);
  c.titreExercice = "Simplifications de quotients";
  c.coursARevoir = pageCoursQuotients;
}

// The row is looked up again from c.question, with the same table and bound as PoserFractionExo86.
// Both must stay alike, or the solution would belong to another fraction.
void SolutionExo86(TdonneesCommunes& c) { EcrireSolution(c, fractions86[QuestionBornee(c, 10) - 1].solution, 2.5); }
void SolutionExo87(TdonneesCommunes& c) { EcrireSolution(c, quotients87[QuestionBornee(c, 5) - 1].solution, 2.5); }

// ---------------------------------------------------------------- 89 et 90 : diviser par un décimal

struct TdivisionDecimal {
  const char* expression;
  double valeur;
  // Null in the rows of exercise 89, whose statement has fixed text and does not read it.
  const char* consigne;  // la ligne 3 de l'énoncé (90)
  const char* egalite;   // A = quotient = quotient de diviseur entier
  // Read only by SolutionExo90; the rows of 89 leave it null because their equality already ends
  // with the result.
  const char* conclusion;
  // Dividend and divisor of the written division, after the shift that makes the divisor whole:
  // 1,82 : 1,4 is set out as 18,2 by 14.
  const char* dividende;
  const char* diviseur;
  // Decimals carried in the written division, not always those of the answer: see the rounded rows
  // of divisions90.
  int decimales;
};

const TdivisionDecimal divisions89[5] = {
    {"11,7 : 0,6", 19.5, nullptr, "A = $F11,7; 0,6; = $F117;  6; = 19,5", nullptr, "117", "6", 1},
    {"1,82 : 1,4", 1.3, nullptr, "A = $F1,82; 1,4; = $F18,2; 14; = 1,3", nullptr, "18,2", "14", 1},
    {"9,18 : 3,4", 2.7, nullptr, "A = $F9,18; 3,4; = $F91,8; 34; = 2,7", nullptr, "91,8", "34", 1},
    {"50,4 : 5,6", 9, nullptr, "A = $F50,4; 5,6; = $F504; 56; = 9", nullptr, "504", "56", 0},
    {"78 : 1,3", 60, nullptr, "A = $F78;1,3; = $F780; 13; = 60", nullptr, "780", "13", 0},
};

// A truncation needs just the decimals asked for: 37 : 0,7 = 52,857... is cut to 52,85 with 2
// decimals. A rounding needs one more to decide: 18,3 : 1,3 = 14,07... is carried to 2 decimals to
// give 14,1, and 11,76 : 1,7 = 6,917... to 3 decimals to give 6,92.
const TdivisionDecimal divisions90[5] = {
    {"4,57 : 1,2", 3.8, "la $LPtroncarr;troncature; au dixième du résultat.", "A = $F4,57; 1,2; = $F45,7; 12;",
     "La troncature au dixième de A est 3,8.", "45,7", "12", 1},
    {"37 : 0,7", 52.85, "la $LPtroncarr;troncature; au centième du résultat.", "A = $F37;0,7; = $F370;  7;",
     "La troncature au centième de A est 52,85.", "370", "7", 2},
    {"18,3 : 1,3", 14.1, "l'$LPtroncarr;arrondi; au dixième du résultat.", "A = $F18,3; 1,3; = $F183; 13;",
     "L'arrondi au dixième de A est 14,1.", "183", "13", 2},
    {"47 : 2,3", 20.4, "l'$LPtroncarr;arrondi; au dixième du résultat.", "A = $F47;2,3; = $F470; 23;",
     "L'arrondi au dixième de A est 20,4.", "470", "23", 2},
    {"11,76 : 1,7", 6.92, "l'$LPtroncarr;arrondi; au centième du résultat.", "A = $F11,76;  1,7; = $F117,6;  17;",
     "L'arrondi au centième de A est 6,92.", "117,6", "17", 3},
};

const TdivisionDecimal& Division(const TdonneesCommunes& c) {
  // Any exercise number other than 90 falls back on the table of 89. The single bound of 5 works
  // because both tables have five rows.
  return (c.exercice == 90 ? divisions90 : divisions89)[QuestionBornee(c, 5) - 1];
}

void PoserDivision(TdonneesCommunes& c) {
  const TdivisionDecimal& d = Division(c);
  EcrireEnonce(c, std::string("A = ") + d.expression, 4.5);
  // For exercise 90 this is the value already truncated or rounded, not the quotient itself: 3.8
  // for 4,57 : 1,2.
  c.valeursAttendues[1] = d.valeur;
}
void PoserCalculExo89(TdonneesCommunes& c) { PoserDivision(c); }
void PoserCalculExo90(TdonneesCommunes& c) { PoserDivision(c); }

void EnonceDiviser(TdonneesCommunes& c, double largeurCadre, const std::string& titre) {
  UnChampReponse(c, typeReponseDecimal);
  c.nbQuestions = 5;
  c.coursARevoir = pageCoursQuotients;
  EncadrerEnonce(c, largeurCadre, 5);
  c.titreExercice = titre;
  c.texteSolution.clear();
}

void EnonceExo89(TdonneesCommunes& c) {
  EnonceDiviser(c, 36, "Divisions par un décimal avec un résultat exact");
  EcrireEnonce(c, "Calculer à la main le nombre A en effectuant", 2);
  EcrireEnonce(c, "la division à la main.", 3);
  PoserCalculExo89(c);
}

void EnonceExo90(TdonneesCommunes& c) {
  EnonceDiviser(c, 40, "Divisions par un décimal avec un résultat tronqué ou arrondi");
  EcrireEnonce(c, "Effectuer la division à la main et donner", 2);
  // Unlike 89, the instruction changes with the question, since it names both the operation
  // (truncation or rounding) and the decimal place.
  EcrireEnonce(c, Division(c).consigne, 3);
  PoserCalculExo90(c);
}

// La division posée, à droite des lignes de la solution.
void PoserDivisionSolution(TdonneesCommunes& c, const TdivisionDecimal& d) {
  AjouterDivision(c.zoneTexteSolution, d.dividende, d.diviseur, d.decimales, 65, 1.5);
}

void SolutionExo89(TdonneesCommunes& c) {
  const TdivisionDecimal& d = Division(c);
  EcrireSolution(c, d.egalite, 2.5);
  PoserDivisionSolution(c, d);
}

void SolutionExo90(TdonneesCommunes& c) {
  const TdivisionDecimal& d = Division(c);
  EcrireSolution(c, d.egalite, 3);
  EcrireSolution(c, d.conclusion, 5);
  PoserDivisionSolution(c, d);
}

// Only 85 brings its own validation, because its answer is a set of cases. The others give a null
// there and supply a function that writes the solution.
const TexerciceChapitre lignes[] = {
    {85, 85, EnonceExo85, ValiderExo85},
    {86, 86, EnonceExo86, nullptr, SolutionExo86},
    {87, 87, EnonceExo87, nullptr, SolutionExo87},
    {89, 89, EnonceExo89, nullptr, SolutionExo89},
    {90, 90, EnonceExo90, nullptr, SolutionExo90},
};

}  // namespace

// The extern declaration in exo5ch02.h gives this const external linkage. Without that header, a
// const at namespace scope would stay local to the file and the chapter's list could not link to
// it.
const TgroupeExercices exercicesEcritureFractionnaire = lignes;
