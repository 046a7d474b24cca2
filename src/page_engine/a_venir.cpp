#include "a_venir.h"

void DessinerFormule(Tcanevas&, const std::string&, double, double) {}
void DessinerDiagramme(Tzone*) {}
void SourisDiagramme(Tzone*, int, int, int) {}
