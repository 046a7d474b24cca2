// Texte balisé : une ligne d'énoncé ordinaire (fractions, exposant, signes
// moins, croix, couleurs) et une ligne d'opération posée à pas fixe, comme en
// dessine une zone à chaque peinture.
#include <benchmark/benchmark.h>


#include "page_engine/balisage.h"
#include "platform/canevas.h"
#include "platform/image.h"

namespace {

const char* const ligneEnonce =
    "Calcule $rA$n = $F3;4; - $F5;6; * 2$03$1 et donne le résultat sous la forme la plus simple (x >= -2).";

void LigneDEnonce(benchmark::State& etat) {
  auto canevas = CreerCanevasImage(Timage::Creer(800, 100));
  for (auto _ : etat) {
    double x = 8;
    EcrireLigne(*canevas, ligneEnonce, x, 40, clNoir, 11, 12);
    benchmark::DoNotOptimize(x);
    canevas->Terminer();
  }
}
BENCHMARK(LigneDEnonce);

void LigneSansBalise(benchmark::State& etat) {
  auto canevas = CreerCanevasImage(Timage::Creer(800, 100));
  for (auto _ : etat) {
    double x = 8;
    EcrireLigne(*canevas, "Un rectangle a pour longueur 12 cm et pour largeur 7 cm. Calcule son aire.", x, 40,
                clNoir, 11, 12);
    benchmark::DoNotOptimize(x);
    canevas->Terminer();
  }
}
BENCHMARK(LigneSansBalise);

void LigneAPasFixe(benchmark::State& etat) {
  auto canevas = CreerCanevasImage(Timage::Creer(800, 100));
  for (auto _ : etat) {
    EcrireTexteFixe(*canevas, "  1 2 7,5$$$r*$n  4 3$$$k~\x9B" "5 4 8,2", clNoir, 10, 10);
    canevas->Terminer();
  }
}
BENCHMARK(LigneAPasFixe);

}  // namespace
