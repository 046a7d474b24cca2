// Le banc des essais du chapitre 6 : celui du chapitre 5, et le diagramme de
// l'énoncé relu ou construit à la souris.
#pragma once

#include <vector>

#include "diagramme_de_test.h"
#include "test_exo5ch05_commun.h"

class ExerciceCh06 : public ExerciceCh05 {
 protected:
  // Les valeurs que montre le diagramme de l'énoncé ; vide sans lui.
  std::vector<int> ValeursDiagramme() const {
    std::vector<int> v;
    if (const TobjetDiagramme* d = DiagrammeEnonce(c))
      for (int i = 1; i <= d->nbCategories; ++i) v.push_back(d->valeurs[i]);
    return v;
  }
  // Le diagramme tiré aux valeurs voulues, par les points bleus.
  bool Construire(const std::vector<int>& valeurs) { return ConstruireDiagramme(c, *f->zoneFigureEnonce, valeurs); }
};
