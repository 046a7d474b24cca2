// Les créateurs tels que les chapitres les appellent : un seul ordre des
// arguments, vérifié à la compilation ; et aucun créateur ne casse sur une
// zone pleine ou absente.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "page_engine/createurs.h"
#include "zone_de_test.h"

namespace {

using S = const std::string&;
using C = TCouleur;
using I = const TimageControle*;

// Attendu is given as a plain function type and Reel is deduced from the pointer passed in, so the
// star is added before the comparison. is_same_v allows no conversion: a colour moved past the
// coordinates, an int turned into a double or a string taken by value stops the build. Deduction
// also needs one single function behind each name, so adding an overload to a creator breaks its
// line here.
template <class Attendu, class Reel>
constexpr bool Meme(Reel) {
  return std::is_same_v<Attendu*, Reel>;
}

// Points : nom, (étiquette,) couleur avant les coordonnées ; points construits :
// nom, objets nommés, valeurs, dx, dy, couleur.
static_assert(Meme<void(Tzone*, S, S, double, double, double, double, C, int)>(&AjouterPointComplet));
// Only types are compared, so two neighbouring doubles could trade places without this line
// noticing. The order among parameters of one type is held by tests that check the resulting
// values.
static_assert(Meme<void(Tzone*, S, C, double, double, double, double)>(&AjouterPoint));
static_assert(Meme<void(Tzone*, S, C, double, double, double, double)>(&AjouterPetitPoint));
static_assert(Meme<void(Tzone*, S, C, double, double)>(&AjouterPointLibre));
static_assert(Meme<void(Tzone*, S, C, double, double)>(&AjouterPointSansEtiquette));
static_assert(Meme<void(Tzone*, S, C, double, double, double, double, double, double, double)>(&AjouterCurseur));
static_assert(Meme<void(Tzone*, S, C, double, double, double, double, double, double, double, double, double,
                        double)>(&AjouterPointGrille));
static_assert(Meme<void(Tzone*, S, S, S, double, double, double, C)>(&AjouterPointSurDroite));
static_assert(Meme<void(Tzone*, S, S, S, double, double, C)>(&AjouterMilieu));
static_assert(Meme<void(Tzone*, S, S, S, double, double, C)>(&AjouterSymetriqueCentral));
static_assert(Meme<void(Tzone*, S, S, S, double, double, C)>(&AjouterSymetriqueAxial));
static_assert(Meme<void(Tzone*, S, S, S, double, double, double, C)>(&AjouterRotation));
static_assert(Meme<void(Tzone*, S, S, S, double, double, double, double, double, double, C)>(
    &AjouterPointTournant));
static_assert(Meme<void(Tzone*, S, S, S, double, double, double, double, C)>(&AjouterSimilitude));
// Five names in a row: the new point first, then the four existing points, as in the call with
// "S", then "A", "B", "C", "D".
static_assert(Meme<void(Tzone*, S, S, S, S, S, double, double, C)>(&ReporterLongueur));
static_assert(Meme<void(Tzone*, S, S, S, S, double, double, double, double, C)>(&AjouterPointRepere));
static_assert(Meme<void(Tzone*, S, S, S, S, double, double, C)>(&AjouterQuatriemeSommet));
static_assert(Meme<void(Tzone*, S, S, S, S, double, double, C)>(&AjouterCentreGravite));
static_assert(Meme<void(Tzone*, S, S, S, double, double, C)>(&AjouterIntersection));
static_assert(Meme<void(Tzone*, S, S, S, double, double, C)>(&AjouterIntersectionCercles));
static_assert(Meme<void(Tzone*, S, S, S, double, double, C)>(&AjouterIntersectionDroiteCercle));
// The int sits before the two doubles. A call with these swapped would still compile through
// implicit conversions, which is why the exact type is pinned.
static_assert(Meme<void(Tzone*, S, S, S, int, double, double, C)>(&AjouterMesureLongueur));
static_assert(Meme<void(Tzone*, S, S, S, S, int, double, double, C)>(&AjouterMesureAngle));
// Lignes, cercles, polygones.
static_assert(Meme<void(Tzone*, S, S, C)>(&AjouterSegment));
static_assert(Meme<void(Tzone*, S, S, C)>(&AjouterSegmentPointille));
static_assert(Meme<void(Tzone*, S, S, C, int, int)>(&AjouterSegmentStyle));
static_assert(Meme<void(Tzone*, S, S, C, int, int)>(&AjouterDroite));
static_assert(Meme<void(Tzone*, S, S, C, int, int)>(&AjouterDemiDroite));
static_assert(Meme<void(Tzone*, S, S, S, C, int, int)>(&AjouterPerpendiculaire));
static_assert(Meme<void(Tzone*, S, S, S, C, int, int)>(&AjouterParallele));
static_assert(Meme<void(Tzone*, S, S, S, C, int, int)>(&AjouterMediatrice));
static_assert(Meme<void(Tzone*, S, S, S, C, int, int)>(&AjouterCercle));
static_assert(Meme<void(Tzone*, S, S, S, S, C, int, int)>(&AjouterArc));
// The extra int comes between the names and the colour; the call below passes ellipseEntiere
// there.
static_assert(Meme<void(Tzone*, S, S, S, int, C, int, int)>(&AjouterEllipse));
static_assert(Meme<void(Tzone*, S, S, C)>(&AjouterPolygone));
static_assert(Meme<void(Tzone*, S, S, C)>(&AjouterLigneBrisee));
static_assert(Meme<void(Tzone*, S, S, S, double, double, C)>(&AjouterCote));
// Textes, cadres, opérations, images, aimants.
static_assert(Meme<void(Tzone*, S, C, double, double)>(&AjouterTexte));
static_assert(Meme<void(Tzone*, S, double, double)>(&AjouterTexteNoir));
static_assert(Meme<void(Tzone*, S, double)>(&AjouterLigneTexte));
static_assert(Meme<void(Tzone*, int, double, double, double, double)>(&AjouterCadre));
static_assert(Meme<void(Tzone*, double, double, double)>(&AjouterCadreAction));
static_assert(Meme<void(Tzone*, double, double)>(&AjouterCadreEnonce));
static_assert(Meme<void(Tzone*, double, double, double, double)>(&AjouterCadreSimple));
static_assert(Meme<void(Tzone*, int, S, double, double, double)>(&AjouterBouton));
static_assert(Meme<void(Tzone*, double, double, double, int)>(&AjouterCadreLien));
static_assert(Meme<void(Tzone*, S, S, int, double, double)>(&AjouterDivision));
static_assert(Meme<void(Tzone*, S, S, int, double, double)>(&AjouterDivisionDetaillee));
static_assert(Meme<void(Tzone*, S, double, double)>(&AjouterAddition));
static_assert(Meme<void(Tzone*, S, double, double)>(&AjouterSoustraction));
static_assert(Meme<void(Tzone*, S, S, double, double)>(&AjouterMultiplication));
static_assert(Meme<void(Tzone*, S, double, double)>(&AjouterImage));
// The control is a pointer to const and may be null, as the calls below show. The named variant
// puts the object's name in front of it.
static_assert(Meme<void(Tzone*, I, double, double)>(&AjouterImageInterne));
static_assert(Meme<void(Tzone*, S, I, double, double)>(&AjouterImageInterneNommee));
static_assert(Meme<void(Tzone*, S)>(&DefinirAimants));

// Chaque créateur une fois, sur les noms d'une petite figure.
void TousLesCreateurs(Tzone* z) {
  // The order of the calls matters: A, B, C and D come first because nearly everything after them
  // refers to these names. A new creator belongs after the objects it names, and needs nbCreations
  // raised by one.
  AjouterPointComplet(z, "A", "A", 0, 0, 0, 0, clNoir, 5);
  AjouterPoint(z, "B", clNoir, 1, 0, 0, 0);
  AjouterPointLibre(z, "C", clNoir, 0, 1);
  AjouterPointSansEtiquette(z, "D", clNoir, 1, 1);
  AjouterPetitPoint(z, "E", clNoir, 2, 2, 0, 0);
  AjouterCurseur(z, "F", clNoir, 0, 0, -1, 1, 0.5, 0, 0);
  AjouterPointGrille(z, "G", clNoir, 0, 0, -1, 1, 1, -1, 1, 1, 0, 0);
  AjouterPointSurDroite(z, "H", "A", "B", 2, 0, 0, clNoir);
  AjouterMilieu(z, "K", "A", "B", 0, 0, clNoir);
  AjouterSymetriqueCentral(z, "L", "A", "B", 0, 0, clNoir);
  AjouterPointRepere(z, "M", "A", "B", "C", 1, 2, 0, 0, clNoir);
  AjouterCentreGravite(z, "N", "A", "B", "C", 0, 0, clNoir);
  AjouterQuatriemeSommet(z, "O", "A", "B", "C", 0, 0, clNoir);
  AjouterRotation(z, "P", "A", "B", 30, 0, 0, clNoir);
  AjouterPointTournant(z, "Q", "A", "B", 0, 90, 10, 30, 0, 0, clNoir);
  AjouterSimilitude(z, "R", "A", "B", 30, 2, 0, 0, clNoir);
  ReporterLongueur(z, "S", "A", "B", "C", "D", 0, 0, clNoir);
  // No name is passed for a line. The later calls reach these two as "(AB)" and "(CD)", so both
  // must exist before the intersection and the axial symmetry.
  AjouterDroite(z, "A", "B", clNoir, 1, 1);
  AjouterDroite(z, "C", "D", clNoir, 1, 1);
  AjouterIntersection(z, "T", "(AB)", "(CD)", 0, 0, clNoir);
  AjouterSymetriqueAxial(z, "U", "(AB)", "C", 0, 0, clNoir);
  // Circles do take a name, and k1 and k2 are used again by the two intersection calls that
  // follow.
  AjouterCercle(z, "k1", "A", "C", clNoir, 1, 1);
  AjouterCercle(z, "k2", "B", "D", clNoir, 1, 1);
  AjouterIntersectionCercles(z, "V", "k1", "k2", 0, 0, clNoir);
  AjouterIntersectionDroiteCercle(z, "W", "(AB)", "k1", 0, 0, clNoir);
  AjouterMesureLongueur(z, "l", "A", "B", 1, 0, 0, clNoir);
  AjouterMesureAngle(z, "a", "A", "B", "C", 1, 0, 0, clNoir);
  // The pair A, B already carries a line and gets a half-line further down. Each of the three is
  // expected to count as its own object.
  AjouterSegmentStyle(z, "A", "B", clNoir, 1, 1);
  AjouterSegment(z, "A", "C", clNoir);
  AjouterSegmentPointille(z, "A", "D", clNoir);
  AjouterDemiDroite(z, "A", "B", clNoir, 1, 1);
  AjouterPerpendiculaire(z, "p", "C", "(AB)", clNoir, 1, 1);
  AjouterParallele(z, "q", "C", "(AB)", clNoir, 1, 1);
  AjouterMediatrice(z, "m", "A", "B", clNoir, 1, 1);
  AjouterArc(z, "arc", "A", "B", "C", clNoir, 1, 1);
  AjouterEllipse(z, "e", "A", "D", ellipseEntiere, clNoir, 1, 1);
  AjouterCote(z, "c", "A", "B", 0, 5, clNoir);
  AjouterPolygone(z, "poly", "A B C D", clNoir);
  AjouterLigneBrisee(z, "lb", "A B C", clNoir);
  AjouterTexte(z, "t", clNoir, 1, 1);
  AjouterTexteNoir(z, "t", 1, 1);
  AjouterLigneTexte(z, "t", 1);
  AjouterCadre(z, 1, 0, 0, 1, 1);
  AjouterCadreAction(z, 1, 1, 1);
  AjouterCadreEnonce(z, 1, 1);
  AjouterCadreSimple(z, 0, 0, 1, 1);
  AjouterBouton(z, 1002, "b", 0, 0, 10);
  AjouterCadreLien(z, 0, 0, 10, 1002);
  AjouterDivision(z, "7", "2", 1, 0, 0);
  AjouterDivisionDetaillee(z, "7", "2", 1, 0, 0);
  AjouterAddition(z, "1+2", 0, 0);
  AjouterSoustraction(z, "3-2", 0, 0);
  AjouterMultiplication(z, "3", "2", 0, 0);
  // The missing file does not cancel the creation: the object is counted among the 56, as are the
  // two null images that follow.
  AjouterImage(z, "absente.jpg", 0, 0);
  AjouterImageInterne(z, nullptr, 0, 0);
  AjouterImageInterneNommee(z, "img", nullptr, 0, 0);
  // Two names in one string separated by a space, hence the 2 expected in nbAimants.
  DefinirAimants(z, "A B");
}
// One object for each call from AjouterPointComplet to AjouterImageInterneNommee. The two
// AjouterDroite calls count separately, and so do the three texts that share the content "t".
constexpr int nbCreations = 56;  // DefinirAimants n'ajoute rien

// An exact count catches both a creator that refuses a valid figure and one that adds a helper
// object besides its own.
TEST(CreateursSignatures, TousLesCreateursSurUneFigure) {
  TzoneDeTest t;
  TousLesCreateurs(t.zone);
  EXPECT_EQ(t.zone->nbObjets, nbCreations);
  EXPECT_EQ(t.zone->nbAimants, 2);
}

// Zone pleine : chaque créateur est refusé sans écrire ailleurs ; zone absente : rien.
TEST(CreateursSignatures, ZonePleineOuAbsente) {
  TzoneDeTest t;
  // The first pass runs with room to spare, so that the figure's names exist when the same calls
  // are repeated on the full zone. Later refusals then come from the lack of room and not from
  // missing names.
  TousLesCreateurs(t.zone);
  while (t.zone->nbObjets < nbMaxObjets) AjouterPoint(t.zone, "X", clNoir, 0, 0, 0, 0);
  // Every slot is now taken: 56 by the figure and the rest by points named X.
  TousLesCreateurs(t.zone);
  EXPECT_EQ(t.zone->nbObjets, nbMaxObjets);
  // Objects are numbered from 1, so nbMaxObjets is the last valid index. Finding X there shows
  // that no refused creator overwrote the last slot; this relies on nbMaxObjets being greater than
  // 56.
  EXPECT_EQ(Objet(t.zone, nbMaxObjets)->nom, "X");
  // DefinirAimants has run twice with the same list, and the count stays at 2 instead of growing
  // to 4.
  EXPECT_EQ(t.zone->nbAimants, 2);
  // There is nothing to assert without a zone: the test passes if every creator, DefinirAimants
  // included, returns without touching the null pointer.
  TousLesCreateurs(nullptr);
}

}  // namespace
