// Le socle des bancs du chapitre 8 : où l'élève pose les points de la figure
// et les lectures de la figure que tous ses essais répètent.
#pragma once

#include <string>
#include <vector>

#include "exercice_de_test.h"
#include "page_engine/zone.h"

// Un point de la figure de l'énoncé et l'endroit où l'élève le pose.
struct TplacementCh08 {
  const char* nom;
  double x, y;
};
using TfigureCh08 = std::vector<TplacementCh08>;

class SocleCh08 : public ExerciceDeTest {
 protected:
  static bool Contient(const std::string& texte, const std::string& motif) {
    return texte.find(motif) != std::string::npos;
  }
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
  // L'élève glisse chaque point à sa place.
  void Poser(const TfigureCh08& figure) {
    for (const TplacementCh08& p : figure) DeplacerPoint(p.nom, p.x, p.y);
  }
};
