// Glisser dans une zone pleine : chaque déplacement de la souris qui tire un
// point recalcule les 649 objets qui en dépendent et repeint toute la boîte ;
// tirer un instrument ne recalcule rien mais repeint aussi tout.
#include <benchmark/benchmark.h>

#include <string>

#include "page_engine/objets.h"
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
    Remplir();
  }
  ~Tscene() { LibererZone(zone); }

  // 650 objets qui découlent tous du point libre « A » : une chaîne de points
  // tournés autour de « O », chacun relié au précédent par un segment, avec un
  // cercle et un milieu pour chaque maillon ; les points portent leur nom.
  void Remplir() {
    Tobjet* a = AjouterObjet(zone, "A", genrePoint);
    a->x = 3;
    a->y = 0;
    Tobjet* o = AjouterObjet(zone, "O", genrePoint);
    o->deplacable = false;
    int precedent = 1;
    for (int k = 0; zone->nbObjets < nbMaxObjets; ++k) {
      const std::string n = std::to_string(k);
      Tobjet* r = AjouterObjet(zone, "R" + n, genreRotation);
      if (!r) break;
      r->indiceCentre = 2;
      r->indicePoint = precedent;
      r->angle = 7;
      CalculerObjet(zone, zone->nbObjets);
      const int courant = zone->nbObjets;
      Tobjet* s = AjouterObjet(zone, "[" + n + "]", genreSegment);
      if (!s) break;
      s->indiceA = precedent;
      s->indiceB = courant;
      CalculerObjet(zone, zone->nbObjets);
      Tobjet* c = AjouterObjet(zone, "c" + n, genreCercle);
      if (!c) break;
      c->indiceCentre = courant;
      c->indicePoint = precedent;
      c->epaisseur = 1;
      CalculerObjet(zone, zone->nbObjets);
      Tobjet* m = AjouterObjet(zone, "M" + n, genrePointSurDroite);
      if (!m) break;
      m->indiceA = precedent;
      m->indiceB = courant;
      m->t = 0.5;
      CalculerObjet(zone, zone->nbObjets);
      precedent = courant;
    }
  }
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
