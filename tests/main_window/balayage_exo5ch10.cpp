// Le chapitre 10 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (points glissés). Les
// réponses tapées et les cases se tirent des valeurs attendues.
#include <cmath>

#include "balayage.h"
#include "exo5ch10_de_test.h"

namespace {

bool JouerConstruction(Balayeur& b, bool juste) {
  if (juste)
    for (const TplacementCh10& p : FigureJusteCh10(b.c.zoneFigureEnonce, b.c.exercice, b.c.question))
      b.DeplacerPoint(p.nom, p.x, p.y);
  return true;
}

// 413, 416, 420 : B et C de part et d'autre de l'axe (A vers I), à la
// distance et à l'angle voulus ; faux, B et C laissés à leur place.
bool JouerTriangleAxe(Balayeur& b, bool juste) {
  if (!juste) return true;
  const int n = b.c.exercice;
  const double cote = n == 413 ? 5.8 : n == 416 ? 5.4 : 7;
  const double angle = (n == 413 ? 38 : n == 416 ? 45 : 30) * std::acos(-1.0) / 180;
  const double axe = std::atan2(6.5, 7);
  for (const double s : {-1.0, 1.0})
    b.DeplacerPoint(s < 0 ? "B" : "C", -3.5 + cote * std::cos(axe + s * angle), -3.5 + cote * std::sin(axe + s * angle));
  return true;
}

// 426 à 428 : O au centre du cercle circonscrit ; faux, O un peu à côté.
bool JouerCentreCirconscrit(Balayeur& b, bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  double x = 0, y = 0;
  CentreCirconscrit(z, x, y);
  b.DeplacerPoint("O", juste ? x : x + 0.6, y);
  return true;
}

const bool inscrit = InscrireBalayage({10,
                                       {{390, 395}, {398, 401}, {403, 407}, {409, 413}, {415, 416},
                                        {418, 420}, {422, 424}, {426, 428}},
                                       {
                                           {390, 395, JouerConstruction},
                                           {398, 412, JouerConstruction},
                                           {413, 413, JouerTriangleAxe},
                                           {415, 415, JouerConstruction},
                                           {416, 416, JouerTriangleAxe},
                                           {418, 419, JouerConstruction},
                                           {420, 420, JouerTriangleAxe},
                                           {426, 428, JouerCentreCirconscrit},
                                       }});

}  // namespace
