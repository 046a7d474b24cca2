// Le calcul des objets dépendants et le recalcul d'une figure après un déplacement.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "page_engine/genres.h"
#include "zone_de_test.h"

namespace {

using Tconstruction = std::function<Tobjet&(TzoneDeTest&)>;

// Un objet du genre donné, nommé "M", dont la fonction remplit les références.
Tconstruction Simple(int genre, std::function<void(Tobjet&)> remplir) {
  return [=](TzoneDeTest& t) -> Tobjet& {
    Tobjet& o = t.Ajouter("M", genre);
    remplir(o);
    return o;
  };
}

// Une construction de point sur quatre points A, B, C, D (indices 1 à 4) ; un
// objet indéfini garde sa place d'avant (ici, la position neuve (0, 0)).
struct CasPoint {
  const char* nom;
  double ax, ay, bx, by, cx, cy, dx, dy;
  Tconstruction construire;
  bool indefini;
  double x, y;
};

TEST(Calcul, ConstructionsDePoints) {
  auto surDroite = [](double t) {
    return Simple(genrePointSurDroite, [t](Tobjet& o) {
      o.indiceA = 1;
      o.indiceB = 2;
      o.t = t;
    });
  };
  auto repere = [](double a, double b) {
    return Simple(genrePointRepere, [a, b](Tobjet& o) {
      o.indiceO = 1;
      o.indiceA = 2;
      o.indiceB = 3;
      o.a = a;
      o.b = b;
    });
  };
  // Le point de [AB) à la distance CD de A.
  auto report = Simple(genreReport, [](Tobjet& o) {
    o.indiceO = 1;
    o.indiceT = 2;
    o.indiceA = 3;
    o.indiceB = 4;
  });
  auto intersection = [](TzoneDeTest& t) -> Tobjet& {
    t.Droite("(AB)", "A", "B");
    t.Droite("(CD)", "C", "D");
    Tobjet& o = t.Ajouter("M", genreIntersection);
    o.indice1 = t.I("(AB)");
    o.indice2 = t.I("(CD)");
    return o;
  };
  // Le cercle de centre A passant par B, celui de centre C passant par D.
  auto cercles = [](bool inverser) -> Tconstruction {
    return [inverser](TzoneDeTest& t) -> Tobjet& {
      t.Cercle("c1", "A", "B");
      t.Cercle("c2", "C", "D");
      Tobjet& o = t.Ajouter("M", genreIntersectionCercles);
      o.indice1 = t.I(inverser ? "c2" : "c1");
      o.indice2 = t.I(inverser ? "c1" : "c2");
      return o;
    };
  };
  auto droiteCercle = [](TzoneDeTest& t) -> Tobjet& {
    t.Droite("(AB)", "A", "B");
    t.Cercle("c", "C", "D");
    Tobjet& o = t.Ajouter("M", genreIntersectionDroiteCercle);
    o.indiceDroite = t.I("(AB)");
    o.indiceCercle = t.I("c");
    return o;
  };
  auto symetrique = [](TzoneDeTest& t) -> Tobjet& {
    t.Droite("(AB)", "A", "B");
    Tobjet& o = t.Ajouter("M", genreSymetriqueAxial);
    o.indiceDroite = t.I("(AB)");
    o.indicePoint = 3;
    return o;
  };
  auto autour = [](int genre, double angle, double rapport) {
    return Simple(genre, [=](Tobjet& o) {
      o.indiceCentre = 1;
      o.indicePoint = 2;
      o.indiceDepart = 2;
      o.angle = angle;
      o.rapport = rapport;
    });
  };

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
      {"rotation", 0, 0, 1, 0, 0, 0, 0, 0, autour(genreRotation, 90, 0), false, 0, 1},
      {"similitude", 1, 1, 2, 1, 0, 0, 0, 0, autour(genreSimilitude, 90, 2), false, 1, 3},
      {"point tournant", 0, 0, 2, 0, 0, 0, 0, 0, autour(genrePointTournant, -90, 0), false, 0, -2},
  };
  for (const CasPoint& c : cas) {
    SCOPED_TRACE(c.nom);
    TzoneDeTest t;
    t.Point("A", c.ax, c.ay);
    t.Point("B", c.bx, c.by);
    t.Point("C", c.cx, c.cy);
    t.Point("D", c.dx, c.dy);
    c.construire(t);
    const Tobjet& o = t.Calculer();
    EXPECT_EQ(o.indefini, c.indefini);
    EXPECT_NEAR(o.x, c.x, 1e-9);
    EXPECT_NEAR(o.y, c.y, 1e-9);
  }
}

TEST(Calcul, DroitesEtDemiDroites) {
  TzoneDeTest t;
  t.Point("A", 1, 1);
  t.Point("B", 4, 5);
  t.Point("M", 0, 3);
  const Tobjet& d = t.Droite("(AB)", "A", "B");
  EXPECT_FALSE(d.indefini);
  EXPECT_DOUBLE_EQ(d.x, 1);
  EXPECT_DOUBLE_EQ(d.ux, 0.6);
  EXPECT_DOUBLE_EQ(d.uy, 0.8);

  Tobjet& r = t.Ajouter("[AB)", genreDemiDroite);
  r.indiceA = 1;
  r.indiceB = 2;
  t.Calculer();
  EXPECT_DOUBLE_EQ(r.ux, 0.6);
  EXPECT_DOUBLE_EQ(r.uy, 0.8);

  Tobjet& p = t.Ajouter("perp", genrePerpendiculaire);
  p.indice1 = t.I("M");
  p.indice2 = t.I("(AB)");
  t.Calculer();
  EXPECT_DOUBLE_EQ(p.x, 0);
  EXPECT_DOUBLE_EQ(p.y, 3);
  EXPECT_DOUBLE_EQ(p.ux, -0.8);
  EXPECT_DOUBLE_EQ(p.uy, 0.6);

  Tobjet& q = t.Ajouter("para", genreParallele);
  q.indice1 = t.I("M");
  q.indice2 = t.I("(AB)");
  t.Calculer();
  EXPECT_DOUBLE_EQ(q.ux, 0.6);
  EXPECT_DOUBLE_EQ(q.uy, 0.8);

  Tobjet& m = t.Ajouter("med", genreMediatrice);
  m.indice1 = 1;
  m.indice2 = 2;
  t.Calculer();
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
  Tobjet& c = t.Cercle("c", "O", "A");
  EXPECT_DOUBLE_EQ(c.rayon, 5);
  EXPECT_DOUBLE_EQ(c.xMin, -4);
  EXPECT_DOUBLE_EQ(c.yMax, 7);
  EXPECT_DOUBLE_EQ(RayonObjet(t.zone, "c"), 5);

  Tobjet& arc = t.Ajouter("arc", genreArc);
  arc.indiceCentre = 1;
  arc.indiceA = 2;
  arc.indiceB = 3;
  t.Calculer();
  EXPECT_DOUBLE_EQ(arc.rayon, 5);
  EXPECT_DOUBLE_EQ(arc.xMax, 6);
  EXPECT_DOUBLE_EQ(arc.yMin, -3);
  EXPECT_DOUBLE_EQ(arc.xA, 4);
  EXPECT_DOUBLE_EQ(arc.yB, 7);

  for (int genre : {genreSegment, genreCote}) {
    Tobjet& s = t.Ajouter("s", genre);
    s.indiceA = 2;
    s.indiceB = 3;
    t.Calculer();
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
    Tobjet& el = t.Ajouter("e", genreEllipse);
    el.indiceCentre = 1;
    el.indiceCoin = 2;
    el.cote = e.cote;
    t.Calculer();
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
    Tobjet& m = t.Ajouter("m", genreMesureLongueur);
    m.indiceA = 1;
    m.indiceB = 2;
    m.decimales = c.decimales;
    t.Calculer();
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
    Tobjet& m = t.Ajouter("m", genreMesureAngle);
    m.indiceSommet = 1;
    m.indiceA = 2;
    m.indiceB = 3;
    m.decimales = c.decimales;
    t.Calculer();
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
  t.Droite("(AB)", "A", "B");
  t.Droite("(PQ)", "P", "Q");
  Tobjet& i = t.Ajouter("I", genreIntersection);  // (1, 0), indéfini quand (PQ) est horizontale
  i.indice1 = t.I("(AB)");
  i.indice2 = t.I("(PQ)");
  t.Calculer();
  t.Point("D", 0, 5);
  Tobjet& poly = t.Ajouter("p", genrePolygone);
  for (const char* nom : {"A", "B", "I", "D"}) poly.sommets[++poly.nbSommets] = t.I(nom);
  t.Calculer();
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
  Tobjet& s = t.Ajouter("[AZ]", genreSegment);
  s.indiceA = 1;
  t.Calculer();
  EXPECT_TRUE(s.indefini);
  // Une référence à soi-même ou à un objet ultérieur n'est pas suivie non plus.
  Tobjet& m = t.Ajouter("m", genrePointSurDroite);
  m.indiceA = 1;
  m.indiceB = 3;
  t.Calculer();
  EXPECT_TRUE(m.indefini);
  Tobjet& p = t.Ajouter("p", genrePolygone);
  p.nbSommets = 2;
  p.sommets[1] = 1;
  p.sommets[2] = 0;
  t.Calculer();
  EXPECT_TRUE(p.indefini);
  EXPECT_DOUBLE_EQ(p.xs[1], 1);

  // Un polygone garde au plus 40 sommets (l'entrée 41 ferme le tour) ; un
  // compte forcé au-delà n'en lit pas davantage.
  Tobjet& grand = t.Ajouter("grand", genrePolygone);
  for (int k = 1; k <= 40; ++k) EXPECT_TRUE(AjouterSommet(grand, 1));
  EXPECT_FALSE(AjouterSommet(grand, 1));
  EXPECT_EQ(grand.nbSommets, 40);
  grand.nbSommets = 55;
  t.Calculer();
  EXPECT_FALSE(grand.indefini);
  EXPECT_EQ(NombreSommets(grand), 40);
  EXPECT_DOUBLE_EQ(grand.xs[41], 1);

  // Les genres sans règle ne sont pas touchés.
  Tobjet& texte = t.Ajouter("texte6", genreTexte);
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
  t.Point("A", 0, 0);
  t.Point("B", 4, 0);
  t.Point("F", 9, 9);
  Tobjet& ab = t.Droite("(AB)", "A", "B");
  Tobjet& perp = t.Ajouter("p", genrePerpendiculaire);
  perp.indice1 = t.I("A");
  perp.indice2 = t.I("(AB)");
  t.Calculer();
  Tobjet& c = t.Cercle("c", "A", "B");
  Tobjet& e = t.Ajouter("E", genreIntersectionDroiteCercle);
  e.indiceDroite = t.I("p");
  e.indiceCercle = t.I("c");
  t.Calculer();
  Tobjet& milieu = t.Ajouter("K", genrePointSurDroite);
  milieu.indiceA = t.I("A");
  milieu.indiceB = t.I("E");
  milieu.t = 0.5;
  t.Calculer();
  Tobjet& seg = t.Ajouter("[BK]", genreSegment);
  seg.indiceA = t.I("B");
  seg.indiceB = t.I("K");
  t.Calculer();
  Tobjet& mes = t.Ajouter("mAB", genreMesureLongueur);
  mes.indiceA = t.I("A");
  mes.indiceB = t.I("B");
  mes.decimales = 2;
  t.Calculer();
  Tobjet& ang = t.Ajouter("angle", genreMesureAngle);
  ang.indiceSommet = t.I("A");
  ang.indiceA = t.I("B");
  ang.indiceB = t.I("E");
  t.Calculer();
  EXPECT_NEAR(e.x, 0, 1e-12);
  EXPECT_NEAR(e.y, 4, 1e-12);
  EXPECT_EQ(ang.etiquette, "90°");

  PlacerPoint(t.zone, "B", 3, 3);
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
  EXPECT_DOUBLE_EQ(AbscisseObjet(t.zone, "F"), 9);

  // A sur B : tout ce qui passe par (AB) devient indéfini, en chaîne...
  PlacerPoint(t.zone, "A", 3, 3);
  for (const char* nom : {"(AB)", "p", "E", "K", "[BK]", "angle"}) EXPECT_TRUE(ObjetIndefini(t.zone, nom)) << nom;
  EXPECT_FALSE(c.indefini);  // un rayon nul est permis
  EXPECT_EQ(mes.etiquette, "0");
  // ... et tout revient dès que la construction redevient possible.
  PlacerSurPoint(t.zone, "A", "F");
  for (const char* nom : {"(AB)", "p", "E", "K", "[BK]", "angle"}) EXPECT_FALSE(ObjetIndefini(t.zone, nom)) << nom;
  EXPECT_NEAR(e.x, 15, 1e-9);
  EXPECT_NEAR(e.y, 3, 1e-9);
  EXPECT_NEAR(seg.xB, 12, 1e-9);
  EXPECT_EQ(ang.etiquette, "90°");
}

TEST(Calcul, PlacerPoint) {
  TzoneDeTest t;
  t.Point("O", 0, 0);
  t.Point("D", 2, 0);
  Tobjet& m = t.Ajouter("M", genrePointSurDroite);
  m.indiceA = 1;
  m.indiceB = 2;
  m.t = 0.5;
  t.Calculer();
  Tobjet& r = t.Ajouter("R", genrePointTournant);
  r.indiceCentre = 1;
  r.indiceDepart = 2;
  t.Calculer();
  Tobjet& g = t.Ajouter("G", genrePointGrille);
  g.pasX = g.pasY = 1;

  // Un point dépendant revient là où sa règle le met.
  PlacerPoint(t.zone, "M", 7, 7);
  EXPECT_DOUBLE_EQ(m.x, 1);
  EXPECT_DOUBLE_EQ(m.y, 0);
  // Un point tournant prend l'abscisse donnée pour angle.
  PlacerPoint(t.zone, "R", 90, 123);
  EXPECT_DOUBLE_EQ(r.angle, 90);
  EXPECT_NEAR(r.x, 0, 1e-12);
  EXPECT_NEAR(r.y, 2, 1e-12);
  // Un point de grille reste exactement où on le met, sans pas.
  PlacerPoint(t.zone, "G", 0.37, -1.21);
  EXPECT_DOUBLE_EQ(g.x, 0.37);
  EXPECT_DOUBLE_EQ(g.y, -1.21);
  // Un nom absent ne change rien.
  PlacerPoint(t.zone, "Z", 5, 5);
  EXPECT_DOUBLE_EQ(AbscisseObjet(t.zone, "D"), 2);
  PlacerSurPoint(t.zone, "D", "Z");  // Z se lit (0, 0)
  EXPECT_DOUBLE_EQ(AbscisseObjet(t.zone, "D"), 0);
  EXPECT_DOUBLE_EQ(m.x, 0);
}

}  // namespace
