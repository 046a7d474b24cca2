/*
 * Gives the drawing and mouse functions empty bodies, so callers link and run while canvas and
 * zone stay untouched. Parameters are left unnamed because nothing reads them.
 */
#include "page_engine/a_venir.h"

void DessinerAddition(Tcanevas&, const std::string&, double, double) {}
void DessinerSoustraction(Tcanevas&, const std::string&, double, double) {}
void DessinerMultiplication(Tcanevas&, const std::string&, const std::string&, double, double) {}
void DessinerDivision(Tcanevas&, const std::string&, const std::string&, unsigned char, unsigned char, double, double,
                      double) {}
void DessinerFormule(Tcanevas&, const std::string&, double, double) {}
void DessinerPrismeGrille(Tzone*) {}
void DessinerDiagramme(Tzone*) {}
void DessinerBlocSolides(Tzone*, int) {}
void DessinerGrilleCases(Tzone*) {}
// The mouse event is dropped here: no state changes and nothing is reported to the caller.
void SourisPrismeGrille(Tzone*, int, int, int) {}
void SourisDiagramme(Tzone*, int, int, int) {}
void SourisGrilleCases(Tzone*, int, int, int) {}
