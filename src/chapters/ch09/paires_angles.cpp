// Chapitre 9, « Vocabulaire des angles » : sur le quadrillage, l'élève glisse
// des points pour que deux angles soient complémentaires, supplémentaires,
// opposés par le sommet ou adjacents. Chaque vérification nomme la première
// condition qui manque.
#include <string>

#include "chapters/ch09/exo5ch09.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/zone.h"

namespace {

// Un point noir fixe de la figure et le décalage de son étiquette.
struct TpointFixe {
  // A null name marks an unused slot: questions with fewer than five fixed points leave the rest
  // of the array at this default.
  const char* nom = nullptr;
  double x = 0, y = 0, dx = 0, dy = 0;
};

// Une question de somme : le point M à glisser et le sommet V de son angle ;
// les angles α et β (noms de trois lettres, sommet au milieu) dont la somme
// doit valoir cible ; les segments, deux lettres chacun.
struct TsommeAngles {
  double largeur, hauteur;
  TligneBalisee enonce[4];
  TpointFixe fixes[5];
  TpointFixe mobile;
  // Unused entries stay null and are skipped when the figure is drawn. A segment may name the
  // movable point, as "OC" does.
  const char* segments[5];
  // The movable point is compared with this vertex before the sum is judged, since on top of it
  // the angle has no second side.
  const char* sommet;
  const char* alpha;
  const char* beta;
  // In degrees: 90 for complementary angles, 180 for supplementary ones.
  int cible;
  // The refusal shown when the movable point sits on the vertex.
  const char* indefini;
  const char* paire;  // les deux angles, pour « plus de » et « moins de »
  TligneBalisee solution[4];
};

// Les étiquettes (décalages vers la droite et vers le bas) : à gauche, à
// droite ; au-dessus, en dessous, à mi-hauteur du point.
constexpr double g = -1.3, d = 0.5, h = -1.7, b = 0.3, m = -0.7;

// Each question has a solution on whole coordinates. In the first, OA runs along (-7, 7), so C at
// (5, 3) makes OC perpendicular to it; in the second, D at (-2, 1) is straight below B; in the
// third, E at (4, 3) is straight above D. Moving a fixed point means checking again that such a
// grid point exists.
const TsommeAngles sommesExo353[] = {
    {33, 4,
     {{2, "Placer le point C de façon que les angles"}, {3.5, "$3AOB$N et $3BOC$N soient complémentaires."}},
     {{"A", -7, 5, g, m}, {"O", 0, -2, -0.5, b}, {"B", -2, 4, g, m}},
     {"C", 5, -2, d, h},
     {"OA", "OB", "OC"},
     "O", "AOB", "BOC", 90, "L'angle $3BOC$N n'est pas défini.", "$3AOB$N et $3BOC$N",
     {{2.5, "$3AOB$N et $3BOC$N mesurent bien 90° à eux deux."}, {4, "En effet, l'angle $3AOC$N est droit."}}},
    {33, 4,
     {{2, "Placer le point D de façon que les angles"}, {3.5, "$3BAC$N et $3ABD$N soient complémentaires."}},
     {{"A", -5, 1, g, m}, {"B", -2, 8, g, m}, {"C", 4, 1, d, b}},
     {"D", 7, 2, d, h},
     {"AB", "AC", "BD"},
     "B", "BAC", "ABD", 90, "L'angle $3ABD$N n'est pas défini.", "$3BAC$N et $3ABD$N",
     {{2.5, "$3BAC$N et $3ABD$N mesurent bien 90° à eux deux."},
      {3.5, "En effet, les deux angles forment les angles aigus d'un triangle rectangle."}}},
    {33, 5,
     {{2, "ABCD est un parallélogramme."},
      {3.25, "Placer le point E de façon que les angles"},
      {4.5, "$3BAD$N et $3CDE$N soient complémentaires."}},
     {{"A", -6, -3, g, b}, {"B", -3, 3, g, h}, {"C", 7, 3, d, h}, {"D", 4, -3, d, b}},
     {"E", 2, 8, d, h},
     {"AB", "BC", "CD", "AD", "ED"},
     "D", "BAD", "EDC", 90, "L'angle $3CDE$N n'est pas défini.", "$3BAD$N et $3CDE$N",
     {{2.5, "$3BAD$N et $3CDE$N mesurent bien 90° à eux deux."},
      {3.75, "En effet, $3BCD$N et $3CDE$N forment les angles aigus d'un triangle rectangle,"},
      {5, "et les angles opposés du parallélogramme sont égaux."}}},
};

// Here too the answers fall on the grid: C at (2, -6) extends AO, D at (3, 3) makes BD parallel to
// AC, and E at (0, 5) extends AB. In the second question E is a fixed point that carries the line
// AB beyond B, which the explanation relies on.
const TsommeAngles sommesExo354[] = {
    {33, 4,
     {{2, "Placer le point C de façon que les angles"}, {3.5, "$3AOB$N et $3BOC$N soient supplémentaires."}},
     {{"A", -4, -2, g, m}, {"O", -1, -4, -0.5, b}, {"B", 2, 8, d, h}},
     {"C", 7, 3, d, h},
     {"OA", "OB", "OC"},
     "O", "AOB", "BOC", 180, "L'angle $3BOC$N n'est pas défini.", "$3AOB$N et $3BOC$N",
     {{2.5, "$3AOB$N et $3BOC$N mesurent bien 180° à eux deux."}, {4, "En effet, l'angle $3AOC$N est plat."}}},
    {33, 4,
     {{2, "Placer le point D de façon que les angles"}, {3.5, "$3BAC$N et $3ABD$N soient supplémentaires."}},
     {{"A", -6, -4, g, m}, {"B", -2, 2, g, m}, {"E", 2, 8, g, m}, {"C", -1, -3, d, b}},
     {"D", 7, 2, d, h},
     {"AE", "AC", "BD"},
     "B", "BAC", "ABD", 180, "L'angle $3ABD$N n'est pas défini.", "$3BAC$N et $3ABD$N",
     {{2.5, "$3BAC$N et $3ABD$N mesurent bien 180° à eux deux."},
      {4, "En effet, $3ABD$N et $3EBD$N forment un angle plat, et comme les droites (AC) et"},
      {5.5, "(BD) sont parallèles, les angles correspondants $3BAC$N et $3EBD$N sont égaux."}}},
    {33, 5,
     {{2, "ABCD est un parallélogramme."},
      {3.25, "Placer le point E de façon que les angles"},
      {4.5, "$3CBE$N et $3ADC$N soient supplémentaires."}},
     {{"A", -6, -4, g, m}, {"B", -2, 2, g, h}, {"C", 2, 1, d, m}, {"D", -2, -5, d, b}},
     {"E", 7, 3, d, h},
     {"AB", "BC", "CD", "AD", "EB"},
     "B", "ADC", "CBE", 180, "L'angle $3CBE$N n'est pas défini.", "$3ADC$N et $3CBE$N",
     {{2.5, "$3CBE$N et $3ADC$N mesurent bien 180° à eux deux."},
      {3.75, "En effet, $3ABC$N et $3CBE$N forment un angle plat,"},
      {5, "et les angles opposés du parallélogramme sont égaux."}}},
};

// The coordinates must keep C, A and E aligned, as the statement says: CA is (8, 6) and AE is (4,
// 3). Angle BAC is then about 36.87°, and F at (6, -2), straight below E, gives the missing
// 53.13°.
const TsommeAngles sommeExo355 = {
    33, 5,
    {{2, "C, A et E sont alignés, B, A et D aussi."},
     {3.25, "Placer le point F de façon que les angles"},
     {4.5, "$3BAC$N et $3FEA$N soient complémentaires."}},
    {{"B", -6, -2, g, m}, {"A", 2, -2, -0.5, h}, {"D", 9, -2, -0.5, h}, {"C", -6, -8, g, m}, {"E", 6, 1, d, m}},
    {"F", -4, 3, d, h},
    {"BD", "EC", "FE"},
    "E", "BAC", "FEA", 90, "L'angle $3FEA$N n'est pas défini.", "$3BAC$N et $3FEA$N",
    {{2.5, "$3BAC$N et $3FEA$N mesurent bien 90° à eux deux."},
     {3.75, "En effet, $3BAC$N et $3EAD$N sont opposés par le sommet et ont donc la même mesure,"},
     {5, "et $3EAD$N et $3FEA$N forment les angles aigus d'un triangle rectangle."}}};

std::string Lettre(char l) { return std::string(1, l); }
// The name must have at least three letters, with the vertex in the middle; "EDC" and "CDE"
// therefore measure the same angle.
double Angle(const Tzone* z, const char* nom) {
  return MesurerAngle(z, Lettre(nom[0]), Lettre(nom[1]), Lettre(nom[2]));
}

// La question de somme : les points fixes, le point à glisser, les segments.
void PoserSomme(TdonneesCommunes& c, const TsommeAngles& q) {
  PlacerQuadrillageSansAxes(c, reductionQuadrillageCh09);
  EncadrerEnonce(c, q.largeur, q.hauteur);
  EcrireLignesBaliseesEnonce(c, q.enonce);
  Tzone* z = c.zoneFigureEnonce;
  for (const TpointFixe& p : q.fixes)
    if (p.nom) AjouterPetitPoint(z, p.nom, clNoir, p.x, p.y, p.dx, p.dy);
  // The movable point steps through whole coordinates from -9 to 9, so a question can only be
  // solved if a suitable grid point exists. It is added before the segments because some of them
  // end on it.
  AjouterPointGrille(z, q.mobile.nom, couleurPointMobileCh09, q.mobile.x, q.mobile.y, -9, 9, 1, -9, 9, 1, q.mobile.dx,
                     q.mobile.dy);
  for (const char* s : q.segments)
    if (s) AjouterSegment(z, Lettre(s[0]), Lettre(s[1]), clNoir);
}

// Returns true without displaying anything, or writes the refusal and returns false. In the first
// question of 353, with C still at (5, -2), the angles are about 26.57° and 108.43°; their sum of
// 135° exceeds 90°, so the message says "plus de". With C at (5, 3) the second becomes 63.43° and
// the sum is accepted.
bool TesterSomme(TdonneesCommunes& c, const TsommeAngles& q) {
  const Tzone* z = c.zoneFigureEnonce;
  const bool confondus = PointsConfondus(z, q.mobile.nom, q.sommet);
  const double somme = Angle(z, q.alpha) + Angle(z, q.beta);
  if (!confondus && Egal(somme, q.cible)) return true;
  // The undefined angle is reported first, because a sum involving it would make "plus de" or
  // "moins de" meaningless.
  if (confondus) return RefuserCh09(c, q.indefini);
  const std::string cible = std::to_string(q.cible) + "° à eux deux.";
  // Equality has already been ruled out, so a sum that is not greater than the target is smaller.
  return RefuserCh09(c, std::string(q.paire) + (somme > q.cible ? " mesurent plus de " : " mesurent moins de ") + cible);
}

// Nothing is done on false: the test has already written its message and shown the wrong verdict
// through RefuserCh09. A new test used here must do the same, or the pupil gets no verdict from
// this function.
void ValiderSi(TdonneesCommunes& c, bool juste) {
  if (juste) AccepterReponse(c);
}

// ---------------------------------------------------------------- 353, 354

// La question de la série courante, 353 ou 354.
const TsommeAngles& QuestionSomme(const TdonneesCommunes& c) {
  // The statement, the test and the solution each look the question up again from the exercise and
  // question numbers, so they agree without storing a choice. A number other than 354 falls back
  // on the 353 table.
  return c.exercice == 354 ? LigneDeTable(sommesExo354, c.question) : LigneDeTable(sommesExo353, c.question);
}
void PoserSerieSommes(TdonneesCommunes& c, const char* titre) {
  DefinirExercice(c, titre, 3, c.question >= 3 ? 3 : 2, coursVocabulaireAnglesCh09);
  // Left empty because SolutionSomme writes the explanation from the table entry.
  c.texteSolution = "";
  PoserSomme(c, QuestionSomme(c));
}
void SolutionSomme(TdonneesCommunes& c) { EcrireLignesBaliseesSolution(c, QuestionSomme(c).solution); }

void EnonceExo353(TdonneesCommunes& c) { PoserSerieSommes(c, "Angles complémentaires"); }
bool TesterComplementairesExo353(TdonneesCommunes& c) { return TesterSomme(c, QuestionSomme(c)); }
void ValiderExo353(TdonneesCommunes& c) { ValiderSi(c, TesterComplementairesExo353(c)); }

void EnonceExo354(TdonneesCommunes& c) { PoserSerieSommes(c, "Angles supplémentaires"); }
bool TesterSupplementairesExo354(TdonneesCommunes& c) { return TesterSomme(c, QuestionSomme(c)); }
void ValiderExo354(TdonneesCommunes& c) { ValiderSi(c, TesterSupplementairesExo354(c)); }

// ---------------------------------------------------------------- 355, 356

// La figure à deux angles et ses deux lignes d'énoncé.
void PoserDeuxAngles(TdonneesCommunes& c, double largeur, double hauteur, std::initializer_list<TligneTexte> lignes) {
  PlacerQuadrillageSansAxes(c, reductionQuadrillageCh09);
  EncadrerEnonce(c, largeur, hauteur);
  EcrireLignesEnonce(c, lignes);
  AjouterDeuxAnglesCh09(c.zoneFigureEnonce);
}

// Deux vrais angles de même sommet ; sinon le refus qui dit ce qui manque.
bool DeuxAnglesMemeSommet(TdonneesCommunes& c) {
  if (!DeuxVraisAnglesCh09(c)) return false;
  if (!PointsConfondus(c.zoneFigureEnonce, "O", "E")) return RefuserCh09(c, "Les deux angles n'ont pas le même sommet.");
  return true;
}

void EnonceExo355(TdonneesCommunes& c) {
  DefinirExercice(c, "Angles opposés par le sommet", 2, 2, coursVocabulaireAnglesCh09);
  c.texteSolution = "";
  // The test and the solution split on the same condition and must stay in step with it: the
  // second question's figure has no point O, which the two-angle tests need.
  if (c.question <= 1)
    PoserDeuxAngles(c, 28, 4.5,
                    {{2, "Placer les deux angles en position"}, {3, "d'opposés par le sommet."}, {4, "(angles ni nuls ni plats)"}});
  else
    PoserSomme(c, sommeExo355);
}

// Dans le prolongement : même droite, sens contraires.
bool Prolonge(const Tzone* z, const char* p, const char* q) {
  // Alignment alone would also accept two sides lying on each other. With O at (0, 0) and p at (2,
  // 0), q at (-3, 0) passes but q at (5, 0) does not. Both points must differ from O, which
  // DeuxAnglesMemeSommet has ensured.
  return PointsAlignes(z, p, "O", q) && !MemeSens(z, "O", p, "O", q);
}

bool TesterOpposesExo355(TdonneesCommunes& c) {
  if (c.question > 1) return TesterSomme(c, sommeExo355);
  if (!DeuxAnglesMemeSommet(c)) return false;
  const Tzone* z = c.zoneFigureEnonce;
  // Decides which green side should face A; the other one must then face B. One test is enough:
  // the green angle is neither null nor flat, so C and D cannot both be on the line OA. With A at
  // (1, 0), B at (0, 2), D at (-3, 0), C at (0, -1) and the vertex at (0, 0), D faces A and C
  // faces B.
  const bool dFaceAA = PointsAlignes(z, "A", "O", "D");
  const char* x = dFaceAA ? "D" : "C";
  const char* y = dFaceAA ? "C" : "D";
  // Alignment above only picked the pairing; the opposite direction is checked here, for both
  // pairs of sides.
  if (Prolonge(z, "A", x) && Prolonge(z, "B", y)) return true;
  return RefuserCh09(c, "Les côtés des angles ne sont pas dans le prolongement les uns des autres.");
}
void ValiderExo355(TdonneesCommunes& c) { ValiderSi(c, TesterOpposesExo355(c)); }
void SolutionExo355(TdonneesCommunes& c) {
  if (c.question <= 1)
    EcrireSolution(c, "Les deux angles sont bien opposés par le sommet.", 2.5);
  else
    EcrireLignesBaliseesSolution(c, sommeExo355.solution);
}

void EnonceExo356(TdonneesCommunes& c) {
  DefinirExercice(c, "Angles adjacents", 2, 2, coursVocabulaireAnglesCh09);
  // The first question asks for 90°, the second for 180°; TesterAdjacentsExo356 repeats this
  // condition and must follow it.
  const bool complementaires = c.question <= 1;
  PoserDeuxAngles(c, 29, 3.5,
                  {{2, "Placer les deux angles en position"},
                   {3, complementaires ? "d'angles adjacents complémentaires." : "d'angles adjacents supplémentaires."}});
  // This exercise registers no solution function in the table below, so its solution sentence is
  // prepared here.
  c.texteSolution = complementaires ? "Les deux angles sont bien adjacents complémentaires."
                                    : "Les deux angles sont bien adjacents supplémentaires.";
}

bool TesterAdjacentsExo356(TdonneesCommunes& c) {
  if (!DeuxAnglesMemeSommet(c)) return false;
  const Tzone* z = c.zoneFigureEnonce;
  // Le premier appariement dont les côtés bleu et vert sont confondus : le côté commun.
  const TappariementCh09* commun = nullptr;
  // If the two angles coincide entirely, two pairings match and the first is kept; the orientation
  // test further down then refuses the figure.
  for (const TappariementCh09& k : appariementsCh09)
    if (PointsAlignes(z, "O", k.bleu, k.vert) && MemeSens(z, "O", k.bleu, "O", k.vert)) {
      commun = &k;
      break;
    }
  if (!commun) return RefuserCh09(c, "Les deux angles n'ont pas de côté commun.");
  // From here on, q is on the common side, r on the other blue side and s on the other green side.
  const char *q = commun->bleu, *r = commun->autreBleu, *s = commun->autreVert;
  // Turning from r to q and then from q to s must keep the same direction for the angles to lie on
  // either side of the common side. With q at 0° and r at 40°, s at -50° gives -40 and -50, a
  // positive product; s at 60° gives -40 and 60, a negative one, because the angles overlap.
  if (MesurerAngleOriente(z, r, "O", q) * MesurerAngleOriente(z, q, "O", s) < 0)
    return RefuserCh09(c, "Les deux angles sont contenus l'un dans l'autre.");
  const bool complementaires = c.question <= 1;
  // Unsigned measures can be added only because the overlap has just been excluded. With q along
  // (1, 0) and r along (1, 1), s along (1, -1) gives 45 + 45 = 90, and s along (-1, -1) gives 45 +
  // 135 = 180.
  const double somme = MesurerAngle(z, r, "O", q) + MesurerAngle(z, s, "O", q);
  if (Egal(somme, complementaires ? 90 : 180)) return true;
  return RefuserCh09(c, complementaires ? "Les deux angles sont bien adjacents, mais pas complémentaires."
                                        : "Les deux angles sont bien adjacents, mais pas supplémentaires.");
}
void ValiderExo356(TdonneesCommunes& c) { ValiderSi(c, TesterAdjacentsExo356(c)); }

const TexerciceChapitre lignes[] = {
    {353, 353, EnonceExo353, ValiderExo353, SolutionSomme},
    {354, 354, EnonceExo354, ValiderExo354, SolutionSomme},
    {355, 355, EnonceExo355, ValiderExo355, SolutionExo355},
    {356, 356, EnonceExo356, ValiderExo356},
};

}  // namespace

// The extern declaration in the included header gives this const object external linkage, without
// which the chapter's list could not refer to it.
const TgroupeExercices exercicesPairesAnglesCh09 = lignes;
