// Chapitre 7, revoir la symétrie axiale : le symétrique d'un point, reconnu sur
// une grille de points lettrés, placé sur un quadrillage, puis placé avec
// l'équerre graduée.
#include "chapters/ch07/symetrique_point.h"
#include "page_engine/souris.h"

namespace {

constexpr int coursSymetrieAxiale = 1145;
constexpr int coursEquerreGraduee = 1100;

// ---------------------------------------------------------------- 273 : reconnaître le symétrique d'un point

// Le code d'une question : le point, deux points de la droite, l'image.
constexpr const char* codes273[6] = {"FBVH", "QUEQ", "BAYF", "BFJL", "DQIJ", "PPOP"};
const TreseauLettreCh07 exo273 = {
    {"Reconnaître le symétrique d'un point par une symétrie axiale", 6, 1, coursSymetrieAxiale},
    TsymetrieCh07::axiale,
    codes273};

void EnonceExo273(TdonneesCommunes& c) { EnonceReseauCh07(c, exo273); }
void ValiderExo273(TdonneesCommunes& c) { ValiderReseauCh07(c, exo273); }
void ReessayerExo273(TdonneesCommunes& c) { ReessayerReseauCh07(c, exo273); }
void SolutionExo273(TdonneesCommunes& c) { SolutionReseauCh07(c, exo273); }

// ---------------------------------------------------------------- 274 : symétrique d'un point sur un quadrillage

constexpr TligneBalisee enonce274[] = {{2, "Placer A', B', C' et D' symétriques respectifs"},
                                       {3, "de A, B, C et D par rapport à la droite $~D."}};
// Une question : les quatre points, deux points de l'axe, la place du nom de
// l'axe et le décalage de son étiquette.
const TquestionQuatrePointsCh07 questions274[4] = {
    {{{"A", 4, -2}, {"B", 1, 6}, {"C", -4, 5}, {"D", 8, 3}}, {{"a3", -1, 1}, {"a4", 3, 1}}, -9, 0.8, 0, 0},
    {{{"A", 4, -2}, {"B", -2, -6}, {"C", -4, 5}, {"D", 8, 3}}, {{"a3", 1, 0}, {"a4", 1, 5}}, 1.2, 9, 0, 0},
    {{{"A", 4, -2}, {"B", 1, 6}, {"C", 0, -8}, {"D", 8, 3}}, {{"a3", 0, -2}, {"a4", 3, 1}}, 8.5, 8.5, 0, 0},
    {{{"A", 4, -2}, {"B", 1, -7}, {"C", 0, -3}, {"D", -2, 7}}, {{"a3", 1, 0}, {"a4", -1, 2}}, 8, -7, -1.2, 0},
};
const TquatrePointsCh07 exo274 = {
    {"Image d'un point par une symétrie axiale", 4, 3, coursSymetrieAxiale}, TsymetrieCh07::axiale, enonce274,
    questions274};

void EnonceExo274(TdonneesCommunes& c) { EnonceQuatrePointsCh07(c, exo274); }
void ValiderExo274(TdonneesCommunes& c) { ValiderQuatrePointsCh07(c, exo274); }
void ReessayerExo274(TdonneesCommunes& c) { ReessayerQuatrePointsCh07(c); }
void SolutionExo274(TdonneesCommunes& c) { SolutionQuatrePointsCh07(c, exo274); }

// ---------------------------------------------------------------- 275 : avec une équerre graduée

constexpr TligneBalisee enonce275[] = {{2, "Utiliser $LPoutils;l'équerre graduée; pour placer les"},
                                       {3, "points A' et B' symétriques des points A"},
                                       {4, "et B par rapport à la droite (d)."}};
// O et I portent l'axe (d), nommé par l'étiquette de I.
constexpr TpointFixeCh07 points275[] = {
    {"O", 2, 4, 0, 0, ""}, {"I", -2, -4, 0.2, 0.2, "(d)"}, {"A", 2, 0, 0.2, 0.2}, {"B", -3, 2, 0.2, 0.2}};
const TdeuxPointsCh07 exo275 = {
    {"Symétrie axiale - Symétrique d'un point avec une équerre graduée", 1, 3, coursEquerreGraduee},
    TsymetrieCh07::axiale,
    typeOutilEquerreGraduee,
    enonce275,
    points275,
    {"O", "I"},
    "O I",
    "I",
    "O",
    {"Méthode : placer l'axe rouge de l'équerre sur la droite (d).",
     "Faire glisser la perpendiculaire jusqu'à l'un des 2 points.",
     "Placer le symétrique à égale distance de l'axe."}};

void EnonceExo275(TdonneesCommunes& c) { EnonceDeuxPointsCh07(c, exo275); }
void ValiderExo275(TdonneesCommunes& c) { ValiderDeuxPointsCh07(c, exo275); }

const TexerciceChapitre lignes[] = {
    {273, 273, EnonceExo273, ValiderExo273, SolutionExo273, ReessayerExo273},
    {274, 274, EnonceExo274, ValiderExo274, SolutionExo274, ReessayerExo274},
    {275, 275, EnonceExo275, ValiderExo275},
};

}  // namespace

const TgroupeExercices exercicesPointAxialCh07 = lignes;
