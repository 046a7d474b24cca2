// Nombres : comparaisons, entiers, et leurs textes (écriture, lecture,
// arrondis, fractions balisées).
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "page_engine/nombres.h"

namespace {

constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();
constexpr double inf_ = std::numeric_limits<double>::infinity();

// Shared by the tables of ReelEnTexte and TermeSigne, both of which turn one real into one text.
struct CasReel {
  double x;
  const char* attendu;
};

// Two limits apply, 15 significant digits and 11 decimals, then trailing zeros go. 2/3 is stopped
// by the decimals, whereas 123456789.123456789 is stopped by the digits: nine before the point
// leave six after it. A value that rounds to zero loses its minus sign.
TEST(ReelEnTexte, ExemplesEtCasLimites) {
  const CasReel cas[] = {
      {3, "3"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {2.0 / 3, "0.66666666667"},
      {1.0 / 3, "0.33333333333"},
      {1e-12, "0"},
      {-1e-13, "0"},
      {1e-11, "0.00000000001"},
      {-1e-11, "-0.00000000001"},
      {1234567, "1234567"},
      {0, "0"},
      {-0.0, "0"},
      {100, "100"},
      {0.5, "0.5"},
      // Pas de bruit binaire : 15 chiffres significatifs d'abord.
      {1234567.89, "1234567.89"},
      {100000.1, "100000.1"},
      {0.1 + 0.2, "0.3"},
      {4.35 * 100, "435"},
      {-1.1 * 1.1, "-1.21"},
      {0.999999999999, "1"},  // 12 neuf : arrondi à 11 décimales
      {2147483647.0, "2147483647"},
      {-2147483648.0, "-2147483648"},
      {1e20, "100000000000000000000"},
      {123456789.123456789, "123456789.123457"},
      {5e-324, "0"},
      {nan_, "NaN"},
      {inf_, "Inf"},
      {-inf_, "-Inf"},
  };
  for (const auto& c : cas) EXPECT_EQ(ReelEnTexte(c.x), c.attendu) << "x = " << c.x;
}

TEST(ReelEnTexte, VirguleEtTermeSigne) {
  EXPECT_EQ(ReelEnTexteVirgule(-2.5), "-2,5");
  EXPECT_EQ(ReelEnTexteVirgule(2.0 / 3), "0,66666666667");
  EXPECT_EQ(ReelEnTexteVirgule(12), "12");
  // A positive term gets "+ " with a space, a negative one keeps its bare minus. The plus appears
  // only above a small threshold: 1e-10 is still written without it, 2e-10 has it.
  const CasReel termes[] = {
      {0, "0"}, {2.5, "+ 2,5"}, {-1.5, "-1,5"}, {1e-10, "0,0000000001"}, {2e-10, "+ 0,0000000002"},
  };
  for (const auto& c : termes) EXPECT_EQ(TermeSigne(c.x), c.attendu) << "x = " << c.x;
}

TEST(ReelEnTexte, RelitSaPropreValeur) {
  for (double x : {0.1, -2.5, 1.0 / 7, 1234567.89, -0.000123, 98765.4321, 1e14 + 0.5})
    EXPECT_NEAR(TexteEnReel(ReelEnTexte(x)), x, 1e-11 * std::max(1.0, std::fabs(x))) << x;
}

// Halves round away from zero, and n is a maximum, since trailing zeros are dropped. The
// scientific form starts at 1e11, and also serves tiny values that n = 11 would otherwise crush;
// with n = 10, 3e-12 is simply "0". Its mantissa is not cut to n decimals, as 123456789012.5 shows
// with n = 0.
TEST(ArrondiEnTexte, ExemplesEtCasLimites) {
  struct {
    int n;
    double x;
    const char* attendu;
  } cas[] = {
      {2, 3.14159, "3.14"},
      {2, 2.5, "2.5"},
      {2, 2.999, "3"},
      {2, -0.004, "0"},
      {2, 0.125, "0.13"},
      {0, 2.5, "3"},
      {0, -2.5, "-3"},
      {0, 0.5, "1"},
      {0, 1.5, "2"},
      {15, 1.0 / 3, "0.33333333333"},  // n ramené à 11
      {-3, 2.5, "3"},                  // n ramené à 0
      {11, 0, "0"},
      {11, -0.0, "0"},
      // Le décimal que voit l'élève est arrondi, pas son approximation binaire.
      {2, 2.675, "2.68"},
      {2, 1.005, "1.01"},
      {1, 0.05, "0.1"},
      {2, 99.995, "100"},
      {3, -1.0005, "-1.001"},
      {4, 12.5, "12.5"},
      {10, 3e-12, "0"},
      // Forme scientifique.
      {2, 1e11, "1 x 10^(11)"},
      {2, -2e15, "-2 x 10^(15)"},
      {2, 1.5e12, "1.5 x 10^(12)"},
      {11, 3e-12, "3 x 10^(-12)"},
      {11, -1e-11, "-1 x 10^(-11)"},
      {0, 123456789012.5, "1.234567890125 x 10^(11)"},
      {2, 99999999999.994, "99999999999.99"},
      {2, nan_, "NaN"},
      {2, -inf_, "-Inf"},
  };
  for (const auto& c : cas) EXPECT_EQ(ArrondiEnTexte(c.n, c.x), c.attendu) << "n = " << c.n << ", x = " << c.x;
  EXPECT_EQ(ArrondiEnTexteVirgule(2, 3.14159), "3,14");
  EXPECT_EQ(ArrondiEnTexteVirgule(2, 1.5e12), "1,5 x 10^(12)");
}

TEST(TexteEnReel, LitLesTextesDeNombres) {
  struct {
    const char* texte;
    double valeur;
  } cas[] = {
      {"1,5", 1.5},   {"1.5", 1.5},       {"  -2.5", -2.5}, {"+3", 3},       {"1e3", 1000},
      {"2,5E-2", 0.025}, {"5.", 5},       {",5", 0.5},      {"-.5", -0.5},   {"007", 7},
      {"12 ", 12},    {"1e+2", 100},      {"1e-400", 0},
      // Pas tout entier un nombre : 0.
      {"1,5,3", 0},   {"", 0},            {"   ", 0},       {"abc", 0},      {"1e", 0},
      {"1.2.3", 0},   {"-", 0},           {".", 0},         {"1 2", 0},      {"2x", 0},
      {"--1", 0},     {"inf", 0},         {"nan", 0},       {"0x10", 0},
  };
  // The comparison is exact, so these texts must give the very double that the compiler makes of
  // the literal.
  for (const auto& c : cas) EXPECT_EQ(TexteEnReel(c.texte), c.valeur) << '"' << c.texte << '"';
  // Too large a number becomes an infinity of the right sign, although the word "inf" itself is
  // refused above.
  EXPECT_EQ(TexteEnReel("1e400"), inf_);
  EXPECT_EQ(TexteEnReel("-1e400"), -inf_);
  // A zero mantissa wins over any exponent, even one too long for an int.
  EXPECT_EQ(TexteEnReel("0.000e999999999999999999"), 0);
  EXPECT_EQ(TexteEnReel(std::string(400, '9')), inf_);
  // This is 1e-401, below the smallest double, so it falls to 0 like "1e-400".
  EXPECT_EQ(TexteEnReel("0," + std::string(400, '0') + "1"), 0);
}

// Une virgule décimale qui imiterait la locale française.
struct VirguleFrancaise : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return ' '; }
  // The character of value 3 asks for groups of three digits, so a stream using this locale would
  // write 1 234 567.
  std::string do_grouping() const override { return "\3"; }
};

TEST(TextesDesNombres, IndependantsDeLaLocale) {
  auto textes = [] {
    return std::vector<std::string>{ReelEnTexte(-2.5),        ReelEnTexte(1234567.89), ArrondiEnTexte(2, 2.675),
                                    ArrondiEnTexte(11, 3e-12), ReelEnTexte(TexteEnReel("3.25")),
                                    ReelEnTexte(TexteEnReel("1,5"))};
  };
  const auto avant = textes();
  // The new locale takes ownership of the facet and deletes it with its last reference, so no
  // delete is needed here.
  const std::locale ancienne = std::locale::global(std::locale(std::locale::classic(), new VirguleFrancaise));
  // Copied into a string because the buffer returned by setlocale may be overwritten by the next
  // call.
  const std::string ancienneC = std::setlocale(LC_ALL, nullptr);
  bool localeC = false;
  for (const char* nom : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR", "de_DE.UTF-8"})
    if (std::setlocale(LC_ALL, nom)) {
      localeC = true;
      break;
    }
  const auto apres = textes();
  // Both locales are restored before the checks, so a failure cannot leave them changed for the
  // tests that follow.
  std::setlocale(LC_ALL, ancienneC.c_str());
  std::locale::global(ancienne);
  EXPECT_EQ(avant, apres);
  EXPECT_EQ(avant[4], "3.25");
  if (!localeC) std::cout << "(aucune locale C française installée : seule la locale C++ a été changée)\n";
}

// The sign goes in front of the tag, and the shorter number is padded on the left to the width of
// the other: 10/100 reduces to 1/10, written "$F 1;10;". A denominator of 1 gives a plain integer,
// but 12/3 stays a fraction unless reduction is asked for. The opposite of the smallest int does
// not fit in an int, hence the cases expecting 2147483648.
TEST(TexteFraction, ExemplesEtCasLimites) {
  struct {
    int numerateur, denominateur;
    bool reduire;
    const char* attendu;
  } cas[] = {
      {3, 4, false, "$F3;4;"},
      {-6, 8, true, "-$F3;4;"},
      {6, -8, false, "-$F6;8;"},
      {12, 3, false, "$F12; 3;"},
      {6, 3, true, "2"},
      {-6, 3, true, "-2"},
      {0, 5, false, "0"},
      {0, 5, true, "0"},
      {-1, -2, false, "$F1;2;"},
      {10, 100, true, "$F 1;10;"},
      {7, 1, false, "7"},
      {-7, -1, false, "7"},
      // Dénominateur nul : jamais réduit, écrit sur "0".
      {5, 0, false, "$F5;0;"},
      {5, 0, true, "$F5;0;"},
      {-12, 0, true, "-$F12; 0;"},
      {0, 0, true, "0"},
      // Les extrêmes des entiers 32 bits.
      {std::numeric_limits<int>::min(), 1, false, "-2147483648"},
      {std::numeric_limits<int>::min(), -1, true, "2147483648"},
      {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), true, "1"},
      {1, std::numeric_limits<int>::min(), false, "-$F         1;2147483648;"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TexteFraction(c.numerateur, c.denominateur, c.reduire), c.attendu)
        << c.numerateur << "/" << c.denominateur << (c.reduire ? " réduite" : "");
}

TEST(Comparaisons, EgalEtBornes) {
  EXPECT_TRUE(Egal(0.1 + 0.2, 0.3));
  // The two offsets frame the tolerance, which lies between 0.9e-9 and 1.1e-9.
  EXPECT_TRUE(Egal(1, 1 + 0.9e-9));
  EXPECT_FALSE(Egal(1, 1 + 1.1e-9));
  EXPECT_FALSE(Egal(std::nan(""), std::nan("")));
  EXPECT_EQ(MaxReel(-1.5, 2.5), 2.5);
  EXPECT_EQ(MinReel(-1.5, 2.5), -1.5);
  EXPECT_EQ(MaxEntier(-3, -7), -3);
}

TEST(Entiers, PgcdEtChiffres) {
  struct {
    int a, b, pgcd;
  } cas[] = {
      {12, 18, 6}, {18, 12, 6}, {7, 5, 1}, {100, 10, 10}, {1, 1, 1},
      // Un argument nul ne divise plus par zéro.
      {5, 0, 5},   {0, 7, 7},   {-6, 0, 6}, {0, 0, 1},
  };
  for (const auto& c : cas) EXPECT_EQ(Pgcd(c.a, c.b), c.pgcd) << c.a << ", " << c.b;
  // The remainder of the smallest int by -1 overflows in C++, so this pair needs care in a Euclid
  // loop. The sign of the result is left open, hence std::abs.
  EXPECT_EQ(std::abs(Pgcd(std::numeric_limits<int>::min(), -1)), 1);  // pas de débordement
  EXPECT_TRUE(NonPremiersEntreEux(6, 9));
  EXPECT_FALSE(NonPremiersEntreEux(8, 9));
  // Follows from the table above, where the divisor of 0 and 0 is taken as 1.
  EXPECT_FALSE(NonPremiersEntreEux(0, 0));
  EXPECT_EQ(SommeChiffres(0), 0);
  EXPECT_EQ(SommeChiffres(1234), 10);
  EXPECT_EQ(SommeChiffres(-1234), -10);
  // The digits of 2147483648 add up to 47, and the sum keeps the sign of the number.
  EXPECT_EQ(SommeChiffres(std::numeric_limits<int>::min()), -47);
}

// Halves go to the even neighbour here, 2.5 to 2 and 3.5 to 4, unlike ArrondiEnTexte, which writes
// 2.5 as "3". Truncation goes towards zero, values out of range stop at the limits of int, and NaN
// gives 0.
TEST(Entiers, ArrondiEtTroncatureBornes) {
  struct {
    double x;
    int arrondi, tronque;
  } cas[] = {
      {2.5, 2, 2},   {3.5, 4, 3},     {-2.5, -2, -2}, {-2.7, -3, -2},  {0.49, 0, 0},
      {1e300, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
      {-1e300, std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
      {std::nan(""), 0, 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(ArrondiEntier(c.x), c.arrondi) << c.x;
    EXPECT_EQ(TronqueEntier(c.x), c.tronque) << c.x;
  }
}

}  // namespace
