// Chapitre 9, deux parallèles et une sécante : un angle à calculer d'après les
// angles marqués (362, vérification des champs tapés), puis deux constructions
// à la règle où l'élève rend deux angles égaux, ce qui rend deux droites
// parallèles (363 : M tourne sur un cercle ; 364 : N est libre).
#include <cmath>
#include <string>

#include "chapters/ch09/exo5ch09.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

// ---------------------------------------------------------------- 362

// Par question : les angles marqués en B et en C, le cadre, l'angle cherché.
struct TcalculExo362 {
  // attendu repeats alpha or beta, whichever the parallel lines carry over to the angle asked for:
  // alpha = 55 in the first row, beta = 57 in the second, alpha = 61 in the third. The third row
  // has a taller frame, 5.5 instead of 4, because its statement goes on to a line at height 5.
  double alpha, beta, hauteurCadre, attendu;
};
// RangQuestion(c, 3) indexes these rows, and solutionsExo362 follows the same order with its
// measures typed out in the text. Changing an angle here means changing attendu and the matching
// solution lines too.
const TcalculExo362 calculsExo362[] = {{55, 56, 4, 55}, {56, 57, 4, 57}, {61, 62, 5.5, 61}};

void EnonceExo362(TdonneesCommunes& c) {
  const int q = RangQuestion(c, 3);
  const TcalculExo362& k = calculsExo362[q];
  DefinirExercice(c, "Calculs d'angles avec deux parallèles et une sécante", 3, 1, coursParallelesSecanteCh09);
  UnChampReponse(c, typeReponseDecimal);
  PlacerFigureEnonce(c);
  EncadrerEnonce(c, 31, k.hauteurCadre);
  EcrireEnonce(c, "Les droites (xy) et (uv) sont parallèles.", 2);
  // The expected value is stored before the zone is tested, whereas the drawing and the question
  // sentences of the three branches need the zone.
  c.valeursAttendues[1] = k.attendu;
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  AjouterPetitPoint(z, "x", clNoir, -4.7, 2, 0, -1.3);
  AjouterPetitPoint(z, "y", clNoir, 4.7, 2, -0.6, -1.3);
  AjouterPetitPoint(z, "u", clNoir, -4.7, -2, 0, -1.3);
  AjouterPetitPoint(z, "v", clNoir, 4.7, -2, -0.6, -1.3);
  AjouterDroite(z, "x", "y", clNoir, styleTraitPlein, 1);
  AjouterDroite(z, "u", "v", clNoir, styleTraitPlein, 1);
  AjouterPetitPoint(z, "A", clNoir, 1, 2, -0.2, 0.7);
  // Le triangle ABC : l'angle alpha en B, beta en C, son sommet A sur (xy).
  AjouterRotation(z, "b1", "A", "x", k.alpha, 0, 0, clNoir);
  // b1 is x turned by alpha around A, so this line leaves A at 55° under the left half of (xy). As
  // (uv) is parallel, it is met at the same angle, and B falls near (-1.8, -2).
  AjouterDroite(z, "A", "b1", clNoir, styleTraitPlein, 1);
  AjouterIntersection(z, "B", "(uv)", "(Ab1)", -1.2, 0.2, clNoir);
  // The turn is negative because it starts from y: the half-line then goes down to the right, and
  // with beta = 56 the point C falls near (3.7, -2).
  AjouterRotation(z, "c1", "A", "y", -k.beta, 0, 0, clNoir);
  AjouterDroite(z, "A", "c1", clNoir, styleTraitPlein, 1);
  AjouterIntersection(z, "C", "(uv)", "(Ac1)", 0.3, 0.2, clNoir);
  const std::string degre = "°";
  // AjouterCodageAngle takes the vertex first, then the two sides in counterclockwise order, here
  // from [BC) up to [BA). MesurerAngle, used by the validations below, takes the vertex in the
  // middle instead.
  AjouterCodageAngle(z, "m1", "B", "C", "A", 0.5, clNoir, codageAngleArc);
  // A parallelogram whose three given vertices are all B has its fourth vertex on B as well. b2 is
  // therefore a second point on B, able to carry the measure as its label while B keeps its
  // letter; c2 plays the same part on C.
  AjouterQuatriemeSommet(z, "b2", "B", "B", "B", 2.5, -1.3, clNoir);
  ChangerEtiquette(z, "b2", ReelEnTexte(k.alpha) + degre);
  AjouterCodageAngle(z, "m2", "C", "A", "B", 0.5, clNoir, codageAngleArc);
  AjouterQuatriemeSommet(z, "c2", "C", "C", "C", -4, -1.3, clNoir);
  ChangerEtiquette(z, "c2", ReelEnTexte(k.beta) + degre);
  if (q == 0) {
    // The arc of $3yAz$N needs a point on (AB) above (xy), on the other side of A from B; a2
    // provides it and stays hidden, while the letter z is placed by hand beside the line.
    AjouterSymetriqueCentral(z, "a2", "A", "B", 0, 0, clNoir);
    CacherObjet(z, "a2");
    AjouterCodageAngle(z, "m3", "A", "y", "a2", 0.5, clNoir, codageAngleArc);
    AjouterPetitPoint(z, "z", clNoir, 3, 5, 0.3, 0.2);
    EcrireEnonce(c, "Calculer la mesure de l'angle $3yAz$N.", 3.5);
  } else if (q == 1) {
    AjouterCodageAngle(z, "m3", "A", "C", "y", 0.5, clNoir, codageAngleArc);
    EcrireEnonce(c, "Calculer la mesure de l'angle $3CAy$N.", 3.5);
  } else {
    // BD = BA : D tombe sur (xy), l'angle BDA vaut alpha.
    AjouterRotation(z, "D", "B", "A", 180 - 2 * k.alpha, -0.6, 0.7, clNoir);
    // The turn was 180 - 2 * 61 = 58°: [BA) rises at 61°, so [BD) rises at 119°. With equal
    // lengths and equal sines, D is exactly as high as A.
    ChangerEpaisseur(z, "D", 1);
    AjouterSegment(z, "D", "B", clNoir);
    AjouterCodageAngle(z, "m3", "D", "B", "A", 0.5, clNoir, codageAngleArc);
    AjouterCodageSegment(z, "m4", "B", "A", 0.3, clNoir, codageSegmentDouble);
    AjouterCodageSegment(z, "m5", "B", "D", 0.3, clNoir, codageSegmentDouble);
    EcrireEnonce(c, "Les longueurs BD et BA sont égales.", 3.5);
    EcrireEnonce(c, "Calculer la mesure de l'angle $3BDA$N.", 5);
  }
  // Hiding b1 and c1 leaves the lines drawn through them visible.
  CacherObjets(z, {"b1", "c1"});
  for (const char* nom : {"B", "C", "b2", "c2"}) ChangerEpaisseur(z, nom, 0);
}

// A row has room for five lines; the entries it does not fill are zero-initialised.
const TligneBalisee solutionsExo362[][5] = {
    {{2.5, "$3yAz$N et $3CBA$N sont correspondants avec (uv)//(xy)."}, {4, "Donc $3yAz$N = 55°."}},
    {{2.5, "$3CAy$N et $3BCA$N sont alternes$-internes avec (uv)//(xy)."}, {4, "Donc $3CAy$N = 57°."}},
    {{2.5, "$3ABC$N et $3DAB$N sont alternes$-internes avec (uv)//(xy)."},
     {4, "Donc $3DAB$N = 61°."},
     {5.5, "De plus BA = BD donc ABD est isocèle en B."},
     {7, "Donc $3ADB$N = $3DAB$N = 61°."}},
};

void SolutionExo362(TdonneesCommunes& c) { EcrireLignesBaliseesSolution(c, solutionsExo362[RangQuestion(c, 3)]); }

// ---------------------------------------------------------------- 363 et 364

// Ce que les deux constructions partagent : une question de 3 points à réponse
// « acceptée », la règle imposée, les points A et B donnés.
Tzone* PoserConstruction(TdonneesCommunes& c, const char* titre, double largeurCadre) {
  DefinirExercice(c, titre, 1, 3, coursParallelesSecanteCh09);
  c.reponseAcceptee = true;
  PlacerFigureEnonce(c);
  EncadrerEnonce(c, largeurCadre, 4);
  ImposerOutil(c, typeOutilRegle);
  EcrireEnonce(c, "La règle peut glisser ou pivoter.", 9);
  Tzone* z = c.zoneFigureEnonce;
  // Both callers write their own statement lines before testing the returned pointer, so a null
  // zone stops the drawing but not the text.
  if (!z) return nullptr;
  AjouterPoint(z, "A", clNoir, -3.5, -3.5, -1.2, -0.4);
  AjouterPoint(z, "B", clNoir, 1.5, -4, 0.3, -0.6);
  return z;
}

// Les deux angles égaux à la tolérance près : la réponse acceptée et la figure
// tracée ; sinon la ligne d'explication et le verdict faux.
void JugerAnglesEgaux(TdonneesCommunes& c, bool egaux, std::initializer_list<const char*> segments,
                      const char* refus) {
  Tzone* z = c.zoneFigureEnonce;
  if (!egaux) {
    AjouterLigneSolution(c, refus);
    AfficherFaux(c);
    return;
  }
  AccepterReponse(c);
  // The list is flat and read two names at a time: {"A", "B", "C", "B"} gives [AB] and [CB]. A
  // leftover single name is ignored, since s + 1 is also compared with the end.
  for (auto s = segments.begin(); s != segments.end() && s + 1 != segments.end(); s += 2)
    AjouterSegment(z, s[0], s[1], clNoir);
}

void EnonceExo363(TdonneesCommunes& c) {
  Tzone* z = PoserConstruction(c, "Angles formés par deux parallèles et une sécante - Construction 1", 30);
  EcrireEnonce(c, "Placer le point M du cercle de façon", 2);
  EcrireEnonce(c, "que : $3ABC$1 = $3BCM$1.", 3.5);
  if (!z) return;
  AjouterPoint(z, "C", clNoir, -3.5, 3.5, -1.2, 0.3);
  // D0 is the centre and E0, 3 units to its right, sets the radius. The circle lies wholly across
  // (BC) from A, as D0 is about 3.05 from that line. Equal angles are therefore alternate ones,
  // which makes (AB) and (CM) parallel; moving B, C or the circle can break this.
  AjouterPoint(z, "D0", clNoir, 1.5, 1.5, 0, 0);
  AjouterPoint(z, "E0", clNoir, 4.5, 1.5, 0, 0);
  CacherObjet(z, "D0");
  CacherObjet(z, "E0");
  // M part de (1,5 ; -1,5), au bas du cercle de rayon 3.
  AjouterPointTournant(z, "M", "D0", "E0", -180, 180, 0.1, -90, 0.3, -0.3, clBleu);
  AjouterCercle(z, "C1", "D0", "E0", clLime, styleTraitPlein, 1);
  DefinirAimants(z, "A B C M");
}

void ValiderExo363(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // $3ABC$1 is about 50.6°, while $3BCM$1 starts near 11.3°.
  const double ecart = std::fabs(MesurerAngle(z, "A", "B", "C") - MesurerAngle(z, "B", "C", "M"));
  JugerAnglesEgaux(c, ecart <= toleranceAngleCh09, {"A", "B", "C", "B", "C", "M"},
                   "Les angles $3ABC$1 et $3BCM$1 ne sont pas égaux.");
}

void SolutionExo363(TdonneesCommunes& c) {
  EcrireSolution(c, "Les droites (AB) et (CM) sont parallèles.", 3);
  EcrireSolution(c, "Les angles alternes$-internes $3ABC$1 et $3BCM$1 ont donc la même mesure.", 4.5);
}

void EnonceExo364(TdonneesCommunes& c) {
  Tzone* z = PoserConstruction(c, "Angles formés par deux parallèles et une sécante - Construction 2", 30.5);
  EcrireEnonce(c, "Placer le point N sur le segment [CB]", 2);
  EcrireEnonce(c, "de façon que : $3ACB$1 = $3MNB$1.", 3.5);
  if (!z) return;
  AjouterPoint(z, "C", clNoir, -1, 3.5, -1.2, 0.3);
  AjouterSegment(z, "B", "C", clLime);
  // M is not on (AB), which passes at height -3.7 for this abscissa. The exercise does not need it
  // there: (MN) has to be parallel to (AC), whatever M is.
  AjouterPoint(z, "M", clNoir, -1.5, -3, -0.4, 0.8);
  AjouterPointLibre(z, "N", clBleu, -4, 3);
  DefinirAimants(z, "A B C M");
}

void ValiderExo364(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  // Seule la direction vue de B compte : N au-delà de C passe ce premier test.
  if (MesurerAngle(z, "C", "B", "N") >= toleranceAngleCh09) {
    AjouterLigneSolution(c, "Le point N n'est pas sur le segment [CB]");
    AfficherFaux(c);
    return;
  }
  // As N moves away from B along [BC), $3MNB$1 shrinks, so one position matches the 38° or so of
  // $3ACB$1, near (-0.12, 0.86). Beyond C the angle is below 23°, which is how an N past the end
  // of the segment gets refused here.
  const double ecart = std::fabs(MesurerAngle(z, "A", "C", "B") - MesurerAngle(z, "M", "N", "B"));
  JugerAnglesEgaux(c, ecart < toleranceAngleCh09, {"A", "C", "M", "N", "C", "B"},
                   "Les angles $3ACB$1 et $3MNB$1 ne sont pas égaux.");
}

void SolutionExo364(TdonneesCommunes& c) {
  EcrireSolution(c, "Les droites (AC) et (MN) sont parallèles.", 3);
  EcrireSolution(c, "Les angles correspondants $3ACB$1 et $3MNB$1 ont donc la même mesure.", 4.5);
}

// The null validation goes with the typed answer of 362, whose expected value is set by its
// statement.
const TexerciceChapitre lignes[] = {
    {362, 362, EnonceExo362, nullptr, SolutionExo362},
    {363, 363, EnonceExo363, ValiderExo363, SolutionExo363},
    {364, 364, EnonceExo364, ValiderExo364, SolutionExo364},
};

}  // namespace

const TgroupeExercices exercicesParallelesSecanteCh09 = lignes;
