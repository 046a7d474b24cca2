// Le banc des exercices du chapitre 8 : celui des exercices répondus sur la
// figure, avec les figures justes que l'élève construit et les gestes et
// lectures que ses essais répètent.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "ch08_figures_de_test.h"
#include "figure_de_test.h"

class ExerciceCh08 : public FigureCh08 {
 protected:
  // La figure juste (ou fausse) de l'exercice ouvert, puis « Valider ».
  void Repondre(const TfigureCh08& figure) {
    Poser(figure);
    Valider();
  }
  // L'élève coche exactement ces cases (les autres de leur colonne se décochent).
  void Cocher(const std::vector<int>& cases) {
    for (int k : cases)
      if (!c.cases[k].choisie) CliquerCase(k);
  }
  // Le titre de la page, sans les espaces qui le centrent.
  std::string TitreLu() const {
    const std::string t = Titre();
    const std::size_t debut = t.find_first_not_of(' ');
    return debut == std::string::npos ? "" : t.substr(debut);
  }
  // Les lignes de la zone de la solution, dans l'ordre.
  std::vector<std::string> LignesSolution() const {
    std::vector<std::string> r;
    std::istringstream flux(TexteSolution());
    for (std::string l; std::getline(flux, l);) r.push_back(l);
    return r;
  }
};
