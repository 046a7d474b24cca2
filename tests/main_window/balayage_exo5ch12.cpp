// Le chapitre 12 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (prisme du quadrillage,
// points glissés). Les champs tapés se tirent des valeurs attendues.
#include <algorithm>
#include <cmath>

#include "balayage.h"
#include "exo5ch12_prisme_de_test.h"

namespace {

// 540 : la hauteur attendue ; faux, une unité à côté.
bool JouerExo540(Balayeur& b, bool juste) {
  const double h = b.c.valeursAttendues[1];
  TirerPoigneePrisme(*b.f->zoneFigureEnonce, b.c.zoneFigureEnonce, juste ? h : (h > 5 ? h - 1 : h + 1));
  return true;
}

// 541 : une base pleine du périmètre demandé ; faux, de 2 de plus (ou de moins).
bool JouerExo541(Balayeur& b, bool juste) {
  const int perimetre = b.c.zoneFigureEnonce->valeurs[4];
  const int faux = perimetre < 48 ? perimetre + 2 : perimetre - 2;
  CliquerCasesPrisme(*b.f->zoneFigureEnonce, b.c.zoneFigureEnonce, BasePleineDePerimetre(juste ? perimetre : faux));
  return true;
}

// 542 : la base du périmètre tiré et la hauteur tirée ; faux, un de hauteur de plus.
bool JouerExo542(Balayeur& b, bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  CliquerCasesPrisme(*b.f->zoneFigureEnonce, z, BasePleineDePerimetre(z->valeurs[4]));
  TirerPoigneePrisme(*b.f->zoneFigureEnonce, z, z->valeurs[3] + (juste ? 0 : 1));
  return true;
}

// 551 : B et D à une place juste de la question ; faux, laissés à leur départ.
bool JouerExo551(Balayeur& b, bool juste) {
  if (!juste) return true;
  const double places[4][4] = {{0, 2.4, 0, -2.4}, {4.386, 2.4, -4.386, -2.4}, {1, 2.4, 1, -2.4}, {0, 3, 0, -1.8}};
  const double* p = places[std::clamp(b.c.question, 1, 4) - 1];
  b.DeplacerPoint("B", p[0], p[1]);
  b.DeplacerPoint("D", p[2], p[3]);
  return true;
}

const bool inscrit = InscrireBalayage({12,
                                       {{532, 532}, {534, 534}, {536, 538}, {540, 542}, {544, 547}, {549, 551}},
                                       {
                                           {540, 540, JouerExo540},
                                           {541, 541, JouerExo541},
                                           {542, 542, JouerExo542},
                                           {551, 551, JouerExo551},
                                       }});

}  // namespace
