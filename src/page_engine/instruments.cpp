// Le peintre des instruments. Chaque passe fait les trois emplacements avant
// la suivante : tous les disques sont sous toutes les graduations, elles-mêmes
// sous tous les traits rouges, et ainsi de suite.
#include "page_engine/instruments.h"

#include <algorithm>

#include "page_engine/geometrie.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"
#include "platform/controles.h"

namespace {

constexpr TCouleur rouge{0x0000FF};
constexpr TCouleur vert{0x008000};
constexpr TCouleur argent{0xC0C0C0};
constexpr TCouleur gris{0x808080};
constexpr TCouleur grisClair{0xE0E0E0};

// Demi-longueur des bords droits, de la perpendiculaire et de la visée :
// l'unité de la zone vaut un centimètre.
constexpr double demiBord = 14;

struct Tpeintre {
  const Tzone* zone;
  Tcanevas& canevas;

  void Segment(TCouleur couleur, double x1, double y1, double x2, double y2) const {
    TracerSegment(canevas, couleur, styleTraitPlein, ZoneVersPixelX(zone, x1), ZoneVersPixelY(zone, y1),
                  ZoneVersPixelX(zone, x2), ZoneVersPixelY(zone, y2), 1);
  }
  void Cercle(TCouleur couleur, double x, double y, double r) const {
    TracerEllipse(canevas, couleur, styleTraitPlein, ZoneVersPixelX(zone, x - r), ZoneVersPixelY(zone, y + r),
                  ZoneVersPixelX(zone, x + r), ZoneVersPixelY(zone, y - r), 1);
  }
  void Disque(TCouleur couleur, double x, double y, double r) const {
    RemplirEllipse(canevas, remplissagePlein, couleur, ZoneVersPixelX(zone, x - r), ZoneVersPixelY(zone, y + r),
                   ZoneVersPixelX(zone, x + r), ZoneVersPixelY(zone, y - r));
  }
};

// Les directions d'un instrument : u le long du bras, v tournée de 90 degrés,
// F le pied de la perpendiculaire coulissante.
struct Trepere {
  double ux, uy, vx, vy, fx, fy;
  explicit Trepere(const Toutil& o)
      : ux(CosDegres(o.angle)),
        uy(SinDegres(o.angle)),
        vx(CosDegres(o.angle + 90)),
        vy(SinDegres(o.angle + 90)),
        fx(o.x + o.positionPerpendiculaire * ux),
        fy(o.y + o.positionPerpendiculaire * uy) {}
};

// Rapporteur : un trait tous les 2 degrés sauf sur le bras lui-même, long
// tous les 30 degrés, gris tous les 10.
void GraduerCercle(const Tpeintre& p, const Toutil& o) {
  for (int j = 1; j <= 179; ++j) {
    const double a = o.angle + 2 * j;
    const double cx = CosDegres(a), cy = SinDegres(a);
    const double r1 = j % 15 == 0 ? 0.7 * o.rayon : o.rayon;
    const double r2 = o.rayon + 1.5;
    p.Segment(j % 5 == 0 ? gris : argent, o.x + r1 * cx, o.y + r1 * cy, o.x + r2 * cx, o.y + r2 * cy);
  }
}

// Bord gradué tous les 2 mm, gris à chaque unité ; sur l'équerre, la
// perpendiculaire aussi, hors des 2 mm qui touchent le bras.
void GraduerBord(const Tpeintre& p, const Toutil& o) {
  const Trepere r(o);
  const bool perpendiculaire = OutilAPerpendiculaire(o);
  for (int j = -70; j <= 70; ++j) {
    const TCouleur couleur = j % 5 == 0 ? gris : argent;
    if (j != 0) {
      const double px = o.x + 0.2 * j * r.ux, py = o.y + 0.2 * j * r.uy;
      p.Segment(couleur, px + 0.3 * r.vx, py + 0.3 * r.vy, px - 0.3 * r.vx, py - 0.3 * r.vy);
    }
    if (perpendiculaire && (j >= 2 || j <= -2)) {
      const double qx = r.fx + 0.2 * j * r.vx, qy = r.fy + 0.2 * j * r.vy;
      p.Segment(couleur, qx - 0.3 * r.ux, qy - 0.3 * r.uy, qx + 0.3 * r.ux, qy + 0.3 * r.uy);
    }
  }
}

void TracerBras(const Tpeintre& p, const Toutil& o) {
  const Trepere r(o);
  const double e = OutilADroite(o) ? demiBord : o.rayonDisque / 2;
  p.Segment(rouge, o.x + e * r.ux, o.y + e * r.uy, o.x - e * r.ux, o.y - e * r.uy);
  const double b = o.rayonDisque / 2;
  p.Segment(rouge, o.x + b * r.vx, o.y + b * r.vy, o.x - b * r.vx, o.y - b * r.vy);
}

void TracerPerpendiculaire(const Tpeintre& p, const Toutil& o) {
  const Trepere r(o);
  p.Segment(vert, r.fx + demiBord * r.vx, r.fy + demiBord * r.vy, r.fx - demiBord * r.vx, r.fy - demiBord * r.vy);
  // L'équerre : un carré de 0,3 du côté positif de u et de v.
  const double cx = r.fx + 0.3 * r.vx + 0.3 * r.ux, cy = r.fy + 0.3 * r.vy + 0.3 * r.uy;
  p.Segment(vert, r.fx + 0.3 * r.vx, r.fy + 0.3 * r.vy, cx, cy);
  p.Segment(vert, r.fx + 0.3 * r.ux, r.fy + 0.3 * r.uy, cx, cy);
}

void TracerVisee(const Tpeintre& p, const Toutil& o) {
  const double wx = CosDegres(o.angle + o.angleVisee), wy = SinDegres(o.angle + o.angleVisee);
  p.Segment(vert, o.x + demiBord * wx, o.y + demiBord * wy, o.x - demiBord * wx, o.y - demiBord * wy);
}

}  // namespace

void DessinerOutils(Tzone* zone) {
  if (zone && zone->boite) DessinerOutils(zone, zone->boite->Canevas());
}

void DessinerOutils(const Tzone* zone, Tcanevas& canevas) {
  if (!zone) return;
  const int n = std::min(zone->nbOutils, nbMaxOutils);
  const Tpeintre p{zone, canevas};
  // Une passe : la même partie sur chaque instrument sorti, dans l'ordre des emplacements.
  auto passe = [&](auto&& partie) {
    for (int s = 1; s <= n; ++s)
      if (OutilSorti(zone->outils[s])) partie(zone->outils[s]);
  };
  passe([&](const Toutil& o) { p.Disque(o.couleur, o.x, o.y, o.rayonDisque); });
  passe([&](const Toutil& o) { p.Cercle(grisClair, o.x, o.y, o.rayonDisque); });
  passe([&](const Toutil& o) {
    if (OutilACercleGradue(o)) GraduerCercle(p, o);
  });
  passe([&](const Toutil& o) {
    if (OutilADroiteGraduee(o)) GraduerBord(p, o);
  });
  passe([&](const Toutil& o) { TracerBras(p, o); });
  passe([&](const Toutil& o) {
    if (OutilAPerpendiculaire(o)) TracerPerpendiculaire(p, o);
  });
  passe([&](const Toutil& o) {
    if (OutilACercle(o)) p.Cercle(rouge, o.x, o.y, o.rayon);
  });
  passe([&](const Toutil& o) {
    if (OutilAVisee(o) && o.viseeVisible) TracerVisee(p, o);
  });
}
