// Le banc des essais du chapitre 7 : celui du chapitre 5 (répondre, relire),
// et ce que font en plus les exercices répondus sur la figure : glisser un
// point sur un autre, relire ce que la figure montre.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "chapters/ch07/exo5ch07.h"
#include "reponses_tapees_de_test.h"

class ExerciceCh07 : public ExerciceCh05 {
 protected:
  Tzone* Figure() const { return c.zoneFigureEnonce; }
  double X(const std::string& nom) const { return AbscisseObjet(Figure(), nom); }
  double Y(const std::string& nom) const { return OrdonneeObjet(Figure(), nom); }
  bool Montre(const std::string& nom) const { return Visible(Figure(), nom); }
  // L'élève glisse chaque point mobile jusqu'à la place d'un autre point.
  void Glisser(std::initializer_list<std::pair<const char*, const char*>> points) {
    for (const auto& [mobile, cible] : points) {
      const double x = X(cible), y = Y(cible);
      DeplacerPoint(mobile, x, y);
    }
  }
};
