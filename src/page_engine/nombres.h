// Nombres : comparaisons, entiers, et textes des nombres (indépendants de la
// locale du processus).
#pragma once

#include <string>

// Égalité des réels à 1e-9 près.
bool Egal(double a, double b);
double MaxReel(double a, double b);
double MinReel(double a, double b);
int MaxEntier(int a, int b);

// Plus grand commun diviseur par l'algorithme d'Euclide. Avec un argument nul :
// la valeur absolue de l'autre, et 1 pour (0, 0), pour que l'appelant puisse
// toujours diviser par le résultat.
int Pgcd(int a, int b);
bool NonPremiersEntreEux(int a, int b);
// Somme des chiffres ; un n négatif donne l'opposé de la somme de ses chiffres.
int SommeChiffres(int n);

// Round de Pascal (moitiés vers le pair) et Trunc, bornés aux entiers 32 bits ;
// NaN donne 0. Pour tout réel qui devient un entier (pixel, indice).
int ArrondiEntier(double x);
int TronqueEntier(double x);

// ---------------------------------------------------------------- textes des nombres
//
// NaN et les infinis s'écrivent "NaN", "Inf" et "-Inf".

// Valeur d'un texte de nombre : la première "," devient ".", puis espaces de
// tête, signe, chiffres avec un point au plus, exposant facultatif. Un texte
// qui n'est pas tout entier un nombre (espaces de fin admises) vaut 0.
double TexteEnReel(const std::string& texte);
// Le plus court texte décimal avec un point : 15 chiffres significatifs, puis
// 11 décimales au plus, sans zéros inutiles ; "0" pour zéro et pour les
// valeurs minuscules. 2/3 -> "0.66666666667", 1234567.89 -> "1234567.89".
std::string ReelEnTexte(double x);
// Le même avec une virgule (texte court).
std::string ReelEnTexteVirgule(double x);
// Pour écrire une somme terme à terme : "+ 2,5" au-dessus de 1e-10, sinon le
// nombre seul (un négatif porte son "-").
std::string TermeSigne(double x);
// x arrondi à n décimales (n ramené à 0..11), moitiés loin de zéro, sur
// l'écriture décimale de x à 15 chiffres significatifs ; forme scientifique
// "1.5 x 10^(12)" pour les très grands et très petits.
std::string ArrondiEnTexte(int n, double x);
std::string ArrondiEnTexteVirgule(int n, double x);
// Fraction balisée "$F3;4;" ; le plus court des deux termes est complété
// d'espaces à gauche ; dénominateur 1 : l'entier seul ; numérateur nul : "0".
// Un dénominateur nul n'est jamais réduit : la fraction s'écrit sur "0".
std::string TexteFraction(int numerateur, int denominateur, bool reduire);
