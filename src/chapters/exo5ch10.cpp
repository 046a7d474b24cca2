// Chapitre 10 : ses dispatcheurs, sur la liste de ses groupes d'exercices, et
// ce que partagent ses constructions : mesures et vérification par conditions.
#include "chapters/exo5ch10.h"

#include <cmath>

#include "exercise_engine/construction_question.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesAcquisCh10,
    exercicesMesuresCh10,
    exercicesDonneesCh10,
    exercicesAxeSymetrieCh10,
    exercicesInegaliteCh10,
    exercicesCercleCirconscritCh10,
    exercicesHauteursCh10,
    exercicesMedianesCh10,
    exercicesProblemesCh10,
};
}  // namespace

void EnonceExoCh10() { DistribuerEnonce(groupes); }
void ValiderExoCh10() { DistribuerValidation(groupes); }
void SolutionExoCh10() { DistribuerSolution(groupes); }

// ---------------------------------------------------------------- mesures

bool LongueurVautCh10(const Tzone* z, const std::string& a, const std::string& b, double longueur,
                      double tolerance) {
  return std::fabs(DistancePoints(z, a, b) - longueur) < tolerance;
}

bool AngleVautCh10(const Tzone* z, const std::string& a, const std::string& o, const std::string& b, double angle,
                   double tolerance) {
  // Un point posé sur le sommet ne fait pas d'angle : aucune mesure ne vaut.
  if (DistancePoints(z, a, o) < 1e-9 || DistancePoints(z, b, o) < 1e-9) return false;
  return std::fabs(MesurerAngle(z, a, o, b) - angle) < tolerance;
}

// ---------------------------------------------------------------- constructions

bool VerifierConditionsCh10(TdonneesCommunes& c, std::initializer_list<TconditionCh10> conditions,
                            const std::string& succes) {
  if (!VerifierConditions(c, conditions)) return false;
  c.texteSolution = succes;
  return true;
}

void PoserConstructionCh10(TdonneesCommunes& c, double largeur, double hauteur) {
  PlacerFigureEnonce(c);
  c.reponseAcceptee = true;
  c.texteSolution = "";
  EncadrerEnonce(c, largeur, hauteur);
}
