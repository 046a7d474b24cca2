// Chapitre 10, « Revoir les acquis » : les constructions dont les triangles
// ont besoin. Une perpendiculaire à l'équerre (390), une médiatrice à
// l'équerre graduée (391) puis aux deux compas (392), les deux propriétés de
// la médiatrice (393), un point d'un segment placé par une proportion (394),
// un point à des distances données de deux points (395). Après un deuxième
// essai faux, 390, 391, 392 et 395 posent les instruments sur les points donnés.
#include <cmath>
#include <string>

#include "chapters/ch10/exo5ch10.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {


// Un point que l'élève glisse sur les nœuds d'un pas donné du carré [-4,8 ; 4,8].
void AjouterPointReseau(Tzone* z, const std::string& nom, double x, double y, double pas) {
  // With a step of 0.2 the nodes are the multiples of 0.2, so a target meant to be hit exactly
  // must be one too, such as H0 at (-2, 0) or E0 at (-1.4, 1).
  AjouterPointGrille(z, nom, couleurPointMobile, x, y, -4.8, 4.8, pas, -4.8, 4.8, pas, 0.3, 0.1);
}

// L'aide des essais de plus : l'instrument 1 sur A tourné vers B (et le 2 sur
// B tourné vers A quand il y en a deux).
void PoserOutilsSurAB(TdonneesCommunes& c, int nbOutils) {
  // Called from the checks once an answer is wrong: the first failure gives no help, the following
  // ones do.
  if (c.essai <= 1) return;
  PlacerOutil(c.zoneFigureEnonce, 1, "A", "B");
  if (nbOutils > 1) PlacerOutil(c.zoneFigureEnonce, 2, "B", "A");
}

// ---------------------------------------------------------------- 390

void EnonceExo390(TdonneesCommunes& c) {
  DefinirExercice(c, "Tracer une perpendiculaire à une droite", 2, 2);
  PoserConstructionCh10(c, 33, 4.5);
  EcrireLignesEnonce(c, {{2, "Utiliser $LPoutils;l'équerre; pour placer le point H à"},
                         {3, "l'intersection de la droite (AB) et de la"},
                         {4, "perpendiculaire à (AB) passant par C."}});
  ImposerOutil(c, typeOutilEquerre);
  Tzone* z = c.zoneFigureEnonce;
  const bool premiere = RangQuestion(c, 2) == 0;
  AjouterPoint(z, "C", clNoir, 0, -4, 0.3, 0.1);
  // The foot of the perpendicular is chosen first, on a node of H's grid, and A and B are deduced
  // from it.
  AjouterPointCache(z, "H0", premiere ? -2 : 2, 0);
  // A quarter turn of C about H0 gives a direction perpendicular to (H0C). A and B are placed on
  // it, so H0 is the foot of the perpendicular from C whatever their ratios. In the first question
  // C1 = (2, 2), B is the same point and A = (-4, -1).
  AjouterRotation(z, "C1", "H0", "C", 90, 0, 0, clNoir);
  CacherObjet(z, "C1");
  AjouterPointSurDroite(z, "B", "H0", "C1", premiere ? 1 : 0.5, 0.3, -1.2, clNoir);
  AjouterPointSurDroite(z, "A", "H0", "C1", premiere ? -0.5 : -1.2, -1.3, -1.2, clNoir);
  AjouterPointReseau(z, "H", 0, 0, 0.2);
  DefinirAimants(z, "A B C");
  c.texteSolution = "H est bien à l'intersection demandée.";
}

void ValiderExo390(TdonneesCommunes& c) {
  // H moves by steps of 0.2 and H0 is on a node, so coincidence can be required; 391, with its
  // step of 0.01, accepts a close point instead.
  if (PointsConfondus(c.zoneFigureEnonce, "H", "H0")) return AccepterReponse(c);
  EcrireSolution(c, "Le point H n'est pas bien placé.", 2.5);
  PoserOutilsSurAB(c, 1);
  AfficherFaux(c);
}

// ---------------------------------------------------------------- 391

void EnonceExo391(TdonneesCommunes& c) {
  DefinirExercice(c, "Tracer une médiatrice avec une équerre graduée", 2, 2);
  PoserConstructionCh10(c, 23.5, 4.5);
  EcrireLignesEnonce(c, {{2, "Utiliser $LPoutils;l'équerre; pour placer"},
                         {3, "le point E de la droite verte"},
                         {4, "sur la médiatrice de [AB]."}});
  ImposerOutil(c, typeOutilEquerreGraduee);
  Tzone* z = c.zoneFigureEnonce;
  // H0 milieu de [AB], (H0E0) sa médiatrice ; la droite verte est la verticale de E0.
  const bool premiere = RangQuestion(c, 2) == 0;
  const double xe = 2.4, ye = premiere ? 3.2 : -1.6;
  AjouterPointCache(z, "H0", premiere ? -1 : -2, 0);
  AjouterPointCache(z, "E0", xe, ye);
  // E1 gives the direction perpendicular to (H0E0), on which A and B will lie on either side of
  // H0. (H0E0) is thus their perpendicular bisector by construction.
  AjouterRotation(z, "E1", "H0", "E0", 90, 0, 0, clNoir);
  CacherObjet(z, "E1");
  // The two names swap places between the questions: the point placed by ratio is B, then A, and
  // the other is its image through H0. In the first question B = (-2.6, 1.7) and A = (0.6, -1.7).
  const char* pose = premiere ? "B" : "A";
  const char* image = premiere ? "A" : "B";
  AjouterPointSurDroite(z, pose, "H0", "E1", premiere ? 0.5 : 0.7, -1.3, -1.2, clNoir);
  AjouterSymetriqueCentral(z, image, "H0", pose, 0.3, 0.1, clNoir);
  AjouterPointCache(z, "E2", xe, ye + 1);
  AjouterDroite(z, "E2", "E0", clLime, styleTraitPlein, 1);
  // Equal bounds in x keep E on the green vertical, where only the ordinate changes, starting from
  // -4.
  AjouterPointGrille(z, "E", couleurPointMobile, xe, -4, xe, xe, 0.01, -4.8, 4.8, 0.01, 0.3, 0.1);
  DefinirAimants(z, "A B");
  c.texteSolution = "E est bien sur la médiatrice de [AB].";
}

void ValiderExo391(TdonneesCommunes& c) {
  // The bisector cuts the green line at E0 alone, so being close to E0 amounts to being on the
  // bisector.
  if (PointsProches(c.zoneFigureEnonce, "E", "E0")) return AccepterReponse(c);
  EcrireSolution(c, "Le point E n'est pas sur la médiatrice de [AB].", 2.5);
  PoserOutilsSurAB(c, 1);
  AfficherFaux(c);
}

// ---------------------------------------------------------------- 392

// Le segment [AB] de la question : B = (-p, -q), A = (p, q - 2,8).
void PlacerSegmentExo392(Tzone* z, double p, double q) {
  // The ordinates add up to -2.8, so the middle of [AB] is always (0, -1.4). With p = -3 and q =
  // 1, B = (3, -1) and A = (-3, -1.8): a negative p puts B on the right.
  AjouterPoint(z, "B", clNoir, -p, -q, 0.3, 0.1);
  AjouterPoint(z, "A", clNoir, p, q - 2.8, -1.3, 0.1);
  AjouterSegment(z, "A", "B", clNoir);
}

void EnonceExo392(TdonneesCommunes& c) {
  DefinirExercice(c, "Construire une médiatrice à la règle et au compas", 3, 3);
  PoserConstructionCh10(c, 45, 3.5);
  EcrireLignesEnonce(c, {{2, "Les compas gardent automatiquement la même ouverture."},
                         {3, "Placer la droite verte médiatrice du segment [AB]."}});
  ImposerDeuxOutils(c, typeOutilCompas, typeOutilCompas);
  Tzone* z = c.zoneFigureEnonce;
  z->rayonsLies = true;
  // C and D only serve to steer the green line, which passes through both.
  AjouterPointLibre(z, "C", couleurPointMobile, 2.5, 3.5);
  AjouterPointLibre(z, "D", couleurPointMobile, 3.5, 3.5);
  ChangerEtiquette(z, "C", "");
  ChangerEtiquette(z, "D", "");
  AjouterDroite(z, "C", "D", clLime, styleTraitPlein, 1);
  static constexpr double segments[3][2] = {{-3, 1}, {-2.5, 0.5}, {-3, 1.5}};
  const int k = RangQuestion(c, 3);
  PlacerSegmentExo392(z, segments[k][0], segments[k][1]);
  // Les compas de la dernière réussite reviennent.
  if (k > 0) RestaurerOutils(c);
  // Les sommets des deux triangles équilatéraux sur [AB] : sur sa médiatrice.
  AjouterRotation(z, "M", "A", "B", 60, 0, 0, clNoir);
  // M and N come from turns of 60° in the same sense about opposite ends, so they fall on opposite
  // sides of [AB]. Two distinct points of the bisector are enough to determine it.
  AjouterRotation(z, "N", "B", "A", 60, 0, 0, clNoir);
  CacherObjet(z, "M");
  CacherObjet(z, "N");
  DefinirAimants(z, "A B");
  c.texteSolution = "La droite verte est bien la médiatrice du segment [AB].";
}

void ValiderExo392(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // Tested first, because two merged points give no line from which distances could be measured.
  if (ObjetIndefini(z, "(CD)") || PointsConfondus(z, "C", "D")) {
    AjouterLigneSolution(c, "la droite verte n'est pas définie");
    return AfficherFaux(c);
  }
  // Both distances are needed: a line through M alone could have any slope. In the first question
  // M and N are about 10.5 apart, so 0.15 at each leaves very little tilt.
  if (EcartPointDroite(z, "M", "C", "D") < 0.15 && EcartPointDroite(z, "N", "C", "D") < 0.15) {
    // Saved only after a success, so that the next question can bring the compasses back as they
    // were.
    SauverOutils(c);
    return AccepterReponse(c);
  }
  EcrireSolution(c, "La droite est mal placée. Revoir la méthode dans le cours.", 2.5);
  PoserOutilsSurAB(c, 2);
  AfficherFaux(c);
}

// ---------------------------------------------------------------- 393

void EnonceExo393(TdonneesCommunes& c) {
  DefinirExercice(c, "Utiliser les propriétés de la médiatrice", 2, 3);
  const bool premiere = RangQuestion(c, 2) == 0;
  // Only the wording, the frame and the instrument change between the two questions; the figure
  // and the expected point are the same.
  PoserConstructionCh10(c, premiere ? 25.5 : 30.7, premiere ? 5.5 : 3.5);
  if (premiere)
    EcrireLignesEnonce(c, {{2, "I est le milieu du segment [AB]"},
                           {3, "E est un point du cercle de"},
                           {4, "centre A et de rayon 5 cm."},
                           {5, "Placer E à 5 cm de B."}});
  else
    EcrireLignesEnonce(c, {{2, "E est un point d'un cercle de centre A."}, {3, "Placer E sur la médiatrice de [AB]."}});
  Tzone* z = c.zoneFigureEnonce;
  AjouterPoint(z, "A", clNoir, -3, 3, -1.3, -1.2);
  AjouterPoint(z, "B", clNoir, -1, -3, -1.3, 0.1);
  AjouterMilieu(z, "I", "A", "B", -1.3, -0.5, clNoir);
  // A0 is 5 to the right of A: it sets the radius of the circle and the origin of E's angles.
  AjouterPointCache(z, "A0", 2, 3);
  AjouterCercle(z, "C1", "A", "A0", clNoir, styleTraitPlein, 1);
  AjouterDroite(z, "A", "B", clLime, styleTraitPlein, 1);
  AjouterPerpendiculaire(z, "D1", "I", "(AB)", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "D1");
  // E0 is on the circle and on the perpendicular at the middle of [AB], hence EA = EB = 5.
  AjouterIntersectionDroiteCercle(z, "E0", "D1", "C1", 0, 0, clNoir);
  CacherObjet(z, "E0");
  // The bisector cuts the circle at about -20.8° and -122.3° as seen from A. E's travel, from
  // -112° to 23°, leaves only the first within reach, so a single target is enough.
  AjouterPointTournant(z, "E", "A", "A0", -112, 23, 0.01, -90, 0.3, 0.1, couleurPointMobile);
  if (premiere) {
    ImposerOutil(c, typeOutilEquerre);
    z->outils[1].positionPerpendiculaire = 0.8;
    z->outils[1].x = 3;
    AjouterCodageSegment(z, "m1", "A", "I", 0.3, clNoir, 2);
    AjouterCodageSegment(z, "m2", "I", "B", 0.3, clNoir, 2);
    DefinirAimants(z, "A B I");
  } else {
    ImposerOutil(c, typeOutilCompas);
    CacherObjet(z, "I");
    DefinirAimants(z, "A B");
  }
}

void ValiderExo393(TdonneesCommunes& c) {
  if (PointsProches(c.zoneFigureEnonce, "E", "E0")) return AccepterReponse(c);
  // The message follows the same reasoning as the question: from the bisector to the distances in
  // the first, the other way round in the second.
  if (RangQuestion(c, 2) == 0)
    EcrireLignesSolution(c, {{2.5, "E n'est pas placé sur la médiatrice du segment [AB]."},
                             {4, "Donc il n'est pas équidistant de A et B."}});
  else
    EcrireLignesSolution(c, {{2.5, "E n'est pas équidistant de A et B."},
                             {4, "Donc il n'est pas sur la médiatrice du segment [AB]."}});
  AfficherFaux(c);
}

void SolutionExo393(TdonneesCommunes& c) {
  if (RangQuestion(c, 2) == 0)
    EcrireLignesSolution(c, {{2.5, "E a été placé sur la médiatrice du segment [AB]."},
                             {4, "Il est donc équidistant de A et B : EA = EB = 5 cm."}});
  else
    EcrireLignesSolution(c, {{2.5, "E a été placé à égale distance de A et B."},
                             {4, "Il est donc sur la médiatrice de [AB]."}});
}

// ---------------------------------------------------------------- 394

struct Tproportion {
  const char* consigne;
  // Always measured from A, even when the wording starts from B: BM = 5/7 BA is stored as 1 - 5/7
  // = 2/7, that is AM = 2 for AB = 7. The 2.0 avoids an integer division that would give 0.
  double rapport;  // AM / AB
  double longueur;  // AB
};
const Tproportion proportions[] = {
    {"Placer M de façon que : AM = $F3;4; AB .", 0.75, 6.4},
    {"Placer M de façon que : BM = $F5;7; BA .", 2.0 / 7, 7},
    {"Placer M de façon que : AM = $F2;3; AB .", 2.0 / 3, 6.6},
};

void EnonceExo394(TdonneesCommunes& c) {
  DefinirExercice(c, "Placer un point sur un segment avec une proportion", 3, 1);
  PoserConstructionCh10(c, 39.5, 4.2);
  const Tproportion& p = LigneDeTable(proportions, c.question);
  EcrireLignesEnonce(c, {{2, "Le point M peut se déplacer sur le segment [AB]."}, {3.5, p.consigne}});
  ImposerOutil(c, typeOutilRegleGraduee);
  Tzone* z = c.zoneFigureEnonce;
  // Kept in the zone for ValiderExo394, which multiplies the two to get the expected length: 0.75
  // * 6.4 = 4.8.
  z->reels[1] = p.rapport;
  z->reels[2] = p.longueur;
  const double d = p.longueur / 2;
  AjouterPoint(z, "A", clNoir, -d, 0, -0.5, -1.2);
  AjouterPoint(z, "B", clNoir, d, 0, -0.5, -1.2);
  AjouterSegment(z, "A", "B", clNoir);
  // M starts at 0.35 of [AB] from A, which is none of the three answers. In the second question AM
  // is then 2.45 for 2 expected, beyond the tolerance of 0.12.
  AjouterPointGrille(z, "M", couleurPointMobile, -0.15 * p.longueur, 0, -d, d, 0.001, 0, 0, 0.001, -0.5, 0.3);
  DefinirAimants(z, "A B");
}

void ValiderExo394(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  VerifierConditionsCh10(
      c, {{LongueurVautCh10(z, "A", "M", z->reels[1] * z->reels[2], 0.12), "Le point M n'est pas bien placé à l'endroit demandé."}},
      "Le point M est bien placé à l'endroit demandé.");
}

// ---------------------------------------------------------------- 395

// La seconde ligne de la question : le second cercle.
const char* SecondCercleExo395(const TdonneesCommunes& c) {
  // Shared by the wrong-answer message and the solution, as the end of a sentence that both begin
  // with the circle of centre A.
  return RangQuestion(c, 2) == 0 ? "et de rayon 5 et du cercle de centre B passant par A."
                                 : "et de rayon 7 et du cercle de centre B et de rayon 6.";
}

void EnonceExo395(TdonneesCommunes& c) {
  DefinirExercice(c, "Connaître la définition d'un cercle", 2, 3);
  PoserConstructionCh10(c, 32, 5.5);
  const bool premiere = RangQuestion(c, 2) == 0;
  EcrireLignesEnonce(c, {{2, "Utiliser $LPoutils;les compas gradués; pour placer"},
                         {3, "le point E à l'intersection du cercle de"},
                         {4, premiere ? "centre A et de rayon 5 et du cercle de" : "centre A et de rayon 7 et du cercle de"},
                         {5, premiere ? "centre B passant par A." : "centre B et de rayon 6."},
                         {9, "Les graduations foncées donnent l'unité de longueur."}});
  // In the first question the second circle is defined by passing through A, so its compass needs
  // no graduations.
  ImposerDeuxOutils(c, typeOutilCompasGradue, premiere ? typeOutilCompas : typeOutilCompasGradue);
  Tzone* z = c.zoneFigureEnonce;
  z->outils[1].angle = 90;
  z->outils[2].angle = 90;
  // E0 sur les nœuds du réseau de E, A et B sur l'horizontale y = -3,6.
  const double xe = premiere ? -1.4 : 0.6, ye = premiere ? 1 : 2, h = ye + 3.6;
  AjouterPointCache(z, "E0", xe, ye);
  // By Pythagoras, with h the height of E0 above the line y = -3.6: the first question gives √(25
  // - 4.6²) ≈ 1.96 and A near x = -3.36, the second √(49 - 5.6²) = 4.2 and A at x = -3.6. The
  // height must stay below both radii, or the root has no real value.
  AjouterPoint(z, "A", clNoir, xe - std::sqrt((premiere ? 25 : 49) - h * h), -3.6, -0.5, 0.1);
  if (premiere) {
    // B sur (AH0), à égale distance de A et de E0.
    AjouterPointCache(z, "H0", xe, -3.6);
    // Any point of this bisector is as far from A as from E0, so the circle of centre B passing
    // through A also passes through E0. B comes out near x = 3.02.
    AjouterMediatrice(z, "D1", "A", "E0", clNoir, styleTraitPlein, 1);
    AjouterDroite(z, "A", "H0", clNoir, styleTraitPlein, 1);
    CacherObjet(z, "D1");
    CacherObjet(z, "(AH0)");
    AjouterIntersection(z, "B", "D1", "(AH0)", -0.5, 0.1, clNoir);
  } else {
    AjouterPoint(z, "B", clNoir, xe + std::sqrt(36 - h * h), -3.6, -0.5, 0.1);
  }
  AjouterPointReseau(z, "E", -4, 3.5, 0.2);
  DefinirAimants(z, "A B");
}

void ValiderExo395(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // The two circles also meet at the mirror image of E0 below (AB), at y = -8.2 or -9.2. E cannot
  // go below -4.8, so E0 is the only answer.
  if (PointsProches(z, "E", "E0")) return AccepterReponse(c);
  EcrireLignesSolution(c, {{2.5, "Le point E n'est pas à l'intersection du cercle de centre A"},
                           {3.5, SecondCercleExo395(c)}});
  if (c.essai > 1) {
    PoserOutilsSurAB(c, 2);
    // Set after PoserOutilsSurAB, which turns each compass towards the other point and would
    // otherwise undo this angle.
    z->outils[1].angle = 90;
    z->outils[2].angle = 90;
  }
  // A third failure goes further than the placing: the openings are measured on E0, giving 5 and
  // about 6.38 in the first question, 7 and 6 in the second.
  if (c.essai > 2) {
    // Les compas ouverts aux bons rayons.
    z->outils[1].rayon = DistancePoints(z, "A", "E0");
    z->outils[2].rayon = DistancePoints(z, "B", "E0");
  }
  AfficherFaux(c);
}

void SolutionExo395(TdonneesCommunes& c) {
  EcrireLignesSolution(c, {{2.5, "Le point E est bien  à l'intersection du cercle de centre A"},
                           {3.5, SecondCercleExo395(c)}});
}

// 390, 391 and 392 have no solution routine: their statement fills texteSolution instead. 394
// passes its success sentence to VerifierConditionsCh10.
const TexerciceChapitre lignes[] = {
    {390, 390, EnonceExo390, ValiderExo390},
    {391, 391, EnonceExo391, ValiderExo391},
    {392, 392, EnonceExo392, ValiderExo392},
    {393, 393, EnonceExo393, ValiderExo393, SolutionExo393},
    {394, 394, EnonceExo394, ValiderExo394},
    {395, 395, EnonceExo395, ValiderExo395, SolutionExo395},
};

}  // namespace

const TgroupeExercices exercicesAcquisCh10 = lignes;
