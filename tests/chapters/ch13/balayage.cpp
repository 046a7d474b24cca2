// Le chapitre 13 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (prisme du quadrillage,
// points du patron). Les réponses tapées se tirent des valeurs attendues.
#include "balayage.h"
#include "ch13_de_test.h"

namespace {

TboiteDessin& Figure(Balayeur& b) { return *b.f->zoneFigureEnonce; }

// 579 : la poignée à la hauteur demandée ; faux, un demi plus bas.
bool JouerExo579(Balayeur& b, bool juste) {
  TirerPoigneePrisme(Figure(b), b.c.zoneFigureEnonce, b.c.valeursAttendues[1] - (juste ? 0 : 0.5));
  return true;
}

// 580 : les N premières cases (des rangées pleines, puis le début d'une
// autre) ; faux, une de plus.
bool JouerExo580(Balayeur& b, bool juste) {
  FormerBasePrisme(Figure(b), b.c.zoneFigureEnonce, CasesDe(1, b.c.zoneFigureEnonce->valeurs[4] + (juste ? 0 : 1)));
  return true;
}

// 581 : la base et la hauteur des deux facteurs tirés ; faux, un de hauteur en plus.
bool JouerExo581(Balayeur& b, bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  FormerBasePrisme(Figure(b), b.c.zoneFigureEnonce, CasesDe(1, z->valeurs[4]));
  TirerPoigneePrisme(Figure(b), b.c.zoneFigureEnonce, z->valeurs[3] + (juste ? 0 : 1));
  return true;
}

// 583 : le patron des dimensions tirées, C au-dessus du milieu de [AB] ;
// faux, le prisme d'une unité moins haut.
bool JouerExo583(Balayeur& b, bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  const int base = z->valeurs[1], hauteur = z->valeurs[3] - (juste ? 0 : 1);
  b.DeplacerPoint("B", -5 + base, 3);
  b.DeplacerPoint("C", -5 + base / 2, 3 + z->valeurs[2]);
  b.DeplacerPoint("D", -5, 3 - hauteur);
  return true;
}

const bool inscrit = InscrireBalayage({13,
                                       {{554, 558}, {560, 562}, {564, 569}, {571, 576}, {579, 583}},
                                       {
                                           {579, 579, JouerExo579},
                                           {580, 580, JouerExo580},
                                           {581, 581, JouerExo581},
                                           {583, 583, JouerExo583},
                                       }});

}  // namespace
