// La souris dans une zone de figure : ce qu'elle saisit (un point à tirer ou
// une poignée d'instrument), le glisser avec ses accrochages (grilles polaire
// et triangulaire, pas des curseurs, des points de grille et des points
// tournants, aimants des instruments) et les genres d'instruments de tracé.
#pragma once

#include "page_engine/zone.h"

// Genres d'instruments (Toutil.genre).
constexpr int typeOutilRange = 0;  // rangé : ni dessiné ni saisi
constexpr int typeOutilRegle = 1;
constexpr int typeOutilEquerre = 2;
constexpr int typeOutilCompas = 3;
constexpr int typeOutilGabarit = 4;
constexpr int typeOutilRegleGraduee = 5;
constexpr int typeOutilEquerreGraduee = 6;
constexpr int typeOutilCompasGradue = 7;
constexpr int typeOutilRapporteur = 8;

// Poignées (Toutil.poignee) : la partie de l'instrument que tient la souris.
constexpr int poigneeAucune = 0;
constexpr int poigneeDisque = 1;
constexpr int poigneeBrasAvant = 2;
constexpr int poigneeBrasArriere = 4;
constexpr int poigneeRayon = 6;
constexpr int poigneeGlisserPerpendiculaire = 8;
constexpr int poigneeViseeAvant = 9;
constexpr int poigneeViseeArriere = 10;

// Actions de SourisZone.
constexpr int sourisBas = 1;  // un bouton enfoncé (n'importe lequel)
constexpr int sourisHaut = 2;
constexpr int sourisDeplace = 3;

// Les parties de chaque genre d'instrument.
bool OutilSorti(const Toutil& outil);
bool OutilADroite(const Toutil& outil);
bool OutilADroiteGraduee(const Toutil& outil);
bool OutilACercle(const Toutil& outil);
bool OutilACercleGradue(const Toutil& outil);
bool OutilAPerpendiculaire(const Toutil& outil);
bool OutilAVisee(const Toutil& outil);

// Entrée unique des événements de souris d'une zone (px, py en pixels de sa
// boîte ; action sourisBas, sourisHaut ou sourisDeplace).
void SourisZone(Tzone* zone, int px, int py, int action);
// Ce qui est sous le pointeur : un indice d'objet (> 0), moins un numéro
// d'emplacement d'instrument (< 0) ou 0 ; range la poignée dans l'instrument
// touché et donne le curseur à montrer.
int ObjetSousSouris(Tzone* zone, int px, int py, int& curseur);
// Un pas du glisser de la sélection vers (sourisX, sourisY).
void DeplacerSelection(Tzone* zone);
// Applique la poignée de l'instrument à la position (x, y) de la souris.
void ManipulerOutil(Toutil& outil, double x, double y);
// Distance de l'objet d'indice donné à (sourisX, sourisY) ; 0 sans cet objet.
double DistanceSouris(const Tzone* zone, int indice);
