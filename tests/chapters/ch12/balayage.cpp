// Le chapitre 12 dans le balayage des exercices : ses exercices construits, et
// les scripts de ceux où l'élève répond sur la figure (sommets glissés, prisme
// du quadrillage) ou sur le damier. Les réponses tapées se tirent des valeurs
// attendues.
#include <algorithm>
#include <cmath>
#include <vector>

#include "balayage.h"
#include "ch12_aires_de_test.h"
#include "ch12_de_test.h"
#include "ch12_prisme_de_test.h"

namespace {

// Juste, les sommets aux places justes ; faux, laissés à leur départ (jamais juste).
void Poser(Balayeur& b, const TplacementsCh12& placements, bool juste) {
  if (juste)
    for (const TplacementCh12& p : placements) b.DeplacerPoint(p.nom, p.x, p.y);
}

bool JouerGrille(Balayeur& b, bool juste) {
  Poser(b, FigureJusteGrilleCh12(b.c.zoneFigureEnonce, b.c.exercice, b.c.valeursAttendues[1]), juste);
  return true;
}

bool JouerExo527(Balayeur& b, bool juste) {
  Poser(b, FigureJusteExo527(b.c.zoneFigureEnonce), juste);
  return true;
}

bool JouerConstruction(Balayeur& b, bool juste) {
  Poser(b, FigureJusteConstructionCh12(b.c.zoneFigureEnonce, b.c.exercice), juste);
  return true;
}


// 506 et 507 : la surface juste de la question ; fausse, un bloc de mêmes
// dimensions que le rectangle hachuré (les deux mesures inchangées).
bool JouerSurface(Balayeur& b, bool juste) {
  const bool question1 = b.c.question <= 1;
  std::vector<int> cases;
  if (b.c.exercice == 506) {
    if (!juste)
      cases = question1 ? BlocDamierCh12(1, 1, 4, 5) : BlocDamierCh12(1, 1, 3, 8);
    else if (question1)
      cases = BlocDamierCh12(1, 1, 2, 10);  // aire 20, périmètre 24
    else
      cases = BlocDamierCh12(1, 1, 5, 5), cases.erase(cases.begin());  // aire 24, périmètre 20
  } else {
    if (!juste)
      cases = question1 ? BlocDamierCh12(1, 1, 2, 9) : BlocDamierCh12(1, 1, 4, 4);
    else
      cases = question1 ? BlocDamierCh12(1, 1, 5, 6) : BlocDamierCh12(1, 1, 3, 5);  // périmètres 22 et 16
  }
  // Après « Modifier », la surface d'avant est rendue case par case.
  std::vector<int> avant;
  if (const TobjetGrilleCases* g = GrilleCasesDe(b.c.zoneFigureEnonce))
    for (int n = 1; n <= 100; ++n)
      if (g->casesChoisies.Contient(n)) avant.push_back(n);
  CliquerCasesDamierCh12(b.c, *b.f->zoneFigureEnonce, avant);
  CliquerCasesDamierCh12(b.c, *b.f->zoneFigureEnonce, cases);
  return true;
}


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
  FormerBasePrisme(*b.f->zoneFigureEnonce, b.c.zoneFigureEnonce, BasePleineDePerimetre(juste ? perimetre : faux));
  return true;
}

// 542 : la base du périmètre tiré et la hauteur tirée ; faux, un de hauteur de plus.
bool JouerExo542(Balayeur& b, bool juste) {
  const Tzone* z = b.c.zoneFigureEnonce;
  FormerBasePrisme(*b.f->zoneFigureEnonce, z, BasePleineDePerimetre(z->valeurs[4]));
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
                                       {{501, 513},
                                        {515, 516},
                                        {518, 520},
                                        {522, 523},
                                        {525, 527},
                                        {529, 530},
                                        {532, 534},
                                        {536, 538},
                                        {540, 542},
                                        {544, 547},
                                        {549, 551}},
                                       {
                                           {506, 507, JouerSurface, /*sansSolution*/ true},
                                           {518, 520, JouerGrille},
                                           {525, 526, JouerGrille},
                                           {527, 527, JouerExo527},
                                           {529, 530, JouerConstruction},
                                           {540, 540, JouerExo540},
                                           {541, 541, JouerExo541},
                                           {542, 542, JouerExo542},
                                           {551, 551, JouerExo551},
                                       }});

}  // namespace
