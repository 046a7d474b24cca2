// Place des zones de figure de la page des exercices.
#include "exercise_engine/construction_question.h"
#include "page_engine/nombres.h"

namespace {
// Places the figure zones of the statement and the solution against the text box they go with.
// Each placing method reads the limits of that text box, works out a rectangle in pixels and hands
// it to PlacerZone, which moves the box and empties the zone. The text boxes must therefore have
// their final size beforehand, and a figure must be drawn after its zone is placed. If a needed
// zone or its box is missing, nothing is moved.
constexpr int bordZoneFigure = 5;

// La boîte de la zone, si elle existe.
TboiteDessin* Boite(const Tzone* zone) { return zone ? zone->boite : nullptr; }
}  // namespace

void PlacerZone(TdonneesCommunes&, Tzone* zone, int gauche, int haut, int largeur, int hauteur) {
  TboiteDessin* boite = Boite(zone);
  if (!boite) return;
  boite->Cacher();
  // Les limites d'abord : le vidage prend la taille de la boîte.
  boite->DefinirLimites(gauche, haut, largeur, hauteur);
  boite->Montrer();
  ViderZone(zone);
}

// The figure takes the full height of the text less a border at top and bottom, against the right
// edge.
void PlacerFigureSolution(TdonneesCommunes& c, int largeur) {
  const TboiteDessin* texte = Boite(c.zoneTexteSolution);
  if (!texte) return;
  PlacerZone(c, c.zoneFigureSolution, texte->Gauche() + texte->Largeur() - bordZoneFigure - largeur,
             bordZoneFigure, largeur, texte->Hauteur() - 2 * bordZoneFigure);
}

void PlacerFigureEnonceRapport(TdonneesCommunes& c, double rapport) {
  const TboiteDessin* texte = Boite(c.zoneTexteEnonce);
  if (!texte) return;
  const int hauteur = texte->Hauteur() - 2 * bordZoneFigure;
  // The width follows from the height: a text box 210 high leaves 200, and a ratio of 1.5 gives a
  // width of 300.
  const int largeur = ArrondiEntier(hauteur * rapport);
  PlacerZone(c, c.zoneFigureEnonce, texte->Gauche() + texte->Largeur() - bordZoneFigure - largeur,
             texte->Haut() + bordZoneFigure, largeur, hauteur);
}

void PlacerFigureEnonce(TdonneesCommunes& c) { PlacerFigureEnonceRapport(c, 1); }

void PlacerFigureEnonceTaille(TdonneesCommunes& c, int largeur, int hauteur) {
  const TboiteDessin* texte = Boite(c.zoneTexteEnonce);
  if (!texte) return;
  // Anchored to the bottom right corner, so a larger size extends up and to the left.
  PlacerZone(c, c.zoneFigureEnonce, texte->Gauche() + texte->Largeur() - bordZoneFigure - largeur,
             texte->Haut() + texte->Hauteur() - bordZoneFigure - hauteur, largeur, hauteur);
}

void PlacerFigureEnonceEn(TdonneesCommunes& c, int dx, int dy, int largeur, int hauteur) {
  const TboiteDessin* texte = Boite(c.zoneTexteEnonce);
  // The figure zone is tested here as well because its margin is read before PlacerZone can check
  // it.
  if (!texte || !c.zoneFigureEnonce) return;
  PlacerZone(c, c.zoneFigureEnonce, texte->Gauche() + dx + ArrondiEntier(c.zoneFigureEnonce->marge),
             texte->Haut() + dy, largeur, hauteur);
}
