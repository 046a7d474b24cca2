// Primitives de dessin.
#include "page_engine/primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "page_engine/geometrie.h"
#include "page_engine/nombres.h"

namespace {

// Au-delà de cette distance de l'origine, plus rien ne se voit : un segment est
// coupé à ce carré, une forme courbe qui en sort n'est pas tracée, un rectangle
// y est borné. Le canevas ne reçoit ainsi jamais d'entier qui déborde.
constexpr double limitePixel = 1e7;

bool Dedans(double v) { return std::isfinite(v) && std::fabs(v) <= limitePixel; }

bool TousDedans(std::initializer_list<double> valeurs) {
  return std::all_of(valeurs.begin(), valeurs.end(), Dedans);
}

bool TousFinis(std::initializer_list<double> valeurs) {
  return std::all_of(valeurs.begin(), valeurs.end(), [](double v) { return std::isfinite(v); });
}

// Round de la bibliothèque graphique d'origine (moitiés au pair), sur une valeur bornée d'abord.
int Px(double v) { return ArrondiEntier(std::clamp(v, -limitePixel, limitePixel)); }

Tpoint Point(double x, double y) { return {Px(x), Px(y)}; }

// Coupe le segment au carré visible, bord par bord, chaque fois à partir de
// l'autre extrémité (la plus proche de l'écran quand il y en a une) pour que la
// direction reste celle du segment. Faux s'il n'en reste rien.
bool CouperSegment(double& x1, double& y1, double& x2, double& y2) {
  if (!TousFinis({x1, y1, x2, y2})) return false;
  constexpr long double l = limitePixel;
  auto code = [&](long double x, long double y) {
    return (x < -l ? 1 : 0) | (x > l ? 2 : 0) | (y < -l ? 4 : 0) | (y > l ? 8 : 0);
  };
  long double ax = x1, ay = y1, bx = x2, by = y2;
  for (int etape = 0; etape < 8; ++etape) {
    const int ca = code(ax, ay), cb = code(bx, by);
    if ((ca | cb) == 0) {
      x1 = double(ax), y1 = double(ay), x2 = double(bx), y2 = double(by);
      return true;
    }
    if (ca & cb) return false;
    const bool premier = ca != 0;
    long double &px = premier ? ax : bx, &py = premier ? ay : by;
    const long double ox = premier ? bx : ax, oy = premier ? by : ay;
    const int c = premier ? ca : cb;
    if (c & 12) {
      const long double y = (c & 4) ? -l : l;
      px = ox + (px - ox) * ((y - oy) / (py - oy));
      py = y;
    } else {
      const long double x = (c & 1) ? -l : l;
      py = oy + (py - oy) * ((x - ox) / (px - ox));
      px = x;
    }
  }
  return false;
}

void Ligne(Tcanevas& c, double x1, double y1, double x2, double y2) {
  if (!CouperSegment(x1, y1, x2, y2)) return;
  c.DeplacerVers(Px(x1), Px(y1));
  c.LigneVers(Px(x2), Px(y2));
}

// Style de pinceau d'un code de remplissage ; un autre code garde celui en place.
void AppliquerRemplissage(Tcanevas& c, int remplissage) {
  switch (remplissage) {
    case remplissagePlein: c.pinceau.style = bsPlein; break;
    case remplissageHachuresMontantes: c.pinceau.style = bsDiagonaleMontante; break;
    case remplissageHachuresDescendantes: c.pinceau.style = bsDiagonaleDescendante; break;
    case remplissageQuadrillage: c.pinceau.style = bsCroix; break;
    case remplissageQuadrillageOblique: c.pinceau.style = bsCroixDiagonale; break;
    case remplissageHorizontal: c.pinceau.style = bsHorizontal; break;
    case remplissageVertical: c.pinceau.style = bsVertical; break;
    default: break;
  }
}

// Crayon d'un segment ou d'un arc : tirets pour 2, pointillés pour 3, plein sinon.
int StyleCrayon(int style) {
  if (style == styleTraitTirets) return psTirets;
  if (style == styleTraitPointille) return psPointilles;
  return psPlein;
}

int LargeurOctet(int largeur) { return std::clamp(largeur, 0, 255); }

// Les quatre coins d'un rectangle, bornés ; faux si l'un n'est pas un nombre.
bool CoinsRectangle(double x1, double y1, double x2, double y2, int r[4]) {
  if (!TousFinis({x1, y1, x2, y2})) return false;
  r[0] = Px(x1);
  r[1] = Px(y1);
  r[2] = Px(x2);
  r[3] = Px(y2);
  return true;
}

// Coins de la pointe d'une flèche : à 'longueur' px de (x2, y2), à 15 degrés de
// part et d'autre de la hampe. Le vecteur est divisé par 'echelle' avant d'être
// normé : cela fixe la longueur en dessous de laquelle il n'y a pas de pointe.
void CoinsPointe(double x1, double y1, double x2, double y2, double longueur, double echelle, bool& possible,
                 double& ax, double& ay, double& bx, double& by) {
  double ux = (x1 - x2) / echelle, uy = (y1 - y2) / echelle;
  possible = Normaliser(ux, uy);
  if (!possible) return;
  ux *= longueur;
  uy *= longueur;
  const double co = CosDegres(15), si = SinDegres(15);
  ax = x2 + co * ux - si * uy;
  ay = y2 + co * uy + si * ux;
  bx = x2 + co * ux + si * uy;
  by = y2 + co * uy - si * ux;
}

// Pointe ouverte d'un arc en (x, y), bâtie sur le rayon venu du centre (xc, yc).
void PointeArc(Tcanevas& c, double xc, double yc, double x, double y, double angle1, double angle2) {
  const double rx = x - xc, ry = y - yc;
  const double r = Norme(rx, ry);
  if (r < 1e-6) return;
  const double qx = x + rx * 14 / r, qy = y + ry * 14 / r;
  double ax = 0, ay = 0, bx = 0, by = 0;
  Rotation(ax, ay, x, y, qx, qy, angle1);
  Rotation(bx, by, x, y, qx, qy, angle2);
  Ligne(c, x, y, ax, ay);
  Ligne(c, x, y, bx, by);
}

}  // namespace

int LargeurCaractere(Tcanevas& canevas) {
  switch (canevas.police.Taille()) {
    case 8: return 7;
    case 14: return 14;
    case 24: return 26;
    default: return 8;
  }
}

int HauteurLigne(Tcanevas& canevas) {
  switch (canevas.police.Taille()) {
    case 8: return 10;
    case 14: return 18;
    case 24: return 45;
    default: return 15;
  }
}

void TracerSegment(Tcanevas& canevas, TCouleur couleur, int style, double x1, double y1, double x2, double y2,
                   int largeur) {
  switch (style) {
    case styleTraitDoubleFleche:  // toujours d'un pixel
      TracerDoubleFleche(canevas, couleur, x1, y1, x2, y2);
      return;
    case styleTraitFleche:
      TracerFleche(canevas, couleur, largeur, x1, y1, x2, y2);
      return;
    case styleTraitFlecheOuverte:
      TracerFlecheOuverte(canevas, couleur, largeur, x1, y1, x2, y2);
      return;
    default: break;
  }
  canevas.DefinirCrayon(couleur, largeur, StyleCrayon(style));
  Ligne(canevas, x1, y1, x2, y2);
}

void TracerFleche(Tcanevas& canevas, TCouleur couleur, int largeur, double x1, double y1, double x2,
                  double y2) {
  canevas.DefinirCrayon(couleur, largeur, psPlein);
  canevas.DefinirPinceau(couleur, bsPlein);
  Ligne(canevas, x1, y1, x2, y2);
  bool possible = false;
  double ax = 0, ay = 0, bx = 0, by = 0;
  CoinsPointe(x1, y1, x2, y2, 10, 1, possible, ax, ay, bx, by);
  // Une pointe hors du carré visible ne se verrait pas.
  if (possible && TousDedans({x2, y2, ax, ay, bx, by})) {
    canevas.crayon.style = psInvisible;
    canevas.Polygone({Point(x2, y2), Point(ax, ay), Point(bx, by)});
  }
  canevas.pinceau.style = bsVide;
}

void TracerDoubleFleche(Tcanevas& canevas, TCouleur couleur, double x1, double y1, double x2, double y2) {
  TracerFleche(canevas, couleur, 1, x1, y1, x2, y2);
  TracerFleche(canevas, couleur, 1, x2, y2, x1, y1);
}

void TracerFlecheOuverte(Tcanevas& canevas, TCouleur couleur, int largeur, double x1, double y1, double x2,
                         double y2) {
  canevas.DefinirCrayon(couleur, largeur, psPlein);
  canevas.pinceau.style = bsVide;
  bool possible = false;
  double ax = 0, ay = 0, bx = 0, by = 0;
  CoinsPointe(x1, y1, x2, y2, 20, 20, possible, ax, ay, bx, by);
  if (!possible) return;
  const bool pointeVisible = TousDedans({x2, y2, ax, ay, bx, by});
  double sx = x1, sy = y1, ex = x2, ey = y2;
  if (!CouperSegment(sx, sy, ex, ey)) return;
  // Un seul contour fermé : les deux traits de la pointe et la hampe.
  if (pointeVisible)
    canevas.Polygone({Point(x2, y2), Point(ax, ay), Point(x2, y2), Point(bx, by), Point(x2, y2), Point(sx, sy)});
  else
    canevas.Polygone({Point(ex, ey), Point(sx, sy)});
}

void TracerTrait(Tcanevas& canevas, TCouleur couleur, double x1, double y1, double x2, double y2) {
  TracerSegment(canevas, couleur, 0, x1, y1, x2, y2, 1);
}

void TracerTraitPolice(Tcanevas& canevas, double x1, double y1, double x2, double y2) {
  TracerTrait(canevas, canevas.police.couleur, x1, y1, x2, y2);
}

void TracerAccolade(Tcanevas& canevas, TCouleur couleur, double x, double y, double hauteur) {
  canevas.DefinirCrayon(couleur, 1, psPlein);
  const double d = hauteur / 16;
  const double points[11][2] = {{x + d, y},          {x, y + 2 * d},      {x, y + 4 * d},  {x + d, y + 6 * d},
                                {x + d, y + 7 * d},  {x, y + 8 * d},      {x + d, y + 9 * d},
                                {x + d, y + 10 * d}, {x, y + 12 * d},     {x, y + 14 * d}, {x + d, y + 16 * d}};
  std::vector<Tpoint> ligne;
  for (const auto& p : points) {
    if (!Dedans(p[0]) || !Dedans(p[1])) return;
    ligne.push_back(Point(p[0], p[1]));
  }
  canevas.Polyligne(ligne);
}

void TracerEllipse(Tcanevas& canevas, TCouleur couleur, int style, double x1, double y1, double x2, double y2,
                   int largeur) {
  // Cercle dont le rayon a filé pendant qu'on tirait un point : rien du tout.
  for (double v : {x1, y1, x2, y2})
    if (!std::isfinite(v) || std::fabs(v) > 1000000) return;
  canevas.DefinirCrayon(couleur, largeur, style == styleTraitPlein ? psPlein : psPointilles);
  canevas.pinceau.style = bsVide;
  canevas.Ellipse(Px(x1), Px(y1), Px(x2), Px(y2));
}

void RemplirEllipse(Tcanevas& canevas, int remplissage, TCouleur couleur, double x1, double y1, double x2,
                    double y2) {
  canevas.pinceau.couleur = couleur;
  AppliquerRemplissage(canevas, remplissage);
  canevas.crayon.style = psInvisible;
  if (TousDedans({x1, y1, x2, y2})) canevas.Ellipse(Px(x1), Px(y1), Px(x2), Px(y2));
}

void TracerArc(Tcanevas& canevas, TCouleur couleur, int style, double x1, double y1, double x2, double y2,
               double x3, double y3, double x4, double y4, int largeur) {
  canevas.DefinirCrayon(couleur, largeur, StyleCrayon(style));
  if (!TousDedans({x1, y1, x2, y2, x3, y3, x4, y4})) return;
  canevas.Arc(Px(x1), Px(y1), Px(x2), Px(y2), Px(x3), Px(y3), Px(x4), Px(y4));
  const double xc = (x1 + x2) / 2, yc = (y1 + y2) / 2;
  if (style == styleTraitDoubleFleche || style == styleTraitFleche) {
    // Fin au centre : aucune pointe, ni à la fin ni au début.
    if (Norme(x4 - xc, y4 - yc) < 1e-6) return;
    // En pixels (y vers le bas), ces rotations tournent dans le sens horaire vu
    // à l'écran : la pointe regarde dans le sens du parcours.
    PointeArc(canevas, xc, yc, x4, y4, 120, 60);
  }
  if (style == styleTraitDoubleFleche || style == styleTraitFlecheArcDebut)
    PointeArc(canevas, xc, yc, x3, y3, -120, -60);
}

void RemplirSecteur(Tcanevas& canevas, int remplissage, TCouleur couleur, double x1, double y1, double x2,
                    double y2, double x3, double y3, double x4, double y4) {
  canevas.pinceau.couleur = couleur;
  AppliquerRemplissage(canevas, remplissage);
  canevas.crayon.style = psInvisible;
  if (TousDedans({x1, y1, x2, y2, x3, y3, x4, y4}))
    canevas.Secteur(Px(x1), Px(y1), Px(x2), Px(y2), Px(x3), Px(y3), Px(x4), Px(y4));
}

void RemplirCorde(Tcanevas& canevas, int remplissage, TCouleur couleur, double x1, double y1, double x2,
                  double y2, double x3, double y3, double x4, double y4) {
  canevas.pinceau.couleur = couleur;
  AppliquerRemplissage(canevas, remplissage);
  canevas.crayon.style = psInvisible;
  if (TousDedans({x1, y1, x2, y2, x3, y3, x4, y4}))
    canevas.Corde(Px(x1), Px(y1), Px(x2), Px(y2), Px(x3), Px(y3), Px(x4), Px(y4));
}

void TracerRectangle(Tcanevas& canevas, int largeur, TCouleur couleur, double x1, double y1, double x2,
                     double y2) {
  canevas.DefinirCrayon(couleur, LargeurOctet(largeur), psPlein);
  canevas.pinceau.style = bsVide;
  int r[4];
  if (CoinsRectangle(x1, y1, x2, y2, r)) canevas.Rectangle(r[0], r[1], r[2], r[3]);
}

void TracerRectangleArrondi(Tcanevas& canevas, int largeur, TCouleur couleur, double x1, double y1, double x2,
                            double y2) {
  canevas.DefinirCrayon(couleur, LargeurOctet(largeur), psPlein);
  canevas.pinceau.style = bsVide;
  int r[4];
  if (CoinsRectangle(x1, y1, x2, y2, r)) canevas.RectangleArrondi(r[0], r[1], r[2], r[3], 16, 16);
}

void RemplirRectangle(Tcanevas& canevas, TCouleur couleur, double x1, double y1, double x2, double y2) {
  canevas.DefinirPinceau(couleur, bsPlein);
  canevas.crayon.style = psInvisible;
  int r[4];
  if (CoinsRectangle(x1, y1, x2, y2, r)) canevas.Rectangle(r[0], r[1], r[2], r[3]);
}

void RemplirRectangleArrondi(Tcanevas& canevas, TCouleur couleur, double x1, double y1, double x2, double y2) {
  RemplirRectangleArrondiMotif(canevas, couleur, bsPlein, x1, y1, x2, y2);
}

void RemplirRectangleArrondiMotif(Tcanevas& canevas, TCouleur couleur, int stylePinceau, double x1, double y1,
                                  double x2, double y2) {
  canevas.DefinirPinceau(couleur, stylePinceau);
  canevas.crayon.style = psInvisible;
  int r[4];
  if (CoinsRectangle(x1, y1, x2, y2, r)) canevas.RectangleArrondi(r[0], r[1], r[2], r[3], 16, 16);
}

void TracerRectangleEncadre(Tcanevas& canevas, TCouleur couleurFond, TCouleur couleurCadre, double x1,
                            double y1, double x2, double y2) {
  RemplirRectangle(canevas, couleurFond, x1, y1, x2, y2);
  TracerRectangle(canevas, 1, couleurCadre, x1, y1, x2, y2);
}

void TracerRectangleOmbre(Tcanevas& canevas, TCouleur couleurFond, TCouleur couleurCadre, double x1, double y1,
                          double x2, double y2) {
  TracerRectangleEncadre(canevas, couleurFond, couleurCadre, x1, y1, x2, y2);
  TracerSegment(canevas, couleurCadre, styleTraitPlein, x1 + 1, y2, x2, y2, 3);
  TracerSegment(canevas, couleurCadre, styleTraitPlein, x2, y1 + 1, x2, y2, 3);
}

void TracerCadreArrondi(Tcanevas& canevas, TCouleur couleurFond, TCouleur couleurCadre, double x1, double y1,
                        double x2, double y2) {
  RemplirRectangleArrondi(canevas, couleurFond, x1, y1, x2, y2);
  // Trois contours qui se confondent en haut et à gauche : le cadre s'épaissit
  // vers la droite et vers le bas.
  TracerRectangleArrondi(canevas, 1, couleurCadre, x1, y1, x2, y2);
  TracerRectangleArrondi(canevas, 1, couleurCadre, x1, y1, x2 + 1, y2 + 1);
  TracerRectangleArrondi(canevas, 1, couleurCadre, x1, y1, x2 + 2, y2 + 2);
}
