// Chapitre 12, « Revoir les acquis » : la longueur d'un cercle, sans arrondi
// (508) et avec arrondi (509), les deux exercices du chapitre 11 repris tels
// quels, par les routines communes.
#include "chapters/ch12/exo5ch12.h"
#include "chapters/longueur_cercle.h"

namespace {

const TexerciceChapitre lignes[] = {
    {508, 508, EnonceLongueurCercleSansArrondi, nullptr, SolutionLongueurCercleSansArrondi},
    {509, 509, EnonceLongueurCercleArrondi, nullptr, SolutionLongueurCercleArrondi},
};

}  // namespace

const TgroupeExercices exercicesCercleCh12 = lignes;
