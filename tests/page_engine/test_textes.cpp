// Textes : capitales, espaces, remplacements, décimaux.
#include <gtest/gtest.h>

#include <string>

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
