// Le prisme sur quadrillage du chapitre 11 vu par les essais : cliquer une
// case comme l'élève, et trouver une base pleine de comptes voulus.
#pragma once

#include <functional>
#include <vector>

#include "page_engine/objets.h"
#include "page_engine/prisme_grille.h"
#include "page_engine/zone.h"
#include "platform/application.h"
#include "platform/simulation.h"
#include "prisme_de_test.h"

// Les comptes d'une base : coins du contour, périmètre, faces latérales cachées.
struct TcomptesBase {
  int n = 0, P = 0, e = 0;
};
inline TcomptesBase ComptesBase(const std::vector<int>& cases) {
  TobjetPrisme p;
  for (int n : cases) p.basesChoisies.Ajouter(n);
  CalculerBordsBase(p);
  return {NombreSommetsBase(p), PerimetreBase(p), p.comptes[3] + p.comptes[4]};
}

// Des bases pleines : rectangles, puis escaliers de k marches dans les quatre sens.
inline std::vector<std::vector<int>> BasesCandidates() {
  std::vector<std::vector<int>> r;
  for (int l = 1; l <= 10; ++l)
    for (int h = 1; h <= 10; ++h) {
      std::vector<int> b;
      for (int i = 0; i < h; ++i)
        for (int j = 1; j <= l; ++j) b.push_back(10 * i + j);
      r.push_back(b);
    }
  for (int k = 2; k <= 9; ++k)
    for (int sens = 0; sens < 4; ++sens) {
      std::vector<int> b;
      for (int i = 0; i < k; ++i) {
        const int longueur = sens < 2 ? 10 - i : 11 - k + i;  // marches décroissantes ou croissantes
        for (int j = 1; j <= longueur; ++j) b.push_back(10 * i + (sens % 2 ? 11 - j : j));
      }
      r.push_back(b);
    }
  return r;
}

// La première base candidate dont le compte vaut cible ; vide sinon.
inline std::vector<int> BasePourCompte(const std::function<int(const TcomptesBase&)>& compte, int cible) {
  for (const std::vector<int>& b : BasesCandidates())
    if (compte(ComptesBase(b)) == cible) return b;
  return {};
}
