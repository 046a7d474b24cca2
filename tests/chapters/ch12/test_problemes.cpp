// Chapitre 12, problèmes : les dimensions d'un cylindre (549), la hauteur de
// la fenêtre (550), et le quadrilatère d'aire 24 sur la diagonale [AC] dont
// l'élève glisse B et D (551).
#include <gtest/gtest.h>

#include <string>

#include "reponses_tapees_de_test.h"

namespace {

// Plays the three problems of the chapter through the exercise bench, then reads back verdict,
// points and solution text. Exercises 549 and 550 are answered by typing two numbers; 551 is
// answered by dragging B and D and validating. Each table row opens its exercise again, so a row
// does not depend on the points left by the previous one.
class ProblemesCh12 : public ExerciceCh05 {};

TEST_F(ProblemesCh12, DeuxReponsesExactes) {
  // Both rows keep the first answer identical in the wrong and right tries, so the verdict depends
  // on the second one. Writing 1,40 for 1,4 is accepted.
  const struct {
    int exercice;
    Treponses faux, juste;
    const char* solution;
  } cas[] = {
      {549, {"25", "6,37"}, {"25", "6,4"}, "Le rayon du cylindre est environ égal à 6,4 cm"},
      {550, {"37,5", "1,2"}, {"37,5", "1,40"}, "Hauteur de la fenêtre : 1,40 m (1,68 : 1,2 = 1,4)."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice);
    EXPECT_EQ(c.coursARevoir, 0);
    EXPECT_EQ(c.nbReponses, 2);
    FauxPuisJuste(k.faux, k.juste);
    // Read after a wrong try and then a right one, so 6 is the score of a second attempt.
    EXPECT_EQ(Points(), 6);
    EXPECT_TRUE(Contient(TexteSolution(), k.solution));
  }
}

// 551 : B et D glissés, le verdict et les lignes de la première condition fausse.
TEST_F(ProblemesCh12, QuadrilatereDAire24) {
  // With AC = 10 lying on the x axis and centred on O, the area is 10 times the height gap between
  // B and D, halved: 2.4 and -2.4 give 10 * 4.8 / 2 = 24, and so do 3 and -1.8. For the rectangle,
  // 4.386² + 2.4² is about 25, so OB is about 5, half of AC.
  const struct {
    int question;
    double xB, yB, xD, yD;
    bool juste;
    const char* lignes;
  } cas[] = {
      {1, 0, 2.4, 0, -2.4, true, ""},
      {1, 0, 2.4, 0, -2.3, true, ""},  // J à 0,05 de O
      {1, 0, 2.4, 0.4, -2.4, false, "Les diagonales de ABCD n'ont pas le même milieu.\nDonc ABCD n'est pas un losange."},
      {1, 0.2, 2.4, -0.2, -2.4, false,
       "Les diagonales de ABCD ne sont pas perpendiculaires.\nDonc ABCD n'est pas un losange."},
      {1, 0, 3, 0, -3, false,
       "L'aire du triangle ABC devrait être la moitié de celle de ABCD.\n"
       "Par rapport à la base AC = 10, le triangle ABC n'a pas la bonne hauteur."},
      {2, 4.386, 2.4, -4.386, -2.4, true, ""},
      {2, 3, 2.4, -3, -2.4, false, "Les diagonales de ABCD n'ont pas la même longueur."},
      {3, 1, 2.4, 1, -2.4, true, ""},
      {3, 0, 2.4, 0, -2.4, false, "(AC) doit être le seul axe de symétrie de ABCD."},
      {3, 1, 2.4, 1.5, -2.4, false, "B et D ne sont pas bien symétriques par rapport à la droite (AC)."},
      {4, 0, 3, 0, -1.8, true, ""},
      {4, 0, 2.4, 0, -2.4, false, "(BD) doit être le seul axe de symétrie de ABCD."},
      {4, 0.5, 3, 0, -1.8, false, "A et C ne sont pas bien symétriques par rapport à la droite (BD)."},
      {4, 0, 3, 0, -2.5, false,
       "L'aire du triangle ABD devrait être la moitié de celle de ABCD.\n"
       "Par rapport à la hauteur AO = 5, le triangle ABD n'a pas la bonne base BD."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.question) + " : " + k.lignes);
    OuvrirQuestion(551, k.question);
    EXPECT_EQ(c.zoneFigureEnonce->nbOutils, 2);
    DeplacerPoint("B", k.xB, k.yB);
    DeplacerPoint("D", k.xD, k.yD);
    Valider();
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    // A wrong figure leaves the question open for another try.
    EXPECT_EQ(Terminee(), k.juste);
    if (k.juste) {
      EXPECT_EQ(Points(), 4);
      EXPECT_EQ(ImageVerdict(), f->ImageAcceptee);
      EXPECT_TRUE(Contient(TexteSolution(), "aire de 24 cm$02$1."));
    } else {
      EXPECT_TRUE(Contient(TexteSolution(), k.lignes));
    }
  }
}

// B reste au-dessus de (AC) et D au-dessous, où qu'on les tire.
TEST_F(ProblemesCh12, BEtDRestentDeLeurCote) {
  OuvrirQuestion(551, 1);
  DeplacerPoint("B", 2, -3);
  DeplacerPoint("D", 8, 3);
  EXPECT_NEAR(OrdonneeObjet(c.zoneFigureEnonce, "B"), 0.1, 1e-9);
  EXPECT_NEAR(OrdonneeObjet(c.zoneFigureEnonce, "D"), -0.1, 1e-9);
  EXPECT_NEAR(AbscisseObjet(c.zoneFigureEnonce, "D"), 4.9, 1e-9);
  // The clamped figure is still judged, as an ordinary wrong answer: its area is only 10 * 0.2 / 2
  // = 1.
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
}

}  // namespace
