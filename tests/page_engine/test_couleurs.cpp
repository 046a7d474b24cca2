// Une couleur ne prend jamais la place d'un nombre, ni un nombre celle d'une
// couleur : un créateur appelé avec ses valeurs dans un autre ordre que sa
// signature ne compile pas. Tout se vérifie à la compilation.
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "page_engine/blocs_solides.h"
#include "page_engine/constructions.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "page_engine/diagrammes.h"
#include "page_engine/grille_cases.h"
#include "page_engine/operations.h"
#include "page_engine/prisme_grille.h"
#include "page_engine/zone.h"

namespace {

// ---------------------------------------------------------------- le type

// Aucun nombre ne devient couleur de lui-même, ni une couleur nombre.
template <class... T>
constexpr bool AucuneConversion() {
  return ((!std::is_convertible_v<T, TCouleur> && !std::is_convertible_v<TCouleur, T>) && ...);
}
static_assert(AucuneConversion<int, unsigned, std::uint32_t, long long, double, float, bool, char>());

// Écrite explicitement, une couleur se bâtit d'un entier, jamais d'un réel ni d'un booléen.
static_assert(std::is_constructible_v<TCouleur, int> && std::is_constructible_v<TCouleur, std::uint32_t>);
static_assert(!std::is_constructible_v<TCouleur, double> && !std::is_constructible_v<TCouleur, float>);
static_assert(!std::is_constructible_v<TCouleur, bool>);

// Entre accolades non plus : f(z, "A", {0xFF0000}, ...) ne passe pas.
template <class T>
constexpr bool EntreEnAccolades = requires(void (*prendCouleur)(TCouleur), T v) { prendCouleur({v}); };
static_assert(!EntreEnAccolades<int> && !EntreEnAccolades<double>);

// La valeur Windows 0x00BBGGRR, ses composantes, l'égalité.
static_assert(TCouleur(0x0000FF) == clRouge && TCouleur(0xFF0000) == clBleu && clRouge != clBleu);
static_assert(TCouleur() == clNoir);
static_assert(CouleurRVB(0x12, 0x34, 0x56) == TCouleur(0x563412));
static_assert(CouleurRVB(256 + 1, -1, 0) == TCouleur(0x00FF01));  // l'octet bas de chaque composante
static_assert(RougeDe(TCouleur(0x563412)) == 0x12 && VertDe(TCouleur(0x563412)) == 0x34 &&
              BleuDe(TCouleur(0x563412)) == 0x56);

// ---------------------------------------------------------------- les appels

template <class... A>
struct Liste {};

template <class R, class... A>
constexpr Liste<A...> Parametres(R (*)(A...)) {
  return {};
}

// f s'appelle-t-elle quand son argument k devient un U ?
template <auto f, std::size_t k, class U, class... A, std::size_t... i>
constexpr bool AppelableAvec(std::index_sequence<i...>) {
  return std::is_invocable_v<decltype(f), std::conditional_t<i == k, U, A>...>;
}

// L'argument k refuse ce qui n'est pas de sa sorte : un nombre à la place d'une
// couleur, une couleur à la place d'une coordonnée, d'un nombre ou d'une taille.
template <auto f, std::size_t k, class... A>
constexpr bool RefuseLAutreSorte() {
  using P = std::remove_cvref_t<std::tuple_element_t<k, std::tuple<A...>>>;
  constexpr auto i = std::index_sequence_for<A...>{};
  if constexpr (std::is_same_v<P, TCouleur>)
    return !AppelableAvec<f, k, double, A...>(i) && !AppelableAvec<f, k, int, A...>(i) &&
           !AppelableAvec<f, k, unsigned, A...>(i);
  else if constexpr (std::is_arithmetic_v<P>)
    return !AppelableAvec<f, k, TCouleur, A...>(i);
  else
    return true;
}

template <auto f, class... A>
constexpr bool ChaqueArgumentASaSorte(Liste<A...>) {
  return []<std::size_t... k>(std::index_sequence<k...>) {
    return std::is_invocable_v<decltype(f), A...> && (RefuseLAutreSorte<f, k, A...>() && ...);
  }(std::index_sequence_for<A...>{});
}

template <class... A>
constexpr int NombreDeCouleurs(Liste<A...>) {
  return (0 + ... + int(std::is_same_v<std::remove_cvref_t<A>, TCouleur>));
}

// f prend exactement nbCouleurs couleurs (aucune n'est déclarée comme un
// nombre), s'appelle avec ses propres arguments, et n'accepte plus l'appel dès
// qu'une couleur et un nombre y échangent leurs places.
template <auto f, int nbCouleurs>
constexpr bool Garde() {
  return NombreDeCouleurs(Parametres(f)) == nbCouleurs && ChaqueArgumentASaSorte<f>(Parametres(f));
}

using Z = Tzone*;
using S = const char*;

// Les ordres que l'on écrit de travers : la couleur en dernier, avant les
// nombres de lignes d'un réseau, avant les décalages d'une étiquette, après le
// recul d'un point de l'espace.
static_assert(std::is_invocable_v<decltype(&AjouterPoint), Z, S, TCouleur, double, double, int, int>);
static_assert(!std::is_invocable_v<decltype(&AjouterPoint), Z, S, double, double, int, int, TCouleur>);
static_assert(!std::is_invocable_v<decltype(&AjouterTexte), Z, S, int, int, TCouleur>);
static_assert(!std::is_invocable_v<decltype(&AjouterRectangle), Z, S, double, double, double, double, TCouleur, int>);
static_assert(!std::is_invocable_v<decltype(&AjouterReseau), Z, S, S, S, S, TCouleur, int, int>);
static_assert(!std::is_invocable_v<decltype(&AjouterMesureLongueur), Z, S, S, S, int, TCouleur, double, double>);
static_assert(!std::is_invocable_v<decltype(&AjouterPointEspace), Z, S, double, TCouleur, double, double, double,
                                   double>);

// Chaque créateur, chaque argument.
// createurs.h : points.
static_assert(Garde<&AjouterPointComplet, 1>());
static_assert(Garde<&AjouterPoint, 1>());
static_assert(Garde<&AjouterPointLibre, 1>());
static_assert(Garde<&AjouterPointSansEtiquette, 1>());
static_assert(Garde<&AjouterPetitPoint, 1>());
static_assert(Garde<&AjouterCurseur, 1>());
static_assert(Garde<&AjouterPointGrille, 1>());
// createurs.h : points dépendants et mesures.
static_assert(Garde<&AjouterPointSurDroite, 1>());
static_assert(Garde<&AjouterMilieu, 1>());
static_assert(Garde<&AjouterSymetriqueCentral, 1>());
static_assert(Garde<&AjouterSymetriqueAxial, 1>());
static_assert(Garde<&AjouterRotation, 1>());
static_assert(Garde<&AjouterPointTournant, 1>());
static_assert(Garde<&AjouterSimilitude, 1>());
static_assert(Garde<&ReporterLongueur, 1>());
static_assert(Garde<&AjouterPointRepere, 1>());
static_assert(Garde<&AjouterQuatriemeSommet, 1>());
static_assert(Garde<&AjouterCentreGravite, 1>());
static_assert(Garde<&AjouterIntersection, 1>());
static_assert(Garde<&AjouterIntersectionCercles, 1>());
static_assert(Garde<&AjouterIntersectionDroiteCercle, 1>());
static_assert(Garde<&AjouterMesureLongueur, 1>());
static_assert(Garde<&AjouterMesureAngle, 1>());
// createurs.h : lignes, cercles, polygones.
static_assert(Garde<&AjouterSegmentStyle, 1>());
static_assert(Garde<&AjouterSegment, 1>());
static_assert(Garde<&AjouterSegmentPointille, 1>());
static_assert(Garde<&AjouterDemiDroite, 1>());
static_assert(Garde<&AjouterDroite, 1>());
static_assert(Garde<&AjouterPerpendiculaire, 1>());
static_assert(Garde<&AjouterParallele, 1>());
static_assert(Garde<&AjouterMediatrice, 1>());
static_assert(Garde<&AjouterCercle, 1>());
static_assert(Garde<&AjouterArc, 1>());
static_assert(Garde<&AjouterEllipse, 1>());
static_assert(Garde<&AjouterCote, 1>());
static_assert(Garde<&AjouterPolygone, 1>());
static_assert(Garde<&AjouterLigneBrisee, 1>());
// createurs.h : textes, cadres, opérations, images, aimants.
static_assert(Garde<&AjouterTexte, 1>());
static_assert(Garde<&AjouterTexteNoir, 0>());
static_assert(Garde<&AjouterLigneTexte, 0>());
static_assert(Garde<&AjouterCadre, 0>());
static_assert(Garde<&AjouterCadreAction, 0>());
static_assert(Garde<&AjouterCadreEnonce, 0>());
static_assert(Garde<&AjouterCadreSimple, 0>());
static_assert(Garde<&AjouterBouton, 0>());
static_assert(Garde<&AjouterCadreLien, 0>());
static_assert(Garde<&AjouterDivision, 0>());
static_assert(Garde<&AjouterDivisionDetaillee, 0>());
static_assert(Garde<&AjouterAddition, 0>());
static_assert(Garde<&AjouterSoustraction, 0>());
static_assert(Garde<&AjouterMultiplication, 0>());
static_assert(Garde<&AjouterImage, 0>());
static_assert(Garde<&AjouterImageInterne, 0>());
static_assert(Garde<&AjouterImageInterneNommee, 0>());
static_assert(Garde<&DefinirAimants, 0>());
static_assert(Garde<&ChangerCouleur, 1>());
// constructions.h.
static_assert(Garde<&AjouterTableau, 1>());
static_assert(Garde<&AjouterTableauRegulier, 0>());
static_assert(Garde<&RemplirTableau, 0>());
static_assert(Garde<&EcrireCellule, 1>());
static_assert(Garde<&AjouterAngleDroit, 1>());
static_assert(Garde<&AjouterRectangle, 1>());
static_assert(Garde<&AjouterReseau, 1>());
static_assert(Garde<&AjouterArcAutour, 0>());
static_assert(Garde<&AjouterPiedPerpendiculaire, 1>());
static_assert(Garde<&AjouterCodageSegment, 1>());
static_assert(Garde<&AjouterCodageAngle, 1>());
static_assert(Garde<&AjouterPointEspace, 1>());
static_assert(Garde<&AjouterGrillePoints, 0>());
static_assert(Garde<&AjouterDemiPlan, 1>());
// Les objets spéciaux.
static_assert(Garde<&AjouterDiagramme, 0>());
static_assert(Garde<&AjouterGrilleCases, 0>());
static_assert(Garde<&CocherBloc, 0>());
static_assert(Garde<&AjouterBlocSolides, 0>());
static_assert(Garde<&DefinirAretes, 0>());
static_assert(Garde<&AjouterFace, 0>());
static_assert(Garde<&AjouterPrismeGrille, 0>());
static_assert(Garde<&DessinerAddition, 0>());
static_assert(Garde<&DessinerSoustraction, 0>());
static_assert(Garde<&DessinerMultiplication, 0>());
static_assert(Garde<&DessinerDivision, 0>());

}  // namespace
