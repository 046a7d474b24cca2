// Captures d'écran des tests, rangées pour qu'une personne les regarde.
#pragma once

#include <string>

#include "platform/image.h"

// Enregistre l'image en PNG sous le dossier des captures (variable
// POSTE5_CAPTURES, posée par CTest), dans un sous-dossier si le nom en a un ;
// ne fait rien sans ce dossier.
void EnregistrerCapture(const Timage& image, const std::string& nom);
