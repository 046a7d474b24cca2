// Vitesse du jugement d'une réponse tapée, du texte au verdict et à ses lignes
// d'explication.
#include <benchmark/benchmark.h>

#include <string>

#include "exercise_engine/donnees_communes.h"
#include "exercise_engine/lecture_reponses.h"
#include "page_engine/zone.h"

namespace {

struct Tcas {
  int genre;
  double attendu;
  const char* tape;
};
// Juste, simplifiable (deux lignes et l'image), durée, notation scientifique refusée.
const Tcas cas[] = {{7, 0.75, "3/4"}, {6, 0.75, "6/8"}, {37, 3723, "1 h 2 min 3 s"}, {32, 1.5, "15*10P2"}};

void MesureJugerReponse(benchmark::State& etat) {
  const Tcas& k = cas[etat.range(0)];
  TdonneesCommunes c;
  CreerZone(nullptr, 780, 175, c.zoneTexteSolution);
  c.nbReponses = 1;
  c.modeReponse = 2;
  c.typesReponses[1] = static_cast<unsigned char>(k.genre);
  c.valeursAttendues[1] = k.attendu;
  c.reponses[1].precision = 1e-9;
  c.reponses[1].exposantAttendu = 3;
  c.reponsesSaisies[1] = k.tape;
  for (auto _ : etat) {
    ViderZone(c.zoneTexteSolution);
    c.ligneSolution = 2.5;
    unsigned char verdict = 0;
    VerifierChampReponse(c, 1, verdict);
    benchmark::DoNotOptimize(verdict);
  }
  LibererZone(c.zoneTexteSolution);
}
BENCHMARK(MesureJugerReponse)->DenseRange(0, 3);

}  // namespace
