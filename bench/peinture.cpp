// Peinture d'une zone pleine : 650 objets mêlés (points, segments, cercles,
// polygones, textes balisés) sur le quadrillage et les axes, dans un tampon
// hors écran, comme à chaque pas d'un glissement de point.
#include <benchmark/benchmark.h>

#include <string>

#include "page_engine/cadres.h"
#include "page_engine/createurs.h"
#include "page_engine/objets.h"
#include "page_engine/peinture.h"
#include "platform/canevas.h"
#include "platform/image.h"
#include "page_engine/zone.h"
#include "page_engine/genres.h"

namespace {

// 130 objets de chaque sorte, répartis sur toute la vue.
Tzone* ZonePleine() {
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

void ZoneDe650Objets(benchmark::State& etat) {
  Tzone* zone = ZonePleine();
  auto canevas = CreerCanevasImage(Timage::Creer(400, 300));
  for (auto _ : etat) {
    DessinerZone(zone, *canevas);
    canevas->Terminer();
  }
  etat.SetItemsProcessed(etat.iterations() * zone->nbObjets);
  LibererZone(zone);
}
BENCHMARK(ZoneDe650Objets)->Unit(benchmark::kMillisecond);

// Des traits qui traversent la vue mais finissent très loin au-dehors : cadres
// d'un million de colonnes sur un million de lignes (trait fin, trait épais),
// segments d'un million d'unités (plein, tirets, épais).
void TraitsLointains(benchmark::State& etat) {
  Tzone* zone = nullptr;
  CreerZone(nullptr, 400, 300, zone);
  zone->echelle = 30;
  AjouterCadre(zone, styleCadreNoir, 1, 1, 1e6, 1e6);
  AjouterCadre(zone, styleCadreGris, 3, 3, 1e6, 1e6);
  AjouterPoint(zone, "A", clNoir, -1e6, 0.5, 0, 0);
  AjouterPoint(zone, "B", clNoir, 1e6, 1.5, 0, 0);
  AjouterPoint(zone, "C", clNoir, 0.2, -1e6, 0, 0);
  AjouterSegment(zone, "A", "B", clNoir);
  AjouterSegmentPointille(zone, "B", "C", clNoir);
  AjouterSegmentStyle(zone, "A", "C", clNoir, 1, 3);
  auto canevas = CreerCanevasImage(Timage::Creer(400, 300));
  for (auto _ : etat) {
    DessinerZone(zone, *canevas);
    canevas->Terminer();
  }
  LibererZone(zone);
}
BENCHMARK(TraitsLointains)->Unit(benchmark::kMillisecond);

}  // namespace
