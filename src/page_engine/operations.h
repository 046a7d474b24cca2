// Opérations posées : l'addition, la soustraction et la multiplication en
// colonnes, écrites à pas fixe, et la division (division.h pour sa mise en
// page). Chaque peinture recalcule l'opération à partir des textes de ses
// nombres ; rien ne survit d'une peinture à l'autre.
//
// Tout le calcul se fait sur des textes de chiffres, jamais sur des réels :
// les grands nombres restent exacts et les décimales se lisent dans les textes.
#pragma once

#include <string>

#include "platform/canevas.h"

// Les termes joints par "+" ; chiffres et une virgule (ou un point) au plus.
void DessinerAddition(Tcanevas& canevas, const std::string& texte, double x, double y);
// Les deux termes joints par "-", le premier le plus grand.
void DessinerSoustraction(Tcanevas& canevas, const std::string& texte, double x, double y);
// Virgules et zéros de fin ôtés : 2,50 x 0,04 se pose 25 x 4.
void DessinerMultiplication(Tcanevas& canevas, const std::string& premier, const std::string& second, double x,
                            double y);
// Dividende décimal, diviseur entier écrit en chiffres seuls, non nul ;
// detaillee à 1 écrit aussi les produits soustraits.
void DessinerDivision(Tcanevas& canevas, const std::string& dividende, const std::string& diviseur,
                      unsigned char decimales, unsigned char detaillee, double x, double y, double echelle);

// ---------------------------------------------------------------------------
// Arithmétique sur des textes de chiffres (sans zéros de tête, sauf mention).

// Vrai quand a <= b.
bool ComparerNombresTexte(const std::string& a, const std::string& b);
// Ajoute des "0" devant s jusqu'à n caractères au moins.
void CompleterZeros(int n, std::string& s);
// Ôte les zéros de tête en gardant un chiffre.
void OterZerosTete(std::string& s);
// a - b pour a >= b (sinon "0"), sans zéros de tête.
std::string SoustraireTexte(const std::string& a, const std::string& b);
// s multiplié par un chiffre, la dernière retenue en tête (zéros de tête gardés).
std::string MultiplierTexte(int chiffre, const std::string& s);
// a + b, sans zéros de tête.
std::string AdditionnerTexte(const std::string& a, const std::string& b);
// Normalise le texte (NormaliserDecimal), en ôte la première virgule et rend
// sa place (0 sans virgule) ; chiffresSeuls vaut 2 si ne restent que des
// chiffres (au moins un), 1 sinon.
void DecouperDecimal(std::string& texte, int& position, int& chiffresSeuls);
