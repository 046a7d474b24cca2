// Le banc des exercices du chapitre 8 répondus sur la figure : le banc des
// exercices, plus les lectures de la figure et des textes que leurs essais répètent.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "captures.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/souris.h"

class FigureCh08 : public ExerciceDeTest {
 protected:
  bool EnonceContient(const std::string& t) const { return TexteEnonce().find(t) != std::string::npos; }
  bool SolutionContient(const std::string& t) const { return TexteSolution().find(t) != std::string::npos; }
  Tzone* Figure() const { return c.zoneFigureEnonce; }
  const Tobjet* Nomme(const std::string& nom, const Tzone* z = nullptr) const {
    if (!z) z = Figure();
    return Objet(z, IndiceObjet(z, nom));
  }
  bool Visible(const std::string& nom) const {
    const Tobjet* o = Nomme(nom);
    return o && o->visible;
  }
  void Capturer(const std::string& nom) { EnregistrerCapture(CapturerControle(*f->PageExercice), nom); }
  // Valide la figure : « Valider » s'il se montre, sinon Entrée.
  void ValiderFigure() {
    if (f->BoutonValider->Visible())
      Valider();
    else
      Entree();
  }
};
