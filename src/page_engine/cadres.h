// Cadres et tableaux : les peintres des objets de classe cadre et tableau.
// Le peintre de zone les appelle pendant la peinture où la liste des liens de
// la zone est refaite : les cadres qui servent de liens y inscrivent leur
// rectangle, même quand leur cible est 0 (un tel lien n'ouvre rien).
#pragma once

#include "page_engine/createurs.h"  // styles 2, 6, 8, 10 et 11
#include "platform/canevas.h"
#include "platform/types.h"

struct Tzone;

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

// Peint le cadre d'indice donné sur le canevas de la boîte de la zone et inscrit
// son lien quand son style en a un. Rien pour un objet qui n'est pas un cadre.
void DessinerCadre(Tzone* zone, int indice);
// Peint le tableau d'indice donné sur le canevas de la boîte de la zone.
void DessinerTableau(Tzone* zone, int indice);

// Les mêmes sur un canevas donné (le canevas enregistreur des tests).
void DessinerCadre(Tzone* zone, Tcanevas& canevas, int indice);
void DessinerTableau(Tzone* zone, Tcanevas& canevas, int indice);
