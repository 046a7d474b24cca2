// Chapitre 3 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/exo5ch03.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
};
}  // namespace

void EnonceExoCh03() { DistribuerEnonce(groupes); }
void ValiderExoCh03() { DistribuerValidation(groupes); }
void SolutionExoCh03() { DistribuerSolution(groupes); }
