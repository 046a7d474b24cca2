// Chapitre 8 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/exo5ch08.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesCentreCh08,
    exercicesMesuresCh08,
    exercicesConstructionsCh08,
    exercicesDeductionsCh08,
};
}  // namespace

void EnonceExoCh08() { DistribuerEnonce(groupes); }
void ValiderExoCh08() { DistribuerValidation(groupes); }
void SolutionExoCh08() { DistribuerSolution(groupes); }
void ReessayerExoCh08() { DistribuerReessai(groupes); }
