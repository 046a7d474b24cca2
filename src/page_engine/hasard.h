// Hasard : un seul générateur, semé sur l'horloge au démarrage.
#pragma once

#include <cstdint>
#include <initializer_list>

// Entier uniforme de 0 à n - 1 ; 0 pour n <= 0 (sans consommer de tirage).
int Hasard(int n);
// Pour les tests : semer le générateur, ou dicter les valeurs exactes que
// rendront les prochains tirages (avant tout tirage du générateur).
void SemerHasard(uint32_t graine);
void ImposerTirages(std::initializer_list<int> valeurs);
void ImposerTirage(int valeur);
void OublierTiragesImposes();
int TiragesImposesRestants();
