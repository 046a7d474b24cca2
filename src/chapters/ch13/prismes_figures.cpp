// Chapitre 13, « Volume d'un prisme droit », les figures : un prisme figé sur
// le quadrillage en perspective (567), des prismes dont on voit la base et
// lit les dimensions (568), et le patron d'un prisme à base triangulaire tiré
// au hasard sur un quadrillage (569).
#include <string>

#include "chapters/ch13/exo5ch13.h"
#include "chapters/ch13/prismes.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/prisme_grille.h"
#include "page_engine/zone.h"

namespace {

// Lesson number that the three exercises below pass to DefinirExercice, which keeps it in
// coursARevoir.
constexpr int coursPrismeDroit = 1134;
constexpr const char* uniteCarreau = "L'unité de longueur est le côté d'un carreau.";

// ---------------------------------------------------------------- 567

struct TprismeGrilleCh13 {
  // Only the height and the base are stored. The volume is not: it is worked out from the cases
  // actually placed in the prism, so there is no second number to keep in step. Ranges left out of
  // a row are {0, 0}.
  double hauteur;
  TplageCasesCh13 plages[4];  // les cases de la base
};
// The bases hold 2 + 6 + 6 + 2 = 16, then 10 + 7 = 17, then 30 cases, which gives the volumes 144,
// 136 and 300.
const TprismeGrilleCh13 prismes567[] = {
    {9, {{25, 26}, {33, 38}, {43, 48}, {55, 56}}},
    {8, {{1, 10}, {14, 20}}},
    {10, {{36, 65}}},
};

void EnonceExo567(TdonneesCommunes& c) {
  DefinirExercice(c, "Calculer le volume d'un prisme sur quadrillage", 3, 2, coursPrismeDroit);
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, 36, 3.5);
  EcrireLignesEnonce(c, {{2, uniteCarreau}, {3, "Calculer le volume de ce prisme."}});
  PlacerFigureEnonceTaille(c, 320, 264);
  Tzone* z = c.zoneFigureEnonce;
  AjouterPrismeGrille(z);
  // The prism can be fetched only once AjouterPrismeGrille has put it in the zone. Without it the
  // routine stops here, before any expected answer is set.
  TobjetPrisme* p = PrismeDe(z);
  if (!p) return;
  const TprismeGrilleCh13& q = LigneDeTable(prismes567, c.question);
  p->hauteur = q.hauteur;
  p->basesChoisies = CasesDesPlagesCh13(q.plages);
  // Le prisme est montré, pas à construire.
  p->basesModifiables = false;
  // With the base locked as well, the pupil can change neither factor of the volume, so the
  // expected answer stays true to the figure.
  p->poigneeHauteur = false;
  // Must follow the changes of height, base and handles, so that the drawing is rebuilt from the
  // final values.
  MettreAJourPrismeGrille(z);
  // The area is counted on the prism itself, and SolutionExo567 counts it the same way, so the
  // answer and its explanation agree.
  c.valeursAttendues[1] = NombreCasesBase(*p) * p->hauteur;
}

// Reads the height and the base back from the prism set up by EnonceExo567, so it needs that zone
// to be still in place. The count is also kept in valeurs[1].
void SolutionExo567(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  const TobjetPrisme* p = PrismeDe(z);
  if (!p) return;
  const int n = NombreCasesBase(*p);
  z->valeurs[1] = n;
  EcrireVolumeCompteCh13(c, n, p->hauteur, 2.5);
}

// ---------------------------------------------------------------- 568

// Une longueur écrite au milieu de [AB] : un milieu sans carré, nommé par son texte.
void Longueur(Tzone* z, const char* texte, const char* a, const char* b, double dx, double dy) {
  // The text is at once the label and the name of the object; that name is how the next line finds
  // it to remove its mark.
  AjouterMilieu(z, texte, a, b, dx, dy, clNoir);
  ChangerEpaisseur(z, texte, 0);
}
void AngleDroit(Tzone* z, const char* nom, const char* sommet, const char* a, const char* b) {
  AjouterAngleDroit(z, nom, sommet, a, b, 0.3, clNoir, 0);
}

// q1 : le prisme à base triangulaire rectangle en A, en perspective.
void FigurePrismeTriangulaire(Tzone* z) {
  // ABC is the front face, drawn true to its labels: AB = 4, AC = 3, so BC = 5. F, E and D are A,
  // B and C shifted by (4, 4). The depth edge BE is therefore about 5.7 units long on screen
  // although it is labelled 12.
  AjouterPointCache(z, "A", -4, -4);
  AjouterPointCache(z, "B", 0, -4);
  AjouterPointCache(z, "C", -4, -1);
  AjouterPointCache(z, "D", 0, 3);
  AjouterPointCache(z, "E", 4, 0);
  AjouterPointCache(z, "F", 0, 0);
  // A B E D C is the outer contour of the solid. The fill comes first, then the same contour in
  // black, then the inner edges, so that the fill does not cover the lines.
  AjouterPolygone(z, "p1", "A B E D C", TCouleur{0xE0FFE0});
  ChangerRemplissage(z, "p1", remplissagePlein);
  AjouterPolygone(z, "p2", "A B E D C", clNoir);
  // F is the one vertex hidden behind the solid, so the three edges that meet there are dotted.
  for (const char* p : {"A", "D", "E"}) AjouterSegmentStyle(z, "F", p, clNoir, styleTraitPointille, 1);
  AjouterSegment(z, "C", "B", clNoir);
  Longueur(z, "4", "A", "B", -0.5, 0.2);
  Longueur(z, "3", "A", "C", -1.2, -0.5);
  // The 5 is written on the back edge [DE], parallel to [CB] and of the same length. It is not
  // needed for the area, which uses the two legs: 3 x 4 / 2 = 6.
  Longueur(z, "5", "D", "E", 0.2, -1.2);
  Longueur(z, "12", "B", "E", 0.2, 0.2);
  AngleDroit(z, "a1", "A", "B", "C");
}

// q2 : le triangle rectangle isocèle (un angle de 45°).
void FigureTriangleRectangle(Tzone* z) {
  // Both legs measure 6 units, so the angle at B really is 45° on screen; the label 4 m gives the
  // length to use in the calculation, not the drawn one.
  AjouterPointCache(z, "A", -3, -3);
  AjouterPointCache(z, "C", -3, 3);
  AjouterPetitPoint(z, "B", clNoir, 3, -3, -5, -1.3);
  // The vertex B shows its angle in place of its name. The object is still called B, and the
  // polygon and the markings below keep using that name.
  ChangerEtiquette(z, "B", "45°");
  AjouterPolygone(z, "p1", "A B C", clNoir);
  Longueur(z, "m2", "A", "B", -1, 0.2);
  // Here the name m2 and the displayed text are kept apart, unlike in Longueur, and the thickness
  // of the midpoint is left as created.
  ChangerEtiquette(z, "m2", "4 m");
  AngleDroit(z, "a1", "A", "B", "C");
  // L'arc va dans le sens direct de [BC) à [BA) : l'angle de 45°.
  AjouterCodageAngle(z, "m3", "B", "C", "A", 0.5, clNoir, codageAngleArc);
}

// q3, q4 : le losange ABCD et ses diagonales.
void FigureLosange(Tzone* z) {
  // The drawn diagonals are 5 and 4 units, the exact values of question 3. Question 4 reuses the
  // figure for 3,6 and 3, so there the proportions are only close. The vertices keep their names
  // on screen because the statements speak of AC and BD.
  AjouterPetitPoint(z, "A", clNoir, -2.5, 0, -1.5, -0.5);
  AjouterPetitPoint(z, "C", clNoir, 2.5, 0, 0.5, -0.5);
  AjouterPetitPoint(z, "B", clNoir, 0, 2, -0.5, -1.3);
  AjouterPetitPoint(z, "D", clNoir, 0, -2, -0.5, 0.3);
  AjouterPointCache(z, "O", 0, 0);
  AjouterPolygone(z, "p1", "A B C D", clNoir);
  AjouterSegment(z, "A", "C", clNoir);
  AjouterSegment(z, "B", "D", clNoir);
  AngleDroit(z, "a1", "O", "B", "C");
}

// q5 : le parallélogramme et sa hauteur [BH] sur (DC).
void FigureParallelogrammeHauteurDC(Tzone* z) {
  AjouterPointCache(z, "A", -4, -2);
  AjouterPointCache(z, "B", -2, 2);
  AjouterPointCache(z, "C", 4, 2);
  AjouterPointCache(z, "D", 2, -2);
  AjouterDroite(z, "D", "C", clNoir, styleTraitPlein, 1);
  // The line takes its name from its two points, in the order given: D then C makes "(DC)".
  // Swapping them would break the three uses of that name below.
  CacherObjet(z, "(DC)");
  AjouterPerpendiculaire(z, "d1", "B", "(DC)", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "d1");
  // H is computed, not typed in: it falls at (2.8, -0.4), between D and C. The line and the
  // perpendicular must exist first; they are hidden since only [BH] should show.
  AjouterIntersection(z, "H", "(DC)", "d1", 0, 0, clNoir);
  CacherObjet(z, "H");
  AjouterPolygone(z, "p1", "A B C D", clNoir);
  AjouterSegment(z, "B", "H", clNoir);
  AngleDroit(z, "a1", "H", "B", "C");
  Longueur(z, "5 cm", "A", "B", -4, -1);
  // The 7 cm side is not used in the area. The height BH is perpendicular to (DC), so it goes with
  // the side of 5 cm: 5 x 6 = 30.
  Longueur(z, "7 cm", "B", "C", -2, -1.3);
  Longueur(z, "6 cm", "H", "B", -4, 0.3);
}

// q6 : le parallélogramme et sa hauteur [BH] sur [AD].
void FigureParallelogrammeHauteurAD(Tzone* z) {
  AjouterPointCache(z, "A", -4, -2);
  AjouterPointCache(z, "B", -2, 2);
  // [AD] is horizontal, so the foot of the height has simply the abscissa of B and the ordinate of
  // A; no construction is needed.
  AjouterPointCache(z, "H", -2, -2);
  AjouterPointCache(z, "C", 4, 2);
  AjouterPointCache(z, "D", 2, -2);
  AjouterPolygone(z, "p1", "A B C D", clNoir);
  AjouterSegment(z, "B", "H", clNoir);
  AngleDroit(z, "a1", "H", "B", "D");
  Longueur(z, "6 mm", "A", "B", -5, -1);
  Longueur(z, "8 mm", "B", "C", -2, -1.3);
  // This height goes with the 8 mm side: 8 x 4,8 = 38,4. The 6 mm side plays no part in the area.
  Longueur(z, "4,8 mm", "H", "B", 0.5, -0.5);
}

// One row holds a whole question: frame size, statement, drawing routine, expected value and
// solution. A null text ends the statement or the solution early. The expected value is also
// written out in the solution text, so the two must be changed together.
struct TprismeFigureCh13 {
  double largeur, hauteur;
  const char* enonce[3];
  void (*figure)(Tzone*);
  double attendu;
  TligneBalisee solution[4];
};

// The order of the rows is the order of the questions. attendu is in the unit that the statement
// asks for, which may differ from the given ones: in question 6, 38,4 x 35 = 1344 mm³ is stored as
// 1.344 cm³.
const TprismeFigureCh13 prismes568[] = {
    {31.5,
     2.5,
     {"Calculer le volume du prisme ci$-contre."},
     FigurePrismeTriangulaire,
     72,
     {{2.5, "Aire de base : 6  ( $F3 $* 4;   2; )."}, {4, "Volume : 72  (6 $* 12)."}}},
    {35,
     4.5,
     {"Quel est le volume en m$03$1 d'un prisme droit", "de hauteur 15 m dont la base est le triangle ",
      "rectangle ci$-contre."},
     FigureTriangleRectangle,
     120,
     {{2.5, "Un triangle rectangle qui a un angle de 45° est isocèle."},
      {4, "Aire de base : 8 m$02$1  ( $F4 $* 4;   2; )."},
      {5.5, "Volume : 120 m$03$1  (8 $* 15)."}}},
    {35.5,
     4.5,
     {"Quel est le volume en dm$03$1 d'un prisme droit", "de hauteur 24 cm dont la base est le losange",
      "ci$-contre tel que AC = 5 dm et BD = 4 dm."},
     FigureLosange,
     24,
     {{2.5, "Aire de base : 10 dm$02$1  ( $F5 $* 4;   2; )."},
      {4, "Volume : 24 dm$03$1  (24 cm = 2,4 dm ; 10 $* 2,4 = 24)."}}},
    {36.5,
     4.5,
     {"Quel est le volume en cm$03$1 d'un prisme droit", "de hauteur 5,2 cm dont la base est le losange",
      "ci$-contre tel que AC = 3,6 cm et BD = 3 cm."},
     FigureLosange,
     28.08,
     {{2.5, "Aire de base : 5,4 cm$02$1  ( $F3,6 $* 3;    2; )."},
      {4, "Volume : 28,08 cm$03$1  ( 5,4 $* 5,2 = 28,08)."}}},
    {31,
     4.5,
     {"Quel est le volume en cm$03$1 d'un prisme", "droit de hauteur 8 cm dont la base est",
      "le parallélogramme ci$-contre."},
     FigureParallelogrammeHauteurDC,
     240,
     {{2.5, "Aire de base : 30 cm$02$1  ( 5 $* 6 )."}, {4, "Volume : 240 cm$03$1  ( 30 $* 8 )."}}},
    {32,
     4.5,
     {"Quel est le volume en $gcm$03$1$N d'un prisme", "droit de hauteur 35 mm dont la base est",
      "le parallélogramme ci$-contre."},
     FigureParallelogrammeHauteurAD,
     1.344,
     {{2.5, "Aire de base : 38,4 mm$02$1  ( 8 $* 4,8 )."},
      {4, "Volume : 1,344 cm$03$1  ( 38,4 $* 35 = 1344  ;  1344 mm$03$1 = 1,344 cm$03$1 )."}}},
};

void EnonceExo568(TdonneesCommunes& c) {
  DefinirExercice(c, "Volume d'un prisme (divers)", 6, 3, coursPrismeDroit);
  const TprismeFigureCh13& q = LigneDeTable(prismes568, c.question);
  UnChampReponse(c, typeReponseDecimal);
  // RangQuestion counts from 0, so 5 is the sixth question, and the other five get no calculator
  // from here.
  if (RangQuestion(c, 6) == 5) AfficherCalculatrice(c);
  EncadrerEnonce(c, q.largeur, q.hauteur);
  // Two stops are needed: a full row has three lines and no null after them, a shorter one ends at
  // its first null. The lines go to positions 2, 3 and 4.
  for (int k = 0; k < 3 && q.enonce[k]; ++k) EcrireEnonce(c, q.enonce[k], 2 + k);
  PlacerFigureEnonce(c);
  // The routine of the row draws in the statement zone, so PlacerFigureEnonce has to come before
  // it.
  q.figure(c.zoneFigureEnonce);
  c.valeursAttendues[1] = q.attendu;
}

void SolutionExo568(TdonneesCommunes& c) {
  EcrireLignesBaliseesSolution(c, LigneDeTable(prismes568, c.question).solution);
}

// ---------------------------------------------------------------- 569

void EnonceExo569(TdonneesCommunes& c) {
  DefinirExercice(c, "Trouver le volume avec un patron sur quadrillage", 2, 2, coursPrismeDroit);
  PlacerFigureEnonce(c);
  AfficherCalculatrice(c);
  DefinirChamps(c, 3, typeReponseNombre);
  EncadrerEnonce(c, 37, 6.5);
  EcrireLignesEnonce(c, {{2, uniteCarreau},
                         {3, "On voit une partie du patron d'un prisme droit."},
                         {4, "a. Indiquer la hauteur du prisme."},
                         {5, "b. Calculer l'aire d'une base du prisme."},
                         {6, "c. Calculer le volume du prisme."}});
  EcrireRemarqueHasard(c, 8);
  Tzone* z = c.zoneFigureEnonce;
  // Base du triangle 5 à 14, sa hauteur 2 à 6, hauteur du prisme 4 à 12,
  // abscisse du sommet -4 à b - 7.
  const int b = 5 + Hasard(10);
  const int t = 2 + Hasard(5);
  const int h = 4 + Hasard(9);
  // A is at -5 and B at b - 5, so C always falls between them, at least 1 unit from A and 2 from
  // B. For b = 5, x goes from -4 to -2 and B is at 0.
  const int x = Hasard(b - 2) - 4;
  // The draws are kept in the zone because SolutionExo569 has to explain the same prism; drawing
  // again would give another one.
  z->valeurs[1] = b;
  z->valeurs[2] = t;
  z->valeurs[3] = h;
  z->valeurs[4] = x;
  // The division by 2.0 keeps the halves: b = 5 and t = 3 give 7.5, where an integer division
  // would give 7.
  z->reels[5] = b * t / 2.0;
  // The three answers follow the order a, b, c of the statement: height, base area, volume. For b
  // = 8, t = 3, h = 5 they are 5, 12 and 60.
  c.valeursAttendues[1] = h;
  c.valeursAttendues[2] = z->reels[5];
  c.valeursAttendues[3] = h * z->reels[5];
  AjouterPointCache(z, "A", -5, 3);
  AjouterPointCache(z, "B", b - 5, 3);
  AjouterPointCache(z, "C", x, t + 3);
  // The net can run past the grid, which stops at -10: with h = 12 and t = 6, D is at -9 and F at
  // -15. The statement accordingly speaks of a part of the net.
  AjouterPointCache(z, "D", -5, 3 - h);
  AjouterPatronPrismeCh13(z);
  AjouterCodageSegment(z, "c1", "I", "A", 0.5, clRouge, codageSegmentDouble);
  AjouterCodageSegment(z, "c2", "A", "C", 0.5, clRouge, codageSegmentDouble);
  AjouterCodageSegment(z, "c3", "C", "B", 0.5, clRouge, codageSegmentCroix);
  AjouterCodageSegment(z, "c4", "B", "H", 0.5, clRouge, codageSegmentCroix);
}

void SolutionExo569(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // Index 3 and real 5 are the slots filled by EnonceExo569; the volume is recomputed from them.
  const int h = z->valeurs[3];
  const double aire = z->reels[5];
  EcrireSolution(c, "a. Hauteur du prisme (visible sur les faces latérales) : " + ReelEnTexte(h) + ".", 2.5);
  EcrireSolution(c, "b. Aire d'une base triangulaire : " + ReelEnTexteVirgule(aire) + ".", 4);
  EcrireSolution(c,
                 "c. Volume du prisme : " + ReelEnTexteVirgule(aire) + "*" + ReelEnTexte(h) + " = " +
                     ReelEnTexteVirgule(aire * h) + ".",
                 5.5);
}

// None of the three exercises has its own validation: with a null routine, DistribuerValidation
// uses the default check.
const TexerciceChapitre lignes[] = {
    {567, 567, EnonceExo567, nullptr, SolutionExo567},
    {568, 568, EnonceExo568, nullptr, SolutionExo568},
    {569, 569, EnonceExo569, nullptr, SolutionExo569},
};

}  // namespace

const TgroupeExercices exercicesPrismesFiguresCh13 = lignes;
