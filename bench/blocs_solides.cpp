// Peinture d'un bloc de 10 x 10 x 10 cubes unités (mille solides, vingt
// sommets projetés, trois faces et neuf arêtes chacun) dans un tampon hors
// écran, comme à chaque peinture de la figure d'un exercice sur les volumes.
#include <benchmark/benchmark.h>

#include "page_engine/blocs_solides.h"
#include "page_engine/peinture.h"
#include "platform/canevas.h"
#include "platform/image.h"
#include "page_engine/zone.h"

namespace {

void BlocDe1000Cubes(benchmark::State& etat) {
  Tzone* zone = nullptr;
  CreerZone(nullptr, 400, 300, zone);
  zone->echelle /= 1.5;
  AjouterBlocSolides(zone, "B2", 0, 9, 0, 9, 0, 9, formeCube);
  auto canevas = CreerCanevasImage(Timage::Creer(400, 300));
  for (auto _ : etat) {
    DessinerZone(zone, *canevas);
    canevas->Terminer();
  }
  etat.SetItemsProcessed(etat.iterations() * 1000);
  LibererZone(zone);
}
BENCHMARK(BlocDe1000Cubes)->Unit(benchmark::kMillisecond);

}  // namespace
