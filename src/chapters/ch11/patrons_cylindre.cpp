// Chapitre 11, patrons d'un cylindre de révolution : du rayon à la longueur du
// rectangle (490), du rectangle au rayon (491), réponses tapées sur un croquis
// du patron ; construire un patron en glissant quatre points, mesuré à deux
// règles graduées fixes (492).
#include <cmath>
#include <string>

#include "chapters/ch11/exo5ch11.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

constexpr TCouleur couleurPatron{0xE0FFE0};

// Le croquis du patron : le rectangle de A à C (B en x = b) et les deux bases,
// colorés puis cernés de noir. Les longueurs n'y sont pas à l'échelle.
void DessinerPatron(TdonneesCommunes& c, double b) {
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  struct Tsommet {
    const char* nom;
    double x, y;
  };
  // E and F lie on the top and bottom edges, directly under O1 and over O2. A circle centred on O1
  // and passing through E therefore touches the rectangle at one point, with radius 3.2 - 2 = 1.2.
  // E and F stay at x = 1 whatever b is, so b must remain greater than 1 for the contact points to
  // stay on the edges.
  for (const Tsommet& p : {Tsommet{"A", -4, 2}, {"E", 1, 2}, {"B", b, 2}, {"D", -4, -2}, {"F", 1, -2},
                           {"C", b, -2}, {"O1", 1, 3.2}, {"O2", 1, -3.2}}) {
    AjouterPetitPoint(z, p.nom, clNoir, p.x, p.y, 0, 0);
    CacherObjet(z, p.nom);
  }
  // The rectangle and both discs are created twice: first in the fill colour, then in black. The
  // black copies come last so that the coloured shapes do not cover the outlines where the discs
  // meet the rectangle. The points must already exist, because the shapes refer to them by name.
  AjouterPolygone(z, "rct", "A B C D", couleurPatron);
  ChangerRemplissage(z, "rct", remplissagePlein);
  AjouterCercle(z, "D1", "O1", "E", couleurPatron, styleTraitPlein, 1);
  AjouterCercle(z, "D2", "O2", "F", couleurPatron, styleTraitPlein, 1);
  ChangerRemplissage(z, "D1", remplissagePlein);
  ChangerRemplissage(z, "D2", remplissagePlein);
  AjouterPolygone(z, "rct2", "A B C D", clNoir);
  AjouterCercle(z, "C1", "O1", "E", clNoir, styleTraitPlein, 1);
  AjouterCercle(z, "C2", "O2", "F", clNoir, styleTraitPlein, 1);
}

// 490 : le rayon, la hauteur et la question, par question.
struct TdonneesExo490 {
  const char* rayon;
  const char* hauteur;
  const char* question;
  // Value expected in the answer field, already rounded to the tenth that the statement asks for.
  // With radius 3, 2π × 3 = 18.85 gives 18.8; with radius 3.5, 21.99 gives 22. The rounded value
  // is also written inside the solution text, so both must change together.
  double attendu;
  // The rows fill two or three of the four slots, and the rest are initialised empty.
  // SolutionExo490 passes on the whole array, not a count of the lines in use.
  TligneBalisee solution[4];
};

const TdonneesExo490 donnees490[] = {
    {"3", "10", "Calculer x en cm.", 18.8,
     {{2.5, "x est égal au périmètre de base du cylindre."},
      {3.5, "x = 2 $* $~p $* 3   Arrondi au dixième : 18,8 cm"}}},
    {"3,5", "12", "Calculer x en cm.", 22,
     {{2.5, "x est égal au périmètre de base du cylindre."},
      {3.5, "x = 2 $* $~p $* 3,5   Arrondi au dixième : 22 cm"}}},
    // Le rectangle a deux côtés de 15 cm et deux du périmètre de base.
    {"5", "15", "Calculer le périmètre du rectangle en cm.", 92.8,
     {{2.5, "Deux des côtés du rectangle ont pour longueur la hauteur de 15 cm."},
      {3.5, "Les deux autres ont pour longueur le périmètre de base du cylindre :"},
      {4.5, "Périmètre du rectangle : 92,8 cm (2 $* 15 + 2 $* 2 $* $~p $* 5 arrondi au dixième)"}}},
};

void EcrireDonneesExo490(TdonneesCommunes& c, const std::string& rayon, const std::string& hauteur,
                         double attendu) {
  EcrireEnonce(c, "de rayon " + rayon + " cm et de hauteur " + hauteur + " cm.", 3);
  c.valeursAttendues[1] = attendu;
}

void EnonceExo490(TdonneesCommunes& c) {
  DefinirExercice(c, "Du rayon au périmètre de base", 3, 2, 1114);
  AfficherCalculatrice(c);
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, 36, 5.5);
  const TdonneesExo490& d = LigneDeTable(donnees490, c.question);
  EcrireEnonce(c, "La figure représente le patron d'un cylindre ", 2);
  EcrireDonneesExo490(c, d.rayon, d.hauteur, d.attendu);
  EcrireLignesEnonce(c, {{4, d.question},
                         {5, "(on arrondira si nécessaire à 0,1 près)"}});
  // With b = 4 the rectangle runs from -4 to 4. DessinerPatron also places the figure, which is
  // why the zone is read after this call and not before.
  DessinerPatron(c, 4);
  Tzone* z = c.zoneFigureEnonce;
  // The perimeter question does not speak of x, so the sketch is left without the dimension line
  // and its letter for rank 2. The other two questions ask for x and need both.
  if (!z || RangQuestion(c, 3) == 2) return;
  AjouterMilieu(z, "I", "A", "D", 0, 0, clNoir);
  AjouterMilieu(z, "J", "B", "C", 0, 0, clNoir);
  CacherObjets(z, {"I", "J"});
  // The dimension line joins the midpoints of the left and right sides, (-4, 0) and (4, 0), so it
  // spans the unrolled perimeter at mid-height. Its ends are hidden, while the point named x at
  // the origin stays visible to supply the letter.
  AjouterCote(z, "f1", "I", "J", 0, 0, clNoir);
  AjouterPetitPoint(z, "x", clNoir, 0, 0, -0.5, -1.2);
}

void SolutionExo490(TdonneesCommunes& c) {
  const TdonneesExo490& d = LigneDeTable(donnees490, c.question);
  EcrireLignesBaliseesSolution(c, d.solution);
}

// 491 : les longueurs écrites sur le rectangle, la hauteur et le rayon attendus.
struct TdonneesExo491 {
  const char* longueur;
  const char* largeur;
  // These are the expected answers: the height is the width written on the sketch, and the radius
  // is the length divided by 2π, rounded to the tenth. For 16 cm, 16 / 6.283 = 2.546 gives 2.5.
  double hauteur, rayon;
  const char* solutionRayon;
  const char* solutionHauteur;
};

const TdonneesExo491 donnees491[] = {
    {"12 cm", "8 cm", 8, 1.9, "Rayon en cm : $F12;2$~p; $= 1,9", "Hauteur : 8 cm comme indiqué sur le dessin."},
    {"16 cm", "10 cm", 10, 2.5, "Rayon en cm : $F16;2$~p; $= 2,5", "Hauteur : 10 cm comme indiqué sur le dessin."},
    {"17 cm", "9 cm", 9, 2.7, "Rayon en cm : $F17;2$~p; $= 2,7", "Hauteur : 9 cm comme indiqué sur le dessin."},
};

void EcrireDonneesExo491(TdonneesCommunes& c, const std::string& longueur, const std::string& largeur,
                         double hauteur, double rayon) {
  ChangerEtiquette(c.zoneFigureEnonce, "I", longueur);
  ChangerEtiquette(c.zoneFigureEnonce, "J", largeur);
  c.valeursAttendues[1] = hauteur;
  c.valeursAttendues[2] = rayon;
}

void EnonceExo491(TdonneesCommunes& c) {
  DefinirExercice(c, "Du périmètre de base au rayon", 3, 2, 1114);
  DefinirChamps(c, 2, typeReponseDecimal);
  EncadrerEnonce(c, 44, 6.5);
  AfficherCalculatrice(c);
  EcrireLignesEnonce(c, {{2, "La figure représente le patron d'un cylindre."},
                         {3, "Les dimensions du rectangle sont indiquées sur la figure."},
                         {4, "Calculer en cm arrondi si nécessaire au dixième :"},
                         {5, "a. la hauteur du cylindre"},
                         {6, "b. le rayon de base du cylindre"}});
  DessinerPatron(c, 3);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  AjouterMilieu(z, "I", "A", "B", -0.5, 0.2, clNoir);
  AjouterMilieu(z, "J", "B", "C", 0.2, -0.5, clNoir);
  // Thickness 0 removes the square mark but keeps the label. Hiding these midpoints, as exercise
  // 490 does with its own, would also lose the lengths that the pupil has to read.
  ChangerEpaisseur(z, "I", 0);
  ChangerEpaisseur(z, "J", 0);
  const TdonneesExo491& d = LigneDeTable(donnees491, c.question);
  EcrireDonneesExo491(c, d.longueur, d.largeur, d.hauteur, d.rayon);
}

void SolutionExo491(TdonneesCommunes& c) {
  const TdonneesExo491& d = LigneDeTable(donnees491, c.question);
  EcrireLignesSolution(c, {{2.5, d.solutionRayon}, {4.5, d.solutionHauteur}});
}

void EnonceExo492(TdonneesCommunes& c) {
  DefinirExercice(c, "Construire un patron d'un cylindre de révolution", 1, 3, 1119);
  c.reponseAcceptee = true;
  c.texteSolution.clear();
  PlacerFigureEnonceRapport(c, 1.3);
  ImposerDeuxOutils(c, typeOutilRegleGraduee, typeOutilRegleGraduee);
  AfficherCalculatrice(c);
  EncadrerEnonce(c, 41, 3.5);
  EcrireLignesEnonce(c, {{2, "Placer les quatre points bleus de façon à obtenir le"},
                         {3, "patron d'un cylindre de rayon 1,6 et de hauteur 2,4."},
                         {7, "Les graduations foncées donnent l'unité de longueur."}});
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // A and C are the fixed base of the construction: they set the top edge at y = 1 and the right
  // side at x = 6. Everything else is measured from them.
  for (const auto& [nom, x] : {std::pair{"A", 6.0}, {"C", 2.0}}) {
    AjouterPoint(z, nom, clNoir, x, 1, -1.2, 0.2);
    ChangerEtiquette(z, nom, "");
  }
  // G glisse sur la droite du bord haut, D, E et F sur la verticale de C. E
  // part de (2, -2) : de (2, -3,5), la base du bas, de rayon 2,5, sortait de la
  // figure par le bas.
  struct TpointBleu {
    const char* nom;
    double x, y, xMin, xMax, pasX, yMin, yMax, pasY;
  };
  // Equal minimum and maximum lock one coordinate, so each point slides along a line. The goals
  // are G near x = -4.05, D at y = 2.6, F at y = -1.4, and E 1.6 below F. D stops at 1.01 and F at
  // 0.8, which keeps the top radius and the height above zero.
  for (const TpointBleu& p : {TpointBleu{"G", -2, 1, -6.6, 2, 0.001, 1, 1, 1},
                              {"D", 2, 2, 2, 2, 1, 1.01, 4.9, 0.001},
                              {"E", 2, -2, 2, 2, 1, -4.9, 0, 0.001},
                              {"F", 2, -1, 2, 2, 1, -4, 0.8, 0.001}}) {
    AjouterPointGrille(z, p.nom, couleurPointMobile, p.x, p.y, p.xMin, p.xMax, p.pasX, p.yMin, p.yMax, p.pasY, 0.2,
                       0.2);
    ChangerEtiquette(z, p.nom, "");
  }
  AjouterCercle(z, "C1", "D", "C", clNoir, styleTraitPlein, 1);
  // B is G + F - C and H is A + F - C, so the outline A G B H remains a rectangle while G changes
  // its length and F its height. Both corners are derived, which leaves the pupil four points to
  // place.
  AjouterQuatriemeSommet(z, "B", "C", "G", "F", 0, 0, clNoir);
  AjouterQuatriemeSommet(z, "H", "C", "A", "F", 0, 0, clNoir);
  CacherObjets(z, {"B", "H"});
  AjouterPolygone(z, "p1", "A G B H", clNoir);
  AjouterCercle(z, "C2", "E", "F", clNoir, styleTraitPlein, 1);
  // Les règles se lisent sans bouger : l'une le long du bord haut, l'autre de la hauteur.
  PlacerOutil(z, 1, "C", "A");
  PlacerOutil(z, 2, "C", "F");
  for (int k = 1; k <= 2; ++k) {
    z->outils[k].positionFixe = true;
    z->outils[k].orientationFixe = true;
  }
}

// The comparison is strict: a gap equal to the tolerance is refused.
bool Proche(double mesure, double valeur, double tolerance) { return std::fabs(mesure - valeur) < tolerance; }

void ValiderExo492(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  const double pi = std::acos(-1.0);
  // The length needed is 2 × 1.6 × π, about 10.05, so roughly 9.90 to 10.20 is accepted. A pupil
  // who rounds the result to 10.1 is well inside that margin.
  const bool perimetre = Proche(DistancePoints(z, "A", "G"), 3.2 * pi, 0.15);
  const bool baseHaut = Proche(DistancePoints(z, "D", "C"), 1.6, 0.15);
  const bool hauteur = Proche(DistancePoints(z, "C", "F"), 2.4, 0.15);
  // A distance has no sign, so the ordinates are compared too. With F at -1.5 and E at 0, the
  // distance 1.5 and the height 2.5 would both pass although the disc would lie inside the
  // rectangle. The top base needs no such test, because D cannot go below 1.01 while C is at 1.
  const bool baseBas = Proche(DistancePoints(z, "E", "F"), 1.6, 0.2) && OrdonneeObjet(z, "F") > OrdonneeObjet(z, "E");
  z->drapeaux[1] = perimetre;
  z->drapeaux[2] = baseHaut;
  z->drapeaux[3] = hauteur;
  z->drapeaux[4] = baseBas;
  // All four measurements must hold. Otherwise each failed one adds its own line, so several
  // mistakes are reported together.
  if (perimetre && baseHaut && hauteur && baseBas) return AccepterReponse(c);
  if (!perimetre) AjouterLigneSolution(c, "Le périmètre de base à calculer a été mal respecté.");
  if (!hauteur) AjouterLigneSolution(c, "La hauteur du cylindre a été mal respectée.");
  if (!baseHaut) AjouterLigneSolution(c, "La base au$-dessus a un rayon incorrect.");
  if (!baseBas) AjouterLigneSolution(c, "La base au$-dessous a un rayon incorrect.");
  AfficherFaux(c);
}

void SolutionExo492(TdonneesCommunes& c) {
  EcrireLignesSolution(c, {{3, "Périmètre de base : 2 $* $~p $* 1,6 $= 10,1"},
                           {4.5, "Les dimensions du patron sont correctement respectées."}});
}

// Exercises 490 and 491 set expected values for typed fields and give no validation function.
// Exercise 492 has no field and is judged by ValiderExo492 from the distances in the figure.
const TexerciceChapitre lignes[] = {
    {490, 490, EnonceExo490, nullptr, SolutionExo490},
    {491, 491, EnonceExo491, nullptr, SolutionExo491},
    {492, 492, EnonceExo492, ValiderExo492, SolutionExo492},
};

}  // namespace

const TgroupeExercices exercicesPatronsCylindreCh11 = lignes;
