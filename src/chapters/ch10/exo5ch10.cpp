// Chapitre 10 : ses dispatcheurs, sur la liste de ses groupes d'exercices, et
// ce que partagent ses constructions : mesures et vérification par conditions.
#include "chapters/ch10/exo5ch10.h"

#include <cmath>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"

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

// The three entry points hand the same list to the dispatchers, so a group added to groupes is
// available for statement, check and solution at once.
void EnonceExoCh10() { DistribuerEnonce(groupes); }
void ValiderExoCh10() { DistribuerValidation(groupes); }
void SolutionExoCh10() { DistribuerSolution(groupes); }

// ---------------------------------------------------------------- mesures

bool LongueurVautCh10(const Tzone* z, const std::string& a, const std::string& b, double longueur,
                      double tolerance) {
  // The bound is strict and works both ways: for 5 cm with the default tolerance, 4.86 and 5.14
  // pass but 5.20 does not.
  return std::fabs(DistancePoints(z, a, b) - longueur) < tolerance;
}

bool AngleVautCh10(const Tzone* z, const std::string& a, const std::string& o, const std::string& b, double angle,
                   double tolerance) {
  // Un point posé sur le sommet ne fait pas d'angle : aucune mesure ne vaut.
  if (DistancePoints(z, a, o) < 1e-9 || DistancePoints(z, b, o) < 1e-9) return false;
  // The vertex is the middle argument. For 76° with the default tolerance, the measure must lie
  // strictly between 74.8° and 77.2°.
  return std::fabs(MesurerAngle(z, a, o, b) - angle) < tolerance;
}

// ---------------------------------------------------------------- constructions

bool VerifierConditionsCh10(TdonneesCommunes& c, std::initializer_list<TconditionCh10> conditions,
                            const std::string& succes) {
  // The success line is stored only when every condition holds; after a failure, texteSolution
  // stays as VerifierConditions left it.
  if (!VerifierConditions(c, conditions)) return false;
  c.texteSolution = succes;
  return true;
}

void PoserConstructionCh10(TdonneesCommunes& c, double largeur, double hauteur) {
  // Comes first so that callers can add points and instruments to c.zoneFigureEnonce as soon as
  // this function returns.
  PlacerFigureEnonce(c);
  c.reponseAcceptee = true;
  c.texteSolution = "";
  EncadrerEnonce(c, largeur, hauteur);
}

// The three vertices must already exist under these names.
void ContourTriangleCh10(Tzone* z) {
  for (const char* nom : {"A", "B", "C"}) ChangerEpaisseur(z, nom, 0);
  AjouterPolygone(z, "p1", "A B C", clNoir);
}

// ---------------------------------------------------------------- calculs d'angles

void PoserCalculsAnglesCh10(TdonneesCommunes& c, const std::string& titre, int cours, double largeur,
                            double hauteur, bool aigu, int alpha) {
  DefinirExercice(c, titre, 1, 3, cours);
  c.validerVisible = true;
  c.texteSolution = "";
  DefinirChamps(c, 3, typeReponseDecimal);
  EncadrerEnonce(c, largeur, hauteur);
  EcrireRemarqueHasard(c, 7.5);
  PlacerFigureEnonce(c);
  // The second answer is derived from the first, so this order matters. Acute with alpha = 58
  // gives 32, 58 and 122; obtuse with alpha = 118 gives 62, 28 and 62.
  c.valeursAttendues[1] = aigu ? 90 - alpha : 180 - alpha;
  c.valeursAttendues[2] = 90 - c.valeursAttendues[1];
  c.valeursAttendues[3] = 180 - alpha;
  // The answers are set even without a figure; only the values kept for the solution depend on it.
  if (Tzone* z = c.zoneFigureEnonce) {
    z->drapeaux[1] = aigu;
    // Kept because the visible triangle cannot give it back: its angle is two degrees larger.
    z->reels[3] = alpha;
  }
}

void AjouterTriangleDecaleCh10(Tzone* z, int alpha, double rapport, double dx, double dy) {
  // The ratio is AC / AB: 0.75 on a side of 6 gives AC = 4.5.
  AjouterSimilitude(z, "C", "A", "B", alpha + 2, rapport, dx, dy, clNoir);
  AjouterSimilitude(z, "C2", "A", "B", alpha, rapport, 0, 0, clNoir);
  CacherObjet(z, "C2");
  AjouterPolygone(z, "t1", "A B C", TCouleur{0xE0FFFF});
  ChangerRemplissage(z, "t1", 1);
  // The outline is added after the filled triangle, as a separate black polygon.
  AjouterPolygone(z, "T", "A B C", clNoir);
}

void EcrireCalculsAnglesCh10(TdonneesCommunes& c, double premiere, const std::string (&debuts)[3]) {
  const Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // Each result becomes the datum of the next line, hence the shift by one. For alpha = 118 the
  // data are 118, 62 and 28, and the results 62, 28 and 62.
  const double donnees[] = {z->reels[3], c.valeursAttendues[1], c.valeursAttendues[2]};
  for (int k = 0; k < 3; ++k)
    EcrireSolution(c,
                   debuts[k] + " " + ReelEnTexteVirgule(donnees[k]) + "° = " +
                       ReelEnTexteVirgule(c.valeursAttendues[k + 1]) + "°",
                   premiere + 1.5 * k);
}
