// Le chapitre 9 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure. Les champs tapés se
// tirent des valeurs attendues.
#include <cmath>

#include "balayage.h"
#include "ch09_de_test.h"
#include "ch09_points_glisses_de_test.h"
#include "page_engine/geometrie.h"

namespace {

// La figure juste ; fausse, les points laissés où la mise en place les a posés
// (jamais la bonne place), sauf en 351 où l'angle de départ peut tomber à
// moins de 1,5 degré de celui demandé : là, un angle trop grand de 10 degrés.
bool JouerFigure(Balayeur& b, bool juste) {
  if (juste) {
    for (const TplacementCh09& p : figures_ch09::FigureJuste(b.c)) b.DeplacerPoint(p.nom, p.x, p.y);
  } else if (b.c.exercice == 351) {
    const double a = (b.c.zoneFigureEnonce->valeurs[1] + 10) * std::acos(-1.0) / 180;
    b.DeplacerPoint("C", 4, -3);
    b.DeplacerPoint("A", 4 * std::cos(a), -3 + 4 * std::sin(a));
  }
  return true;
}

// Le point que l'élève glisse et sa place juste, calculée sur la figure posée.
struct TglisseCh09 {
  int exercice;
  const char* point;
  std::pair<double, double> (*place)(const Tzone*);
};
const TglisseCh09 glisses[] = {
    {363, "M", [](const Tzone* z) { return PlaceExo363(z); }},  // BCM = ABC sur le cercle
    {364, "N", PlaceExo364},                                    // (MN) parallèle à (AC)
    {366, "N", PlaceTriangleMasque},                            // (MN) parallèle à (BC)
    {367, "N", PlaceTriangleMasque},
    {374, "A", [](const Tzone* z) { return PlaceSommetA(z); }},  // les angles demandés en B et C
    {375, "A", [](const Tzone* z) { return PlaceSommetA(z); }},
    {376, "A", [](const Tzone* z) { return PlaceSommetA(z); }},
};

// Le point glissé à sa place ; faux, laissé là où la mise en place l'a posé.
bool JouerGlisse(Balayeur& b, bool juste) {
  for (const TglisseCh09& g : glisses)
    if (g.exercice == b.c.exercice && juste) {
      const auto [x, y] = g.place(b.c.zoneFigureEnonce);
      b.DeplacerPoint(g.point, x, y);
    }
  return true;
}

// 386 : M à la distance DA de D (le triangle DAM isocèle en D) ; faux, M
// laissé à son départ.
bool JouerExo386(Balayeur& b, bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  if (juste) b.DeplacerPoint("M", AbscisseObjet(z, "D") + DistancePoints(z, "D", "A"), z->reels[2]);
  return true;
}

// 387 : le rectangle de diagonales 8 qui font 28° avec ses côtés
// horizontaux ; faux, le carré de mêmes diagonales.
bool JouerExo387(Balayeur& b, bool juste) {
  const double angle = juste ? 28 : 45;
  const double x = 4 * CosDegres(angle), y = 4 * SinDegres(angle);
  b.DeplacerPoint("A", -x, -y);
  b.DeplacerPoint("B", -x, y);
  b.DeplacerPoint("C", x, y);
  b.DeplacerPoint("D", x, -y);
  return true;
}

const bool inscrit = InscrireBalayage({9,
                                       {{346, 351}, {353, 358}, {360, 364}, {366, 368}, {370, 377}, {380, 387}},
                                       {
                                           {347, 347, JouerFigure},
                                           {350, 351, JouerFigure},
                                           {353, 356, JouerFigure},
                                           {360, 361, JouerFigure},
                                           {363, 364, JouerGlisse},
                                           {366, 367, JouerGlisse},
                                           {374, 376, JouerGlisse},
                                           {386, 386, JouerExo386},
                                           {387, 387, JouerExo387},
                                       }});

}  // namespace
