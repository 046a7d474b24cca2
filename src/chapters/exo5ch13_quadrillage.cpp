// Chapitre 13 : quadrillage de carreaux et patron de prisme triangulaire.
#include "chapters/exo5ch13_quadrillage.h"

#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/objets.h"
#include "page_engine/primitives.h"

namespace {
// Builds the grid and the net of the prism on a zone as named objects, each step using the names
// made before it. The net is deduced from A, B, C, D by reflections and carried lengths, then
// drawn in layers around the grid.
constexpr TCouleur couleurReseau{0xC0C0C0};
constexpr TCouleur couleurPatron{0xE0FFFF};
const char* const listePatron = "A C B H G E F D J I";
}  // namespace

void PlacerFigureCarreauxCh13(TdonneesCommunes& c) {
  PlacerFigureEnonce(c);
  if (Tzone* z = c.zoneFigureEnonce) {
    // The scale changes only after PlacerFigureEnonce has emptied and sized the zone, and the
    // bounds are computed last so that they follow it.
    z->echelle /= 2;
    CalculerBornes(z);
  }
}

void AjouterReseauCarreauxCh13(Tzone* z) {
  if (!z) return;
  AjouterPetitPoint(z, "q0", clNoir, -10, -10, 0, 0);
  AjouterPetitPoint(z, "q1", clNoir, -10, -9, 0, 0);
  AjouterPetitPoint(z, "q2", clNoir, -9, -10, 0, 0);
  CacherObjets(z, {"q0", "q1", "q2"});
  // With steps of 1 from -10, 20 squares reach 10 on both axes.
  AjouterReseau(z, "q", "q0", "q1", "q2", 20, 20, couleurReseau);
}

void AjouterPatronPrismeCh13(Tzone* z) {
  if (!z) return;
  // D1 must come first: E, F, J and G are all mirror images across it.
  AjouterMediatrice(z, "D1", "A", "D", clNoir, styleTraitPlein, 1);
  AjouterSymetriqueAxial(z, "E", "D1", "B", 0, 0, clNoir);
  AjouterSymetriqueAxial(z, "F", "D1", "C", 0, 0, clNoir);
  AjouterPoint(z, "A1", clNoir, -6, 3, 0, 0);
  ReporterLongueur(z, "I", "A", "A1", "A", "C", 0, 0, clNoir);
  AjouterSymetriqueAxial(z, "J", "D1", "I", 0, 0, clNoir);
  AjouterQuatriemeSommet(z, "B1", "A1", "A", "B", 0, 0, clNoir);
  ReporterLongueur(z, "H", "B", "B1", "B", "C", 0, 0, clNoir);
  AjouterSymetriqueAxial(z, "G", "D1", "H", 0, 0, clNoir);
  CacherObjets(z, {"D1", "E", "F", "A1", "I", "J", "B1", "H", "G"});
  AjouterPolygone(z, "p1", listePatron, couleurPatron);
  ChangerRemplissage(z, "p1", 1);
  AjouterReseauCarreauxCh13(z);
  AjouterPolygone(z, "p2", listePatron, clNoir);
  AjouterPolygone(z, "p3", "A B E D", clNoir);
}
