// Textes : capitales, espaces, remplacements, décimaux.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <tuple>

#include "page_engine/textes.h"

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

}  // namespace
