// Images intégrées au programme, dessinées par notre propre code : écran
// d'accueil, images des verdicts, calculatrice des énoncés, faces des boutons.
#pragma once

#include <cstdint>
#include <string>

#include "platform/image.h"

// L'image de ce nom (noms en ASCII : "fond_accueil", "exacte", "face_valider"...),
// dessinée au premier appel puis gardée ; image vide pour un nom inconnu.
// Chaque appel rend une image indépendante : la modifier ne touche pas les suivantes.
Timage ImageIntegree(const std::string& nom);

// Une image déjà dessinée par ce même code à la fabrication du programme :
// ses pixels, rang après rang, en 0xFFRRGGBB.
struct TimagePrete {
  const char* nom;
  int largeur, hauteur;
  const std::uint32_t* pixels;
};
// Les images prêtes que ImageIntegree reprend, à la taille prévue, au lieu de
// les redessiner (le démarrage ne dessine pas l'écran d'accueil).
void PoserImagesPretes(const TimagePrete* images, int nombre);
// L'image dessinée par notre code, jamais reprise d'une image prête.
Timage ImageIntegreeDessinee(const std::string& nom);
