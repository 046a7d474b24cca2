// Constructions au compas (pages 1515 à 1519) : parallèle, symétrique et
// perpendiculaire, médiatrice et milieu, médiatrice et bissectrice, les
// quatre dernières en bâtissant un losange que l'élève déforme ensuite en
// tirant les points bleus. Même forme que les constructions de triangles :
// la figure entière créée d'un coup, une table pour les étapes.
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "exercise_engine/donnees_communes.h"
#include "main_window/figuranimes.h"
#include "main_window/figuranimes_pages.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

constexpr TCouleur couleurLosange{0xE0FFE0};
constexpr TCouleur couleurTrouvee = clFuchsia;  // la droite que la construction donne
constexpr TCouleur vertCote{0x008000};
constexpr int chapitreParallelisme = 8;
constexpr int chapitreTriangles = 10;

// Read again from the shared record in each builder, after PreparerConstruction has set up the
// page, so no pointer is kept from one page to the next.
Tzone* Figure() { return donneesCommunes->zoneFigureFiguranime; }


// Un point bleu que l'élève tirera à la dernière étape, caché jusque-là.
void PointBleuCache(Tzone* z, const std::string& nom, double x, double y, bool etiquette) {
  // With a label, AjouterPointLibre does the whole job in one call. Without one, the point is
  // created plain and has to be made draggable separately.
  if (etiquette) {
    AjouterPointLibre(z, nom, clBleu, x, y);
  } else {
    AjouterPointSansEtiquette(z, nom, clBleu, x, y);
    RendreDeplacable(z, nom);
  }
  // Hiding only affects display: B and C still carry the line (BC) while hidden. The last row of a
  // step table brings such points back with "+B +C".
  CacherObjet(z, nom);
}

// Le losange plein, caché.
void Losange(Tzone* z, const std::string& sommets) {
  // The name is fixed because the step tables say "-losa" and "+losa", so a page can hold one
  // rhombus. The vertices must be given going round the outline: "A F G M" has sides AF, FG, GM
  // and MA, and another order would cross them.
  AjouterPolygone(z, "losa", sommets, couleurLosange);
  ChangerRemplissage(z, "losa", remplissagePlein);
  CacherObjet(z, "losa");
}

// Le début commun des pages 1515 et 1516 : la droite (BC), le pied H de la
// perpendiculaire menée de A, et E, F, les points où un cercle de centre A un
// peu plus grand que AH coupe (BC).
void PointEtDroite(Tzone* z, double xB, double yB, double xC, double yC) {
  // The order of creation follows the dependencies: each object is defined by names that must
  // already exist. A keeps its place in view from the first step, while B and C stay hidden until
  // the last.
  AjouterPointSansEtiquette(z, "A", clNoir, -1, 2);
  PointBleuCache(z, "B", xB, yB, true);
  PointBleuCache(z, "C", xC, yC, true);
  AjouterDroite(z, "B", "C", clNoir, styleTraitPlein, 1);
  AjouterPerpendiculaire(z, "d1", "A", "(BC)", clNoir, styleTraitPlein, 1);
  AjouterIntersection(z, "H", "(BC)", "d1", 0, 0, clNoir);
  // Coefficient 1.3 puts D beyond H on the line from A, so the radius AD is 1.3 times AH. Being
  // proportional to the distance, it still exceeds AH when the points are dragged, and the circle
  // goes on cutting the line. On page 1515 AH starts at about 4.60, which gives a radius of about
  // 5.98.
  AjouterPointSurDroite(z, "D", "A", "H", 1.3, 0, 0, clNoir);
  AjouterCercle(z, "C1", "A", "D", clNoir, styleTraitPlein, 1);
  AjouterIntersectionDroiteCercle(z, "E", "(BC)", "C1", 0, 0, clNoir);
  // H is the middle of the chord cut on the line, so reflecting E through H gives the other
  // intersection without having to choose between two solutions. Both lie about 0.83 AH from H,
  // since the square root of 1.3² - 1 is about 0.83.
  AjouterSymetriqueCentral(z, "F", "H", "E", 0, 0, clNoir);
  CacherObjets(z, {"(BC)", "d1", "H", "D", "C1", "E", "F"});
}

// The arc is centred on "centre", passes through "point" and extends to both sides of it, half the
// angle each way. It starts hidden because the step tables decide when it appears.
void Arc(Tzone* z, const char* nom, const char* centre, const char* point, double angle) {
  AjouterArcAutour(z, nom, centre, point, angle);
  CacherObjet(z, nom);
}

// ---------------------------------------------------------------- 1515

const TetapeFiguranime etapesParallele[] = {
    {"-texte2 +texte11", "-a1"},
    {"+texte2 -texte3 -texte11", "-a2 +a1"},
    {"+texte3 -texte4", "+a2 -a3"},
    {"+texte4 -texte5", "+a3 -a4"},
    {"+texte5 -texte6 -cadreSt7 -texte8 -texte9 -texte10",
     "-losa -(AM) +a4 -B -C fixe:A noir:A place:A=-1;2 place:B=-3;-3 place:C=3;-2"},
    {"+texte6 +cadreSt7 +texte8 +texte9 +texte10", "+losa +(AM) mobile:A +B +C bleu:A"},
};

// In etapesParallele a row's first string drives the text and the second the figure. A row shows
// what its step adds and hides what the next one adds, so going back undoes a step by applying the
// earlier row. Row 5 also undoes the free play of row 6: A is fixed and black again, and the
// "place:" entries restore A, B and C. Those coordinates repeat the ones used to build the figure,
// so change both together.
void ConstruireParalleleLosange() {
  PreparerConstruction(chapitreParallelisme, "Construction d'une parallèle avec un losange");
  Tzone* z = Figure();
  PointEtDroite(z, -3, -3, 3, -2);
  // G is laid off from F towards H at the length AD, which is also AF because F is on the circle.
  // The compass opening is therefore the same for the two sides AF and FG.
  ReporterLongueur(z, "G", "F", "H", "A", "D", 0, 0, clNoir);
  // A, F, G, M is a parallelogram by this sum and a rhombus because AF = FG. Its side AM is
  // therefore parallel to FG, which lies on (BC).
  AjouterQuatriemeSommet(z, "M", "F", "G", "A", 0, 0, clNoir);  // G + A - F
  CacherObjets(z, {"G", "M"});
  Losange(z, "A F G M");
  Arc(z, "a1", "A", "F", 30);
  Arc(z, "a2", "F", "G", 30);
  Arc(z, "a3", "G", "M", 30);
  Arc(z, "a4", "A", "M", 30);
  // (FG) is the line the pupil sees: it coincides with (BC), which PointEtDroite left hidden. The
  // step table does not name it, so it stays visible throughout, and being created after the
  // filled rhombus it is drawn over it.
  AjouterDroite(z, "F", "G", clNoir, styleTraitPlein, 1);
  AjouterDroite(z, "A", "M", couleurTrouvee, styleTraitPlein, 1);
  CacherObjet(z, "(AM)");

  // The rank of an entry gives its name in the step table, frames included: the seventh entry has
  // no text and is cadreSt7, and the eleventh is texte11. Inserting or moving a line shifts these
  // numbers, and the table must follow.
  EcrireLignesConstruction({
      {1.5, "Construire la parallèle à la droite passant par le point.", true},
      {3, "1 - On coupe la droite d'un arc de cercle centré sur le point."},
      {4, "2 - Du point obtenu, on recoupe la droite d'un arc de même rayon."},
      {5, "3 - De ce point, on trace un troisième arc de même rayon."},
      {6, "4 - Puis du point initial un quatrième arc."},
      {7, "5 - On obtient la parallèle, ayant construit un losange."},
      {9.3, nullptr, false, 28, 4.5},
      {11, "Vous pouvez déplacer les points"},
      {12, "bleus et observer la conservation"},
      {13, "du parallélisme."},
      {3.5, ligneCliquerSuite, true},
  });
  // Must come last: the current step shows, hides or places objects by name, and both the figure
  // and the text lines have to exist by then.
  EtapeConstruction();
}

// ---------------------------------------------------------------- 1516

const TetapeFiguranime etapesSymetrique[] = {
    {"-texte2 +texte10", "-a1"},
    {"+texte2 -texte3 -texte10", "-a2 -a3 +a1"},
    {"+texte3 -texte4 -texte5 -cadreSt6 -texte7 -texte8 -texte9",
     "-losa -(AM) +a2 +a3 -B -C fixe:A noir:A place:A=-1;2 place:B=-3;-1 place:C=3;0"},
    {"+texte4 +texte5 +cadreSt6 +texte7 +texte8 +texte9", "+losa +(AM) mobile:A +B +C bleu:A"},
};

// The positions passed to PointEtDroite are repeated by the "place:" entries in row 3 of
// etapesSymetrique, which resets the figure when the pupil comes back from the last step.
void ConstruireSymetriqueLosange() {
  PreparerConstruction(chapitreParallelisme, "Construction du symétrique (axial) avec un losange");
  Tzone* z = Figure();
  PointEtDroite(z, -3, -1, 3, 0);
  // H is the middle of [EF], so E + F - A equals 2H - A, the mirror image of A in the line. The
  // four sides are equal because E and F are both at the compass radius from A.
  AjouterQuatriemeSommet(z, "M", "A", "E", "F", 0, 0, clNoir);  // E + F - A
  CacherObjet(z, "M");
  Losange(z, "A F M E");
  // Laid around D, the arc reaches 45 degrees on each side of the perpendicular. E and F lie at
  // about 39.7 degrees, the angle whose cosine is 1/1.3, so one arc crosses the line twice. An
  // angle below about 80 would miss them.
  Arc(z, "a1", "A", "D", 90);
  Arc(z, "a2", "E", "M", 30);
  Arc(z, "a3", "F", "M", 30);
  // As on page 1515, this line stands in for the hidden (BC). The diagonal (AM) added next is the
  // perpendicular that the last step reveals.
  AjouterDroite(z, "E", "F", clNoir, styleTraitPlein, 1);
  AjouterDroite(z, "A", "M", couleurTrouvee, styleTraitPlein, 1);
  CacherObjet(z, "(AM)");

  EcrireLignesConstruction({
      {1.5, "Construire le symétrique du point par rapport à la droite.", true},
      {3, "1 - On coupe la droite d'un arc de cercle centré sur le point."},
      {4, "2 - Des points obtenus, on trace deux autres arcs de même rayon que le premier."},
      {5, "3 - Ayant construit un losange, on obtient à la fois le symétrique du point par"},
      {6, "     rapport à la droite et la perpendiculaire à la droite passant par le point."},
      {9.3, nullptr, false, 28, 4.5},
      {11, "Vous pouvez déplacer les points"},
      {12, "bleus et observer la conservation"},
      {13, "de l'orthogonalité."},
      {3.5, ligneCliquerSuite, true},
  });
  EtapeConstruction();
}

// ---------------------------------------------------------------- 1517

// Les codages d'égalité sont faits de deux traits, montrés et cachés un à un :
// « m1 » et « m2 » sur [AM2] et [BN2], « m4 » et « m5 » sur [AI] et [IB].
const TetapeFiguranime etapesMediatriceMilieu[] = {
    {"-texte2 +texte8", "-a1 -[AM2]"},
    {"+texte2 -texte3 -texte8", "+a1 +[AM2] -a2 -[BN2] -[m1_4m1_7] -[m1_5m1_6] -[m2_4m2_7] -[m2_5m2_6]"},
    {"+texte3 -texte4", "-a3 -a4 +a2 +[BN2] +[m1_4m1_7] +[m1_5m1_6] +[m2_4m2_7] +[m2_5m2_6] +[AM2]"},
    {"+texte4 -texte5 -texte6 -texte7",
     "+a3 +a4 -[AM2] -[BN2] -[m1_4m1_7] -[m1_5m1_6] -[m2_4m2_7] -[m2_5m2_6] -med -m3 "
     "-[m4_4m4_7] -[m4_5m4_6] -[m5_4m5_7] -[m5_5m5_6]"},
    {"+texte5 +texte6 +texte7", "+med +m3 +[m4_4m4_7] +[m4_5m4_6] +[m5_4m5_7] +[m5_5m5_6]"},
};

void ConstruireMediatriceMilieu() {
  PreparerConstruction(chapitreTriangles, "Construction de la médiatrice et du milieu d'un segment");
  Tzone* z = Figure();
  AjouterPoint(z, "A", clNoir, -3, -1, -0.5, 0.2);
  AjouterPoint(z, "B", clNoir, 0, -3, -0.5, 0.2);
  AjouterSegment(z, "A", "B", vertCote);
  AjouterDroite(z, "A", "B", clNoir, styleTraitPlein, 1);
  AjouterMilieu(z, "I", "A", "B", 0, 0, clNoir);
  AjouterPerpendiculaire(z, "med", "I", "(AB)", clBleu, styleTraitPlein, 1);
  AjouterPointSurDroite(z, "M0", "A", "B", 1.4, 0, 0, clNoir);
  AjouterPointSurDroite(z, "Q0", "A", "B", 0.9, 0, 0, clNoir);
  // The rotations give the ends of A's arcs, which must straddle the bisector. With radius 1.4 AB
  // the crossing is at about 69.1 degrees from [AB), the angle whose cosine is 0.5/1.4, between 60
  // and 80. With 0.9 AB it is at about 56.3 degrees, between 45 and 70. Changing a coefficient
  // means checking its angles again.
  AjouterRotation(z, "M1", "A", "M0", 60, 0, 0, clNoir);
  AjouterRotation(z, "M2", "A", "M0", 80, 0, 0, clNoir);
  AjouterRotation(z, "Q1", "A", "Q0", 45, 0, 0, clNoir);
  AjouterRotation(z, "Q2", "A", "Q0", 70, 0, 0, clNoir);
  CacherObjets(z, {"(AB)", "I", "med", "M0", "Q0", "M1", "M2", "Q1", "Q2"});
  AjouterArc(z, "a1", "A", "M1", "M2", clArgent, styleTraitPlein, 1);
  AjouterSegmentPointille(z, "A", "M2", clArgent);
  AjouterSymetriqueAxial(z, "N1", "med", "M1", 0, 0, clNoir);
  AjouterSymetriqueAxial(z, "N2", "med", "M2", 0, 0, clNoir);
  // The ends are given as N2 then N1, the reverse of M1 then M2, because a reflection reverses the
  // direction of turn. The arc a4 swaps R2 and R1 for the same reason.
  AjouterArc(z, "a2", "B", "N2", "N1", clArgent, styleTraitPlein, 1);
  AjouterSegmentPointille(z, "B", "N2", clArgent);
  AjouterArc(z, "a3", "A", "Q1", "Q2", clNoir, styleTraitPlein, 1);
  AjouterSymetriqueAxial(z, "R1", "med", "Q1", 0, 0, clNoir);
  AjouterSymetriqueAxial(z, "R2", "med", "Q2", 0, 0, clNoir);
  AjouterArc(z, "a4", "B", "R2", "R1", clNoir, styleTraitPlein, 1);
  // I2 is B turned a quarter turn about I, so it lies on "med" and gives the right-angle mark its
  // second arm.
  AjouterRotation(z, "I2", "I", "B", 90, 0, 0, clNoir);
  AjouterAngleDroit(z, "m3", "I", "B", "I2", 0.3, clBleu, 0);
  CacherObjets(z, {"a1", "[AM2]", "N1", "N2", "a2", "[BN2]", "a3", "R1", "R2", "a4", "I2", "m3"});
  AjouterCodageSegment(z, "m4", "A", "I", 0.25, clBleu, codageSegmentDouble);
  AjouterCodageSegment(z, "m5", "I", "B", 0.25, clBleu, codageSegmentDouble);
  AjouterCodageSegment(z, "m1", "A", "M2", 0.25, clArgent, codageSegmentDouble);
  AjouterCodageSegment(z, "m2", "B", "N2", 0.25, clArgent, codageSegmentDouble);
  // A double mark is two strokes with names of their own, so the four marks take eight names here.
  // The same names appear in the step table.
  CacherObjets(z, {"[m4_4m4_7]", "[m4_5m4_6]", "[m5_4m5_7]", "[m5_5m5_6]", "[m1_4m1_7]", "[m1_5m1_6]", "[m2_4m2_7]",
             "[m2_5m2_6]"});

  EcrireLignesConstruction({
      {1.5, "Construire la médiatrice du segment [AB].", true},
      {3, "1 - On trace un arc de cercle de centre A."},
      {4, "2 - On trace un arc de même rayon et de centre B."},
      {5, "3 - On construit de même un autre point équidistant de A et B."},
      {6, "4 - On trace la médiatrice passant par ces deux points."},
      {7, "    La médiatrice coupe [AB] en son milieu et elle est"},
      {8, "    perpendiculaire à la droite (AB)."},
      {3.5, ligneCliquerSuite, true},
  });
  EtapeConstruction();
}

// ---------------------------------------------------------------- 1518

const TetapeFiguranime etapesMediatriceLosange[] = {
    {"-texte2 +texte9", "-a1"},
    {"+texte2 -texte3 -texte9", "-a2 +a1"},
    {"+texte3 -texte4 -cadreSt5 -texte6 -texte7 -texte8",
     "-losa -(CD) +a2 fixe:A fixe:B noir:A noir:B place:A=2;2 place:B=0;-2"},
    {"+texte4 +cadreSt5 +texte6 +texte7 +texte8", "+losa +(CD) mobile:A mobile:B bleu:A bleu:B"},
};

// A and B are visible from the start, so they are plain black points rather than hidden blue ones.
// The last row of etapesMediatriceLosange makes them blue and movable. Row 3 fixes them, blackens
// them and puts them back at the coordinates written below.
void ConstruireMediatriceLosange() {
  PreparerConstruction(chapitreParallelisme, "Construction de la médiatrice avec un losange");
  Tzone* z = Figure();
  AjouterPointSansEtiquette(z, "A", clNoir, 2, 2);
  AjouterPointSansEtiquette(z, "B", clNoir, 0, -2);
  AjouterDroite(z, "A", "B", clNoir, styleTraitPlein, 1);
  AjouterMilieu(z, "I", "A", "B", 0, 0, clNoir);
  AjouterPerpendiculaire(z, "med", "I", "(AB)", clBleu, styleTraitPlein, 1);
  // The radius is 1.2 AB, more than the half of AB needed for the circle to reach the bisector.
  // From A (2, 2) and B (0, -2), M0 is (-0.4, -2.8) and the radius about 5.37.
  AjouterPointSurDroite(z, "M0", "A", "B", 1.2, 0, 0, clNoir);
  // Q0 mirrors M0 through the middle I, so BQ0 = AM0 and the arc around B has the same opening as
  // the arc around A. Here Q0 is (2.4, 2.8).
  AjouterSymetriqueCentral(z, "Q0", "I", "M0", 0, 0, clNoir);
  AjouterCercle(z, "C1", "A", "M0", clNoir, styleTraitPlein, 1);
  AjouterIntersectionDroiteCercle(z, "C", "med", "C1", 0, 0, clNoir);
  AjouterSymetriqueCentral(z, "D", "I", "C", 0, 0, clNoir);
  CacherObjets(z, {"(AB)", "I", "med", "M0", "Q0", "C1", "C", "D"});
  Losange(z, "A C B D");
  // C and D are seen from A at about 65.4 degrees from (AB), the angle whose cosine is 0.5/1.2.
  // Half of 150 is 75, so each arc passes both crossings.
  Arc(z, "a1", "A", "M0", 150);
  Arc(z, "a2", "B", "Q0", 150);
  AjouterDroite(z, "C", "D", couleurTrouvee, styleTraitPlein, 1);
  AjouterSegment(z, "A", "B", vertCote);
  CacherObjet(z, "(CD)");

  EcrireLignesConstruction({
      {1.5, "Construire la médiatrice du segment.", true},
      {3, "1 - On trace un arc centré sur une extrémité."},
      {4, "2 - Puis un arc de même rayon centré sur l'autre."},
      {5, "3 - On obtient la médiatrice, ayant construit un losange."},
      {9.3, nullptr, false, 28, 4.5},
      {11, "Vous pouvez déplacer les points"},
      {12, "bleus et observer la conservation"},
      {13, "du losange."},
      {3.5, ligneCliquerSuite, true},
  });
  EtapeConstruction();
}

// ---------------------------------------------------------------- 1519

const TetapeFiguranime etapesBissectrice[] = {
    {"-texte2 +texte9", "-a1 -a2"},
    {"+texte2 -texte3 -texte9", "-a3 -a4 +a1 +a2"},
    {"+texte3 -texte4 -cadreSt5 -texte6 -texte7 -texte8",
     "-losa -[AD) +a3 +a4 -B -C -A place:A=-4;-3 place:B=3;-2 place:C=-1;2"},
    {"+texte4 +cadreSt5 +texte6 +texte7 +texte8", "+losa +[AD) +A +B +C"},
};

// The points A, B and C are made draggable when built, so etapesBissectrice has only to show, hide
// and place them. Its row 3 repeats the starting coordinates used below.
void ConstruireBissectriceLosange() {
  PreparerConstruction(chapitreParallelisme, "Construction de la bissectrice avec un losange");
  Tzone* z = Figure();
  // OU = 5 : l'ouverture du compas.
  AjouterPointSansEtiquette(z, "O", clNoir, 0, 0);
  // No step moves O or U, so the opening stays 5 whatever the pupil does with the angle.
  AjouterPointSansEtiquette(z, "U", clNoir, 0, 5);
  CacherObjets(z, {"O", "U"});
  PointBleuCache(z, "A", -4, -3, false);
  PointBleuCache(z, "B", 3, -2, false);
  PointBleuCache(z, "C", -1, 2, false);
  // M and N are laid off at 5 from A along the two sides, whether or not B and C are that far
  // away. With the starting points, M is about (0.95, -2.29) and N about (-1.43, 1.29).
  ReporterLongueur(z, "M", "A", "B", "O", "U", 0, 0, clNoir);
  ReporterLongueur(z, "N", "A", "C", "O", "U", 0, 0, clNoir);
  AjouterMilieu(z, "I", "M", "N", 0, 0, clNoir);
  // Reflecting A through the middle of [MN] gives M + N - A, about (3.52, 1.99) at the start. As
  // AM = AN the figure is a rhombus, and its diagonal from A halves the angle.
  AjouterSymetriqueCentral(z, "D", "I", "A", 0, 0, clNoir);
  CacherObjets(z, {"M", "N", "I", "D"});
  Losange(z, "A M D N");
  Arc(z, "a1", "A", "M", 90);
  Arc(z, "a2", "A", "N", 90);
  Arc(z, "a3", "N", "D", 30);
  Arc(z, "a4", "M", "D", 30);
  AjouterDemiDroite(z, "A", "D", couleurTrouvee, styleTraitPlein, 1);
  CacherObjet(z, "[AD)");
  // The sides of the angle are not in the step table, so they stay visible. They are created after
  // the rhombus to be drawn over its fill.
  AjouterDemiDroite(z, "A", "B", clNoir, styleTraitPlein, 1);
  AjouterDemiDroite(z, "A", "C", clNoir, styleTraitPlein, 1);

  EcrireLignesConstruction({
      {1.5, "Construire la bissectrice de l'angle.", true},
      {3, "1 - On coupe les côtés par un arc de cercle centré sur le sommet."},
      {4, "2 - Des points obtenus, on trace deux autres arcs de même rayon que le premier."},
      {5, "3 - On obtient la bissectrice, ayant construit un losange."},
      {9.3, nullptr, false, 28, 4.5},
      {11, "Vous pouvez déplacer les points"},
      {12, "bleus et observer la conservation"},
      {13, "de la bissectrice."},
      {3.5, ligneCliquerSuite, true},
  });
  EtapeConstruction();
}

}  // namespace

// A builder and its step table must stay paired, since the table acts on names that the builder
// creates. The size is written out: a sixth entry will not compile until it is changed, and a
// missing one would leave an empty page at the end.
const TpageFiguranime pagesCompas[5] = {
    PageConstruction(1515, ConstruireParalleleLosange, etapesParallele),
    PageConstruction(1516, ConstruireSymetriqueLosange, etapesSymetrique),
    PageConstruction(1517, ConstruireMediatriceMilieu, etapesMediatriceMilieu),
    PageConstruction(1518, ConstruireMediatriceLosange, etapesMediatriceLosange),
    PageConstruction(1519, ConstruireBissectriceLosange, etapesBissectrice),
};
