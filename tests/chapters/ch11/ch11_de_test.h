// Ce que les essais du chapitre 11 et son balayage répètent : les gestes
// justes du patron lettré du parallélépipède (cases permutées jusqu'aux bonnes
// colonnes). Les points bleus posés : ch11_solides_de_test.h.
#pragma once

#include <vector>

// La légende voulue de chaque case (1 à n) d'une réponse juste : en 455 les
// bords qui se touchent l'un sur l'autre, en 456 les colonnes {N, F, I},
// {J, G, M}, {L, E, libre}, {H, K, libre}.
inline std::vector<int> LegendesJustesCh11(int exercice) {
  if (exercice == 455) return {1, 3, 5, 7, 9, 11, 13, 2, 4, 6, 8, 10, 12, 14};
  return {1, 6, 2, 8, 4, 7, 3, 9, 5, 10, 11, 12};
}

// Par échanges de deux cases, chaque case reçoit la légende voulue.
template <class Banc>
void RangerLegendesCh11(Banc& b, const std::vector<int>& voulues) {
  const int n = int(voulues.size());
  for (int k = 1; k <= n; ++k) {
    if (b.c.cases[k].etiquette == voulues[k - 1]) continue;
    for (int j = k + 1; j <= n; ++j)
      if (b.c.cases[j].etiquette == voulues[k - 1]) {
        b.CliquerCase(k);
        b.CliquerCase(j);
        break;
      }
  }
}
