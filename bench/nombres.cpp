// Vitesse de l'écriture et de la lecture des nombres.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "page_engine/nombres.h"

namespace {

// Times number writing and reading over fixed mixed inputs. The three writing benchmarks share
// this vector, built on the first call and then returned by reference, and step through it with a
// wrapping index, so each figure averages over integers, fractions, and very small and very large
// magnitudes.
const std::vector<double>& Valeurs() {
  static const std::vector<double> v = {0,      3,          -2.5,     2.0 / 3, 1234567.89, 1e-11,
                                        100000.1, -0.004,   98765.4321, 1e20,  0.1 + 0.2,  -1e-13};
  return v;
}

void MesureReelEnTexte(benchmark::State& etat) {
  std::size_t i = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(ReelEnTexte(Valeurs()[i++ % Valeurs().size()]));
  }
}
BENCHMARK(MesureReelEnTexte);

void MesureReelEnTexteVirgule(benchmark::State& etat) {
  std::size_t i = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(ReelEnTexteVirgule(Valeurs()[i++ % Valeurs().size()]));
  }
}
BENCHMARK(MesureReelEnTexteVirgule);

void MesureArrondiEnTexte(benchmark::State& etat) {
  std::size_t i = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(ArrondiEnTexte(2, Valeurs()[i++ % Valeurs().size()]));
  }
}
BENCHMARK(MesureArrondiEnTexte);

void MesureTexteEnReel(benchmark::State& etat) {
  // Built before the loop so its allocations stay out of the timing. Malformed entries such as
  // "1,5,3" and "abc" put the handling of bad input into the average too.
  const std::vector<std::string> textes = {"3",     "-2,5",   "0.66666666667", "1234567,89", " 1e-11",
                                           "+100000.1", "1,5,3", "2,5E-2",        "abc",        "007"};
  std::size_t i = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(TexteEnReel(textes[i++ % textes.size()]));
  }
}
BENCHMARK(MesureTexteEnReel);

}  // namespace
