// Chapitre 8, « Parallélogrammes. Quadrilatères » : nœuds 306 à 343 de l'arbre des exercices.
#pragma once

#include <initializer_list>
#include <string>

#include "chapters/chapitres.h"
#include "page_engine/zone.h"
#include "platform/types.h"

void EnonceExoCh08();
void ValiderExoCh08();
void SolutionExoCh08();
void ReessayerExoCh08();

// Les groupes d'exercices du chapitre : chacun a son fichier <thème>.cpp dans ce dossier,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch08.cpp.
extern const TgroupeExercices exercicesRaisonnementCh08;  // 308
extern const TgroupeExercices exercicesNatureCh08;        // 309, 310
extern const TgroupeExercices exercicesTracesAcquisCh08;  // 311 à 314
extern const TgroupeExercices exercicesCentreCh08;
extern const TgroupeExercices exercicesMesuresCh08;
extern const TgroupeExercices exercicesConstructionsCh08;
extern const TgroupeExercices exercicesDeductionsCh08;

extern const TgroupeExercices exercicesParticuliersCh08;           // 328 à 331, 335 à 337, 342
extern const TgroupeExercices exercicesTransformationsCh08;        // 333, 334
extern const TgroupeExercices exercicesParallelogrammesCachesCh08; // 343

// ---------------------------------------------------------------- outils du chapitre
//
// Presque tous les exercices du chapitre se répondent sur la figure : l'élève
// place des points (libres, avec des instruments imposés, ou sur un
// quadrillage) et la vérification mesure la figure obtenue.

// Tolérances des mesures sur les points de l'élève.
constexpr double toleranceLongueurCh08 = 0.15;
constexpr double toleranceAngleDroitCh08 = 1.2;
// Les points que l'élève déplace.
constexpr TCouleur couleurPointMobileCh08 = clBleu;

// AB vaut longueur, à la tolérance près.
bool LongueurVautCh08(const Tzone* z, const std::string& a, const std::string& b, double longueur,
                      double tolerance = toleranceLongueurCh08);
// AB = CD, à la tolérance près.
bool LongueursEgalesCh08(const Tzone* z, const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d, double tolerance = toleranceLongueurCh08);
// L'angle AOB vaut angle degrés, à la tolérance près.
bool AngleVautCh08(const Tzone* z, const std::string& a, const std::string& o, const std::string& b, double angle,
                   double tolerance);
// L'angle AOB est droit, à 1,2 degré près.
bool AngleDroitCh08(const Tzone* z, const std::string& a, const std::string& o, const std::string& b);
// O est pris pour le milieu de [XY] : OX = OY à 0,15 près, angle XOY au-delà de 178,5 degrés.
bool MilieuCh08(const Tzone* z, const std::string& o, const std::string& x, const std::string& y);

// Un point de la figure : nom, position, décalage de son étiquette.
struct TpointCh08 {
  const char* nom = nullptr;
  double x = 0, y = 0;
  double dx = 0, dy = 0;
};

// Une construction à points libres : une question de 3 points, réponse
// « acceptée », les instruments imposés (0 : aucun), les points donnés (noirs)
// et ceux que l'élève place (bleus, libres), le cadre de l'énoncé (largeur en
// colonnes, hauteur en lignes) et ses lignes, les aimants des instruments.
constexpr int nbMaxPointsCh08 = 6;
struct TconstructionCh08 {
  const char* titre = "";
  int cours = 0;
  int outil1 = 0, outil2 = 0;
  TpointCh08 donnes[nbMaxPointsCh08] = {};
  TpointCh08 aPlacer[nbMaxPointsCh08] = {};
  double largeurCadre = 0, hauteurCadre = 0;
  TligneBalisee enonce[6] = {};
  const char* aimants = "";
};
// figure ajoute, entre les points donnés et ceux à placer, ce que l'exercice
// montre de plus (nullptr : rien).
void PoserConstructionCh08(TdonneesCommunes& c, const TconstructionCh08& construction,
                           void (*figure)(Tzone*) = nullptr);

// La vérification par conditions, commune aux chapitres (chapitres.h).
using TconditionCh08 = TconditionConstruction;
inline bool JugerConditionsCh08(TdonneesCommunes& c, std::initializer_list<TconditionCh08> conditions) {
  return JugerConditions(c, conditions);
}
inline bool VerifierConditionsCh08(TdonneesCommunes& c, std::initializer_list<TconditionCh08> conditions) {
  return VerifierConditions(c, conditions);
}
// Une construction juste : le polygone « p1 » sur « A B C D » en bleu et la
// ligne que la solution par défaut écrira.
void MontrerConstructionJusteCh08(TdonneesCommunes& c, const std::string& texteSolution);
// Le refus : les lignes d'explication l'une après l'autre, puis le verdict faux.
void RefuserCh08(TdonneesCommunes& c, std::initializer_list<const char*> lignes);
