// La fenêtre d'information : une fiche sans bordure, hors de toute boucle
// modale, qui montre une note près du pointeur. Elle ne se libère jamais
// elle-même : un clic ou sa désactivation demande sa fermeture à la fiche
// principale par un message déposé.
#pragma once

#include "platform/controles.h"

class TInfoObj : public Tfenetre {
 public:
  TInfoObj();

  int numeroInfo = 0;       // le numéro d'information montré
  int sourisX = 0;          // le pointeur, à l'écran, quand la note a été demandée
  int sourisY = 0;
  Trect bureau;             // le rectangle du bureau
  bool placeADroite = false;  // la fenêtre tient à droite du pointeur, à gauche...
  bool placeAGauche = false;
  bool placeEnHaut = false;
  bool placeEnBas = false;

  // La boîte de dessin qui couvre toute la fiche : la note s'y peint.
  TboiteDessin* Surface;

  void FormClick();
  void FormDeactivate();
  void FormPaint();
  void AjusterTaille();
  void DessinerContenu();
};

// La fenêtre d'information montrée, ou nulle.
extern TInfoObj* InfoObj;
