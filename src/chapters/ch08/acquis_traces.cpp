// Chapitre 8, « Revoir les acquis » : construire un cerf-volant, un rectangle
// et un carré en plaçant les points libres C et D avec deux instruments
// imposés, et un losange en déplaçant les sommets sur un quadrillage.
#include "chapters/ch08/exo5ch08.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

// Four drawing exercises in which the pupil moves points and the code checks the resulting figure
// by measurement. Three of them are described by a constant record that a shared routine turns
// into a figure, and their validation passes a list of conditions, each with its own message, to a
// shared checker. The quadrilateral on the grid is built and checked by hand here, with its
// lengths kept in the zone's array of reals. The table at the end ties an exercise number to its
// statement and validation functions, and validation finds the points by the names the statement
// gave them.
constexpr const char* constructionCorrecte = "La construction est correcte.";

// A et B donnés ; C et D à placer, partant de (3, 0) et (-4, 3).
constexpr TpointCh08 pointsAPlacerAcquis[nbMaxPointsCh08] = {{"C", 3, 0, 0.3, -1}, {"D", -4, 3, -1.2, -1}};

// ---------------------------------------------------------------- 311

const TconstructionCh08 constructionExo311 = {
    .titre = "Construire un cerf-volant",
    .outil1 = typeOutilCompas,
    .outil2 = typeOutilCompasGradue,
    .donnes = {{"A", -3.5, -3.5, -1.2, 0.2}, {"B", 0.5, -3.5, 0.3, 0.2}},
    .aPlacer = {pointsAPlacerAcquis[0], pointsAPlacerAcquis[1]},
    .largeurCadre = 32,
    .hauteurCadre = 4.5,
    .enonce = {{2, "Placer les points C et D pour que le"},
               {3, "quadrilatère ABCD soit un cerf$-volant"},
               {4, "avec BC = 7 cm."}},
    .aimants = "A B C D",
};

// Points, tools, frame and text all come from the record above, so a change to the exercise is
// made there and not in this function.
void EnonceExo311(TdonneesCommunes& c) { PoserConstructionCh08(c, constructionExo311); }

// AB is 4, from (-3.5, -3.5) to (0.5, -3.5), so D belongs on the circle of centre A and radius 4.
// C must be 7 from both B and D, which puts A and C on the perpendicular bisector of [BD].
void ValiderExo311(TdonneesCommunes& c) {
  // The conditions are computed while the list is built, before the checker runs, so a failed one
  // does not stop the next from being measured. With D on B, the tests AD = AB and DC = BC would
  // still hold; only the distance DB excludes that case.
  const Tzone* z = c.zoneFigureEnonce;
  // D posé sur B ferait un triangle : la ligne le dit dès que c'est le cas.
  if (VerifierConditionsCh08(c, {{LongueursEgalesCh08(z, "A", "D", "A", "B"), "On doit avoir AD = AB."},
                                 {DistancePoints(z, "D", "B") > 0.5, "(AC) doit être une diagonale."},
                                 {LongueurVautCh08(z, "B", "C", 7), "On doit avoir BC = 7 cm."},
                                 {LongueurVautCh08(z, "D", "C", 7), "On doit avoir DC = 7 cm."}}))
    MontrerConstructionJusteCh08(c, constructionCorrecte);
}

// ---------------------------------------------------------------- 312

const TconstructionCh08 constructionExo312 = {
    .titre = "Construire un rectangle",
    .outil1 = typeOutilEquerre,
    .outil2 = typeOutilEquerreGraduee,
    .donnes = {{"A", -3.5, -3.5, -1.2, 0.2}, {"B", 0.5, -4, 0.3, 0.2}},
    .aPlacer = {pointsAPlacerAcquis[0], pointsAPlacerAcquis[1]},
    .largeurCadre = 30,
    .hauteurCadre = 4.5,
    .enonce = {{2, "Placer les points C et D pour que le"},
               {3, "quadrilatère ABCD soit un rectangle"},
               {4, "avec BC = 7 cm."}},
    .aimants = "A B C D",
};

// Here [AB] is slightly tilted, from (-3.5, -3.5) to (0.5, -4), so the sides of the rectangle do
// not follow the axes of the view.
void EnonceExo312(TdonneesCommunes& c) { PoserConstructionCh08(c, constructionExo312); }

// Trois angles droits font un rectangle : le quatrième n'est pas mesuré.
void ValiderExo312(TdonneesCommunes& c) {
  // The angles fix the shape but leave the second dimension free: C could slide along the
  // perpendicular at B. The last condition, BC = 7, settles it.
  const Tzone* z = c.zoneFigureEnonce;
  if (VerifierConditionsCh08(c, {{AngleDroitCh08(z, "B", "A", "D"), "L'angle $3BAD$1 doit être droit."},
                                 {AngleDroitCh08(z, "A", "B", "C"), "L'angle $3ABC$1 doit être droit."},
                                 {AngleDroitCh08(z, "B", "C", "D"), "L'angle $3BCD$1 doit être droit."},
                                 {LongueurVautCh08(z, "B", "C", 7), "On doit avoir BC = 7 cm."}}))
    MontrerConstructionJusteCh08(c, constructionCorrecte);
}

// ---------------------------------------------------------------- 313

void EnonceExo313(TdonneesCommunes& c) {
  // The grid is placed first, and the figure zone is read from the shared data only afterwards.
  PlacerQuadrillageSansAxes(c, 1.5);
  c.nbQuestions = 1;
  Tzone* z = c.zoneFigureEnonce;
  const TpointCh08 sommets[] = {{"A", -7, -7}, {"B", -3, -7}, {"C", -2, -5}, {"D", -6, -4}};
  // The points exist before the polygon that names them. They move by steps of 1 between -7 and 7
  // on both axes, and the starting figure is not a rhombus: AB = 4, while BC is the square root of
  // 5, about 2.24.
  for (const TpointCh08& p : sommets) AjouterPointGrille(z, p.nom, clBleu, p.x, p.y, -7, 7, 1, -7, 7, 1, 0, 0);
  AjouterPolygone(z, "p", "A B C D", clBleu);
  // Quatre points sans nom : l'élève ne voit qu'un quadrilatère.
  for (const TpointCh08& p : sommets) ChangerEtiquette(z, p.nom, "");
  EncadrerEnonce(c, 44.5, 4.5);
  EcrireLignesEnonce(c, {{2, "Placer les sommets de ce quadrilatère de façon qu'il"},
                         {3, "forme un losange avec une diagonale de 6 et l'autre de 8."},
                         {4, "Unité de longueur : le côté d'un carreau."}});
  c.titreExercice = "Tracer un losange sur un quadrillage";
  c.texteSolution = "";
}

void ValiderExo313(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // These are the four triples that four vertices can form. Testing them first gives a flattened
  // figure its own message, before any length is compared.
  if (!VraiTriangle(z, "A", "B", "C") || !VraiTriangle(z, "A", "B", "D") || !VraiTriangle(z, "A", "C", "D") ||
      !VraiTriangle(z, "B", "C", "D")) {
    AfficherFauxMessage(c, "La figure n'est plus un quadrilatère.");
    return;
  }
  const char* const cotes[4][2] = {{"A", "B"}, {"B", "C"}, {"C", "D"}, {"D", "A"}};
  // The slots of reels are used from 1 while the table of sides starts at 0, hence k - 1. Slots 1
  // to 4 hold AB, BC, CD and DA; slots 5 and 6 receive the diagonals below.
  for (int k = 1; k <= 4; ++k) z->reels[k] = DistancePoints(z, cotes[k - 1][0], cotes[k - 1][1]);
  // Comparing three sides with the first is enough to compare all four.
  if (!Egal(z->reels[2], z->reels[1]) || !Egal(z->reels[3], z->reels[1]) || !Egal(z->reels[4], z->reels[1])) {
    AfficherFauxMessage(c, "Un losange doit avoir 4 côtés de même longueur.");
    return;
  }
  z->reels[5] = DistancePoints(z, "A", "C");
  z->reels[6] = DistancePoints(z, "B", "D");
  // 6 et 8 dans un ordre ou dans l'autre.
  if (!Egal(z->reels[5] + z->reels[6], 14) || !Egal(z->reels[5] * z->reels[6], 48)) {
    AfficherFauxMessage(c, "Les diagonales du losange n'ont pas les bonnes dimensions.");
    return;
  }
  // Reached only when every test has passed: the handles disappear and the diagonals are drawn in
  // red, to show the two lengths just checked.
  CacherObjets(z, {"A", "B", "C", "D"});
  AjouterSegment(z, "A", "C", clRouge);
  AjouterSegment(z, "B", "D", clRouge);
  c.texteSolution = "Le quadrilatère est bien un losange avec une diagonale de 6 et l'autre de 8.";
  AccepterReponse(c);
}

// ---------------------------------------------------------------- 314

const TconstructionCh08 constructionExo314 = {
    .titre = "Construire un carré",
    .outil1 = typeOutilEquerre,
    .outil2 = typeOutilCompas,
    .donnes = {{"A", -3.5, -3.5, -1.2, 0.2}, {"B", 1.5, -4, 0.3, 0.2}},
    .aPlacer = {pointsAPlacerAcquis[0], pointsAPlacerAcquis[1]},
    .largeurCadre = 29,
    .hauteurCadre = 3.5,
    .enonce = {{2, "Placer les points C et D pour que le"}, {3, "quadrilatère ABCD soit un carré."}},
    .aimants = "A B C D",
};

// The statement gives no length. AB runs from (-3.5, -3.5) to (1.5, -4), about 5.02, so validation
// compares the other sides with AB and not with a number.
void EnonceExo314(TdonneesCommunes& c) { PoserConstructionCh08(c, constructionExo314); }

// Trois côtés égaux à AB et un angle droit en A.
void ValiderExo314(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  if (VerifierConditionsCh08(c, {{LongueursEgalesCh08(z, "B", "C", "A", "B"), "On doit avoir BC = AB."},
                                 {LongueursEgalesCh08(z, "C", "D", "A", "B"), "On doit avoir CD = AB."},
                                 {LongueursEgalesCh08(z, "D", "A", "A", "B"), "On doit avoir DA = AB."},
                                 {AngleDroitCh08(z, "D", "A", "B"), "L'angle $3DAB$1 doit être droit."}}))
    MontrerConstructionJusteCh08(c, constructionCorrecte);
}

// The first two numbers bound the exercises served by a row; here each row serves a single one.
const TexerciceChapitre lignes[] = {
    {311, 311, EnonceExo311, ValiderExo311},
    {312, 312, EnonceExo312, ValiderExo312},
    {313, 313, EnonceExo313, ValiderExo313},
    {314, 314, EnonceExo314, ValiderExo314},
};

}  // namespace

// Only this name leaves the anonymous namespace. The table it is built from has static storage and
// lasts as long as the program.
const TgroupeExercices exercicesTracesAcquisCh08 = lignes;
