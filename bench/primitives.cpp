// Primitives de dessin : une grille de quelques centaines de traits et des
// flèches, comme en trace une zone à chaque peinture.
#include <benchmark/benchmark.h>

#include "page_engine/primitives.h"
#include "platform/canevas.h"
#include "platform/image.h"

namespace {

void GrilleDeTraits(benchmark::State& etat) {
  auto canevas = CreerCanevasImage(Timage::Creer(800, 600));
  for (auto _ : etat) {
    for (int i = 0; i < 100; ++i) TracerSegment(*canevas, clGris, styleTraitPointille, i * 8, 0, i * 8, 600, 1);
    for (int j = 0; j < 75; ++j) TracerSegment(*canevas, clGris, styleTraitPlein, 0, j * 8, 800, j * 8, 1);
    canevas->Terminer();
  }
  etat.SetItemsProcessed(etat.iterations() * 175);
}
BENCHMARK(GrilleDeTraits);

void Fleches(benchmark::State& etat) {
  auto canevas = CreerCanevasImage(Timage::Creer(800, 600));
  for (auto _ : etat) {
    for (int i = 0; i < 50; ++i) {
      TracerFleche(*canevas, clRouge, 2, 10, 10 + i * 10, 700, 20 + i * 11);
      TracerArc(*canevas, clBleu, styleTraitDoubleFleche, 100, 100, 300, 300, 300, 200, 200, 100, 1);
    }
    canevas->Terminer();
  }
  etat.SetItemsProcessed(etat.iterations() * 100);
}
BENCHMARK(Fleches);

}  // namespace
