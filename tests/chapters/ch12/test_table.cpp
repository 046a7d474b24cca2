// Le chapitre 12 par ses trois dispatcheurs : chaque nœud de 499 à 551 va à
// sa mise en place, à sa vérification et à sa solution, ou à celles par défaut.
#include <gtest/gtest.h>

#include "ch12_de_test.h"
#include "chapters/ch12/exo5ch12.h"
#include "table_de_test.h"

namespace {

class TableCh12 : public TableDeTest<ExerciceCh12> {};

// Une ligne par exercice construit (TexerciceConstruit) ; un nœud sans ligne
// (titre de série, racine) ne pose rien.
const TexerciceConstruit construits[] = {
    // Revoir les acquis
    {501, false, false, 0},
    {502, false, false, 0},
    {503, false, false, 0},
    {504, false, false, 0},
    {505, false, true, 0},
    {506, true, false, 0},
    {507, true, false, 0},
    {508, false, true, 1149},
    {509, false, true, 1149},
    // Le calcul mental a sa solution, qui écrit texteSolution jusqu'à la
    // question 9 (sa question 10 : CalculMentalCh12).
    {510, false, false, 0},
    {511, false, false, 0},
    {512, false, false, 0},
    {513, false, false, 0},
    // Aires du parallélogramme et du triangle
    {515, false, true, 1122},
    {516, false, false, 1122},
    {518, true, true, 1127},
    {519, true, true, 1122},
    {520, true, true, 1122},
    {522, false, true, 1123},
    {523, false, false, 1123},
    {525, true, true, 1128},
    {526, true, true, 1123},
    {527, true, true, 0},
    {529, true, false, 1123},
    {530, true, false, 1123},
    {533, false, false, 1124},
    // Aire d'un disque, aires latérales
    {532, false, true, 1124},
    {534, false, true, 1129},
    {536, false, true, 1125},
    {537, false, true, 1125},
    {538, false, true, 1130},
    {540, true, false, 1125},
    {541, true, false, 1125},
    {542, true, false, 1125},
    // Séries chronométrées, problèmes
    {544, false, false, 0},
    {545, false, false, 0},
    {546, false, false, 0},
    {547, false, false, 0},
    {549, false, true, 0},
    {550, false, true, 0},
    {551, true, true, 0},
};

TEST_F(TableCh12, ChaqueNoeudVaOuLaTableLeDit) {
  ParcourirNoeuds(499, 551, construits, ValiderExoCh12, SolutionExoCh12);
}

TEST_F(TableCh12, ExerciceZeroNeVerifieRien) { AttendreExerciceZeroSansVerification(506, ValiderExoCh12); }

}  // namespace
