// Peinture d'une zone : couches, fond, objets par classe de dessin, textes et
// traits en coordonnées de la zone.
#include "page_engine/peinture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "page_engine/balisage.h"
#include "page_engine/blocs_solides.h"
#include "page_engine/cadres.h"
#include "page_engine/couleurs.h"
#include "page_engine/diagrammes.h"
#include "page_engine/formules.h"
#include "page_engine/grille_cases.h"
#include "page_engine/instruments.h"
#include "page_engine/liens.h"
#include "page_engine/operations.h"
#include "page_engine/geometrie.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/prisme_grille.h"
#include "page_engine/genres.h"
#include "platform/controles.h"

namespace {

// Au-delà de cette marge autour de la boîte, en pixels, rien ne se voit : un
// trait ou un polygone y est coupé en réels avant d'en faire des entiers, si
// bien que sa direction ne change pas, que le canevas ne reçoit que de petits
// entiers et qu'il ne parcourt pas des millions de pixels hors de l'image.
constexpr double margeCoupe = 10000;

// Un côté de quadrillage qui demanderait autant de lignes n'est pas tracé.
constexpr double limiteLignes = 30000;

// Au-delà de ce rayon en pixels, TracerEllipse ne trace plus rien.
constexpr double rayonEllipseMax = 1e6 + 1;

// Null when there is no zone or the zone has no box; the overloads without a canvas then do
// nothing, so they can be called before the zone is attached to a box.
Tcanevas* CanevasDe(const Tzone* zone) { return zone && zone->boite ? &zone->boite->Canevas() : nullptr; }

bool Finis(std::initializer_list<double> valeurs) {
  return std::all_of(valeurs.begin(), valeurs.end(), [](double v) { return std::isfinite(v); });
}

// Position d'image ou de lien : un entier qui garde de la place pour une largeur.
int PixelBorne(double v) { return ArrondiEntier(std::clamp(v, -1e8, 1e8)); }

// Cadre de coupe, en pixels : la boîte de la zone et sa marge.
struct TcadreCoupe {
  long double gauche, haut, droite, bas;
};

TcadreCoupe CadreCoupe(const Tzone* zone) {
  // A zone 400 pixels wide is clipped between x = -10000 and x = 10400.
  return {-margeCoupe, -margeCoupe, zone->largeur + margeCoupe, zone->hauteur + margeCoupe};
}

bool DansCadre(const TcadreCoupe& k, long double x, long double y) {
  return k.gauche <= x && x <= k.droite && k.haut <= y && y <= k.bas;
}

// Coupe (Liang-Barsky) du segment P1 P2 au cadre : t0 et t1 sont les
// paramètres de ses nouvelles extrémités sur P1 + t (P2 - P1). Faux s'il n'en reste rien.
bool CouperAuCadre(const TcadreCoupe& k, long double x1, long double y1, long double x2, long double y2,
                   long double& t0, long double& t1) {
  const long double dx = x2 - x1, dy = y2 - y1;
  // One entry per side, in the order left, right, top, bottom: p tells whether the segment heads
  // out through that side (positive) or in through it (negative), q how far P1 lies inside it,
  // negative when outside.
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {x1 - k.gauche, k.droite - x1, y1 - k.haut, k.bas - y1};
  t0 = 0;
  t1 = 1;
  for (int i = 0; i < 4; ++i) {
    // Parallel to this side: the division below is impossible, and the segment is either entirely
    // on the wrong side or not limited by it.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    // From x = -30000 to x = 0 with the left side at -10000, p is -30000 and q is -20000, so r is
    // 2/3: t0 moves there and the segment starts at x = -10000.
    const long double r = q[i] / p[i];
    if (p[i] < 0) {
      if (r > t1) return false;
      if (r > t0) t0 = r;
    } else {
      if (r < t0) return false;
      if (r < t1) t1 = r;
    }
  }
  return t0 <= t1;
}

// Segment entre deux points de la zone donnés en réels longs (les extrémités
// d'une droite peuvent dépasser les réels ordinaires). Une extrémité dans le
// cadre devient le pixel que donne ZoneVersPixelX / Y ; une extrémité coupée,
// le pixel arrondi du point de coupe.
void SegmentZone(const Tzone* zone, Tcanevas& canevas, TCouleur couleur, int style, long double x1,
                 long double y1, long double x2, long double y2, int epaisseur) {
  const long double a1 = ZoneVersEcranX(zone, x1), b1 = ZoneVersEcranY(zone, y1);
  const long double a2 = ZoneVersEcranX(zone, x2), b2 = ZoneVersEcranY(zone, y2);
  // Infinite or NaN ends would make the parameters of the cut meaningless, so nothing is drawn.
  for (long double v : {a1, b1, a2, b2})
    if (!std::isfinite(v)) return;
  long double t0 = 0, t1 = 1;
  if (!CouperAuCadre(CadreCoupe(zone), a1, b1, a2, b2, t0, t1)) return;
  const long double da = a2 - a1, db = b2 - b1;
  double p[4];
  // t0 leaves 0 only when the start is cut, so this exact comparison is reliable. An uncut end
  // goes through the zone's usual conversion, and segments sharing that point meet on the same
  // pixel.
  if (t0 == 0) {
    p[0] = ZoneVersPixelX(zone, double(x1));
    p[1] = ZoneVersPixelY(zone, double(y1));
  } else {
    p[0] = ArrondiEntier(double(a1 + t0 * da));
    p[1] = ArrondiEntier(double(b1 + t0 * db));
  }
  if (t1 == 1) {
    p[2] = ZoneVersPixelX(zone, double(x2));
    p[3] = ZoneVersPixelY(zone, double(y2));
  } else {
    p[2] = ArrondiEntier(double(a1 + t1 * da));
    p[3] = ArrondiEntier(double(b1 + t1 * db));
  }
  TracerSegment(canevas, couleur, style, p[0], p[1], p[2], p[3], epaisseur);
}

// Style de pinceau d'un code de remplissage ; un autre code garde celui en place.
void PinceauDeRemplissage(Tcanevas& canevas, int remplissage) {
  switch (remplissage) {
    case remplissagePlein: canevas.pinceau.style = bsPlein; break;
    case remplissageHachuresMontantes: canevas.pinceau.style = bsDiagonaleMontante; break;
    case remplissageHachuresDescendantes: canevas.pinceau.style = bsDiagonaleDescendante; break;
    case remplissageQuadrillage: canevas.pinceau.style = bsCroix; break;
    case remplissageQuadrillageOblique: canevas.pinceau.style = bsCroixDiagonale; break;
    case remplissageHorizontal: canevas.pinceau.style = bsHorizontal; break;
    case remplissageVertical: canevas.pinceau.style = bsVertical; break;
    default: break;
  }
}

// Boîte d'une ellipse, coins remis dans l'ordre (gauche < droite, haut < bas).
struct Tboite {
  double x1, y1, x2, y2;
};

Tboite BoiteNormalisee(const Tzone* zone, double xa, double ya, double xb, double yb) {
  // Corners are put in order once in pixels, because the zone's axes may run against the pixel
  // axes: with a vertical axis pointing up, the higher corner has the smaller pixel row.
  const int px1 = ZoneVersPixelX(zone, xa), py1 = ZoneVersPixelY(zone, ya);
  const int px2 = ZoneVersPixelX(zone, xb), py2 = ZoneVersPixelY(zone, yb);
  return {double(std::min(px1, px2)), double(std::min(py1, py2)), double(std::max(px1, px2)),
          double(std::max(py1, py2))};
}

// Ellipse entière : remplie sans contour, ou son contour.
void EllipseEntiere(Tcanevas& canevas, const Tobjet& o, const Tboite& b) {
  if (o.remplissage != 0)
    RemplirEllipse(canevas, o.remplissage, o.couleur, b.x1, b.y1, b.x2, b.y2);
  else
    TracerEllipse(canevas, o.couleur, o.styleTrait, b.x1, b.y1, b.x2, b.y2, o.epaisseur);
}

// Lignes de quadrillage d'un sens, à chaque multiple du pas qui peut tomber
// dans la vue [min, max], comptées depuis l'axe de chaque côté.
void LignesQuadrillage(const Tzone* zone, Tcanevas& canevas, double min, double max, double pas, bool verticales) {
  // Phrased as a negation so that a NaN step is refused too.
  if (!(pas > 0)) return;  // pas nul ou négatif : aucune ligne
  auto ligne = [&](int i) {
    // The position is computed from the index, not by adding the step repeatedly, so rounding
    // errors do not build up.
    const double v = i * pas;
    if (verticales)
      TracerDroite(zone, canevas, couleurGrisClair, styleTraitPlein, v, 0, 0, 1, 1);
    else
      TracerDroite(zone, canevas, couleurGrisClair, styleTraitPlein, 0, v, 1, 0, 1);
  };
  if (max > 0 && max / pas < limiteLignes) {
    const int fin = ArrondiEntier(max / pas);
    for (int i = min > 0 ? ArrondiEntier(min / pas) : 0; i <= fin; ++i) ligne(i);
  }
  if (min < 0 && -min / pas < limiteLignes) {
    const int fin = ArrondiEntier(min / pas);
    for (int i = max < 0 ? ArrondiEntier(max / pas) : -1; i >= fin; --i) ligne(i);
  }
}

void GrillePolaire(const Tzone* zone, Tcanevas& canevas) {
  // The bound is included: with 12 rays 30 degrees apart, k = 12 falls back on the ray of k = 0.
  // The wide counter can still pass the largest int.
  for (long long k = 0; k <= zone->nbRayons; ++k) {
    const double angle = double(k) * zone->pasAngulaire;
    TracerSegmentZone(zone, canevas, couleurGrisClair, styleTraitPlein, 0, 0, zone->rayonMax * CosDegres(angle),
                      zone->rayonMax * SinDegres(angle), 1);
  }
  // Les cercles que TracerEllipse refuserait (trop grands) ne sont pas même essayés.
  const double e = std::fabs(zone->echelle);
  // The rays above are already drawn; a zero, NaN or infinite scale stops just the circles, whose
  // limit needs a division by it.
  if (!(e > 0) || !std::isfinite(e)) return;
  // The limit goes from pixels to zone units: at 50 pixels per unit, 1000001 / 50 gives radii up
  // to 20000.
  const double limite = std::floor(rayonEllipseMax / e);
  // Clamped while still real, since converting a huge double to an integer is undefined.
  const auto debut = (long long)std::max<double>(zone->rayonMin, -limite);
  const auto fin = (long long)std::min<double>(zone->rayonMax, limite);
  for (long long r = debut; r <= fin; ++r) {
    const Tboite b = BoiteNormalisee(zone, -double(r), double(r), double(r), -double(r));
    TracerEllipse(canevas, couleurGrisClair, styleTraitPlein, b.x1, b.y1, b.x2, b.y2, 1);
  }
}

void GrilleTriangulaire(const Tzone* zone, Tcanevas& canevas) {
  const int k = ArrondiEntier(zone->xMax);
  // k < 0 : aucune ligne de toute façon ; vue démesurée : aucune plutôt qu'une attente sans fin.
  if (k < 0 || k >= limiteLignes) return;
  // The three families cross in equilateral triangles: verticals one unit apart, and lines at plus
  // and minus 30 degrees that meet the vertical axis every 2/√3, about 1.155, which is the side of
  // a triangle.
  const double s = std::sqrt(3.0);
  for (int i = -k; i <= k; ++i) TracerDroite(zone, canevas, couleurGrisClair, styleTraitPlein, i, 0, 0, 1, 1);
  // The index runs twice as far as for the verticals, because slanted lines lose height across the
  // view: the one for j = 2k crosses the axis at 4k/√3 and comes down to √3 k at x = -k.
  for (int j = -2 * k; j <= 2 * k; ++j)
    TracerDroite(zone, canevas, couleurGrisClair, styleTraitPlein, 0, 2 * j / s, s, 1, 1);
  for (int j = -2 * k; j <= 2 * k; ++j)
    TracerDroite(zone, canevas, couleurGrisClair, styleTraitPlein, 0, 2 * j / s, -s, 1, 1);
}

void AxesEtNoms(const Tzone* zone, Tcanevas& canevas) {
  const TCouleur c = zone->couleurAxes;
  TracerDroite(zone, canevas, c, styleTraitPlein, 0, 0, 1, 0, 1);
  TracerDroite(zone, canevas, c, styleTraitPlein, 0, 0, 0, 1, 1);
  // The last two offsets are in character widths and line heights, so labels keep their distance
  // from the axes at any zone scale.
  EcrireEtiquette(zone, canevas, zone->nomOrigine, c, 0, 0, zone->nomOrigine == "0" ? -1.2 : -1.5, 0);
  EcrireEtiquette(zone, canevas, zone->nomAxeX, c, zone->xMax, 0, -1.2, 0);
  EcrireEtiquette(zone, canevas, zone->nomAxeY, c, 0, zone->yMax, -1.2, 0);
  EcrireEtiquette(zone, canevas, zone->etiquetteGraduationX, c, zone->graduationX, 0, -0.5, 0);
  EcrireEtiquette(zone, canevas, zone->etiquetteGraduationY, c, 0, zone->graduationY, -1.2, -0.5);
}

void DessinerPoint(Tzone* zone, Tcanevas& canevas, const Tobjet& o) {
  const int px = ZoneVersPixelX(zone, o.x), py = ZoneVersPixelY(zone, o.y);
  if (o.epaisseur > 0) {
    const double h = o.epaisseur / 2;
    RemplirRectangle(canevas, o.couleur, px - h + 1, py - h + 1, px + h + 1, py + h + 1);
  }
  EcrireTexteZone(zone, canevas, o.etiquette, o.taillePolice, o.x, o.y, o.dxEtiquette, o.dyEtiquette, o.couleur);
}

void DessinerArc(Tzone* zone, Tcanevas& canevas, const Tobjet& o) {
  const Tboite b = BoiteNormalisee(zone, o.xMin, o.yMin, o.xMax, o.yMax);
  const double xa = ZoneVersPixelX(zone, o.xA), ya = ZoneVersPixelY(zone, o.yA);
  const double xb = ZoneVersPixelX(zone, o.xB), yb = ZoneVersPixelY(zone, o.yB);
  // This code must be tested before the general case below, which would fill a sector reaching the
  // centre instead of the part cut off by the chord.
  if (o.remplissage == 8)  // corde pleine
    RemplirCorde(canevas, remplissagePlein, o.couleur, b.x1, b.y1, b.x2, b.y2, xa, ya, xb, yb);
  else if (o.remplissage != 0)
    RemplirSecteur(canevas, o.remplissage, o.couleur, b.x1, b.y1, b.x2, b.y2, xa, ya, xb, yb);
  else
    TracerArc(canevas, o.couleur, o.styleTrait, b.x1, b.y1, b.x2, b.y2, xa, ya, xb, yb, o.epaisseur);
}

void DessinerEllipse(Tzone* zone, Tcanevas& canevas, const Tobjet& o) {
  const Tboite b = BoiteNormalisee(zone, o.xCoin, o.yCoin, o.xCoinOppose, o.yCoinOppose);
  // A whole ellipse leaves before the start and end points are read, so they need not be set.
  if (o.cote == ellipseEntiere) {
    EllipseEntiere(canevas, o, b);
    return;
  }
  const double xd = ZoneVersPixelX(zone, o.xDebut), yd = ZoneVersPixelY(zone, o.yDebut);
  const double xf = ZoneVersPixelX(zone, o.xFin), yf = ZoneVersPixelY(zone, o.yFin);
  if (o.remplissage != 0)
    RemplirSecteur(canevas, o.remplissage, o.couleur, b.x1, b.y1, b.x2, b.y2, xd, yd, xf, yf);
  else
    TracerArc(canevas, o.couleur, o.styleTrait, b.x1, b.y1, b.x2, b.y2, xd, yd, xf, yf, o.epaisseur);
}

void DessinerOperation(Tcanevas& canevas, const Tobjet& o) {
  switch (o.sousGenre) {
    case operationDivision:
      // Clamped before the cast, because 256 would otherwise wrap round to 0.
      DessinerDivision(canevas, o.texte1, o.texte2, static_cast<unsigned char>(std::clamp(o.decimales, 0, 255)),
                       o.detaillee ? 1 : 0, o.x, o.y, 1.2);
      break;
    case operationAddition: DessinerAddition(canevas, o.texte1, o.x, o.y); break;
    case operationSoustraction: DessinerSoustraction(canevas, o.texte1, o.x, o.y); break;
    case operationMultiplication: DessinerMultiplication(canevas, o.texte1, o.texte2, o.x, o.y); break;
    default: break;
  }
}

void DessinerPolygone(Tzone* zone, Tcanevas& canevas, int indice, const Tobjet& o) {
  if (o.remplissage != 0) {
    DessinerPolygonePlein(zone, canevas, indice);
    return;
  }
  const int n = NombreSommets(o);
  // Vertices count from 1. An open line with 4 vertices has 3 sides; a closed triangle also has 3,
  // the last running from entry 3 to entry 4, which must repeat entry 1.
  const int cotes = o.ouvert ? n - 1 : n;  // fermé : le dernier côté rejoint l'entrée n + 1
  for (int k = 1; k <= cotes; ++k)
    TracerSegmentObjet(zone, canevas, o.couleur, o.styleTrait, o.xs[k], o.ys[k], o.xs[k + 1], o.ys[k + 1],
                       o.epaisseur);
}

void DessinerImageInterne(Tzone* zone, Tcanevas& canevas, const Tobjet& o) {
  // A NaN position would otherwise turn into 0 and show the picture at the edge of the zone.
  if (!Finis({o.x, o.y})) return;
  const int x = PixelBorne(o.x), y = PixelBorne(o.y);
  if (!o.image.Vide()) canevas.DessinerImage(x, y, o.image);
  // The rectangle uses the same bounded pixels as the picture, so the link area matches it; the
  // bound of 1e8 leaves room for the width to be added without overflowing an int.
  if (o.cible != 0) AjouterLien(zone->liens, o.cible, x, y, x + o.image.Largeur(), y + o.image.Hauteur());
}

// Coupe (Sutherland-Hodgman) d'un polygone en pixels réels par un bord du cadre.
using Tsommets = std::vector<std::pair<long double, long double>>;

template <class Dedans, class Coupe>
Tsommets CouperPolygone(const Tsommets& entree, Dedans dedans, Coupe coupe) {
  Tsommets sortie;
  const std::size_t n = entree.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto& p = entree[i];
    const auto& q = entree[(i + 1) % n];
    // A vertex inside is kept, and a side that crosses the edge adds its crossing point: a
    // triangle with one vertex outside comes out with 4 vertices, 2 kept and 2 cuts. An empty
    // polygon stays empty, since the loop does not run.
    const bool dp = dedans(p), dq = dedans(q);
    if (dp) sortie.push_back(p);
    if (dp != dq) sortie.push_back(coupe(p, q));
  }
  return sortie;
}

Tsommets CouperPolygoneAuCadre(Tsommets s, const TcadreCoupe& k) {
  using P = std::pair<long double, long double>;
  auto enX = [](long double bord) {
    return [bord](const P& p, const P& q) {
      // Called just for sides whose ends lie on opposite sides of the edge, so the denominator is
      // not zero.
      const long double t = (bord - p.first) / (q.first - p.first);
      // The edge value is copied rather than computed, so the new vertex lies exactly on the edge.
      return P{bord, p.second + t * (q.second - p.second)};
    };
  };
  auto enY = [](long double bord) {
    return [bord](const P& p, const P& q) {
      const long double t = (bord - p.second) / (q.second - p.second);
      return P{p.first + t * (q.first - p.first), bord};
    };
  };
  // Each pass receives the result of the one before, so a corner of the frame lying inside the
  // polygon appears once its two edges have both been applied.
  s = CouperPolygone(s, [&](const P& p) { return p.first >= k.gauche; }, enX(k.gauche));
  s = CouperPolygone(s, [&](const P& p) { return p.first <= k.droite; }, enX(k.droite));
  s = CouperPolygone(s, [&](const P& p) { return p.second >= k.haut; }, enY(k.haut));
  s = CouperPolygone(s, [&](const P& p) { return p.second <= k.bas; }, enY(k.bas));
  return s;
}

}  // namespace

// ---------------------------------------------------------------- zone

void DessinerZone(Tzone* zone) {
  if (Tcanevas* c = CanevasDe(zone)) DessinerZone(zone, *c);
}

void DessinerZone(Tzone* zone, Tcanevas& canevas) {
  if (!zone) return;
  if (etatPlume.listeLiensCourante == &zone->liens) return;  // déjà en cours de peinture
  // Emptied at each painting: objects put their links back while they are drawn, and old ones
  // would otherwise pile up. The test above must come first, or a nested call would empty the list
  // being filled.
  ViderLiens(zone->liens);
  const TliensDePeinture liens(&zone->liens);
  // Without this flag the zone is painted over what the canvas already shows. With a box, its
  // colour and client size are used; otherwise the zone's own.
  if (zone->effacerFond) {
    if (zone->boite)
      RemplirRectangle(canevas, zone->boite->Couleur(), 0, 0, zone->boite->LargeurClient(),
                       zone->boite->HauteurClient());
    else
      RemplirRectangle(canevas, zone->couleurFond, 0, 0, zone->largeur, zone->hauteur);
  }
  if (zone->nbOutils > 0) DessinerOutils(zone, canevas);  // sous la grille et sous tous les objets
  if (zone->fondVisible) DessinerFond(zone, canevas);
  // Within each pass the index gives the stacking order: a later object covers an earlier one.
  for (int i = 1; i <= zone->nbObjets; ++i) {
    const Tobjet* o = Objet(zone, i);
    if (o && o->classe != classePoint) DessinerObjet(zone, canevas, i);
  }
  // Les points par-dessus tout le reste.
  for (int i = 1; i <= zone->nbObjets; ++i) {
    const Tobjet* o = Objet(zone, i);
    if (o && o->classe == classePoint) DessinerObjet(zone, canevas, i);
  }
}

void DessinerFond(Tzone* zone) {
  if (Tcanevas* c = CanevasDe(zone)) DessinerFond(zone, *c);
}

void DessinerFond(Tzone* zone, Tcanevas& canevas) {
  if (!zone) return;
  // A polar grid replaces the rest: neither squares nor axes are drawn, and it wins over the
  // triangular grid if both are set.
  if (zone->grillePolaire) {
    GrillePolaire(zone, canevas);
    return;
  }
  if (zone->grilleTriangulaire) {
    GrilleTriangulaire(zone, canevas);
    return;
  }
  // Lines first, so that the axes drawn after them stay on top.
  if (zone->quadrillage) {
    LignesQuadrillage(zone, canevas, zone->xMin, zone->xMax, zone->pasX, true);
    LignesQuadrillage(zone, canevas, zone->yMin, zone->yMax, zone->pasY, false);
  }
  if (!zone->sansAxes) AxesEtNoms(zone, canevas);
}

// ---------------------------------------------------------------- objets

void DessinerObjet(Tzone* zone, int indice) {
  if (Tcanevas* c = CanevasDe(zone)) DessinerObjet(zone, *c, indice);
}

void DessinerObjet(Tzone* zone, Tcanevas& canevas, int indice) {
  Tobjet* objet = Objet(zone, indice);
  // An object left out here also leaves the brush as it was, since the reset at the end is
  // skipped.
  if (!objet || objet->indefini || !objet->visible) return;
  Tobjet& o = *objet;
  switch (o.classe) {
    case classePoint: DessinerPoint(zone, canevas, o); break;
    case classeSegment:
      TracerSegmentObjet(zone, canevas, o.couleur, o.styleTrait, o.xA, o.yA, o.xB, o.yB, o.epaisseur);
      break;
    case classeDroite: TracerDroite(zone, canevas, o.couleur, o.styleTrait, o.x, o.y, o.ux, o.uy, o.epaisseur); break;
    case classeDemiDroite:
      TracerDemiDroite(zone, canevas, o.couleur, o.styleTrait, o.x, o.y, o.ux, o.uy, o.epaisseur);
      break;
    case classeCercle: EllipseEntiere(canevas, o, BoiteNormalisee(zone, o.xMin, o.yMin, o.xMax, o.yMax)); break;
    case classeArc: DessinerArc(zone, canevas, o); break;
    case classeTexte:
      if (o.afficher) {
        // The writing position restarts from x at each painting; otherwise the text would begin
        // wherever the field stood before.
        o.xFin = o.x;
        if (o.formule) {
          canevas.police.DefinirTaille(11);
          canevas.police.couleur = o.couleur;
          DessinerFormule(canevas, o.texte, o.x, o.y);
        } else
          EcrireLigne(canevas, o.texte, o.xFin, o.y, o.couleur, 11, 12);
      }
      return;  // le pinceau reste tel que le texte l'a laissé
    case classeCadre: DessinerCadre(zone, canevas, indice); break;
    case classeOperation: DessinerOperation(canevas, o); break;
    case classePolygone: DessinerPolygone(zone, canevas, indice, o); break;
    case classeImage:
      if (Finis({o.x, o.y}) && !o.image.Vide()) canevas.DessinerImage(PixelBorne(o.x), PixelBorne(o.y), o.image);
      break;
    case classeImageInterne: DessinerImageInterne(zone, canevas, o); break;
    case classePrismeGrille: DessinerPrismeGrille(zone, canevas); break;
    case classeCote:
      // The offset is added after conversion, in pixels, so the arrow stays at the same distance
      // from the measured side when the scale changes.
      TracerDoubleFleche(canevas, o.couleur, ZoneVersPixelX(zone, o.xA) + o.decalageX,
                         ZoneVersPixelY(zone, o.yA) + o.decalageY, ZoneVersPixelX(zone, o.xB) + o.decalageX,
                         ZoneVersPixelY(zone, o.yB) + o.decalageY);
      break;
    case classeTableau: DessinerTableau(zone, canevas, indice); break;
    case classeDiagramme: DessinerDiagramme(zone, canevas); break;
    case classeEllipse: DessinerEllipse(zone, canevas, o); break;
    case classeBlocSolides: DessinerBlocSolides(zone, canevas, indice); break;
    case classeGrilleCases: DessinerGrilleCases(zone, canevas); break;
    default: break;
  }
  // Without this reset, a hatched or filled object would leave its brush behind, and the next
  // closed outline could be filled with it.
  canevas.pinceau.style = bsVide;
}

void DessinerPolygonePlein(Tzone* zone, int indice) {
  if (Tcanevas* c = CanevasDe(zone)) DessinerPolygonePlein(zone, *c, indice);
}

void DessinerPolygonePlein(Tzone* zone, Tcanevas& canevas, int indice) {
  const Tobjet* o = Objet(zone, indice);
  if (!o) return;
  const int n = NombreSommets(*o);
  // Brush and pen are set before the count is checked, so even a polygon without vertices changes
  // them. The pen is made invisible so that the fill has no border.
  canevas.pinceau.couleur = o->couleur;
  PinceauDeRemplissage(canevas, o->remplissage);
  canevas.crayon.style = psInvisible;
  if (n == 0) return;
  auto ecran = [&](int k) -> std::pair<long double, long double> {
    return {ZoneVersEcranX(zone, (long double)o->xs[k]), ZoneVersEcranY(zone, (long double)o->ys[k])};
  };
  // Le cas courant : tous les sommets près de la boîte, les pixels de ZoneVersPixelX / Y.
  const TcadreCoupe cadre = CadreCoupe(zone);
  std::vector<Tpoint> points;
  points.reserve(std::size_t(n));
  // The loop stops at the first vertex out of the frame; the pixels gathered so far are then
  // dropped and the list is rebuilt from the clipped polygon.
  bool dedans = true;
  for (int k = 1; k <= n && dedans; ++k) {
    const auto [a, b] = ecran(k);
    dedans = DansCadre(cadre, a, b);
    points.push_back({ZoneVersPixelX(zone, o->xs[k]), ZoneVersPixelY(zone, o->ys[k])});
  }
  if (!dedans) {
    // Un sommet très loin : le polygone est coupé au cadre en réels.
    Tsommets s;
    for (int k = 1; k <= n; ++k) {
      s.push_back(ecran(k));
      // One infinite or NaN vertex cancels the whole polygon, since its crossing points could not
      // be computed.
      if (!std::isfinite(s.back().first) || !std::isfinite(s.back().second)) return;
    }
    s = CouperPolygoneAuCadre(std::move(s), cadre);
    if (s.empty()) return;
    points.clear();
    for (const auto& [a, b] : s) points.push_back({ArrondiEntier(double(a)), ArrondiEntier(double(b))});
  }
  canevas.Polygone(points);
}

// ---------------------------------------------------------------- textes

void EcrireTexteZone(const Tzone* zone, const std::string& texte, int taille, double x, double y, double dx,
                     double dy, TCouleur couleur) {
  if (Tcanevas* c = CanevasDe(zone)) EcrireTexteZone(zone, *c, texte, taille, x, y, dx, dy, couleur);
}

void EcrireTexteZone(const Tzone* zone, Tcanevas& canevas, const std::string& texte, int taille, double x,
                     double y, double dx, double dy, TCouleur couleur) {
  if (!zone || texte.empty()) return;
  // Taille posée d'abord : la cellule du décalage est celle de cette taille.
  canevas.police.DefinirTaille(std::clamp(taille, 1, 200));
  canevas.police.couleur = couleur;
  // With dx = -1.2 and characters 7 pixels wide, the text starts 8.4 pixels to the left of the
  // point.
  double px = ZoneVersPixelX(zone, x) + dx * LargeurCaractere(canevas);
  const double py = ZoneVersPixelY(zone, y) + dy * HauteurLigne(canevas);
  canevas.DefinirFondTransparent();
  EcrireLigne(canevas, texte, px, py, couleur, 11, taille);
}

void EcrireEtiquette(const Tzone* zone, const std::string& texte, TCouleur couleur, double x, double y, double dx,
                     double dy) {
  EcrireTexteZone(zone, texte, 11, x, y, dx, dy, couleur);
}

void EcrireEtiquette(const Tzone* zone, Tcanevas& canevas, const std::string& texte, TCouleur couleur, double x,
                     double y, double dx, double dy) {
  EcrireTexteZone(zone, canevas, texte, 11, x, y, dx, dy, couleur);
}

void EcrireTextePixel(const Tzone* zone, const std::string& texte, double px, double py) {
  if (Tcanevas* c = CanevasDe(zone)) EcrireTextePixel(zone, *c, texte, px, py);
}

void EcrireTextePixel(const Tzone* zone, Tcanevas& canevas, const std::string& texte, double px, double py) {
  if (!zone || texte.empty()) return;
  canevas.police.DefinirTaille(11);
  canevas.police.couleur = clNoir;
  canevas.DefinirFondTransparent();
  EcrireLigne(canevas, texte, px, py, clNoir, 11, 11);
}

// ---------------------------------------------------------------- traits

void TracerSegmentZone(const Tzone* zone, TCouleur couleur, int style, double x1, double y1, double x2, double y2,
                       int epaisseur) {
  if (Tcanevas* c = CanevasDe(zone)) TracerSegmentZone(zone, *c, couleur, style, x1, y1, x2, y2, epaisseur);
}

void TracerSegmentZone(const Tzone* zone, Tcanevas& canevas, TCouleur couleur, int style, double x1, double y1,
                       double x2, double y2, int epaisseur) {
  if (!zone) return;
  SegmentZone(zone, canevas, couleur, style, x1, y1, x2, y2, epaisseur);
}

void TracerSegmentObjet(const Tzone* zone, TCouleur couleur, int style, double x1, double y1, double x2, double y2,
                        int epaisseur) {
  TracerSegmentZone(zone, couleur, style, x1, y1, x2, y2, epaisseur);
}

void TracerSegmentObjet(const Tzone* zone, Tcanevas& canevas, TCouleur couleur, int style, double x1, double y1,
                        double x2, double y2, int epaisseur) {
  TracerSegmentZone(zone, canevas, couleur, style, x1, y1, x2, y2, epaisseur);
}

void TracerDroite(const Tzone* zone, TCouleur couleur, int style, double x0, double y0, double dx, double dy,
                  int epaisseur) {
  if (Tcanevas* c = CanevasDe(zone)) TracerDroite(zone, *c, couleur, style, x0, y0, dx, dy, epaisseur);
}

void TracerDroite(const Tzone* zone, Tcanevas& canevas, TCouleur couleur, int style, double x0, double y0,
                  double dx, double dy, int epaisseur) {
  // A null direction has no slope; refusing it here also guarantees that the divisor chosen below
  // is not zero.
  if (!zone || !Finis({x0, y0, dx, dy}) || (dx == 0 && dy == 0)) return;
  // Les extrémités en réels longs : un point de passage lointain ne déborde pas.
  if (std::fabs(dx) > std::fabs(dy)) {
    // Following the longer component keeps the slope between -1 and 1. The other coordinate may
    // leave the view; SegmentZone does the clipping.
    const long double pente = (long double)dy / dx;
    const long double a = zone->xMin, b = zone->xMax;
    SegmentZone(zone, canevas, couleur, style, a, y0 + (a - x0) * pente, b, y0 + (b - x0) * pente, epaisseur);
  } else {
    // For direction (1, 3) through the origin and y from -5 to 5, the slope is 1/3 and the ends
    // are x = -1.67 and x = 1.67. A diagonal with equal components comes here too.
    const long double pente = (long double)dx / dy;
    const long double a = zone->yMin, b = zone->yMax;
    SegmentZone(zone, canevas, couleur, style, x0 + (a - y0) * pente, a, x0 + (b - y0) * pente, b, epaisseur);
  }
}

void TracerDemiDroite(const Tzone* zone, TCouleur couleur, int style, double x0, double y0, double dx, double dy,
                      int epaisseur) {
  if (Tcanevas* c = CanevasDe(zone)) TracerDemiDroite(zone, *c, couleur, style, x0, y0, dx, dy, epaisseur);
}

void TracerDemiDroite(const Tzone* zone, Tcanevas& canevas, TCouleur couleur, int style, double x0, double y0,
                      double dx, double dy, int epaisseur) {
  if (!zone || !Finis({x0, y0, dx, dy}) || (dx == 0 && dy == 0)) return;
  // Sur l'axe principal : u0 l'origine, du le sens, [min, max] la vue ; v l'autre coordonnée.
  const bool axeX = std::fabs(dx) > std::fabs(dy);
  // The two axes swap roles so that one computation serves both cases; the last lines put the
  // coordinates back in order.
  const double u0 = axeX ? x0 : y0, v0 = axeX ? y0 : x0;
  const double du = axeX ? dx : dy, dv = axeX ? dy : dx;
  const double min = axeX ? zone->xMin : zone->yMin, max = axeX ? zone->xMax : zone->yMax;
  long double debut, fin;
  if (du > 0) {
    // The half-line starts at or past the edge and moves away from the view.
    if (u0 >= max) return;
    debut = u0 > min ? u0 : min;  // l'origine elle-même quand elle est dans la vue
    fin = max;
  } else {
    // In this direction the visible part runs from min up to the origin: from x = 2 towards the
    // left in a view [-5, 5], debut is -5 and fin is 2.
    if (u0 <= min) return;
    debut = min;
    fin = u0 < max ? u0 : max;
  }
  const long double pente = (long double)dv / du;
  // Both ends are measured from the origin, so when it is in view its own end keeps v0 exactly.
  const long double v1 = v0 + (debut - u0) * pente, v2 = v0 + (fin - u0) * pente;
  if (axeX)
    SegmentZone(zone, canevas, couleur, style, debut, v1, fin, v2, epaisseur);
  else
    SegmentZone(zone, canevas, couleur, style, v1, debut, v2, fin, epaisseur);
}
