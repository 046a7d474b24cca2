// Chapitre 4, « Problèmes » : une aire à partager (avec sa figure), « Quitte
// ou double » et deux devinettes sur un nombre entier ; 5 points chacun.
#include <string>

#include "chapters/ch04/exo5ch04.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"

namespace {

// Poses four word problems whose texts, frame sizes and answers all sit in one table, so a new
// wording changes data and not code. The exercise number picks the row, and the statement and
// solution handlers make that same choice separately, so row order must follow node order. Posing
// goes through the chapter's shared helper, which fills the frame, the text, the single field and
// the expected value. Node 192 then gets a figure drawn on top of this.
const TproblemeCh04 problemes[] = {
    {"Problème - Avec une aire",
     32,
     3.5,
     31,
     5,
     1042,
     false,
     {{2, "L'aire du domaine coloré est 589 cm$02$1."}, {3, "Calculer la dimension x inconnue."}},
     {{2.5, "On a :  $Fx $* 8;   2; + 15 x = 589"},
      {4, "C'est$-à$-dire : 4 x + 15 x = 589"},
      {5, "Ou encore : 19 x = 589"},
      {6, "Par conséquent : x = 589 : 19 = 31"},
      {7, "La dimension inconnue est donc 31 cm."}}},
    {"Problème - Quitte ou double",
     47,
     7.5,
     123,
     5,
     0,
     false,
     {{2, "Eric avait sur son compte 861 euros."},
      {3, "Un jour il a retiré sur son compte une somme x en euros."},
      {4, "Le lendemain, il a retiré le double de la veille."},
      {5, "Le surlendemain, il a retiré le double du lendemain."},
      {6, "Son compte s'est alors trouvé entièrement vidé."},
      {7, "Quelle somme a$-t$-il retirée la première fois ?"}},
     {{2.5, "On a x + 2 x + 4 x = 861"},
      {3.5, "C'est$-à$-dire : 7 x = 861"},
      {4.5, "Par conséquent x = 861 : 7 = 123"},
      {5.5, "Eric a donc retiré 123 euros."}}},
    {"Problème - Qui suis-je ? - 1",
     23,
     5.5,
     669,
     5,
     0,
     true,
     {{2, "Je suis un nombre entier."},
      {3, "Si on m'ajoute le précédent de"},
      {4, "mon double, on obtient 2006."},
      {5, "Qui suis$-je ?"}},
     {{2.5, "On me nomme x."},
      {3.5, "Mon double est 2 x et le précédent de mon double est 2 x - 1."},
      {4.5, "On a donc :  x + 2 x - 1 = 2006  ou encore   3 x - 1 = 2006"},
      {5.5, "Donc 3 x = 2007 ;   x = 2007 : 3 ;   x = 669.  Je suis le nombre 669."},
      {6.5, "Vérification : mon double est 1338 et son précédent 1337. On a bien 669 + 1337 = 2006."}}},
    {"Problème - Qui suis-je ? - 2",
     23,
     5.5,
     22,
     5,
     0,
     true,
     {{2, "Je suis un nombre entier."},
      {3, "Si on m'ajoute le triple de"},
      {4, "mon suivant, on obtient 91."},
      {5, "Qui suis$-je ?"}},
     {{2.5, "On me nomme x."},
      {3.5, "Mon suivant est x + 1 et son triple est 3 (x + 1)."},
      {4.5, "On a donc :  x + 3 (x + 1) = 91  ou encore  x +  3 x + 3 = 91"},
      {5.5, "Donc 4 x = 88 ;   x = 88 : 4 ;   x = 22.  Je suis le nombre 22."},
      {6.5, "Vérification : mon suivant est 23 et son triple 69. On a bien 22 + 69 = 91."}}},
};

// Le nœud choisit le problème (192 à 195).
const TproblemeCh04& ProblemeDuNoeud(const TdonneesCommunes& c) { return LigneDeTable(problemes, c.exercice - 191); }

// Un rectangle surmonté d'un triangle : la largeur x, la hauteur 15 du
// rectangle, la hauteur 8 du triangle ; les sommets ne montrent rien.
void DessinerFigureExo192(TdonneesCommunes& c) {
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  // The drawing is not to scale: its base is 6 units for an x of 31 cm, and its rectangle is 4
  // units high for 15 cm.
  const struct {
    const char* nom;
    double x, y;
  } sommets[] = {{"A", -3, -2.5}, {"B", 3, -2.5}, {"C", 3, 1.5}, {"D", -3, 1.5}, {"E", 0, 3.5}, {"F", 0, 1.5}};
  // The shapes below refer to these points by name, so the points must exist first; they are
  // hidden rather than left out.
  for (const auto& s : sommets) {
    AjouterPointSansEtiquette(z, s.nom, clNoir, s.x, s.y);
    CacherObjet(z, s.nom);
  }
  // The outline runs from C up to E and down to D, leaving out F and the side DC.
  AjouterPolygone(z, "pol1", "A B C E D", couleurJauneClair);
  ChangerRemplissage(z, "pol1", remplissagePlein);
  // Same outline again in black, since pol1 carries the yellow fill.
  AjouterPolygone(z, "pol2", "A B C E D", clNoir);
  // DC is not an edge of the polygon, so the top of the rectangle needs its own segment.
  AjouterSegment(z, "D", "C", clNoir);
  AjouterSegment(z, "E", "F", clNoir);
  AjouterPointComplet(z, "I", "x cm", 0, -2.5, -1.5, 0, clNoir, 0);
  AjouterPointComplet(z, "J", "15 cm", 3, -0.5, 0.2, -0.5, clNoir, 0);
  AjouterPointComplet(z, "K", "8 cm", 0, 2.2, 0.2, -0.5, clNoir, 0);
  // The vertex of the angle comes first, then a point on each side: DAB is passed as A, D, B.
  AjouterAngleDroit(z, "DAB", "A", "D", "B", 0.3, clNoir, 0);
  AjouterAngleDroit(z, "ADC", "D", "A", "C", 0.3, clNoir, 0);
  AjouterAngleDroit(z, "DCB", "C", "D", "B", 0.3, clNoir, 0);
  AjouterAngleDroit(z, "ABC", "B", "A", "C", 0.3, clNoir, 0);
  AjouterAngleDroit(z, "DFE", "F", "D", "E", 0.3, clNoir, 0);
}

void EnonceExo192(TdonneesCommunes& c) {
  PoserProblemeCh04(c, ProblemeDuNoeud(c));
  // Only the area problem has a figure; 193 to 195 are text alone.
  if (c.exercice == 192) DessinerFigureExo192(c);
}

// Nothing is kept from the statement: the row is looked up again from the node number.
void SolutionExo192(TdonneesCommunes& c) { EcrireLignesBaliseesSolution(c, ProblemeDuNoeud(c).solution); }

const TexerciceChapitre lignes[] = {
    {192, 195, EnonceExo192, nullptr, SolutionExo192},  // une table, le nœud choisit sa ligne
};

}  // namespace

// Defined outside the unnamed namespace because the chapter's dispatcher list names it; the extern
// declaration in the header gives this const external linkage.
const TgroupeExercices exercicesProblemesCh04 = lignes;
