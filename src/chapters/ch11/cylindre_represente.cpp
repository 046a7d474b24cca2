// Chapitre 11, représenter un cylindre de révolution vu en relief (487,
// 488) : une base et une génératrice du contour sont dessinées ; l'élève
// glisse les points bleus pour tracer l'autre base (une ellipse quand l'axe
// est vertical, un cercle quand les bases sont de face) et l'autre génératrice.
#include <cmath>
#include <string>

#include "chapters/ch11/exo5ch11.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/objets.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// Sets up and checks two figures in which the student completes a cylinder by dragging points.
// Each statement function calls PoserCylindre for the frame, the text and the grid, then adds
// hidden reference points that hold the expected answer, the parts already drawn, and the movable
// points O3, C3, B3 and B4. Its validator reads these objects back by name from
// c.zoneFigureEnonce, so a point renamed on one side must be renamed on the other.
void AjouterPetitPointCache(Tzone* z, const std::string& nom, double x, double y) {
  AjouterPetitPoint(z, nom, clNoir, x, y, 0, 0);
  CacherObjet(z, nom);
}

// Les points bleus se posent sur les nœuds du quadrillage, de -9 à 9.
void AjouterPointBleu(Tzone* z, const std::string& nom, double x, double y) {
  // An expected position must have whole coordinates between -9 and 9, or the student cannot reach
  // it. In 487, for instance, the left edge goes from (-5, -5) to (-5, 4).
  AjouterPointGrille(z, nom, couleurPointMobile, x, y, -9, 9, 1, -9, 9, 1, 0, 0);
  ChangerEtiquette(z, nom, "");
}

void PoserCylindre(TdonneesCommunes& c, const char* titre, double reduction) {
  DefinirExercice(c, titre, 1, 4, 1113);
  EncadrerEnonce(c, 36, 3.5);
  EcrireLignesEnonce(c, {{2, "Placer les points bleus sur la figure de façon"},
                         {3, "que le cylindre soit correctement représenté."}});
  c.texteSolution = "Le cylindre de révolution est correctement représenté.";
  PlacerQuadrillageSansAxes(c, reduction);
}

// Le bord à tracer, B3 et B4, se glisse depuis le bas de la figure.
void AjouterBordMobile(Tzone* z, double x) {
  AjouterPointBleu(z, "B3", x, -9);
  AjouterPointBleu(z, "B4", x, -6);
  AjouterSegmentStyle(z, "B3", "B4", clNoir, styleTraitPlein, 2);
}

void EnonceExo487(TdonneesCommunes& c) {
  PoserCylindre(c, "Représentation d'un cylindre de révolution avec la hauteur de face", 2);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  AjouterPetitPointCache(z, "O1", 0, -5);
  AjouterPetitPointCache(z, "C1", 5, -8);
  AjouterPetitPointCache(z, "O2", 0, 4);
  // B1 takes its abscissa from C1 and its ordinate from O1, which gives (5, -5). The points
  // derived below follow from it: B2 (5, 4), D1 (-5, -5) and D2 (-5, 4). D1 and D2 are the ends of
  // the edge the validator expects.
  AjouterPetitPointCache(z, "B1", AbscisseObjet(z, "C1"), OrdonneeObjet(z, "O1"));
  AjouterSymetriqueCentral(z, "C2", "O1", "C1", 0, 0, clNoir);
  AjouterQuatriemeSommet(z, "B2", "O1", "B1", "O2", 0, 0, clNoir);
  AjouterSymetriqueCentral(z, "D1", "O1", "B1", 0, 0, clNoir);
  AjouterSymetriqueCentral(z, "D2", "O2", "B2", 0, 0, clNoir);
  CacherObjets(z, {"C2", "B2", "D1", "D2"});
  // Hidden line that gives Dr1 its direction, so it has to exist before Dr1. The edge the student
  // sees is the separate segment added last.
  AjouterDroite(z, "B1", "B2", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "(B1B2)");
  AjouterPointBleu(z, "O3", -4, 4);
  AjouterPointBleu(z, "C3", -2, 7);
  // La boîte de l'ellipse de l'élève, symétrique par rapport à la verticale de O3.
  AjouterParallele(z, "Dr1", "O3", "(B1B2)", clNoir, styleTraitPlein, 1);
  // With O3 at (-4, 4) and C3 at (-2, 7), the other corners are C31 (-6, 7), C32 (-6, 1) and C33
  // (-2, 1). C33 is built from C31 and must come after it.
  AjouterSymetriqueAxial(z, "C31", "Dr1", "C3", 0, 0, clNoir);
  AjouterSymetriqueCentral(z, "C32", "O3", "C3", 0, 0, clNoir);
  AjouterSymetriqueCentral(z, "C33", "O3", "C31", 0, 0, clNoir);
  CacherObjets(z, {"Dr1", "C31", "C32", "C33"});
  AjouterPolygone(z, "p1", "C3 C31 C32 C33", clRouge);
  // C1 is a corner of the box around the ellipse, not a point of the curve: half-width 5,
  // half-height 3.
  AjouterEllipse(z, "E1", "O1", "C1", demiEllipseBas, clNoir, styleTraitPlein, 2);
  AjouterEllipse(z, "E2", "O1", "C2", demiEllipseHaut, clNoir, styleTraitPointille, 1);
  AjouterBordMobile(z, -8);
  AjouterEllipse(z, "E4", "O3", "C3", ellipseEntiere, clNoir, styleTraitPlein, 2);
  AjouterSegmentStyle(z, "B1", "B2", clNoir, styleTraitPlein, 2);
}

void ValiderExo487(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  const bool centre = PointsConfondus(z, "O2", "O3");
  // Absolute differences let C3 sit on any corner of the box: around O3 at (0, 4), the points (5,
  // 7), (-5, 7), (5, 1) and (-5, 1) all fit.
  const bool largeur = Egal(std::fabs(AbscisseObjet(z, "O1") - AbscisseObjet(z, "C1")),
                            std::fabs(AbscisseObjet(z, "O3") - AbscisseObjet(z, "C3")));
  const bool hauteur = Egal(std::fabs(OrdonneeObjet(z, "O1") - OrdonneeObjet(z, "C1")),
                            std::fabs(OrdonneeObjet(z, "O3") - OrdonneeObjet(z, "C3")));
  // Largeur et hauteur ne s'expliquent qu'autour du bon centre.
  const bool juste = JugerConditions(
      c, {{MemeSegment(z, "B3", "B4", "D1", "D2"), "Le bord gauche est mal représenté."},
          {centre, "Le centre de la base visible est mal placé."},
          {largeur || !centre, "La base visible a une largeur incorrecte."},
          {hauteur || !centre, "La base visible a une hauteur incorrecte."}});
  // The raw results are kept here, without the exemption for a misplaced centre, and before the
  // early return so that a wrong answer records them too.
  z->drapeaux[3] = largeur;
  z->drapeaux[4] = hauteur;
  if (!juste) return;
  CacherObjet(z, "p1");
  AccepterReponse(c);
}

void EnonceExo488(TdonneesCommunes& c) {
  PoserCylindre(c, "Représentation d'un cylindre de révolution avec une base de face", 2.1);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  AjouterPoint(z, "O1", clRouge, 2, 2, 0, 0);
  ChangerEtiquette(z, "O1", "");
  // The vectors O1B1 (-5, 5) and O1O2 (-4, -4) are perpendicular, so B1B2 and D1D2 are tangent to
  // both circles and form the real outline. Moving one of the three points alone breaks this. The
  // derived points are D1 (7, -3), B2 (-7, 3) and D2 (3, -7).
  AjouterPetitPointCache(z, "B1", -3, 7);
  AjouterPoint(z, "O2", clNoir, -2, -2, 0, 0);
  CacherObjet(z, "O2");
  AjouterSymetriqueCentral(z, "D1", "O1", "B1", 0, 0, clNoir);
  AjouterQuatriemeSommet(z, "B2", "O1", "B1", "O2", 0, 0, clNoir);
  AjouterSymetriqueCentral(z, "D2", "O2", "B2", 0, 0, clNoir);
  CacherObjets(z, {"D1", "B2", "D2"});
  AjouterPointBleu(z, "O3", -5, -5);
  AjouterPointBleu(z, "C3", -3, -5);
  AjouterBordMobile(z, 8);
  // La moitié de la base du fond tournée vers O2 est cachée par le cylindre.
  AjouterArc(z, "E1", "O1", "B1", "D1", clNoir, styleTraitPointille, 1);
  // B1 and D1 are the two ends of a diameter, so swapping them selects the other half of the
  // circle.
  AjouterArc(z, "E2", "O1", "D1", "B1", clNoir, styleTraitPlein, 2);
  AjouterCercle(z, "E4", "O3", "C3", clNoir, styleTraitPlein, 2);
  AjouterSegmentStyle(z, "B1", "B2", clNoir, styleTraitPlein, 2);
  AjouterSegmentStyle(z, "B1", "D1", clRouge, styleTraitPointille, 1);
}

void ValiderExo488(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // The expected radius is the square root of 50, about 7.07, so C3 needs an offset from O3 such
  // as (5, 5) or (1, 7). Around O3 at (-2, -2), the node (3, 3) fits.
  if (!JugerConditions(c, {{MemeSegment(z, "B3", "B4", "D1", "D2"), "Le bord inférieur est mal représenté."},
                           {PointsConfondus(z, "O2", "O3"), "Le centre de la base visible est mal placé."},
                           {Egal(DistancePoints(z, "O3", "C3"), DistancePoints(z, "O1", "B1")),
                            "Le rayon de la base visible est incorrect."}}))
    return;
  CacherObjets(z, {"[B1D1]", "O1"});
  AccepterReponse(c);
}

const TexerciceChapitre lignes[] = {
    {487, 487, EnonceExo487, ValiderExo487},
    {488, 488, EnonceExo488, ValiderExo488},
};

}  // namespace

// A const at namespace scope is local to its file unless already declared extern, so the include
// of exo5ch11.h is what makes this group visible to exo5ch11.cpp.
const TgroupeExercices exercicesCylindreRepresenteCh11 = lignes;
