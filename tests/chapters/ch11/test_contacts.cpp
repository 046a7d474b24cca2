// Chapitre 11, le patron lettré et ses cases à permuter : bords (455) et
// points (456) qui se touchent une fois le patron replié.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ch11_de_test.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class ContactsCh11 : public ExerciceDeTest {
 public:
  using ExerciceDeTest::c;
  using ExerciceDeTest::CliquerCase;

 protected:
  std::vector<int> Legendes() const {
    std::vector<int> r;
    for (int k = 1; k <= c.nbCases; ++k) r.push_back(c.cases[k].etiquette);
    return r;
  }
  std::string Texte(int k) const { return c.etiquettesCases[c.cases[k].etiquette].texte.str(); }
};

TEST_F(ContactsCh11, SansEchangeLaPremierePaireFausseEstNommee) {
  const struct {
    int exercice;
    const char* ligne;
  } cas[] = {{455, "Les bords [NL] et [JC] ne seraient pas en contact.\n"},
             {456, "Les points N et K ne seraient pas en contact.\n"}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice);
    EXPECT_EQ(c.modeReponse, modeReponsePermuter);
    EXPECT_NE(TexteEnonce().find("seront en contact lorsque ce patron sera replié."), std::string::npos);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_FALSE(Terminee());
    EXPECT_EQ(TexteSolution(), k.ligne);
  }
  // La septième colonne de 455, [IJ] sur [MN], est juste dès le départ.
  Ouvrir(455);
  EXPECT_EQ(Texte(7), "[IJ]");
  EXPECT_EQ(Texte(14), "[MN]");
}

TEST_F(ContactsCh11, ColonnesJustes) {
  for (int n : {455, 456}) {
    SCOPED_TRACE(n);
    Ouvrir(n);
    RangerLegendesCh11(*this, LegendesJustesCh11(n));
    EXPECT_EQ(Legendes(), LegendesJustesCh11(n));
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 4);
    EXPECT_NE(TexteSolution().find("La correspondance est juste."), std::string::npos);
  }
  // Le haut et le bas d'une colonne juste échangés : toujours juste (au second essai).
  Ouvrir(455);
  RangerLegendesCh11(*this, LegendesJustesCh11(455));
  CliquerCase(1);
  CliquerCase(8);
  EXPECT_EQ(Texte(1), "[EF]");
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
}

TEST_F(ContactsCh11, PointsDansUnAutreOrdreEtPlacesLibres) {
  // Colonnes {F, N, I}, {libre, K, H}, {M, J, G}, {E, libre, L}.
  Ouvrir(456);
  RangerLegendesCh11(*this, {4, 11, 10, 3, 1, 9, 6, 12, 5, 8, 7, 2});
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  // L et K dans une même colonne ne se touchent pas.
  Ouvrir(456);
  RangerLegendesCh11(*this, {2, 6, 1, 8, 9, 7, 4, 3, 11, 10, 5, 12});
  Valider();
  EXPECT_EQ(TexteSolution(), "Les points L et K ne seraient pas en contact.\n");
}

TEST_F(ContactsCh11, DeuxClicsSurLaMemeCaseNeChangentRien) {
  Ouvrir(455);
  const std::vector<int> avant = Legendes();
  CliquerCase(3);
  CliquerCase(3);
  EXPECT_EQ(Legendes(), avant);
  EXPECT_EQ(c.casePermutee, 0);
  // Un échange ensuite se fait normalement.
  CliquerCase(1);
  CliquerCase(2);
  EXPECT_EQ(Texte(1), "[LA]");
  EXPECT_EQ(Texte(2), "[NL]");
}

}  // namespace
