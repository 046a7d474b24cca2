// Chapitre 7, revoir la symétrie axiale par l'expérience : tracer l'image d'une
// figure sur un quadrillage, chercher un axe de symétrie, utiliser ce que la
// symétrie conserve.
#include <string>

#include "chapters/exo5ch07.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// Shared by the three exercises below, which therefore lead to the same course page.
constexpr int coursSymetrieAxiale = 1145;

// ---------------------------------------------------------------- 269 : image d'une figure sur un quadrillage

constexpr TexerciceCh07 exo269 = {"Symétrique d'une figure sur un quadrillage", 2, 1, coursSymetrieAxiale};
constexpr TligneBalisee enonce269[] = {{2, " En déplaçant les points bleus, tracer"},
                                       {3, "la figure bleue symétrique de la figure"},
                                       {4, "jaune par rapport à la droite rouge."}};

// Draws the fixed yellow figure, the six blue points that carry the pupil's figure, and a hidden
// exact image of the yellow one. Objects are found by name: ValiderExo269 looks up "p2" and "p10",
// so these names must change in both places.
void EnonceExo269(TdonneesCommunes& c) {
  PoserExerciceCh07(c, exo269);
  // Le réseau est tracé par la figure elle-même : pas de fond quadrillé.
  PlacerFigureCh07(c, 1.5, false);
  Tzone* z = c.zoneFigureEnonce;
  // q0, q1 and q2 only carry the grid: q1 is one unit above q0 and q2 one unit to its right, so
  // the whole-number coordinates of the vertices fall on its nodes. A to F are the vertices of the
  // yellow figure.
  constexpr TpointCh07 caches[] = {{"q0", -10, -10}, {"q1", -10, -9}, {"q2", -9, -10}, {"A", -6, -2},
                                   {"B", -6, 1},     {"C", -5, 2},    {"D", -4, -2},   {"E", -2, -1},
                                   {"F", -4, -3}};
  AjouterPointsCachesCh07(z, caches);
  // Starting positions of the pupil's vertices, on grid nodes like the others.
  constexpr TpointCh07 bleus[] = {{"A1", 1, -1}, {"B1", 2, -2}, {"C1", 3, -1},
                                  {"D1", 3, -4}, {"E1", 2, -3}, {"F1", 1, -4}};
  for (const TpointCh07& p : bleus) AjouterPointBleuCh07(z, p.nom, p.x, p.y, 7);
  AjouterPolygone(z, "p00", "A B C D E F", couleurJaunePale);
  ChangerRemplissage(z, "p00", remplissagePlein);
  AjouterPolygone(z, "p10", "A1 B1 C1 D1 E1 F1", clAqua);
  ChangerRemplissage(z, "p10", remplissagePlein);
  AjouterReseau(z, "q3", "q0", "q1", "q2", 20, 20, couleurGrisClair);
  // L'axe : y = x, puis y = -x.
  const TpointCh07 axe[] = {{"O", 0, 0}, {"I", 1, RangQuestion(c, 2) == 1 ? -1.0 : 1.0}};
  AjouterPointsCachesCh07(z, axe);
  AjouterDroite(z, "O", "I", couleurRevelee, styleTraitPlein, 1);
  // The suffix "2" gives the images A2 to F2. A at (-6, -2) goes to (-2, -6) in question 1, where
  // the axis is y = x, and to (2, 6) in question 2, where it is y = -x.
  AjouterImagesCacheesCh07(z, TsymetrieCh07::axiale, "(OI)", {"A", "B", "C", "D", "E", "F"}, "2");
  AjouterPolygone(z, "p2", "A2 B2 C2 D2 E2 F2", clNoir);
  // This polygon is the expected answer, so it stays hidden and serves only for the comparison.
  CacherObjet(z, "p2");
  AjouterPolygone(z, "p01", "A B C D E F", clNoir);
  AjouterPolygone(z, "p11", "A1 B1 C1 D1 E1 F1", couleurPointMobile);

  EcrireEnonceCh07(c, 30.5, 4.5, enonce269);
  // The row of 269 has no solution routine, so this is the text that AfficherTexteSolution finds.
  c.texteSolution = "Les deux figures sont bien symétriques par rapport à la droite rouge.";
}

// Compares the pupil's polygon with the hidden exact image rather than with stored coordinates, so
// one test serves both axes.
void ValiderExo269(TdonneesCommunes& c) {
  if (MemePolygone(c.zoneFigureEnonce, "p2", "p10")) return AccepterReponse(c);
  RefuserReponseCh07(c, {{2.5, "Les deux figures ne sont pas symétriques par rapport à la droite rouge."},
                         {4, "Elles ne se superposeraient pas par pliage autour de la droite rouge."},
                         {5.5, "Si vous en doutez, faites ce dessin sur une feuille quadrillée et pliez..."}});
}

// ---------------------------------------------------------------- 270 : chercher un axe de symétrie

constexpr TexerciceCh07 exo270 = {"Figures symétriques par une symétrie axiale", 3, 3, coursSymetrieAxiale};
constexpr TligneBalisee enonce270[] = {{2, "Les figures rouge et verte sont$-elles symétriques"},
                                       {3, "par rapport à une droite ?"},
                                       {4, "Si oui, déplacer les points bleus de façon que la"},
                                       {5, "droite bleue soit l'axe de symétrie."}};

// Une question : la case attendue, la figure verte, deux points de l'axe vrai,
// et les sommets de la figure rouge qui ne sont pas les images des verts.
struct Tquestion270 {
  int caseAttendue;
  // Vertices A to F in drawing order. The red figure takes the same names followed by "1".
  TpointCh07 verte[6];
  TpointCh07 axe[2];
  // An unused entry has a null name, which RougeFixe skips.
  TpointCh07 rougesFixes[3];
};
// In question 1 the true axis is y = x + 1, so A (1, -7) has its red image at (-8, 2). In question
// 2 the vertices B1, C1 and D1 are placed elsewhere than the images of B, C and D, which breaks
// the symmetry.
const Tquestion270 questions270[3] = {
    {caseOuiCh07,
     {{"A", 1, -7}, {"B", 7, 1}, {"C", 13, -3}, {"D", 7, -2}, {"E", 7, -5}, {"F", 4, -3}},
     {{"a3", -1, 0}, {"a4", 3, 4}},
     {}},
    {caseNonCh07,
     {{"A", 0, -5}, {"B", 5, -2}, {"C", 4, -6}, {"D", 12, -8}, {"E", 1, -10}, {"F", -2, -8}},
     {{"a3", 1, 3}, {"a4", -1, 0}},
     {{"B1", -6, 10}, {"C1", -9, 3}, {"D1", -13, 4}}},
    {caseOuiCh07,
     {{"A", -1, 11}, {"B", 6, 5}, {"C", 12, 8}, {"D", 11, 3}, {"E", 8, 3}, {"F", 10, -6}},
     {{"a3", -2, 1}, {"a4", 1, -2}},
     {}},
};

// Le sommet rouge fixe de ce nom ; nullptr pour une image de sommet vert.
const TpointCh07* RougeFixe(const Tquestion270& q, const std::string& nom) {
  // The null test must come first, because a std::string cannot be compared with a null pointer.
  // The address returned points into the constant table and stays valid.
  for (const TpointCh07& p : q.rougesFixes)
    if (p.nom && nom == p.nom) return &p;
  return nullptr;
}

// Builds four things in order: the pupil's two blue points, the true axis, the red figure derived
// from that axis, and the hatched image of the green figure by the blue line. The last one stays
// hidden until a wrong "Oui" needs explaining.
void EnonceExo270(TdonneesCommunes& c) {
  const Tquestion270& q = questions270[RangQuestion(c, 3)];
  PoserExerciceCh07(c, exo270);
  PoserCasesOuiNonCh07(c, q.caseAttendue);
  EcrireEnonceCh07(c, 38, 5.5, enonce270);

  PlacerFigureCh07(c, 3, true);
  Tzone* z = c.zoneFigureEnonce;
  // The blue line starts horizontal, at y = -14. None of the true axes is horizontal, so a "Oui"
  // given without moving it is refused.
  AjouterPointBleuCh07(z, "a1", -12, -14, 14);
  AjouterPointBleuCh07(z, "a2", -5, -14, 14);
  for (const TpointCh07& p : q.verte) AjouterPetitPoint(z, p.nom, clNoir, p.x, p.y, 0, 0);
  for (const TpointCh07& p : q.axe) AjouterPetitPoint(z, p.nom, clNoir, p.x, p.y, 0, 0);
  // Must precede the loop below, which refers to this line by its name "(a3a4)".
  AjouterDroite(z, "a3", "a4", clNoir, styleTraitPlein, 1);
  // Each red vertex is either a fixed point of the table or the image of the green one by the true
  // axis. In question 2, A1, E1 and F1 are true images while B1, C1 and D1 are fixed.
  for (const TpointCh07& p : q.verte) {
    const std::string image = std::string(p.nom) + "1";
    if (const TpointCh07* r = RougeFixe(q, image))
      AjouterPetitPoint(z, r->nom, clNoir, r->x, r->y, 0, 0);
    else
      AjouterSymetriqueAxial(z, image, "(a3a4)", p.nom, 0, 0, clNoir);
  }
  // The true axis would give the answer away, so it is hidden with its two points; the vertices
  // are hidden too, leaving the coloured figures.
  CacherObjets(z, {"A", "B", "C", "D", "E", "F", "a3", "a4", "(a3a4)", "A1", "B1", "C1", "D1", "E1", "F1"});
  AjouterPolygonePleinCh07(z, "fond", "f", "A B C D E F A", couleurFigureDonnee, remplissagePlein);
  AjouterPolygonePleinCh07(z, "fond1", "f1", "A1 B1 C1 D1 E1 F1 A1", clRouge, remplissagePlein);
  AjouterDroite(z, "a1", "a2", couleurPointMobile, styleTraitPlein, 1);
  // These images depend on the blue line, not on the true axis: they show where the pupil's own
  // choice sends the green figure.
  AjouterImagesCacheesCh07(z, TsymetrieCh07::axiale, "(a1a2)", {"A", "B", "C", "D", "E", "F"}, "2");
  // L'image hachurée de la verte par l'axe de l'élève : une erreur la montre.
  AjouterPolygonePleinCh07(z, "fond2", "f2", "A2 B2 C2 D2 E2 F2 A2", clNoir, remplissageHachuresMontantes);
  CacherObjets(z, {"fond2", "f2"});

  c.texteSolution.clear();
}

// Les deux lignes d'explication d'un « Oui » refusé : l'axe bleu absent, ou
// l'image hachurée de la verte par l'axe bleu, qui ne couvre pas la rouge.
void ExpliquerAxeBleu(TdonneesCommunes& c) {
  // Reached for each refused "Oui", including question 2, where no position of the blue line would
  // do. The two texts form one sentence split over two lines, and ValiderExo270 writes them.
  Tzone* z = c.zoneFigureEnonce;
  // Two merged points define no line, hence no hatched image to show: the function leaves before
  // revealing it.
  if (PointsConfondus(z, "a1", "a2")) {
    c.texteSolution = "La droite bleue n'existe pas actuellement.";
    c.messageErreur = "Vous devez la placer comme axe de symétrie.";
    return;
  }
  c.texteSolution = "La figure (hachurée en noir) symétrique de la verte par rapport à l'axe bleu";
  c.messageErreur = "ne se superpose pas avec la rouge. L'axe bleu n'est donc pas axe de symétrie.";
  MontrerObjets(z, {"fond2", "f2"});
}

// The order matters: first the missing choice, then the two ways of being right, and last the
// explanation that fits the error.
void ValiderExo270(TdonneesCommunes& c) {
  // Both texts are emptied because a wrong "Non" fills only the first; an old second line would
  // otherwise be written again.
  c.texteSolution.clear();
  c.messageErreur.clear();
  if (c.casesChoisies.Vide()) return NePasCompterCh07(c, "Vous devez sélectionner l'une des cases \"Oui\" ou \"Non\".");
  // A box has been chosen at this point, so false here means "Non".
  const bool oui = c.casesChoisies.Contient(caseOuiCh07);
  const bool attenduOui = c.casesAttendues.Contient(caseOuiCh07);
  Tzone* z = c.zoneFigureEnonce;
  // A right "Oui" also needs the blue line on the true axis. Merged points are ruled out first,
  // since they give no line to compare.
  if (oui && attenduOui && !PointsConfondus(z, "a1", "a2") && MemeDroiteCh07(z, "a1", "a2", "a3", "a4"))
    return AccepterReponse(c);
  // The position of the blue line does not count for a right "Non".
  if (!oui && !attenduOui) return AccepterReponse(c);
  if (oui)
    ExpliquerAxeBleu(c);
  else
    c.texteSolution = "Les deux figures sont bien symétriques par rapport à une droite.";
  RefuserReponseCh07(c, {{2.5, c.texteSolution}, {3.5, c.messageErreur}});
}

void SolutionExo270(TdonneesCommunes& c) {
  // Rank 1 is question 2, the only one in the table that expects "Non". Reordering questions270
  // means changing this test as well.
  EcrireSolution(c,
                 RangQuestion(c, 3) == 1 ? "Les deux figures ne sont pas symétriques par rapport à une droite."
                                         : "Les deux figures sont bien symétriques par rapport à l'axe bleu.",
                 premiereLigneSolution);
}

// ---------------------------------------------------------------- 271 : propriétés conservées

constexpr TexerciceCh07 exo271 = {"Utiliser les propriétés conservées par symétrie axiale", 1, 3,
                                  coursSymetrieAxiale};
constexpr TligneBalisee enonce271[] = {{2, "Les triangles ABC et DEF sont symétriques par rapport à"},
                                       {3, "la droite (d). Le triangle DEF est partiellement visible."},
                                       {4, "Utiliser les informations sur le triangle ABC pour donner :"},
                                       {5, "a. la longueur FD ;"},
                                       {6, "b. la longueur FE ;"},
                                       {7, "c. la mesure de l'angle $3DFE$1."}};
// The values 4,1, 4 and 56° are repeated here as text and must follow valeursAttendues in
// EnonceExo271.
constexpr TligneBalisee solution271[] = {
    {2.5, "La symétrie axiale conserve les longueurs et les angles."},
    {4, "a. [FD] et [AB] sont symétriques par rapport à la droite (d), donc FD = AB = 4,1."},
    {5.5, "b. [FE] et [AC] sont symétriques par rapport à la droite (d), donc FE = AC = 4."},
    {7, "c. $3DFE$1 et $3BAC$1 sont symétriques par rapport à la droite (d), donc $3DFE$1 = $3BAC$1 = 56°."}};

// Le triangle ABC mesuré, l'axe (d) : y = x - 3, et l'image DEF dont F sort
// de la vue.
void DessinerTrianglesExo271(Tzone* z) {
  // Comes first because the images below refer to its points A, B and C by name.
  AjouterTriangleMesureCh07(z);
  constexpr TpointCh07 v1[] = {{"V1", 5, 2}};
  AjouterPointsCachesCh07(z, v1);
  AjouterPetitPoint(z, "V2", couleurRevelee, 1, -2, 0.2, 0.2);
  // Only the displayed label changes: the point is still called "V2" for the line and the
  // symmetries that follow.
  ChangerEtiquette(z, "V2", "(d)");
  AjouterDroite(z, "V1", "V2", couleurRevelee, styleTraitPlein, 1);
  // The axis y = x - 3 sends (x, y) to (y + 3, x - 3). F is the image of A, D of B and E of C,
  // which gives FD = AB, FE = AC and equal angles DFE and BAC.
  AjouterSymetriqueAxial(z, "F", "(V1V2)", "A", 0, 0, clNoir);
  AjouterSymetriqueAxial(z, "D", "(V1V2)", "B", -1.7, -0.5, clNoir);
  AjouterSymetriqueAxial(z, "E", "(V1V2)", "C", 0.2, -1.3, clNoir);
  ChangerEpaisseur(z, "D", 0);
  ChangerEpaisseur(z, "E", 0);
  AjouterPolygone(z, "p2", "D E F", clNoir);
}

void EnonceExo271(TdonneesCommunes& c) {
  PoserExerciceCh07(c, exo271);
  DefinirNombreReponses(c, 3);
  EtiqueterReponsesABC(c);
  c.typesReponses[1] = typeReponseDecimal;
  c.typesReponses[2] = typeReponseDecimal;
  c.typesReponses[3] = typeReponseAngle;
  // Same order as questions a, b and c: FD = AB, FE = AC, then the angle DFE = BAC in degrees.
  // With no validation routine in its row, the exercise leaves these values to the default check.
  c.valeursAttendues[1] = 4.1;
  c.valeursAttendues[2] = 4;
  c.valeursAttendues[3] = 56;
  PlacerFigureEnonce(c);
  DessinerTrianglesExo271(c.zoneFigureEnonce);
  EcrireEnonceCh07(c, 45.5, 7.5, enonce271);
  // The solution has its own routine, so no text is left here from an earlier exercise.
  c.texteSolution.clear();
}

void SolutionExo271(TdonneesCommunes& c) { EcrireLignesBaliseesSolution(c, solution271); }

// An omitted routine takes its default: 269 shows its texteSolution and 271 is checked by
// VerifierQuestionParDefaut. Only 270 has something to restore before a new try.
const TexerciceChapitre lignes[] = {
    {269, 269, EnonceExo269, ValiderExo269},
    {270, 270, EnonceExo270, ValiderExo270, SolutionExo270, ReessayerExo270},
    {271, 271, EnonceExo271, nullptr, SolutionExo271},
};

}  // namespace

// A view of the rows above, not a copy: the array must remain static.
const TgroupeExercices exercicesApprocheAxialeCh07 = lignes;
