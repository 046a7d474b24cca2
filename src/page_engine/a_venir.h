// Peintres et gestionnaires de souris d'objets dont le module n'est pas encore
// écrit : pour l'instant ils ne font rien. Chacun quitte ce fichier (et son
// corps vide de a_venir.cpp) pour son propre module le jour où il est écrit.
#pragma once

#include <string>

struct Tzone;
class Tcanevas;

// Opérations posées.
void DessinerAddition(Tcanevas& canevas, const std::string& texte, double x, double y);
void DessinerSoustraction(Tcanevas& canevas, const std::string& texte, double x, double y);
void DessinerMultiplication(Tcanevas& canevas, const std::string& premier, const std::string& second, double x,
                            double y);
void DessinerDivision(Tcanevas& canevas, const std::string& dividende, const std::string& diviseur,
                      unsigned char decimales, unsigned char detaillee, double x, double y, double echelle);
// Objets spéciaux.
void DessinerPrismeGrille(Tzone* zone);
void DessinerBlocSolides(Tzone* zone, int indice);
void DessinerGrilleCases(Tzone* zone);
void SourisPrismeGrille(Tzone* zone, int px, int py, int action);
void SourisGrilleCases(Tzone* zone, int px, int py, int action);
