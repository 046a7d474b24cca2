// Chapitre 9, reconnaître des parallèles par leurs angles : N glissé dans le
// triangle en partie masqué (366, 367) et le raisonnement « Oui » / « Non » à
// contre-exemples (368).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ch09_points_glisses_de_test.h"

namespace {

class ReconnaissanceCh09 : public FigureCh09 {
 protected:
  // Le côté de l'angle en M que l'élève rend égal à ABC : A (366) ou B (367).
  const char* Cote() const { return c.exercice == 366 ? "A" : "B"; }
  // Pose N, sur sa droite, où l'angle en M vaut angle (à 0,01 d'abscisse près).
  void PoserN(double angle) {
    Tzone* z = Figure();
    const double y = OrdonneeObjet(z, "N");
    double meilleur = 1e9, xb = 0;
    for (int k = -450; k <= 350; ++k) {
      PlacerPoint(z, "N", k / 100.0, y);
      if (const double d = std::fabs(MesurerAngle(z, "N", "M", Cote()) - angle); d < meilleur) {
        meilleur = d;
        xb = k / 100.0;
      }
    }
    PlacerPoint(z, "N", xb, y);
  }
};

TEST_F(ReconnaissanceCh09, TriangleMasque) {
  const struct {
    int exercice;
    double xA, yN, angleB;
    const char *ligne, *refus, *solution;
  } cas[] = {{366, -4, 4, 50, "du segment [AB] et N un point du segment [AC].",
              "Les angles correspondants $3AMN$1 et $3ABC$1 n'ont pas la même mesure.",
              "Les angles correspondants $3AMN$1 et $3ABC$1 ont la même mesure."},
             {367, -3.5, -3, 70, "du segment [AB] et N un point de la droite verte.",
              "Les angles alternes$-internes $3NMB$1 et $3ABC$1 n'ont pas la même mesure.",
              "Les angles alternes$-internes $3NMB$1 et $3ABC$1 ont la même mesure."}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice);
    Tzone* z = Figure();
    EXPECT_NEAR(MesurerAngle(z, "A", "B", "C"), k.angleB, 1e-6);
    EXPECT_GT(AbscisseObjet(z, "B"), 3.5);  // sous le masque
    EXPECT_FALSE(Visible("B"));
    EXPECT_FALSE(Visible("C"));
    EXPECT_TRUE(Visible("m1"));
    EXPECT_EQ(z->outils[1].genre, typeOutilRapporteur);
    EXPECT_DOUBLE_EQ(z->outils[1].rayon, 4);
    EXPECT_TRUE(EnonceContient(k.ligne));
    EXPECT_EQ(c.coursARevoir, 1090);
    // N glisse sur sa droite, sans passer le bord du masque.
    DeplacerPoint("N", 6, k.yN + 2);
    EXPECT_NEAR(OrdonneeObjet(z, "N"), k.yN, 1e-9);
    EXPECT_NEAR(AbscisseObjet(z, "N"), 3.5, 1e-9);
    Capturer("exo5ch09_triangle_masque_" + std::to_string(k.exercice));
    ValiderFigure();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_TRUE(SolutionContient(k.refus));
    EXPECT_TRUE(SolutionContient("Donc les droites (MN) et (BC) ne sont pas parallèles."));
    Modifier();
    // La place juste, au glissé : (MN) parallèle à (BC).
    const auto [x, y] = PlaceTriangleMasque(z);
    DeplacerPoint("N", x, y);
    ValiderFigure();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
    EXPECT_TRUE(SolutionContient(k.solution));
    EXPECT_TRUE(SolutionContient("Donc les droites (MN) et (BC) sont parallèles."));
    EXPECT_FALSE(Visible("m1"));
    EXPECT_TRUE(Visible("B"));
    EXPECT_GT(IndiceObjet(z, "[MN]"), 0);
    Capturer("exo5ch09_triangle_demasque_" + std::to_string(k.exercice));
  }
}

// L'écart à ABC doit rester sous 1,2 degré : 48,9 et 51,1 justes, 48,8 faux.
TEST_F(ReconnaissanceCh09, ToleranceDeLAngle) {
  for (int exercice : {366, 367})
    for (const auto& [ecart, verdict] :
         {std::pair{-1.1, resultatJuste}, {1.1, resultatJuste}, {-1.25, resultatFaux}, {1.3, resultatFaux}}) {
      SCOPED_TRACE(std::to_string(exercice) + " " + std::to_string(ecart));
      Ouvrir(exercice);
      const double angleB = exercice == 366 ? 50 : 70;
      PoserN(angleB + ecart);
      ASSERT_NEAR(MesurerAngle(Figure(), "N", "M", Cote()), angleB + ecart, 0.1);
      ValiderFigure();
      EXPECT_EQ(Verdict(), std::fabs(MesurerAngle(Figure(), "N", "M", Cote()) - angleB) < 1.2 ? resultatJuste
                                                                                              : resultatFaux);
      EXPECT_EQ(Verdict(), verdict);
    }
}

// Les cinq questions dans l'ordre : les marques changent, le texte non ; le
// premier clic termine la question.
TEST_F(ReconnaissanceCh09, Raisonnement) {
  const struct {
    int q;
    const char *sommet1, *sommet2;
    int juste;
  } cas[] = {{1, "D", "A", 1}, {2, "A", "C", 2}, {3, "D", "A", 2}, {4, "C", "B", 1}, {5, "C", "A", 2}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.q);
    OuvrirQuestion(368, k.q);
    const Tzone* z = Figure();
    EXPECT_TRUE(EnonceContient("Peut$-on en déduire que  les droites (AB) et (DC)"));
    EXPECT_TRUE(DroitesParalleles(z, "A", "B", "D", "C"));
    EXPECT_TRUE(DroitesParalleles(z, "A", "D", "B", "C"));
    EXPECT_EQ(c.caseJuste, k.juste);
    EXPECT_EQ(c.coursARevoir, 1094);
    EXPECT_FALSE(f->BoutonValider->Visible());
    const int autre = 3 - k.juste;
    CliquerCase(k.q == 4 ? autre : k.juste);
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Points(), k.q == 4 ? 0 : 1);
    Capturer("exo5ch09_raisonnement_" + std::to_string(k.q));
    if (k.juste == 1) {
      EXPECT_TRUE(SolutionContient("On peut donc affirmer que les droites (AB) et (DC) sont parallèles."));
      continue;
    }
    // Le contre-exemple : les angles marqués égaux, (AB) et (DC) non parallèles.
    const Tzone* s = c.zoneFigureSolution;
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(SolutionContient("peuvent ne pas être parallèles avec ces deux angles égaux."));
    EXPECT_FALSE(DroitesParalleles(s, "A", "B", "D", "C"));
    // L'ouverture de l'arc marqué, dans le sens direct, autour de son sommet.
    auto Ouverture = [s](const std::string& m) {
      const Tobjet* arc = Objet(s, IndiceObjet(s, m));
      const Tobjet* o = Objet(s, arc ? arc->indiceCentre : 0);
      if (!o) return -1.0;
      const double a = std::atan2(OrdonneeObjet(s, m + "_2") - o->y, AbscisseObjet(s, m + "_2") - o->x);
      const double b = std::atan2(OrdonneeObjet(s, m + "_3") - o->y, AbscisseObjet(s, m + "_3") - o->x);
      return std::fmod((b - a) * 180 / M_PI + 720, 360);
    };
    EXPECT_GT(Ouverture("m1"), 0);
    EXPECT_LT(Ouverture("m1"), 180);
    EXPECT_NEAR(Ouverture("m1"), Ouverture("m2"), 1e-6);
    if (k.q == 2) {
      EXPECT_TRUE(DroitesParalleles(s, "D", "A", "C", "B"));
      EXPECT_TRUE(SolutionContient("rapport à ces deux droites coupées par la sécante (AC)."));
    }
  }
}

}  // namespace
