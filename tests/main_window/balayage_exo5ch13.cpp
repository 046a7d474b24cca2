// Le chapitre 13 dans le balayage des exercices : ses exercices construits.
// Toutes leurs réponses sont tapées : le balayage les tire lui-même des
// valeurs attendues.
#include "balayage.h"

namespace {

const bool inscrit = InscrireBalayage({13, {{554, 558}, {560, 562}, {564, 569}}, {}});

}  // namespace
