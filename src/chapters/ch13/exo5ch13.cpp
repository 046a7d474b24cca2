// Chapitre 13 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/ch13/exo5ch13.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesAcquisCh13,
    exercicesUnitesCh13,
    exercicesAssemblagesCh13,
    exercicesPrismesFiguresCh13,
    exercicesCylindresCh13,
    exercicesCreerPrismeCh13,
    exercicesProblemesCh13,
};
}  // namespace

void EnonceExoCh13() { DistribuerEnonce(groupes); }
void ValiderExoCh13() { DistribuerValidation(groupes); }
void SolutionExoCh13() { DistribuerSolution(groupes); }
