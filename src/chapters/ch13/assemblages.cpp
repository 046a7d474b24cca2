// Chapitre 13, « Volume d'un prisme droit », les assemblages : un pavé de
// cubes de 1 cm, peut-être coiffé d'une demi-couche (564), un pavé donné par
// ses trois dimensions en unités mêlées (565), des prismes droits de cubes et
// de demi-cubes, debout ou couchés (566). Données fixes par question.
#include <string>

#include "chapters/ch13/exo5ch13.h"
#include "chapters/ch13/prismes.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/blocs_solides.h"
#include "page_engine/nombres.h"
#include "page_engine/zone.h"

namespace {

// Builds volume questions on stacked cubes and boxes, each from a table row picked by the question
// number. A statement function writes the text and sets the expected volume; a solution function
// then writes out the calculation. For 564 and 566 the statement leaves the dimensions in numbered
// slots of the figure zone and the solution reads them back, so the statement has to run first and
// both must agree on the slots. For 565 nothing is stored: both functions read the same row.
constexpr int coursPrismeDroit = 1134;

// La figure des assemblages, décalée de 15 pixels à droite et de 10 vers le
// haut, l'échelle réduite.
Tzone* PlacerAssemblage(TdonneesCommunes& c, double reduction) { return PlacerFigureDecaleeCh13(c, 15, 10, reduction); }

std::string Entier(int n) { return ReelEnTexte(n); }

// ---------------------------------------------------------------- 564

// Cubes en profondeur, en largeur, et la hauteur (en cm, une demi-couche
// au-dessus des couches entières quand elle a une moitié).
struct TpaveCh13 {
  int profondeur, largeur;
  // Whole or ending in .5: the drawing knows only full layers and one half layer.
  double hauteur;
};
// One row per question: the count of 4 given to DefinirExercice must follow the number of rows.
const TpaveCh13 paves564[] = {{6, 7, 5}, {5, 3, 7}, {6, 6, 5.5}, {4, 3, 2.5}};

// Splits the height between two slots: the number of full layers for the drawing, the exact height
// for the solution. With 5.5, valeurs[3] receives 5 and reels[3] keeps 5.5.
void ReglerPaveExo564(Tzone* z, int p, int q, double hauteur) {
  z->valeurs[1] = p;
  z->valeurs[2] = q;
  // The small margin keeps a height stored just under a whole number from losing a layer when
  // truncated.
  z->valeurs[3] = TronqueEntier(hauteur + 0.001);
  z->reels[3] = hauteur;
}

void EnonceExo564(TdonneesCommunes& c) {
  DefinirExercice(c, "Parallélépipèdes rectangles avec assemblages", 4, 2, coursPrismeDroit);
  UnChampReponse(c, typeReponseDecimal);
  AfficherCalculatrice(c);
  EncadrerEnonce(c, 36, 4.5);
  EcrireLignesEnonce(c, {{2, "Ce parallélépipède rectangle est composé de"},
                         {3, " cubes de 1 cm de côté ou de demi$-cubes."},
                         {4, "Calculer son volume."}});
  Tzone* z = PlacerAssemblage(c, 1.5);
  const TpaveCh13& d = LigneDeTable(paves564, c.question);
  ReglerPaveExo564(z, d.profondeur, d.largeur, d.hauteur);
  const int p = z->valeurs[1], q = z->valeurs[2], n = z->valeurs[3];
  // Base area, kept for SolutionExo564.
  z->valeurs[4] = p * q;
  // True when a half layer remains above the full ones: 5.5 - 5 = 0.5 passes the threshold, 7 - 7
  // = 0 does not.
  z->drapeaux[3] = d.hauteur - n > 0.2;
  // Uses the exact height, not n, so that the half layer counts: 6 * 6 * 5.5 = 198, where n would
  // give 180.
  c.valeursAttendues[1] = d.hauteur * p * q;
  // Bounds are inclusive, so -2 to p - 3 spans exactly p cubes. For 6, 6 and 5.5, the layers run
  // from -2 to 2, five in all.
  AjouterBlocSolides(z, "B1", -2, p - 3, -2, q - 3, -2, n - 3, formeCube);
  // The half layer covers the same base, at the level just above the last full one: n - 2, or 3
  // when n is 5.
  if (z->drapeaux[3]) AjouterBlocSolides(z, "B2", -2, p - 3, -2, q - 3, n - 2, n - 2, formeDemiHauteur);
}

// Recomputes the volume from the stored base area and exact height; for the last row, 4 * 3 = 12,
// then 12 * 2.5 = 30.
void SolutionExo564(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  const int s = z->valeurs[4];
  const double h = z->reels[3];
  EcrireSolution(c,
                 "Aire de base du parallélépipède : " + Entier(z->valeurs[1]) + " cm * " + Entier(z->valeurs[2]) +
                     " cm = " + Entier(s) + " cm$02$1.",
                 2.5);
  EcrireSolution(c,
                 "Volume : " + Entier(s) + " cm$02$1 * " + ReelEnTexteVirgule(h) + " cm = " +
                     ReelEnTexteVirgule(s * h) + " cm$03$1.",
                 4);
}

// ---------------------------------------------------------------- 565

struct TdimensionsCh13 {
  // Size of the statement frame, passed to EncadrerEnonce; the dimensions of the solid appear only
  // in the texts.
  double largeur, hauteur;
  const char* ligne2;
  const char* ligne3;  // nullptr : une ligne
  // Typed by hand, like the text of the solution: nothing computes one from the other, so a change
  // to the dimensions must be carried into both. In the last row, 0.35 * 1.5 * 4 = 2.1.
  double attendu;
  const char* solution;
};

const TdimensionsCh13 dimensions565[] = {
    {39, 2.5, "Quel est le volume en m$03$1 d'un cube d'arête 3 m ?", nullptr, 27,
     "Volume : 27 m$03$1 (3 $* 3 $* 3 = 27)."},
    {37.5, 3.5, "Quel est le volume en cm$03$1 d'un parallélépipède", "rectangle de dimensions 4 cm, 5 cm et 6 cm ?",
     120, "Volume : 120 cm$03$1 (4 $* 5 $* 6 = 120)."},
    {39, 3.5, "Quel est le volume en dm$03$1 d'un parallélépipède", "rectangle de dimensions 10 dm, 4,5 dm et 3 dm ?",
     135, "Volume : 135 dm$03$1 (10 $* 4,5 $* 3 = 135)."},
    {37.5, 3.5, "Quel est le volume en dm$03$1 d'un parallélépipède", "rectangle de dimensions 5 cm, 3 dm et 4 dm ?",
     6, "Volume : 6 dm$03$1 (5 cm = 0,5 dm ; 0,5 $* 3 $* 4 = 6)."},
    {37.5, 3.5, "Quel est le volume en cm$03$1 d'un parallélépipède", "rectangle de dimensions 3 cm, 5 dm et 4 cm ?",
     600, "Volume : 600 cm$03$1 (5 dm = 50 cm ; 3 $* 50 $* 4 = 600)."},
    {38, 3.5, "Quel est le volume en m$03$1 d'un parallélépipède", "rectangle de dimensions 35 cm, 15 dm et 4 m ?",
     2.1, "Volume : 2,1 m$03$1 (35 cm = 0,35 m ; 15 dm = 1,5 m ; 0,35 $* 1,5 $* 4 = 2,1)."},
};

void EnonceExo565(TdonneesCommunes& c) {
  DefinirExercice(c, "Volume d'un parallélépipède rectangle avec les dimensions", 6, 1, coursPrismeDroit);
  const TdimensionsCh13& q = LigneDeTable(dimensions565, c.question);
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, q.largeur, q.hauteur);
  EcrireEnonce(c, q.ligne2, 2);
  // The first row, on the cube, has a single line of text and holds nullptr here.
  if (q.ligne3) EcrireEnonce(c, q.ligne3, 3);
  c.valeursAttendues[1] = q.attendu;
}

void SolutionExo565(TdonneesCommunes& c) { EcrireSolution(c, LigneDeTable(dimensions565, c.question).solution, 2.5); }

// ---------------------------------------------------------------- 566

// Un prisme de cubes : sa hauteur en cubes, l'aire de sa base et ses blocs.
struct TprismeCubesCh13 {
  int hauteur;
  // Area in squares of 1 cm, which may include halves. It must match the blocks, since the
  // expected volume comes from it and not from them: in the third prism, 0.5 + 2 + 0.5 + 8 + 0.5 +
  // 2 + 0.5 = 14.
  double base;
  TblocCh13 blocs[8];
};

// Les prismes 1 et 3 sont debout (la hauteur est celle des étages), 2 et 4
// couchés sur une face latérale (la hauteur est la profondeur, la base la
// face avant).
const TprismeCubesCh13 prismes566[] = {
    {7,
     15,
     {{"B1", -2, -2, 2, 2, -3, 3, 1},
      {"B2", -1, -1, 1, 2, -3, 3, 1},
      {"B3", 0, 0, 0, 2, -3, 3, 1},
      {"B4", 1, 1, -1, 2, -3, 3, 1},
      {"B5", 2, 2, -2, 2, -3, 3, 1}}},
    {9,
     12,
     {{"B1", -4, 4, -1, -1, -2, 2, 1},
      {"B2", -4, 4, 0, 0, -1, 1, 1},
      {"B3", -4, 4, 1, 1, -1, 0, 1},
      {"B4", -4, 4, 2, 2, -2, -1, 1}}},
    {5,
     14,
     {{"B1", -1, -1, -1, -1, -2, 2, 9},
      {"B2", -1, -1, 0, 1, -2, 2, 1},
      {"B3", -1, -1, 2, 2, -2, 2, 8},
      {"B4", 0, 1, -1, 2, -2, 2, 1},
      {"B5", 2, 2, -1, -1, -2, 2, 4},
      {"B6", 2, 2, 0, 1, -2, 2, 1},
      {"B7", 2, 2, 2, 2, -2, 2, 5}}},
    {8,
     15,
     {{"B1", -4, 3, -2, -1, -1, -1, 1},
      {"B2", -4, 3, 1, 3, -1, -1, 1},
      {"B3", -4, 3, -2, -2, 0, 0, 13},
      {"B4", -4, 3, -1, 1, 0, 1, 1},
      {"B5", -4, 3, 2, 2, 0, 0, 14},
      {"B6", -4, 3, -1, -1, 2, 2, 13},
      {"B7", -4, 3, 0, 0, 2, 3, 1},
      {"B8", -4, 3, 1, 1, 2, 2, 14}}},
};

void EnonceExo566(TdonneesCommunes& c) {
  DefinirExercice(c, "Prismes droits avec assemblages", 4, 2, coursPrismeDroit);
  UnChampReponse(c, typeReponseDecimal);
  AfficherCalculatrice(c);
  EncadrerEnonce(c, 31, 4.5);
  EcrireLignesEnonce(c, {{2, "Ce prisme droit est composé de cubes"},
                         {3, "de 1 cm de côté ou de demi$-cubes."},
                         {4, "Calculer son volume."}});
  Tzone* z = PlacerAssemblage(c, 1.2);
  const TprismeCubesCh13& q = LigneDeTable(prismes566, c.question);
  // Slots read by SolutionExo566. The area goes into a real slot, unlike in 564, where it is a
  // whole number of cubes.
  z->valeurs[3] = q.hauteur;
  z->reels[4] = q.base;
  AjouterBlocsCh13(z, q.blocs);
  // For the first prism, 7 * 15 = 105; changing a block without its base or height would leave
  // this value behind.
  c.valeursAttendues[1] = q.hauteur * q.base;
}

void SolutionExo566(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  const int n = z->valeurs[3];
  const double s = z->reels[4];
  EcrireSolution(c, "Aire de base du prisme : " + ReelEnTexteVirgule(s) + " cm$02$1.", 2.5);
  EcrireSolution(c,
                 "Volume : " + ReelEnTexteVirgule(s) + " cm$02$1 * " + Entier(n) + " cm = " +
                     ReelEnTexteVirgule(s * n) + " cm$03$1.",
                 4);
}

// The null fourth entry is the place of a validation function, which these exercises do not
// supply; the fifth is their solution.
const TexerciceChapitre lignes[] = {
    {564, 564, EnonceExo564, nullptr, SolutionExo564},
    {565, 565, EnonceExo565, nullptr, SolutionExo565},
    {566, 566, EnonceExo566, nullptr, SolutionExo566},
};

}  // namespace

const TgroupeExercices exercicesAssemblagesCh13 = lignes;
