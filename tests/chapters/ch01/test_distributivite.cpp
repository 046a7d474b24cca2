// Chapitre 1, distributivité : développer et factoriser (deux valeurs),
// développer, réduire, développer et réduire (réponses littérales jugées par
// l'analyseur d'expressions avec les lettres de la question).
#include <gtest/gtest.h>

#include <string>

#include "ch01_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class Chapitre1Distributivite : public ExerciceChapitre1 {};

// ---------------------------------------------------------------- 53, 54, 56, 57

// Sur chaque question : l'expression à la ligne 5,5 sous le cadre de 6,5
// lignes, deux champs décimaux a et b ; la dernière ligne de la solution
// assemble les deux valeurs attendues (a + b, a - b, a * b).
TEST_F(Chapitre1Distributivite, DeuxValeursLaSolutionAssembleLesAttendues) {
  struct Tcas {
    int exercice, questions;
    double largeur;
    const char* titre;
    const char* signe;
  };
  const Tcas cas[] = {{53, 6, 36, "Développer avec une somme", "+"},
                      {54, 6, 36, "Développer avec une différence", "-"},
                      {56, 6, 31, "Factoriser avec deux termes", "*"},
                      {57, 3, 31, "Factoriser avec trois termes", "*"}};
  for (const Tcas& k : cas)
    for (int q = 1; q <= k.questions; ++q) {
      SCOPED_TRACE("exercice " + std::to_string(k.exercice) + ", question " + std::to_string(q));
      OuvrirQuestionDeSerie(k.exercice, q, k.questions, k.titre);
      EXPECT_EQ(Cadre(), std::make_pair(k.largeur, 6.5));
      EXPECT_EQ(LigneEnonce(5.5).substr(0, 4), "A = ");
      EXPECT_EQ(c.nbReponses, 2);
      for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(c.typesReponses[i], typeReponseDecimal);
        EXPECT_EQ(c.valeursAttendues[i], TexteEnReel(c.textesAttendus[i].str()));
      }
      const std::string a = c.textesAttendus[1].str(), b = c.textesAttendus[2].str();
      Taper(1, a);
      Taper(2, b);
      Entree();
      EXPECT_EQ(Verdict(), resultatJuste);
      EXPECT_EQ(Points(), 2);
      EXPECT_EQ(SansBlancs(LigneSolution(2.5)), SansBlancs(LigneEnonce(5.5)));
      EXPECT_EQ(SansBlancs(LigneSolution(4.5)), "A=" + a + k.signe + b);
    }
}

// Les lignes de l'énoncé ; 56, question 2 : « $* » dans l'expression, 11 et
// 12 attendus ; 57 finit après trois questions ; le cours de la distributivité.
TEST_F(Chapitre1Distributivite, DeuxValeursEnonceEtCasParticuliers) {
  Ouvrir(54);
  EXPECT_EQ(LigneEnonce(2), "Développer l'expression A, et donner :");
  EXPECT_EQ(LigneEnonce(3), "a. la valeur du premier terme de la différence");
  EXPECT_EQ(LigneEnonce(4), "b. la valeur du second terme de la différence");
  RevoirCours();
  EXPECT_EQ(c.numeroPageCours, 1005);

  OuvrirQuestion(56, 2);
  EXPECT_EQ(LigneEnonce(3), "a. la valeur du facteur commun");
  EXPECT_EQ(LigneEnonce(4), "b. la valeur de l'autre facteur");
  EXPECT_EQ(LigneEnonce(5.5), "A = 7 * 11 + 5 $* 11");
  EXPECT_EQ(c.valeursAttendues[1], 11);
  EXPECT_EQ(c.valeursAttendues[2], 12);
  // Une seule valeur fausse : la question reste ouverte.
  Taper(1, "11");
  Taper(2, "13");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_FALSE(Terminee());

  Ouvrir(57);
  for (int q = 1; q <= 3; ++q) {
    Taper(1, c.textesAttendus[1].str());
    Taper(2, c.textesAttendus[2].str());
    Entree();
    ASSERT_TRUE(Terminee());
    if (q < 3) QuestionSuivante();
  }
  EXPECT_EQ(c.question, 3);
  EXPECT_FALSE(f->BoutonSuite->Visible());
  EXPECT_TRUE(f->BoutonSommaire->Visible());
  EXPECT_EQ(LigneSolution(4.5), "A = 1,7 * 88");
}

// ---------------------------------------------------------------- 55, 58, 59

// La solution préparée : « expression = étape = réponse », un seul « = »
// sans étape ; l'expression précédée de deux blancs, à la ligne 3,5 (55) ou
// 3,3 (58, 59).
TEST_F(Chapitre1Distributivite, LitteralesLaSolutionPreparee) {
  struct Tcas {
    int exercice, question;
    double ligne;
    const char* solution;
    const char* lettres;
  };
  const Tcas cas[] = {
      {55, 1, 3.5, "8 (x + 11) = 8*x + 8*11 = 8 x + 88", "x"},
      {55, 3, 3.5, "a (b + 3) = a b + 3 a", "ab"},
      {55, 4, 3.5, "7 (x - y) = 7 x - 7 y", "xy"},
      {58, 1, 3.3, "10 x - 4 x + 3 x = 9 x", "x"},
      {58, 2, 3.3, "2b - 0,5 b = (2 - 0,5) b = 1,5 b", "b"},
      {59, 4, 3.3, "3 (x + 8) + 7 (x + 9) = 3 x + 24 + 7 x + 63 = 10 x + 87", "x"},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.solution);
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(c.texteSolution, k.solution);
    EXPECT_EQ(c.reponses[1].variable.str(), k.lettres);
    const std::string expression = c.texteSolution.substr(0, c.texteSolution.find(" = "));
    EXPECT_EQ(LigneEnonce(k.ligne), "  " + expression);
    EXPECT_EQ(c.typesReponses[1], typeReponseReduite);
    EXPECT_EQ(c.baremeQuestion, 2);
    EXPECT_EQ(c.coursARevoir, 1005);
  }
}

// Les lettres de la question atteignent l'analyseur : les réponses écrites
// autrement sont justes, une lettre hors de la liste n'est pas comprise, une
// réponse non réduite ou avec parenthèses est incomplète ; la solution par
// défaut montre la solution préparée.
TEST_F(Chapitre1Distributivite, LitteralesLeJugementParLAnalyseur) {
  struct Tcas {
    int exercice, question;
    const char* tape;
    unsigned char verdict;
  };
  const Tcas cas[] = {
      {55, 3, "ab+3a", resultatJuste},       {55, 3, "3a+ba", resultatJuste},
      {55, 3, "ab+3c", resultatIncompris},   {55, 3, "ab+3b", resultatFaux},
      {55, 4, "7x-7y", resultatJuste},       {55, 4, "-7y+7x", resultatJuste},
      {55, 4, "7x-7z", resultatIncompris},   {55, 4, "7(x-y)", resultatIncomplet},
      {55, 1, "8x+88", resultatJuste},       {55, 1, "8x+80+8", resultatIncomplet},
      {55, 5, "36-4a", resultatJuste},       {55, 5, "36-4x", resultatIncompris},
      {58, 2, "1,5b", resultatJuste},        {58, 2, "1.5b", resultatJuste},
      {58, 6, "6x+3", resultatJuste},        {58, 6, "10x-4x+3", resultatIncomplet},
      {59, 1, "x+3", resultatJuste},         {59, 1, "3+x", resultatJuste},
      {59, 1, "y+3", resultatIncompris},     {59, 2, "4x+24", resultatJuste},
      {59, 3, "5x+21", resultatJuste},       {59, 3, "5x+20", resultatFaux},
      {59, 4, "87+10x", resultatJuste},      {59, 4, "3x+24+7x+63", resultatIncomplet},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(std::to_string(k.exercice) + "/" + std::to_string(k.question) + " : " + k.tape);
    OuvrirQuestion(k.exercice, k.question);
    Taper(1, k.tape);
    Entree();
    EXPECT_EQ(Verdict(), k.verdict);
    EXPECT_EQ(Terminee(), k.verdict == resultatJuste);
    if (k.verdict == resultatJuste) {
      EXPECT_EQ(Points(), 2);
      EXPECT_EQ(LigneSolution(3), c.texteSolution);
    } else {
      EXPECT_NE(TexteSolution(), "");
    }
  }
}

}  // namespace
