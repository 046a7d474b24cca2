// Chapitre 13 : le quadrillage de carreaux unités des figures en vraie
// grandeur (576, 583) et le patron d'un prisme droit à base triangulaire
// dessiné sur lui (583).
#pragma once

#include "exercise_engine/donnees_communes.h"
#include "page_engine/zone.h"

// La figure de l'énoncé, son échelle divisée par 2 (20 carreaux d'unité de
// côté).
void PlacerFigureCarreauxCh13(TdonneesCommunes& c);
// Le réseau gris « q » de 20 x 20 carreaux d'unité posé sur les points cachés
// q0 (-10 ; -10), q1 (-10 ; -9) et q2 (-9 ; -10).
void AjouterReseauCarreauxCh13(Tzone* z);

// Sur les points A, B, C, D posés (ABC le triangle de base, [AB] horizontal,
// C au-dessus, D sous A) : le reste du patron, caché (la droite D1 qui
// échange [AB] et [DE], E, F, les faces latérales IADJ et BHGE de largeurs AC
// et BC), puis le patron rempli « p1 », son contour « p2 » et le rectangle
// « p3 » ABED, le réseau de carreaux entre le remplissage et les contours
// (les carreaux se comptent dans le patron). Tout suit A, B, C, D quand ils
// bougent.
void AjouterPatronPrismeCh13(Tzone* z);
