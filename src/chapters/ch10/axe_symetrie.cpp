// Chapitre 10, triangles construits sur leur axe de symétrie : le sommet A et
// l'axe bleu sont donnés, l'élève place B et C à la règle graduée et au
// rapporteur ; triangle isocèle (413), rectangle et isocèle (416), équilatéral
// (420). Chaque côté et chaque angle avec l'axe est jugé à part, l'angle au
// sommet seulement quand B et C sont du même côté de l'axe.
#include <cmath>
#include <string>

#include "chapters/ch10/exo5ch10.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

// Un triangle sur son axe : le côté AB = AC, l'angle de chaque côté avec l'axe
// et ses tolérances (avec l'axe, au sommet), l'énoncé, le titre et les lignes
// d'explication.
struct TtriangleAxe {
  int exercice;
  double largeur, hauteur;
  TligneBalisee enonce[5];
  double cote, angleAxe, toleranceAxe, toleranceSommet;
  const char* titre;
  const char* ligneAB;
  const char* ligneAC;
  const char* ligneAxeAB;
  const char* ligneAxeAC;
  const char* ligneSommet;
};

constexpr const char* ligneAxe = "Son axe de symétrie est la droite bleue.";
constexpr const char* lignePlacer = "Placer les points B et C.";

const TtriangleAxe triangles[] = {
    {413, 32.5, 5.8,
     {{2, "ABC est un triangle isocèle en A."},
      {3, ligneAxe},
      {4.3, "On donne : AB = 5,8 cm et $3BAC$1 = 76°."},
      {5.3, lignePlacer}},
     5.8, 38, 0.8, 1.5, "Construire un triangle isocèle avec son axe de symétrie",
     "On doit avoir AB = 5,8 cm.", "On doit avoir AC = 5,8 cm.", "[AB) doit faire un angle de 38° avec l'axe.",
     "[AC) doit faire un angle de 38° avec l'axe.", "L'angle $3BAC$1 doit mesurer 76°."},
    {416, 36, 5.5,
     {{2, "ABC est un triangle rectangle et isocèle en A."},
      {3, ligneAxe},
      {4, "On donne : AB = 5,4 cm."},
      {5, lignePlacer}},
     5.4, 45, 0.8, 1.5, "Construire un triangle rectangle et isocèle avec son axe de symétrie",
     "On doit avoir AB = 5,4 cm.", "On doit avoir AC = 5,4 cm.", "[AB) doit faire un angle de 45° avec l'axe.",
     "[AC) doit faire un angle de 45° avec l'axe.", "L'angle $3BAC$1 doit mesurer 90°."},
    {420, 36, 5.5,
     {{2, "ABC est un triangle équilatéral."}, {3, ligneAxe}, {4, "On donne : AB = 7 cm."}, {5, lignePlacer}},
     7, 30, 1.2, 1.8, "Construire un triangle équilatéral avec son axe de symétrie", "On doit avoir AB = 7 cm.",
     "On doit avoir AC = 7 cm.", "[AB) doit faire un angle de 30° avec l'axe.",
     "[AC) doit faire un angle de 30° avec l'axe.", "L'angle $3BAC$1 doit mesurer 60°."},
};

const TtriangleAxe& TriangleCourant(const TdonneesCommunes& c) {
  for (const TtriangleAxe& t : triangles)
    if (t.exercice == c.exercice) return t;
  return triangles[0];
}

void EnonceTriangleAxe(TdonneesCommunes& c) {
  const TtriangleAxe& t = TriangleCourant(c);
  DefinirExercice(c, t.titre, 1, 3, 0);
  PoserConstructionCh10(c, t.largeur, t.hauteur);
  ImposerDeuxOutils(c, typeOutilRegleGraduee, typeOutilRapporteur);
  Tzone* z = c.zoneFigureEnonce;
  AjouterPoint(z, "A", clNoir, -3.5, -3.5, -1.3, 0.1);
  AjouterPoint(z, "I", clNoir, 3.5, 3, 0, 0);
  CacherObjet(z, "I");
  AjouterDroite(z, "A", "I", couleurPointMobile, styleTraitPlein, 1);
  AjouterPointLibre(z, "B", couleurPointMobile, 3, -4);
  DeplacerEtiquette(z, "B", 0.3, 0.1);
  AjouterPointLibre(z, "C", couleurPointMobile, -4, 3);
  DeplacerEtiquette(z, "C", -1.3, -1.2);
  DefinirAimants(z, "A B C");
  EcrireLignesBaliseesEnonce(c, t.enonce);
}

bool Vaut(double mesure, double valeur, double tolerance) { return std::fabs(mesure - valeur) < tolerance; }

void ValiderTriangleAxe(TdonneesCommunes& c) {
  const TtriangleAxe& t = TriangleCourant(c);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  bool d[6];
  d[1] = Vaut(DistancePoints(z, "A", "B"), t.cote, 0.15);
  d[2] = Vaut(MesurerAngle(z, "B", "A", "I"), t.angleAxe, t.toleranceAxe);
  d[3] = Vaut(MesurerAngle(z, "I", "A", "C"), t.angleAxe, t.toleranceAxe);
  d[4] = Vaut(DistancePoints(z, "A", "C"), t.cote, 0.15);
  d[5] = Vaut(MesurerAngle(z, "B", "A", "C"), 2 * t.angleAxe, t.toleranceSommet);
  for (int k = 1; k <= 5; ++k) z->drapeaux[k] = d[k] ? 1 : 0;
  if (d[1] && d[2] && d[3] && d[4] && d[5]) {
    AccepterReponse(c);
    c.texteSolution = "La construction est correcte.";
    return;
  }
  // Les côtés d'abord, puis les angles avec l'axe ; l'angle au sommet n'est
  // expliqué que quand les deux angles avec l'axe sont justes.
  if (!d[1]) AjouterLigneSolution(c, t.ligneAB);
  if (!d[4]) AjouterLigneSolution(c, t.ligneAC);
  if (!d[2]) AjouterLigneSolution(c, t.ligneAxeAB);
  if (!d[3]) AjouterLigneSolution(c, t.ligneAxeAC);
  if (d[2] && d[3] && !d[5]) AjouterLigneSolution(c, t.ligneSommet);
  AfficherFaux(c);
}

const TexerciceChapitre lignes[] = {
    {413, 413, EnonceTriangleAxe, ValiderTriangleAxe},
    {416, 416, EnonceTriangleAxe, ValiderTriangleAxe},
    {420, 420, EnonceTriangleAxe, ValiderTriangleAxe},
};

}  // namespace

const TgroupeExercices exercicesAxeSymetrieCh10 = lignes;
