// Le chapitre 10 par ses trois dispatcheurs : chaque nœud de 388 à 444 va à
// sa mise en place, à sa vérification et à sa solution, ou à celles par défaut.
#include <gtest/gtest.h>

#include "ch10_de_test.h"
#include "chapters/ch10/exo5ch10.h"
#include "table_de_test.h"

namespace {

class TableCh10 : public TableDeTest<ExerciceCh10> {};

// Une ligne par exercice construit : sa vérification propre (sinon celle par
// défaut), sa solution propre (sinon texteSolution), sa page de cours. Un
// nœud sans ligne (titre de série, racine, exercice pas encore construit) ne
// pose rien.
const TexerciceConstruit construits[] = {
    // Revoir les acquis
    {390, true, false, 0},
    {391, true, false, 0},
    {392, true, false, 0},
    {393, true, true, 0},
    {394, true, false, 0},
    {395, true, true, 0},
    // Construction de triangles
    {398, true, false, 1099},
    {399, true, false, 1099},
    {400, true, false, 1099},
    {401, true, false, 1099},
    {403, true, false, 1099},
    {404, true, false, 1099},
    {405, true, false, 1099},
    {406, true, false, 0},
    {407, true, false, 1105},
    {409, true, false, 0},
    {410, true, false, 0},
    {411, true, false, 0},
    {412, true, false, 0},
    {413, true, false, 0},
    {415, true, false, 0},
    {416, true, false, 0},
    {418, true, false, 0},
    {419, true, false, 0},
    {420, true, false, 0},
    // Inégalité triangulaire
    {422, true, false, 1107},
    {423, true, true, 1100},
    {424, false, true, 1100},
    // Cercle circonscrit
    {426, true, false, 1101},
    {427, true, false, 1101},
    {428, true, false, 1101},
    {429, false, true, 1101},
    {430, false, true, 1101},
    // Hauteurs et orthocentre
    {432, true, false, 1102},
    {433, true, false, 1108},
    {434, true, true, 1102},
    {435, false, true, 1102},
    {436, false, true, 1102},
    // Médianes et centre de gravité
    {438, true, false, 1103},
    {439, true, false, 1103},
    {440, true, false, 1103},
    {441, false, true, 1103},
    // Problèmes
    {443, true, true, 0},
    {444, false, true, 0},
};

TEST_F(TableCh10, ChaqueNoeudVaOuLaTableLeDit) {
  ParcourirNoeuds(388, 444, construits, ValiderExoCh10, SolutionExoCh10);
}

TEST_F(TableCh10, ExerciceZeroNeVerifieRien) { AttendreExerciceZeroSansVerification(398, ValiderExoCh10); }

}  // namespace
