// Chapitre 7, problèmes sur un losange (304) et un rectangle (305) : placer E
// avec l'instrument imposé, puis F, son symétrique par rapport à O, puis
// calculer CF et l'angle ACF.
#include <gtest/gtest.h>

#include <string>

#include "ch07_symetrie_centrale_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/souris.h"

namespace {

// Plays the three linked questions of problems 304 and 305: place E with the imposed tool, place F
// opposite E about O, then compute a length and an angle. The tests aim at the expected places E0
// and F0 held by the figure, with or without an offset, and read verdict, score and text.
// GlisserOutil drags the tool with simulated mouse events, to show that its position carries over
// to the second question. Later questions can also be opened directly, with the earlier points
// already placed.
class ProblemesCh07 : public SymetrieCentraleCh07 {
 protected:
  // L'élève prend l'instrument par son centre et le pose en (x, y).
  void GlisserOutil(double x, double y) {
    const Toutil& o = Figure()->outils[1];
    TboiteDessin& boite = *f->zoneFigureEnonce;
    // The starting pixel is worked out before the mouse events because o refers to the live tool,
    // whose coordinates change during the drag.
    const int x0 = ZoneVersPixelX(Figure(), o.x), y0 = ZoneVersPixelY(Figure(), o.y);
    const int x1 = ZoneVersPixelX(Figure(), x), y1 = ZoneVersPixelY(Figure(), y);
    SimulerSourisBas(boite, x0, y0);
    SimulerSourisDeplace(boite, x1, y1, ssGauche);
    SimulerSourisHaut(boite, x1, y1);
    // Whatever messages the drag left pending are handled before the test reads the figure.
    Tapplication::TraiterMessages();
  }
};

struct TcasPlacement {
  int exercice;
  double dx, dy;  // l'écart de E à sa place attendue
  bool juste;
};

TEST_F(ProblemesCh07, LePointEEstJugeAQuinzeCentiemesPres) {
  // The offset is judged as a distance: (0.1, -0.1) is about 0.141 away and passes under 0.15,
  // while 0.2 and 0.25 along a single axis fail.
  const TcasPlacement cas[] = {
      {304, 0.1, -0.1, true}, {304, 0.2, 0, false}, {304, 0, -0.25, false}, {305, -0.1, 0.1, true},
  };
  for (const TcasPlacement& k : cas) {
    SCOPED_TRACE(std::to_string(k.exercice) + " : " + std::to_string(k.dx) + ", " + std::to_string(k.dy));
    Ouvrir(k.exercice);
    EXPECT_EQ(Figure()->outils[1].genre, k.exercice == 304 ? typeOutilEquerreGraduee : typeOutilRegleGraduee);
    EXPECT_TRUE(Contient(TexteEnonce(), "1/ Placer le point E."));
    GlisserSur("E", "E0", k.dx, k.dy);
    Valider();
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(Points(), k.juste ? 4 : 0);
    EXPECT_EQ(Contient(TexteSolution(), "Le point E n'est pas bien placé."), !k.juste);
  }
}

TEST_F(ProblemesCh07, LePointEDuLosangeEstLeSymetriqueDeD) {
  Ouvrir(304);
  // Fixes the target itself: the other tests aim at E0, so they would still pass if it were
  // computed in the wrong place.
  EXPECT_NEAR(X("E0"), -4.89, 0.01);
  EXPECT_NEAR(Y("E0"), 3.45, 0.01);
}

TEST_F(ProblemesCh07, LaSecondeQuestionMontreEPlaceEtFAPlacer) {
  for (int n : {304, 305}) {
    SCOPED_TRACE(n);
    Ouvrir(n);
    // The tool is moved before E is placed, so the next question has a position to preserve that
    // the pupil chose.
    GlisserOutil(-4, -4);
    GlisserSur("E", "E0");
    Valider();
    // The first question has to be finished before moving on, otherwise the checks below would
    // bear on the wrong question.
    ASSERT_TRUE(Terminee());
    QuestionSuivante();
    ASSERT_EQ(c.question, 2);
    // L'instrument est là où l'élève l'a laissé.
    EXPECT_NEAR(Figure()->outils[1].x, -4, 0.05);
    // The drag goes through whole pixels, so the tool lands near -4 rather than exactly on it.
    EXPECT_NEAR(Figure()->outils[1].y, -4, 0.05);
    EXPECT_TRUE(Contient(TexteEnonce(), "2/ Placer le point F."));
    EXPECT_EQ(X("F"), -3.5);
    EXPECT_EQ(Y("F"), 3.5);
    EXPECT_TRUE(PointsConfondus(Figure(), "E", "E0"));
    EXPECT_EQ(CouleurAuPoint("E"), clNoir);
    // E est fixe : le glisser ne le bouge pas.
    DeplacerPoint("E", 0, 0);
    EXPECT_TRUE(PointsConfondus(Figure(), "E", "E0"));
    // 0.3 is beyond the tolerance, so this attempt is refused and the right one below is worth 3
    // points.
    GlisserSur("F", "F0", 0.3, 0);
    Valider();
    EXPECT_TRUE(Contient(TexteSolution(), "Le point F n'est pas bien placé."));
    Modifier();
    GlisserSur("F", "F0");
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 3);
    EXPECT_TRUE(Contient(TexteSolution(), "F est bien symétrique de E par rapport à O."));
  }
}

// Une série reprise à la deuxième question garde l'instrument imposé.
TEST_F(ProblemesCh07, LaSecondeQuestionAbordeeDirectementALInstrument) {
  OuvrirQuestion(305, 2);
  // Question 1 was never opened here, so the tool cannot come from it: question 2 has to set it up
  // by itself.
  ASSERT_EQ(Figure()->nbOutils, 1);
  EXPECT_EQ(Figure()->outils[1].genre, typeOutilRegleGraduee);
}

struct TcasCalcul {
  int exercice;
  const char* cf;
  const char* angle;
  bool juste;
};

TEST_F(ProblemesCh07, LaTroisiemeQuestionSeCalcule) {
  // The decimal comma and the decimal point are both accepted. 58 is 180 - 122, the supplementary
  // angle, and must be refused even with the right length; one wrong field costs the whole score.
  const TcasCalcul cas[] = {
      {305, "1,8", "122", true}, {305, "1.8", "122", true}, {305, "1,8", "58", false}, {304, "5", "78", true},
  };
  for (const TcasCalcul& k : cas) {
    SCOPED_TRACE(std::string(k.cf) + " " + k.angle);
    OuvrirQuestion(k.exercice, 3);
    EXPECT_EQ(Figure()->nbOutils, 0);
    EXPECT_TRUE(Contient(TexteEnonce(), "3/ Calculer :  a. CF  b. $3ACF$1"));
    EXPECT_EQ(CouleurAuPoint("F"), clNoir);
    Taper(1, k.cf);
    Taper(2, k.angle);
    Entree(2);
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(Points(), k.juste ? 4 : 0);
    if (k.juste) {
      // The symmetry about O swaps A with C and E with F, so angle ACF is the image of angle CAE
      // and has the same measure. The explanation is expected to rest on that equality.
      EXPECT_TRUE(Contient(TexteSolution(), "Par symétrie de centre O : $3ACF$1 = $3CAE$1 ="));
      EnregistrerCapture(CapturerControle(*f->PageExercice), "exo5ch07_calculs_" + std::to_string(k.exercice));
    }
  }
}

}  // namespace
