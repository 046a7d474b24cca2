// Le chapitre 2 dans le balayage des exercices : ses exercices construits, et
// les scripts des deux fractions données en glissant le point bleu.
#include "balayage.h"

namespace {

// La bande de 24 unités : M à l'abscisse qui en colore la fraction demandée ;
// faux, M reste à son départ (une unité colorée).
bool JouerExo78(Balayeur& b, bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  if (juste) b.DeplacerPoint("M", 24.0 * z->valeurs[1] / z->valeurs[2] - 12, 0);
  return true;
}

// Le carré de 60 cases : un rectangle de w colonnes sur k lignes de l'aire
// demandée ; faux, M reste à son départ (une case).
bool JouerExo79(Balayeur& b, bool juste) {
  const int t = b.c.zoneFigureEnonce->valeurs[1];
  if (!juste) return true;
  for (int w = 10; w >= 1; --w)
    if (t % w == 0 && t / w <= 6) {
      b.DeplacerPoint("M", w - 5, (t / w) * 5.0 / 3 - 5);
      return true;
    }
  return false;
}

// La solution par défaut de ces exercices est vide : la bonne réponse se voit
// sur les cases, la mauvaise est expliquée par la vérification.
const bool inscrit = InscrireBalayage({2,
                                       {{71, 76}, {78, 83}, {85, 87}, {89, 90}, {92, 94}, {96, 98}, {100, 103},
                                        {105, 106}, {108, 111}, {113, 114}},
                                       {
                                           {71, 76, nullptr, true},
                                           {78, 78, JouerExo78},
                                           {79, 79, JouerExo79},
                                           {80, 80, nullptr, true},
                                           {85, 85, nullptr, true},
                                       }});

}  // namespace
