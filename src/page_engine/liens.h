// Liens cliquables d'une zone : rectangles enregistrés à chaque peinture.
#pragma once

#include <string>

#include "page_engine/pages.h"
#include "page_engine/tableaux.h"
#include "platform/types.h"

// Un rectangle cliquable, bords compris, et la page qu'il ouvre.
struct Tlien {
  int gauche = 0;
  int haut = 0;
  int droite = 0;
  int bas = 0;
  int page = 0;
};

constexpr int nbMaxLiens = 20;
constexpr TCouleur couleurLiensDefaut{0x00FF00};  // vert vif après chaque vidage

// Les liens d'une zone, dans l'ordre où ils ont été enregistrés.
struct TlisteLiens {
  TCouleur couleur = couleurLiensDefaut;
  int nombre = 0;
  Ttableau<Tlien, 1, nbMaxLiens> liens;
};

// Vide la liste au début de chaque peinture de sa zone.
void ViderLiens(TlisteLiens& liste);
// Ajoute un lien ; le nouveau nombre de liens, ou 0 quand la liste est pleine.
int AjouterLien(TlisteLiens& liste, int page, int gauche, int haut, int droite, int bas);
// Ajoute le lien d'un code ; 0 quand la liste est pleine ou que le code ne
// mène nulle part (rien n'est alors enregistré).
int AjouterLienCode(TlisteLiens& liste, const std::string& code, int gauche, int haut, int droite, int bas);
// Page du premier lien enregistré qui contient le point, bords compris ; 0 sinon.
int LienSousPoint(const TlisteLiens& liste, int x, int y);
