// Chapitre 11, « Longueur d'un cercle » : sans arrondi avec 3,14 (460), avec
// arrondi à l'unité (461), par les routines que le chapitre 12 reprend.
#include "chapters/ch11/exo5ch11.h"
#include "chapters/longueur_cercle.h"

namespace {

const TexerciceChapitre lignes[] = {
    {460, 460, EnonceLongueurCercleSansArrondi, nullptr, SolutionLongueurCercleSansArrondi},
    {461, 461, EnonceLongueurCercleArrondi, nullptr, SolutionLongueurCercleArrondi},
};

}  // namespace

const TgroupeExercices exercicesCercleCh11 = lignes;
