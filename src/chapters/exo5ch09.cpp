// Chapitre 9 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/exo5ch09.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesParallelesSecanteCh09,
    exercicesReconnaissanceCh09,
    exercicesSommeAnglesCh09,
    exercicesConstructionsTrianglesCh09,
    exercicesCalculMentalCh09,
    exercicesProblemesCh09,
};
}  // namespace

void EnonceExoCh09() { DistribuerEnonce(groupes); }
void ValiderExoCh09() { DistribuerValidation(groupes); }
void SolutionExoCh09() { DistribuerSolution(groupes); }
