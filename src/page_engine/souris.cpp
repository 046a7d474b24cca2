// La souris dans les zones de figure : saisie, glisser des points avec leurs
// accrochages, poignées des instruments et aimants.
#include "page_engine/souris.h"

#include <algorithm>
#include <cmath>

#include "page_engine/diagrammes.h"
#include "page_engine/grille_cases.h"
#include "page_engine/objets.h"
#include "page_engine/geometrie.h"
#include "page_engine/nombres.h"
#include "page_engine/prisme_grille.h"
#include "platform/controles.h"

namespace {

// Tolérance, en unités de la zone, autour d'une partie d'instrument.
constexpr double toleranceOutil = 0.2;
// Distance en pixels sous laquelle un point se laisse prendre.
constexpr double rayonPrise = 10;
// Un instrument tiré par son disque reste dans ce carré autour de l'origine.
constexpr double limiteCentre = 5;

const double racine3 = std::sqrt(3.0);

// Round de Pascal sur un réel (moitiés vers le pair), sans borne entière.
double Arrondi(double v) { return std::nearbyint(v); }

// Borné à [bas, haut] en relevant d'abord puis en abaissant : jamais
// d'exception quand les bornes sont à l'envers.
double Borner(double v, double bas, double haut) { return std::min(std::max(v, bas), haut); }

// Angle ramené dans ]-180, 180] ; un angle énorme ne fait pas tourner de
// boucle sans fin.
double RamenerAngle(double h) {
  h = std::fmod(h, 360.0);
  if (h > 180) h -= 360;
  else if (h <= -180) h += 360;
  return h;
}

// « Tant que f(k) < borne : k := k + 1 », f croissante de pente donnée :
// un saut jusque près du but, puis la boucle elle-même sur quelques pas
// (une borne lointaine ne fait pas compter pas à pas).
template <class F>
double Monter(double k, F f, double pente, double borne) {
  const double n = std::floor((borne - f(k)) / pente);
  if (n > 1) k += n - 1;
  for (int garde = 0; f(k) < borne && garde < 8; ++garde) k += 1;
  return k;
}

// « Tant que f(k) > borne : k := k - 1 », de la même façon.
template <class F>
double Descendre(double k, F f, double pente, double borne) {
  const double n = std::floor((f(k) - borne) / pente);
  if (n > 1) k -= n - 1;
  for (int garde = 0; f(k) > borne && garde < 8; ++garde) k -= 1;
  return k;
}

// Valeur tirée par pas depuis min, abaissée à max ; un pas nul ne découpe pas.
double SelonPas(double v, double min, double max, double pas) {
  if (v <= min) return min;
  const double r = pas == 0 ? v : min + Arrondi((v - min) / pas) * pas;
  return r > max ? max : r;
}

// Nœud de la grille polaire le plus proche ; faux à l'origine même.
bool AccrocherPolaire(const Tzone* zone, double& x, double& y) {
  bool nul = false;
  double theta = AngleVecteurs(nul, 1, 0, zone->sourisX, zone->sourisY);
  if (nul) return false;
  if (zone->pasAngulaire != 0) theta = Arrondi(theta / zone->pasAngulaire) * zone->pasAngulaire;
  double r = Norme(zone->sourisX, zone->sourisY);
  if (r < zone->rayonMin) r = zone->rayonMin;
  if (r > zone->rayonMax) r = zone->rayonMax;
  r = Arrondi(r);
  x = r * CosDegres(theta);
  y = r * SinDegres(theta);
  return true;
}

// Nœud de la grille triangulaire : colonnes aux abscisses entières, nœuds
// espacés de 2/√3 en hauteur, décalés de 1/√3 sur les colonnes impaires ; le
// nœud reste à 0,1 au moins à l'intérieur de la vue.
void AccrocherTriangulaire(const Tzone* zone, double& x, double& y) {
  const double x0 = Borner(Arrondi(zone->sourisX), zone->xMin, zone->xMax);
  const auto identite = [](double k) { return k; };
  double k = Arrondi(x0);
  k = Monter(k, identite, 1, zone->xMin + 0.1);
  k = Descendre(k, identite, 1, zone->xMax - 0.1);
  x = k;
  const double decalage = std::fmod(k, 2.0) == 0 ? 0 : 1 / racine3;
  const auto hauteur = [decalage](double j) { return decalage + 2 * j / racine3; };
  double j = Arrondi(racine3 * (zone->sourisY - decalage) / 2);
  j = Descendre(j, hauteur, 2 / racine3, zone->yMax - 0.1);
  j = Monter(j, hauteur, 2 / racine3, zone->yMin + 0.1);
  y = hauteur(j);
}

// Un pas du glisser de l'objet i ; rien du tout (ni recalcul ni dessin) quand
// la direction de la souris n'est pas définie ou que l'angle ne change pas.
void DeplacerObjet(Tzone* zone, int i) {
  Tobjet* o = Objet(zone, i);
  if (!o) return;
  const double sx = zone->sourisX, sy = zone->sourisY;
  switch (o->genre) {
    case genrePoint: {
      double x = 0, y = 0;
      if (zone->grillePolaire) {
        if (!AccrocherPolaire(zone, x, y)) return;
      } else if (zone->grilleTriangulaire) {
        AccrocherTriangulaire(zone, x, y);
      } else {
        x = Borner(sx, zone->xMin, zone->xMax);
        y = Borner(sy, zone->yMin, zone->yMax);
      }
      o->x = x;
      o->y = y;
      break;
    }
    case genreCurseur:
      o->x = SelonPas(sx, o->min, o->max, o->pas);
      break;
    case genrePointGrille:
      o->x = SelonPas(sx, o->xMin, o->xMax, o->pasX);
      o->y = SelonPas(sy, o->yMin, o->yMax, o->pasY);
      break;
    case genrePointTournant: {
      const Tobjet* centre = Objet(zone, o->indiceCentre);
      const Tobjet* depart = Objet(zone, o->indiceDepart);
      if (!centre || !depart) return;
      bool nul = false;
      double a = AngleSommet(nul, depart->x, depart->y, centre->x, centre->y, sx, sy);
      if (nul) return;
      if (a < o->angleMin) a = o->angleMin;
      else if (a > o->angleMax) a = o->angleMax;
      else if (o->pas != 0) a = o->angleMin + Arrondi((a - o->angleMin) / o->pas) * o->pas;
      if (Egal(a, o->angle)) return;
      o->angle = a;
      break;
    }
    default:
      break;
  }
  for (int k = i; k <= zone->nbObjets; ++k) CalculerObjet(zone, k);
  RafraichirZone(zone);
}

// Un pas du glisser de l'instrument de l'emplacement s.
void DeplacerOutil(Tzone* zone, int s) {
  Toutil& outil = zone->outils[s];
  const Tobjet* aimant = nullptr;
  if (outil.poignee == poigneeDisque) {
    const int n = std::min(zone->nbAimants, nbMaxAimants);
    for (int k = 1; k <= n; ++k) {
      // La liste survit au vidage de la zone : un indice qui ne désigne plus
      // un point de la zone est sauté.
      const Tobjet* a = Objet(zone, zone->aimants[k]);
      if (!a || a->classe != classePoint) continue;
      if (Distance(a->x, a->y, zone->sourisX - outil.decalageX, zone->sourisY - outil.decalageY) <
          toleranceOutil) {
        zone->sourisX = a->x + outil.decalageX;
        zone->sourisY = a->y + outil.decalageY;
        aimant = a;
        break;
      }
    }
  }
  ManipulerOutil(outil, zone->sourisX, zone->sourisY);
  // Le centre tombe exactement sur l'aimant, sans l'arrondi de l'aller-retour
  // par le décalage.
  if (aimant) {
    outil.x = Borner(aimant->x, -limiteCentre, limiteCentre);
    outil.y = Borner(aimant->y, -limiteCentre, limiteCentre);
  }
  if (zone->rayonsLies)
    for (Toutil& autre : zone->outils) autre.rayon = outil.rayon;
  RafraichirZone(zone);
}

// Le curseur de la boîte suit ce qui est sous le pointeur.
void SuivreCurseur(Tzone* zone, int px, int py) {
  int curseur = crDefaut;
  ObjetSousSouris(zone, px, py, curseur);
  if (zone->boite) zone->boite->DefinirCurseur(curseur);
}

}  // namespace

// ---------------------------------------------------------------- genres d'instruments

bool OutilSorti(const Toutil& outil) { return outil.genre != typeOutilRange; }

bool OutilADroite(const Toutil& outil) {
  switch (outil.genre) {
    case typeOutilRegle:
    case typeOutilEquerre:
    case typeOutilGabarit:
    case typeOutilRegleGraduee:
    case typeOutilEquerreGraduee:
    case typeOutilCompasGradue:
    case typeOutilRapporteur:
      return true;
    default:
      return false;
  }
}

bool OutilADroiteGraduee(const Toutil& outil) {
  return outil.genre == typeOutilRegleGraduee || outil.genre == typeOutilEquerreGraduee ||
         outil.genre == typeOutilCompasGradue;
}

bool OutilACercle(const Toutil& outil) {
  return outil.genre == typeOutilCompas || outil.genre == typeOutilCompasGradue ||
         outil.genre == typeOutilRapporteur;
}

bool OutilACercleGradue(const Toutil& outil) { return outil.genre == typeOutilRapporteur; }

bool OutilAPerpendiculaire(const Toutil& outil) {
  return outil.genre == typeOutilEquerre || outil.genre == typeOutilEquerreGraduee;
}

bool OutilAVisee(const Toutil& outil) {
  return outil.genre == typeOutilGabarit || outil.genre == typeOutilRapporteur;
}

// ---------------------------------------------------------------- entrée de la souris

void SourisZone(Tzone* zone, int px, int py, int action) {
  if (!zone || zone->figee) return;
  // Les objets spéciaux prennent toute la souris de leur zone.
  if (zone->objetPrisme != 0) {
    SourisPrismeGrille(zone, px, py, action);
    return;
  }
  if (zone->objetDiagramme != 0) {
    SourisDiagramme(zone, px, py, action);
    return;
  }
  if (zone->objetGrilleCases != 0) {
    SourisGrilleCases(zone, px, py, action);
    return;
  }
  switch (action) {
    case sourisBas: {
      int curseur = crDefaut;
      zone->selection = ObjetSousSouris(zone, px, py, curseur);
      break;
    }
    case sourisHaut:
      zone->selection = 0;
      SuivreCurseur(zone, px, py);
      break;
    case sourisDeplace:
      if (zone->selection != 0) {
        zone->sourisX = PixelVersZoneX(zone, px);
        zone->sourisY = PixelVersZoneY(zone, py);
        DeplacerSelection(zone);
      } else {
        SuivreCurseur(zone, px, py);
      }
      break;
    default:
      break;
  }
}

int ObjetSousSouris(Tzone* zone, int px, int py, int& curseur) {
  curseur = crDefaut;
  if (!zone) return 0;
  // Les points d'abord : le premier créé l'emporte.
  const int n = std::min(zone->nbObjets, nbMaxObjets);
  for (int i = 1; i <= n; ++i) {
    const Tobjet* o = Objet(zone, i);
    if (!o || !o->deplacable || o->classe != classePoint || !o->visible) continue;
    const double dx = double(px) - ZoneVersPixelX(zone, o->x);
    const double dy = double(py) - ZoneVersPixelY(zone, o->y);
    if (std::sqrt(dx * dx + dy * dy) < rayonPrise) {
      curseur = crCroix;
      return i;
    }
  }
  const int nbOutils = std::min(zone->nbOutils, nbMaxOutils);
  if (nbOutils <= 0) return 0;
  const double mx = PixelVersZoneX(zone, px), my = PixelVersZoneY(zone, py);
  // Une passe par partie, du dernier emplacement au premier ; la première
  // partie touchée donne sa poignée.
  for (int passe = 1; passe <= 5; ++passe) {
    for (int s = nbOutils; s >= 1; --s) {
      Toutil& o = zone->outils[s];
      if (!OutilSorti(o)) continue;
      const double d = Distance(mx, my, o.x, o.y);
      const double ux = CosDegres(o.angle), uy = SinDegres(o.angle);
      const double vx = mx - o.x, vy = my - o.y;
      int poignee = poigneeAucune;
      switch (passe) {
        case 1:
          if (OutilACercle(o) && std::fabs(d - o.rayon) < toleranceOutil) poignee = poigneeRayon;
          break;
        case 2:
          if (!o.positionFixe && o.rayonDisque - 1 < d && d < o.rayonDisque + toleranceOutil) {
            poignee = poigneeDisque;
            o.decalageX = vx;
            o.decalageY = vy;
          }
          break;
        case 3:
          if (OutilAPerpendiculaire(o) && d >= o.rayonDisque &&
              DistancePointDroite(mx, my, o.x + o.positionPerpendiculaire * ux,
                                  o.y + o.positionPerpendiculaire * uy, -uy, ux) < toleranceOutil)
            poignee = poigneeGlisserPerpendiculaire;
          break;
        case 4:
          if (OutilAVisee(o) && o.viseeVisible && d >= o.rayonDisque) {
            const double wx = CosDegres(o.angle + o.angleVisee), wy = SinDegres(o.angle + o.angleVisee);
            if (DistancePointDroite(mx, my, o.x, o.y, wx, wy) < toleranceOutil)
              poignee = vx * wx + vy * wy > 0 ? poigneeViseeAvant : poigneeViseeArriere;
          }
          break;
        default:
          if (OutilADroite(o) && !o.orientationFixe && d >= o.rayonDisque &&
              DistancePointDroite(mx, my, o.x, o.y, ux, uy) < toleranceOutil)
            poignee = vx * ux + vy * uy > 0 ? poigneeBrasAvant : poigneeBrasArriere;
          break;
      }
      if (poignee != poigneeAucune) {
        o.poignee = poignee;
        curseur = crMain;
        return -s;
      }
    }
  }
  return 0;
}

void DeplacerSelection(Tzone* zone) {
  if (!zone) return;
  if (zone->selection > 0) DeplacerObjet(zone, zone->selection);
  else if (zone->selection < 0 && zone->selection >= -nbMaxOutils) DeplacerOutil(zone, -zone->selection);
}

void ManipulerOutil(Toutil& outil, double x, double y) {
  const double dx = x - outil.x, dy = y - outil.y;
  const double n = Norme(dx, dy);
  switch (outil.poignee) {
    case poigneeDisque:
      outil.x = Borner(x - outil.decalageX, -limiteCentre, limiteCentre);
      outil.y = Borner(y - outil.decalageY, -limiteCentre, limiteCentre);
      break;
    case poigneeRayon:
      outil.rayon = std::max(n, 0.5);
      break;
    case poigneeBrasAvant:
    case poigneeBrasArriere: {
      if (n < 1e-10) break;
      double h = AngleDegres(dx / n, dy / n);
      if (outil.poignee == poigneeBrasArriere) h -= 180;
      outil.angle = RamenerAngle(h);
      break;
    }
    case poigneeGlisserPerpendiculaire: {
      const double p = dx * CosDegres(outil.angle) + dy * SinDegres(outil.angle);
      outil.positionPerpendiculaire = std::fabs(p) < 0.1 ? 0 : p;
      break;
    }
    case poigneeViseeAvant:
    case poigneeViseeArriere: {
      if (n < 1e-10) break;
      double g = AngleDegres(dx / n, dy / n) - outil.angle;
      if (outil.poignee == poigneeViseeArriere) g -= 180;
      outil.angleVisee = RamenerAngle(g);
      break;
    }
    default:
      break;
  }
}

double DistanceSouris(const Tzone* zone, int indice) {
  const Tobjet* o = Objet(zone, indice);
  return o ? Distance(o->x, o->y, zone->sourisX, zone->sourisY) : 0;
}
