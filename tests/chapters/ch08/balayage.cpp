// Le chapitre 8 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (points glissés) ou par
// une grille de cases que sa vérification propre juge. Les champs tapés et les
// cases « Oui » / « Non » se tirent des valeurs attendues.
#include <cmath>
#include <string>

#include "balayage.h"
#include "ch08_de_test.h"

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

// Les points bleus de la figure juste, ou d'une figure fausse.
bool JouerFigure(Balayeur& b, bool juste) {
  const TfigureCh08 figure = figures_ch08::FigureCh08(b.c.exercice, juste);
  if (figure.empty()) return false;
  for (const TplacementCh08& p : figure) b.DeplacerPoint(p.nom, p.x, p.y);
  return true;
}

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
                                       {{308, 314}, {316, 320}, {322, 326}, {328, 331}, {333, 340}, {342, 343}},
                                       {
                                           {308, 308, JouerExo308},
                                           {311, 314, JouerConstruction},
                                           {316, 317, JouerExo316},
                                           {318, 318, JouerExo318},
                                           {322, 324, JouerExo322},
                                           {325, 325, JouerExo325},
                                           {328, 331, JouerFigure},
                                           {333, 337, JouerFigure},
                                           {342, 343, JouerFigure},
                                       }});

}  // namespace
