// Chapitre 7, « Symétriques de figures usuelles » par une symétrie centrale :
// l'élève glisse les deux points bleus qui portent l'objet rouge (segment,
// demi-droite, droite, cercle) jusqu'à ce qu'il soit l'image de l'objet vert
// par la symétrie de centre O.
#include <string>

#include "chapters/ch07/exo5ch07.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"

namespace {

// Four exercises share one set of functions: the exercise number picks a table row, which gives
// the kind of object, its texts and the green points of three questions. The setup puts the red
// object on the draggable A2 and B2, then the green one on A and B, with their images through O
// kept hidden as A1 and B1. Checking compares the red object with those images by name, and a
// refusal looks for the property to explain. Setup and checks are tied together by these names
// alone, so they must change together.
constexpr int coursFiguresCentrales = 1091;

constexpr int exoSegment = 296;
constexpr int exoCercle = 299;

struct TobjetVert {
  double xA, yA, xB, yB;
};

struct TfigureExo296 {
  TobjetUsuelCh07 objet;
  const char* ligne3;
  const char* titre;
  const char* solution;
  // One row per question, so the size goes with the question count given in EnonceExo296. For the
  // circles, B only sets the radius: {5, 2, 8, 2} has radius 3 and its image is centred on (-5,
  // -2). B1 falls at (-8, -2), beyond the blue points' limit of 7, but B2 can sit at (-2, -2)
  // instead.
  TobjetVert questions[3];
};

// Dans l'ordre des exercices, de 296 à 299.
const TfigureExo296 figuresExo296[] = {
    {TobjetUsuelCh07::segment,
     "le segment rouge soit symétrique du vert",
     "Symétrique d'un segment par une symétrie centrale",
     "Les deux segments sont bien symétriques par rapport à O.",
     {{-2, -4, 3, 3}, {1, 5, 4, 6}, {4, 2, 2, 4}}},
    {TobjetUsuelCh07::demiDroite,
     "la demi$-droite rouge soit symétrique de la verte",
     "Symétrique d'une demi-droite par une symétrie centrale",
     "Les deux demi$-droites sont bien symétriques par rapport à O.",
     {{4, 3, 1, 5}, {3, -2, 5, 0}, {0, 3, 4, 0}}},
    {TobjetUsuelCh07::droite,
     "la droite rouge soit symétrique de la verte",
     "Symétrique d'une droite par une symétrie centrale",
     "Les deux droites sont bien symétriques par rapport à O.",
     {{4, 3, 5, 1}, {2, -5, 1, 3}, {3, -2, 5, 5}}},
    {TobjetUsuelCh07::cercle,
     "le cercle rouge soit symétrique du vert",
     "Symétrique d'un cercle par une symétrie centrale",
     "Les deux cercles sont bien symétriques par rapport à O.",
     {{5, 2, 8, 2}, {4, -3, 10, -3}, {-6, 3, 0, 0}}},
};

const TfigureExo296& FigureExo296(const TdonneesCommunes& c) {
  // The rank is the distance from 296, so 298 gives 2, the line; numbers outside 296 to 299 are
  // brought back to the first or last row, which keeps the index inside the table.
  const int rang = c.exercice < exoSegment ? 0 : c.exercice > exoCercle ? 3 : c.exercice - exoSegment;
  return figuresExo296[rang];
}

// Les points verts A et B, sans étiquette, et leurs images cachées A1 et B1.
void PlacerObjetVertExo296(Tzone* z, const TobjetVert& v) {
  AjouterPoint(z, "A", clVert, v.xA, v.yA, 0, 0);
  ChangerEtiquette(z, "A", "");
  AjouterPoint(z, "B", clVert, v.xB, v.yB, 0, 0);
  ChangerEtiquette(z, "B", "");
  // The suffix builds the names A1 and B1 that the checks read. For the first segment, A (-2, -4)
  // and B (3, 3) give A1 (2, 4) and B1 (-3, -3).
  AjouterImagesCacheesCh07(z, TsymetrieCh07::centrale, "O", {"A", "B"}, "1");
}

void EnonceExo296(TdonneesCommunes& c) {
  const TfigureExo296& figure = FigureExo296(c);
  PoserExerciceCh07(c, {figure.titre, 3, 3, coursFiguresCentrales});
  const TligneBalisee enonce[] = {
      {2, "Déplacer les points bleus de façon telle que"}, {3, figure.ligne3}, {4, "par rapport au point O."}};
  EcrireEnonceCh07(c, 38, 4.5, enonce);
  PlacerQuadrillageSansAxes(c, 1.5);
  Tzone* z = c.zoneFigureEnonce;
  AjouterPointBleuCh07(z, "A2", -6, -7, 7);
  AjouterPointBleuCh07(z, "B2", -3, -7, 7);
  AjouterPoint(z, "O", clNoir, 0, 0, 0.2, 0.2);
  // The name C2 serves only when the object is a circle; the other kinds are known by their two
  // points.
  AjouterObjetUsuelCh07(z, figure.objet, "A2", "B2", "C2", clRouge);
  PlacerObjetVertExo296(z, LigneDeTable(figure.questions, c.question));
  AjouterObjetUsuelCh07(z, figure.objet, "A", "B", "C1", clLime);
}

// L'objet rouge est-il l'image du vert ? Sinon explication dit la première
// propriété qui manque (rien quand la demi-droite ou la droite n'a qu'un point).
bool VerifierImageCentraleExo296(const TdonneesCommunes& c, std::string& explication) {
  const Tzone* z = c.zoneFigureEnonce;
  const TobjetUsuelCh07 objet = FigureExo296(c).objet;
  if (ObjetRougeImageCh07(z, objet)) return true;
  auto Confondus = [z](const char* a, const char* b) { return PointsConfondus(z, a, b); };
  switch (objet) {
    case TobjetUsuelCh07::demiDroite:
      // The order of the tests matters, since each message supposes the earlier conditions are
      // met. With A2 on A1 and B2 aligned with A1 and B1, what is left is the direction: for A1
      // (-4, -3) and B1 (-1, -5), a B2 at (-7, -1) is on the right line but on the wrong side of
      // the origin.
      explication = Confondus("A2", "B2")              ? "La demi$-droite n'est pas définie."
                    : !Confondus("A2", "A1")           ? "Les origines des deux demi$-droites ne sont pas symétriques."
                    : !PointsAlignes(z, "A1", "B1", "B2") ? "Les deux demi$-droites ne sont pas parallèles."
                                                          : "Les deux demi$-droites ne sont pas de sens contraires.";
      break;
    case TobjetUsuelCh07::droite:
      // Two merged points give no direction to compare, so this case comes before the parallelism
      // test and leaves the explanation empty.
      explication = Confondus("A2", "B2")                          ? ""
                    : DroitesParalleles(z, "A1", "B1", "A2", "B2") ? "Les deux droites ne sont pas équidistantes du centre."
                                                                   : "Les deux droites ne sont pas parallèles.";
      break;
    case TobjetUsuelCh07::cercle:
      // Once the centres agree, only the radius can still differ.
      explication = Confondus("A2", "A1") ? "Les deux cercles n'ont pas le même rayon."
                                          : "Les centres des cercles ne sont pas symétriques.";
      break;
    case TobjetUsuelCh07::segment:
      explication = "Les extrémités des segments ne sont pas toutes deux symétriques.";
      break;
  }
  return false;
}

void ValiderExo296(TdonneesCommunes& c) {
  std::string explication;
  if (VerifierImageCentraleExo296(c, explication)) return AccepterReponse(c);
  // The explanation is written before the verdict, and skipped when the check found nothing to
  // say.
  if (!explication.empty()) EcrireSolution(c, explication, 2.5);
  AfficherFaux(c);
}

void SolutionExo296(TdonneesCommunes& c) { EcrireSolution(c, FigureExo296(c).solution, 2.5); }

const TexerciceChapitre lignes[] = {
    {296, 299, EnonceExo296, ValiderExo296, SolutionExo296},
};

}  // namespace

const TgroupeExercices exercicesFiguresCentralesCh07 = lignes;
