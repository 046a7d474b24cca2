// Chapitre 2 : fractions d'une bande et d'un carré par glissement, écritures
// d'un même décimal, fraction d'un nombre, fractions décimales (exercices 78 à 83).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captures.h"
#include "ch02_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/couleurs.h"
#include "page_engine/peinture.h"
#include "platform/canevas.h"
#include "platform/simulation.h"

namespace {

// Plays exercises 78 to 83: two figures coloured by dragging a point M, a list of boxes to tick,
// then typed fractions and decimals. For the figures, the tests place M, validate, and read both
// the sentence written and the coordinates of the objects that depend on M. The drawing itself is
// checked by painting the zone on a recording canvas and looking up the polygon by its brush
// colour. Opening a question again starts it afresh, whereas Modifier() continues the same one and
// makes the next answer a second try.
class FractionsDecimales : public ExerciceCh02 {
 protected:
  Tzone* fig() const { return c.zoneFigureEnonce; }
  // Les sommets en pixels du polygone peint avec ce pinceau.
  static std::vector<int> PolygonePeint(const TcanevasEnregistreur& e, TCouleur pinceau) {
    // The first polygon with this colour wins, so the brush must be one that the figure uses for
    // the coloured part alone.
    for (const auto& a : e.Appels("Polygone"))
      if (a.pinceau.couleur == pinceau) return a.arguments;
    // An empty list can't equal the expected vertices, so a polygon that was not painted fails the
    // comparison.
    return {};
  }
};

TEST_F(FractionsDecimales, BandeAColorerSurCinqQuestions) {
  Ouvrir(78);
  EXPECT_EQ(c.modeReponse, modeReponseSaisie);
  EXPECT_EQ(c.nbReponses, 0);
  EXPECT_TRUE(f->BoutonValider->Visible());
  EXPECT_EQ(fig()->largeur, 600);
  EXPECT_EQ(fig()->hauteur, 30);
  EXPECT_EQ(fig()->echelle, 25);
  EXPECT_DOUBLE_EQ(fig()->xMin, PixelVersZoneX(fig(), 2));
  EXPECT_EQ(f->zoneFigureEnonce->Gauche(), f->zoneTexteEnonce->Gauche() + 80);
  EXPECT_EQ(f->zoneFigureEnonce->Haut(), f->zoneTexteEnonce->Haut() + 120);
  const std::string fractions[] = {"$F2;3;", "$F3;4;", "$F5;6;", "$F 7;12;", "$F13;24;"};
  // The band runs from -12 to 12, which makes 24 units, and M at x colours x + 12 of them. Two
  // thirds is 16 units, hence x = 4; 13/24 is 13 units, hence x = 1.
  const int justes[] = {4, 6, 8, 2, 1};
  for (int q = 1; q <= 5; ++q) {
    SCOPED_TRACE(q);
    EXPECT_NE(TexteEnonce().find("Placer le point bleu de façon à colorer\nles  " + fractions[q - 1] +
                                 "  de la bande.\n"),
              std::string::npos);
    // M is back at its starting place at each question, with one unit coloured.
    EXPECT_DOUBLE_EQ(AbscisseObjet(fig(), "M"), -11);
    DeplacerPoint("M", justes[q - 1], 0);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(TexteSolution(), "Les  " + fractions[q - 1] + "  de la bande sont colorés.\n");
    if (q < 5) QuestionSuivante();
  }
  EXPECT_EQ(LigneScore(), blancsScore + "Score: 5 / 5");
}

TEST_F(FractionsDecimales, BandeJugeeSurLaFractionEtNonSurLesUnites) {
  // Sans bouger M : une unité colorée.
  Ouvrir(78);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(TexteSolution(), "La fraction colorée de la bande est : $F 1;24; .\n");
  // The number of coloured units: M at -11 leaves 1 of the 24.
  EXPECT_EQ(fig()->valeurs[3], 1);
  // La figure reste où l'élève l'a laissée ; le glissement reprend de là.
  Modifier();
  EXPECT_DOUBLE_EQ(AbscisseObjet(fig(), "M"), -11);
  // M at 0 colours 12 units of 24, and the sentence gives the fraction reduced to 1/2.
  DeplacerPoint("M", 0, 0);
  Valider();
  EXPECT_EQ(TexteSolution(), "La fraction colorée de la bande est : $F1;2; .\n");

  // Question 1 (deux tiers) : seul n = 16 est juste ; le point est accroché aux unités.
  for (int x = -11; x <= 11; ++x) {
    Ouvrir(78);
    // Dropped off the grid on purpose: 4,3 must snap back to 4 and the height to 0. Of the 23
    // positions, only x = 4 gives 16 units.
    DeplacerPoint("M", x + 0.3, 0.4);
    EXPECT_DOUBLE_EQ(OrdonneeObjet(fig(), "M"), 0);
    Valider();
    EXPECT_EQ(Verdict() == resultatJuste, x + 12 == 16) << x;
  }
  // Juste au deuxième essai : 0 point.
  Ouvrir(78);
  Valider();
  Modifier();
  DeplacerPoint("M", 4, 0);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 0);
}

// The square runs from -5 to 5 and is cut into 10 columns and 6 rows of height 5/3, which makes 60
// cells. M is the upper right corner of the coloured rectangle, so different positions can give
// the same area.
TEST_F(FractionsDecimales, AireDuCarre) {
  Ouvrir(79);
  EXPECT_EQ(fig()->echelle, 19);
  EXPECT_EQ(fig()->largeur, fig()->hauteur);
  EXPECT_NE(TexteEnonce().find("Placer le point bleu de façon à\ncolorer  $F2;3;  du carré.\n"), std::string::npos);
  Valider();
  EXPECT_EQ(TexteSolution(), "Vous avez coloré  $F 1;60;  du carré.\n");
  EXPECT_EQ(fig()->valeurs[2], 1);

  // Deux rectangles de 40 soixantièmes : 10 x 4 et 8 x 5.
  for (auto [x, y] : {std::pair{5.0, 5.0 / 3}, std::pair{3.0, 10.0 / 3}}) {
    Ouvrir(79);
    DeplacerPoint("M", x, y);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste) << x;
    EXPECT_EQ(TexteSolution(), "Vous avez bien coloré  $F2;3;  du carré.\n");
  }
  // Le point suit sa grille : hors du carré, il reste au bord.
  Ouvrir(79);
  DeplacerPoint("M", 9, 9);
  EXPECT_DOUBLE_EQ(AbscisseObjet(fig(), "M"), 5);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(fig(), "M"), 5);
  Valider();
  // With the 60 cells coloured, the area is written as 1 and not as a fraction.
  EXPECT_EQ(TexteSolution(), "Vous avez coloré  1  du carré.\n");

  // Question 5 (7/12 = 35/60) vaut 3 points au premier essai, 2 au deuxième.
  OuvrirQuestion(79, 5);
  EXPECT_EQ(c.baremeQuestion, 3);
  // From -5 to 2 there are 7 columns, and from -5 to 10/3 there are 5 rows: 35 cells.
  DeplacerPoint("M", 2, 10.0 / 3);
  Valider();
  EXPECT_EQ(Points(), 3);
  OuvrirQuestion(79, 5);
  // Validating without moving M uses up the first try on a wrong answer.
  Valider();
  Modifier();
  DeplacerPoint("M", 2, 10.0 / 3);
  Valider();
  EXPECT_EQ(Points(), 2);
}

TEST_F(FractionsDecimales, LesFiguresSuiventLePoint) {
  Ouvrir(78);
  DeplacerPoint("M", 4, 0);
  // J and K follow M along the lower and upper edges of the band, and bound the coloured part on
  // the right.
  EXPECT_DOUBLE_EQ(AbscisseObjet(fig(), "J"), 4);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(fig(), "J"), -1);
  EXPECT_DOUBLE_EQ(AbscisseObjet(fig(), "K"), 4);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(fig(), "K"), 1);
  {
    TcanevasEnregistreur e(600, 30);
    DessinerZone(fig(), e);
    const int x = ZoneVersPixelX(fig(), 4), g = ZoneVersPixelX(fig(), -12);
    const int bas = ZoneVersPixelY(fig(), -1), haut = ZoneVersPixelY(fig(), 1);
    // The vertices are compared in painting order, from the lower left, then lower right, upper
    // right and upper left.
    EXPECT_EQ(PolygonePeint(e, couleurJauneClair), (std::vector<int>{g, bas, x, bas, x, haut, g, haut}));
    // d1 : la perpendiculaire bleue passe par M.
    bool d1 = false;
    // Both ends of the stroke must have the abscissa of M, which makes it a vertical line through
    // M.
    for (const auto& a : e.Appels("LigneVers"))
      d1 = d1 || (a.crayon.couleur == clBleu && a.arguments[0] == x && a.arguments[2] == x);
    EXPECT_TRUE(d1);
  }
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exercice_78_bande");

  Ouvrir(79);
  DeplacerPoint("M", 2, 5.0 / 3);
  EXPECT_DOUBLE_EQ(AbscisseObjet(fig(), "N"), -5);
  // 5/3 has no exact binary form, so the computed ordinate is compared within a tolerance.
  EXPECT_NEAR(OrdonneeObjet(fig(), "N"), 5.0 / 3, 1e-9);
  EXPECT_DOUBLE_EQ(AbscisseObjet(fig(), "Q"), 2);
  EXPECT_NEAR(OrdonneeObjet(fig(), "Q"), -5, 1e-9);
  {
    TcanevasEnregistreur e(fig()->largeur, fig()->hauteur);
    DessinerZone(fig(), e);
    const int g = ZoneVersPixelX(fig(), -5), x = ZoneVersPixelX(fig(), 2);
    const int bas = ZoneVersPixelY(fig(), -5), y = ZoneVersPixelY(fig(), 5.0 / 3);
    // Here the outline goes up from the lower left corner through N, M and Q, the other way round
    // from the band.
    EXPECT_EQ(PolygonePeint(e, clLime), (std::vector<int>{g, bas, g, y, x, y, x, bas}));
  }
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exercice_79_carre");
}

TEST_F(FractionsDecimales, EcrituresDUnMemeDecimal) {
  Ouvrir(80);
  EXPECT_EQ(c.nbCases, 7);
  EXPECT_EQ(c.baremeQuestion, 3);
  EXPECT_NE(TexteEnonce().find("Sélectionner dans la liste ci$-dessous les nombres égaux à  $F 17;100; ."),
            std::string::npos);
  struct Cas {
    std::vector<int> choix;
    std::string explication;
  };
  // The right set is 2, 3, 5, 7, and the first box in error is the one explained. Ticking 3, 5, 6,
  // 7 forgets 2 and wrongly adds 6, so box 2 is explained, as it is when nothing is ticked.
  const Cas cas[] = {
      {{1, 2, 3, 5, 7}, "$F  1;100; + $F 7;10;  n'est pas égal à  $F 17;100;.\n"},
      {{3, 5, 6, 7}, "$F 170;1 000; est égal à $F 17;100;.\n"},
      {{}, "$F 170;1 000; est égal à $F 17;100;.\n"},
  };
  for (const Cas& k : cas) {
    Ouvrir(80);
    Choisir(k.choix);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(TexteSolution(), k.explication);
  }
  // Goes on from the last case of the loop, where no box was ticked. This is the second try, so
  // one of the 3 points is lost.
  Modifier();
  Choisir({2, 3, 5, 7});
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  EXPECT_EQ(TexteSolution(), "");
}

TEST_F(FractionsDecimales, FractionDUnNombre) {
  OuvrirQuestion(81, 6);
  EXPECT_NE(TexteEnonce().find("Calculer à la main :\n7 * $F11; 3;\n"), std::string::npos);
  // 77/3 is 25,666..., so a decimal cut short is not accepted in place of the exact fraction.
  Taper(1, "25,6");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  Modifier();
  Taper(1, "77/3");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(TexteSolution(), "7 * $F11; 3; = $F77; 3;\n");
}

TEST_F(FractionsDecimales, FractionsDecimalesEnDeuxEcritures) {
  Ouvrir(82);
  EXPECT_EQ(c.nbReponses, 2);
  EXPECT_NE(TexteEnonce().find("A = $F 3;10; + $F 13;100;\n"), std::string::npos);
  // Fraction juste, décimal faux : seul le champ b est signalé.
  Taper(1, "43/100");
  Taper(2, "0,34");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(TexteSolution(), "La réponse  $gb$N  est fausse.\n");
  Modifier();
  // Only the second field is typed again; the fraction entered at the first try is kept and still
  // counts.
  Taper(2, "0,43");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(TexteSolution(), "A = $F 30;100; + $F 13;100; = $F 43;100; = 0,43\n");

  OuvrirQuestion(83, 4);
  Taper(1, "33/100");
  // The decimal point is accepted like the comma. 55/10 times 6/100 is 330/1000, that is 33/100,
  // and both fields right at the first try earn 2 points.
  Taper(2, "0.33");
  Entree();
  EXPECT_EQ(Points(), 2);
  EXPECT_EQ(TexteSolution(),
            "A = $F55;10; $* $F  6;100; = $F  55 $* 6;10 $* 100; = $F 330;1000; = $F 33;100; = 0,33\n");
}

}  // namespace
