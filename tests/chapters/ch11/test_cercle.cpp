// La longueur d'un cercle : avec 3,14 en centimètres (460, et 508 au
// chapitre 12), arrondie au millimètre (461, et 509) ; le rayon tiré, l'attendu,
// la lecture de la virgule et la solution.
#include <gtest/gtest.h>

#include <string>

#include "ch11_tape_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

// Checks the circle-length exercises by text comparison, from the statement through to the worked
// solution. Each case passes a forced draw to Ouvrir, which fixes the radius and with it the
// accepted answer. The two table-driven tests then submit a wrong answer followed by the right
// one, so their solutions are read after a second attempt. The last test opens the same exercise
// twice with different draws and answers correctly at once, which shows the mark for a first
// attempt.
class CercleCh11 : public ExerciceCh11 {};

// The radius is 8 cm plus the draw: 19 gives 27 cm, and 2 x 3,14 x 27 = 169,56. Answers are typed
// with a comma or a point, while the solution text keeps the comma.
TEST_F(CercleCh11, SansArrondiAvec314) {
  const struct {
    int exercice, tirage;
    const char *rayon, *juste, *faux, *longueur;
  } cas[] = {
      {460, 0, "cercle de rayon 8 cm.", "50,24", "50,2", "50,24"},
      {460, 19, "cercle de rayon 27 cm.", "169.56", "169,6", "169,56"},
      {508, 0, "cercle de rayon 8 cm.", "50.24", "50,25", "50,24"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice, {k.tirage});
    EXPECT_EQ(TexteEnonce().find("On prendra ici 3,14 à la place de $~p.\nCalculer la longueur en cm d'un\n" +
                                 std::string(k.rayon)) != std::string::npos,
              true)
        << TexteEnonce();
    EXPECT_NE(c.titreExercice.find("Longueur d'un cercle sans arrondi"), std::string::npos);
    EXPECT_EQ(c.coursARevoir, 1149);
    EXPECT_EQ(c.typesReponses[1], typeReponseDecimal);
    FauxPuisJuste(k.faux, k.juste);
    EXPECT_EQ(TexteSolution().find("= " + std::string(k.longueur) + ".\nLa longueur du cercle est d'environ " +
                                   k.longueur + " cm.\n") != std::string::npos,
              true)
        << TexteSolution();
  }
}

// Here the radius is 80 mm plus the draw. A draw of 99 gives 179 mm and 1124,69, rounded up to
// 1125, so the truncated 1124 must fail; 100 mm gives 628,32, rounded down to 628.
TEST_F(CercleCh11, AvecArrondiAuMillimetre) {
  const struct {
    int exercice, tirage;
    const char *juste, *faux, *solution;
  } cas[] = {
      {461, 0, "503", "502,65",
       "Longueur du cercle : 2 * $~p * 80\nValeur approchée : 502,65482457437\nArrondi à l'unité : 503 mm.\n"},
      {461, 99, "1125", "1124",
       "Longueur du cercle : 2 * $~p * 179\nValeur approchée : 1124,69016998515\nArrondi à l'unité : 1125 mm.\n"},
      {509, 20, "628", "628,3",
       "Longueur du cercle : 2 * $~p * 100\nValeur approchée : 628,31853071796\nArrondi à l'unité : 628 mm.\n"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice, {k.tirage});
    EXPECT_NE(c.titreExercice.find("Longueur d'un cercle avec arrondi"), std::string::npos);
    EXPECT_EQ(c.coursARevoir, 1149);
    FauxPuisJuste(k.faux, k.juste);
    EXPECT_EQ(Points(), 0);  // le second essai : le barème d'un point moins deux
    EXPECT_NE(TexteSolution().find(k.solution), std::string::npos) << TexteSolution();
  }
}

TEST_F(CercleCh11, ChaqueQuestionTireUnNouveauRayon) {
  Ouvrir(460, {3});
  EXPECT_NE(TexteEnonce().find("cercle de rayon 11 cm."), std::string::npos);
  EXPECT_NE(TexteEnonce().find("Remarque : les données sont choisies au hasard :"), std::string::npos);
  Ouvrir(460, {4});
  EXPECT_NE(TexteEnonce().find("cercle de rayon 12 cm."), std::string::npos);
  // 2 x 3,14 x 12 = 75,36.
  Taper(1, "75,36");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
}

}  // namespace
