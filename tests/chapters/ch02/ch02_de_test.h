// Ce que partagent les essais du chapitre 2 : cocher un ensemble de cases,
// relire les cases attendues, ouvrir avec une liste de tirages.
#pragma once

#include <vector>

#include "exercice_de_test.h"
#include "page_engine/hasard.h"

class ExerciceCh02 : public ExerciceDeTest {
 protected:
  // Coche exactement les cases données (un clic sur chaque case à changer).
  void Choisir(const std::vector<int>& cases) {
    for (int k = 1; k <= c.nbCases; ++k) {
      bool voulue = false;
      for (int v : cases) voulue = voulue || v == k;
      if (c.cases[k].choisie != voulue) CliquerCase(k);
    }
  }
  std::vector<int> Attendues() const {
    std::vector<int> r;
    for (int k = 1; k <= c.nbCases; ++k)
      if (c.casesAttendues.Contient(k)) r.push_back(k);
    return r;
  }
  // Les attendues, la case k changée.
  std::vector<int> AttenduesSauf(int k) const {
    std::vector<int> r;
    for (int v : Attendues())
      if (v != k) r.push_back(v);
    if (!c.casesAttendues.Contient(k)) r.push_back(k);
    return r;
  }
  void OuvrirTire(int n, const std::vector<int>& tirages) {
    for (int t : tirages) ImposerTirage(t);
    Ouvrir(n);
  }
};
