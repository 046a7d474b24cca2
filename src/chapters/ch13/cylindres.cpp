// Chapitre 13, « Volume d'un cylindre de révolution » : le volume arrondi à
// l'unité (571) ou en multiple de pi (572), avec un changement d'unité (573),
// la hauteur tirée du volume et de l'aire de base (574) ou du rayon (575), et
// un cylindre dessiné sur quadrillage (576). Réponses tapées, jugées à 1e-9
// près : un arrondi se tape tel qu'arrondi.
#include <string>

#include "chapters/ch13/exo5ch13.h"
#include "chapters/ch13/prismes.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/geometrie.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/objets.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// Prepares cylinder questions in which the statement, the expected value and the solution text all
// come from the same numbers, drawn at random or, for 573, read from a table. PoserCalcul sets up
// the exercises that have one answer field; 576 does its own setup because it has two fields and a
// drawing. Most solutions are a line stored in texteSolution while the statement is built. Those
// of 573 and 576 take two lines, so these exercises clear that text and supply a solution
// function, which relies on the table row or on the values left in the figure zone.
constexpr int coursCylindre = 1135;
constexpr int coursHauteurCylindre = 1138;

std::string T(double x) { return ReelEnTexteVirgule(x); }

// Le début commun : titre, questions, barème, cours, calculatrice, un champ
// décimal et le cadre de l'énoncé.
void PoserCalcul(TdonneesCommunes& c, const char* titre, int questions, int cours, double largeur,
                 double hauteur) {
  // Comes first, before the calculator, field and frame, as in the other statement functions; the
  // 3 is the mark scale shared by the exercises that pass through here.
  DefinirExercice(c, titre, questions, 3, cours);
  AfficherCalculatrice(c);
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, largeur, hauteur);
}

// Un rayon ou une hauteur de 2,5 à 7,9 par dixièmes.
double DixiemesTires() { return (25 + Hasard(55)) / 10.0; }

void EnonceExo571(TdonneesCommunes& c) {
  PoserCalcul(c, "Volume d'un cylindre - valeur approchée", 2, coursCylindre, 37, 5);
  EcrireRemarqueHasard(c, 9);
  const double r = DixiemesTires(), h = DixiemesTires();
  // Rounded once, from the unrounded product; the expected value and the solution text both use
  // this integer. With r = 2.5 and h = 4, 25 * pi = 78.54 gives 79.
  const int v = ArrondiEntier(r * r * pi * h);
  // The zone may be null; the statement and the answer use the local values, so they do not depend
  // on it.
  if (Tzone* z = c.zoneFigureEnonce) z->reels[1] = r, z->reels[2] = h;
  EcrireLignesEnonce(c, {{2, "Calculer le volume d'un cylindre de révolution"},
                         {3.3, "de rayon " + T(r) + " cm et de hauteur " + T(h) + " cm."},
                         {4.6, "Le résultat, en cm$03$1, sera arrondi à l'unité."}});
  c.valeursAttendues[1] = v;
  c.texteSolution = "$~p*" + T(r) + "*" + T(r) + "*" + T(h) + " $= " + T(v) + " ;   Volume : " + T(v) + " cm$03$1.";
}

void EnonceExo572(TdonneesCommunes& c) {
  PoserCalcul(c, "Volume d'un cylindre - valeur exacte", 2, coursCylindre, 38.5, 5);
  EcrireRemarqueHasard(c, 9);
  // Radius and height are integers from 2 to 19, so the factor of pi is an exact integer and needs
  // no rounding: r = 3 and h = 5 give 45. The largest, 19 * 19 * 19 = 6859, is far from
  // overflowing.
  const int r = 2 + Hasard(18), h = 2 + Hasard(18), k = r * r * h;
  if (Tzone* z = c.zoneFigureEnonce) z->reels[1] = r, z->reels[2] = h;
  EcrireLignesEnonce(c, {{2, "Par quel nombre faut$-il multiplier $~p pour obtenir"},
                         {3.3, "le volume en cm$03$1 d'un cylindre de révolution de"},
                         {4.6, "rayon " + T(r) + " cm et de hauteur " + T(h) + " cm."}});
  c.valeursAttendues[1] = k;
  c.texteSolution =
      "$~p*" + T(r) + "*" + T(r) + "*" + T(h) + " = $~p*" + T(k) + " ;   Volume : $~p*" + T(k) + " cm$03$1.";
}

// 573 : trois cylindres donnés, chacun avec son changement d'unité.
struct TcylindreDonne {
  // Width of the statement frame, not of the cylinder.
  double largeur;
  const char* lignes[2];
  // Already rounded as the statement asks, and typed by hand: it must agree with the second
  // solution line. In the first row, pi * 3 * 3 * 1.3 = 36.76 gives 36.8.
  double attendu;
  // The unit conversion, then the calculation.
  const char* solution[2];
};
const TcylindreDonne cylindres573[] = {
    {46,
     {"    Calculer le volume en dm$03$1, arrondi au dixième, d'un",
      "cylindre de révolution de rayon 3 dm et de hauteur 13 cm."},
     36.8,
     {"13 cm = 1,3 dm.", "Volume en dm$03$1 : $~p*3*3*1,3 $= 36,8."}},
    {45,
     {"    Calculer le volume en cm$03$1, arrondi à l'unité, d'un",
      "cylindre de révolution de rayon 6 cm et de hauteur 2 dm."},
     2262,
     {"2 dm = 20 cm.", "Volume en cm$03$1 : $~p*6*6*20 $= 2262."}},
    {36,
     {"Calculer le volume en L, arrondi au dixième,", "d'un tube de rayon 4 cm et de longueur 3 m."},
     15.1,
     {"1 L = 1 dm$03$1 ;  4 cm = 0,4 dm ;  3 m = 30 dm.", "Volume en L ou en dm$03$1 : $~p*0,4*0,4*30 $= 15,1."}},
};

void EnonceExo573(TdonneesCommunes& c) {
  // Read before PoserCalcul, which needs the frame width of this row.
  const TcylindreDonne& q = LigneDeTable(cylindres573, c.question);
  PoserCalcul(c, "Volume d'un cylindre avec un changement d'unité", 3, coursCylindre, q.largeur, 3.5);
  EcrireLignesEnonce(c, {{2, q.lignes[0]}, {3, q.lignes[1]}});
  c.valeursAttendues[1] = q.attendu;
  // The solution is written by SolutionExo573, not from a prepared line.
  c.texteSolution.clear();
}

void SolutionExo573(TdonneesCommunes& c) {
  const TcylindreDonne& q = LigneDeTable(cylindres573, c.question);
  EcrireLignesSolution(c, {{2.5, q.solution[0]}, {4, q.solution[1]}});
}

void EnonceExo574(TdonneesCommunes& c) {
  PoserCalcul(c, "Calculer la hauteur d'un cylindre avec volume et aire de base", 2, coursCylindre, 42, 4);
  EcrireRemarqueHasard(c, 9);
  // The volume is built from the height, not the reverse, so the division asked of the pupil
  // always comes out whole: base 12 and height 20 give 240, and 240 : 12 = 20.
  const int base = 11 + Hasard(28), h = 11 + Hasard(28), v = base * h;
  if (Tzone* z = c.zoneFigureEnonce) z->reels[1] = base, z->reels[2] = h, z->reels[3] = v;
  EcrireLignesEnonce(c, {{2, "Calculer la hauteur en cm d'un cylindre de révolution"},
                         {3.5, "de volume " + T(v) + " cm$03$1 et d'aire de base " + T(base) + " cm$02$1."}});
  c.valeursAttendues[1] = h;
  c.texteSolution = T(v) + " : " + T(base) + " = " + T(h) + "    Hauteur : " + T(h) + " cm.";
}

// Here the volume is drawn and the height derived, so the result is rarely round. With r = 5 and v
// = 300, 3000 / (25 * pi) = 38.2 gives 38 tenths, hence 3.8. Over the ranges drawn the height
// stays between 0.6 and 34.6, never zero.
void EnonceExo575(TdonneesCommunes& c) {
  PoserCalcul(c, "Calculer la hauteur d'un cylindre avec volume et rayon", 2, coursHauteurCylindre, 37, 5);
  EcrireRemarqueHasard(c, 9);
  const double r = DixiemesTires();
  const int v = 125 + Hasard(555);
  // Au dixième : le nombre de dixièmes arrondi, puis divisé.
  const double h = ArrondiEntier(v * 10 / (pi * r * r)) / 10.0;
  if (Tzone* z = c.zoneFigureEnonce) z->reels[1] = r, z->reels[2] = v;
  EcrireLignesEnonce(c, {{2, "Calculer la hauteur d'un cylindre de révolution"},
                         {3.3, "de rayon " + T(r) + " cm et de volume " + T(v) + " cm$03$1."},
                         {4.6, "Le résultat, en cm, sera arrondi au dixième."}});
  c.valeursAttendues[1] = h;
  c.texteSolution = T(v) + " : ($~p*" + T(r) + "*" + T(r) + ")  $= " + T(h) + " ;   Hauteur : " + T(h) + " cm.";
}

// 576 : le rectangle ABCD en vraie grandeur, les bases en ellipses.
void EnonceExo576(TdonneesCommunes& c) {
  DefinirExercice(c, "Calculer le volume avec une représentation sur quadrillage", 2, 2, coursCylindre);
  AfficherCalculatrice(c);
  c.texteSolution.clear();
  DefinirChamps(c, 2, typeReponseNombre);
  EncadrerEnonce(c, 39.5, 6.5);
  EcrireRemarqueHasard(c, 8);
  PlacerFigureEnonce(c);
  AjouterQuadrillageCh13(c.zoneFigureEnonce);
  EcrireLignesEnonce(c, {{2, "  L'unité de longueur est le côté d'un carreau."},
                         {3, "  Le cylindre de révolution est représenté avec le"},
                         {4, "rectangle ABCD en vraie grandeur."},
                         {5, "a. Indiquer le rayon du cylindre."},
                         {6, "b. Calculer le volume du cylindre, arrondi à l'unité."}});
  // Diameter from 4 to 18 and height from 4 to 13, in whole squares, so that they can be counted
  // on the grid.
  const int d = 4 + Hasard(15), h = 4 + Hasard(10);
  // An odd diameter gives a half radius: 7 gives 3.5. Dividing by 2 instead of 2.0 would lose the
  // half.
  const double r = d / 2.0;
  c.valeursAttendues[1] = r;
  // For d = 7 and h = 10, 12.25 * pi * 10 = 384.8 gives 385. Both answers are set before the zone
  // test, so they exist even without a figure.
  c.valeursAttendues[2] = ArrondiEntier(r * r * pi * h);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  z->valeurs[1] = d;
  z->valeurs[2] = h;
  z->reels[1] = r;
  // Integer division keeps both sides on grid lines, centred to within half a square: d = 8 gives
  // -4 and 4, d = 7 gives -4 and 3.
  const int xa = -((d + 1) / 2), xb = xa + d;
  // The top side stays at height 7 and the bottom goes down by h, to -6 at the lowest. C lies
  // under A and D under B, so the vertical sides are AC and BD.
  AjouterPetitPoint(z, "A", clNoir, xa, 7, -1.5, -1.2);
  AjouterPetitPoint(z, "B", clNoir, xb, 7, 0.2, -1.2);
  AjouterPetitPoint(z, "C", clNoir, xa, 7 - h, -1.2, 0.2);
  AjouterPetitPoint(z, "D", clNoir, xb, 7 - h, 0.2, 0.2);
  // Centres of the two bases. They must exist before the axis and the ellipses, which refer to
  // them by name; their labels are then emptied.
  AjouterMilieu(z, "O", "A", "B", 0, 0, clNoir);
  AjouterMilieu(z, "K", "C", "D", 0, 0, clNoir);
  for (const char* milieu : {"O", "K"}) ChangerEtiquette(z, milieu, "");
  // Anchor points for the ellipses, d / 2 across from the centre and d / 6 above it, so a third as
  // high as wide: for d = 12, 6 and 2. They serve only to size the curves, hence the hiding below.
  AjouterPoint(z, "C1", clNoir, xb, 7 + d / 6.0, 0, 0);
  AjouterPoint(z, "C2", clNoir, xb, 7 - h + d / 6.0, 0, 0);
  CacherObjets(z, {"C1", "C2"});
  // The axis and the lower diameter are inside the solid, so they are dotted; the upper diameter
  // AB, on the visible face, is a full line.
  AjouterSegmentStyle(z, "O", "K", clRouge, styleTraitPointille, 1);
  AjouterSegmentStyle(z, "C", "D", clRouge, styleTraitPointille, 1);
  AjouterSegment(z, "A", "B", clRouge);
  AjouterSegment(z, "A", "C", clNoir);
  AjouterSegment(z, "B", "D", clNoir);
  // La base du bas : sa moitié arrière en pointillés, l'avant en trait plein.
  AjouterEllipse(z, "e1", "K", "C2", demiEllipseHaut, clNoir, styleTraitPointille, 1);
  AjouterEllipse(z, "e2", "K", "C2", demiEllipseBas, clNoir, styleTraitPlein, 1);
  // The top base is seen whole, so one full ellipse is enough.
  AjouterEllipse(z, "e3", "O", "C1", ellipseEntiere, clNoir, styleTraitPlein, 1);
}

// Reads the diameter, height and radius stored by EnonceExo576, and takes the rounded volume from
// the expected answers so that the text cannot differ from what is judged.
void SolutionExo576(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  const std::string r = T(z->reels[1]);
  EcrireLignesSolution(
      c, {{2.5, "a. Rayon du cylindre : " + T(z->valeurs[1]) + ": 2 = " + r + "."},
          {4, "b. Volume du cylindre : $~p*" + r + "*" + r + "*" + T(z->valeurs[2]) + " $= " +
                  T(c.valeursAttendues[2]) + "."}});
}

// Exercises without a fifth entry rely on the line prepared in texteSolution.
const TexerciceChapitre lignes[] = {
    {571, 571, EnonceExo571},
    {572, 572, EnonceExo572},
    {573, 573, EnonceExo573, nullptr, SolutionExo573},
    {574, 574, EnonceExo574},
    {575, 575, EnonceExo575},
    {576, 576, EnonceExo576, nullptr, SolutionExo576},
};

}  // namespace

const TgroupeExercices exercicesCylindresCh13 = lignes;
