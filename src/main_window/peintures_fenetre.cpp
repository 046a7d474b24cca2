// Peinture des boîtes de dessin des zones de la fenêtre principale.
#include "main_window/peintures_fenetre.h"

#include <utility>

#include "exercise_engine/donnees_communes.h"
#include "main_window/fenetre_principale.h"
#include "page_engine/peinture.h"

void BrancherPeinturesZones(TfenetrePrincipale& f) {
  // La zone est relue à chaque peinture : elle n'existe qu'une fois la fenêtre
  // préparée, et peut être recréée.
  const std::pair<TboiteDessin*, Tzone* TdonneesCommunes::*> boites[] = {
      {f.zoneTexteEnonce, &TdonneesCommunes::zoneTexteEnonce},
      {f.zoneFigureEnonce, &TdonneesCommunes::zoneFigureEnonce},
      {f.ZoneTexteSolution, &TdonneesCommunes::zoneTexteSolution},
      {f.ZoneFigureSolution, &TdonneesCommunes::zoneFigureSolution},
      {f.ZoneTexteCours, &TdonneesCommunes::zoneTexteCours},
      {f.ZoneTexteFiguranime, &TdonneesCommunes::zoneTexteFiguranime},
      {f.ZoneFigureFiguranime, &TdonneesCommunes::zoneFigureFiguranime},
      {f.ZoneFigureAccueil, &TdonneesCommunes::zoneFigureAccueil},
  };
  for (auto [boite, champ] : boites) {
    boite->SurPeinture = [champ] {
      if (!donneesCommunes) return;
      if (Tzone* zone = donneesCommunes->*champ) DessinerZone(zone);
    };
  }
}
