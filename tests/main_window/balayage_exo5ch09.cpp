// Le chapitre 9 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (points glissés). Les
// champs tapés et les cases « Oui » / « Non » se tirent des valeurs attendues.
#include "balayage.h"
#include "exo5ch09_points_glisses_de_test.h"

namespace {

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

const bool inscrit = InscrireBalayage({9,
                                       {{362, 364}, {366, 368}, {370, 376}},
                                       {
                                           {363, 364, JouerGlisse},
                                           {366, 367, JouerGlisse},
                                           {374, 376, JouerGlisse},
                                       }});

}  // namespace
