// Le panneau des outils de tracé, à côté de la figure de l'énoncé : pour
// chacun des trois emplacements (jaune, vert, bleu), l'instrument qu'il tient
// ou « Rangé », et les rayons liés ; et les instruments qu'un exercice impose,
// sauve et restaure. Les positions sont en pixels de ZoneOutilsDessin.
#pragma once

#include "exercise_engine/donnees_communes.h"
#include "platform/canevas.h"

// Numéro de bouton des emplacements pour DessinerBoutonOutil (0 à 8 : un genre).
constexpr int boutonEmplacementOutil = 100;

void DessinerPanneauOutils(TdonneesCommunes& communes, Tcanevas& canevas);
void DessinerBoutonOutil(TdonneesCommunes& communes, Tcanevas& canevas, int x, int y, TCouleur couleur,
                         int genre, bool permis, bool choisi);
// La souris sur le panneau : clic 1 pour un appui, 0 pour un déplacement.
void SourisPanneauOutils(TdonneesCommunes& communes, int x, int y, int clic);

void AfficherPanneauOutils(TdonneesCommunes& communes);
void MasquerPanneauOutils(TdonneesCommunes& communes);
void LibererOutils(TdonneesCommunes& communes);

void SauverOutils(TdonneesCommunes& communes);
void RestaurerOutils(TdonneesCommunes& communes);

void ImposerOutil(TdonneesCommunes& communes, int genre1);
void ImposerDeuxOutils(TdonneesCommunes& communes, int genre1, int genre2);
void ImposerTroisOutils(TdonneesCommunes& communes, int genre1, int genre2, int genre3);
