// Images intégrées au programme, dessinées par notre propre code : écran
// d'accueil, images des verdicts, calculatrice des énoncés, faces des boutons.
#pragma once

#include <string>

#include "platform/image.h"

// L'image de ce nom (noms en ASCII : "fond_accueil", "exacte", "face_valider"...),
// dessinée au premier appel puis gardée ; image vide pour un nom inconnu.
// Chaque appel rend une image indépendante : la modifier ne touche pas les suivantes.
Timage ImageIntegree(const std::string& nom);
