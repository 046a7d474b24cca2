// Priorités opératoires et parenthèses : l'élève calcule un nombre A ; la
// solution montre le calcul étape par étape, une ligne par étape (l'opération
// faite d'abord en gras, sans parenthèses). Les données sont des listes fixes.
#include <string>

#include "chapters/ch01/exo5ch01.h"
#include "chapters/ch01/revision.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/nombres.h"

namespace {

// Un calcul : l'expression de A, la réponse attendue, les lignes de la
// solution (nullptr après la dernière).
struct TcalculA {
  const char* expression;
  const char* reponse;
  const char* etapes[4];
};

// « A = » et l'expression à la ligne 3,5 ; la réponse attendue en texte et
// en valeur. Les séries avec parenthèses (PoserCalculExo40) font de même.
void PoserCalculExo35(TdonneesCommunes& c, const std::string& expression, const std::string& reponse) {
  EcrireEnonce(c, "A = " + expression, 3.5);
  c.textesAttendus[1] = reponse;
  c.valeursAttendues[1] = TexteEnReel(reponse);
}

// Les étapes aux lignes 2,5, 3,5, 4,5 et 5,5 de la solution, à partir de la ligne donnée.
void EcrireEtapes(TdonneesCommunes& c, const char* const* etapes, int nb, double ligne) {
  for (int i = 0; i < nb && etapes[i]; ++i) EcrireSolution(c, etapes[i], ligne + i);
}

// Le calcul de la question courante, dans la colonne de l'exercice.
const TcalculA& Calcul(const TdonneesCommunes& c, const TcalculA (*calculs)[8], int premier, int nbExercices) {
  const int e = c.exercice - premier;
  const int q = c.question >= 1 && c.question <= 8 ? c.question - 1 : 0;
  return calculs[e >= 0 && e < nbExercices ? e : 0][q];
}

// ---------------------------------------------------------------- 35 à 38 : sans parenthèses

// Une ligne par exercice ; 35 et 36 n'ont que cinq questions.
const TcalculA calculsPriorites[4][8] = {
    {{"14 - 8 + 5", "11", {"A = $g14 - 8$N + 5", "A = 6 + 5", "A = 11"}},
     {"40 - 12 - 2", "26", {"A = $g40 - 12$N - 2", "A = 28 - 2", "A = 26"}},
     {"11 - 4 + 3", "10", {"A = $g11 - 4$N + 3", "A = 7 + 3", "A = 10"}},
     {"35 - 23 - 2", "10", {"A = $g35 - 23$N - 2", "A = 12 - 2", "A = 10"}},
     {"30 - 13 + 3 - 2", "18", {"A = $g30 - 13$N + 3 - 2", "A = $g17 + 3$N - 2", "A = 20 - 2", "A = 18"}}},
    {{"30 : 5 * 2", "12", {"A = $g30 : 5$N * 2", "A = 6 * 2", "A = 12"}},
     {"40 : 10 : 2", "2", {"A = $g40 : 10$N : 2", "A = 4 : 2", "A = 2"}},
     {"90 / 6 * 3", "45", {"A = $g90 / 6$N * 3", "A = 15 * 3", "A = 45"}},
     {"100 / 10 * 2", "20", {"A = $g100 / 10$N * 2", "A = 10 * 2", "A = 20"}},
     {"20 / 2 / 5", "2", {"A = $g20 / 2$N / 5", "A = 10 / 5", "A = 2"}}},
    {{"5 + 3 * 2", "11", {"A = 5 + $g3 * 2$N", "A = 5 + 6", "A = 11"}},
     {"12 + 6 : 2", "15", {"A = 12 + $g6 : 2$N", "A = 12 + 3", "A = 15"}},
     {"30 - 10 * 2", "10", {"A = 30 - $g10 * 2$N", "A = 30 - 20", "A = 10"}},
     {"28 - 8 : 2", "24", {"A = 28 - $g8 : 2$N", "A = 28 - 4", "A = 24"}},
     {"15 + 5 * 7", "50", {"A = 15 + $g5 * 7$N", "A = 15 + 35", "A = 50"}},
     {"7 * 8 - 2 * 5", "46", {"A = $g7 * 8$N - $g2 * 5$N", "A = 56 - 10", "A = 46"}},
     {"12 / 6 - 4 : 2", "0", {"A = $g12 / 6$N - $g4 : 2$N", "A = 2 - 2", "A = 0"}},
     {"50 - 6 * 2 : 4", "47", {"A = 50 - $g6 * 2$N : 4", "A = 50 - $g12 : 4", "A = 50 - 3", "A = 47"}}},
    {{"19 + 1 * 7", "26", {"A = 19 + $g1 * 7$N", "A = 19 + 7", "A = 26"}},
     {"303 - 3 : 3", "302", {"A = 303 - $g3 : 3$N", "A = 303 - 1", "A = 302"}},
     {"45 - 20 * 2", "5", {"A = 45 - $g20 * 2$N", "A = 45 - 40", "A = 5"}},
     {"7 * 3 * 10 - 10 * 2", "190",
      {"A = $g7 * 3$N * 10 - $g10 * 2$N", "A = $g21 * 10$N - 20", "A = 210 - 20", "A = 190"}},
     {"33 + 7 * 4 - 11", "50", {"A = 33 + $g7 * 4$N - 11", "A = $g33 + 28$N - 11", "A = 61 - 11", "A = 50"}},
     {"8 - 2 * 3 + 5", "7", {"A = 8 - $g2 * 3$N + 5", "A = $g8 - 6$N + 5", "A = 2 + 5", "A = 7"}},
     {"3 * 4 - 6 / 2", "9", {"A = $g3 * 4$N - $g6 / 2$N", "A = 12 - 3", "A = 9"}},
     {"7 * 8 - 3 * 2 + 4 * 5", "70",
      {"A = $g7 * 8$N - $g3 * 2$N + $g4 * 5$N", "A = $g56 - 6$N + 20", "A = 50 + 20", "A = 70"}}},
};

const char* const titresPriorites[4] = {
    "Conventions de priorité, additions, soustractions",
    "Conventions de priorité, multiplications, divisions",
    "Conventions de priorité, les quatre opérations, série 1",
    "Conventions de priorité, les quatre opérations, série 2",
};

void EnonceExo35(TdonneesCommunes& c) {
  const int e = c.exercice >= 35 && c.exercice <= 38 ? c.exercice - 35 : 0;
  PreparerQuestion(c, {.bareme = 1, .questions = e < 2 ? 5 : 8, .largeur = 63, .hauteur = 4,
                       .titre = titresPriorites[e], .cours = 1002});
  EcrireEnonce(c, "Calculer à la main le nombre A en respectant bien sûr les conventions de priorité.", 2);
  const TcalculA& k = Calcul(c, calculsPriorites, 35, 4);
  PoserCalculExo35(c, k.expression, k.reponse);
}

void SolutionExo35(TdonneesCommunes& c) { EcrireEtapes(c, Calcul(c, calculsPriorites, 35, 4).etapes, 4, 2.5); }

// ---------------------------------------------------------------- 40 et 41 : avec parenthèses

// La première ligne de la solution est « A = » et l'expression : elle n'est
// pas dans la table.
const TcalculA calculsParentheses[2][8] = {
    {{"4 * (7 - 2)", "20", {"A = 4 * 5", "A = 20"}},
     {"17 - (13 - 2)", "6", {"A = 17 - 11", "A = 6"}},
     {"18 : (3 + 6)", "2", {"A = 18 : 9", "A = 2"}},
     {"17 - 7 * (6 - 4)", "3", {"A = 17 - 7 * 2", "A = 17 - 14", "A = 3"}},
     {"(11 - 6) * (3 + 6)", "45", {"A = 5 * 9", "A = 45"}},
     {"(15 - 3) / (6 - 2)", "3", {"A = 12 / 4", "A = 3"}},
     {"50 - (20 - (5 - 3))", "32", {"A = 50 - (20 - 2)", "A = 50 - 18", "A = 32"}},
     {"9 + 12 / (8 - 2)", "11", {"A = 9 + 12 / 6", "A = 9 + 2", "A = 11"}}},
    {{"8 * (7 + 4)", "88", {"A = 8 * 11", "A = 88"}},
     {"20 - (11 - 4)", "13", {"A = 20 - 7", "A = 13"}},
     {"24 / (6 + 2)", "3", {"A = 24 / 8", "A = 3"}},
     {"23 - 3 * (7 - 3)", "11", {"A = 23 - 3 * 4", "A = 23 - 12", "A = 11"}},
     {"(16 - 9) * (9,5 - 3,5)", "42", {"A = 7 * 6", "A = 42"}},
     {"(9,2 - 1,2) / (2,7 + 1,3)", "2", {"A = 8 / 4", "A = 2"}},
     {"40 - (12 - (7 - 5))", "30", {"A = 40 - (12 - 2)", "A = 40 - 10", "A = 30"}},
     {"20 + 15 / (9 - 4)", "23", {"A = 20 + 15 / 5", "A = 20 + 3", "A = 23"}}},
};

constexpr auto PoserCalculExo40 = PoserCalculExo35;

void EnonceExo40(TdonneesCommunes& c) {
  PreparerQuestion(c, {.bareme = 1, .questions = 8, .largeur = 26, .hauteur = 4,
                       .titre = c.exercice == 41 ? "Calculs avec parenthèses, série 2"
                                                 : "Calculs avec parenthèses, série 1",
                       .cours = 1003});
  EcrireEnonce(c, "Calculer à la main le nombre A.", 2);
  const TcalculA& k = Calcul(c, calculsParentheses, 40, 2);
  PoserCalculExo40(c, k.expression, k.reponse);
}

void SolutionExo40(TdonneesCommunes& c) {
  const TcalculA& k = Calcul(c, calculsParentheses, 40, 2);
  EcrireSolution(c, std::string("A = ") + k.expression, 2.5);
  EcrireEtapes(c, k.etapes, 3, 3.5);
}

const TexerciceChapitre lignes[] = {
    {35, 38, EnonceExo35, nullptr, SolutionExo35},
    {40, 41, EnonceExo40, nullptr, SolutionExo40},
};

}  // namespace

const TgroupeExercices exercicesPriorites = lignes;
