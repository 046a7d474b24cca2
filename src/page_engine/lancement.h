// Appels au système : lancer un programme (la calculatrice, un programme du
// dossier du programme), et le bip et le pointeur de la souris.
#pragma once

#include <string>

#include "platform/types.h"  // Tpoint

void EmettreBip();
// Position du pointeur de la souris à l'écran ; vrai si elle a pu être lue.
bool PositionCurseur(Tpoint& point);
// Lance un programme par son chemin, sans interpréteur de commandes ni
// arguments : seulement la calculatrice trouvée ou un programme du dossier du
// programme (un "\" vaut "/", un nom relatif part de ce dossier, ".." est
// refusé). Vrai s'il a été lancé ; un programme absent ne fait rien.
bool OuvrirFichier(const std::string& nom);
// La calculatrice : la première d'une courte liste fixe trouvée dans le PATH
// ("" si aucune), son dossier, et son lancement.
std::string CheminCalculatrice();
std::string RepertoireSysteme();
bool LancerCalculatrice();
