// Les blocs de solides unités : une boîte de solides identiques (cubes,
// demi-cubes, coins et autres petits polyèdres tirés du cube), dessinée en
// perspective cavalière, faces colorées en damier à trois dimensions, que
// l'élève compte.
//
// Un solide unité est décrit sur les sommets du cube unité, nommés par une
// lettre ('A' = 1 à 'P' = 16) : x vers la droite, y vers le haut, d vers
// l'observateur. Le rang (profondeur) croît vers l'observateur, la colonne
// vers la droite, l'étage vers le haut.
#pragma once

#include <string>

#include "page_engine/objets.h"
#include "platform/canevas.h"

struct Tzone;

// Formes : 1 le cube, 2 le demi-cube de demi-hauteur, 6 le cube décalé d'une
// demi-unité à droite et vers l'observateur, 3 à 5 et 7 à 15 des parties du cube.
constexpr int formeCube = 1;
constexpr int formeDemiHauteur = 2;
constexpr int formeCubeDecale = 6;
constexpr int nbFormes = 15;

// Ajoute le bloc nommé nom des rangs rangMin à rangMax, des colonnes
// colonneMin à colonneMax et des étages etageMin à etageMax, fait de la forme
// donnée ; les sommets projetés le sont avec la fuite de la zone à ce moment.
// ("B2", 0, 9, 0, 9, 0, 9, 1) : un cube de 10 x 10 x 10 cubes unités.
void AjouterBlocSolides(Tzone* zone, const std::string& nom, int rangMin, int rangMax, int colonneMin,
                        int colonneMax, int etageMin, int etageMax, int forme);
// Arêtes et faces de la forme du bloc ; une forme hors de 1 à 15 n'a aucune
// face et garde ses arêtes.
void DefinirSolide(TobjetBlocSolides& bloc);
// Arêtes données par paires de lettres : "ABBC" est AB puis BC (9 au plus).
void DefinirAretes(TobjetBlocSolides& bloc, const std::string& paires);
// Ajoute une face par ses lettres (3 ou 4) et son genre, qui fixe ses deux
// couleurs ; une quatrième face est refusée.
void AjouterFace(TobjetBlocSolides& bloc, const std::string& lettres, int genre);
// Numéro d'un sommet : le code de sa lettre moins 64.
int NumeroSommet(char lettre);
// Coordonnées du sommet dans le cube unité ; les numéros 17 à 20 (et tout
// autre) sont à l'origine.
void CoordonneesSommet(int numero, double& d, double& y, double& x);

// Peint le bloc d'indice donné, des étages bas aux hauts, dans chacun du fond
// vers l'avant et de gauche à droite : les faces, puis les arêtes en noir.
// D'un bloc de cubes, les faces que cachent les voisins peints après elles ne
// sont pas peintes (l'image est la même) ; toutPeindre les peint quand même,
// pour la comparer.
void DessinerBlocSolides(Tzone* zone, int indice);
void DessinerBlocSolides(Tzone* zone, Tcanevas& canevas, int indice, bool toutPeindre = false);
