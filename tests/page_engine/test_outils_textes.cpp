// Outils de textes, comparaisons et entiers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "page_engine/outils.h"

namespace {

// An input and its expected result, for functions that modify a string in place.
struct CasTexte {
  const char* texte;
  const char* attendu;
};

TEST(Textes, MajusculesEtEspaces) {
  EXPECT_EQ(Majuscules("abz éàç ABC 1+x"), "ABZ éàç ABC 1+X");  // accents inchangés
  EXPECT_EQ(SansEspaces(" a b\tc  "), "ab\tc");
  // Only spaces are trimmed: a leading tab stays and also shields the space behind it.
  const CasTexte cas[] = {{"  ab c  ", "ab c"}, {"   ", ""}, {"", ""}, {"x", "x"}, {"\t y ", "\t y"}};
  for (const auto& c : cas) {
    std::string s = c.texte;
    ElaguerChaine(s);
    EXPECT_EQ(s, c.attendu) << '"' << c.texte << '"';
  }
  TtexteCourt<120> court = "  réponse ";
  ElaguerChaine(court);
  EXPECT_EQ(court, "réponse");
  // A local unnamed type with just a texte member: ElaguerExpression must therefore accept any
  // type that has one.
  struct {
    std::string texte;
  } expression{"  3x+1 "};
  ElaguerExpression(expression);
  EXPECT_EQ(expression.texte, "3x+1");
}

TEST(Textes, Remplacer) {
  struct {
    std::string texte, motif, remplacement, attendu;
  } cas[] = {
      {"aab", "ab", "b", "b"},  // la recherche reprend au début
      {"a;;;;;b;;c", ";;", ";", "a;b;c"},
      {"xyz", "", "q", "xyz"},
      {"xyz", "w", "q", "xyz"},
      {"2pi+pi", "pi", "á", "2á+á"},
      {"0123456789AB", "0123456789ZZ", "-", "-AB"},  // motif coupé à 10
      // Remplacement qui contient le motif : un seul passage, pas de boucle sans fin.
      {"abab", "a", "aa", "aabaab"},
      {"pi", "pi", "pi", "pi"},
      {"x*y", "*", "**", "x**y"},
      {std::string(300, 'a') + "b", "ab", "b", "b"},  // plus de 255 caractères
  };
  // Each replacement restarts the search from the beginning: "aab" becomes "ab", then "b". When
  // the replacement contains the pattern, that would never end, so "abab" with a -> aa gets one
  // pass and gives "aabaab".
  for (const auto& c : cas) {
    std::string s = c.texte;
    Remplacer(s, c.motif, c.remplacement);
    EXPECT_EQ(s, c.attendu) << c.texte << " / " << c.motif << " / " << c.remplacement;
  }
  TtexteCourt<5> court = "aaaaa";
  Remplacer(court, "a", "bb");
  // Five replacements would need 10 characters; what exceeds the capacity of 5 is dropped.
  EXPECT_EQ(court, "bbbbb");  // la capacité reste
}

TEST(Textes, OterCaracteres) {
  std::string s = "1 234,5 € !";
  OterCaracteres(s, JeuCaracteres(" €!"));
  EXPECT_EQ(s, "1234,5");
  std::string long_ = std::string(200, 'x') + std::string(100, ' ');
  OterCaracteresCourt(long_, JeuCaracteres(" "));
  // The short variant also limits the length: of the 200 x, which are not in the set, only 120
  // remain.
  EXPECT_EQ(long_, std::string(120, 'x'));
  std::string tout = "abc";
  OterCaracteres(tout, TjeuCaracteres::Intervalle(0, 255));
  EXPECT_EQ(tout, "");
}

TEST(Textes, NormaliserDecimal) {
  const CasTexte cas[] = {
      {" 1.500", "1,5"}, {",5", "0,5"}, {"007", "7"},  {"00,5", "0,5"}, {"3,000", "3"},  {"100", "100"},
      {".", "0"},        {"-0,50", "-0,5"}, {"", ""},  {"0", "0"},      {"000", "0"},    {"0,0", "0"},
      {" 12 . 50 ", "12,5"}, {"1,0,0", "1,0,"}, {"10,", "10"},
  };
  // " 12 . 50 " loses its spaces, takes a comma and drops its final zero: "12,5". Without a comma
  // the zeros count, so "100" is unchanged. A lone separator gives "0", but an empty text stays
  // empty.
  for (const auto& c : cas) {
    std::string s = c.texte;
    NormaliserDecimal(s);
    EXPECT_EQ(s, c.attendu) << '"' << c.texte << '"';
  }
}

TEST(Comparaisons, EgalEtBornes) {
  // In binary floating point 0.1 + 0.2 is not exactly 0.3; the next two lines frame the tolerance,
  // close to 1e-9.
  EXPECT_TRUE(Egal(0.1 + 0.2, 0.3));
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
  // With one zero argument the result is the absolute value of the other; two zeros give 1, which
  // is why NonPremiersEntreEux(0, 0) is false below.
  for (const auto& c : cas) EXPECT_EQ(Pgcd(c.a, c.b), c.pgcd) << c.a << ", " << c.b;
  // The remainder of the smallest int by -1 overflows in C++. The test leaves the sign of the
  // result open, hence the absolute value.
  EXPECT_EQ(std::abs(Pgcd(std::numeric_limits<int>::min(), -1)), 1);  // pas de débordement
  EXPECT_TRUE(NonPremiersEntreEux(6, 9));
  EXPECT_FALSE(NonPremiersEntreEux(8, 9));
  EXPECT_FALSE(NonPremiersEntreEux(0, 0));
  EXPECT_EQ(SommeChiffres(0), 0);
  EXPECT_EQ(SommeChiffres(1234), 10);
  EXPECT_EQ(SommeChiffres(-1234), -10);
  // The digits of -2147483648 add up to 47 and the sign is kept. Negating the number first would
  // overflow, as its opposite does not fit in an int.
  EXPECT_EQ(SommeChiffres(std::numeric_limits<int>::min()), -47);
}

TEST(Entiers, DansRectangleExclutLesBords) {
  struct {
    int x, y;
    bool dedans;
  } cas[] = {{15, 25, true}, {10, 25, false}, {20, 25, false}, {15, 20, false},
             {15, 30, false}, {11, 21, true}, {19, 29, true},  {-5, 25, false}};
  // Inside means 10 < x < 20 and 20 < y < 30, so (11, 21) and (19, 29) are the extreme points
  // accepted. Both forms of the function must agree.
  const Trect r{10, 20, 20, 30};  // gauche, haut, droite, bas
  for (const auto& c : cas) {
    EXPECT_EQ(DansRectangleXY(c.x, c.y, 10, 20, 20, 30), c.dedans) << c.x << ", " << c.y;
    EXPECT_EQ(DansRectangle(c.x, c.y, r), c.dedans) << c.x << ", " << c.y;
  }
}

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
  // Halves round to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Truncation goes toward zero,
  // so -2.7 gives -2 where rounding gives -3. Values beyond int stop at its limits and NaN gives
  // 0, because a direct conversion would be undefined in C++.
  for (const auto& c : cas) {
    EXPECT_EQ(ArrondiEntier(c.x), c.arrondi) << c.x;
    EXPECT_EQ(TronqueEntier(c.x), c.tronque) << c.x;
  }
}

}  // namespace
