// Chapitre 8 : ses dispatcheurs, sur la liste de ses groupes d'exercices, et
// ce que partagent ses constructions : tolérances, mise en place des points,
// vérification par conditions.
#include "chapters/ch08/exo5ch08.h"

#include <cmath>

#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/createurs.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesRaisonnementCh08,
    exercicesNatureCh08,
    exercicesTracesAcquisCh08,
    exercicesCentreCh08,
    exercicesMesuresCh08,
    exercicesConstructionsCh08,
    exercicesDeductionsCh08,
    exercicesParticuliersCh08,
    exercicesTransformationsCh08,
    exercicesParallelogrammesCachesCh08,
};
}  // namespace

// The four entry points hand the same table to the engine, so a group left out of it is reached by
// none of them.
void EnonceExoCh08() { DistribuerEnonce(groupes); }
void ValiderExoCh08() { DistribuerValidation(groupes); }
void SolutionExoCh08() { DistribuerSolution(groupes); }
void ReessayerExoCh08() { DistribuerReessai(groupes); }

// ---------------------------------------------------------------- mesures

bool LongueurVautCh08(const Tzone* z, const std::string& a, const std::string& b, double longueur,
                      double tolerance) {
  // The comparison is strict and works both ways: for a target of 7 and a tolerance of 0.15, 6.9
  // passes and 7.2 fails.
  return std::fabs(DistancePoints(z, a, b) - longueur) < tolerance;
}

bool LongueursEgalesCh08(const Tzone* z, const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d, double tolerance) {
  // CD is measured first and becomes the target, so the tolerance bears on the gap between the two
  // lengths, not on each one.
  return LongueurVautCh08(z, a, b, DistancePoints(z, c, d), tolerance);
}

bool AngleVautCh08(const Tzone* z, const std::string& a, const std::string& o, const std::string& b, double angle,
                   double tolerance) {
  return std::fabs(MesurerAngle(z, a, o, b) - angle) < tolerance;
}

bool AngleDroitCh08(const Tzone* z, const std::string& a, const std::string& o, const std::string& b) {
  return AngleVautCh08(z, a, o, b, 90, toleranceAngleDroitCh08);
}

bool MilieuCh08(const Tzone* z, const std::string& o, const std::string& x, const std::string& y) {
  // Equal distances alone would accept the whole perpendicular bisector of [XY]. With X(-3, 0),
  // Y(3, 0) and O(0, 1), OX = OY but the angle is about 143 degrees, so O is refused.
  return LongueursEgalesCh08(z, o, x, o, y) && MesurerAngle(z, x, o, y) > 178.5;
}

// ---------------------------------------------------------------- mises en place

void PoserConstructionCh08(TdonneesCommunes& c, const TconstructionCh08& e, void (*figure)(Tzone*)) {
  DefinirExercice(c, e.titre ? e.titre : "", 1, 3, e.cours);
  c.reponseAcceptee = true;
  c.texteSolution = "";
  PlacerFigureEnonce(c);
  // A single tool goes in outil1: with outil1 at 0, outil2 is ignored.
  if (e.outil1 && e.outil2)
    ImposerDeuxOutils(c, e.outil1, e.outil2);
  else if (e.outil1)
    ImposerOutil(c, e.outil1);
  Tzone* z = c.zoneFigureEnonce;
  // Unfilled slots of the array keep a null name and are skipped.
  for (const TpointCh08& p : e.donnes)
    if (p.nom) AjouterPoint(z, p.nom, clNoir, p.x, p.y, p.dx, p.dy);
  // The callback comes after the given points because it builds on them: FigureExo330 derives C
  // from A and B.
  if (figure && z) figure(z);
  for (const TpointCh08& p : e.aPlacer)
    if (p.nom) {
      AjouterPointLibre(z, p.nom, couleurPointMobileCh08, p.x, p.y);
      DeplacerEtiquette(z, p.nom, p.dx, p.dy);
    }
  EncadrerEnonce(c, e.largeurCadre, e.hauteurCadre);
  EcrireLignesBaliseesEnonce(c, e.enonce);
  DefinirAimants(z, e.aimants ? e.aimants : "");
}

// ---------------------------------------------------------------- vérifications

void MontrerConstructionJusteCh08(TdonneesCommunes& c, const std::string& texteSolution) {
  // The figure must already hold A, B, C and D, whether placed by the pupil or built by the figure
  // callback.
  AjouterPolygone(c.zoneFigureEnonce, "p1", "A B C D", clBleu);
  c.texteSolution = texteSolution;
}

void RefuserCh08(TdonneesCommunes& c, std::initializer_list<const char*> lignes) {
  // Null lines are skipped, which lets a caller pass an optional explanation.
  for (const char* l : lignes)
    if (l) AjouterLigneSolution(c, l);
  AfficherFaux(c);
}
