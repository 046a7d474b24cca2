// Chapitre 4, « Revoir les acquis » : calculer une expression pour une valeur
// donnée, traduire une phrase par une expression en x.
#include "chapters/ch04/exo5ch04.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"

namespace {

// ---------------------------------------------------------------- 166

struct TcalculAcquis {
  const char* consigne;
  const char* expression;
  // Must equal the result that ends the solution text, since both are typed by hand: for x = 10,
  // (10 + 1) * (10 - 3) = 77.
  double attendu;
  const char* solution;
};

// One row per question, so four rows for the nbQuestions set in EnonceExo166. A fraction is
// written $F, then the numerator and the denominator, each closed by a semicolon: $F20; 5; is 20 /
// 5 = 4.
const TcalculAcquis calculs166[] = {
    {"Calculer A pour x = 5", "A = 2 x + 8", 18, "A = 2*5 + 8 = 10 + 8 = 18"},
    {"Calculer A pour x = 3", "A = 15 - 2 x", 9, "A = 15 - 2*3 = 15 - 6 = 9"},
    {"Calculer A pour x = 10", "A = (x + 1)(x - 3)", 77, "A = (10 + 1)*(10 - 3) = 11*7 = 77"},
    {"Calculer A pour x = 11", "A = $Fx + 9;   5;", 4, "A = $F11 + 9;   5; = $F20; 5; = 4"},
};

void EnonceExo166(TdonneesCommunes& c) {
  const TcalculAcquis& q = LigneDeTable(calculs166, c.question);
  c.nbQuestions = 4;
  c.titreExercice = "Revoir les acquis - Calculer une expression";
  EncadrerEnonce(c, 20, 4.5);
  EcrireEnonce(c, q.consigne, 2);
  EcrireEnonce(c, q.expression, 3.5);
  UnChampReponse(c, typeReponseDecimal);
  c.valeursAttendues[1] = q.attendu;
  // The explanation is a single text already in the table, so the exercise list needs no solution
  // function for 166.
  c.texteSolution = q.solution;
}

// ---------------------------------------------------------------- 167

struct TtraductionAcquis {
  const char* phrase;
  const char* expression;
};

const TtraductionAcquis traductions167[] = {
    {"On ajoute 7 au produit de x par 9.", "9 x + 7"},
    {"On soustrait de 100 le produit de x par 4.", "100 - 4 x"},
    {"On multiplie par 7 la somme de x et de 9.", "7 (x + 9)"},
    {"On soustrait de 12 la somme de x et de 2.", "12 - (x + 2)"},
};

// The expected answer is a text and not a number, so it goes into textesAttendus, with the type
// and the variable that let it be evaluated.
void EnonceExo167(TdonneesCommunes& c) {
  const TtraductionAcquis& q = LigneDeTable(traductions167, c.question);
  c.nbQuestions = 4;
  c.titreExercice = "Revoir les acquis - Traduire une information";
  EncadrerEnonce(c, 41, 3.5);
  EcrireEnonce(c, "Traduire le résultat par une expression contenant x :", 2);
  EcrireEnonce(c, q.phrase, 3);
  DefinirNombreReponses(c, 1);
  EtiqueterReponse(c);
  // Jugée par sa valeur en plusieurs x : toute écriture égale est juste.
  c.typesReponses[1] = typeReponseExpression;
  c.reponses[1].variable = "x";
  // The same string is the reference for judging and the end of the solution shown, so it must be
  // both readable and a valid expression.
  c.textesAttendus[1] = q.expression;
  // The std::string conversion is required: two C strings cannot be joined with +.
  c.texteSolution = std::string("Le résultat peut s'écrire :  ") + q.expression;
}

const TexerciceChapitre lignes[] = {
    {166, 166, EnonceExo166},
    {167, 167, EnonceExo167},
};

}  // namespace

const TgroupeExercices exercicesAcquisCh04 = lignes;
