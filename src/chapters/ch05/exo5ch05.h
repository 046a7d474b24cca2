// Chapitre 5, « Proportionnalité » : nœuds 196 à 237 de l'arbre des exercices.
#pragma once

#include <cstddef>

#include "chapters/chapitres.h"

void EnonceExoCh05();
void ValiderExoCh05();
void SolutionExoCh05();

// Les groupes d'exercices du chapitre : chacun a son fichier <thème>.cpp dans ce dossier,
// est déclaré ici et nommé dans la liste de exo5ch05.cpp.
extern const TgroupeExercices exercicesAcquisCh05;
extern const TgroupeExercices exercicesTableauxCh05;
extern const TgroupeExercices exercicesPourcentagesCh05;
extern const TgroupeExercices exercicesMouvementCh05;
extern const TgroupeExercices exercicesCalculMentalCh05;

// ---------------------------------------------------------------- outils du chapitre

// La figure de l'énoncé en graphique : le carré à droite de l'énoncé, son
// quadrillage montré sans axes, son échelle divisée par diviseur ; nullptr
// sans zone.
Tzone* PlacerGraphiqueEnonce(TdonneesCommunes& c, double diviseur);

// La ligne de la question q (1 à N) d'une table de données ; nullptr hors de la
// table (une question que le moteur ne pose pas laisse la question sans données).
template <class T, std::size_t N>
const T* DonneesQuestion(const T (&table)[N], int q) {
  return q >= 1 && static_cast<std::size_t>(q) <= N ? &table[q - 1] : nullptr;
}
