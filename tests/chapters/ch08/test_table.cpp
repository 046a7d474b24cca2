// Le chapitre 8 par ses quatre dispatcheurs : chaque nœud de 306 à 343 va à sa
// mise en place, à sa vérification, à sa solution et à sa remise en état, ou à
// celles par défaut.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "ch08_de_test.h"
#include "chapters/ch08/exo5ch08.h"
#include "table_de_test.h"

namespace {

class TableCh08 : public TableDeTest<ExerciceCh08> {};

// Une ligne par exercice construit : sa vérification propre (sinon celle par
// défaut), sa solution propre (sinon texteSolution), sa page de cours. Un nœud
// sans ligne (titre de série, racine, exercice pas encore construit) ne pose rien.
const TexerciceConstruit construits[] = {
    // Revoir les acquis
    {308, true, true, 0},
    {309, false, true, 0},
    {310, false, true, 0},
    {311, true, false, 0},
    {312, true, false, 0},
    {313, true, false, 0},
    {314, true, false, 0},
    // Parallélogramme et centre de symétrie
    {316, true, true, 1077},
    {317, true, true, 1077},
    {318, true, true, 1077},
    {319, false, true, 1077},
    {320, false, true, 1077},
    // Du quadrilatère au parallélogramme
    {322, true, false, 1078},
    {323, true, false, 1078},
    {324, true, false, 1082},
    {325, true, false, 1083},
    {326, false, true, 1078},
    // Parallélogrammes particuliers
    {328, true, false, 1078},
    {329, true, false, 1079},
    {330, true, false, 1079},
    {331, true, false, 1079},
    // Du parallélogramme aux rectangle, losange, carré
    {333, true, true, 1080},
    {334, true, true, 1080},
    {335, true, true, 1084},
    {336, true, true, 1085},
    {337, true, true, 1080},
    {338, false, true, 1080},
    {339, false, true, 1080},
    {340, false, true, 1080},
    {342, true, true, 1080},
    {343, true, true, 1080},
};

// Les exercices dont la remise en état avant « Modifier » change la figure.
const int remisesEnEtat[] = {316, 318, 343};

// L'état visible de la figure de l'énoncé : ses objets et lesquels se montrent.
std::string EtatFigure(const Tzone* z) {
  std::string r;
  for (int i = 1; i <= z->nbObjets; ++i) r += Objet(z, i)->visible ? '1' : '0';
  return r;
}

TEST_F(TableCh08, ChaqueNoeudVaOuLaTableLeDit) {
  ParcourirNoeuds(306, 343, construits, ValiderExoCh08, SolutionExoCh08);
}

// Remise en état : la figure ne change que pour celles de la liste.
TEST_F(TableCh08, SeulesLesRemisesEnEtatChangentLaFigure) {
  for (int n = 306; n <= 343; ++n) {
    if (std::find(std::begin(remisesEnEtat), std::end(remisesEnEtat), n) != std::end(remisesEnEtat)) continue;
    SCOPED_TRACE("nœud " + std::to_string(n));
    Ouvrir(n);
    const std::string avant = EtatFigure(Figure());
    ReessayerExoCh08();
    EXPECT_EQ(EtatFigure(Figure()), avant);
  }
}

TEST_F(TableCh08, ExerciceZeroNeVerifieRien) { AttendreExerciceZeroSansVerification(309, ValiderExoCh08); }

}  // namespace
