// Les créateurs de points, de points dépendants, de lignes et de polygones, et
// la liste des aimants.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "zone_de_test.h"

namespace {

// Differs from the default black, so a creator that dropped its colour argument would be noticed.
constexpr TCouleur bleu{0xFF0000};

// Objects are numbered from 1, so the count is also the index of the newest one. It is worked out
// again at each call: after another creation, the same expression gives another object.
Tobjet& Dernier(TzoneDeTest& t) { return *Objet(t.zone, t.zone->nbObjets); }
// If two objects share the name, this gives the first one, not the latest.
Tobjet& Nomme(TzoneDeTest& t, const std::string& nom) { return *Objet(t.zone, t.I(nom)); }

// Chaque créateur de point range ses arguments à leur place ; seuls le point
// libre, le curseur et le point de grille sont déplaçables (un point neuf de
// genre 1 l'est par défaut : le créateur le fixe).
TEST(Createurs, PointsRangentLeursArguments) {
  // The creators have different signatures, so each row wraps its call in a function that takes
  // only the zone. The numbers 1, 2, 0.5 and -1 differ from one another: two arguments stored in
  // each other's place would show.
  struct Cas {
    const char* quoi;
    std::function<void(Tzone*)> creer;
    int genre;
    bool deplacable;
    const char* etiquette;
    int epaisseur;
    double x, y, dx, dy;
  };
  const Cas cas[] = {
      {"complet", [](Tzone* z) { AjouterPointComplet(z, "P", "lab", 1, 2, 0.5, -1, bleu, 3); }, genrePoint,
       false, "lab", 3, 1, 2, 0.5, -1},
      {"point", [](Tzone* z) { AjouterPoint(z, "P", bleu, 1, 2, 0.5, -1); }, genrePoint, false, "P", 5, 1, 2,
       0.5, -1},
      {"libre", [](Tzone* z) { AjouterPointLibre(z, "P", bleu, 1, 2); }, genrePoint, true, "P", 5, 1, 2, 0, 0},
      {"sans étiquette", [](Tzone* z) { AjouterPointSansEtiquette(z, "P", bleu, 1, 2); }, genrePoint, false, "",
       5, 1, 2, 0, 0},
      {"petit", [](Tzone* z) { AjouterPetitPoint(z, "P", bleu, 1, 2, 0.5, -1); }, genrePoint, false, "P", 1, 1,
       2, 0.5, -1},
      // Curseur et point de grille restent où on les pose, hors de leurs pas.
      {"curseur", [](Tzone* z) { AjouterCurseur(z, "P", bleu, 1.3, 2, -4, 4, 1, 0.5, -1); }, genreCurseur,
       true, "P", 5, 1.3, 2, 0.5, -1},
      {"grille",
       [](Tzone* z) { AjouterPointGrille(z, "P", bleu, 1.3, 2.2, -3, 3, 0.5, -2, 2, 0.25, 0.5, -1); },
       genrePointGrille, true, "P", 5, 1.3, 2.2, 0.5, -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    TzoneDeTest t;
    c.creer(t.zone);
    // Has to stop the test here: with an empty zone, Dernier would ask for object 0.
    ASSERT_EQ(t.zone->nbObjets, 1);
    const Tobjet& o = Dernier(t);
    EXPECT_EQ(o.genre, c.genre);
    EXPECT_EQ(o.classe, classePoint);
    EXPECT_EQ(o.nom, "P");
    EXPECT_EQ(o.deplacable, c.deplacable);
    EXPECT_EQ(o.etiquette, c.etiquette);
    // Only the first row passes a thickness, 3. The others expect what the creator sets by itself:
    // 1 for the small point, 5 for the rest.
    EXPECT_EQ(o.epaisseur, c.epaisseur);
    EXPECT_EQ(o.taillePolice, 11);
    EXPECT_EQ(o.couleur, bleu);
    EXPECT_DOUBLE_EQ(o.x, c.x);
    EXPECT_DOUBLE_EQ(o.y, c.y);
    EXPECT_DOUBLE_EQ(o.dxEtiquette, c.dx);
    EXPECT_DOUBLE_EQ(o.dyEtiquette, c.dy);
    EXPECT_FALSE(o.indefini);
    EXPECT_TRUE(o.visible);
  }
}

TEST(Createurs, BornesDuCurseurEtDuPointDeGrille) {
  TzoneDeTest t;
  AjouterCurseur(t.zone, "C", bleu, 0, 1, -4, 4, 0.5, 0, 0);
  // The order is minimum, maximum, step along x, then the same along y. The two steps differ
  // widely, 0.5 and 0.001, so swapping them would show, and so would rounding the small one.
  AjouterPointGrille(t.zone, "G", bleu, 0, 0, -3, 3, 0.5, -2, 2, 0.001, 0, 0);
  const Tobjet& c = Nomme(t, "C");
  EXPECT_DOUBLE_EQ(c.min, -4);
  EXPECT_DOUBLE_EQ(c.max, 4);
  EXPECT_DOUBLE_EQ(c.pas, 0.5);
  const Tobjet& g = Nomme(t, "G");
  EXPECT_DOUBLE_EQ(g.xMin, -3);
  EXPECT_DOUBLE_EQ(g.xMax, 3);
  EXPECT_DOUBLE_EQ(g.pasX, 0.5);
  EXPECT_DOUBLE_EQ(g.yMin, -2);
  EXPECT_DOUBLE_EQ(g.yMax, 2);
  EXPECT_DOUBLE_EQ(g.pasY, 0.001);
}

// Une étiquette garde 120 caractères, le nom 20.
TEST(Createurs, NomCoupeA20EtiquetteA120) {
  TzoneDeTest t;
  // This prefix has 23 characters and "XY" brings it to 25, so the name stops at
  // "Point_au_nom_bien_lo". The label is taken from the full text, before the name is cut.
  const std::string long25 = "Point_au_nom_bien_long_";
  AjouterPoint(t.zone, long25 + "XY", bleu, 0, 0, 0, 0);
  EXPECT_EQ(Dernier(t).nom, (long25 + "XY").substr(0, 20));
  EXPECT_EQ(Dernier(t).etiquette, long25 + "XY");
  AjouterPointComplet(t.zone, "Q", std::string(200, 'e'), 0, 0, 0, 0, clNoir, 5);
  EXPECT_EQ(Dernier(t).etiquette.size(), 120u);
}

// La figure de base des points construits : A (0, 0), B (4, 2), O (0, 0),
// I (1, 0), J (0, 1).
struct Figure : TzoneDeTest {
  // The order fixes the indices: A is 1, B is 2, up to J at 5, and what a test creates starts at
  // 6. A and O share the same place but remain two objects.
  Figure() {
    AjouterPoint(zone, "A", clNoir, 0, 0, 0, 0);
    AjouterPoint(zone, "B", clNoir, 4, 2, 0, 0);
    AjouterPoint(zone, "O", clNoir, 0, 0, 0, 0);
    AjouterPoint(zone, "I", clNoir, 1, 0, 0, 0);
    AjouterPoint(zone, "J", clNoir, 0, 1, 0, 0);
  }
};

TEST(Createurs, PointsConstruitsALeurPlace) {
  struct Cas {
    const char* quoi;
    std::function<void(Tzone*)> creer;
    int genre;
    double x, y;
  };
  // The first three rows share one genre and match A + k (B - A): k = 0.5 gives (2, 1), k = -1
  // gives (-4, -2), k = 0.25 gives (1, 0.5). The next three match O plus multiples of the two
  // other vectors: 1 and 1 for the fourth vertex, one third each for the centre of gravity, hence
  // (0 + 1 + 4) / 3 and (0 + 0 + 2) / 3.
  const Cas cas[] = {
      {"milieu", [](Tzone* z) { AjouterMilieu(z, "M", "A", "B", 0, 0, bleu); }, genrePointSurDroite, 2, 1},
      // L'image de B par la symétrie de centre A.
      {"symétrique central", [](Tzone* z) { AjouterSymetriqueCentral(z, "M", "A", "B", 0, 0, bleu); },
       genrePointSurDroite, -4, -2},
      {"sur droite", [](Tzone* z) { AjouterPointSurDroite(z, "M", "A", "B", 0.25, 0, 0, bleu); },
       genrePointSurDroite, 1, 0.5},
      {"quatrième sommet", [](Tzone* z) { AjouterQuatriemeSommet(z, "M", "O", "I", "J", 0, 0, bleu); },
       genrePointRepere, 1, 1},
      {"centre de gravité", [](Tzone* z) { AjouterCentreGravite(z, "M", "O", "I", "B", 0, 0, bleu); },
       genrePointRepere, 5.0 / 3, 2.0 / 3},
      {"repère", [](Tzone* z) { AjouterPointRepere(z, "M", "O", "I", "J", 2, -3, 0, 0, bleu); },
       genrePointRepere, 2, -3},
      {"rotation", [](Tzone* z) { AjouterRotation(z, "M", "O", "I", 90, 0, 0, bleu); }, genreRotation, 0, 1},
      {"similitude", [](Tzone* z) { AjouterSimilitude(z, "M", "O", "I", 90, 3, 0, 0, bleu); },
       genreSimilitude, 0, 3},
      // Sur [OI), à la distance AB = √20 de O.
      {"report", [](Tzone* z) { ReporterLongueur(z, "M", "O", "I", "A", "B", 0, 0, bleu); }, genreReport,
       std::sqrt(20.0), 0},
      {"intersection",
       [](Tzone* z) {
         // Both lines must exist before the point, which finds them by their automatic names. On y
         // = x / 2 and x + y = 1, the common point is x = 2/3, y = 1/3.
         AjouterDroite(z, "O", "B", clNoir, 1, 1);
         AjouterDroite(z, "I", "J", clNoir, 1, 1);
         AjouterIntersection(z, "M", "(OB)", "(IJ)", 0, 0, bleu);
       },
       genreIntersection, 2.0 / 3, 1.0 / 3},
      {"symétrique axial",
       [](Tzone* z) {
         // The axis is the line x = 0, so B (4, 2) goes to (-4, 2).
         AjouterDroite(z, "O", "J", clNoir, 1, 1);
         AjouterSymetriqueAxial(z, "M", "(OJ)", "B", 0, 0, bleu);
       },
       genreSymetriqueAxial, -4, 2},
      // Cercles de centres (0, 0) et (4, 0), de rayons 5 et 3 : le point à gauche.
      {"cercles",
       [](Tzone* z) {
         // The radii come from the points: 5 from O to C1, 3 from C2 to P2. The common abscissa is
         // (25 - 9 + 16) / 8 = 4 and the ordinates are 3 and -3; the first is expected.
         AjouterPoint(z, "C1", clNoir, 0, 5, 0, 0);
         AjouterPoint(z, "C2", clNoir, 4, 0, 0, 0);
         AjouterPoint(z, "P2", clNoir, 4, 3, 0, 0);
         AjouterCercle(z, "k1", "O", "C1", clNoir, 1, 1);
         AjouterCercle(z, "k2", "C2", "P2", clNoir, 1, 1);
         AjouterIntersectionCercles(z, "M", "k1", "k2", 0, 0, bleu);
       },
       genreIntersectionCercles, 4, 3},
      // La droite (JO) va vers le bas : le point le plus loin dans ce sens.
      {"droite et cercle",
       [](Tzone* z) {
         // The radius is OB = √20. The order of the two names gives the line its direction: from J
         // (0, 1) to O (0, 0) it goes down, hence the ordinate -√20.
         AjouterCercle(z, "k", "O", "B", clNoir, 1, 1);
         AjouterDroite(z, "J", "O", clNoir, 1, 1);
         AjouterIntersectionDroiteCercle(z, "M", "(JO)", "k", 0, 0, bleu);
       },
       genreIntersectionDroiteCercle, 0, -std::sqrt(20.0)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Each case needs its own figure: several of them add lines, circles or a point M under names
    // that other cases use too.
    Figure t;
    c.creer(t.zone);
    // Some cases create lines, points or circles first, so M has to be the last object created in
    // each of them.
    const Tobjet& m = Dernier(t);
    EXPECT_EQ(m.nom, "M");
    EXPECT_EQ(m.genre, c.genre);
    EXPECT_FALSE(m.indefini);
    EXPECT_FALSE(m.deplacable);
    EXPECT_EQ(m.couleur, bleu);
    EXPECT_EQ(m.etiquette, "M");
    EXPECT_EQ(m.epaisseur, 5);
    // A tolerance is needed because several results go through square roots, sines or thirds,
    // which are not exact in floating point.
    EXPECT_NEAR(m.x, c.x, 1e-12);
    EXPECT_NEAR(m.y, c.y, 1e-12);
  }
}

// Un point construit suit les points dont il dépend.
TEST(Createurs, PointConstruitSuitSesPoints) {
  Figure t;
  AjouterMilieu(t.zone, "M", "A", "B", 0.5, -1, bleu);
  EXPECT_DOUBLE_EQ(Dernier(t).dxEtiquette, 0.5);
  EXPECT_DOUBLE_EQ(Dernier(t).dyEtiquette, -1);
  // Nothing asks for a new calculation: moving B is enough. The midpoint of A (0, 0) and B (6, -2)
  // is then (3, -1).
  PlacerPoint(t.zone, "B", 6, -2);
  EXPECT_DOUBLE_EQ(AbscisseObjet(t.zone, "M"), 3);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(t.zone, "M"), -1);
}

TEST(Createurs, PointTournantDeplacable) {
  Figure t;
  // After the two points come the lowest angle, the highest, the step and the starting angle. At
  // 90° around O, I (1, 0) comes to (0, 1), up to rounding, since the cosine of π/2 is not exactly
  // 0 in floating point.
  AjouterPointTournant(t.zone, "T", "O", "I", -90, 180, 15, 90, 0, 0, bleu);
  const Tobjet& o = Dernier(t);
  EXPECT_EQ(o.genre, genrePointTournant);
  EXPECT_TRUE(o.deplacable);
  EXPECT_DOUBLE_EQ(o.angleMin, -90);
  EXPECT_DOUBLE_EQ(o.angleMax, 180);
  EXPECT_DOUBLE_EQ(o.pas, 15);
  EXPECT_DOUBLE_EQ(o.angle, 90);
  EXPECT_NEAR(o.x, 0, 1e-12);
  EXPECT_NEAR(o.y, 1, 1e-12);
}

TEST(Createurs, MesuresSansCarre) {
  Figure t;
  AjouterPoint(t.zone, "C", clNoir, 3, 4, 0, 0);
  // OC is the hypotenuse of a 3-4-5 triangle, so the label is "5", with no decimal part. The
  // measure sits at the midpoint of [OC], (1.5, 2).
  AjouterMesureLongueur(t.zone, "l", "O", "C", 1, 0, 0, bleu);
  const Tobjet& l = Dernier(t);
  EXPECT_EQ(l.genre, genreMesureLongueur);
  EXPECT_EQ(l.epaisseur, 0);
  EXPECT_EQ(l.etiquette, "5");
  EXPECT_DOUBLE_EQ(l.x, 1.5);
  EXPECT_DOUBLE_EQ(l.y, 2);
  AjouterMesureAngle(t.zone, "a", "O", "I", "J", 0, 0, 0, bleu);
  const Tobjet& a = Dernier(t);
  EXPECT_EQ(a.genre, genreMesureAngle);
  EXPECT_EQ(a.epaisseur, 0);
  EXPECT_EQ(a.etiquette, "90°");
  EXPECT_DOUBLE_EQ(a.x, 0);
  EXPECT_FALSE(a.deplacable);
}

TEST(Createurs, SegmentsDemiDroitesEtDroitesNommesParLeursPoints) {
  Figure t;
  // No name is passed: it is built from the two points, and the brackets tell the kind of line.
  // [AB] is a segment, [OB) a half-line, (OI) a line. Code that refers to such an object later
  // must spell the name the same way.
  AjouterSegment(t.zone, "A", "B", bleu);
  const Tobjet& s = Dernier(t);
  EXPECT_EQ(s.nom, "[AB]");
  EXPECT_EQ(s.genre, genreSegment);
  EXPECT_EQ(s.styleTrait, styleTraitPlein);
  EXPECT_EQ(s.epaisseur, 1);
  EXPECT_DOUBLE_EQ(s.xB, 4);
  EXPECT_DOUBLE_EQ(s.yB, 2);
  AjouterSegmentPointille(t.zone, "O", "I", bleu);
  EXPECT_EQ(Dernier(t).nom, "[OI]");
  EXPECT_EQ(Dernier(t).styleTrait, styleTraitPointille);
  AjouterSegmentStyle(t.zone, "O", "J", bleu, styleTraitTirets, 3);
  EXPECT_EQ(Dernier(t).styleTrait, styleTraitTirets);
  EXPECT_EQ(Dernier(t).epaisseur, 3);
  AjouterDemiDroite(t.zone, "O", "B", bleu, styleTraitPlein, 2);
  EXPECT_EQ(Dernier(t).nom, "[OB)");
  EXPECT_EQ(Dernier(t).genre, genreDemiDroite);
  EXPECT_EQ(Dernier(t).epaisseur, 2);
  AjouterDroite(t.zone, "O", "I", bleu, styleTraitPlein, 1);
  EXPECT_EQ(Dernier(t).nom, "(OI)");
  EXPECT_EQ(Dernier(t).genre, genreDroite);
  // La droite trouvée par son nom automatique.
  AjouterSymetriqueAxial(t.zone, "B2", "(OI)", "B", 0, 0, clNoir);
  // (OI) is the horizontal axis, so the image of B (4, 2) is (4, -2). A reference that found
  // nothing would have left B2 undefined.
  EXPECT_DOUBLE_EQ(AbscisseObjet(t.zone, "B2"), 4);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(t.zone, "B2"), -2);
}

TEST(Createurs, DroitesConstruitesEtCourbes) {
  Figure t;
  AjouterDroite(t.zone, "O", "B", clNoir, 1, 1);
  AjouterPerpendiculaire(t.zone, "p", "I", "(OB)", bleu, styleTraitTirets, 2);
  const Tobjet& p = Dernier(t);
  EXPECT_EQ(p.genre, genrePerpendiculaire);
  EXPECT_EQ(p.styleTrait, styleTraitTirets);
  EXPECT_EQ(p.epaisseur, 2);
  EXPECT_DOUBLE_EQ(p.x, 1);
  // A zero scalar product with OB = (4, 2) proves the right angle whatever the length or sense of
  // the direction vector.
  EXPECT_NEAR(p.ux * 4 + p.uy * 2, 0, 1e-12);
  AjouterParallele(t.zone, "q", "J", "(OB)", bleu, 1, 1);
  EXPECT_EQ(Dernier(t).genre, genreParallele);
  // Here the cross product with (4, 2) has to be zero, which is the test for parallel directions.
  EXPECT_NEAR(Dernier(t).ux * 2 - Dernier(t).uy * 4, 0, 1e-12);
  AjouterMediatrice(t.zone, "m", "O", "I", bleu, 1, 1);
  EXPECT_EQ(Dernier(t).genre, genreMediatrice);
  // The line is anchored at the midpoint of O (0, 0) and I (1, 0), hence 0.5.
  EXPECT_DOUBLE_EQ(Dernier(t).x, 0.5);
  AjouterCercle(t.zone, "k", "O", "B", bleu, 1, 1);
  EXPECT_DOUBLE_EQ(RayonObjet(t.zone, "k"), std::sqrt(20.0));
  // Centre, start, end: the radius is OI = 1 and the end, at J, is (0, 1).
  AjouterArc(t.zone, "a", "O", "I", "J", bleu, 1, 2);
  const Tobjet& a = Dernier(t);
  EXPECT_EQ(a.genre, genreArc);
  EXPECT_DOUBLE_EQ(a.rayon, 1);
  EXPECT_DOUBLE_EQ(a.xB, 0);
  EXPECT_DOUBLE_EQ(a.yB, 1);
  // O is the centre and B a corner of the frame, so the opposite corner has abscissa -4 and the
  // curve starts on the right, at 4.
  AjouterEllipse(t.zone, "e", "O", "B", demiEllipseHaut, bleu, 1, 1);
  const Tobjet& e = Dernier(t);
  EXPECT_EQ(e.genre, genreEllipse);
  EXPECT_EQ(e.cote, demiEllipseHaut);
  EXPECT_EQ(e.remplissage, 0);
  EXPECT_DOUBLE_EQ(e.xCoinOppose, -4);
  EXPECT_DOUBLE_EQ(e.xDebut, 4);
  AjouterCote(t.zone, "c", "A", "B", 3, -6, bleu);
  const Tobjet& c = Dernier(t);
  EXPECT_EQ(c.genre, genreCote);
  // The offset is kept apart from the ends: xB stays at B's own abscissa, 4, and not 4 + 3.
  EXPECT_DOUBLE_EQ(c.decalageX, 3);
  EXPECT_DOUBLE_EQ(c.decalageY, -6);
  EXPECT_DOUBLE_EQ(c.xB, 4);
  EXPECT_EQ(c.couleur, bleu);
}

// Un nom que personne ne porte laisse une référence vide : l'objet est indéfini,
// et le reste quand un objet de ce nom apparaît ensuite (cherché une seule fois).
TEST(Createurs, NomInconnuDonneUnObjetIndefini) {
  Figure t;
  AjouterSegment(t.zone, "A", "Z", bleu);
  // The name is built from the text passed, so it exists even though Z does not, and the object
  // can still be found by it.
  EXPECT_EQ(Dernier(t).nom, "[AZ]");
  EXPECT_TRUE(ObjetIndefini(t.zone, "[AZ]"));
  AjouterMilieu(t.zone, "M", "Z", "B", 0, 0, clNoir);
  EXPECT_TRUE(ObjetIndefini(t.zone, "M"));
  AjouterPoint(t.zone, "Z", clNoir, 1, 1, 0, 0);
  // Moving A gives [AZ] cause to be recalculated now that Z exists. Without this step the check
  // would only read the state left by the creation.
  PlacerPoint(t.zone, "A", 1, 0);
  EXPECT_TRUE(ObjetIndefini(t.zone, "[AZ]"));
  EXPECT_TRUE(ObjetIndefini(t.zone, "M"));
  // Un objet ne se nomme pas lui-même.
  AjouterMilieu(t.zone, "N", "N", "B", 0, 0, clNoir);
  EXPECT_TRUE(ObjetIndefini(t.zone, "N"));
}

// Deux objets du même nom : la référence est le premier.
TEST(Createurs, ReferenceAuPremierObjetDuNom) {
  Figure t;
  // This second A takes index 6 and stands at (10, 10), far from the first, so xA tells at once
  // which of the two was chosen.
  AjouterPoint(t.zone, "A", clNoir, 10, 10, 0, 0);
  AjouterSegment(t.zone, "A", "B", clNoir);
  EXPECT_DOUBLE_EQ(Dernier(t).xA, 0);
  EXPECT_EQ(Dernier(t).indiceA, 1);
}

TEST(Createurs, PolygoneEtLigneBrisee) {
  Figure t;
  // Names are separated by spaces and vertices are numbered from 1 in the order of the list, so B,
  // the third name, is sommets[3].
  AjouterPolygone(t.zone, "P", "O I B J", bleu);
  const Tobjet& p = Dernier(t);
  EXPECT_EQ(p.genre, genrePolygone);
  EXPECT_FALSE(p.ouvert);
  EXPECT_EQ(p.styleTrait, styleTraitPlein);
  EXPECT_EQ(p.epaisseur, 1);
  EXPECT_EQ(p.remplissage, 0);
  EXPECT_EQ(p.couleur, bleu);
  // The count is checked with a stop, since the lines below read entries up to the fifth.
  ASSERT_EQ(p.nbSommets, 4);
  EXPECT_EQ(p.sommets[1], t.I("O"));
  EXPECT_EQ(p.sommets[3], t.I("B"));
  EXPECT_DOUBLE_EQ(p.xs[3], 4);
  EXPECT_DOUBLE_EQ(p.xs[5], p.xs[1]);  // l'entrée après le dernier répète le premier
  EXPECT_FALSE(p.indefini);

  AjouterLigneBrisee(t.zone, "L", "A B", bleu);
  EXPECT_TRUE(Dernier(t).ouvert);
  EXPECT_EQ(Dernier(t).nbSommets, 2);
}

// Les espaces en trop ne donnent pas de sommet ; un nom inconnu rend le polygone
// indéfini ; au-delà de 40 sommets, les suivants sont refusés.
TEST(Createurs, ListesDeSommetsMalFormees) {
  Figure t;
  AjouterPolygone(t.zone, "P", " O  I B ", clNoir);
  EXPECT_EQ(Dernier(t).nbSommets, 3);
  EXPECT_FALSE(Dernier(t).indefini);
  // The unknown name still counts as a vertex: three are kept, and the gap makes the whole polygon
  // undefined instead of turning it into the segment from O to B.
  AjouterPolygone(t.zone, "Q", "O Z B", clNoir);
  EXPECT_EQ(Dernier(t).nbSommets, 3);
  EXPECT_TRUE(Dernier(t).indefini);
  AjouterPolygone(t.zone, "V", "", clNoir);
  EXPECT_EQ(Dernier(t).nbSommets, 0);

  std::string liste;
  // The list alternates B and A for 45 names. A name may come back as often as wanted, since each
  // occurrence gives its own vertex.
  for (int i = 0; i < 45; ++i) liste += (i % 2 ? "A " : "B ");
  AjouterPolygone(t.zone, "R", liste, clNoir);
  EXPECT_EQ(Dernier(t).nbSommets, nbMaxSommets);
  // The five names beyond the limit are dropped without harm to the first 40: the polygon stays
  // defined.
  EXPECT_FALSE(Dernier(t).indefini);
}

TEST(Createurs, AimantsDansLOrdreSansLesNomsInconnus) {
  Figure t;
  AjouterAimant(t.zone, 5);  // une liste d'avant, remplacée
  DefinirAimants(t.zone, "A Z B");
  // The unknown Z leaves no gap: B moves up to rank 2. This differs from a list of vertices, where
  // an unknown name keeps its place.
  ASSERT_EQ(t.zone->nbAimants, 2);
  EXPECT_EQ(t.zone->aimants[1], t.I("A"));
  EXPECT_EQ(t.zone->aimants[2], t.I("B"));

  // An empty list is a valid request that removes the magnets already set.
  DefinirAimants(t.zone, "");
  EXPECT_EQ(t.zone->nbAimants, 0);
  // Douze noms : les dix premiers seulement.
  DefinirAimants(t.zone, "A B O I J  A B O I J B A");
  ASSERT_EQ(t.zone->nbAimants, nbMaxAimants);
  // The tenth name is the second J. Repeated names are therefore kept: with duplicates removed,
  // only five magnets would remain.
  EXPECT_EQ(t.zone->aimants[10], t.I("J"));
}

}  // namespace
