// Chapitre 4, « Équations » : nœuds 164 à 195 de l'arbre des exercices.
#pragma once

#include <cstddef>
#include <span>

#include "chapters/chapitres.h"

void EnonceExoCh04();
void ValiderExoCh04();
void SolutionExoCh04();

// Les groupes d'exercices du chapitre : chacun a son fichier <thème>.cpp dans ce dossier,
// est déclaré ici et nommé dans la liste de exo5ch04.cpp.
extern const TgroupeExercices exercicesAcquisCh04;        // 166, 167
extern const TgroupeExercices exercicesEgalitesCh04;      // 169, 170
extern const TgroupeExercices exercicesTesterCh04;        // 172 à 177
extern const TgroupeExercices exercicesEquationsCh04;     // 179 à 185
extern const TgroupeExercices exercicesCalculMentalCh04;  // 187 à 190
extern const TgroupeExercices exercicesProblemesCh04;     // 192 à 195

// ---------------------------------------------------------------- aides des groupes

constexpr int nbMaxLignesCh04 = 8;

// Un problème : un champ « Réponse : » décimal, une seule question, l'énoncé
// encadré (largeur en colonnes, hauteur en lignes) et la solution ligne à ligne.
struct TproblemeCh04 {
  const char* titre = nullptr;
  double largeurCadre = 0;
  double hauteurCadre = 0;
  double attendu = 0;
  int bareme = 1;
  int cours = 0;
  bool calculatrice = false;
  TligneBalisee enonce[nbMaxLignesCh04];
  TligneBalisee solution[nbMaxLignesCh04];
};

void PoserProblemeCh04(TdonneesCommunes& c, const TproblemeCh04& p);
