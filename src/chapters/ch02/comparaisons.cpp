// Chapitre 2 : comparer des nombres en écriture fractionnaire, d'un clic sur
// « < », « = » ou « > ».
#include <string>

#include "chapters/ch02/exo5ch02.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"

namespace {

// Les deux nombres comparés, la bonne case et les lignes de la solution.
struct Tcomparaison {
  const char* gauche;
  const char* droite;
  // 1 for <, 2 for =, 3 for >, the order of signes in PoserComparaison.
  int caseJuste;
  // The second line stays null in the tables of 92 and 94; only SolutionExo93 reads it.
  const char* solution[2];
};

// The integer takes the denominator of the fraction and the numerators decide: 4 = 12/3 and 13 >
// 12, so case 3. The last row is the only equality of the three tables: 63/9 = 7, case 2.
const Tcomparaison comparaisons92[5] = {
    {"$F13; 3;", "4", 3, {"4 = $F4;1; = $F12; 3;  et  13 > 12  donc   $F13; 3; > 4"}},
    {"$F11; 7;", "2", 1, {"2 = $F2;1; = $F14; 7;  et  11 < 14  donc   $F11; 7; < 2"}},
    {"$F55; 7;", "8", 1, {"8 = $F8;1; = $F56; 7;  et  55 < 56  donc   $F55; 7; < 8"}},
    {"$F73; 8;", "9", 3, {"9 = $F9;1; = $F72; 8;  et  73 > 72  donc   $F73; 8; > 9"}},
    {"$F63; 9;", "7", 2, {"7 = $F7;1; = $F63; 9;  donc   $F63; 9; = 7"}},
};

// An integer lies between the two numbers: 5/7 < 1 < 13/12 gives case 1. With a decimal
// denominator the argument changes: 14 / 6,8 exceeds 2 because 14 / 7 = 2 and 6,8 < 7.
const Tcomparaison comparaisons93[5] = {
    {"$F5;7;", "$F13;12;", 1,
     {"$F5;7; est inférieur à 1  ( 1 = $F7;7; ).", "$F13;12; est supérieur à 1  ( 1 = $F12;12; )."}},
    {"$F15; 7;", "$F7;4;", 3,
     {"$F15; 7; est supérieur à 2  ( 2 = $F14; 7; ).", "$F7;4; est inférieur à 2  ( 2 = $F8;4; )."}},
    {"$F17; 4;", "$F43;11;", 3,
     {"$F17; 4; est supérieur à 4  ( 4 = $F16; 4; ).", "$F43;11; est inférieur à 4  ( 4 = $F44;11; )."}},
    {"$F14;6,8;", "$F17; 9;", 3,
     {"$F14;6,8; est supérieur à 2  ( 14 = 2 $* 7  et 6,8 < 7 ).", "$F17; 9; est inférieur à 2  ( 2 = $F18; 9; )."}},
    {"$F117; 12;", "$F41; 4;", 1,
     {"$F117; 12; est inférieur à 10  ( 10 = $F120; 12; ).", "$F41; 4; est supérieur à 10  ( 10 = $F40; 4; )."}},
};

// The fraction with the smaller denominator is expanded to the other one: 7/3 = 28/12, above
// 25/12, so case 3.
const Tcomparaison comparaisons94[5] = {
    {"$F7;3;", "$F25;12;", 3, {"$F7;3; > $F25;12;  car  $F7;3; = $F7 $* 4;3 $* 4; = $F28;12;"}},
    {"$F3;7;", "$F 7;14;", 1, {"$F3;7; < $F 7;14;  car  $F3;7; = $F3 $* 2;7 $* 2; = $F 6;14;"}},
    {"$F11;27;", "$F4;9;", 1, {"$F11;27; < $F4;9;  car  $F4;9; = $F4 $* 3;9 $* 3; = $F12;27;"}},
    {"$F13;22;", "$F 6;11;", 3, {"$F13;22; > $F 6;11;  car  $F 6;11; = $F 6 $* 2;11 $* 2; = $F12;22;"}},
    {"$F7;6;", "$F22;18;", 1, {"$F7;6; < $F22;18;  car  $F7;6; = $F7 $* 3;6 $* 3; = $F21;18;"}},
};

// Exercises other than 93 and 94 read the table of 92. The bound of 5 suits the three tables
// because each has five rows, the count EnonceComparer also puts in nbQuestions.
const Tcomparaison& Comparaison(const TdonneesCommunes& c) {
  const Tcomparaison* serie = c.exercice == 93 ? comparaisons93 : c.exercice == 94 ? comparaisons94 : comparaisons92;
  return serie[QuestionBornee(c, 5) - 1];
}

// Les trois cases « < », « = », « > » et la phrase de la comparaison.
void PoserComparaison(TdonneesCommunes& c) {
  const Tcomparaison& k = Comparaison(c);
  const std::string g = k.gauche, d = k.droite;
  const char* signes[3] = {" < ", " = ", " > "};
  // Each case carries the whole comparison, such as 5/7 < 13/12, not just the sign; SolutionExo93
  // reuses that label.
  for (int n = 1; n <= 3; ++n) EcrireCase(c, n, n, g + signes[n - 1] + d, 1);
  c.caseJuste = static_cast<unsigned char>(k.caseJuste);
  EcrireEnonce(c, "Comparer " + g + " et " + d + ".", 2.5);
}
// The three wrappers do the same thing: the table comes from c.exercice, not from the function
// passed to EnonceComparer.
void PoserPropositionExo92(TdonneesCommunes& c) { PoserComparaison(c); }
void PoserPropositionExo93(TdonneesCommunes& c) { PoserComparaison(c); }
void PoserPropositionExo94(TdonneesCommunes& c) { PoserComparaison(c); }

void EnonceComparer(TdonneesCommunes& c, const std::string& titre, void (*poser)(TdonneesCommunes&)) {
  c.modeReponse = modeReponseCocher;
  c.choixUnique = true;
  c.validerVisible = false;
  c.nbQuestions = 5;
  PlacerCasesPleineLargeur(c, 1, 3, 40);
  c.nbCases = 3;
  EncadrerEnonce(c, 17, 3);
  poser(c);
  EcrireEnonce(c, "(Sélectionner la bonne réponse avec la souris)", 4.5);
  c.titreExercice = titre;
  c.coursARevoir = 1014;
  // The solution routines write their own lines, so no earlier text may stay here.
  c.texteSolution.clear();
}

void EnonceExo92(TdonneesCommunes& c) { EnonceComparer(c, "Comparer avec un entier", PoserPropositionExo92); }
void EnonceExo93(TdonneesCommunes& c) { EnonceComparer(c, "Comparer avec un intermédiaire", PoserPropositionExo93); }
void EnonceExo94(TdonneesCommunes& c) {
  EnonceComparer(c, "Comparer avec des dénominateurs multiples l'un de l'autre", PoserPropositionExo94);
}

void SolutionExo92(TdonneesCommunes& c) { EcrireSolution(c, Comparaison(c).solution[0], 3); }
void SolutionExo94(TdonneesCommunes& c) { EcrireSolution(c, Comparaison(c).solution[0], 3); }

// Les deux comparaisons à l'intermédiaire, puis la conclusion : la bonne case.
void SolutionExo93(TdonneesCommunes& c) {
  const Tcomparaison& k = Comparaison(c);
  EcrireSolution(c, k.solution[0], 2.5);
  EcrireSolution(c, k.solution[1], 4.5);
  // Finds the label through the right case, so it relies on PoserComparaison having set caseJuste
  // and written the cases. For question 1 the line ends on 5/7 < 13/12.
  EcrireSolution(c, "Donc  " + c.etiquettesCases[c.cases[c.caseJuste].etiquette].texte.str(), 6.5);
}

const TexerciceChapitre lignes[] = {
    {92, 92, EnonceExo92, nullptr, SolutionExo92},
    {93, 93, EnonceExo93, nullptr, SolutionExo93},
    {94, 94, EnonceExo94, nullptr, SolutionExo94},
};

}  // namespace

const TgroupeExercices exercicesComparaisons = lignes;
