// Le chapitre 11 par ses trois dispatcheurs : chaque nœud de 445 à 498 va à
// sa mise en place, à sa vérification et à sa solution, ou à celles par défaut.
#include <gtest/gtest.h>

#include "chapters/ch11/exo5ch11.h"
#include "exercice_de_test.h"
#include "table_de_test.h"

namespace {

class TableCh11 : public TableDeTest<ExerciceDeTest> {};

// Une ligne par exercice construit : sa vérification propre (sinon celle par
// défaut), sa solution propre (sinon texteSolution), sa page de cours. Un
// nœud sans ligne (titre de série, racine, exercice pas encore construit) ne
// pose rien.
const TexerciceConstruit construits[] = {
    // Revoir les acquis : le parallélépipède rectangle
    {448, true, false, 0},
    {449, true, false, 0},
    {450, true, false, 0},
    {451, true, false, 0},
    {452, true, false, 0},
    {453, true, false, 0},
    {454, true, false, 0},
    {455, true, false, 0},
    {456, true, false, 0},
    {457, true, false, 0},
    {458, true, false, 0},
    // Longueur d'un cercle
    {460, false, true, 1149},
    {461, false, true, 1149},
    // Description d'un prisme droit
    {463, true, true, 1111},
    {465, false, true, 1111},
    {466, false, true, 1111},
    {467, false, true, 1111},
    {468, false, true, 1111},
    {469, false, true, 1111},
    {470, false, true, 0},
    {471, false, true, 0},
    {472, false, true, 0},
    {473, true, true, 1111, /*solutionEnFigure*/ true},
    {475, true, false, 1111},
    {476, true, false, 1111},
    {477, true, false, 1111},
    {478, true, false, 1111},
    {479, true, false, 1111},
    {480, true, false, 1111},
    // Fabrication d'un prisme droit
    {482, false, true, 1112},
    {483, false, true, 1113},
    {484, true, false, 1112},
    // Cylindre de révolution
    {486, false, true, 1113},
    {487, true, false, 1113},
    {488, true, false, 1113},
    {490, false, true, 1114},
    {491, false, true, 1114},
    {492, true, true, 1119},
    // Créer un prisme
    {494, true, false, 0},
    {495, true, false, 0},
    {496, true, false, 0},
    {497, true, false, 0},
    {498, true, false, 0},
};

TEST_F(TableCh11, ChaqueNoeudVaOuLaTableLeDit) {
  ParcourirNoeuds(445, 498, construits, ValiderExoCh11, SolutionExoCh11);
}

TEST_F(TableCh11, ExerciceZeroNeVerifieRien) { AttendreExerciceZeroSansVerification(448, ValiderExoCh11); }

}  // namespace
