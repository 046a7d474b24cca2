// Chapitre 12, « Revoir les acquis » : la longueur d'un cercle, sans arrondi
// (508) et avec arrondi (509), les deux exercices du chapitre 11 repris tels
// quels.
#include "chapters/exo5ch11_cercle.h"
#include "chapters/exo5ch12.h"

namespace {

const TexerciceChapitre lignes[] = {
    {508, 508, EnonceLongueurCercleSansArrondi, nullptr, SolutionLongueurCercleSansArrondi},
    {509, 509, EnonceLongueurCercleArrondi, nullptr, SolutionLongueurCercleArrondi},
};

}  // namespace

const TgroupeExercices exercicesCercleCh12 = lignes;
