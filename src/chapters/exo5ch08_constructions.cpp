// Chapitre 8, « Du quadrilatère au parallélogramme » : les quatre façons
// d'obtenir un parallélogramme, construites avec des instruments imposés :
// côtés opposés parallèles (322), deux côtés parallèles et de même longueur
// (323), côtés opposés de même longueur sans croiser (324), diagonales de
// même milieu (325). L'élève glisse les points bleus.
#include <cmath>
#include <initializer_list>
#include <string>

#include "chapters/exo5ch08.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

// Sets up and checks four exercises in which the pupil drags points to obtain a parallelogram
// ABCD. An Enonce function builds the figure through PoserConstruction; the matching Valider
// function later reads the points back from c.zoneFigureEnonce, so the two must agree on the names
// given to objects. Exercises 322 to 324 compare D with a hidden point D0, while 325, where three
// points move, tests distances and angles and records the outcomes in z->drapeaux. The lignes
// table at the end ties the functions to exercise numbers.
struct Tpoint {
  const char* nom;
  double x, y, dx, dy;  // position et décalage de l'étiquette
};

// Une construction d'une question : les points donnés en noir, les points à
// placer en bleu, les instruments, l'énoncé, le titre et la page de cours.
struct Tconstruction {
  int outil1, outil2;  // outil2 à 0 : un seul instrument
  // These lists do not own their elements: the arrays behind them live until the end of the
  // PoserConstruction call that receives the braces, so a Tconstruction must not be kept for
  // later.
  std::initializer_list<Tpoint> donnes;
  std::initializer_list<Tpoint> libres;
  double largeur, hauteur;
  std::initializer_list<TligneTexte> enonce;
  const char* titre;
  int cours;
  const char* aimants;
};

// Returns the zone so that the caller can add hidden helpers once the named points exist; 325
// needs none and ignores the result.
Tzone* PoserConstruction(TdonneesCommunes& c, const Tconstruction& k) {
  c.nbQuestions = 1;
  PlacerFigureEnonce(c);
  c.reponseAcceptee = true;
  c.baremeQuestion = 3;
  if (k.outil2)
    ImposerDeuxOutils(c, k.outil1, k.outil2);
  else
    ImposerOutil(c, k.outil1);
  Tzone* z = c.zoneFigureEnonce;
  for (const Tpoint& p : k.donnes) AjouterPoint(z, p.nom, clNoir, p.x, p.y, p.dx, p.dy);
  for (const Tpoint& p : k.libres) {
    AjouterPointLibre(z, p.nom, couleurPointMobile, p.x, p.y);
    DeplacerEtiquette(z, p.nom, p.dx, p.dy);
  }
  EncadrerEnonce(c, k.largeur, k.hauteur);
  EcrireLignesEnonce(c, k.enonce);
  c.titreExercice = k.titre;
  c.coursARevoir = k.cours;
  DefinirAimants(z, k.aimants);
  return z;
}

// D0 = A + C - B, caché : le sommet qui fait de ABCD un parallélogramme.
void AjouterSommetAttendu(Tzone* z) {
  // After the new name come B, C and A: D0 is A moved by the vector from B to C. In 322, A (-3.5,
  // -3.5), B (0.5, -3) and C (3.5, 3.5) give D0 (-0.5, 3).
  AjouterQuatriemeSommet(z, "D0", "B", "C", "A", 0, 0, clNoir);
  CacherObjet(z, "D0");
}

// D sur le sommet attendu D0 : il s'y pose, le parallélogramme se dessine en bleu.
bool AccepterSommet(TdonneesCommunes& c, const char* succes) {
  Tzone* z = c.zoneFigureEnonce;
  // A miss returns before the figure or the verdict is touched, so a caller that gets false must
  // call Refuser itself.
  if (!PointsProches(z, "D", "D0")) return false;
  AccepterReponse(c);
  // D can be accepted while slightly off; moving it onto D0 makes the drawn ABCD an exact
  // parallelogram.
  PlacerSurPoint(z, "D", "D0");
  AjouterPolygone(z, "p1", "A B C D", clBleu);
  c.texteSolution = succes;
  return true;
}

void Refuser(TdonneesCommunes& c, const char* ligne) {
  AjouterLigneSolution(c, ligne);
  AfficherFaux(c);
}

constexpr const char* ligne2Sommet = "Placer le point D pour que le quadrilatère";
constexpr const char* ligne3Sommet = "ABCD soit un parallélogramme.";

// ---------------------------------------------------------------- 322 et 323

void EnonceExo322(TdonneesCommunes& c) {
  Tzone* z = PoserConstruction(
      c, {typeOutilRegle, typeOutilRegle, {{"A", -3.5, -3.5, -1.3, 0.1}, {"B", 0.5, -3, 0.3, 0.1}, {"C", 3.5, 3.5, 0.3, -1.2}},
          {{"D", -4, 3, -1.3, -1.2}}, 33, 4.5,
          {{2, ligne2Sommet}, {3, ligne3Sommet}, {4, "Les règles peuvent glisser ou pivoter."}},
          "Construire un parallélogramme en utilisant des parallèles", 1078, "A B C"});
  // Must follow PoserConstruction: D0 is built on A, B and C, which do not exist before it.
  AjouterSommetAttendu(z);
}

// No side is measured: with A, B and C fixed, D0 is the one place where both pairs of opposite
// sides are parallel.
void ValiderExo322(TdonneesCommunes& c) {
  if (!AccepterSommet(c, "ABCD a ses côtés opposés parallèles deux à deux, c'est donc un parallélogramme."))
    Refuser(c, "Les côtés opposés du parallélogramme ne sont pas bien parallèles.");
}

void EnonceExo323(TdonneesCommunes& c) {
  // The second tool is 0, so PoserConstruction takes the ImposerOutil branch. AB is horizontal and
  // 5 long, hence D0 is (-1.5, 3.5), 5 to the left of C.
  Tzone* z = PoserConstruction(
      c, {typeOutilRegleGraduee, 0, {{"A", -3.5, -3.5, -1.3, 0.1}, {"B", 1.5, -3.5, 0.3, 0.1}, {"C", 3.5, 3.5, 0.3, -1.2}},
          {{"D", -4, 3, -1.3, -1.2}}, 33, 4.5,
          {{2, ligne2Sommet}, {3, ligne3Sommet}, {4, "La règle peut glisser ou pivoter."}},
          "Construire un parallélogramme en utilisant une parallèle graduée", 1078, "A B C"});
  AjouterSommetAttendu(z);
}

void ValiderExo323(TdonneesCommunes& c) {
  if (!AccepterSommet(c, "ABCD a deux côtés opposés parallèles et de même longueur, c'est donc un parallélogramme."))
    Refuser(c, "Le parallélogramme doit avoir 2 côtés opposés parallèles et de même longueur.");
}

// ---------------------------------------------------------------- 324

void EnonceExo324(TdonneesCommunes& c) {
  Tzone* z = PoserConstruction(
      c, {typeOutilCompas, typeOutilCompas, {{"A", -2.5, 3.5, -0.5, -1.2}, {"B", -3.5, 0, -1.3, 0.1}, {"C", 2, 0, 0.3, 0.1}},
          {{"D", -4, 3, -1.3, -1.2}}, 33, 3.5, {{2, ligne2Sommet}, {3, ligne3Sommet}},
          "Construire le quatrième sommet d'un parallélogramme", 1082, "A B C"});
  AjouterSommetAttendu(z);
  // L'autre point commun des deux cercles : celui qui croise ABCD.
  AjouterDroite(z, "A", "C", clNoir, styleTraitPlein, 1);
  // Reflecting D0 in (AC) keeps its distances to A and C, so E0 also gives AD = BC and CD = BA.
  // Here D0 is (3, 3.5) and E0 about (-1.15, -1.83), where side DA cuts BC. The line (AC) has to
  // exist first.
  AjouterSymetriqueAxial(z, "E0", "(AC)", "D0", 0, 0, clNoir);
  CacherObjet(z, "(AC)");
  CacherObjet(z, "E0");
}

void ValiderExo324(TdonneesCommunes& c) {
  // Tested before D0: at E0 the lengths are right, so the general refusal below, which says they
  // are not, would mislead. The return keeps a second verdict from following.
  if (PointsProches(c.zoneFigureEnonce, "D", "E0"))
    return Refuser(c, "On a bien AD = BC et BA = CD, mais le quadrilatère ABCD est croisé.");
  if (!AccepterSommet(c, "ABCD est non croisé et a ses côtés opposés de même longueur, c'est donc un parallélogramme."))
    Refuser(c, "On devrait avoir AD = BC et BA = CD et ce n'est pas bien le cas.");
}

// ---------------------------------------------------------------- 325

void EnonceExo325(TdonneesCommunes& c) {
  PoserConstruction(c, {typeOutilRegleGraduee, typeOutilRapporteur, {{"O", 0, 0, -0.5, 0.1}, {"A", -3.5, 0, -1.3, -1.2}},
                        {{"B", 3, 0, 0.3, 0.1}, {"C", 3, 2, 0.3, -1.2}, {"D", -4, 3, -1.3, -1.2}}, 35, 4.8,
                        {{2, "Placer B, C et D pour que le quadrilatère"},
                         {3, "ABCD soit un parallélogramme de centre O"},
                         {4.3, "tel que : AC = 7 ; BD = 6 et $3AOB$1 = 124°."}},
                        "Construire un parallélogramme à partir de ses diagonales", 1083, "A B C D O"});
}

// O milieu de [XY] : à même distance de X et de Y, et XOY plat.
bool Milieu(const Tzone* z, const char* x, const char* y) {
  // Equal distances alone hold along the whole perpendicular bisector of [XY], and a flat angle
  // alone holds for O anywhere between X and Y; together they leave the midpoint.
  return std::abs(DistancePoints(z, "O", x) - DistancePoints(z, "O", y)) < 0.15 && MesurerAngle(z, x, "O", y) > 178.5;
}

void ValiderExo325(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // The four tests are independent, so several faults can be reported at once. AC = 7 has no test
  // of its own: OA is fixed at 3.5, so a true flag 1 puts OC between 3.35 and 3.65.
  z->drapeaux[1] = Milieu(z, "A", "C");
  z->drapeaux[2] = Milieu(z, "B", "D");
  z->drapeaux[3] = std::abs(MesurerAngle(z, "A", "O", "B") - 124) < 1.5;
  // Half of BD = 6; OD follows from flag 2, which holds it within 0.15 of OB.
  z->drapeaux[4] = std::abs(DistancePoints(z, "O", "B") - 3) < 0.15;
  static constexpr const char* lignes[] = {"On doit avoir O milieu de [AC].", "On doit avoir O milieu de [BD].",
                                           "L'angle $3AOB$1 doit mesurer 124°.", "On doit avoir OB = 3."};
  bool juste = true;
  for (int k = 1; k <= 4; ++k)
    if (!z->drapeaux[k]) {
      juste = false;
      // Flags start at 1 and messages at 0, hence k - 1: flag 3 picks the 124° line.
      AjouterLigneSolution(c, lignes[k - 1]);
    }
  if (!juste) return AfficherFaux(c);
  AccepterReponse(c);
  AjouterPolygone(z, "p1", "A B C D", clBleu);
  c.texteSolution = "Les diagonales ont le même milieu et les dimensions sont respectées.";
}

const TexerciceChapitre lignes[] = {
    {322, 322, EnonceExo322, ValiderExo322},
    {323, 323, EnonceExo323, ValiderExo323},
    {324, 324, EnonceExo324, ValiderExo324},
    {325, 325, EnonceExo325, ValiderExo325},
};

}  // namespace

// The extern declaration in exo5ch08.h gives this const external linkage; without it the name
// would stay private to this file and the list in exo5ch08.cpp could not reach it.
const TgroupeExercices exercicesConstructionsCh08 = lignes;
