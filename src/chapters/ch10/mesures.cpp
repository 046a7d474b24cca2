// Chapitre 10, « Construction de triangles » sur des mesures tirées au
// hasard : un triangle quelconque (398 à 401), rectangle (403 à 407),
// isocèle (410, 412), rectangle et isocèle (415). Une question de 3 points,
// jugée sur trois conditions. Avec des instruments imposés, A est fixe et B
// glisse sur l'horizontale de A ; avec la boîte à outils, A, B et C sont libres.
#include <algorithm>
#include <cmath>
#include <string>

#include "chapters/ch10/exo5ch10.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/createurs.h"
#include "page_engine/geometrie.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

// Une condition : la longueur [PQ] (r vide) ou l'angle PQR, comparée à reels
// k de la figure (k > 0) ou à la valeur fixe.
struct Tmesure {
  const char* p;
  const char* q;
  const char* r;
  // Index into the figure's reels, counted from 1 because 0 selects fixe instead: CAB(0, 90,
  // DROIT) tests a right angle that no draw produced.
  int reel;
  double fixe;
  const char* ligne;
};

// The wording separates angles given in the statement (demandé) from angles the pupil has to work
// out (à calculer, à déterminer). Exercise 401 gives CAB and ACB but checks ABC, so its third
// condition uses C_ABC.
constexpr const char* L_AB = "La longueur AB demandée a été mal respectée.";
constexpr const char* L_AC = "La longueur AC demandée a été mal respectée.";
constexpr const char* L_BC = "La longueur BC demandée a été mal respectée.";
constexpr const char* A_CAB = "L'angle $3CAB$1 demandé a été mal respecté.";
constexpr const char* A2_CAB = "L'angle $3CAB$1 demandé  a été mal respecté.";
constexpr const char* A_ABC = "L'angle $3ABC$1 demandé a été mal respecté.";
constexpr const char* C_CAB = "L'angle $3CAB$1 à calculer a été mal respecté.";
constexpr const char* C2_CAB = "L'angle $3CAB$1 à calculer  a été mal respecté.";
constexpr const char* C_ABC = "L'angle $3ABC$1 à calculer a été mal respecté.";
constexpr const char* D_ABC = "L'angle $3ABC$1 à déterminer a été mal respecté.";
constexpr const char* DROIT = "L'angle droit demandé a été mal respecté.";

// These helpers only pair point names with a reels index, so the same condition can read a
// different slot in each exercise: ABC uses slot 3 in 400, slot 4 in 401 and slot 2 in 410.
constexpr Tmesure AB(int k) { return {"A", "B", nullptr, k, 0, L_AB}; }
constexpr Tmesure AC(int k) { return {"A", "C", nullptr, k, 0, L_AC}; }
// For an angle the vertex goes in the middle, in q; a non-null r is also what makes
// MesureRespectee treat the condition as an angle.
constexpr Tmesure CAB(int k, double fixe, const char* ligne) { return {"C", "A", "B", k, fixe, ligne}; }
constexpr Tmesure ABC(int k, double fixe, const char* ligne) { return {"A", "B", "C", k, fixe, ligne}; }

// Les mesures tirées (dans reels 1, 2, ... de la figure) et la ligne qui les donne.
using Ttirage = std::string (*)(Tzone* z);

std::string V(double x) { return ReelEnTexteVirgule(x); }
// Une longueur de 4 à 7 par pas de 0,2 (plus decalage).
double Longueur(double decalage = 4) { return Hasard(16) / 5.0 + decalage; }

std::string Tirer398(Tzone* z) {
  // Each whole number lies between 5 and 20. Adding them in pairs guarantees a real triangle: AB +
  // AC - BC equals 2i / 5, and the two other differences are 2j / 5 and 2k / 5, so all are at
  // least 2. With 5, 20 and 20, AB = 5, AC = 5 and BC = 8. Three sides drawn independently would
  // lose this guarantee.
  for (int k = 1; k <= 3; ++k) z->valeurs[k] = Hasard(16) + 5;
  const int i = z->valeurs[1], j = z->valeurs[2], k = z->valeurs[3];
  z->reels[1] = (i + j) / 5.0;
  z->reels[2] = (i + k) / 5.0;
  z->reels[3] = (k + j) / 5.0;
  return "AB = " + V(z->reels[1]) + "  ;  AC = " + V(z->reels[2]) + "  ;  BC = " + V(z->reels[3]) + ".";
}
std::string Tirer399(Tzone* z) {
  z->reels[1] = Longueur();
  z->reels[2] = Longueur();
  // An even angle from 30 to 92 degrees, so CAB can be slightly obtuse.
  z->reels[3] = 2 * Hasard(32) + 30;
  return "AB = " + V(z->reels[1]) + "  ;  AC = " + V(z->reels[2]) + "  ;  $3CAB$1 = " + V(z->reels[3]) + "°.";
}
std::string Tirer400(Tzone* z) {
  z->reels[1] = Longueur();
  // Both angles lie between 30 and 64 degrees. Their sum is at most 128, which leaves at least 52
  // degrees at C, so the two sides meet and the sine that ParDeuxAngles divides by stays well
  // above zero.
  z->reels[2] = 2 * Hasard(18) + 30;
  z->reels[3] = 2 * Hasard(18) + 30;
  return "AB = " + V(z->reels[1]) + "  ;  $3CAB$1 = " + V(z->reels[2]) + "°  ;  $3ABC$1 = " + V(z->reels[3]) + "°.";
}
std::string Tirer401(Tzone* z) {
  z->reels[1] = Longueur();
  z->reels[2] = 2 * Hasard(18) + 30;
  z->reels[3] = 2 * Hasard(10) + 40;
  // ABC is absent from the statement but is what gets checked, and Sommet401 needs it too. With 50
  // degrees at A and 50 at C, slot 4 receives 80.
  z->reels[4] = 180 - z->reels[2] - z->reels[3];
  return "AB = " + V(z->reels[1]) + "  ;  $3CAB$1 = " + V(z->reels[2]) + "°  ;  $3ACB$1 = " + V(z->reels[3]) + "°.";
}
// Deux longueurs, la seconde de (decalage) à (decalage + 2 ou 3).
std::string TirerDeuxCotes(Tzone* z, int n, double decalage) {
  z->reels[1] = Longueur();
  z->reels[2] = Hasard(n) / 5.0 + decalage;
  return "avec :  AB = " + V(z->reels[1]) + "  ;  AC = " + V(z->reels[2]) + ".";
}
std::string Tirer403(Tzone* z) { return TirerDeuxCotes(z, 16, 4); }
std::string Tirer404(Tzone* z) { return TirerDeuxCotes(z, 11, 7); }
// Un côté et un angle : la longueur, puis l'angle 2 Hasard(n) + base.
std::string TirerCoteAngle(Tzone* z, const char* cote, double longueur, int n, double base, const char* angle) {
  // The length goes in slot 1 whichever side it is: AB for most callers, AC for 406. The
  // conditions of the row have to follow that choice.
  z->reels[1] = longueur;
  z->reels[2] = 2 * Hasard(n) + base;
  return std::string("avec :  ") + cote + " = " + V(z->reels[1]) + "  ;  $3" + angle + "$1 = " + V(z->reels[2]) +
         "°.";
}
std::string Tirer405(Tzone* z) { return TirerCoteAngle(z, "AB", Longueur(4.4), 14, 30, "CAB"); }
std::string Tirer406(Tzone* z) { return TirerCoteAngle(z, "AC", Hasard(11) / 5.0 + 7, 14, 30, "CAB"); }
std::string Tirer407(Tzone* z) {
  std::string ligne = TirerCoteAngle(z, "AB", Longueur(4.4), 14, 30, "ACB");
  // The statement gives ACB, in slot 2, while the check and Sommet407 work with CAB. In a triangle
  // with its right angle at B the two add up to 90, so 40 degrees at C stores 50 here.
  z->reels[3] = 90 - z->reels[2];
  return ligne;
}
std::string Tirer410(Tzone* z) { return TirerCoteAngle(z, "AB", Hasard(11) / 5.0 + 4, 14, 40, "CAB"); }
// L'énoncé donne l'angle au sommet ; la vérification mesure les angles à la base.
std::string Tirer412(Tzone* z) {
  z->reels[1] = Hasard(11) / 5.0 + 4;
  // The base angle is drawn first, from 40 to 66 degrees, and the apex is derived from it. This
  // keeps both whole: a base angle of 50 gives 80 at C. Slot 2 serves for the two base angles in
  // the check, slot 3 only for the text.
  z->reels[2] = 2 * Hasard(14) + 40;
  z->reels[3] = 180 - 2 * z->reels[2];
  return "avec :  AB = " + V(z->reels[1]) + "  ;  $3ACB$1 = " + V(z->reels[3]) + "°.";
}
std::string Tirer415(Tzone* z) {
  // AB runs from 6 to 9. The angles need no slot, because the row compares them with the fixed
  // value 45. The returned text completes the sentence begun by ligne2.
  z->reels[1] = Longueur(6);
  return "et isocèle en C avec :  AB = " + V(z->reels[1]) + ".";
}

// Le sommet C du triangle juste, vu de A : la longueur AC et l'angle CAB.
struct Tsommet {
  double ac, angle;
};
// Les mesures tirées, reels 1 à 4 de la figure de l'énoncé.
struct Tmesures {
  // Five places, the first one unused, so that r[k] carries the same number as reels[k].
  double r[5];
};
using TsommetC = Tsommet (*)(const Tmesures& m);

double Sin(double a) { return SinDegres(a); }
// AB et les angles en A et en B (loi des sinus).
Tsommet ParDeuxAngles(double ab, double a, double b) { return {ab * Sin(b) / Sin(180 - a - b), a}; }
// Rectangle en B, l'angle a en A.
Tsommet RectangleEnB(double ab, double a) { return {ab / CosDegres(a), a}; }

Tsommet Sommet398(const Tmesures& m) {
  const double* r = m.r;
  // x is the signed distance from A to the foot of the height from C, measured along AB. For AB =
  // 5, AC = 5 and BC = 8 it is (25 + 25 - 64) / 10 = -1.4: C lies to the left of A.
  const double x = (r[1] * r[1] + r[2] * r[2] - r[3] * r[3]) / (2 * r[1]);
  // The cosine of CAB is x / AC. The clamp absorbs rounding that would carry it just past 1 or -1,
  // where acos returns NaN. With x = -1.4 and AC = 5 the cosine is -0.28 and the angle about 106
  // degrees.
  return {r[2], std::acos(std::clamp(x / r[2], -1.0, 1.0)) * 180 / std::acos(-1.0)};
}
Tsommet Sommet399(const Tmesures& m) { return {m.r[2], m.r[3]}; }
Tsommet Sommet400(const Tmesures& m) { return ParDeuxAngles(m.r[1], m.r[2], m.r[3]); }
// Slot 4, the derived angle at B, and not slot 3, which holds the angle at C given in the
// statement.
Tsommet Sommet401(const Tmesures& m) { return ParDeuxAngles(m.r[1], m.r[2], m.r[4]); }
Tsommet Sommet403(const Tmesures& m) { return {m.r[2], 90}; }
Tsommet Sommet404(const Tmesures& m) {
  const double* r = m.r;
  // AB / AC is the cosine at A, since AC is the hypotenuse. AB = 4 and AC = 8 give 60 degrees.
  return {r[2], std::acos(std::clamp(r[1] / r[2], -1.0, 1.0)) * 180 / std::acos(-1.0)};
}
Tsommet Sommet405(const Tmesures& m) { return RectangleEnB(m.r[1], m.r[2]); }
Tsommet Sommet407(const Tmesures& m) { return RectangleEnB(m.r[1], m.r[3]); }

// One row describes a whole exercise. The functions and the data depend on each other through slot
// numbers: tirer fills the reels, then sommet and conditions read them back by index.
struct Ttriangle {
  int exercice;
  const char* titre;
  int cours;
  const char* ligne2;
  Ttirage tirer;
  // Avec les instruments imposés, A et la ligne de B sont fixes : des mesures
  // dont le sommet C sortirait de la figure se tirent de nouveau.
  TsommetC sommet;
  double ligneDonnees;
  // Filled from the left, 0 marking an empty place. EnonceTriangle tests the last place first to
  // find how many tools to impose, so a gap would give a wrong count.
  int outils[3];  // genres imposés ; aucun : la boîte à outils au choix
  double hauteur, largeur;
  // ValiderTriangle reads the three conditions unconditionally, so a row has to fill them all.
  Tmesure conditions[3];
};

constexpr const char* placerBC = "Placer les points B, puis C pour avoir :";
constexpr const char* placerBC_ = " Placer les points B, puis C pour avoir :";
constexpr const char* rectangleB = "Construire le triangle ABC rectangle en B";
constexpr const char* isoceleC = "Construire le triangle ABC isocèle en C";

// In this table, rows with imposed tools have a sommet function and rows with a free choice of
// tools have nullptr. When changing a row, check its slots against its tirer function: 406 stores
// AC in slot 1, and 407 checks CAB with slot 3 because slot 2 holds ACB.
const Ttriangle triangles[] = {
    {398, "Triangle à construire avec les longueurs des trois côtés", 1099, placerBC, Tirer398, Sommet398, 3,
     {typeOutilCompasGradue, typeOutilCompasGradue}, 3.5, 31,
     {AB(1), AC(2), {"B", "C", nullptr, 3, 0, L_BC}}},
    {399, "Triangle à construire avec les mesures d'un angle et ses deux côtés", 1099, placerBC, Tirer399, Sommet399, 3.5,
     {typeOutilRegleGraduee, typeOutilRapporteur}, 4, 31, {AB(1), AC(2), CAB(3, 0, A_CAB)}},
    {400, "Triangle à construire avec les mesures d'un côté et ses deux angles adjacents", 1099, placerBC_, Tirer400, Sommet400,
     3.5, {typeOutilRegleGraduee, typeOutilRapporteur, typeOutilRapporteur}, 4, 32,
     {AB(1), CAB(2, 0, A_CAB), ABC(3, 0, A_ABC)}},
    {401, "Triangle à construire avec les mesures d'un côté et de deux angles dont un opposé", 1099, placerBC_,
     Tirer401, Sommet401, 3.5, {typeOutilRegleGraduee, typeOutilRapporteur, typeOutilRapporteur}, 4, 32,
     {AB(1), CAB(2, 0, A_CAB), ABC(4, 0, C_ABC)}},
    {403, "Triangle rectangle à construire avec les mesures des côtés de l'angle droit", 1099,
     "Construire le triangle ABC rectangle en A", Tirer403, Sommet403, 3, {typeOutilEquerreGraduee}, 3.5, 34,
     {AB(1), AC(2), CAB(0, 90, DROIT)}},
    {404, "Triangle rectangle à construire avec les mesures de l'hypoténuse et d'un autre côté", 1099, rectangleB,
     Tirer404, Sommet404, 3, {typeOutilEquerreGraduee, typeOutilCompasGradue}, 3.5, 34, {AB(1), AC(2), ABC(0, 90, DROIT)}},
    {405, "Triangle rectangle à construire avec un côté de l'angle droit et l'angle adjacent", 1099, rectangleB,
     Tirer405, Sommet405, 3.5, {typeOutilEquerreGraduee, typeOutilRapporteur}, 4, 34,
     {AB(1), CAB(2, 0, A2_CAB), ABC(0, 90, DROIT)}},
    {406, "Triangle rectangle à construire avec l'hypoténuse et un angle aigu", 0, rectangleB, Tirer406, nullptr, 3.5, {}, 4,
     34, {{"A", "C", nullptr, 1, 0, L_AC}, CAB(2, 0, A2_CAB), ABC(0, 90, DROIT)}},
    {407, "Triangle rectangle à construire avec un côté de l'angle droit et l'angle opposé", 1105, rectangleB,
     Tirer407, Sommet407, 3.5, {typeOutilEquerreGraduee, typeOutilRapporteur}, 4, 34,
     {AB(1), CAB(3, 0, C2_CAB), ABC(0, 90, DROIT)}},
    {410, "Triangle isocèle à construire avec les mesures de la base et d'un angle adjacent", 0, isoceleC, Tirer410, nullptr,
     3.5, {}, 4, 32, {AB(1), CAB(2, 0, A_CAB), ABC(2, 0, D_ABC)}},
    {412, "Triangle isocèle à construire avec les mesures de la base et de l'angle au sommet", 0, isoceleC, Tirer412, nullptr,
     3.5, {}, 4, 32, {AB(1), CAB(2, 0, C_CAB), ABC(2, 0, C_ABC)}},
    {415, "Triangle rectangle et isocèle à construire avec la longueur de l'hypoténuse", 0,
     "Construire le triangle ABC rectangle", Tirer415, nullptr, 3.5, {}, 4, 29,
     {AB(1), CAB(0, 45, C_CAB), ABC(0, 45, C_ABC)}},
};

const Ttriangle& TriangleCourant(const TdonneesCommunes& c) {
  // The exercise numbers have gaps, hence a search rather than an index. An unknown number falls
  // back to the row of 398, so a number added to lignes also needs its own row here.
  for (const Ttriangle& t : triangles)
    if (t.exercice == c.exercice) return t;
  return triangles[0];
}

// A en (-4 ; -3,6), B sur son horizontale : C dans le carré où glissent les points.
bool SommetDansLaFigure(Tsommet s) {
  // The origin (-4 ; -3.6) repeats the fixed position of A set in EnonceTriangle, and both must
  // change together. In 405, AB = 7 with 56 degrees puts C at y = -3.6 + 10.4 = 6.8, beyond 4.8,
  // so the draw is rejected. B needs no test: with imposed tools AB is at most 8, which puts B at
  // x = 4.
  const double x = -4 + s.ac * CosDegres(s.angle), y = -3.6 + s.ac * SinDegres(s.angle);
  return x >= -4.8 && x <= 4.8 && y >= -4.8 && y <= 4.8;
}

void EnonceTriangle(TdonneesCommunes& c) {
  const Ttriangle& t = TriangleCourant(c);
  DefinirExercice(c, t.titre, 1, 3, t.cours);
  PoserConstructionCh10(c, t.largeur, t.hauteur);
  Tzone* z = c.zoneFigureEnonce;
  const bool imposes = t.outils[0] != 0;
  if (t.outils[2])
    ImposerTroisOutils(c, t.outils[0], t.outils[1], t.outils[2]);
  else if (t.outils[1])
    ImposerDeuxOutils(c, t.outils[0], t.outils[1]);
  else if (imposes)
    ImposerOutil(c, t.outils[0]);
  else
    z->nbOutils = 3;  // l'élève choisit l'instrument de chaque place
  if (t.exercice == 398) z->outils[2].angle = 90;
  EcrireEnonce(c, t.ligne2, 2);
  EcrireEnonce(c,
               imposes ? "Les graduations foncées donnent l'unité de longueur."
                       : "La boite à outil permet le choix de la méthode de construction.",
               7);
  EcrireRemarqueHasard(c, 9);
  std::string donnees = t.tirer(z);
  // A new draw replaces both the reels and the text, so the sentence shown always matches the
  // values checked later. That is why the text is written only after the loop. Slot 4 is filled by
  // 401 alone, and the other sommet functions do not read it.
  while (t.sommet && !SommetDansLaFigure(t.sommet({{0, z->reels[1], z->reels[2], z->reels[3], z->reels[4]}})))
    donnees = t.tirer(z);
  EcrireEnonce(c, donnees, t.ligneDonnees);
  if (imposes) {
    AjouterPoint(z, "A", clNoir, -4, -3.6, -0.5, 0.1);
    // The lower and upper limits for y are both -3.6, which keeps B level with A. The step of 0.2
    // in x matches the step of the drawn lengths, so the exact position can be reached: AB = 4.4
    // puts B at x = 0.4.
    AjouterPointGrille(z, "B", couleurPointMobile, -3, -3.6, -4.8, 4.8, 0.2, -3.6, -3.6, 0.2, -0.5, 0.1);
  } else {
    AjouterPointLibre(z, "A", couleurPointMobile, -3.5, -3.5);
    AjouterPointLibre(z, "B", couleurPointMobile, 3.5, -3);
    DeplacerEtiquette(z, "A", -0.5, 0.1);
    DeplacerEtiquette(z, "B", -0.5, 0.1);
  }
  AjouterPointLibre(z, "C", couleurPointMobile, imposes ? -3.5 : -3, 3.5);
  DeplacerEtiquette(z, "C", -0.5, -1.2);
  AjouterPolygone(z, "p1", "A B C", couleurPointMobile);
  DefinirAimants(z, imposes ? "A B" : "A B C");
}

bool MesureRespectee(const Tzone* z, const Tmesure& m) {
  // The expected value is read from the figure when the answer is checked, so nothing may
  // overwrite these reels after the statement is built.
  const double valeur = m.reel > 0 ? z->reels[m.reel] : m.fixe;
  if (!m.r) return LongueurVautCh10(z, m.p, m.q, valeur);
  return AngleVautCh10(z, m.p, m.q, m.r, valeur);
}

void ValiderTriangle(TdonneesCommunes& c) {
  const Ttriangle& t = TriangleCourant(c);
  const Tzone* z = c.zoneFigureEnonce;
  const Tmesure* m = t.conditions;
  // The three measurements are all evaluated before the call, each paired with the sentence to use
  // if it fails. Together they fix the triangle whatever its position, which is why no coordinates
  // are compared.
  VerifierConditionsCh10(c,
                         {{MesureRespectee(z, m[0]), m[0].ligne},
                          {MesureRespectee(z, m[1]), m[1].ligne},
                          {MesureRespectee(z, m[2]), m[2].ligne}},
                         t.exercice == 415 ? "La construction du triangle est correcte."
                                           : "Les dimensions du triangle sont correctement respectées.");
}

// Gaps in the numbering split the table into ranges; the same two functions serve them all and
// find their data through TriangleCourant.
const TexerciceChapitre lignes[] = {
    {398, 401, EnonceTriangle, ValiderTriangle},
    {403, 407, EnonceTriangle, ValiderTriangle},
    {410, 410, EnonceTriangle, ValiderTriangle},
    {412, 412, EnonceTriangle, ValiderTriangle},
    {415, 415, EnonceTriangle, ValiderTriangle},
};

}  // namespace

const TgroupeExercices exercicesMesuresCh10 = lignes;
