// Chapitre 3, « Les nombres relatifs » : nœuds 115 à 163 de l'arbre des exercices.
#pragma once

#include <string>

#include "chapters/chapitres.h"
#include "exercise_engine/donnees_communes.h"

void EnonceExoCh03();
void ValiderExoCh03();
void SolutionExoCh03();

// La table du chapitre (ses groupes, dans l'ordre de l'arbre).
const TgroupesChapitre& GroupesExercicesCh03();

// Les groupes d'exercices du chapitre, un fichier <thème>.cpp chacun, dans ce dossier.
extern const TgroupeExercices exercicesAcquisCh03;    // 117 à 127
extern const TgroupeExercices exercicesReperageCh03;  // 129 à 135
extern const TgroupeExercices exercicesComparaisonCh03;  // 137 à 145
extern const TgroupeExercices exercicesExpressionsCh03;  // 147 à 153
extern const TgroupeExercices exercicesCalculMentalCh03;  // 155 à 158
extern const TgroupeExercices exercicesProblemesCh03;     // 160 à 163

// ---------------------------------------------------------------- ce que partagent les groupes

// Le champ large (200 pixels) « Réponse : ».
void PoserChampLarge(TdonneesCommunes& c, unsigned char genre);
// Choix unique sur une ligne de n cases de cette hauteur : la question finit
// au premier clic.
void PoserChoixUnique(TdonneesCommunes& c, int n, double hauteur);
// Une question de calcul : ce qu'on écrit, la valeur attendue, la ligne de
// la solution.
struct TcalculLigne {
  const char* expression;
  double valeur;
  const char* solution;
};

// « A = » + l'expression à cette ligne de l'énoncé, sa valeur attendue.
void PoserCalculA(TdonneesCommunes& c, const std::string& expression, double valeur, double ligne = 3.5);
// « AB = (grand) - (petit) = (grand) + (-petit) = » : la distance de deux
// abscisses calculée, le résultat à écrire à la suite.
std::string LigneDistanceAB(double grand, double petit);

// ---------------------------------------------------------------- la droite graduée
//
// Dans la figure de l'énoncé : reels[1] et [2] les abscisses des bouts (-55 et
// 55), reels[3] la valeur de la première graduation, reels[4] le pas ;
// valeurs[1] et [2] les graduations dont l'étiquette reste visible, valeurs[3]
// celle de A, valeurs[4] le nombre n de graduations, valeurs[7] celle que
// l'élève a atteinte. Les graduations se numérotent de 1 à n depuis la gauche.

// La zone placée sous l'énoncé, le segment de gauche à "C", chaque graduation
// "Z" + i et son étiquette seule "Y" + i. Avec deuxEtiquettes, les étiquettes
// autres que valeurs[1] et [2] sont cachées, en rouge (la solution les montre).
void PlacerDroiteGraduee(TdonneesCommunes& c, int n, const std::string& gauche, bool deuxEtiquettes);
// La boîte de la droite cachée (on compare sans la voir) ou montrée de nouveau.
void MontrerDroite(TdonneesCommunes& c, bool visible);
double ValeurGraduation(const Tzone* z, int i);
double AbscisseGraduation(const Tzone* z, int i);
