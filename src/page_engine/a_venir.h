// Peintres et gestionnaires de souris d'objets dont le module n'est pas encore
// écrit : pour l'instant ils ne font rien. Chacun quitte ce fichier (et son
// corps vide de a_venir.cpp) pour son propre module le jour où il est écrit.
#pragma once

#include <string>

struct Tzone;
class Tcanevas;

// Formules.
void DessinerFormule(Tcanevas& canevas, const std::string& texte, double x, double y);
// Objets spéciaux.
void DessinerDiagramme(Tzone* zone);
void SourisDiagramme(Tzone* zone, int px, int py, int action);
