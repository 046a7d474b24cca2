// Chapitre 9 : ses dispatcheurs, sur la liste de ses groupes d'exercices, et
// ce que partagent ses figures sur quadrillage à deux angles.
#include "chapters/ch09/exo5ch09.h"

#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesAcquisCh09,
    exercicesPairesAnglesCh09,
    exercicesNomsAnglesCh09,
    exercicesAnglesEgauxPlacesCh09,
    exercicesParallelesSecanteCh09,
    exercicesReconnaissanceCh09,
    exercicesSommeAnglesCh09,
    exercicesConstructionsTrianglesCh09,
    exercicesCalculMentalCh09,
    exercicesProblemesCh09,
};
}  // namespace

// The statement, the check and the solution all go through the same list, so a group left out of
// it is reached by none of the three.
void EnonceExoCh09() { DistribuerEnonce(groupes); }
void ValiderExoCh09() { DistribuerValidation(groupes); }
void SolutionExoCh09() { DistribuerSolution(groupes); }

// ---------------------------------------------------------------- quadrillage

void AjouterPointQuadrillageCh09(Tzone* z, const std::string& nom, TCouleur couleur, double x, double y) {
  // The point keeps to whole coordinates from -9 to 9, which is what lets the sums of angles be
  // compared for equality.
  AjouterPointGrille(z, nom, couleur, x, y, -9, 9, 1, -9, 9, 1, 0, 0);
  // Only the displayed text is emptied; the name still identifies the point for the segments and
  // the checks.
  ChangerEtiquette(z, nom, "");
}

// The starting position holds two real angles with different vertices, O at (2, -2) and E at (7,
// 3), so an untouched figure is refused by the tests that want a common vertex.
void AjouterDeuxAnglesCh09(Tzone* z) {
  AjouterPointQuadrillageCh09(z, "A", couleurPointMobileCh09, 0, -6);
  AjouterPointQuadrillageCh09(z, "O", couleurPointMobileCh09, 2, -2);
  AjouterPointQuadrillageCh09(z, "B", couleurPointMobileCh09, -2, -5);
  AjouterSegment(z, "O", "A", couleurPointMobileCh09);
  AjouterSegment(z, "O", "B", couleurPointMobileCh09);
  AjouterPointQuadrillageCh09(z, "C", couleurAngleVertCh09, 2, 1);
  AjouterPointQuadrillageCh09(z, "E", couleurAngleVertCh09, 7, 3);
  AjouterPointQuadrillageCh09(z, "D", couleurAngleVertCh09, -2, 2);
  AjouterSegment(z, "E", "C", couleurAngleVertCh09);
  AjouterSegment(z, "E", "D", couleurAngleVertCh09);
}

// ---------------------------------------------------------------- vérifications

bool RefuserCh09(TdonneesCommunes& c, const std::string& message) {
  EcrireSolution(c, message, 2.5);
  AfficherFaux(c);
  // The constant result lets a check refuse and leave in a single return statement.
  return false;
}

namespace {
// A side whose point lies on the vertex has no direction, so one such side is enough to leave the
// angle undefined.
bool AngleDefini(const Tzone* z, const char* a, const char* o, const char* b) {
  return !PointsConfondus(z, o, a) && !PointsConfondus(z, o, b);
}
// L'angle aOb défini : nul ou plat, le message de refus ; vrai angle, le texte vide.
std::string FormeAngle(const Tzone* z, const char* a, const char* o, const char* b, const std::string& couleur) {
  // Both sides must differ from the vertex here. With O at (0, 0) and A at (1, 0), B at (3, 0)
  // gives a null angle and B at (-2, 0) a flat one.
  if (!PointsAlignes(z, a, o, b)) return "";
  return "L'angle " + couleur + (MemeSens(z, o, a, o, b) ? " est nul." : " est plat.");
}
}  // namespace

bool DeuxVraisAnglesCh09(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // These two tests come before the shape tests, which compare the directions of the sides and
  // need them to exist.
  if (!AngleDefini(z, "A", "O", "B")) return RefuserCh09(c, "L'angle bleu n'est pas défini.");
  if (!AngleDefini(z, "C", "E", "D")) return RefuserCh09(c, "L'angle vert n'est pas défini.");
  // An empty message means a real angle; if both angles are bad, the blue one is reported.
  for (const std::string& m : {FormeAngle(z, "A", "O", "B", "bleu"), FormeAngle(z, "C", "E", "D", "vert")})
    if (!m.empty()) return RefuserCh09(c, m);
  return true;
}
