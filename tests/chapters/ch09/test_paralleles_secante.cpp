// Chapitre 9, deux parallèles et une sécante : l'angle calculé d'après les
// angles marqués (362) et les deux constructions à la règle (363, 364).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "ch09_points_glisses_de_test.h"
#include "page_engine/nombres.h"

namespace {

class ParallelesSecanteCh09 : public FigureCh09 {
 protected:
  // N posé sur [BC] (r de B vers C) où l'angle MNB dépasse ACB de ecart degrés.
  void PoserNAvecEcart(double ecart) {
    Tzone* z = Figure();
    const double vise = MesurerAngle(z, "A", "C", "B") + ecart;
    double meilleur = 1e9, rb = 0;
    for (int k = 1; k < 100000; ++k) {
      const double r = k / 100000.0;
      PlacerPoint(z, "N", AbscisseObjet(z, "B") + r * (AbscisseObjet(z, "C") - AbscisseObjet(z, "B")),
                  OrdonneeObjet(z, "B") + r * (OrdonneeObjet(z, "C") - OrdonneeObjet(z, "B")));
      if (const double d = std::fabs(MesurerAngle(z, "M", "N", "B") - vise); d < meilleur) {
        meilleur = d;
        rb = r;
      }
    }
    PlacerPoint(z, "N", AbscisseObjet(z, "B") + rb * (AbscisseObjet(z, "C") - AbscisseObjet(z, "B")),
                OrdonneeObjet(z, "B") + rb * (OrdonneeObjet(z, "C") - OrdonneeObjet(z, "B")));
  }
};

// Les trois questions : la figure tient les angles marqués, la réponse tapée
// est jugée à la précision par défaut, la solution dit pourquoi.
TEST_F(ParallelesSecanteCh09, CalculsDAngles) {
  const struct {
    int q;
    double alpha, beta;
    const char *juste, *faux, *enonce, *solution;
  } cas[] = {
      {1, 55, 56, "55,0", "55,5", "Calculer la mesure de l'angle $3yAz$N.", "Donc $3yAz$N = 55°."},
      {2, 56, 57, "57", "56", "Calculer la mesure de l'angle $3CAy$N.", "Donc $3CAy$N = 57°."},
      {3, 61, 62, "61", "58", "Calculer la mesure de l'angle $3BDA$N.", "Donc $3ADB$N = $3DAB$N = 61°."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.q);
    OuvrirQuestion(362, k.q);
    const Tzone* z = Figure();
    EXPECT_NEAR(MesurerAngle(z, "C", "B", "A"), k.alpha, 1e-6);
    EXPECT_NEAR(MesurerAngle(z, "A", "C", "B"), k.beta, 1e-6);
    EXPECT_NEAR(OrdonneeObjet(z, "B"), -2, 1e-9);
    EXPECT_NEAR(OrdonneeObjet(z, "C"), -2, 1e-9);
    EXPECT_EQ(Nomme("b2")->etiquette.str(), ReelEnTexte(k.alpha) + "°");
    EXPECT_TRUE(EnonceContient("Les droites (xy) et (uv) sont parallèles."));
    EXPECT_TRUE(EnonceContient(k.enonce));
    EXPECT_EQ(c.coursARevoir, 1089);
    if (k.q == 3) {
      EXPECT_NEAR(OrdonneeObjet(z, "D"), 2, 1e-9);
      EXPECT_NEAR(MesurerAngle(z, "B", "D", "A"), 61, 1e-6);
      EXPECT_TRUE(EnonceContient("Les longueurs BD et BA sont égales."));
    }
    Capturer("exo5ch09_calculs_paralleles_" + std::to_string(k.q));
    FauxPuisJuste(k.faux, k.juste);
    EXPECT_EQ(Points(), 0);  // juste au second essai : 1 - 2, ramené à 0
    EXPECT_TRUE(SolutionContient(k.solution));
  }
}

TEST_F(ParallelesSecanteCh09, PointSurLeCercle) {
  Ouvrir(363);
  Tzone* z = Figure();
  EXPECT_NEAR(AbscisseObjet(z, "M"), 1.5, 1e-9);
  EXPECT_NEAR(OrdonneeObjet(z, "M"), -1.5, 1e-9);
  EXPECT_EQ(z->outils[1].genre, typeOutilRegle);
  EXPECT_TRUE(EnonceContient("que : $3ABC$1 = $3BCM$1."));
  // M laissé en bas du cercle : refusé, la question reste ouverte.
  ValiderFigure();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(SolutionContient("Les angles $3ABC$1 et $3BCM$1 ne sont pas égaux."));
  EXPECT_FALSE(Terminee());
  Modifier();
  const auto [x, y] = PlaceExo363(z);
  DeplacerPoint("M", x, y);
  EXPECT_NEAR(DistancePoints(z, "M", "D0"), 3, 1e-9);  // M ne quitte pas le cercle
  ValiderFigure();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  EXPECT_GT(IndiceObjet(z, "[CM]"), 0);
  EXPECT_TRUE(SolutionContient("Les angles alternes$-internes $3ABC$1 et $3BCM$1 ont donc la même mesure."));
  Capturer("exo5ch09_point_sur_le_cercle");
}

// L'écart permis de 1,2 degré, de part et d'autre.
TEST_F(ParallelesSecanteCh09, ToleranceDuCercle) {
  for (const auto& [ecart, verdict] : {std::pair{0.7, resultatJuste}, {-0.7, resultatJuste}, {1.8, resultatFaux}}) {
    SCOPED_TRACE(ecart);
    Ouvrir(363);
    const auto [x, y] = PlaceExo363(Figure(), ecart);
    DeplacerPoint("M", x, y);
    ValiderFigure();
    EXPECT_EQ(Verdict(), verdict);
  }
}

TEST_F(ParallelesSecanteCh09, PointSurLeSegment) {
  const Tzone* z = nullptr;
  const struct {
    double r;  // N = B + r (C - B) ; 0 : la bonne place
    unsigned char verdict;
    const char* ligne;
  } cas[] = {{0, resultatJuste, "Les angles correspondants $3ACB$1 et $3MNB$1 ont donc la même mesure."},
             {1.2, resultatFaux, "Les angles $3ACB$1 et $3MNB$1 ne sont pas égaux."},
             {-1, resultatFaux, "Le point N n'est pas sur le segment [CB]"}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.r);
    Ouvrir(364);
    z = Figure();
    double x = AbscisseObjet(z, "B") + k.r * (AbscisseObjet(z, "C") - AbscisseObjet(z, "B"));
    double y = OrdonneeObjet(z, "B") + k.r * (OrdonneeObjet(z, "C") - OrdonneeObjet(z, "B"));
    if (k.r == 0) std::tie(x, y) = PlaceExo364(z);
    DeplacerPoint("N", x, y);
    ValiderFigure();
    EXPECT_EQ(Verdict(), k.verdict);
    EXPECT_TRUE(SolutionContient(k.ligne)) << TexteSolution();
    EXPECT_EQ(IndiceObjet(z, "[MN]") > 0, k.verdict == resultatJuste);
  }
  // N laissé à sa place : hors du segment.
  Ouvrir(364);
  ValiderFigure();
  EXPECT_TRUE(SolutionContient("Le point N n'est pas sur le segment [CB]"));
}

// L'écart entre ACB et MNB doit rester sous 1,2 degré.
TEST_F(ParallelesSecanteCh09, ToleranceDuSegment) {
  for (const auto& [ecart, verdict] : {std::pair{1.1, resultatJuste}, {-1.1, resultatJuste}, {1.3, resultatFaux}}) {
    SCOPED_TRACE(ecart);
    Ouvrir(364);
    PoserNAvecEcart(ecart);
    ValiderFigure();
    EXPECT_EQ(Verdict(), verdict);
  }
}

}  // namespace
