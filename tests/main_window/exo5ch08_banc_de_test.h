// Le banc des exercices du chapitre 8 répondus sur la figure : le banc des
// exercices, plus les lectures de la figure et des textes que leurs essais répètent.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "captures.h"
#include "exo5ch08_socle_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/souris.h"

class FigureCh08 : public SocleCh08 {
 protected:
  bool EnonceContient(const std::string& t) const { return Contient(TexteEnonce(), t); }
  bool SolutionContient(const std::string& t) const { return Contient(TexteSolution(), t); }
  void Capturer(const std::string& nom) { EnregistrerCapture(CapturerControle(*f->PageExercice), nom); }
  // Valide la figure : « Valider » s'il se montre, sinon Entrée.
  void ValiderFigure() {
    if (f->BoutonValider->Visible())
      Valider();
    else
      Entree();
  }
};
