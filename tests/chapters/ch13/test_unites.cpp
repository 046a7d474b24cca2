// Chapitre 13, « Unités de volume et de capacité » (exercices 560 à 562), sur
// la vraie fiche.
#include <gtest/gtest.h>

#include <string>

#include "ch13_de_test.h"

namespace {

class UnitesCh13 : public ExerciceCh13 {};

TEST_F(UnitesCh13, ChaqueSerieJusteDuPremierCoup) {
  JouerSerieJuste(560, {{"53400"}, {"0,0056745"}, {"5750"}, {"7,85"}, {"0,025"}, {"5,4"}});
  JouerSerieJuste(561, {{"2540"}, {"0,34"}, {"1,5"}, {"3200"}, {"560"}, {"62"}});
  JouerSerieJuste(562, {{"35000"}, {"250"}, {"640"}, {"4700"}, {"950000"}, {"1,25"}, {"45,2"}, {"57000000"},
                        {"43500"}});
}

// L'énoncé, une réponse fausse proche de la juste, puis la juste et la solution.
TEST_F(UnitesCh13, ConversionsEtLeursSolutions) {
  struct Tcas {
    int exercice, question;
    const char* enonce;
    double largeur;
    const char* faux;
    const char* juste;
    const char* solution;
  };
  const Tcas cas[] = {
      // Une valeur arrondie n'est pas la valeur exacte.
      {560, 2, "Transformer 5 674,5 cm$03$1 en m$03$1.", 27, "0,00567", "0.0056745",
       "5674,5 cm$03$1 = 0,005 674 5 m$03$1."},
      {561, 3, "Transformer 150 cL en L.", 21.5, "15", "1,5", "150 cL = 1,5 L."},
      {561, 6, "Transformer 6200 mL en dL.", 24, "620", "62", "6200 mL = 62 dL."},
      {562, 8, "Transformer 57 L en mm$03$1.", 22, "5700000", "57000000", "57 L = 57 000 000 mm$03$1."},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.enonce);
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(c.coursARevoir, 1133);
    EXPECT_EQ(CadreEnonce(), std::make_pair(2.5, k.largeur));
    EXPECT_TRUE(Contient(TexteEnonce(), std::string(k.enonce) + "\n"));
    FauxPuisJuste({k.faux}, {k.juste});
    EXPECT_TRUE(Contient(TexteSolution(), std::string(k.solution) + "\n"));
    EXPECT_FALSE(Contient(TexteSolution(), "La réponse est fausse."));
  }
  OuvrirQuestion(562, 8);
  Repondre({"57000000"});
  Capturer("exercice_562_8_solution");
}

}  // namespace
