// Chapitre 1, revoir les acquis : multiplications posées et place de la
// virgule, sur des tirages dictés.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ch01_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

// Plays multiplication exercises from opening to solution on dictated draws, so that the numbers
// shown, the expected value and the explanation can be compared with literals. Two tables drive
// two tests: exercises 11, 12 and 14 must end with one posed multiplication, while 13 gives an
// integer product, asks for the comma to be placed and must show no operation. Each row opens its
// exercise, checks the statement, types a right answer, and reads the solution only after
// Entree().
class Chapitre1Multiplication : public ExerciceChapitre1 {};

struct TcasMultiplication {
  int exercice;
  // Draws are offsets from the lowest value: the first adds 10 to give the tens of p, the other
  // three add 1. So {23, 4, 3, 1} gives 33 tens and 5 units, 335, then 42.
  std::vector<int> tirages;  // p : dizaines et unités, puis q
  const char* ligne3;
  // Typed as is, with a comma or a point: one row types 11.11 and must be judged right although
  // its solution writes 11,11.
  const char* reponse;
  double attendue;
  // Keep the rows in display order: the texts are also joined in this order and compared with the
  // whole solution.
  std::vector<std::pair<double, std::string>> solution;  // ligne, texte
  const char* facteurs[2];                               // de l'opération posée
};

// p et q tirés dans l'ordre, à leurs bornes et entre elles ; le produit de 14
// peut montrer moins de trois décimales ; la solution, ligne par ligne, puis
// l'opération posée colonne 65, ligne 1.
TEST_F(Chapitre1Multiplication, LesTroisMultiplicationsPosees) {
  // In the first row of 14, 335 * 12 = 4020 with three decimals is 4,020, expected as 4,02 while
  // the solution still counts 3 digits.
  const TcasMultiplication cas[] = {
      {11, {0, 0, 0, 0}, "101 * 11", "1111", 1111, {{2.5, "101 * 11 = 1111"}}, {"101", "11"}},
      {11, {79, 7, 7, 7}, "898 * 88", "79024", 79024, {{2.5, "898 * 88 = 79024"}}, {"898", "88"}},
      {12,
       {23, 4, 3, 1},
       "3,35 * 42",
       "140,7",
       140.7,
       {{2.5, "3,35 * 42 = 140,7"},
        {3.8, "3,35 est 100 fois plus petit que 335 ;"},
        {5.1, "Donc 3,35 * 42 est 100 fois plus petit que 335 * 42."}},
       {"3,35", "42"}},
      {12,
       {0, 0, 0, 0},
       "1,01 * 11",
       "11.11",
       11.11,
       {{2.5, "1,01 * 11 = 11,11"},
        {3.8, "1,01 est 100 fois plus petit que 101 ;"},
        {5.1, "Donc 1,01 * 11 est 100 fois plus petit que 101 * 11."}},
       {"1,01", "11"}},
      {14,
       {23, 4, 0, 1},
       "3,35 * 1,2",
       "4,02",
       4.02,
       {{2.5, "3,35 * 1,2 = 4,02"},
        {3.8, "3,35 a deux chiffres après la virgule ;"},
        {5.2, "1,2 a un chiffre après la virgule ;"},
        {6.5, "On laisse donc 3 chiffres après la virgule au résultat."}},
       {"3,35", "1,2"}},
      {14,
       {79, 7, 7, 7},
       "8,98 * 8,8",
       "79,024",
       79.024,
       {{2.5, "8,98 * 8,8 = 79,024"},
        {3.8, "8,98 a deux chiffres après la virgule ;"},
        {5.2, "8,8 a un chiffre après la virgule ;"},
        {6.5, "On laisse donc 3 chiffres après la virgule au résultat."}},
       {"8,98", "8,8"}},
  };
  // Indexed by exercise number minus 11; the empty slot stands for 13, which has no row in this
  // table.
  const char* titres[] = {"Multiplication posée de deux entiers", "Multiplication posée d'un décimal par un entier",
                          "", "Multiplication posée de deux décimaux"};
  for (const TcasMultiplication& k : cas) {
    SCOPED_TRACE(k.ligne3);
    OuvrirAvec(k.exercice, 1, k.tirages);
    EXPECT_EQ(Titre(), blancsTitre + titres[k.exercice - 11]);
    EXPECT_EQ(TexteEnonce(), "Réponse :\n" + remarque + "Poser et effectuer l'opération :\n" + k.ligne3 + "\n");
    EXPECT_EQ(Cadre(), std::make_pair(25.0, 3.5));
    EXPECT_EQ(c.typesReponses[1], typeReponseDecimal);
    EXPECT_NEAR(c.valeursAttendues[1], k.attendue, 1e-9);

    Taper(1, k.reponse);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 3);
    std::string lignes;
    for (const auto& [ligne, texte] : k.solution) {
      EXPECT_EQ(LigneSolution(ligne), texte) << "ligne " << ligne;
      lignes += texte + "\n";
    }
    // Catches a text added at a position the loop above does not read.
    EXPECT_EQ(TexteSolution(), lignes);
    // A failure here ends the test, remaining rows included, because the operation is dereferenced
    // just below.
    ASSERT_EQ(Operations().size(), 1u);
    const Tobjet* o = Operation();
    EXPECT_EQ(o->sousGenre, operationMultiplication);
    EXPECT_EQ(o->texte1.str(), k.facteurs[0]);
    EXPECT_EQ(o->texte2.str(), k.facteurs[1]);
    EXPECT_EQ(Place(o), std::make_pair(65.0, 1.0));
    AttendreDelai();
  }
}

struct TcasVirgule {
  // The first two draws add 1 and the last two add 100: {2, 0, 22, 356} means 3 and 1 decimals on
  // 122 and 456, hence 0,122 * 45,6.
  std::vector<int> tirages;  // décimales des deux facteurs, puis leurs chiffres
  const char* ligne3;
  const char* ligne5;
  const char* reponse;
  double attendue;
  const char* solution25;
  const char* solution4;
};

// Une à trois décimales par facteur ; le produit garde leur somme de
// décimales, moins ses zéros de fin.
TEST_F(Chapitre1Multiplication, PositionDeLaVirgule) {
  // In the last row 250 with one decimal shows as 25 and with two as 2,5; the solution still
  // counts 1 + 2 = 3, so 62500 becomes 62,500, written 62,5.
  const TcasVirgule cas[] = {
      {{2, 0, 22, 356}, "122 * 456 = 55632", "0,122 * 45,6", "5,5632", 5.5632,
       "Nombre de chiffres du produit après la virgule : 3 + 1 = 4.", "Donc 0,122 * 45,6 = 5,5632"},
      {{2, 2, 899, 899}, "999 * 999 = 998001", "0,999 * 0,999", "0,998001", 0.998001,
       "Nombre de chiffres du produit après la virgule : 3 + 3 = 6.", "Donc 0,999 * 0,999 = 0,998001"},
      {{0, 1, 150, 150}, "250 * 250 = 62500", "25 * 2,5", "62,5", 62.5,
       "Nombre de chiffres du produit après la virgule : 1 + 2 = 3.", "Donc 25 * 2,5 = 62,5"},
  };
  for (const TcasVirgule& k : cas) {
    SCOPED_TRACE(k.ligne5);
    OuvrirAvec(13, 1, k.tirages);
    EXPECT_EQ(Titre(), blancsTitre + "Position de la virgule");
    EXPECT_EQ(TexteEnonce(), "Réponse :\n" + remarque + "On sait que :\n" + k.ligne3 +
                                 "\nEn déduire la valeur de  :\n" + k.ligne5 + "\n");
    EXPECT_EQ(LigneEnonce(9), "Remarque : les données sont choisies au hasard :");
    EXPECT_EQ(Cadre(), std::make_pair(21.0, 5.5));
    EXPECT_NEAR(c.valeursAttendues[1], k.attendue, 1e-9);
    Taper(1, k.reponse);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 3);
    EXPECT_EQ(LigneSolution(2.5), k.solution25);
    EXPECT_EQ(LigneSolution(4), k.solution4);
    EXPECT_TRUE(Operations().empty());
    AttendreDelai();
  }
}

}  // namespace
