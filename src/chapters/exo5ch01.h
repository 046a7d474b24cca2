// Chapitre 1, « Enchaînement d'opérations » : nœuds 0 à 67 de l'arbre des exercices.
#pragma once

#include "chapters/chapitres.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"

void EnonceExoCh01();
void ValiderExoCh01();
void SolutionExoCh01();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch01_<thème>.cpp,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch01.cpp.
// Revoir les acquis : addition, soustraction (3 à 9).
extern const TgroupeExercices exercicesAdditionSoustraction;
// Conventions d'écriture : fractions, signe x, carrés, calculatrice, expressions en français (43 à 51).
extern const TgroupeExercices exercicesEcriture;
// Distributivité : développer, factoriser, réduire (53 à 59).
extern const TgroupeExercices exercicesDistributivite;
// Calcul mental : quatre séries chronométrées (61 à 64).
extern const TgroupeExercices exercicesCalculMental;
// Problèmes : des champs, le losange de la distributivité (66, 67).
extern const TgroupeExercices exercicesProblemes;

// Un entier tiré de a à b compris, du générateur unique.
inline int HasardEntre(int a, int b) { return a + Hasard(b - a + 1); }

// La réponse k attendue, écrite comme l'élève la tape : son texte et sa valeur.
inline void AttendreReponse(TdonneesCommunes& c, int k, const std::string& texte) {
  c.textesAttendus[k] = texte;
  c.valeursAttendues[k] = TexteEnReel(texte);
}

// Le rang 0 à nb - 1 de la question dans une liste de nb questions ; une
// question hors de la liste se lit comme la première.
inline int RangQuestion(const TdonneesCommunes& c, int nb) {
  return c.question >= 1 && c.question <= nb ? c.question - 1 : 0;
}

// Un seul champ, « Réponse : », du genre donné.
inline void UnChampReponse(TdonneesCommunes& c, unsigned char genre) {
  DefinirNombreReponses(c, 1);
  EtiqueterReponse(c);
  c.typesReponses[1] = genre;
}
