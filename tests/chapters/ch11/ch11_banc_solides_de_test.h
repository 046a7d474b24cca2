// Le banc des prismes et cylindres du chapitre 11 construits sur la figure.
#pragma once

#include "ch11_solides_de_test.h"
#include "figure_de_test.h"

class FigureCh11 : public FigureCh08 {
 protected:
  void Poser(const TfigureCh11& figure) {
    for (const TplacementCh11& p : figure) DeplacerPoint(p.nom, p.x, p.y);
  }
};
