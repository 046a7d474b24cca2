// Réponses qui sont des expressions algébriques : codes de la comparaison,
// puis verdicts et messages du champ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise_engine/comparaison_expressions.h"
#include "jugement_de_test.h"
#include "exercise_engine/lecteurs_reponses.h"

namespace {

// The table gives the expected expression first and the typed one second, the way a question is
// read. ComparerExpressions takes them in the opposite order.
struct CasComparaison {
  int genre;
  std::string variables, attendu, tape;
  int code;
};

// The tolerance is fixed at 1e-9 for these tables. EXPECT lets each row run, and the message
// repeats the genre, the letters and both texts, since several rows differ by a single character.
void VerifierComparaisons(const std::vector<CasComparaison>& cas) {
  for (const CasComparaison& k : cas) {
    EXPECT_EQ(ComparerExpressions(k.tape, k.attendu, k.variables, 1e-9, k.genre), k.code)
        << "genre " << k.genre << " (" << k.variables << ") " << k.attendu << " / " << k.tape;
  }
}

// For genre 18 an equal value is not enough. 8(x+11) and 8x+80+8 are both worth 8x+88, yet each
// gets its own code: one for the parentheses, the other for terms that can still be grouped. The
// order of the terms does not matter, so 88+8x is right.
TEST(ComparaisonExpressions, Reduites) {
  VerifierComparaisons({
      {18, "x", "8 x + 88", "8x+88", comparaisonJuste},
      {18, "x", "8 x + 88", "88+8x", comparaisonJuste},
      {18, "x", "8 x + 88", "8(x+11)", comparaisonSansParentheses},
      {18, "x", "8 x + 88", "8x+80+8", comparaisonReductible},
      {18, "x", "8 x + 88", "8x+89", comparaisonFausse},
      {18, "x", "8 x + 88", "8x+88,0", comparaisonSimplifiable},
      {18, "x", "8 x + 88", "X+88", comparaisonVariableInconnue},
      {18, "xy", "7 x - 7 y", "-7y+7x", comparaisonJuste},
      {18, "xy", "7 x - 7 y", "7(x-y)", comparaisonSansParentheses},
      {18, "xy", "7 x - 7 y", "7x-7", comparaisonFausse},
      {18, "x", "x+3", "3x+3-2x", comparaisonReductible},
      {18, "x", "x+3", "x+3+0", comparaisonReductible},  // les termes passent avant la simplification
      {18, "x", "x+3", "1/(1/x)+3", comparaisonDivisionVariable},
  });
}

// Genre 14 accepts another way of writing the same value: 9(x+1)-2 = 9x+9-2 = 9x+7. Refusals about
// the notation still apply, each with its own code. When both texts are unreadable, the error of
// the typed one wins over comparaisonAttendueIncorrecte.
TEST(ComparaisonExpressions, ExpressionsEtFormesLues) {
  VerifierComparaisons({
      {14, "x", "9 x + 7", "7+9x", comparaisonJuste},
      {14, "x", "9 x + 7", "1/x", comparaisonDivisionVariable},
      {14, "x", "9 x + 7", "9x+7)", comparaisonParenthesage},
      {14, "x", "9 x + 7", "9x^2+7", comparaisonFausse},
      {14, "x", "9 x + 7", "9x+7/1", comparaisonSimplifiable},
      {14, "x", "9 x + 7", "9(x+1)-2", comparaisonJuste},  // une expression quelconque suffit
      {14, "x", "9 x + 7", "", comparaisonIncorrecte},
      {14, "x", "9 x + 7", "9x+", comparaisonIncorrecte},
      {14, "x", "9 x + 7", "9x+7#", comparaisonIncorrecte},
      {14, "x", "9 x + 7", "x^10", comparaisonPuissance},
      {14, "abc", "a", "a/b*c", comparaisonQuotientProduit},
      {14, "abc", "a", "a/b/c", comparaisonQuotientQuotient},
      {14, "x", "x", "rac(x)", comparaisonRacine},
      {14, "x", "8x+(88", "8x+88", comparaisonAttendueIncorrecte},
      {14, "x", "8x+(88", "8x+", comparaisonIncorrecte},  // le tapé est lu d'abord
      {14, "x", "8x+88", "8x+88", comparaisonJuste},
      {14, "", "12", "12", comparaisonJuste},  // sans lettre : une seule valeur
      {14, "", "12", "13", comparaisonFausse},
      {14, "", "12", "3*4", comparaisonSimplifiable},
  });
}

// Genre 43 allows a division by a letter, so some points may have no value. Equality needs at
// least one point where both sides can be computed: 1/(x-x) fails everywhere and is judged wrong
// even against itself.
TEST(ComparaisonExpressions, DivisionsLibres) {
  VerifierComparaisons({
      // En x = 0 les deux échouent : ce point ne dit rien.
      {43, "x", "1/x", "1/x", comparaisonJuste},
      {43, "x", "1/x", "2/(2x)", comparaisonJuste},
      {43, "x", "1/(x+5)", "1/(5+x)", comparaisonJuste},  // échec au premier point
      {43, "x", "1/x", "x^(-1)", comparaisonPuissance},
      {43, "x", "1/x", "1/(x+1)", comparaisonFausse},
      // Un point où une seule échoue les sépare.
      {43, "x", "1", "x/x", comparaisonFausse},
      {43, "x", "x/x", "1", comparaisonFausse},
      // Un tapé qui ne se calcule nulle part n'égale pas l'attendu 0.
      {43, "", "0", "1/0", comparaisonFausse},
      {43, "x", "0", "1/0", comparaisonFausse},
      {43, "x", "0", "1/(x-x)", comparaisonFausse},
      {43, "x", "1/(x-x)", "1/(x-x)", comparaisonFausse},
      {43, "", "1/3", "2/6", comparaisonSimplifiable},
  });
}

// The added term abc(c-3) vanishes when c is 3 or when a letter is 0. To tell the two expressions
// apart, at least one of the points tried must avoid all of these values, which matters if the
// points are ever changed.
TEST(ComparaisonExpressions, TroisLettres) {
  VerifierComparaisons({
      {14, "abc", "a(b+c)", "ab+ac", comparaisonJuste},
      {14, "abc", "a(b+c)", "ac+ab", comparaisonJuste},
      {14, "abc", "a(b+c)", "ab+c", comparaisonFausse},
      {14, "abc", "a(b+c)", "ab+ac+c^2", comparaisonFausse},
      {14, "abc", "a(b+c)", "ab+ac+abc(c-3)", comparaisonFausse},  // nul sauf en c = 3 ou là où a, b ou c est nul
      {18, "abc", "ab+ac", "a(b+c)", comparaisonSansParentheses},
      {14, "abc", "a+b+c", "a+b+d", comparaisonVariableInconnue},
  });
}

// For genre 16 the number of factors is compared with that of the expected form: (x+1)(x^2-1) has
// 2 where 3 are expected, so it is not factorised enough. A good form with a wrong value, such as
// (x+1)(x+1), is simply wrong. Genre 17 refuses any of these products of sums, even inside a
// longer sum as in x(x+2)+1.
TEST(ComparaisonExpressions, FactoriseesEtDeveloppees) {
  VerifierComparaisons({
      {16, "x", "(x+1)(x-1)", "(x-1)(x+1)", comparaisonJuste},
      {16, "x", "(x+1)(x-1)", "x^2-1", comparaisonNonFactorisee},
      {16, "x", "2(x+1)", "2(x+1)", comparaisonNonFactorisee},  // un nombre n'est pas un facteur
      {16, "x", "(x+1)(x+1)(x-1)", "(x+1)(x^2-1)", comparaisonPeuFactorisee},
      {16, "x", "(2x+1)(x-1)", "(x+x+1)(x-1)", comparaisonFactoriseeReductible},
      {16, "x", "(x+1)(x-1)", "(x+1)(x+1)", comparaisonFausse},
      {17, "x", "x^2+2x+1", "x^2+2x+1", comparaisonJuste},
      {17, "x", "x^2+2x+1", "(x+1)^2", comparaisonNonDeveloppee},
      {17, "x", "x^2+2x+1", "x^2+x+x+1", comparaisonReductible},
      {17, "x", "x^2+2x+1", "x(x+2)+1", comparaisonNonDeveloppee},
  });
}

// ---------------------------------------------------------------- verdicts et messages du champ

using Expressions = JugementDeTest;

// In this table verdict 1 goes with a right answer, 3 with a wrong one, 6 with a text that is
// refused and 9 with a right value in the wrong form. Several comparison codes lead to the same
// message: too few factors and no factors at all read alike, as do reducible terms and reducible
// factors.
TEST_F(Expressions, VerdictsEtMessages) {
  // Messages are compared character by character, double spaces included. In the row with \x96 the
  // literal is cut in two because a hexadecimal escape takes in the digits that follow it: \x9688
  // would be read as a single character.
  const struct {
    int genre;
    std::string variables, attendu, tape;
    unsigned char verdict;
    std::vector<std::string> lignes;
  } cas[] = {
      {18, "x", "8 x + 88", "8x+88", 1, {}},
      {18, "x", "8 x + 88", "8x+89", 3, {}},
      {14, "x", "9x+7", "9x+", 6, {"La réponse est incorrecte."}},
      {14, "x", "9x+7", "1/x", 6,
       {"La réponse est incorrecte:", "Une division par une expression variable n'est pas autorisée ici."}},
      {17, "x", "x^2+2x+1", "(x+1)^2", 9, {"La réponse n'est pas développée."}},
      {18, "x", "8x+88", "8x+80+8", 9, {"La réponse peut être réduite."}},
      {16, "x", "(x+1)(x-1)", "x^2-1", 9, {"La réponse n'est pas ou pas assez factorisée."}},
      {16, "x", "(x+1)(x+1)(x-1)", "(x+1)(x^2-1)", 9, {"La réponse n'est pas ou pas assez factorisée."}},
      {18, "x", "8x+88", "X+88", 6, {"La réponse est incorrecte (variable non reconnue)"}},
      {14, "x", "9x+7", "9x+7)", 6, {"La réponse est incorrecte (erreur de parenthésage)"}},
      {18, "x", "8x+88", "8x+88,0", 9, {"La réponse peut être simplifiée."}},
      {18, "x", "8x+88", "8(x+11)", 9, {"La réponse est à donner sans utiliser de parenthèses."}},
      {43, "x", "1/x", "x^(-1)", 6,
       {"La réponse est incorrecte :", "Les puissances doivent être ici des entiers de 2 à 9."}},
      {14, "ab", "a", "a/b*b", 6,
       {"La réponse  contient un quotient suivi d'un produit.",
        "Veuillez ajouter des parenthèses pour confirmer la priorité du quotient."}},
      {43, "ab", "a", "a/b/b", 6,
       {"La réponse  contient un quotient suivi d'un quotient.",
        "Veuillez ajouter des parenthèses pour confirmer la priorité du premier quotient."}},
      {14, "x", "8x+(88", "8x+88", 6, {"Expression prof incorrecte !!!"}},
      {14, "x", "x", "rac(x)", 6,
       {"La réponse est incorrecte:", "Les racines carrées non constantes ne sont pas autorisées ici.",
        "positifs non carrés parfaits et les racines carrées de fractions irréductibles",
        "positives dont ni le numérateur, ni le dénominateur ne sont des carrés parfaits"}},
      {16, "x", "(2x+1)(x-1)", "(x+x+1)(x-1)", 9, {"La réponse peut être réduite."}},
      // Ce que l'élève tape est replié comme pour les nombres : tiret demi-cadratin, espace insécable.
      {18, "x", "8x-88", "8x\x96" "88", 1, {}},
      {18, "x", "8x+88", "8x\xA0+ 88", 1, {}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE("genre " + std::to_string(k.genre) + " : " + k.attendu + " / " + k.tape);
    // The letters must be set before JugerTexte is called, since they change from row to row and
    // the same answer slot is used again.
    c.reponses[1].variable = k.variables;
    const auto r = JugerTexte(k.genre, k.attendu, k.tape);
    EXPECT_EQ(r.verdict, k.verdict);
    EXPECT_EQ(r.lignes, k.lignes);
    // A wrong answer, verdict 3, is not a refusal: it has no message, no image and does not set
    // incorrecte. Verdicts 6 and 9 set the flag and add one image.
    const bool refus = k.verdict == 6 || k.verdict == 9;
    EXPECT_EQ(r.incorrecte, refus);
    EXPECT_EQ(r.nbImages, refus ? 1 : 0);
  }
}

TEST_F(Expressions, ToleranceEtChampsMultiples) {
  c.reponses[1].variable = "x";
  c.reponses[1].precision = 0.01;
  // 0.333x differs from x/3 by x/3000 and 0.3x by x/30, a hundred times more. With a precision of
  // 0.01 the first is accepted and the second is not.
  EXPECT_EQ(JugerTexte(43, "x/3", "0,333x").verdict, 1);  // assez près en chaque point
  EXPECT_EQ(JugerTexte(43, "x/3", "0,3x").verdict, 3);
  c.reponses[1].precision = 0;  // 0 compte pour 1e-9
  // In doubles 0.1 + 0.2 is not exactly 0.3, so this answer would be judged wrong if a precision
  // of 0 really meant an exact comparison.
  EXPECT_EQ(JugerTexte(14, "0,1x+0,2x", "0,3x").verdict, 1);
  // The second answer needs its own letters and precision: those set on reponses[1] above do not
  // describe it.
  c.reponses[2].variable = "x";
  c.reponses[2].precision = 1e-9;
  const auto r = JugerTexte(17, "x^2+2x+1", "(x+1)^2", 2, 2);
  // With several fields the sentence gains a marker between "La réponse" and "n'est pas
  // développée", where the single-field message in the table above has none. The spaces around it
  // are part of the expected text.
  EXPECT_EQ(r.lignes, std::vector<std::string>{"La réponse  $gb$N  n'est pas développée."});
}

}  // namespace
