// Chapitre 7, « Symétrique d'un point » par une symétrie centrale : le
// symétrique d'un point du réseau lettré, quatre points de grille à placer,
// deux points à placer avec la règle graduée.
#include "chapters/ch07/symetrique_point.h"
#include "page_engine/souris.h"

namespace {

constexpr int coursSymetriqueCentral = 1067;

// ---------------------------------------------------------------- 292

// Le code de la question : le point P, le centre K, l'image S.
constexpr const char* codesExo292[4] = {"FMT", "ORU", "MRW", "LLL"};
const TreseauLettreCh07 exo292 = {
    {"Reconnaître le symétrique d'un point par une symétrie centrale", 4, 1, coursSymetriqueCentral},
    TsymetrieCh07::centrale,
    codesExo292};

void EnonceExo292(TdonneesCommunes& c) { EnonceReseauCh07(c, exo292); }
void ValiderExo292(TdonneesCommunes& c) { ValiderReseauCh07(c, exo292); }
void ReessayerExo292(TdonneesCommunes& c) { ReessayerReseauCh07(c, exo292); }
void SolutionExo292(TdonneesCommunes& c) { SolutionReseauCh07(c, exo292); }

// ---------------------------------------------------------------- 293

constexpr TligneBalisee enonceExo293[] = {{2, "Placer A', B', C' et D' symétriques respectifs"},
                                          {3, "de A, B, C et D par rapport au point O."}};
// Une question : les quatre points et le centre O.
const TquestionQuatrePointsCh07 questionsExo293[3] = {
    {{{"A", 4, -2}, {"B", 4, -6}, {"C", 7, -2}, {"D", 7, -4}}, {{"O", 2, 1}}},
    {{{"A", 1, 4}, {"B", -3, 4}, {"C", 3, 4}, {"D", 3, 2}}, {{"O", 2, -1}}},
    {{{"A", 3, 7}, {"B", 6, 6}, {"C", 7, 3}, {"D", 6, 0}}, {{"O", 3, 4}}},
};
const TquatrePointsCh07 exo293 = {
    {"Image d'un point par une symétrie centrale", 3, 3, coursSymetriqueCentral}, TsymetrieCh07::centrale,
    enonceExo293, questionsExo293};

void EnonceExo293(TdonneesCommunes& c) { EnonceQuatrePointsCh07(c, exo293); }
void ValiderExo293(TdonneesCommunes& c) { ValiderQuatrePointsCh07(c, exo293); }
void ReessayerExo293(TdonneesCommunes& c) { ReessayerQuatrePointsCh07(c); }
void SolutionExo293(TdonneesCommunes& c) { SolutionQuatrePointsCh07(c, exo293); }

// ---------------------------------------------------------------- 294

constexpr TligneBalisee enonceExo294[] = {{2, "Utiliser $LPoutils;la règle graduée; pour placer les"},
                                          {3, "points A' et B' symétriques des points A"},
                                          {4, "et B par rapport au point O."}};
constexpr TpointFixeCh07 pointsExo294[] = {
    {"O", 0, 1, 0.2, 0.2}, {"A", 2, 0, 0.2, 0.2}, {"B", -4, 1.5, 0.2, 0.2}};
// Au second essai, la règle est posée sur O, vers A.
const TdeuxPointsCh07 exo294 = {
    {"Symétrique d'un point avec une règle graduée", 1, 3, coursSymetriqueCentral},
    TsymetrieCh07::centrale,
    typeOutilRegleGraduee,
    enonceExo294,
    pointsExo294,
    {"O", nullptr},
    "O",
    "O",
    "A",
    {"Méthode : placer le centre de la règle sur le point O.", "Faire pivoter la règle jusqu'à l'un des 2 points.",
     "Placer le symétrique à égale distance du centre."}};

void EnonceExo294(TdonneesCommunes& c) { EnonceDeuxPointsCh07(c, exo294); }
void ValiderExo294(TdonneesCommunes& c) { ValiderDeuxPointsCh07(c, exo294); }

const TexerciceChapitre lignes[] = {
    {292, 292, EnonceExo292, ValiderExo292, SolutionExo292, ReessayerExo292},
    {293, 293, EnonceExo293, ValiderExo293, SolutionExo293, ReessayerExo293},
    {294, 294, EnonceExo294, ValiderExo294},
};

}  // namespace

const TgroupeExercices exercicesPointCentralCh07 = lignes;
