// Le chapitre 8 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond en glissant des points. Les champs
// tapés et les cases « Oui » / « Non » se tirent des valeurs attendues.
#include <cmath>
#include <string>

#include "balayage.h"

namespace {

// Glisse le point nommé sur le point caché cible, ou à une case de grille à côté.
void PoserSur(Balayeur& b, const std::string& nom, const std::string& cible, bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  const double x = AbscisseObjet(z, cible), y = OrdonneeObjet(z, cible);
  b.DeplacerPoint(nom, juste ? x : (x < 8 ? x + 1 : x - 1), y);
}

// 316 : D sur le quatrième sommet ; 317 : O au milieu de [AC].
bool JouerExo316(Balayeur& b, bool juste) {
  PoserSur(b, b.c.exercice == 316 ? "D" : "O", "X", juste);
  return true;
}

// 318 : C et D symétriques de A et B par rapport à O ; faux, D à côté.
bool JouerExo318(Balayeur& b, bool juste) {
  PoserSur(b, "C", "X", true);
  PoserSur(b, "D", "Y", juste);
  return true;
}

// 322 à 324 : D sur le sommet du parallélogramme, ou une unité à côté.
bool JouerExo322(Balayeur& b, bool juste) {
  PoserSur(b, "D", "D0", juste);
  return true;
}

// 325 : AC = 7, BD = 6 et l'angle AOB de 124° (B à 56° de l'axe) ; faux, B sur l'axe.
bool JouerExo325(Balayeur& b, bool juste) {
  const double angle = (juste ? 56 : 0) * std::acos(-1.0) / 180;
  const double xb = 3 * std::cos(angle), yb = 3 * std::sin(angle);
  b.DeplacerPoint("B", xb, yb);
  b.DeplacerPoint("C", 3.5, 0);
  b.DeplacerPoint("D", -xb, -yb);
  return true;
}

const bool inscrit = InscrireBalayage({8,
                                       {{316, 320}, {322, 326}, {338, 340}},
                                       {
                                           {316, 317, JouerExo316},
                                           {318, 318, JouerExo318},
                                           {322, 324, JouerExo322},
                                           {325, 325, JouerExo325},
                                       }});

}  // namespace
