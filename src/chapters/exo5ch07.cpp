// Chapitre 7 : ses dispatcheurs, sur la liste de ses groupes d'exercices.
#include "chapters/exo5ch07.h"

#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesFiguresUsuellesCh07,
    exercicesEquidistanceCh07,
    exercicesCentraleApprocheCh07,
};
}  // namespace

void EnonceExoCh07() { DistribuerEnonce(groupes); }
void ValiderExoCh07() { DistribuerValidation(groupes); }
void SolutionExoCh07() { DistribuerSolution(groupes); }
void ReessayerExoCh07() { DistribuerReessai(groupes); }

// Returns nothing, so a caller that goes on drawing reads zoneFigureEnonce again and tests it.
void PlacerFigureQuadrilleeCh07(TdonneesCommunes& c, double diviseur) {
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  z->fondVisible = true;
  z->quadrillage = true;
  z->sansAxes = true;
  z->echelle /= diviseur;
  CalculerBornes(z);
}

int PlacerAngleAuHasardCh07(TdonneesCommunes& c, double xA, double rapportC) {
  Tzone* z = c.zoneFigureEnonce;
  // Hasard(21) gives 0 to 20.
  const int n = Hasard(21);
  // With n = 10 the angle is 64° for an odd question and 116° for an even one. It is even in both
  // cases, so its half is a whole number of degrees, and it stays at least 6° away from a right
  // angle.
  const int angle = c.question % 2 == 1 ? 2 * n + 44 : 136 - 2 * n;
  // Without a zone nothing is drawn, but the caller still receives an angle.
  if (!z) return angle;
  z->valeurs[1] = angle;
  AjouterPoint(z, "A", clNoir, xA, -3.5, -1, 0.2);
  AjouterPoint(z, "B", clNoir, 3.5, -3.5, -0.5, 0.2);
  AjouterRotation(z, "C0", "A", "B", angle, 0, 0, clNoir);
  AjouterRotation(z, "C1", "A", "B", angle / 2.0, 0, 0, clNoir);
  CacherObjet(z, "C0");
  CacherObjet(z, "C1");
  // The rotation keeps lengths, so AC0 = AB. With xA = -3.5, AB is 7 and a ratio of 0.5 puts C 3.5
  // units from A.
  AjouterPointSurDroite(z, "C", "A", "C0", rapportC, -1.7, -0.5, clNoir);
  return angle;
}

// When it returns true the verdict is already given, and the caller must stop there.
bool RefuserObjetIndefiniCh07(TdonneesCommunes& c, const std::string& nom, const std::string& ligne) {
  if (!ObjetIndefini(c.zoneFigureEnonce, nom)) return false;
  AjouterLigneSolution(c, ligne);
  AfficherFaux(c);
  return true;
}
