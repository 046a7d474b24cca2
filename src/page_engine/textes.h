// Textes : jeux de caractères, capitales, espaces, remplacements et forme
// canonique d'un décimal. Un texte est une chaîne d'octets Windows-1252.
#pragma once

#include <concepts>
#include <string>

#include "page_engine/tableaux.h"

// Jeu de caractères : les 256 codes d'un octet Windows-1252.
using TjeuCaracteres = Tensemble<0, 255>;
// Le jeu des caractères d'un texte (un littéral accentué donne bien son octet).
TjeuCaracteres JeuCaracteres(const std::string& caracteres);

// Les lettres a à z en capitales ; tout le reste (accents compris) tel quel.
std::string Majuscules(const std::string& texte);
// Sans aucune espace (code 32) ; les autres blancs restent.
std::string SansEspaces(const std::string& texte);
// Ôte les espaces du début puis de la fin.
void ElaguerChaine(std::string& texte);
template <std::size_t N>
void ElaguerChaine(TtexteCourt<N>& texte) {
  std::string s = texte;
  ElaguerChaine(s);
  texte = s;
}

// Les routines « sur une expression » travaillent sur son texte : on leur passe
// le texte lui-même, ou l'enregistrement qui le porte dans son champ `texte`.
template <class E>
concept AvecTexte = requires(E e) {
  { e.texte } -> std::convertible_to<std::string&>;
};

void ElaguerExpression(std::string& texte);
template <AvecTexte E>
void ElaguerExpression(E& expression) {
  ElaguerExpression(expression.texte);
}

// Tant que le motif (10 caractères au plus) figure dans le texte, sa première
// occurrence est remplacée et la recherche reprend au début. Motif vide : rien.
// Si le remplacement contient lui-même le motif, chaque occurrence du texte de
// départ est remplacée une fois, de gauche à droite (sinon rien ne finirait).
// Dans tous les cas, au plus longueur du texte + 1 remplacements : aucun motif
// ne fait tourner la règle sans fin.
void Remplacer(std::string& texte, const std::string& motif, const std::string& remplacement);
template <std::size_t N>
void Remplacer(TtexteCourt<N>& texte, const std::string& motif, const std::string& remplacement) {
  std::string s = texte;
  Remplacer(s, motif, remplacement);
  texte = s;
}

// Ôte tout caractère du jeu (texte sans borne / texte court de 120).
void OterCaracteres(std::string& texte, const TjeuCaracteres& jeu);
void OterCaracteresCourt(std::string& texte, const TjeuCaracteres& jeu);
template <std::size_t N>
void OterCaracteresCourt(TtexteCourt<N>& texte, const TjeuCaracteres& jeu) {
  std::string s = texte;
  OterCaracteresCourt(s, jeu);
  texte = s;
}

// Forme canonique d'un décimal écrit avec une virgule : " 1.500" -> "1,5",
// ",5" -> "0,5", "007" -> "7", "3,000" -> "3".
void NormaliserDecimal(std::string& texte);
template <AvecTexte E>
void NormaliserDecimal(E& expression) {
  NormaliserDecimal(expression.texte);
}
