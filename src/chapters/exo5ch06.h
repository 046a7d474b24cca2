// Chapitre 6, « Représentation et traitement des données » : nœuds 238 à 265 de l'arbre des exercices.
#pragma once

#include <string>

#include "chapters/chapitres.h"

void EnonceExoCh06();
void ValiderExoCh06();
void SolutionExoCh06();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch06_<thème>.cpp,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch06.cpp.
extern const TgroupeExercices exercicesClassesCh06;
extern const TgroupeExercices exercicesCalculsCh06;
extern const TgroupeExercices exercicesProblemesCh06;

// ---------------------------------------------------------------- outils du chapitre

// Les trois champs « Réponse a : » à « Réponse c : », du même genre, et leurs
// valeurs attendues.
void TroisChamps(TdonneesCommunes& c, unsigned char genre, double a, double b, double e);

// Un diagramme que l'élève construit en tirant ses points bleus : la figure
// de l'énoncé, les deux lignes qui disent comment faire, le cadre de l'énoncé
// (largeur en colonnes, hauteur en lignes) et le diagramme déverrouillé à ses
// valeurs de départ. Les valeurs attendues restent à lire (LireValeursDiagramme).
void PoserDiagrammeAConstruire(TdonneesCommunes& c, int nbCategories, const std::string& depart,
                               const std::string& etiquettes, int genre, double largeurCadre, double hauteurCadre);
