// Mesures et tests sur les points nommés, que lisent les vérifications des constructions.
#include <gtest/gtest.h>

#include <cmath>

#include "zone_de_test.h"

namespace {

// Trois points A, O, B (et un quatrième D) posés dans une zone.
struct Tpoints : TzoneDeTest {
  // The base class has already created the zone when this body runs. The points take indices 1 to
  // 4 in the order A, O, B, D, and D falls on the origin when it is not given.
  Tpoints(double ax, double ay, double ox, double oy, double bx, double by, double dx = 0, double dy = 0) {
    Point("A", ax, ay);
    Point("O", ox, oy);
    Point("B", bx, by);
    Point("D", dx, dy);
  }
};

// MesurerAngle gives the unsigned angle at the middle point, from 0 to 180. MesurerAngleOriente
// turns from the first point to the last, counterclockwise positive, so swapping them changes 90
// into -90. A side of zero length has no direction and gives 0.
TEST(Mesures, Angles) {
  struct Cas {
    const char* nom;
    double ax, ay, ox, oy, bx, by;
    double angle, oriente;
  };
  const Cas cas[] = {
      {"droit direct", 1, 0, 0, 0, 0, 1, 90, 90},
      {"droit indirect", 0, 1, 0, 0, 1, 0, 90, -90},
      {"plat", 1, 0, 0, 0, -1, 0, 180, -180},
      {"nul", 2, 2, 1, 1, 3, 3, 0, 0},
      {"hors de l'origine", 3, 1, 1, 1, 2, 2, 45, 45},
      {"A sur le sommet", 1, 1, 1, 1, 5, 2, 0, 0},
      {"B sur le sommet", 4, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Tpoints t(c.ax, c.ay, c.ox, c.oy, c.bx, c.by);
    EXPECT_NEAR(MesurerAngle(t.zone, "A", "O", "B"), c.angle, 1e-9);
    EXPECT_NEAR(MesurerAngleOriente(t.zone, "A", "O", "B"), c.oriente, 1e-9);
  }
  // Des points opposés dont le cosinus calculé vaut -1.0000000000000002 : 180, jamais NaN.
  Tpoints t(1.5, 2.9, 0, 0, -0.9, -1.74);
  // B is -0.6 times A, so the angle is flat. An arc cosine of a value just below -1 is NaN, so the
  // cosine has to be brought back into [-1, 1] first.
  EXPECT_DOUBLE_EQ(MesurerAngle(t.zone, "A", "O", "B"), 180);
  EXPECT_DOUBLE_EQ(std::fabs(MesurerAngleOriente(t.zone, "A", "O", "B")), 180);
  // Un nom absent se lit comme l'origine.
  Tpoints u(1, 0, 5, 5, 0, 1);
  // O is placed at (5, 5) to tell the two readings apart: seen from the origin A and B are 90
  // degrees apart, seen from O only about 12.7.
  EXPECT_NEAR(MesurerAngle(u.zone, "A", "Z", "B"), 90, 1e-9);
}

TEST(Mesures, DistancesEtEcarts) {
  Tpoints t(0, 0, 3, 4, 6, 0, 2, 7);
  EXPECT_DOUBLE_EQ(DistancePoints(t.zone, "A", "O"), 5);
  EXPECT_DOUBLE_EQ(DistancePoints(t.zone, "A", "Z"), 0);
  EXPECT_DOUBLE_EQ(EcartPointDroite(t.zone, "O", "A", "B"), 4);
  // D lies above the line, which is now taken from B to A: the distance stays positive whichever
  // way the line runs.
  EXPECT_DOUBLE_EQ(EcartPointDroite(t.zone, "D", "B", "A"), 7);
  EXPECT_DOUBLE_EQ(EcartPointDroite(t.zone, "O", "A", "A"), 0);  // droite sans direction
}

// The alignment tolerance applies to the cross product, not to a distance, so it tightens as the
// first two points move apart. With A and O 10 units apart, an offset of 0.0009 gives 0.009 and
// passes, while 0.002 gives 0.02 and fails. The third point may lie outside the segment, as at x =
// -20.
TEST(Mesures, PointsAlignesEtProches) {
  struct Cas {
    double cx, cy;
    bool alignes;
  };
  // Produit vectoriel brut : 10 x cy, comparé à 0,01.
  for (const Cas& c : {Cas{5, 0.0009, true}, Cas{5, 0.002, false}, Cas{-20, -0.0009, true}, Cas{5, -0.002, false}}) {
    SCOPED_TRACE(c.cy);
    Tpoints t(0, 0, 10, 0, c.cx, c.cy);
    EXPECT_EQ(PointsAlignes(t.zone, "A", "O", "B"), c.alignes);
  }
  struct CasProches {
    double x, y;
    bool proches;
  };
  // Each axis is compared on its own with a strict limit of 0.15. The offset (0.14, -0.14) is
  // close although its length is about 0.198, and exactly 0.15 is already too far.
  for (const CasProches& c : {CasProches{0.14, -0.14, true}, CasProches{0.15, 0, false},
                              CasProches{0, -0.15, false}, CasProches{-0.1499, 0.1499, true}}) {
    SCOPED_TRACE(c.x);
    Tpoints t(0, 0, c.x, c.y, 0, 0);
    EXPECT_EQ(PointsProches(t.zone, "A", "O"), c.proches);
  }
  Tpoints t(1, 1, 1 + 5e-10, 1 - 5e-10, 1 + 2e-9, 1);
  EXPECT_TRUE(PointsConfondus(t.zone, "A", "O"));
  EXPECT_FALSE(PointsConfondus(t.zone, "A", "B"));
}

// AO is (2, 1) and DE is (4, 2): the cross product is 0, so they are parallel, and the scalar
// product is 10, so they point the same way. Reversing DE gives -10, which keeps the lines
// parallel but not the direction. DF is (2, 0.5), with a cross product of -1.
TEST(Mesures, DroitesSegmentsSensEtTriangles) {
  Tpoints t(0, 0, 2, 1, 4, 2, -1, 5);
  t.Point("E", 3, 7);
  t.Point("F", 1, 5.5);
  EXPECT_TRUE(DroitesParalleles(t.zone, "A", "O", "D", "E"));
  EXPECT_TRUE(DroitesParalleles(t.zone, "A", "O", "E", "D"));
  EXPECT_FALSE(DroitesParalleles(t.zone, "A", "O", "D", "F"));

  EXPECT_TRUE(MemeSegment(t.zone, "A", "O", "A", "O"));
  EXPECT_TRUE(MemeSegment(t.zone, "A", "O", "O", "A"));
  EXPECT_FALSE(MemeSegment(t.zone, "A", "O", "A", "B"));
  EXPECT_FALSE(MemeSegment(t.zone, "A", "O", "B", "D"));

  EXPECT_TRUE(MemeSens(t.zone, "A", "O", "D", "E"));
  EXPECT_FALSE(MemeSens(t.zone, "A", "O", "E", "D"));
  EXPECT_FALSE(MemeSens(t.zone, "A", "O", "D", "D"));  // produit scalaire nul

  EXPECT_TRUE(VraiTriangle(t.zone, "A", "O", "D"));
  EXPECT_FALSE(VraiTriangle(t.zone, "A", "O", "B"));  // alignés
  EXPECT_FALSE(VraiTriangle(t.zone, "A", "A", "D"));  // deux sommets confondus
}

// Polygones sur les points d'une même zone : sommets donnés par leurs noms.
struct Tpolygones : TzoneDeTest {
  Tpolygones() {
    Point("A", 0, 0);
    Point("B", 4, 0);
    Point("C", 4, 3);
    Point("D", 0, 3);
    Point("E", 9, 9);
  }
  // Vertices are stored from index 1, hence the increment before the write. The points must
  // already exist, since a missing name would store index 0, and Calculer works on the last object
  // added, which has to be this polygon.
  void Polygone(const std::string& nom, std::initializer_list<const char*> sommets) {
    Tobjet& p = Ajouter(nom, genrePolygone);
    for (const char* s : sommets) p.sommets[++p.nbSommets] = I(s);
    Calculer();
  }
};

// Two polygons are the same when one list of vertices becomes the other by changing the starting
// point, the direction, or both: CDAB read backwards is BADC. ACBD has the same four vertices but
// joins A to C, so it differs. Repeating A at the end makes five vertices, which no longer match
// four. A missing name or an object that is a point gives false, even when compared with itself.
TEST(Mesures, MemePolygone) {
  Tpolygones t;
  t.Polygone("ABCD", {"A", "B", "C", "D"});
  t.Polygone("CDAB", {"C", "D", "A", "B"});
  t.Polygone("ADCB", {"A", "D", "C", "B"});
  t.Polygone("BADC", {"B", "A", "D", "C"});
  t.Polygone("ACBD", {"A", "C", "B", "D"});
  t.Polygone("ABCE", {"A", "B", "C", "E"});
  t.Polygone("ABC", {"A", "B", "C"});
  t.Polygone("ABCDA", {"A", "B", "C", "D", "A"});
  struct Cas {
    const char *p, *q;
    bool meme;
  };
  const Cas cas[] = {
      {"ABCD", "ABCD", true},  {"ABCD", "CDAB", true},   {"ABCD", "ADCB", true},  {"CDAB", "BADC", true},
      {"ABCD", "ACBD", false}, {"ABCD", "ABCE", false},  {"ABCD", "ABC", false},  {"ABC", "ABCD", false},
      {"ABCD", "Z", false},    {"Z", "Z", false},        {"ABCD", "A", false},    {"ABCDA", "ABCD", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.p) + " / " + c.q);
    EXPECT_EQ(MemePolygone(t.zone, c.p, c.q), c.meme);
  }
}

}  // namespace
