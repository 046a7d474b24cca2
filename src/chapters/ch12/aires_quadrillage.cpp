// Chapitre 12 : sur quadrillage, l'élève glisse des sommets bleus jusqu'à ce
// qu'un parallélogramme (518 à 520) ou un triangle (525, 526) ait l'aire
// demandée, ou que deux triangles aient chacun la leur (527). La vérification
// mesure la figure : la base AB, la hauteur CH (H pied de la hauteur issue de
// C) ; la solution redit les mesures de la figure acceptée.
#include <string>

#include "chapters/ch12/exo5ch12.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// Un sommet : sa place de départ et, s'il glisse, ses intervalles (pas de 1).
struct Tsommet {
  double x, y;
  bool mobile = false;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
constexpr Tsommet Fixe(double x, double y) { return {x, y}; }
constexpr Tsommet Mobile(double x, double y, double xMin, double xMax, double yMin, double yMax) {
  return {x, y, true, xMin, xMax, yMin, yMax};
}

// Les places des sommets d'une question ; le parallélogramme et le triangle
// d'un même nombre de sommets à placer partagent les leurs.
struct TquestionGrille {
  double ax, ay;
  Tsommet b, c, d;  // d : le quatrième sommet que l'élève place (520)
};
using TquestionsGrille = TquestionGrille[3];

// Un sommet à placer (518, 525) : A et B fixes.
const TquestionsGrille unSommet = {
    {-7, -8, Fixe(2, -8), Mobile(-1, 9, -6, 9, -9, 9), {}},
    {-7, 9, Fixe(-7, 2), Mobile(-3, 4, -9, 9, -9, 8), {}},
    {0, 4, Fixe(0, -4), Mobile(-9, 9, -9, 9, -9, 9), {}},
};
// Deux sommets (519, 526) : B glisse sur la ligne du quadrillage qui passe par A.
const TquestionsGrille deuxSommets = {
    {-7, -8, Mobile(-4, -8, -6, 9, -8, -8), Mobile(-6, -5, -6, 9, -9, 9), {}},
    {-8, 8, Mobile(-8, 5, -8, -8, -9, 7), Mobile(-3, 4, -9, 9, -9, 7), {}},
    {8, 0, Mobile(8, 2, 8, 8, -9, 9), Mobile(5, 1, -9, 9, -9, 9), {}},
};
// Trois sommets (520) : B comme en 519, C et D libres sur le quadrillage.
const TquestionsGrille troisSommets = {
    {-7, -8, Mobile(-4, -8, -6, 9, -8, -8), Mobile(-6, -5, -6, 9, -9, 9), Mobile(-3, -5, -6, 9, -9, 9)},
    {-8, 8, Mobile(-8, 5, -8, -8, -9, 7), Mobile(-3, 4, -9, 9, -9, 9), Mobile(-3, 2, -9, 9, -9, 9)},
    {8, 0, Mobile(8, 2, 8, 8, -9, 9), Mobile(5, 1, -9, 9, -9, 9), Mobile(5, 2, -9, 9, -9, 9)},
};

struct TexerciceGrille {
  int exercice;
  const char* titre;
  int bareme;
  int cours;
  double largeur;
  const char* ligne3;
  const char* avantAire;  // la ligne 4 : ce texte puis l'aire demandée et un point
  bool triangle;
  const TquestionsGrille& questions;
  double aires[3];
};

constexpr const char* uneAire = "ait une aire égale à ";

const TexerciceGrille exercicesGrille[] = {
    {518, "Parallélogramme d'aire donnée : placer un sommet", 2, 1127, 41,
     "Déplacer le point bleu pour que le parallélogramme", uneAire, false, unSommet, {72, 77, 48}},
    {519, "Parallélogramme d'aire donnée : placer deux sommets", 3, 1122, 43,
     "Déplacer les points bleus pour que le parallélogramme", uneAire, false, deuxSommets, {98, 112, 99}},
    {520, "Parallélogramme d'aire donnée : placer trois sommets", 4, 1122, 43,
     "Placer les points bleus de façon que le quadrilatère", "soit un parallélogramme d'aire ", false,
     troisSommets, {81, 85, 54}},
    {525, "Triangle d'aire donnée : placer un sommet", 2, 1128, 34, "Déplacer le point bleu pour que le triangle",
     uneAire, true, unSommet, {36, 38.5, 24}},
    {526, "Triangle d'aire donnée : placer deux sommets", 3, 1123, 37,
     "Déplacer les points bleus pour que le triangle", uneAire, true, deuxSommets, {49, 56, 44}},
};

const TexerciceGrille& ExerciceGrille(const TdonneesCommunes& c) {
  for (const TexerciceGrille& e : exercicesGrille)
    if (e.exercice == c.exercice) return e;
  return exercicesGrille[0];
}

std::string V(double x) { return ReelEnTexteVirgule(x); }

// Le sommet nommé : un point bleu du quadrillage sans nom s'il glisse, sinon un point caché.
void PoserSommet(Tzone* z, const char* nom, const Tsommet& s) {
  if (s.mobile) {
    AjouterPointGrille(z, nom, couleurPointMobile, s.x, s.y, s.xMin, s.xMax, 1, s.yMin, s.yMax, 1, 0, 0);
    ChangerEtiquette(z, nom, "");
  } else {
    AjouterPetitPoint(z, nom, clNoir, s.x, s.y, 0, 0);
    CacherObjet(z, nom);
  }
}

void EnonceGrille(TdonneesCommunes& c) {
  const TexerciceGrille& e = ExerciceGrille(c);
  const TquestionGrille& q = LigneDeTable(e.questions, c.question);
  const double aire = LigneDeTable(e.aires, c.question);
  DefinirExercice(c, e.titre, 3, e.bareme, e.cours);
  PlacerQuadrillageSansAxes(c, 2);
  EncadrerEnonce(c, e.largeur, 4.5);
  EcrireLignesEnonce(c, {{2, "L'unité de longueur est le côté du carreau."},
                         {3, e.ligne3},
                         {4, e.avantAire + V(aire) + "."}});
  c.valeursAttendues[1] = aire;
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  PoserSommet(z, "A", Fixe(q.ax, q.ay));
  PoserSommet(z, "B", q.b);
  PoserSommet(z, "C", q.c);
  const bool placeD = e.exercice == 520;
  if (placeD) PoserSommet(z, "D", q.d);
  // Le quatrième sommet du parallélogramme sur A, B, C : D lui-même, sauf en
  // 520 où il sert à juger le D de l'élève.
  if (!e.triangle) {
    const char* quatrieme = placeD ? "E" : "D";
    AjouterQuatriemeSommet(z, quatrieme, "A", "B", "C", 0, 0, clNoir);
    if (e.exercice == 519)
      ChangerEtiquette(z, quatrieme, "");
    else
      CacherObjet(z, quatrieme);
  }
  AjouterDroite(z, "A", "B", clNoir, 1, 1);
  AjouterPerpendiculaire(z, "D1", "C", "(AB)", clNoir, 1, 1);
  AjouterIntersection(z, "H", "D1", "(AB)", 0, 0, clNoir);
  CacherObjets(z, {"(AB)", "D1", "H"});
  AjouterPolygone(z, "f", e.triangle ? "A B C" : "A B D C", clNoir);
}

// Base AB, hauteur CH et aire (reels 1 à 3) de la figure de l'élève. B posé
// sur A ne laisse ni droite (AB) ni pied H : la hauteur compte alors pour 0.
void MesurerFigure(Tzone* z, bool triangle) {
  z->reels[1] = DistancePoints(z, "A", "B");
  z->reels[2] = ObjetIndefini(z, "H") || z->reels[1] < 1e-9 ? 0 : DistancePoints(z, "C", "H");
  z->reels[3] = z->reels[1] * z->reels[2] / (triangle ? 2 : 1);
}

std::string LigneAire(const Tzone* z, bool triangle) {
  return std::string(triangle ? "Aire du triangle : " : "Aire du parallélogramme : ") + V(z->reels[3]) +
         " (base " + V(z->reels[1]) + " multipliée par la hauteur " + V(z->reels[2]) +
         (triangle ? " divisée par 2)." : ").");
}

void ValiderGrille(TdonneesCommunes& c) {
  const TexerciceGrille& e = ExerciceGrille(c);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  MesurerFigure(z, e.triangle);
  const bool parallelogramme = e.exercice != 520 || PointsConfondus(z, "D", "E");
  if (parallelogramme && Egal(z->reels[3], c.valeursAttendues[1])) return AccepterReponse(c);
  const char* figure = e.triangle ? "Le triangle est aplati." : "Le parallélogramme est aplati.";
  EcrireSolution(c,
                 !parallelogramme      ? std::string("Le quadrilatère n'est pas un parallélogramme.")
                 : z->reels[3] < 1e-6 ? std::string(figure)
                                      : LigneAire(z, e.triangle),
                 2.5);
  AfficherFaux(c);
}

void SolutionGrille(TdonneesCommunes& c) {
  const TexerciceGrille& e = ExerciceGrille(c);
  const Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  EcrireSolution(c, LigneAire(z, e.triangle), 2.5);
  // La hauteur tombe en A : le parallélogramme a un angle droit.
  if (!e.triangle && z->reels[2] > 0 && Egal(z->reels[2], DistancePoints(z, "A", "C")))
    EcrireSolution(c, "Votre parallélogramme est en l'occurrence un rectangle.", 3.5);
}

// 527 : les bases et hauteurs des triangles rouge (reels 1 et 3) et vert
// (reels 2 et 4), tirées de 5 à 12 ; leurs aires en reels 5 et 6.
void EnonceExo527(TdonneesCommunes& c) {
  DefinirExercice(c, "Deux triangles d'aires données", 1, 4, 0);
  PlacerQuadrillageSansAxes(c, 2);
  EcrireRemarqueHasard(c, 10);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  for (int k = 1; k <= 4; ++k) z->reels[k] = Hasard(8) + 5;
  z->reels[5] = z->reels[1] * z->reels[3] / 2;
  z->reels[6] = z->reels[2] * z->reels[4] / 2;
  EncadrerEnonce(c, 36, 6.5);
  EcrireLignesEnonce(c, {{2, "Sur cette figure, le carreau est l'unité d'aire,"},
                         {3, "et le côté du carreau l'unité de longueur."},
                         {4, "Placer le point bleu sur la figure de façon que"},
                         {5, "le triangle rouge ait une aire égale à " + V(z->reels[5])},
                         {6, "et le triangle vert une aire égale à " + V(z->reels[6]) + "."}});
  PoserSommet(z, "B", Fixe(-8, -8));
  PoserSommet(z, "C", Fixe(z->reels[1] - 8, -8));
  PoserSommet(z, "D", Fixe(8, 8));
  PoserSommet(z, "E", Fixe(8, 8 - z->reels[2]));
  PoserSommet(z, "A", Mobile(-9, 9, -9, 7, -7, 9));
  AjouterPolygone(z, "T1", "A B C", clRouge);
  ChangerEpaisseur(z, "T1", 2);
  AjouterPolygone(z, "T2", "A D E", clLime);
  ChangerEpaisseur(z, "T2", 2);
}

// Les hauteurs se lisent sur les coordonnées de A : [BC] est sur y = -8, [DE] sur x = 8.
void ValiderExo527(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  z->reels[7] = OrdonneeObjet(z, "A") + 8;
  z->reels[8] = 8 - AbscisseObjet(z, "A");
  z->reels[9] = z->reels[1] * z->reels[7] / 2;
  z->reels[10] = z->reels[2] * z->reels[8] / 2;
  if (Egal(z->reels[9], z->reels[5]) && Egal(z->reels[10], z->reels[6])) {
    AccepterReponse(c);
    FixerObjet(z, "A");
    return;
  }
  AfficherFaux(c);
  EcrireLignesSolution(c, {{2, "L'aire du triangle rouge est " + V(z->reels[9]) + "."},
                           {3, "L'aire du triangle vert est " + V(z->reels[10]) + "."}});
}

void SolutionExo527(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  auto ligne = [z](const char* couleur, int base, int hauteur, int aire) {
    return std::string("Aire du triangle ") + couleur + " : " + V(z->reels[aire]) + " (base " + V(z->reels[base]) +
           " multipliée par la hauteur " + V(z->reels[hauteur]) + " divisée par 2).";
  };
  EcrireLignesSolution(c, {{2.5, ligne("rouge", 1, 3, 5)}, {4, ligne("vert", 2, 4, 6)}});
}

const TexerciceChapitre lignes[] = {
    {518, 520, EnonceGrille, ValiderGrille, SolutionGrille},
    {525, 526, EnonceGrille, ValiderGrille, SolutionGrille},
    {527, 527, EnonceExo527, ValiderExo527, SolutionExo527},
};

}  // namespace

const TgroupeExercices exercicesAiresQuadrillageCh12 = lignes;
