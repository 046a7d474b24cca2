// Constructions de triangles (pages 1510 à 1513) : chaque constructeur crée
// tous les objets de la construction, cachés sauf l'état de départ, et la
// table de la page dit ce que chaque étape montre et cache (Suite et Retour
// passent d'une étape à la voisine). L'étape 1 remontre l'invitation à
// cliquer sur Suite, pour qu'un retour au début retrouve la page ouverte.
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "exercise_engine/donnees_communes.h"
#include "main_window/figuranimes.h"
#include "main_window/figuranimes_pages.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

constexpr TCouleur vertCote{0x008000};
constexpr int chapitreTriangles = 10;

Tzone* Figure() { return donneesCommunes->zoneFigureFiguranime; }

// Un point dont seule l'étiquette se voit (taille 0), caché au départ.
void EtiquetteSeule(Tzone* z, const std::string& nom, const std::string& etiquette) {
  // The three calls find the point by name, so it must already exist. The builders use this to
  // write a length at the middle of a segment: the midpoint carries the text and its dot stays
  // invisible.
  ChangerEtiquette(z, nom, etiquette);
  ChangerEpaisseur(z, nom, 0);
  CacherObjet(z, nom);
}

// ---------------------------------------------------------------- 1510

const TetapeFiguranime etapesCoteDeuxAngles[] = {
    {"-texte2 +texte14", "-A -B -[AB] -K"},
    {"+texte2 -texte3 -texte14", "-[AB1) -xA -mA +A +B +[AB] +K"},
    {"+texte3 -texte4", "+[AB1) +xA +mA -[BK1) -xB -mB"},
    {"+texte4 -texte5", "+[BK1) +xB +mB -C"},
    {"+texte5 -texte6 -cadreSt7 -texte8 -texte9 -texte10 -texte15 -texte11 -texte12 -texte13",
     "-K1 fixe:B place:B=3;-3 place:K1=-43;0 +C +[AB1) +[BK1) -[AC] -[BC]"},
    {"+texte6 +cadreSt7 +texte8 +texte9 +texte10 +texte15 +texte11 +texte12 +texte13",
     "mobile:B +[AC] +[BC] -[AB1) -[BK1) +K1"},
};

// Each object refers to earlier ones by name, so creation order matters. Segments, lines and rays
// are named after their ends, as in [AB], (AB1) and [AB1); the hiding calls and the step table
// rely on those exact names.
void ConstruireTriangleCoteDeuxAngles() {
  PreparerConstruction(chapitreTriangles, "Construction d'un triangle connaissant un côté et deux angles");
  Tzone* z = Figure();
  // A and B are 6 units apart, which matches the 6 cm of the statement and the label placed on K.
  AjouterPoint(z, "A", clNoir, -3, -3, -0.5, 0.2);
  AjouterPoint(z, "B", clNoir, 3, -3, -0.5, 0.2);
  CacherObjet(z, "A");
  CacherObjet(z, "B");
  AjouterSegment(z, "A", "B", vertCote);
  AjouterMilieu(z, "K", "A", "B", -0.5, 0.2, clNoir);
  EtiquetteSeule(z, "K", "6");
  // B turned by 61° around A, so the ray from A through B1 makes the required angle with [AB).
  AjouterRotation(z, "B1", "A", "B", 61, 0, 0, clNoir);
  CacherObjet(z, "B1");
  AjouterMesureAngle(z, "xA", "A", "B", "B1", 0, 2, -1.2, clNoir);
  CacherObjet(z, "xA");
  // This full line is never shown by the steps. It only serves, with (BK1), to define C, while the
  // ray of the same direction is what the pupil sees.
  AjouterDroite(z, "A", "B1", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "(AB1)");
  AjouterCodageAngle(z, "mA", "A", "B", "B1", 0.5, clNoir, codageAngleArc);
  CacherObjet(z, "mA");
  AjouterDemiDroite(z, "A", "B1", clArgent, styleTraitPlein, 1);
  CacherObjet(z, "[AB1)");
  // K0 lies on [AB] at (-1.5, -3), so turning it around B measures the angle from the direction of
  // A.
  AjouterMilieu(z, "K0", "A", "K", 0, 0, clNoir);
  CacherObjet(z, "K0");
  // The starting angle of -43 gives the 43° of the statement, and step 5 puts it back with
  // place:K1=-43;0. At -119 the two angles add up to 61 + 119 = 180: the sides are parallel and C
  // no longer exists.
  AjouterPointTournant(z, "K1", "B", "K0", -119, -10, 1, -43, 0, 0, clBleu);
  CacherObjet(z, "K1");
  ChangerEtiquette(z, "K1", "");
  ChangerEpaisseur(z, "K1", 5);
  AjouterDroite(z, "B", "K1", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "(BK1)");
  // C depends on K1 through (BK1), so it follows the blue point when that is dragged. At the start
  // the angle at C is 180 - 61 - 43 = 76°.
  AjouterIntersection(z, "C", "(AB1)", "(BK1)", -0.5, -1.2, clNoir);
  ChangerEpaisseur(z, "C", 0);
  CacherObjet(z, "C");
  AjouterDemiDroite(z, "B", "K1", clArgent, styleTraitPlein, 1);
  CacherObjet(z, "[BK1)");
  // The arms go anticlockwise, as at A: from [BK1) at 137° to [BA) at 180°, a difference of 43°.
  // Hence K1 comes before A.
  AjouterCodageAngle(z, "mB", "B", "K1", "A", 0.5, clNoir, codageAngleArc);
  CacherObjet(z, "mB");
  AjouterMesureAngle(z, "xB", "B", "K1", "A", 0, -5, -1.2, clNoir);
  CacherObjet(z, "xB");
  AjouterSegment(z, "A", "C", vertCote);
  AjouterSegment(z, "B", "C", vertCote);
  CacherObjet(z, "[AC]");
  CacherObjet(z, "[BC]");

  // The rank of a line gives the name used in the step table: the seventh entry is the frame, so
  // cadreSt7, and the invitation is texte14. The last entry belongs at height 14, between texte10
  // and texte11, but stands at the end so that the other names do not shift. Inserting a line
  // means renumbering the table.
  EcrireLignesConstruction({
      {1.5, "Construire un triangle ABC avec :  AB = $g6$N cm,  $3BAC$N = $g61°$N  et  $3ABC$N = $g43°$N.", true},
      {3, "1 - On trace le côté [AB] de longueur 6 cm.", true},
      {4, "2 - On construit une demi$-droite d'origine A formant un angle de 61° avec [AB)."},
      {5, "3 - On construit une demi$-droite d'origine B formant un angle de 43° avec [BA)."},
      {6, "4 - On place C à l'intersection des deux demi$-droites."},
      {7, "5 - On complète le tracé du triangle ABC."},
      {9.3, nullptr, false, 30, 9},
      {11, "En déplaçant le point bleu, on peut"},
      {12, "observer que le triangle n'existe pas"},
      {13, "si la somme des deux angles atteint"},
      {15.5, "En effet, la somme des trois angles"},
      {16.5, "d'un triangle est toujours égale à"},
      {17.5, "$g180°$N."},
      {3.5, ligneCliquerSuite, true},
      {14, "$g180°$N."},
  });
  // Comes last, once the objects and text lines named by the step table exist.
  EtapeConstruction();
}

// ---------------------------------------------------------------- 1511

const TetapeFiguranime etapesDeuxCotesAngle[] = {
    {"-texte2 +texte6", "-A -B -[AB] -K"},
    {"+texte2 -texte3 -texte6", "-[AC) -xA -mA +A +B +[AB] +K"},
    {"+texte3 -texte4", "+[AC) +xA +mA -K0 -C"},
    {"+texte4 -texte5", "+[AC) +C +K0 -[AC] -[BC]"},
    {"+texte5", "+[AC] +[BC] -[AC)"},
};

void ConstruireTriangleDeuxCotesAngle() {
  PreparerConstruction(chapitreTriangles, "Construction d'un triangle connaissant deux côtés et un angle");
  Tzone* z = Figure();
  AjouterPoint(z, "A", clNoir, -3, -3, -0.5, 0.2);
  AjouterPoint(z, "B", clNoir, 3, -3, -0.5, 0.2);
  // C0 is 5 units from A on [AB] and is never shown. Turning it by 51° around A gives C with both
  // the length AC = 5 and the angle right.
  AjouterPoint(z, "C0", clNoir, 2, -3, -0.5, 0.2);
  CacherObjets(z, {"A", "B", "C0"});
  AjouterSegment(z, "A", "B", vertCote);
  AjouterMilieu(z, "K", "A", "B", -0.5, 0.2, clNoir);
  EtiquetteSeule(z, "K", "6");
  AjouterRotation(z, "C", "A", "C0", 51, -0.5, -1.3, clNoir);
  CacherObjet(z, "C");
  AjouterMesureAngle(z, "xA", "A", "B", "C", 0, 2, -1.2, clNoir);
  CacherObjet(z, "xA");
  AjouterCodageAngle(z, "mA", "A", "B", "C", 0.5, clNoir, codageAngleArc);
  CacherObjet(z, "mA");
  // The ray goes through C, which exists from the start but stays hidden: step 3 shows the ray
  // alone, and step 4 reveals C on it.
  AjouterDemiDroite(z, "A", "C", clArgent, styleTraitPlein, 1);
  CacherObjet(z, "[AC)");
  AjouterMilieu(z, "K0", "A", "C", -1.2, -1.2, clNoir);
  EtiquetteSeule(z, "K0", "5");
  AjouterSegment(z, "A", "C", vertCote);
  AjouterSegment(z, "B", "C", vertCote);
  CacherObjet(z, "[AC]");
  CacherObjet(z, "[BC]");

  // No frame here, so the six lines are texte1 to texte6 and the invitation is texte6.
  EcrireLignesConstruction({
      {1.5, "Construire un triangle ABC avec :  AB = $g6$N cm, AC = $g5$N cm, $3BAC$N = $g51°$N.", true},
      {3, "1 - On trace le côté [AB] de longueur 6 cm.", true},
      {4, "2 - On construit une demi$-droite d'origine A formant un angle de 51° avec [AB)."},
      {5, "3 - On place sur cette demi$-droite le point C à 5 cm de A."},
      {6, "4 - On complète le tracé du triangle ABC."},
      {3.5, ligneCliquerSuite, true},
  });
  EtapeConstruction();
}

// ---------------------------------------------------------------- 1512

const TetapeFiguranime etapesTroisCotes[] = {
    {"-texte2 +texte14", "-A -B -[AB] -K"},
    {"+texte2 -texte3 -texte14", "-[AA3] -arc1 -I +A +B +[AB] +K"},
    {"+texte3 -texte4", "+[AA3] +arc1 +I -[BB3] -J -arc2 -K"},
    {"+texte4 -texte5", "+[BB3] +arc2 +J -I -C -[AA3]"},
    {"+texte5 -texte6 -cadreSt7 -texte8 -texte9 -texte10 -texte11 -texte12 -texte13",
     "fixe:B place:B=2;r1 -J -K2 +C -[AC] -[BC] -[BB3] noir:B"},
    {"+texte6 +cadreSt7 +texte8 +texte9 +texte10 +texte11 +texte12 +texte13", "mobile:B +[AC] +[BC] +K2 bleu:B"},
};

void ConstruireTriangleTroisCotes() {
  PreparerConstruction(chapitreTriangles, "Construction d'un triangle connaissant les trois côtés");
  Tzone* z = Figure();
  // Sept unités sur la hauteur ; reels[1] garde l'ordonnée du côté [AB].
  z->echelle = z->hauteur / 7.0;
  // The bounds depend on the scale just changed, so they are recomputed before any object is
  // placed. For a zone 270 pixels high, a unit becomes about 38.6 pixels.
  CalculerBornes(z);
  // Step 5 reads this value through place:B=2;r1 when it puts B back. It must stay equal to the
  // ordinate given to A and B below, or [AB] would no longer be horizontal.
  z->reels[1] = -2;
  AjouterPoint(z, "A", clNoir, -4, -2, -0.5, 0.2);
  // A1 is 5 units to the right of A, so it sets the radius AC = 5 for both the visible arc and the
  // hidden circle C1.
  AjouterPoint(z, "A1", clNoir, 1, -2, 0, 0);
  CacherObjet(z, "A1");
  AjouterRotation(z, "A2", "A", "A1", 85, 0, 0, clNoir);
  // A3 is on the same circle at 45°. It is the end of the dotted radius whose midpoint carries the
  // label 5.
  AjouterRotation(z, "A3", "A", "A1", 45, 0, 0, clNoir);
  CacherObjet(z, "A2");
  CacherObjet(z, "A3");
  AjouterMilieu(z, "I", "A", "A3", -1.2, -1.2, clNoir);
  EtiquetteSeule(z, "I", "5");
  AjouterSegmentStyle(z, "A", "A3", clArgent, styleTraitPointille, 1);
  CacherObjet(z, "[AA3]");
  AjouterArc(z, "arc1", "A", "A1", "A2", clArgent, styleTraitPlein, 1);
  CacherObjet(z, "arc1");
  // B slides from -3 to 5 in abscissa by steps of 0.1, so AB goes from 1 to 9. That passes both
  // limits of the explanation: AB = 2 at -2 and AB = 8 at 4.
  AjouterCurseur(z, "B", clNoir, 2, -2, -3, 5, 0.1, -0.5, 0.2);
  // B is held until step 6 makes it movable; step 5 fixes it again when the pupil goes back.
  FixerObjet(z, "B");
  AjouterSegment(z, "A", "B", vertCote);
  AjouterCercle(z, "C1", "A", "A1", clBleu, styleTraitPlein, 1);
  CacherObjet(z, "C1");
  // A4 is 3 units to the left of A and serves only to carry the length BC = 3 over to B.
  AjouterPoint(z, "A4", clNoir, -7, -2, -1.5, -0.5);
  CacherObjet(z, "A4");
  // With B at (2, -2), B1 is at (-1, -2) and B2 at (5, -2), each 3 units from B. Being built from
  // B, they follow it as it slides and the radius stays 3.
  AjouterQuatriemeSommet(z, "B1", "A", "A4", "B", 0, 0, clNoir);  // A4 + B - A
  AjouterQuatriemeSommet(z, "B2", "A4", "A", "B", 0, 0, clNoir);  // A + B - A4
  CacherObjet(z, "B1");
  CacherObjet(z, "B2");
  AjouterArc(z, "arc2", "B", "B2", "B1", clArgent, styleTraitPlein, 1);
  CacherObjet(z, "arc2");
  AjouterRotation(z, "B3", "B", "B2", 100, 0, 0, clNoir);
  CacherObjet(z, "B3");
  AjouterSegmentStyle(z, "B", "B3", clArgent, styleTraitPointille, 1);
  CacherObjet(z, "[BB3]");
  AjouterMilieu(z, "J", "B", "B3", 0.2, -1.2, clNoir);
  EtiquetteSeule(z, "J", "3");
  AjouterMilieu(z, "K", "A", "B", -0.5, 0.2, clNoir);
  EtiquetteSeule(z, "K", "6");
  AjouterCercle(z, "C2", "B", "B1", clBleu, styleTraitPlein, 1);
  CacherObjet(z, "C2");
  // The circles C1 and C2 are never shown; they exist for this intersection, since the arcs cover
  // only part of them. With AB = 6, C is 52 / 12, about 4.33 units, along [AB] from A. It exists
  // only while AB is between 5 - 3 and 5 + 3.
  AjouterIntersectionCercles(z, "C", "C1", "C2", -0.5, -1.5, clNoir);
  CacherObjet(z, "C");
  AjouterSegment(z, "A", "C", vertCote);
  AjouterSegment(z, "B", "C", vertCote);
  CacherObjet(z, "[AC]");
  CacherObjet(z, "[BC]");
  // K carries a fixed 6, which would be wrong once B moves. K2 measures AB instead and appears at
  // step 6, when B becomes movable.
  AjouterMesureLongueur(z, "K2", "A", "B", 1, -0.5, 0.2, clNoir);
  CacherObjet(z, "K2");

  EcrireLignesConstruction({
      {1.5, "Construire un triangle ABC avec :  AB = $g6$N cm,  AC = $g5$N cm  et  BC = $g3$N cm.", true},
      {3, "1 - On trace le côté [AB] de longueur 6 cm.", true},
      {4, "2 - On trace un arc de cercle de centre A et de rayon AC = 5 cm."},
      {5, "3 - On trace un arc de cercle de centre B et de rayon BC = 3 cm."},
      {6, "4 - On place le point C à l'intersection des deux arcs."},
      {7, "5 - On complète le tracé du triangle ABC."},
      {9.3, nullptr, false, 30, 8},
      {11, "En déplaçant le point B, on peut"},
      {12, "observer que le triangle n'existe pas"},
      {13, "si on a :  AB <= 2  ou  AB >= 8."},
      {14.5, "La longueur d'un côté doit être"},
      {15.5, "inférieure à la somme des longueurs"},
      {16.5, "des deux autres côtés."},
      {3.5, ligneCliquerSuite, true},
  });
  EtapeConstruction();
}

// ---------------------------------------------------------------- 1513

const TetapeFiguranime etapesCercleCirconscrit[] = {
    {"-texte2 +texte13", "-mAB"},
    {"+texte2 -texte3 -texte13", "+mAB -mBC"},
    {"+texte3 -texte4 -texte5 -cadreSt6 -texte7 -texte8 -texte9 -texte10 -texte11 -texte12",
     "-C1 +mBC fixe:A fixe:B fixe:C noir:A noir:B noir:C place:A=-3;-1 place:B=0;-3 place:C=5;0"},
    {"+texte4 +texte5 +cadreSt6 +texte7 +texte8 +texte9 +texte10 +texte11 +texte12",
     "+C1 bleu:A bleu:B bleu:C mobile:A mobile:B mobile:C"},
};

void ConstruireCercleCirconscrit() {
  PreparerConstruction(chapitreTriangles, "Construction du cercle circonscrit à un triangle");
  Tzone* z = Figure();
  // Step 3 writes these same coordinates for A, B and C in its place gestures to undo any
  // dragging. Change both together, or going back would show another triangle.
  AjouterPointSansEtiquette(z, "A", clNoir, -3, -1);
  AjouterPointSansEtiquette(z, "B", clNoir, 0, -3);
  AjouterPointSansEtiquette(z, "C", clNoir, 5, 0);
  AjouterSegment(z, "A", "B", vertCote);
  AjouterSegment(z, "A", "C", vertCote);
  AjouterSegment(z, "B", "C", vertCote);
  // Never shown: the line is needed only as the direction to which the perpendicular mAB is drawn.
  AjouterDroite(z, "A", "B", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "(AB)");
  AjouterMilieu(z, "I", "A", "B", 0, 0, clNoir);
  CacherObjet(z, "I");
  AjouterPerpendiculaire(z, "mAB", "I", "(AB)", clArgent, styleTraitPlein, 1);
  CacherObjet(z, "mAB");
  AjouterDroite(z, "B", "C", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "(BC)");
  AjouterMilieu(z, "J", "B", "C", 0, 0, clNoir);
  CacherObjet(z, "J");
  AjouterPerpendiculaire(z, "mBC", "J", "(BC)", clArgent, styleTraitPlein, 1);
  CacherObjet(z, "mBC");
  // Being on both perpendicular bisectors, O is at equal distance from the three vertices, so a
  // third one is not needed. At the start it is near (0.76, 1.39), about 4.46 from each vertex.
  // Aligned vertices make the bisectors parallel and leave no intersection.
  AjouterIntersection(z, "O", "mAB", "mBC", 0, 0, clNoir);
  CacherObjet(z, "O");
  AjouterCercle(z, "C1", "O", "A", clFuchsia, styleTraitPlein, 1);
  CacherObjet(z, "C1");

  // The frame is sixth here, hence cadreSt6, and the invitation is texte13. The last instruction
  // takes two entries, texte4 and texte5, which the steps show and hide together.
  EcrireLignesConstruction({
      {1.5, "Construire le cercle circonscrit à ce triangle.", true},
      {3, "1 - On construit la médiatrice d'un côté (voir constructions au compas)."},
      {4, "2 - On construit la médiatrice d'un autre côté."},
      {5, "3 - On trace le cercle dont le centre est à l'intersection des médiatrices"},
      {6, "    et qui passe par les 3 sommets du triangle."},
      {9.3, nullptr, false, 30, 8},
      {11, "En déplaçant les sommets, on peut"},
      {12, "observer que le cercle n'existe pas"},
      {13, "s'ils sont alignés, car les médiatrices"},
      {14, "sont alors parallèles."},
      {15.5, "Il est impossible de faire passer un"},
      {16.5, "cercle par trois points alignés."},
      {3.5, ligneCliquerSuite, true},
  });
  EtapeConstruction();
}

}  // namespace

// PageConstruction deduces the number of steps from each table: 6, 5, 6 and 4, so adding a row
// needs no other count. Adding a page means changing the array size here and in
// figuranimes_pages.h.
const TpageFiguranime pagesTriangles[4] = {
    PageConstruction(1510, ConstruireTriangleCoteDeuxAngles, etapesCoteDeuxAngles),
    PageConstruction(1511, ConstruireTriangleDeuxCotesAngle, etapesDeuxCotesAngle),
    PageConstruction(1512, ConstruireTriangleTroisCotes, etapesTroisCotes),
    PageConstruction(1513, ConstruireCercleCirconscrit, etapesCercleCirconscrit),
};
