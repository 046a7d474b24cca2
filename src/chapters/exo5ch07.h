// Chapitre 7, « Symétrie centrale. Centre de symétrie » : nœuds 266 à 305 de l'arbre des exercices.
#pragma once

#include <string>

#include "chapters/chapitres.h"

void EnonceExoCh07();
void ValiderExoCh07();
void SolutionExoCh07();
void ReessayerExoCh07();

// Les groupes d'exercices du chapitre : chacun a son fichier exo5ch07_<thème>.cpp,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch07.cpp.

extern const TgroupeExercices exercicesFiguresUsuellesCh07;
extern const TgroupeExercices exercicesEquidistanceCh07;
extern const TgroupeExercices exercicesCentraleApprocheCh07;

// Une figure sur le quadrillage de fond, sans axes, l'échelle divisée par
// diviseur pour voir plus d'unités.
void PlacerFigureQuadrilleeCh07(TdonneesCommunes& c, double diviseur);

// L'angle BAC tiré au hasard (aigu, 44° à 84°, aux questions impaires ;
// obtus, 96° à 136°, aux paires), rangé dans valeurs[1] de la figure : A en
// (xA, -3.5), B en (3.5, -3.5), C0 l'image de B par la rotation de centre A et
// de cet angle, C1 par sa moitié (un point de la bissectrice), cachés ; C au
// rapport rapportC de A vers C0. Rend l'angle.
int PlacerAngleAuHasardCh07(TdonneesCommunes& c, double xA, double rapportC);

// La droite ou demi-droite verte nommée n'existe pas (ses deux points sont
// confondus) : la ligne dite et le verdict faux. Rend vrai dans ce cas.
bool RefuserObjetIndefiniCh07(TdonneesCommunes& c, const std::string& nom, const std::string& ligne);
