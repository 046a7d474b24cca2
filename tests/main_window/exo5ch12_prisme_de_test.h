// Chapitre 12 : les gestes de l'élève sur le prisme du quadrillage, de vrais
// événements de souris dans la boîte de la figure de l'énoncé.
#pragma once

#include <initializer_list>
#include <vector>

#include "page_engine/prisme_grille.h"
#include "page_engine/zone.h"
#include "platform/application.h"
#include "platform/simulation.h"

// Un clic au milieu de la case n du dessus du prisme (là où l'élève la voit).
inline void CliquerCasePrisme(TboiteDessin& boite, const Tzone* z, int n) {
  const TobjetPrisme* p = PrismeDe(z);
  if (!p || n < 1 || n > 100) return;
  const int r = (n - 1) / 10, m = (n - 1) % 10 + 1;
  const int x = (p->noeudsX[r][m - 1] + p->noeudsX[r][m] + p->noeudsX[r + 1][m - 1] + p->noeudsX[r + 1][m]) / 4;
  const int y = (p->noeudsY[r][m - 1] + p->noeudsY[r][m] + p->noeudsY[r + 1][m - 1] + p->noeudsY[r + 1][m]) / 4 -
                p->hauteurPixels;
  SimulerSourisBas(boite, x, y);
  SimulerSourisHaut(boite, x, y);
  Tapplication::TraiterMessages();
}

// La poignée de hauteur tirée jusqu'à la hauteur h.
inline void TirerPoigneePrisme(TboiteDessin& boite, const Tzone* z, double h) {
  const TobjetPrisme* p = PrismeDe(z);
  if (!p) return;
  const int x = p->xPoignee, y0 = p->yPoignee;
  const int y1 = ZoneVersPixelY(z, p->yArriereDroit + h * p->rapportHauteur);
  SimulerSourisBas(boite, x, y0);
  SimulerSourisDeplace(boite, x, y1, ssGauche);
  SimulerSourisHaut(boite, x, y1);
  Tapplication::TraiterMessages();
}

// Une base pleine d'un seul morceau et de périmètre pair perimetre (4 à 48) :
// une rangée de cases au fond, puis, passé 22, des dents d'une case de large
// sous les colonnes impaires, chaque case de plus ajoutant 2 au périmètre.
inline std::vector<int> BasePleineDePerimetre(int perimetre) {
  std::vector<int> cases;
  const int rangee = perimetre >= 22 ? 10 : (perimetre - 2) / 2;
  for (int m = 1; m <= rangee; ++m) cases.push_back(m);
  int reste = perimetre >= 22 ? (perimetre - 22) / 2 : 0;
  for (int m = 1; m <= 9 && reste > 0; m += 2)
    for (int r = 1; r <= 9 && reste > 0; ++r, --reste) cases.push_back(10 * r + m);
  return cases;
}

// Clique les cases voulues, après avoir décliqué celles d'un essai précédent
// qui n'en sont pas.
inline void CliquerCasesPrisme(TboiteDessin& boite, const Tzone* z, const std::vector<int>& cases) {
  const TobjetPrisme* p = PrismeDe(z);
  if (!p) return;
  std::vector<bool> voulue(101, false);
  for (int n : cases)
    if (n >= 1 && n <= 100) voulue[n] = true;
  for (int n = 1; n <= 100; ++n)
    if (p->basesChoisies.Contient(n) != voulue[n]) CliquerCasePrisme(boite, z, n);
}
