// Lecture des nombres pour l'analyseur d'expressions (usage interne).
#pragma once

#include <cstdint>
#include <string>

namespace lecture_expression {

constexpr int statutErreur = 1;
constexpr int statutEntier = 2;
constexpr int statutDecimal = 3;
constexpr int statutFraction = 4;
constexpr int statutFractionDecimaux = 5;
constexpr int statutDenominateurNul = 7;

// 1 à 15 chiffres, lus chiffre à chiffre dans un réel ; faux sinon.
bool LireChiffres(const std::string& texte, double& valeur);
// Un décimal : des chiffres, puis éventuellement un séparateur (la première
// virgule, à défaut le premier point) et des chiffres. Rend statutEntier (pas
// de séparateur), statutDecimal ou statutErreur ; `partieDecimaleNulle` dit si
// les chiffres après le séparateur sont tous des zéros.
int LireDecimal(const std::string& texte, double& valeur, bool& partieDecimaleNulle);
// Les règles du lecteur de nombres des réponses : blancs ôtés, un signe en
// tête, un décimal ou une fraction de deux décimaux ; statuts ci-dessus.
void LireNombre(const std::string& texte, double& valeur, int& statut, double& denominateur,
                double& numerateur);
// Une fraction d'entiers de dénominateur 1, ou dont les termes ont un diviseur
// commun plus grand que 1 (0/5 compte : elle vaut 0).
bool FractionReductible(int64_t numerateur, int64_t denominateur);
inline bool EstErreurLecture(int statut) { return statut == statutErreur || statut == statutDenominateurNul; }

}  // namespace lecture_expression
