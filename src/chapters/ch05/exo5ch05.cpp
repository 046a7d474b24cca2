// Chapitre 5 : ses dispatcheurs, sur la liste de ses groupes d'exercices, et
// les petits outils que partagent ses groupes.
#include "chapters/ch05/exo5ch05.h"

#include "exercise_engine/construction_question.h"
#include "page_engine/zone.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesAcquisCh05,
    exercicesTableauxCh05,
    exercicesPourcentagesCh05,
    exercicesMouvementCh05,
    exercicesCalculMentalCh05,
};
}  // namespace

void EnonceExoCh05() { DistribuerEnonce(groupes); }
void ValiderExoCh05() { DistribuerValidation(groupes); }
void SolutionExoCh05() { DistribuerSolution(groupes); }

Tzone* PlacerGraphiqueEnonce(TdonneesCommunes& c, double diviseur) {
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return nullptr;
  z->fondVisible = true;
  z->quadrillage = true;
  z->sansAxes = true;
  z->echelle /= diviseur;
  CalculerBornes(z);
  return z;
}
