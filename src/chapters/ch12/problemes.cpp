// Chapitre 12, « Problèmes » : les dimensions d'un cylindre (549) et la
// hauteur d'une fenêtre (550), deux réponses tapées sur des données fixes ; un
// losange, un rectangle ou un cerf-volant d'aire 24 cm² sur la diagonale [AC]
// fixe, en glissant B et D (551).
#include <cmath>
#include <string>

#include "chapters/ch12/exo5ch12.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/geometrie.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

// Deux réponses décimales a et b, la calculatrice, pas de page de cours.
void PoserProbleme(TdonneesCommunes& c, const std::string& titre, double a, double b) {
  // One question per problem; its two answers are parts a and b of the statement.
  DefinirExercice(c, titre, 1, 8);
  DefinirChamps(c, 2, typeReponseDecimal);
  AfficherCalculatrice(c);
  // Slots count from 1, in the order of the fields, so a must be the answer to part a and b the
  // answer to part b.
  c.valeursAttendues[1] = a;
  c.valeursAttendues[2] = b;
}

// ---------------------------------------------------------------- 549

void EnonceExo549(TdonneesCommunes& c) {
  // The box has a base perimeter of 2 * (8 + 12) = 40, which uses up the 40 cm side of the sheet,
  // so the height is the other side, 25. The radius is then 40 / (2 * pi) = 6.37, rounded to 6.4.
  // These results are typed in, not computed: changing a dimension in the text means changing them
  // and the solution as well.
  PoserProbleme(c, "Problèmes - Dimensions d'un cylindre", 25, 6.4);
  EncadrerEnonce(c, 57, 8.5);
  EcrireLignesEnonce(c, {{2, "La surface latérale d'un cylindre de révolution est recouverte exactement"},
                         {3, "par une feuille rectangulaire de dimensions 25 cm et 40 cm."},
                         {4, "Cette feuille recouvre également exactement la surface latérale d'un"},
                         {5, "parallélépipède rectangle de même hauteur et dont la base mesure 8 cm"},
                         {6, "sur 12 cm."},
                         {7, "a. Calculer la hauteur en cm du cylindre."},
                         {8, "b. Calculer une valeur en cm, $LPtroncarr;arrondie; au dixième, de son rayon."}});
}

void SolutionExo549(TdonneesCommunes& c) {
  EcrireLignesSolution(
      c, {{2.5, "Périmètre de la base du parallélépipède rectangle : 40 cm (2 $* (8 + 12) = 2 $* 20)."},
          {3.8, "La hauteur commune au parallélépipède rectangle et au cylindre est donc 25 cm."},
          {5.1, "Périmètre de la base du cylindre : 40 cm."},
          {6.4, "Le rayon du cylindre est environ égal à 6,4 cm ( $F 40;2 $~p; $= 6,4 )."}});
}

// ---------------------------------------------------------------- 550

void EnonceExo550(TdonneesCommunes& c) {
  // Walls: 2 * (4 + 3.5) * 2.5 = 37.5. Papered: 712.53 / 21 = 33.93. Door: 0.9 * 2.1 = 1.89, after
  // turning 90 cm into metres. That leaves 1.68 for the window, and 1.68 / 1.2 = 1.4.
  PoserProbleme(c, "Problèmes - Hauteur de la fenêtre", 37.5, 1.4);
  EncadrerEnonce(c, 49, 9.8);
  EcrireLignesEnonce(c, {{2, "La chambre de Valentin mesure 4 m de long, 3,50 m de large"},
                         {3.2, "et 2,50 m de haut. Elle comprend une fenêtre de 1,20 m de"},
                         {4.4, "large et une porte de 90 cm de large et 2,10 m de haut."},
                         {5.6, "Pour tapisser les murs de cette chambre, on a dépensé"},
                         {6.9, "712,53 euros, ce qui représente 21 euros par m$02$1 posé."},
                         {8.1, "a. Calculer l'aire latérale de la chambre."},
                         {9.3, "b. Calculer la hauteur de la fenêtre."}});
}

void SolutionExo550(TdonneesCommunes& c) {
  EcrireLignesSolution(
      c, {{2.2, "Périmètre de la chambre : 15 m (2 $* (4 + 3,5) = 2 $* 7,5 = 15)."},
          {3.5, "Aire latérale de la chambre : 37,5 m$02$1 ( 15 $* 2,5)."},
          {4.8, "Aire de la surface tapissée : 33,93 m$02$1 (712,53 : 21).  Aire de la porte : 1,89 m$02$1 (0,9 $* 2,1)."},
          {6.1, "Aire de la fenêtre : 1,68 m$02$1 (37,5 $- 33,93 $- 1,89)."},
          {7.4, "Hauteur de la fenêtre : 1,40 m (1,68 : 1,2 = 1,4)."}});
}

// ---------------------------------------------------------------- 551

const char* const quadrilateresExo551[] = {
    "ABCD est un losange.",
    "ABCD est un rectangle.",
    "ABCD est un cerf$-volant de seul axe (AC).",
    "ABCD est un cerf$-volant de seul axe (BD).",
};

// Builds the figure once for all four questions; the question changes just the shape named in the
// statement. The coordinates chosen here are what the judging functions rely on: (AC) is the line
// y = 0, its perpendicular bisector is x = 0, and one unit stands for one centimetre.
void EnonceExo551(TdonneesCommunes& c) {
  DefinirExercice(c, "Quadrilatères particuliers avec aire et diagonale", 4, 4);
  c.reponseAcceptee = true;
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  z->echelle /= 1.2;
  // Recomputed because the scale has just changed, and done before objects are placed.
  CalculerBornes(z);
  // Deux outils à choisir dans le panneau, qui reste offert.
  z->nbOutils = 2;
  // Tool slots count from 1, so slots 1 and 2 match nbOutils.
  z->outils[1].genre = typeOutilRange;
  z->outils[2].genre = typeOutilRange;
  AjouterPoint(z, "O", clNoir, 0, 0, 0.2, 0.2);
  AjouterPoint(z, "C", clNoir, 5, 0, 0.2, 0.2);
  AjouterPoint(z, "A", clNoir, -5, 0, -1.2, 0.2);
  AjouterSegment(z, "A", "C", clNoir);
  // B is kept to ordinates from 0.1 to 4.9 and D to -4.9 to -0.1, so they stay on opposite sides
  // of (AC) and ABCD cannot cross itself. The starting places (-4, 3) and (-3, -4) fail the shape
  // test of all four questions, so the pupil has to move something.
  AjouterPointGrille(z, "B", couleurPointMobile, -4, 3, -4.9, 4.9, 0.001, 0.1, 4.9, 0.001, -0.5, -1.5);
  AjouterPointGrille(z, "D", couleurPointMobile, -3, -4, -4.9, 4.9, 0.001, -4.9, -0.1, 0.001, -0.5, 0.2);
  AjouterPolygone(z, "p1", "A B C D", couleurPointMobile);
  AjouterSegment(z, "B", "D", couleurPointMobile);
  // J is a measuring aid: its distance to O tells whether the diagonals share their midpoint. It
  // is hidden so that the figure does not give the test away.
  AjouterMilieu(z, "J", "B", "D", 0, 0, clNoir);
  CacherObjet(z, "J");
  EncadrerEnonce(c, 36, 5.5);
  // The order of the shape table must match the case numbers used in the judging and solution
  // functions: 1 rhombus, 2 rectangle, 3 kite on (AC), 4 kite on (BD).
  EcrireLignesEnonce(c, {{2, "O est le milieu de [AC]. AC = 10 cm."},
                         {3, "Le quadrilatère ABCD a une aire de 24 cm$02$1."},
                         {4, LigneDeTable(quadrilateresExo551, c.question)},
                         {5, "Placer les points B et D en conséquence."}});
  DefinirAimants(z, "A O C B D");
}

// La forme demandée : vrai quand elle y est ; sinon ses lignes sont écrites.
bool JugerFormeExo551(TdonneesCommunes& c, int q) {
  Tzone* z = c.zoneFigureEnonce;
  const double xB = AbscisseObjet(z, "B"), yB = OrdonneeObjet(z, "B");
  const double xD = AbscisseObjet(z, "D"), yD = OrdonneeObjet(z, "D");
  switch (q) {
    case 1:
    case 2: {
      // O is the midpoint of [AC], so J close to O means that the diagonals bisect each other and
      // ABCD is a parallelogram. The tolerance absorbs the imprecision of dragging.
      z->drapeaux[1] = DistancePoints(z, "O", "J") < 0.15;
      // Given a parallelogram, one more property settles the shape: perpendicular diagonals for
      // the rhombus, or OB = OA = 5 for the rectangle. Testing B is enough, since D is then nearly
      // its mirror image through O.
      z->drapeaux[2] = q == 1 ? std::fabs(MesurerAngle(z, "A", "O", "B") - 90) < 1.5
                              : std::fabs(DistancePoints(z, "B", "O") - 5) < 0.15;
      if (z->drapeaux[1] && z->drapeaux[2]) return true;
      // Just the first failure is explained: the second property proves nothing until the
      // midpoints agree.
      if (!z->drapeaux[1])
        AjouterLigneSolution(c, "Les diagonales de ABCD n'ont pas le même milieu.");
      else
        AjouterLigneSolution(c, q == 1 ? "Les diagonales de ABCD ne sont pas perpendiculaires."
                                       : "Les diagonales de ABCD n'ont pas la même longueur.");
      AjouterLigneSolution(c, q == 1 ? "Donc ABCD n'est pas un losange." : "Donc ABCD n'est pas un rectangle.");
      return false;
    }
    case 3:
      // Symmetry in the line y = 0 means equal abscissas and opposite ordinates.
      z->drapeaux[1] = std::fabs(xB - xD) < 0.2 && std::fabs(yD + yB) < 0.2;
      if (!z->drapeaux[1]) {
        AjouterLigneSolution(c, "B et D ne sont pas bien symétriques par rapport à la droite (AC).");
        return false;
      }
      // With both points on x = 0 as well, the figure would be a rhombus with two axes. So B (0,
      // 2.4) and D (0, -2.4) are refused despite the right area, while B (2, 2.4) and D (2, -2.4)
      // are accepted.
      if (std::fabs(xB) < 0.15 && std::fabs(xD) < 0.15) {
        AjouterLigneSolution(c, "(AC) doit être le seul axe de symétrie de ABCD.");
        return false;
      }
      return true;
    default:
      // A and C mirror each other in (BD) when B and D both lie on x = 0, the perpendicular
      // bisector of [AC].
      z->drapeaux[1] = std::fabs(xB) < 0.15;
      z->drapeaux[2] = std::fabs(xD) < 0.15;
      if (!z->drapeaux[1] || !z->drapeaux[2]) {
        AjouterLigneSolution(c, "A et C ne sont pas bien symétriques par rapport à la droite (BD).");
        return false;
      }
      // Opposite ordinates would make (AC) a second axis. B (0, 3) and D (0, -1.8) pass, as their
      // sum is 1.2, and BD = 4.8 then gives the right area.
      if (std::fabs(yD + yB) < 0.2) {
        AjouterLigneSolution(c, "(BD) doit être le seul axe de symétrie de ABCD.");
        return false;
      }
      return true;
  }
}

// L'aire de 24 : la hauteur de B au-dessus de [AC], ou la longueur BD.
bool JugerAireExo551(TdonneesCommunes& c, int q) {
  Tzone* z = c.zoneFigureEnonce;
  // In the first three shapes (AC) cuts ABCD into two equal triangles, so ABC must have area 12:
  // 10 * h / 2 = 12 gives h = 2.4. B is always above (AC), so its ordinate is that height. For the
  // rectangle this puts B near x = 4.39 or -4.39.
  if (q < 4) {
    // Reuses the flag set by the shape test, which has already served its purpose by now.
    z->drapeaux[1] = std::fabs(OrdonneeObjet(z, "B") - 2.4) < 0.15;
    if (z->drapeaux[1]) return true;
    AjouterLigneSolution(c, "L'aire du triangle ABC devrait être la moitié de celle de ABCD.");
    AjouterLigneSolution(c, "Par rapport à la base AC = 10, le triangle ABC n'a pas la bonne hauteur.");
    return false;
  }
  // Here (BD) is the axis, and ABD and CBD each have height 5 on base BD: 5 * BD / 2 = 12 gives BD
  // = 4.8. The separate heights of B and D do not matter, just their distance.
  z->drapeaux[1] = std::fabs(DistancePoints(z, "B", "D") - 4.8) < 0.15;
  if (z->drapeaux[1]) return true;
  AjouterLigneSolution(c, "L'aire du triangle ABD devrait être la moitié de celle de ABCD.");
  AjouterLigneSolution(c, "Par rapport à la hauteur AO = 5, le triangle ABD n'a pas la bonne base BD.");
  return false;
}

void ValiderExo551(TdonneesCommunes& c) {
  const int q = RangQuestion(c, 4) + 1;
  // The shape must be judged first, because the area test measures one length and deduces the rest
  // from the symmetry of an accepted shape. The function that fails has already written its
  // explanation when the answer is marked wrong.
  if (!JugerFormeExo551(c, q) || !JugerAireExo551(c, q)) return AfficherFaux(c);
  AccepterReponse(c);
}

void SolutionExo551(TdonneesCommunes& c) {
  const char* const milieu = "Les diagonales de ABCD ont le même milieu : ABCD est un parallélogramme.";
  // RangQuestion counts from 0; adding 1 gives the same numbering as in the validation, so the two
  // must change together.
  switch (RangQuestion(c, 4) + 1) {
    case 1:
      EcrireLignesSolution(c, {{2.5, milieu},
                               {3.8, "Les diagonales de ABCD sont perpendiculaires : le parallélogramme ABCD est un losange."},
                               {6.4, "Donc le losange ABCD a une aire de 24 cm$02$1."}});
      break;
    case 2:
      EcrireLignesSolution(c, {{2.5, milieu},
                               {3.8, "Les diagonales de ABCD ont la même longueur : le parallélogramme ABCD est un rectangle."},
                               {6.4, "Donc le rectangle ABCD a une aire de 24 cm$02$1."}});
      break;
    case 3:
      EcrireLignesSolution(c, {{2.5, "La diagonale (AC) coupe [BD] perpendiculairement en son milieu."},
                               {3.8, "Donc ABCD est un cerf$-volant d'axe (AC)."},
                               {6.4, "Donc le cerf$-volant ABCD a une aire de 24 cm$02$1."}});
      break;
    default:
      EcrireLignesSolution(
          c, {{2.5, "La diagonale (BD) coupe [AC] perpendiculairement en son milieu."},
              {3.8, "Donc ABCD est un cerf$-volant d'axe (BD)."},
              {5.1, "Les triangles ABD et CBD de base BD = 4,8 et de hauteur 5 ont une aire de 12 cm$02$1."},
              {6.4, "Donc le cerf$-volant ABCD a une aire de 24 cm$02$1."}});
      break;
  }
}

// 549 and 550 have no validation function here: their setup stores the expected numbers instead.
// 551 needs one, since many positions of B and D are correct.
const TexerciceChapitre lignes[] = {
    {549, 549, EnonceExo549, nullptr, SolutionExo549},
    {550, 550, EnonceExo550, nullptr, SolutionExo550},
    {551, 551, EnonceExo551, ValiderExo551, SolutionExo551},
};

}  // namespace

// The declaration in exo5ch12.h gives this constant external linkage; without that include, a
// const at namespace scope would stay private to the file.
const TgroupeExercices exercicesProblemesCh12 = lignes;
