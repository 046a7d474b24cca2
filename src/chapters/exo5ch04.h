// Chapitre 4, « Équations » : nœuds 164 à 195 de l'arbre des exercices.
#pragma once

#include <cstddef>

#include "chapters/chapitres.h"

void EnonceExoCh04();
void ValiderExoCh04();
void SolutionExoCh04();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch04_<thème>.cpp,
// est déclaré ici et nommé dans la liste de exo5ch04.cpp.
extern const TgroupeExercices exercicesAcquisCh04;    // 166, 167
extern const TgroupeExercices exercicesEgalitesCh04;  // 169, 170
extern const TgroupeExercices exercicesTesterCh04;    // 172 à 177

// Les données de la question q (1 à N) d'une table de N questions ; un numéro
// hors de la table prend la question la plus proche, pour qu'aucun appel
// (solution demandée hors série, numéro dérangé) ne lise hors des bornes.
template <class T, std::size_t N>
const T& QuestionCh04(const T (&table)[N], int q) {
  return table[q < 1 ? 0 : (std::size_t(q) > N ? N - 1 : std::size_t(q) - 1)];
}
