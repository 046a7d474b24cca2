// Chapitre 7, symétriques de figures usuelles (277 à 280), sur la vraie fiche :
// l'élève tire les points bleus de la demi-droite, de la droite ou du cercle
// rouge, ou de l'axe vert d'un angle, valide et lit le verdict.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ch07_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/souris.h"

namespace {

// Plays the line-reflection exercises 277 to 280 on a live sheet and checks verdict, score,
// explanation and drawing. For 277 to 279, Jouer opens a question, moves A2 then B2 and validates,
// and the outcome is compared with positions worked out by hand. AxeAngleCh07 reuses the fixture
// for 280, where R and S carry the line to be laid on the bisector of an angle. A question has to
// be open before its points are moved, and the tests call Modifier after a wrong verdict before
// trying again.
class FiguresAxialesCh07 : public ExerciceCh07 {
 protected:
  // La question q de l'exercice n, les points bleus A2 puis B2 glissés, validée.
  void Jouer(int n, int q, std::pair<double, double> a2, std::pair<double, double> b2) {
    OuvrirQuestion(n, q);
    DeplacerPoint("A2", a2.first, a2.second);
    DeplacerPoint("B2", b2.first, b2.second);
    Valider();
  }
};

TEST_F(FiguresAxialesCh07, EnonceFigureEtPointsDeDepart) {
  struct Tcas {
    int exercice;
    const char* titre;
    const char* ligne;
    const char* objetRouge;
    const char* objetVert;
  };
  const Tcas cas[] = {
      {277, "Image d'une demi-droite par une symétrie axiale", "demi$-droite rouge soit la symétrique de la",
       "[A2B2)", "[AB)"},
      {278, "Image d'une droite par une symétrie axiale", "droite rouge soit la symétrique de la droite", "(A2B2)",
       "(AB)"},
      {279, "Image d'un cercle par une symétrie axiale", "cercle rouge soit le symétrique du cercle", "C2", "C1"},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice);
    EXPECT_TRUE(Contient(Titre(), k.titre));
    EXPECT_EQ(c.nbQuestions, 3);
    EXPECT_EQ(c.baremeQuestion, 3);
    EXPECT_EQ(c.coursARevoir, 1145);
    EXPECT_TRUE(Contient(TexteEnonce(), k.ligne));
    EXPECT_TRUE(Figure()->fondVisible && Figure()->sansAxes);
    const Tobjet* rouge = Objet(Figure(), IndiceObjet(Figure(), k.objetRouge));
    const Tobjet* vert = Objet(Figure(), IndiceObjet(Figure(), k.objetVert));
    // Both pointers are dereferenced just below, so an object missing from the figure has to stop
    // the test here.
    ASSERT_TRUE(rouge && vert);
    EXPECT_EQ(rouge->couleur, clRouge);
    EXPECT_EQ(vert->couleur, clLime);
    EXPECT_TRUE(Montre("(OT)"));
    // A1 is the image the pupil has to find: the figure holds it but does not draw it, so the
    // tests can still read its coordinates.
    EXPECT_FALSE(Montre("A1"));
    EXPECT_EQ(X("A2"), -6);
    EXPECT_EQ(Y("B2"), -7);
    EXPECT_EQ(Objet(Figure(), IndiceObjet(Figure(), "O"))->etiquette.str(), "(d)");
  }
  // L'axe tourne : vertical, puis y = x, puis y = -x.
  OuvrirQuestion(277, 3);
  // T = (2, -2) puts the axis on y = -x, which sends (x, y) to (-y, -x). The first question's
  // image origin (2, -3) comes from (-2, -3) across the vertical axis, and here that same point
  // goes to (3, 2).
  EXPECT_EQ(X("T"), 2);
  EXPECT_EQ(Y("T"), -2);
  EXPECT_NEAR(X("A1"), 3, 1e-9);
  EXPECT_NEAR(Y("A1"), 2, 1e-9);
}

TEST_F(FiguresAxialesCh07, ObjetRougeJugeContreLImageDeLObjetVert) {
  struct Tcas {
    int exercice, question;
    std::pair<double, double> a2, b2;
    bool juste;
  };
  // The image line of question 1 is y = 3x - 9: (2, -3), (3, 0), (4, 3) and (1, -6) lie on it,
  // while (4, 0) does not, since 3 * 4 - 9 = 3. For the ray, B2 = (1, -6) is on that line but on
  // the wrong side of the origin (2, -3). For the circle, B2 only sets the radius: (4, 6) and (-3,
  // -1) are both 7 away from (4, -1), (4, 5) only 6.
  const Tcas cas[] = {
      // Demi-droite : même origine, même sens ; B2 n'importe où sur l'image.
      {277, 1, {2, -3}, {3, 0}, true},
      {277, 1, {2, -3}, {4, 3}, true},
      {277, 1, {2, -3}, {1, -6}, false},   // de sens contraire
      {277, 1, {3, 0}, {4, 3}, false},     // sur la bonne droite, mauvaise origine
      {277, 2, {-3, -2}, {0, -3}, true},   // axe y = x
      {277, 3, {3, 2}, {0, 3}, true},      // axe y = -x
      // Droite : deux points distincts quelconques de l'image, même échangés.
      {278, 1, {3, 0}, {2, -3}, true},
      {278, 1, {4, 3}, {1, -6}, true},
      {278, 1, {2, -3}, {4, 0}, false},
      // Cercle : centre (4, -1), rayon 7.
      {279, 1, {4, -1}, {4, 6}, true},
      {279, 1, {4, -1}, {-3, -1}, true},
      {279, 1, {4, -1}, {4, 5}, false},
      {279, 1, {-4, -1}, {-4, 6}, false},  // le cercle vert lui-même
      {279, 3, {-2, -3}, {-2, 1}, true},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(std::to_string(k.exercice) + " q" + std::to_string(k.question) + " A2 (" +
                 std::to_string(k.a2.first) + ", " + std::to_string(k.a2.second) + ")");
    Jouer(k.exercice, k.question, k.a2, k.b2);
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(Points(), k.juste ? 3 : 0);
    // A wrong first answer scores nothing yet but leaves the question open for another attempt.
    EXPECT_EQ(Terminee(), k.juste);
  }
}

TEST_F(FiguresAxialesCh07, A2PoseSurB2EstFauxPartout) {
  for (int n : {277, 278, 279}) {
    SCOPED_TRACE(n);
    Ouvrir(n);
    // (-3, -7) is where B2 starts, so the two points coincide: no ray or line is defined, and the
    // circle has radius 0. This must give a wrong verdict like another bad answer, with the
    // question still open.
    DeplacerPoint("A2", -3, -7);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_FALSE(Terminee());
  }
}

TEST_F(FiguresAxialesCh07, FauxPuisJusteAuSecondEssaiEtSolution) {
  Ouvrir(279);
  DeplacerPoint("A2", 4, -1);
  // The centre is right but the radius is 4 - (-1) = 5 instead of 7. The second attempt moves B2
  // alone to (4, 6), which gives 7, so A2 has to keep its place through Modifier.
  DeplacerPoint("B2", 4, 4);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "Les deux cercles ne sont pas symétriques par rapport à la droite (d)."));
  Modifier();
  DeplacerPoint("B2", 4, 6);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  // One point fewer than the 3 given for a right first attempt.
  EXPECT_EQ(Points(), 2);
  EXPECT_TRUE(Contient(TexteSolution(), "Les deux cercles sont bien symétriques par rapport à la droite (d)."));
}

class AxeAngleCh07 : public FiguresAxialesCh07 {
 protected:
  // Lays the line on two named points of the figure, read at the time of the call, so the tests
  // need not know where the drawn angle lies. R moves before s is read, hence s should not be R
  // itself.
  void Placer(const std::string& r, const std::string& s) {
    DeplacerPoint("R", X(r), Y(r));
    DeplacerPoint("S", X(s), Y(s));
    Valider();
  }
};

TEST_F(AxeAngleCh07, AngleTireEtRapporteurImpose) {
  struct Tcas {
    int question, tirage, angle;
  };
  // The third argument of OuvrirQuestion fixes the draw. These cases fit 44 + 2t in question 1 (t
  // = 20 gives 84) and 136 - 2t in question 2 (t = 20 gives 96), so the angles are even and their
  // halves are whole degrees.
  for (const Tcas& k : {Tcas{1, 0, 44}, Tcas{1, 20, 84}, Tcas{2, 0, 136}, Tcas{2, 20, 96}}) {
    SCOPED_TRACE(k.angle);
    OuvrirQuestion(280, k.question, {k.tirage});
    EXPECT_EQ(Figure()->valeurs[1], k.angle);
    EXPECT_NEAR(MesurerAngle(Figure(), "B", "A", "C"), k.angle, 1e-6);
    // C1 lies on the bisector, which is what lets the next test use it as a target for the right
    // answer.
    EXPECT_NEAR(MesurerAngle(Figure(), "B", "A", "C1"), k.angle / 2.0, 1e-6);
  }
  EXPECT_TRUE(Contient(Titre(), "Axe de symétrie avec un rapporteur"));
  EXPECT_TRUE(Contient(TexteEnonce(), "verte soit l'axe de symétrie de l'angle $3BAC$1."));
  // Tools are numbered from 1, and the count is asserted first because outils[1] is read next.
  // These checks bear on the last figure opened by the loop, question 2 with draw 20.
  ASSERT_EQ(Figure()->nbOutils, 1);
  EXPECT_EQ(Figure()->outils[1].genre, typeOutilRapporteur);
  EXPECT_FALSE(Figure()->outils[1].viseeVisible);
  EXPECT_EQ(Figure()->outils[1].rayon, 4.0);
  EXPECT_EQ(Figure()->nbAimants, 3);
}

TEST_F(AxeAngleCh07, DroiteParLaBissectriceSeuleJuste) {
  Ouvrir(280, {10});
  Placer("A", "B");  // le long de l'autre côté de l'angle
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "Elle devrait porter la bissectrice de l'angle $3BAC$1."));
  Modifier();
  // R goes to C1 and S to A, the vertex coming second this time: only the line through the two
  // points counts, not their order.
  Placer("C1", "A");
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  EXPECT_EQ(ImageVerdict(), f->ImageAcceptee);
  EXPECT_TRUE(Contient(TexteSolution(), "est bien son axe de symétrie."));
}

TEST_F(AxeAngleCh07, RSurSLaDroiteNEstPasDefinie) {
  Ouvrir(280, {10});
  DeplacerPoint("S", 0, 0);
  // R is sent to the position read back from S rather than to (0, 0), so the two coincide wherever
  // S actually ended up.
  DeplacerPoint("R", X("S"), Y("S"));
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "la droite verte n'est pas définie"));
  EXPECT_FALSE(Terminee());
}

}  // namespace
