// Chapitre 10, le centre du cercle circonscrit placé par l'élève (426 à 428) :
// juste à même distance des trois sommets, la figure se complète ; sinon une
// ligne par égalité manquée. Puis les calculs d'angles sur deux médiatrices
// (429, 430).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ch10_de_test.h"

namespace {

// Plays the pupil on two families of exercises through the shared fixture: open, act on the figure
// or the fields, validate, then read verdict, points and solution text. The placement test works
// out where O belongs from the figure itself, tries a spot slightly off, then the exact one. The
// angle test fixes the draw, compares the drawn angles with the expected answers, and types first
// a value read off the figure, then the right ones. Each opening replaces the state that the
// helpers read, so measurements have to follow it.
class CercleCirconscritCh10 : public ExerciceCh10 {
 protected:
  double Distance(double x, double y, const char* p) const {
    return std::hypot(x - AbscisseObjet(Figure(), p), y - OrdonneeObjet(Figure(), p));
  }
};

TEST_F(CercleCirconscritCh10, CentreAMemeDistanceDesSommets) {
  const struct {
    int exercice;
    const char* titre;
    int outil;
  } cas[] = {{426, "Construire le centre du cercle circonscrit (triangle sans angle obtus)", typeOutilRegle},
             {427, "Construire le centre du cercle circonscrit (triangle avec un angle obtus)", typeOutilRegle},
             {428, "Construire le centre du cercle circonscrit avec des équerres graduées", typeOutilEquerreGraduee}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice);
    EXPECT_NE(c.titreExercice.find(k.titre), std::string::npos);
    EXPECT_EQ(c.coursARevoir, 1101);
    EXPECT_TRUE(EnonceContient("Placer O au centre du cercle circonscrit au triangle ABC."));
    EXPECT_EQ(Figure()->outils[1].genre, k.outil);
    EXPECT_EQ(Figure()->outils[2].genre, k.outil);
    double x = 0, y = 0;
    // Fills x and y with the exact centre; both the wrong and the right position of O below are
    // derived from it.
    CentreCirconscrit(Figure(), x, y);
    // Sur la médiatrice de [AB], vers C, jusqu'à OA - OC = 0,2.
    const double ux = AbscisseObjet(Figure(), "B") - AbscisseObjet(Figure(), "A"),
                 uy = OrdonneeObjet(Figure(), "B") - OrdonneeObjet(Figure(), "A");
    // (ux, uy) turned a quarter turn and divided by its length: a unit vector along the bisector
    // of [AB], so s below is a real distance. Moving O this way keeps OA = OB, which is why only
    // the two equalities with OC can fail.
    double nx = -uy / std::hypot(ux, uy), ny = ux / std::hypot(ux, uy);
    // A negative dot product means the normal points away from C, so it is reversed. The search
    // needs OA - OC to grow with s from 0 at the centre; in the other direction it would never
    // meet 0.2.
    if ((AbscisseObjet(Figure(), "C") - x) * nx + (OrdonneeObjet(Figure(), "C") - y) * ny < 0) nx = -nx, ny = -ny;
    double s0 = 0, s1 = 3;
    // Bisection: s0 stays on the side where the gap is under 0.2, s1 on the other. In 427 the
    // centre is near (-0.25, 1.49); the first midpoint 1.5 gives OA ≈ 5.38 and OC ≈ 3.40, a gap of
    // 1.98, so s1 becomes 1.5. Sixty halvings exhaust the precision of a double.
    for (int i = 0; i < 60; ++i) {
      const double s = (s0 + s1) / 2;
      (Distance(x + s * nx, y + s * ny, "A") - Distance(x + s * nx, y + s * ny, "C") < 0.2 ? s0 : s1) = s;
    }
    DeplacerPoint("O", x + s0 * nx, y + s0 * ny);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    // Compares everything from the first "On doit" to the end, so an extra line about OA = OB
    // would fail too. If the phrase is absent, substr receives npos and throws.
    EXPECT_EQ(TexteSolution().substr(TexteSolution().find("On doit")),
              "On doit avoir OA = OC.\nOn doit avoir OB = OC.\n");
    EXPECT_FALSE(Nomme("Ce4"));
    Modifier();
    DeplacerPoint("O", x, y);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    // Full marks are expected even though a wrong attempt came first on the same figure.
    EXPECT_EQ(Points(), 2);
    EXPECT_TRUE(SolutionContient("Le centre du cercle circonscrit est à l'intersection des trois médiatrices."));
    for (const char* nom : {"M1", "M2", "M3", "Ce4"}) EXPECT_TRUE(Visible(nom)) << nom;
    // 427 : le centre est hors du triangle, de l'autre côté de (AC) que B.
    if (k.exercice == 427) {
      // Cross product of AC = (5.7, 5.8) with the vector from A to the point; its sign tells the
      // side of (AC). B gives 0 - 5.8 * 4.9 = -28.42 and the centre about +4.6, hence a negative
      // product.
      const auto cote = [&](double px, double py) {
        return (5.7) * (py + 1.8) - (5.8) * (px + 2.7);  // A (-2,7 ; -1,8), C (3 ; 4)
      };
      EXPECT_LT(cote(x, y) * cote(2.2, -1.8), 0);
    }
    Capturer("exo5ch10_cercle_circonscrit_" + std::to_string(k.exercice));
  }
}

// α = 60 : 30, 60, 120 ; α = 120 : 60, 30, 60. La figure dessine α + 2 : ses
// angles mesurés s'écartent des réponses de 2 degrés, dans le sens du calcul.
TEST_F(CercleCirconscritCh10, CalculsDAnglesSurLesMediatrices) {
  const struct {
    int exercice;
    int tirage;
    const char* titre;
    const char* consigne;
    const char* reponses[3];
    // Les trois angles demandés, sommet au milieu, et leur écart à α.
    const char* angles[3][3];
    // Direction in which the 2 extra degrees at A push each angle. In 429, A is drawn at 62, so
    // ADI = 28 (-1), JOD = 62 (+1) and JOI = 118 (-1).
    int sens[3];
    const char* solution;
  } cas[] = {
      {429, 7, "Médiatrices et calculs d'angles (triangle sans angle obtus)",
       "Déterminer les mesures de : a. $3ADI$N  b. $3JOD$N  c. $3JOI$N",
       {"30", "60", "120"},
       {{"A", "D", "I"}, {"J", "O", "D"}, {"J", "O", "I"}},
       {-1, 1, -1},
       "La médiatrice d'un segment est perpendiculaire à ce segment en son milieu.\n"
       "a. Dans le triangle ADI rectangle en I, on a : $3ADI$N = 90° - $3DAI$N = 90° - 60° = 30°\n"
       "b. Dans le triangle DJO rectangle en J, on a : $3JOD$N = 90° - $3JDO$N = 90° - 30° = 60°\n"
       "c. L'angle $3DOI$N est plat, donc on a : $3JOI$N = 180° - $3JOD$N = 180° - 60° = 120°"},
      {430, 5, "Médiatrices et calculs d'angles (triangle avec un angle obtus)",
       "Déterminer les mesures de : a. $3IAD$N  b. $3ADI$N  c. $3JOI$N",
       {"60", "30", "60"},
       {{"I", "A", "D"}, {"A", "D", "I"}, {"J", "O", "I"}},
       {-1, 1, -1},
       "La médiatrice d'un segment est perpendiculaire à ce segment en son milieu.\n"
       "a. L'angle $3CAD$N est plat, donc $3IAD$N = 180° - $3BAC$N = 180° - 120° = 60°\n"
       "b. Dans le triangle AID rectangle en I, on a : $3ADI$N = 90° - $3IAD$N = 90° - 60° = 30°\n"
       "c. Dans le triangle JOD rectangle en J, on a : $3JOI$N = 90° - $3JDO$N = 90° - 30° = 60°"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice, {k.tirage});
    EXPECT_NE(c.titreExercice.find(k.titre), std::string::npos);
    EXPECT_EQ(c.coursARevoir, 1101);
    EXPECT_TRUE(EnonceContient("La médiatrice de [AB] coupe [AB] en son milieu I et (AC) en D."));
    EXPECT_TRUE(EnonceContient("La médiatrice de [AC] coupe [AC] en son milieu J et (ID) en O."));
    EXPECT_TRUE(EnonceContient(k.consigne));
    const double alpha = k.exercice == 429 ? 60 : 120;
    EXPECT_NEAR(MesurerAngle(Figure(), "B", "A", "C"), alpha + 2, 1e-9);
    // C2 carries the exact angle while C is drawn 2 degrees wider, so both are measured from the
    // same side [AB].
    EXPECT_NEAR(MesurerAngle(Figure(), "B", "A", "C2"), alpha, 1e-9);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(MesurerAngle(Figure(), k.angles[i][0], k.angles[i][1], k.angles[i][2]),
                  std::stod(k.reponses[i]) + 2 * k.sens[i], 1e-6)
          << k.angles[i][1];
    for (const char* nom : {"H1", "H2", "[JD]", "m1", "m2", "m4", "O", "D"}) EXPECT_TRUE(Visible(nom)) << nom;
    // Les réponses lues sur la figure (à 2 degrés près) sont fausses.
    Taper(1, std::to_string(std::stoi(k.reponses[0]) + 2 * k.sens[0]));
    // Fields 2 and 3 are right, so the first one alone (28 instead of 30 in 429, 58 instead of 60
    // in 430) must make the verdict false.
    Taper(2, k.reponses[1]);
    Taper(3, k.reponses[2]);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    // Reopened with the same draw: same angles, and the three points are earned on a fresh
    // exercise.
    Ouvrir(k.exercice, {k.tirage});
    for (int i = 0; i < 3; ++i) Taper(i + 1, k.reponses[i]);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 3);
    EXPECT_TRUE(SolutionContient(k.solution));
    Capturer("exo5ch10_mediatrices_angles_" + std::to_string(k.exercice));
  }
}

}  // namespace
