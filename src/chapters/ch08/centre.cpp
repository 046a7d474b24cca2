// Chapitre 8, « Parallélogramme et centre de symétrie » sur quadrillage :
// l'ordre des sommets (316), le centre (317), des sommets placés par rapport
// au centre (318). L'élève glisse des points de grille ; une réponse fausse
// montre sur la figure le quadrilatère qu'il a fait.
#include <string>

#include "chapters/ch08/exo5ch08.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/zone.h"

namespace {

constexpr int coursCentre = 1077;
constexpr TCouleur couleurFond{0xE0FFE0};

struct Tpoint {
  double x, y;
};

// Le quadrillage des trois exercices : la vue de -10 à 10, trois questions de 2 points.
Tzone* PoserQuadrillage(TdonneesCommunes& c, double largeur, double hauteur) {
  c.nbQuestions = 3;
  c.baremeQuestion = 2;
  c.coursARevoir = coursCentre;
  PlacerQuadrillageSansAxes(c, 2);
  EncadrerEnonce(c, largeur, hauteur);
  return c.zoneFigureEnonce;
}

// Un point de grille bleu : les entiers de -9 à 9 sur chaque axe.
// Les points de l'élève attendent au coin bas gauche, une rangée au-dessus du
// bord (-9 à l'origine) : l'étiquette, sous le point, reste dans la figure.
constexpr double rangeeDepart = -8;

void PointGrille(Tzone* z, const char* nom, double x, double y) {
  AjouterPointGrille(z, nom, couleurPointMobile, x, y, -9, 9, 1, -9, 9, 1, 0.3, 0);
}

// Un sommet noir, l'étiquette à l'opposé du centre de la figure.
void Sommet(Tzone* z, const char* nom, Tpoint p, Tpoint centre, bool petit = false) {
  const double dx = p.x >= centre.x ? 0.3 : -1.3, dy = p.y >= centre.y ? -1.2 : 0.1;
  if (petit)
    AjouterPetitPoint(z, nom, clNoir, p.x, p.y, dx, dy);
  else
    AjouterPoint(z, nom, clNoir, p.x, p.y, dx, dy);
}

// Le quadrilatère de l'élève : "fond" vert clair plein et "f" son contour noir.
void AjouterQuadrilatere(Tzone* z, const char* sommets) {
  AjouterPolygone(z, "fond", sommets, couleurFond);
  ChangerRemplissage(z, "fond", 1);
  AjouterPolygone(z, "f", sommets, clNoir);
}

// Le quadrilatère ABCD et ses diagonales [AC] et [BD] en noir.
void AjouterParallelogrammeEtDiagonales(Tzone* z) {
  AjouterQuadrilatere(z, "A B C D");
  AjouterSegment(z, "A", "C", clNoir);
  AjouterSegment(z, "B", "D", clNoir);
}

// ---------------------------------------------------------------- 316

struct TquestionExo316 {
  const char* nom;  // le quadrilatère nommé
  Tpoint a, b, c;
  const char* origine;  // X = les deux autres sommets moins celui-ci
  const char* sommets;
};

constexpr TquestionExo316 questionsExo316[] = {
    {"ABCD", {-2, 1}, {3, 0}, {0, -3}, "B", "A B C D"},
    {"CADB", {4, 3}, {5, -3}, {1, 4}, "C", "C A D B"},
    {"ABCD", {-5, -4}, {3, -4}, {-1, 1}, "B", "A B C D"},
};

const TquestionExo316& QuestionExo316(const TdonneesCommunes& c) { return LigneDeTable(questionsExo316, c.question); }

void EnonceExo316(TdonneesCommunes& c) {
  const TquestionExo316& q = QuestionExo316(c);
  Tzone* z = PoserQuadrillage(c, 39, 2.5);
  c.titreExercice = "Ordre des sommets d'un parallélogramme";
  EcrireEnonce(c, std::string("Placer D tel que ") + q.nom + " soit un parallélogramme.", 2);
  PointGrille(z, "D", -9, rangeeDepart);
  const Tpoint centre = {(q.a.x + q.b.x + q.c.x) / 3, (q.a.y + q.b.y + q.c.y) / 3};
  Sommet(z, "A", q.a, centre);
  Sommet(z, "B", q.b, centre);
  Sommet(z, "C", q.c, centre);
  const bool origineB = q.origine[0] == 'B';
  AjouterQuatriemeSommet(z, "X", q.origine, "A", origineB ? "C" : "B", 0, 0, clNoir);
  AjouterQuadrilatere(z, q.sommets);
  CacherObjets(z, {"X", "fond", "f"});
}

void ValiderExo316(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (PointsConfondus(z, "D", "X")) return AccepterReponse(c);
  EcrireSolution(c, std::string(QuestionExo316(c).nom) + " n'est pas un parallélogramme :", 2.5);
  EcrireSolution(c, "ses côtés opposés ne sont pas parallèles.", 3.5);
  MontrerObjets(z, {"fond", "f"});
  AfficherFaux(c);
}

void ReessayerExo316(TdonneesCommunes& c) { CacherObjets(c.zoneFigureEnonce, {"fond", "f"}); }

void SolutionExo316(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  MontrerObjets(z, {"fond", "f"});
  FixerObjet(z, "D");
  EcrireSolution(c, std::string(QuestionExo316(c).nom) + " est bien un parallélogramme.", 2.5);
}

// ---------------------------------------------------------------- 317

struct TquestionExo317 {
  Tpoint a, b, c;
};

// En 2 et 3, seule la diagonale [AC] est entière dans la vue.
constexpr TquestionExo317 questionsExo317[] = {
    {{-5, 4}, {-6, 0}, {1, -4}},
    {{5, 4}, {-6, -5}, {9, -2}},
    {{-2, 3}, {-12, -4}, {2, -3}},
};

void EnonceExo317(TdonneesCommunes& c) {
  const TquestionExo317& q = LigneDeTable(questionsExo317, c.question);
  Tzone* z = PoserQuadrillage(c, 32, 3.5);
  c.titreExercice = "Placer le centre d'un parallélogramme";
  EcrireEnonce(c, "Placer O à l'intersection des diagonales", 2);
  EcrireEnonce(c, "du parallélogramme ABCD.", 3);
  PointGrille(z, "O", -9, -8);
  const Tpoint centre = {(q.a.x + q.c.x) / 2, (q.a.y + q.c.y) / 2};
  Sommet(z, "A", q.a, centre, true);
  Sommet(z, "B", q.b, centre, true);
  Sommet(z, "C", q.c, centre, true);
  AjouterMilieu(z, "X", "A", "C", 0, 0, clNoir);
  const bool dHaut = 2 * centre.y - q.b.y >= centre.y, dDroite = 2 * centre.x - q.b.x >= centre.x;
  AjouterQuatriemeSommet(z, "D", "B", "A", "C", dDroite ? 0.3 : -1.3, dHaut ? -1.2 : 0.1, clNoir);
  ChangerEpaisseur(z, "D", 0);
  AjouterParallelogrammeEtDiagonales(z);
  CacherObjets(z, {"[AC]", "[BD]", "X", "fond"});
}

void ValiderExo317(TdonneesCommunes& c) {
  if (PointsConfondus(c.zoneFigureEnonce, "O", "X")) return AccepterReponse(c);
  EcrireSolution(c,
                 c.question <= 1 ? "O n'est au milieu ni de [AC] ni de [BD]."
                                 : "O n'est pas au milieu de [AC], donc il n'est pas non plus au milieu de [BD].",
                 2.5);
  AfficherFaux(c);
}

void SolutionExo317(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  MontrerObjets(z, {"fond", "f", "[AC]", "[BD]"});
  FixerObjet(z, "O");
  EcrireSolution(c, c.question <= 1 ? "O est bien au milieu de [AC] et [BD]." : "O est bien au milieu de [AC], donc de [BD].",
                 2.5);
}

// ---------------------------------------------------------------- 318

struct TquestionExo318 {
  Tpoint a, b, o;
};

constexpr TquestionExo318 questionsExo318[] = {
    {{-4, -4}, {5, -4}, {2, -2}},
    {{-2, -4}, {3, -2}, {-2, 2}},
    {{-4, -4}, {3, -6}, {2, 0}},
};

void EnonceExo318(TdonneesCommunes& c) {
  const TquestionExo318& q = LigneDeTable(questionsExo318, c.question);
  Tzone* z = PoserQuadrillage(c, 32, 3.5);
  c.titreExercice = "Placer des sommets d'un parallélogramme";
  EcrireEnonce(c, "Placer C et D de façon que ABCD soit", 2);
  EcrireEnonce(c, "un parallélogramme de centre O.", 3);
  PointGrille(z, "C", -9, rangeeDepart);
  PointGrille(z, "D", -7, rangeeDepart);
  Sommet(z, "A", q.a, q.o);
  Sommet(z, "B", q.b, q.o);
  AjouterPoint(z, "O", clNoir, q.o.x, q.o.y, 0.3, 0.1);
  AjouterSymetriqueCentral(z, "X", "O", "A", 0, 0, clNoir);
  AjouterSymetriqueCentral(z, "Y", "O", "B", 0, 0, clNoir);
  // Le quatrième sommet du parallélogramme sur A, B et le C de l'élève.
  AjouterQuatriemeSommet(z, "Z", "B", "A", "C", 0, 0, clNoir);
  AjouterParallelogrammeEtDiagonales(z);
  CacherObjets(z, {"[AC]", "[BD]", "X", "fond", "Z", "Y", "f"});
}

void ValiderExo318(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (PointsConfondus(z, "C", "X") && PointsConfondus(z, "D", "Y")) return AccepterReponse(c);
  if (PointsConfondus(z, "D", "Z")) {
    EcrireSolution(c, "O n'est au milieu ni de [AC] ni de [BD].", 2.5);
  } else {
    EcrireSolution(c, "ABCD n'est pas un parallélogramme.", 2.5);
    MontrerObjet(z, "f");
  }
  AfficherFaux(c);
}

void ReessayerExo318(TdonneesCommunes& c) { CacherObjet(c.zoneFigureEnonce, "f"); }

void SolutionExo318(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  MontrerObjets(z, {"fond", "f", "[AC]", "[BD]"});
  FixerObjet(z, "C");
  FixerObjet(z, "D");
  for (const char* nom : {"A", "B", "C", "D", "O"}) ChangerEpaisseur(z, nom, 0);
  EcrireSolution(c, "O est bien au milieu de [AC] et [BD].", 2.5);
  EcrireSolution(c, "ABCD est donc un parallélogramme de centre O.", 3.5);
}

const TexerciceChapitre lignes[] = {
    {316, 316, EnonceExo316, ValiderExo316, SolutionExo316, ReessayerExo316},
    {317, 317, EnonceExo317, ValiderExo317, SolutionExo317},
    {318, 318, EnonceExo318, ValiderExo318, SolutionExo318, ReessayerExo318},
};

}  // namespace

const TgroupeExercices exercicesCentreCh08 = lignes;
