// Chapitre 3 : ses dispatcheurs, sur la liste de ses groupes d'exercices, et
// les gestes que ses exercices partagent.
#include "chapters/ch03/exo5ch03.h"

#include <algorithm>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/nombres.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesAcquisCh03,
    exercicesReperageCh03,
    exercicesComparaisonCh03,
    exercicesExpressionsCh03,
    exercicesCalculMentalCh03,
    exercicesProblemesCh03,
};
}  // namespace

const TgroupesChapitre& GroupesExercicesCh03() { return groupes; }

void EnonceExoCh03() { DistribuerEnonce(groupes); }
void ValiderExoCh03() { DistribuerValidation(groupes); }
void SolutionExoCh03() { DistribuerSolution(groupes); }


// Only one answer is prepared, so only slot 1 receives a type: answer slots are counted from 1.
void PoserChampLarge(TdonneesCommunes& c, unsigned char genre) {
  PreparerReponses(c, 1, 200);
  EtiqueterReponse(c);
  c.typesReponses[1] = genre;
}

void PoserChoixUnique(TdonneesCommunes& c, int n, double hauteur) {
  c.modeReponse = modeReponseCocher;
  c.choixUnique = true;
  c.validerVisible = false;
  PlacerCasesPleineLargeur(c, 1, n, hauteur);
  // The same n drives the layout and the count, and the cast holds 0 to 255 at most.
  c.nbCases = static_cast<unsigned char>(n);
}

// Creates no answer field: the caller sets one up, as EnonceExo150 does with UnChampReponse.
void PoserCalculA(TdonneesCommunes& c, const std::string& expression, double valeur, double ligne) {
  EcrireEnonce(c, "A = " + expression, ligne);
  c.valeursAttendues[1] = valeur;
}

// Leaves the result off for the caller to append. With 2 and -4 it rewrites 2 - (-4) as 2 + 4; the
// larger abscissa must come first, or the distance would be negative.
std::string LigneDistanceAB(double grand, double petit) {
  return "AB = (" + TermeSigne(grand) + ") - (" + TermeSigne(petit) + ") = (" + TermeSigne(grand) + ") + (" +
         TermeSigne(-petit) + ") = ";
}
