// Un glissé de l'élève dans une boîte de dessin : appui, un pas à mi-chemin
// et l'arrivée bouton tenu, relâché, puis les messages en attente traités.
#pragma once

#include "platform/application.h"
#include "platform/controles.h"
#include "platform/simulation.h"

inline void GlisserDansBoite(TboiteDessin& boite, int x0, int y0, int x1, int y1) {
  SimulerSourisBas(boite, x0, y0);
  SimulerSourisDeplace(boite, (x0 + x1) / 2, (y0 + y1) / 2, ssGauche);
  SimulerSourisDeplace(boite, x1, y1, ssGauche);
  SimulerSourisHaut(boite, x1, y1);
  Tapplication::TraiterMessages();
}
