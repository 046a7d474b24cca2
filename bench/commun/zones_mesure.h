// Les zones des mesures de peinture et de glissement, que les essais peignent
// aussi par les deux canevas (avec et sans mémoire) pour les comparer.
#pragma once

#include <string>

#include "page_engine/genres.h"
#include "page_engine/objets.h"
#include "page_engine/zone.h"

namespace zones_mesure {

// 650 objets mêlés, 130 de chaque sorte (points, segments, cercles, polygones,
// textes balisés), répartis sur toute la vue d'une zone de 400 x 300 pixels,
// quadrillage et axes compris.
inline Tzone* ZoneDe650Objets() {
  Tzone* zone = nullptr;
  CreerZone(nullptr, 400, 300, zone);
  zone->fondVisible = true;
  for (int k = 0; k < 130; ++k) {
    const double x = -6 + (k % 13), y = -4 + (k / 13) * 0.8;
    const std::string n = std::to_string(k);
    Tobjet* p = AjouterObjet(zone, "P" + n, genrePoint);
    p->x = x;
    p->y = y;
    const int ip = zone->nbObjets;
    Tobjet* s = AjouterObjet(zone, "[S" + n + "]", genreSegment);
    s->indiceA = ip;
    s->indiceB = ip > 5 ? ip - 5 : ip;
    s->styleTrait = k % 3 + 1;
    s->epaisseur = k % 2 + 1;
    CalculerObjet(zone, zone->nbObjets);
    Tobjet* c = AjouterObjet(zone, "C" + n, genreCercle);
    c->indiceCentre = ip;
    c->indicePoint = ip > 5 ? ip - 5 : ip;
    c->remplissage = k % 4 == 0 ? 2 : 0;
    CalculerObjet(zone, zone->nbObjets);
    Tobjet* q = AjouterObjet(zone, "T" + n, genrePolygone);
    for (int d : {0, 5, 10})
      if (ip > d) AjouterSommet(*q, ip - d);
    q->remplissage = k % 2 ? 0 : k % 7 + 1;
    CalculerObjet(zone, zone->nbObjets);
    Tobjet* t = AjouterObjet(zone, "texte" + n, genreTexte);
    t->texte = "$rA$n" + n + " = $F3;4; - 2$03$1 * x";
    t->x = 8 * (k % 5) * 10;
    t->y = 18 * (k / 5 % 16);
  }
  return zone;
}

// Jusqu'à remplir la zone, des objets qui découlent tous du point libre « A » :
// une chaîne de points tournés autour de « O », chacun relié au précédent par
// un segment, avec un cercle et un milieu pour chaque maillon ; les points
// portent leur nom.
inline void RemplirChaineDePoints(Tzone* zone) {
  Tobjet* a = AjouterObjet(zone, "A", genrePoint);
  a->x = 3;
  a->y = 0;
  Tobjet* o = AjouterObjet(zone, "O", genrePoint);
  o->deplacable = false;
  int precedent = 1;
  for (int k = 0; zone->nbObjets < nbMaxObjets; ++k) {
    const std::string n = std::to_string(k);
    Tobjet* r = AjouterObjet(zone, "R" + n, genreRotation);
    if (!r) break;
    r->indiceCentre = 2;
    r->indicePoint = precedent;
    r->angle = 7;
    CalculerObjet(zone, zone->nbObjets);
    const int courant = zone->nbObjets;
    Tobjet* s = AjouterObjet(zone, "[" + n + "]", genreSegment);
    if (!s) break;
    s->indiceA = precedent;
    s->indiceB = courant;
    CalculerObjet(zone, zone->nbObjets);
    Tobjet* c = AjouterObjet(zone, "c" + n, genreCercle);
    if (!c) break;
    c->indiceCentre = courant;
    c->indicePoint = precedent;
    c->epaisseur = 1;
    CalculerObjet(zone, zone->nbObjets);
    Tobjet* m = AjouterObjet(zone, "M" + n, genrePointSurDroite);
    if (!m) break;
    m->indiceA = precedent;
    m->indiceB = courant;
    m->t = 0.5;
    CalculerObjet(zone, zone->nbObjets);
    precedent = courant;
  }
}

}  // namespace zones_mesure
