// Chapitre 6 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/exo5ch06.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesDiagrammesCh06,
};
}  // namespace

void EnonceExoCh06() { DistribuerEnonce(groupes); }
void ValiderExoCh06() { DistribuerValidation(groupes); }
void SolutionExoCh06() { DistribuerSolution(groupes); }
