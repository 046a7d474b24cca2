// Le peintre des instruments de tracé d'une zone : disques, graduations,
// bords rouges, perpendiculaires et visées vertes, cercles rouges, en passes
// successives sur les trois emplacements.
#pragma once

class Tcanevas;
struct Tzone;

// Les instruments des emplacements 1 à nbOutils, sur le canevas de la boîte
// de la zone (le peintre de la zone l'appelle avant la grille et les objets).
void DessinerOutils(Tzone* zone);
// Les mêmes sur un canevas donné.
void DessinerOutils(const Tzone* zone, Tcanevas& canevas);
