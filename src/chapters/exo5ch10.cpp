// Chapitre 10 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/exo5ch10.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesHauteursCh10,
    exercicesMedianesCh10,
    exercicesProblemesCh10,
};
}  // namespace

void EnonceExoCh10() { DistribuerEnonce(groupes); }
void ValiderExoCh10() { DistribuerValidation(groupes); }
void SolutionExoCh10() { DistribuerSolution(groupes); }
