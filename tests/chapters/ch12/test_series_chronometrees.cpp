// Chapitre 12, calcul mental : quatre séries de huit questions chronométrées
// (544 à 547) sur une seule mise en place.
#include <gtest/gtest.h>

#include <string>

#include "exercise_engine/horloge.h"
#include "reponses_tapees_de_test.h"

namespace {

// Answers the timed questions of the four series and checks marks, solutions, drawings and the
// effect of the clock. One test walks each series from question 1 to 8 after a single opening, so
// its steps depend on each other; the others jump straight to the question they need. Time moves
// only when the test beats the clock itself.
class SeriesChronometreesCh12 : public ExerciceCh05 {};

// Les huit réponses de chaque série, juste au premier coup, dans l'ordre.
TEST_F(SeriesChronometreesCh12, LesQuatreSeriesAttendentLeursNombres) {
  const struct {
    int exercice;
    const char* attendus[8];
  } series[] = {
      {544, {"30", "42", "32", "28", "6", "16", "60", "36"}},
      {545, {"45", "40", "10", "10", "8", "36", "32", "28"}},
      {546, {"21", "27", "12", "12", "10", "9", "210", "180"}},
      {547, {"32", "56", "10,5", "18", "12", "25", "140", "140"}},
  };
  for (const auto& s : series) {
    Ouvrir(s.exercice);
    // Subtracting 543 turns the exercise number into the series number: 544 is series 1, 547 is
    // series 4.
    EXPECT_EQ(Titre().find("Calcul mental, série " + std::to_string(s.exercice - 543)) != std::string::npos, true);
    for (int q = 1; q <= 8; ++q) {
      SCOPED_TRACE(std::to_string(s.exercice) + " question " + std::to_string(q));
      // Stops the test at once, because a shifted question number would compare every later answer
      // with the wrong entry.
      ASSERT_EQ(c.question, q);
      EXPECT_EQ(c.dureeChrono, q <= 6 ? 30 : 40);
      EXPECT_EQ(horlogeQuestions->gauche, 90);
      Repondre({s.attendus[q - 1]});
      EXPECT_EQ(Verdict(), resultatJuste);
      // La ligne de la solution finit sur la réponse.
      EXPECT_TRUE(Contient(TexteSolution(), std::string(" ") + s.attendus[q - 1] + ".\n"));
      // Not called after the eighth question, so the score line is read while that question is
      // still shown.
      if (q < 8) QuestionSuivante();
    }
    EXPECT_TRUE(Contient(LigneScore(), "Score: 8 / 8"));
  }
}

TEST_F(SeriesChronometreesCh12, ReponsesEtSolutionsParticulieres) {
  // Several wrong answers are near misses. For 547, 10 and 11 surround 10,5 and show that rounding
  // is refused. For 544 and 545, 18,84 and 113 are approximate values of 6 pi and 36 pi, while the
  // expected answers are the factors 6 and 36. The values 21 and 14 are base perimeters not yet
  // multiplied by the height.
  const struct {
    int exercice, question;
    const char* faux;
    const char* enonce;
    const char* solution;
  } cas[] = {
      {547, 3, "10", "Calculer mentalement l'aire du triangle.", "Aire du triangle : (3 * 7) : 2 = 10,5."},
      {547, 3, "11", "", ""},
      {544, 5, "18,84", "obtenir le périmètre de ce cercle ?", "$~p * 2 * R = $~p * 2 * 3 = $~p * 6."},
      {545, 6, "113", "obtenir l'aire de ce disque ?", "Aire du disque :  $~p * R$02$1 = $~p * 6$02$1 = $~p * 36."},
      {546, 7, "21", "hauteur 10 dont une base est représentée ci$-contre.",
       "Périmètre de base : 3 * 7 = 21 ;   Aire latérale : 21 * 10 = 210."},
      {545, 8, "14", "", "Périmètre de base : 4 + 1 + 3 + 2 + 1 + 3 = 14 ;   Aire latérale : 14 * 2 = 28."},
      {544, 2, "35", "Unité d'aire : 1 carreau.", "Base : 7 ; Hauteur : 6  ;  Aire du parallélogramme : 42."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.exercice) + " question " + std::to_string(k.question) + " : " + k.faux);
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_TRUE(Contient(TexteEnonce(), k.enonce));
    Repondre({k.faux});
    EXPECT_EQ(Verdict(), resultatFaux);
    // One wrong answer closes a timed question with no points; there is no second try.
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Points(), 0);
    EXPECT_TRUE(Contient(TexteSolution(), k.solution));
  }
}

// Les mesures écrites de la base triangulaire sont bien les côtés dessinés.
TEST_F(SeriesChronometreesCh12, LesCotesEcritsSontCeuxDuDessin) {
  const struct {
    int exercice;
    const char* cote;
    const char *a, *b;
    double longueur;
  } cas[] = {{544, "m1", "B", "C", 5}, {545, "m2", "A", "C", 5}, {546, "m1", "B", "C", 7}, {547, "m2", "A", "C", 9}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    OuvrirQuestion(k.exercice, 7);
    const Tzone* z = c.zoneFigureEnonce;
    EXPECT_NEAR(DistancePoints(z, k.a, k.b), k.longueur, 0.05);
    // The cast to int matters: to_string on the double would give 5.000000 instead of 5.
    EXPECT_EQ(Objet(z, IndiceObjet(z, k.cote))->etiquette.str(), std::to_string(int(k.longueur)));
    // Le quadrillage entre la couleur et le contour.
    EXPECT_LT(IndiceObjet(z, "p1"), IndiceObjet(z, "p2"));
    EXPECT_GT(z->nbObjets, IndiceObjet(z, "p1") + 20);
  }
}

TEST_F(SeriesChronometreesCh12, LeTempsEcouleCompteFaux) {
  OuvrirQuestion(546, 8);
  // Question 8 lasts 40 seconds, so 39 beats leave it open and two more take it past the limit
  // with nothing typed.
  Battre(39);
  EXPECT_FALSE(Terminee());
  Battre(2);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 0);
  EXPECT_TRUE(Contient(TexteSolution(), "Aire latérale : 20 * 9 = 180."));
}

}  // namespace
