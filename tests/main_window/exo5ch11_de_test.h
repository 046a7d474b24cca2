// Ce que les essais du chapitre 11 et son balayage répètent : les gestes
// justes des exercices du parallélépipède (points bleus posés sur leurs
// places cachées, cases permutées jusqu'aux bonnes colonnes).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "exercise_engine/donnees_communes.h"
#include "page_engine/zone.h"

// Les points bleus et leur place juste, cachée, de chaque exercice.
inline std::vector<std::pair<std::string, std::string>> PlacesJustesCh11(int exercice) {
  switch (exercice) {
    case 453: return {{"D", "D0"}, {"E", "E0"}, {"G", "G0"}, {"H", "H0"}};
    case 457:
      return {{"E", "E0"}, {"F", "F0"}, {"G", "G0"}, {"H", "H0"}, {"I", "I0"},
              {"J", "J0"}, {"K", "K0"}, {"L", "L0"}, {"M", "M0"}, {"N", "N0"}};
    case 458: return {{"O", "O1"}, {"P", "P1"}};
    default: return {};
  }
}

// Glisse chaque point bleu sur sa place juste.
template <class Banc>
void PoserPointsJustesCh11(Banc& b, int exercice) {
  const Tzone* z = b.c.zoneFigureEnonce;
  for (const auto& [point, place] : PlacesJustesCh11(exercice))
    b.DeplacerPoint(point, AbscisseObjet(z, place), OrdonneeObjet(z, place));
}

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
