// Le chapitre 11 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (points bleus glissés)
// ou en permutant des cases. Les cases à cocher se tirent des cases attendues.
#include "balayage.h"
#include "exo5ch11_de_test.h"

namespace {

// Juste : chaque point bleu sur sa place ; faux : laissés où ils sont.
bool JouerPointsBleus(Balayeur& b, bool juste) {
  if (juste) PoserPointsJustesCh11(b, b.c.exercice);
  return true;
}

// Juste : les bonnes colonnes ; faux : les cases telles que posées.
bool JouerContacts(Balayeur& b, bool juste) {
  if (juste) RangerLegendesCh11(b, LegendesJustesCh11(b.c.exercice));
  return true;
}

const bool inscrit = InscrireBalayage({11,
                                       {{448, 458}},
                                       {
                                           // Juste, la solution n'a rien à dire.
                                           {448, 449, nullptr, true},
                                           {451, 452, nullptr, true},
                                           {453, 453, JouerPointsBleus},
                                           {455, 456, JouerContacts},
                                           {457, 458, JouerPointsBleus},
                                       }});

}  // namespace
