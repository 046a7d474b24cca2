// Chapitre 13 : les blocs de cubes, le quadrillage, le prisme du quadrillage
// et le patron du prisme.
#include "chapters/ch13/prismes.h"

#include "exercise_engine/construction_question.h"
#include "page_engine/nombres.h"

#include "page_engine/blocs_solides.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "platform/types.h"

namespace {

// One name for the light fill colour of the net; the outline and the folds around it are drawn in
// clNoir instead.
constexpr TCouleur couleurPatron{0xE0FFFF};
// Polygon p1 (fill) and p2 (outline) share this vertex order, so the black contour follows the
// edge of the coloured area exactly.
constexpr const char* contourPatron = "A C B H G E F D J I";

}  // namespace

Tzone* PlacerFigureDecaleeCh13(TdonneesCommunes& c, int dx, int dy, double reduction) {
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  // dy is subtracted because screen ordinates grow downwards while the caller counts upwards. The
  // bounds depend on origin and scale, so they are recomputed last. reduction must not be zero; a
  // value above 1 shrinks the figure.
  z->origineX += dx;
  z->origineY -= dy;
  z->echelle /= reduction;
  CalculerBornes(z);
  return z;
}

void AjouterBlocsCh13(Tzone* z, std::span<const TblocCh13> blocs) {
  for (const TblocCh13& b : blocs) {
    // Lets a caller pass a fixed-size table whose unused tail is zeroed.
    if (!b.nom) return;
    AjouterBlocSolides(z, b.nom, b.rangMin, b.rangMax, b.colonneMin, b.colonneMax, b.etageMin, b.etageMax,
                       b.forme);
  }
}

void AjouterQuadrillageCh13(Tzone* z) {
  if (!z) return;
  AjouterPetitPoint(z, "q0", clNoir, -10, -10, 0, 0);
  AjouterPetitPoint(z, "q1", clNoir, -10, -9, 0, 0);
  AjouterPetitPoint(z, "q2", clNoir, -9, -10, 0, 0);
  CacherObjets(z, {"q0", "q1", "q2"});
  AjouterReseau(z, "q", "q0", "q1", "q2", 20, 20, clArgent);
  // The scale is halved at each call, so the grid is to be added once per zone: a second call
  // would leave the figure at a quarter of its size.
  z->echelle /= 2;
  CalculerBornes(z);
}

void AjouterPatronPrismeCh13(Tzone* z) {
  if (!z) return;
  // Le pli [DE] est l'image de [AB] par la médiatrice de [AD] : la base DEF
  // est l'image de ABC, les faces latérales de part et d'autre de ABED.
  AjouterMediatrice(z, "D1", "A", "D", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "D1");
  // With A(-5, 3), B(3, 3) and D(-5, -2), the axis is y = 0.5 and E lands on (3, -2). Because E,
  // F, J and G are all reflections, they follow A, B, C and D when these move.
  AjouterSymetriqueAxial(z, "E", "D1", "B", 0, 0, clNoir);
  AjouterSymetriqueAxial(z, "F", "D1", "C", 0, 0, clNoir);
  AjouterPointCache(z, "A1", -6, 3);
  // A1 only gives a direction; the length is that of [AC], so that the edge of the side face meets
  // the base once folded. A1 is fixed at (-6, 3), hence A is expected on y = 3, to its right.
  ReporterLongueur(z, "I", "A", "A1", "A", "C", 0, 0, clNoir);
  AjouterSymetriqueAxial(z, "J", "D1", "I", 0, 0, clNoir);
  AjouterQuatriemeSommet(z, "B1", "A1", "A", "B", 0, 0, clNoir);
  ReporterLongueur(z, "H", "B", "B1", "B", "C", 0, 0, clNoir);
  AjouterSymetriqueAxial(z, "G", "D1", "H", 0, 0, clNoir);
  CacherObjets(z, {"E", "F", "I", "J", "B1", "H", "G"});
  AjouterPolygone(z, "p1", contourPatron, couleurPatron);
  ChangerRemplissage(z, "p1", remplissagePlein);
  AjouterQuadrillageCh13(z);
  AjouterPolygone(z, "p2", contourPatron, clNoir);
  AjouterPolygone(z, "p3", "A B E D", clNoir);
}

TensembleCases CasesDesPlagesCh13(std::span<const TplageCasesCh13> plages) {
  TensembleCases cases;
  // Both bounds are included: {25, 26} adds two cases. A range whose end comes before its start
  // adds nothing.
  for (const TplageCasesCh13& p : plages)
    for (int k = p.de; k <= p.a; ++k) cases.Ajouter(k);
  return cases;
}

void EcrireVolumeCompteCh13(TdonneesCommunes& c, int n, double hauteur, double ligne) {
  // For n = 16 and hauteur = 9 the last line reads 16 x 9 = 144. The three lines sit one unit
  // apart, starting at ligne.
  const std::string aire = ReelEnTexteVirgule(n);
  EcrireLignesSolution(c, {{ligne, "En comptant les carreaux sur la base visible,"},
                           {ligne + 1, "on trouve une aire de base égale à " + aire + "."},
                           {ligne + 2, "Ce qui donne un volume de : " + aire + " $* " + ReelEnTexteVirgule(hauteur) +
                                           " = " + ReelEnTexteVirgule(n * hauteur)}});
}
