// Chapitre 10, « Triangles : constructions » : nœuds 388 à 444 de l'arbre des exercices.
#pragma once

#include <initializer_list>
#include <string>

#include "chapters/chapitres.h"
#include "page_engine/zone.h"

void EnonceExoCh10();
void ValiderExoCh10();
void SolutionExoCh10();

// Les groupes d'exercices du chapitre : chacun a son fichier <thème>.cpp dans ce dossier,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch10.cpp.
extern const TgroupeExercices exercicesAcquisCh10;   // 390 à 395
extern const TgroupeExercices exercicesMesuresCh10;  // 398 à 407, 410, 412, 415
extern const TgroupeExercices exercicesDonneesCh10;  // 409, 411, 418, 419
extern const TgroupeExercices exercicesAxeSymetrieCh10;  // 413, 416, 420
extern const TgroupeExercices exercicesInegaliteCh10;    // 422 à 424
extern const TgroupeExercices exercicesCercleCirconscritCh10;  // 426 à 430
extern const TgroupeExercices exercicesHauteursCh10;  // 432 à 436
extern const TgroupeExercices exercicesMedianesCh10;  // 438 à 441
extern const TgroupeExercices exercicesProblemesCh10;  // 443, 444

// ---------------------------------------------------------------- outils du chapitre
//
// Presque tous les exercices se répondent sur la figure : l'élève glisse des
// points bleus, souvent avec des instruments imposés, et la vérification
// mesure ce qu'il a construit, condition par condition.

// Tolérances des mesures sur les points de l'élève.
constexpr double toleranceLongueurCh10 = 0.15;
constexpr double toleranceAngleCh10 = 1.2;

// |AB - longueur| < tolérance.
bool LongueurVautCh10(const Tzone* z, const std::string& a, const std::string& b, double longueur,
                      double tolerance = toleranceLongueurCh10);
// |angle AOB - angle| < tolérance ; un sommet confondu avec un côté ne vaut rien.
bool AngleVautCh10(const Tzone* z, const std::string& a, const std::string& o, const std::string& b, double angle,
                   double tolerance = toleranceAngleCh10);

// La vérification par conditions (chapitres.h) ; juste, succes est la ligne
// que la solution par défaut écrira.
using TconditionCh10 = TconditionConstruction;
bool VerifierConditionsCh10(TdonneesCommunes& c, std::initializer_list<TconditionCh10> conditions,
                            const std::string& succes);

// Le début commun des constructions, après DefinirExercice : la figure de
// l'énoncé placée, la réponse « acceptée », pas de ligne de succès encore, et
// le cadre de l'énoncé (largeur en colonnes, hauteur en lignes).
void PoserConstructionCh10(TdonneesCommunes& c, double largeur, double hauteur);
// Les sommets A, B et C posés sans carré et le contour « p1 » du triangle.
void ContourTriangleCh10(Tzone* z);

// ---------------------------------------------------------------- calculs d'angles
//
// Trois angles à calculer, en réponses tapées, dans un triangle ABC dont
// l'angle BAC vaut α : a = 90 - α (α aigu) ou 180 - α (α obtus), b = 90 - a,
// c = 180 - α. La figure dessine α + 2 : on calcule, on ne mesure pas.

// Le titre, trois champs décimaux, le cadre (largeur en colonnes, hauteur en
// lignes), la remarque, la figure placée ; les trois réponses ; aigu et α
// dans le drapeau 1 et le réel 3 de la figure.
void PoserCalculsAnglesCh10(TdonneesCommunes& c, const std::string& titre, int cours, double largeur,
                            double hauteur, bool aigu, int alpha);
// Sur A et B posés : C, image de B par la similitude de centre A, d'angle
// α + 2 et du rapport donné (étiquette en dx, dy), C2 caché (angle α, pour
// l'étiquette de l'angle), le triangle « t1 » rempli et son contour « T ».
void AjouterTriangleDecaleCh10(Tzone* z, int alpha, double rapport, double dx, double dy);
// Les trois lignes du calcul, de la ligne premiere par pas de 1,5 : chaque
// début suivi de sa donnée (α, puis les réponses a et b), « ° = », de son
// résultat (a, b, c) et de « ° ».
void EcrireCalculsAnglesCh10(TdonneesCommunes& c, double premiere, const std::string (&debuts)[3]);
