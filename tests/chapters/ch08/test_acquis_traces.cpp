// Chapitre 8, 311 à 314 : le cerf-volant, le rectangle et le carré construits
// en glissant C et D, le losange sur le quadrillage ; chaque condition fausse
// et sa ligne, l'acceptation, les points selon l'essai.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ch08_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/souris.h"

namespace {

// Drags the points of exercises 311 to 314 to chosen places, validates, and checks the verdict
// with its explanation, points and figure. The right figures come from the helpers shared with the
// exercise sweep, and the wrong ones are mostly made by spoiling one condition, so that the
// expected text names just what was broken. Poser moves only the points it is given; the others
// stay where the opened exercise put them, which is why every case opens its exercise again first.
class TracesAcquisCh08 : public ExerciceCh08 {
 protected:
  // Le texte de la solution juste, à la ligne 3 de sa zone.
  double LigneDuTexte(const std::string& texte) const {
    const Tzone* z = c.zoneTexteSolution;
    for (int i = 1; i <= z->nbObjets; ++i)
      if (const Tobjet* o = Objet(z, i); o->genre == genreTexte && o->texte == texte) return o->y / 18;
    return -1;
  }
};

struct TcasConstruction {
  const char* nom;
  int exercice;
  // Empty when the figure is validated just as the exercise poses it.
  TfigureCh08 placements;
  std::string explication;  // vide : acceptée
};

TEST_F(TracesAcquisCh08, ConditionsDesPointsLibres) {
  const TfigureCh08 cerfVolant = CerfVolantExo311();
  // In the kite, entry 0 is C and entry 1 is D. Raising C by 1 makes BC about 7.95 but leaves AD =
  // AB, hence two lines and not three. The shifted D moves by about 0.6 parallel to (AB), so BC
  // stays 7 and the angle at C stays right while the one at A opens by about 5 degrees. The last
  // rhombus keeps D - C = (-5, 0.5), as in the right square, so its sides pass and only the angle
  // fails.
  const TcasConstruction cas[] = {
      {"cerf-volant juste", 311, cerfVolant, ""},
      {"cerf-volant posé", 311, {},
       "On doit avoir AD = AB.\nOn doit avoir BC = 7 cm.\nOn doit avoir DC = 7 cm.\n"},
      // D sur B : le triangle ABC a AD = AB et DC = BC ; seule la diagonale manque.
      {"D sur B", 311, {cerfVolant[0], {"D", 0.5, -3.5}}, "(AC) doit être une diagonale.\n"},
      {"C trop loin", 311, {{"C", cerfVolant[0].x, cerfVolant[0].y + 1}, cerfVolant[1]},
       "On doit avoir BC = 7 cm.\nOn doit avoir DC = 7 cm.\n"},
      {"rectangle juste", 312, RectangleExo312(), ""},
      {"rectangle de BC = 7,2", 312, RectangleExo312(7.2), "On doit avoir BC = 7 cm.\n"},
      {"rectangle posé", 312, {},
       "L'angle $3BAD$1 doit être droit.\nL'angle $3ABC$1 doit être droit.\nL'angle $3BCD$1 doit être "
       "droit.\nOn doit avoir BC = 7 cm.\n"},
      // D glissé le long de (CD) : l'angle en C reste droit, celui en A non.
      {"D décalé", 312, {RectangleExo312()[0], {"D", RectangleExo312()[1].x - 0.595, RectangleExo312()[1].y + 0.074}},
       "L'angle $3BAD$1 doit être droit.\n"},
      {"carré juste", 314, CarreExo314(), ""},
      {"carré posé", 314, {},
       "On doit avoir BC = AB.\nOn doit avoir CD = AB.\nOn doit avoir DA = AB.\nL'angle $3DAB$1 doit être droit.\n"},
      // Un losange de côté AB sans angle droit.
      {"losange", 314, {{"C", 4, 0.35}, {"D", -1, 0.85}}, "L'angle $3DAB$1 doit être droit.\n"},
  };
  for (const TcasConstruction& e : cas) {
    SCOPED_TRACE(e.nom);
    Ouvrir(e.exercice);
    Poser(e.placements);
    Valider();
    if (e.explication.empty()) {
      EXPECT_EQ(Verdict(), resultatJuste);
      EXPECT_TRUE(Terminee());
      EXPECT_EQ(Points(), 3);
      EXPECT_EQ(ImageVerdict(), f->ImageAcceptee);
      EXPECT_DOUBLE_EQ(LigneDuTexte("La construction est correcte."), 3);
      // The object p1 exists only once the construction is accepted; the refusal branch expects it
      // to be absent. The ASSERT stops the test before the next line could dereference a null
      // pointer.
      ASSERT_NE(Nomme("p1"), nullptr);
      EXPECT_EQ(Nomme("p1")->couleur, clBleu);
    } else {
      EXPECT_EQ(Verdict(), resultatFaux);
      EXPECT_FALSE(Terminee());
      EXPECT_EQ(TexteSolution(), e.explication);
      EXPECT_EQ(ImageVerdict(), f->ImageFausse);
      EXPECT_EQ(Nomme("p1"), nullptr);
    }
  }
}

// Les deux instruments imposés de chaque construction, sans panneau ; C et D
// se glissent, A et B non.
TEST_F(TracesAcquisCh08, InstrumentsImposesEtPointsMobiles) {
  const struct {
    int exercice;
    int outil1, outil2;
  } cas[] = {{311, typeOutilCompas, typeOutilCompasGradue},
             {312, typeOutilEquerre, typeOutilEquerreGraduee},
             {314, typeOutilEquerre, typeOutilCompas}};
  for (const auto& e : cas) {
    SCOPED_TRACE(e.exercice);
    Ouvrir(e.exercice);
    // The two tools are read from index 1, and their order matters: the first imposed tool must be
    // outil1.
    EXPECT_EQ(Figure()->nbOutils, 2);
    EXPECT_EQ(Figure()->outils[1].genre, e.outil1);
    EXPECT_EQ(Figure()->outils[2].genre, e.outil2);
    EXPECT_TRUE(c.outilsImposes);
    EXPECT_EQ(Figure()->nbAimants, 4);
    const double ax = AbscisseObjet(Figure(), "A");
    DeplacerPoint("A", 0, 0);
    // A must not move at all, so the comparison is exact; C is only expected within 0.05 of the
    // place it is dragged to.
    EXPECT_EQ(AbscisseObjet(Figure(), "A"), ax);
    DeplacerPoint("C", 1, 1);
    EXPECT_NEAR(AbscisseObjet(Figure(), "C"), 1, 0.05);
    EXPECT_EQ(Nomme("C")->couleur, clBleu);
  }
}

// Chaque essai refusé coûte un point, jusqu'à 0.
TEST_F(TracesAcquisCh08, PointsSelonLEssai) {
  // Each pair is the number of refusals, then the points left out of 3: two refusals give 3 - 2 =
  // 1, and four would give -1, held at 0.
  const std::pair<int, int> cas[] = {{0, 3}, {2, 1}, {4, 0}};
  for (const auto& [refus, points] : cas) {
    SCOPED_TRACE(refus);
    Ouvrir(314);
    for (int k = 0; k < refus; ++k) {
      // The square as posed is already wrong, so validating without moving anything is enough to
      // be refused. Modifier then reopens the answer for the next try.
      Valider();
      ASSERT_EQ(Verdict(), resultatFaux);
      Modifier();
    }
    Poser(CarreExo314());
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), points);
    EXPECT_TRUE(Contient(LigneScore(), std::to_string(points) + " / 3"));
  }
}

TEST_F(TracesAcquisCh08, LosangeSurLeQuadrillage) {
  // The checks answer in order: a degenerate figure is reported before unequal sides, and the
  // diagonals are judged once the sides are equal. The square with diagonals of 8 has four sides
  // of about 5.66, so only its dimensions fail. Diagonals of 6 and 8 give sides of 5 and are
  // accepted whichever of [AC] and [BD] is the longer.
  const struct {
    const char* nom;
    TfigureCh08 placements;
    const char* message;  // nullptr : accepté
  } cas[] = {
      {"tel que posé", {}, "Un losange doit avoir 4 côtés de même longueur."},
      {"deux sommets confondus", {{"B", -7, -7}}, "La figure n'est plus un quadrilatère."},
      {"trois sommets alignés", {{"C", 1, -7}}, "La figure n'est plus un quadrilatère."},
      {"carré de diagonales 8", {{"A", 0, 4}, {"B", 4, 0}, {"C", 0, -4}, {"D", -4, 0}},
       "Les diagonales du losange n'ont pas les bonnes dimensions."},
      {"diagonales 6 et 8", LosangeExo313(), nullptr},
      {"diagonales 8 et 6", {{"A", 0, 4}, {"B", 3, 0}, {"C", 0, -4}, {"D", -3, 0}}, nullptr},
  };
  for (const auto& e : cas) {
    SCOPED_TRACE(e.nom);
    Ouvrir(313);
    EXPECT_EQ(Titre().find("Tracer un losange sur un quadrillage") != std::string::npos, true);
    // The vertices carry no letter on the figure, though the code still finds them by name.
    EXPECT_EQ(Nomme("A")->etiquette.str(), "");
    Poser(e.placements);
    Valider();
    if (!e.message) {
      EXPECT_EQ(Verdict(), resultatJuste);
      EXPECT_EQ(Points(), 1);
      // Acceptance hides the four draggable points and shows the two diagonals in red, the lengths
      // the solution text quotes.
      for (const char* p : {"A", "B", "C", "D"}) EXPECT_FALSE(Visible(p)) << p;
      ASSERT_NE(Nomme("[AC]"), nullptr);
      EXPECT_EQ(Nomme("[AC]")->couleur, clRouge);
      EXPECT_EQ(Nomme("[BD]")->couleur, clRouge);
      EXPECT_TRUE(Contient(TexteSolution(), "Le quadrilatère est bien un losange avec une diagonale de 6 et l'autre de 8."));
    } else {
      EXPECT_EQ(Verdict(), resultatFaux);
      // The whole text is compared, so a refusal must give this one message and nothing after it.
      EXPECT_EQ(TexteSolution(), std::string(e.message) + "\n");
      EXPECT_TRUE(f->BoutonReessayer->Visible());
    }
  }
}

}  // namespace
