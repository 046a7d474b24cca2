// Le chapitre 11 dans le balayage des exercices : ses exercices construits, et
// le script des prismes que l'élève bâtit en cliquant les cases du quadrillage.
// Les réponses tapées et les cases à cocher se tirent des valeurs attendues ;
// la solution de 473 ne se lit que sur la figure (arêtes en pointillé).
#include <vector>

#include "balayage.h"
#include "exo5ch11_prisme_de_test.h"

namespace {

// 494 à 498 : juste, une base pleine du compte voulu ; fausse, une case seule
// (8 sommets, 12 arêtes, 6 faces, 3 faces cachées, périmètre 4 : aucune cible).
bool JouerCreerPrisme(Balayeur& b, bool juste) {
  const int exercice = b.c.exercice;
  const auto compte = [exercice](const TcomptesBase& k) {
    switch (exercice) {
      case 494: return 2 * k.n;
      case 495: return 3 * k.n;
      case 496: return k.n + 2;
      case 497: return k.e + 1;
      default: return k.P;
    }
  };
  const std::vector<int> base = juste ? BasePourCompte(compte, int(b.c.valeursAttendues[1])) : std::vector<int>{1};
  if (base.empty()) return false;
  FormerBasePrisme(*b.f->zoneFigureEnonce, b.c.zoneFigureEnonce, base);
  return true;
}

const bool inscrit =
    InscrireBalayage({11, {{460, 461}, {463, 463}, {465, 473}, {482, 483}, {494, 498}}, {{473, 473, nullptr, /*sansSolution*/ true}, {494, 498, JouerCreerPrisme}}});

}  // namespace
