// Chapitre 9, « Angles et parallélisme » : nœuds 344 à 387 de l'arbre des exercices.
#pragma once

#include <string>

#include "chapters/chapitres.h"
#include "page_engine/zone.h"
#include "platform/types.h"

void EnonceExoCh09();
void ValiderExoCh09();
void SolutionExoCh09();

// Les groupes d'exercices du chapitre : chacun a son fichier <thème>.cpp dans ce dossier,
// est déclaré ici (extern const TgroupeExercices exercices<Thème>;) et nommé
// dans la liste de exo5ch09.cpp.
extern const TgroupeExercices exercicesAcquisCh09;            // 346 à 351
extern const TgroupeExercices exercicesPairesAnglesCh09;      // 353 à 356
extern const TgroupeExercices exercicesNomsAnglesCh09;        // 357, 358
extern const TgroupeExercices exercicesAnglesEgauxPlacesCh09; // 360, 361

extern const TgroupeExercices exercicesParallelesSecanteCh09;   // 362 à 364
extern const TgroupeExercices exercicesReconnaissanceCh09;      // 366 à 368
extern const TgroupeExercices exercicesSommeAnglesCh09;          // 370 à 373
extern const TgroupeExercices exercicesConstructionsTrianglesCh09;  // 374 à 376
extern const TgroupeExercices exercicesCalculMentalCh09;  // 377
extern const TgroupeExercices exercicesProblemesCh09;      // 380 à 387

// ---------------------------------------------------------------- outils du chapitre

// Les points que l'élève déplace ; le second angle des figures à deux angles.
constexpr TCouleur couleurPointMobileCh09 = clBleu;
constexpr TCouleur couleurAngleVertCh09 = clLime;

// L'écart permis, en degrés, entre un angle que l'élève construit et celui voulu.
constexpr double toleranceAngleCh09 = 1.2;

// Les pages de cours que citent plusieurs fichiers du chapitre.
constexpr int coursVocabulaireAnglesCh09 = 1088;
constexpr int coursParallelesSecanteCh09 = 1089;

// Les figures sur quadrillage (PlacerQuadrillageSansAxes, échelle divisée par 2 : la
// vue de -10 à 10 environ) : les points de l'élève y vont de -9 à 9 par pas de
// 1, de sorte que tout angle mesuré l'est entre points entiers et qu'une somme
// se compare exactement.
constexpr double reductionQuadrillageCh09 = 2;
// Un point du quadrillage que l'élève glisse, sans étiquette.
void AjouterPointQuadrillageCh09(Tzone* z, const std::string& nom, TCouleur couleur, double x, double y);
// La figure à deux angles : l'angle bleu AOB et l'angle vert CED, six points à glisser.
void AjouterDeuxAnglesCh09(Tzone* z);
// Les quatre façons d'y apparier un côté bleu et un côté vert, avec les deux
// côtés qui restent (les points des côtés : O pour le bleu, E pour le vert).
struct TappariementCh09 {
  const char *bleu, *vert, *autreBleu, *autreVert;
};
constexpr TappariementCh09 appariementsCh09[] = {
    {"A", "C", "B", "D"}, {"A", "D", "B", "C"}, {"B", "C", "A", "D"}, {"B", "D", "A", "C"}};
// Le refus d'une vérification par test : son message à la ligne 2,5 de la
// solution, le verdict faux ; rend false.
bool RefuserCh09(TdonneesCommunes& c, const std::string& message);
// Les deux angles de la figure à deux angles sont-ils de vrais angles (ni
// indéfinis, ni nuls, ni plats) ? Sinon le refus qui dit lequel.
bool DeuxVraisAnglesCh09(TdonneesCommunes& c);
