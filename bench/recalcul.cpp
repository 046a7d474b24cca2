// Recalcul d'une zone pleine (650 objets) après le déplacement de son premier
// point : ce que fait chaque pas du glisser d'un point dont tout dépend.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "page_engine/objets.h"
#include "page_engine/zone.h"

namespace {

// Une figure de 650 objets où tout découle du point libre "A" : des groupes
// de points dépendants, de droites, de cercles, d'intersections, de mesures et
// de polygones, chacun bâti sur le groupe précédent.
void RemplirZone(Tzone* zone) {
  auto ajouter = [&](int genre, const std::string& nom) -> Tobjet* { return AjouterObjet(zone, nom, genre); };
  auto calculer = [&] { CalculerObjet(zone, zone->nbObjets); };
  Tobjet* a = ajouter(genrePoint, "A");
  a->x = 0.5;
  a->y = 0.25;
  Tobjet* b = ajouter(genrePoint, "B");
  b->x = 3;
  b->y = 1;
  int p = 1, q = 2;  // les deux derniers points du groupe précédent
  for (int groupe = 0; zone->nbObjets + 13 <= nbMaxObjets; ++groupe) {
    const std::string g = std::to_string(groupe);
    Tobjet* o = ajouter(genreRotation, "R" + g);
    o->indiceCentre = p;
    o->indicePoint = q;
    o->angle = 37;
    calculer();
    const int r = zone->nbObjets;
    o = ajouter(genrePointSurDroite, "M" + g);
    o->indiceA = q;
    o->indiceB = r;
    o->t = 0.5;
    calculer();
    const int m = zone->nbObjets;
    o = ajouter(genreDroite, "(" + g + ")");
    o->indice1 = p;
    o->indice2 = r;
    calculer();
    const int d = zone->nbObjets;
    o = ajouter(genrePerpendiculaire, "perp" + g);
    o->indice1 = m;
    o->indice2 = d;
    calculer();
    const int perp = zone->nbObjets;
    o = ajouter(genreIntersection, "I" + g);
    o->indice1 = d;
    o->indice2 = perp;
    calculer();
    o = ajouter(genreCercle, "c" + g);
    o->indiceCentre = p;
    o->indicePoint = m;
    calculer();
    const int c = zone->nbObjets;
    o = ajouter(genreIntersectionDroiteCercle, "J" + g);
    o->indiceDroite = perp;
    o->indiceCercle = c;
    calculer();
    const int j = zone->nbObjets;
    o = ajouter(genreSegment, "[" + g + "]");
    o->indiceA = r;
    o->indiceB = j;
    calculer();
    o = ajouter(genreMesureLongueur, "L" + g);
    o->indiceA = p;
    o->indiceB = r;
    o->decimales = 2;
    calculer();
    o = ajouter(genreMesureAngle, "a" + g);
    o->indiceSommet = p;
    o->indiceA = q;
    o->indiceB = r;
    calculer();
    o = ajouter(genrePolygone, "poly" + g);
    for (int s : {p, q, r, m, j}) o->sommets[++o->nbSommets] = s;
    calculer();
    o = ajouter(genreSimilitude, "S" + g);
    o->indiceCentre = m;
    o->indicePoint = r;
    o->angle = -20;
    o->rapport = 1 / std::sin(18.5 * 3.14159265358979 / 180);  // garde la taille d'un groupe à l'autre
    calculer();
    p = m;
    q = zone->nbObjets;
  }
  while (zone->nbObjets < nbMaxObjets) {
    Tobjet* o = ajouter(genreSegment, "fin");
    o->indiceA = p;
    o->indiceB = q;
    calculer();
  }
}

void RecalculApresDeplacement(benchmark::State& etat) {
  Tzone* zone = nullptr;
  CreerZone(nullptr, 400, 300, zone);
  RemplirZone(zone);
  double x = 0.5;
  for (auto _ : etat) {
    x = x > 1 ? 0.5 : x + 0.01;
    PlacerPoint(zone, "A", x, 0.25);
    benchmark::DoNotOptimize(Objet(zone, nbMaxObjets)->xA);
  }
  int indefinis = 0;
  for (int i = 1; i <= zone->nbObjets; ++i) indefinis += Objet(zone, i)->indefini;
  etat.counters["objets"] = zone->nbObjets;
  etat.counters["indefinis"] = indefinis;
  LibererZone(zone);
}
BENCHMARK(RecalculApresDeplacement);

// Construire une figure de 650 objets puis vider la zone (ouverture d'une page).
void RemplirEtViderZone(benchmark::State& etat) {
  Tzone* zone = nullptr;
  CreerZone(nullptr, 400, 300, zone);
  for (auto _ : etat) {
    RemplirZone(zone);
    ViderZone(zone);
  }
  LibererZone(zone);
}
BENCHMARK(RemplirEtViderZone);

}  // namespace
