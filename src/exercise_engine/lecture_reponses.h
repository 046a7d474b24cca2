// Lecture et jugement des réponses tapées : la règle des champs qui peuvent
// rester vides, l'aiguillage par genre de réponse, les lecteurs de nombres et
// le lecteur des genres qui sont un nombre ou un mot fixé (VerifierNombre).
//
// Un lecteur reçoit le numéro du champ (1 à 3) et l'octet du verdict à poser
// (codes_reponses.h) ; il écrit ses explications avec AjouterLigneSolution et
// montre AfficherIncorrecte quand il ne peut pas lire la réponse ou en refuse
// la forme. Rien n'échoue : tout texte reçoit un verdict.
#pragma once

#include <cstdint>
#include <string>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/donnees_communes.h"

// Ce que l'élève tape arrive en Windows-1252 : l'espace insécable (0xA0)
// devient une espace, les tirets demi-cadratin et cadratin (0x96, 0x97) un « - ».
void ReplierSaisie(std::string& texte);

// Lecteurs de bas niveau : texte (pris à ses 120 premiers caractères) en
// entrée, un réel et un état de lecture en sortie.
// 1 à 15 chiffres, rien d'autre ; valeur bâtie chiffre à chiffre.
void LireEntier(const std::string& texte, double& valeur, int& statut);
// Entier, ou deux entiers de part et d'autre de la première « , » (à défaut du
// premier « . »).
void LireDecimal(const std::string& texte, double& valeur, int& statut);
// Décimal, ou deux décimaux de part et d'autre du premier « / ». Le numérateur
// et le dénominateur sont rendus aussi (la valeur et 1 pour un nombre sans barre).
void LireFraction(const std::string& texte, double& valeur, int& statut, double& denominateur,
                  double& numerateur);
// Sans espaces, un signe en tête permis, puis LireFraction.
void LireNombre(const std::string& texte, double& valeur, int& statut, double& denominateur, double& numerateur);
// « 1 h 2 min 3 s », « 2 min », « 3 h 55 min »… en secondes.
void LireDuree(const std::string& texte, double& valeur, int& statut);
// Illisible ou dénominateur nul.
bool EstErreurLecture(int statut);
// Une fraction d'entiers de dénominateur 1, ou dont les termes ont un diviseur
// commun plus grand que 1 (0/5 compte : elle vaut 0).
bool FractionReductible(int64_t numerateur, int64_t denominateur);

// Le nom du champ k dans les messages : « La réponse » suivi d'une espace quand
// la question a un seul champ, sinon de la lettre du champ en style « $g »
// entre deux fois deux espaces.
std::string LibelleReponse(const TdonneesCommunes& communes, int k);

// Juge le champ k selon son genre.
void VerifierChampReponse(TdonneesCommunes& communes, int k, unsigned char& resultat);
// Le lecteur des nombres et des mots fixés (aussi appelé directement pour les
// questions chronométrées, dont il tait alors la plupart des messages).
void VerifierNombre(TdonneesCommunes& communes, int k, unsigned char& resultat);
