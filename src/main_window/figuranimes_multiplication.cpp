// Page 1501 : le produit de deux fractions vu comme l'aire d'un rectangle jaune
// pris dans un rectangle bleu, dont l'élève tire les coins rouges. Les tailles,
// en carreaux, sont rangées dans la zone de texte : valeurs 1 et 2 le bleu
// (largeur, hauteur), 3 et 4 le jaune ; drapeaux 1 et 2 : la poignée bleue ou
// jaune est tenue. Toujours 1 <= bleu <= 9 et 0 <= jaune <= bleu.
#include <algorithm>
#include <cstdlib>

#include "page_engine/balisage.h"
#include "page_engine/createurs.h"
#include "exercise_engine/donnees_communes.h"
#include "main_window/figuranimes_pages.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

// Limit in squares on both axes. Grille also divides the grid's pixel width by it, so changing it
// rescales the squares as well as the drag limit.
constexpr int tailleMax = 9;
constexpr TCouleur couleurJaune{0x80FFFF};
constexpr int codeStyleNormal = 11;
constexpr int taillePolice = 11;
// Un pointeur plus loin que cela à gauche ou au-dessus du quadrillage n'est pas pris.
constexpr int margeSouris = 20;
// Tolerance in pixels on each axis separately, so the sensitive area around a corner is a square
// and not a disc.
constexpr int rayonPoignee = 10;

// Le quadrillage en pixels, recalculé à chaque usage depuis le repère de la zone.
struct Tgrille {
  double x0 = 0, y0 = 0, c = 0;
  int a = 0, b = 0, p = 0, q = 0;  // bleu (largeur, hauteur), jaune (largeur, hauteur)
  double X1() const { return x0 + c * a; }
  double Y1() const { return y0 + c * b; }
  double X2() const { return x0 + c * p; }
  double Y2() const { return y0 + c * q; }
};

// Reads the sizes back from valeurs each time, so a Tgrille taken before a drag writes new sizes
// is out of date. The zone must not be null; the drawing and mouse functions test it first.
Tgrille Grille(const Tzone* z) {
  Tgrille g;
  g.x0 = ZoneVersPixelX(z, 1.3);
  g.y0 = ZoneVersPixelY(z, 2.7);
  // The side of a square comes from the horizontal span alone and serves both axes, which keeps
  // the squares square. If 1.3 falls on pixel 40 and 7.3 on pixel 220, c is 180 / 9 = 20.
  g.c = (ZoneVersPixelX(z, 7.3) - g.x0) / tailleMax;
  g.a = z->valeurs[1];
  g.b = z->valeurs[2];
  g.p = z->valeurs[3];
  g.q = z->valeurs[4];
  return g;
}

// The denominators passed here are blue sizes or their product, which stay at 1 or more.
std::string F(int n, int d) { return TexteFractionReels(n, d); }

void Ecrire(Tcanevas& canevas, const std::string& texte, double x, double y) {
  EcrireLigne(canevas, texte, x, y, clNoir, codeStyleNormal, taillePolice);
}

// 0 : aucune ; 1 : la bleue (coin (X1, Y1)) ; 2 : la jaune (coin (X2, Y2)).
int PoigneeSousSouris(const Tgrille& g, int sx, int sy) {
  const double dx1 = sx - g.X1(), dy1 = sy - g.Y1();
  // Both corners coincide, so distance alone cannot tell the two handles apart.
  if (g.a == g.p && g.b == g.q) {
    if (std::abs(dx1) > rayonPoignee || std::abs(dy1) > rayonPoignee) return 0;
    if (g.a == tailleMax && g.b == tailleMax) return 2;  // le bleu ne peut que rétrécir : on prend le jaune
    // The diagonal through the corner decides. Up and left takes the yellow, which can only shrink
    // here; down and right takes the blue, which can only grow. Offsets (-3, 2) sum to -1 and give
    // 2, while (4, -1) sum to 3 and give 1.
    return dx1 + dy1 <= 0 ? 2 : 1;
  }
  // When the squares are small the two sensitive areas may overlap; the blue handle is tested
  // first and wins.
  if (std::abs(dx1) < rayonPoignee && std::abs(dy1) < rayonPoignee) return 1;
  if (std::abs(sx - g.X2()) < rayonPoignee && std::abs(sy - g.Y2()) < rayonPoignee) return 2;
  return 0;
}

// Le nœud du quadrillage le plus proche du pointeur, sur un axe.
int NoeudSouris(int s, double origine, double c) { return c > 0 ? ArrondiEntier((s - origine) / c) : 0; }

// Uses the same test as a mouse press, so the cursor changes exactly where a press would take a
// handle.
void RegleCurseur(Tzone* z, const Tgrille& g, int sx, int sy) {
  if (z->boite) z->boite->DefinirCurseur(PoigneeSousSouris(g, sx, sy) != 0 ? crTailleNOSE : crDefaut);
}

void ConstruireMultiplicationFractions() {
  TdonneesCommunes& c = *donneesCommunes;
  Tzone* z = c.zoneTexteFiguranime;
  c.chapitreFiguranime = 2;
  // The page opens on 7/8 times 5/9, that is 35 yellow squares out of 72. Starting sizes must
  // respect 0 <= yellow <= blue <= 9, since the mouse code only checks the sizes it writes itself.
  z->valeurs[1] = 8;
  z->valeurs[2] = 9;
  z->valeurs[3] = 7;
  z->valeurs[4] = 5;
  // Clears any drag left over from an earlier visit; otherwise the first mouse move would resize a
  // rectangle with no button press.
  z->drapeaux[1] = false;
  z->drapeaux[2] = false;
  c.titreFiguranime = "Illustration de la multiplication des fractions";
  AjouterTexteNoir(z, "a, b, c et d désignent des nombres", 50, 1.3);
  AjouterTexteNoir(z, "entiers avec b et d différents de 0.", 50, 2.3);
  AjouterLigneTexte(z, "$gIllustration de la formule :", 2);
  AjouterCadreSimple(z, 25, 1, 14, 2.5);
  AjouterTexteNoir(z, "$g$Fa;b; $* $Fc;d; = $Fa $D2$*$M2 c;b $* d;", 26.2, 2);
  AjouterCadreAction(z, 17.8, 32, 4.5);
  AjouterLigneTexte(z, "Vous pouvez modifier les dimensions", 19.6);
  AjouterLigneTexte(z, "des rectangles en déplaçant les points", 20.6);
  AjouterLigneTexte(z, "rouges à l'aide de la souris.", 21.6);
}

}  // namespace

const TpageFiguranime pageMultiplicationFractions = {1501, ConstruireMultiplicationFractions, nullptr, 0};

void EcrireTexteFiguranime(Tcanevas& canevas, const std::string& texte, double colonne, double ligne) {
  const Tzone* z = donneesCommunes->zoneTexteFiguranime;
  const double marge = z ? z->marge : 0;
  Ecrire(canevas, texte, (colonne + marge) * 8, (ligne - 0.5) * 18);
}

void DessinerMultiplicationFractions(Tcanevas& canevas) {
  const Tzone* z = donneesCommunes->zoneTexteFiguranime;
  if (!z) return;
  const Tgrille g = Grille(z);
  const std::string fpa = F(g.p, g.a), fqb = F(g.q, g.b), fpqab = F(g.p * g.q, g.a * g.b);
  auto ligne = [&canevas](double numero, const std::string& texte) {
    EcrireTexteFiguranime(canevas, texte, 2.5, numero);
  };
  ligne(5, "L'aire du rectangle bleu est égale à $gL $* H");
  ligne(6.5, "L'aire du rectangle jaune est égale à :");
  ligne(8, "$g( " + fpa + " $* L ) $* ( " + fqb + " $* H ) = ( " + fpa + " $* " + fqb + " ) $* (L $* H)");
  ligne(10, "On peut vérifier en comptant les carreaux");
  ligne(11, "sur la figure, que l'aire du rectangle jaune");
  ligne(12.5, "est égale à $g" + fpqab + "$N de l'aire du rectangle bleu,");
  ligne(14.5, "c'est$-à$-dire $g" + fpqab + " $* (L $* H)$N.");
  ligne(16.5, "On a donc bien :  $g" + fpa + " $* " + fqb + " = " + fpqab);

  const double x0 = g.x0, y0 = g.y0, X1 = g.X1(), Y1 = g.Y1(), X2 = g.X2(), Y2 = g.Y2();
  // Painting order matters: the yellow covers the blue, the grid lines cover both fills, then
  // outlines and handles go on top.
  RemplirRectangle(canevas, clAqua, x0, y0, X1, Y1);
  RemplirRectangle(canevas, couleurJaune, x0 + 1, y0 + 1, X2, Y2);
  // Inner lines only, as the outline closes the edges: a width of 8 gives seven lines, a width of
  // 1 none.
  for (int i = 1; i <= g.a - 1; ++i)
    TracerSegment(canevas, clArgent, styleTraitPlein, x0 + i * g.c, y0, x0 + i * g.c, Y1, 1);
  for (int j = 1; j <= g.b - 1; ++j)
    TracerSegment(canevas, clArgent, styleTraitPlein, x0, y0 + j * g.c, X1, y0 + j * g.c, 1);
  TracerRectangle(canevas, 1, clBleu, x0, y0, X1, Y1);
  TracerRectangle(canevas, 1, clVertOlive, x0 + 1, y0 + 1, X2, Y2);

  // Les poignées ; la jaune rentre dans son rectangle tant qu'elle ne sort pas du quadrillage.
  RemplirRectangle(canevas, clRouge, X1 - 1, Y1 - 1, X1 + 6, Y1 + 6);
  // Each axis is decided separately. With x0 = 40 and c = 20, a yellow width of 7 puts X2 at 180
  // and hx at 175; a width of 0 leaves hx at 40. When the corners coincide, the two red squares
  // thus lie on either side of the corner.
  const double hx = X2 - 5 >= x0 ? X2 - 5 : X2, hy = Y2 - 5 >= y0 ? Y2 - 5 : Y2;
  RemplirRectangle(canevas, clRouge, hx - 1, hy - 1, hx + 6, hy + 6);

  TracerDoubleFleche(canevas, clNoir, X1 + 8, y0, X1 + 8, Y1);
  TracerDoubleFleche(canevas, clNoir, x0, Y1 + 8, X1, Y1 + 8);
  if (g.q > 0) TracerDoubleFleche(canevas, clNoir, x0 - 8, y0, x0 - 8, Y2);
  if (g.p > 0) TracerDoubleFleche(canevas, clNoir, x0, y0 - 8, X2, y0 - 8);

  Ecrire(canevas, "$gH", X1 + 11, (y0 + Y1) / 2 - 9);
  Ecrire(canevas, "$gL", (x0 + X1) / 2 - 4, Y1 + 8);
  // The max matters when the yellow width is 0: the label would start at x0 - 16 and is held at x0
  // - 10.
  Ecrire(canevas, "$g" + fpa + " $* L", std::max((x0 + X2) / 2 - 16, x0 - 10), y0 - 36);
  Ecrire(canevas, "$g" + fqb + " $* H", x0 - 52, (y0 + Y2) / 2 - 18);
}

bool SourisMultiplicationFractions() {
  TdonneesCommunes& c = *donneesCommunes;
  Tzone* z = c.zoneTexteFiguranime;
  if (!z) return false;
  const Tgrille g = Grille(z);
  const int sx = c.sourisX, sy = c.sourisY;
  // Computed before the margin test so that a drag goes on, and its release is still received,
  // when the pointer leaves by the left or the top.
  const bool tenu = z->drapeaux[1] || z->drapeaux[2];
  if (!tenu && (sx < g.x0 - margeSouris || sy < g.y0 - margeSouris)) return false;
  switch (c.sourisAction) {
    case sourisBas: {
      const int poignee = PoigneeSousSouris(g, sx, sy);
      // At most one flag is set, and a press away from both handles clears them.
      z->drapeaux[1] = poignee == 1;
      z->drapeaux[2] = poignee == 2;
      break;
    }
    case sourisHaut:
      z->drapeaux[1] = false;
      z->drapeaux[2] = false;
      RegleCurseur(z, g, sx, sy);
      break;
    case sourisDeplace: {
      if (!tenu) {
        RegleCurseur(z, g, sx, sy);
        break;
      }
      // Snaps to the nearest node: with an origin of 40 and squares of 20 pixels, sx = 187 gives
      // 7.35, hence 7.
      const int m = NoeudSouris(sx, g.x0, g.c), n = NoeudSouris(sy, g.y0, g.c);
      bool change = false;
      if (z->drapeaux[2]) {
        // Both axes are accepted or refused together, so a node outside the blue rectangle moves
        // nothing. Staying on the same node causes no repaint.
        if ((m != g.p || n != g.q) && m >= 0 && n >= 0 && m <= g.a && n <= g.b) {
          z->valeurs[3] = m;
          z->valeurs[4] = n;
          change = true;
        }
      } else if ((m != g.a || n != g.b) && m >= g.p && n >= g.q && m >= 1 && n >= 1 && m <= tailleMax &&
                 n <= tailleMax) {
        // The blue may not become smaller than the yellow, nor fall below 1, which would put a
        // zero in a denominator. With a 7 by 5 yellow, node (6, 8) is refused and (8, 6) accepted.
        z->valeurs[1] = m;
        z->valeurs[2] = n;
        change = true;
      }
      if (change && z->boite) z->boite->Repeindre();
      break;
    }
    default: break;
  }
  return true;
}
