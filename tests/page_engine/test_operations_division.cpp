// La division posée, lue sur le canevas enregistreur : le bloc de gauche
// (dividende, restes, chiffres abaissés, produits soustraits), le bloc de
// droite (diviseur, quotient), les barres, l'accolade et les virgules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "page_engine/division.h"
#include "page_engine/operations.h"
#include "operations_aides.h"

namespace {

using namespace operations_aides;
using Lignes = std::vector<std::string>;
using Segments = std::vector<std::vector<int>>;

// Posée au coin (40, 20), à l'échelle 1,2 du peintre de zone : colonnes de
// 12 pixels, rangées de 19,2, chaque caractère 1 pixel à droite et 2 plus bas.
constexpr double x0 = 40, y0 = 20, echelle = 1.2;

struct Tposee {
  TcanevasEnregistreur canevas;
  double xBarre;
  Tposee(const char* dividende, const char* diviseur, int decimales, bool detaillee) {
    DessinerDivision(canevas, dividende, diviseur, static_cast<unsigned char>(decimales), detaillee ? 1 : 0, x0, y0,
                     echelle);
    TblocDiv bloc;
    PreparerDivision(bloc, dividende, diviseur, decimales, detaillee, x0, y0, echelle);
    MettreEnPageDivision(bloc);
    xBarre = bloc.xBarre;
  }
  // Bloc de gauche, la colonne 0 (à gauche du dividende) en premier caractère.
  Lignes Gauche(TCouleur couleur) const {
    return Planche(canevas, couleur, {x0 - 12, y0, 12, 19.2, false, 1, 2, -1e9, xBarre});
  }
  Lignes Droite() const { return Planche(canevas, clNoir, {xBarre + 3, y0, 12, 19.2, false, 1, 2, xBarre, 1e9}); }
};

TEST(Division, MorceauxBarresEtVirgules) {
  const struct {
    const char *dividende, *diviseur;
    int decimales;
    bool detaillee;
    Lignes gaucheNoir, gaucheBleu, droite;
    Segments noirs, bleus;
  } cas[] = {
      // Restes 2, 2, 2, 2 suivis chacun du 0 abaissé ; 26,66.
      {"80", "3", 2, false,
       {" 8000", " 20", "  20", "   20", "    2"}, {}, {"3", "2666"},
       {{91, 39, 142, 39}, {91, 20, 91, 116},                     // barres
        {40, 24, 44, 20}, {44, 20, 48, 20}, {48, 20, 52, 24},    // accolade sur le 8
        {64, 36, 62, 40},                                         // virgule du dividende, après 80
        {118, 55, 116, 59}},                                      // virgule du quotient, après 26
       {}},
      // 1,75 : arrêt au reste 0, le dernier zéro du dividende n'est pas abaissé.
      {"7", "4", 3, false,
       {" 7000", " 30", "  20", "   0"}, {}, {"4", "175"},
       {{91, 39, 130, 39}, {91, 20, 91, 97},
        {40, 24, 44, 20}, {44, 20, 48, 20}, {48, 20, 52, 24},
        {52, 36, 50, 40}, {106, 55, 104, 59}},
       {}},
      // 0,6 détaillée : le 0 abaissé allonge l'accolade, -30 en bleu souligné,
      // son signe à gauche du dividende.
      {"3", "5", 1, true,
       {" 30", "", "  0"}, {"", "-30"}, {"5", "06"},
       {{67, 39, 94, 39}, {67, 20, 67, 78},
        {44, 20, 60, 20}, {60, 20, 64, 24},                      // accolade allongée
        {40, 24, 44, 20}, {44, 20, 48, 20}, {48, 20, 52, 24},
        {52, 36, 50, 40}, {82, 55, 80, 59}},
       {{64, 58, 28, 58}}},
      // 0,48 : premier dividende partiel 12, le quotient commence par 0.
      {"12", "25", 2, false,
       {" 1200", "  200", "    0"}, {}, {"25", "048"},
       {{91, 39, 130, 39}, {91, 20, 91, 78},
        {44, 20, 72, 20}, {72, 20, 76, 24},
        {40, 24, 44, 20}, {44, 20, 60, 20}, {60, 20, 64, 24},
        {64, 36, 62, 40}, {106, 55, 104, 59}},
       {}},
      // Entière : ni virgule au dividende ni au quotient.
      {"906", "3", 0, false,
       {" 906", " 006", "   0"}, {}, {"3", "302"},
       {{79, 39, 118, 39}, {79, 20, 79, 78}, {40, 24, 44, 20}, {44, 20, 48, 20}, {48, 20, 52, 24}},
       {}},
  };
  for (const auto& c : cas) {
    const Tposee d(c.dividende, c.diviseur, c.decimales, c.detaillee);
    const std::string nom = std::string(c.dividende) + " / " + c.diviseur;
    EXPECT_EQ(d.Gauche(clNoir), c.gaucheNoir) << nom;
    EXPECT_EQ(d.Gauche(clBleu), c.gaucheBleu) << nom;
    EXPECT_EQ(d.Droite(), c.droite) << nom;
    EXPECT_EQ(Traits(d.canevas, clNoir), c.noirs) << nom;
    EXPECT_EQ(Traits(d.canevas, clBleu), c.bleus) << nom;
  }
}

TEST(Division, ChiffresEnLigneBaliseeTailleDouze) {
  const Tposee d("80", "3", 2, false);
  for (const auto& a : d.canevas.Appels("EcrireTexte")) {
    EXPECT_EQ(a.police.nom, "Times New Roman") << a.texte;
    EXPECT_EQ(a.police.Taille(), 12) << a.texte;
  }
}

// Quinze chiffres au dividende : ni débordement ni dépassement de capacité,
// le quotient exact (vingt chiffres, plus de cinquante morceaux).
TEST(Division, GrandsNombresExacts) {
  TblocDiv bloc;
  ASSERT_TRUE(PreparerDivision(bloc, "123456789012345", "7", 6, true, x0, y0, echelle));
  CalculerDivision(bloc);
  EXPECT_EQ(bloc.quotient, "17636684144620714285");
  EXPECT_EQ(bloc.chiffresAvantVirgule, 14);
  EXPECT_GT(bloc.etapes.size(), 52u);
  EXPECT_GT(bloc.numeroEtape, 48);

  const Tposee d("123456789012345", "7", 6, true);
  EXPECT_EQ(d.Droite(), (Lignes{"7", "17636684144620714285"}));
  const auto ecrits = d.canevas.Appels("EcrireTexte");
  EXPECT_EQ(std::count_if(ecrits.begin(), ecrits.end(), [](const auto& a) { return a.texte == "-"; }), 19);

  // Un diviseur de douze chiffres : les produits de treize chiffres s'écrivent entiers.
  const Tposee g("987654321012345", "987654321987", 0, true);
  EXPECT_EQ(g.Droite(), (Lignes{"987654321987", "999"}));
  Lignes bleu = g.Gauche(clBleu);
  ASSERT_EQ(bleu.size(), 6u);
  for (int r : {1, 3, 5}) EXPECT_EQ(bleu[std::size_t(r)], std::string(std::size_t(r / 2), ' ') + "-8888888897883") << r;
}

TEST(Division, NombresQuiNeSePosentPas) {
  for (auto [dividende, diviseur] : {std::pair{"12", "0"}, {"12", "07"}, {"12", ""}, {"12", "3,5"}, {"12", "-3"},
                                     {"abc", "3"}, {"-5", "3"}, {"1,2,3", "3"}, {"", "3"}}) {
    TcanevasEnregistreur canevas;
    DessinerDivision(canevas, dividende, diviseur, 2, 1, x0, y0, echelle);
    EXPECT_TRUE(canevas.appels.empty()) << dividende << " / " << diviseur;
  }
}

TEST(Division, CasLimitesSansBoucleNiDebordement) {
  // Dividende nul, virgule seule, cent vingt chiffres et toutes les décimales.
  const std::string longs(120, '9');
  const struct {
    std::string dividende, diviseur;
    int decimales;
    std::string quotient;
  } cas[] = {
      {"0", "3", 2, "0"},
      {",5", "2", 3, "025"},
      {"0,0", "4", 0, "0"},
      {longs, "9", 0, std::string(120, '1')},
      {"1", "3", 255, "0" + std::string(255, '3')},
  };
  for (const auto& c : cas) {
    TblocDiv bloc;
    ASSERT_TRUE(PreparerDivision(bloc, c.dividende, c.diviseur, c.decimales, true, x0, y0, echelle));
    CalculerDivision(bloc);
    EXPECT_EQ(bloc.quotient, c.quotient) << c.dividende << " / " << c.diviseur;
    TcanevasEnregistreur canevas;
    DessinerDivision(canevas, c.dividende, c.diviseur, static_cast<unsigned char>(c.decimales), 1, 1e300, -1e300,
                     echelle);
  }
}

}  // namespace
