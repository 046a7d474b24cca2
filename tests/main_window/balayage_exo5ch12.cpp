// Le chapitre 12 dans le balayage des exercices : ses exercices construits.
// Les réponses tapées se tirent des valeurs attendues.
#include "balayage.h"

namespace {

const bool inscrit = InscrireBalayage({12, {{508, 509}}, {}});

}  // namespace
