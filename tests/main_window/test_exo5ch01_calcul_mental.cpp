// Chapitre 1, revoir les acquis : les séries chronométrées de calcul mental
// sur les produits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "chapitre1_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/expression.h"

namespace {

class Chapitre1CalculMental : public Chapitre1DeTest {
 protected:
  // La question telle que l'énoncé l'écrit à la ligne 3,5, sans ses blancs de tête.
  std::string Question() const {
    const std::string ligne = LigneEnonce(3.5);
    return ligne.substr(std::min(ligne.find_first_not_of(' '), ligne.size()));
  }
  int BlancsDeTete() const {
    const std::string ligne = LigneEnonce(3.5);
    return int(std::min(ligne.find_first_not_of(' '), ligne.size()));
  }
};

// La valeur d'un calcul écrit comme l'énoncé : sans ses espaces, « : » lu « / ».
double Valeur(const std::string& calcul) {
  std::string t;
  for (char ch : calcul)
    if (ch != ' ') t += ch == ':' ? '/' : ch;
  Texpression e;
  AnalyserExpression(e, t, "");
  EXPECT_EQ(e.erreur, erreurAucune) << calcul;
  return e.resultat;
}

// Les quarante questions : cadre, consigne, temps et titre ; trois blancs
// devant une question de moins de 15 caractères ; la valeur attendue est celle
// du calcul, et la solution part de la question pour finir sur cette valeur,
// écrite avec la virgule.
TEST_F(Chapitre1CalculMental, ProduitsLesQuaranteQuestions) {
  for (int ex = 15; ex <= 18; ++ex)
    for (int q = 1; q <= 10; ++q) {
      SCOPED_TRACE("exercice " + std::to_string(ex) + ", question " + std::to_string(q));
      OuvrirQuestion(ex, q);
      EXPECT_EQ(Titre(), blancsTitre + "Multiplication, calcul mental, série " + std::to_string(ex - 14) + " (" +
                             std::to_string(q) + "/10)");
      EXPECT_EQ(Cadre(), std::make_pair(22.0, 4.5));
      EXPECT_EQ(LigneEnonce(2), " Calculer mentalement :");
      EXPECT_EQ(LigneEnonce(11), "Répondre à la question, puis appuyer sur la touche Entrée.");
      EXPECT_EQ(c.modeReponse, modeReponseCalculMental);
      EXPECT_TRUE(c.questionChronometree);
      EXPECT_EQ(c.dureeChrono, 24);
      EXPECT_EQ(c.baremeQuestion, 1);
      EXPECT_EQ(c.typesReponses[1], typeReponseDecimal);
      const std::string question = Question();
      EXPECT_EQ(BlancsDeTete(), question.size() < 15 ? 3 : 0);
      EXPECT_NEAR(Valeur(question), c.valeursAttendues[1], 1e-9);
      const std::string& solution = c.texteSolution;
      EXPECT_EQ(solution.substr(0, question.size() + 3), question + " = ");
      // La fin, sans les blancs des milliers (« 2 150 »).
      std::string fin;
      for (char ch : solution.substr(solution.rfind(" = ") + 3))
        if (ch != ' ') fin += ch;
      EXPECT_EQ(fin, ReelEnTexteVirgule(c.valeursAttendues[1]));
    }
}

// Les blancs et la forme valeur, aux cas qui les départagent.
TEST_F(Chapitre1CalculMental, BlancsEtFormeValeur) {
  struct {
    int exercice, question;
    const char* ligne;
    const char* solution;
  } cas[] = {
      {15, 1, "   0,9 * 8", "0,9 * 8 = 7,2"},
      {15, 9, "(0,3 * 0,5) + (9,2 - 3,2)", "(0,3 * 0,5) + (9,2 - 3,2) = 0,15 + 6 = 6,15"},
      {16, 4, "1 351,2 * 0,001", "1 351,2 * 0,001 = 1,3512"},  // 15 caractères
      {15, 10, "0,2 * 0,2 * 0,2", "0,2 * 0,2 * 0,2 = 0,008"},   // 15 caractères, forme valeur
      {15, 5, "   0,2 * 0,3", "0,2 * 0,3 = 0,06"},
      {18, 6, "   500 * 0,02", "500 * 0,02 = 10"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.ligne);
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(LigneEnonce(3.5), k.ligne);
    EXPECT_EQ(c.texteSolution, k.solution);
  }
}

// La réponse juste rapporte le point et montre la solution préparée ; 0 est
// une valeur attendue comme une autre.
TEST_F(Chapitre1CalculMental, ReponseJusteEtZero) {
  OuvrirQuestion(17, 10);
  EXPECT_EQ(c.valeursAttendues[1], 0);
  Taper(1, "0");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_EQ(ImageVerdict(), f->ImageExacte);
  EXPECT_TRUE(Contient(TexteSolution(), "(20 * 0,3) - (30 * 0,2) = 6 - 6 = 0"));
}

// 24 secondes partout : une réponse fausse finit la question avec le conseil,
// à chaque question ; le temps écoulé la finit sans point.
TEST_F(Chapitre1CalculMental, ReponseFausseEtTempsDepasse) {
  for (int q = 1; q <= 10; ++q) {
    SCOPED_TRACE("question " + std::to_string(q));
    OuvrirQuestion(16, q);
    Taper(1, "1000");
    Entree();
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(Points(), 0);
    EXPECT_TRUE(Contient(TexteSolution(), conseil));
    EXPECT_TRUE(Contient(TexteSolution(), c.texteSolution));
  }
  OuvrirQuestion(18, 3);
  Battre(23);
  EXPECT_FALSE(Terminee());
  Battre(1);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(ImageVerdict(), f->ImageDepasse);
  EXPECT_EQ(Points(), 0);
}

}  // namespace
