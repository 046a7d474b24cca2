// Gestionnaires de souris des boîtes de figure. La zone est relue dans
// l'enregistrement partagé à chaque événement : rien tant qu'elle n'existe pas
// (avant le premier affichage, après la fermeture).
#include "main_window/souris_fenetre.h"

#include "exercise_engine/donnees_communes.h"
#include "main_window/fenetre_principale.h"
#include "page_engine/souris.h"

namespace {

// La figure de l'énoncé ignore la souris tant qu'une réponse fausse attend
// « Modifier ».
bool FigureEnonceOuverte() {
  return donneesCommunes && donneesCommunes->zoneFigureEnonce &&
         !(donneesCommunes->BoutonReessayer && donneesCommunes->BoutonReessayer->Visible());
}

void SourisFigureEnonce(int x, int y, int action) {
  if (!FigureEnonceOuverte()) return;
  TdonneesCommunes& c = *donneesCommunes;
  SourisZone(c.zoneFigureEnonce, x, y, action);
  // Un instrument saisi devient l'instrument actif du panneau, sauf quand
  // l'exercice impose les instruments.
  if (action != sourisBas) return;
  const int selection = c.zoneFigureEnonce->selection;
  if (selection < 0 && !c.outilsImposes && c.outilActif != -selection) {
    c.outilActif = -selection;
    if (c.PanelOutilsDessin) c.PanelOutilsDessin->Repeindre();
  }
}

void SourisFigureFiguranime(int x, int y, int action) {
  if (donneesCommunes && donneesCommunes->zoneFigureFiguranime)
    SourisZone(donneesCommunes->zoneFigureFiguranime, x, y, action);
}

// Les trois gestionnaires d'une boîte ; un double clic arrive comme un appui.
template <class F>
void Brancher(TboiteDessin& boite, F souris) {
  boite.SurSourisBas = [souris](TboutonSouris, TetatTouches, int x, int y) { souris(x, y, sourisBas); };
  boite.SurSourisHaut = [souris](TboutonSouris, TetatTouches, int x, int y) { souris(x, y, sourisHaut); };
  boite.SurSourisDeplace = [souris](TetatTouches, int x, int y) { souris(x, y, sourisDeplace); };
}

}  // namespace

void BrancherSourisFigures(TfenetrePrincipale& fenetre) {
  Brancher(*fenetre.zoneFigureEnonce, SourisFigureEnonce);
  Brancher(*fenetre.ZoneFigureFiguranime, SourisFigureFiguranime);
}
