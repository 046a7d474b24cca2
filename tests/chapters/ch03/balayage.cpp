// Le chapitre 3 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond en glissant des points.
#include "balayage.h"
#include "ch03_de_test.h"
#include "chapters/ch03/exo5ch03.h"

namespace {

// 118 : M sur la cible, ou deux pas de grille à côté.
bool JouerExo118(Balayeur& b, bool juste) {
  const double cible = b.c.zoneFigureEnonce->reels[1];
  b.DeplacerPoint("M", (cible - 7) * 10 + (juste ? 0 : 0.4), 0);
  return true;
}

// 130, 131 : A sur la graduation de la cible, ou sur sa voisine.
bool JouerExo130(Balayeur& b, bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  const int cible = z->valeurs[3];
  const int voisine = cible < z->valeurs[4] ? cible + 1 : cible - 1;
  b.DeplacerPoint("A", AbscisseGraduation(z, juste ? cible : voisine), 0);
  return true;
}

// 134 : A aux coordonnées demandées, ou une case à côté.
bool JouerExo134(Balayeur& b, bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  const double x = z->reels[3], y = z->reels[4];
  b.DeplacerPoint("A", juste ? x : x < 9 ? x + 1 : x - 1, y);
  return true;
}

// 135 : les dix points à leur place ; faux, J reste où il est.
bool JouerExo135(Balayeur& b, bool juste) {
  const struct {
    const char* nom;
    double x, y;
  } cibles[] = {{"A", -5, -4}, {"B", -5, 3}, {"C", -4, 4}, {"D", 0, 4},  {"E", 1, 2},
                {"F", 4, 1},   {"G", 1, -1}, {"H", 1, -4}, {"I", 0, 2}, {"J", -1, 0}};
  for (const auto& p : cibles)
    if (juste || p.nom[0] != 'J') b.DeplacerPoint(p.nom, p.x, p.y);
  return true;
}

// 162 : les neuf points en carré magique ; faux, dans l'ordre (la première
// ligne n'a pas la somme magique).
bool JouerExo162(Balayeur& b, bool juste) {
  static constexpr int dansLOrdre[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  PoserCarreExo162([&b](const std::string& nom, double x, double y) { b.DeplacerPoint(nom, x, y); },
                   juste ? carreMagiqueExo162 : dansLOrdre);
  return true;
}

const bool inscrit = InscrireBalayage({3,
                                       {{117, 123}, {125, 127}, {129, 131}, {133, 135}, {137, 139},
                                        {141, 142}, {144, 145}, {147, 148}, {150, 153}, {155, 158},
                                        {160, 163}},
                                       {
                                           {118, 118, JouerExo118},
                                           {130, 131, JouerExo130},
                                           {134, 134, JouerExo134, true},
                                           // Sa solution dessine sur la figure de l'énoncé
                                           // (sans texte) : ses essais la vérifient.
                                           {135, 135, JouerExo135, true},
                                           {162, 162, JouerExo162},
                                       }});

}  // namespace
