// Chapitre 6, « Représentation et traitement des données » : nœuds 238 à 265 de l'arbre des exercices.
#pragma once

#include <string>

#include "chapters/chapitres.h"

void EnonceExoCh06();
void ValiderExoCh06();
void SolutionExoCh06();

// Les groupes d'exercices du chapitre : chacun a son fichier <thème>.cpp dans ce dossier,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch06.cpp.
extern const TgroupeExercices exercicesLectureCh06;    // 240 à 243
extern const TgroupeExercices exercicesEffectifsCh06;  // 245 à 248
extern const TgroupeExercices exercicesDiagrammesCh06; // 254, 256, 257, 259 à 262
extern const TgroupeExercices exercicesClassesCh06;    // 250, 251
extern const TgroupeExercices exercicesCalculsCh06;    // 253, 255, 258
extern const TgroupeExercices exercicesProblemesCh06;  // 264, 265

// ---------------------------------------------------------------- outils du chapitre
//
// Presque tous les exercices du chapitre sont des données : un énoncé encadré,
// un tableau ou un diagramme, des champs tapés et leurs valeurs attendues, des
// lignes de solution. Une question se décrit donc par un enregistrement, et une
// seule routine la pose.

constexpr int nbMaxLignesCh06 = 8;

// Ce que l'exercice fixe pour toutes ses questions : titre, nombre de
// questions, points par question, page de cours (0 : pas de bouton « Revoir
// le cours ») et l'image de la calculatrice.
struct TexerciceCh06 {
  const char* titre = "";
  int nbQuestions = 1;
  int bareme = 1;
  int cours = 0;
  bool calculatrice = false;
};

// Le tableau « t1 » de la zone de texte de l'énoncé, à sa colonne et à sa
// ligne, de colonnes et de lignes égales ; cellules séparées par « \ ».
// Aucun tableau quand nbLignes vaut 0.
struct TtableauCh06 {
  int nbLignes = 0;
  int nbColonnes = 0;
  double ligne = 0;
  double colonne = 0;
  const char* cellules = "";
  double largeurColonne = 9;
  double hauteurLigne = 1.5;
};

// Le diagramme verrouillé de la figure de l'énoncé (genres de
// page_engine/diagrammes.h) : l'élève le lit et répond dans les champs.
// Aucun diagramme quand nbCategories vaut 0.
struct TdiagrammeCh06 {
  int nbCategories = 0;
  const char* valeurs = "";
  const char* etiquettes = "";
  int genre = 0;
};

// Une question à réponses tapées : le cadre de l'énoncé (hauteur en lignes,
// largeur en colonnes), ses lignes, 1 à 3 champs (« Réponse : » seul, sinon
// a, b, c) de leurs genres et valeurs attendues, le tableau ou le diagramme,
// les lignes de la solution et le texte de la solution par défaut.
struct TquestionCh06 {
  double hauteurCadre = 0;
  double largeurCadre = 0;
  TligneBalisee enonce[nbMaxLignesCh06] = {};
  int nbChamps = 1;
  unsigned char genres[3] = {};
  double attendus[3] = {};
  TtableauCh06 tableau = {};
  TdiagrammeCh06 diagramme = {};
  TligneBalisee solution[nbMaxLignesCh06] = {};
  const char* texteSolution = "";
};

// Pose la question : exercice, cadre, lignes, tableau, diagramme, champs,
// valeurs attendues et texteSolution (vide s'il n'est pas donné : chaque mise
// en place l'écrit, la solution par défaut le relit).
void PoserQuestionCh06(TdonneesCommunes& c, const TexerciceCh06& exercice, const TquestionCh06& question);
// Les lignes de solution de la question.
void EcrireSolutionCh06(TdonneesCommunes& c, const TquestionCh06& question);

// Les trois champs « Réponse a : » à « Réponse c : », du même genre, et leurs
// valeurs attendues.
void TroisChamps(TdonneesCommunes& c, unsigned char genre, double a, double b, double e);

// Un diagramme que l'élève construit en tirant ses points bleus : départ,
// légende, genre et valeurs attendues, séparés par « \ ».
struct TdiagrammeAConstruire {
  int nbCategories;
  const char* depart;
  const char* etiquettes;
  int genre;
  const char* attendu;
};
// Pose l'exercice (titre, questions, barème, cours), la figure de l'énoncé,
// les deux lignes qui disent comment faire, le cadre de l'énoncé (largeur en
// colonnes, hauteur en lignes), le diagramme déverrouillé à ses valeurs de
// départ et les valeurs attendues.
void PoserDiagrammeAConstruire(TdonneesCommunes& c, const char* titre, int nbQuestions, int bareme, int cours,
                               double largeurCadre, double hauteurCadre, const TdiagrammeAConstruire& d);

// Un tableau régulier de trois lignes de 1,3 dans la solution, rempli, et le
// facteur écrit à côté.
void TableauSolutionCh06(TdonneesCommunes& c, double colonne, double ligne, int nbColonnes, double largeur,
                         const char* cellules, const char* facteur, double colonneFacteur, double ligneFacteur);
