// Chapitre 11 : le parallélépipède dessiné, les cases cochées relues et le
// quadrillage des points bleus, communs aux exercices 448 à 458.
#include "chapters/ch11/parallelepipede.h"

#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"

// Provides the pieces shared by the box exercises: sizing the figure, drawing the box, comparing
// ticked cases with the expected ones, and laying out a grid with blue points. The drawing
// functions register objects in a Tzone under fixed names that other functions look up later, so
// names and creation order matter.
void PlacerFigureParallelepipedeCh11(TdonneesCommunes& c, int supplement) {
  if (!c.zoneTexteEnonce) return;
  const int h = c.zoneTexteEnonce->hauteur;
  PlacerFigureEnonceTaille(c, h + supplement, h - 10);
}

void DessinerParallelepipedeExo448(Tzone* z) {
  // Un sommet : abscisse, ordonnée, profondeur (devant : +2,5), étiquette.
  struct Tsommet {
    const char* nom;
    double x, y, profondeur, dx, dy;
  };
  static constexpr Tsommet sommets[8] = {
      {"A", -4, 3, 2.5, -1.5, -1.1}, {"B", 4, 3, 2.5, -1.5, 0.1},  {"C", 4, 3, -2.5, 0.3, -1.3},
      {"D", -4, 3, -2.5, -1.3, -1.3}, {"E", -4, -3, 2.5, -1.3, 0.3}, {"F", 4, -3, 2.5, 0.3, 0.3},
      {"G", 4, -3, -2.5, 0.3, 0.3},  {"H", -4, -3, -2.5, -1.5, -1},
  };
  // La profondeur fuit : elle passe en premier au créateur.
  auto poser = [z](const Tsommet& s) { AjouterPointEspace(z, s.nom, clNoir, s.profondeur, s.x, s.y, s.dx, s.dy); };
  // H, the hidden vertex, is held back until the filled faces exist; its three dotted edges are
  // then created after the fills.
  for (int k = 0; k < 7; ++k) poser(sommets[k]);
  const struct {
    const char* nom;
    const char* sommets;
    TCouleur couleur;
  } faces[] = {{"p0", "A B F E", CouleurRVB(255, 255, 230)},
               {"p01", "A B C D", CouleurRVB(255, 250, 235)},
               {"p02", "B F G C", CouleurRVB(255, 245, 240)}};
  // EnonceExo454 recolours these faces through the names p0, p01 and p02.
  for (const auto& f : faces) AjouterFaceCh11(z, f.nom, f.sommets, f.couleur);
  // Six outer edges here, three more meeting at B and three dotted ones at H make the twelve
  // edges.
  AjouterPolygone(z, "p1", "A E F G C D", clNoir);
  AjouterSegment(z, "A", "B", clNoir);
  AjouterSegment(z, "C", "B", clNoir);
  AjouterSegment(z, "F", "B", clNoir);
  poser(sommets[7]);
  // The order of the ends sets the name: faces_aretes.cpp restyles "[HE]", "[HD]" and "[HG]", so
  // "E", "H" would break that lookup.
  AjouterSegmentPointille(z, "H", "E", clNoir);
  AjouterSegmentPointille(z, "H", "D", clNoir);
  AjouterSegmentPointille(z, "H", "G", clNoir);
}

// A missed case and a wrongly ticked one both count. With {1, 3} expected and {1, 4} chosen, the
// result is 3; 0 can mean "no fault" because cases start at 1.
int PremiereCaseFausseCh11(const TdonneesCommunes& c) {
  for (int k = 1; k <= c.nbCases; ++k)
    if (c.casesChoisies.Contient(k) != c.casesAttendues.Contient(k)) return k;
  return 0;
}

// The text is reached through the case's label number, not through k itself; either index outside
// 1 to 30 gives an empty string.
std::string LegendeCaseCh11(const TdonneesCommunes& c, int k) {
  if (k < 1 || k > 30) return "";
  const int e = c.cases[k].etiquette;
  return e >= 1 && e <= 30 ? c.etiquettesCases[e].texte.str() : "";
}

void PlacerQuadrillagePointsBleusCh11(TdonneesCommunes& c) {
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  z->echelle /= 2;
  // The bounds depend on the scale, so they are recomputed after it is halved.
  CalculerBornes(z);
  AjouterPoint(z, "q0", clNoir, -10, -10, 0, 0);
  AjouterPoint(z, "q1", clNoir, -10, -9, 0, 0);
  AjouterPoint(z, "q2", clNoir, -9, -10, 0, 0);
  CacherObjets(z, {"q0", "q1", "q2"});
}

// Needs q0, q1 and q2 from PlacerQuadrillagePointsBleusCh11: the corner and its neighbours one
// unit up and one unit right.
void TracerReseauCh11(Tzone* z, int n) { AjouterReseau(z, "q", "q0", "q1", "q2", n, n, clArgent); }

void AjouterPointBleuCh11(Tzone* z, const std::string& nom, double x, double y) {
  AjouterPointGrille(z, nom, clBleu, x, y, -9, 9, 1, -9, 9, 1, 0, 0);
  ChangerEpaisseur(z, nom, 5);
  ChangerEtiquette(z, nom, "");
}

void AjouterFaceCh11(Tzone* z, const std::string& nom, const std::string& sommets, TCouleur couleur) {
  AjouterPolygone(z, nom, sommets, couleur);
  ChangerRemplissage(z, nom, 1);
}

void TracerContourCh11(Tzone* z, const std::string& nom, const std::string& sommets) {
  AjouterPolygone(z, nom, sommets, clNoir);
}
