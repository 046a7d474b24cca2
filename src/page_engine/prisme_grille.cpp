// Prisme sur quadrillage : géométrie de la grille, bords et comptes de la
// base, peintre et souris.
#include "page_engine/prisme_grille.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "page_engine/balisage.h"
#include "page_engine/grille_cases.h"
#include "page_engine/nombres.h"
#include "page_engine/peinture.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"
#include "platform/controles.h"

namespace {

// La grille a au plus 10 x 10 cases : les tableaux des nœuds et des bords.
constexpr int nbMaxColonnes = 10;
constexpr int nbMaxRangees = 10;
// Distance en pixels (exclue) sous laquelle le pointeur est sur la poignée.
constexpr int rayonPoignee = 7;

// Every grid routine here takes its dimensions from these clamped values, so stored values such as
// 12 or -1 act as 10 or 0 and node indices stay between 0 and 10.
int Colonnes(const TobjetPrisme& p) { return std::clamp(p.nbColonnes, 0, nbMaxColonnes); }
int Rangees(const TobjetPrisme& p) { return std::clamp(p.nbRangees, 0, nbMaxRangees); }
// Zero when either dimension is zero. The loops from 1 to this count then never run, and the
// divisions by Colonnes in Rangee and Colonne are not reached.
int NombreCases(const TobjetPrisme& p) { return Colonnes(p) * Rangees(p); }

// Rangée depuis 0 et colonne depuis 1 de la case n.
int Rangee(const TobjetPrisme& p, int n) { return (n - 1) / Colonnes(p); }
// Shifting by one before and after the modulo keeps the last column right: with 10 columns, case
// 20 gives 19 % 10 + 1 = 10, where 20 % 10 would give 0.
int Colonne(const TobjetPrisme& p, int n) { return (n - 1) % Colonnes(p) + 1; }

// The range test comes first, so a number left in the set but outside the current grid counts as
// not chosen.
bool Choisie(const TobjetPrisme& p, int n) { return n >= 1 && n <= NombreCases(p) && p.basesChoisies.Contient(n); }

// Les voisines de la case n, quand elles existent et sont choisies.
bool VoisineGauche(const TobjetPrisme& p, int n) { return Colonne(p, n) > 1 && Choisie(p, n - 1); }
// Without the column test, the last case of a row would take the first case of the next row as its
// neighbour: with 10 columns, 10 and 11 are consecutive but do not touch.
bool VoisineDroite(const TobjetPrisme& p, int n) { return Colonne(p, n) < Colonnes(p) && Choisie(p, n + 1); }
bool VoisineRangPrecedent(const TobjetPrisme& p, int n) { return Rangee(p, n) > 0 && Choisie(p, n - Colonnes(p)); }
bool VoisineRangSuivant(const TobjetPrisme& p, int n) {
  return Rangee(p, n) < Rangees(p) - 1 && Choisie(p, n + Colonnes(p));
}
// The diagonal in question is the one behind and to the right: with 10 columns, case 12 looks at
// 12 - 10 + 1 = 3.
bool VoisineDiagonale(const TobjetPrisme& p, int n) {
  return Rangee(p, n) > 0 && Colonne(p, n) < Colonnes(p) && Choisie(p, n - Colonnes(p) + 1);
}

// Un nœud de la grille, à la hauteur du sol ou élevé de la hauteur du prisme.
Tpoint Noeud(const TobjetPrisme& p, int i, int j, int eleve = 0) {
  // Pixel ordinates grow downwards, so raising a node means subtracting.
  return {p.noeudsX[i][j], p.noeudsY[i][j] - eleve};
}

// Les quatre nœuds d'une case.
struct TnoeudsCase {
  Tpoint arriereGauche, arriereDroit, avantGauche, avantDroit;
};

// Case columns start at 1 and node columns at 0, hence m - 1 on the left and m on the right. With
// 10 columns, case 12 has r = 1 and m = 2, so its nodes run from (1, 1) to (2, 2).
TnoeudsCase NoeudsCase(const TobjetPrisme& p, int n, int eleve) {
  const int r = Rangee(p, n), m = Colonne(p, n);
  return {Noeud(p, r, m - 1, eleve), Noeud(p, r, m, eleve), Noeud(p, r + 1, m - 1, eleve),
          Noeud(p, r + 1, m, eleve)};
}

void Trait(Tcanevas& canevas, TCouleur couleur, Tpoint a, Tpoint b) {
  TracerSegment(canevas, couleur, styleTraitPlein, a.x, a.y, b.x, b.y, 1);
}

// Une face : le quadrilatère plein, bordé de sa propre couleur.
void Face(Tcanevas& canevas, TCouleur couleur, Tpoint a, Tpoint b, Tpoint c, Tpoint d) {
  // Polygone draws with the current pen and brush, so both are set first. Callers must give the
  // four points in order around the outline, otherwise the quadrilateral crosses itself.
  canevas.DefinirCrayon(couleur, 1, psPlein);
  canevas.DefinirPinceau(couleur, bsPlein);
  canevas.Polygone({a, b, c, d});
}

// Le repère de la grille : les nœuds, puis les quatre coins repris sur ces
// nœuds entiers, pour que le quadrillage qu'on clique soit celui qu'on voit.
void CalculerGrille(const Tzone* zone, TobjetPrisme& p) {
  // At least one row is assumed here because r divides the row steps below; the loops and the
  // final corners use the real row count.
  const int c = Colonnes(p), r = std::max(Rangees(p), 1);
  const double s = p.rapportHauteur, h = p.hauteurMax, fx = zone->fuiteX, fy = zone->fuiteY, e = zone->echelle;
  // The floor is centred horizontally on the origin and lowered by half the maximum height, which
  // centres the full-height prism vertically. With s = 0.5, c = r = h = 10 and both fuite values
  // at 0.5, the front left corner is (-3.75, -3.75) and the back left one (-1.25, -1.25).
  const double avantGaucheX = s * (-c / 2.0 - r * fx / 2), avantY = s * (-h / 2 - r * fy / 2);
  const double arriereGaucheX = s * (-c / 2.0 + r * fx / 2), arriereY = s * (-h / 2 + r * fy / 2);
  const double arriereDroitX = s * (c / 2.0 + r * fx / 2);
  // Steps are rounded once to whole pixels so that all cases have the same size. A step of 12.6
  // becomes 13, making ten columns 130 pixels wide instead of 126, which is why the corners are
  // read back from the nodes afterwards.
  const int pasColonne = ArrondiEntier(s * e);
  const int pasRangeeX = ArrondiEntier((avantGaucheX - arriereGaucheX) / r * e);
  const int pasRangeeY = ArrondiEntier((arriereY - avantY) / r * e);
  const int x0 = ZoneVersPixelX(zone, arriereDroitX), y0 = ZoneVersPixelY(zone, arriereY);
  for (int i = 0; i <= Rangees(p); ++i)
    for (int j = 0; j <= c; ++j) {
      // The back right node is the anchor: columns are counted back from it, and each row towards
      // the front adds one row step.
      p.noeudsX[i][j] = x0 - (c - j) * pasColonne + i * pasRangeeX;
      p.noeudsY[i][j] = y0 + i * pasRangeeY;
    }
  // With zero rows only node row 0 has been filled, so the front corners must come from that row
  // and not from row 1.
  const int rf = Rangees(p);
  p.xArriereGauche = PixelVersZoneX(zone, p.noeudsX[0][0]);
  p.xArriereDroit = PixelVersZoneX(zone, p.noeudsX[0][c]);
  p.yArriereGauche = p.yArriereDroit = PixelVersZoneY(zone, p.noeudsY[0][c]);
  p.xAvantGauche = PixelVersZoneX(zone, p.noeudsX[rf][0]);
  p.xAvantDroit = PixelVersZoneX(zone, p.noeudsX[rf][c]);
  p.yAvantGauche = p.yAvantDroit = PixelVersZoneY(zone, p.noeudsY[rf][c]);
}

}  // namespace

// ---------------------------------------------------------------- création et mise à jour

void AjouterPrismeGrille(Tzone* zone) {
  Tobjet* o = AjouterObjet(zone, "PrismeDansPave", genrePrismeGrille);
  if (!o) return;
  zone->objetPrisme = zone->nbObjets;
  // The grid has to exist before the update, which places the handle from the nodes. This is the
  // only call that computes it, so a later change of the zone's scale or fuite does not move the
  // nodes.
  CalculerGrille(zone, *o->prisme);
  MettreAJourPrismeGrille(zone);
}

TobjetPrisme* PrismeDe(const Tzone* zone) {
  Tobjet* o = zone ? Objet(zone, zone->objetPrisme) : nullptr;
  return o ? o->prisme.get() : nullptr;
}

void MettreAJourPrismeGrille(Tzone* zone) {
  TobjetPrisme* prisme = PrismeDe(zone);
  if (!prisme) return;
  TobjetPrisme& p = *prisme;
  // With a height of 4, a ratio of 0.5 and a scale of 20, this gives 2 zone units and 40 pixels.
  // The pixel height is rounded once here, so faces, raised grid and handle line up.
  p.hauteurZone = p.hauteur * p.rapportHauteur;
  p.hauteurPixels = ArrondiEntier(p.hauteurZone * zone->echelle);
  p.xPoignee = p.noeudsX[0][Colonnes(p)];
  p.yPoignee = p.noeudsY[0][Colonnes(p)] - p.hauteurPixels;
  if (!p.actif) p.poigneeTenue = false;
  CalculerBordsBase(p);
}

// ---------------------------------------------------------------- sous le pointeur

int CaseBaseSousPoint(const TobjetPrisme& p, double x, double y) {
  const int c = Colonnes(p), r = Rangees(p);
  if (c == 0 || r == 0) return 0;
  // The clicked grid is the one drawn at the top of the prism, so the height is removed to bring
  // the point back to floor level.
  const double u = x - p.xArriereGauche, v = y - p.yArriereGauche - p.hauteurZone;
  const double ex = (p.xArriereDroit - p.xArriereGauche) / c, ey = (p.yArriereDroit - p.yArriereGauche) / c;
  const double rx = (p.xAvantGauche - p.xArriereGauche) / r, ry = (p.yAvantGauche - p.yArriereGauche) / r;
  // Solves (u, v) = a * (ex, ey) + b * (rx, ry) by determinants: a is the position counted in
  // columns from the back left corner, b the position counted in rows.
  const double a = (u * ry - v * rx) / (ex * ry - ey * rx);
  const double b = (u * ey - v * ex) / (rx * ey - ry * ex);
  // Une grille aplatie (déterminant nul) ne donne que des NaN ou des infinis : aucune case.
  if (!std::isfinite(a) || !std::isfinite(b)) return 0;
  // One is added before truncating so that a point just outside is rejected: a = -0.3 gives 0.7,
  // then 0, whereas truncating first would place it in column 1.
  const int rangee = TronqueEntier(b + 1), colonne = TronqueEntier(a + 1);
  if (rangee < 1 || colonne < 1 || colonne > c || rangee > r) return 0;
  return (rangee - 1) * c + colonne;
}

double HauteurSousPoint(const TobjetPrisme& p, double y) {
  // Rounds to the nearest tenth: 1.87 zone units above the floor with a ratio of 0.5 is 3.74, then
  // 37.4, 37 and finally 3.7.
  const double h = std::nearbyint(10 * (y - p.yArriereDroit) / p.rapportHauteur) / 10;
  if (!(h >= 0.1)) return 0.1;  // NaN compris
  return std::min(h, p.hauteurMax);
}

// ---------------------------------------------------------------- comptes

int NombreCasesBase(const TobjetPrisme& p) {
  int nombre = 0;
  for (int n = 1; n <= NombreCases(p); ++n) nombre += Choisie(p, n) ? 1 : 0;
  return nombre;
}

// Reads the edges stored by CalculerBordsBase, so they must be up to date, and n must be a chosen
// case: the edges of the others are merely reset and say nothing about their neighbours.
int CotesPartages(const TobjetPrisme& p, int n) {
  const TbordsCase& b = p.bords[n];
  return !b.bordGauche + !b.bordDroit + !b.bordAvant + !b.bordArriere;
}

int PerimetreBase(const TobjetPrisme& p) {
  int perimetre = 0;
  // A shared side is removed once from each of its two cases: two adjacent cases give 3 + 3 = 6.
  for (int n = 1; n <= NombreCases(p); ++n)
    if (Choisie(p, n)) perimetre += 4 - CotesPartages(p, n);
  return perimetre;
}

int NombreSommetsBase(const TobjetPrisme& p) {
  const int c = Colonnes(p);
  int sommets = 0;
  for (int n = 1; n <= NombreCases(p); ++n) {
    if (!Choisie(p, n)) continue;
    const TbordsCase& b = p.bords[n];
    // These are the outward corners of the case, plus its back right corner, which may also be an
    // inward one seen through the diagonal neighbour.
    sommets += (b.bordGauche && b.bordArriere) + (b.bordGauche && b.bordAvant) + (b.bordDroit && b.bordAvant) +
               b.sommetArriereDroit;
    // Inward corner at the back left node: the left neighbour is chosen and only one of the two
    // cases has a back edge. For the L made of cases 1, 11 and 12 with 10 columns, case 12 adds it
    // and brings the total to 6.
    if (!b.bordGauche && b.bordArriere != p.bords[n - 1].bordArriere) sommets += 1;
    // The other inward corner at that node: the case behind and its left neighbour are chosen, but
    // the case to the left of n is not.
    if (b.bordGauche && !b.bordArriere && !p.bords[n - c].bordGauche) sommets += 1;
  }
  return sommets;
}

bool BaseConnexe(const TobjetPrisme& p) { return EnsembleConnexe(p.basesChoisies, Colonnes(p), Rangees(p)); }

bool BaseTrouee(const TobjetPrisme& p) { return EnsembleTroue(p.basesChoisies, Colonnes(p), Rangees(p)); }

void CalculerBordsBase(TobjetPrisme& p) {
  const int c = Colonnes(p);
  // The counts are accumulated below, so they must restart from zero at each pass.
  for (int& compte : p.comptes) compte = 0;
  for (int n = 1; n <= NombreCases(p); ++n) {
    TbordsCase& b = p.bords[n];
    if (!Choisie(p, n)) {
      // Erases the edges of a case that has just been removed from the base.
      b = TbordsCase{};
      continue;
    }
    b.bordGauche = !VoisineGauche(p, n);
    b.bordDroit = !VoisineDroite(p, n);
    b.bordArriere = !VoisineRangPrecedent(p, n);
    b.bordAvant = !VoisineRangSuivant(p, n);
    // True where a vertical edge rises at the back right corner, either an outward corner or an
    // inward one formed with the diagonal case. The painter and the corner count both use it.
    b.sommetArriereDroit = b.bordDroit && (b.bordArriere || VoisineDiagonale(p, n));
    // La case de gauche et celle de derrière, lues seulement quand elles sont
    // choisies : leurs bords sont alors ceux de ce passage.
    const TbordsCase& gauche = p.bords[n - 1];
    const TbordsCase& arriere = p.bords[n - c];
    const bool interieure = !b.bordGauche && !b.bordArriere;
    // Counts 1 and 2 take the outward and inward corners where hidden vertices lie. A single case
    // gives 1 hidden vertex here and 2 hidden faces through counts 3 and 4.
    if (b.bordGauche && b.bordArriere) p.comptes[1] += 1;
    if (interieure && gauche.bordArriere) p.comptes[2] += 1;
    if (b.bordGauche && !b.bordArriere && !arriere.bordGauche) p.comptes[2] += 1;
    // A back face spanning several cases is counted once, at its right end: either the base stops
    // there, or the next case has another one behind it.
    if (b.bordArriere && b.bordDroit) p.comptes[3] += 1;
    if (interieure && gauche.bordArriere) p.comptes[3] += 1;
    // Left faces are likewise counted once, at their front end, whether the base stops there or
    // widens to the left in the next row.
    if (b.bordGauche && b.bordAvant) p.comptes[4] += 1;
    if (interieure && arriere.bordGauche) p.comptes[4] += 1;
  }
}

// ---------------------------------------------------------------- peinture

void DessinerPrismeGrille(Tzone* zone) {
  if (zone && zone->boite) DessinerPrismeGrille(zone, zone->boite->Canevas());
}

void DessinerPrismeGrille(Tzone* zone, Tcanevas& canevas) {
  const TobjetPrisme* prisme = PrismeDe(zone);
  if (!prisme) return;
  const TobjetPrisme& p = *prisme;
  const int c = Colonnes(p), r = Rangees(p), hp = p.hauteurPixels;
  const TCouleur g = p.couleurGrille;
  // Le guide de hauteur et le contour du sol.
  if (p.actif) {
    const double xbd = p.xArriereDroit, ybd = p.yArriereDroit;
    TracerSegmentObjet(zone, canevas, g, styleTraitPlein, xbd, ybd, xbd, ybd + p.hauteurZone, 1);
    TracerSegmentObjet(zone, canevas, g, styleTraitPlein, xbd, ybd, p.xAvantDroit, p.yAvantDroit, 1);
    TracerSegmentObjet(zone, canevas, g, styleTraitPlein, p.xArriereGauche, p.yArriereGauche, p.xAvantGauche,
                       p.yAvantGauche, 1);
    TracerSegmentObjet(zone, canevas, g, styleTraitPlein, xbd, ybd, p.xArriereGauche, p.yArriereGauche, 1);
    TracerSegmentObjet(zone, canevas, g, styleTraitPlein, p.xAvantDroit, p.yAvantDroit, p.xAvantGauche,
                       p.yAvantGauche, 1);
  }
  // Les faces, du fond vers l'avant : les plus proches couvrent les plus lointaines.
  for (int n = 1; n <= NombreCases(p); ++n) {
    if (!Choisie(p, n)) continue;
    const TbordsCase& b = p.bords[n];
    const TnoeudsCase s = NoeudsCase(p, n, 0), h = NoeudsCase(p, n, hp);
    // Only front and right sides are painted; the back and left ones are the hidden faces. Each
    // case's edges follow its faces at once, so that nearer cases can cover them.
    if (b.bordAvant) Face(canevas, p.couleurFaceAvant, h.avantGauche, h.avantDroit, s.avantDroit, s.avantGauche);
    if (b.bordDroit) Face(canevas, p.couleurFaceDroite, h.avantDroit, h.arriereDroit, s.arriereDroit, s.avantDroit);
    Face(canevas, p.couleurDessus, h.arriereGauche, h.arriereDroit, h.avantDroit, h.avantGauche);
    const TCouleur a = p.couleurAretes;
    if (b.bordGauche && b.bordAvant) Trait(canevas, a, h.avantGauche, s.avantGauche);
    if (b.bordAvant) Trait(canevas, a, s.avantGauche, s.avantDroit);
    if (b.bordDroit) Trait(canevas, a, s.arriereDroit, s.avantDroit);
    if (b.bordDroit && b.bordAvant) Trait(canevas, a, h.avantDroit, s.avantDroit);
    if (b.sommetArriereDroit) Trait(canevas, a, h.arriereDroit, s.arriereDroit);
  }
  // Le quadrillage, à la hauteur du dessus, par-dessus les faces.
  if (p.actif) {
    for (int j = 0; j <= c; ++j) Trait(canevas, g, Noeud(p, 0, j, hp), Noeud(p, r, j, hp));
    for (int i = 0; i <= r; ++i) Trait(canevas, g, Noeud(p, i, 0, hp), Noeud(p, i, c, hp));
  }
  // Les arêtes du dessus sur le contour.
  for (int n = 1; n <= NombreCases(p); ++n) {
    // A separate pass after the grid, otherwise the grid lines would cover the outline colour.
    if (!Choisie(p, n)) continue;
    const TbordsCase& b = p.bords[n];
    const TnoeudsCase h = NoeudsCase(p, n, hp);
    const TCouleur a = p.couleurAretes;
    if (b.bordArriere) Trait(canevas, a, h.arriereGauche, h.arriereDroit);
    if (b.bordGauche) Trait(canevas, a, h.arriereGauche, h.avantGauche);
    if (b.bordDroit) Trait(canevas, a, h.arriereDroit, h.avantDroit);
    if (b.bordAvant) Trait(canevas, a, h.avantGauche, h.avantDroit);
  }
  if (!p.actif) return;
  if (p.poigneeHauteur)
    RemplirRectangle(canevas, couleurPoigneePrisme, p.xPoignee - 2, p.yPoignee - 2, p.xPoignee + 2,
                     p.yPoignee + 2);
  if (p.hauteurAffichee) {
    // The label sits 6 pixels to the right of the height guide, starting from the middle of its
    // length.
    double x = ZoneVersPixelX(zone, p.xArriereDroit) + 6;
    const double y = ZoneVersPixelY(zone, p.yArriereDroit + p.hauteurZone / 2) - 8;
    EcrireLigne(canevas, ReelEnTexteVirgule(p.hauteur), x, y, clNoir, 11, 11);
  }
}

// ---------------------------------------------------------------- souris

void SourisPrismeGrille(Tzone* zone, int px, int py, int action) {
  TobjetPrisme* prisme = PrismeDe(zone);
  if (!prisme) return;
  TobjetPrisme& p = *prisme;
  if (!p.actif) {
    p.poigneeTenue = false;  // rendu actif plus tard, il n'a pas de poignée en main
    return;
  }
  if (!p.poigneeHauteur && !p.basesModifiables) return;
  // The test is a square, up to 6 pixels away on each axis. Widening to long long keeps the
  // subtraction from overflowing on extreme coordinates.
  p.surPoignee = p.poigneeHauteur && std::llabs((long long)p.xPoignee - px) < rayonPoignee &&
                 std::llabs((long long)p.yPoignee - py) < rayonPoignee;
  const double x = PixelVersZoneX(zone, px), y = PixelVersZoneY(zone, py);
  auto suivreCurseur = [&] {
    int curseur = crDefaut;
    if (p.surPoignee) curseur = crCroix;
    else if (p.basesModifiables && CaseBaseSousPoint(p, x, y) != 0) curseur = crMain;
    if (zone->boite) zone->boite->DefinirCurseur(curseur);
  };
  switch (action) {
    case sourisBas:
      // The handle takes priority: pressing it where it overlaps a case starts a drag and leaves
      // the base unchanged.
      if (p.surPoignee) {
        p.poigneeTenue = true;
      } else if (p.basesModifiables) {
        const int n = CaseBaseSousPoint(p, x, y);
        if (n == 0 || !p.basesPermises.Contient(n)) break;
        if (p.basesChoisies.Contient(n))
          p.basesChoisies.Retirer(n);
        else
          p.basesChoisies.Ajouter(n);
        // Edges and counts must be recomputed before repainting, because the painter chooses faces
        // and lines from the stored edges.
        MettreAJourPrismeGrille(zone);
        RafraichirZone(zone);
      }
      break;
    case sourisHaut:
      p.poigneeTenue = false;
      suivreCurseur();
      break;
    case sourisDeplace:
      // Once held, the handle follows the pointer even when it strays away, and only the ordinate
      // matters.
      if (p.poigneeTenue) {
        const double h = HauteurSousPoint(p, y);
        // Heights move in steps of 0.1, so this threshold lets each real step through and spares a
        // repaint when the rounded height has not changed.
        if (std::fabs(h - p.hauteur) > 0.01) {
          p.hauteur = h;
          MettreAJourPrismeGrille(zone);
          RafraichirZone(zone);
        }
      } else {
        suivreCurseur();
      }
      break;
    default:
      break;
  }
}
