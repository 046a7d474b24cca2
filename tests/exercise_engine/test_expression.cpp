// Analyse des expressions : forme, erreurs, lecture et évaluation, racines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "exercise_engine/expression.h"
#include "page_engine/textes.h"

namespace {

// Les outils de textes « sur une expression » prennent le texte de l'enregistrement.
static_assert(AvecTexte<Texpression>);

// Each call builds a new Texpression, so one case cannot inherit the letters, nodes or result of
// the one before it. The error code is left for the caller to check, which lets the same helper
// serve the rows that expect a failure.
Texpression Analyser(const std::string& texte, const std::string& variables) {
  Texpression e;
  AnalyserExpression(e, texte, variables);
  return e;
}

// -1 : non examiné.
struct CasForme {
  const char* texte;
  const char* variables;
  // Only the last three fields honour -1: the loop skips a negative nbTermes, termesSemblables or
  // nbFacteurs. The first three are compared through == 1, so a -1 written there would mean
  // "expected false" and not "not examined".
  int constante, polynome, developpee, nbTermes, termesSemblables, nbFacteurs;
};

TEST(Expression, FormeDesExpressions) {
  // Expected counts follow the text as written, not its expanded form. (x+1)(x-1) has 3 terms and
  // not the 2 of x^2-1, because the two sums and the product around them are counted. Likewise
  // (x+1)^2 has 2 factors, while 2(x+1) has 1.
  const CasForme cas[] = {
      // Un produit s'applique à x+1 ; la somme entre parenthèses compte aussi.
      {"3(x+1)-2x", "x", 0, 1, 0, 3, -1, -1},
      // Trois termes dont un opérande n'est pas un seul terme.
      {"3x+3-2x", "x", 0, 1, 1, 3, 1, -1},
      {"x+3", "x", 0, 1, 1, 2, 0, -1},
      {"x+x", "x", 0, 1, 1, 2, 1, -1},
      {"2x", "x", 0, 1, 1, 1, 0, 1},
      {"(x+1)^2", "x", 0, 1, 0, 2, -1, 2},
      {"(x+1)(x-1)", "x", 0, 1, 0, 3, -1, 2},
      {"2(x+1)", "x", 0, 1, 0, 2, -1, 1},  // les nombres ne comptent pas comme facteurs
      {"x/2+x", "x", 0, 1, 1, 2, 1, -1},   // x/2 est du degré de x
      {"1/x", "x", 0, 0, 0, -1, -1, -1},
      {"-(x+1)", "x", 0, 1, 0, 2, -1, -1},
      {"rac(2)+1", "", 1, 1, 1, 1, 0, -1},
  };
  for (const auto& c : cas) {
    const Texpression e = Analyser(c.texte, c.variables);
    SCOPED_TRACE(c.texte);
    // An ASSERT leaves the whole test, so the rows after an unreadable text are not run. The
    // fields below are worth comparing only once the text has been read.
    ASSERT_EQ(e.erreur, erreurAucune);
    EXPECT_EQ(e.constante, c.constante == 1);
    EXPECT_EQ(e.polynome, c.polynome == 1);
    EXPECT_EQ(e.developpee, c.developpee == 1);
    // A negative expected count skips the check, as for 1/x, where neither the terms nor the
    // factors are pinned.
    if (c.nbTermes >= 0) {
      EXPECT_EQ(e.nbTermes, c.nbTermes);
    }
    if (c.termesSemblables >= 0) {
      EXPECT_EQ(e.termesSemblables, c.termesSemblables == 1);
    }
    if (c.nbFacteurs >= 0) {
      EXPECT_EQ(e.nbFacteurs, c.nbFacteurs);
    }
  }
}

// Two roots are expected to be simplifiable together when the product of their radicands is a
// perfect square: rac(2)+rac(8) gives 2*8 = 16, rac(3)+rac(12) gives 36, but rac(2)+rac(3) gives
// 6. With fractions, 2/3*3/2 = 1 is a square and 2/3*5 is not. A single rac(12) is accepted as it
// stands, although 12 = 4*3, whereas rac(4) is not.
TEST(Expression, FormesSimplifiables) {
  const struct {
    const char* texte;
    const char* variables;
    bool simplifiable;
  } cas[] = {
      {"2x*3", "x", true},   {"x*1", "x", true},    {"1x", "x", true},       {"2*3x", "x", true},
      {"x/(-2)", "x", true}, {"-(-x)", "x", true},  {"x-(-2)", "x", true},   {"3^2", "", true},
      {"(2x)^2", "x", true}, {"2x", "x", false},    {"x^2", "x", false},     {"3x^2-x", "x", false},
      {"x+0", "x", true},    {"0x", "x", true},     {"0", "", false},        {"2+3", "", true},
      {"4/6", "", true},     {"3/1", "", true},     {"2/3", "", false},      {"0/5", "", true},
      {"-2/3", "", false},   {"pi", "", false},     {"2pi", "", false},      {"(-2)(-3)", "", true},
      // Racines : acceptées telles quelles, ou à simplifier.
      {"rac(2)", "", false}, {"rac(12)", "", false}, {"rac(2/3)", "", false}, {"2rac(3)", "", false},
      {"rac(4)", "", true},  {"rac(1,5)", "", true}, {"rac(2+3)", "", true},  {"rac(4/3)", "", true},
      {"rac(6/4)", "", true}, {"rac(0)", "", true},  {"rac(-2)", "", true},    {"rac(2)^2", "", true},
      {"rac(2)*rac(3)", "", true},                   {"rac(2)x*rac(8)", "x", true},
      {"rac(2)+rac(8)", "", true},                   {"rac(3)+rac(12)", "", true},
      {"rac(2)+rac(3)", "", false},                  {"2rac(3)+rac(3)", "", true},
      {"rac(2)+1+2", "", true},                      {"rac(2)+1", "", false},
      // Un radicande fraction est lu pour sa valeur : pas de produit nul.
      {"rac(2/3)+rac(5)", "", false},                {"rac(2/3)+rac(3/2)", "", true},
  };
  for (const auto& c : cas) {
    const Texpression e = Analyser(c.texte, c.variables);
    // Without this check, a text that could not be read would still pass whenever its flag
    // happened to equal the expected one.
    ASSERT_EQ(e.erreur, erreurAucune) << c.texte;
    EXPECT_EQ(e.simplifiable, c.simplifiable) << c.texte;
  }
}

// Parentheses lift the two quotient errors: a/b*c is refused while (a/b)*c and a/(b/c) are
// accepted. An implicit product counts as a product, so 2/3x is refused like a/b*c. A quotient
// that comes last, as in a*b/c, raises no error.
TEST(Expression, ErreursDAnalyse) {
  const struct {
    const char* texte;
    const char* variables;
    int erreur;
  } cas[] = {
      {"x^10", "x", erreurPuissance},
      {"x^1.5", "x", erreurPuissance},
      {"x^x", "x", erreurPuissance},
      {"x^(2)", "x", erreurAucune},
      {"a/b*c", "abc", erreurQuotientProduit},
      {"2/3x", "x", erreurQuotientProduit},
      {"a/b/c", "abc", erreurQuotientQuotient},
      {"a*b/c", "abc", erreurAucune},
      {"(a/b)*c", "abc", erreurAucune},
      {"a/(b/c)", "abc", erreurAucune},
      {"(a/b)/c", "abc", erreurAucune},
      {"rac(x)", "x", erreurRacine},
      {"X", "x", erreurVariable},
      {"xy", "x", erreurVariable},
      {"abcd", "abcd", erreurVariable},  // trois lettres au plus
      {"2x)", "x", erreurParenthesage},
      {")x(", "x", erreurParenthesage},
      {"((x)", "x", erreurParenthesage},
      {"", "x", erreurTexteVide},
      {"   ", "x", erreurTexteVide},
      {"2+", "", erreurSyntaxe},
      {"*3", "", erreurSyntaxe},
      {"-", "", erreurSyntaxe},
      {"()", "", erreurSyntaxe},
      {"2+-3", "", erreurSyntaxe},  // un signe après un opérateur
      {"2*-3", "", erreurSyntaxe},
      {"1,2,3", "", erreurSyntaxe},
      {"1234567890123456", "", erreurSyntaxe},  // plus de 15 chiffres
      {"123456789012345", "", erreurAucune},
      {"2.", "", erreurSyntaxe},
      {"x!", "x", erreurSyntaxe},
      {"é", "", erreurSyntaxe},
      {"rac2", "", erreurSyntaxe},
      {"rac()", "", erreurSyntaxe},
      {"cos(0)", "", erreurSyntaxe},  // reconnu, mais pas calculé
      {"2ã", "", erreurSyntaxe},
  };
  // EXPECT lets the remaining rows run after a failure. The quotes around the text make the empty
  // row and the row of blanks visible in the message.
  for (const auto& c : cas) EXPECT_EQ(Analyser(c.texte, c.variables).erreur, c.erreur) << '"' << c.texte << '"';
}

// Each row checks two stages: the normalised text kept in e.texte, then the value computed from
// it. Normalising writes implicit products as *, turns p and ² into ^, a decimal comma into a
// point, and rac and pi into one byte each.
TEST(Expression, LectureEtEvaluation) {
  const struct {
    const char* texte;
    const char* variables;
    const char* texteAnalyse;
    double x, y, valeur;
  } cas[] = {
      {"2 x p 2", "x", "2*x^2", 3, 0, 18},
      {"2x²", "x", "2*x^2", 3, 0, 18},
      {" 3(x+1)-2x ", "x", "3*(x+1)-2*x", 2, 0, 5},
      {"2,5x", "x", "2.5*x", 2, 0, 5},
      {"x2", "x", "x*2", 4, 0, 8},
      {"ab", "ab", "a*b", 3, 4, 12},
      {"(a+1)(b-1)", "ab", "(a+1)*(b-1)", 1, 3, 4},
      {"12.5+a", "a", "12.5+a", 1, 0, 13.5},
      {"2rac(9)", "", "2*\xE2(9)", 0, 0, 6},
      {"2pi", "", "2*\xE1", 0, 0, 2 * 3.141592653589793},
      {"a-b+a", "ab", "a-b+a", 1, 2, 0},      // de gauche à droite
      {"a*b/a", "ab", "a*b/a", 2, 3, 3},
      {"-x^2", "x", "-x^2", 3, 0, -9},
      {"2^3^2", "", "2^3^2", 0, 0, 64},        // (2^3)^2
      {"x/(-2)", "x", "x/(-2)", 3, 0, -1.5},
      {"+x", "x", "+x", 3, 0, 3},
      {"rac(2)^2", "", "\xE2(2)^2", 0, 0, 2},
  };
  for (const auto& c : cas) {
    Texpression e = Analyser(c.texte, c.variables);
    SCOPED_TRACE(c.texte);
    ASSERT_EQ(e.erreur, erreurAucune);
    EXPECT_EQ(e.texte, c.texteAnalyse);
    // Slots start at 1 and follow the order of the letters in the variables string. The row
    // (a+1)(b-1) proves it: a = 1 and b = 3 give 2*2 = 4, while swapped values would give 4*0 = 0.
    e.valeurs[1] = c.x;
    e.valeurs[2] = c.y;
    EvaluerExpression(e);
    EXPECT_FALSE(e.echec);
    // The margin is needed for rows such as rac(2)^2, because the double nearest to the square
    // root of 2 does not give exactly 2 when squared.
    EXPECT_NEAR(e.resultat, c.valeur, 1e-12);
  }
  // Un nombre garde sa virgule ; un entier écrit avec des zéros reste entier.
  const Texpression decimal = Analyser("2.5", "");
  // The node of a number holds a comma even though a point was typed, while e.texte uses the
  // point. Code that reads both must not expect the same spelling.
  EXPECT_EQ(decimal.branches[1].texte, "2,5");
  EXPECT_FALSE(decimal.branches[1].entier);
  const Texpression entier = Analyser("3,00", "");
  EXPECT_TRUE(entier.branches[1].entier);
  EXPECT_EQ(entier.branches[1].valeurEntiere, 3);
  // EvaluerExpression is not called here: an expression without letters already has its result
  // after the analysis.
  EXPECT_DOUBLE_EQ(entier.resultat, 3);
  EXPECT_TRUE(Analyser("x+0,5", "x").decimalOuFraction);
  EXPECT_TRUE(Analyser("x+1/2", "x").decimalOuFraction);
  EXPECT_FALSE(Analyser("x+1", "x").decimalOuFraction);
}

TEST(Expression, LeTableauDesNoeudsGranditAvecLeTexte) {
  // 39 termes : 77 caractères, 77 nœuds.
  std::string texte = "1";
  // Each turn adds one + and one 1, that is two characters and two nodes. The 39 numbers and 38
  // additions give the 77 nodes expected below.
  for (int i = 0; i < 38; ++i) texte += "+1";
  const Texpression e = Analyser(texte, "");
  ASSERT_EQ(e.erreur, erreurAucune);
  EXPECT_EQ(e.nbBranches, 77);
  EXPECT_DOUBLE_EQ(e.resultat, 39);
  // Un numéro hors des nœuds donne un nœud vierge, jamais la mémoire voisine.
  EXPECT_EQ(e.branches[78].genre, 0);
  // Nodes are numbered from 1, so index 0 is outside the tree just like 78 and must also give a
  // blank node.
  EXPECT_EQ(e.branches[0].texte, "");
}

TEST(Expression, EchecsDEvaluation) {
  // Constantes : l'échec est noté dès l'analyse, le résultat reste à 0.
  for (const char* texte : {"1/0", "rac(-4)", "999999999999999^9^9^9", "rac(2-3)"}) {
    // The power row fails by overflow. Powers group from the left: 999999999999999^9 is about
    // 1e135, and the next ^9 would be about 1e1215, beyond the largest double, near 1.8e308. In
    // rac(2-3) the radicand becomes negative only once it is computed.
    const Texpression e = Analyser(texte, "");
    ASSERT_EQ(e.erreur, erreurAucune) << texte;
    EXPECT_TRUE(e.echec) << texte;
    EXPECT_EQ(e.resultat, 0) << texte;
  }
  // The same tree is evaluated three times, at 4, 0 and -2. The failure at 0 must not stick: the
  // next evaluation has to clear echec and give a new result.
  Texpression e = Analyser("1/x", "x");
  e.valeurs[1] = 4;
  EvaluerExpression(e);
  EXPECT_FALSE(e.echec);
  EXPECT_DOUBLE_EQ(e.resultat, 0.25);
  e.valeurs[1] = 0;
  EvaluerExpression(e);
  EXPECT_TRUE(e.echec);
  EXPECT_EQ(e.resultat, 0);
  e.valeurs[1] = -2;
  EvaluerExpression(e);
  EXPECT_FALSE(e.echec);
  EXPECT_DOUBLE_EQ(e.resultat, -0.5);
  // Des puissances empilées : degrés bornés, valeur infinie refusée.
  Texpression puissances = Analyser("x^9^9^9^9^9^9^9^9^9^9^9^9", "x");
  ASSERT_EQ(puissances.erreur, erreurAucune);
  // A positive count shows that the degree did not wrap. Multiplying the exponents gives 9^10 =
  // 3486784401 after ten of them, already more than a 32-bit int can hold, so the degree has to be
  // bounded on the way.
  EXPECT_GT(puissances.nbFacteurs, 0);
  puissances.valeurs[1] = 2;
  EvaluerExpression(puissances);
  // With x = 2 the third power gives 2^729, which still fits in a double, but the fourth gives
  // 2^6561, which does not. The infinite value must be reported as a failure.
  EXPECT_TRUE(puissances.echec);
  // Une expression qui n'a pas pu être lue ne s'évalue pas.
  Texpression illisible = Analyser("2+", "");
  EvaluerExpression(illisible);
  EXPECT_TRUE(illisible.echec);
}

TEST(Expression, Racines) {
  EXPECT_TRUE(EstCarreParfait(16));
  EXPECT_TRUE(EstCarreParfait(0));
  EXPECT_FALSE(EstCarreParfait(15));
  // 2.25 is the square of 1.5 but is not a whole number, so it is not accepted as a perfect
  // square.
  EXPECT_FALSE(EstCarreParfait(2.25));
  EXPECT_FALSE(EstCarreParfait(-4));
  const struct {
    double x;
    bool entierNonCarre;
  } entiers[] = {{2, true}, {12, true}, {1, false}, {0, false}, {4, false}, {2.5, false}, {-3, false}};
  // This is not the opposite of EstCarreParfait: 2.5 and -3 are refused by both functions, since
  // here the number must be a positive integer as well as a non-square.
  for (const auto& c : entiers) EXPECT_EQ(EstEntierNonCarre(c.x), c.entierNonCarre) << c.x;
  // RacinesCombinables takes text that is already normalised, where the byte E2 stands for rac, as
  // in the reading test above. Writing rac(2) here would not test the same input.
  const std::string r2 = "\xE2(2)", r3 = "\xE2(3)", r8 = "\xE2(8)", r12 = "\xE2(12)";
  EXPECT_TRUE(RacinesCombinables(r2, r8));
  EXPECT_FALSE(RacinesCombinables(r2, r3));
  EXPECT_TRUE(RacinesCombinables(r2 + "+" + r3, "5*" + r12));  // la seconde racine du premier texte
  EXPECT_FALSE(RacinesCombinables(r2 + "*\xE1", r8));          // pi : jamais
  EXPECT_FALSE(RacinesCombinables("2", r8));
  // The comma is read as a decimal separator: 2.5*10 = 25, a perfect square.
  EXPECT_TRUE(RacinesCombinables("\xE2(2,5)", "\xE2(10)"));
  // Racines tronquées : rien n'est lu hors du texte ; un radicande absent vaut 0.
  EXPECT_TRUE(RacinesCombinables("\xE2(2", "\xE2"));
}

}  // namespace
