// Outils de textes, comparaisons et entiers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <tuple>

#include "outils.h"

namespace {

struct CasTexte {
  const char* texte;
  const char* attendu;
};

TEST(Textes, MajusculesEtEspaces) {
  EXPECT_EQ(Majuscules("abz éàç ABC 1+x"), "ABZ éàç ABC 1+X");  // accents inchangés
  EXPECT_EQ(SansEspaces(" a b\tc  "), "ab\tc");
  const CasTexte cas[] = {{"  ab c  ", "ab c"}, {"   ", ""}, {"", ""}, {"x", "x"}, {"\t y ", "\t y"}};
  for (const auto& c : cas) {
    std::string s = c.texte;
    ElaguerChaine(s);
    EXPECT_EQ(s, c.attendu) << '"' << c.texte << '"';
  }
  TtexteCourt<120> court = "  réponse ";
  ElaguerChaine(court);
  EXPECT_EQ(court, "réponse");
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
  for (const auto& c : cas) {
    std::string s = c.texte;
    Remplacer(s, c.motif, c.remplacement);
    EXPECT_EQ(s, c.attendu) << c.texte << " / " << c.motif << " / " << c.remplacement;
  }
  TtexteCourt<5> court = "aaaaa";
  Remplacer(court, "a", "bb");
  EXPECT_EQ(court, "bbbbb");  // la capacité reste
}

// La règle à la lettre : la première occurrence remplacée, la recherche reprise
// au début, au plus 'plafond' fois.
std::string RemplacerALaLettre(std::string t, const std::string& m, const std::string& r, std::size_t plafond) {
  for (std::size_t k = 0; k < plafond; ++k) {
    const auto p = t.find(m);
    if (p == std::string::npos) break;
    t.replace(p, m.size(), r);
  }
  return t;
}

// Des règles qui ne finiraient pas, ou pas avant des milliards de tours : le
// travail est borné, le texte aussi.
TEST(Textes, RemplacerSeTermineToujours) {
  struct {
    std::string texte, motif, remplacement;
  } cas[] = {
      {"a-aa", "a-a", "-aa-"},                   // sans fin, le texte grandit
      {std::string(20, 'a') + "b", "ab", "bba"},  // 2^20 tours
      {std::string(2000, 'a') + "b", "ab", "bba"},
      {std::string(2000, 'a') + std::string(2000, 'b'), "ab", "ba"},  // 4 millions de tours
  };
  for (const auto& c : cas) {
    std::string s = c.texte;
    Remplacer(s, c.motif, c.remplacement);
    // Au plus un remplacement par caractère de départ, plus un.
    EXPECT_EQ(s, RemplacerALaLettre(c.texte, c.motif, c.remplacement, c.texte.size() + 1)) << c.texte.size();
  }
}

// Les substitutions des appelants, sur des textes tirés au hasard parmi leurs
// morceaux, et d'autres règles tirées au hasard : le même texte que la règle à
// la lettre, qui finit avant la borne quand le remplacement raccourcit le texte
// ou ne refait pas le motif.
TEST(Textes, RemplacerCommeLaRegle) {
  const std::pair<std::string, std::string> appelants[] = {
      {"$:", "$~\xB8"},     {">=", " $~\xB3 "},   {"<=", " $~\xA3 "},      {"$*", "$~\xB4"},
      {"$x", "$M2$~\xB4$D2"}, {"perp()", "$~^"},   {"<>", " $~\xB9 "},      {"$=", " $~\xBB "},
      {"\xB2", "$02$1"},     {"Supégal", ">="},    {"Infégal", "<="},         {"napp()", "$~\xCF"},
      {"app()", "$~\xCE"},   {"$-", "moinOrdi"},    {"-", "moinSous"},        {"moinOrdi", "-"},
      {"moinSous", "$-"},    {";;", ";"},           {"pi", "\x9D"},            {"p", "^"},
  };
  const std::string morceaux[] = {"$", ":", ">", "=", "<", "*", "x", "perp()", "-", "a", "p", "i", ";", "moin",
                                  "Sous", "Ordi", "\xB2", "Sup", "égal", "napp()", "()", " "};
  std::mt19937 hasard(20);
  auto tirer = [&](std::size_t n) { return std::size_t(hasard() % n); };
  for (int essai = 0; essai < 4000; ++essai) {
    std::string texte;
    for (std::size_t k = tirer(12); k > 0; --k) texte += morceaux[tirer(std::size(morceaux))];
    std::string motif, remplacement;
    if (essai % 2) {
      std::tie(motif, remplacement) = appelants[tirer(std::size(appelants))];
    } else {
      // Règles quelconques sur trois lettres.
      for (std::size_t k = 1 + tirer(3); k > 0; --k) motif += "ab-"[tirer(3)];
      for (std::size_t k = tirer(5); k > 0; --k) remplacement += "ab-"[tirer(3)];
      if (remplacement.find(motif) != std::string::npos) continue;
      for (std::size_t k = tirer(10); k > 0; --k) texte += "ab-"[tirer(3)];
    }
    std::string s = texte;
    Remplacer(s, motif, remplacement);
    EXPECT_EQ(s, RemplacerALaLettre(texte, motif, remplacement, texte.size() + 1))
        << texte << " / " << motif << " / " << remplacement;
  }
}

TEST(Textes, OterCaracteres) {
  std::string s = "1 234,5 € !";
  OterCaracteres(s, JeuCaracteres(" €!"));
  EXPECT_EQ(s, "1234,5");
  std::string long_ = std::string(200, 'x') + std::string(100, ' ');
  OterCaracteresCourt(long_, JeuCaracteres(" "));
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
  for (const auto& c : cas) {
    std::string s = c.texte;
    NormaliserDecimal(s);
    EXPECT_EQ(s, c.attendu) << '"' << c.texte << '"';
  }
}

TEST(Comparaisons, EgalEtBornes) {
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
  for (const auto& c : cas) EXPECT_EQ(Pgcd(c.a, c.b), c.pgcd) << c.a << ", " << c.b;
  EXPECT_EQ(std::abs(Pgcd(std::numeric_limits<int>::min(), -1)), 1);  // pas de débordement
  EXPECT_TRUE(NonPremiersEntreEux(6, 9));
  EXPECT_FALSE(NonPremiersEntreEux(8, 9));
  EXPECT_FALSE(NonPremiersEntreEux(0, 0));
  EXPECT_EQ(SommeChiffres(0), 0);
  EXPECT_EQ(SommeChiffres(1234), 10);
  EXPECT_EQ(SommeChiffres(-1234), -10);
  EXPECT_EQ(SommeChiffres(std::numeric_limits<int>::min()), -47);
}

TEST(Entiers, DansRectangleExclutLesBords) {
  struct {
    int x, y;
    bool dedans;
  } cas[] = {{15, 25, true}, {10, 25, false}, {20, 25, false}, {15, 20, false},
             {15, 30, false}, {11, 21, true}, {19, 29, true},  {-5, 25, false}};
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
  for (const auto& c : cas) {
    EXPECT_EQ(ArrondiEntier(c.x), c.arrondi) << c.x;
    EXPECT_EQ(TronqueEntier(c.x), c.tronque) << c.x;
  }
}

}  // namespace
