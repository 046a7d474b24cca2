// Chapitre 12 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/ch12/exo5ch12.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesAiresCh12,
    exercicesSurfacesCh12,
    exercicesCalculMentalCh12,
    exercicesAiresCalculeesCh12,
    exercicesAiresMesureesCh12,
    exercicesAiresQuadrillageCh12,
    exercicesCercleCh12,
    exercicesDisqueCh12,
    exercicesPrismeGrilleCh12,
    exercicesAireLateraleCh12,
    exercicesSeriesChronometreesCh12,
    exercicesProblemesCh12,
};
}  // namespace

void EnonceExoCh12() { DistribuerEnonce(groupes); }
void ValiderExoCh12() { DistribuerValidation(groupes); }
void SolutionExoCh12() { DistribuerSolution(groupes); }
