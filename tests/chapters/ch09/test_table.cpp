// Le chapitre 9 par ses trois dispatcheurs : chaque nœud de 344 à 387 va à sa
// mise en place, à sa vérification et à sa solution, ou à celles par défaut.
#include <gtest/gtest.h>

#include "ch09_de_test.h"
#include "chapters/ch09/exo5ch09.h"
#include "table_de_test.h"

namespace {

class TableCh09 : public TableDeTest<ExerciceCh09> {};

// Une ligne par exercice construit : sa vérification propre (sinon celle par
// défaut ; 346 passe par elle), sa solution propre (sinon texteSolution), sa
// page de cours. Un nœud sans ligne (titre de série, racine, exercice pas
// encore construit) ne pose rien.
const TexerciceConstruit construits[] = {
    // Revoir les acquis
    {346, false, false, 0},
    {347, true, false, 0},
    {348, false, false, 0},
    {349, false, false, 0},
    {350, true, false, 0},
    {351, true, false, 0},
    // Vocabulaire des angles
    {353, true, true, 1088},
    {354, true, true, 1088},
    {355, true, true, 1088},
    {356, true, false, 1088},
    {357, false, false, 1088},
    {358, false, false, 1088},
    // Angles formés par deux parallèles et une sécante
    {360, true, true, 1089},
    {361, true, true, 1089},
    {362, false, true, 1089},
    {363, true, true, 1089},
    {364, true, true, 1089},
    // Reconnaissance angulaire du parallélisme
    {366, true, true, 1090},
    {367, true, true, 1090},
    {368, false, true, 1094},
    // Somme des angles d'un triangle
    {370, false, true, 1095},
    {371, false, true, 1080},
    {372, false, true, 1080},
    {373, false, true, 1080},
    {374, true, true, 1091},
    {375, true, true, 1091},
    {376, true, true, 1091},
    // Calcul mental, petits problèmes
    {377, false, false, 0},  // sa solution reprend texteSolution, sauf pour la hauteur
    {380, false, true, 0},
    {381, false, true, 0},
    {382, false, true, 0},
    {383, false, true, 0},
    {384, false, true, 0},
    {385, false, true, 0},
    {386, true, true, 0},
    {387, true, true, 0},
};

TEST_F(TableCh09, ChaqueNoeudVaOuLaTableLeDit) {
  ParcourirNoeuds(344, 387, construits, ValiderExoCh09, SolutionExoCh09);
}

TEST_F(TableCh09, ExerciceZeroNeVerifieRien) { AttendreExerciceZeroSansVerification(348, ValiderExoCh09); }

}  // namespace
