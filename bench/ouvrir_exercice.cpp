// Ouvrir un exercice sur la vraie fiche hors écran : ce que fait le clic sur
// sa feuille de l'arbre (OuvrirExercice : la série en cours abandonnée, la mise
// en place de la première question par son chapitre, la page montrée), jusqu'à
// ce que chaque zone de la page des exercices soit peinte et montrée.
#include <benchmark/benchmark.h>

#include <memory>

#include "exercise_engine/donnees_communes.h"
#include "exercise_engine/vie_question.h"
#include "main_window/fenetre_principale.h"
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

void OuvrirUnExercice(benchmark::State& etat) {
  const int n = int(etat.range(0));
  Tscene s;
  for (auto _ : etat) {
    OuvrirExercice(n);
    Tapplication::TraiterMessages();
  }
  if (donneesCommunes->exercice != n || donneesCommunes->zoneTexteEnonce->nbObjets == 0)
    etat.SkipWithError("l'exercice ne s'est pas ouvert");
  // Les zones montrées (le texte de l'énoncé et la solution ; les figures
  // restent cachées) sont peintes à chaque ouverture.
  if (s.peintures < 2 * int(etat.iterations())) etat.SkipWithError("des zones ne sont pas peintes");
  etat.counters["peintures"] = benchmark::Counter(double(s.peintures), benchmark::Counter::kAvgIterations);
}
BENCHMARK(OuvrirUnExercice)->DenseRange(3, 9)->Unit(benchmark::kMillisecond);

}  // namespace
