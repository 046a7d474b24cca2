// Le chapitre 13 par ses trois dispatcheurs : chaque nœud de 552 à 583 va à
// sa mise en place, à sa vérification et à sa solution, ou à celles par défaut.
#include <gtest/gtest.h>

#include "chapters/ch13/exo5ch13.h"
#include "exercice_de_test.h"
#include "table_de_test.h"

namespace {

class TableCh13 : public TableDeTest<ExerciceDeTest> {};

// Une ligne par exercice construit : sa vérification propre (sinon celle par
// défaut), sa solution propre (sinon texteSolution), sa page de cours. Un
// nœud sans ligne (racine, titre de série, exercice pas encore construit) ne
// pose rien.
const TexerciceConstruit construits[] = {
    // Revoir les acquis
    {554, false, false, 0},
    {555, false, false, 0},
    {556, false, false, 0},
    {557, false, false, 0},
    {558, false, false, 0},
    // Unités de volume et de capacité
    {560, false, true, 1133},
    {561, false, true, 1133},
    {562, false, true, 1133},
    // Volume d'un prisme droit
    {564, false, true, 1134},
    {565, false, true, 1134},
    {566, false, true, 1134},
    {567, false, true, 1134},
    {568, false, true, 1134},
    {569, false, true, 1134},
    // Volume d'un cylindre
    {571, false, false, 1135},
    {572, false, false, 1135},
    {573, false, true, 1135},
    {574, false, false, 1135},
    {575, false, false, 1138},
    {576, false, true, 1135},
    // Créer un prisme de volume donné
    {579, true, false, 1134},
    {580, true, false, 1134},
    {581, true, false, 1134},
    // Problèmes
    {582, false, true, 0},
    {583, true, true, 0},
};

TEST_F(TableCh13, ChaqueNoeudVaOuLaTableLeDit) {
  ParcourirNoeuds(552, 583, construits, ValiderExoCh13, SolutionExoCh13);
}

TEST_F(TableCh13, ExerciceZeroNeVerifieRien) { AttendreExerciceZeroSansVerification(560, ValiderExoCh13); }

}  // namespace
