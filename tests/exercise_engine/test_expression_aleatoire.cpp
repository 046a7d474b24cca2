// L'analyseur devant des textes quelconques, et devant des expressions bien
// formées tirées au hasard dont on connaît la valeur.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "exercise_engine/expression.h"

namespace {

// Les caractères de la notation, repris souvent, et n'importe quel octet.
std::string TexteAuHasard(std::mt19937& g, std::size_t longueurMax) {
  // The list is built once and each character has the same weight, so a kind of character comes up
  // as often as it is represented here. The last bytes include the one-byte forms of pi and the
  // root, so already normalised text is fed in too.
  static const std::string notation = "0123456789,.+-*/^()xyabXpirc ;²\xE1\xE2\xE3";
  std::uniform_int_distribution<std::size_t> longueur(0, longueurMax);
  std::uniform_int_distribution<int> octet(0, 255), choix(0, 9);
  // Both bounds of uniform_int_distribution are included, hence the -1 to stay inside the string.
  std::uniform_int_distribution<std::size_t> dans(0, notation.size() - 1);
  std::string t;
  // The target length is drawn once, before the loop. A multi-character piece may go past it: rac(
  // added at one character from the end leaves the text 3 characters too long, so longueurMax is
  // approximate.
  for (std::size_t n = longueur(g); t.size() < n;) {
    // One draw in ten gives a raw byte, one gives rac(, one gives pi, and the other seven give a
    // character of the notation. Whole words are added because single letters would seldom line up
    // to form them.
    const int c = choix(g);
    if (c == 0) {
      t += static_cast<char>(octet(g));
    } else if (c == 1) {
      t += "rac(";
    } else if (c == 2) {
      t += "pi";
    } else {
      t += notation[dans(g)];
    }
  }
  return t;
}

TEST(ExpressionAuHasard, AucunTexteNeFaitTomber) {
  // The fixed seed repeats the same mt19937 sequence on each run. The distributions are not
  // specified bit for bit by the standard, so the texts may differ from one standard library to
  // another.
  std::mt19937 g(20240611);
  std::uniform_real_distribution<double> valeur(-1e6, 1e6);
  const char* lettres[] = {"", "x", "xy", "abc"};
  int lues = 0;
  for (int essai = 0; essai < 20000; ++essai) {
    const std::string texte = TexteAuHasard(g, essai % 10 == 0 ? 300 : 80);
    Texpression e;
    AnalyserExpression(e, texte, lettres[essai % 4]);
    SCOPED_TRACE(texte);
    ASSERT_TRUE(e.erreur >= 0 && e.erreur <= 9 && e.erreur != 3);
    // This is checked before the continue, so the node count must agree with the array even when
    // the text was refused.
    ASSERT_EQ(e.nbBranches, e.branches.Nombre());
    if (e.erreur != erreurAucune) continue;
    ++lues;
    // The normalised text bounds the size of the tree: a text of 77 characters may give 77 nodes,
    // but not 78.
    ASSERT_LE(e.nbBranches, static_cast<int>(e.texte.size()));
    // Nodes are numbered from 1 and 0 means no operand. Since an operand has a higher number than
    // its parent, the links cannot form a loop and a walk down the tree ends.
    for (int n = 1; n <= e.nbBranches; ++n) {
      // Un opérande est un nœud fait après le sien, jamais hors du tableau.
      for (const int fils : {e.branches[n].fils1, e.branches[n].fils2})
        ASSERT_TRUE(fils == 0 || (fils > n && fils <= e.nbBranches));
    }
    for (int k = 1; k <= 3; ++k) e.valeurs[k] = valeur(g);
    EvaluerExpression(e);
    // A failure must leave exactly 0, and a success must never leave an infinity or a NaN.
    ASSERT_TRUE(e.echec ? e.resultat == 0 : std::isfinite(e.resultat));
  }
  EXPECT_GT(lues, 100);  // le tirage atteint bien l'analyse complète
  for (int essai = 0; essai < 5000; ++essai) {
    TlisteSolutions liste;
    LireSolutions(liste, TexteAuHasard(g, 130), essai % 2 == 0);
    ASSERT_TRUE(liste.erreur == 0 || liste.erreur == 2);
    ASSERT_TRUE(liste.nbSolutions >= 0 && liste.nbSolutions <= 10);
    // The answer is ignored on purpose: random texts have no expected result, and the point is
    // that the call returns.
    RacinesCombinables(TexteAuHasard(g, 40), TexteAuHasard(g, 40));
  }
}

// Une expression bien formée et sa valeur pour x donné, écrite comme un élève
// l'écrirait : produits implicites, virgules, puissances, racines, signe en tête.
class Generateur {
 public:
  // The generator is kept by reference, so it must outlive this object. Its state moves on with
  // each draw, which gives the next Generateur built on it a different expression.
  Generateur(std::mt19937& g, double x) : g_(g), x_(x) {}

  // The text and its value are built side by side, so the expected result never goes through the
  // parser under test. The depth falls by one at each parenthesis.
  std::string Expression(int profondeur, double& valeur) {
    std::string t;
    if (Tirer(4) == 0) {
      t = "-" + Terme(profondeur, valeur);
      // The sign applies to the first term alone, before the others are added: -x+1 is (-x)+1.
      // This matches the reading of -x^2 as the opposite of the square.
      valeur = -valeur;
    } else {
      t = Terme(profondeur, valeur);
    }
    for (int n = Tirer(3); n > 0; --n) {
      double v = 0;
      const bool plus = Tirer(2) == 0;
      t += (plus ? "+" : "-") + Terme(profondeur, v);
      valeur = plus ? valeur + v : valeur - v;
    }
    return t;
  }

 private:
  std::mt19937& g_;
  double x_;

  // Gives 0 to n-1, so n must be at least 1. Tirer(4) == 0 is therefore true one time in four.
  int Tirer(int n) { return std::uniform_int_distribution<int>(0, n - 1)(g_); }

  // Des facteurs, puis au plus un quotient en dernier (a/b*c est refusé).
  std::string Terme(int profondeur, double& valeur) {
    std::string t = Facteur(profondeur, valeur);
    for (int n = Tirer(3); n > 0; --n) {
      double v = 0;
      std::string f = Facteur(profondeur, v);
      // The * may be dropped only before x, a parenthesis or rac. Before a digit it must stay: 2
      // followed by 3 would be read as 23 and the expected value would be wrong.
      const bool implicite = (f[0] == 'x' || f[0] == '(' || f[0] == 'r') && Tirer(2) == 0;
      t += (implicite ? "" : "*") + f;
      valeur *= v;
    }
    if (Tirer(4) == 0) {
      double v = 0;
      std::string f;
      // The divisor is drawn again until its absolute value reaches 0.5. This rules out a division
      // by zero, which the test would see as a failure, and quotients that magnify rounding
      // errors.
      do f = Facteur(profondeur, v);
      while (std::fabs(v) < 0.5);
      t += "/" + f;
      valeur /= v;
    }
    return t;
  }

  std::string Facteur(int profondeur, double& valeur) {
    // At depth 0 only the four simple kinds can come up, which ends the recursion through
    // Expression.
    const int genre = Tirer(profondeur > 0 ? 6 : 4);
    std::string t;
    if (genre == 0) {
      const int n = 1 + Tirer(9);
      t = std::to_string(n);
      valeur = n;
    } else if (genre == 1) {
      // n counts tenths: 7 gives 0,7 and 45 gives 4,5, with the value n / 10.0 to match.
      const int n = 1 + Tirer(99);
      t = std::to_string(n / 10) + "," + std::to_string(n % 10);
      valeur = n / 10.0;
    } else if (genre == 2) {
      t = "x";
      valeur = x_;
    } else if (genre == 3) {
      const int n = 2 + Tirer(30);
      t = "rac(" + std::to_string(n) + ")";
      valeur = std::sqrt(n);
    } else {
      t = "(" + Expression(profondeur - 1, valeur) + ")";
    }
    if (genre != 1 && Tirer(5) == 0) {
      const int n = 2 + Tirer(2);
      // The same power is written in three ways: ^2 or ^3 half of the time, otherwise ² for a
      // square and p3 for a cube. Exponents stay within the accepted range of 2 to 9.
      t += Tirer(2) == 0 ? "^" + std::to_string(n) : (n == 2 ? "²" : "p3");
      valeur = std::pow(valeur, n);
    }
    return t;
  }
};

TEST(ExpressionAuHasard, ValeurDesExpressionsBienFormees) {
  std::mt19937 g(5);
  for (int essai = 0; essai < 3000; ++essai) {
    const double x = std::uniform_real_distribution<double>(-3, 3)(g);
    double attendue = 0;
    const std::string texte = Generateur(g, x).Expression(3, attendue);
    Texpression e;
    AnalyserExpression(e, texte, "x");
    ASSERT_EQ(e.erreur, erreurAucune) << texte;
    e.valeurs[1] = x;
    EvaluerExpression(e);
    ASSERT_FALSE(e.echec) << texte;
    // The margin grows with the value: about 1e-9 near 0, but about 0.001 for a result of one
    // million, where rounding errors are larger too.
    EXPECT_NEAR(e.resultat, attendue, 1e-9 * (1 + std::fabs(attendue))) << texte << " pour x = " << x;
  }
}

}  // namespace
