// Chapitre 8 : rectangles, losanges et carrés construits à la main (328 à 331,
// 335 à 337, 342). L'élève glisse les points bleus avec les instruments
// imposés ; la vérification juge la figure par ses conditions, dans l'ordre,
// et dit pour chacune qui manque ce qui ne va pas.
#include <cmath>
#include <initializer_list>
#include <string>

#include "chapters/ch08/exo5ch08.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/createurs.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

constexpr int coursQuadrilatereParallelogramme = 1078;
constexpr int coursParallelogrammesParticuliers = 1079;
constexpr int coursParallelogrammeAuxParticuliers = 1080;
constexpr int coursRectangleDiagonales = 1084;
constexpr int coursLosangeDiagonales = 1085;

// La figure juste, hors des jugements par conditions : le verdict, ABCD en
// bleu et ses diagonales en noir si on le demande.
void TracerDiagonales(Tzone* z) {
  // The four vertices must already be in the figure, since segments are tied to them by name.
  AjouterSegment(z, "A", "C", clNoir);
  AjouterSegment(z, "B", "D", clNoir);
}
// Serves the exercises that judge in two steps, where no single call to VerifierConditionsCh08
// covers the whole answer and the verdict has to be given here.
void DessinerReussite(TdonneesCommunes& c, bool diagonales) {
  AccepterReponse(c);
  // No solution line is recorded: the exercises that come through here (335 to 337 and 342) each
  // have their own solution function.
  MontrerConstructionJusteCh08(c, "");
  // The rectangle and the square ask for the diagonals, the two rhombuses do not.
  if (diagonales) TracerDiagonales(c.zoneFigureEnonce);
}

// ---------------------------------------------------------------- 328 à 331

const TconstructionCh08 exo328 = {
    .titre = "Construire un rectangle avec un côté et un angle",
    .cours = coursQuadrilatereParallelogramme,
    .outil1 = typeOutilEquerre,
    .outil2 = typeOutilRapporteur,
    .donnes = {{"A", -3.5, -3, -1.2, -0.6}, {"B", 2, -4, 0.5, -0.6}},
    .aPlacer = {{"C", 3, 2, 0.5, -0.3}, {"D", -4, 3, -1.3, -0.3}},
    .largeurCadre = 35,
    .hauteurCadre = 4,
    .enonce = {{2, "Placer C et D pour que le quadrilatère"}, {3.5, "ABCD soit un rectangle tel que $3CAB$1 = 50°."}},
    .aimants = "A B C D",
};

void EnonceExo328(TdonneesCommunes& c) { PoserConstructionCh08(c, exo328); }

void ValiderExo328(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // Three right angles are enough, since the fourth is what remains of 360 degrees. Each may be
  // off by nearly 1.2 degrees, so the fourth may be off by nearly 3.6. The angle CAB then fixes
  // the height: AB is about 5.59, so BC should be about 6.66.
  if (VerifierConditionsCh08(c, {{AngleDroitCh08(z, "A", "B", "C"), "L'angle $3ABC$1 doit être droit."},
                                 {AngleDroitCh08(z, "D", "A", "B"), "L'angle $3DAB$1 doit être droit."},
                                 {AngleDroitCh08(z, "B", "C", "D"), "L'angle $3BCD$1 doit être droit."},
                                 {AngleVautCh08(z, "C", "A", "B", 50, 1.2),
                                  "On doit avoir $3CAB$1 = 50°."}}))
    MontrerConstructionJusteCh08(c, "ABCD a 4 angles droits et l'angle demandé est respecté.");
}

// A and B set the side of the rhombus, about 5.02. The requested diagonal of 7 is shorter than
// twice that side, so the construction is possible.
const TconstructionCh08 exo329 = {
    .titre = "Construire un losange avec un côté et une diagonale",
    .cours = coursParallelogrammesParticuliers,
    .outil1 = typeOutilCompasGradue,
    .outil2 = typeOutilCompas,
    .donnes = {{"A", -3.5, -3.5, -1.2, -0.6}, {"B", 1.5, -4, 0.5, -0.6}},
    .aPlacer = {{"C", 3, 0, 0.5, -0.3}, {"D", -4, 3, -1.3, -0.3}},
    .largeurCadre = 29.5,
    .hauteurCadre = 4.5,
    .enonce = {{2, "Placer les points C et D pour que le"}, {3, "quadrilatère ABCD soit un losange"}, {4, "avec AC = 7 cm."}},
    .aimants = "A B C D",
};

void EnonceExo329(TdonneesCommunes& c) { PoserConstructionCh08(c, exo329); }

void ValiderExo329(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // The three other sides are each compared with AB, the given side, rather than with one another,
  // so their errors do not add up along the chain. AC uses the default tolerance: between 6.85 and
  // 7.15 it passes.
  if (VerifierConditionsCh08(c, {{LongueursEgalesCh08(z, "B", "C", "A", "B"), "On doit avoir BC = AB."},
                                 {LongueursEgalesCh08(z, "C", "D", "A", "B"), "On doit avoir CD = AB."},
                                 {LongueursEgalesCh08(z, "D", "A", "A", "B"), "On doit avoir DA = AB."},
                                 {LongueurVautCh08(z, "A", "C", 7), "On doit avoir AC = 7 cm."}}))
    MontrerConstructionJusteCh08(c, "Le losange a bien 4 côtés égaux et les dimensions sont respectées.");
}

// C et D tombent au-dessus de la vue : seuls A, B et la diagonale [AC] se voient.
void FigureExo330(Tzone* z) {
  // C is the image of A turned by -90 degrees around B and scaled by 1.6, which makes the angle
  // ABC right and BC = 1.6 AB. From A(-3, -3) and B(3, -4) it lands at (4.6, 5.6).
  AjouterSimilitude(z, "C", "B", "A", -90, 1.6, 0, 0, clNoir);
  AjouterMilieu(z, "O0", "A", "C", 0, 0, clNoir);
  CacherObjet(z, "O0");
  // D = C + A - B closes the rectangle, here at (-1.4, 6.6).
  AjouterQuatriemeSommet(z, "D", "B", "C", "A", 0, 0, clNoir);
  AjouterSegment(z, "A", "C", clNoir);
}

// The last line of the text, at height 9, falls below the frame, which is only 4.5 lines high: it
// is a hint about the tool, apart from the question.
const TconstructionCh08 exo330 = {
    .titre = "Construire le centre d'un rectangle avec un côté et une diagonale",
    .cours = coursParallelogrammesParticuliers,
    .outil1 = typeOutilGabarit,
    .donnes = {{"A", -3, -3, -1.2, -0.6}, {"B", 3, -4, 0.5, -0.6}},
    .aPlacer = {{"O", -4, 3, -1.3, -0.3}},
    .largeurCadre = 35,
    .hauteurCadre = 4.5,
    .enonce = {{2, "ABCD est un rectangle. Sa diagonale [AC]"},
               {3, "est tracée. C et D ne sont pas visibles."},
               {4, "Placer O au centre de ce rectangle."},
               {9, "Le gabarit permet de reporter un angle."}},
    .aimants = "A B",
};

void EnonceExo330(TdonneesCommunes& c) { PoserConstructionCh08(c, exo330, FigureExo330); }

void ValiderExo330(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // The first condition puts O on the perpendicular bisector of [AB], the second on the segment
  // [AC]. In a rectangle they cross at the centre, here (0.8, 1.3). Angles are compared rather
  // than lengths, in keeping with the imposed tool, and this first condition carries two lines of
  // explanation.
  if (!VerifierConditionsCh08(
          c, {{std::fabs(MesurerAngle(z, "O", "A", "B") - MesurerAngle(z, "O", "B", "A")) < 1.2,
               "Le triangle AOB doit être isocèle en O.", "Or les angles $3OAB$1 et $3OBA$1 ne sont pas égaux."},
              {MesurerAngle(z, "A", "O", "C") > 178.5, "Le centre O doit se trouver sur chaque diagonale."}}))
    return;
  MontrerConstructionJusteCh08(c, "Le point O est bien placé avec le triangle AOB isocèle en O.");
  // Only [BD] is added, because FigureExo330 has already drawn [AC].
  AjouterSegment(c.zoneFigureEnonce, "B", "D", clNoir);
}

void FigureExo331(Tzone* z) {
  AjouterMilieu(z, "I", "A", "B", -0.3, -1.2, clNoir);
  AjouterSimilitude(z, "C", "B", "A", -90, 1, 0, 0, clNoir);
  AjouterQuatriemeSommet(z, "D", "B", "C", "A", 0, 0, clNoir);
}

const TconstructionCh08 exo331 = {
    .titre = "Trouver le centre d'un carré avec un côté",
    .cours = coursParallelogrammesParticuliers,
    .outil1 = typeOutilEquerreGraduee,
    .donnes = {{"A", -4.2, -1, -1.2, -0.6}, {"B", 3.5, -2, 0.5, -0.6}},
    .aPlacer = {{"O", -4, 3, -1.3, -0.3}},
    .largeurCadre = 31,
    .hauteurCadre = 4.5,
    .enonce = {{2, "ABCD est un carré. I est le milieu de"},
               {3, "[AB]. C et D ne sont pas visibles."},
               {4, "Placer O au centre de ce carré."}},
    .aimants = "A B",
};

void EnonceExo331(TdonneesCommunes& c) { PoserConstructionCh08(c, exo331, FigureExo331); }

// Les deux centres possibles, de part et d'autre de (AB), sont acceptés.
void ValiderExo331(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  if (VerifierConditionsCh08(c, {{AngleDroitCh08(z, "A", "I", "O"), "Le triangle AIO doit être rectangle en I."},
                                 {LongueursEgalesCh08(z, "A", "I", "I", "O"), "Le triangle AIO doit être isocèle en I."}})) {
    MontrerConstructionJusteCh08(c, "Le point O est bien placé avec le triangle AIO rectangle et isocèle en I.");
    // Both diagonals are drawn here, since the question shows neither of them.
    TracerDiagonales(c.zoneFigureEnonce);
  }
}

// ---------------------------------------------------------------- 335 à 337, 342

constexpr const char* ligneParallelogramme = "ABCD est un parallélogramme car ses diagonales ont le même milieu.";
constexpr const char* ligneRectangle =
    "Ce parallélogramme est un rectangle car ses diagonales ont la même longueur.";
constexpr const char* ligneLosange = "Ce parallélogramme est un losange car ses diagonales sont perpendiculaires.";
constexpr const char* ligneNonLosange = "Il n'est pas un losange car ses diagonales ne sont pas perpendiculaires.";

// O et A donnés, B, C et D à placer, aux mêmes départs sauf B.
TconstructionCh08 ConstructionDiagonales(const char* titre, int cours, int outil1, int outil2, double largeur,
                                         double hauteur, TpointCh08 a, TpointCh08 b,
                                         std::initializer_list<TligneBalisee> enonce) {
  // The text is left out of this initialiser because a list received as a parameter cannot fill an
  // array member; the loop below copies it.
  TconstructionCh08 e{.titre = titre,
                      .cours = cours,
                      .outil1 = outil1,
                      .outil2 = outil2,
                      .donnes = {{"O", 0, 0, 0.5, -0.3}, a},
                      .aPlacer = {b, {"C", 3, 2, 0.5, -0.3}, {"D", -4, 3, -1.3, -0.3}},
                      .largeurCadre = largeur,
                      .hauteurCadre = hauteur,
                      .aimants = "A B C D O"};
  int k = 0;
  // The array holds six lines, and a seventh would be dropped without notice.
  for (const TligneBalisee& l : enonce)
    if (k < 6) e.enonce[k++] = l;
  return e;
}

// Goes with A(-4, 0) in 335 and 337, where the starting angle AOB is 135 degrees. The other start
// goes with A(-3.5, -3) and gives about 139 degrees. Neither meets the requested shape before the
// pupil moves B.
const TpointCh08 departBBas = {"B", 3, -3, 0.5, -0.6};
const TpointCh08 departBDroite = {"B", 3, 0, 0.5, -0.6};

// OA is 4, so B is expected 4 from O at 110 degrees from [OA), for instance near (1.4, -3.8). C
// and D then follow by symmetry about O.
const TconstructionCh08 exo335 = ConstructionDiagonales(
    "Construire un rectangle à partir de ses diagonales.", coursRectangleDiagonales, typeOutilRapporteur, 0, 34,
    4.8, {"A", -4, 0, -1.3, -0.3}, departBBas,
    {{2, "Placer B, C et D pour que le quadrilatère"},
     {3, "ABCD soit un rectangle de centre O tel"},
     {4.3, "que : $3AOB$1 = 110°."}});
// Only BD is imposed, as A already fixes the other diagonal: OA is about 4.61 and OB must be 3,
// giving a side of about 5.5.
const TconstructionCh08 exo336 = ConstructionDiagonales(
    "Construire un losange à partir de ses diagonales", coursLosangeDiagonales, typeOutilEquerreGraduee, 0, 34,
    4.5, {"A", -3.5, -3, -1.2, -0.6}, departBDroite,
    {{2, "Placer B, C et D pour que le quadrilatère"},
     {3, "ABCD soit un losange dont les diagonales"},
     {4, "se coupent en O avec BD = 6."},
     {7, "Les graduations foncées donnent l'unité de longueur."}});
const TconstructionCh08 exo337 = ConstructionDiagonales(
    "Construire un carré à partir de ses diagonales.", coursParallelogrammeAuxParticuliers, typeOutilRapporteur, 0,
    34, 3.5, {"A", -4, 0, -1.3, -0.3}, departBBas,
    {{2, "Placer B, C et D pour que le quadrilatère"}, {3, "ABCD soit un carré de centre O."}});
// The diagonals bisect the angles of a rhombus, so OAB must be 26 degrees. With OA about 4.61, OB
// comes to about 2.25.
const TconstructionCh08 exo342 = ConstructionDiagonales(
    "Construire un losange avec ses diagonales et un angle", coursParallelogrammeAuxParticuliers, typeOutilEquerre,
    typeOutilRapporteur, 34, 4.8, {"A", -3.5, -3, -1.2, -0.6}, departBDroite,
    {{2, "Placer B, C et D pour que le quadrilatère"},
     {3, "ABCD soit un losange de centre O tel"},
     {4.3, "que : $3DAB$1 = 52°."}});

void EnonceExo335(TdonneesCommunes& c) { PoserConstructionCh08(c, exo335); }
void EnonceExo336(TdonneesCommunes& c) { PoserConstructionCh08(c, exo336); }
void EnonceExo337(TdonneesCommunes& c) { PoserConstructionCh08(c, exo337); }
void EnonceExo342(TdonneesCommunes& c) { PoserConstructionCh08(c, exo342); }

// Premier pas : O milieu des deux diagonales (drapeaux 1 et 2) ; faux, les
// lignes de celles qui ne le sont pas.
bool JugerParallelogramme(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // JugerConditionsCh08 is used because two shared midpoints are only part of the answer: the
  // success verdict is left to the second step.
  return JugerConditionsCh08(c, {{MilieuCh08(z, "O", "A", "C"), "On doit avoir O milieu de [AC]."},
                                 {MilieuCh08(z, "O", "B", "D"), "On doit avoir O milieu de [BD]."}});
}

// Second pas : la propriété des diagonales (drapeau 3), puis la mesure
// imposée (drapeau 4, examinée seulement quand la forme est là).
void JugerForme(TdonneesCommunes& c, bool forme, const char* pasForme, bool mesure, const char* estForme,
                const char* pasMesure, bool diagonales) {
  Tzone* z = c.zoneFigureEnonce;
  z->drapeaux[3] = forme ? 1 : 0;
  // The caller has already measured the figure, but a correct measure counts for nothing while the
  // shape is wrong: an angle of 110 degrees with unequal diagonals leaves both flags at 0.
  z->drapeaux[4] = forme && mesure ? 1 : 0;
  if (forme && mesure) return DessinerReussite(c, diagonales);
  // True only because callers go through JugerParallelogramme first and stop if it fails.
  AjouterLigneSolution(c, ligneParallelogramme);
  // One fault is reported at a time: the shape first, and the measure only once the shape is
  // granted.
  if (!forme) {
    AjouterLigneSolution(c, pasForme);
  } else {
    AjouterLigneSolution(c, estForme);
    AjouterLigneSolution(c, pasMesure);
  }
  AfficherFaux(c);
}

void ValiderExo335(TdonneesCommunes& c) {
  // Stopping here matters, because JugerForme would otherwise call the figure a parallelogram.
  if (!JugerParallelogramme(c)) return;
  const Tzone* z = c.zoneFigureEnonce;
  // O is already known to be the midpoint of both diagonals, so comparing the halves is enough. A
  // gap of 0.15 on the halves allows 0.3 on the full diagonals. The angle passes strictly between
  // 108.5 and 111.5 degrees.
  JugerForme(c, LongueursEgalesCh08(z, "B", "O", "A", "O"),
             "Mais il n'est pas un rectangle car ses diagonales n'ont pas la même longueur.",
             AngleVautCh08(z, "A", "O", "B", 110, 1.5), ligneRectangle, "Mais l'angle $3AOB$1 doit mesurer 110°.", true);
}

void ValiderExo336(TdonneesCommunes& c) {
  if (!JugerParallelogramme(c)) return;
  const Tzone* z = c.zoneFigureEnonce;
  // One right angle at O is enough, as the other three follow from the crossing of two lines. BD
  // passes strictly between 5.8 and 6.2, a wider margin than the default.
  JugerForme(c, AngleDroitCh08(z, "A", "O", "B"), ligneNonLosange, LongueurVautCh08(z, "B", "D", 6, 0.2),
             ligneLosange, "Mais on doit avoir BD = 6 cm.", false);
}

void ValiderExo342(TdonneesCommunes& c) {
  if (!JugerParallelogramme(c)) return;
  const Tzone* z = c.zoneFigureEnonce;
  // The perpendicular diagonals are judged first, as in 336; the angle at A then passes strictly
  // between 50.8 and 53.2 degrees.
  JugerForme(c, AngleDroitCh08(z, "A", "O", "B"), ligneNonLosange,
             AngleVautCh08(z, "D", "A", "B", 52, 1.2), ligneLosange,
             "Mais on doit avoir $3DAB$1 = 52°.", false);
}

// Le carré : losange et rectangle à la fois, les deux propriétés toujours examinées.
void ValiderExo337(TdonneesCommunes& c) {
  if (!JugerParallelogramme(c)) return;
  Tzone* z = c.zoneFigureEnonce;
  // Both properties are measured before deciding, so that a figure lacking both receives both
  // explanations. JugerForme would stop at the first.
  const bool perpendiculaires = AngleDroitCh08(z, "A", "O", "B");
  const bool egales = LongueursEgalesCh08(z, "B", "O", "A", "O");
  z->drapeaux[3] = perpendiculaires ? 1 : 0;
  // Unlike in JugerForme, this flag does not depend on flag 3: equal diagonals are credited even
  // when they are not perpendicular.
  z->drapeaux[4] = egales ? 1 : 0;
  if (perpendiculaires && egales) return DessinerReussite(c, true);
  AjouterLigneSolution(c, ligneParallelogramme);
  if (!perpendiculaires) AjouterLigneSolution(c, ligneNonLosange);
  if (!egales) AjouterLigneSolution(c, "Il n'est pas un rectangle car ses diagonales n'ont pas la même longueur.");
  AjouterLigneSolution(c, "Il n'est donc pas un carré.");
  AfficherFaux(c);
}

// Le raisonnement : parallélogramme, la forme par ses diagonales, la mesure.
void SolutionDiagonales(TdonneesCommunes& c, const char* forme, const char* mesure) {
  // Three steps at fixed heights, shared by 335, 336 and 342. The square needs a fourth step and
  // writes its own text.
  EcrireLignesSolution(c, {{3, ligneParallelogramme}, {4.5, forme}, {6, mesure}});
}

constexpr const char* ligneAngleRespecte = "L'angle demandé a été correctement respecté.";

void SolutionExo335(TdonneesCommunes& c) { SolutionDiagonales(c, ligneRectangle, ligneAngleRespecte); }
void SolutionExo336(TdonneesCommunes& c) {
  SolutionDiagonales(c, ligneLosange, "La longueur demandée a été correctement respectée.");
}
void SolutionExo342(TdonneesCommunes& c) { SolutionDiagonales(c, ligneLosange, ligneAngleRespecte); }

void SolutionExo337(TdonneesCommunes& c) {
  // Both properties of the diagonals are stated before the conclusion, since a square needs the
  // two together.
  EcrireLignesSolution(
      c, {{2.5, ligneParallelogramme},
          {3.8, ligneLosange},
          {5.1, "Ce parallélogramme est aussi un rectangle car ses diagonales ont la même longueur."},
          {6.4, "ABCD étant à la fois un rectangle et un losange, c'est donc un carré."}});
}

// Exercises 328 to 331 name no solution function: theirs is the line recorded by
// MontrerConstructionJusteCh08 when the figure is accepted.
const TexerciceChapitre lignes[] = {
    {328, 328, EnonceExo328, ValiderExo328},
    {329, 329, EnonceExo329, ValiderExo329},
    {330, 330, EnonceExo330, ValiderExo330},
    {331, 331, EnonceExo331, ValiderExo331},
    {335, 335, EnonceExo335, ValiderExo335, SolutionExo335},
    {336, 336, EnonceExo336, ValiderExo336, SolutionExo336},
    {337, 337, EnonceExo337, ValiderExo337, SolutionExo337},
    {342, 342, EnonceExo342, ValiderExo342, SolutionExo342},
};

}  // namespace

const TgroupeExercices exercicesParticuliersCh08 = lignes;
