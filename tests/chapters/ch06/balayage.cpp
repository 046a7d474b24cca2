// Le chapitre 6 dans le balayage des exercices : ses exercices construits, et
// le script des diagrammes que l'élève construit à la souris. Les diagrammes à
// lire sont verrouillés et leurs réponses tapées : le balayage les tire
// lui-même des valeurs attendues.
#include <vector>

#include "balayage.h"
#include "diagramme_de_test.h"

namespace {

// Juste : les valeurs attendues ; fausse : la première catégorie d'une unité
// de trop (au secteur suivant d'en perdre une).
bool JouerDiagramme(Balayeur& b, bool juste) {
  std::vector<int> valeurs = ValeursAttendues(b.c);
  if (valeurs.size() < 2) return false;
  if (!juste) {
    ++valeurs[0];
    if (DiagrammeEnonce(b.c)->typeDiagramme == diagrammeCirculaire) --valeurs[1];
  }
  ConstruireDiagramme(b.c, *b.f->zoneFigureEnonce, valeurs);
  return true;
}

const bool inscrit = InscrireBalayage({6,
                                       {{240, 243}, {245, 248}, {250, 251}, {253, 262}, {264, 265}},
                                       {{254, 254, JouerDiagramme},
                                        {256, 257, JouerDiagramme},
                                        {259, 262, JouerDiagramme},
                                        {264, 265, JouerDiagramme}}});

}  // namespace
