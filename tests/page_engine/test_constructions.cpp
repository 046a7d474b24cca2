// Constructions composées : les objets créés, leurs noms, leurs positions, et
// la construction qui suit ses points quand ils bougent.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "zone_de_test.h"

namespace {

using Pt = std::pair<double, double>;

// Looks an object up by name and hands back a reference into the zone, so a value read through it
// after PlacerPoint is the recalculated one. An absent name throws, which makes the running test
// fail with the name in the message instead of dereferencing a null pointer.
const Tobjet& O(const TzoneDeTest& z, const std::string& nom) {
  const Tobjet* o = Objet(z.zone, IndiceObjet(z.zone, nom));
  if (!o) throw std::runtime_error("pas d'objet " + nom);
  return *o;
}

// Vertices are stored from entry 1 to nbSommets. The entry after the last one, which repeats the
// first vertex to close the outline, is left out, so a square gives four points and not five.
std::vector<Pt> Sommets(const Tobjet& p) {
  std::vector<Pt> r;
  for (int k = 1; k <= p.nbSommets; ++k) r.push_back({p.xs[k], p.ys[k]});
  return r;
}

// The size check is an ASSERT so that a mismatch leaves this helper before the loop can index past
// the shorter list. The 1e-4 tolerance matches expected values written with four decimals, such as
// 2.0521.
void ExpectPoints(const std::vector<Pt>& lus, const std::vector<Pt>& attendus, const char* quoi) {
  ASSERT_EQ(lus.size(), attendus.size()) << quoi;
  for (std::size_t k = 0; k < lus.size(); ++k) {
    EXPECT_NEAR(lus[k].first, attendus[k].first, 1e-4) << quoi << " " << k;
    EXPECT_NEAR(lus[k].second, attendus[k].second, 1e-4) << quoi << " " << k;
  }
}

// Les noms donnés existent tous et sont cachés.
void ExpectCaches(const TzoneDeTest& z, const std::vector<std::string>& noms) {
  for (const auto& n : noms) {
    // ASSERT leaves the helper on a missing name, so the failure is reported here before O would
    // throw.
    ASSERT_NE(IndiceObjet(z.zone, n), 0) << n;
    EXPECT_FALSE(O(z, n).visible) << n;
  }
}

TEST(Constructions, AngleDroitQuiSuitSesCotes) {
  TzoneDeTest z;
  AjouterPoint(z.zone, "O", clNoir, 0, 0, 0, 0);
  AjouterPoint(z.zone, "A", clNoir, 3, 0, 0, 0);
  AjouterPoint(z.zone, "B", clNoir, 0, 2, 0, 0);
  AjouterAngleDroit(z.zone, "d", "O", "A", "B", 0.5, clRouge, 0);
  ExpectCaches(z, {"d_0", "d_1", "d_2", "d_3", "d_4"});
  EXPECT_TRUE(O(z, "d_0").etiquette.empty());
  const Tobjet& d = O(z, "d");
  EXPECT_EQ(d.genre, genrePolygone);
  EXPECT_TRUE(d.visible);
  EXPECT_EQ(d.couleur, clRouge);
  EXPECT_EQ(d.remplissage, 0);
  // The square starts at the vertex O and runs 0.5 towards A, then to the far corner, then back to
  // 0.5 along OB. Only the directions of A and B count, not their distances 3 and 2.
  ExpectPoints(Sommets(d), {{0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}}, "carré");
  // The direction of OB flips from (0, 1) to (0, -1), so the third and fourth corners go from y =
  // 0.5 to y = -0.5 while the first two stay put.
  PlacerPoint(z.zone, "B", 0, -2);  // le carré passe sous l'axe des abscisses
  ExpectPoints(Sommets(O(z, "d")), {{0, 0}, {0.5, 0}, {0.5, -0.5}, {0, -0.5}}, "après");

  AjouterAngleDroit(z.zone, "e", "O", "A", "B", 1, clNoir, 1);
  EXPECT_EQ(O(z, "e").remplissage, remplissagePlein);
  AjouterAngleDroit(z.zone, "f", "absent", "A", "B", 1, clNoir, 0);  // rien à construire : non dessiné
  // The polygon must still be created under its name, otherwise O would throw here; only its
  // undefined flag tells that the reference is missing.
  EXPECT_TRUE(O(z, "f").indefini);
}

TEST(Constructions, Rectangle) {
  TzoneDeTest z;
  AjouterRectangle(z.zone, "r", clBleu, 1, 2, 4, 5, remplissageHachuresMontantes);
  ExpectCaches(z, {"r_1", "r_2", "r_3", "r_4"});
  const Tobjet& r = O(z, "r");
  EXPECT_EQ(r.couleur, clBleu);
  EXPECT_EQ(r.remplissage, remplissageHachuresMontantes);
  // The arguments (1, 2) and (4, 5) are the lower left and upper right corners. The vertices start
  // at the upper left and turn clockwise with the y axis pointing up.
  ExpectPoints(Sommets(r), {{1, 5}, {4, 5}, {4, 2}, {1, 2}}, "coins");
}

TEST(Constructions, ReseauSurUnRepere) {
  {  // n = m = 1 : les quatre coins et quatre segments
    TzoneDeTest z;
    AjouterPoint(z.zone, "O", clNoir, 0, 0, 0, 0);
    AjouterPoint(z.zone, "I", clNoir, 2, 0, 0, 0);
    AjouterPoint(z.zone, "J", clNoir, 0, 1, 0, 0);
    AjouterReseau(z.zone, "g", "O", "I", "J", 1, 1, clVert);
    ExpectCaches(z, {"g_0_0", "g_1_0", "g_0_1", "g_1_1"});
    EXPECT_EQ(NomNoeud(1, 0), "g_1_0");
    // Three points of the frame, four nodes and four segments. With n = m = 1 every node lies on
    // the border, so none is left out.
    EXPECT_EQ(z.zone->nbObjets, 3 + 4 + 4);
    for (const char* s : {"[g_0_0g_0_1]", "[g_1_0g_1_1]", "[g_0_0g_1_0]", "[g_0_1g_1_1]"}) {
      ASSERT_NE(IndiceObjet(z.zone, s), 0) << s;
      EXPECT_EQ(O(z, s).couleur, clVert) << s;
    }
  }
  {  // n = 2, m = 3 : seuls les nœuds du bord ont un point ; le réseau suit son repère
    TzoneDeTest z;
    AjouterPoint(z.zone, "O", clNoir, 0, 0, 0, 0);
    AjouterPoint(z.zone, "A", clNoir, 1, 0, 0, 0);
    AjouterPoint(z.zone, "B", clNoir, 0, 1, 0, 0);
    AjouterReseau(z.zone, "g", "O", "A", "B", 2, 3, clNoir);
    // A 2 by 3 network has 3 × 4 = 12 nodes, of which 1 × 2 are interior, leaving 10 points. Its
    // lines are 3 in one direction and 4 in the other, hence 7 segments.
    EXPECT_EQ(z.zone->nbObjets, 3 + 10 + 7);
    EXPECT_EQ(IndiceObjet(z.zone, "g_1_1"), 0);
    const Tobjet& s = O(z, "[g_1_0g_1_3]");
    EXPECT_DOUBLE_EQ(s.xB, 1);
    EXPECT_DOUBLE_EQ(s.yB, 3);
    PlacerPoint(z.zone, "B", 1, 1);  // repère penché
    // Node (i, j) sits at O + i·OA + j·OB. With OB now (1, 1), node (1, 3) goes from (1, 3) to (1
    // + 3, 3) = (4, 3).
    EXPECT_DOUBLE_EQ(s.xB, 4);
    EXPECT_DOUBLE_EQ(s.yB, 3);
    const Tobjet& h = O(z, "[g_0_2g_2_2]");
    EXPECT_DOUBLE_EQ(h.xA, 2);
    EXPECT_DOUBLE_EQ(h.xB, 4);
  }
}

TEST(Constructions, GrilleDePointsLettres) {
  TzoneDeTest z;
  AjouterGrillePoints(z.zone);
  const std::string lettres = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  for (int k = 0; k < 25; ++k) {
    // Objects are numbered from 1 and the letters come first, so letter k is object k + 1. Five
    // letters fill a row from left to right, and rows go down: H is k = 7, column 2, row 1, so (0,
    // 2).
    const Tobjet& p = *Objet(z.zone, k + 1);
    EXPECT_EQ(p.nom.str(), lettres.substr(std::size_t(k), 1));
    EXPECT_DOUBLE_EQ(p.x, -4 + 2 * (k % 5)) << p.nom.str();
    EXPECT_DOUBLE_EQ(p.y, 4 - 2 * (k / 5)) << p.nom.str();
    EXPECT_EQ(p.epaisseur, 1);
    EXPECT_EQ(p.couleur, clNoir);
    EXPECT_TRUE(p.visible);
  }
  // Label offsets differ between the border and the inner points. B, C, D, V, W and X are not
  // covered by this table.
  const struct {
    const char* nom;
    double dx, dy;
  } etiquettes[] = {{"A", -0.5, -1.2}, {"E", -0.5, -1.2}, {"F", -1.5, -0.5}, {"G", -1.5, -1.2},
                    {"H", -1.6, -1.2}, {"I", 0.3, -1.2},  {"J", 0.3, -0.5},  {"K", -1.5, -0.5},
                    {"L", -1.5, -1.2}, {"M", -1.7, -1.2}, {"N", 0.3, -1.2},  {"O", 0.3, -0.5},
                    {"P", -1.5, -0.5}, {"Q", -1.5, 0},    {"R", -1.6, 0},    {"S", 0.3, 0},
                    {"T", 0.3, -0.5},  {"U", -0.5, 0.1},  {"Y", -0.5, 0.1}};
  for (const auto& e : etiquettes) {
    EXPECT_DOUBLE_EQ(O(z, e.nom).dxEtiquette, e.dx) << e.nom;
    EXPECT_DOUBLE_EQ(O(z, e.nom).dyEtiquette, e.dy) << e.nom;
  }
  // Les lignes grises du réseau « q1 » sur A, B, F : 16 nœuds du bord, 10 segments.
  EXPECT_EQ(z.zone->nbObjets, 25 + 16 + 10);
  // The network has A (-4, 4) as origin, with B and F as unit points, so its second index counts
  // downwards: node (0, 4) is 4 + 4 × (-2) = -4 in y.
  const Tobjet& bord = O(z, "[q1_0_4q1_4_4]");  // la ligne du bas, de U à Y
  EXPECT_EQ(bord.couleur, clArgent);
  EXPECT_DOUBLE_EQ(bord.xA, -4);
  EXPECT_DOUBLE_EQ(bord.yA, -4);
  EXPECT_DOUBLE_EQ(bord.xB, 4);
  EXPECT_DOUBLE_EQ(bord.yB, -4);
}

TEST(Constructions, ArcAutourDUnPoint) {
  TzoneDeTest z;
  AjouterPoint(z.zone, "O", clNoir, 0, 0, 0, 0);
  AjouterPoint(z.zone, "P", clNoir, 2, 0, 0, 0);
  AjouterArcAutour(z.zone, "a", "O", "P", 60);
  ExpectCaches(z, {"a_1", "a_2"});
  const Tobjet& a = O(z, "a");
  EXPECT_EQ(a.genre, genreArc);
  EXPECT_EQ(a.couleur, clArgent);
  EXPECT_EQ(a.styleTrait, styleTraitPlein);
  EXPECT_EQ(a.epaisseur, 1);
  EXPECT_NEAR(a.rayon, 2, 1e-12);
  // The 60° opening is split evenly around P. On the circle of radius 2 the ends fall at -30° and
  // +30°, that is (2 cos 30°, ∓1), and the lower end comes first.
  ExpectPoints({{a.xA, a.yA}, {a.xB, a.yB}}, {{std::sqrt(3.0), -1}, {std::sqrt(3.0), 1}}, "bouts");
}

TEST(Constructions, PiedDeLaPerpendiculaire) {
  TzoneDeTest z;
  AjouterPoint(z.zone, "O", clNoir, 0, 0, 0, 0);
  AjouterPoint(z.zone, "I", clNoir, 1, 1, 0, 0);
  AjouterDroite(z.zone, "O", "I", clNoir, 1, 1);
  AjouterPoint(z.zone, "P", clNoir, 2, 0, 0, 0);
  AjouterPiedPerpendiculaire(z.zone, "H", "(OI)", "P", 0.5, -1, clRouge);
  ExpectCaches(z, {"H_1"});
  // The foot is reached through a hidden reflection: P (2, 0) mirrored in the line y = x gives (0,
  // 2), and the midpoint of the two is the foot (1, 1). After the move, (0, 4) mirrors to (4, 0)
  // and the foot becomes (2, 2).
  ExpectPoints({{O(z, "H_1").x, O(z, "H_1").y}}, {{0, 2}}, "reflet");
  const Tobjet& h = O(z, "H");
  EXPECT_TRUE(h.visible);
  EXPECT_EQ(h.couleur, clRouge);
  EXPECT_DOUBLE_EQ(h.dxEtiquette, 0.5);
  EXPECT_DOUBLE_EQ(h.dyEtiquette, -1);
  ExpectPoints({{h.x, h.y}}, {{1, 1}}, "pied");
  PlacerPoint(z.zone, "P", 0, 4);
  ExpectPoints({{h.x, h.y}}, {{2, 2}}, "pied suivi");
}

TEST(Constructions, CodagesDeSegment) {
  // Marks are centred on the midpoint (2, 0), with ends 0.3 away. The single stroke leans at 80°
  // to [AB]: 0.3 cos 80° = 0.0521 and 0.3 sin 80° = 0.2954. The double one joins ends at ±80° and
  // their opposites into two parallel bars, and the cross uses 65°, giving 0.1268 and 0.2719.
  const struct {
    int type;
    std::vector<std::string> caches;
    std::vector<std::pair<std::string, std::vector<Pt>>> segments;
  } cas[] = {
      {codageSegmentSimple, {"c_4", "c_5"}, {{"[c_4c_5]", {{2.0521, 0.2954}, {1.9479, -0.2954}}}}},
      {codageSegmentDouble,
       {"c_4", "c_5", "c_6", "c_7"},
       {{"[c_4c_7]", {{2.0521, 0.2954}, {2.0521, -0.2954}}}, {"[c_5c_6]", {{1.9479, -0.2954}, {1.9479, 0.2954}}}}},
      {codageSegmentCroix,
       {"c_4", "c_5", "c_6", "c_7"},
       {{"[c_4c_5]", {{2.1268, 0.2719}, {1.8732, -0.2719}}}, {"[c_7c_6]", {{2.1268, -0.2719}, {1.8732, 0.2719}}}}},
      {3, {}, {}},  // un autre type : les seuls points cachés du milieu
  };
  for (const auto& k : cas) {
    TzoneDeTest z;
    AjouterPoint(z.zone, "A", clNoir, 0, 0, 0, 0);
    AjouterPoint(z.zone, "B", clNoir, 4, 0, 0, 0);
    AjouterCodageSegment(z.zone, "c", "A", "B", 0.3, clBleu, k.type);
    ExpectCaches(z, {"c_0", "c_1", "c_2", "c_3"});
    ExpectCaches(z, k.caches);
    // Counts A and B, the four points c_0 to c_3, then the ends and strokes of the type: 9 objects
    // for a single stroke, 12 for a double one or a cross, and 6 for type 3, which draws nothing.
    EXPECT_EQ(z.zone->nbObjets, int(2 + 4 + k.caches.size() + k.segments.size())) << k.type;
    for (const auto& [nom, bouts] : k.segments) {
      const Tobjet& s = O(z, nom);
      EXPECT_EQ(s.couleur, clBleu);
      EXPECT_TRUE(s.visible);
      ExpectPoints({{s.xA, s.yA}, {s.xB, s.yB}}, bouts, nom.c_str());
    }
  }
  // Le trait suit le segment : [AB] vertical, le trait devient presque horizontal.
  TzoneDeTest z;
  AjouterPoint(z.zone, "A", clNoir, 0, 0, 0, 0);
  AjouterPoint(z.zone, "B", clNoir, 4, 0, 0, 0);
  AjouterCodageSegment(z.zone, "c", "A", "B", 0.3, clBleu, codageSegmentSimple);
  PlacerPoint(z.zone, "B", 0, 4);
  const Tobjet& s = O(z, "[c_4c_5]");
  // Turning [AB] by 90° puts the midpoint at (0, 2) and turns the offset (0.0521, 0.2954) into
  // (-0.2954, 0.0521), hence the first end (-0.2954, 2.0521).
  ExpectPoints({{s.xA, s.yA}, {s.xB, s.yB}}, {{-0.2954, 2.0521}, {0.2954, 1.9479}}, "suivi");
}

TEST(Constructions, CodagesDAngle) {
  TzoneDeTest z;
  AjouterPoint(z.zone, "S", clNoir, 0, 0, 0, 0);
  AjouterPoint(z.zone, "A", clNoir, 3, 0, 0, 0);
  AjouterPoint(z.zone, "B", clNoir, 0, 3, 0, 0);
  AjouterCodageAngle(z.zone, "s", "S", "A", "B", 1, clRouge, codageAngleSecteur);
  AjouterCodageAngle(z.zone, "a", "S", "A", "B", 1, clRouge, codageAngleArc);
  AjouterCodageAngle(z.zone, "d", "S", "A", "B", 1, clRouge, codageAngleDoubleArc);
  ExpectCaches(z, {"s_0", "s_1", "s_2", "s_3", "d_12", "d_22", "d_32"});
  EXPECT_EQ(O(z, "s").remplissage, remplissagePlein);
  EXPECT_EQ(O(z, "a").remplissage, 0);
  // The second arc, whose name ends in _42, belongs to the double arc alone; the single arc must
  // not create it.
  EXPECT_EQ(IndiceObjet(z.zone, "a_42"), 0);
  const Tobjet& d = O(z, "d");
  const Tobjet& d2 = O(z, "d_42");
  EXPECT_NEAR(d.rayon, 1, 1e-12);
  EXPECT_NEAR(d2.rayon, 1.3, 1e-12);
  EXPECT_EQ(d2.couleur, clRouge);
  // Both arcs start on the side of A and end on the side of B, at distances 1 and 1.3 from S,
  // whatever the length 3 of the sides.
  ExpectPoints({{d.xA, d.yA}, {d.xB, d.yB}, {d2.xA, d2.yA}, {d2.xB, d2.yB}}, {{1, 0}, {0, 1}, {1.3, 0}, {0, 1.3}},
               "bouts");
}

TEST(Constructions, PointDeLEspace) {
  TzoneDeTest z;
  AjouterPointEspace(z.zone, "M", clBleu, 1, 2, 3, 0.5, 0.5);
  const Tobjet& m = O(z, "M");
  // The depth coordinate is drawn as a shift towards the lower left: the plane position is (y -
  // fuiteX·x, z - fuiteY·x). For (1, 2, 3), a factor of 0.4 on both axes gives (1.6, 2.6).
  EXPECT_DOUBLE_EQ(m.x, 1.6);
  EXPECT_DOUBLE_EQ(m.y, 2.6);
  EXPECT_EQ(m.epaisseur, 1);
  EXPECT_EQ(m.etiquette.str(), "M");
  EXPECT_DOUBLE_EQ(m.dxEtiquette, 0.5);
  // The factors belong to the zone and are read when a point is added. With 0.5 and 0.25, the
  // point (2, 0, 0) lands at (-0.5 × 2, -0.25 × 2) = (-1, -0.5).
  z.zone->fuiteX = 0.5;
  z.zone->fuiteY = 0.25;
  AjouterPointEspace(z.zone, "N", clBleu, 2, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(O(z, "N").x, -1);
  EXPECT_DOUBLE_EQ(O(z, "N").y, -0.5);
}

TEST(Constructions, DemiPlans) {
  // The boundary value 1 is a y for the lower and upper half-planes and an x for the left and
  // right ones. The polygon begins with the two ends of the boundary and closes on the side at
  // ±15.
  const struct {
    int type;
    std::vector<Pt> coins;
  } cas[] = {
      {demiPlanBas, {{-15, 1}, {15, 1}, {15, -15}, {-15, -15}}},
      {demiPlanDroite, {{1, 15}, {1, -15}, {15, -15}, {15, 15}}},
      {demiPlanGauche, {{1, 15}, {1, -15}, {-15, -15}, {-15, 15}}},
      {demiPlanHaut, {{-15, 1}, {15, 1}, {15, 15}, {-15, 15}}},
  };
  for (const auto& k : cas) {
    TzoneDeTest z;
    AjouterDemiPlan(z.zone, "h", k.type, 1, clJaune);
    const Tobjet& h = O(z, "h");
    EXPECT_EQ(h.remplissage, remplissagePlein);
    EXPECT_EQ(h.couleur, clJaune);
    ExpectPoints(Sommets(h), k.coins, "coins");
    EXPECT_TRUE(O(z, "h1").visible);  // des points ordinaires, loin hors de la vue
    EXPECT_EQ(O(z, "h4").etiquette.str(), "h4");
  }
  TzoneDeTest z;
  // A type outside the four known ones must create nothing at all, not even the corner points.
  for (int type : {0, 5, -1}) AjouterDemiPlan(z.zone, "h", type, 1, clJaune);
  EXPECT_EQ(z.zone->nbObjets, 0);
}

// Une zone pleine refuse ce qui ne tient plus, sans cacher un objet plus ancien.
TEST(Constructions, ZonePleineOuAbsente) {
  TzoneDeTest z;
  AjouterPoint(z.zone, "O", clNoir, 0, 0, 0, 0);
  AjouterPoint(z.zone, "A", clNoir, 1, 0, 0, 0);
  AjouterPoint(z.zone, "B", clNoir, 0, 1, 0, 0);
  while (z.zone->nbObjets < nbMaxObjets - 1) z.Point("p", 0, 0);
  // One place is left, and the first hidden point d_0 takes it. The rest of this construction and
  // the four that follow are refused.
  AjouterAngleDroit(z.zone, "d", "O", "A", "B", 0.5, clRouge, 1);
  AjouterCodageSegment(z.zone, "c", "A", "B", 0.3, clRouge, codageSegmentDouble);
  AjouterCodageAngle(z.zone, "e", "O", "A", "B", 1, clRouge, codageAngleSecteur);
  AjouterReseau(z.zone, "g", "O", "A", "B", 2, 2, clNoir);
  AjouterDemiPlan(z.zone, "h", demiPlanBas, 0, clRouge);
  EXPECT_EQ(z.zone->nbObjets, nbMaxObjets);
  EXPECT_FALSE(Objet(z.zone, nbMaxObjets)->visible);  // d_0, caché
  // A helper that hid the last object after a refused creation, without checking that it was its
  // own, would show up here. The last index is excluded because d_0 is rightly hidden.
  for (int i = 1; i < nbMaxObjets; ++i) ASSERT_TRUE(Objet(z.zone, i)->visible) << i;

  // With a null zone there is no result to compare: these calls only have to return without
  // crashing.
  AjouterAngleDroit(nullptr, "d", "O", "A", "B", 0.5, clRouge, 1);
  AjouterRectangle(nullptr, "r", clNoir, 0, 0, 1, 1, 1);
  AjouterReseau(nullptr, "g", "O", "A", "B", 1, 1, clNoir);
  AjouterArcAutour(nullptr, "a", "O", "A", 30);
  AjouterPiedPerpendiculaire(nullptr, "H", "(OA)", "B", 0, 0, clNoir);
  AjouterCodageSegment(nullptr, "c", "A", "B", 1, clNoir, 1);
  AjouterCodageAngle(nullptr, "e", "O", "A", "B", 1, clNoir, 2);
  AjouterPointEspace(nullptr, "M", clNoir, 1, 2, 3, 0, 0);
  AjouterGrillePoints(nullptr);
  AjouterDemiPlan(nullptr, "h", 1, 0, clNoir);
}

}  // namespace
