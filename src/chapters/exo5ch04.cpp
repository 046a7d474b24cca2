// Chapitre 4 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/exo5ch04.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesAcquisCh04,
    exercicesEgalitesCh04,
    exercicesTesterCh04,
};
}  // namespace

void EnonceExoCh04() { DistribuerEnonce(groupes); }
void ValiderExoCh04() { DistribuerValidation(groupes); }
void SolutionExoCh04() { DistribuerSolution(groupes); }
