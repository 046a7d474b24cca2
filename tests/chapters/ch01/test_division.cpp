// Chapitre 1, revoir les acquis : divisions euclidiennes et décimales, posées
// ou à la calculatrice, sur des tirages dictés qui passent par chaque boucle
// de nouveau tirage.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ch01_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"

namespace {

const std::string dixSeptBlancs(17, ' ');

// Ce qu'une division posée doit porter.
struct TdivisionPosee {
  const char* dividende;
  const char* diviseur;
  int decimales;
  bool detaillee;
  std::pair<double, double> place;  // colonne, ligne
};

class Chapitre1Division : public ExerciceChapitre1 {
 protected:
  void VerifierDivision(const TdivisionPosee& d) {
    ASSERT_EQ(Operations().size(), 1u);
    const Tobjet* o = Operation();
    EXPECT_EQ(o->sousGenre, operationDivision);
    EXPECT_EQ(o->texte1.str(), d.dividende);
    EXPECT_EQ(o->texte2.str(), d.diviseur);
    EXPECT_EQ(o->decimales, d.decimales);
    EXPECT_EQ(o->detaillee, d.detaillee);
    EXPECT_EQ(Place(o), d.place);
  }
  // L'image de la calculatrice, en tête de l'énoncé, mène à la calculatrice.
  bool CalculatriceEnTete() const {
    const Tobjet* o = Objet(c.zoneTexteEnonce, 1);
    return o && o->genre == genreImageInterne && o->cible == pageCalculatrice;
  }
};

// ---------------------------------------------------------------- 20 et 21

struct TcasEuclide {
  int exercice;
  std::vector<int> tirages;
  const char* dividende;
  const char* diviseur;
  int quotient, reste;
};

// Les quatre lignes, quotient et reste attendus, la division détaillée ; 21
// tire de nouveau un diviseur aux chiffres égaux et un quotient hors de 31 à
// 499, d'un côté comme de l'autre.
TEST_F(Chapitre1Division, EuclidiennesPosees) {
  const TcasEuclide cas[] = {
      {20, {375, 6}, "475", "9", 52, 7},
      {20, {0, 0}, "100", "3", 33, 1},
      {20, {899, 6}, "999", "9", 111, 0},
      // 400 par 69 (quotient 5 ; 11 refusé), 6399 par 12 (533), 3000 par 23.
      {21, {0, 0, 0, 5, 8, 5999, 0, 1, 2600, 1, 2}, "3000", "23", 130, 10},
      {21, {5599, 5, 7}, "5999", "68", 88, 15},
  };
  for (const TcasEuclide& k : cas) {
    SCOPED_TRACE(std::string(k.dividende) + " par " + k.diviseur);
    OuvrirAvec(k.exercice, 1, k.tirages);
    EXPECT_EQ(Titre(), blancsTitre + (k.exercice == 20 ? "Division euclidienne à poser - Diviseur à un chiffre (1/2)"
                                                       : "Division euclidienne à poser - Diviseur à deux chiffres"));
    EXPECT_EQ(TexteEnonce(), "Réponse a :\nRéponse b :\n" + remarque + "Effectuer à la main la division\neuclidienne de " +
                                 k.dividende + " par " + k.diviseur + ".\na. Donner le quotient.\nb. Donner le reste.\n");
    EXPECT_EQ(Cadre(), std::make_pair(24.0, 5.5));
    EXPECT_EQ(LigneEnonce(8), "Remarque : les données sont choisies au hasard :");
    EXPECT_EQ(c.typesReponses[1], typeReponseEntier);
    EXPECT_EQ(c.typesReponses[2], typeReponseEntier);
    Taper(1, std::to_string(k.quotient));
    Taper(2, std::to_string(k.reste));
    Entree(2);
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 3);
    VerifierDivision({k.dividende, k.diviseur, 0, true, {65, 0.5}});
    EXPECT_EQ(TexteSolution(), "a. Le quotient est " + std::to_string(k.quotient) + ".\nb. Le reste est " +
                                   std::to_string(k.reste) + ".\n");
    EXPECT_EQ(LigneSolution(4), "b. Le reste est " + std::to_string(k.reste) + ".");
    AttendreDelai();
  }
}

// ---------------------------------------------------------------- 22

// La calculatrice en tête ; un diviseur multiple de 10 est tiré de nouveau.
// Sans reste : ni « ,... » ni la ligne du produit.
TEST_F(Chapitre1Division, EuclidienneALaCalculatrice) {
  struct {
    std::vector<int> tirages;
    const char* solution;
  } cas[] = {
      {{800, 10, 14},
       "1200 : 24 = 50\n"
       "Le quotient est 50 et le reste 0.\n"},
      {{2502, 0, 90, 99},
       "2902 : 109 = 26,...\n"
       "109 * 26 = 2834   et   2902 - 2834 = 68\n"
       "Le quotient est 26 et le reste 68.\n"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.solution);
    OuvrirAvec(22, 1, k.tirages);
    EXPECT_TRUE(CalculatriceEnTete());
    EXPECT_EQ(Titre(), blancsTitre + "Division euclidienne à la calculatrice (1/2)");
    EXPECT_EQ(LigneEnonce(2), "Effectuer à la calculatrice la division");
    EXPECT_EQ(Cadre(), std::make_pair(29.0, 5.5));
    Taper(1, ReelEnTexte(c.valeursAttendues[1]));
    Taper(2, ReelEnTexte(c.valeursAttendues[2]));
    Entree(2);
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(TexteSolution(), k.solution);
    EXPECT_EQ(LigneSolution(5.5).substr(0, 16), "Le quotient est ");
    EXPECT_TRUE(Operations().empty());
    AttendreDelai();
  }
  EXPECT_EQ(LigneSolution(4), "109 * 26 = 2834   et   2902 - 2834 = 68");
}

// ---------------------------------------------------------------- 23 à 26

struct TcasDecimale {
  int exercice, question;
  std::vector<int> tirages;
  const char* titre;
  std::vector<std::string> lignes;  // de l'énoncé, à partir de la ligne 2
  double attendue;
  const char* reponse;
  TdivisionPosee division;
  const char* solution;
};

// Chaque boucle de nouveau tirage parcourue au moins une fois ; la troncature
// de 24, l'arrondi des moitiés vers le haut de 25 et 26, le quotient sous 0,1
// de la question 2 de 26.
TEST_F(Chapitre1Division, DecimalesPosees) {
  const std::string precision = "Effectuer à la main la division décimale jusqu'à,";
  const TcasDecimale cas[] = {
      // Quotient 2,4 ; diviseur 10 refusé, puis 12.
      {23, 1, {13, 5, 7}, "Divisions décimales - À poser avec quotient exact (1/2)",
       {"Effectuer à la main la division décimale", "de 28,8 par 12.", "Donner la valeur exacte du quotient."},
       2.4, "2,4", {"28,8", "12", 0, true, {65, 0.5}}, "28,8 : 12 = 2,4"},
      // Diviseur 20 refusé, puis 9 ; 12,33 multiple de 9 refusé, puis 12,34.
      {24, 1, {15, 4, 233, 234}, "Divisions décimales - À poser avec quotient par défaut (1/2)",
       {precision, "si nécessaire, 2 chiffres après la virgule :", dixSeptBlancs + "12,34 : 9",
        "Indiquer le quotient exact ou par défaut obtenu."},
       1.37, "1,37", {"12,34", "9", 2, true, {65, 0.2}}, "Le quotient demandé est 1,37."},
      // 20 sous le diviseur 29 refusé, puis 30,44 : 29 = 1,0496... tronqué.
      {24, 1, {24, 1000, 2044}, "Divisions décimales - À poser avec quotient par défaut (1/2)",
       {precision, "si nécessaire, 2 chiffres après la virgule :", dixSeptBlancs + "30,44 : 29",
        "Indiquer le quotient exact ou par défaut obtenu."},
       1.04, "1,04", {"30,44", "29", 2, true, {65, 0.2}}, "Le quotient demandé est 1,04."},
      // 10,04 : 8 = 1,255 : la moitié monte.
      {25, 1, {3, 4}, "Divisions décimales - À poser avec quotient arrondi (1/2)",
       {precision, "si nécessaire, 3 chiffres après la virgule :", dixSeptBlancs + "10,04 : 8",
        "Indiquer le quotient arrondi au centième."},
       1.26, "1,26", {"10,04", "8", 3, false, {65, 0.5}}, "Le quotient arrondi au centième est 1,26."},
      // Diviseur 10 abandonné avant le dividende ; 7 qui divise 7 ; 10 au-dessus
      // de 7 ; puis 1 : 7.
      {26, 1, {5, 2, 600, 2, 900, 2, 0}, "Divisions à poser avec le dividende inférieur au diviseur (1/2)",
       {precision, "si nécessaire, 4 chiffres après la virgule :", dixSeptBlancs + "1 : 7",
        "Indiquer le quotient arrondi au millième."},
       0.143, "0,143", {"1", "7", 4, false, {65, 0.5}}, "Le quotient arrondi au millième est 0,143."},
      // Question 2 : 15,92 : 23 dépasse 0,1, refusé ; puis 1,5 : 29.
      {26, 2, {18, 1492, 24, 50}, "Divisions à poser avec le dividende inférieur au diviseur (2/2)",
       {precision, "si nécessaire, 4 chiffres après la virgule :", dixSeptBlancs + "1,5 : 29",
        "Indiquer le quotient arrondi au millième."},
       0.052, "0,052", {"1,5", "29", 4, false, {65, 0.5}}, "Le quotient arrondi au millième est 0,052."},
  };
  for (const TcasDecimale& k : cas) {
    SCOPED_TRACE(k.lignes[1] + " " + k.lignes.back());
    OuvrirAvec(k.exercice, k.question, k.tirages);
    EXPECT_EQ(Titre(), blancsTitre + k.titre);
    std::string enonce = "Réponse :\n" + remarque;
    for (const std::string& l : k.lignes) enonce += l + "\n";
    EXPECT_EQ(TexteEnonce(), enonce);
    for (std::size_t i = 0; i < k.lignes.size(); ++i) EXPECT_EQ(LigneEnonce(2 + double(i)), k.lignes[i]);
    EXPECT_EQ(Cadre(), k.exercice == 23 ? std::make_pair(31.5, 4.5) : std::make_pair(37.5, 5.5));
    EXPECT_EQ(c.typesReponses[1], typeReponseDecimal);
    EXPECT_NEAR(c.valeursAttendues[1], k.attendue, 1e-9);
    Taper(1, k.reponse);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 3);
    VerifierDivision(k.division);
    EXPECT_EQ(TexteSolution(), std::string(k.solution) + "\n");
    EXPECT_EQ(LigneSolution(2.5), k.solution);
    AttendreDelai();
  }
}

// ---------------------------------------------------------------- 27

// Diviseur 50 refusé, 14 multiple de 7 refusé ; le quotient complet après
// « pour », préparé dès la mise en place et montré par la solution.
TEST_F(Chapitre1Division, DecimaleALaCalculatrice) {
  OuvrirAvec(27, 1, {45, 2, 4000, 2345});
  EXPECT_TRUE(CalculatriceEnTete());
  EXPECT_EQ(Titre(), blancsTitre + "À la calculatrice avec quotient arrondi (1/2)");
  EXPECT_EQ(TexteEnonce(), "Réponse :\n" + remarque + "Effectuer à la calculatrice la division :\n" + dixSeptBlancs +
                               "12,345 : 7\nIndiquer le quotient arrondi au millième.\n");
  EXPECT_EQ(Cadre(), std::make_pair(33.5, 4.5));
  EXPECT_NEAR(c.valeursAttendues[1], 1.764, 1e-9);
  const std::string solution = "L'arrondi au millième est 1,764 pour 1,76357142857.";
  EXPECT_EQ(c.texteSolution, solution);
  Taper(1, "1,763");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  Modifier();
  Taper(1, "1,764");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(Contient(TexteSolution(), solution));
  EXPECT_TRUE(Operations().empty());
}

}  // namespace
