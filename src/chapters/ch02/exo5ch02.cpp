// Chapitre 2 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/ch02/exo5ch02.h"

#include <algorithm>

#include "exercise_engine/construction_question.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesDivisibilite,
    exercicesFractionsDecimales,
    exercicesEcritureFractionnaire,
    exercicesComparaisons,
    exercicesCalculs,
    exercicesSeriesProblemes,
};
}  // namespace

void EnonceExoCh02() { DistribuerEnonce(groupes); }
void ValiderExoCh02() { DistribuerValidation(groupes); }
void SolutionExoCh02() { DistribuerSolution(groupes); }

// With n = 5, question 0 gives 1 and question 7 gives 5. n must be at least 1, because std::clamp
// is undefined when its upper bound is below the lower one.
int QuestionBornee(const TdonneesCommunes& c, int n) { return std::clamp(c.question, 1, n); }

int PremiereCaseEnFaute(const TdonneesCommunes& c) {
  for (int i = 1; i <= c.nbCases; ++i)
    if (c.casesChoisies.Contient(i) != c.casesAttendues.Contient(i)) return i;
  return 0;
}

void ValiderSelection(TdonneesCommunes& c, void (*expliquer)(TdonneesCommunes&, int)) {
  c.texteSolution.clear();
  c.messageErreur.clear();
  if (c.casesChoisies == c.casesAttendues) return AccepterReponse(c);
  // The sets may also differ by a number outside 1 to nbCases. i is then 0 and nothing is
  // explained, but the answer still counts as wrong.
  if (const int i = PremiereCaseEnFaute(c); i > 0 && expliquer) expliquer(c, i);
  AfficherFaux(c);
  if (!c.messageErreur.empty()) EcrireSolution(c, c.messageErreur, 3.5);
}
