// Chapitre 1, « Revoir les acquis » : ce que partagent ses exercices (3 à 33).
#pragma once

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/donnees_communes.h"
#include "page_engine/zone.h"

// Ce que la solution relit de la mise en place : les cases réelles R[i] et
// entières N[i] de la zone du texte de l'énoncé.
inline double& R(TdonneesCommunes& c, int i) { return c.zoneTexteEnonce->reels[i]; }
inline int& N(TdonneesCommunes& c, int i) { return c.zoneTexteEnonce->valeurs[i]; }

// ---------------------------------------------------------------- questions tapées

// Les réglages d'une question tapée ; sans remarque sur le hasard quand
// ligneRemarque vaut 0.
struct TreglagesQuestion {
  int champs = 1;  // 1 : « Réponse : » ; 2 : « Réponse a : », « Réponse b : »
  unsigned char genre = typeReponseDecimal;
  int bareme = 3;
  int questions = 1;
  double largeur = 0, hauteur = 0;  // du cadre, en colonnes et en lignes
  double ligneRemarque = 0;
  const char* titre = "";
  int cours = 0;
};
void PreparerQuestion(TdonneesCommunes& c, const TreglagesQuestion& r);

// L'opération posée sur des données tirées au hasard : un champ décimal, trois
// points, cadre de 3,5 lignes sur 25 colonnes, remarque à la ligne 7, et la
// consigne de la ligne 2.
void PoserOperation(TdonneesCommunes& c, const char* titre);

// ---------------------------------------------------------------- calcul mental chronométré

// Le cadre (4,5 lignes de haut), la consigne de la ligne 2, le temps et le
// genre de la réponse d'une question.
struct TformeCalculMental {
  double largeur;
  const char* consigne;
  int duree;
  unsigned char genre;
};

// Une question : son texte, le texte de la solution (nullptr : la question,
// « = » et la valeur attendue), la valeur attendue.
struct TcalculMental {
  const char* question;
  const char* solution;
  double attendue;
};

// Une famille de quatre séries, exercices premierExercice à premierExercice + 3.
struct TserieCalculMental {
  int premierExercice;
  int nbQuestions;
  const TcalculMental (*calculs)[4];   // [question - 1][série - 1]
  const TformeCalculMental* formes;
  const unsigned char* formeQuestion;  // [question - 1] : rang dans formes
  bool decaler;                        // trois blancs devant une question courte
  const char* titre;                   // suivi du numéro de la série
};

// La question courante de la série de l'exercice courant : mode chronométré,
// un champ « Réponse : », un point, cadre, consigne, question à la ligne 3,5,
// invitation à la ligne 11, texteSolution, valeur attendue et titre.
void PoserSerieCalculMental(TdonneesCommunes& c, const TserieCalculMental& serie);
