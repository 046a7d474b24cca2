// Vitesse de l'analyseur d'expressions : lire une réponse tapée, puis
// l'évaluer aux onze points de comparaison d'une expression à une lettre.
#include <benchmark/benchmark.h>

#include <string>

#include "exercise_engine/expression.h"

namespace {

// Times the parser on five typed answers that the first two benchmarks cycle through, so their
// figures average over the mix; the solution-list benchmark rereads one fixed string.
const char* const reponses[] = {"3(x+1)-2x", "8x+88", "2,5x²-3x+rac(2)", "(x+1)(x-1)", "x/2+3/4"};

void MesureAnalyserExpression(benchmark::State& etat) {
  std::size_t i = 0;
  for (auto _ : etat) {
    Texpression e;
    AnalyserExpression(e, reponses[i++ % std::size(reponses)], "x");
    benchmark::DoNotOptimize(e.simplifiable);
  }
}
BENCHMARK(MesureAnalyserExpression);

// Parses once per pass and evaluates that result eleven times, so the gap to
// MesureAnalyserExpression approximates the evaluations alone.
void MesureAnalyserEtEvaluer(benchmark::State& etat) {
  std::size_t i = 0;
  for (auto _ : etat) {
    Texpression e;
    AnalyserExpression(e, reponses[i++ % std::size(reponses)], "x");
    double somme = 0;
    for (int x = -5; x <= 5; ++x) {
      // Only the letter's value changes between evaluations. For x/2+3/4 the halves cancel from -5
      // to 5, leaving somme at 8.25.
      e.valeurs[1] = x;
      EvaluerExpression(e);
      somme += e.resultat;
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(MesureAnalyserEtEvaluer);

void MesureLireSolutions(benchmark::State& etat) {
  for (auto _ : etat) {
    TlisteSolutions liste;
    LireSolutions(liste, "3; -1/2; 2,5; rac(2)", true);
    benchmark::DoNotOptimize(liste.nbSolutions);
  }
}
BENCHMARK(MesureLireSolutions);

}  // namespace
