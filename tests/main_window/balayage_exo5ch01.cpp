// Le chapitre 1 dans le balayage des exercices : ses exercices construits.
#include "balayage.h"

namespace {
const bool inscrit = InscrireBalayage({1, {{3, 9}, {11, 18}, {20, 27}}, {}});
}  // namespace
