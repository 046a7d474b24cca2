// Chapitre 7 : ses dispatcheurs, sur la liste de ses groupes d'exercices, et
// les conventions que partagent ses exercices.
#include "chapters/ch07/exo5ch07.h"

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesApprocheAxialeCh07,
    exercicesPointAxialCh07,
    exercicesFiguresAxialesCh07,
    exercicesEquidistanceCh07,
    exercicesCentraleApprocheCh07,
    exercicesPointCentralCh07,
    exercicesFiguresCentralesCh07,
    exercicesFiguresUsuellesCh07,
    exercicesProblemesCh07,
};

// Distance au-dessous de laquelle un point est sur la droite de l'élève.
constexpr double toleranceDroite = 0.15;
}  // namespace

// These four entry points share the same list, so a group added to groupes is covered by
// statement, validation, solution and retry at once.
void EnonceExoCh07() { DistribuerEnonce(groupes); }
void ValiderExoCh07() { DistribuerValidation(groupes); }
void SolutionExoCh07() { DistribuerSolution(groupes); }
void ReessayerExoCh07() { DistribuerReessai(groupes); }

// A null title becomes an empty text, so that DefinirExercice does not receive a null pointer.
void PoserExerciceCh07(TdonneesCommunes& c, const TexerciceCh07& e) {
  DefinirExercice(c, e.titre ? e.titre : "", e.nbQuestions, e.bareme, e.cours);
}

void AjouterPointsCachesCh07(Tzone* z, std::span<const TpointCh07> points) {
  for (const TpointCh07& p : points) AjouterPointCache(z, p.nom, p.x, p.y);
}

void EcrireEnonceCh07(TdonneesCommunes& c, double largeur, double hauteur, std::span<const TligneBalisee> lignes) {
  EncadrerEnonce(c, largeur, hauteur);
  EcrireLignesBaliseesEnonce(c, lignes);
}

// Both axes get the same bounds and a step of 1, so the point can fall exactly on images with
// whole coordinates. Only the displayed label is emptied: the point is still found by its name.
void AjouterPointBleuCh07(Tzone* z, const std::string& nom, double x, double y, int borne) {
  AjouterPointGrille(z, nom, couleurPointMobile, x, y, -borne, borne, 1, -borne, borne, 1, 0, 0);
  ChangerEtiquette(z, nom, "");
}

// The image takes the point's name plus the suffix, so "A" with "1" gives "A1", the name that
// later comparisons use. axeOuCentre must name a line such as "(AB)" for an axial symmetry and a
// point for a central one. Images are hidden because they are the answer.
void AjouterImagesCacheesCh07(Tzone* z, TsymetrieCh07 symetrie, const std::string& axeOuCentre,
                              std::initializer_list<const char*> points, const std::string& suffixe) {
  for (const char* p : points) {
    const std::string image = p + suffixe;
    if (symetrie == TsymetrieCh07::axiale)
      AjouterSymetriqueAxial(z, image, axeOuCentre, p, 0, 0, clNoir);
    else
      AjouterSymetriqueCentral(z, image, axeOuCentre, p, 0, 0, clNoir);
    CacherObjet(z, image);
  }
}

// The same vertices are used twice, under two names: the coloured fill first, then the black
// outline over it. Separate names let the fill be changed without touching the outline.
void AjouterPolygonePleinCh07(Tzone* z, const std::string& fond, const std::string& contour,
                              const std::string& sommets, TCouleur couleur, int remplissage) {
  AjouterPolygone(z, fond, sommets, couleur);
  ChangerRemplissage(z, fond, remplissage);
  AjouterPolygone(z, contour, sommets, clNoir);
}

// For a circle, a is the centre and b a point on it. The name in cercle serves that case alone;
// the other objects are created from their two points.
void AjouterObjetUsuelCh07(Tzone* z, TobjetUsuelCh07 objet, const std::string& a, const std::string& b,
                           const std::string& cercle, TCouleur couleur) {
  switch (objet) {
    case TobjetUsuelCh07::demiDroite:
      return AjouterDemiDroite(z, a, b, couleur, styleTraitPlein, 1);
    case TobjetUsuelCh07::droite:
      return AjouterDroite(z, a, b, couleur, styleTraitPlein, 1);
    case TobjetUsuelCh07::cercle:
      return AjouterCercle(z, cercle, a, b, couleur, styleTraitPlein, 1);
    case TobjetUsuelCh07::segment:
      return AjouterSegmentStyle(z, a, b, couleur, styleTraitPlein, 1);
  }
}

// Compares the red object on A2 and B2 with the expected one on A1 and B1, as a geometric object
// rather than point by point. A half-line needs the same origin and direction, with B2 anywhere
// along it; a circle needs the same centre and radius, wherever B2 lies on it; a segment accepts
// its ends in either order.
bool ObjetRougeImageCh07(const Tzone* z, TobjetUsuelCh07 objet) {
  auto Confondus = [z](const char* a, const char* b) { return PointsConfondus(z, a, b); };
  switch (objet) {
    case TobjetUsuelCh07::demiDroite:
      return Confondus("A2", "A1") && !Confondus("A2", "B2") && PointsAlignes(z, "A1", "B1", "B2") &&
             MemeSens(z, "A1", "B1", "A2", "B2");
    case TobjetUsuelCh07::droite:
      // Without the last test, A2 and B2 placed together on the line would pass although they
      // define no line.
      return PointsAlignes(z, "A1", "B1", "A2") && PointsAlignes(z, "A1", "B1", "B2") && !Confondus("A2", "B2");
    case TobjetUsuelCh07::cercle:
      return Confondus("A2", "A1") && Egal(RayonObjet(z, "C1"), RayonObjet(z, "C2"));
    case TobjetUsuelCh07::segment:
      return (Confondus("A2", "A1") && Confondus("B2", "B1")) || (Confondus("A2", "B1") && Confondus("B2", "A1"));
  }
  return false;
}

bool DroitePasseParCh07(const Tzone* z, const std::string& a, const std::string& b,
                        std::initializer_list<const char*> points) {
  // Deux points confondus ne font pas de droite (leur écart serait nul partout).
  if (PointsConfondus(z, a, b)) return false;
  // Written as a negated "less than" so that a distance that is not a number is refused too. With
  // an empty list, two distinct points are enough to succeed.
  for (const char* p : points)
    if (!(EcartPointDroite(z, p, a, b) < toleranceDroite)) return false;
  return true;
}

// p and q carry the reference line and must be distinct, since a doubled point is aligned with any
// other.
bool MemeDroiteCh07(const Tzone* z, const std::string& a, const std::string& b, const std::string& p,
                    const std::string& q) {
  return PointsAlignes(z, p, q, a) && PointsAlignes(z, p, q, b);
}

void PoserCasesOuiNonCh07(TdonneesCommunes& c, int caseAttendue) {
  PoserCasesOuiNon(c);
  // Emptied first so that exactly one box is expected, whatever the list held before.
  c.casesAttendues.Vider();
  c.casesAttendues.Ajouter(caseAttendue);
}

// Lines with an empty text are skipped, so a caller can pass an optional line without testing it.
void RefuserReponseCh07(TdonneesCommunes& c, TlignesSolutionCh07 lignes) {
  for (const auto& [ligne, texte] : lignes)
    if (!texte.empty()) EcrireSolution(c, texte, ligne);
  AfficherFaux(c);
}

void NePasCompterCh07(TdonneesCommunes& c, const std::string& texte) {
  // Gives the try back: hints that depend on essai > 1 do not come sooner because of this answer.
  --c.essai;
  EcrireSolution(c, texte, premiereLigneSolution);
  AfficherIncorrecte(c);
}

int PlacerAngleAuHasardCh07(TdonneesCommunes& c, double xA, double rapportC) {
  Tzone* z = c.zoneFigureEnonce;
  const int n = Hasard(21);
  // With n from 0 to 20, odd questions give 44° to 84° and even ones 96° to 136°, so acute and
  // obtuse angles alternate and a right angle never comes up. The result is even, which makes its
  // half a whole number of degrees.
  const int angle = c.question % 2 == 1 ? 2 * n + 44 : 136 - 2 * n;
  // Without a figure the angle is still drawn and returned; only the construction is skipped.
  if (!z) return angle;
  z->valeurs[1] = angle;
  AjouterPoint(z, "A", clNoir, xA, -3.5, -1, 0.2);
  AjouterPoint(z, "B", clNoir, 3.5, -3.5, -0.5, 0.2);
  AjouterRotation(z, "C0", "A", "B", angle, 0, 0, clNoir);
  // Same centre and same starting point as C0 but half the angle, hence a point of the bisector,
  // as far from A as B is.
  AjouterRotation(z, "C1", "A", "B", angle / 2.0, 0, 0, clNoir);
  CacherObjet(z, "C0");
  CacherObjet(z, "C1");
  AjouterPointSurDroite(z, "C", "A", "C0", rapportC, -1.7, -0.5, clNoir);
  return angle;
}

// True means that the refusal has already been shown, so the caller must return at once; false
// means that nothing was written and the check can go on.
bool RefuserObjetIndefiniCh07(TdonneesCommunes& c, const std::string& nom, const std::string& ligne) {
  if (!ObjetIndefini(c.zoneFigureEnonce, nom)) return false;
  AjouterLigneSolution(c, ligne);
  AfficherFaux(c);
  return true;
}

// These vertices give AB = 4.12, AC = 3.97 and BC = 3.81, with angles of about 56° at A, 60° at B
// and 64° at C, whose rounded values still add up to 180°. The solutions of 271 and 290 quote 4,1,
// 4 and 56°.
void AjouterTriangleMesureCh07(Tzone* z) {
  AjouterPetitPoint(z, "A", clNoir, 0, 4, -1, -1.2);
  AjouterPetitPoint(z, "B", clNoir, -1, 0, -1, 0.2);
  AjouterPetitPoint(z, "C", clNoir, 2.66, 1.05, 0.2, -1);
  AjouterCodageAngle(z, "m1", "A", "B", "C", 0.5, clNoir, codageAngleArc);
  AjouterCodageAngle(z, "m2", "B", "C", "A", 0.5, clNoir, codageAngleArc);
  AjouterCodageAngle(z, "m3", "C", "A", "B", 0.5, clNoir, codageAngleArc);
  AjouterMesureAngle(z, "m4", "A", "B", "C", 0, -0.5, 1.2, clNoir);
  AjouterMesureAngle(z, "m5", "B", "C", "A", 0, 1.2, -1.7, clNoir);
  AjouterMesureAngle(z, "m6", "C", "A", "B", 0, -4.7, -0.8, clNoir);
  AjouterMesureLongueur(z, "m7", "A", "B", 1, -2.7, -0.5, clNoir);
  AjouterMesureLongueur(z, "m8", "A", "C", 1, 0.2, -1, clNoir);
  AjouterMesureLongueur(z, "m9", "B", "C", 1, -0.5, 0, clNoir);
  AjouterPolygone(z, "p1", "A B C", clNoir);
}
