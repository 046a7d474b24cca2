// Chapitre 4 : ses dispatcheurs, sur la liste de ses groupes d'exercices, et
// les aides que partagent ses groupes.
#include "chapters/ch04/exo5ch04.h"

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesAcquisCh04,    exercicesEgalitesCh04,     exercicesTesterCh04,
    exercicesEquationsCh04, exercicesCalculMentalCh04, exercicesProblemesCh04,
};
}  // namespace

void EnonceExoCh04() { DistribuerEnonce(groupes); }
void ValiderExoCh04() { DistribuerValidation(groupes); }
void SolutionExoCh04() { DistribuerSolution(groupes); }

void PoserProblemeCh04(TdonneesCommunes& c, const TproblemeCh04& p) {
  c.titreExercice = p.titre ? p.titre : "";
  c.baremeQuestion = p.bareme;
  c.coursARevoir = p.cours;
  EncadrerEnonce(c, p.largeurCadre, p.hauteurCadre);
  if (p.calculatrice) AfficherCalculatrice(c);
  EcrireLignesBaliseesEnonce(c, p.enonce);
  UnChampReponse(c, typeReponseDecimal);
  c.valeursAttendues[1] = p.attendu;
}
