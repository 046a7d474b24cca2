// Le banc des exercices répondus sur la figure (chapitres 8 à 11) : le banc
// des exercices, plus les gestes et les lectures de la figure et des textes
// que leurs essais répètent.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captures.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

// Un point de la figure de l'énoncé et l'endroit où l'élève le pose.
struct TplacementCh08 {
  const char* nom;
  double x, y;
};
using TfigureCh08 = std::vector<TplacementCh08>;

class FigureCh08 : public ExerciceDeTest {
 protected:
  Tzone* Figure() const { return c.zoneFigureEnonce; }
  // L'objet nommé de la zone (la figure de l'énoncé par défaut).
  const Tobjet* Nomme(const std::string& nom, const Tzone* z = nullptr) const {
    if (!z) z = Figure();
    return Objet(z, IndiceObjet(z, nom));
  }
  bool Visible(const std::string& nom) const {
    const Tobjet* o = Nomme(nom);
    return o && o->visible;
  }
  void Capturer(const std::string& nom) { EnregistrerCapture(CapturerControle(*f->PageExercice), nom); }
  // L'élève glisse chaque point à sa place.
  void Poser(const TfigureCh08& figure) {
    for (const TplacementCh08& p : figure) DeplacerPoint(p.nom, p.x, p.y);
  }
  // Valide la figure : « Valider » s'il se montre, sinon Entrée.
  void ValiderFigure() {
    if (f->BoutonValider->Visible())
      Valider();
    else
      Entree();
  }
};
