// Chapitre 10, « Problèmes » : les trois centres d'un triangle placés à
// l'équerre, alignés sur une même droite (443), et une histoire d'angles dans
// un triangle inscrit dans un cercle, en trois questions qui relisent les
// angles tirés à la première (444).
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
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

constexpr int outilEquerre = 2;

// ---------------------------------------------------------------- 443

void EnonceExo443(TdonneesCommunes& c) {
  DefinirExercice(c, "Les 3 centres dans un même triangle", 1, 6);
  PoserConstructionCh10(c, 43, 5.5);
  EcrireLignesEnonce(c, {{2, "I est le milieu de [AB]. J est le milieu de [AC]."},
                         {3, "Placer O centre du cercle circonscrit au triangle ABC."},
                         {4, "Placer H orthocentre du triangle ABC."},
                         {5, "Placer G centre de gravité du triangle ABC."}});
  ImposerOutil(c, outilEquerre);
  EcrireRemarqueHasard(c, 9);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // C jamais près de la médiatrice de [AB] : le triangle n'est pas presque
  // isocèle en C et les trois centres restent distincts.
  double x = 0;
  // The draw gives -2.5 to 2.4 in steps of 0.1, and values from -1 to 1 are drawn again. Since A
  // and B stand at x = -3.5 and 3.5, the perpendicular bisector of [AB] is the line x = 0.
  do x = (Hasard(50) - 25) / 10.0;
  while (std::fabs(x) <= 1);
  const double y = Hasard(10) / 10.0 + 3.2;
  z->reels[1] = x;
  z->reels[2] = y;
  AjouterPoint(z, "A", clNoir, -3.5, -4, -1.3, 0.1);
  AjouterPoint(z, "B", clNoir, 3.5, -4, 0.3, 0.1);
  AjouterPoint(z, "C", clNoir, x, y, -0.4, -1.2);
  AjouterMilieu(z, "I", "A", "B", -0.3, 0.1, clNoir);
  AjouterMilieu(z, "J", "A", "C", -1.3, -0.6, clNoir);
  // Lines are named after their points, "(AB)" and "(AC)", and the perpendiculars below refer to
  // them by that name, so they have to be created first.
  AjouterDroite(z, "A", "B", clArgent, styleTraitPlein, 1);
  AjouterDroite(z, "A", "C", clArgent, styleTraitPlein, 1);
  AjouterPerpendiculaire(z, "Me1", "I", "(AB)", clRouge, styleTraitPlein, 1);
  AjouterPerpendiculaire(z, "Me2", "J", "(AC)", clRouge, styleTraitPlein, 1);
  // G0, O0 and H0 are the exact centres, distinct from the points G, O and H that the pupil moves.
  // For C at (2 ; 4), G0 is about (0.67 ; -1.33), O0 about (0 ; -0.52) and H0 about (2 ; -2.97),
  // directly below C as a point of its height must be.
  AjouterCentreGravite(z, "G0", "A", "B", "C", 0, 0, clNoir);
  AjouterIntersection(z, "O0", "Me1", "Me2", 0, 0, clNoir);
  // L'orthocentre : H0 = G0 - 2 (O0 - G0), sur la droite d'Euler.
  AjouterPointSurDroite(z, "H0", "G0", "O0", -2, 0, 0, clNoir);
  // Hidden objects still serve as supports: O0 and H0 are used just below for the right-angle
  // marks and the heights. Me1 stays visible, while Me2 waits for the solution.
  CacherObjets(z, {"(AB)", "(AC)", "Me2", "G0", "O0", "H0"});
  AjouterAngleDroit(z, "m1", "I", "O0", "B", 0.2, clRouge, 1);
  AjouterAngleDroit(z, "m2", "J", "O0", "C", 0.2, clRouge, 1);
  AjouterDroite(z, "C", "H0", clArgent, styleTraitPlein, 1);
  AjouterDroite(z, "B", "H0", clArgent, styleTraitPlein, 1);
  // P1 is the foot of the height from C and P2 the foot of the height from B. Both depend on the
  // lines through H0 created just above.
  AjouterIntersection(z, "P1", "(AB)", "(CH0)", 0, 0, clNoir);
  AjouterIntersection(z, "P2", "(AC)", "(BH0)", 0, 0, clNoir);
  AjouterAngleDroit(z, "m3", "P1", "H0", "B", 0.2, clFuchsia, 1);
  AjouterAngleDroit(z, "m4", "P2", "H0", "C", 0.2, clFuchsia, 1);
  // What remains on view is one line for each centre: the bisector Me1 for O, the height [CP1] for
  // H and the median [CI] for G. The pupil has to find a second line each time, and SolutionExo443
  // shows it.
  CacherObjets(z, {"m2", "(CH0)", "(BH0)", "P1", "P2", "m4"});
  AjouterSegment(z, "C", "P1", clFuchsia);
  AjouterSegment(z, "C", "I", clBleu);
  // The three movable points start in a row at y = 4.5, above the triangle, since C is never
  // higher than 4.1.
  AjouterPointLibre(z, "G", couleurPointMobile, -4, 4.5);
  AjouterPointLibre(z, "O", couleurPointMobile, 0.5, 4.5);
  AjouterPointLibre(z, "H", couleurPointMobile, 4, 4.5);
  ContourTriangleCh10(z);
  DefinirAimants(z, "A B C I");
}

void ValiderExo443(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  const struct {
    const char* point;
    const char* centre;
    const char* ligne;
  } centres[] = {{"G", "G0", "Le centre de gravité G est mal placé."},
                 {"H", "H0", "L'orthocentre H est mal placé."},
                 {"O", "O0", "Le centre O du cercle circonscrit est mal placé."}};
  const auto place = [&](int k) -> TconditionConstruction {
    // The tolerance cannot confuse two centres. G0 lies at x / 3 and O0 at 0, so with x at least
    // 1.1 in absolute value they are more than 0.36 apart, over twice 0.15, and H0 is farther
    // still from both.
    return {DistancePoints(z, centres[k].point, centres[k].centre) < 0.15, centres[k].ligne};
  };
  VerifierConditions(c, {place(0), place(1), place(2)});
}

void SolutionExo443(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // The solution builds on the figure left by EnonceExo443: it needs J, P2 and the hidden objects
  // m2, m4 and Me2 under those exact names.
  z->nbOutils = 0;
  ChangerEpaisseur(z, "G", 0);
  // The second median, then the second height and the second bisector, complete the pairs begun in
  // the statement. Colours group them: blue for medians, fuchsia for heights, red for bisectors.
  AjouterSegment(z, "B", "J", clBleu);
  ChangerEpaisseur(z, "H", 0);
  MontrerObjet(z, "m4");
  AjouterSegment(z, "B", "P2", clFuchsia);
  ChangerCouleur(z, "H", clFuchsia);
  ChangerEpaisseur(z, "O", 0);
  MontrerObjets(z, {"m2", "Me2"});
  ChangerCouleur(z, "O", clRouge);
  // Drawn through the exact centres, because the pupil's points may be up to 0.15 away. H0 was
  // placed on this same line when the figure was built.
  AjouterDroite(z, "G0", "O0", clVert, styleTraitPlein, 1);
  EcrireLignesSolution(c, {{2.5, "Les trois points sont bien placés."},
                           {4, "On peut observer que ces 3 points sont alignés."},
                           {5.5, "La droite (verte) sur laquelle ils sont alignés s'appelle la droite d'Euler."}});
}

// ---------------------------------------------------------------- 444

// Les angles de la série, dans les valeurs 1 à 9 de la figure : OAB, OAC,
// AOB, AOC, BOC, BOI, OBI, ABC, BAC.
void TirerAnglesExo444(Tzone* z) {
  auto& v = z->valeurs;
  // The draw repeats until the triangle is acute with three different angles. Its angles are v1 +
  // v2 at A, v1 + v7 at B and v2 + v7 at C, so two equal terms would make it isosceles: 40 and 25
  // give v7 = 25 and are rejected. The limit of 75 keeps O and H inside the triangle and v7 at 15
  // or more.
  do {
    v[1] = Hasard(20) + 30;
    v[2] = Hasard(20) + 20;
    v[3] = 180 - 2 * v[1];
    v[4] = 180 - 2 * v[2];
    // Valid because O is inside the triangle, so the three angles around it fill the full turn.
    // With 40 and 30, v3 = 100, v4 = 120, v5 = 140, v6 = 70, v7 = 20, v8 = 60 and v9 = 70. v5 is
    // always even, so the integer halving that follows is exact.
    v[5] = 360 - v[3] - v[4];
    v[6] = v[5] / 2;
    v[7] = 90 - v[6];
    v[8] = v[1] + v[7];
    v[9] = v[1] + v[2];
  } while (v[2] >= v[1] || v[1] + v[2] > 75 || v[2] == v[7] || v[1] == v[7]);
}

struct TquestionExo444 {
  double hauteurCadre;
  int bareme;
  int nbChamps;
  // Indices into the valeurs filled by TirerAnglesExo444. The 0 that ends the third row is
  // padding: nbChamps is 2 there, so it is not read.
  int attendues[3];  // numéros des valeurs attendues
};

constexpr TquestionExo444 questionsExo444[] = {
    {5.5, 6, 3, {3, 4, 5}},
    {7, 6, 3, {6, 7, 8}},
    {8.5, 4, 2, {2, 1, 0}},
};

// La figure de la troisième question : les hauteurs issues de A (en magenta,
// jusqu'à son pied K) et des deux autres sommets (en gris), et l'orthocentre H.
void AjouterOrthocentreExo444(Tzone* z) {
  for (const auto& [a, b] : {std::pair{"B", "C"}, {"A", "B"}, {"A", "C"}}) {
    // The side is created only to give the perpendiculars and intersections a support named
    // "(BC)", "(AB)" or "(AC)". The string built on the next line has to match that name exactly.
    AjouterDroite(z, a, b, clArgent, styleTraitPlein, 1);
    CacherObjet(z, std::string("(") + a + b + ")");
  }
  AjouterPerpendiculaire(z, "D1", "A", "(BC)", clRouge, styleTraitPlein, 1);
  AjouterPerpendiculaire(z, "D2", "C", "(AB)", clRouge, styleTraitPlein, 1);
  AjouterPerpendiculaire(z, "D3", "B", "(AC)", clRouge, styleTraitPlein, 1);
  CacherObjets(z, {"D1", "D2", "D3"});
  AjouterIntersection(z, "K", "(BC)", "D1", 0.2, 0, clFuchsia);
  ChangerEpaisseur(z, "K", 0);
  AjouterAngleDroit(z, "m2", "K", "A", "C", 0.3, clFuchsia, 1);
  // L and M are the feet of the heights from C and B. They are hidden but still carry the
  // right-angle marks and the grey segments.
  AjouterIntersection(z, "L", "(AB)", "D2", 0, 0, clNoir);
  AjouterIntersection(z, "M", "(AC)", "D3", 0, 0, clNoir);
  CacherObjets(z, {"L", "M"});
  AjouterAngleDroit(z, "m3", "L", "A", "C", 0.3, clGris, 1);
  AjouterAngleDroit(z, "m4", "M", "A", "B", 0.3, clGris, 1);
  // Two heights are enough to fix H, and the third passes through the same point.
  AjouterIntersection(z, "H", "D1", "D2", 0.3, -0.3, clFuchsia);
  AjouterSegment(z, "A", "K", clFuchsia);
  AjouterSegment(z, "B", "M", clGris);
  AjouterSegment(z, "C", "L", clGris);
}

void EnonceExo444(TdonneesCommunes& c) {
  // Questions count from 1 here, and 1 is the only one that always draws new angles. In the
  // others, a value of 0 in slot 1 means that nothing was drawn, which is unambiguous because a
  // drawn OAB is at least 30.
  const int q = RangQuestion(c, 3) + 1;
  const TquestionExo444& e = LigneDeTable(questionsExo444, q);
  DefinirExercice(c, "Histoire d'angles", 3, e.bareme);
  c.texteSolution = "";
  c.arretPremiereErreur = true;
  PlacerFigureEnonce(c);
  DefinirChamps(c, e.nbChamps, typeReponseDecimal);
  for (int k = 1; k <= 3; ++k) c.typesReponses[k] = typeReponseDecimal;
  EncadrerEnonce(c, 41.5, e.hauteurCadre);
  AfficherCalculatrice(c);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // Les questions 2 et 3 relisent les angles tirés à la première ; une série
  // ouverte sans eux les tire.
  if (q == 1 || z->valeurs[1] == 0) TirerAnglesExo444(z);
  // Has to come after the draw, since it copies the values. valeursAttendues counts from 1 and
  // attendues from 0, hence the k - 1. For question 3 the expected answers are v2 and then v1.
  for (int k = 1; k <= e.nbChamps; ++k) c.valeursAttendues[k] = z->valeurs[e.attendues[k - 1]];
  AjouterPoint(z, "O", clBleu, 0, 0, -1.3, 0.1);
  ChangerEpaisseur(z, "O", 0);
  AjouterPoint(z, "A", clNoir, 0, 4, 0.2, -1.2);
  AjouterSegment(z, "O", "A", clBleu);
  AjouterCercle(z, "Ce1", "O", "A", clBleu, styleTraitPlein, 1);
  // Opposite signs put B and C on either side of (OA), so the angles at the centre are v3 and v4
  // by construction. With 100 and 120 degrees, 140 remain for BOC.
  AjouterRotation(z, "B", "O", "A", z->valeurs[3], -1.3, 0.1, clNoir);
  AjouterRotation(z, "C", "O", "A", -z->valeurs[4], 0.3, 0.1, clNoir);
  AjouterSegment(z, "O", "B", clBleu);
  AjouterSegment(z, "O", "C", clBleu);
  const auto v = [z](int i) { return TexteValeur(z, i); };
  EcrireLignesEnonce(c, {{2, "O est le centre du cercle circonscrit au triangle ABC."},
                         {3.5, "On a : $3OAB$1 = " + v(1) + "°  et  $3OAC$1 = " + v(2) + "°."}});
  if (q == 1) {
    EcrireRemarqueHasard(c, 8);
    EcrireEnonce(c, "1/ Calculer : a. $3AOB$1    b. $3AOC$1    c. $3BOC$1", 5);
  } else if (q == 2) {
    // Recalling the earlier result lets the pupil go on with the right value even after a mistake;
    // question 3 does the same with ABC.
    EcrireLignesEnonce(c, {{5, "On a trouvé au 1/ :   $3BOC$1 = " + v(5) + "°."},
                           {6.5, "2/ Calculer : a. $3BOI$1    b. $3OBI$1    c. $3ABC$1"}});
    AjouterMilieu(z, "I", "B", "C", 0, 0.1, clNoir);
    ChangerEpaisseur(z, "I", 0);
    // The right angle is exact: OB and OC are radii, so the line from O to the midpoint of [BC] is
    // perpendicular to it.
    AjouterAngleDroit(z, "m1", "I", "O", "B", 0.4, clNoir, 0);
    AjouterSegment(z, "O", "I", clNoir);
  } else {
    EcrireLignesEnonce(c, {{5, "On a trouvé au 2/ :   $3ABC$1 = " + v(8) + "°."},
                           {6.5, "3/ H est l'orthocentre du triangle ABC."},
                           {8, "Calculer : a. $3BAH$1    b. $3HAC$1"}});
    AjouterOrthocentreExo444(z);
  }
  ContourTriangleCh10(z);
}

void SolutionExo444(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  const auto v = [z](int i) { return TexteValeur(z, i); };
  // The texts print the stored values and compute nothing, so each written equality depends on the
  // formulas in TirerAnglesExo444. Changing one of those means rereading these lines.
  switch (RangQuestion(c, 3) + 1) {
    case 1:
      EcrireLignesSolution(
          c, {{2.5, "Les rayons OA, OB et OC étant égaux, les triangles OAB, OAC et BOC sont isocèles en O."},
              {4, "a. Dans OAB isocèle en O : $3AOB$1 = 180° - 2 * $3OAB$1 = 180° - 2 * " + v(1) + "° = " + v(3) +
                      "°."},
              {5.5, "b. Dans OAC isocèle en O : $3AOC$1 = 180° - 2 * $3OAC$1 = 180° - 2 * " + v(2) + "° = " + v(4) +
                        "°."},
              {7, "c. Dans le cercle : $3BOC$1 = 360° - " + v(3) + "° - " + v(4) + "° = " + v(5) + "°."}});
      break;
    case 2:
      EcrireLignesSolution(
          c, {{2.5, "a. Dans le triangle OBC isocèle en O, la hauteur (OI) est aussi bissectrice : $3BOI$1 = "
                    "$3BOC$1 : 2 = " +
                        v(6) + "°."},
              {4, "b. Dans le triangle OBI rectangle en I : $3OBI$1 = 90° - $3BOI$1 = " + v(7) + "°."},
              {5.5, "c. Dans AOB isocèle en O, $3ABO$1 = $3BAO$1 = " + v(1) + "°  donc $3ABC$1 = " + v(1) + "° + " +
                        v(7) + "° = " + v(8) + "°."}});
      break;
    default:
      // The printed results v2 and v1 hold for any draw, because v8 = v1 + 90 - (v1 + v2) = 90 -
      // v2. With 40 and 30, BAH = 90 - 60 = 30 and HAC = 70 - 30 = 40.
      EcrireLignesSolution(
          c, {{2.5, "a. Dans le triangle AKB rectangle en K, on a : $3BAH$1 = $3BAK$1 = 90° - $3ABK$1 = 90° - " + v(8) +
                        "° = " + v(2) + "°."},
              {4, "b. $3BAC$1 = $3BAO$1 + $3OAC$1 = " + v(9) + "°  et  $3HAC$1 = $3BAC$1 - $3BAH$1 = " + v(9) +
                      "° - " + v(2) + "° = " + v(1) + "°."},
              {6, "On peut prouver que ce n'est pas un hasard en faisant l'exercice avec des lettres : $3OAB$1 = x et "
                  "$3OAC$1 = y."},
              {7, "Vous pouvez aussi refaire l'exercice avec d'autres nombres de départ, pour voir..."}});
  }
}

// 444 has no validation function, as its answers are numbers placed in valeursAttendues by the
// statement, whereas 443 has to measure the figure.
const TexerciceChapitre lignes[] = {
    {443, 443, EnonceExo443, ValiderExo443, SolutionExo443},
    {444, 444, EnonceExo444, nullptr, SolutionExo444},
};

}  // namespace

const TgroupeExercices exercicesProblemesCh10 = lignes;
