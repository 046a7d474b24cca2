// Problèmes : deux champs de même largeur (une factorisation), et le losange
// de la distributivité, dessiné dans la figure de l'énoncé avec des nombres
// tirés au hasard.
#include <initializer_list>
#include <string>

#include "chapters/ch01/exo5ch01.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"

namespace {

// ---------------------------------------------------------------- 66 : des champs

void EnonceExo66(TdonneesCommunes& c) {
  UnChampReponse(c, typeReponseDecimal);
  c.valeursAttendues[1] = 80;
  c.baremeQuestion = 4;
  EncadrerEnonce(c, 43, 7);
  c.titreExercice = "Problème - Des champs";
  c.coursARevoir = 0;
  EcrireEnonce(c, "Un agriculteur possède deux champs rectangulaires.", 2);
  EcrireEnonce(c, "Ces deux champs ont la même largeur.", 3);
  EcrireEnonce(c, "À eux deux, ces champs ont une aire de 20 000 m$02$1.", 4);
  EcrireEnonce(c, "L'un d'eux mesure 100 m de long et l'autre 150 m.", 5);
  EcrireEnonce(c, "Calculer la largeur en mètres de ces champs.", 6);
}

void SolutionExo66(TdonneesCommunes& c) {
  EcrireSolution(c, "En appelant x la largeur en mètres de ces champs, on peut écrire : 100 * x + 150 * x = 20 000",
                 2);
  EcrireSolution(c, "C'est$-à$-dire : (100 + 150) * x = 20 000           ou encore 250 x = 20 000", 3);
  EcrireSolution(c, "Ce qui donne : x = 20000/250 = 80", 4);
  EcrireSolution(c, "Les deux champs mesurent 80 m de large.", 5);
}

// ---------------------------------------------------------------- 67 : losange de la distributivité

// Les nombres du losange : les entiers de la zone de la figure de l'énoncé.
int& N(TdonneesCommunes& c, int i) { return c.zoneFigureEnonce->valeurs[i]; }

struct TpointLosange {
  const char* nom;
  double x, y;
};

// Les coins, cachés : le grand losange (A à D) et celui de la règle (E à G).
const TpointLosange coins[20] = {
    {"A1", -4.5, -2.25}, {"A2", -3, -1.5},  {"A3", -1.5, -0.75}, {"A4", 0, 0},      {"B1", -3, -3},
    {"B4", 1.5, -0.75},  {"C1", -1.5, -3.75}, {"C4", 3, -1.5},   {"D1", 0, -4.5},   {"D2", 1.5, -3.75},
    {"D3", 3, -3},       {"D4", 4.5, -2.25}, {"E1", -2, 2.5},    {"E2", -0.5, 3.25}, {"E3", 1, 4},
    {"F1", -0.5, 1.75},  {"F3", 2.5, 3.25},  {"G1", 1, 1},       {"G2", 2.5, 1.75},  {"G3", 4, 2.5},
};

// Le quadrillage des deux losanges.
const char* const segments[6][2] = {{"B1", "B4"}, {"C1", "C4"}, {"A2", "D2"},
                                    {"A3", "D3"}, {"E2", "G2"}, {"F1", "F3"}};

// Les lettres des cases, centrées par leur décalage d'un demi-caractère.
const TpointLosange lettres[6] = {{"a", 0, -3.75}, {"b", 3, -2.25}, {"c", 0, -0.75},
                                  {"x", 1, 1.75},  {"y", -0.5, 2.5}, {"z", 2.5, 2.5}};

// Les neuf cases, M1 en bas, M9 en haut.
const double cases[9][2] = {{0, -3.75}, {-1.5, -3}, {1.5, -3},  {-3, -2.25}, {0, -2.25},
                            {3, -2.25}, {-1.5, -1.5}, {1.5, -1.5}, {0, -0.75}};

// La case i porte N[i], centré sur le point ; les cases demandées (1, 6, 9)
// et M7, déduite, sont en rose et cachées jusqu'à la solution.
void PlacerNombreExo67(TdonneesCommunes& c, int i, double x, double y) {
  Tzone* z = c.zoneFigureEnonce;
  const std::string nom = "M" + ReelEnTexte(i);
  const std::string etiquette = ReelEnTexte(N(c, i));
  AjouterPetitPoint(z, nom, clBleu, x, y, 0, 0);
  ChangerEtiquette(z, nom, etiquette);
  DeplacerEtiquette(z, nom, -double(etiquette.size()) / 2, -0.5);
  if (i == 1 || i == 6 || i == 7 || i == 9) {
    ChangerCouleur(z, nom, clFuchsia);
    CacherObjet(z, nom);
  }
}

// Un entier de a à b, tiré de nouveau tant qu'il égale l'un des nombres déjà tirés.
int TirerDistinct(TdonneesCommunes& c, int a, int b, std::initializer_list<int> tires) {
  for (;;) {
    const int v = HasardEntre(a, b);
    bool pris = false;
    for (int i : tires) pris = pris || N(c, i) == v;
    if (!pris) return v;
  }
}

void EnonceExo67(TdonneesCommunes& c) {
  c.titreExercice = "Losange de la distributivité";
  PlacerFigureEnonce(c);
  AfficherCalculatrice(c);
  c.baremeQuestion = 10;
  EncadrerEnonce(c, 30, 6.5);
  EcrireEnonce(c, "Recopier le losange (sauf a, b et c).", 2);
  EcrireEnonce(c, "Compléter le losange en respectant", 3);
  EcrireEnonce(c, "la règle ci$-contre.", 4);
  EcrireEnonce(c, "Puis donner les valeurs trouvées pour", 5);
  EcrireEnonce(c, "les cases marquées a, b et c.", 6);
  DefinirNombreReponses(c, 3);
  EtiqueterReponsesABC(c);
  for (int k = 1; k <= 3; ++k) c.typesReponses[k] = typeReponseEntier;
  EcrireRemarqueHasard(c, 8);
  c.nbQuestions = 1;
  c.coursARevoir = 0;

  Tzone* z = c.zoneFigureEnonce;
  for (const TpointLosange& p : coins) {
    AjouterPointSansEtiquette(z, p.nom, clNoir, p.x, p.y);
    CacherObjet(z, p.nom);
  }
  AjouterPolygone(z, "p1", "A1 A4 D4 D1", couleurConstruction);
  AjouterPolygone(z, "p2", "E1 E3 G3 G1", couleurConstruction);
  for (const auto& s : segments) AjouterSegment(z, s[0], s[1], couleurConstruction);
  for (const TpointLosange& p : lettres) AjouterPetitPoint(z, p.nom, clNoir, p.x, p.y, -0.5, -0.5);
  AjouterPetitPoint(z, "x y + x z", clNoir, 1, 3.25, -3.2, -0.7);
  AjouterPetitPoint(z, "Règle :", clNoir, -4, 3, 0, 0);

  N(c, 1) = HasardEntre(2, 6);
  N(c, 2) = TirerDistinct(c, 2, 6, {1});
  N(c, 3) = TirerDistinct(c, 2, 6, {1, 2});
  N(c, 4) = TirerDistinct(c, 2, 9, {1, 2, 3});
  N(c, 6) = TirerDistinct(c, 2, 9, {1, 2, 3, 4});
  N(c, 5) = N(c, 1) * (N(c, 2) + N(c, 3));
  N(c, 7) = N(c, 2) * (N(c, 5) + N(c, 4));
  N(c, 8) = N(c, 3) * (N(c, 5) + N(c, 6));
  N(c, 9) = (N(c, 8) + N(c, 7)) * N(c, 5);
  for (int i = 1; i <= 9; ++i) PlacerNombreExo67(c, i, cases[i - 1][0], cases[i - 1][1]);

  c.valeursAttendues[1] = N(c, 1);
  c.valeursAttendues[2] = N(c, 6);
  c.valeursAttendues[3] = N(c, 9);
}

// Les cases cachées en rose à la place des lettres.
void SolutionExo67(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  EcrireSolution(c, "Voir la solution en rose sur la figure.", 2.5);
  MontrerObjets(z, {"M1", "M6", "M7", "M9"});
  CacherObjets(z, {"a", "b", "c"});
}

const TexerciceChapitre lignes[] = {
    {66, 66, EnonceExo66, nullptr, SolutionExo66},
    {67, 67, EnonceExo67, nullptr, SolutionExo67},
};

}  // namespace

const TgroupeExercices exercicesProblemes = lignes;
