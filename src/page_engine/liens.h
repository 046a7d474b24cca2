// Liens cliquables d'une zone : rectangles enregistrés à chaque peinture.
#pragma once

#include "tableaux.h"
#include "plateforme/types.h"

// Un rectangle cliquable, bords compris, et la page qu'il ouvre.
struct Tlien {
  int gauche = 0;
  int haut = 0;
  int droite = 0;
  int bas = 0;
  int page = 0;
};

constexpr int nbMaxLiens = 20;
constexpr TCouleur couleurLiensDefaut = 0x00FF00;  // vert vif après chaque vidage

// Les liens d'une zone, dans l'ordre où ils ont été enregistrés.
struct TlisteLiens {
  TCouleur couleur = couleurLiensDefaut;
  int nombre = 0;
  Ttableau<Tlien, 1, nbMaxLiens> liens;
};
