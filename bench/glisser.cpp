// Glisser dans une zone pleine : chaque déplacement de la souris qui tire un
// point recalcule les 649 objets qui en dépendent et repeint toute la boîte ;
// tirer un instrument ne recalcule rien mais repeint aussi tout.
#include <benchmark/benchmark.h>

#include <string>

#include "commun/zones_mesure.h"
#include "page_engine/peinture.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"
#include "platform/controles.h"

namespace {

// Une fiche hors écran et la boîte de la figure de l'énoncé (320 x 290),
// peinte par le peintre des zones.
struct Tscene {
  Tfenetre fenetre{"FenetreMesure"};
  TboiteDessin* boite = new TboiteDessin(&fenetre, "zoneFigure");
  Tzone* zone = nullptr;
  Tscene() {
    fenetre.DefinirLimites(0, 0, 340, 310);
    boite->DefinirLimites(0, 0, 320, 290);
    boite->DefinirCouleur(clBlanc);
    fenetre.Afficher();
    CreerZone(boite, 320, 290, zone);
    boite->SurPeinture = [this] { DessinerZone(zone); };
    zones_mesure::RemplirChaineDePoints(zone);
  }
  ~Tscene() { LibererZone(zone); }
};

void GlisserUnPoint(benchmark::State& etat) {
  Tscene s;
  Tzone* zone = s.zone;
  const int x0 = ZoneVersPixelX(zone, 3), y0 = ZoneVersPixelY(zone, 0);
  SourisZone(zone, x0, y0, sourisBas);
  if (zone->selection != 1) etat.SkipWithError("le point A n'est pas saisi");
  int pas = 0;
  for (auto _ : etat) {
    pas = (pas + 1) % 20;
    SourisZone(zone, x0 + pas, y0 - pas, sourisDeplace);
  }
  SourisZone(zone, x0, y0, sourisHaut);
  etat.counters["objets"] = zone->nbObjets;
  etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(GlisserUnPoint)->Unit(benchmark::kMillisecond);

// Le même recalcul sans la peinture, pour voir la part de chacun.
void GlisserUnPointSansPeinture(benchmark::State& etat) {
  Tscene s;
  s.boite->Cacher();  // une boîte cachée ne se repeint pas
  Tzone* zone = s.zone;
  const int x0 = ZoneVersPixelX(zone, 3), y0 = ZoneVersPixelY(zone, 0);
  SourisZone(zone, x0, y0, sourisBas);
  int pas = 0;
  for (auto _ : etat) {
    pas = (pas + 1) % 20;
    SourisZone(zone, x0 + pas, y0 - pas, sourisDeplace);
  }
  SourisZone(zone, x0, y0, sourisHaut);
}
BENCHMARK(GlisserUnPointSansPeinture)->Unit(benchmark::kMillisecond);

// Le disque d'un rapporteur tiré au-dessus de la même figure, avec une équerre
// graduée et un compas : 457 graduations et toute la figure à chaque pas.
void GlisserUnInstrument(benchmark::State& etat) {
  Tscene s;
  Tzone* zone = s.zone;
  zone->nbOutils = 3;
  zone->outils[1].genre = typeOutilRapporteur;
  zone->outils[2].genre = typeOutilEquerreGraduee;
  zone->outils[3].genre = typeOutilCompas;
  const int x0 = ZoneVersPixelX(zone, -4.5), y0 = ZoneVersPixelY(zone, -4.5);
  SourisZone(zone, x0, y0, sourisBas);
  if (zone->selection != -1) etat.SkipWithError("le rapporteur n'est pas saisi");
  int pas = 0;
  for (auto _ : etat) {
    pas = (pas + 1) % 20;
    SourisZone(zone, x0 + pas, y0 - pas, sourisDeplace);
  }
  SourisZone(zone, x0, y0, sourisHaut);
}
BENCHMARK(GlisserUnInstrument)->Unit(benchmark::kMillisecond);

}  // namespace
