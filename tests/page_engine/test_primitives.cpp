// Primitives de dessin : géométrie exacte sur le canevas enregistreur, et les
// faits que seuls les pixels montrent (pointillés, épaisseurs, hachures).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "page_engine/primitives.h"
#include "platform/canevas.h"

namespace {

using Args = std::vector<int>;

// Les appels qui dessinent (sans les DeplacerVers).
std::vector<TappelCanevas> Traces(const TcanevasEnregistreur& c) {
  // Tests index this filtered list by position, so the order of the drawing calls is part of what
  // they check.
  std::vector<TappelCanevas> r;
  for (const auto& a : c.appels)
    if (a.operation != "DeplacerVers") r.push_back(a);
  return r;
}

// Sizes 8, 14 and 24 have their own cells; the other sizes tried share 8 x 15. The cell is not
// proportional to the size: 72 gets the same one as 9.
TEST(Primitives, CelluleDeLaGrilleSelonLaTailleDePolice) {
  const struct {
    int taille, largeur, hauteur;
  } cas[] = {{8, 7, 10}, {14, 14, 18}, {24, 26, 45}, {12, 8, 15}, {10, 8, 15}, {9, 8, 15}, {72, 8, 15}};
  TcanevasEnregistreur c;
  for (auto k : cas) {
    c.police.DefinirTaille(k.taille);
    EXPECT_EQ(LargeurCaractere(c), k.largeur) << k.taille;
    EXPECT_EQ(HauteurLigne(c), k.hauteur) << k.taille;
  }
}

// The head is a triangle 10 pixels long and 3 wide on either side of the shaft. For a tip at (100,
// 0) its base is therefore at x = 90, with y from -3 to 3. It is filled with an invisible pen, so
// the line's thickness does not enlarge it.
TEST(Primitives, FlechePleineEtSaPointe) {
  TcanevasEnregistreur c;
  TracerFleche(c, clRouge, 2, 0, 0, 100, 0);
  auto t = Traces(c);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].operation, "LigneVers");
  EXPECT_EQ(t[0].arguments, (Args{0, 0, 100, 0}));
  EXPECT_EQ(t[0].crayon, (Tcrayon{clRouge, 2, psPlein}));
  EXPECT_EQ(t[1].operation, "Polygone");
  EXPECT_EQ(t[1].arguments, (Args{100, 0, 90, -3, 90, 3}));
  EXPECT_EQ(t[1].crayon.style, psInvisible);
  EXPECT_EQ(t[1].pinceau, (Tpinceau{clRouge, bsPlein}));
  EXPECT_EQ(c.pinceau.style, bsVide);  // la flèche finit pinceau vide
  // Vers le bas de l'écran : la pointe se retourne avec la hampe.
  TcanevasEnregistreur d;
  TracerFleche(d, clNoir, 1, 50, 0, 50, 100);
  // The same offsets turn with the direction: pointing down, the base lies at y = 90 and the
  // sideways offset of 3 moves to x, giving 53 and 47.
  EXPECT_EQ(d.Appels("Polygone").at(0).arguments, (Args{50, 100, 53, 90, 47, 90}));
}

// The outline goes tip, wing, tip, other wing, tip, tail, and the polygon closes itself by running
// back up the shaft. The wings start 19 pixels behind the tip and 5 to the side. The brush has to
// be emptied, because a polygon call would otherwise fill the area between the wings.
TEST(Primitives, FlecheOuverteEnUnSeulContour) {
  TcanevasEnregistreur c;
  c.DefinirPinceau(clBleu, bsPlein);
  TracerFlecheOuverte(c, clVert, 3, 0, 0, 100, 0);
  auto t = Traces(c);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].operation, "Polygone");
  EXPECT_EQ(t[0].arguments, (Args{100, 0, 81, -5, 100, 0, 81, 5, 100, 0, 0, 0}));
  EXPECT_EQ(t[0].crayon, (Tcrayon{clVert, 3, psPlein}));
  EXPECT_EQ(t[0].pinceau, (Tpinceau{clBleu, bsVide}));  // couleur du pinceau inchangée
}

// Styles 2 and 3 change the pen; the others tried here, including 0 and -1, fall back to a solid
// line. Setting an unusual brush beforehand shows that a plain segment leaves it alone, whereas
// the arrows empty it.
TEST(Primitives, StylesDeSegment) {
  const struct {
    int style, crayon;
  } cas[] = {{0, psPlein}, {1, psPlein}, {2, psTirets}, {3, psPointilles}, {7, psPlein}, {8, psPlein}, {-1, psPlein}};
  for (auto k : cas) {
    TcanevasEnregistreur c;
    c.DefinirPinceau(clJaune, bsCroix);
    TracerSegment(c, clBleu, k.style, 1, 2, 30, 40, 2);
    auto t = Traces(c);
    ASSERT_EQ(t.size(), 1u) << k.style;
    EXPECT_EQ(t[0].arguments, (Args{1, 2, 30, 40})) << k.style;
    EXPECT_EQ(t[0].crayon, (Tcrayon{clBleu, 2, k.crayon})) << k.style;
    EXPECT_EQ(c.pinceau, (Tpinceau{clJaune, bsCroix})) << k.style;  // le pinceau n'est pas touché
  }
}

// The requested thickness of 3 is ignored. The drawing is two complete arrows in opposite
// directions, so the shaft is traced twice and each shaft is followed by its own head.
TEST(Primitives, DoubleFlecheToujoursDUnPixel) {
  TcanevasEnregistreur c;
  TracerSegment(c, clRouge, styleTraitDoubleFleche, 0, 50, 100, 50, 3);
  auto t = Traces(c);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].arguments, (Args{0, 50, 100, 50}));
  EXPECT_EQ(t[1].arguments, (Args{100, 50, 90, 47, 90, 53}));
  EXPECT_EQ(t[2].arguments, (Args{100, 50, 0, 50}));
  EXPECT_EQ(t[3].arguments, (Args{0, 50, 10, 53, 10, 47}));
  for (const auto& a : t) EXPECT_EQ(a.crayon.largeur, 1);
  // À l'image : un trait d'un pixel d'épaisseur entre les deux pointes.
  EXPECT_EQ(c.Pixel(50, 50), clRouge);
  EXPECT_EQ(c.Pixel(50, 49), clBlanc);
  EXPECT_EQ(c.Pixel(50, 51), clBlanc);
  // At x = 93, 7 pixels from the tip, the head's half-width is 3 * 7 / 10 = 2.1, so y = 48 lies
  // inside it.
  EXPECT_EQ(c.Pixel(93, 48), clRouge);  // dans la pointe
}

// A zero-length shaft has no direction from which to build a head. The solid arrow still draws its
// line, while the open one, which is a single outline, draws nothing.
TEST(Primitives, FlechesDeLongueurNulle) {
  TcanevasEnregistreur c;
  TracerSegment(c, clRouge, styleTraitFleche, 40, 40, 40, 40, 1);
  auto t = Traces(c);
  ASSERT_EQ(t.size(), 1u);  // la ligne, pas de pointe
  EXPECT_EQ(t[0].operation, "LigneVers");
  EXPECT_EQ(c.pinceau.style, bsVide);
  TcanevasEnregistreur d;
  // The gap is not exactly zero: the threshold lies between 1e-9, refused here, and 3e-9, accepted
  // below.
  TracerSegment(d, clRouge, styleTraitFlecheOuverte, 40, 40, 40, 40 + 1e-9, 1);
  EXPECT_TRUE(d.appels.empty());  // rien du tout
  // Juste au-dessus du seuil, la flèche ouverte a sa pointe.
  TracerSegment(d, clRouge, styleTraitFlecheOuverte, 40, 40, 40, 40 + 3e-9, 1);
  EXPECT_EQ(d.Appels("Polygone").size(), 1u);
}

TEST(Primitives, ArrondiAuPairJusteAvantLeCanevas) {
  TcanevasEnregistreur c;
  c.police.couleur = clPourpre;
  // Halves go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, where rounding away from zero
  // would give 1 and 3. The pen takes its colour from the font and is one pixel wide.
  TracerTraitPolice(c, 0.5, 1.5, 2.5, -3.5);
  auto t = Traces(c);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].arguments, (Args{0, 2, 2, -4}));
  EXPECT_EQ(t[0].crayon, (Tcrayon{clPourpre, 1, psPlein}));
}

TEST(Primitives, OnzePointsDeLAccolade) {
  TcanevasEnregistreur c;
  // The height of 40 is divided into sixteenths, d = 40 / 16 = 2.5. The points around the middle
  // sit at 7d and 9d: 37.5 rounds to 38 but 42.5 to 42, so the rounded brace is not quite
  // symmetrical.
  TracerAccolade(c, clBleu, 10, 20, 40);  // d = 2,5 : des moitiés partout
  auto t = Traces(c);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].operation, "Polyligne");
  EXPECT_EQ(t[0].arguments,
            (Args{12, 20, 10, 25, 10, 30, 12, 35, 12, 38, 10, 40, 12, 42, 12, 45, 10, 50, 10, 55, 12, 60}));
  EXPECT_EQ(t[0].crayon, (Tcrayon{clBleu, 1, psPlein}));
}

TEST(Primitives, ArcEtSesPointes) {
  // Fin à l'est du cercle : deux traits qui repartent le long de l'arc.
  TcanevasEnregistreur c;
  // The arc runs anticlockwise on screen from the top, through the left and the bottom, and
  // reaches the east going up. The head's strokes therefore go back down, about 14 pixels long and
  // 30 degrees either side: 7 across and 12 along.
  TracerArc(c, clRouge, styleTraitFleche, 0, 0, 100, 100, 50, 0, 100, 50, 2);
  auto t = Traces(c);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].operation, "Arc");
  EXPECT_EQ(t[0].arguments, (Args{0, 0, 100, 100, 50, 0, 100, 50}));
  EXPECT_EQ(t[0].crayon, (Tcrayon{clRouge, 2, psPlein}));
  EXPECT_EQ(t[1].arguments, (Args{100, 50, 93, 62}));
  EXPECT_EQ(t[2].arguments, (Args{100, 50, 107, 62}));

  // Pointe de début (styles 4 et 7) : en haut du cercle, traits vers l'avant.
  TcanevasEnregistreur d;
  // At the top the arc leaves towards the left, so the strokes extend forward to x = 38, 12 pixels
  // ahead of the start.
  TracerArc(d, clRouge, styleTraitFlecheArcDebut, 0, 0, 100, 100, 50, 0, 100, 50, 1);
  t = Traces(d);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].arguments, (Args{50, 0, 38, 7}));
  EXPECT_EQ(t[2].arguments, (Args{50, 0, 38, -7}));
  TcanevasEnregistreur e;
  TracerArc(e, clRouge, styleTraitDoubleFleche, 0, 0, 100, 100, 50, 0, 100, 50, 1);
  EXPECT_EQ(e.Appels("LigneVers").size(), 4u);

  // Fin au centre : aucune pointe, même pas celle du début.
  TcanevasEnregistreur f;
  // An end placed on the centre gives no radius and so no direction. The arc itself is still
  // drawn.
  TracerArc(f, clRouge, styleTraitDoubleFleche, 0, 0, 100, 100, 50, 0, 50, 50, 1);
  t = Traces(f);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].operation, "Arc");
  // Début au centre, style 4 : la pointe de fin seule.
  TcanevasEnregistreur g;
  // The two missing heads are not symmetrical: a start on the centre removes its own head only,
  // while an end on the centre removes both.
  TracerArc(g, clRouge, styleTraitDoubleFleche, 0, 0, 100, 100, 50, 50, 100, 50, 1);
  EXPECT_EQ(g.Appels("LigneVers").size(), 2u);
}

// The same code means different things for the two shapes. An arc is solid unless the code is 2 or
// 3; an ellipse is solid for code 1 and dotted for the others tried, even 2, which dashes an arc.
TEST(Primitives, StylesDeCrayonDesArcsEtDesEllipses) {
  const struct {
    int style, arc, ellipse;
  } cas[] = {{0, psPlein, psPointilles}, {1, psPlein, psPlein},      {2, psTirets, psPointilles},
             {3, psPointilles, psPointilles}, {6, psPlein, psPointilles}, {9, psPlein, psPointilles}};
  for (auto k : cas) {
    TcanevasEnregistreur c;
    TracerArc(c, clNoir, k.style, 0, 0, 50, 50, 50, 25, 25, 0, 1);
    EXPECT_EQ(c.Appels("Arc").at(0).crayon.style, k.arc) << k.style;
    EXPECT_TRUE(c.Appels("LigneVers").empty()) << k.style;
    TracerEllipse(c, clNoir, k.style, 0, 0, 50, 50, 1);
    auto e = c.Appels("Ellipse").at(0);
    EXPECT_EQ(e.crayon.style, k.ellipse) << k.style;
    EXPECT_EQ(e.pinceau.style, bsVide) << k.style;
  }
}

// The check counts pixels, since the recorded pen style cannot show how the dots actually fall on
// the curve.
TEST(Primitives, EllipseDeStyleZeroEnPointilles) {
  auto contour = [](int style) {
    TcanevasEnregistreur c;
    TracerEllipse(c, clNoir, style, 10, 10, 110, 90, 1);
    int n = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 120; ++x) n += c.Pixel(x, y) == clNoir;
    return n;
  };
  const int plein = contour(styleTraitPlein), pointille = contour(0);
  // A 100 x 80 ellipse has a perimeter of about 283, and a thin outline takes fewer pixels than
  // that because it steps diagonally.
  EXPECT_GT(plein, 250);
  // Des points séparés de trous : à peu près la moitié du contour plein.
  EXPECT_GT(pointille, plein * 3 / 10);
  EXPECT_LT(pointille, plein * 7 / 10);
}

// The limit is inclusive: -1000000 is drawn and -1000001 is not. A refusal comes before the pen is
// set, so the canvas keeps its previous state.
TEST(Primitives, EllipseAuDelaDUnMillionRienDuTout) {
  TcanevasEnregistreur c;
  const Tcrayon avant = c.crayon;
  TracerEllipse(c, clRouge, 1, -1000001, 0, 10, 10, 4);
  TracerEllipse(c, clRouge, 1, 0, 0, 10, std::numeric_limits<double>::quiet_NaN(), 4);
  EXPECT_TRUE(c.appels.empty());
  EXPECT_EQ(c.crayon, avant);
  TracerEllipse(c, clRouge, 1, -1000000, 0, 10, 10, 4);
  EXPECT_EQ(c.Appels("Ellipse").size(), 1u);
}

// The sector, chord and ellipse fills share one table of codes. A code outside 1 to 7 changes the
// brush colour alone, so the result depends on what was drawn before.
TEST(Primitives, CodesDeRemplissageEtPinceauGarde) {
  const struct {
    int code, pinceau;
  } cas[] = {{1, bsPlein},   {2, bsDiagonaleMontante}, {3, bsDiagonaleDescendante}, {4, bsCroix},
             {5, bsCroixDiagonale}, {6, bsHorizontal}, {7, bsVertical}};
  for (auto k : cas) {
    TcanevasEnregistreur c;
    RemplirSecteur(c, k.code, clVert, 0, 0, 40, 40, 40, 20, 20, 0);
    RemplirCorde(c, k.code, clVert, 0, 0, 40, 40, 40, 20, 20, 0);
    RemplirEllipse(c, k.code, clVert, 0, 0, 40, 40);
    ASSERT_EQ(c.appels.size(), 3u);
    for (const auto& a : c.appels) {
      EXPECT_EQ(a.pinceau, (Tpinceau{clVert, k.pinceau})) << k.code << a.operation;
      EXPECT_EQ(a.crayon.style, psInvisible) << k.code << a.operation;
    }
  }
  // 0 ou 8 : le style laissé par le tracé précédent, dans la nouvelle couleur.
  TcanevasEnregistreur c;
  // This call is there for what it leaves behind, a solid brush, which code 0 then reuses in red.
  RemplirRectangle(c, clJaune, 0, 0, 10, 10);
  RemplirEllipse(c, 0, clRouge, 20, 20, 60, 60);
  EXPECT_EQ(c.Appels("Ellipse").at(0).pinceau, (Tpinceau{clRouge, bsPlein}));
  EXPECT_EQ(c.Pixel(40, 40), clRouge);
  TracerEllipse(c, clNoir, 1, 0, 0, 10, 10, 1);  // laisse le pinceau vide
  RemplirEllipse(c, 8, clBleu, 100, 100, 140, 140);
  EXPECT_EQ(c.Appels("Ellipse").back().pinceau, (Tpinceau{clBleu, bsVide}));
  // The ellipse was sent to the canvas with an empty brush and an invisible pen, so its centre
  // stays white.
  EXPECT_EQ(c.Pixel(120, 120), clBlanc);
}

TEST(Primitives, SecteurHachureLaisseVoirLeFond) {
  TcanevasEnregistreur c;
  RemplirRectangle(c, clVert, 0, 0, 200, 200);
  // The sector runs anticlockwise from the east point (200, 100) to the top point (100, 0), hence
  // the upper right quarter.
  RemplirSecteur(c, remplissageHorizontal, clRouge, 0, 0, 200, 200, 200, 100, 100, 0);  // quart haut droit
  int rouges = 0, verts = 0, autres = 0;
  for (int y = 20; y < 90; ++y) {
    // The conditional designates one of the three counters, and that counter is incremented.
    // Column 130 stays inside the sector from y = 20 to y = 89, so its edge cannot disturb the
    // count.
    const TCouleur p = c.Pixel(130, y);
    (p == clRouge ? rouges : p == clVert ? verts : autres) += 1;
  }
  EXPECT_GT(rouges, 5);
  EXPECT_GT(verts, rouges);  // entre les lignes, la couleur d'en dessous
  EXPECT_EQ(autres, 0);      // ni contour ni fond blanc
  for (int y = 110; y < 190; y += 3) EXPECT_EQ(c.Pixel(50, y), clVert) << y;  // hors du secteur
}

TEST(Primitives, RectanglesEtLeurEtat) {
  TcanevasEnregistreur c;
  // The order matters: the fill comes first, then the one-pixel outline, then two 3-pixel strokes
  // along the bottom and right. Those strokes start one pixel in, at x = 11 and y = 21, and a
  // later fill would cover part of them.
  TracerRectangleOmbre(c, clJaune, clBleu, 10, 20, 50, 60);
  auto t = Traces(c);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].operation, "Rectangle");
  EXPECT_EQ(t[0].pinceau, (Tpinceau{clJaune, bsPlein}));
  EXPECT_EQ(t[0].crayon.style, psInvisible);
  EXPECT_EQ(t[1].operation, "Rectangle");
  EXPECT_EQ(t[1].arguments, (Args{10, 20, 50, 60}));
  EXPECT_EQ(t[1].crayon, (Tcrayon{clBleu, 1, psPlein}));
  EXPECT_EQ(t[1].pinceau.style, bsVide);
  EXPECT_EQ(t[2].arguments, (Args{11, 60, 50, 60}));
  EXPECT_EQ(t[3].arguments, (Args{50, 21, 50, 60}));
  EXPECT_EQ(t[3].crayon, (Tcrayon{clBleu, 3, psPlein}));

  TcanevasEnregistreur d;
  // 300 is capped at 255; keeping the low byte would have given 300 - 256 = 44.
  TracerRectangleArrondi(d, 300, clRouge, 0, 0, 40, 30);  // largeur d'un octet
  RemplirRectangleArrondiMotif(d, clVert, bsCroixDiagonale, 0, 0, 40, 30);
  t = Traces(d);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].arguments, (Args{0, 0, 40, 30, 16, 16}));
  EXPECT_EQ(t[0].crayon, (Tcrayon{clRouge, 255, psPlein}));
  EXPECT_EQ(t[0].pinceau.style, bsVide);
  EXPECT_EQ(t[1].pinceau, (Tpinceau{clVert, bsCroixDiagonale}));
  EXPECT_EQ(t[1].crayon.style, psInvisible);
}

// The pixels are read because the thickness comes from overlapping strokes. A 3-pixel stroke
// centred on x = 80 covers 79 to 81, so the frame extends one pixel beyond its nominal box on the
// right and at the bottom.
TEST(Primitives, CadreArrondiEpaisADroiteEtEnBas) {
  TcanevasEnregistreur c;
  TracerCadreArrondi(c, clJaune, clBleu, 20, 20, 80, 60);
  // Haut et gauche : un pixel.
  EXPECT_EQ(c.Pixel(50, 19), clBlanc);
  EXPECT_EQ(c.Pixel(50, 20), clBleu);
  EXPECT_EQ(c.Pixel(50, 21), clJaune);
  EXPECT_EQ(c.Pixel(19, 40), clBlanc);
  EXPECT_EQ(c.Pixel(20, 40), clBleu);
  EXPECT_EQ(c.Pixel(21, 40), clJaune);
  // Droite et bas : trois pixels.
  EXPECT_EQ(c.Pixel(78, 40), clJaune);
  for (int x = 79; x <= 81; ++x) EXPECT_EQ(c.Pixel(x, 40), clBleu) << x;
  EXPECT_EQ(c.Pixel(82, 40), clBlanc);
  EXPECT_EQ(c.Pixel(50, 58), clJaune);
  for (int y = 59; y <= 61; ++y) EXPECT_EQ(c.Pixel(50, y), clBleu) << y;
  EXPECT_EQ(c.Pixel(50, 62), clBlanc);
}

TEST(Primitives, CoordonneesHorsDeTouteMesure) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Un segment est coupé sans changer de direction.
  TcanevasEnregistreur c;
  // The cut at 10000000 follows the line: y becomes half of x, 5000000. Bounding x and y
  // separately would give (10000000, 10000000) and turn the segment to 45 degrees.
  TracerTrait(c, clNoir, 0, 0, 2e12, 1e12);
  EXPECT_EQ(c.Appels("LigneVers").at(0).arguments, (Args{0, 0, 10000000, 5000000}));
  TracerTrait(c, clNoir, -1e300, 5, 1e300, 5);
  EXPECT_EQ(c.Appels("LigneVers").at(1).arguments, (Args{-10000000, 5, 10000000, 5}));
  // Une flèche dont le bout est très loin : la hampe coupée, sans pointe.
  TcanevasEnregistreur d;
  // The head is left out because the real tip lies beyond the cut; placing it at the cut would
  // show an end that does not exist.
  TracerFleche(d, clNoir, 1, 10, 10, 1e15, 10);
  EXPECT_EQ(d.Appels("LigneVers").at(0).arguments, (Args{10, 10, 10000000, 10}));
  EXPECT_TRUE(d.Appels("Polygone").empty());
  // Here the tail is the distant end. The tip at (100, 10) is real, so the wings keep their normal
  // place and the last point alone is cut.
  TracerFlecheOuverte(d, clNoir, 1, -1e15, 10, 100, 10);
  EXPECT_EQ(d.Appels("Polygone").at(0).arguments, (Args{100, 10, 81, 5, 100, 10, 81, 15, 100, 10, -10000000, 10}));
  // Un rectangle est borné ; une courbe trop grande n'est pas tracée.
  TcanevasEnregistreur e;
  // Bounding each side separately is harmless for a rectangle, since its edges stay horizontal and
  // vertical.
  RemplirRectangle(e, clRouge, -1e20, 10, 1e20, 20);
  EXPECT_EQ(e.Appels("Rectangle").at(0).arguments, (Args{-10000000, 10, 10000000, 20}));
  EXPECT_EQ(e.Pixel(100, 15), clRouge);
  RemplirEllipse(e, 1, clRouge, 0, 0, 1e9, 1e9);
  // The box is ordinary, but a single excessive end point is enough to cancel the shape. The
  // infinite end in the next call does the same.
  RemplirSecteur(e, 1, clRouge, 0, 0, 100, 100, 1e12, 0, 0, 0);
  TracerArc(e, clRouge, 5, 0, 0, 100, 100, 100, 50, inf, 50, 1);
  EXPECT_EQ(e.pinceau, (Tpinceau{clRouge, bsPlein}));  // l'état est réglé quand même
  // Rien qui ne soit pas un nombre n'atteint le canevas.
  TracerTrait(e, clNoir, nan, 0, 10, 10);
  TracerFleche(e, clNoir, 1, 0, 0, nan, 10);
  TracerFleche(e, clNoir, 1, nan, 0, 10, 10);
  TracerFlecheOuverte(e, clNoir, 1, 0, 0, inf, 10);
  TracerRectangle(e, 1, clNoir, 0, nan, 10, 10);
  TracerAccolade(e, clNoir, 0, 0, inf);
  // The one drawing left is the bounded rectangle: the oversized curves and the calls with
  // not-a-number or infinity added nothing.
  EXPECT_EQ(Traces(e).size(), 1u);
}

}  // namespace
