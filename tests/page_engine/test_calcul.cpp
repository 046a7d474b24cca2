// Le calcul des objets dépendants et le recalcul d'une figure après un
// déplacement, sur des figures bâties par les créateurs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "page_engine/createurs.h"
#include "page_engine/genres.h"
#include "zone_de_test.h"

namespace {

// Une construction sur quatre points A, B, C, D ; elle ajoute en dernier
// l'objet "M" à vérifier.
using Tconstruction = std::function<void(Tzone*)>;

Tobjet& Dernier(const TzoneDeTest& t) { return *Objet(t.zone, t.zone->nbObjets); }

// Une construction de point ; un objet indéfini garde sa place d'avant (ici,
// la position neuve (0, 0)).
struct CasPoint {
  const char* nom;
  double ax, ay, bx, by, cx, cy, dx, dy;
  Tconstruction construire;
  bool indefini;
  double x, y;
};

TEST(Calcul, ConstructionsDePoints) {
  auto surDroite = [](double t) {
    return [t](Tzone* z) { AjouterPointSurDroite(z, "M", "A", "B", t, 0, 0, clNoir); };
  };
  auto repere = [](double a, double b) {
    return [a, b](Tzone* z) { AjouterPointRepere(z, "M", "A", "B", "C", a, b, 0, 0, clNoir); };
  };
  // Le point de [AB) à la distance CD de A.
  auto report = [](Tzone* z) { ReporterLongueur(z, "M", "A", "B", "C", "D", 0, 0, clNoir); };
  auto intersection = [](Tzone* z) {
    AjouterDroite(z, "A", "B", clNoir, 1, 1);
    AjouterDroite(z, "C", "D", clNoir, 1, 1);
    AjouterIntersection(z, "M", "(AB)", "(CD)", 0, 0, clNoir);
  };
  // Le cercle de centre A passant par B, celui de centre C passant par D.
  auto cercles = [](bool inverser) {
    return [inverser](Tzone* z) {
      AjouterCercle(z, "c1", "A", "B", clNoir, 1, 1);
      AjouterCercle(z, "c2", "C", "D", clNoir, 1, 1);
      AjouterIntersectionCercles(z, "M", inverser ? "c2" : "c1", inverser ? "c1" : "c2", 0, 0, clNoir);
    };
  };
  auto droiteCercle = [](Tzone* z) {
    AjouterDroite(z, "A", "B", clNoir, 1, 1);
    AjouterCercle(z, "c", "C", "D", clNoir, 1, 1);
    AjouterIntersectionDroiteCercle(z, "M", "(AB)", "c", 0, 0, clNoir);
  };
  auto symetrique = [](Tzone* z) {
    AjouterDroite(z, "A", "B", clNoir, 1, 1);
    AjouterSymetriqueAxial(z, "M", "(AB)", "C", 0, 0, clNoir);
  };
  auto rotation = [](Tzone* z) { AjouterRotation(z, "M", "A", "B", 90, 0, 0, clNoir); };
  auto similitude = [](Tzone* z) { AjouterSimilitude(z, "M", "A", "B", 90, 2, 0, 0, clNoir); };
  auto tournant = [](Tzone* z) { AjouterPointTournant(z, "M", "A", "B", -180, 180, 1, -90, 0, 0, clNoir); };

  const CasPoint cas[] = {
      {"milieu", 0, 0, 4, 2, 0, 0, 0, 0, surDroite(0.5), false, 2, 1},
      {"symétrique central de B par A", 0, 0, 4, 2, 0, 0, 0, 0, surDroite(-1), false, -4, -2},
      {"centre de gravité", 0, 0, 3, 0, 0, 3, 0, 0, repere(1 / 3., 1 / 3.), false, 1, 1},
      {"quatrième sommet", 0, 0, 1, 0, 0, 1, 0, 0, repere(1, 1), false, 1, 1},
      {"report de longueur", 0, 0, 2, 0, 1, 1, 4, 5, report, false, 5, 0},
      {"report sur une demi-droite nulle", 1, 1, 1, 1, 1, 1, 4, 5, report, true, 0, 0},
      {"intersection de droites", 0, 0, 2, 2, 0, 2, 2, 0, intersection, false, 1, 1},
      {"droites parallèles", 0, 0, 1, 0, 0, 1, 1, 1 + 1e-7, intersection, true, 0, 0},
      {"cercles : (4, 3) à gauche", 0, 0, 5, 0, 4, 0, 7, 0, cercles(false), false, 4, 3},
      {"cercles dans l'autre ordre", 0, 0, 5, 0, 4, 0, 7, 0, cercles(true), false, 4, -3},
      {"cercles tangents", 0, 0, 2, 0, 4, 0, 6, 0, cercles(false), false, 2, 0},
      {"cercles disjoints", 0, 0, 1, 0, 4, 0, 5, 0, cercles(false), true, 0, 0},
      {"cercles concentriques", 0, 0, 1, 0, 0, 0, 2, 0, cercles(false), true, 0, 0},
      {"droite et cercle : plus loin sur la droite", -10, 0, -9, 0, 0, 0, 5, 0, droiteCercle, false, 5, 0},
      {"droite et cercle : sens inverse", -10, 0, -11, 0, 0, 0, 5, 0, droiteCercle, false, -5, 0},
      {"droite tangente", -10, 5, -9, 5, 0, 0, 5, 0, droiteCercle, false, 0, 5},
      {"droite hors du cercle", -10, 6, -9, 6, 0, 0, 5, 0, droiteCercle, true, 0, 0},
      {"symétrique axial", 0, 0, 1, 1, 1, 0, 0, 0, symetrique, false, 0, 1},
      {"rotation", 0, 0, 1, 0, 0, 0, 0, 0, rotation, false, 0, 1},
      {"similitude", 1, 1, 2, 1, 0, 0, 0, 0, similitude, false, 1, 3},
      {"point tournant", 0, 0, 2, 0, 0, 0, 0, 0, tournant, false, 0, -2},
  };
  for (const CasPoint& c : cas) {
    SCOPED_TRACE(c.nom);
    TzoneDeTest t;
    t.Point("A", c.ax, c.ay);
    t.Point("B", c.bx, c.by);
    t.Point("C", c.cx, c.cy);
    t.Point("D", c.dx, c.dy);
    c.construire(t.zone);
    const Tobjet& o = Dernier(t);
    ASSERT_EQ(o.nom, "M");
    EXPECT_EQ(o.indefini, c.indefini);
    EXPECT_NEAR(o.x, c.x, 1e-9);
    EXPECT_NEAR(o.y, c.y, 1e-9);
  }
}

// Une construction ne lit que des objets de la famille qu'elle attend : une
// intersection de droites, une perpendiculaire à une droite, une intersection
// de cercles. Un objet d'une autre famille compte comme un nom absent.
TEST(Calcul, ReferencesDeLaMauvaiseFamille) {
  struct Cas {
    const char* quoi;
    Tconstruction construire;
  };
  const Cas cas[] = {
      {"intersection de deux points", [](Tzone* z) { AjouterIntersection(z, "M", "A", "B", 0, 0, clNoir); }},
      {"intersection d'une droite et d'un segment",
       [](Tzone* z) { AjouterIntersection(z, "M", "(AB)", "[CD]", 0, 0, clNoir); }},
      {"perpendiculaire à un segment",
       [](Tzone* z) { AjouterPerpendiculaire(z, "M", "C", "[CD]", clNoir, 1, 1); }},
      {"parallèle par une droite", [](Tzone* z) { AjouterParallele(z, "M", "(AB)", "(AB)", clNoir, 1, 1); }},
      {"symétrique par un cercle", [](Tzone* z) { AjouterSymetriqueAxial(z, "M", "k", "C", 0, 0, clNoir); }},
      {"cercles donnés par des droites",
       [](Tzone* z) { AjouterIntersectionCercles(z, "M", "(AB)", "k", 0, 0, clNoir); }},
      {"droite et cercle échangés",
       [](Tzone* z) { AjouterIntersectionDroiteCercle(z, "M", "k", "(AB)", 0, 0, clNoir); }},
      {"cercle centré sur un cercle", [](Tzone* z) { AjouterCercle(z, "M", "k", "C", clNoir, 1, 1); }},
      {"milieu d'un point et d'une droite", [](Tzone* z) { AjouterMilieu(z, "M", "A", "(AB)", 0, 0, clNoir); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    TzoneDeTest t;
    t.Point("A", -3, 0);
    t.Point("B", 3, 1);
    t.Point("C", 0, 2);
    t.Point("D", 1, -2);
    AjouterDroite(t.zone, "A", "B", clNoir, 1, 1);
    AjouterSegment(t.zone, "C", "D", clNoir);
    AjouterCercle(t.zone, "k", "A", "C", clNoir, 1, 1);
    c.construire(t.zone);
    EXPECT_EQ(Dernier(t).nom, "M");
    EXPECT_TRUE(Dernier(t).indefini);
    PlacerPoint(t.zone, "A", -2, 0);  // et le reste au recalcul
    EXPECT_TRUE(ObjetIndefini(t.zone, "M"));
  }
}

TEST(Calcul, DroitesEtDemiDroites) {
  TzoneDeTest t;
  t.Point("A", 1, 1);
  t.Point("B", 4, 5);
  t.Point("M", 0, 3);
  AjouterDroite(t.zone, "A", "B", clNoir, 1, 1);
  const Tobjet& d = Dernier(t);
  EXPECT_FALSE(d.indefini);
  EXPECT_DOUBLE_EQ(d.x, 1);
  EXPECT_DOUBLE_EQ(d.ux, 0.6);
  EXPECT_DOUBLE_EQ(d.uy, 0.8);

  AjouterDemiDroite(t.zone, "A", "B", clNoir, 1, 1);
  const Tobjet& r = Dernier(t);
  EXPECT_DOUBLE_EQ(r.ux, 0.6);
  EXPECT_DOUBLE_EQ(r.uy, 0.8);

  AjouterPerpendiculaire(t.zone, "perp", "M", "(AB)", clNoir, 1, 1);
  const Tobjet& p = Dernier(t);
  EXPECT_DOUBLE_EQ(p.x, 0);
  EXPECT_DOUBLE_EQ(p.y, 3);
  EXPECT_DOUBLE_EQ(p.ux, -0.8);
  EXPECT_DOUBLE_EQ(p.uy, 0.6);

  AjouterParallele(t.zone, "para", "M", "(AB)", clNoir, 1, 1);
  EXPECT_DOUBLE_EQ(Dernier(t).ux, 0.6);
  EXPECT_DOUBLE_EQ(Dernier(t).uy, 0.8);

  AjouterMediatrice(t.zone, "med", "A", "B", clNoir, 1, 1);
  const Tobjet& m = Dernier(t);
  EXPECT_DOUBLE_EQ(m.x, 2.5);
  EXPECT_DOUBLE_EQ(m.y, 3);
  EXPECT_DOUBLE_EQ(m.ux, -0.8);
  EXPECT_DOUBLE_EQ(m.uy, 0.6);

  // A sur B : la droite, la demi-droite et la médiatrice sont indéfinies, la
  // perpendiculaire le devient à son recalcul ; la direction reste la dernière.
  PlacerPoint(t.zone, "A", 4, 5);
  for (const char* nom : {"(AB)", "[AB)", "perp", "para", "med"}) EXPECT_TRUE(ObjetIndefini(t.zone, nom)) << nom;
  EXPECT_DOUBLE_EQ(d.ux, 0.6);
  // Une médiatrice de points à moins de 1e-6 l'un de l'autre est indéfinie.
  PlacerPoint(t.zone, "A", 4 + 4e-7, 5);
  EXPECT_TRUE(m.indefini);
  EXPECT_FALSE(d.indefini);
  PlacerPoint(t.zone, "A", 1, 1);
  for (const char* nom : {"(AB)", "[AB)", "perp", "para", "med"}) EXPECT_FALSE(ObjetIndefini(t.zone, nom)) << nom;
}

TEST(Calcul, CerclesArcsSegmentsCotesEtEllipses) {
  TzoneDeTest t;
  t.Point("O", 1, 2);
  t.Point("A", 4, 6);
  t.Point("B", 1, 7);
  AjouterCercle(t.zone, "c", "O", "A", clNoir, 1, 1);
  const Tobjet& c = Dernier(t);
  EXPECT_DOUBLE_EQ(c.rayon, 5);
  EXPECT_DOUBLE_EQ(c.xMin, -4);
  EXPECT_DOUBLE_EQ(c.yMax, 7);
  EXPECT_DOUBLE_EQ(RayonObjet(t.zone, "c"), 5);

  AjouterArc(t.zone, "arc", "O", "A", "B", clNoir, 1, 1);
  const Tobjet& arc = Dernier(t);
  EXPECT_DOUBLE_EQ(arc.rayon, 5);
  EXPECT_DOUBLE_EQ(arc.xMax, 6);
  EXPECT_DOUBLE_EQ(arc.yMin, -3);
  EXPECT_DOUBLE_EQ(arc.xA, 4);
  EXPECT_DOUBLE_EQ(arc.yB, 7);

  const Tconstruction segmentEtCote[] = {[](Tzone* z) { AjouterSegment(z, "A", "B", clNoir); },
                                         [](Tzone* z) { AjouterCote(z, "s", "A", "B", 0, 0, clNoir); }};
  for (const Tconstruction& construire : segmentEtCote) {
    construire(t.zone);
    const Tobjet& s = Dernier(t);
    SCOPED_TRACE(s.nom.str());
    EXPECT_DOUBLE_EQ(s.xA, 4);
    EXPECT_DOUBLE_EQ(s.yA, 6);
    EXPECT_DOUBLE_EQ(s.xB, 1);
    EXPECT_DOUBLE_EQ(s.yB, 7);
  }

  // Ellipse de centre (1, 2) et de coin (4, 6) : demi-axes 3 et 4.
  struct CasEllipse {
    int cote;
    double xDebut, yDebut, xFin, yFin;
  };
  for (const CasEllipse& e : {CasEllipse{demiEllipseBas, -2, 2, 4, 2}, CasEllipse{demiEllipseHaut, 4, 2, -2, 2},
                              CasEllipse{demiEllipseGauche, 1, 6, 1, -2}, CasEllipse{demiEllipseDroite, 1, -2, 1, 6},
                              CasEllipse{ellipseEntiere, 0, 0, 0, 0}}) {
    SCOPED_TRACE(e.cote);
    AjouterEllipse(t.zone, "e", "O", "A", e.cote, clNoir, 1, 1);
    const Tobjet& el = Dernier(t);
    EXPECT_DOUBLE_EQ(el.xCoinOppose, -2);
    EXPECT_DOUBLE_EQ(el.yCoinOppose, -2);
    EXPECT_DOUBLE_EQ(el.xDebut, e.xDebut);
    EXPECT_DOUBLE_EQ(el.yDebut, e.yDebut);
    EXPECT_DOUBLE_EQ(el.xFin, e.xFin);
    EXPECT_DOUBLE_EQ(el.yFin, e.yFin);
  }
}

TEST(Calcul, MesuresDeLongueursEtDAngles) {
  struct Cas {
    double ax, ay, bx, by;
    int decimales;
    const char* texte;
    double x, y;
  };
  for (const Cas& c : {Cas{0, 0, 3, 4, 1, "5", 1.5, 2}, Cas{0, 0, 1, 1, 2, "1,41", 0.5, 0.5},
                       Cas{0, 0, 1, 1, 0, "1", 0.5, 0.5}, Cas{2, 2, 2, 2, 3, "0", 2, 2}}) {
    SCOPED_TRACE(c.texte);
    TzoneDeTest t;
    t.Point("A", c.ax, c.ay);
    t.Point("B", c.bx, c.by);
    AjouterMesureLongueur(t.zone, "m", "A", "B", c.decimales, 0, 0, clNoir);
    const Tobjet& m = Dernier(t);
    EXPECT_EQ(m.etiquette, c.texte);
    EXPECT_DOUBLE_EQ(m.x, c.x);
    EXPECT_DOUBLE_EQ(m.y, c.y);
  }

  struct CasAngle {
    double ax, ay, bx, by;
    int decimales;
    const char* texte;
    double mesure;
  };
  for (const CasAngle& c : {CasAngle{3, 1, 1, 3, 0, "90°", 90}, CasAngle{1, 3, 3, 1, 0, "90°", 90},
                            CasAngle{3, 1, -1, 1, 0, "180°", 180}, CasAngle{3, 1, 3, 3, 1, "45°", 45},
                            CasAngle{1, 1, 3, 3, 0, "0°", 0}}) {  // A sur le sommet
    SCOPED_TRACE(c.texte);
    TzoneDeTest t;
    t.Point("S", 1, 1);
    t.Point("A", c.ax, c.ay);
    t.Point("B", c.bx, c.by);
    AjouterMesureAngle(t.zone, "m", "S", "A", "B", c.decimales, 0, 0, clNoir);
    const Tobjet& m = Dernier(t);
    EXPECT_EQ(m.etiquette, c.texte);
    EXPECT_NEAR(m.mesure, c.mesure, 1e-9);
    EXPECT_DOUBLE_EQ(m.x, 1);
    EXPECT_DOUBLE_EQ(m.y, 1);
  }
}

TEST(Calcul, PolygoneArreteAuPremierSommetIndefini) {
  TzoneDeTest t;
  t.Point("A", 0, 0);
  t.Point("B", 4, 0);
  t.Point("P", 1, 1);
  t.Point("Q", 1, 2);
  AjouterDroite(t.zone, "A", "B", clNoir, 1, 1);
  AjouterDroite(t.zone, "P", "Q", clNoir, 1, 1);
  AjouterIntersection(t.zone, "I", "(AB)", "(PQ)", 0, 0, clNoir);  // (1, 0), indéfini quand (PQ) est horizontale
  const Tobjet& i = Dernier(t);
  t.Point("D", 0, 5);
  AjouterPolygone(t.zone, "p", "A B I D", clNoir);
  const Tobjet& poly = Dernier(t);
  ASSERT_FALSE(poly.indefini);
  EXPECT_DOUBLE_EQ(poly.xs[3], 1);
  EXPECT_DOUBLE_EQ(poly.ys[4], 5);
  EXPECT_DOUBLE_EQ(poly.xs[5], 0);  // l'entrée 5 répète le premier sommet
  EXPECT_DOUBLE_EQ(poly.ys[5], 0);

  PlacerPoint(t.zone, "Q", 2, 1);  // (PQ) parallèle à (AB) : I indéfini
  PlacerPoint(t.zone, "A", -2, 0);
  PlacerPoint(t.zone, "D", 0, 6);
  EXPECT_TRUE(i.indefini);
  EXPECT_TRUE(poly.indefini);
  EXPECT_DOUBLE_EQ(poly.xs[1], -2);  // les sommets d'avant l'indéfini suivent
  EXPECT_DOUBLE_EQ(poly.ys[4], 5);   // ceux d'après gardent leur place
  EXPECT_DOUBLE_EQ(poly.xs[5], 0);

  PlacerPoint(t.zone, "Q", 1, 2);
  EXPECT_FALSE(poly.indefini);
  EXPECT_DOUBLE_EQ(poly.xs[3], 1);
  EXPECT_DOUBLE_EQ(poly.ys[4], 6);
  EXPECT_DOUBLE_EQ(poly.xs[5], -2);
}

TEST(Calcul, ReferencesManquantesEtCapacites) {
  TzoneDeTest t;
  t.Point("A", 1, 1);
  // Un nom absent laisse la référence à 0 : l'objet est indéfini, rien n'est suivi.
  AjouterSegment(t.zone, "A", "Z", clNoir);
  EXPECT_TRUE(Dernier(t).indefini);
  AjouterPolygone(t.zone, "p", "A Z", clNoir);
  const Tobjet& p = Dernier(t);
  EXPECT_TRUE(p.indefini);
  EXPECT_DOUBLE_EQ(p.xs[1], 1);

  // Des indices posés à la main, qu'aucun créateur ne donne : une référence à
  // soi-même ou à un objet ultérieur n'est pas suivie non plus.
  AjouterMilieu(t.zone, "m", "A", "A", 0, 0, clNoir);
  Tobjet& m = Dernier(t);
  m.indiceB = t.zone->nbObjets + 1;
  t.Calculer();
  EXPECT_TRUE(m.indefini);
  m.indiceB = t.zone->nbObjets;
  t.Calculer();
  EXPECT_TRUE(m.indefini);

  // Un polygone garde au plus 40 sommets (l'entrée 41 ferme le tour) ; un
  // compte forcé au-delà n'en lit pas davantage.
  AjouterPolygone(t.zone, "grand", "", clNoir);
  Tobjet& grand = Dernier(t);
  for (int k = 1; k <= 40; ++k) EXPECT_TRUE(AjouterSommet(grand, 1));
  EXPECT_FALSE(AjouterSommet(grand, 1));
  EXPECT_EQ(grand.nbSommets, 40);
  grand.nbSommets = 55;
  t.Calculer();
  EXPECT_FALSE(grand.indefini);
  EXPECT_EQ(NombreSommets(grand), 40);
  EXPECT_DOUBLE_EQ(grand.xs[41], 1);

  // Les genres sans règle ne sont pas touchés.
  AjouterTexte(t.zone, "x", clNoir, 0, 0);
  Tobjet& texte = Dernier(t);
  texte.indefini = true;
  texte.x = 17;
  t.Calculer();
  EXPECT_TRUE(texte.indefini);
  EXPECT_DOUBLE_EQ(texte.x, 17);
  CalculerObjet(t.zone, 0);
  CalculerObjet(t.zone, 99);
  CalculerObjet(nullptr, 1);
}

// Une chaîne de constructions qui suit un point libre qu'on déplace : la
// perpendiculaire en A à (AB) coupe le cercle de centre A passant par B en E.
TEST(Calcul, DeplacerUnPointLibreRecalculeToutesLesConstructions) {
  TzoneDeTest t;
  Tzone* z = t.zone;
  AjouterPointLibre(z, "A", clNoir, 0, 0);
  AjouterPointLibre(z, "B", clNoir, 4, 0);
  AjouterPointLibre(z, "F", clNoir, 9, 9);
  AjouterDroite(z, "A", "B", clNoir, 1, 1);
  const Tobjet& ab = Dernier(t);
  AjouterPerpendiculaire(z, "p", "A", "(AB)", clNoir, 1, 1);
  const Tobjet& perp = Dernier(t);
  AjouterCercle(z, "c", "A", "B", clNoir, 1, 1);
  const Tobjet& c = Dernier(t);
  AjouterIntersectionDroiteCercle(z, "E", "p", "c", 0, 0, clNoir);
  const Tobjet& e = Dernier(t);
  AjouterMilieu(z, "K", "A", "E", 0, 0, clNoir);
  const Tobjet& milieu = Dernier(t);
  AjouterSegment(z, "B", "K", clNoir);
  const Tobjet& seg = Dernier(t);
  AjouterMesureLongueur(z, "mAB", "A", "B", 2, 0, 0, clNoir);
  const Tobjet& mes = Dernier(t);
  AjouterMesureAngle(z, "angle", "A", "B", "E", 0, 0, 0, clNoir);
  const Tobjet& ang = Dernier(t);
  EXPECT_NEAR(e.x, 0, 1e-12);
  EXPECT_NEAR(e.y, 4, 1e-12);
  EXPECT_EQ(ang.etiquette, "90°");

  PlacerPoint(z, "B", 3, 3);
  const double r2 = std::sqrt(0.5);
  EXPECT_DOUBLE_EQ(ab.ux, r2);
  EXPECT_NEAR(perp.ux, -r2, 1e-12);
  EXPECT_NEAR(c.rayon, std::sqrt(18), 1e-12);
  EXPECT_NEAR(e.x, -3, 1e-9);
  EXPECT_NEAR(e.y, 3, 1e-9);
  EXPECT_NEAR(milieu.x, -1.5, 1e-9);
  EXPECT_DOUBLE_EQ(seg.xA, 3);
  EXPECT_NEAR(seg.yB, 1.5, 1e-9);
  EXPECT_EQ(mes.etiquette, "4,24");
  EXPECT_EQ(ang.etiquette, "90°");
  EXPECT_DOUBLE_EQ(AbscisseObjet(z, "F"), 9);

  // A sur B : tout ce qui passe par (AB) devient indéfini, en chaîne...
  PlacerPoint(z, "A", 3, 3);
  for (const char* nom : {"(AB)", "p", "E", "K", "[BK]", "angle"}) EXPECT_TRUE(ObjetIndefini(z, nom)) << nom;
  EXPECT_FALSE(c.indefini);  // un rayon nul est permis
  EXPECT_EQ(mes.etiquette, "0");
  // ... et tout revient dès que la construction redevient possible.
  PlacerSurPoint(z, "A", "F");
  for (const char* nom : {"(AB)", "p", "E", "K", "[BK]", "angle"}) EXPECT_FALSE(ObjetIndefini(z, nom)) << nom;
  EXPECT_NEAR(e.x, 15, 1e-9);
  EXPECT_NEAR(e.y, 3, 1e-9);
  EXPECT_NEAR(seg.xB, 12, 1e-9);
  EXPECT_EQ(ang.etiquette, "90°");
}

TEST(Calcul, PlacerPoint) {
  TzoneDeTest t;
  Tzone* z = t.zone;
  t.Point("O", 0, 0);
  t.Point("D", 2, 0);
  AjouterMilieu(z, "M", "O", "D", 0, 0, clNoir);
  const Tobjet& m = Dernier(t);
  AjouterPointTournant(z, "R", "O", "D", -180, 180, 1, 0, 0, 0, clNoir);
  const Tobjet& r = Dernier(t);
  AjouterPointGrille(z, "G", clNoir, 0, 0, -5, 5, 1, -5, 5, 1, 0, 0);
  const Tobjet& g = Dernier(t);

  // Un point dépendant revient là où sa règle le met.
  PlacerPoint(z, "M", 7, 7);
  EXPECT_DOUBLE_EQ(m.x, 1);
  EXPECT_DOUBLE_EQ(m.y, 0);
  // Un point tournant prend l'abscisse donnée pour angle.
  PlacerPoint(z, "R", 90, 123);
  EXPECT_DOUBLE_EQ(r.angle, 90);
  EXPECT_NEAR(r.x, 0, 1e-12);
  EXPECT_NEAR(r.y, 2, 1e-12);
  // Un point de grille reste exactement où on le met, sans pas.
  PlacerPoint(z, "G", 0.37, -1.21);
  EXPECT_DOUBLE_EQ(g.x, 0.37);
  EXPECT_DOUBLE_EQ(g.y, -1.21);
  // Un nom absent ne change rien.
  PlacerPoint(z, "Z", 5, 5);
  EXPECT_DOUBLE_EQ(AbscisseObjet(z, "D"), 2);
  PlacerSurPoint(z, "D", "Z");  // Z se lit (0, 0)
  EXPECT_DOUBLE_EQ(AbscisseObjet(z, "D"), 0);
  EXPECT_DOUBLE_EQ(m.x, 0);
}

}  // namespace
