// Le chapitre 6 dans le balayage des exercices : ses exercices construits, et
// le script des diagrammes à construire, dont la réponse se donne à la souris.
#include <vector>

#include "balayage.h"
#include "diagramme_de_test.h"

namespace {

// Juste : les valeurs attendues ; fausse : la première catégorie a 4 de plus
// (4 de moins à partir de 16, pour qu'une barre reste sous 20).
bool JouerDiagramme(Balayeur& b, bool juste) {
  std::vector<int> v = ValeursAttenduesDiagramme(b.c);
  if (v.empty()) return false;
  if (!juste) v[0] += v[0] >= 16 ? -4 : 4;
  ConstruireDiagramme(b.c, *b.f->zoneFigureEnonce, v);
  return true;
}

const bool inscrit = InscrireBalayage(
    {6, {{250, 251}, {253, 253}, {255, 255}, {258, 258}, {264, 265}}, {{264, 265, JouerDiagramme}}});

}  // namespace
