// Le chapitre 1 dans le balayage des exercices : ses exercices construits.
#include "balayage.h"

namespace {
const bool inscrit = InscrireBalayage({1,
                                       {{3, 9}, {11, 18}, {20, 33}, {35, 38}, {40, 41},  // revoir les acquis, priorités
                                        {43, 46}, {48, 51},                              // conventions d'écriture
                                        {53, 59},                                        // distributivité
                                        {61, 64}, {66, 67}},                             // calcul mental, problèmes
                                       {}});
}  // namespace
