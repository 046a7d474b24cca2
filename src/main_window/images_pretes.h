// Les images de l'écran d'accueil, dessinées à la fabrication du programme
// par son propre code : la fenêtre les reprend au lieu de les redessiner.
#pragma once

void ReprendreImagesPretes();
