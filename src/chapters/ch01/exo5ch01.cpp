// Chapitre 1 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/ch01/exo5ch01.h"

namespace {

// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesAdditionSoustraction,
    exercicesMultiplication,
    exercicesCalculMental,
    exercicesDivision,
    exercicesVocabulaire,
    exercicesPriorites,
    exercicesEcriture,
    exercicesDistributivite,
    exercicesProblemes,
};

}  // namespace

void EnonceExoCh01() { DistribuerEnonce(groupes); }
void ValiderExoCh01() { DistribuerValidation(groupes); }
void SolutionExoCh01() { DistribuerSolution(groupes); }
