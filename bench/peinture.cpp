// Peinture d'une zone pleine : 650 objets mêlés (points, segments, cercles,
// polygones, textes balisés) sur le quadrillage et les axes, dans un tampon
// hors écran, comme à chaque pas d'un glissement de point.
#include <benchmark/benchmark.h>

#include <string>

#include "commun/zones_mesure.h"
#include "page_engine/cadres.h"
#include "page_engine/createurs.h"
#include "page_engine/peinture.h"
#include "platform/canevas.h"
#include "platform/image.h"
#include "page_engine/zone.h"

namespace {

void ZoneDe650Objets(benchmark::State& etat) {
  Tzone* zone = zones_mesure::ZoneDe650Objets();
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
