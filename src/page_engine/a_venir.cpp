#include "a_venir.h"

void DessinerAddition(Tcanevas&, const std::string&, double, double) {}
void DessinerSoustraction(Tcanevas&, const std::string&, double, double) {}
void DessinerMultiplication(Tcanevas&, const std::string&, const std::string&, double, double) {}
void DessinerDivision(Tcanevas&, const std::string&, const std::string&, unsigned char, unsigned char, double, double,
                      double) {}
void DessinerFormule(Tcanevas&, const std::string&, double, double) {}
void DessinerDiagramme(Tzone*) {}
void SourisDiagramme(Tzone*, int, int, int) {}
