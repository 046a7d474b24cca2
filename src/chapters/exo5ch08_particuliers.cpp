// Chapitre 8 : rectangles, losanges et carrés construits à la main (328 à 331,
// 335 à 337, 342). L'élève glisse les points bleus avec les instruments
// imposés ; la vérification juge la figure par ses conditions, dans l'ordre,
// et dit pour chacune qui manque ce qui ne va pas.
#include <cmath>
#include <initializer_list>
#include <string>

#include "chapters/exo5ch08.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/createurs.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

// Runs eight exercises on rectangles, rhombi and squares, each described by a TconstructionCh08
// constant that PoserConstruction turns into a figure. The checks measure the figure as the pupil
// left it and accept any position that meets the conditions within a tolerance. In 328 to 331 one
// JugerConditions call decides; in 335 to 337 and 342 JugerParallelogramme must succeed before the
// diagonals are judged. The steps share the zone c.zoneFigureEnonce, where points are found by
// name and results are kept in drapeaux from index 1. A judge that fails has already given the
// wrong verdict.
constexpr int coursQuadrilatereParallelogramme = 1078;
constexpr int coursParallelogrammesParticuliers = 1079;
constexpr int coursParallelogrammeAuxParticuliers = 1080;
constexpr int coursRectangleDiagonales = 1084;
constexpr int coursLosangeDiagonales = 1085;

// Un point de la figure : sa place et le décalage de son étiquette.
struct TpointCh08 {
  // A null name marks an unused slot: PoserConstruction stops at the first one it meets in
  // aPlacer.
  const char* nom = nullptr;
  double x = 0, y = 0;
  double dx = 0, dy = 0;
};

// Une construction à points libres : les deux points donnés en noir, ceux
// que l'élève place en bleu, les instruments (0 : pas de second), le cadre
// (colonnes, lignes), les aimants et les lignes de l'énoncé.
struct TconstructionCh08 {
  const char* titre = "";
  int cours = 0;
  int outil1 = 0, outil2 = 0;
  double largeur = 0, hauteur = 0;
  // Both slots are read without a null test, so a construction must fill the two.
  TpointCh08 donnes[2] = {};
  // Filled from the front, since a gap would hide the points after it: 330 and 331 use one slot,
  // 328 and 329 two, the diagonal exercises three.
  TpointCh08 aPlacer[3] = {};
  const char* aimants = "";
  // Room for five lines; shorter statements leave the last entries at their defaults, and the
  // whole array is handed to EcrireLignesBaliseesEnonce.
  TligneBalisee enonce[5] = {};
};

// La mise en place commune ; figure ajoute, entre les points donnés et ceux à
// placer, ce que l'exercice montre de plus.
void PoserConstruction(TdonneesCommunes& c, const TconstructionCh08& e, void (*figure)(Tzone*) = nullptr) {
  DefinirExercice(c, e.titre, 1, 3, e.cours);
  c.reponseAcceptee = true;
  EncadrerEnonce(c, e.largeur, e.hauteur);
  PlacerFigureEnonce(c);
  if (e.outil2)
    ImposerDeuxOutils(c, e.outil1, e.outil2);
  else
    ImposerOutil(c, e.outil1);
  Tzone* z = c.zoneFigureEnonce;
  for (const TpointCh08& p : e.donnes) AjouterPoint(z, p.nom, clNoir, p.x, p.y, p.dx, p.dy);
  // Runs once the given points exist, because the figure functions build on A and B by name.
  if (figure) figure(z);
  for (const TpointCh08& p : e.aPlacer) {
    if (!p.nom) break;
    AjouterPointLibre(z, p.nom, couleurPointMobile, p.x, p.y);
    DeplacerEtiquette(z, p.nom, p.dx, p.dy);
  }
  EcrireLignesBaliseesEnonce(c, e.enonce);
  DefinirAimants(z, e.aimants);
}

// Une condition de la figure et la ou les lignes qu'elle écrit quand elle manque.
struct TconditionCh08 {
  bool vraie = false;
  const char* ligne1 = nullptr;
  // Null when one line is enough; the first condition of 330 uses both.
  const char* ligne2 = nullptr;
};

// Range les conditions dans les drapeaux 1, 2, ... ; vrai quand toutes
// tiennent, sinon les lignes de celles qui manquent, dans l'ordre, et le
// verdict faux.
bool JugerConditions(TdonneesCommunes& c, std::initializer_list<TconditionCh08> conditions) {
  Tzone* z = c.zoneFigureEnonce;
  bool toutes = true;
  int k = 1;
  // The conditions were evaluated when the list was built, so this pass records the whole list
  // even after a failure. The caller's order fixes the numbering: in 328 the 50° condition comes
  // fourth and goes to flag 4.
  for (const TconditionCh08& d : conditions) {
    z->drapeaux[k++] = d.vraie ? 1 : 0;
    toutes = toutes && d.vraie;
  }
  // True gives no verdict: the caller still has to call DessinerReussite or go on to a second
  // step.
  if (toutes) return true;
  for (const TconditionCh08& d : conditions) {
    if (d.vraie) continue;
    for (const char* ligne : {d.ligne1, d.ligne2})
      if (ligne) AjouterLigneSolution(c, ligne);
  }
  // Given once, after the explanations, however many conditions are missing.
  AfficherFaux(c);
  return false;
}

// La figure juste : le verdict, ABCD en bleu et ses diagonales en noir si
// on le demande.
void DessinerReussite(TdonneesCommunes& c, bool diagonales, const char* texteSolution = "") {
  AccepterReponse(c);
  Tzone* z = c.zoneFigureEnonce;
  // The four vertices must exist by name at this point. In 330 and 331 the pupil places O alone,
  // and C and D come from the figure function.
  AjouterPolygone(z, "p1", "A B C D", clBleu);
  if (diagonales) {
    AjouterSegment(z, "A", "C", clNoir);
    AjouterSegment(z, "B", "D", clNoir);
  }
  c.texteSolution = texteSolution;
}

double Angle(const Tzone* z, const char* a, const char* o, const char* b) { return MesurerAngle(z, a, o, b); }
double Longueur(const Tzone* z, const char* a, const char* b) { return DistancePoints(z, a, b); }
// The bound is strict and in degrees: for 50 with a tolerance of 1.2, 51.1 passes and 51.3 does
// not.
bool AngleVaut(const Tzone* z, const char* a, const char* o, const char* b, double mesure, double tolerance) {
  return std::fabs(Angle(z, a, o, b) - mesure) < tolerance;
}
bool AngleDroit(const Tzone* z, const char* a, const char* o, const char* b) {
  return AngleVaut(z, a, o, b, 90, 1.2);
}
// Compares by difference, not by ratio, so the tolerance is in the units of the figure: 5.1 and 5
// count as equal, 5.2 and 5 do not.
bool LongueursEgales(const Tzone* z, const char* a, const char* b, const char* c, const char* d,
                     double tolerance = 0.15) {
  return std::fabs(Longueur(z, a, b) - Longueur(z, c, d)) < tolerance;
}
// O milieu de [XY] : OX = OY et l'angle XOY plat.
bool Milieu(const Tzone* z, const char* o, const char* x, const char* y) {
  // Both tests are needed: equal distances hold along the whole perpendicular bisector of [XY],
  // and the flat angle holds for a point anywhere between X and Y.
  return LongueursEgales(z, o, x, o, y) && Angle(z, x, o, y) > 178.5;
}

// ---------------------------------------------------------------- 328 à 331

const TconstructionCh08 exo328 = {
    "Construire un rectangle avec un côté et un angle", coursQuadrilatereParallelogramme,
    typeOutilEquerre, typeOutilRapporteur, 35, 4,
    {{"A", -3.5, -3, -1.2, -0.6}, {"B", 2, -4, 0.5, -0.6}},
    {{"C", 3, 2, 0.5, -0.3}, {"D", -4, 3, -1.3, -0.3}},
    "A B C D",
    {{2, "Placer C et D pour que le quadrilatère"}, {3.5, "ABCD soit un rectangle tel que $3CAB$1 = 50°."}}};

void EnonceExo328(TdonneesCommunes& c) { PoserConstruction(c, exo328); }

void ValiderExo328(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // Three right angles are enough for a rectangle; the last condition fixes its proportions. AB is
  // about 5.59, so 50° at A puts BC near 5.59 x tan 50° = 6.66.
  if (JugerConditions(c, {{AngleDroit(z, "A", "B", "C"), "L'angle $3ABC$1 doit être droit."},
                          {AngleDroit(z, "D", "A", "B"), "L'angle $3DAB$1 doit être droit."},
                          {AngleDroit(z, "B", "C", "D"), "L'angle $3BCD$1 doit être droit."},
                          {AngleVaut(z, "C", "A", "B", 50, 1.2), "On doit avoir $3CAB$1 = 50°."}}))
    DessinerReussite(c, false, "ABCD a 4 angles droits et l'angle demandé est respecté.");
}

const TconstructionCh08 exo329 = {
    "Construire un losange avec un côté et une diagonale", coursParallelogrammesParticuliers,
    typeOutilCompasGradue, typeOutilCompas, 29.5, 4.5,
    {{"A", -3.5, -3.5, -1.2, -0.6}, {"B", 1.5, -4, 0.5, -0.6}},
    {{"C", 3, 0, 0.5, -0.3}, {"D", -4, 3, -1.3, -0.3}},
    "A B C D",
    {{2, "Placer les points C et D pour que le"}, {3, "quadrilatère ABCD soit un losange"}, {4, "avec AC = 7 cm."}}};

void EnonceExo329(TdonneesCommunes& c) { PoserConstruction(c, exo329); }

void ValiderExo329(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // AB joins the two fixed points, so it serves as the reference for the other three sides: at
  // about 5.02, it lets BC range from about 4.87 to 5.17. Four equal sides still leave the rhombus
  // free to flatten, which is why AC is tested too.
  if (JugerConditions(c, {{LongueursEgales(z, "B", "C", "A", "B"), "On doit avoir BC = AB."},
                          {LongueursEgales(z, "C", "D", "A", "B"), "On doit avoir CD = AB."},
                          {LongueursEgales(z, "D", "A", "A", "B"), "On doit avoir DA = AB."},
                          {std::fabs(Longueur(z, "A", "C") - 7) < 0.15, "On doit avoir AC = 7 cm."}}))
    DessinerReussite(c, false, "Le losange a bien 4 côtés égaux et les dimensions sont respectées.");
}

// C et D tombent au-dessus de la vue : seuls A, B et la diagonale [AC] se voient.
void FigureExo330(Tzone* z) {
  // C is A turned a quarter turn about B and scaled by 1.6, so the angle ABC is right and BC is
  // 1.6 times AB. From A (-3, -3) and B (3, -4) this gives C (4.6, 5.6).
  AjouterSimilitude(z, "C", "B", "A", -90, 1.6, 0, 0, clNoir);
  AjouterMilieu(z, "O0", "A", "C", 0, 0, clNoir);
  CacherObjet(z, "O0");
  // Built on C, so it must come after it: A + C - B is (-1.4, 6.6).
  AjouterQuatriemeSommet(z, "D", "B", "C", "A", 0, 0, clNoir);
  AjouterSegment(z, "A", "C", clNoir);
}

const TconstructionCh08 exo330 = {
    "Construire le centre d'un rectangle avec un côté et une diagonale", coursParallelogrammesParticuliers,
    typeOutilGabarit, 0, 35, 4.5,
    {{"A", -3, -3, -1.2, -0.6}, {"B", 3, -4, 0.5, -0.6}},
    {{"O", -4, 3, -1.3, -0.3}},
    "A B",
    {{2, "ABCD est un rectangle. Sa diagonale [AC]"},
     {3, "est tracée. C et D ne sont pas visibles."},
     {4, "Placer O au centre de ce rectangle."},
     {9, "Le gabarit permet de reporter un angle."}}};

void EnonceExo330(TdonneesCommunes& c) { PoserConstruction(c, exo330, FigureExo330); }

void ValiderExo330(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // Equal angles at A and B put O on the perpendicular bisector of [AB], and the flat angle puts
  // it on the diagonal [AC]; the two meet at the centre, (0.8, 1.3) here. Angles are compared
  // rather than lengths, in line with a tool that carries angles over.
  if (!JugerConditions(c, {{std::fabs(Angle(z, "O", "A", "B") - Angle(z, "O", "B", "A")) < 1.2,
                            "Le triangle AOB doit être isocèle en O.",
                            "Or les angles $3OAB$1 et $3OBA$1 ne sont pas égaux."},
                           {Angle(z, "A", "O", "C") > 178.5, "Le centre O doit se trouver sur chaque diagonale."}}))
    return;
  DessinerReussite(c, false, "Le point O est bien placé avec le triangle AOB isocèle en O.");
  // FigureExo330 has already drawn [AC], so DessinerReussite is told to draw no diagonals and [BD]
  // alone is added.
  AjouterSegment(c.zoneFigureEnonce, "B", "D", clNoir);
}

void FigureExo331(Tzone* z) {
  AjouterMilieu(z, "I", "A", "B", -0.3, -1.2, clNoir);
  // The ratio 1 makes BC equal to AB, hence a square: A (-4.2, -1) and B (3.5, -2) give C (4.5,
  // 5.7).
  AjouterSimilitude(z, "C", "B", "A", -90, 1, 0, 0, clNoir);
  AjouterQuatriemeSommet(z, "D", "B", "C", "A", 0, 0, clNoir);
}

const TconstructionCh08 exo331 = {
    "Trouver le centre d'un carré avec un côté", coursParallelogrammesParticuliers, typeOutilEquerreGraduee, 0,
    31, 4.5,
    {{"A", -4.2, -1, -1.2, -0.6}, {"B", 3.5, -2, 0.5, -0.6}},
    {{"O", -4, 3, -1.3, -0.3}},
    "A B",
    {{2, "ABCD est un carré. I est le milieu de"},
     {3, "[AB]. C et D ne sont pas visibles."},
     {4, "Placer O au centre de ce carré."}}};

void EnonceExo331(TdonneesCommunes& c) { PoserConstruction(c, exo331, FigureExo331); }

// Les deux centres possibles, de part et d'autre de (AB), sont acceptés.
void ValiderExo331(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  if (JugerConditions(c, {{AngleDroit(z, "A", "I", "O"), "Le triangle AIO doit être rectangle en I."},
                          {LongueursEgales(z, "A", "I", "I", "O"), "Le triangle AIO doit être isocèle en I."}}))
    DessinerReussite(c, true, "Le point O est bien placé avec le triangle AIO rectangle et isocèle en I.");
}

// ---------------------------------------------------------------- 335 à 337, 342

constexpr const char* ligneParallelogramme = "ABCD est un parallélogramme car ses diagonales ont le même milieu.";
// Serves both when the shape is right but the angle of 335 is wrong and in SolutionExo335, so the
// property is worded the same way in the two places.
constexpr const char* ligneRectangle =
    "Ce parallélogramme est un rectangle car ses diagonales ont la même longueur.";
constexpr const char* ligneLosange = "Ce parallélogramme est un losange car ses diagonales sont perpendiculaires.";
constexpr const char* ligneNonLosange = "Il n'est pas un losange car ses diagonales ne sont pas perpendiculaires.";

// O et A donnés, B, C et D à placer, aux mêmes départs sauf B.
TconstructionCh08 ConstructionDiagonales(const char* titre, int cours, int outil1, int outil2, double largeur,
                                         double hauteur, TpointCh08 a, TpointCh08 b,
                                         std::initializer_list<TligneBalisee> enonce) {
  // O joins A in the fixed pair, and B leads the movable points because its starting place varies
  // from one exercise to another.
  TconstructionCh08 e{titre, cours, outil1, outil2, largeur, hauteur, {{"O", 0, 0, 0.5, -0.3}, a},
                      {b, {"C", 3, 2, 0.5, -0.3}, {"D", -4, 3, -1.3, -0.3}}, "A B C D O"};
  int k = 0;
  // k is not checked against the five slots of enonce, so a caller must pass five lines at most;
  // the longest statement here, that of 336, has four.
  for (const TligneBalisee& l : enonce) e.enonce[k++] = l;
  return e;
}

const TpointCh08 departBBas = {"B", 3, -3, 0.5, -0.6};
const TpointCh08 departBDroite = {"B", 3, 0, 0.5, -0.6};

// OA is 4, so B, C and D must also be 4 away from O, and the 110° angle settles the direction of
// OB.
const TconstructionCh08 exo335 = ConstructionDiagonales(
    "Construire un rectangle à partir de ses diagonales.", coursRectangleDiagonales, typeOutilRapporteur, 0, 34,
    4.8, {"A", -4, 0, -1.3, -0.3}, departBBas,
    {{2, "Placer B, C et D pour que le quadrilatère"},
     {3, "ABCD soit un rectangle de centre O tel"},
     {4.3, "que : $3AOB$1 = 110°."}});
// OA is about 4.61 and BD = 6 puts B and D at 3 from O, on the perpendicular to (OA).
const TconstructionCh08 exo336 = ConstructionDiagonales(
    "Construire un losange à partir de ses diagonales", coursLosangeDiagonales, typeOutilEquerreGraduee, 0, 34,
    4.5, {"A", -3.5, -3, -1.2, -0.6}, departBDroite,
    {{2, "Placer B, C et D pour que le quadrilatère"},
     {3, "ABCD soit un losange dont les diagonales"},
     {4, "se coupent en O avec BD = 6."},
     {7, "Les graduations foncées donnent l'unité de longueur."}});
// O and A are enough to fix the square, so the statement imposes no measure and ValiderExo337 has
// none to check.
const TconstructionCh08 exo337 = ConstructionDiagonales(
    "Construire un carré à partir de ses diagonales.", coursParallelogrammeAuxParticuliers, typeOutilRapporteur, 0,
    34, 3.5, {"A", -4, 0, -1.3, -0.3}, departBBas,
    {{2, "Placer B, C et D pour que le quadrilatère"}, {3, "ABCD soit un carré de centre O."}});
// The diagonal [AC] halves the 52° angle at A, so OB is OA x tan 26°, about 4.61 x 0.488 = 2.25.
const TconstructionCh08 exo342 = ConstructionDiagonales(
    "Construire un losange avec ses diagonales et un angle", coursParallelogrammeAuxParticuliers, typeOutilEquerre,
    typeOutilRapporteur, 34, 4.8, {"A", -3.5, -3, -1.2, -0.6}, departBDroite,
    {{2, "Placer B, C et D pour que le quadrilatère"},
     {3, "ABCD soit un losange de centre O tel"},
     {4.3, "que : $3DAB$1 = 52°."}});

void EnonceExo335(TdonneesCommunes& c) { PoserConstruction(c, exo335); }
void EnonceExo336(TdonneesCommunes& c) { PoserConstruction(c, exo336); }
void EnonceExo337(TdonneesCommunes& c) { PoserConstruction(c, exo337); }
void EnonceExo342(TdonneesCommunes& c) { PoserConstruction(c, exo342); }

// Premier pas : O milieu des deux diagonales (drapeaux 1 et 2) ; faux, les
// lignes de celles qui ne le sont pas.
bool JugerParallelogramme(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // The shape tests that follow depend on this step: comparing OA with OB amounts to comparing the
  // diagonals once O halves both.
  return JugerConditions(c, {{Milieu(z, "O", "A", "C"), "On doit avoir O milieu de [AC]."},
                             {Milieu(z, "O", "B", "D"), "On doit avoir O milieu de [BD]."}});
}

// Second pas : la propriété des diagonales (drapeau 3), puis la mesure
// imposée (drapeau 4, examinée seulement quand la forme est là).
void JugerForme(TdonneesCommunes& c, bool forme, const char* pasForme, bool mesure, const char* estForme,
                const char* pasMesure, bool diagonales) {
  Tzone* z = c.zoneFigureEnonce;
  z->drapeaux[3] = forme ? 1 : 0;
  // mesure arrives already computed but counts only together with forme: an angle of 110° in a
  // parallelogram that is not a rectangle leaves this flag at 0.
  z->drapeaux[4] = forme && mesure ? 1 : 0;
  if (forme && mesure) return DessinerReussite(c, diagonales);
  // True at this point because the callers come here after JugerParallelogramme has succeeded; the
  // refusal says what holds before what fails.
  AjouterLigneSolution(c, ligneParallelogramme);
  if (!forme) {
    AjouterLigneSolution(c, pasForme);
  } else {
    // The shape is granted before the measure is refused: in 335, a rectangle whose angle AOB is
    // 90° gets ligneRectangle, then the line about 110°.
    AjouterLigneSolution(c, estForme);
    AjouterLigneSolution(c, pasMesure);
  }
  AfficherFaux(c);
}

void ValiderExo335(TdonneesCommunes& c) {
  // On false the lines and the verdict have already been given; going on would add a second
  // verdict.
  if (!JugerParallelogramme(c)) return;
  const Tzone* z = c.zoneFigureEnonce;
  // Half-diagonals stand for whole ones here. OA is 4, so OB has to lie between 3.85 and 4.15.
  JugerForme(c, LongueursEgales(z, "B", "O", "A", "O"),
             "Mais il n'est pas un rectangle car ses diagonales n'ont pas la même longueur.",
             AngleVaut(z, "A", "O", "B", 110, 1.5), ligneRectangle, "Mais l'angle $3AOB$1 doit mesurer 110°.", true);
}

void ValiderExo336(TdonneesCommunes& c) {
  if (!JugerParallelogramme(c)) return;
  const Tzone* z = c.zoneFigureEnonce;
  // In a parallelogram, perpendicular diagonals are enough for a rhombus, so no side is measured.
  // BD is taken whole, with its own tolerance: 5.8 to 6.2.
  JugerForme(c, AngleDroit(z, "A", "O", "B"), ligneNonLosange, std::fabs(Longueur(z, "B", "D") - 6) < 0.2,
             ligneLosange, "Mais on doit avoir BD = 6 cm.", false);
}

void ValiderExo342(TdonneesCommunes& c) {
  if (!JugerParallelogramme(c)) return;
  const Tzone* z = c.zoneFigureEnonce;
  // The imposed angle is between two sides, at vertex A, and not between the diagonals; it can be
  // measured directly since B and D are both placed.
  JugerForme(c, AngleDroit(z, "A", "O", "B"), ligneNonLosange, AngleVaut(z, "D", "A", "B", 52, 1.2), ligneLosange,
             "Mais on doit avoir $3DAB$1 = 52°.", false);
}

// Le carré : losange et rectangle à la fois, les deux propriétés toujours examinées.
void ValiderExo337(TdonneesCommunes& c) {
  if (!JugerParallelogramme(c)) return;
  Tzone* z = c.zoneFigureEnonce;
  // JugerForme would not fit: it keeps quiet about its second test when the first fails, whereas
  // here both properties have to be reported.
  const bool perpendiculaires = AngleDroit(z, "A", "O", "B");
  const bool egales = LongueursEgales(z, "B", "O", "A", "O");
  z->drapeaux[3] = perpendiculaires ? 1 : 0;
  z->drapeaux[4] = egales ? 1 : 0;
  if (perpendiculaires && egales) return DessinerReussite(c, true);
  AjouterLigneSolution(c, ligneParallelogramme);
  // Both lines can appear together: with OB = 3 and an angle AOB of 100°, neither property holds.
  if (!perpendiculaires) AjouterLigneSolution(c, ligneNonLosange);
  if (!egales) AjouterLigneSolution(c, "Il n'est pas un rectangle car ses diagonales n'ont pas la même longueur.");
  AjouterLigneSolution(c, "Il n'est donc pas un carré.");
  AfficherFaux(c);
}

// Le raisonnement : parallélogramme, la forme par ses diagonales, la mesure.
void SolutionDiagonales(TdonneesCommunes& c, const char* forme, const char* mesure) {
  EcrireLignesSolution(c, {{3, ligneParallelogramme}, {4.5, forme}, {6, mesure}});
}

constexpr const char* ligneAngleRespecte = "L'angle demandé a été correctement respecté.";

void SolutionExo335(TdonneesCommunes& c) { SolutionDiagonales(c, ligneRectangle, ligneAngleRespecte); }
void SolutionExo336(TdonneesCommunes& c) {
  // 336 imposes the length BD and no angle, so ligneAngleRespecte would be untrue here.
  SolutionDiagonales(c, ligneLosange, "La longueur demandée a été correctement respectée.");
}
void SolutionExo342(TdonneesCommunes& c) { SolutionDiagonales(c, ligneLosange, ligneAngleRespecte); }

void SolutionExo337(TdonneesCommunes& c) {
  // SolutionDiagonales has room for one shape, while the square needs the rhombus and the
  // rectangle before it can conclude. The rectangle line is written out again because it says
  // "aussi", following on from the rhombus.
  EcrireLignesSolution(
      c, {{2.5, ligneParallelogramme},
          {3.8, ligneLosange},
          {5.1, "Ce parallélogramme est aussi un rectangle car ses diagonales ont la même longueur."},
          {6.4, "ABCD étant à la fois un rectangle et un losange, c'est donc un carré."}});
}

// The diagonal exercises supply a solution function as fifth entry; 328 to 331 leave it at its
// default, and their explanation is the texteSolution set by DessinerReussite.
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
