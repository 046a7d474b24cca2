// Revoir les acquis : le vocabulaire des quatre opérations, et six problèmes
// où choisir la bonne opération (la solution pose certaines opérations).
#include <string>

#include "chapters/ch01/exo5ch01.h"
#include "chapters/ch01/revision.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"

namespace {

// Le rang 0 à nb - 1 de la question ; hors de la série, la première.
int Rang(const TdonneesCommunes& c, int nb) { return c.question >= 1 && c.question <= nb ? c.question - 1 : 0; }

// ---------------------------------------------------------------- 32 : vocabulaire

struct Tvocabulaire {
  double largeur;  // du cadre de 2,5 lignes
  const char* enonce;
  double attendue;
  const char* solution;
};
// One row per question: the row count, the 4 given to Rang and the .questions = 4 of EnonceExo32
// must change together.
const Tvocabulaire vocabulaire[4] = {
    {27.5, "Calculer la somme de 8 et de 21.", 29, "8 + 21 = 29"},
    {29.5, "Calculer la différence de 33 et de 7.", 26, "33 - 7 = 26"},
    {26, "Calculer le produit de 11 par 9.", 99, "11 * 9 = 99"},
    {26, "Calculer le quotient de 8 par 4.", 2, "8 : 4 = 2"},
};

void EnonceExo32(TdonneesCommunes& c) {
  const Tvocabulaire& q = vocabulaire[Rang(c, 4)];
  PreparerQuestion(c, {.bareme = 1, .questions = 4, .largeur = q.largeur, .hauteur = 2.5,
                       .titre = "Comprendre le vocabulaire"});
  EcrireEnonce(c, q.enonce, 2);
  c.valeursAttendues[1] = q.attendue;
  // The solution is stored along with the statement, which is why exercise 32 names no solution
  // routine in lignes.
  c.texteSolution = q.solution;
}

// ---------------------------------------------------------------- 33 : choisir la bonne opération

// L'opération posée par la solution, colonne 65, ligne 1,5.
enum TposeeProbleme { aucunePosee, multiplicationPosee, divisionDetaillee, divisionSimple };

struct Tprobleme {
  int bareme;
  // Height comes before width here, the reverse of TreglagesQuestion; EnonceExo33 passes them by
  // field name. In the table the height is the number of lines of text plus 1.5: four lines give
  // 5.5, two give 3.5.
  double hauteur, largeur;  // du cadre
  // Unused entries are null and EnonceExo33 skips them.
  const char* lignes[4];    // de l'énoncé, à partir de la ligne 2
  // The number to type, already rounded when the statement asks for it: 80 / 3 is entered as 26.7.
  double attendue;
  TposeeProbleme posee;
  // The factors of a multiplication are given without their decimal comma: 14,9 * 1,2 is posed as
  // 149 * 12 = 1788, and the solution text gives 17,88. Null when nothing is posed.
  const char* termes[2];  // de l'opération posée
  // 3 : 5 needs 1 to reach 0,6; 80 : 3 takes 2, for 26,66, one digit more than the tenth asked
  // for.
  int decimales;          // d'une division
  const char* solution[2];
  // Read only when solution[1] is set, so rows with a single line leave it at 0.
  double ligneSolution2;  // de la seconde ligne de la solution
};

const Tprobleme problemes[6] = {
    {1, 5.5, 37,
     {"  En septembre, Alain a maigri de 0,5 kg ; en", "octobre, il a maigri de 1,1 kg et en novembre,",
      "il a repris 0,7 kg.", "De combien a$-t$-il maigri en tout (en kg)?"},
     0.9, aucunePosee, {}, 0,
     {"Alain a maigri de 0,9 kg : 0,5 + 1,1 = 1,6  et  1,6 - 0,7 = 0,9", nullptr}, 0},
    {1, 4.5, 36.5,
     {"  Pour deux journaux, l'un coûtant 1,60 € et", "l'autre 1,20 €, Pierre donne un billet de 5 €.",
      "Combien en euros doit lui rendre le vendeur ?", nullptr},
     2.2, aucunePosee, {}, 0,
     {"Le vendeur doit rendre 2,20 € : 1,60 + 1,20 = 2,80  et  5 - 2,80 = 2,20", nullptr}, 0},
    {2, 4.5, 27,
     {"On achète 1 200 g d'un fromage", "qui coûte 14,90 € le kg.", "Quel sera le prix à payer ?", nullptr},
     17.88, multiplicationPosee, {"149", "12"}, 0,
     {"1 200 g = 1,2 kg ; 1,2 * 14,9 = 17,88", "Le prix à payer sera 17,88 €."}, 4},
    {2, 5.5, 32.5,
     {"  On achète un bidon de 5,5 L d'une", "huile qui pèse 0,89 kg par litre.", "Le bidon vide pèse 200 g.",
      "Quel est le poids en kg du bidon plein ?"},
     5.095, multiplicationPosee, {"89", "55"}, 0,
     {"0,89 * 5,5 = 4,895   et  4,895 + 0,2 = 5,095.", "Le bidon plein pèse 5,095 kg."}, 3.8},
    {2, 3.5, 40,
     {"Il faut 3 L d'eau pour remplir 5 carafes identiques.", "Quelle est la contenance en L de chacune ?",
      nullptr, nullptr},
     0.6, divisionDetaillee, {"3", "5"}, 1, {"3 : 5 = 0,6", "Chaque carafe contient 0,6 L."}, 3.8},
    {2, 4.5, 35,
     {"Jean$-Marc a parcouru à vélo 80 km en 3 h.", "À cette vitesse, quelle distance, arrondie au",
      "dixième de km, parcourt$-il en 1 h ?", nullptr},
     26.7, divisionSimple, {"80", "3"}, 2,
     {"80 : 3 = 26,666...", "La distance arrondie au dixième est 26,7 km."}, 3.8},
};

void EnonceExo33(TdonneesCommunes& c) {
  // The row depends only on c.question, and SolutionExo33 picks it the same way, so both show the
  // same problem as long as the question has not changed in between.
  const Tprobleme& p = problemes[Rang(c, 6)];
  PreparerQuestion(c, {.bareme = p.bareme, .questions = 6, .largeur = p.largeur, .hauteur = p.hauteur,
                       .titre = "Choisir la bonne opération"});
  for (int i = 0; i < 4; ++i)
    if (p.lignes[i]) EcrireEnonce(c, p.lignes[i], 2 + i);
  c.valeursAttendues[1] = p.attendue;
}

void SolutionExo33(TdonneesCommunes& c) {
  const Tprobleme& p = problemes[Rang(c, 6)];
  Tzone* z = c.zoneTexteSolution;
  // The three tests exclude one another, and aucunePosee passes none of them, so its null terms
  // are never handed on.
  if (p.posee == multiplicationPosee) AjouterMultiplication(z, p.termes[0], p.termes[1], 65, 1.5);
  if (p.posee == divisionDetaillee) AjouterDivisionDetaillee(z, p.termes[0], p.termes[1], p.decimales, 65, 1.5);
  if (p.posee == divisionSimple) AjouterDivision(z, p.termes[0], p.termes[1], p.decimales, 65, 1.5);
  EcrireSolution(c, p.solution[0], 2.5);
  if (p.solution[1]) EcrireSolution(c, p.solution[1], p.ligneSolution2);
}

const TexerciceChapitre lignes[] = {
    {32, 32, EnonceExo32},
    {33, 33, EnonceExo33, nullptr, SolutionExo33},
};

}  // namespace

const TgroupeExercices exercicesVocabulaire = lignes;
