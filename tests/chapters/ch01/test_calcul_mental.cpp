// Chapitre 1, calcul mental : les séries chronométrées sur les produits, sur
// les quotients (revoir les acquis) et sur tout le chapitre.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "ch01_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class Chapitre1CalculMental : public ExerciceChapitre1 {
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

// Les blancs et la forme valeur, aux cas qui les départagent ; « 2005 : 5 »
// garde son blanc final, d'où deux blancs avant le signe égal.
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
      {28, 8, "   2005 : 5 ", "2005 : 5  = 401"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.ligne);
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(LigneEnonce(3.5), k.ligne);
    EXPECT_EQ(c.texteSolution, k.solution);
  }
}

// La réponse juste rapporte le point et montre la solution préparée ; 0, et
// le reste 2005 de 2005 par 2006, sont des valeurs attendues comme d'autres.
TEST_F(Chapitre1CalculMental, ReponsesJustes) {
  struct {
    int exercice, question;
    const char* reponse;
    const char* solution;
  } cas[] = {
      {17, 10, "0", "(20 * 0,3) - (30 * 0,2) = 6 - 6 = 0"},
      {31, 5, "2005", "Le reste est 2005 car 2005 = 0 * 2006 + 2005  avec 2005 < 2006"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.solution);
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(ReelEnTexte(c.valeursAttendues[1]), k.reponse);
    Taper(1, k.reponse);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(ImageVerdict(), f->ImageExacte);
    EXPECT_TRUE(Contient(TexteSolution(), k.solution));
  }
}

// ---------------------------------------------------------------- 28 à 31

// Les quarante-quatre questions : cadre et consigne changent aux questions 4
// et 6, la question 11 laisse 35 secondes. Questions 1 à 5 : le quotient ou
// le reste euclidien de la question ; au-delà, la valeur du calcul.
TEST_F(Chapitre1CalculMental, QuotientsLesQuaranteQuatreQuestions) {
  for (int ex = 28; ex <= 31; ++ex)
    for (int q = 1; q <= 11; ++q) {
      SCOPED_TRACE("exercice " + std::to_string(ex) + ", question " + std::to_string(q));
      OuvrirQuestion(ex, q);
      EXPECT_EQ(Titre(), blancsTitre + "Division, calcul mental, série " + std::to_string(ex - 27) + " (" +
                             std::to_string(q) + "/11)");
      EXPECT_EQ(Cadre(), std::make_pair(q <= 3 ? 26.5 : q <= 5 ? 25.0 : 22.0, 4.5));
      EXPECT_EQ(LigneEnonce(2), q <= 3   ? "Donner le quotient de la division"
                                : q <= 5 ? "Donner le reste de la division"
                                         : " Calculer mentalement :");
      EXPECT_EQ(LigneEnonce(11), "Répondre à la question, puis appuyer sur la touche Entrée.");
      EXPECT_EQ(c.modeReponse, modeReponseCalculMental);
      EXPECT_EQ(c.dureeChrono, q == 11 ? 35 : 24);
      EXPECT_EQ(c.typesReponses[1], typeReponseDecimal);
      const std::string question = Question();
      EXPECT_EQ(BlancsDeTete(), question.size() < 15 ? 3 : 0);
      const double attendue = c.valeursAttendues[1];
      const std::string& solution = c.texteSolution;
      if (q <= 5) {
        int a = 0, b = 0;
        ASSERT_EQ(std::sscanf(question.c_str(), "euclidienne de %d par %d", &a, &b), 2);
        EXPECT_EQ(attendue, q <= 3 ? a / b : a % b);
        const std::string debut = std::string(q <= 3 ? "Le quotient est " : "Le reste est ") + ReelEnTexte(attendue) + " car ";
        EXPECT_EQ(solution.substr(0, debut.size()), debut);
      } else {
        EXPECT_NEAR(Valeur(question), attendue, 1e-9);
        EXPECT_EQ(solution.substr(0, question.size() + 3), question + " = ");
        EXPECT_EQ(solution.substr(solution.rfind(" = ") + 3), ReelEnTexteVirgule(attendue));
      }
    }
}

// Une réponse fausse finit la question ; le conseil la suit aux questions de
// 24 secondes (toutes celles des produits, 1 à 10 des quotients), pas à la
// question 11 des quotients, qui laisse 35 secondes. Le temps écoulé finit la
// dernière question sans point.
TEST_F(Chapitre1CalculMental, ConseilApresUneReponseFausseEtTempsDepasse) {
  for (auto [exercice, questions] : {std::pair{16, 10}, {29, 11}}) {
    for (int q = 1; q <= questions; ++q) {
      SCOPED_TRACE("exercice " + std::to_string(exercice) + ", question " + std::to_string(q));
      OuvrirQuestion(exercice, q);
      Taper(1, "1000");
      Entree();
      EXPECT_TRUE(Terminee());
      EXPECT_EQ(Verdict(), resultatFaux);
      EXPECT_EQ(Points(), 0);
      EXPECT_EQ(Contient(TexteSolution(), conseil), q <= 10);
      EXPECT_TRUE(Contient(TexteSolution(), c.texteSolution));
    }
    LaisserPasserLeTemps(exercice + 1, questions, questions == 11 ? 35 : 24);
  }
}

// ---------------------------------------------------------------- 61 à 64 : tout le chapitre


// Les quarante questions : l'énoncé sous son cadre, 20 secondes (25 pour la
// huitième de la série 2, seule sans conseil après une réponse fausse) ; la
// réponse rangée est juste et la ligne de la solution conclut sur elle ; une
// réponse fausse finit la question sans point.
TEST_F(Chapitre1CalculMental, ToutLeChapitreLesQuaranteQuestions) {
  for (int ex = 61; ex <= 64; ++ex)
    for (int q = 1; q <= 10; ++q) {
      SCOPED_TRACE("exercice " + std::to_string(ex) + ", question " + std::to_string(q));
      const bool longue = ex == 62 && q == 8;
      for (bool juste : {true, false}) {
        OuvrirQuestionDeSerie(ex, q, 10, "Calcul mental, série " + std::to_string(ex - 60));
        EXPECT_EQ(Cadre(), std::make_pair(43.0, 5.3));
        EXPECT_EQ(LigneEnonce(2), "   Donner la valeur (entière ou décimale) du nombre A,");
        EXPECT_EQ(LigneEnonce(3), "puis appuyer sur la touche Entrée.");
        EXPECT_EQ(LigneEnonce(4.5).substr(0, 4), "A = ");
        EXPECT_EQ(c.modeReponse, modeReponseCalculMental);
        EXPECT_EQ(c.dureeChrono, longue ? 25 : 20);
        EXPECT_EQ(c.typesReponses[1], typeReponseDecimal);
        const std::string reponse = c.textesAttendus[1].str();
        EXPECT_EQ(c.valeursAttendues[1], TexteEnReel(reponse));
        Taper(1, juste ? reponse : ReelEnTexteVirgule(c.valeursAttendues[1] + 1));
        Entree();
        EXPECT_TRUE(Terminee());
        EXPECT_EQ(Verdict(), juste ? resultatJuste : resultatFaux);
        EXPECT_EQ(Points(), juste ? 1 : 0);
        EXPECT_EQ(Contient(TexteSolution(), conseil), !juste && !longue);
        const std::string solution = SansBlancs(LigneSolution(2.5));
        const std::string fin = "=" + SansBlancs(reponse);
        ASSERT_GT(solution.size(), fin.size());
        EXPECT_EQ(solution.substr(solution.size() - fin.size()), fin);
      }
    }
}

// Les énoncés gardent leur écriture, sans les blancs de leur solution.
TEST_F(Chapitre1CalculMental, LesEnoncesTelsQuIlsSontRanges) {
  struct Tcas {
    int exercice, question;
    const char* enonce;
    const char* solution;
  };
  const Tcas cas[] = {
      {62, 1, "A = 15 -3 : 3", "A = 15 - 3 : 3 = 15 - 1 = 14"},
      {61, 5, "A = (8 - 2) (8 +2)", "A = (8 - 2) (8 + 2) = 6 * 10 = 60"},
      {63, 9, "A = 9999 * 3 + 3", "A = 9999 * 3 + 3 = (9999 + 1) * 3 = 10 000 * 3 = 30 000"},
      {64, 10, "A = $F     12;10 - 4 * 2;", "A = $F   12;10 - 4 * 2; = $F   12;10 - 8; = $F12; 2; = 6"},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.enonce);
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(LigneEnonce(4.5), k.enonce);
    Taper(1, c.textesAttendus[1].str());
    Entree();
    EXPECT_EQ(LigneSolution(2.5), k.solution);
  }
}

// Le compte à rebours : 25 secondes à la huitième question de la série 2,
// 20 à sa voisine ; le temps écoulé finit la question sans point, avec sa solution.
TEST_F(Chapitre1CalculMental, LeTempsDeLaQuestion) {
  for (auto [q, duree] : {std::pair{8, 25}, {7, 20}}) {
    SCOPED_TRACE("question " + std::to_string(q));
    LaisserPasserLeTemps(62, q, duree);
    EXPECT_NE(LigneSolution(2.5), "");
  }
}

}  // namespace
