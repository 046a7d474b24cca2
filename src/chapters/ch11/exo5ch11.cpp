// Chapitre 11 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/ch11/exo5ch11.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesFacesAretesCh11,
    exercicesPointsBleusCh11,
    exercicesContactsCh11,
    exercicesCercleCh11,
    exercicesPrismeDessineCh11,
    exercicesPrismeDonneCh11,
    exercicesPatronPentagonalCh11,
    exercicesCreerPrismeCh11,
    exercicesPrismeCavalierCh11,
    exercicesPatronPrismeCh11,
    exercicesCylindreTournantCh11,
    exercicesCylindreRepresenteCh11,
    exercicesPatronsCylindreCh11,
};
}  // namespace

void EnonceExoCh11() { DistribuerEnonce(groupes); }
void ValiderExoCh11() { DistribuerValidation(groupes); }
void SolutionExoCh11() { DistribuerSolution(groupes); }
