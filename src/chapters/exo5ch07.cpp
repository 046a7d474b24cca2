// Chapitre 7 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/exo5ch07.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesFiguresUsuellesCh07,
    exercicesEquidistanceCh07,
    exercicesCentraleApprocheCh07,
};
}  // namespace

void EnonceExoCh07() { DistribuerEnonce(groupes); }
void ValiderExoCh07() { DistribuerValidation(groupes); }
void SolutionExoCh07() { DistribuerSolution(groupes); }
void ReessayerExoCh07() { DistribuerReessai(groupes); }
