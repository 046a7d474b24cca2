// Le chapitre 6 dans le balayage des exercices : ses exercices construits. Les
// diagrammes à lire sont verrouillés et leurs réponses tapées : le balayage
// les tire lui-même des valeurs attendues.
#include "balayage.h"

namespace {

const bool inscrit = InscrireBalayage({6, {{240, 243}, {245, 248}}, {}});

}  // namespace
