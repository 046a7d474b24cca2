// La comparaison d'une expression tapée avec l'expression attendue : deux
// expressions sont égales quand leurs valeurs s'accordent en des points fixés ;
// les règles de forme du genre de réponse disent ensuite si l'égale est
// acceptée telle qu'elle est écrite.
#pragma once

#include <string>

// Codes rendus par ComparerExpressions.
constexpr int comparaisonJuste = 0;
constexpr int comparaisonIncorrecte = 2;           // texte tapé illisible
constexpr int comparaisonFausse = 3;               // les valeurs diffèrent
constexpr int comparaisonDivisionVariable = 4;     // division par une expression variable
constexpr int comparaisonNonDeveloppee = 5;
constexpr int comparaisonReductible = 6;           // plus de termes que l'attendue
constexpr int comparaisonNonFactorisee = 7;        // moins de deux facteurs
constexpr int comparaisonPeuFactorisee = 8;        // moins de facteurs que l'attendue
constexpr int comparaisonVariableInconnue = 9;
constexpr int comparaisonParenthesage = 10;
constexpr int comparaisonSimplifiable = 11;
constexpr int comparaisonSansParentheses = 12;     // réduite : pas de « ( »
constexpr int comparaisonPuissance = 13;           // exposant hors des entiers de 2 à 9
constexpr int comparaisonQuotientProduit = 14;
constexpr int comparaisonQuotientQuotient = 15;
constexpr int comparaisonAttendueIncorrecte = 16;  // les données de l'exercice
constexpr int comparaisonRacine = 17;              // racine d'une expression variable
constexpr int comparaisonFactoriseeReductible = 18;

// tape et attendu avec les lettres permises (trois au plus), la tolérance et
// le genre de réponse (expression, factorisée, développée, réduite, libre).
// Les valeurs sont comparées en x = -5 à 5 pour une lettre, sur une grille de
// -4 à 4 pour deux, de -3 à 3 pour trois. Un point où une seule des deux se
// calcule les dit différentes ; il faut au moins un point où les deux se
// calculent.
int ComparerExpressions(const std::string& tape, const std::string& attendu, const std::string& variables,
                        double precision, int genre);
