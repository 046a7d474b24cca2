// Chapitre 2 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/exo5ch02.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesDivisibilite,
};
}  // namespace

void EnonceExoCh02() { DistribuerEnonce(groupes); }
void ValiderExoCh02() { DistribuerValidation(groupes); }
void SolutionExoCh02() { DistribuerSolution(groupes); }
