// Illustrations (pages 1502 à 1508) : des figures sans étapes dont l'élève tire
// les points bleus (ou les barres du diagramme) pendant que les propriétés
// montrées restent vraies : diagrammes semi-circulaire et circulaire tirés d'un
// diagramme à barres, symétries axiale et centrale, concours des médiatrices,
// des hauteurs et des médianes d'un triangle. Le moteur des pages fait le
// reste : glisser, recalculer, dessiner, et ne pas dessiner ce qui n'existe
// plus (un triangle aplati n'a plus de cercle circonscrit).
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/diagrammes.h"
#include "exercise_engine/donnees_communes.h"
#include "main_window/figuranimes_pages.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

constexpr TCouleur couleurPointMobile = clBleu;
constexpr TCouleur couleurJaune{0x80FFFF};
constexpr TCouleur couleurVertPale{0xE0FFE0};
constexpr TCouleur couleurJaunePale{0xE0FFFF};
constexpr double tailleCodage = 0.15;
constexpr int chapitreStatistiques = 6;
constexpr int chapitreSymetrie = 7;
constexpr int chapitreTriangles = 10;
constexpr int styleCadreExplication = 1;

Tzone* Figure() { return donneesCommunes->zoneFigureFiguranime; }
Tzone* Texte() { return donneesCommunes->zoneTexteFiguranime; }

// Only the displayed label changes. The name stays the key by which later calls refer to the
// point.
void EffacerEtiquettes(Tzone* z, std::initializer_list<const char*> noms) {
  for (const char* nom : noms) ChangerEtiquette(z, nom, "");
}
// The line takes its name from its two points, so Droite(z, "A", "B", ...) is referred to
// afterwards as "(AB)". Perpendiculaire and Cercle are given their names explicitly.
void Droite(Tzone* z, const char* a, const char* b, TCouleur couleur) {
  AjouterDroite(z, a, b, couleur, styleTraitPlein, 1);
}
void Perpendiculaire(Tzone* z, const char* nom, const char* point, const char* droite, TCouleur couleur) {
  AjouterPerpendiculaire(z, nom, point, droite, couleur, styleTraitPlein, 1);
}
// With "plein" false only the outline is drawn. Builders make a filled shape and later an outline
// as separate objects, so that other things can be drawn between the two.
void Cercle(Tzone* z, const char* nom, const char* centre, const char* point, TCouleur couleur, bool plein) {
  AjouterCercle(z, nom, centre, point, couleur, styleTraitPlein, 1);
  if (plein) ChangerRemplissage(z, nom, remplissagePlein);
}
void Triangle(Tzone* z, const char* nom, const char* sommets, TCouleur couleur, bool plein) {
  AjouterPolygone(z, nom, sommets, couleur);
  if (plein) ChangerRemplissage(z, nom, remplissagePlein);
}

// ---------------------------------------------------------------- 1502 et 1503

void ConstruireDiagrammeCirculaire(bool circulaire) {
  // One builder serves both pages: the flag chooses the title, the kind of diagram and the 360 or
  // 180 in the explanation. There are no steps, so nothing here calls EtapeConstruction.
  PreparerIllustration(chapitreStatistiques,
                       circulaire ? "Illustration du diagramme circulaire"
                                  : "Illustration du diagramme semi-circulaire",
                       15, 60, 750, 430);
  Tzone* z = Figure();
  // The zone's own fields are changed just below, so a null zone has to be ruled out first.
  if (!z) return;
  // Même échelle, origine 30 pixels à droite et 30 pixels plus haut.
  z->origineX += 30;
  z->origineY -= 30;
  // The bounds depend on the origin, so they are recomputed after the move and before anything is
  // placed in the zone.
  CalculerBornes(z);
  // The count 6 must agree with both lists, whose items are separated by a backslash. The starting
  // values add up to 45, so one unit is worth 360 / 45 = 8 degrees on the circular diagram and 4
  // on the semicircular one: the first category, 5, gets 40 or 20 degrees.
  AjouterDiagramme(z, 6, "5\\7\\8\\10\\11\\4",
                   "Catégorie 1\\Catégorie 2\\Catégorie 3\\Catégorie 4\\Catégorie 5\\Catégorie 6",
                   circulaire ? diagrammeTableauCirculaire : diagrammeTableauSemiCirculaire, false);
  // The two frames and their lines are written straight into the figure zone, whereas the other
  // pages go through EcrireLignesConstruction. The lines are placed by hand, so a change of frame
  // position must be carried over to them.
  AjouterCadre(z, styleCadreSimple, 1, 0.8, 42, 2.7);
  AjouterLigneTexte(z,
                    circulaire ? "Pour obtenir les angles, on divise 360° par l'effectif"
                               : "Pour obtenir les angles, on divise 180° par l'effectif",
                    1.5);
  AjouterLigneTexte(z, "total et on multiplie les effectifs par le quotient obtenu.", 2.5);
  AjouterCadre(z, styleCadreAction, 1, 19.8, 34, 3);
  AjouterLigneTexte(z, "Les effectifs sont modifiables en déplaçant", 21.3);
  AjouterLigneTexte(z, "les points bleus sur le diagramme à barres.", 22.3);
}

// ---------------------------------------------------------------- 1504 et 1505

// Un triangle ABC et son cercle circonscrit, un rayon [AB), et leurs images
// par la symétrie d'axe (Oi) (axiale) ou de centre O (centrale).
void ConstruireSymetrie(bool axiale) {
  PreparerIllustration(chapitreSymetrie,
                       axiale ? "Illustration de la symétrie axiale" : "Illustration de la symétrie centrale", 110,
                       163, 600, 300);
  // Everything is derived from a few points: the images of A, B, C and the circle's centre are
  // computed, then the second circle, triangle and half-line are built on them. Dragging a blue
  // point therefore moves both halves together.
  Tzone* z = Figure();
  AjouterPoint(z, "O", clNoir, 0, 0, 0.3, 0.1);
  if (axiale) {
    AjouterPointLibre(z, "i", couleurPointMobile, 0, 1);
    // Coefficient 1 puts i2 exactly on i. It exists so that the axis can be drawn a second time
    // over the figures under another name, (Oi2), while (Oi) remains the line the symmetries refer
    // to.
    AjouterPointSurDroite(z, "i2", "O", "i", 1, 0, 0, clNoir);
    CacherObjet(z, "i2");
    Droite(z, "O", "i", clNoir);
  }
  AjouterPointLibre(z, "A", couleurPointMobile, -8, 1);
  // B starts at (-2, -2) on the axial page and (-3, -3) on the central one; A and C start at the
  // same places on both.
  AjouterPointLibre(z, "B", couleurPointMobile, axiale ? -2 : -3, axiale ? -2 : -3);
  AjouterPointLibre(z, "C", couleurPointMobile, -4, 4);
  // Thickened so that the three points the pupil has to grab stand out from the figure.
  for (const char* nom : {"A", "B", "C"}) ChangerEpaisseur(z, nom, 7);
  // Le centre O1 du cercle passant par A, B et C.
  Droite(z, "A", "B", clBleu);
  Droite(z, "B", "C", clBleu);
  Droite(z, "A", "C", clBleu);
  AjouterPointSurDroite(z, "I", "A", "B", 0.5, 0, 0, clNoir);
  AjouterPointSurDroite(z, "J", "A", "C", 0.5, -1.5, -1.5, clNoir);
  Perpendiculaire(z, "D1", "I", "(AB)", clLime);
  Perpendiculaire(z, "D2", "J", "(AC)", clLime);
  // On the axial page the starting points give O1 = (-4.5, 0.5) and a radius of about 3.54. If A,
  // B and C are dragged into line the two bisectors become parallel, and there is no centre to
  // build on.
  AjouterIntersection(z, "O1", "D1", "D2", 0, 0, clNoir);
  CacherObjets(z, {"(AB)", "(BC)", "(AC)", "I", "J", "D1", "D2", "O1"});
  Cercle(z, "C1", "O1", "A", couleurJaune, true);
  // O1 is in the list because the second circle needs the image of its centre. With the axis at
  // its starting place, x = 0, O1 goes to (4.5, 0.5) and A to (8, 1). On the central page A goes
  // to (8, -1).
  for (const char* nom : {"A", "B", "C", "O1"}) {
    const std::string image = std::string(nom) + "'";
    if (axiale) AjouterSymetriqueAxial(z, image, "(Oi)", nom, 0, 0, clNoir);
    else AjouterSymetriqueCentral(z, image, "O", nom, 0, 0, clNoir);
    CacherObjet(z, image);
  }
  // A symmetry keeps distances, so the circle through A' around O1' has the radius of the first
  // one without copying it.
  Cercle(z, "C1'", "O1'", "A'", couleurJaune, true);
  Triangle(z, "T", "A B C", clLime, true);
  Triangle(z, "T'", "A' B' C'", clLime, true);
  // Les contours par-dessus les disques et les triangles pleins.
  Cercle(z, "C3", "O1", "A", clVertOlive, false);
  Cercle(z, "C4", "O1'", "A'", clVertOlive, false);
  Triangle(z, "T", "A B C", clVert, false);
  Triangle(z, "T'", "A' B' C'", clVert, false);
  if (axiale) {
    Droite(z, "O", "i2", clNoir);  // l'axe redessiné au-dessus des figures
    // The point i exists on the axial page only, hence the separate lists.
    EffacerEtiquettes(z, {"i", "A", "B", "C"});
  } else {
    EffacerEtiquettes(z, {"A", "B", "C"});
  }
  // Created last, the half-lines are drawn over everything else. The second starts at A' and goes
  // through B', in the same order as the first, so it is the image of the half-line and not its
  // opposite.
  AjouterDemiDroite(z, "A", "B", clRouge, styleTraitPlein, 2);
  AjouterDemiDroite(z, "A'", "B'", clRouge, styleTraitPlein, 2);

  // An entry with a null text describes a frame, and its last two numbers are the frame's width
  // and height.
  EcrireLignesConstruction({
      {1.5,
       axiale ? "Cette figure admet la droite noire comme axe de symétrie."
              : "Cette figure admet le point O comme centre de symétrie.",
       true},
      {2.5, "On peut observer le symétrique d'un cercle, d'un triangle, et d'une demi$-droite.", true},
      {3.5, nullptr, true, 52, 2},
      {axiale ? 5.1 : 5, "Les points marqués en bleu peuvent être déplacés avec la souris.", true},
  });
}

void ConstruireSymetrieAxiale() { ConstruireSymetrie(true); }
void ConstruireSymetrieCentrale() { ConstruireSymetrie(false); }

// ---------------------------------------------------------------- 1506 à 1508

// Le début commun : la page, le triangle ABC aux sommets bleus sans étiquette.
Tzone* PreparerConcours(const char* titre) {
  // The page has to be prepared before Figure() is called and the points are added. The returned
  // zone lets the three builders go on with the same triangle.
  PreparerIllustration(chapitreTriangles, titre, 315, 60, 450, 430);
  Tzone* z = Figure();
  AjouterPointLibre(z, "A", couleurPointMobile, -4, -4);
  AjouterPointLibre(z, "B", couleurPointMobile, 4, -4);
  AjouterPointLibre(z, "C", couleurPointMobile, 1, 4);
  EffacerEtiquettes(z, {"A", "B", "C"});
  return z;
}

// Le texte commun : le cadre de l'explication (largeur x hauteur), ses lignes,
// puis l'« Action ».
void EcrireConcours(double largeur, double hauteur, std::initializer_list<TligneConstruction> explication) {
  // The frame starts at 0.8 and the three callers choose a height that ends half a line below
  // their last line: 0.8 + 7.7 = 8.5 for a text ending at 8, 0.8 + 4.2 = 5 for one ending at 4.5.
  // Adding a line of explanation means increasing the height too.
  AjouterCadre(Texte(), styleCadreExplication, 0.5, 0.8, largeur, hauteur);
  EcrireLignesConstruction(explication);
  EcrireLignesConstruction({
      {19.5, nullptr, true, 21, 3},
      {21, "Les sommets du triangle", true},
      {22, "peuvent être déplacés.", true},
  });
}

// Shared by the bisectors and the medians. The page of the altitudes does not call it, because it
// uses the names I, J and K for the feet of the altitudes.
void Milieux(Tzone* z) {
  AjouterMilieu(z, "I", "A", "B", 0, 0, clNoir);
  AjouterMilieu(z, "J", "A", "C", 0, 0, clNoir);
  AjouterMilieu(z, "K", "B", "C", 0, 0, clNoir);
  CacherObjets(z, {"I", "J", "K"});
}

void ConstruireConcoursMediatrices() {
  Tzone* z = PreparerConcours("Illustration du concours des médiatrices d'un triangle");
  Milieux(z);
  Droite(z, "A", "B", clBleu);
  Droite(z, "A", "C", clBleu);
  Droite(z, "B", "C", clBleu);
  // D01 and D02 are hidden working copies of two bisectors. O is needed early, to draw the disc
  // under the triangle, while the visible bisectors must come last to be drawn on top. The sides
  // as lines are hidden too and serve as supports for the perpendiculars.
  Perpendiculaire(z, "D01", "I", "(AB)", clNoir);
  Perpendiculaire(z, "D02", "J", "(AC)", clNoir);
  CacherObjets(z, {"(AB)", "(AC)", "(BC)", "D01", "D02"});
  // With the starting triangle the bisector of [AB] is x = 0 and the one of [AC] meets it at (0,
  // -0.9375), about 5.04 from the three vertices.
  AjouterIntersection(z, "O", "D01", "D02", 0, 0, clRouge);
  ChangerEtiquette(z, "O", "");
  Cercle(z, "C1", "O", "A", couleurVertPale, true);
  Triangle(z, "T", "A B C", couleurJaunePale, true);
  // A different mark is used for each side, single, cross or double, so that equality is read
  // between the halves of one side and not from one side to another.
  AjouterCodageSegment(z, "m1", "A", "I", tailleCodage, clBleu, codageSegmentSimple);
  AjouterCodageSegment(z, "m2", "I", "B", tailleCodage, clBleu, codageSegmentSimple);
  AjouterCodageSegment(z, "m3", "A", "J", tailleCodage, clBleu, codageSegmentCroix);
  AjouterCodageSegment(z, "m4", "J", "C", tailleCodage, clBleu, codageSegmentCroix);
  AjouterCodageSegment(z, "m5", "B", "K", tailleCodage, clBleu, codageSegmentDouble);
  AjouterCodageSegment(z, "m6", "K", "C", tailleCodage, clBleu, codageSegmentDouble);
  AjouterAngleDroit(z, "m7", "I", "O", "A", tailleCodage, clNoir, 0);
  AjouterAngleDroit(z, "m8", "J", "O", "C", tailleCodage, clNoir, 0);
  AjouterAngleDroit(z, "m9", "K", "O", "B", tailleCodage, clNoir, 0);
  Cercle(z, "C2", "O", "A", clNoir, false);
  Triangle(z, "T", "A B C", clBleu, false);
  Perpendiculaire(z, "D1", "I", "(AB)", clNoir);
  Perpendiculaire(z, "D2", "J", "(AC)", clNoir);
  // The third bisector is drawn from K alone and plays no part in finding O. Seeing it pass
  // through the red point is what illustrates the property.
  Perpendiculaire(z, "D3", "K", "(BC)", clNoir);

  EcrireConcours(27, 7.7, {
                              {2.5, "Dans un triangle, les médiatrices", true},
                              {3.5, "sont concourantes en un point", true},
                              {4.5, "appelé", true},
                              {5.5, "$gcentre du cercle circonscrit$N.", true},
                              {7, "Le cercle circonscrit passe par", true},
                              {8, "les trois sommets du triangle", true},
                          });
}

void ConstruireConcoursHauteurs() {
  Tzone* z = PreparerConcours("Illustration du concours des hauteurs d'un triangle");
  Triangle(z, "T", "A B C", couleurJaunePale, true);
  // The sides are left visible as whole lines, unlike on the page of the bisectors: when an angle
  // is obtuse, two altitudes meet the opposite side on its extension, outside the triangle.
  Droite(z, "A", "B", clBleu);
  Droite(z, "A", "C", clBleu);
  Droite(z, "B", "C", clBleu);
  Perpendiculaire(z, "D1", "A", "(BC)", clNoir);
  Perpendiculaire(z, "D2", "B", "(AC)", clNoir);
  Perpendiculaire(z, "D3", "C", "(AB)", clNoir);
  // The feet are intersections with the whole lines, so they still exist when they fall outside
  // the sides. They are hidden and serve as the corners of the right-angle marks.
  AjouterIntersection(z, "I", "D1", "(BC)", 0, 0, clNoir);
  AjouterIntersection(z, "J", "D2", "(AC)", 0, 0, clNoir);
  AjouterIntersection(z, "K", "D3", "(AB)", 0, 0, clNoir);
  CacherObjets(z, {"I", "J", "K"});
  AjouterAngleDroit(z, "m1", "I", "A", "B", tailleCodage, clNoir, 0);
  AjouterAngleDroit(z, "m2", "J", "B", "C", tailleCodage, clNoir, 0);
  AjouterAngleDroit(z, "m3", "K", "C", "A", tailleCodage, clNoir, 0);
  Triangle(z, "T", "A B C", clBleu, false);
  // H comes from D1 and D2 only, so the third altitude passing through it is a result the pupil
  // can check. At the start H is (1, -2.125): the altitude from C is x = 1, and the one from A
  // rises by 3 for 8 across.
  AjouterIntersection(z, "H", "D1", "D2", 0, 0, clRouge);
  ChangerEtiquette(z, "H", "");

  EcrireConcours(25.5, 4.2, {
                                {2.5, "Dans un triangle, les hauteurs", true},
                                {3.5, "sont concourantes en un point", true},
                                {4.5, "appelé $gorthocentre$N.", true},
                            });
}

void ConstruireConcoursMedianes() {
  Tzone* z = PreparerConcours("Illustration du concours des médianes d'un triangle");
  Milieux(z);
  Triangle(z, "T", "A B C", couleurJaunePale, true);
  Triangle(z, "T", "A B C", clBleu, false);
  AjouterSegment(z, "C", "I", clNoir);
  AjouterSegment(z, "B", "J", clNoir);
  AjouterSegment(z, "A", "K", clNoir);
  // G is A plus a third of AB and a third of AC, which is the mean of the three vertices: (1/3,
  // -4/3) at the start. The 1.0 matters, since 1 / 3 in integers would be 0 and leave G on A.
  AjouterPointRepere(z, "G", "A", "B", "C", 1.0 / 3, 1.0 / 3, -0.5, -0.5, clRouge);
  AjouterMilieu(z, "D", "A", "G", 0, 0, clNoir);
  AjouterMilieu(z, "E", "B", "G", 0, 0, clNoir);
  // F halves [CG], which is two thirds of the median, so CF, FG and GI are three equal parts. The
  // marks m1 to m3 show this on the median from C, and the text below states it as two thirds from
  // the vertex.
  AjouterMilieu(z, "F", "C", "G", 0, 0, clNoir);
  EffacerEtiquettes(z, {"G", "D", "E", "F"});
  AjouterCodageSegment(z, "m1", "C", "F", tailleCodage, clNoir, codageSegmentSimple);
  AjouterCodageSegment(z, "m2", "F", "G", tailleCodage, clNoir, codageSegmentSimple);
  AjouterCodageSegment(z, "m3", "G", "I", tailleCodage, clNoir, codageSegmentSimple);
  AjouterCodageSegment(z, "m4", "A", "I", tailleCodage, clBleu, codageSegmentDouble);
  AjouterCodageSegment(z, "m5", "I", "B", tailleCodage, clBleu, codageSegmentDouble);

  // The lines around the fraction are 1.5 apart instead of 1, because a fraction is taller than
  // ordinary text.
  EcrireConcours(25.5, 8.2, {
                                {2.5, "Dans un triangle, les médianes", true},
                                {3.5, "sont concourantes en un point", true},
                                {4.5, "appelé $gcentre de gravité$N.", true},
                                {6, "Ce point est situé aux $F2;3; de", true},
                                {7.5, "chaque médiane en partant du", true},
                                {8.5, "sommet.", true},
                            });
}

}  // namespace

// The null table and the zero mean that a page has no steps. The first two entries use lambdas to
// fix the builder's argument; as they capture nothing, they convert to plain function pointers
// like the builders named in the other entries.
const TpageFiguranime pagesIllustrations[7] = {
    {1502, [] { ConstruireDiagrammeCirculaire(false); }, nullptr, 0},
    {1503, [] { ConstruireDiagrammeCirculaire(true); }, nullptr, 0},
    {1504, ConstruireSymetrieAxiale, nullptr, 0},
    {1505, ConstruireSymetrieCentrale, nullptr, 0},
    {1506, ConstruireConcoursMediatrices, nullptr, 0},
    {1507, ConstruireConcoursHauteurs, nullptr, 0},
    {1508, ConstruireConcoursMedianes, nullptr, 0},
};
