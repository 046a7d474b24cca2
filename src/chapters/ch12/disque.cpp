// Chapitre 12, « Aire d'un disque » : l'aire d'un disque de rayon tiré au
// hasard (532) et celle d'un moulinet vert de quatre grands demi$-disques
// privés de quatre petits (534), arrondies à l'unité.
#include <cmath>
#include <string>

#include "chapters/ch12/exo5ch12.h"
#include "chapters/ch12/figures.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// Sets two area problems on randomly drawn radii, with answers rounded to the unit. Each statement
// stores its radii in the figure zone's reels and the rounded area in valeursAttendues[1]. The
// solution reads the radii back instead of drawing new ones and applies the same formula, so the
// result it shows agrees with the expected one. The second exercise also draws its shape, by
// rotating two points around a centre and laying white half-discs over green ones.
const double pi = std::acos(-1.0);

// Le champ décimal, la calculatrice et la remarque : communs aux deux exercices.
void PoserReponseArrondie(TdonneesCommunes& c) {
  // Needs nothing from the figure, so either statement can call it before drawing its radii.
  UnChampReponse(c, typeReponseDecimal);
  AfficherCalculatrice(c);
  EcrireRemarqueHasard(c, 10);
}

// ---------------------------------------------------------------- 532

void EnonceExo532(TdonneesCommunes& c) {
  DefinirExercice(c, "Calcul de l'aire d'un disque", 1, 1, 1124);
  PoserReponseArrondie(c);
  // A whole number of millimetres, from 40 to 59 if Hasard(20) gives 0 to 19.
  const double rayon = Hasard(20) + 40;
  c.zoneFigureEnonce->reels[1] = rayon;
  // Rounding comes last, on the full product: a radius of 40 gives 1600 * pi = 5026.54..., hence
  // 5027.
  c.valeursAttendues[1] = std::round(rayon * rayon * pi);
  EncadrerEnonce(c, 26, 3.5);
  EcrireLignesEnonce(c, {{2, "Calculer l'aire arrondie à l'unité"},
                         {3, "d'un disque de rayon " + ReelEnTexte(rayon) + " mm."}});
}

void SolutionExo532(TdonneesCommunes& c) {
  const double rayon = c.zoneFigureEnonce->reels[1];
  const std::string r = ReelEnTexte(rayon);
  EcrireLignesSolution(c, {{2.5, "Aire du disque : $~p $* " + r + " $* " + r},
                           {4, "Valeur approchée : " + ReelEnTexteVirgule(rayon * rayon * pi)},
                           {5.5, "Arrondi à l'unité : " + ReelEnTexte(std::round(rayon * rayon * pi)) + " mm$02$1."}});
}

// ---------------------------------------------------------------- 534

// L'aire verte : quatre grands demi$-disques moins quatre petits.
double AireExo534(double grand, double petit) { return (grand * grand - petit * petit) * 2 * pi; }

// Au dixième des mesures de l'énoncé : une unité de la zone pour 10 mm.
void FigureExo534(Tzone* z, double grand, double petit) {
  // Objects refer to each other by name, so they are created in order of dependence: O, A1 and B1,
  // then their rotated images, then the midpoints, and finally the arcs.
  AjouterPointCache(z, "O", 0, 0);
  AjouterPointCache(z, "A1", grand / 10, 0);
  AjouterPointCache(z, "B1", petit / 10, 0);
  const double angles[] = {90, 180, -90};
  for (int k = 2; k <= 4; ++k) {
    for (const char* p : {"A", "B"}) {
      const std::string nom = p + std::to_string(k);
      // A1 and B1 turn by the same angle, so O, Bk and Ak stay aligned on each of the four arms.
      AjouterRotation(z, nom, "O", std::string(p) + "1", angles[k - 2], 0, 0, clNoir);
      CacherObjet(z, nom);
    }
  }
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    // The midpoint of [OA] is the centre of the large arc, which makes OA its diameter; D plays
    // the same part for the small arc on [OB].
    AjouterMilieu(z, "C" + n, "O", "A" + n, 0, 0, clNoir);
    AjouterMilieu(z, "D" + n, "O", "B" + n, 0, 0, clNoir);
    CacherObjet(z, "C" + n);
    CacherObjet(z, "D" + n);
  }
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k), a = "a" + n;
    AjouterArc(z, a + "1", "C" + n, "O", "A" + n, clLime, styleTraitPlein, 1);
    ChangerRemplissage(z, a + "1", remplissagePlein);
    // The white half-disc is added after the green one it has to cover. As petit is less than
    // grand, it lies inside the green one and touches it at O.
    AjouterArc(z, a + "2", "D" + n, "O", "B" + n, clBlanc, styleTraitPlein, 1);
    ChangerRemplissage(z, a + "2", remplissagePlein);
    // The black outlines repeat both arcs after the fills, so that the white surface does not hide
    // them. The segment from A to B then closes the straight edge left between the two arcs.
    AjouterArc(z, a + "3", "C" + n, "O", "A" + n, clNoir, styleTraitPlein, 1);
    AjouterArc(z, a + "4", "D" + n, "O", "B" + n, clNoir, styleTraitPlein, 1);
    AjouterSegment(z, "A" + n, "B" + n, clNoir);
  }
}

void EnonceExo534(TdonneesCommunes& c) {
  DefinirExercice(c, "Aire composée", 1, 4, 1129);
  PlacerFigureEnonce(c);
  PoserReponseArrondie(c);
  Tzone* z = c.zoneFigureEnonce;
  const double grand = Hasard(10) + 40;
  // With Hasard(10) from 0 to 9, petit runs from 11 to 20 and grand from 40 to 49: the small
  // radius is never zero and the green area stays positive.
  const double petit = 20 - Hasard(10);
  z->reels[1] = grand;
  z->reels[2] = petit;
  FigureExo534(z, grand, petit);
  EncadrerEnonce(c, 31, 7.5);
  EcrireLignesEnonce(c, {{2, "Les grands demi$-cercles ont un rayon"},
                         {3, "égal à " + ReelEnTexte(grand) + " mm."},
                         {4, "Les petits demi$-cercles ont un rayon"},
                         {5, "égal à " + ReelEnTexte(petit) + " mm."},
                         {6, "Calculer l'aire en mm$02$1 de la surface"},
                         {7, "colorée en vert, arrondie à l'unité."}});
  c.valeursAttendues[1] = std::round(AireExo534(grand, petit));
}

// Shows the unrounded difference before the rounded one; rounding each of the two areas before
// subtracting could shift the result by a unit.
void SolutionExo534(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  const double grand = z->reels[1], petit = z->reels[2];
  const std::string g = ReelEnTexte(grand), p = ReelEnTexte(petit);
  EcrireLignesSolution(
      c, {{2.5, "Aire des 4 grands demi$-disques : 2 $* $~p $* " + g + " $* " + g},
          {3.5, "Aire des 4 petits demi$-disques : 2 $* $~p $* " + p + " $* " + p},
          {4.5, "Pour obtenir une valeur approchée de l'aire de la surface verte, on soustrait :"},
          {5.5, "Valeur approchée : " + ReelEnTexteVirgule(AireExo534(grand, petit))},
          {7, "Arrondi à l'unité : " + ReelEnTexte(std::round(AireExo534(grand, petit))) + " mm$02$1."}});
}

// No validation routine is given for either exercise: the statements supply only the decimal field
// and the expected value.
const TexerciceChapitre lignes[] = {
    {532, 532, EnonceExo532, nullptr, SolutionExo532},
    {534, 534, EnonceExo534, nullptr, SolutionExo534},
};

}  // namespace

const TgroupeExercices exercicesDisqueCh12 = lignes;
