// Chapitre 10, le cercle circonscrit à un triangle : placer son centre O avec
// deux règles et trois cercles gris de même rayon (426 sans angle obtus, 427
// avec un angle obtus) ou avec deux équerres graduées (428). O est juste quand
// il est à même distance des trois sommets ; la figure se complète alors des
// trois médiatrices et du cercle. Puis trois angles à calculer sur deux
// médiatrices (429 sans angle obtus, 430 avec), en réponses tapées.
#include <cmath>
#include <string>

#include "chapters/ch10/exo5ch10.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

// Builds two kinds of exercise on perpendicular bisectors. In 426 to 428 a statement places a
// triangle and a free point O, then one shared check compares O's distances to the vertices, so
// both statements must name their points A, B, C and O. In 429 and 430 there is no free point: the
// statement picks an angle, has it stored in the figure with the acute flag, and the solution
// reads both back. The table at the end ties each range of numbers to its functions.
constexpr TCouleur couleurCerclesGris{0xC0C0C0};
constexpr const char* lignePlacerO = "Placer O au centre du cercle circonscrit au triangle ABC.";

void PoserConstruction(TdonneesCommunes& c, const char* titre, double hauteur) {
  DefinirExercice(c, titre, 1, 3, 1101);
  // The statement frame is widened slightly for the taller layout: 45.5 columns for 426 and 427
  // (height 3.5), 45 for 428 (height 2.5). This call also places the figure, so callers read
  // c.zoneFigureEnonce only afterwards.
  PoserConstructionCh10(c, hauteur > 3 ? 45.5 : 45, hauteur);
}

void EnonceExo426(TdonneesCommunes& c) {
  const bool obtus = c.exercice == 427;
  PoserConstruction(c,
                    obtus ? "Construire le centre du cercle circonscrit (triangle avec un angle obtus)"
                          : "Construire le centre du cercle circonscrit (triangle sans angle obtus)",
                    3.5);
  EcrireEnonce(c, "Les cercles gris, de centres A, B et C, ont le même rayon.", 2);
  EcrireEnonce(c, lignePlacerO, 3);
  ImposerDeuxOutils(c, typeOutilRegle, typeOutilRegle);
  Tzone* z = c.zoneFigureEnonce;
  AjouterPoint(z, "A", clNoir, -2.7, -1.8, -1.3, 0.1);
  AjouterPoint(z, "B", clNoir, obtus ? 2.2 : 3.5, -1.8, 0.3, 0.1);
  // With B at 2.2 and C at (3, 4), the angle at B is about 98°, which puts the centre outside the
  // triangle. With B at 3.5 and C at (-0.5, 4.2), the widest angle is about 70°, at A.
  AjouterPoint(z, "C", clNoir, obtus ? 3 : -0.5, obtus ? 4 : 4.2, 0.3, -1.2);
  // Trois cercles de rayon 0,7 AB, centrés aux sommets : leurs points
  // communs deux à deux donnent les médiatrices à la règle.
  AjouterPointSurDroite(z, "A1", "A", "B", 0.7, 0, 0, clNoir);
  // A circle is defined by its centre and a point on it, so the length AA1 is carried over to B
  // and C to give all three the same radius. Two circles meet only if that radius exceeds half the
  // side: in 427 it is 3.43, enough for AB and BC but not for AC (half is about 4.07). Two
  // bisectors are enough to fix O.
  ReporterLongueur(z, "B1", "B", "A", "A", "A1", 0, 0, clNoir);
  ReporterLongueur(z, "C1", "C", "A", "A", "A1", 0, 0, clNoir);
  for (const char* p : {"A1", "B1", "C1"}) CacherObjet(z, p);
  ContourTriangleCh10(z);
  AjouterCercle(z, "Ce1", "A", "A1", couleurCerclesGris, styleTraitPlein, 1);
  AjouterCercle(z, "Ce2", "B", "B1", couleurCerclesGris, styleTraitPlein, 1);
  AjouterCercle(z, "Ce3", "C", "C1", couleurCerclesGris, styleTraitPlein, 1);
  // O starts well away from the centre, which lies near (0.4, 0.5) in 426 and (-0.3, 1.5) in 427.
  AjouterPointLibre(z, "O", couleurPointMobile, -3, 3.5);
  DeplacerEtiquette(z, "O", 0.3, -1.2);
}

// Draws no helper circles: the bisectors come from the graduated set squares, used to find a
// midpoint and raise a perpendicular there. The check is the one of 426.
void EnonceExo428(TdonneesCommunes& c) {
  PoserConstruction(c, "Construire le centre du cercle circonscrit avec des équerres graduées", 2.5);
  EcrireEnonce(c, lignePlacerO, 2);
  ImposerDeuxOutils(c, typeOutilEquerreGraduee, typeOutilEquerreGraduee);
  Tzone* z = c.zoneFigureEnonce;
  AjouterPoint(z, "A", clNoir, -3.6, -4, -1.3, 0.1);
  AjouterPoint(z, "B", clNoir, 3.6, -4, 0.3, 0.1);
  // AC = 8,4 et l'angle BAC de 70°.
  AjouterSimilitude(z, "C", "A", "B", 70, 7.0 / 6, 0.3, -1.2, clNoir);
  ContourTriangleCh10(z);
  AjouterPointLibre(z, "O", couleurPointMobile, -3, 3.5);
  DeplacerEtiquette(z, "O", 0.3, -1.2);
  DefinirAimants(z, "A B C");
}

// Compares two measured distances with each other, with no expected radius. OA = 4.20 and OB =
// 4.30 pass; a gap of 0.15 or more fails.
bool MemesDistances(const Tzone* z, const char* p, const char* q) {
  return std::fabs(DistancePoints(z, "O", p) - DistancePoints(z, "O", q)) < 0.15;
}

void ValiderExo426(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // The third equality is not redundant, because tolerances add up: with OA = 4.0, OB = 4.1 and OC
  // = 4.2, the first and last conditions hold but OA = OC fails by 0.2.
  const struct {
    const char* p;
    const char* q;
    const char* ligne;
  } conditions[] = {{"A", "B", "On doit avoir OA = OB."},
                    {"A", "C", "On doit avoir OA = OC."},
                    {"B", "C", "On doit avoir OB = OC."}};
  const auto egales = [&](int k) -> TconditionCh10 {
    return {MemesDistances(z, conditions[k].p, conditions[k].q), conditions[k].ligne};
  };
  if (!VerifierConditionsCh10(c, {egales(0), egales(1), egales(2)},
                              "Le centre du cercle circonscrit est à l'intersection des trois médiatrices."))
    return;
  // Reached only after a correct answer, so the bisectors never give the centre away while the
  // pupil is still wrong.
  AjouterMediatrice(z, "M1", "A", "B", couleurPointMobile, styleTraitPlein, 1);
  AjouterMediatrice(z, "M2", "B", "C", couleurPointMobile, styleTraitPlein, 1);
  AjouterMediatrice(z, "M3", "A", "C", couleurPointMobile, styleTraitPlein, 1);
  // D is the exact centre, whereas O may be slightly off within the tolerance. Centring the circle
  // on D makes it pass through all three vertices; centred on O it could visibly miss some.
  AjouterIntersection(z, "D", "M1", "M2", 0, 0, clNoir);
  CacherObjet(z, "D");
  AjouterCercle(z, "Ce4", "D", "A", couleurPointMobile, styleTraitPlein, 1);
  ChangerEpaisseur(z, "O", 0);
}

// ---------------------------------------------------------------- 429, 430

void EnonceExo429(TdonneesCommunes& c) {
  const bool aigu = c.exercice == 429;
  // The drawn value is the angle BAC used in the calculations; the figure itself shows two degrees
  // more.
  const int alpha = aigu ? Hasard(14) + 53 : Hasard(15) + 115;
  PoserCalculsAnglesCh10(c,
                         aigu ? "Médiatrices et calculs d'angles (triangle sans angle obtus)"
                              : "Médiatrices et calculs d'angles (triangle avec un angle obtus)",
                         1101, 51, 5, aigu, alpha);
  // The order a, b, c must follow the expected answers 1, 2, 3. The letters differ between the two
  // cases because D lies beyond C when BAC is acute and on the other side of A when it is obtuse.
  EcrireLignesEnonce(c, {{2, "La médiatrice de [AB] coupe [AB] en son milieu I et (AC) en D."},
                         {3, "La médiatrice de [AC] coupe [AC] en son milieu J et (ID) en O."},
                         {4.5, aigu ? "Déterminer les mesures de : a. $3ADI$N  b. $3JOD$N  c. $3JOI$N"
                                    : "Déterminer les mesures de : a. $3IAD$N  b. $3ADI$N  c. $3JOI$N"}});
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // [AB] de 6 : D reste dans la figure jusqu'à 68° dessinés.
  if (aigu) {
    AjouterPoint(z, "A", clNoir, -3, -4, -1.3, 0.1);
    AjouterPoint(z, "B", clNoir, 3, -4, 0.3, 0.1);
  } else {
    AjouterPoint(z, "A", clNoir, 0, 0, -0.2, 0.2);
    AjouterPoint(z, "B", clNoir, 3.8, 0, 0.3, 0.1);
  }
  AjouterTriangleDecaleCh10(z, alpha, 0.75, aigu ? -1.3 : -0.4, aigu ? -0.6 : -1.2);
  AjouterDroite(z, "A", "B", clNoir, styleTraitPlein, 1);
  AjouterDroite(z, "A", "C", clNoir, styleTraitPlein, 1);
  // Hidden but kept, since D is built below from the line named "(AC)". The side [AC] would not
  // reach it: for a drawn angle of 60°, AC is 4.5 and AD is 6.
  CacherObjets(z, {"(AB)", "(AC)"});
  AjouterMilieu(z, "I", "A", "B", aigu ? -0.4 : -1.3, 0.1, clNoir);
  AjouterMediatrice(z, "H1", "A", "B", clBleu, styleTraitPlein, 1);
  AjouterMediatrice(z, "H2", "A", "C", clBleu, styleTraitPlein, 1);
  AjouterIntersection(z, "O", "H1", "H2", 0.3, -0.6, clNoir);
  AjouterIntersection(z, "D", "H1", "(AC)", 0.3, aigu ? -0.6 : -0.4, clNoir);
  AjouterMilieu(z, "J", "A", "C", aigu ? -1.3 : -0.4, -1.4, clNoir);
  // Shows the part of the hidden line (AC) that leads to D.
  AjouterSegment(z, "J", "D", clGris);
  AjouterCodageAngle(z, "m3", "A", "B", "C", 0.6, clNoir, codageAngleArc);
  // The label is measured on the hidden C2, while the arc above follows the visible C. For alpha =
  // 58 the figure reads 58° but is drawn at 60°.
  AjouterMesureAngle(z, "m4", "A", "B", "C2", 0, aigu ? 1.2 : 0.6, aigu ? -1.2 : -1.6, clNoir);
  AjouterAngleDroit(z, "m1", "I", "O", "B", 0.3, clBleu, 1);
  AjouterAngleDroit(z, "m2", "J", "O", "A", 0.3, clBleu, 1);
  for (const char* nom : {"I", "J", "A", "B", "C", "O", "D"}) ChangerEpaisseur(z, nom, 0);
}

void SolutionExo429(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  EcrireSolution(c, "La médiatrice d'un segment est perpendiculaire à ce segment en son milieu.", 2.3);
  // The flag was set by PoserCalculsAnglesCh10 along with the answers, so the explanation matches
  // the case that was drawn.
  if (z->drapeaux[1]) {
    // Each text stops just before its number, which the helper appends with the result. For alpha
    // = 58: 90 - 58 = 32, then 90 - 32 = 58, then 180 - 58 = 122.
    EcrireCalculsAnglesCh10(c, 3.5,
                            {"a. Dans le triangle ADI rectangle en I, on a : $3ADI$N = 90° - $3DAI$N = 90° -",
                             "b. Dans le triangle DJO rectangle en J, on a : $3JOD$N = 90° - $3JDO$N = 90° -",
                             "c. L'angle $3DOI$N est plat, donc on a : $3JOI$N = 180° - $3JOD$N = 180° -"});
    return;
  }
  // Same chain for the obtuse case. For alpha = 118: 180 - 118 = 62, then 90 - 62 = 28, then 90 -
  // 28 = 62.
  EcrireCalculsAnglesCh10(c, 3.5,
                          {"a. L'angle $3CAD$N est plat, donc $3IAD$N = 180° - $3BAC$N = 180° -",
                           "b. Dans le triangle AID rectangle en I, on a : $3ADI$N = 90° - $3IAD$N = 90° -",
                           "c. Dans le triangle JOD rectangle en J, on a : $3JOI$N = 90° - $3JDO$N = 90° -"});
}

// 426 and 427 share a row, as do 429 and 430, so their statements test c.exercice to choose the
// variant.
const TexerciceChapitre lignes[] = {
    {426, 427, EnonceExo426, ValiderExo426},
    {428, 428, EnonceExo428, ValiderExo426},
    {429, 430, EnonceExo429, nullptr, SolutionExo429},
};

}  // namespace

const TgroupeExercices exercicesCercleCirconscritCh10 = lignes;
