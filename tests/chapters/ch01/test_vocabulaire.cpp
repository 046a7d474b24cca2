// Chapitre 1, revoir les acquis : le vocabulaire des opérations et le choix
// de la bonne opération, joués question après question.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ch01_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

// Plays two exercises from their first question to their last. Each exercise is opened once; every
// question is then read, answered correctly and checked for its verdict, points and solution
// before QuestionSuivante moves on. The expected values sit in local tables where row q - 1
// describes question q, so the rows must stay in the order in which the exercise asks its
// questions. Both tests end by checking that the summary button is visible.
class Chapitre1Vocabulaire : public ExerciceChapitre1 {};

// Quatre questions d'un point ; la solution est le calcul préparé.
TEST_F(Chapitre1Vocabulaire, ComprendreLeVocabulaire) {
  struct {
    double largeur;
    const char* enonce;
    const char* reponse;
    const char* solution;
  } cas[] = {
      {27.5, "Calculer la somme de 8 et de 21.", "29", "8 + 21 = 29"},
      {29.5, "Calculer la différence de 33 et de 7.", "26", "33 - 7 = 26"},
      {26, "Calculer le produit de 11 par 9.", "99", "11 * 9 = 99"},
      {26, "Calculer le quotient de 8 par 4.", "2", "8 : 4 = 2"},
  };
  Ouvrir(32);
  for (int q = 1; q <= 4; ++q) {
    const auto& k = cas[q - 1];
    SCOPED_TRACE(k.enonce);
    EXPECT_EQ(Titre(), blancsTitre + "Comprendre le vocabulaire (" + std::to_string(q) + "/4)");
    // The whole statement is compared, not just the question: the answer line comes first, and any
    // extra line or space makes the test fail.
    EXPECT_EQ(TexteEnonce(), std::string("Réponse :\n") + k.enonce + "\n");
    EXPECT_EQ(Cadre(), std::make_pair(k.largeur, 2.5));
    Taper(1, k.reponse);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    // Points() is what the current question earned, not a running total: it is still 1 at the
    // fourth question.
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(LigneSolution(3), k.solution);
    if (q < 4) QuestionSuivante();
  }
  EXPECT_TRUE(f->BoutonSommaire->Visible());
}

// Ce que la solution d'un problème pose : genre, termes, décimales d'une
// division ; colonne 65, ligne 1,5.
struct TposeeAttendue {
  int sousGenre;
  // Operands as digit strings with the comma and end zeros dropped: 1,2 * 14,9 is posed as 149 and
  // 12.
  const char* termes[2];
  // 1 for 3 : 5, which stops at 0,6, and 2 for 80 : 3, which needs a second decimal before it can
  // be rounded to 26,7; multiplications keep 0.
  int decimales;
  bool detaillee;
};

struct TcasProbleme {
  int points;
  std::pair<double, double> cadre;
  const char* enonce;
  const char* reponse;
  // Empty means that the solution must show no posed operation at all, as in questions 1 and 2.
  std::vector<TposeeAttendue> posees;
  // Line position in the solution zone, possibly fractional such as 3.8, with the text expected
  // there. Entries must go from top to bottom, since the test also joins them to rebuild the full
  // text.
  std::vector<std::pair<double, std::string>> solution;
};

// Les six problèmes, leurs points et leurs cadres ; les questions 3 et 4
// posent la multiplication des seuls chiffres, 5 et 6 une division, avec ou
// sans ses produits partiels.
TEST_F(Chapitre1Vocabulaire, ChoisirLaBonneOperation) {
  const TcasProbleme cas[] = {
      {1, {37, 5.5},
       "  En septembre, Alain a maigri de 0,5 kg ; en\noctobre, il a maigri de 1,1 kg et en novembre,\n"
       "il a repris 0,7 kg.\nDe combien a$-t$-il maigri en tout (en kg)?\n",
       "0,9", {}, {{2.5, "Alain a maigri de 0,9 kg : 0,5 + 1,1 = 1,6  et  1,6 - 0,7 = 0,9"}}},
      {1, {36.5, 4.5},
       "  Pour deux journaux, l'un coûtant 1,60 € et\nl'autre 1,20 €, Pierre donne un billet de 5 €.\n"
       "Combien en euros doit lui rendre le vendeur ?\n",
       "2,2", {}, {{2.5, "Le vendeur doit rendre 2,20 € : 1,60 + 1,20 = 2,80  et  5 - 2,80 = 2,20"}}},
      {2, {27, 4.5}, "On achète 1 200 g d'un fromage\nqui coûte 14,90 € le kg.\nQuel sera le prix à payer ?\n",
       "17,88", {{operationMultiplication, {"149", "12"}, 0, false}},
       {{2.5, "1 200 g = 1,2 kg ; 1,2 * 14,9 = 17,88"}, {4, "Le prix à payer sera 17,88 €."}}},
      {2, {32.5, 5.5},
       "  On achète un bidon de 5,5 L d'une\nhuile qui pèse 0,89 kg par litre.\nLe bidon vide pèse 200 g.\n"
       "Quel est le poids en kg du bidon plein ?\n",
       "5,095", {{operationMultiplication, {"89", "55"}, 0, false}},
       {{2.5, "0,89 * 5,5 = 4,895   et  4,895 + 0,2 = 5,095."}, {3.8, "Le bidon plein pèse 5,095 kg."}}},
      {2, {40, 3.5}, "Il faut 3 L d'eau pour remplir 5 carafes identiques.\nQuelle est la contenance en L de chacune ?\n",
       "0,6", {{operationDivision, {"3", "5"}, 1, true}},
       {{2.5, "3 : 5 = 0,6"}, {3.8, "Chaque carafe contient 0,6 L."}}},
      {2, {35, 4.5},
       "Jean$-Marc a parcouru à vélo 80 km en 3 h.\nÀ cette vitesse, quelle distance, arrondie au\n"
       "dixième de km, parcourt$-il en 1 h ?\n",
       "26,7", {{operationDivision, {"80", "3"}, 2, false}},
       {{2.5, "80 : 3 = 26,666..."}, {3.8, "La distance arrondie au dixième est 26,7 km."}}},
  };
  Ouvrir(33);
  for (int q = 1; q <= 6; ++q) {
    const TcasProbleme& k = cas[q - 1];
    SCOPED_TRACE("question " + std::to_string(q));
    EXPECT_EQ(Titre(), blancsTitre + "Choisir la bonne opération (" + std::to_string(q) + "/6)");
    EXPECT_EQ(TexteEnonce(), std::string("Réponse :\n") + k.enonce);
    EXPECT_EQ(Cadre(), k.cadre);
    EXPECT_EQ(c.typesReponses[1], typeReponseDecimal);
    Taper(1, k.reponse);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), k.points);
    std::string lignes;
    // Each text is first looked up at its own position, then added to the string that the whole
    // zone must equal.
    for (const auto& [ligne, texte] : k.solution) {
      EXPECT_EQ(LigneSolution(ligne), texte) << "ligne " << ligne;
      lignes += texte + "\n";
    }
    // This second comparison catches a line written at a position that the table doesn't list.
    EXPECT_EQ(TexteSolution(), lignes);
    const std::vector<const Tobjet*> posees = Operations();
    // An ASSERT, because the loop below uses the same index in k.posees and would read past its
    // end if the page held more operations.
    ASSERT_EQ(posees.size(), k.posees.size());
    for (std::size_t i = 0; i < posees.size(); ++i) {
      const Tobjet* o = posees[i];
      const TposeeAttendue& p = k.posees[i];
      EXPECT_EQ(o->sousGenre, p.sousGenre);
      EXPECT_EQ(o->texte1.str(), p.termes[0]);
      EXPECT_EQ(o->texte2.str(), p.termes[1]);
      EXPECT_EQ(o->decimales, p.decimales);
      EXPECT_EQ(o->detaillee, p.detaillee);
      EXPECT_EQ(Place(o), std::make_pair(65.0, 1.5));
    }
    if (q < 6) QuestionSuivante();
  }
  EXPECT_TRUE(f->BoutonSommaire->Visible());
}

}  // namespace
