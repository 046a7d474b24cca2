// Chapitre 10, le centre du cercle circonscrit placé par l'élève (426 à 428) :
// juste à même distance des trois sommets, la figure se complète ; sinon une
// ligne par égalité manquée.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "exo5ch08_banc_de_test.h"
#include "exo5ch10_de_test.h"

namespace {

// Plays three exercises where the pupil places O at the centre of a triangle's circumscribed
// circle. Each case checks the statement and tools, answers with a point deliberately off centre,
// then calls Modifier and answers with the true centre. Distance measures from a trial position to
// a named point and steers the search for the wrong answer.
class CercleCirconscritCh10 : public FigureCh08 {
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
    CentreCirconscrit(Figure(), x, y);
    // Sur la médiatrice de [AB], vers C, jusqu'à OA - OC = 0,2.
    const double ux = AbscisseObjet(Figure(), "B") - AbscisseObjet(Figure(), "A"),
                 uy = OrdonneeObjet(Figure(), "B") - OrdonneeObjet(Figure(), "A");
    double nx = -uy / std::hypot(ux, uy), ny = ux / std::hypot(ux, uy);
    // The normal to (AB) has two directions; a negative dot product with the vector towards C
    // means it must be flipped.
    if ((AbscisseObjet(Figure(), "C") - x) * nx + (OrdonneeObjet(Figure(), "C") - y) * ny < 0) nx = -nx, ny = -ny;
    // Bisection on the distance s from the centre. On this line OA = OB holds throughout, so only
    // the equalities with OC fail and exactly two messages are expected. The lower bound s0 keeps
    // OA - OC under 0.2.
    double s0 = 0, s1 = 3;
    for (int i = 0; i < 60; ++i) {
      const double s = (s0 + s1) / 2;
      (Distance(x + s * nx, y + s * ny, "A") - Distance(x + s * nx, y + s * ny, "C") < 0.2 ? s0 : s1) = s;
    }
    DeplacerPoint("O", x + s0 * nx, y + s0 * ny);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(TexteSolution().substr(TexteSolution().find("On doit")),
              "On doit avoir OA = OC.\nOn doit avoir OB = OC.\n");
    EXPECT_FALSE(Nomme("Ce4"));
    Modifier();
    DeplacerPoint("O", x, y);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    // A correct answer after a refused one still earns both points.
    EXPECT_EQ(Points(), 2);
    EXPECT_TRUE(SolutionContient("Le centre du cercle circonscrit est à l'intersection des trois médiatrices."));
    for (const char* nom : {"M1", "M2", "M3", "Ce4"}) EXPECT_TRUE(Visible(nom)) << nom;
    // 427 : le centre est hors du triangle, de l'autre côté de (AC) que B.
    if (k.exercice == 427) {
      // The sign tells the side of (AC). B gives 5.7 * 0 - 5.8 * 4.9 = -28.42, so the centre must
      // give a positive value.
      const auto cote = [&](double px, double py) {
        return (5.7) * (py + 1.8) - (5.8) * (px + 2.7);  // A (-2,7 ; -1,8), C (3 ; 4)
      };
      EXPECT_LT(cote(x, y) * cote(2.2, -1.8), 0);
    }
    Capturer("exo5ch10_cercle_circonscrit_" + std::to_string(k.exercice));
  }
}

}  // namespace
