// Valeurs et listes de valeurs lues comme des expressions constantes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise_engine/expression.h"

namespace {

// Statuts des lecteurs de nombres.
constexpr int statutErreur = 1, statutEntier = 2, statutDecimal = 3, statutFraction = 4,
              statutFractionDecimaux = 5;

// A plain number or fraction keeps its own status, even when its value is whole: 3/1 stays a
// fraction worth 3. Anything else that can be computed gets lectureExpression. The simplifiable
// flag is not raised for 2*3, so it must not be taken for the flag of the same name on
// Texpression.
TEST(ListeDeValeurs, UneValeur) {
  const struct {
    const char* texte;
    int statut;
    double valeur;
    bool simplifiable;
  } cas[] = {
      {"7", statutEntier, 7, false},
      {"1,50", statutDecimal, 1.5, false},
      {"-3/4", statutFraction, -0.75, false},
      {"4/6", statutFraction, 2.0 / 3, true},
      {"3/1", statutFraction, 3, true},
      {"0/5", statutFraction, 0, true},
      {"1,5/2", statutFractionDecimaux, 0.75, true},
      {"2*3", lectureExpression, 6, false},
      {"rac(2)", lectureExpression, 1.4142135623730951, false},
      {"1/0", statutErreur, 0, false},  // l'évaluation échoue
      {"x", statutErreur, 0, false},
      {"2+", statutErreur, 0, false},
      {"", statutErreur, 0, false},
  };
  for (const auto& c : cas) {
    Tsolution s;
    s.texte = c.texte;
    // The text goes in through s.texte and the answers come back in the same object. On an error
    // the value is expected to be 0.
    LireValeurListe(s);
    EXPECT_EQ(s.statut, c.statut) << c.texte;
    EXPECT_NEAR(s.valeur, c.valeur, 1e-15) << c.texte;
    EXPECT_EQ(s.simplifiable, c.simplifiable) << c.texte;
  }
}

// Copies the values in list order, from 1 to nbSolutions, so that a whole list can be compared in
// one check. Entries beyond that count are not read.
std::vector<double> Valeurs(const TlisteSolutions& liste) {
  std::vector<double> v;
  for (int i = 1; i <= liste.nbSolutions; ++i) v.push_back(liste.solutions[i].valeur);
  return v;
}

// Empty entries between semicolons are skipped, not refused, and the phrase for "no solution"
// gives an empty list without error, with or without spaces. One bad entry or an eleventh value
// makes the whole list an error 2. Duplicates stay in the list and are signalled by doublon.
TEST(ListeDeValeurs, Listes) {
  const struct {
    std::string texte;
    bool trier;
    int erreur;
    std::vector<double> valeurs;
    bool doublon;
  } cas[] = {
      {"1; 2;", false, 0, {1, 2}, false},
      {";3;;1", false, 0, {3, 1}, false},
      {";3;;1", true, 0, {1, 3}, false},
      {"2*3;rac(4);-1/2", true, 0, {-0.5, 2, 6}, false},
      {"pasdesolution", false, 0, {}, false},
      {"Pas de solution", false, 0, {}, false},
      {"", false, 0, {}, false},
      {";", false, 0, {}, false},
      {";;;", false, 0, {}, false},
      {"1;2;3;4;5;6;7;8;9;10", true, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
      {"1;2;3;4;5;6;7;8;9;10;11", false, 2, {}, false},
      {"1;x", false, 2, {}, false},
      {"1;1/0", false, 2, {}, false},
      // Tri arrêté à la première paire égale, là où il en est.
      {"3;1;3", true, 0, {1, 3, 3}, true},
      {"1;0,5*2", true, 0, {1, 1}, true},
  };
  for (const auto& c : cas) {
    TlisteSolutions liste;
    LireSolutions(liste, c.texte, c.trier);
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(liste.erreur, c.erreur);
    // On an error the contents of the list are not pinned, so the empty vectors in those rows are
    // placeholders. The doublon flag is still checked.
    if (c.erreur == 0) {
      EXPECT_EQ(Valeurs(liste), c.valeurs);
    }
    EXPECT_EQ(liste.doublon, c.doublon);
  }
  // Une entrée se déplace entière au tri.
  TlisteSolutions liste;
  // The values are about 0.667, 1.5 and 1.414, so sorting must swap the last two. Text, status and
  // flag are then checked at the new places.
  LireSolutions(liste, "4/6;1,5;rac(2)", true);
  ASSERT_EQ(liste.nbSolutions, 3);
  EXPECT_EQ(liste.solutions[1].texte, "4/6");
  EXPECT_TRUE(liste.solutions[1].simplifiable);
  EXPECT_EQ(liste.solutions[2].statut, lectureExpression);
  EXPECT_EQ(liste.solutions[3].statut, statutDecimal);
}

TEST(ListeDeValeurs, ValeurTropLongue) {
  // 41 caractères : jugée sur ses 40 premiers, elle vaudrait 30 au lieu de 130.
  std::string longue = "111";
  while (longue.size() < 41) longue = "1+" + longue;
  // Starting from 111, each turn adds two characters, so 19 turns give 3 + 38 = 41 characters and
  // the value 19 + 111 = 130. Losing the last 1 would leave 19 + 11 = 30, a plausible but wrong
  // value.
  ASSERT_EQ(longue.size(), 41u);
  TlisteSolutions liste;
  LireSolutions(liste, "1;" + longue, false);
  EXPECT_EQ(liste.erreur, 2);
  std::string permise = longue.substr(2);  // 39 caractères
  // The list that just failed is used again, so reading must clear the old error. Removing one 1+
  // lowers the value from 130 to 129.
  LireSolutions(liste, permise, false);
  EXPECT_EQ(liste.erreur, 0);
  EXPECT_EQ(Valeurs(liste), std::vector<double>{129});
}

// The order of the arguments matters: a decimal typed for an expected integer can be simplified,
// whereas an integer typed for an expected expression cannot. A decimal typed for a fraction is
// not flagged either.
TEST(ListeDeValeurs, FormeSimplifiable) {
  const struct {
    int attendu, tape;
    bool simplifiable;
  } cas[] = {
      {statutEntier, statutEntier, false},       {statutEntier, statutDecimal, true},
      {statutEntier, lectureExpression, true},   {statutDecimal, lectureExpression, true},
      {statutFraction, lectureExpression, true}, {statutFraction, statutDecimal, false},
      {statutDecimal, statutFraction, false},    {lectureExpression, statutEntier, false},
      {statutFractionDecimaux, lectureExpression, false},
  };
  for (const auto& c : cas) EXPECT_EQ(FormeSimplifiable(c.attendu, c.tape), c.simplifiable) << c.attendu << " " << c.tape;
}

}  // namespace
