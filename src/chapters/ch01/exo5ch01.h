// Chapitre 1, « Enchaînement d'opérations » : nœuds 0 à 67 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"

void EnonceExoCh01();
void ValiderExoCh01();
void SolutionExoCh01();

// Les groupes d'exercices du chapitre : chacun a son fichier <thème>.cpp dans ce dossier,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch01.cpp.
// Revoir les acquis : addition, soustraction (3 à 9).
extern const TgroupeExercices exercicesAdditionSoustraction;
// Revoir les acquis : multiplications posées, place de la virgule (11 à 14).
extern const TgroupeExercices exercicesMultiplication;
// Calcul mental : séries chronométrées sur les produits (15 à 18), les
// quotients (28 à 31) et tout le chapitre (61 à 64).
extern const TgroupeExercices exercicesCalculMental;
// Revoir les acquis : divisions euclidiennes et décimales (20 à 27).
extern const TgroupeExercices exercicesDivision;
// Revoir les acquis : vocabulaire, choisir la bonne opération (32, 33).
extern const TgroupeExercices exercicesVocabulaire;
// Priorités opératoires, expressions avec parenthèses (35 à 38, 40, 41).
extern const TgroupeExercices exercicesPriorites;
// Conventions d'écriture : fractions, signe x, carrés, calculatrice, expressions en français (43 à 51).
extern const TgroupeExercices exercicesEcriture;
// Distributivité : développer, factoriser, réduire (53 à 59).
extern const TgroupeExercices exercicesDistributivite;
// Problèmes : des champs, le losange de la distributivité (66, 67).
extern const TgroupeExercices exercicesProblemes;

// Un entier tiré de a à b compris, du générateur unique.
inline int HasardEntre(int a, int b) { return a + Hasard(b - a + 1); }

// La réponse k attendue, écrite comme l'élève la tape : son texte et sa valeur.
inline void AttendreReponse(TdonneesCommunes& c, int k, const std::string& texte) {
  c.textesAttendus[k] = texte;
  c.valeursAttendues[k] = TexteEnReel(texte);
}

