// Chapitre 1 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/exo5ch01.h"

namespace {

// La table du chapitre pour les exercices dont le groupe n'est pas encore
// écrit : chaque ligne dit déjà quels exercices partagent une routine, et ses
// routines absentes prennent celles par défaut (rien, VerifierQuestionParDefaut,
// AfficherTexteSolution). Un groupe qui arrive ôte ses lignes d'ici ; placé
// avant cette liste, il l'emporte de toute façon.
const TexerciceChapitre lignesAVenir[] = {
    {43, 46}, {48, 48}, {49, 49}, {50, 50}, {51, 51},                        // conventions d'écriture
    {53, 54}, {55, 55}, {56, 57}, {58, 58}, {59, 59},                        // distributivité
    {61, 64}, {66, 66}, {67, 67},                                            // calcul mental, problèmes
};

// Ses groupes d'exercices, dans l'ordre de l'arbre ; les lignes à venir en dernier.
const TgroupesChapitre groupes = {
    exercicesAdditionSoustraction,
    exercicesMultiplication,
    exercicesCalculMental,
    exercicesDivision,
    exercicesVocabulaire,
    exercicesPriorites,
    lignesAVenir,
};

}  // namespace

void EnonceExoCh01() { DistribuerEnonce(groupes); }
void ValiderExoCh01() { DistribuerValidation(groupes); }
void SolutionExoCh01() { DistribuerSolution(groupes); }
