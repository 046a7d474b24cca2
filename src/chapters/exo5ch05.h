// Chapitre 5, « Proportionnalité » : nœuds 196 à 237 de l'arbre des exercices.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "chapters/chapitres.h"

void EnonceExoCh05();
void ValiderExoCh05();
void SolutionExoCh05();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch05_<thème>.cpp,
// est déclaré ici et nommé dans la liste de exo5ch05.cpp.
extern const TgroupeExercices exercicesAcquisCh05;
extern const TgroupeExercices exercicesTableauxCh05;
extern const TgroupeExercices exercicesPourcentagesCh05;
extern const TgroupeExercices exercicesMouvementCh05;
extern const TgroupeExercices exercicesCalculMentalCh05;

// ---------------------------------------------------------------- outils du chapitre

// Titre, nombre de questions, points par question et page de cours (0 : pas
// de bouton « Revoir le cours ») de l'exercice.
void DefinirExercice(TdonneesCommunes& c, const std::string& titre, int nbQuestions, int bareme, int cours = 0);

// La figure de l'énoncé en graphique : le carré à droite de l'énoncé, son
// quadrillage montré sans axes, son échelle divisée par diviseur ; nullptr
// sans zone.
Tzone* PlacerGraphiqueEnonce(TdonneesCommunes& c, double diviseur);

// Une ligne de texte balisé et sa ligne d'écriture.
struct TligneTexte {
  double ligne;
  std::string texte;
};

// Les lignes de l'énoncé (EcrireEnonce) ou de la solution (EcrireSolution).
void EcrireLignesEnonce(TdonneesCommunes& c, std::initializer_list<TligneTexte> lignes);
void EcrireLignesSolution(TdonneesCommunes& c, std::initializer_list<TligneTexte> lignes);

// n champs de réponse standard (1 à 3), étiquetés « Réponse : » seul, sinon
// « Réponse a : », « Réponse b : », « Réponse c : », tous du même genre.
void DefinirChamps(TdonneesCommunes& c, int n, unsigned char genre);

// La ligne de la question q (1 à N) d'une table de données ; nullptr hors de la
// table (une question que le moteur ne pose pas laisse la question sans données).
template <class T, std::size_t N>
const T* DonneesQuestion(const T (&table)[N], int q) {
  return q >= 1 && static_cast<std::size_t>(q) <= N ? &table[q - 1] : nullptr;
}
