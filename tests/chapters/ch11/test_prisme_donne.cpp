// Chapitre 11, « Trouver dans un prisme donné » (465 à 472) : les attendus
// comptés sur les trois bases de chaque exercice, la réponse tapée, les
// solutions, et le prisme que l'élève ne peut pas changer.
#include <gtest/gtest.h>

#include <string>

#include "ch11_tape_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "ch11_prisme_de_test.h"

namespace {

// Checks eight exercises that each show a ready-made prism, reading the expected number and the
// prism object from the common data once a question is open. Expected values are compared for
// three questions per exercise, then one question from each of six exercises is answered wrongly
// and then rightly, and last the mouse is tried on the prism to show that it stays as given. An
// exercise must be opened first, since the accessor dereferences the prism of the current figure.
class PrismeDonneCh11 : public ExerciceCh11 {
 protected:
  const TobjetPrisme& Prisme() const { return *PrismeDe(c.zoneFigureEnonce); }
};

TEST_F(PrismeDonneCh11, LesAttendusDesTroisBasesDeChaqueExercice) {
  const struct {
    int exercice;
    double attendus[3];
    int cours;
  } cas[] = {
      {465, {12, 16, 24}, 1111}, {466, {18, 24, 30}, 1111}, {467, {10, 14, 12}, 1111}, {468, {3, 4, 5}, 1111},
      {469, {7, 11, 15}, 1111},  {470, {5, 7, 9}, 0},       {471, {20, 24, 28}, 0},    {472, {116, 102, 120}, 0},
  };
  for (const auto& k : cas)
    for (int q = 1; q <= 3; ++q) {
      SCOPED_TRACE(std::to_string(k.exercice) + " question " + std::to_string(q));
      OuvrirQuestion(k.exercice, q);
      // Ends the test here if the figure has no prism, because Prisme() below dereferences that
      // same pointer.
      ASSERT_NE(PrismeDe(c.zoneFigureEnonce), nullptr);
      EXPECT_EQ(c.valeursAttendues[1], k.attendus[q - 1]);
      EXPECT_EQ(c.nbQuestions, 3);
      EXPECT_EQ(c.coursARevoir, k.cours);
      EXPECT_EQ(c.baremeQuestion, k.exercice == 472 ? 3 : 1);
      // Exercise 472 lowers the height with each question: 11 - q gives 10, 9, then 8. The others
      // stay at 9.
      EXPECT_EQ(Prisme().hauteur, k.exercice == 472 ? 11 - q : 9);
    }
}

TEST_F(PrismeDonneCh11, ReponsesEtSolutions) {
  // The wrong answers are near misses. For 467, 8 lateral faces without the two bases, instead of
  // 8 + 2 = 10; for 469, the 4 edges of the hidden base without the 3 lateral ones, instead of 7;
  // for 472, 48 for the bases without 6 x 9 = 54, instead of 102. That last one is typed 102,0, so
  // a decimal comma and a final zero must be accepted.
  const struct {
    int exercice, question;
    const char *fausse, *juste, *enonce, *solution;
  } cas[] = {
      // Un L de six coins : 12 sommets, pas 6 (une base seule).
      {465, 1, "6", "12", "Quel est le nombre de sommets de ce prisme ?",
       "On voit 6 sommets sur la base visible.\nIl y en a donc autant sur la base cachée.\n"
       "Ce qui fait au total 12 sommets.\n"},
      {467, 1, "8", "10", "Quel est le nombre de faces de ce prisme ?",
       "On voit 8 arêtes sur la base visible.\nIl y a donc 8 faces latérales.\n"
       "Il faut encore ajouter les deux bases.\nOn a donc au total 10 faces.\n"},
      {469, 1, "4", "7", "Quel est le nombre d'arêtes cachées de ce prisme ?",
       "On voit 8 arêtes sur la base visible.\nOn voit 4 arêtes sur la base cachée.\n"
       "Il y a donc 4 arêtes cachées sur la base cachée.\nOn voit 8 sommets sur la base visible.\n"
       "8 arêtes relient donc les deux bases : 5 visibles et 3 cachées.\nIl y a donc en tout 7 arêtes cachées.\n"},
      {470, 1, "4", "5", "Quel est le nombre de faces cachées de ce prisme ?",
       "L'une des bases est cachée.\nOn voit 8 arêtes sur la base visible.\n"
       "Il y a donc 8 faces latérales : 4 visibles et 4 cachées.\nIl y a donc en tout 5 faces cachées.\n"},
      // La croix de seize cases : périmètre 20.
      {471, 1, "16", "20", "L'unité de longueur est le côté d'un carreau.\nQuel est le périmètre de base de ce prisme ?",
       "En comptant les carreaux sur le contour de la base visible,\non trouve un périmètre de base égal à 20.\n"},
      {472, 2, "48", "102,0",
       "L'unité de longueur est le côté d'un carreau.\nQuelle est la somme des longueurs des arêtes\nde ce prisme ?\n"
       "La hauteur du prisme est égale à 9.",
       "Pour l'ensemble des deux bases, cela fait 48.\nOn voit 6 sommets sur la base visible.\n"
       "6 arêtes de longueur 9 relient donc les deux bases.\nCe qui fait un total de 102  ( 6 $~´ 9 + 48 ).\n"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_NE(TexteEnonce().find(k.enonce), std::string::npos) << TexteEnonce();
    FauxPuisJuste(k.fausse, k.juste);
    // A search and not an equality, so a row may quote just a part of the solution.
    EXPECT_NE(TexteSolution().find(k.solution), std::string::npos) << TexteSolution();
  }
}

TEST_F(PrismeDonneCh11, LePrismeNeSeChangePas) {
  for (int exercice : {465, 470, 471, 472}) {
    SCOPED_TRACE(exercice);
    Ouvrir(exercice);
    // Copied by value: Prisme() returns a reference to the live object, and a reference kept here
    // would later compare the choice with itself.
    const TensembleCases avant = Prisme().basesChoisies;
    const double hauteur = Prisme().hauteur;
    // 471 and 472 have actif set, 465 and 470 do not: both states go through the same gestures,
    // and neither may let a change through.
    EXPECT_EQ(Prisme().actif, exercice >= 471);
    EXPECT_FALSE(Prisme().poigneeHauteur);
    EXPECT_EQ(Prisme().hauteurAffichee, exercice == 472);
    for (int n : {1, 45, 100}) CliquerCasePrisme(*f->zoneFigureEnonce, c.zoneFigureEnonce, n);
    // La poignée, à sa place habituelle : rien ne la prend.
    SimulerSourisBas(*f->zoneFigureEnonce, Prisme().xPoignee, Prisme().yPoignee);
    // ssGauche reports the left button as held, which makes this a drag of 60 pixels and not a
    // mere hover.
    SimulerSourisDeplace(*f->zoneFigureEnonce, Prisme().xPoignee, Prisme().yPoignee + 60, ssGauche);
    SimulerSourisHaut(*f->zoneFigureEnonce, Prisme().xPoignee, Prisme().yPoignee + 60);
    EXPECT_TRUE(Prisme().basesChoisies == avant);
    EXPECT_EQ(Prisme().hauteur, hauteur);
  }
}

}  // namespace
