// Chapitre 10, « Hauteurs d'un triangle » : l'orthocentre placé avec deux
// équerres (432 sans angle obtus, 433 avec), avec deux rapporteurs fixes en
// calculant des angles (434), et des calculs d'angles sur deux hauteurs (435,
// 436). Une construction juste complète la figure par ses hauteurs.
#include <cmath>
#include <string>

#include "chapters/ch10/exo5ch10.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/constructions.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

constexpr int coursHauteurs = 1102;
constexpr int coursOrthocentre = 1108;
constexpr int outilEquerre = 2;
constexpr int outilRapporteur = 8;

// Thickness 0 takes away the square drawn at a point. The names must already exist in the zone, so
// this call comes after the points are added.
void SansCarre(Tzone* z, std::initializer_list<const char*> noms) {
  for (const char* nom : noms) ChangerEpaisseur(z, nom, 0);
}

// Un sommet noir, l'étiquette à gauche, à droite ou au-dessus.
void Sommet(Tzone* z, const char* nom, double x, double y, double dx, double dy) {
  AjouterPoint(z, nom, clNoir, x, y, dx, dy);
}

// Sur le triangle ABC posé : ses côtés (droites grises cachées), ses hauteurs
// H1, H2, H3 cachées (H3 de la couleur donnée), l'orthocentre H0, les pieds
// I, J, K et leurs angles droits m1 à m3, cachés ; les sommets sans carré, le
// contour « p1 », le point H de l'élève et les aimants.
void AjouterHauteurs(Tzone* z, TCouleur couleurH3) {
  // The pair order fixes the names "(AB)", "(BC)" and "(AC)" that the perpendiculars and
  // intersections below refer to. Swapping a pair to "C", "A" would build "(CA)" and leave the
  // later calls pointing at a missing line.
  for (const auto& [a, b] : {std::pair{"A", "B"}, {"B", "C"}, {"A", "C"}}) {
    AjouterDroite(z, a, b, clArgent, styleTraitPlein, 1);
    CacherObjet(z, std::string("(") + a + b + ")");
  }
  AjouterPerpendiculaire(z, "H1", "A", "(BC)", clBleu, styleTraitPlein, 1);
  AjouterPerpendiculaire(z, "H2", "B", "(AC)", clBleu, styleTraitPlein, 1);
  AjouterPerpendiculaire(z, "H3", "C", "(AB)", couleurH3, styleTraitPlein, 1);
  // Two altitudes are enough to locate H0, since the three altitudes of a triangle meet at one
  // point. H0 is the reference that the checks measure the pupil's H against.
  AjouterIntersection(z, "H0", "H1", "H2", 0, 0, clNoir);
  AjouterIntersection(z, "I", "(BC)", "H1", 0, 0, clNoir);
  AjouterIntersection(z, "J", "(AC)", "H2", 0, 0, clNoir);
  AjouterIntersection(z, "K", "(AB)", "H3", 0, 0, clNoir);
  // The vertex of the right angle comes first here: m1 sits at the foot I, between the directions
  // of B and A. MesurerAngle differs, as it takes the vertex in the middle.
  AjouterAngleDroit(z, "m1", "I", "B", "A", 0.3, clBleu, 1);
  AjouterAngleDroit(z, "m2", "J", "A", "B", 0.3, clBleu, 1);
  AjouterAngleDroit(z, "m3", "K", "B", "C", 0.3, couleurH3, 1);
  // Hidden objects stay in the figure and can still be measured, which is how H0, I, J and K serve
  // the checks without giving the answer away. MontrerOrthocentre later reveals the altitudes and
  // right angles, but neither H0 nor the feet.
  CacherObjets(z, {"H1", "H2", "H3", "H0", "I", "J", "K", "m1", "m2", "m3"});
  ContourTriangleCh10(z);
  AjouterPointLibre(z, "H", couleurPointMobile, -3, 3.5);
  DefinirAimants(z, "A B C");
}

// Ce que partagent les constructions de l'orthocentre.
Tzone* PoserOrthocentre(TdonneesCommunes& c, const char* titre, int cours, int outil, double ligneConsigne,
                        double hauteurCadre) {
  DefinirExercice(c, titre, 1, 3, cours);
  PoserConstructionCh10(c, 31, hauteurCadre);
  EcrireEnonce(c, "Placer H orthocentre du triangle ABC.", ligneConsigne);
  // Both tool slots receive the same tool, so the pupil works with two set squares or two
  // protractors depending on the caller.
  ImposerDeuxOutils(c, outil, outil);
  // The zone can be null, so callers test it before adding anything to the figure.
  return c.zoneFigureEnonce;
}

// La figure complétée sur une construction juste.
void MontrerOrthocentre(Tzone* z) {
  // The pupil's H loses its square once accepted, so it looks like the other points of the
  // completed figure.
  ChangerEpaisseur(z, "H", 0);
  MontrerObjets(z, {"H1", "H2", "H3", "m1", "m2", "m3"});
}

// ---------------------------------------------------------------- 432, 433

struct TvarianteExo432 {
  // One row per variant of the same exercise. The arrays a, b and c hold the x then y of the
  // vertices A, B and C.
  const char* titre;
  int cours;
  double a[2], b[2], c[2];
};

constexpr TvarianteExo432 exo432 = {"Construire l'orthocentre (triangle sans angle obtus)",
                                    coursHauteurs,
                                    {-3.5, -3.8},
                                    {3.5, -3.8},
                                    {-0.5, 4.2}};
constexpr TvarianteExo432 exo433 = {"Construire l'orthocentre (triangle avec un angle obtus)",
                                    coursOrthocentre,
                                    {-2.7, -1.8},
                                    {2.2, -1.8},
                                    {4, 4}};

// Serves both 432 and 433; the exercise number alone selects the row of coordinates, the title and
// the lesson.
void EnonceExo432(TdonneesCommunes& c) {
  const bool aigu = c.exercice == 432;
  const TvarianteExo432& v = aigu ? exo432 : exo433;
  Tzone* z = PoserOrthocentre(c, v.titre, v.cours, outilEquerre, 2, 2.5);
  if (!z) return;
  // Flag 4 remembers which variant was drawn. ValiderExo432 reads it to decide whether the side
  // lines have to be shown.
  z->drapeaux[4] = aigu;
  Sommet(z, "A", v.a[0], v.a[1], -1.3, 0.1);
  Sommet(z, "B", v.b[0], v.b[1], 0.3, 0.1);
  Sommet(z, "C", v.c[0], v.c[1], aigu ? -0.4 : 0.3, -1.2);
  AjouterHauteurs(z, clBleu);
}

// Accepts H within 0.15 of the hidden H0, then completes the figure. Otherwise it measures the
// angles at the three feet to tell the pupil which perpendicular is wrong.
void ValiderExo432(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  z->drapeaux[5] = DistancePoints(z, "H", "H0") < 0.15;
  if (z->drapeaux[5]) {
    AccepterReponse(c);
    c.texteSolution = "L'orthocentre est à l'intersection des trois hauteurs.";
    MontrerOrthocentre(z);
    // Triangle obtus : des pieds tombent hors des côtés, sur leurs droites.
    if (!z->drapeaux[4]) MontrerObjets(z, {"(AB)", "(BC)"});
    return;
  }
  // La tolérance se resserre jusqu'à ce qu'un angle au moins soit pris en
  // défaut : un point faux reçoit toujours une explication.
  const struct {
    // Each row tests one altitude. H is on the altitude from A exactly when the angle H-I-B, with
    // its vertex at the foot I, is 90°; J and K do the same for the altitudes from B and C.
    const char* pied;
    const char* sommet;
    const char* ligne;
  } angles[] = {{"I", "B", "Les droites (AH) et (BC) doivent être perpendiculaires."},
                {"J", "C", "Les droites (BH) et (AC) doivent être perpendiculaires."},
                {"K", "A", "Les droites (CH) et (AB) doivent être perpendiculaires."}};
  // All three start true so that the loop runs at least once.
  bool droits[3] = {true, true, true};
  // The tolerance goes 3.0°, 2.8°, 2.6° and so on. With deviations of 1.1°, 0.5° and 0.9°, all
  // three pass down to 1.2°, then at 1.0° only the first fails and only (AH) is blamed. The loop
  // must end: at step 16 the tolerance is 0, and the strict comparison can no longer hold.
  for (int pas = 1; droits[0] && droits[1] && droits[2]; ++pas) {
    const double t = 3.2 - 0.2 * pas;
    z->reels[1] = t;
    for (int k = 0; k < 3; ++k)
      droits[k] = std::fabs(MesurerAngle(z, "H", angles[k].pied, angles[k].sommet) - 90) < t;
  }
  // Each result travels with its own sentence, so the order of the rows in angles must match the
  // order used here.
  JugerConditions(c, {{droits[0], angles[0].ligne}, {droits[1], angles[1].ligne}, {droits[2], angles[2].ligne}});
}

// ---------------------------------------------------------------- 434

void EnonceExo434(TdonneesCommunes& c) {
  // The base [AB] is fixed and C comes from two drawn angles. The pupil must work out the angles
  // HAB and HBA, then mark them with the two protractors.
  Tzone* z = PoserOrthocentre(c, "Construire l'orthocentre en utilisant des angles", coursHauteurs,
                              outilRapporteur, 3.5, 4);
  if (!z) return;
  EcrireRemarqueHasard(c, 9);
  Sommet(z, "A", -3.5, -3.8, -1.3, 0.1);
  Sommet(z, "B", 3.5, -3.8, 0.3, 0.1);
  // Un triangle sans angle obtus, pas isocèle en C.
  int u = 0, w = 0;
  // Both angles are even, from 26 to 64 if Hasard(20) gives 0 to 19. An even sum that is not below
  // 99 is at least 100, so the angle at C is at most 80°. For example 50 and 48 are redrawn, being
  // too close, while 54 and 46 are kept and give 80° at C.
  do {
    u = 2 * Hasard(20) + 26;
    w = 2 * Hasard(20) + 26;
  } while (u + w < 99 || std::abs(u - w) < 4);
  // Slots 1 and 2 hold the angles at A and B, slots 3 and 4 their complements. The complements
  // cross over: HAB equals 90° minus the angle at B, so it is in slot 4, and HBA is in slot 3.
  // With 54 and 46, HAB = 44° and HBA = 36°.
  z->valeurs[1] = u;
  z->valeurs[2] = w;
  z->valeurs[3] = 90 - u;
  z->valeurs[4] = 90 - w;
  EcrireEnonce(c, "$3CAB$1 = " + TexteValeur(z, 1) + "°  et  $3CBA$1 = " + TexteValeur(z, 2) + "°.", 2.5);
  // B turned about A by u gives the direction of (AC), and A turned about B by -w gives that of
  // (BC). The opposite signs send both directions to the same side of [AB], so the two lines cross
  // at C.
  AjouterRotation(z, "B1", "A", "B", u, 0, 0, clNoir);
  AjouterRotation(z, "A1", "B", "A", -w, 0, 0, clNoir);
  AjouterDroite(z, "A", "B1", clArgent, styleTraitPlein, 1);
  AjouterDroite(z, "B", "A1", clArgent, styleTraitPlein, 1);
  CacherObjets(z, {"B1", "A1", "(AB1)", "(BA1)"});
  AjouterIntersection(z, "C", "(AB1)", "(BA1)", -0.4, -1.2, clNoir);
  // C must exist before this call, because the side lines and altitudes are built from it. The
  // third altitude is paler, as the calculation only uses those from A and B.
  AjouterHauteurs(z, couleurGrisClair);
  // Protractor 1 is centred on A and turned towards B, protractor 2 the reverse. Both are locked,
  // so only H can be moved. Their radius of 7.3 slightly exceeds AB, which is 7.
  for (int k = 1; k <= 2; ++k) {
    PlacerOutil(z, k, k == 1 ? "A" : "B", k == 1 ? "B" : "A");
    z->outils[k].positionFixe = true;
    z->outils[k].orientationFixe = true;
    z->outils[k].rayon = 7.3;
  }
}

// Juste : H sur l'orthocentre, ou les deux angles calculés respectés.
bool OrthocentreJusteParAngles(Tzone* z) {
  // The three flags are computed in full before the decision, because ValiderExo434 reads flags 1
  // and 2 to choose its messages. If HAB should be 44°, a measure of 45.2° passes and 45.6° does
  // not.
  z->drapeaux[5] = DistancePoints(z, "H", "H0") < 0.15;
  z->drapeaux[1] = std::fabs(MesurerAngle(z, "H", "A", "B") - z->valeurs[4]) < 1.5;
  z->drapeaux[2] = std::fabs(MesurerAngle(z, "H", "B", "A") - z->valeurs[3]) < 1.5;
  return z->drapeaux[5] || (z->drapeaux[1] && z->drapeaux[2]);
}

// Two routes lead to acceptance: H close to the orthocentre, or both angles within 1.5°. When both
// fail, at least one angle flag is false, so the general advice is followed by at least one
// precise message.
void ValiderExo434(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  if (OrthocentreJusteParAngles(z)) {
    AccepterReponse(c);
    MontrerOrthocentre(z);
    MontrerObjets(z, {"I", "J"});
    return;
  }
  AjouterLigneSolution(c, "Il faut utiliser des angles aigus complémentaires dans des triangles rectangles.");
  if (!z->drapeaux[1]) AjouterLigneSolution(c, "L'angle $3HAB$1 à calculer n'est pas bien respecté.");
  if (!z->drapeaux[2]) AjouterLigneSolution(c, "L'angle $3HBA$1 à calculer n'est pas bien respecté.");
  AfficherFaux(c);
}

// Rebuilds the two subtractions from the stored values, so the text matches the draw. With 54 and
// 46 it gives 90 - 46 = 44 for IAB and 90 - 54 = 36 for JBA.
void SolutionExo434(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  EcrireLignesSolution(c, {{2.5, "Dans le triangle ABI rectangle en I : $3IAB$1 = 90° - " + TexteValeur(z, 2) +
                                     "° = " + TexteValeur(z, 4) + "°."},
                           {4, "Dans le triangle ABJ rectangle en J : $3JBA$1 = 90° - " + TexteValeur(z, 1) +
                                   "° = " + TexteValeur(z, 3) + "°."},
                           {5.5, "L'orthocentre est bien placé."}});
}

// ---------------------------------------------------------------- 435, 436

void EnonceExo435(TdonneesCommunes& c) {
  // 435 draws an angle at A from 55° and 436 from 110°, so the obtuse angle is at A here, not at B
  // as in 433. For 60° the answers are 30°, 60° and 120°; for 110° they are 70°, 20° and 70°.
  const bool aigu = c.exercice == 435;
  const int alpha = Hasard(10) + (aigu ? 55 : 110);
  PoserCalculsAnglesCh10(c,
                         aigu ? "Orthocentre et calculs d'angles (triangle sans angle obtus)"
                              : "Orthocentre et calculs d'angles (triangle avec un angle obtus)",
                         coursHauteurs, 35, 6, aigu, alpha);
  EcrireLignesEnonce(c, {{2, "H est l'orthocentre du triangle ABC."},
                         {3, "[BI] et [CJ] sont deux hauteurs."},
                         {4, "Déterminer les mesures des angles suivants :"},
                         {5.5, aigu ? "a. $3ACJ$N     b. $3CHI$N     c. $3BHC$N"
                                    : "a. $3CAJ$N     b. $3ACJ$N     c. $3BHC$N"}});
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  if (aigu) {
    Sommet(z, "A", -4, -4, -1.3, 0.1);
    Sommet(z, "B", 4, -4, 0.3, 0.1);
  } else {
    Sommet(z, "A", 0, 0, 0.1, 0.1);
    Sommet(z, "B", 4, 0, 0.3, 0.1);
  }
  AjouterTriangleDecaleCh10(z, alpha, 1.15, aigu ? 0.3 : -0.4, -1.2);
  AjouterDroite(z, "A", "B", clArgent, styleTraitPlein, 1);
  AjouterDroite(z, "A", "C", clArgent, styleTraitPlein, 1);
  AjouterPerpendiculaire(z, "H1", "B", "(AC)", clBleu, styleTraitPlein, 1);
  AjouterPerpendiculaire(z, "H2", "C", "(AB)", clBleu, styleTraitPlein, 1);
  CacherObjets(z, {"(AB)", "(AC)", "H1", "H2"});
  // H is computed from the altitudes in this exercise; the pupil cannot move it.
  AjouterIntersection(z, "H", "H1", "H2", aigu ? 0.3 : -1.3, aigu ? -0.6 : 0.1, clNoir);
  AjouterCodageAngle(z, "m3", "A", "B", "C", 0.6, clNoir, codageAngleArc);
  AjouterMesureAngle(z, "m4", "A", "B", "C2", 0, aigu ? 1.2 : 1.3, aigu ? -1.2 : -1.5, clNoir);
  AjouterIntersection(z, "I", "(AC)", "H1", aigu ? -1.3 : -1.3, aigu ? -1 : -1.2, clNoir);
  AjouterIntersection(z, "J", "(AB)", "H2", aigu ? 0 : -0.4, 0.1, clNoir);
  AjouterSegment(z, "B", "I", clBleu);
  AjouterSegment(z, "C", "J", clBleu);
  // With an obtuse angle at A, the feet lie beyond A on the extended sides and H is outside the
  // triangle. These extensions are prepared but hidden, and SolutionExo435 reveals them.
  if (!aigu) {
    AjouterSegment(z, "I", "H", clGris);
    AjouterSegment(z, "J", "H", clGris);
    AjouterDemiDroite(z, "A", "J", couleurGrisClair, styleTraitPlein, 1);
    AjouterDemiDroite(z, "A", "I", couleurGrisClair, styleTraitPlein, 1);
    CacherObjets(z, {"[IH]", "[JH]", "[AJ)", "[AI)"});
  }
  AjouterAngleDroit(z, "m1", "I", "A", "B", 0.3, clBleu, 1);
  AjouterAngleDroit(z, "m2", "J", "B", "C", 0.3, clBleu, 1);
  SansCarre(z, {"I", "J", "A", "B", "C", "H"});
}

void SolutionExo435(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // The acute case must return before the call that shows the extensions, since EnonceExo435
  // creates those objects only for the obtuse case.
  if (z->drapeaux[1]) {
    EcrireCalculsAnglesCh10(c, 2.5,
                            {"a. Dans le triangle ACJ rectangle en J, on a : $3ACJ$N = 90° - $3CAJ$N = 90° -",
                             "b. Dans le triangle CIH rectangle en I, on a : $3IHC$N = 90° - $3ICH$N = 90° -",
                             "c. L'angle $3BHI$N est plat, donc on a : $3BHC$N = 180° - $3IHC$N = 180° -"});
    return;
  }
  MontrerObjets(z, {"[IH]", "[JH]", "[AJ)", "[AI)"});
  // The lines are chained: the angle found in a is used in b or c. Each one stops at the minus
  // sign, so the order of the lines must stay in step with the values EcrireCalculsAnglesCh10
  // works with.
  EcrireCalculsAnglesCh10(c, 2.5,
                          {"a. L'angle $3BAJ$N est plat, donc $3CAJ$N = 180° - $3BAC$N = 180° -",
                           "b. Dans le triangle CJA rectangle en J, on a : $3ACJ$N = 90° - $3CAJ$N = 90° -",
                           "c. Dans le triangle CHI rectangle en I, on a : $3BHC$N = 90° - $3ACJ$N = 90° -"});
}

// Each row gives the first and last exercise number it covers, then its functions. 435 and 436
// have no checking function of their own, and the first row leaves out the solution.
const TexerciceChapitre lignes[] = {
    {432, 433, EnonceExo432, ValiderExo432},
    {434, 434, EnonceExo434, ValiderExo434, SolutionExo434},
    {435, 436, EnonceExo435, nullptr, SolutionExo435},
};

}  // namespace

const TgroupeExercices exercicesHauteursCh10 = lignes;
