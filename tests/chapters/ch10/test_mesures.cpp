// Chapitre 10, triangles sur des mesures tirées : la ligne des données écrite
// d'après les tirages, le triangle juste accepté, chaque condition fausse
// expliquée dans l'ordre, les angles géométriques (C sous (AB) vaut autant).
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "ch10_de_test.h"

namespace {

class MesuresCh10 : public ExerciceCh10 {};

constexpr const char* dimensionsRespectees = "Les dimensions du triangle sont correctement respectées.";

struct Tcas {
  int exercice;
  std::vector<int> tirages;
  const char* donnees;
  int nbOutils;
};
const Tcas cas[] = {
    {398, {0, 0, 0}, "AB = 2  ;  AC = 2  ;  BC = 2.", 2},
    {398, {15, 0, 0}, "AB = 5  ;  AC = 5  ;  BC = 2.", 2},
    {399, {5, 10, 10}, "AB = 5  ;  AC = 6  ;  $3CAB$1 = 50°.", 2},
    {400, {5, 5, 5}, "AB = 5  ;  $3CAB$1 = 40°  ;  $3ABC$1 = 40°.", 3},
    {401, {5, 17, 9}, "AB = 5  ;  $3CAB$1 = 64°  ;  $3ACB$1 = 58°.", 3},
    {403, {5, 5}, "avec :  AB = 5  ;  AC = 5.", 1},
    {404, {5, 5}, "avec :  AB = 5  ;  AC = 8.", 2},
    {405, {3, 5}, "avec :  AB = 5  ;  $3CAB$1 = 40°.", 2},
    {406, {5, 5}, "avec :  AC = 8  ;  $3CAB$1 = 40°.", 3},
    {407, {3, 10}, "avec :  AB = 5  ;  $3ACB$1 = 50°.", 2},
    {410, {5, 5}, "avec :  AB = 5  ;  $3CAB$1 = 50°.", 3},
    {412, {5, 10}, "avec :  AB = 5  ;  $3ACB$1 = 60°.", 3},
    {415, {5}, "et isocèle en C avec :  AB = 7.", 3},
};

TEST_F(MesuresCh10, TriangleJusteAuPremierEssai) {
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.exercice);
    ImposerTirages({});
    for (int t : k.tirages) ImposerTirage(t);
    Ouvrir(k.exercice);
    EXPECT_TRUE(EnonceContient(k.donnees)) << TexteEnonce();
    EXPECT_EQ(Figure()->nbOutils, k.nbOutils);
    const bool libres = k.exercice == 406 || k.exercice >= 410;
    EXPECT_TRUE(EnonceContient(libres ? "La boite à outil permet le choix de la méthode de construction."
                                      : "Les graduations foncées donnent l'unité de longueur."));
    Poser(TriangleJusteCh10(Figure(), k.exercice));
    ValiderEtAttendre(true);
    EXPECT_EQ(Points(), 3);
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(Figure()->drapeaux[d], 1);
    Solution();
    EXPECT_TRUE(SolutionContient(k.exercice == 415 ? "La construction du triangle est correcte." : dimensionsRespectees));
  }
  Capturer("exo5ch10_triangle_mesures_juste");
}

// 401 : l'angle de 64° reporté en B au lieu des 58° à calculer : seule la
// troisième condition est fausse.
TEST_F(MesuresCh10, AngleACalculerReporteTelQuel) {
  Ouvrir(401, {5, 17, 9});
  EXPECT_EQ(Figure()->reels[4], 58);
  Poser({{"B", 1, -3.6}});
  PoserEn("C", PointParAngleCh10(Figure(), 64, 5 * std::sin(64 * std::acos(-1.0) / 180) / std::sin(52 * std::acos(-1.0) / 180)));
  ValiderEtAttendre(false);
  EXPECT_TRUE(SolutionContient("L'angle $3ABC$1 à calculer a été mal respecté."));
  EXPECT_FALSE(SolutionContient("La longueur AB"));
  EXPECT_FALSE(SolutionContient("$3CAB$1"));
  EXPECT_EQ(Figure()->drapeaux[3], 0);
}

// Toutes fausses, les trois lignes dans l'ordre des conditions.
TEST_F(MesuresCh10, ConditionsFaussesDansLOrdre) {
  Ouvrir(400, {5, 5, 5});
  ValiderEtAttendre(false);
  const std::string s = TexteSolution();
  const size_t ab = s.find("La longueur AB demandée a été mal respectée."),
               cab = s.find("L'angle $3CAB$1 demandé a été mal respecté."),
               abc = s.find("L'angle $3ABC$1 demandé a été mal respecté.");
  ASSERT_NE(abc, std::string::npos) << s;
  EXPECT_LT(ab, cab);
  EXPECT_LT(cab, abc);
}

// Avec la boîte à outils, A déplacé lui aussi et C sous (AB) : seules les
// mesures comptent, les angles sont géométriques.
TEST_F(MesuresCh10, SeulesLesMesuresComptent) {
  Ouvrir(410, {5, 5});
  DeplacerPoint("A", -2.5, 1.5);
  TplacementsCh10 figure = TriangleJusteCh10(Figure(), 410);
  figure[1].y = 2 * Y("A") - figure[1].y;
  Poser(figure);
  EXPECT_LT(Y("C"), Y("A"));
  ValiderEtAttendre(true);
  EXPECT_EQ(Points(), 3);
}

// Un point posé sur un sommet ne fait pas d'angle juste (404, C sur B).
TEST_F(MesuresCh10, PointSurLeSommet) {
  Ouvrir(404, {15, 0});  // AB = 7, AC = 7 : le triangle demandé est plat
  Poser({{"B", 3, -3.6}});
  PoserSur("C", "B");
  ValiderEtAttendre(false);
  EXPECT_TRUE(SolutionContient("L'angle droit demandé a été mal respecté."));
}

}  // namespace

namespace {

// Avec A et la ligne de B fixes, des mesures dont le sommet C sortirait de la
// figure se tirent de nouveau : 407 avec AB = 7,4 et 30° en C (BC = 12,8),
// 398 avec AB = AC = 5 et BC = 8 (C à gauche de la figure).
TEST_F(MesuresCh10, SommetHorsDeLaFigureRetire) {
  const struct {
    int exercice;
    std::vector<int> tirages;
    const char* donnees;
  } retirages[] = {{407, {15, 0, 3, 10}, "avec :  AB = 5  ;  $3ACB$1 = 50°."},
                   {398, {0, 15, 15, 0, 0, 0}, "AB = 2  ;  AC = 2  ;  BC = 2."}};
  for (const auto& k : retirages) {
    SCOPED_TRACE(k.exercice);
    ImposerTirages({});
    for (int t : k.tirages) ImposerTirage(t);
    Ouvrir(k.exercice);
    EXPECT_TRUE(EnonceContient(k.donnees)) << TexteEnonce();
    Poser(TriangleJusteCh10(Figure(), k.exercice));
    ValiderEtAttendre(true);
  }
}

}  // namespace
