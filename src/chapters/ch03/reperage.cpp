// Chapitre 3 : « Repérage sur une droite » (129 à 131) et « Repérage dans le
// plan » (133 à 135) ; la droite graduée que 137, 138, 147 et 148 reprennent.
#include <string>

#include "chapters/ch03/exo5ch03.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "platform/controles.h"

// ---------------------------------------------------------------- la droite graduée

double ValeurGraduation(const Tzone* z, int i) { return (i - 1) * z->reels[4] + z->reels[3]; }

// Spreads the n graduations evenly from -55 to 55 in figure units, whatever values they carry;
// ValeurGraduation gives the value. With n = 16 the gap is 110 / 15, so graduation 5 sits at -55 +
// 110 * 4 / 15, about -25.67. The numbering starts at 1.
double AbscisseGraduation(const Tzone* z, int i) {
  // With a count of 1 the division by n - 1 would be a division by zero, so anything below 2 is
  // handled as 2.
  const int n = z->valeurs[4] > 1 ? z->valeurs[4] : 2;
  return -55 + 110.0 * (i - 1) / (n - 1);
}

// Builds the line in the statement's figure zone. The caller must already have stored the origin
// in reels[3], the step in reels[4] and, when deuxEtiquettes is true, the two graduations that
// keep their label in valeurs[1] and valeurs[2]. Each graduation i gives a mark "Zi" and a label
// "Yi", names that the solution uses again.
void PlacerDroiteGraduee(TdonneesCommunes& c, int n, const std::string& gauche, bool deuxEtiquettes) {
  Tzone* z = c.zoneFigureEnonce;
  PlacerZone(c, z, 90, 140, 600, 50);
  if (!z) return;
  // The count has to be stored before the loop, because AbscisseGraduation reads it from the zone.
  // ValiderExo130 and SolutionExo129 read it later too.
  z->valeurs[4] = n;
  z->reels[1] = -55;
  z->reels[2] = 55;
  AjouterPoint(z, gauche, clNoir, -55, 0, 0, 0);
  AjouterPoint(z, "C", clNoir, 55, 0, 0, 0);
  // The two end points serve only to carry the segment, so they are hidden.
  CacherObjet(z, gauche);
  CacherObjet(z, "C");
  AjouterSegment(z, gauche, "C", clNoir);
  for (int i = 1; i <= n; ++i) {
    const double x = AbscisseGraduation(z, i);
    const std::string numero = ReelEnTexte(i);
    AjouterPointSansEtiquette(z, "Z" + numero, clNoir, x, 0);
    const std::string t = ReelEnTexte(ValeurGraduation(z, i));
    // Shifts the label left by half its length to centre it under its mark, with another half
    // character when it starts with a minus sign: "-8" gives -1 - 0.5 = -1.5.
    const double dx = -double(t.size()) / 2 - (t[0] == '-' ? 0.5 : 0);
    AjouterPointComplet(z, "Y" + numero, t, x, 0, dx, 0.2, clNoir, 0);
    // The hidden labels are turned red now, so that they stand out from the two given ones once
    // the solution shows them. Without deuxEtiquettes every label stays visible and black.
    if (deuxEtiquettes && i != z->valeurs[1] && i != z->valeurs[2]) {
      CacherObjet(z, "Y" + numero);
      ChangerCouleur(z, "Y" + numero, clRouge);
    }
  }
}

// Does nothing while the zone or its box does not exist, so it can be called before the figure is
// placed.
void MontrerDroite(TdonneesCommunes& c, bool visible) {
  if (c.zoneFigureEnonce && c.zoneFigureEnonce->boite) c.zoneFigureEnonce->boite->DefinirVisible(visible);
}

namespace {

std::string V(double x) { return ReelEnTexteVirgule(x); }

constexpr int coursReperage = 1024;
constexpr int coursReperagePlan = 1029;

// Une question d'une droite graduée : graduation de A, graduations
// étiquetées, pas et origine.
struct TgraduationA {
  // Numbers from 1 to 16, counted from the left end of the line.
  int graduationA, etiquette1, etiquette2;
  // origine is the value at graduation 1, not the place of zero. In {5, 9, 10, 1, -8}, A is worth
  // (5 - 1) * 1 - 8 = -4 and the labels kept are 0 and 1.
  double pas, origine;
};

// Copies a row into the zone slots that the drawing, the check and the solution all read. It must
// run before PlacerDroiteGraduee, which computes its labels from the step and the origin.
void ReglerGraduationExo129(TdonneesCommunes& c, const TgraduationA& g) {
  Tzone* z = c.zoneFigureEnonce;
  z->valeurs[3] = g.graduationA;
  z->valeurs[1] = g.etiquette1;
  z->valeurs[2] = g.etiquette2;
  z->reels[4] = g.pas;
  z->reels[3] = g.origine;
}
// Les deux exercices règlent leur droite de la même façon.
constexpr auto ReglerGraduationExo130 = ReglerGraduationExo129;

// Recomputes A's value from the zone each time, so the statement, the expected answer and the
// explanation cannot disagree.
double ValeurDeA(const Tzone* z) { return ValeurGraduation(z, z->valeurs[3]); }

void EnonceExo129(TdonneesCommunes& c) {
  static constexpr TgraduationA questions[] = {
      {5, 9, 10, 1, -8}, {5, 1, 16, 1, -30}, {7, 10, 12, 1, -18}, {4, 8, 9, 3, -21}, {6, 12, 13, 0.2, -2.2}};
  c.nbQuestions = 5;
  UnChampReponse(c, typeReponseNombre);
  EncadrerEnonce(c, 24, 2.5);
  EcrireEnonce(c, "Donner l'abscisse du point A.", 2);
  c.titreExercice = "Lire l'abscisse d'un point sur une droite graduée";
  c.coursARevoir = coursReperage;
  // RangQuestion is used directly as an array index, so it has to stay between 0 and 4; the 5
  // passed to it must follow the size of the table.
  ReglerGraduationExo129(c, questions[RangQuestion(c, 5)]);
  PlacerDroiteGraduee(c, 16, "B", true);
  Tzone* z = c.zoneFigureEnonce;
  // A is drawn at its position in figure units, while the expected answer is its value on the
  // line: two different scales joined by the graduation number.
  AjouterPetitPoint(z, "A", clNoir, AbscisseGraduation(z, z->valeurs[3]), 0, -0.5, -1.2);
  // For the last row, (6 - 1) * 0.2 - 2.2 gives -1.2.
  c.valeursAttendues[1] = ValeurDeA(z);
}

// 129 à 131 : l'abscisse de A, puis toutes les étiquettes (les cachées en rouge).
void SolutionExo129(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  EcrireSolution(c, "Le point A a pour abscisse " + V(ValeurDeA(z)), 2.5);
  // Goes through all the graduations, including the two whose labels were already visible. The
  // names must be built exactly as in PlacerDroiteGraduee.
  for (int i = 1; i <= z->valeurs[4]; ++i) MontrerObjet(z, "Y" + ReelEnTexte(i));
}

// Serves both 130 and 131, which differ only in their table and title. The pupil moves A instead
// of typing a number, and ValiderExo130 judges the position.
void EnonceExo130(TdonneesCommunes& c) {
  static constexpr TgraduationA questions130[] = {
      {5, 12, 13, 1, -11}, {8, 1, 16, 1, -20}, {7, 10, 12, 1, -45}, {10, 1, 2, 3, -27}, {14, 1, 3, 2, -33}};
  // Same layout as the table for 130 but with decimal steps: in the third row, (4 - 1) * 0.1 - 4.5
  // = -4.2.
  static constexpr TgraduationA questions131[] = {{8, 12, 13, 0.1, -1.3},
                                                  {9, 1, 16, 0.1, -2},
                                                  {4, 10, 12, 0.1, -4.5},
                                                  {10, 1, 2, 0.3, -3},
                                                  {14, 1, 3, 0.2, -3}};
  const bool entiere = c.exercice == 130;
  c.nbQuestions = 5;
  EncadrerEnonce(c, 28, 2.5);
  c.coursARevoir = coursReperage;
  c.titreExercice = entiere ? "Placer un point d'abscisse entière sur une droite graduée"
                            : "Placer un point d'abscisse décimale sur une droite graduée";
  ReglerGraduationExo130(c, (entiere ? questions130 : questions131)[RangQuestion(c, 5)]);
  // The 16 graduations go with the cursor step of 110 / 15 below. Changing one without the other
  // would make A stop between two marks.
  PlacerDroiteGraduee(c, 16, "B", true);
  Tzone* z = c.zoneFigureEnonce;
  // A ne s'arrête que sur une graduation.
  AjouterCurseur(z, "A", couleurPointMobile, -55, 0, -55, 55, 110.0 / 15, -0.5, -1.2);
  // In the first row of 130, (5 - 1) * 1 - 11 = -7 is the abscissa asked for.
  const double cible = ValeurDeA(z);
  c.valeursAttendues[1] = cible;
  EcrireEnonce(c, "Placer le point A à l'abscisse " + V(cible) + ".", 2);
}

// Les exercices où l'on place un point ne valent leurs points qu'au premier essai.
void AccepterPremierEssai(TdonneesCommunes& c) {
  // The score is written after this call so that the value computed here is the one that remains.
  AccepterReponse(c);
  // The factor is 1 when essai is 1 and 0 when it is 2, so a right answer at the second try is
  // accepted but earns nothing. The formula expects no other value of essai.
  c.pointsQuestion = c.baremeQuestion * (2 - c.essai);
}

void ValiderExo130(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  const int n = z->valeurs[4];
  // The inverse of AbscisseGraduation: the position is brought back to a number from 1 to n. At
  // about -25.67, (-25.67 + 55) / 110 * 15 + 1 gives 5. Rounding absorbs the small errors of the
  // real position.
  const int t = ArrondiEntier((AbscisseObjet(z, "A") - z->reels[1]) / 110 * (n - 1) + 1);
  z->valeurs[7] = t;
  // Comparing whole graduation numbers avoids any tolerance on the values, which are decimal in
  // 131.
  if (t == z->valeurs[3]) return AccepterPremierEssai(c);
  AfficherFaux(c);
  // Equality has already returned, so two cases are enough. Comparing the numbers instead of the
  // values is right only because every step in the tables is positive.
  const char* sens = t < z->valeurs[3] ? "inférieure" : "supérieure";
  EcrireSolution(c, std::string("Le point A a une abscisse ") + sens + " à " + V(ValeurDeA(z)) + ".", 2.5);
}

// ---------------------------------------------------------------- le repère du plan

// Le quadrillage avec ses axes, l'échelle divisée par reduction, et les
// marques rouges de l'unité 5 à la place des étiquettes du fond.
void PlacerQuadrillage(TdonneesCommunes& c, double reduction) {
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // The larger the divisor, the smaller a unit is drawn: 133 and 134 pass 2, while 135 passes 1.3.
  z->echelle /= reduction;
  z->fondVisible = true;
  z->quadrillage = true;
  // The bounds depend on the scale, so they are recomputed once it has changed.
  CalculerBornes(z);
  z->graduationX = 5;
  z->graduationY = 5;
  z->etiquetteGraduationX = "";
  z->etiquetteGraduationY = "";
  // i1 and i2 lie on either side of the horizontal axis at x = 5. The segment joining them makes
  // the small red tick, and i1 carries the "5".
  AjouterPointComplet(z, "i1", "5", 5, -0.2, -0.5, 0, clRouge, 0);
  AjouterPointComplet(z, "i2", "", 5, 0.2, 0.5, 0, clRouge, 0);
  AjouterSegment(z, "i1", "i2", clRouge);
  // The same tick for the vertical axis, lying flat at y = 5 from -0.2 to 0.2.
  AjouterPointComplet(z, "j1", "5", -0.2, 5, -1.2, -0.6, clRouge, 0);
  AjouterPointComplet(z, "j2", "", 0.2, 5, 0.5, 0, clRouge, 0);
  AjouterSegment(z, "j1", "j2", clRouge);
}

struct Tcoordonnees {
  double x, y;
};

// La cible dans reels[3] et reels[4], et comme valeurs attendues a et b.
void PoserPointExo133(TdonneesCommunes& c, const Tcoordonnees& p) {
  // Needs an existing figure zone, hence the call to PlacerQuadrillage first. The copy in reels
  // serves SolutionExo133 and ValiderExo134.
  c.zoneFigureEnonce->reels[3] = p.x;
  c.zoneFigureEnonce->reels[4] = p.y;
  c.valeursAttendues[1] = p.x;
  c.valeursAttendues[2] = p.y;
}
constexpr auto PoserPointExo134 = PoserPointExo133;

void EnonceExo133(TdonneesCommunes& c) {
  static constexpr Tcoordonnees points[] = {{-6, 7}, {6, -5}, {-8, -7}, {6, 3}, {-4, -7}};
  c.nbQuestions = 5;
  // Answers are numbered from 1: the first is the abscissa and the second the ordinate, in the
  // order in which PoserPointExo133 fills the expected values.
  DefinirNombreReponses(c, 2);
  EtiqueterReponsesAB(c);
  c.typesReponses[1] = typeReponseNombre;
  c.typesReponses[2] = typeReponseNombre;
  EncadrerEnonce(c, 30, 3.5);
  EcrireEnonce(c, "Donner les coordonnées du point A :", 2);
  EcrireEnonce(c, "a. l'abscisse          b. l'ordonnée", 3);
  c.titreExercice = "Lire les coordonnées d'un point dans un repère du plan";
  c.coursARevoir = coursReperagePlan;
  PlacerQuadrillage(c, 2);
  const Tcoordonnees p = points[RangQuestion(c, 5)];
  PoserPointExo133(c, p);
  Tzone* z = c.zoneFigureEnonce;
  AjouterPoint(z, "A", clNoir, p.x, p.y, -0.5, p.y > 0 ? -1.2 : 0);
  // Pour la solution : les projections sur les axes et leurs étiquettes.
  const std::string tx = V(p.x), ty = V(p.y);
  // A1 is the projection on the horizontal axis. Its label is centred like those of the graduated
  // line, and its vertical offset is the reverse of A's: for (-6 ; 7), A takes -1.2 and A1 takes
  // 0.
  AjouterPointComplet(z, "A1", tx, p.x, 0, -double(tx.size()) / 2 - (p.x < 0 ? 0.5 : 0), p.y >= 0 ? 0 : -1.2,
                      clNoir, 0);
  // A2 is the projection on the vertical axis. When A is on the right, the label moves left by its
  // whole length, leaving the segment to A clear: for (6 ; -5), "-5" is shifted by -2 - 0.2 =
  // -2.2.
  AjouterPointComplet(z, "A2", ty, 0, p.y, p.x >= 0 ? -double(ty.size()) - 0.2 : 0.2, -0.6, clNoir, 0);
  AjouterSegmentStyle(z, "A", "A1", clNoir, 3, 1);
  AjouterSegmentStyle(z, "A", "A2", clNoir, 3, 1);
  // A segment is addressed by its two ends in brackets, so "[AA1]" is the one just drawn from A to
  // A1. SolutionExo133 shows the same four names again, and both lists must change together.
  for (const char* nom : {"A1", "A2", "[AA1]", "[AA2]"}) CacherObjet(z, nom);
}

void SolutionExo133(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  EcrireSolution(c,
                 "Comme on le voit sur la figure, le point A a bien pour abscisse " + V(z->reels[3]) +
                     " et pour ordonnée " + V(z->reels[4]),
                 2.5);
  for (const char* nom : {"[AA1]", "[AA2]", "A1", "A2"}) MontrerObjet(z, nom);
}

void EnonceExo134(TdonneesCommunes& c) {
  static constexpr Tcoordonnees cibles[] = {{-8, 3}, {7, -7}, {0, 6}, {6, -3}, {-8, -7}};
  c.nbQuestions = 5;
  EncadrerEnonce(c, 36, 2.5);
  c.titreExercice = "Placer un point de coordonnées données dans un repère du plan";
  c.coursARevoir = coursReperage;
  PlacerQuadrillage(c, 2);
  const Tcoordonnees p = cibles[RangQuestion(c, 5)];
  PoserPointExo134(c, p);
  EcrireEnonce(c, "Placer A au point de coordonnées ( " + V(p.x) + " ; " + V(p.y) + " ).", 2);
  // A starts at (1 ; 1), which is none of the targets, and moves by whole units from -9 to 9 on
  // both axes. A target outside these bounds or with decimals could not be reached.
  AjouterPointGrille(c.zoneFigureEnonce, "A", couleurPointMobile, 1, 1, -9, 9, 1, -9, 9, 1, -0.5, -1.2);
}

void ValiderExo134(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // The position reached is kept in reels[7] and reels[8], apart from the target in reels[3] and
  // reels[4], and is used for both the comparison and the message.
  z->reels[7] = AbscisseObjet(z, "A");
  z->reels[8] = OrdonneeObjet(z, "A");
  if (Egal(z->reels[7], z->reels[3]) && Egal(z->reels[8], z->reels[4])) return AccepterPremierEssai(c);
  AfficherFaux(c);
  // The message describes where the pupil put A, without repeating the target, which the statement
  // already gives.
  EcrireSolution(c,
                 "Le point A a pour abscisse " + V(z->reels[7]) + " et pour ordonnée  " + V(z->reels[8]) + ".",
                 2.5);
}

// 134 n'a pas de solution : la figure dit tout.
void SansSolution(TdonneesCommunes&) {}

// Parallel to ciblesExo135: index k means the same point in both. The first eight names, A to H,
// are also the outline drawn by SolutionExo135.
constexpr const char* nomsExo135[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
constexpr Tcoordonnees ciblesExo135[] = {{-5, -4}, {-5, 3}, {-4, 4}, {0, 4}, {1, 2},
                                         {4, 1},   {1, -1}, {1, -4}, {0, 2}, {-1, 0}};

void EnonceExo135(TdonneesCommunes& c) {
  // Ten different abscissas at height -6, so no two points overlap at the start. No target is
  // lower than -4, so none of the points starts in its place.
  static constexpr double departs[] = {-5, -4, -3, -2, -1, 1, 2, 3, 4, 5};
  c.baremeQuestion = 6;
  EncadrerEnonce(c, 40, 4.5);
  c.titreExercice = "Placer les points d'une figure dans un repère du plan";
  c.coursARevoir = coursReperage;
  PlacerQuadrillage(c, 1.3);
  EcrireEnonce(c, "Déplacer les points pour avoir :", 2);
  // These coordinates are typed by hand and must stay equal to ciblesExo135, which is what the
  // check uses.
  EcrireEnonce(c, "A(-5 ; -4)  B(-5 ; 3)  C(-4 ; 4)  D(0 ; 4)  E(1 ; 2)", 3);
  EcrireEnonce(c, "F(4 ; 1)  G(1 ; -1)  H(1 ;-4)  I(0 ; 2)  J(-1 ; 0)", 4);
  for (int k = 0; k < 10; ++k)
    AjouterPointGrille(c.zoneFigureEnonce, nomsExo135[k], couleurPointMobile, departs[k], -6, -9, 9, 1, -9, 9, 1,
                       -0.5, -1.2);
}

// A point is right only if both coordinates match its target within the tolerance of Egal.
bool TesterPointExo135(const Tzone* z, int k) {
  return Egal(AbscisseObjet(z, nomsExo135[k]), ciblesExo135[k].x) &&
         Egal(OrdonneeObjet(z, nomsExo135[k]), ciblesExo135[k].y);
}

// Checks the points from A to J and explains only the first misplaced one: if B and F are both
// wrong, only B is mentioned. Unlike 130 and 134, the score is left to AccepterReponse.
void ValiderExo135(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  for (int k = 0; k < 10; ++k) {
    if (TesterPointExo135(z, k)) continue;
    AfficherFaux(c);
    const char* nom = nomsExo135[k];
    EcrireSolution(c,
                   std::string("Le point ") + nom + " a pour coordonnées ( " + V(AbscisseObjet(z, nom)) + " ; " +
                       V(OrdonneeObjet(z, nom)) + " ).",
                   2.5);
    return;
  }
  AccepterReponse(c);
}

// Le dessin : le contour jaune des huit premiers points, l'œil et le sourire.
void SolutionExo135(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  const char* contour = "A B C D E F G H";
  // The same outline is used twice: once for the filled yellow shape, once for the black line
  // around it.
  AjouterPolygone(z, "p", contour, couleurJauneClair);
  ChangerRemplissage(z, "p", 1);
  AjouterPolygone(z, "p2", contour, clNoir);
  const struct {
    const char* nom;
    double dx, dy;
  } etiquettes[] = {{"A", -1.2, 0}, {"B", -1.2, -1.2}, {"D", 0.4, -1}, {"E", 0.2, -1.2},
                    {"F", 0.4, -1}, {"G", 0.4, 0},     {"H", 0.4, 0}};
  for (const auto& e : etiquettes) DeplacerEtiquette(z, e.nom, e.dx, e.dy);
  // The eight corners lose their dot and their colour as movable points and are fixed, so the
  // finished drawing no longer looks like something to drag.
  for (int k = 0; k < 8; ++k) {
    ChangerEpaisseur(z, nomsExo135[k], 0);
    ChangerCouleur(z, nomsExo135[k], clNoir);
    FixerObjet(z, nomsExo135[k]);
  }
  CacherObjet(z, "I");
  CacherObjet(z, "J");
  AjouterPointSansEtiquette(z, "I3", clNoir, 0.3, 2);
  CacherObjet(z, "I3");
  AjouterCercle(z, "C1", "I", "I3", clNoir, 1, 1);
  ChangerRemplissage(z, "C1", 1);
  AjouterSegmentStyle(z, "G", "J", clNoir, 1, 3);
}

// A row covers a range of exercises, followed by the statement, the check and the solution. 129
// and 133 have no check of their own: they fill in expected values for typed answers. 130 and 131
// borrow the solution of 129, since they use the same line.
const TexerciceChapitre lignes[] = {
    {129, 129, EnonceExo129, nullptr, SolutionExo129},
    {130, 131, EnonceExo130, ValiderExo130, SolutionExo129},
    {133, 133, EnonceExo133, nullptr, SolutionExo133},
    {134, 134, EnonceExo134, ValiderExo134, SansSolution},
    {135, 135, EnonceExo135, ValiderExo135, SolutionExo135},
};

}  // namespace

const TgroupeExercices exercicesReperageCh03 = lignes;
