// Addition, soustraction et multiplication posées, lues sur le canevas
// enregistreur case par case, et l'arithmétique des textes de chiffres.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_engine/operations.h"
#include "operations_aides.h"

namespace {

using namespace operations_aides;
using Lignes = std::vector<std::string>;

// Toutes les opérations sont posées au coin (40, 20).
constexpr double x0 = 40, y0 = 20;
const Tlecture grilleMultiplication{x0, y0, 12, 19.5};
const Tlecture grilleAddition{x0, y0, 20, 17.25, true};

// Une addition ou une soustraction et ce qu'elle écrit en noir et en rouge.
struct TcasColonnes {
  const char* texte;
  Lignes noir, rouge;
};

void VerifierPlanches(void (*dessiner)(Tcanevas&, const std::string&, double, double),
                      const std::vector<TcasColonnes>& cas) {
  for (const auto& c : cas) {
    TcanevasEnregistreur canevas;
    dessiner(canevas, c.texte, x0, y0);
    EXPECT_EQ(Planche(canevas, clNoir, grilleAddition), c.noir) << c.texte;
    EXPECT_EQ(Planche(canevas, clRouge, grilleAddition), c.rouge) << c.texte;
  }
}

TEST(ArithmetiqueTexte, ComparerSoustraireMultiplierAdditionner) {
  for (auto [a, b, inferieur] : {std::tuple{"12", "12", true}, {"9", "10", true}, {"10", "9", false},
                                 {"123", "129", true}, {"130", "129", false}, {"0", "0", true}})
    EXPECT_EQ(ComparerNombresTexte(a, b), inferieur) << a << " <= " << b;

  for (auto [a, b, difference] : {std::tuple{"1000", "1", "999"}, {"30110", "225", "29885"}, {"52", "52", "0"},
                                  {"7", "0", "7"}, {"3", "5", "0"}, {"0012", "03", "9"}})
    EXPECT_EQ(SoustraireTexte(a, b), difference) << a << " - " << b;

  EXPECT_EQ(MultiplierTexte(9, "999"), "8991");
  EXPECT_EQ(MultiplierTexte(4, "25"), "100");
  EXPECT_EQ(MultiplierTexte(0, "12"), "00");
  EXPECT_EQ(AdditionnerTexte("999", "1"), "1000");
  EXPECT_EQ(AdditionnerTexte("0", "0"), "0");
  // Au-delà de ce qu'un réel garde exactement.
  EXPECT_EQ(AdditionnerTexte("99999999999999999999", "1"), "100000000000000000000");

  std::string s = "7";
  CompleterZeros(3, s);
  EXPECT_EQ(s, "007");
  CompleterZeros(2, s);
  EXPECT_EQ(s, "007");
}

TEST(ArithmetiqueTexte, DecouperDecimal) {
  const struct {
    const char* texte;
    const char* chiffres;
    int position, seuls;
  } cas[] = {
      {"12,5", "125", 3, 2},  {" 1.500", "15", 2, 2}, {",5", "05", 2, 2}, {"80", "80", 0, 2},
      {"3,000", "3", 0, 2},   {"1,5,3", "15,3", 2, 1}, {"-2", "-2", 0, 1}, {"", "", 0, 1},
  };
  for (const auto& c : cas) {
    std::string t = c.texte;
    int position = -1, seuls = -1;
    DecouperDecimal(t, position, seuls);
    EXPECT_EQ(t, c.chiffres) << c.texte;
    EXPECT_EQ(position, c.position) << c.texte;
    EXPECT_EQ(seuls, c.seuls) << c.texte;
  }
}

// ---------------------------------------------------------------------------
// Multiplication

TEST(Multiplication, FacteursProduitsPartielsEtProduit) {
  const struct {
    const char *premier, *second;
    Lignes noir, bleu;
  } cas[] = {
      {"123", "45", {" 123", "  45", " 615", "492"}, {"", "", "", "", "5535"}},
      // Le zéro des dizaines ne donne pas de rangée.
      {"102", "34", {" 102", "  34", " 408", "306"}, {"", "", "", "", "3468"}},
      // Le plus long en haut, quel que soit l'ordre.
      {"45", "123", {" 123", "  45", " 615", "492"}, {"", "", "", "", "5535"}},
      // Virgules et zéros de fin ôtés ; un seul chiffre en bas : trois rangées.
      {"2,5", "0,04", {" 25", "  4"}, {"", "", "100"}},
      {"3004", "201", {"  3004", "   201", "  3004", "6008"}, {"", "", "", "", "603804"}},
  };
  for (const auto& c : cas) {
    TcanevasEnregistreur canevas;
    DessinerMultiplication(canevas, c.premier, c.second, x0, y0);
    EXPECT_EQ(Planche(canevas, clNoir, grilleMultiplication), c.noir) << c.premier << " x " << c.second;
    EXPECT_EQ(Planche(canevas, clBleu, grilleMultiplication), c.bleu) << c.premier << " x " << c.second;
  }
}

TEST(Multiplication, CroixEtTraits) {
  TcanevasEnregistreur canevas;
  DessinerMultiplication(canevas, "123", "45", x0, y0);
  // Bord droit 40 + 4 x 12 ; bas 20 + 5 x 19,5.
  const auto traits = Traits(canevas, clNoir);
  ASSERT_EQ(traits.size(), 4u);
  // La croix dans la colonne 4 (celle de x) de la rangée du second facteur.
  for (int k : {0, 1}) {
    const double mx = (traits[k][0] + traits[k][2]) / 2.0, my = (traits[k][1] + traits[k][3]) / 2.0;
    EXPECT_TRUE(mx >= 40 && mx < 48 && my >= 39.5 && my < 54.5) << mx << ", " << my;
  }
  EXPECT_EQ(traits[2], (std::vector<int>{88, 59, 40, 59}));  // sous le second facteur
  EXPECT_EQ(traits[3], (std::vector<int>{88, 98, 40, 98}));  // sous les produits partiels

  TcanevasEnregistreur simple;
  DessinerMultiplication(simple, "25", "4", x0, y0);
  ASSERT_EQ(Traits(simple, clNoir).size(), 3u);  // la croix et un seul trait
  EXPECT_EQ(Traits(simple, clNoir)[2], (std::vector<int>{76, 59, 40, 59}));
}

TEST(Multiplication, GrandsFacteursExacts) {
  TcanevasEnregistreur canevas;
  DessinerMultiplication(canevas, "123456789", "987654321", x0, y0);
  const Lignes bleu = Planche(canevas, clBleu, grilleMultiplication);
  ASSERT_FALSE(bleu.empty());
  EXPECT_EQ(bleu.back(), "121932631112635269");
}

TEST(Multiplication, RienQuandUnFacteurNeSePosePas) {
  for (auto [premier, second] : {std::pair{"12", "10"}, {"7", "8"}, {"3", "100"}, {"0,5", "20"}, {"45", "0"},
                                 {"1a", "23"}, {"", "12"}, {"-12", "34"}}) {
    TcanevasEnregistreur canevas;
    DessinerMultiplication(canevas, premier, second, x0, y0);
    EXPECT_TRUE(canevas.Appels("EcrireTexte").empty() && canevas.Appels("LigneVers").empty())
        << premier << " x " << second;
  }
}

// ---------------------------------------------------------------------------
// Addition

TEST(Addition, TermesSommeVirgulesEtRetenues) {
  VerifierPlanches(DessinerAddition, {
      // Retenue au-dessus des dizaines, aucune au-dessus des centaines.
      {"58+67", {"", "     5 8", " +   6 7", "   1 2 5"}, {"     1"}},
      // 12,50 sous 3,25 : les zéros de la mise à l'échelle se voient.
      {"12,5+3,25", {"", "   1 2,5 0", " +   3,2 5", "   1 5,7 5"}, {}},
      // Sans zéro des unités, le « + » à gauche de la virgule.
      {"0,5+0,25", {"", "  ,5 0", " +,2 5", "  ,7 5"}, {}},
      // La retenue de la colonne la plus à gauche se voit.
      {"15+17", {"", "   1 5", " + 1 7", "   3 2"}, {"   1"}},
      // Tous les chiffres décimaux d'un nombre plus petit que 1.
      {"0,05+0,25", {"", "  ,0 5", " +,2 5", "  ,3 0"}, {"   1"}},
      // Trois termes, retenue de 2 ; les espaces ne comptent pas.
      {"99 + 9 9 +9", {"", "     9 9", " +   9 9", " +     9", "   2 0 7"}, {"     2"}},
  });
}

TEST(Addition, DecimalesLuesDansLesTextes) {
  // Ni mise à l'échelle sans fin ni arrondi : trois décimales, celles du texte.
  TcanevasEnregistreur canevas;
  DessinerAddition(canevas, "123456,789+1,1", x0, y0);
  Lignes noir = Planche(canevas, clNoir, grilleAddition);
  for (std::string& l : noir) std::erase(l, ' ');
  EXPECT_EQ(noir, (Lignes{"", "123456,789", "+1,100", "123457,889"}));
}

TEST(Addition, TraitSousLeDernierTerme) {
  TcanevasEnregistreur canevas;
  DessinerAddition(canevas, "58+67", x0, y0);
  // Bord droit 40 + 4 x 20 ; bas de la rangée 2 : 20 + 3 x 17,25.
  EXPECT_EQ(Traits(canevas, clNoir), (std::vector<std::vector<int>>{{120, 72, 40, 72}}));
}

// ---------------------------------------------------------------------------
// Soustraction

TEST(Soustraction, TermesDifferenceEtMarquesDEmprunt) {
  VerifierPlanches(DessinerSoustraction, {
      {"100-1", {"", "   1 0 0", " -     1", "", "     9 9"}, {"", "    1 1", "", "   1 1"}},
      {"301,1-2,25", {"", "   3 0 1,1 0", " -     2,2 5", "", "   2 9 8,8 5"}, {"", "    1 1 1 1", "", "   1 1 1 1"}},
      {"52-27", {"", "   5 2", " - 2 7", "", "   2 5"}, {"", "    1", "", "   1"}},
      {"1-0,95", {"", "   1,0 0", " -  ,9 5", "", "    ,0 5"}, {"", "    1 1", "", "   1 1"}},
  });
}

TEST(Soustraction, PlacesExactesDesVirgulesEtDesMarques) {
  TcanevasEnregistreur canevas;
  DessinerSoustraction(canevas, "301,1-2,25", x0, y0);
  // Bord droit 40 + 6 x 20 = 160 ; bas 20 + 4 x 17,25 = 89.
  std::vector<int> virgules, marquesHaut;
  for (const auto& a : canevas.Appels("EcrireTexte")) {
    if (a.texte == ",") virgules.push_back(a.arguments[0]);
    if (a.police.couleur == clRouge && a.arguments[1] == 37) marquesHaut.push_back(a.arguments[0]);
  }
  EXPECT_EQ(virgules, (std::vector<int>{110, 110, 108}));         // colonnes 2,5, 2,5 et 2,6
  EXPECT_EQ(marquesHaut, (std::vector<int>{133, 113, 93, 73}));   // colonnes 1,35 à 4,35
  EXPECT_EQ(Traits(canevas, clNoir), (std::vector<std::vector<int>>{{160, 89, 40, 89}}));
}

TEST(Soustraction, RienSansSecondTermeOuQuandLePremierEstPlusPetit) {
  for (const char* texte : {"12", "2-5", "0,5-0,75", ""}) {
    TcanevasEnregistreur canevas;
    DessinerSoustraction(canevas, texte, x0, y0);
    EXPECT_TRUE(canevas.appels.empty()) << texte;
  }
}

// ---------------------------------------------------------------------------

TEST(OperationsPosees, TextesAbsurdesSansDommage) {
  const std::string longs(120, '9');
  for (const std::string& t : {std::string(""), std::string("+"), std::string("+++-"), std::string("-"),
                               std::string("abc"), std::string("1,2,3+4"), std::string("1e5+2"),
                               std::string("-5+3"), longs + "+" + longs, longs + "-" + longs, longs,
                               std::string(",+.,"), std::string("$$~*")}) {
    TcanevasEnregistreur canevas;
    DessinerAddition(canevas, t, x0, y0);
    DessinerSoustraction(canevas, t, x0, y0);
    DessinerMultiplication(canevas, t, t, x0, y0);
    DessinerMultiplication(canevas, t, "37", 1e300, -1e300);
    for (const auto& a : canevas.Appels("EcrireTexte"))
      EXPECT_NE(a.texte.find_first_of("0123456789,+-"), std::string::npos) << t << " : " << a.texte;
  }
}

}  // namespace
