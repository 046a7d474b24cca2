// Les règles de tracé dont dépendent les routines de dessin du système.
#include <gtest/gtest.h>


#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>
#include "platform/canevas.h"

namespace {

// Checks the pixel rules of the canvas: which edges a shape includes, how pens and brushes fill,
// how text sits in its cell, and what happens far outside the image. Most tests draw on a white
// 200x200 image and read single pixels or count a colour inside a rectangle. One test uses a
// recording canvas to inspect the calls instead, and another compares thousands of lines and
// rectangles with a simple step-by-step reference. In Toile the image is declared before the
// canvas because the canvas is created from it, and members are initialised in that order.
struct Toile {
  Timage image = Timage::Creer(200, 200, clBlanc);
  std::unique_ptr<Tcanevas> c = CreerCanevasImage(image);
  TCouleur P(int x, int y) { return c->Pixel(x, y); }
  // The counted area leaves out x2 and y2, like the shapes themselves, so the same four numbers
  // describe a fill and its count.
  int Compter(TCouleur couleur, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) n += P(x, y) == couleur;
    return n;
  }
};

TEST(Canevas, RectangleExclutSesBordsDroitEtBas) {
  Toile t;
  t.c->DefinirCrayon(clRouge, 1, psPlein);
  t.c->DefinirPinceau(clBleu, bsPlein);
  // The outline covers columns 10 to 19 and rows 10 to 14.
  t.c->Rectangle(10, 10, 20, 15);
  EXPECT_EQ(t.P(10, 10), clRouge);
  EXPECT_EQ(t.P(19, 14), clRouge);  // coin bas droit du contour
  EXPECT_EQ(t.P(20, 12), clBlanc);
  EXPECT_EQ(t.P(15, 15), clBlanc);
  EXPECT_EQ(t.P(15, 12), clBleu);
  // Sans crayon, le remplissage couvre [x1, x2[ x [y1, y2[.
  t.c->DefinirCrayon(clRouge, 1, psInvisible);
  t.c->DefinirPinceau(clVert, bsPlein);
  t.c->Rectangle(30, 30, 36, 36);
  // The counted window is larger than the 6 x 6 square, so an extra row or column would push the
  // total above 36.
  EXPECT_EQ(t.Compter(clVert, 28, 28, 40, 40), 36);
  t.c->RemplirRect(50, 50, 57, 53);
  EXPECT_EQ(t.Compter(clVert, 48, 48, 60, 60), 21);
}

TEST(Canevas, EllipseResteDansSaBoite) {
  Toile t;
  t.c->DefinirCrayon(clRouge, 1, psPlein);
  t.c->DefinirPinceau(clBleu, bsPlein);
  t.c->Ellipse(10, 10, 30, 30);
  int dehors = 0;
  // Column 30 and row 30 are the first ones outside the box, whose last pixels are at 29.
  for (int i = 0; i < 40; ++i) {
    dehors += t.P(30, i) != clBlanc;
    dehors += t.P(i, 30) != clBlanc;
  }
  EXPECT_EQ(dehors, 0);
  EXPECT_EQ(t.P(20, 10), clRouge);  // haut du contour
  EXPECT_EQ(t.P(20, 29), clRouge);  // bas du contour, dernière rangée de la boîte
  EXPECT_EQ(t.P(10, 20), clRouge);
  EXPECT_EQ(t.P(29, 20), clRouge);
  EXPECT_EQ(t.P(20, 20), clBleu);
}

// Leaving out the end point lets joined segments share a corner without drawing it twice. The
// current position still moves to the end point, even though that pixel stays white.
TEST(Canevas, LigneNAllumePasSonDernierPixel) {
  Toile t;
  t.c->DefinirCrayon(clNoir, 1, psPlein);
  t.c->DeplacerVers(10, 10);
  t.c->LigneVers(20, 10);
  EXPECT_EQ(t.P(10, 10), clNoir);
  EXPECT_EQ(t.P(19, 10), clNoir);
  EXPECT_EQ(t.P(20, 10), clBlanc);
  EXPECT_EQ(t.c->position, (Tpoint{20, 10}));
  t.c->DeplacerVers(50, 50);
  t.c->LigneVers(50, 50);  // longueur nulle : rien
  EXPECT_EQ(t.P(50, 50), clBlanc);
}

TEST(Canevas, ArcTourneDansLeSensTrigonometriqueEntreSesPointsRadiaux) {
  Toile t;
  t.c->DefinirCrayon(clNoir, 1, psPlein);
  // De l'est (droite) au nord (haut) : le quart haut droit seulement.
  t.c->Arc(0, 0, 101, 101, 100, 50, 50, 0);
  EXPECT_GT(t.Compter(clNoir, 51, 0, 101, 50), 50);
  // The counted areas stop a few pixels short of the axes, so the ends of the arc may touch the
  // axes without failing the test.
  EXPECT_EQ(t.Compter(clNoir, 0, 55, 101, 101), 0);
  EXPECT_EQ(t.Compter(clNoir, 0, 0, 45, 101), 0);
  // Points radiaux confondus : toute l'ellipse.
  Toile u;
  u.c->DefinirCrayon(clNoir, 1, psPlein);
  u.c->Arc(0, 0, 101, 101, 100, 50, 100, 50);
  EXPECT_GT(u.Compter(clNoir, 0, 55, 101, 101), 50);
  EXPECT_GT(u.Compter(clNoir, 0, 0, 45, 101), 50);
}

TEST(Canevas, HachuresLaissentLeFond) {
  Toile t;
  t.c->DefinirPinceau(clRouge, bsPlein);
  t.c->DefinirCrayon(clRouge, 1, psInvisible);
  t.c->RemplirRect(0, 0, 40, 40);
  t.c->DefinirPinceau(clBleu, bsDiagonaleMontante);
  t.c->RemplirRect(0, 0, 40, 40);
  const int bleus = t.Compter(clBleu, 0, 0, 40, 40), rouges = t.Compter(clRouge, 0, 0, 40, 40);
  EXPECT_GT(bleus, 100);
  EXPECT_GT(rouges, 800);
  // Blue and red together fill the 40 x 40 square, so the hatching adds blue lines and leaves
  // every other pixel as it was.
  EXPECT_EQ(bleus + rouges, 1600);
  // Lignes montantes : le pixel de (x, y) et celui de (x + 1, y - 1) sont de la même couleur.
  int accords = 0;
  // The bounds keep the neighbour (x + 1, y - 1) inside the square, which leaves 38 x 38
  // comparisons.
  for (int y = 1; y < 39; ++y)
    for (int x = 0; x < 38; ++x) accords += (t.P(x, y) == clBleu) == (t.P(x + 1, y - 1) == clBleu);
  EXPECT_EQ(accords, 38 * 38);
}

TEST(Canevas, EllipsePointilleeEtTiretLargePlein) {
  Toile t;
  t.c->DefinirCrayon(clNoir, 1, psPointilles);
  t.c->DefinirPinceau(clBlanc, bsVide);
  t.c->Ellipse(10, 10, 110, 110);
  // Le long du bord, des pixels allumés et des trous.
  int allumes = 0, trous = 0;
  for (int x = 40; x < 80; ++x) (t.P(x, 10) == clNoir ? allumes : trous)++;
  EXPECT_GT(allumes, 5);
  EXPECT_GT(trous, 5);
  // Un crayon tireté de 3 pixels trace plein.
  Toile u;
  u.c->DefinirCrayon(clNoir, 3, psTirets);
  u.c->DeplacerVers(10, 50);
  u.c->LigneVers(150, 50);
  // The ends are left out of the check, so it does not depend on how a wide pen finishes its line.
  for (int x = 12; x < 148; ++x) ASSERT_EQ(u.P(x, 50), clNoir) << x;
  EXPECT_EQ(u.P(80, 49), clNoir);
  EXPECT_EQ(u.P(80, 51), clNoir);
  // Le même crayon d'un pixel laisse des trous.
  Toile v;
  v.c->DefinirCrayon(clNoir, 1, psTirets);
  v.c->DeplacerVers(10, 50);
  v.c->LigneVers(150, 50);
  // The line has 140 pixels, so fewer than 140 means gaps. With dashes of 18 and gaps of 6, five
  // full periods give 90 and the last 20 pixels add 18, that is 108.
  EXPECT_LT(v.Compter(clNoir, 0, 50, 200, 51), 140);
  EXPECT_GT(v.Compter(clNoir, 0, 50, 200, 51), 80);
}

// Each recorded call carries its own copy of the pen, brush and font in force. Changing a tool is
// not a recorded call, so only the four drawing calls are counted, the move included.
TEST(Canevas, CrayonPinceauEtPolicePersistent) {
  TcanevasEnregistreur r(100, 100);
  r.DefinirCrayon(clRouge, 2, psPlein);
  r.DefinirPinceau(clVert, bsCroix);
  r.police.nom = "Arial";
  r.police.DefinirTaille(12);
  r.Rectangle(0, 0, 10, 10);
  r.DeplacerVers(0, 0);
  r.LigneVers(5, 5);
  r.EcrireTexte(1, 1, "a");
  ASSERT_EQ(r.appels.size(), 4u);
  for (const auto& a : r.appels) {
    EXPECT_EQ(a.crayon, (Tcrayon{clRouge, 2, psPlein}));
    EXPECT_EQ(a.pinceau, (Tpinceau{clVert, bsCroix}));
    EXPECT_EQ(a.police.nom, "Arial");
    // 12 points at 96 dots per inch are 12 x 96 / 72 = 16 pixels.
    EXPECT_EQ(a.police.hauteur, 16);
  }
  // The recorded line starts with the current position, followed by the end point.
  EXPECT_EQ(r.Appels("LigneVers").at(0).arguments, (std::vector<int>{0, 0, 5, 5}));
}

TEST(Canevas, TexteAuHautDeSaCellule) {
  Toile t;
  t.c->police.nom = "Times New Roman";
  t.c->police.DefinirTaille(12);
  t.c->police.couleur = clNoir;
  t.c->DefinirFondTransparent();
  t.c->EcrireTexte(20, 40, "H");
  // Rien au-dessus de y ; le H commence dans les premières rangées de la cellule.
  EXPECT_EQ(t.Compter(clBlanc, 0, 0, 200, 40), 200 * 40);
  int premiereRangee = -1;
  // The break leaves only the inner loop; the outer condition then stops the scan at the first row
  // with ink. If nothing was drawn the value stays -1 and the next check fails.
  for (int y = 40; y < 70 && premiereRangee < 0; ++y)
    for (int x = 20; x < 35; ++x)
      if (t.P(x, y) != clBlanc) {
        premiereRangee = y;
        break;
      }
  EXPECT_GE(premiereRangee, 41);
  EXPECT_LE(premiereRangee, 46);
  const int h = t.c->HauteurTexte("H");
  EXPECT_GE(h, 17);
  EXPECT_LE(h, 20);
}

// The background mode follows the brush only when a changed brush is taken into account by a
// drawing call: a solid brush makes it opaque, an empty one transparent. A mode set by hand
// therefore lasts until the next brush change, not merely until the next text.
TEST(Canevas, ModeDeFondSuitLePinceauCommeLaBoiteAOutils) {
  Toile t;
  t.c->police.DefinirTaille(12);
  t.c->DefinirPinceau(clRouge, bsPlein);
  t.c->RemplirRect(0, 0, 1, 1);  // pinceau pris en compte : fond opaque
  EXPECT_FALSE(t.c->fondTransparent);
  t.c->DefinirFondTransparent();
  t.c->EcrireTexte(10, 10, "x");  // pinceau inchangé : reste transparent
  EXPECT_TRUE(t.c->fondTransparent);
  t.c->DefinirPinceau(clBleu, bsPlein);
  t.c->EcrireTexte(10, 100, "x");  // pinceau changé : redevient opaque
  EXPECT_FALSE(t.c->fondTransparent);
  EXPECT_EQ(t.P(10, 100), clBleu);
  t.c->DefinirPinceau(clBleu, bsVide);
  t.c->EcrireTexte(10, 150, "x");
  EXPECT_TRUE(t.c->fondTransparent);
}

// The conversion rounds to the nearest pixel, 8 points being 10.67 and so 11, and must still give
// the original size back: 11 x 72 / 96 = 8.25, so 8.
TEST(Canevas, TaillesDePolice) {
  Tpolice p;
  for (auto [points, pixels] : std::vector<std::pair<int, int>>{{8, 11}, {11, 15}, {12, 16}, {14, 19}, {24, 32}}) {
    p.DefinirTaille(points);
    EXPECT_EQ(p.hauteur, pixels);
    EXPECT_EQ(p.Taille(), points);
  }
}

// Le trait fin pas à pas sur toute sa longueur, dedans ou non : la référence.
void TraitDeReference(Timage& image, Tpoint a, Tpoint b, bool dernier, int style, const Trect& limite) {
  // A solid length of 0 stands for a continuous line; otherwise the pattern repeats every plein +
  // vide pixels.
  const int plein = style == psTirets ? 18 : style == psPointilles ? 3 : 0;
  const int vide = style == psTirets ? 6 : style == psPointilles ? 3 : 0;
  const long long dx = std::llabs((long long)b.x - a.x), dy = -std::llabs((long long)b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  long long err = dx + dy;
  int x = a.x, y = a.y;
  // The longer axis gives one pixel per step. From (10, 10) to (20, 10) that is 10 pixels, 10 to
  // 19, and one more when the last pixel is wanted.
  const long long pas = std::max(dx, -dy) + (dernier ? 1 : 0);
  for (long long n = 0; n < pas; ++n) {
    // The counter n also advances outside the limits, so the dashes that enter the image keep the
    // phase they have from the true start of the line.
    if ((plein == 0 || n % (plein + vide) < plein) && x >= limite.gauche && x < limite.droite &&
        y >= limite.haut && y < limite.bas)
      image.DefinirPixel(x, y, clNoir);
    // Both tests use the same saved value, so a single step can move on both axes. From (0, 0) to
    // (2, 1), err starts at 1 and e2 is 2: x and y both advance, which lights (0, 0) then (1, 1).
    const long long e2 = 2 * err;
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, y += sy;
  }
}

// Un trait qui commence ou finit loin de l'image n'y est parcouru que sur sa
// partie visible : exactement les pixels et le motif du trait entier.
TEST(Canevas, TraitLointainGardeSesPixels) {
  // The seed is fixed, so a failing case comes back when the same program is run again.
  std::mt19937 hasard(20);
  // Coordinates mix points near the image, points around its edges and points thousands of pixels
  // away, so lines cross it, graze it or miss it.
  auto coordonnee = [&](int taille) {
    switch (hasard() % 4) {
      case 0: return int(hasard() % unsigned(taille + 20)) - 10;  // dedans ou tout près
      case 1: return int(hasard() % 10001) - 5000;
      case 2: return int(hasard() % 201) - 100 + (hasard() % 2 ? taille : 0);
      default: return int(hasard() % 2001) - 1000;
    }
  };
  struct Cas {
    Tpoint a, b;
  };
  std::vector<Cas> cas{
      {{-(1 << 24), 20}, {1 << 24, 21}},   // les plus longs que le canevas accepte
      {{30, -(1 << 24)}, {31, 1 << 24}},
      {{-(1 << 24), -(1 << 24) + 7}, {1 << 24, 1 << 24}},
      {{5, 5}, {5, 5}},
  };
  for (int k = 0; k < 3000; ++k)
    cas.push_back({{coordonnee(64), coordonnee(48)}, {coordonnee(64), coordonnee(48)}});
  int k = 0;
  for (const Cas& c : cas) {
    // The periods 3, 5 and 7 share no factor, so every mix of style, clipping and shape turns up
    // within any 105 consecutive cases.
    const int style = k % 3 == 0 ? psPlein : k % 3 == 1 ? psTirets : psPointilles;
    const bool decoupe = k % 5 == 4, rectangle = k % 7 == 6;
    ++k;
    Timage image = Timage::Creer(64, 48), attendue = Timage::Creer(64, 48);
    auto canevas = CreerCanevasImage(image);
    Trect limite{0, 0, 64, 48};
    if (decoupe) {
      limite = {7, 5, 50, 40};
      canevas->Decouper(&limite);
    }
    canevas->DefinirCrayon(clNoir, 1, style);
    canevas->DefinirPinceau(clBlanc, bsVide);
    if (rectangle) {
      // Les côtés d'un rectangle allument leur dernier pixel.
      canevas->Rectangle(c.a.x, c.a.y, c.b.x, c.b.y);
      const int x1 = std::min(c.a.x, c.b.x), x2 = std::max(c.a.x, c.b.x);
      const int y1 = std::min(c.a.y, c.b.y), y2 = std::max(c.a.y, c.b.y);
      // With no width or no height nothing is expected. Otherwise the sides run clockwise from the
      // top left corner, and the pattern starts again on each side.
      if (x2 > x1 && y2 > y1) {
        TraitDeReference(attendue, {x1, y1}, {x2 - 1, y1}, true, style, limite);
        TraitDeReference(attendue, {x2 - 1, y1}, {x2 - 1, y2 - 1}, true, style, limite);
        TraitDeReference(attendue, {x2 - 1, y2 - 1}, {x1, y2 - 1}, true, style, limite);
        TraitDeReference(attendue, {x1, y2 - 1}, {x1, y1}, true, style, limite);
      }
    } else {
      canevas->DeplacerVers(c.a.x, c.a.y);
      canevas->LigneVers(c.b.x, c.b.y);
      TraitDeReference(attendue, c.a, c.b, false, style, limite);
    }
    canevas->Terminer();
    int differences = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) differences += image.Pixel(x, y) != attendue.Pixel(x, y);
    // The assertion ends the test at the first mismatch, and its message holds what is needed to
    // draw that case again.
    ASSERT_EQ(differences, 0) << "(" << c.a.x << ", " << c.a.y << ") - (" << c.b.x << ", " << c.b.y << ") style "
                              << style << (decoupe ? " découpé" : "") << (rectangle ? " rectangle" : "");
  }
}

// The line at y = 5 would cross the image if it were clipped, so a blank image shows that such
// shapes are dropped entirely. The two ends are 4000000000 apart, more than a 32-bit int can hold.
TEST(Canevas, CoordonneesDemesureesNeTracentRien) {
  Toile t;
  t.c->DefinirCrayon(clNoir, 1, psPlein);
  t.c->DeplacerVers(-2000000000, 5);
  t.c->LigneVers(2000000000, 5);
  t.c->Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(t.Compter(clBlanc, 0, 0, 200, 200), 200 * 200);
}

}  // namespace
