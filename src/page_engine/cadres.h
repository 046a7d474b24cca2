// Cadres et tableaux : les peintres des objets de classe cadre et tableau.
// Le peintre de zone les appelle pendant la peinture où la liste des liens de
// la zone est refaite : les cadres qui servent de liens y inscrivent leur
// rectangle, même quand leur cible est 0 (un tel lien n'ouvre rien).
#pragma once

#include <vector>

#include "page_engine/createurs.h"  // styles 2, 6, 8, 10 et 11
#include "platform/canevas.h"
#include "platform/types.h"

struct Tzone;
struct TobjetTableau;

// Styles de cadre (Tobjet.style d'un objet genreCadre). Les créateurs
// produisent 1, 2, 6, 8, 10 et 11 ; le peintre accepte les treize. Les cinq
// des créateurs de cadres sont dans createurs.h.
constexpr int styleCadrePropriete = 1;
constexpr int styleCadreNoir = 3;
constexpr int styleCadreVoirAussi = 4;
constexpr int styleCadrePourSExercer = 5;
constexpr int styleCadreRevoirCours = 7;
constexpr int styleCadreLienTexte = 9;
constexpr int styleCadreAide = 12;
constexpr int styleCadreGris = 13;

// Couleurs propres aux cadres et aux tableaux.
constexpr TCouleur couleurOngletPropriete{0x0579FA};  // orange
constexpr TCouleur couleurFondAide{0xE0FFE0};         // vert pâle
constexpr TCouleur couleurFondTableau{0xE0FFFF};      // jaune pâle

// Unités d'un tableau : la police du canevas à la taille 11, soit des colonnes
// de 8 pixels et des lignes de tableau de 15 pixels.
constexpr int tailleTableau = 11;

// Les largeurs demandées aux cadres, aux cases et aux cellules sont comptées
// pour d'autres polices que les nôtres, plus étroites : entre le bout d'un
// texte et le trait qui l'entoure, à gauche comme à droite, on garde au moins
// ces pixels sans encre.
constexpr int margeTexteCadre = 4;

// Élargit chaque cadre de la zone qui ne tient pas, avec la marge, les textes
// posés dedans (cachés compris : une étape les montrera), les tableaux posés
// dedans et, pour un bouton, sa légende : largeurAjustee en pixels, largeur
// garde la valeur demandée. Un cadre qui tient garde sa largeur.
void AjusterCadres(Tzone* zone);

// L'abscisse où finit l'encre d'une ligne balisée écrite à partir de x (le
// dernier pixel qui n'est pas blanc) ; x quand elle n'a pas d'encre.
double FinEncreLigne(const std::string& texte, double x, int codeStyle, int taille);

// La longueur de la plume d'une ligne balisée.
double LongueurLigne(const std::string& texte, int codeStyle, int taille);

// Un tableau tel qu'il se peint, en pixels : le bord gauche de chaque colonne
// (bords[j], j de 1 à nbColonnes) et le bord droit du tableau
// (bords[nbColonnes + 1]), et l'abscisse du texte de chaque cellule. Une
// colonne s'élargit quand l'un de ses textes n'y tient pas avec la marge, et
// un texte qui déborderait de sa cellule à la place demandée y est centré ;
// l'enregistrement garde les largeurs et les places demandées.
struct TdispositionTableau {
  std::vector<double> bords;
  std::vector<std::vector<double>> xTextes;  // [ligne][colonne], de 1
};
TdispositionTableau DispositionTableau(const TobjetTableau& tableau);

// Peint le cadre d'indice donné sur le canevas de la boîte de la zone et inscrit
// son lien quand son style en a un. Rien pour un objet qui n'est pas un cadre.
void DessinerCadre(Tzone* zone, int indice);
// Peint le tableau d'indice donné sur le canevas de la boîte de la zone.
void DessinerTableau(Tzone* zone, int indice);

// Les mêmes sur un canevas donné (le canevas enregistreur des tests).
void DessinerCadre(Tzone* zone, Tcanevas& canevas, int indice);
void DessinerTableau(Tzone* zone, Tcanevas& canevas, int indice);
