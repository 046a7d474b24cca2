// Chapitre 5 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/exo5ch05.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
};
}  // namespace

void EnonceExoCh05() { DistribuerEnonce(groupes); }
void ValiderExoCh05() { DistribuerValidation(groupes); }
void SolutionExoCh05() { DistribuerSolution(groupes); }
