// Chapitre 9, 360 et 361 : deux angles placés en alternes-internes ou en
// correspondants de même mesure, aigus puis obtus ; la première condition
// manquée dit son refus.
#include <gtest/gtest.h>

#include <string>

#include "ch09_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class AnglesEgauxCh09 : public ExerciceCh09 {};

// Sécante (OE) de direction (1 ; 1) par O (2 ; -2) et E (6 ; 2).
const TfigureCh09 alternesAigus = {{"A", 4, 0}, {"B", 5, -2}, {"E", 6, 2}, {"C", 5, 1}, {"D", 3, 2}};
// C (8 ; 4) lies beyond E on the secant, so [EC) runs the same way as [OA), and D (9 ; 2) turns
// [ED) to the right like [OB). The angles at O and E are both 45°.
const TfigureCh09 correspondantsAigus = {{"A", 4, 0}, {"B", 5, -2}, {"E", 6, 2}, {"C", 8, 4}, {"D", 9, 2}};

TEST_F(AnglesEgauxCh09, ChaqueConditionEtSonRefus) {
  struct Tcas {
    const char* nom;
    int exercice, question;
    TfigureCh09 figure;
    const char* refus;  // nullptr : accepté
  };
  // Le bleu droit : OB perpendiculaire à la sécante, ED parallèle à OB.
  TfigureCh09 droits = alternesAigus;
  // Indices 1 and 4 are B and D, so these edits depend on the order of alternesAigus. OB = (1 ;
  // -1) makes 90° with the secant, neither acute nor obtuse, which is why the same figure is
  // refused in both questions.
  droits[1] = {"B", 3, -3};
  droits[4] = {"D", 5, 3};
  TfigureCh09 surO = alternesAigus;
  // Appended rather than written over index 2: E reaches O as the last move, once C and D are in
  // place.
  surO.push_back({"E", 2, -2});
  TfigureCh09 nonParalleles = alternesAigus;
  // ED = (-3 ; 1) against OB = (3 ; 0).
  nonParalleles[4] = {"D", 3, 3};
  TfigureCh09 parallelesMemeSens = alternesAigus;
  // ED = (3 ; 0) now points like OB. The angle at E becomes 135° while the one at O stays 45°, yet
  // the refusal expected is the one about direction.
  parallelesMemeSens[4] = {"D", 9, 2};
  // Rows that move one point or none rely on the opening positions of the others; changing those
  // can change which refusal comes first.
  const Tcas cas[] = {
      {"départ", 360, 1, {}, "Les deux angles n'ont pas de côté commun."},
      {"E sur O", 360, 1, surO, "Les deux angles ont le même sommet."},
      {"bleu droit, question 1", 360, 1, droits, "Les deux angles ne sont pas aigus."},
      {"bleu droit, question 2", 360, 2, droits, "Les deux angles ne sont pas obtus."},
      {"correspondants pour 360", 360, 1, correspondantsAigus, "Les côtés communs ne sont pas en sens contraires."},
      {"alternes pour 361", 361, 1, alternesAigus, "Les côtés communs ne sont pas dans le même sens."},
      {"non parallèles", 360, 1, nonParalleles, "Les côtés qui ne sont pas communs ne sont pas parallèles."},
      {"parallèles de même sens", 360, 1, parallelesMemeSens,
       "Les côtés parallèles ne sont pas en sens contraires."},
      {"bleu nul", 361, 1, {{"B", 0, -6}}, "L'angle bleu est nul."},
      {"bleu non défini", 361, 1, {{"O", -2, -5}}, "L'angle bleu n'est pas défini."},
      {"obtus en question 1", 360, 1,
       {{"A", 4, 0}, {"B", -1, -2}, {"E", 6, 2}, {"C", 5, 1}, {"D", 9, 2}}, "Les deux angles ne sont pas aigus."},
  };
  for (const Tcas& e : cas) {
    SCOPED_TRACE(e.nom);
    OuvrirQuestion(e.exercice, e.question);
    Poser(e.figure);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_NE(TexteSolution().find(e.refus), std::string::npos) << TexteSolution();
    EXPECT_FALSE(Terminee());
  }
}

TEST_F(AnglesEgauxCh09, LesFiguresJustesEtLeursSolutions) {
  for (int n : {360, 361})
    for (int q : {1, 2}) {
      SCOPED_TRACE(std::to_string(n) + " question " + std::to_string(q));
      OuvrirQuestion(n, q);
      const std::string nature = q == 1 ? "aigus" : "obtus";
      const std::string position = n == 360 ? "alternes$-internes " : "correspondants ";
      EXPECT_NE(TexteEnonce().find(position + nature + " de même mesure."), std::string::npos);
      // Must follow the opening, since the figure is chosen from the current exercise and
      // question. For 360 question 2, B goes to x = -1 and D to x = 9, giving 135° at both O and
      // E.
      PlacerJuste();
      Valider();
      EXPECT_EQ(Verdict(), resultatJuste) << TexteSolution();
      EXPECT_EQ(Points(), 2);
      EXPECT_NE(TexteSolution().find("Les deux angles sont bien " + position + nature + " de même mesure."),
                std::string::npos);
    }
  // Un second essai juste : un point de moins.
  Ouvrir(361);
  // Validating the untouched figure uses up the first try, so the right answer earns 1 point
  // instead of 2.
  Valider();
  Modifier();
  PlacerJuste();
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
}

}  // namespace
