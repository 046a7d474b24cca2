// Chapitre 7 : les mécanismes de l'approche expérimentale, communs à la
// symétrie axiale et à la symétrie centrale. Ce qui change d'une symétrie à
// l'autre : l'axe, une droite de deux points, ou le centre, un point seul.
#include "chapters/ch07/approche.h"

#include <string>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// The code below tells only two cases apart: whatever is not axiale is handled as a central
// symmetry.
bool Axiale(TsymetrieCh07 s) { return s == TsymetrieCh07::axiale; }

// The names match the vertex lists of the polygons, written out as "A B C D E F". Images take the
// same name plus a digit, so adding a vertex means changing those lists too.
constexpr std::initializer_list<const char*> sommets = {"A", "B", "C", "D", "E", "F"};

// L'image de point, nommée nom, par l'axe ou le centre support.
void AjouterImage(Tzone* z, TsymetrieCh07 s, const std::string& nom, const std::string& support,
                  const std::string& point, double dx, double dy) {
  if (Axiale(s))
    AjouterSymetriqueAxial(z, nom, support, point, dx, dy, clNoir);
  else
    AjouterSymetriqueCentral(z, nom, support, point, dx, dy, clNoir);
}

// Le sommet rouge fixe de ce nom ; nullptr pour une image de sommet vert.
const TpointCh07* RougeFixe(const TquestionOuiNonCh07& q, const std::string& nom) {
  // Entries without a name are unused cells. The null test comes first because comparing a
  // std::string with a null pointer is undefined. The result points into q and is valid only as
  // long as q is.
  for (const TpointCh07& p : q.rougesFixes)
    if (p.nom && nom == p.nom) return &p;
  return nullptr;
}

const TquestionOuiNonCh07& QuestionOuiNon(const TdonneesCommunes& c, const TouiNonCh07& e) {
  // The statement and the solution both go through here, so they work on the same question. The
  // reference leads into e.questions, without a copy.
  return e.questions[RangQuestion(c, int(e.questions.size()))];
}

// L'axe ou le centre bleu de l'élève sur le vrai.
bool SupportPlace(const Tzone* z, TsymetrieCh07 s) {
  // a1 and a2 are the pupil's blue points, a3 and a4 those of the true axis. Two coincident points
  // define no line, so that case is ruled out before the lines are compared. For a centre, only a1
  // and a3 count.
  if (Axiale(s)) return !PointsConfondus(z, "a1", "a2") && MemeDroiteCh07(z, "a1", "a2", "a3", "a4");
  return PointsConfondus(z, "a3", "a1");
}

// Les deux lignes d'explication d'un « Oui » refusé : l'axe bleu absent, ou
// l'image hachurée de la verte, qui ne couvre pas la rouge.
void ExpliquerSupportBleu(TdonneesCommunes& c, const TouiNonCh07& e) {
  Tzone* z = c.zoneFigureEnonce;
  // Without a blue axis there is no image to show, so this case leaves before the hatched figure
  // is revealed. Both cases leave their two lines in texteSolution and messageErreur, which
  // ValiderOuiNonCh07 then displays.
  if (Axiale(e.symetrie) && PointsConfondus(z, "a1", "a2")) {
    c.texteSolution = "La droite bleue n'existe pas actuellement.";
    c.messageErreur = "Vous devez la placer comme axe de symétrie.";
    return;
  }
  c.texteSolution = e.hachuree[0];
  c.messageErreur = e.hachuree[1];
  MontrerObjets(z, {"fond2", "f2"});
}

}  // namespace

// ---------------------------------------------------------------- la figure sur le quadrillage

void EnonceQuadrillageCh07(TdonneesCommunes& c, const TquadrillageCh07& e) {
  PoserExerciceCh07(c, e.exercice);
  // Le réseau est tracé par la figure elle-même : pas de fond quadrillé.
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  if (z) {
    // The null test protects only this direct access to the zone's fields; the scale is reduced
    // before the bounds are computed again.
    z->echelle /= 1.5;
    CalculerBornes(z);
  }
  constexpr TpointCh07 caches[] = {{"q0", -10, -10}, {"q1", -10, -9}, {"q2", -9, -10}, {"A", -6, -2},
                                   {"B", -6, 1},     {"C", -5, 2},    {"D", -4, -2},   {"E", -2, -1},
                                   {"F", -4, -3}};
  AjouterPointsCachesCh07(z, caches);
  constexpr TpointCh07 bleus[] = {{"A1", 1, -1}, {"B1", 2, -2}, {"C1", 3, -1},
                                  {"D1", 3, -4}, {"E1", 2, -3}, {"F1", 1, -4}};
  for (const TpointCh07& p : bleus) AjouterPointBleuCh07(z, p.nom, p.x, p.y, 7);
  // Each figure exists twice on the same vertices: p00 and p10 carry the fill, p01 and p11 the
  // outline. Moving a blue point therefore changes both p10 and p11.
  AjouterPolygone(z, "p00", "A B C D E F", couleurJaunePale);
  ChangerRemplissage(z, "p00", remplissagePlein);
  AjouterPolygone(z, "p10", "A1 B1 C1 D1 E1 F1", clAqua);
  ChangerRemplissage(z, "p10", remplissagePlein);
  // The grid starts from q0 at (-10, -10), and q1 and q2 are one unit away from it: twenty steps
  // lead to 10 in both directions.
  AjouterReseau(z, "q3", "q0", "q1", "q2", 20, 20, couleurGrisClair);
  if (Axiale(e.symetrie)) {
    // L'axe : y = x, puis y = -x.
    const TpointCh07 axe[] = {{"O", 0, 0}, {"I", 1, RangQuestion(c, 2) == 1 ? -1.0 : 1.0}};
    AjouterPointsCachesCh07(z, axe);
    AjouterDroite(z, "O", "I", couleurRevelee, styleTraitPlein, 1);
  } else {
    AjouterPoint(z, "O", couleurRevelee, 0, 0, 0, 0);
  }
  // Builds A2 to F2, the exact images of the yellow figure. A (-6, -2) goes to (-2, -6) by y = x,
  // to (2, 6) by y = -x and to (6, 2) by the centre O.
  AjouterImagesCacheesCh07(z, e.symetrie, Axiale(e.symetrie) ? "(OI)" : "O", sommets, "2");
  AjouterPolygone(z, "p2", "A2 B2 C2 D2 E2 F2", clNoir);
  // p2 is the expected answer: hidden here, it is still used by ValiderQuadrillageCh07, so it must
  // keep its name.
  CacherObjet(z, "p2");
  AjouterPolygone(z, "p01", "A B C D E F", clNoir);
  AjouterPolygone(z, "p11", "A1 B1 C1 D1 E1 F1", couleurPointMobile);

  const TligneBalisee enonce[] = {{2, " En déplaçant les points bleus, tracer"},
                                  {3, "la figure bleue symétrique de la figure"},
                                  {4, e.derniereLigne}};
  EcrireEnonceCh07(c, 30.5, 4.5, enonce);
  c.texteSolution = e.juste;
}

void ValiderQuadrillageCh07(TdonneesCommunes& c, const TquadrillageCh07& e) {
  // Compares whole polygons, the hidden one with the one the pupil has moved, and not the blue
  // points one by one.
  if (MemePolygone(c.zoneFigureEnonce, "p2", "p10")) return AccepterReponse(c);
  RefuserReponseCh07(c, {{2.5, e.refus[0]}, {4, e.refus[1]}, {5.5, e.refus[2]}});
}

// ---------------------------------------------------------------- symétriques ou non

void EnonceOuiNonCh07(TdonneesCommunes& c, const TouiNonCh07& e) {
  const TquestionOuiNonCh07& q = QuestionOuiNon(c, e);
  const bool axiale = Axiale(e.symetrie);
  PoserExerciceCh07(c, e.exercice);
  // The expected box is recorded with the question; validation reads it back from
  // c.casesAttendues.
  PoserCasesOuiNonCh07(c, q.caseAttendue);
  EcrireEnonceCh07(c, 38, 5.5, e.enonce);

  PlacerQuadrillageSansAxes(c, 3);
  Tzone* z = c.zoneFigureEnonce;
  AjouterPointBleuCh07(z, "a1", -12, -14, 14);
  // A centre needs one blue point, an axis two.
  if (axiale) AjouterPointBleuCh07(z, "a2", -5, -14, 14);
  for (const TpointCh07& p : q.verte) AjouterPetitPoint(z, p.nom, clNoir, p.x, p.y, 0, 0);
  // An axis fills two support points and a centre only one; the cell without a name is skipped
  // here and again when the points are hidden.
  for (const TpointCh07& p : q.support)
    if (p.nom) AjouterPetitPoint(z, p.nom, clNoir, p.x, p.y, 0, 0);
  if (axiale) AjouterDroite(z, "a3", "a4", clNoir, styleTraitPlein, 1);
  const std::string support = axiale ? "(a3a4)" : "a3";
  for (const TpointCh07& p : q.verte) {
    const std::string image = std::string(p.nom) + "1";
    // Each red vertex has one of three origins, in this order of priority: a fixed position given
    // by the data, a quarter turn about a3, or the true image by the black support. One fixed
    // vertex is thus enough to make the red figure differ from the image. In each case it is named
    // after the green vertex plus 1, the name fond1 expects.
    if (const TpointCh07* r = RougeFixe(q, image))
      AjouterPetitPoint(z, r->nom, clNoir, r->x, r->y, 0, 0);
    else if (q.quartDeTour)
      AjouterRotation(z, image, "a3", p.nom, 90, 0, 0, clNoir);
    else
      AjouterImage(z, e.symetrie, image, support, p.nom, 0, 0);
    // Hidden only once the image is built from it; the polygons below still use both points by
    // name.
    CacherObjet(z, p.nom);
    CacherObjet(z, image);
  }
  for (const TpointCh07& p : q.support)
    if (p.nom) CacherObjet(z, p.nom);
  if (axiale) CacherObjet(z, support);
  AjouterPolygonePleinCh07(z, "fond", "f", "A B C D E F A", couleurFigureDonnee, remplissagePlein);
  AjouterPolygonePleinCh07(z, "fond1", "f1", "A1 B1 C1 D1 E1 F1 A1", clRouge, remplissagePlein);
  if (axiale) AjouterDroite(z, "a1", "a2", couleurPointMobile, styleTraitPlein, 1);
  // These images depend on the pupil's blue support, not on the black one, so they show where the
  // green figure would really land with the pupil's choice.
  AjouterImagesCacheesCh07(z, e.symetrie, axiale ? "(a1a2)" : "a1", sommets, "2");
  // L'image hachurée de la verte par l'axe ou le centre de l'élève : une erreur la montre.
  AjouterPolygonePleinCh07(z, "fond2", "f2", "A2 B2 C2 D2 E2 F2 A2", clNoir, remplissageHachuresMontantes);
  CacherObjets(z, {"fond2", "f2"});

  c.texteSolution.clear();
  c.messageErreur.clear();
}

// "Oui" is accepted only if it is expected and the blue support is well placed; "Non" is accepted
// as soon as it is expected, whatever the figure. A "Oui" refused for either reason is explained
// by the blue support, a refused "Non" by nonRefuse.
void ValiderOuiNonCh07(TdonneesCommunes& c, const TouiNonCh07& e) {
  c.texteSolution.clear();
  c.messageErreur.clear();
  // With no box ticked, the function leaves before any judgement, through NePasCompterCh07.
  if (c.casesChoisies.Vide()) return NePasCompterCh07(c, "Vous devez sélectionner l'une des cases \"Oui\" ou \"Non\".");
  const bool oui = c.casesChoisies.Contient(caseOuiCh07);
  const bool attenduOui = c.casesAttendues.Contient(caseOuiCh07);
  if (oui && attenduOui && SupportPlace(c.zoneFigureEnonce, e.symetrie)) return AccepterReponse(c);
  if (!oui && !attenduOui) return AccepterReponse(c);
  if (oui)
    ExpliquerSupportBleu(c, e);
  else
    c.texteSolution = e.nonRefuse;
  // After a refused "Non", messageErreur is still empty, because it was cleared on entry;
  // otherwise ExpliquerSupportBleu has filled both lines.
  RefuserReponseCh07(c, {{2.5, c.texteSolution}, {3.5, c.messageErreur}});
}

void SolutionOuiNonCh07(TdonneesCommunes& c, const TouiNonCh07& e) {
  // The choice depends on the question's expected box, not on the one the pupil ticked.
  EcrireSolution(c, QuestionOuiNon(c, e).caseAttendue == caseNonCh07 ? e.solutionNon : e.solutionOui,
                 premiereLigneSolution);
}

// Undoes what ExpliquerSupportBleu showed, so that the new attempt starts without the hatched
// figure.
void ReessayerOuiNonCh07(TdonneesCommunes& c) { CacherObjets(c.zoneFigureEnonce, {"fond2", "f2"}); }

// ---------------------------------------------------------------- propriétés conservées

void EnonceProprietesCh07(TdonneesCommunes& c, const TproprietesCh07& e) {
  PoserExerciceCh07(c, e.exercice);
  DefinirNombreReponses(c, 3);
  EtiqueterReponsesABC(c);
  c.typesReponses[1] = typeReponseDecimal;
  c.typesReponses[2] = typeReponseDecimal;
  c.typesReponses[3] = typeReponseAngle;
  // Axial and central symmetries both keep lengths and angles, so the same three values serve
  // whichever symmetry e gives. Fields are numbered from 1, two decimals and then an angle.
  c.valeursAttendues[1] = 4.1;
  c.valeursAttendues[2] = 4;
  c.valeursAttendues[3] = 56;
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  AjouterTriangleMesureCh07(z);
  // L'axe (d) : y = x - 3 ; ou le centre O.
  const bool axiale = Axiale(e.symetrie);
  if (axiale) {
    constexpr TpointCh07 v1[] = {{"V1", 5, 2}};
    // V1 and V2 satisfy y = x - 3: 5 - 3 = 2 and 1 - 3 = -2. V1 stays hidden, while V2 carries the
    // label (d) of the line.
    AjouterPointsCachesCh07(z, v1);
    AjouterPetitPoint(z, "V2", couleurRevelee, 1, -2, 0.2, 0.2);
    ChangerEtiquette(z, "V2", "(d)");
    AjouterDroite(z, "V1", "V2", couleurRevelee, styleTraitPlein, 1);
  } else {
    AjouterPoint(z, "O", couleurRevelee, 1, -1, 0.2, 0.1);
  }
  // F sort de la vue : le triangle DEF n'est qu'en partie visible.
  const std::string support = axiale ? "(V1V2)" : "O";
  // The letters do not follow the usual order: A gives F, B gives D and C gives E. Side DE is
  // therefore the image of BC, and the angle at F that of A.
  AjouterImage(z, e.symetrie, "F", support, "A", 0, 0);
  AjouterImage(z, e.symetrie, "D", support, "B", axiale ? -1.7 : 0.2, -0.5);
  AjouterImage(z, e.symetrie, "E", support, "C", axiale ? 0.2 : -1.2, axiale ? -1.3 : -0.8);
  ChangerEpaisseur(z, "D", 0);
  ChangerEpaisseur(z, "E", 0);
  AjouterPolygone(z, "p2", "D E F", clNoir);
  EcrireEnonceCh07(c, 45.5, 7.5, e.enonce);
  // Clears any text left from before; the explanations come from e.solution, written by
  // SolutionProprietesCh07.
  c.texteSolution.clear();
}

void SolutionProprietesCh07(TdonneesCommunes& c, const TproprietesCh07& e) {
  EcrireLignesBaliseesSolution(c, e.solution);
}
