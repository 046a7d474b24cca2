// Chapitre 9, « Revoir les acquis » : nommer un angle sur la grille de points
// lettrés, en dessiner un de nom donné, lire un angle au rapporteur (seul,
// puis dans un triangle), reproduire un angle au gabarit et tracer un angle de
// mesure donnée.
#include <cmath>
#include <string>
#include <tuple>

#include "chapters/ch09/exo5ch09.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "exercise_engine/verifications.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/textes.h"
#include "page_engine/zone.h"

namespace {

// Builds the angle exercises 346 to 351 and hands them over as a table of functions. A statement
// function places the figure, then picks or draws the target and leaves it in TdonneesCommunes or
// its zone (textesAttendus, valeursAttendues, valeurs, messageErreur). Where the row has a
// validating function, it judges the answer from that shared state: 346 goes through the default
// check, the others end in AccepterReponse or a RefuserCh09 message. Exercises 348 and 349 list no
// validator and set expected values with a tolerance instead.
constexpr const char* lettresGrille = "ABCDEFGHIJKLMNOPQRSTUVWXY";

// Une mesure lue ou construite : 1,5 degré d'écart au plus, exclu.
constexpr double ecartAngleCh09 = 1.5;

// L'angle tiré de 348 et 351 : aigu de 20 à 84 degrés en question 1, obtus de
// 96 à 160 en question 2, pair.
int AngleTire(const TdonneesCommunes& c) {
  const int a = Hasard(33);
  // With a from 0 to 32, question 1 gives 20 + 2 × 32 = 84 at most and later ones 160 - 2 × 32 =
  // 96 at least, so a right angle never comes up.
  return c.question <= 1 ? 20 + 2 * a : 160 - 2 * a;
}

// Le rapporteur imposé, sans ligne de visée.
void RapporteurSansVisee(TdonneesCommunes& c) {
  ImposerOutil(c, typeOutilRapporteur);
  // The callers place the figure before coming here; with a null zone this setting would be
  // skipped silently.
  if (c.zoneFigureEnonce) c.zoneFigureEnonce->outils[1].viseeVisible = false;
}

// ---------------------------------------------------------------- 346

struct TangleExo346 {
  const char* sommet;
  // Letters lying on one side of the angle, at least one, since the first is used to draw the
  // half-line and to write the solution.
  const char* cote1;
  const char* cote2;
};
const TangleExo346 anglesExo346[] = {{"B", "J", "W"}, {"A", "HO", "FKPU"}, {"S", "C", "RQP"}};

// Le nom attendu (sommet, points d'un côté ; points de l'autre), l'angle en
// vert et le nom que montrera la solution.
void PreparerAngleExo346(TdonneesCommunes& c, const TangleExo346& a) {
  Tzone* z = c.zoneFigureEnonce;
  const std::string sommet = a.sommet, p1(1, a.cote1[0]), p2(1, a.cote2[0]);
  // For the row A, HO, FKPU the expected text is "AHO;FKPU", the half-lines are [AH) and [AF), and
  // the solution proposes HAF.
  c.textesAttendus[1] = sommet + a.cote1 + ";" + a.cote2;
  AjouterDemiDroite(z, sommet, p1, couleurAngleVertCh09, styleTraitPlein, 2);
  AjouterDemiDroite(z, sommet, p2, couleurAngleVertCh09, styleTraitPlein, 2);
  c.texteSolution = "L'angle peut être nommé $3" + p1 + sommet + p2 + "$1.";
}

void EnonceExo346(TdonneesCommunes& c) {
  DefinirExercice(c, "Nommer un angle", 3, 1);
  PlacerFigureEnonce(c);
  AjouterGrillePoints(c.zoneFigureEnonce);
  c.pointsConnus = lettresGrille;
  UnChampReponse(c, typeReponseNomAngle);
  EncadrerEnonce(c, 30, 3.5);
  EcrireLignesEnonce(c, {{2, "Donner un nom possible pour l'angle"},
                         {3, "dessiné en vert."},
                         {10, "Il n'est pas possible ici de placer le chapeau sur le nom de l'angle."}});
  PreparerAngleExo346(c, LigneDeTable(anglesExo346, c.question));
}

// La vérification par défaut ; juste, la solution redit le nom de l'élève.
void ValiderExo346(TdonneesCommunes& c) {
  // Must run first, as it sets the resultatQuestion tested below. On a wrong answer, texteSolution
  // keeps the name prepared with the statement.
  VerifierQuestionParDefaut(c);
  if (c.resultatQuestion == resultatJuste)
    c.texteSolution = "L'angle peut être nommé $3" + SansEspaces(c.reponsesSaisies[1]) + "$1.";
}

// ---------------------------------------------------------------- 347

// Un point de la grille lettrée, par sa lettre.
std::string Lettre(char l) { return std::string(1, l); }

void EnonceExo347(TdonneesCommunes& c) {
  DefinirExercice(c, "Placer un angle de nom donné", 2, 1);
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  AjouterGrillePoints(z);
  c.pointsConnus = lettresGrille;
  // Hors des points de la grille au départ (coordonnées impaires).
  for (const auto& [nom, x, y] : {std::tuple{"s", -3.0, 3.0}, {"t", -3.0, 1.0}, {"u", -1.0, 3.0}}) {
    // Whole steps from -4 to 4 let the points reach the lettered ones, but also stop between them.
    // The labels are emptied so that s, t and u stay internal names.
    AjouterPointGrille(z, nom, couleurPointMobileCh09, x, y, -4, 4, 1, -4, 4, 1, 0, 0);
    ChangerEtiquette(z, nom, "");
  }
  AjouterDemiDroite(z, "s", "t", couleurAngleVertCh09, styleTraitPlein, 2);
  AjouterDemiDroite(z, "s", "u", couleurAngleVertCh09, styleTraitPlein, 2);

  // Trois lettres non alignées (deux égales le sont) ; le sommet au milieu du nom.
  std::string d1, d2, d3;
  // The lettered points must already be in the zone, since PointsAlignes looks them up by name.
  // Hasard(25) covers the 25 letters of lettresGrille. Drawing d1 = B, d2 = J, d3 = W gives the
  // name JBW, with vertex B.
  do {
    d1 = Lettre(char('A' + Hasard(25)));
    d2 = Lettre(char('A' + Hasard(25)));
    d3 = Lettre(char('A' + Hasard(25)));
  } while (PointsAlignes(z, d1, d2, d3));
  const std::string nom = d2 + d1 + d3;
  // Carries the drawn name over to ValiderExo347, which takes the vertex from its middle letter.
  c.messageErreur = nom;

  EncadrerEnonce(c, 24, 4);
  EcrireRemarqueHasard(c, 9);
  EcrireLignesEnonce(c, {{2, "En déplaçant les points bleus,"}, {3.5, "dessiner en vert l'angle $3" + nom + "$1."}});
  c.texteSolution = "L'angle $3" + nom + "$1 a bien été dessiné.";
}

// Les côtés se lisent comme des droites : une lettre au-delà du sommet passe,
// et les deux lettres peuvent être sur le même côté.
void ValiderExo347(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  const std::string nom = c.messageErreur;
  // RefuserCh09 returns a value; void(...) drops it, so the refusal and the exit fit in one
  // statement.
  if (nom.size() != 3) return void(RefuserCh09(c, "Le sommet de l'angle vert est mal placé."));
  // Has to come before the alignment tests: if t or u sat on the vertex, two of the three points
  // would coincide and any letter would count as aligned.
  if (PointsConfondus(z, "s", "t") || PointsConfondus(z, "s", "u"))
    return void(RefuserCh09(c, "L'angle vert n'est pas défini."));
  const std::string sommet = Lettre(nom[1]);
  if (!PointsConfondus(z, "s", sommet)) return void(RefuserCh09(c, "Le sommet de l'angle vert est mal placé."));
  for (const char l : {nom[0], nom[2]})
    if (!PointsAlignes(z, Lettre(l), sommet, "t") && !PointsAlignes(z, Lettre(l), sommet, "u"))
      return void(RefuserCh09(c, "Aucun des côtés de l'angle ne passe par le point " + Lettre(l) + "."));
  AccepterReponse(c);
}

// ---------------------------------------------------------------- 348

void EnonceExo348(TdonneesCommunes& c) {
  DefinirExercice(c, "Mesurer un angle", 2, 2);
  EcrireRemarqueHasard(c, 9);
  UnChampReponse(c, typeReponseAngle);
  PlacerFigureEnonce(c);
  RapporteurSansVisee(c);
  Tzone* z = c.zoneFigureEnonce;
  z->outils[1].rayon = 4.0;
  EncadrerEnonce(c, 32.5, 2.5);
  EcrireEnonce(c, "Lire la mesure de l'angle dessiné en bleu.", 2);

  AjouterPoint(z, "O", couleurPointMobileCh09, 0, 0, 0, 0);
  ChangerEtiquette(z, "O", "");
  AjouterPoint(z, "A0", clNoir, 0, 4, 0, 0);
  CacherObjet(z, "A0");
  // Turns the first side by an even angle from 0 to 358 degrees, so the figure's orientation
  // changes from one draw to the next without affecting the measure.
  AjouterRotation(z, "A1", "O", "A0", 2 * Hasard(180), 0, 0, clNoir);
  CacherObjet(z, "A1");
  // AngleTire draws afresh at each call. It is called once and the stored value then serves the
  // figure, the expected answer and the solution text.
  z->valeurs[1] = AngleTire(c);
  c.valeursAttendues[1] = z->valeurs[1];
  AjouterRotation(z, "A2", "O", "A1", z->valeurs[1], 0, 0, clNoir);
  CacherObjet(z, "A2");
  AjouterDemiDroite(z, "O", "A1", couleurPointMobileCh09, styleTraitPlein, 1);
  AjouterDemiDroite(z, "O", "A2", couleurPointMobileCh09, styleTraitPlein, 1);

  c.reponses[1].precision = ecartAngleCh09;
  c.texteSolution = "L'angle mesure " + ReelEnTexte(z->valeurs[1]) + "°.";
  DefinirAimants(z, "O");
  c.reponseAcceptee = true;
}

// ---------------------------------------------------------------- 349

struct TtriangleExo349 {
  double xB, yB, xC, yC;
  // Angles at B and C in degrees. Their sum must stay under 180 for the two sides to meet at A: 56
  // + 48 leaves 76, and 122 + 40 leaves 18.
  int abc, acb;
};
const TtriangleExo349 trianglesExo349[] = {{-3.7, -3.7, 3.7, -3.7, 56, 48}, {0, -3.7, 3.7, -3.7, 122, 40}};

void EnonceExo349(TdonneesCommunes& c) {
  DefinirExercice(c, "Mesurer des angles sur une figure", 2, 2);
  DefinirChamps(c, 2, typeReponseAngle);
  c.reponses[1].precision = ecartAngleCh09;
  c.reponses[2].precision = ecartAngleCh09;
  c.reponseAcceptee = true;
  PlacerFigureEnonce(c);
  RapporteurSansVisee(c);
  EncadrerEnonce(c, 27.5, 4);
  EcrireLignesEnonce(c, {{2, "a. Lire la mesure de l'angle $3ABC$1."}, {3.5, "b. Lire la mesure de l'angle $3ACB$1."}});

  Tzone* z = c.zoneFigureEnonce;
  const TtriangleExo349& t = LigneDeTable(trianglesExo349, c.question);
  AjouterPoint(z, "B", clNoir, t.xB, t.yB, -0.9, 0.2);
  AjouterPoint(z, "C", clNoir, t.xC, t.yC, 0.3, 0.2);
  z->valeurs[1] = t.abc;
  z->valeurs[2] = t.acb;
  AjouterRotation(z, "A1", "B", "C", t.abc, 0, 0, clNoir);
  // The opposite sign puts this side on the same side of (BC) as the one from B; with equal signs
  // the intersection would no longer give these angles.
  AjouterRotation(z, "A2", "C", "B", -t.acb, 0, 0, clNoir);
  AjouterDroite(z, "B", "A1", clNoir, styleTraitPlein, 1);
  AjouterDroite(z, "C", "A2", clNoir, styleTraitPlein, 1);
  // The two lines only serve to construct A. Once hidden, they leave just the triangle in view.
  CacherObjets(z, {"A1", "A2", "(BA1)", "(CA2)"});
  AjouterIntersection(z, "A", "(BA1)", "(CA2)", -0.2, -1.1, clNoir);
  AjouterPolygone(z, "t1", "A B C", clNoir);

  // Field 1 is question a (ABC) and field 2 is question b (ACB), in the same order as the
  // statement and the solution.
  c.valeursAttendues[1] = z->valeurs[1];
  c.valeursAttendues[2] = z->valeurs[2];
  DefinirAimants(z, "A B C");
  c.texteSolution = "a. $3ABC$1 = " + TexteValeur(z, 1) + "°.    b. $3ACB$1 = " + TexteValeur(z, 2) + "°.";
}

// ---------------------------------------------------------------- 350

void EnonceExo350(TdonneesCommunes& c) {
  DefinirExercice(c, "Reproduire un angle avec un gabarit", 1, 3);
  PlacerFigureEnonce(c);
  ImposerOutil(c, typeOutilGabarit);
  c.reponseAcceptee = true;
  EncadrerEnonce(c, 30, 4);
  EcrireLignesEnonce(c, {{2, "A l'aide du $LPoutils;gabarit;, placer le point R"},
                         {3.5, "de façon à avoir : $3BLE$1 = $3RIZ$1."}});
  Tzone* z = c.zoneFigureEnonce;
  AjouterPoint(z, "B", clNoir, -4, 4, 0.35, -0.4);
  AjouterPoint(z, "L", clNoir, -3.5, -3.5, -0.8, -0.4);
  AjouterPoint(z, "E", clNoir, 0, 3, 0.35, -0.4);
  AjouterPoint(z, "I", clNoir, -3, -3.5, -0.1, -1.0);
  AjouterPoint(z, "Z", clNoir, 4, -3.5, -0.1, -1.0);
  DefinirAimants(z, "B L E I Z");
  // R starts well off the goal: BLE is about 32.1° while RIZ is about 14.0°.
  AjouterPointLibre(z, "R", couleurPointMobileCh09, 3, -2);
  c.texteSolution = "Les deux angles ont bien à peu près la même mesure.";
}

void ValiderExo350(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  if (std::fabs(MesurerAngle(z, "B", "L", "E") - MesurerAngle(z, "R", "I", "Z")) >= ecartAngleCh09)
    return void(RefuserCh09(c, "L'écart entre les deux mesures d'angle est supérieur à 1,5°."));
  AccepterReponse(c);
}

// ---------------------------------------------------------------- 351

void EnonceExo351(TdonneesCommunes& c) {
  DefinirExercice(c, "Tracer un angle de mesure donnée", 2, 3);
  EcrireRemarqueHasard(c, 9);
  PlacerFigureEnonce(c);
  RapporteurSansVisee(c);
  c.reponseAcceptee = true;
  Tzone* z = c.zoneFigureEnonce;
  // Kept in the zone because ValiderExo351 compares the pupil's angle with it; TexteValeur also
  // reads it just below, so the assignment must come first.
  z->valeurs[1] = AngleTire(c);
  const std::string mesure = TexteValeur(z, 1);
  EncadrerEnonce(c, 30.5, 4);
  EcrireLignesEnonce(c, {{2, "A l'aide du $LPoutils;rapporteur;, placer A, B et"},
                         {3.5, "C de façon à avoir : $3ABC$1 = " + mesure + "°."}});
  for (const auto& [nom, x, y] : {std::tuple{"A", -3.0, -2.0}, {"B", 0.0, -3.0}, {"C", 3.0, -2.0}})
    AjouterPointLibre(z, nom, couleurPointMobileCh09, x, y);
  AjouterDemiDroite(z, "B", "A", couleurAngleVertCh09, styleTraitPlein, 1);
  AjouterDemiDroite(z, "B", "C", couleurAngleVertCh09, styleTraitPlein, 1);
  c.texteSolution = "On a bien $3ABC$1 $= " + mesure + "°.";
  DefinirAimants(z, "A B C");
}

void ValiderExo351(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // For a drawn angle of 42°, 43.4° is accepted and 43.6° refused. The positions of A, B and C are
  // free, as only the angle at B is measured.
  if (std::fabs(MesurerAngle(z, "A", "B", "C") - z->valeurs[1]) >= ecartAngleCh09)
    return void(RefuserCh09(c, "L'erreur est supérieure à 1,5°."));
  AccepterReponse(c);
}

const TexerciceChapitre lignes[] = {
    {346, 346, EnonceExo346, ValiderExo346},
    {347, 347, EnonceExo347, ValiderExo347},
    {348, 348, EnonceExo348},
    {349, 349, EnonceExo349},
    {350, 350, EnonceExo350, ValiderExo350},
    {351, 351, EnonceExo351, ValiderExo351},
};

}  // namespace

const TgroupeExercices exercicesAcquisCh09 = lignes;
