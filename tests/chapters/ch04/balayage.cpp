// Le chapitre 4 dans le balayage des exercices : ses exercices construits.
// Toutes ses réponses se tapent ou se cochent : le balayage les tire des
// valeurs attendues, sans script.
#include "balayage.h"

namespace {
const bool inscrit = InscrireBalayage({4, {{166, 167}, {169, 170}, {172, 177}, {179, 185}, {187, 190}, {192, 195}}, {}});
}  // namespace
