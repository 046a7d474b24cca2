// Le chapitre 8 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (points glissés) ou par
// une grille de cases que sa vérification propre juge.
#include "balayage.h"
#include "exo5ch08_de_test.h"

namespace {

// 308 : les deux faits donnés et la conclusion ; faux, le premier fait donné
// pris pour conclusion (« pas une information nouvelle »).
bool JouerExo308(Balayeur& b, bool juste) {
  std::vector<int> cases = CasesJustesExo308(b.c.zoneFigureEnonce);
  if (!juste) cases[2] = 3 * b.c.zoneFigureEnonce->valeurs[4];
  for (int k : cases)
    if (!b.c.cases[k].choisie) b.CliquerCase(k);
  return true;
}

// Constructions : chaque point glissé à sa place ; faux, les points laissés
// là où la mise en place les a posés.
bool JouerConstruction(Balayeur& b, bool juste) {
  if (juste)
    for (const TplacementCh08& p : FigureJusteCh08(b.c.exercice)) b.DeplacerPoint(p.nom, p.x, p.y);
  return true;
}

const bool inscrit = InscrireBalayage({8,
                                       {{308, 314}},
                                       {
                                           {308, 308, JouerExo308},
                                           {311, 314, JouerConstruction},
                                       }});

}  // namespace
