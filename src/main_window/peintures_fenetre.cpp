// Peinture des boîtes de dessin de la fenêtre principale : chaque zone par
// DessinerZone, puis ce que sa boîte ajoute par-dessus.
#include "main_window/peintures_fenetre.h"

#include "exercise_engine/construction_question.h"
#include "exercise_engine/donnees_communes.h"
#include "exercise_engine/horloge.h"
#include "exercise_engine/panneau_outils.h"
#include "main_window/fenetre_principale.h"
#include "main_window/figuranimes.h"
#include "page_engine/couleurs.h"
#include "page_engine/peinture.h"
#include "page_engine/primitives.h"

namespace {

// L'énoncé : le compte à rebours quand il est montré, puis les cases de réponse.
void ApresEnonce(TboiteDessin& boite, Tzone*) {
  if (horlogeQuestions && horlogeQuestions->visible) DessinerHorloge(boite.Canevas());
  DessinerCases(*donneesCommunes, boite.Canevas());
}

// Les trois figures : un cadre noir d'un pixel au bord de la zone.
void ApresFigure(TboiteDessin& boite, Tzone* zone) {
  TracerRectangle(boite.Canevas(), 1, clNoir, 0, 0, zone->largeur, zone->hauteur);
}

// Le texte des Figuranimes : ce que la page dessine elle-même, puis, une page
// ouverte, le trait de sa couleur en haut.
void ApresTexteFiguranime(TboiteDessin& boite, Tzone*) {
  DessinerTexteFiguranime();
  if (donneesCommunes->numeroPageFiguranime != 0)
    TracerSegment(boite.Canevas(), couleurFiguranime, styleTraitPlein, 25, 2, 750, 2, 3);
}

}  // namespace

void BrancherPeinturesZones(TfenetrePrincipale& f) {
  // La zone est relue à chaque peinture : elle n'existe qu'une fois la fenêtre
  // préparée, et peut être recréée.
  struct Tpeinture {
    TboiteDessin* boite;
    Tzone* TdonneesCommunes::*zone;
    void (*apres)(TboiteDessin&, Tzone*);  // nullptr : rien de plus
  };
  const Tpeinture peintures[] = {
      {f.zoneTexteEnonce, &TdonneesCommunes::zoneTexteEnonce, ApresEnonce},
      {f.zoneFigureEnonce, &TdonneesCommunes::zoneFigureEnonce, ApresFigure},
      {f.ZoneTexteSolution, &TdonneesCommunes::zoneTexteSolution, nullptr},
      {f.ZoneFigureSolution, &TdonneesCommunes::zoneFigureSolution, ApresFigure},
      {f.ZoneTexteCours, &TdonneesCommunes::zoneTexteCours, nullptr},
      {f.ZoneTexteFiguranime, &TdonneesCommunes::zoneTexteFiguranime, ApresTexteFiguranime},
      {f.ZoneFigureFiguranime, &TdonneesCommunes::zoneFigureFiguranime, ApresFigure},
  };
  for (const Tpeinture& p : peintures) {
    TboiteDessin* boite = p.boite;
    boite->SurPeinture = [boite, p] {
      if (!donneesCommunes) return;
      Tzone* zone = donneesCommunes->*p.zone;
      if (!zone) return;
      DessinerZone(zone);
      if (p.apres) p.apres(*boite, zone);
    };
  }
  // Le panneau des outils n'a pas de zone : il se dessine seul.
  TboiteDessin* outils = f.ZoneOutilsDessin;
  outils->SurPeinture = [outils] {
    if (donneesCommunes) DessinerPanneauOutils(*donneesCommunes, outils->Canevas());
  };
}
