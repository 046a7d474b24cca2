// Chapitre 5, « Revoir les acquis » : multiplier ou diviser une quantité,
// passer par l'unité, multiplier par un quotient, raisonner avec des
// quotients, appliquer un pourcentage, changer d'unité de durée.
#include <cmath>
#include <string>

#include "chapters/ch05/exo5ch05.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/nombres.h"

namespace {

// Sets six revision exercises on proportion, percentages and durations, each handler filling the
// shared data with a title, a frame, the statement, the answer fields and the expected values.
// Single-question exercises write fixed texts and numbers, while the others branch on the question
// number or look up a table row. Solutions are mostly separate functions that must stay in step
// with the stored answers. Exercise 200 instead composes its solution text while posing the
// question.
void EnonceExo198(TdonneesCommunes& c) {
  DefinirExercice(c, "Revoir les acquis - Multiplier ou diviser une quantité", 1, 2);
  EncadrerEnonce(c, 40, 4.5);
  EcrireLignesEnonce(c, {{2, "Avec 3 kg de pâte, un pizzaïolo fabrique 10 pizzas."},
                         {3, "Combien de pizzas pourra$-t$-il fabriquer avec :"},
                         {4, "a. 1,5 kg de pâte ?        b. 7,5 kg de pâte ?"}});
  DefinirChamps(c, 2, typeReponseDecimal);
  // 1.5 kg is half of 3 kg, so 10 : 2 = 5 pizzas; 7.5 kg is 2.5 times 3 kg, so 10 * 2.5 = 25.
  c.valeursAttendues[1] = 5;
  c.valeursAttendues[2] = 25;
}

void SolutionExo198(TdonneesCommunes& c) {
  EcrireLignesSolution(c, {{2.5, "a. Le pizzaïolo fabrique 5 pizzas avec 1,5 kg de pâte."},
                           {4, "b. Il fabrique 25 pizzas avec 7,5 kg de pâte."},
                           {5.5, "On peut raisonner en multipliant les quantités par deux et demi."}});
}

void EnonceExo199(TdonneesCommunes& c) {
  DefinirExercice(c, "Revoir les acquis - Passage par l'unité", 1, 2);
  EncadrerEnonce(c, 47, 7);
  EcrireLignesEnonce(c, {{2, "Gilbert a utilisé 28 L de revêtement pour couvrir 14 m$02$1 de"},
                         {3.5, "sa façade. Il doit encore couvrir 10 m$02$1 de façade."},
                         {5, "a. Combien de litres de revêtement utilise$-t$-il par m$02$1  ?"},
                         {6.5, "b. De combien de litres de revêtement a$-t$-il encore besoin ?"}});
  DefinirChamps(c, 2, typeReponseDecimal);
  // Field 2 builds on field 1: 28 : 14 = 2 litres per square metre, then 2 * 10 = 20 litres for
  // the rest.
  c.valeursAttendues[1] = 2;
  c.valeursAttendues[2] = 20;
}

void SolutionExo199(TdonneesCommunes& c) {
  EcrireLignesSolution(c, {{3, "a. Gilbert utilise 2 L de ravalement par m$02$1  (28 divisé par 14)."},
                           {5, "b. Il a encore besoin de 20 L de produit pour les 10 m$02$1 restants."}});
}

// Un calcul, ses étapes et sa valeur exacte ; b attend l'arrondi au centième.
void PoserQuestionExo200(TdonneesCommunes& c, const std::string& expression, const std::string& etapes,
                         double valeur) {
  EcrireEnonce(c, "Calculer : " + expression, 2.4);
  // Field 1 keeps the unrounded quotient, since question a asks for the exact value.
  c.valeursAttendues[1] = valeur;
  // Scales to hundredths, rounds to a whole number and scales back: 21 : 11 = 1.909... becomes
  // 190.9..., then 191, then 1.91. The second question gives 0.71. Under the default rounding mode
  // an exact tie would go to the even neighbour, but neither value is near one.
  c.valeursAttendues[2] = std::nearbyint(valeur * 100) / 100;
  // Uses the rounded value expected in field 2, so the solution shown and the answer cannot
  // differ.
  c.texteSolution = expression + "  =  " + etapes + " $= " + ReelEnTexteVirgule(c.valeursAttendues[2]);
}

void EnonceExo200(TdonneesCommunes& c) {
  DefinirExercice(c, "Revoir les acquis - Multiplier un nombre par un quotient", 2, 2);
  AfficherCalculatrice(c);
  EncadrerEnonce(c, 27, 5.6);
  // Lines a and b are the same for both questions; the calculation itself goes above them at row
  // 2.4.
  EcrireEnonce(c, "a. Donner la valeur exacte.", 3.8);
  EcrireEnonce(c, "b. Donner l'arrondi au centième.", 5.1);
  DefinirChamps(c, 2, typeReponseNombre);
  // DefinirChamps takes one type for both fields, so the second is changed afterwards: a rounded
  // result is a decimal, whereas the exact one is a fraction.
  c.typesReponses[2] = typeReponseDecimal;
  // The numerators are written 21.0 and 15.0 to force a floating-point division; 21 / 11 between
  // integers would give 1.
  if (c.question == 1)
    PoserQuestionExo200(c, "7 * $F 3;11;", "$F21;11;", 21.0 / 11);
  else if (c.question == 2)
    PoserQuestionExo200(c, "3 * $F 5;21;", "$F15;21;  =  $F5;7;", 15.0 / 21);
}

void EnonceExo201(TdonneesCommunes& c) {
  DefinirExercice(c, "Revoir les acquis - Raisonner avec des quotients", 1, 2);
  AfficherCalculatrice(c);
  EncadrerEnonce(c, 49, 5.5);
  EcrireLignesEnonce(c, {{2, "Une enquête sur 8 735 élèves a permis de compter parmi eux"},
                         {3, "1 130 gauchers."},
                         {4, "Avec la même proportion, combien cela ferait$-il de gauchers"},
                         {5, "dans un collège de 850 élèves (arrondir à l'unité) ?"}});
  DefinirChamps(c, 1, typeReponseEntier);
  // 850 * 1130 : 8735 is about 109.96, which rounds to 110 as the statement asks.
  c.valeursAttendues[1] = 110;
}

void SolutionExo201(TdonneesCommunes& c) {
  EcrireLignesSolution(
      c, {{2.5, "On peut multiplier le nombre d'élèves du collège par la proportion de gauchers : "},
          {4, "850 * $F1 130;8 735;  $= 110."},
          {5.5, "Le nombre de gauchers serait de 110 avec la même proportion."}});
}

// Les six pourcentages : p % de q, et la ligne de leur solution.
struct TpourcentageExo202 {
  // p is the percentage and q the quantity it applies to; the solution text repeats both and has
  // to be edited with them.
  double p, q;
  const char* solution;
};
// Six rows, the same number as the question count given in EnonceExo202.
const TpourcentageExo202 pourcentagesExo202[] = {
    {17, 35, "$F 17;100; * 35 = $F595;100; = 5,95"},
    {15, 36, "$F 15;100; * 36 = $F540;100; = 5,4"},
    {2.8, 2000, "$F 2,8;100; * 2000 = $F5600; 100; = 56"},
    {120, 250, "$F120;100; * 250 = 1,2 * 250 = 300"},
    {0.3, 5000, "$F 0,3;100; * 5000 = $F1500; 100; = 15"},
    {18.6, 750, "$F18,6;100; * 750 = $F13950;  100; = 139,5"},
};

void PoserQuestionExo202(TdonneesCommunes& c, double p, double q) {
  // Statement and expected answer come from the same p and q, so they stay consistent when a row
  // changes.
  EcrireEnonce(c, "Calculer " + ReelEnTexteVirgule(p) + " %  de  " + ReelEnTexteVirgule(q) + ".", 2);
  // Multiplies before dividing, as the solutions do: 17 * 35 = 595, then 5.95. With whole numbers
  // the product is exact, and only the division can round.
  c.valeursAttendues[1] = p * q / 100;
}

void EnonceExo202(TdonneesCommunes& c) {
  DefinirExercice(c, "Appliquer un pourcentage", 6, 1);
  EncadrerEnonce(c, 22, 2.5);
  DefinirChamps(c, 1, typeReponseNombre);
  // A question without a row gives a null pointer; the frame and field are then set, but no
  // calculation is written.
  if (const TpourcentageExo202* d = DonneesQuestion(pourcentagesExo202, c.question))
    PoserQuestionExo202(c, d->p, d->q);
}

void SolutionExo202(TdonneesCommunes& c) {
  // Same null test as in the statement, so a question without a row gets no solution line.
  if (const TpourcentageExo202* d = DonneesQuestion(pourcentagesExo202, c.question))
    EcrireSolution(c, d->solution, 3);
}

void EnonceExo203(TdonneesCommunes& c) {
  DefinirExercice(c, "Revoir les acquis - Changer d'unité de durée", 2, 2);
  AfficherCalculatrice(c);
  // The two questions differ in frame size and number of fields, so those calls sit inside the
  // branches and not before them.
  if (c.question == 1) {
    EncadrerEnonce(c, 26, 4.5);
    EcrireLignesEnonce(c, {{2, "Transformer 1 h 28 min 54 s :"}, {3, "a. en secondes ;"}, {4, "b. en minutes."}});
    DefinirChamps(c, 2, typeReponseDecimal);
    // 1 h 28 min 54 s is 3600 + 28 * 60 + 54 = 5334 seconds; divided by 60, this gives the 88.9
    // minutes of field 2.
    c.valeursAttendues[1] = 5334;
    c.valeursAttendues[2] = 88.9;
  } else if (c.question == 2) {
    EncadrerEnonce(c, 50, 2.5);
    EcrireEnonce(c, "Transformer 1 h 42 min 36 s en un nombre décimal de minutes.", 2);
    DefinirChamps(c, 1, typeReponseDecimal);
    // 60 + 42 = 102 whole minutes, and 36 s is 36 : 60 = 0.6 minute.
    c.valeursAttendues[1] = 102.6;
  }
}

void SolutionExo203(TdonneesCommunes& c) {
  // Follows the same question numbers as EnonceExo203; a question added there needs its branch
  // here.
  if (c.question == 1)
    EcrireLignesSolution(c, {{2.5, "a. 3600 + 28*60 + 54 = 5334. La réponse est 5334 s."},
                             {4, "b. On convertit en minutes en divisant par 60 le nombre de secondes."},
                             {5.5, "   5334 : 60 = 88,9. La réponse est 88,9 min."}});
  else if (c.question == 2)
    EcrireLignesSolution(c, {{2.5, "1 h  = 60 min  et 36 s = 0,6 min  (36 : 60 = 0,6)"},
                             {4, "Donc  1 h 42 min 36 s = 102,6 min   (60 + 42 + 0,6 = 102,6)"}});
}

// The row for 200 stops after the statement handler, because PoserQuestionExo200 has already
// stored the solution text; the remaining members keep their defaults.
const TexerciceChapitre lignes[] = {
    {198, 198, EnonceExo198, nullptr, SolutionExo198},
    {199, 199, EnonceExo199, nullptr, SolutionExo199},
    {200, 200, EnonceExo200},
    {201, 201, EnonceExo201, nullptr, SolutionExo201},
    {202, 202, EnonceExo202, nullptr, SolutionExo202},
    {203, 203, EnonceExo203, nullptr, SolutionExo203},
};

}  // namespace

const TgroupeExercices exercicesAcquisCh05 = lignes;
