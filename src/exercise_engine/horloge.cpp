// Le compte à rebours des questions chronométrées.
#include "exercise_engine/horloge.h"

#include <cmath>

#include "page_engine/nombres.h"
#include "page_engine/primitives.h"

// Initialised to null before any constructor runs, so the delete reached through moduleHorloge's
// CreerHorloge is harmless.
Thorloge* horlogeQuestions = nullptr;

namespace {

constexpr TCouleur couleurFondHorloge{0x80FFFF};
constexpr TCouleur couleurCadreHorloge{0x008080};
constexpr TCouleur couleurChiffres{0xFF0000};

// Initialisation et fin du module.
struct TmoduleHorloge {
  TmoduleHorloge() { CreerHorloge(); }
  ~TmoduleHorloge() { LibererHorloge(); }
} moduleHorloge;

}  // namespace

void CreerHorloge() {
  // Frees the previous clock first, so a repeated call leaks nothing but loses its state and
  // position.
  LibererHorloge();
  horlogeQuestions = new Thorloge;
}

void LibererHorloge() {
  delete horlogeQuestions;
  // Every other routine tests for this null, and a second release deletes nothing.
  horlogeQuestions = nullptr;
}

// Can be called on a running clock: it restarts the count and keeps the position.
void DemarrerHorloge(int attente, int duree) {
  Thorloge* h = horlogeQuestions;
  if (!h) return;
  h->reste = duree;
  h->attente = attente;
  h->arrete = false;
  h->suspendu = false;
  h->visible = true;
}

void BattreHorloge() {
  Thorloge* h = horlogeQuestions;
  if (!h || h->arrete || h->suspendu) return;
  // A beat lowers one counter only: attente 3 and duree 10 take 13 beats to finish.
  if (h->attente > 0)
    --h->attente;
  else if (h->reste > 0)
    --h->reste;
}

bool HorlogeTerminee() {
  const Thorloge* h = horlogeQuestions;
  // attente is not consulted, so a duration of 0 is finished at once. The answer stays true on
  // later calls until the clock is suspended, stopped or restarted.
  return h && !h->arrete && !h->suspendu && h->reste == 0;
}

void SuspendreHorloge() {
  if (horlogeQuestions) horlogeQuestions->suspendu = true;
}

void ReprendreHorloge() {
  Thorloge* h = horlogeQuestions;
  if (h && !h->arrete) h->suspendu = false;
}

void ArreterHorloge() {
  Thorloge* h = horlogeQuestions;
  if (!h) return;
  h->suspendu = true;
  // This flag makes ReprendreHorloge ineffective; DemarrerHorloge clears it.
  h->arrete = true;
  h->visible = false;
}

void PlacerHorloge(int gauche, int haut) {
  Thorloge* h = horlogeQuestions;
  if (!h) return;
  h->gauche = gauche;
  h->haut = haut;
}

void DessinerHorloge(Tcanevas& canevas) {
  Thorloge* h = horlogeQuestions;
  if (!h || !h->visible) return;
  h->droite = h->gauche + 140;
  h->bas = h->haut + 100;
  canevas.DefinirFondTransparent();
  RemplirRectangleArrondi(canevas, couleurFondHorloge, h->gauche, h->haut, h->droite, h->bas);
  TracerRectangleArrondi(canevas, 2, couleurCadreHorloge, h->gauche, h->haut, h->droite, h->bas);
  const std::string texte = ReelEnTexte(h->reste);
  // The font must be set before LargeurTexte, since the centring depends on the measured width.
  canevas.police.nom = "Courier New";
  canevas.police.DefinirTaille(72);
  canevas.police.style = fsGras;
  canevas.police.couleur = couleurChiffres;
  // With gauche 620 the middle is 690, so a text 80 wide starts at 650.
  const double milieu = (double(h->gauche) + h->droite) / 2;
  const int x = int(std::nearbyint(milieu - canevas.LargeurTexte(texte) / 2.0));
  canevas.EcrireTexte(x, h->haut - 10, texte);
}
