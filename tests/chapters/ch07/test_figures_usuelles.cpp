// Chapitre 7, centres et axes de symétrie des figures usuelles (301) et le
// rectangle construit sur ses deux axes (302).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "ch07_symetrie_centrale_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/souris.h"

namespace {

// Checks exercise 301, where boxes are ticked to say which usual figures have a centre of symmetry
// and then which has the most axes, and exercise 302, where a rectangle is built from its vertex A
// and its axes. For 301 the tests tick boxes and read which mistake gets explained. For 302,
// RectangleCh07 works out the right B from the figure itself, places B, C and D, validates, and
// reads the verdict, the text and the drawn outline.
class FiguresUsuellesCh07 : public SymetrieCentraleCh07 {};

// ---------------------------------------------------------------- 301

struct TcasCochees {
  std::set<int> cochees;
  const char* premiere;  // "" : juste
  // Only whether this is empty matters: the test looks for the fixed words "Il n'a donc pas" and
  // does not compare this text.
  const char* seconde;
};

// The right set is 3, 4, 5, 6. The mistake explained is the one with the lowest box number: with
// {2, 3}, box 2 is wrongly ticked and 4, 5, 6 are missing, yet only the equilateral triangle of
// box 2 is expected. With nothing ticked, the circle of box 3 comes first.
const TcasCochees casCochees[] = {
    {{3, 4, 5, 6}, "", ""},
    {{}, "Le centre d'un cercle est pour lui un centre de symétrie.", ""},
    {{1, 2, 3, 4, 5, 6}, "un triangle isocèle, il ne peut pas", "Il n'a donc pas de centre de symétrie."},
    {{2, 3}, "un triangle équilatéral, il ne peut pas", "Il n'a donc pas de centre de symétrie."},
    {{3, 4, 5}, "centre de symétrie pour le carré.", ""},
    {{3, 5, 6}, "centre de symétrie pour le rectangle.", ""},
    {{3, 4, 6}, "centre de symétrie pour le losange.", ""},
};

TEST_F(FiguresUsuellesCh07, Exo301LaPremiereErreurEstExpliquee) {
  for (const TcasCochees& k : casCochees) {
    SCOPED_TRACE(k.premiere);
    Ouvrir(301);
    EXPECT_TRUE(Contient(TexteEnonce(), "possèdent un centre de symétrie ?"));
    for (int b : k.cochees) CliquerCase(b);
    Valider();
    const bool juste = !*k.premiere;
    EXPECT_EQ(Verdict(), juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(Points(), juste ? 3 : 0);
    if (juste) {
      EXPECT_TRUE(Contient(TexteSolution(), "Le cercle, le rectangle, le losange et le carré possèdent"));
      continue;
    }
    EXPECT_FALSE(Terminee());
    EXPECT_TRUE(Contient(TexteSolution(), k.premiere)) << TexteSolution();
    EXPECT_EQ(Contient(TexteSolution(), "Il n'a donc pas"), *k.seconde != 0);
  }
}

TEST_F(FiguresUsuellesCh07, Exo301UnClicRepondALaSecondeQuestion) {
  for (int b : {3, 4, 1}) {
    SCOPED_TRACE(b);
    OuvrirQuestion(301, 2);
    EXPECT_TRUE(Contient(TexteEnonce(), "possède le plus d'axes de symétrie ?"));
    // There is no button to press here: the click is the answer. It ends the question even when
    // wrong, as boxes 4 and 1 show, with 0 points and the solution displayed.
    EXPECT_FALSE(f->BoutonValider->Visible());
    CliquerCase(b);
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Points(), b == 3 ? 3 : 0);
    EXPECT_TRUE(Contient(TexteSolution(), "Le cercle possède une infinité d'axes de symétrie"));
  }
}

// ---------------------------------------------------------------- 302

class RectangleCh07 : public FiguresUsuellesCh07 {
 protected:
  // Le symétrique de A par rapport à l'axe rouge (OI).
  std::pair<double, double> ImageDeA() const {
    const double xi = X("I"), yi = Y("I");
    const double n = std::hypot(xi, yi), ux = xi / n, uy = yi / n;
    const double xa = X("A"), ya = Y("A");
    const double p = xa * ux + ya * uy;
    return {2 * p * ux - xa, 2 * p * uy - ya};
  }
  void Placer(double xb, double yb, double xc, double yc, double xd, double yd) {
    DeplacerPoint("B", xb, yb);
    DeplacerPoint("C", xc, yc);
    DeplacerPoint("D", xd, yd);
    Valider();
  }
};

TEST_F(RectangleCh07, Exo302LeRectangleJusteSeDessineEnBleu) {
  Ouvrir(302);
  EXPECT_EQ(Figure()->outils[1].genre, typeOutilEquerreGraduee);
  const auto [xb, yb] = ImageDeA();
  // D is the opposite of B, so O is the middle of [BD]. A reflection in an axis through O keeps OB
  // equal to OA, so the diagonals are also equal, which makes the parallelogram a rectangle.
  Placer(xb, yb, 2.5, 3, -xb, -yb);
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 3);
  EXPECT_EQ(ImageVerdict(), f->ImageAcceptee);
  EXPECT_TRUE(Contient(TexteSolution(), "La construction est correcte."));
  // Le milieu du côté [CD] est sur le contour bleu.
  EXPECT_EQ(CouleurEn((2.5 - xb) / 2, (3 - yb) / 2), clBleu);
}

struct TcasRectangle {
  double xb, yb, xc, yc, xd, yd;
  bool ligneAC, ligneBD;
};

TEST_F(RectangleCh07, Exo302ChaqueConditionManqueeEstDite) {
  // B = (3, 1) with D = (-3, -1) has its middle at O, whereas D = (-2, -1) puts it at (0.5, 0) and
  // calls for the [BD] line. The first case meets both middle conditions, so it is refused without
  // either line.
  const TcasRectangle cas[] = {
      // Parallélogramme de centre O, ni B ni D à la distance IA de I : aucune ligne.
      {3, 1, 2.5, 3, -3, -1, false, false},
      {3, 1, 2, 3, -3, -1, true, false},
      {3, 1, 2.5, 3, -2, -1, false, true},
      {3, 1, 1, 1, -2, -1, true, true},
  };
  for (const TcasRectangle& k : cas) {
    Ouvrir(302);
    Placer(k.xb, k.yb, k.xc, k.yc, k.xd, k.yd);
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_FALSE(Terminee());
    EXPECT_EQ(Contient(TexteSolution(), "On doit avoir O milieu de [AC]."), k.ligneAC);
    EXPECT_EQ(Contient(TexteSolution(), "On doit avoir O milieu de [BD]."), k.ligneBD);
  }
}

}  // namespace
