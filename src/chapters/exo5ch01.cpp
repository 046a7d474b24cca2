// Chapitre 1 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/exo5ch01.h"

namespace {

// La table du chapitre pour les exercices dont le groupe n'est pas encore
// écrit : chaque ligne dit déjà quels exercices partagent une routine, et ses
// routines absentes prennent celles par défaut (rien, VerifierQuestionParDefaut,
// AfficherTexteSolution). Un groupe qui arrive ôte ses lignes d'ici ; placé
// avant cette liste, il l'emporte de toute façon.
const TexerciceChapitre lignesAVenir[] = {
    {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 18},  // multiplication
    {20, 20}, {21, 21}, {22, 22}, {23, 23}, {24, 24}, {25, 25}, {26, 26}, {27, 27},  // division
    {28, 31}, {32, 32}, {33, 33},                                            // division mentale, vocabulaire
    {35, 38}, {40, 41},                                                      // priorités, parenthèses
};

// Ses groupes d'exercices, dans l'ordre de l'arbre ; les lignes à venir en dernier.
const TgroupesChapitre groupes = {
    exercicesAdditionSoustraction,
    exercicesEcriture,
    exercicesDistributivite,
    exercicesCalculMental,
    exercicesProblemes,
    lignesAVenir,
};

}  // namespace

void EnonceExoCh01() { DistribuerEnonce(groupes); }
void ValiderExoCh01() { DistribuerValidation(groupes); }
void SolutionExoCh01() { DistribuerSolution(groupes); }
