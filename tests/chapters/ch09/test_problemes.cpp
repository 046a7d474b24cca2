// Chapitre 9, « Problèmes » : les petits problèmes de calcul d'angle sur des
// figures tirées au hasard (380 à 385).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "page_engine/geometrie.h"
#include "page_engine/souris.h"

#include "reponses_tapees_de_test.h"

namespace {

// Plays small angle problems and two construction exercises from opening to marking, checking the
// drawn figure, the statement, the verdict, the points and the written solution. This fixture
// reads everything off the statement's figure, and ConstructionsCh09 further down extends it with
// a helper that drags four corners into place. The calculation tests dictate the random draws
// first, because the expected angles depend on them, then open the exercise, inspect the figure
// and type an answer. The construction tests move points and validate; after a refusal, Modifier
// must come before the next move.
class ProblemesCh09 : public ExerciceCh05 {
 protected:
  Tzone* Figure() const { return c.zoneFigureEnonce; }
  // Index 0 means that no object bears this text. An object found with another colour than blue
  // also counts as not written.
  bool ValeurEcrite(const std::string& texte) const {
    const int i = IndiceObjet(Figure(), texte);
    return i != 0 && Objet(Figure(), i)->couleur == clBleu;
  }
};

// Un problème aux tirages dictés : ce que la figure doit montrer, l'angle x
// mesuré sur le dessin, la réponse juste et ce qu'en dit la solution.
struct TcasProbleme {
  int exercice;
  int tirages[2];  // -1 : pas de second tirage
  const char* a;
  const char* o;
  const char* b;  // l'angle x du dessin
  // A double, because halving an odd angle gives a half degree: 39.5 in exercise 383, typed "39,5"
  // with a decimal comma.
  double x;
  const char* juste;
  // A row that gives only one measure leaves the second pointer null, and the loop over these
  // values skips it.
  const char* valeurs[2];  // les mesures écrites en bleu sur la figure
  const char* enonce;
  const char* solution;
};

TEST_F(ProblemesCh09, LaFigureDessineLAngleCherche) {
  // Each x follows from the blue values. In 383, a base angle is (180 - 22) : 2 = 79, its
  // supplement at B is 101, and x = (180 - 101) : 2 = 39.5. In 381, BCA = 180 - 80 = 100, so x =
  // 180 - 50 - 100 = 30.
  const TcasProbleme cas[] = {
      {380, {14, 14}, "D", "C", "A", 59, "59", {"64°", "57°"}, "Les droites (BA) et (CD) sont parallèles.",
       "Or dans le triangle BAC, on a : $3BAC$N = 180° - 64° - 57° = 59°"},
      {381, {0, 0}, "B", "A", "C", 30, "30", {"50°", "80°"}, "Les points B, C et D sont alignés.",
       "Donc $3BCA$N = 180° - $3ACD$N  = 180° - 80° = 100°"},
      {382, {5, -1}, "B", "C", "D", 110, "110", {"35°"}, "Les droites (BA) et (CD) sont parallèles.",
       "Dans le triangle BCD isocèle en C, on a : x = 180° - 2 $* 35° = 110°"},
      {383, {1, -1}, "B", "A", "C", 39.5, "39,5", {"22°"}, "Les points A, B et D sont alignés.",
       "Dans le triangle ABC isocèle en B, on a : x = (180° - 101°) : 2 = 39,5°"},
      {384, {5, -1}, "D", "B", "C", 100, "100", {"70°"}, "Les droites (AB) et (DC) sont parallèles.",
       "alternes$-internes $3ABD$N et $3BDC$N sont égaux : $3BDC$N = 40°."},
      {385, {5, 10}, "E", "A", "C", 50, "50", {"70°", "80°"}, "Les points C, D et E sont alignés.",
       "L'angle $3EDC$N est plat : $3CDB$N = 180° - 40° - 80° = 60°"},
  };
  for (const TcasProbleme& k : cas) {
    SCOPED_TRACE(k.exercice);
    // The draws are queued before Ouvrir, which builds the figure from them; -1 is a filler and
    // must not be queued.
    for (int t : k.tirages)
      if (t >= 0) ImposerTirage(t);
    Ouvrir(k.exercice);
    EXPECT_EQ(Titre().find("Petits problèmes de calcul - exercice " + std::to_string(k.exercice - 379)) !=
                  std::string::npos,
              true)
        << Titre();
    EXPECT_TRUE(Contient(TexteEnonce(), std::string(k.enonce) + "\n"));
    EXPECT_TRUE(Contient(TexteEnonce(), "Calculer x.\n"));
    // Measured on the drawing itself, so a figure that disagrees with its written values fails
    // here even if the typed answer is accepted.
    EXPECT_NEAR(MesurerAngle(Figure(), k.a, k.o, k.b), k.x, 1e-6);
    EXPECT_TRUE(ValeurEcrite("x"));
    for (const char* v : k.valeurs)
      if (v) {
        EXPECT_TRUE(ValeurEcrite(v)) << v;
      }
    EXPECT_EQ(c.baremeQuestion, k.exercice == 385 ? 5 : 3);
    Repondre({k.juste});
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), c.baremeQuestion);
    EXPECT_TRUE(Contient(TexteSolution(), k.solution)) << TexteSolution();
  }
}

// Les égalités que le calcul suppose tiennent sur le dessin.
TEST_F(ProblemesCh09, LesFiguresRespectentLeursDonnees) {
  // Other draws than in the table above, so that the equalities are not checked for a single shape
  // only.
  Ouvrir(382, {14});
  EXPECT_NEAR(DistancePoints(Figure(), "C", "B"), DistancePoints(Figure(), "C", "D"), 1e-9);
  EXPECT_TRUE(DroitesParalleles(Figure(), "B", "A", "C", "D"));
  Ouvrir(383, {19});
  EXPECT_NEAR(OrdonneeObjet(Figure(), "D"), -3, 1e-9);
  EXPECT_NEAR(DistancePoints(Figure(), "C", "D"), 4, 1e-9);
  Ouvrir(384, {0});
  EXPECT_TRUE(DroitesParalleles(Figure(), "A", "B", "D", "C"));
  Ouvrir(385, {9, 14});
  EXPECT_TRUE(PointsAlignes(Figure(), "C", "D", "E"));
  EXPECT_TRUE(PointsAlignes(Figure(), "A", "F", "E"));
  EXPECT_NEAR(DistancePoints(Figure(), "B", "C"), DistancePoints(Figure(), "B", "D"), 1e-9);
}

TEST_F(ProblemesCh09, ChaqueEssaiManqueCouteDeuxPoints) {
  for (int n : {380, 385}) {
    SCOPED_TRACE(n);
    Ouvrir(n, {0, 0});
    FauxPuisJuste({"1"}, {n == 380 ? "45" : "65"});
    // One miss then a right answer leaves 3 - 2 = 1 point in 380 and 5 - 2 = 3 in 385.
    EXPECT_EQ(Points(), c.baremeQuestion - 2);
  }
}

}  // namespace

// ---------------------------------------------------------------- constructions (386, 387)

namespace {

class ConstructionsCh09 : public ProblemesCh09 {
 protected:
  // Le rectangle de demi-diagonale r dont les diagonales font 28° avec les
  // côtés horizontaux, ses sommets pris à partir du rang premier.
  void Rectangle(double r, double angle = 28, int premier = 0) {
    // The corners are symmetric about the origin, so the diagonals always share their midpoint and
    // each measures 2r: r = 4 gives 8. A bad length or angle can thus be tested without a midpoint
    // fault.
    const double cx = r * CosDegres(angle), cy = r * SinDegres(angle);
    const std::pair<double, double> coins[] = {{-cx, -cy}, {-cx, cy}, {cx, cy}, {cx, -cy}};
    const char* noms[] = {"A", "B", "C", "D"};
    // The modulo keeps the corners in cyclic order whatever the starting rank: premier = 1 puts A
    // at the second corner and D at the first, so the sides stay sides.
    for (int k = 0; k < 4; ++k) DeplacerPoint(noms[k], coins[(k + premier) % 4].first, coins[(k + premier) % 4].second);
  }
};

TEST_F(ConstructionsCh09, Exo386MEstJusteQuandAMPartageLAngleEnA) {
  Ouvrir(386);
  EXPECT_EQ(Figure()->outils[1].genre, typeOutilRapporteur);
  EXPECT_TRUE(Figure()->outils[1].positionFixe);
  EXPECT_DOUBLE_EQ(Figure()->outils[1].rayon, 4.0);
  EXPECT_FALSE(Visible(Figure(), "D"));
  EXPECT_TRUE(Contient(TexteEnonce(), "le triangle DAM soit isocèle en D.\n"));
  // La position de départ : les quatre lignes d'explication.
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "Or les angles $3DAM$1 et $3MAB$1 n'ont pas la même mesure.\n"));
  EXPECT_TRUE(Contient(TexteSolution(), "DAM n'est pas isocèle en D.\n"));
  Modifier();
  // M glisse sur [DC], jamais sous le masque ni au-delà de C.
  DeplacerPoint("M", -8, 0);
  // The drag aims well past the left limit; M stops at reels[1] and keeps the height reels[2].
  EXPECT_NEAR(AbscisseObjet(Figure(), "M"), Figure()->reels[1], 1e-9);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(Figure(), "M"), Figure()->reels[2]);
  DeplacerPoint("M", 9, 4);
  EXPECT_NEAR(AbscisseObjet(Figure(), "M"), AbscisseObjet(Figure(), "C"), 1e-9);
  // DM = DA : les angles DAM et MAB valent 50°.
  DeplacerPoint("M", AbscisseObjet(Figure(), "D") + DistancePoints(Figure(), "D", "A"), Figure()->reels[2]);
  // With DM = DA, angles DAM and DMA are equal, and DMA equals MAB because (DC) is parallel to
  // (AB); AM therefore halves the angle at A.
  EXPECT_NEAR(MesurerAngle(Figure(), "D", "A", "M"), 50, 0.6);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 4);
  EXPECT_TRUE(Contient(TexteSolution(), "M doit donc être placé de façon que : $3DAM$1 = $3MAB$1.\n"));
  // A right answer uncovers D and removes the mark m1.
  EXPECT_TRUE(Visible(Figure(), "D"));
  EXPECT_FALSE(Visible(Figure(), "m1"));
}

struct TcasRectangle {
  const char* nom;
  // Half the diagonal, in figure units, then the angle in degrees between a diagonal and the
  // horizontal sides.
  double demiDiagonale, angle;
  int premier;
  const char* faute;  // nullptr : juste
};

TEST_F(ConstructionsCh09, Exo387JugeMilieuLongueurPuisAngle) {
  // Each faulty row breaks one condition only. Diagonals of 7.9 pass and 7.7 is refused, which
  // brackets the length tolerance around 8; the square has the right length but its angles are
  // 45°, not 28°.
  const TcasRectangle cas[] = {
      {"rectangle", 4, 28, 0, nullptr},
      {"sommets dans un autre ordre", 4, 28, 1, nullptr},
      {"diagonales de 7,9", 3.95, 28, 2, nullptr},
      {"diagonales de 7,7", 3.85, 28, 0, "Les diagonales du quadrilatère n'ont pas la même longueur 8."},
      {"carré", 4, 45, 0, "Aucun côté ne forme avec une diagonale un angle de 28°."},
  };
  for (const TcasRectangle& k : cas) {
    SCOPED_TRACE(k.nom);
    Ouvrir(387);
    EXPECT_EQ(Figure()->outils[2].genre, typeOutilRapporteur);
    EXPECT_DOUBLE_EQ(Figure()->outils[2].rayon, 4.6);
    EXPECT_TRUE(Figure()->outils[1].orientationFixe && Figure()->outils[2].positionFixe);
    Rectangle(k.demiDiagonale, k.angle, k.premier);
    Valider();
    EXPECT_EQ(Verdict(), k.faute ? resultatFaux : resultatJuste);
    EXPECT_EQ(Points(), k.faute ? 0 : 5);
    // The 124° comes from the triangle formed by a side and two half-diagonals: 180 - 2 * 28 =
    // 124.
    EXPECT_TRUE(Contient(TexteSolution(), k.faute ? k.faute : "Les diagonales forment un angle de 124°"));
  }
}

TEST_F(ConstructionsCh09, Exo387LeQuadrilatereDeDepartNAPasDeCentre) {
  Ouvrir(387);
  Valider();
  // Validated without moving anything: the midpoint fault is the one reported, together with its
  // advice.
  EXPECT_TRUE(Contient(TexteSolution(),
                       "Les diagonales du quadrilatère n'ont pas le même milieu, donc ce n'est pas un rectangle.\n"));
  EXPECT_TRUE(Contient(TexteSolution(), "Conseil : utiliser le centre du rapporteur comme le milieu des diagonales.\n"));
}

}  // namespace
