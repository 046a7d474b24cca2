// Chapitre 12, les quatre séries chronométrées de calcul mental (510 à 513),
// sur la vraie fiche.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "captures.h"
#include "ch12_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/horloge.h"
#include "page_engine/couleurs.h"

namespace {

// Runs the four timed series of ten questions (510 to 513), where a single answer or the end of
// the countdown closes the question. The layout, duration and clock position depend only on the
// question number, so one table serves the four series. Other tests look at the figures, the
// worded questions and the countdown, and the last one saves pages as images. The solution is read
// once the question has ended, whether the answer was right or wrong.
class CalculMentalCh12 : public ExerciceCh12 {
 protected:
  static constexpr const char* conseil = "Refaire en cas de difficultés les exercices précédant le calcul mental.";
  bool FigureMontree() const { return f->zoneFigureEnonce->Visible(); }
};

TEST_F(CalculMentalCh12, ChaqueSerieJusteDuPremierCoup) {
  JouerSerieJuste(510, {{"18"}, {"42"}, {"32"}, {"73"}, {"810"}, {"66"}, {"5,4"}, {"16"}, {"1,5"}, {"32"}});
  JouerSerieJuste(511, {{"28"}, {"40"}, {"10"}, {"5800"}, {"50000"}, {"45"}, {"3600"}, {"9"}, {"50"}, {"26"}});
  JouerSerieJuste(512, {{"20"}, {"27"}, {"12"}, {"3,5"}, {"20000"}, {"18"}, {"1"}, {"14"}, {"3"}, {"30"}});
  JouerSerieJuste(513, {{"24"}, {"56"}, {"10,5"}, {"2,5"}, {"0,28"}, {"45"}, {"500"}, {"20"}, {"2,8"}, {"38,5"}});
}

// Le cadre, le compte à rebours, la figure et la place de l'horloge de la
// question k, les mêmes dans chaque série ; une réponse fausse termine la
// question sans point, avec le conseil sous 25 secondes seulement.
TEST_F(CalculMentalCh12, CadresComptesAReboursEtFiguresSelonLaQuestion) {
  // One row per question, shared by the four series: frame height, frame width, then the seconds
  // on the clock.
  const struct {
    double hauteur, largeur;
    int duree;
  } questions[] = {{4, 38, 30},   {4, 32.5, 30}, {4, 31, 30},   {4, 18, 20},   {4, 19, 30},
                   {4, 28.5, 25}, {4, 28.5, 30}, {4, 31.5, 30}, {4, 31.5, 30}, {4.5, 23, 40}};
  for (int n = 510; n <= 513; ++n) {
    Ouvrir(n);
    EXPECT_EQ(Titre(), std::string(18, ' ') + "Revoir les acquis - Calcul mental, série " + std::to_string(n - 509) +
                           " (1/10)");
    for (int q = 1; q <= 10; ++q) {
      SCOPED_TRACE("exercice " + std::to_string(n) + ", question " + std::to_string(q));
      // The series is opened once and then walked with QuestionSuivante. If the walk slips, the
      // test stops here rather than compare a question with another one's row.
      ASSERT_EQ(c.question, q);
      const auto& attendu = questions[q - 1];
      EXPECT_EQ(CadreEnonce(), std::make_pair(attendu.hauteur, attendu.largeur));
      EXPECT_EQ(horlogeQuestions->reste, attendu.duree);
      EXPECT_TRUE(f->Timer->Active());
      EXPECT_EQ(c.modeReponse, modeReponseCalculMental);
      EXPECT_EQ(c.coursARevoir, 0);
      const bool figure = q <= 3 || q == 10;
      EXPECT_EQ(FigureMontree(), figure);
      EXPECT_EQ(horlogeQuestions->gauche, figure ? 90 : 620);
      // The clock has three heights: 110 for question 10, 100 for the other questions with a
      // figure, 10 when there is none.
      EXPECT_EQ(horlogeQuestions->haut, q == 10 ? 110 : figure ? 100 : 10);
      // No question has 999999 as its answer, so this one entry is wrong everywhere.
      Repondre({"999999"});
      EXPECT_TRUE(Terminee());
      EXPECT_EQ(Points(), 0);
      // Only question 4, with 20 seconds, is under the limit. Question 6 has exactly 25 and must
      // not show the advice.
      EXPECT_EQ(Contient(TexteSolution(), conseil), q == 4);
      if (q < 10) QuestionSuivante();
    }
  }
}

TEST_F(CalculMentalCh12, FiguresDeCarreauxEtLeursSolutions) {
  OuvrirQuestion(513, 3);
  EXPECT_TRUE(Contient(TexteEnonce(), "Unité d'aire : 1 carreau.\nCalculer mentalement l'aire du triangle.\n"));
  const Tzone* z = c.zoneFigureEnonce;
  EXPECT_EQ(AbscisseObjet(z, "B"), -2);
  EXPECT_EQ(OrdonneeObjet(z, "C"), 2);
  Repondre({"10,5"});
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(Contient(TexteSolution(), "(3 * 7) : 2 = 10,5  ;  Aire du triangle rectangle : 10,5\n"));

  OuvrirQuestion(511, 1);
  Repondre({"28"});
  EXPECT_TRUE(Contient(TexteSolution(), "2 * (5 + 9) = 28  ;  Périmètre du rectangle : 28\n"));

  // Le trapèze coloré de la série 1 : le rectangle de 2 sur 8 et le triangle de 4 sur 8.
  OuvrirQuestion(510, 10);
  // Read again after the new question opens, so that the checks bear on its figure.
  z = c.zoneFigureEnonce;
  // A, B, E, C form the rectangle, 2 wide and 8 high. B, E, D form the right triangle, with BE = 8
  // and ED = 4. Each part has an area of 16.
  for (const auto& [nom, x, y] : {std::tuple{"A", -5, -5}, {"B", -3, -5}, {"D", 1, 3}, {"C", -5, 3}, {"E", -3, 3}}) {
    EXPECT_EQ(AbscisseObjet(z, nom), x) << nom;
    EXPECT_EQ(OrdonneeObjet(z, nom), y) << nom;
  }
  // [BE] separates the two parts and would give away the method, so it stays hidden until the
  // answer. The same pointer is used again after Repondre to see it appear.
  const Tobjet* be = Objet(z, IndiceObjet(z, "[BE]"));
  ASSERT_NE(be, nullptr);
  EXPECT_FALSE(be->visible);
  EXPECT_EQ(Objet(z, IndiceObjet(z, "p1"))->couleur, couleurJauneClair);
  EXPECT_EQ(CouleurFigure(-4, 0), couleurJauneClair);
  // The hypotenuse BD follows y = 2x + 1. At x = -2,6 it is at -4,2, so the point at height 2 is
  // above it; at x = 0 it is at 1, so -3 is below and outside.
  EXPECT_EQ(CouleurFigure(-2.6, 2), couleurJauneClair);  // dans le triangle
  EXPECT_NE(CouleurFigure(0, -3), couleurJauneClair);    // sous l'hypoténuse
  Repondre({"32"});
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(be->visible);
  EXPECT_TRUE(Contient(TexteSolution(), "Aire du rectangle : 2 * 8 = 16.\n"
                                        "Aire du triangle rectangle : (8 * 4) : 2 = 16.\n"
                                        "Aire de la surface colorée : 16 + 16 = 32.\n"));
  OuvrirQuestion(513, 10);
  // 38 lacks the half unit of 38,5: no point is given, but the solution still appears.
  Repondre({"38"});
  EXPECT_EQ(Points(), 0);
  EXPECT_TRUE(Contient(TexteSolution(), "Aire de la surface colorée : 35 + 3,5 = 38,5.\n"));
}

TEST_F(CalculMentalCh12, QuestionsEnMots) {
  OuvrirQuestion(511, 5);
  EXPECT_TRUE(Contient(TexteEnonce(), " Compléter l'égalité :\n5 ha = ... m$02$1.\n"));
  Repondre({"50000"});
  EXPECT_TRUE(Contient(TexteSolution(), "5 ha = 50 000 m$02$1.\n"));
  OuvrirQuestion(512, 7);
  // 50 cm = 0,5 m and 2 x 0,5 = 1, the answer played for this question in the full series.
  EXPECT_TRUE(Contient(TexteEnonce(), "Donner l'aire en m$02$1 d'un rectangle\nde 2 m sur 50 cm\n"));
  OuvrirQuestion(513, 9);
  EXPECT_TRUE(Contient(TexteEnonce(), "  Calculer l'aire en cm$02$1 d'un triangle \n"
                                      "rectangle dont les côtés de l'angle droit\nmesurent 7 mm et 8 cm.\n"));
  Repondre({"2,8"});
  EXPECT_TRUE(Contient(TexteSolution(),
                       "7 mm = 0,7 cm ; (0,7 * 8) : 2 = 5,6 : 2 = 2,8 ; l'aire du triangle est de 2,8 cm$02$1.\n"));
}

// Sans réponse, la fin du compte termine la question sans point ; pas de second essai.
TEST_F(CalculMentalCh12, FinDuCompteARebours) {
  OuvrirQuestion(510, 4);
  // Question 4 lasts 20 seconds: after 19 beats one is left and the question is still open; the
  // next beat ends it.
  Battre(19);
  EXPECT_FALSE(Terminee());
  Battre();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(ImageVerdict(), f->ImageDepasse);
  EXPECT_EQ(Points(), 0);
  EXPECT_FALSE(f->BoutonReessayer->Visible());
  EXPECT_TRUE(Contient(TexteSolution(), "7,3 cm = 73 mm.\n"));
}

}  // namespace

namespace {

// Les pages des questions que le balayage ne capture pas (il ne prend que la
// première) : énoncé et solution, pour qu'on les regarde.
TEST_F(CalculMentalCh12, CapturesDesAutresDispositions) {
  for (int q : {3, 5, 8, 10}) {
    OuvrirQuestion(513, q);
    const std::string nom = "exercices_ch12/calcul_mental_513_q" + std::to_string(q);
    // The first image must be taken before the answer, while the page shows the question alone.
    // The wrong answer 0 then ends the question, which lets the second image show the solution.
    EnregistrerCapture(CapturerControle(*f->PageExercice), nom);
    Repondre({"0"});
    EnregistrerCapture(CapturerControle(*f->PageExercice), nom + "_solution");
    EXPECT_TRUE(Terminee());
  }
}

}  // namespace
