#include "a_venir.h"

void DessinerFormule(Tcanevas&, const std::string&, double, double) {}
void DessinerPrismeGrille(Tzone*) {}
void DessinerDiagramme(Tzone*) {}
void DessinerBlocSolides(Tzone*, int) {}
void DessinerGrilleCases(Tzone*) {}
void SourisPrismeGrille(Tzone*, int, int, int) {}
void SourisDiagramme(Tzone*, int, int, int) {}
void SourisGrilleCases(Tzone*, int, int, int) {}
