// Chapitre 5, « Calcul d'un pourcentage » (hors situation, en situation
// simple et plus complexe, comparer des proportions) et « Échelles » (distance
// réelle, distance sur la carte, échelle d'une réduction, d'un agrandissement).
#include <string>

#include "chapters/ch05/exo5ch05.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/nombres.h"

namespace {

// ---------------------------------------------------------------- 213

struct TpourcentageExo213 {
  // The divisor is tout, so it must not be zero: the expected percentage is 100 * partie / tout.
  double partie, tout;
  // This text carries the result already worked out by hand. Nothing derives it from partie and
  // tout, so changing a number in a row means rewriting its solution too.
  const char* solution;
};
// The order of the rows is the order of the questions, question 1 taking the first row. The six
// rows match the 6 given to DefinirExercice in EnonceExo213; adding a row means raising that
// number as well.
const TpourcentageExo213 pourcentagesExo213[] = {
    {72, 120, "$F 72;120; = 0,6   soit 60 %."},     {35, 80, "$F35;80; = 0,4375   soit 43,75 %."},
    {28, 35, "$F28;35; = 0,8   soit 80 %"},         {54.9, 90, "$F54,9; 90; = 0,61   soit 61 %"},
    {17, 35, "$F17;35; $= 0,4857   soit 48,57 %"}, {13, 27, "$F13;27; $= 0,4815   soit 48,15 %"},
};

// Attendu : le pourcentage arrondi au centième, tel que son texte l'écrit.
void PoserQuestionExo213(TdonneesCommunes& c, double partie, double tout) {
  EcrireEnonce(c,
               "Quel pourcentage représente " + ReelEnTexteVirgule(partie) + " par rapport à " +
                   ReelEnTexteVirgule(tout) + " ?",
               2);
  // Rounding passes through text so that the expected value is the number a pupil would type, not
  // the long quotient. For 17 out of 35, 100 * 17 / 35 = 48.5714..., the text gives 48,57 and the
  // stored value is 48.57.
  c.valeursAttendues[1] = TexteEnReel(ArrondiEnTexte(2, 100 * partie / tout));
}

void EnonceExo213(TdonneesCommunes& c) {
  DefinirExercice(c, "Calcul d'un pourcentage hors situation", 6, 1, 1047);
  AfficherCalculatrice(c);
  DefinirChamps(c, 1, typeReponseNombre);
  EncadrerEnonce(c, 43, 3.5);
  EcrireLignesEnonce(c, {{3, "On $LPtroncarr;arrondira; si nécessaire à 0,01 % près."},
                         {6, "Ne pas écrire le symbole % dans la réponse ci$-dessous."},
                         {7, "Par exemple, pour 28,3 %, taper simplement 28,3."}});
  // DonneesQuestion yields a null pointer when there is no row for the current question. The
  // title, frame and instructions are then already in place, but no question is written and no
  // expected answer is set.
  if (const TpourcentageExo213* d = DonneesQuestion(pourcentagesExo213, c.question))
    PoserQuestionExo213(c, d->partie, d->tout);
}

// The row is looked up again from c.question rather than kept from the statement, so both
// functions must read the same table.
void SolutionExo213(TdonneesCommunes& c) {
  if (const TpourcentageExo213* d = DonneesQuestion(pourcentagesExo213, c.question))
    EcrireSolution(c, d->solution, 3);
}

// ---------------------------------------------------------------- 214

struct TsituationExo214 {
  // The frame is fitted to the length of the sentences, hence a width stored per situation instead
  // of a constant.
  double largeurCadre;
  const char* ligne2;
  const char* ligne3;
  // Typed in by hand and already rounded to one decimal, as the instruction asks: 16 / 28 =
  // 0.5714... becomes 57.1. It must agree with the figure quoted in solution.
  double attendu;
  const char* solution;
};
// The sentence does not always give the fraction directly. In the second row 44 women out of 80
// leave 36 men, so 36 / 80 = 45 %; in the third the total is 28 + 12 = 40, so 28 / 40 = 70 %.
const TsituationExo214 situationsExo214[] = {
    {44, "Dans une classe de 28 élèves, 16 font du latin.",
     "Quel est le pourcentage de latinistes dans cette classe ?", 57.1,
     "Pourcentage de latinistes dans cette classe : $F16;28; $= 0,571 $= 57,1 %."},
    {43, "Dans un groupe de 80 adultes, il y a 44 femmes.", "Quel est le pourcentage d'hommes dans ce groupe ?", 45,
     "Pourcentage d'hommes dans ce groupe : $F36;80; = 0,45 = 45 %."},
    {51.5, "Dans un groupe de touristes, 28 sont majeurs et 12 ne le sont pas.",
     "Quel est le pourcentage de personnes majeures dans ce groupe ?", 70,
     "Pourcentage de personnes majeures dans ce groupe : $F28;40; = 0,7 = 70 %."},
};

void EnonceExo214(TdonneesCommunes& c) {
  DefinirExercice(c, "Calcul d'un pourcentage en situation simple", 3, 1, 1047);
  // The solution of this exercise travels through c.texteSolution, since its entry in lignes has
  // no solution function. Clearing it first keeps the text of an earlier question from remaining
  // if the lookup below finds no row.
  c.texteSolution.clear();
  AfficherCalculatrice(c);
  DefinirChamps(c, 1, typeReponseDecimal);
  EcrireEnonce(c, "On arrondira si nécessaire à un chiffre après la virgule.", 8);
  const TsituationExo214* d = DonneesQuestion(situationsExo214, c.question);
  if (!d) return;
  // The frame comes after the lookup because its width is read from the row.
  EncadrerEnonce(c, d->largeurCadre, 3.5);
  EcrireLignesEnonce(c, {{2, d->ligne2}, {3, d->ligne3}});
  c.valeursAttendues[1] = d->attendu;
  c.texteSolution = d->solution;
}

// ---------------------------------------------------------------- 215

struct TproportionsExo215 {
  // The two lines are the ends of one sentence started in EnonceExo215 by « Calculer le
  // pourcentage », which is why they begin with « des garçons » or « des filles ».
  const char* ligne9;
  const char* ligne10;
  // Expected answers to a and b, in percent and rounded to 0.1. They are read off the table built
  // in EnonceExo215: 15 boys of 5e3 out of 25 pupils give 60, and the same 15 out of 38 boys give
  // 39.5.
  double a, b;
  const char* solutionA;
  const char* solutionB;
};
// The first two rows keep the numerator and change the reference group between a and b; the third
// keeps the reference group of 80 pupils and changes the numerator. These figures repeat those of
// the table, so the two must be edited together.
const TproportionsExo215 proportionsExo215[] = {
    {"a. des garçons dans la classe de 5e3 ;", "b. des garçons de 5e3 parmi les garçons de cinquième.", 60, 39.5,
     "a. $F15;25; = 0,60.  Il y a 60 % de garçons dans la classe de 5e3.",
     "b. $F15;38; $=0,395.  Il y a 39,5 % de garçons de 5e3 parmi les garçons de cinquième."},
    {"a. des filles dans la classe de 5e2 ;", "b. des filles de 5e2 parmi les filles de cinquième.", 66.7, 42.9,
     "a. $F18;27; $=0,667.  Il y a 66,7 % de filles dans la classe de 5e2.",
     "b. $F18;42; $=0,429.  Il y a 42,9 % de filles de 5e2 parmi les filles de cinquième."},
    {"a. des garçons de 5e1 parmi les élèves de cinquième ;", "b. des filles de 5e2 parmi les élèves de cinquième.",
     17.5, 22.5, "a. $F14;80; = 0,175.  Il y a 17,5 % de garçons de 5e1 parmi les élèves de cinquième.",
     "b. $F18;80; = 0,225.  Il y a 22,5 % de filles de 5e2 parmi les élèves de cinquième."},
};

// Le tableau « t1 » de 4 lignes et 5 colonnes de 8 sur 1,3, à la ligne 3,5.
void AjouterTableauEffectifs(TdonneesCommunes& c, double colonne, const char* cellules) {
  // The table has to exist before RemplirTableau can find it by its name. With 4 rows of 5
  // columns, cellules must supply 20 texts separated by backslashes, row after row, the headings
  // included.
  AjouterTableauRegulier(c.zoneTexteEnonce, "t1", 4, colonne, 3.5, 5, 8, 1.3);
  RemplirTableau(c.zoneTexteEnonce, "t1", cellules);
}

void EnonceExo215(TdonneesCommunes& c) {
  DefinirExercice(c, "Calcul de pourcentages en situation complexe", 3, 3, 1047);
  AfficherCalculatrice(c);
  DefinirChamps(c, 2, typeReponseDecimal);
  EncadrerEnonce(c, 71, 10.3);
  EcrireLignesEnonce(
      c, {{2, "Ce tableau donne la répartition des garçons et des filles dans les trois classes de cinquième"},
          {3, "d'un collège."}});
  // The totals are plain text and are not computed. They must stay consistent by hand: 14 + 9 + 15
  // = 38 boys, 14 + 18 + 10 = 42 girls, and 38 + 42 = 80.
  AjouterTableauEffectifs(c, 16,
                          "5e\\5e1\\5e2\\5e3\\Total\\Garçons\\14\\9\\15\\38\\Filles\\14\\18\\10\\42\\"
                          "Total\\28\\27\\25\\80");
  EcrireEnonce(c, "Calculer le pourcentage, éventuellement arrondi à 0,1 :", 8);
  const TproportionsExo215* d = DonneesQuestion(proportionsExo215, c.question);
  // The table and the instruction are common to the three questions, so they are written before
  // this exit; what follows depends on the row.
  if (!d) return;
  EcrireLignesEnonce(c, {{9, d->ligne9}, {10, d->ligne10}});
  c.valeursAttendues[1] = d->a;
  c.valeursAttendues[2] = d->b;
}

void SolutionExo215(TdonneesCommunes& c) {
  // Answers a and b are explained on separate lines, 2.5 and 5, because the fractions need more
  // height than ordinary text.
  if (const TproportionsExo215* d = DonneesQuestion(proportionsExo215, c.question))
    EcrireLignesSolution(c, {{2.5, d->solutionA}, {5, d->solutionB}});
}

// ---------------------------------------------------------------- 216

void EnonceExo216(TdonneesCommunes& c) {
  // There is a single question, so its data are written directly in the functions instead of in a
  // table of rows.
  DefinirExercice(c, "Comparer des proportions", 1, 4, 1053);
  AfficherCalculatrice(c);
  DefinirChamps(c, 1, typeReponseEntier);
  EncadrerEnonce(c, 63, 8.5);
  EcrireEnonce(c, "Ce tableau donne la répartition des garçons et des filles dans quatre collèges.", 2);
  AjouterTableauEffectifs(c, 11.5,
                          "Collège\\1\\2\\3\\4\\Garçons\\300\\345\\327\\312\\Filles\\326\\376\\357\\341\\"
                          "Total\\626\\721\\684\\653");
  EcrireEnonce(c, "Donner le numéro du collège dans lequel la proportion de filles est la plus grande.", 8);
  // The answer is the number of the college, not a proportion. It is fixed, so changing the head
  // counts above requires checking it again: 341 / 653 = 0.5222 is just ahead of 357 / 684 =
  // 0.5219.
  c.valeursAttendues[1] = 4;
}

void SolutionExo216(TdonneesCommunes& c) {
  // Four decimals are needed to separate the colleges: with two, the four proportions would all
  // read 0,52.
  EcrireLignesSolution(
      c, {{3, "Collège 1 : $F326;626; $=0,5208 $=52,08 %.   Collège 2 : $F376;721; $=0,5215 $=52,15 %."},
          {5, "Collège 3 : $F357;684; $=0,5219 $=52,19 %.   Collège 4 : $F341;653; $=0,5222 $=52,22 %."},
          {7, "C'est dans le collège numéro 4 que la proportion de filles est la plus grande."}});
}

// ---------------------------------------------------------------- 218 et 219

// Une carte : son échelle, une distance et la réponse, avec les lignes de la solution.
struct TcarteCh05 {
  // Denominator of the scale, as display text with spaces between thousands. It is pasted into the
  // sentence and never converted to a number.
  const char* echelle;
  // In cartesExo218 this is a length on the map with its unit, such as "84 mm". In cartesExo219 it
  // is a bare number of kilometres, because PoserQuestionExo219 adds « km » itself.
  const char* distance;
  // In kilometres for 218 and in centimetres for 219, rounded as the statement of the exercise
  // asks.
  double attendu;
  const char* solution;
  // The default lets the rows of 218 stop after solution. SolutionExo219 passes this pointer on
  // without testing it, so a row of 219 has to supply it.
  const char* solution2 = nullptr;  // 219 seul
};
// The first row needs rounding: 84 mm * 50 000 = 4 200 000 mm = 4.2 km, and the answer to the
// nearest kilometre is 4. The others come out whole, for example 4.4 cm * 250 000 = 11 km.
const TcarteCh05 cartesExo218[] = {
    {"50 000", "84 mm", 4, "84 mm * 50 000 = 4 200 000 mm = 4 200 m = 4,2 km $= 4 km"},
    {"1 000 000", "12 cm", 120, "12 cm * 1 000 000 = 12 000 000 cm = 120 000 m = 120 km"},
    {"250 000", "4,4 cm", 11, "4,4 cm * 250 000 = 1 100 000 cm = 11 000 m = 11 km"},
    {"500 000", "58 mm", 29, "58 mm * 500 000 = 29 000 000 mm = 29 000 m = 29 km"},
    {"200 000", "28 cm", 56, "28 cm * 200 000 = 5 600 000 cm = 56 000 m = 56 km"},
    {"5 000 000", "13,5 cm", 675, "13,5 * 5 000 000 = 67 500 000 cm = 675 000 m = 675 km"},
};
// The working goes the other way: kilometres become centimetres, then are divided by the
// denominator. For 12 km at 1 / 250 000, 1 200 000 / 250 000 = 4.8 cm.
const TcarteCh05 cartesExo219[] = {
    {"100 000", "84", 84, "84 km = 84 000 m = 8 400 000 cm", "Distance sur la carte : 8 400 000 cm : 100 000 = 84 cm"},
    {"125 000", "60", 48, "60 km = 60 000 m = 6 000 000 cm", "Distance sur la carte : 6 000 000 cm : 125 000 = 48 cm"},
    {"250 000", "12", 4.8, "12 km = 12 000 m = 1 200 000 cm",
     "Distance sur la carte : 1 200 000 cm : 250 000 = 4,8 cm"},
    {"500 000", "130", 26, "130 km = 130 000 m = 13 000 000 cm",
     "Distance sur la carte : 13 000 000 cm : 500 000 = 26 cm"},
    {"25 000", "3", 12, "3 km = 3 000 m = 300 000 cm", "Distance sur la carte : 300 000 cm : 25 000 = 12 cm"},
    {"1 000 000", "150", 15, "150 km = 150 000 m = 15 000 000 cm",
     "Distance sur la carte : 15 000 000 cm : 1 000 000 = 15 cm"},
};

// Le début commun des deux exercices de cartes : six questions, un champ décimal.
void EnonceCarteCh05(TdonneesCommunes& c, const char* titre, const char* arrondi) {
  DefinirExercice(c, titre, 6, 1, 1048);
  AfficherCalculatrice(c);
  DefinirChamps(c, 1, typeReponseDecimal);
  EncadrerEnonce(c, 45, 5.5);
  EcrireEnonce(c, arrondi, 5);
}

void PoserQuestionExo218(TdonneesCommunes& c, const std::string& echelle, const std::string& distance,
                         double attendu) {
  EcrireLignesEnonce(c, {{2, "Sur une carte au 1 / " + echelle + "$0e$1,"},
                         {3, "deux localités sont distantes de " + distance + "."},
                         {4, "Calculer la distance réelle en km entre ces deux localités."}});
  c.valeursAttendues[1] = attendu;
}

void EnonceExo218(TdonneesCommunes& c) {
  EnonceCarteCh05(c, "Échelles : calculer une distance réelle", "On $LPtroncarr;arrondira; si nécessaire au km près.");
  if (const TcarteCh05* d = DonneesQuestion(cartesExo218, c.question))
    PoserQuestionExo218(c, d->echelle, d->distance, d->attendu);
}

void SolutionExo218(TdonneesCommunes& c) {
  if (const TcarteCh05* d = DonneesQuestion(cartesExo218, c.question)) EcrireSolution(c, d->solution, 3);
}

void PoserQuestionExo219(TdonneesCommunes& c, const std::string& echelle, const std::string& kilometres,
                         double attendu) {
  EcrireLignesEnonce(c, {{2, "Deux localités sont distantes de " + kilometres + " km à vol d'oiseau."},
                         {3, "Calculer la distance en cm entre ces deux localités"},
                         {4, "sur une carte au 1 / " + echelle + "$0e$1."}});
  c.valeursAttendues[1] = attendu;
}

void EnonceExo219(TdonneesCommunes& c) {
  EnonceCarteCh05(c, "Échelles : calculer une distance sur la carte",
                  "On $LPtroncarr;arrondira; si nécessaire à 0,1 cm près.");
  // The same type of row serves both map exercises, so the compiler would not notice the wrong
  // table here. The unit of distance and the number of solution lines depend on it.
  if (const TcarteCh05* d = DonneesQuestion(cartesExo219, c.question))
    PoserQuestionExo219(c, d->echelle, d->distance, d->attendu);
}

void SolutionExo219(TdonneesCommunes& c) {
  if (const TcarteCh05* d = DonneesQuestion(cartesExo219, c.question))
    EcrireLignesSolution(c, {{3, d->solution}, {4.5, d->solution2}});
}

// ---------------------------------------------------------------- 220

struct TreductionExo220 {
  const char* kilometres;
  // The unit, centimetres or millimetres, is part of the text. The conversion in solution3 must
  // end in this same unit for the division in solution4 to be right.
  const char* longueur;
  // Denominator of the scale, obtained once both lengths share a unit: 22 km = 22 000 000 mm, and
  // 22 000 000 / 44 = 500 000.
  double attendu;
  const char* solution3;
  const char* solution4;
  const char* solution6;
};
const TreductionExo220 reductionsExo220[] = {
    {"300", "15 cm", 2000000, "300 km = 300 000 m = 30 000 000 cm", "30 000 000 : 15 = 2 000 000",
     "Échelle : $F      1;2 000 000;"},
    {"10", "4 cm", 250000, "10 km = 10 000 m = 1 000 000 cm", "1 000 000 : 4 = 250 000",
     "Échelle : $F     1;250 000;"},
    {"4", "8 cm", 50000, "4 km = 4 000 m = 400 000 cm", "400 000 : 8 = 50 000", "Échelle : $F    1;50 000;"},
    {"22", "44 mm", 500000, "22 km = 22 000 m = 22 000 000 mm", "22 000 000 : 44 = 500 000",
     "Échelle : $F     1;500 000;"},
    {"70", "7 cm", 1000000, "70 km = 70 000 m = 7 000 000 cm", "7 000 000 : 7 = 1 000 000",
     "Échelle : $F      1;1 000 000;"},
    {"7,2", "36 mm", 200000, "7,2 km = 7 200 m = 7 200 000 mm", "7 200 000 : 36 = 200 000",
     "Échelle : $F     1;200 000;"},
};

void PoserQuestionExo220(TdonneesCommunes& c, const std::string& longueur, const std::string& kilometres,
                         double attendu) {
  // The length comes before the kilometres in the parameters but after them in the sentence and in
  // TreductionExo220. Both are strings, so swapping them at the call would compile and produce a
  // false statement.
  EcrireLignesEnonce(c, {{2, "Sur une carte, une distance de " + kilometres + " km est"},
                         {3, "représentée par une longueur de " + longueur + "."},
                         {4, "Quelle est l'échelle de cette carte ?"}});
  c.valeursAttendues[1] = attendu;
}

void EnonceExo220(TdonneesCommunes& c) {
  DefinirExercice(c, "Calculer une échelle pour une réduction", 6, 1, 1048);
  DefinirNombreReponses(c, 1);
  // The label already shows « 1 / », so the pupil enters the denominator alone. That is why the
  // expected value is 250000 and not 1 / 250000, and why the type is an integer.
  EcrireEtiquetteReponse(c, 1, "Échelle : 1 /", 9.5);
  c.typesReponses[1] = typeReponseEntier;
  EncadrerEnonce(c, 35, 4.5);
  if (const TreductionExo220* d = DonneesQuestion(reductionsExo220, c.question))
    PoserQuestionExo220(c, d->longueur, d->kilometres, d->attendu);
}

void SolutionExo220(TdonneesCommunes& c) {
  if (const TreductionExo220* d = DonneesQuestion(reductionsExo220, c.question))
    EcrireLignesSolution(c, {{3, d->solution3}, {4, d->solution4}, {6, d->solution6}});
}

// ---------------------------------------------------------------- 221

const TsituationExo214 agrandissementsExo221[] = {
    {33.5, "Sur une photo, un insecte mesure 2,4 cm,", "alors qu'en réalité, il mesure 3 mm.", 8,
     "24 mm = 8 * 3 mm.  L'échelle de la photo est 8."},
    {45.5, "Sur une photo, un composant électronique mesure 2 mm,", "alors qu'en réalité, il mesure 0,00004 mm.",
     50000, "2 : 0,00004 = 200 000 : 4 = 50 000. L'échelle de la photo est 50 000."},
};

// This exercise borrows the row type of exercise 214 and, like it, delivers its solution through
// c.texteSolution. For an enlargement the scale is photo size over real size, so it exceeds 1: 24
// mm / 3 mm = 8, and 2 / 0.00004 = 50 000.
void EnonceExo221(TdonneesCommunes& c) {
  DefinirExercice(c, "Calculer une échelle pour un agrandissement", 2, 1, 1048);
  c.texteSolution.clear();
  DefinirChamps(c, 1, typeReponseDecimal);
  EcrireEnonce(c, "Calculer l'échelle de cette photo.", 4);
  const TsituationExo214* d = DonneesQuestion(agrandissementsExo221, c.question);
  if (!d) return;
  EncadrerEnonce(c, d->largeurCadre, 4.5);
  EcrireLignesEnonce(c, {{2, d->ligne2}, {3, d->ligne3}});
  c.valeursAttendues[1] = d->attendu;
  c.texteSolution = d->solution;
}

// The third position is the statement, the fourth a validation function and the fifth the
// solution. No exercise here needs its own validation, hence nullptr; 214 and 221 stop after the
// statement because it fills c.texteSolution.
const TexerciceChapitre lignes[] = {
    {213, 213, EnonceExo213, nullptr, SolutionExo213},
    {214, 214, EnonceExo214},
    {215, 215, EnonceExo215, nullptr, SolutionExo215},
    {216, 216, EnonceExo216, nullptr, SolutionExo216},
    {218, 218, EnonceExo218, nullptr, SolutionExo218},
    {219, 219, EnonceExo219, nullptr, SolutionExo219},
    {220, 220, EnonceExo220, nullptr, SolutionExo220},
    {221, 221, EnonceExo221},
};

}  // namespace

// This stands outside the unnamed namespace, unlike all it refers to. It must follow lignes, since
// objects of one source file are initialised in the order in which they are written.
const TgroupeExercices exercicesPourcentagesCh05 = lignes;
