// Chapitre 8, « Du quadrilatère au parallélogramme » : les quatre façons
// d'obtenir un parallélogramme, construites avec des instruments imposés :
// côtés opposés parallèles (322), deux côtés parallèles et de même longueur
// (323), côtés opposés de même longueur sans croiser (324), diagonales de
// même milieu (325). L'élève glisse les points bleus.
#include <initializer_list>
#include <string>

#include "chapters/ch08/exo5ch08.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

// D0 = A + C - B, caché : le sommet qui fait de ABCD un parallélogramme.
void AjouterSommetAttendu(Tzone* z) {
  // The first of the three points is the one subtracted. In 322, A (-3.5, -3.5), B (0.5, -3) and C
  // (3.5, 3.5) give D0 = (-0.5, 3). The points A, B and C must already be in the zone.
  AjouterQuatriemeSommet(z, "D0", "B", "C", "A", 0, 0, clNoir);
  CacherObjet(z, "D0");
}

// D sur le sommet attendu D0 : il s'y pose, le parallélogramme se dessine en bleu.
bool AccepterSommet(TdonneesCommunes& c, const char* succes) {
  Tzone* z = c.zoneFigureEnonce;
  // Nothing has been changed when this returns false, so the caller remains free to choose its own
  // refusal message.
  if (!PointsProches(z, "D", "D0")) return false;
  AccepterReponse(c);
  // D was only required to be near D0. Moving it exactly there makes the blue polygon a true
  // parallelogram.
  PlacerSurPoint(z, "D", "D0");
  AjouterPolygone(z, "p1", "A B C D", clBleu);
  c.texteSolution = succes;
  return true;
}

// These two lines are shared by 322, 323 and 324, so rewording them changes three statements.
constexpr const char* ligne2Sommet = "Placer le point D pour que le quadrilatère";
constexpr const char* ligne3Sommet = "ABCD soit un parallélogramme.";

// ---------------------------------------------------------------- 322 et 323

const TconstructionCh08 constructionExo322 = {
    .titre = "Construire un parallélogramme en utilisant des parallèles",
    .cours = 1078,
    .outil1 = typeOutilRegle,
    .outil2 = typeOutilRegle,
    .donnes = {{"A", -3.5, -3.5, -1.3, 0.1}, {"B", 0.5, -3, 0.3, 0.1}, {"C", 3.5, 3.5, 0.3, -1.2}},
    .aPlacer = {{"D", -4, 3, -1.3, -1.2}},
    .largeurCadre = 33,
    .hauteurCadre = 4.5,
    .enonce = {{2, ligne2Sommet}, {3, ligne3Sommet}, {4, "Les règles peuvent glisser ou pivoter."}},
    .aimants = "A B C",
};

// The order matters: D0 is built from A, B and C, which the first call places.
void EnonceExo322(TdonneesCommunes& c) {
  PoserConstructionCh08(c, constructionExo322);
  AjouterSommetAttendu(c.zoneFigureEnonce);
}

// Only the final position of D is checked, not the way the instruments were used. Exercise 323
// makes the same test and differs here by its messages.
void ValiderExo322(TdonneesCommunes& c) {
  if (!AccepterSommet(c, "ABCD a ses côtés opposés parallèles deux à deux, c'est donc un parallélogramme."))
    RefuserCh08(c, {"Les côtés opposés du parallélogramme ne sont pas bien parallèles."});
}

// A single tool is named, and outil2 keeps its default value. [AB] is horizontal and 5 long, so
// the expected vertex is (-1.5, 3.5), at 5 to the left of C.
const TconstructionCh08 constructionExo323 = {
    .titre = "Construire un parallélogramme en utilisant une parallèle graduée",
    .cours = 1078,
    .outil1 = typeOutilRegleGraduee,
    .donnes = {{"A", -3.5, -3.5, -1.3, 0.1}, {"B", 1.5, -3.5, 0.3, 0.1}, {"C", 3.5, 3.5, 0.3, -1.2}},
    .aPlacer = {{"D", -4, 3, -1.3, -1.2}},
    .largeurCadre = 33,
    .hauteurCadre = 4.5,
    .enonce = {{2, ligne2Sommet}, {3, ligne3Sommet}, {4, "La règle peut glisser ou pivoter."}},
    .aimants = "A B C",
};

// As in 322, the hidden vertex is added once the given points exist.
void EnonceExo323(TdonneesCommunes& c) {
  PoserConstructionCh08(c, constructionExo323);
  AjouterSommetAttendu(c.zoneFigureEnonce);
}

void ValiderExo323(TdonneesCommunes& c) {
  if (!AccepterSommet(c, "ABCD a deux côtés opposés parallèles et de même longueur, c'est donc un parallélogramme."))
    RefuserCh08(c, {"Le parallélogramme doit avoir 2 côtés opposés parallèles et de même longueur."});
}

// ---------------------------------------------------------------- 324

const TconstructionCh08 constructionExo324 = {
    .titre = "Construire le quatrième sommet d'un parallélogramme",
    .cours = 1082,
    .outil1 = typeOutilCompas,
    .outil2 = typeOutilCompas,
    .donnes = {{"A", -2.5, 3.5, -0.5, -1.2}, {"B", -3.5, 0, -1.3, 0.1}, {"C", 2, 0, 0.3, 0.1}},
    .aPlacer = {{"D", -4, 3, -1.3, -1.2}},
    .largeurCadre = 33,
    .hauteurCadre = 3.5,
    .enonce = {{2, ligne2Sommet}, {3, ligne3Sommet}},
    .aimants = "A B C",
};

void EnonceExo324(TdonneesCommunes& c) {
  PoserConstructionCh08(c, constructionExo324);
  Tzone* z = c.zoneFigureEnonce;
  // D0 has to come first, since the reflected point below is made from it. Here A (-2.5, 3.5), B
  // (-3.5, 0) and C (2, 0) give D0 = (3, 3.5).
  AjouterSommetAttendu(z);
  // L'autre point commun des deux cercles : celui qui croise ABCD.
  AjouterDroite(z, "A", "C", clNoir, styleTraitPlein, 1);
  // The circle of centre A and radius BC = 5.5 and the circle of centre C and radius AB, about
  // 3.64, meet at two points symmetric about the line of their centres. One is D0; its reflection
  // in (AC) is E0, about (-1.15, -1.83). The line is hidden and not removed, because E0 is defined
  // from it.
  AjouterSymetriqueAxial(z, "E0", "(AC)", "D0", 0, 0, clNoir);
  CacherObjet(z, "(AC)");
  CacherObjet(z, "E0");
}

void ValiderExo324(TdonneesCommunes& c) {
  // This test comes before the general one: at E0 the lengths AD = BC and BA = CD are right, so
  // the refusal below, which says they are not, would mislead the pupil.
  if (PointsProches(c.zoneFigureEnonce, "D", "E0"))
    return RefuserCh08(c, {"On a bien AD = BC et BA = CD, mais le quadrilatère ABCD est croisé."});
  if (!AccepterSommet(c, "ABCD est non croisé et a ses côtés opposés de même longueur, c'est donc un parallélogramme."))
    RefuserCh08(c, {"On devrait avoir AD = BC et BA = CD et ce n'est pas bien le cas."});
}

// ---------------------------------------------------------------- 325

const TconstructionCh08 constructionExo325 = {
    .titre = "Construire un parallélogramme à partir de ses diagonales",
    .cours = 1083,
    .outil1 = typeOutilRegleGraduee,
    .outil2 = typeOutilRapporteur,
    .donnes = {{"O", 0, 0, -0.5, 0.1}, {"A", -3.5, 0, -1.3, -1.2}},
    .aPlacer = {{"B", 3, 0, 0.3, 0.1}, {"C", 3, 2, 0.3, -1.2}, {"D", -4, 3, -1.3, -1.2}},
    .largeurCadre = 35,
    .hauteurCadre = 4.8,
    .enonce = {{2, "Placer B, C et D pour que le quadrilatère"},
               {3, "ABCD soit un parallélogramme de centre O"},
               {4.3, "tel que : AC = 7 ; BD = 6 et $3AOB$1 = 124°."}},
    .aimants = "A B C D O",
};

// No hidden vertex here: B, C and D are all to be placed, so there are not three given corners
// from which to derive a fourth.
void EnonceExo325(TdonneesCommunes& c) { PoserConstructionCh08(c, constructionExo325); }

// The figure is checked by measures instead of against an expected point. O is at (0, 0) and A at
// (-3.5, 0), so O as midpoint of [AC] already gives AC = 7 without a separate test. In the same
// way OB = 3 with O as midpoint of [BD] gives BD = 6. An angle of 124° from [OA) can put B at
// about (1.68, 2.49).
void ValiderExo325(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  if (VerifierConditionsCh08(c, {{MilieuCh08(z, "O", "A", "C"), "On doit avoir O milieu de [AC]."},
                                 {MilieuCh08(z, "O", "B", "D"), "On doit avoir O milieu de [BD]."},
                                 {AngleVautCh08(z, "A", "O", "B", 124, 1.5), "L'angle $3AOB$1 doit mesurer 124°."},
                                 {LongueurVautCh08(z, "O", "B", 3), "On doit avoir OB = 3."}}))
    MontrerConstructionJusteCh08(c, "Les diagonales ont le même milieu et les dimensions sont respectées.");
}

// Rows stop after the validation function: the success or refusal text is produced there, and no
// separate solution function is supplied.
const TexerciceChapitre lignes[] = {
    {322, 322, EnonceExo322, ValiderExo322},
    {323, 323, EnonceExo323, ValiderExo323},
    {324, 324, EnonceExo324, ValiderExo324},
    {325, 325, EnonceExo325, ValiderExo325},
};

}  // namespace

// This is the only name of the file declared outside the anonymous namespace.
const TgroupeExercices exercicesConstructionsCh08 = lignes;
