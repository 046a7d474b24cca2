// La longueur d'un cercle de rayon tiré au hasard : le calcul avec 3,14 en
// centimètres et le calcul arrondi au millimètre. Le chapitre 12 reprend les
// deux exercices du chapitre 11 : les mêmes routines servent aux deux.
#pragma once

#include "exercise_engine/donnees_communes.h"

void EnonceLongueurCercleSansArrondi(TdonneesCommunes& c);
void SolutionLongueurCercleSansArrondi(TdonneesCommunes& c);
void EnonceLongueurCercleArrondi(TdonneesCommunes& c);
void SolutionLongueurCercleArrondi(TdonneesCommunes& c);
