// Chapitre 1 : priorités opératoires et parenthèses, chaque série jouée
// question après question.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ch01_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class Chapitre1Priorites : public ExerciceChapitre1 {};

// Une ligne d'étape sans ses balises de gras ni son « A = ».
std::string SansBalises(std::string ligne) {
  for (const char* balise : {"$g", "$N"})
    for (std::size_t i; (i = ligne.find(balise)) != std::string::npos;) ligne.erase(i, 2);
  return ligne.substr(0, 4) == "A = " ? ligne.substr(4) : ligne;
}

struct TcasSerie {
  int exercice, questions;
  const char* titre;
  std::pair<double, double> cadre;
  const char* consigne;
  int cours;
};

// Chaque question de chaque série : cadre, consigne, « A = » et l'expression,
// réponse attendue en texte et en valeur (celle de l'expression). La
// solution part de « A = » et de l'expression, chaque étape garde la même
// valeur, la dernière est la réponse ; trois lignes s'arrêtent à la ligne 4,5,
// quatre vont jusqu'à 5,5. La série finit après 5 ou 8 questions.
TEST_F(Chapitre1Priorites, ChaqueSerieQuestionApresQuestion) {
  const char* priorite = "Calculer à la main le nombre A en respectant bien sûr les conventions de priorité.";
  const TcasSerie series[] = {
      {35, 5, "Conventions de priorité, additions, soustractions", {63, 4}, priorite, 1002},
      {36, 5, "Conventions de priorité, multiplications, divisions", {63, 4}, priorite, 1002},
      {37, 8, "Conventions de priorité, les quatre opérations, série 1", {63, 4}, priorite, 1002},
      {38, 8, "Conventions de priorité, les quatre opérations, série 2", {63, 4}, priorite, 1002},
      {40, 8, "Calculs avec parenthèses, série 1", {26, 4}, "Calculer à la main le nombre A.", 1003},
      {41, 8, "Calculs avec parenthèses, série 2", {26, 4}, "Calculer à la main le nombre A.", 1003},
  };
  int quatreLignes = 0;
  for (const TcasSerie& s : series) {
    Ouvrir(s.exercice);
    for (int q = 1; q <= s.questions; ++q) {
      SCOPED_TRACE("exercice " + std::to_string(s.exercice) + ", question " + std::to_string(q));
      EXPECT_EQ(Titre(), blancsTitre + s.titre + " (" + std::to_string(q) + "/" + std::to_string(s.questions) + ")");
      EXPECT_EQ(Cadre(), s.cadre);
      EXPECT_EQ(LigneEnonce(2), s.consigne);
      EXPECT_EQ(c.coursARevoir, s.cours);
      EXPECT_TRUE(f->BoutonRevoirCours->Visible());
      const std::string ligne = LigneEnonce(3.5);
      ASSERT_EQ(ligne.substr(0, 4), "A = ");
      const std::string expression = ligne.substr(4);
      const std::string reponse = c.textesAttendus[1].str();
      EXPECT_EQ(c.valeursAttendues[1], TexteEnReel(reponse));
      EXPECT_NEAR(Valeur(expression), c.valeursAttendues[1], 1e-9);

      Taper(1, reponse);
      Entree();
      EXPECT_EQ(Verdict(), resultatJuste);
      EXPECT_EQ(Points(), 1);
      EXPECT_EQ(SansBalises(LigneSolution(2.5)), expression);
      const int nb = LigneSolution(5.5).empty() ? 3 : 4;
      quatreLignes += nb == 4;
      EXPECT_NE(LigneSolution(4.5), "");
      EXPECT_EQ(LigneSolution(6.5), "");
      for (int i = 1; i < nb; ++i) EXPECT_NEAR(Valeur(SansBalises(LigneSolution(2.5 + i))), c.valeursAttendues[1], 1e-9);
      EXPECT_EQ(LigneSolution(1.5 + nb), "A = " + reponse);
      if (q < s.questions) QuestionSuivante();
    }
    EXPECT_TRUE(f->BoutonSommaire->Visible());
    EXPECT_FALSE(f->BoutonSuite->Visible());
    AttendreDelai();
  }
  EXPECT_GT(quatreLignes, 0);
}

// L'opération faite d'abord entre « $g » et « $N » ; 37 attend 0 à sa
// question 7 ; une réponse fausse se corrige au second essai sans point.
TEST_F(Chapitre1Priorites, GrasZeroEtSecondEssai) {
  OuvrirQuestion(38, 1);
  Taper(1, "26");
  Entree();
  EXPECT_EQ(TexteSolution(), "A = 19 + $g1 * 7$N\nA = 19 + 7\nA = 26\n");
  OuvrirQuestion(38, 8);
  Taper(1, "70");
  Entree();
  EXPECT_EQ(TexteSolution(), "A = $g7 * 8$N - $g3 * 2$N + $g4 * 5$N\nA = $g56 - 6$N + 20\nA = 50 + 20\nA = 70\n");

  OuvrirQuestion(37, 7);
  EXPECT_EQ(c.textesAttendus[1].str(), "0");
  EXPECT_EQ(c.valeursAttendues[1], 0);
  Taper(1, "2");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_FALSE(Terminee());
  Modifier();
  Taper(1, "0");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(LigneSolution(4.5), "A = 0");
}

}  // namespace
