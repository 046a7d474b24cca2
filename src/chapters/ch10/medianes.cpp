// Chapitre 10, « Médianes d'un triangle » : la médiane issue de C tracée par
// un point de la droite bleue (438), le centre de gravité placé sur deux
// médianes (439), puis sur une seule avec la règle des deux tiers (440), et
// des calculs de longueurs (441).
#include <cmath>
#include <string>

#include "chapters/ch10/exo5ch10.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

constexpr int coursMedianes = 1103;
constexpr int outilRegle = 1;
constexpr int outilRegleGraduee = 5;
constexpr TCouleur couleurTriangle{0xE0FFFF};
constexpr double tailleCodage = 0.2;
// Codages des moitiés de côtés : [AB], [BC], [AC].
constexpr int codageAB = codageSegmentDouble, codageBC = codageSegmentSimple, codageAC = codageSegmentCroix;

// Ce que partagent les trois constructions : une question de 3 points,
// réponse « acceptée », le cadre et ses lignes.
Tzone* PoserMediane(TdonneesCommunes& c, const char* titre, double largeur, double hauteur,
                    std::initializer_list<TligneTexte> lignes) {
  // The title, lesson and frame are set before the statement lines. The zone returned may be null,
  // and callers test it before drawing.
  DefinirExercice(c, titre, 1, 3, coursMedianes);
  PoserConstructionCh10(c, largeur, hauteur);
  EcrireLignesEnonce(c, lignes);
  return c.zoneFigureEnonce;
}

// Les sommets noirs (étiquettes seules).
void Triangle(Tzone* z, double ax, double ay, double bx, double by, double cx, double cy) {
  AjouterPoint(z, "A", clNoir, ax, ay, -1.3, 0.1);
  AjouterPoint(z, "B", clNoir, bx, by, 0.3, 0.1);
  AjouterPoint(z, "C", clNoir, cx, cy, -0.4, -1.2);
}

// Les deux codages égaux des moitiés [PM] et [MQ] d'un côté.
void CoderMoities(Tzone* z, const char* m1, const char* m2, const char* p, const char* m, const char* q,
                  int type) {
  // Both halves take the same mark, which is how the figure says they are equal. A separate type
  // for each side keeps marks on different sides from being read as equal too.
  AjouterCodageSegment(z, m1, p, m, tailleCodage, clNoir, type);
  AjouterCodageSegment(z, m2, m, q, tailleCodage, clNoir, type);
}

// ---------------------------------------------------------------- 438

void EnonceExo438(TdonneesCommunes& c) {
  // The pupil moves the free point O, and the blue line through C and O follows. The two equal
  // circles give the perpendicular bisector of [AB], and therefore its midpoint.
  Tzone* z = PoserMediane(c, "Construire une médiane", 43, 4.5,
                          {{2, "Les cercles gris, de centres A et B, ont le même rayon."},
                           {3, "Placer le point bleu de façon que la droite bleue soit"},
                           {4, "la médiane issue de C dans le triangle ABC."}});
  ImposerOutil(c, outilRegle);
  if (!z) return;
  Triangle(z, -2.7, -1.8, 3.5, -1.8, -0.5, 4.2);
  // Deux cercles de même rayon : ils se coupent sur la médiatrice de [AB].
  AjouterPointSurDroite(z, "A1", "A", "B", 0.7, 0, 0, clNoir);
  // B1 takes the length AA1 starting from B, so both circles have the same radius. It is 0.7 of
  // AB, or 4.34 for AB = 6.2, more than the half length of 3.1, so the circles do cross.
  ReporterLongueur(z, "B1", "B", "A", "A", "A1", 0, 0, clNoir);
  CacherObjet(z, "A1");
  CacherObjet(z, "B1");
  AjouterCercle(z, "Ce1", "A", "A1", clArgent, styleTraitPlein, 1);
  AjouterCercle(z, "Ce2", "B", "B1", clArgent, styleTraitPlein, 1);
  AjouterPointLibre(z, "O", couleurPointMobile, -3, -4.5);
  ChangerEtiquette(z, "O", "");
  // The blue line passes through C wherever O is put, so the check only has to look at where it
  // meets (AB).
  AjouterDroite(z, "C", "O", clBleu, styleTraitPlein, 1);
  AjouterDroite(z, "A", "B", clArgent, styleTraitPlein, 1);
  CacherObjet(z, "(AB)");
  // J follows O, because it depends on the line (CO). It is kept hidden, since ValiderExo438 uses
  // it to judge the answer.
  AjouterIntersection(z, "J", "(AB)", "(CO)", 0, 0, clNoir);
  CacherObjet(z, "J");
  ContourTriangleCh10(z);
}

// Judges the blue line by its meeting point J with (AB), whatever the place of O on it. The
// distances from J to A and B may differ by less than 0.25: with AB = 6.2, J at 3.2 from A gives
// 3.2 - 3.0 = 0.2 and passes, while 3.25 gives 0.3 and fails.
void ValiderExo438(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // Une droite bleue parallèle à (AB), ou O sur C, ne coupe pas (AB) : J est
  // indéfini et la droite n'est pas la médiane.
  z->drapeaux[1] =
      !ObjetIndefini(z, "J") && std::fabs(DistancePoints(z, "J", "A") - DistancePoints(z, "J", "B")) < 0.25;
  if (!z->drapeaux[1]) {
    AjouterLigneSolution(c, "La médiane issue de C doit passer au milieu du côté opposé [AB].");
    return AfficherFaux(c);
  }
  AccepterReponse(c);
  c.texteSolution = "La médiane issue de C passe au milieu du côté opposé [AB].";
  // The marks are placed only after acceptance, because J is close to the midpoint only then.
  CoderMoities(z, "m1", "m2", "A", "J", "B", codageAB);
}

// ---------------------------------------------------------------- 439

void EnonceExo439(TdonneesCommunes& c) {
  // The midpoints are given, so the pupil only has to draw two medians with the two rulers and put
  // G where they cross.
  Tzone* z = PoserMediane(c, "Construire le centre de gravité avec deux médianes", 37, 4.5,
                          {{2, "I est le milieu de [AB]. J est le milieu de [BC]."},
                           {3, "K est le milieu de [AC]."},
                           {4, "Placer G centre de gravité du triangle ABC."}});
  ImposerDeuxOutils(c, outilRegle, outilRegle);
  if (!z) return;
  Triangle(z, -3.5, -3.5, 3.5, -3, -0.5, 4.2);
  // The midpoints must be added before the marks, which use them as ends of the half sides.
  AjouterMilieu(z, "I", "A", "B", -0.3, 0.1, clNoir);
  AjouterMilieu(z, "J", "B", "C", 0.3, -0.9, clNoir);
  AjouterMilieu(z, "K", "A", "C", -1.3, -0.9, clNoir);
  CoderMoities(z, "m1", "m2", "A", "I", "B", codageAB);
  CoderMoities(z, "m3", "m4", "B", "J", "C", codageBC);
  CoderMoities(z, "m5", "m6", "A", "K", "C", codageAC);
  // G attend sous le triangle, 0,3 plus haut qu'à l'origine : plus bas, son
  // étiquette touchait le bas de la figure.
  AjouterPointLibre(z, "G", couleurPointMobile, -3, -4.2);
  ContourTriangleCh10(z);
  // The midpoints are magnets along with the vertices, as each median joins one of each.
  DefinirAimants(z, "A B C I J K");
}

void ValiderExo439(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // Each row pairs a vertex with the midpoint of the opposite side: A with J, B with K, C with I.
  const struct {
    const char* sommet;
    const char* milieu;
    const char* ligne;
  } medianes[] = {{"A", "J", "Le centre de gravité doit se trouver sur la médiane issue de A."},
                  {"B", "K", "Le centre de gravité doit se trouver sur la médiane issue de B."},
                  {"C", "I", "Le centre de gravité doit se trouver sur la médiane issue de C."}};
  // G is on a median when the angle at G between the vertex and the midpoint is nearly flat. This
  // also requires G to lie between them: on the same line but beyond one end, the angle would be
  // close to 0°.
  const auto sur = [&](int k) -> TconditionCh10 {
    return {MesurerAngle(z, medianes[k].sommet, "G", medianes[k].milieu) > 177.5, medianes[k].ligne};
  };
  // Two medians would be enough to fix G, but testing the three lets each one carry its own
  // message. The medians are drawn only when the conditions hold.
  if (!VerifierConditionsCh10(c, {sur(0), sur(1), sur(2)},
                              "Le centre de gravité G est à l'intersection des médianes du triangle ABC."))
    return;
  for (const auto& m : medianes) AjouterSegment(z, m.sommet, m.milieu, clBleu);
  ChangerEpaisseur(z, "G", 0);
}

// ---------------------------------------------------------------- 440

void EnonceExo440(TdonneesCommunes& c) {
  Tzone* z = PoserMediane(c, "Construire le centre de gravité avec une seule médiane", 35, 3.5,
                          {{2, "I est le milieu de [AB]."}, {3, "Placer G centre de gravité du triangle ABC."}});
  ImposerOutil(c, outilRegleGraduee);
  EcrireRemarqueHasard(c, 9);
  if (!z) return;
  AjouterPoint(z, "A", clNoir, -3.5, -4, -1.3, 0.1);
  AjouterPoint(z, "B", clNoir, 3.5, -4, 0.3, 0.1);
  AjouterMilieu(z, "I", "A", "B", -0.3, 0.1, clNoir);
  // L'angle BIC jamais près de 90° : la médiane n'est pas une hauteur.
  int r = 0;
  // With Hasard(30) from 0 to 29, r = 14 would give 89° and is redrawn, while r = 18 is kept and
  // gives 93°. The final angle runs from 75° to 87° or from 93° to 104°.
  do r = Hasard(30);
  while (std::abs(r - 15) < 3);
  z->valeurs[1] = r + 75;
  // The value is a multiple of 6 from 42 to 84, if Hasard(8) gives 0 to 7. As IB is 3.5 units,
  // dividing by 35 makes CI a tenth of it: 42 gives CI = 4.2, CG = 2.8 and GI = 1.4, so the two
  // parts fall on whole tenths.
  z->valeurs[2] = 6 * Hasard(8) + 42;
  // C is the image of B about I, turned by the drawn angle and scaled by the ratio. The divisor
  // 35.0 keeps the division from being cut to a whole number.
  AjouterSimilitude(z, "C", "I", "B", z->valeurs[1], z->valeurs[2] / 35.0, -0.4, -1.2, clNoir);
  AjouterPointLibre(z, "G", couleurPointMobile, -3, 4);
  CoderMoities(z, "m1", "m2", "A", "I", "B", codageAB);
  ContourTriangleCh10(z);
  DefinirAimants(z, "A B C I");
}

// Flag 1 records that G is on the median and flag 2 that it is at the right place on it. A failure
// on the first ends the check, so flag 2 is then not updated.
void ValiderExo440(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // Dans l'ordre : G sur la médiane [CI], puis aux deux tiers en partant de
  // C ; la première condition fausse dit à l'élève ce qui manque.
  z->drapeaux[1] = MesurerAngle(z, "C", "G", "I") > 177.5;
  if (!z->drapeaux[1]) {
    AjouterLigneSolution(c, "Le centre de gravité doit se trouver sur la médiane issue de C.");
    return AfficherFaux(c);
  }
  z->drapeaux[2] = std::fabs(DistancePoints(z, "C", "G") - 2 * DistancePoints(z, "G", "I")) < 0.25;
  if (!z->drapeaux[2]) {
    AjouterLigneSolution(c, "Le centre de gravité doit se trouver aux $F2;3; de la médiane [CI] en partant du sommet C.");
    return AfficherFaux(c);
  }
  AccepterReponse(c);
  c.texteSolution = "Le centre de gravité G est aux $F2;3; de chaque médiane en partant du sommet.";
  // J and K are created only now, to draw the other two medians in grey. They stay hidden, and the
  // pupil sees that the three lines meet at G.
  AjouterMilieu(z, "J", "B", "C", 0, 0, clNoir);
  AjouterMilieu(z, "K", "A", "C", 0, 0, clNoir);
  CacherObjet(z, "J");
  CacherObjet(z, "K");
  AjouterSegment(z, "A", "J", clArgent);
  AjouterSegment(z, "B", "K", clArgent);
  AjouterSegment(z, "C", "I", clBleu);
  ChangerEpaisseur(z, "G", 0);
}

// ---------------------------------------------------------------- 441

struct TquestionExo441 {
  // One row per question. nbChamps says how many entries of attendues are read, so the 0 after
  // 20.5 in the last row is only a filler.
  int nbChamps;
  const char* donnee;
  const char* consigne;
  double attendues[2];
  TligneBalisee solution[4];
};

// The numbers in the solution texts are written by hand and must agree with attendues. In the last
// row AG = 5 is two thirds of AJ, so AJ = 7.5 and the perimeter is 7.5 + 4 + 9 = 20.5.
constexpr TquestionExo441 questionsExo441[] = {
    {2,
     "On donne CI = 12 cm.",
     "Calculer en cm :    a. CG      b. GI",
     {8, 4},
     {{2.5, "G centre de gravité du triangle ABC se trouve aux $F2;3; de la médiane [CI] en partant du sommet C."},
      {4, "CG = $F2;3;*12 = 8 cm         GI = $F1;3;*12 = 4 cm."}}},
    {2,
     "On donne GI = 5 cm.",
     "Calculer en cm :    a. CG      b. CI",
     {10, 15},
     {{2.5, "G centre de gravité du triangle ABC se trouve aux $F2;3; de la médiane [CI] en partant du sommet C."},
      {4, "CG = 2 GI = 10 cm         CI = 3 GI = 15 cm."}}},
    {1,
     "AG = 5 cm ; BC = 8 cm ; AB = 9 cm.",
     "Calculer le périmètre de AJB en cm.",
     {20.5, 0},
     {{2.5, "G centre de gravité du triangle ABC se trouve aux $F2;3; de la médiane [AJ] en partant du sommet A."},
      {5.5, "J est milieu de [BC] donc JB = 4 cm."},
      {7, "AJ + JB + AB = 7,5 + 4 + 9 = 20,5      Le périmètre de AJB est 20,5 cm."}}},
};

// The three questions share one fixed figure, and only the given length, the instruction and the
// expected values change. The figure is not to scale: AB is 8 units long there, although the last
// question gives it as 9 cm.
void EnonceExo441(TdonneesCommunes& c) {
  const TquestionExo441& q = LigneDeTable(questionsExo441, c.question);
  DefinirExercice(c, "Centre de gravité - Calculs de longueurs", 3, 2, coursMedianes);
  c.texteSolution = "";
  PlacerFigureEnonce(c);
  DefinirChamps(c, q.nbChamps, typeReponseNombre);
  // Answer fields are numbered from 1 and the table from 0, hence the shift by one.
  for (int k = 1; k <= q.nbChamps; ++k) c.valeursAttendues[k] = q.attendues[k - 1];
  EncadrerEnonce(c, 46, 5.5);
  EcrireLignesEnonce(c, {{2, "  ABC est un triangle.  I est le milieu de [AB].  J est le"},
                         {3, "milieu de [BC]. G est le centre de gravité du triangle ABC."},
                         {4, q.donnee},
                         {5, q.consigne}});
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  AjouterPetitPoint(z, "A", clNoir, -4, -4, -1.3, 0.1);
  AjouterPetitPoint(z, "B", clNoir, 4, -4, 0.3, 0.1);
  AjouterPetitPoint(z, "C", clNoir, -1, 4, -0.4, -1.2);
  AjouterMilieu(z, "I", "A", "B", -0.3, 0.1, clNoir);
  AjouterMilieu(z, "J", "B", "C", 0.3, -0.9, clNoir);
  ChangerEpaisseur(z, "I", 0);
  ChangerEpaisseur(z, "J", 0);
  AjouterPolygone(z, "t1", "A B C", couleurTriangle);
  ChangerRemplissage(z, "t1", 1);
  CoderMoities(z, "m1", "m2", "A", "I", "B", codageAB);
  CoderMoities(z, "m3", "m4", "B", "J", "C", codageBC);
  for (const auto& [a, b] : {std::pair{"A", "B"}, {"C", "B"}, {"A", "C"}, {"C", "I"}, {"A", "J"}})
    AjouterSegment(z, a, b, clNoir);
  // G is placed from A by a third of AB plus a third of AC, which is the centre of gravity. With A
  // (-4, -4), B (4, -4) and C (-1, 4), this gives (-1/3, -4/3), the mean of the three vertices.
  AjouterPointRepere(z, "G", "A", "B", "C", 1.0 / 3, 1.0 / 3, 0.3, -1, clNoir);
  ChangerEpaisseur(z, "G", 0);
}

// Picks its row with the same question number as EnonceExo441, so the explanation belongs to the
// question asked.
void SolutionExo441(TdonneesCommunes& c) {
  EcrireLignesBaliseesSolution(c, LigneDeTable(questionsExo441, c.question).solution);
}

// The three constructions have a checking function and no separate solution. 441 is the reverse:
// it supplies expected values and a solution, but no check of its own.
const TexerciceChapitre lignes[] = {
    {438, 438, EnonceExo438, ValiderExo438},
    {439, 439, EnonceExo439, ValiderExo439},
    {440, 440, EnonceExo440, ValiderExo440},
    {441, 441, EnonceExo441, nullptr, SolutionExo441},
};

}  // namespace

// The table is local to its unnamed namespace, so other chapter files can also use the name
// lignes. This constant is what gives access to it from outside.
const TgroupeExercices exercicesMedianesCh10 = lignes;
