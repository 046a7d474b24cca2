// Les lecteurs des genres de réponse qui ne sont pas un nombre : noms de
// points et de droites, formules de tableur, listes de valeurs, inégalités,
// encadrements et expressions. VerifierChampReponse (lecture_reponses.h) les
// appelle selon le genre du champ ; chacun reçoit le numéro du champ (1 à 3)
// et l'octet du verdict à poser (codes_reponses.h), écrit ses explications
// avec AjouterLigneSolution et montre AfficherIncorrecte quand il refuse.
#pragma once

#include <string>

#include "exercise_engine/donnees_communes.h"

// ---------------------------------------------------------------- noms

// Les dix genres de noms (droite, demi-droite, segment, angle, points…) :
// notation, lettres de pointsConnus, nombre de points, puis le texte attendu.
void VerifierNoms(TdonneesCommunes& communes, int k, unsigned char& resultat);

// ---------------------------------------------------------------- formules de tableur

// Formes attendues (valeursAttendues du champ, arrondie).
constexpr int formuleTableurSomme = 1;      // =SOMME(A1:B5)
constexpr int formuleTableurOperation = 2;  // =A1+B1
constexpr int formuleTableurMax = 3;
constexpr int formuleTableurMin = 4;
constexpr int formuleTableurMediane = 5;

// forme : la forme attendue (1 à 5) ; libelle : le nom du champ dans les
// messages ; attendu : la plage telle qu'elle doit être tapée (formes 1, 3,
// 4, 5) ou un texte où paraît chaque opération acceptée (forme 2). Verdict 1,
// 3 ou 6 ; l'appelant montre AfficherIncorrecte quand il vaut 6.
void VerifierFormuleTableur(TdonneesCommunes& communes, int forme, const std::string& libelle,
                            const std::string& attendu, unsigned char& resultat, const std::string& texte);
// Les deux lignes qui disent comment s'écrit le nom d'une cellule.
void MessageNomCellule(TdonneesCommunes& communes);

// ---------------------------------------------------------------- listes, inégalités, encadrements

// Listes de valeurs (ensemble, liste dans l'ordre ou non, coordonnées,
// ensemble trié) séparées par « ; ».
void VerifierValeurs(TdonneesCommunes& communes, int k, unsigned char& resultat);
// x<3, x>=2… : même membre de gauche, même signe, même borne.
void VerifierInegalite(TdonneesCommunes& communes, int k, unsigned char& resultat);
// 2<x<=5 : bornes, signes « < » ou « <= » et milieu.
void VerifierEncadrement(TdonneesCommunes& communes, int k, unsigned char& resultat);

// Signes lus en tête d'un texte.
constexpr int signeAucun = 0;
constexpr int signeInferieur = 1;       // <
constexpr int signeInferieurEgal = 2;   // <=
constexpr int signeSuperieur = 3;       // >
constexpr int signeSuperieurEgal = 4;   // >=
// Le signe du début du texte, ôté du texte ; signeAucun (rien d'ôté) sinon.
int LireSigneInegalite(std::string& texte);
int LireSigneEncadrement(std::string& texte);

// ---------------------------------------------------------------- expressions

// Une expression algébrique comparée à l'attendue (comparaison_expressions.h).
void VerifierExpression(TdonneesCommunes& communes, int k, unsigned char& resultat);
