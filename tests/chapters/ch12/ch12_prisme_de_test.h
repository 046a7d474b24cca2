// Chapitre 12 : les gestes de l'élève sur le prisme du quadrillage, de vrais
// événements de souris dans la boîte de la figure de l'énoncé.
#pragma once

#include <initializer_list>
#include <vector>

#include "page_engine/prisme_grille.h"
#include "page_engine/zone.h"
#include "platform/application.h"
#include "platform/simulation.h"
#include "prisme_de_test.h"

// Une base pleine d'un seul morceau et de périmètre pair perimetre (4 à 48) :
// une rangée de cases au fond, puis, passé 22, des dents d'une case de large
// sous les colonnes impaires, chaque case de plus ajoutant 2 au périmètre.
inline std::vector<int> BasePleineDePerimetre(int perimetre) {
  std::vector<int> cases;
  const int rangee = perimetre >= 22 ? 10 : (perimetre - 2) / 2;
  for (int m = 1; m <= rangee; ++m) cases.push_back(m);
  int reste = perimetre >= 22 ? (perimetre - 22) / 2 : 0;
  for (int m = 1; m <= 9 && reste > 0; m += 2)
    for (int r = 1; r <= 9 && reste > 0; ++r, --reste) cases.push_back(10 * r + m);
  return cases;
}
