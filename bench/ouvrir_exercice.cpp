// Ouvrir un exercice sur la vraie fiche hors écran : ce que fait le clic sur
// sa feuille de l'arbre (OuvrirExercice : la série en cours abandonnée, la mise
// en place de la première question par son chapitre, la page montrée), jusqu'à
// ce que chaque zone de la page des exercices soit peinte et montrée.
//
// Les mesures de tous les exercices passent les premières : la première
// ouverture de chacun n'a pour devancier que le démarrage (la fiche montrée,
// son accueil peint, puis quitté pour le classeur).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "exercise_engine/donnees_communes.h"
#include "exercise_engine/vie_question.h"
#include "main_window/fenetre_principale.h"
#include "page_engine/hasard.h"
#include "page_engine/zone.h"
#include "platform/application.h"
#include "platform/services.h"

namespace {

struct Tscene {
  TservicesFactices services;
  TservicesInstalles installes{services};
  std::unique_ptr<TfenetrePrincipale> f;
  int peintures = 0;

  Tscene() {
    services.cheminProgramme = "/opt/poste5/bin/poste5";
    services.reponseOuiNon = true;  // « Abandonner l'exercice en cours ? » Oui.
    f = std::make_unique<TfenetrePrincipale>();
    f->fiche->Afficher();
    Tapplication::TraiterMessages();
    // « Entrer » : l'accueil quitté pour le classeur.
    f->BoiteAccueil->Cacher();
    f->PageControle->Montrer();
    f->PageControle->DefinirFeuilleActive(f->PageExercice);
    Tapplication::TraiterMessages();
    // Chaque peinture des quatre zones de la page est comptée.
    for (TboiteDessin* b : {f->zoneTexteEnonce, f->zoneFigureEnonce, f->ZoneTexteSolution, f->ZoneFigureSolution}) {
      b->SurPeinture = [this, peindre = b->SurPeinture] {
        ++peintures;
        if (peindre) peindre();
      };
    }
  }
};

// Une seule fiche pour tout le programme, jamais défaite : le processus
// s'arrête avec elle.
Tscene& Scene() {
  static Tscene* scene = new Tscene;
  return *scene;
}

// Les numéros essayés : au-delà du dernier chapitre, aucun exercice.
constexpr int dernierNumeroEssaye = 700;
constexpr std::uint32_t graine = 5;

// Une ouverture, de la graine fixe à la page peinte, en millisecondes ;
// faux si l'exercice n'a rien posé (numéro sans exercice construit).
bool Ouvrir(int n, double& ms) {
  SemerHasard(graine);
  const auto debut = std::chrono::steady_clock::now();
  OuvrirExercice(n);
  Tapplication::TraiterMessages();
  ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
  return donneesCommunes->exercice == n && donneesCommunes->zoneTexteEnonce->nbObjets > 0;
}

// Les exercices construits et leur première ouverture dans le processus,
// faite une seule fois, au premier besoin.
struct TpremierPassage {
  std::vector<int> exercices;
  std::vector<double> ms;
};

const TpremierPassage& PremierPassage() {
  static const TpremierPassage p = [] {
    Scene();
    TpremierPassage r;
    for (int n = 1; n <= dernierNumeroEssaye; ++n) {
      double ms = 0;
      if (Ouvrir(n, ms)) {
        r.exercices.push_back(n);
        r.ms.push_back(ms);
      }
    }
    return r;
  }();
  return p;
}

// Médiane, 95e centile, pire et son exercice, nombre au-dessus de 5 ms ;
// les durées en compteurs, et les cinq plus lentes sur la sortie d'erreur.
// Avec OUVERTURES_CSV, chaque durée s'ajoute aussi à ce fichier
// (« genre;exercice;ms »), que bench/ouvertures.py réunit sur plusieurs
// processus.
void Rapporter(benchmark::State& etat, const char* titre, const char* genre, const std::vector<int>& exercices,
               const std::vector<double>& ms) {
  if (ms.empty()) {
    etat.SkipWithError("aucun exercice ne s'est ouvert");
    return;
  }
  if (const char* chemin = std::getenv("OUVERTURES_CSV"))
    if (std::FILE* f = std::fopen(chemin, "a")) {
      for (std::size_t k = 0; k < ms.size(); ++k) std::fprintf(f, "%s;%d;%.4f\n", genre, exercices[k], ms[k]);
      std::fclose(f);
    }
  std::vector<std::size_t> ordre(ms.size());
  for (std::size_t k = 0; k < ordre.size(); ++k) ordre[k] = k;
  std::sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return ms[a] < ms[b]; });
  auto rang = [&](double q) { return ms[ordre[std::min(ordre.size() - 1, std::size_t(q * double(ordre.size() - 1) + 0.5))]]; };
  etat.counters["exercices"] = double(ms.size());
  etat.counters["mediane_ms"] = rang(0.5);
  etat.counters["p95_ms"] = rang(0.95);
  etat.counters["pire_ms"] = ms[ordre.back()];
  etat.counters["pire_n"] = exercices[ordre.back()];
  etat.counters["plus_de_5ms"] = double(std::count_if(ms.begin(), ms.end(), [](double v) { return v > 5; }));
  std::fprintf(stderr, "%s, les plus lentes :", titre);
  for (std::size_t k = 0; k < std::min<std::size_t>(5, ordre.size()); ++k) {
    const std::size_t i = ordre[ordre.size() - 1 - k];
    std::fprintf(stderr, " %d (%.2f ms)", exercices[i], ms[i]);
  }
  std::fprintf(stderr, "\n");
}

void PremiereOuvertureDeChaqueExercice(benchmark::State& etat) {
  for (auto _ : etat) PremierPassage();
  const TpremierPassage& p = PremierPassage();
  Rapporter(etat, "Ouverture neuve", "neuve", p.exercices, p.ms);
}
BENCHMARK(PremiereOuvertureDeChaqueExercice)->Iterations(1)->Unit(benchmark::kMillisecond);

// Processus chaud : cinq tours de tous les exercices, l'un après l'autre ;
// chacun compte la médiane de ses cinq ouvertures.
void OuvertureDeChaqueExerciceProcessusChaud(benchmark::State& etat) {
  const TpremierPassage& p = PremierPassage();
  constexpr int tours = 5;
  std::vector<std::vector<double>> fois(p.exercices.size());
  for (auto _ : etat)
    for (int t = 0; t < tours; ++t)
      for (std::size_t k = 0; k < p.exercices.size(); ++k) {
        double ms = 0;
        Ouvrir(p.exercices[k], ms);
        fois[k].push_back(ms);
      }
  std::vector<double> medianes;
  for (std::vector<double>& f : fois) {
    std::nth_element(f.begin(), f.begin() + std::ptrdiff_t(f.size() / 2), f.end());
    medianes.push_back(f[f.size() / 2]);
  }
  Rapporter(etat, "Processus chaud", "chaud", p.exercices, medianes);
}
BENCHMARK(OuvertureDeChaqueExerciceProcessusChaud)->Iterations(1)->Unit(benchmark::kMillisecond);

void OuvrirUnExercice(benchmark::State& etat) {
  const int n = int(etat.range(0));
  Tscene& s = Scene();
  s.peintures = 0;
  for (auto _ : etat) {
    OuvrirExercice(n);
    Tapplication::TraiterMessages();
  }
  if (donneesCommunes->exercice != n || donneesCommunes->zoneTexteEnonce->nbObjets == 0)
    etat.SkipWithError("l'exercice ne s'est pas ouvert");
  // Les zones montrées (au moins le texte de l'énoncé et la solution) sont
  // peintes à chaque ouverture.
  if (s.peintures < 2 * int(etat.iterations())) etat.SkipWithError("des zones ne sont pas peintes");
  etat.counters["peintures"] = benchmark::Counter(double(s.peintures), benchmark::Counter::kAvgIterations);
}
// Quelques exercices de texte, et 554, le bloc de dix cubes sur dix sur dix.
BENCHMARK(OuvrirUnExercice)->DenseRange(3, 9)->Arg(554)->Unit(benchmark::kMillisecond);

}  // namespace
