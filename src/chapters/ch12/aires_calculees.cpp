// Chapitre 12 : l'aire d'un parallélogramme (515) et d'un triangle (522) à
// calculer. Trois questions : d'abord un croquis dont les longueurs écrites ne
// sont pas celles du dessin (l'élève prend les longueurs écrites), puis deux
// figures sur quadrillage où les longueurs se comptent en carreaux.
#include "chapters/ch12/exo5ch12.h"
#include "chapters/ch12/figures.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

constexpr int coursAireParallelogramme = 1122;
constexpr int coursAireTriangle = 1123;

struct Tpoint {
  double x, y;
};

// Une question : les sommets A, B et le troisième donné (D du
// parallélogramme, C du triangle), la valeur attendue et la ligne de solution.
struct TquestionAire {
  // For the parallelogram, C is not stored: EnonceExo515 derives it from the three points, so the
  // sides stay parallel whatever the row holds.
  Tpoint a, b, troisieme;
  // Typed in, not computed from the vertices, so moving a point on the grid means updating this
  // value and the solution text.
  double attendu;
  const char* solution;
};

// In the first row the drawn base AD is 5 while the written one is 8, hence 8 * 4 = 32. In the
// second, AD runs from -6 to 4 and B is 7 above it, so 10 * 7 = 70. In the last, AB is the
// vertical base of 9 and D is 11 to its right.
const TquestionAire questionsParallelogramme[] = {
    {{-4, -3}, {-1, 1}, {1, -3}, 32, "Aire du parallélogramme : 32 (base 8 multipliée par la hauteur 4)."},
    {{-6, -4}, {-4, 3}, {4, -4}, 70, "Aire du parallélogramme : 70 (base 10 multipliée par la hauteur 7)."},
    {{-5, -7}, {-5, 2}, {6, -3}, 99, "Aire du parallélogramme : 99 (base 9 multipliée par la hauteur 11)."},
};
// Rows 2 and 3 reuse the points of the parallelograms, so their answers are the halves, 35 and
// 49.5. The first triangle is drawn 7.5 by 6 but marked 8 and 4, which gives 16.
const TquestionAire questionsTriangle[] = {
    {{-4, -3}, {-1, 3}, {3.5, -3}, 16, "Aire du triangle : 16 ( $F8 $* 4;   2; )."},
    {{-6, -4}, {-4, 3}, {4, -4}, 35, "Aire du triangle : 35 ( $F10 $* 7;    2; )."},
    {{-5, -7}, {-5, 2}, {6, -3}, 49.5, "Aire du triangle : 49,5 ( $F9 $* 11;    2; )."},
};

// L'énoncé commun : le cadre et ses lignes, le quadrillage des questions 2 et 3,
// les sommets A et B, le champ de réponse et la valeur attendue. Rend la
// question posée.
const TquestionAire& PoserAire(TdonneesCommunes& c, const TquestionAire (&questions)[3], const char* titre,
                               int cours, double largeurCroquis, const char* consigneCroquis,
                               const char* consigne) {
  // The parameter is a reference to an array of three rows, so the compiler refuses a table of
  // another length, in step with the 3 passed here.
  DefinirExercice(c, titre, 3, 2, cours);
  const TquestionAire& q = LigneDeTable(questions, c.question);
  if (c.question <= 1) {
    PlacerFigureEnonce(c);
    EncadrerEnonce(c, largeurCroquis, 2.5);
    EcrireEnonce(c, consigneCroquis, 2);
  } else {
    PlacerQuadrillageSansAxes(c, 2);
    EncadrerEnonce(c, 34, 3.5);
    EcrireLignesEnonce(c, {{2, "L'unité de longueur est le côté du carreau."}, {3, consigne}});
  }
  UnChampReponse(c, typeReponseNombre);
  c.valeursAttendues[1] = q.attendu;
  // The expected value is set before this test, so it is in place even without a zone. A and B are
  // created here because the callers build on those names.
  if (Tzone* z = c.zoneFigureEnonce) {
    AjouterPetitPoint(z, "A", clNoir, q.a.x, q.a.y, -1.2, 0.2);
    AjouterPetitPoint(z, "B", clNoir, q.b.x, q.b.y, -1.2, -1.2);
  }
  return q;
}

void EnonceExo515(TdonneesCommunes& c) {
  const TquestionAire& q = PoserAire(c, questionsParallelogramme, "Calculer l'aire d'un parallélogramme",
                                     coursAireParallelogramme, 28, "Calculer l'aire du parallélogramme.",
                                     "Calculer l'aire du parallélogramme.");
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  AjouterPetitPoint(z, "D", clNoir, q.troisieme.x, q.troisieme.y, 0.2, 0.2);
  // C is B + D - A; the first row gives (-1, 1) + (1, -3) - (-4, -3) = (4, 1).
  AjouterQuatriemeSommet(z, "C", "A", "B", "D", 0.2, -1.2, clNoir);
  ChangerEpaisseur(z, "C", 0);
  if (c.question <= 1) {
    AjouterPolygone(z, "fond", "A B C D", couleurVertPaleCh12);
    ChangerRemplissage(z, "fond", remplissagePlein);
    AjouterPetitPoint(z, "I", clNoir, 0, 1, 0, 0);
    AjouterPetitPoint(z, "J", clNoir, 0, -3, 0, 0);
    CacherObjets(z, {"I", "J"});
    AjouterSegment(z, "I", "J", clNoir);
    // The slanted side is marked 5 though the area does not use it: the pupil has to pick out 8
    // and 4.
    MesureNommeeCh12(z, "K", "5", "A", "B", -1.2, -1.2);
    AjouterAngleDroit(z, "m1", "I", "B", "J", 0.4, clNoir, 0);
    AjouterAngleDroit(z, "m2", "J", "I", "A", 0.4, clNoir, 0);
    MesureNommeeCh12(z, "L", "8", "A", "D", -0.5, 0.2);
    MesureNommeeCh12(z, "M", "4", "I", "J", 0.4, -0.5);
  }
  AjouterPolygone(z, "f", "A B C D", clNoir);
}

void EnonceExo522(TdonneesCommunes& c) {
  const TquestionAire& q = PoserAire(c, questionsTriangle, "Calculer l'aire d'un triangle", coursAireTriangle, 25,
                                     "Calculer l'aire du triangle ABC.", "Calculer l'aire du triangle.");
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  AjouterPetitPoint(z, "C", clNoir, q.troisieme.x, q.troisieme.y, 0.2, 0.2);
  if (c.question <= 1) {
    AjouterPolygone(z, "fond", "A B C", couleurVertPaleCh12);
    ChangerRemplissage(z, "fond", remplissagePlein);
    AjouterPetitPoint(z, "J", clNoir, -1, -3, 0, 0);
    CacherObjet(z, "J");
    AjouterSegment(z, "B", "J", clNoir);
    MesureNommeeCh12(z, "K", "5", "A", "B", -1.2, -1.2);
    AjouterAngleDroit(z, "m2", "J", "B", "A", 0.4, clNoir, 0);
    MesureNommeeCh12(z, "L", "8", "A", "C", -0.5, 0.2);
    MesureNommeeCh12(z, "M", "4", "B", "J", 0.4, -0.5);
  }
  AjouterPolygone(z, "f", "A B C", clNoir);
}

void SolutionExo515(TdonneesCommunes& c) {
  EcrireSolution(c, LigneDeTable(questionsParallelogramme, c.question).solution, 2.5);
}
void SolutionExo522(TdonneesCommunes& c) {
  EcrireSolution(c, LigneDeTable(questionsTriangle, c.question).solution, 2.5);
}

const TexerciceChapitre lignes[] = {
    {515, 515, EnonceExo515, nullptr, SolutionExo515},
    {522, 522, EnonceExo522, nullptr, SolutionExo522},
};

}  // namespace

// The table itself sits in the unnamed namespace, so other chapter files can call theirs lignes
// too without a clash at link time.
const TgroupeExercices exercicesAiresCalculeesCh12 = lignes;
