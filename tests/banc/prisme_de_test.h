// Le prisme sur quadrillage vu par les essais : les gestes de l'élève, de vrais
// événements de souris dans la boîte de la figure (cliquer une case du dessus,
// former une base, tirer la poignée de hauteur). Un seul jeu pour tous les
// chapitres : deux copies d'une même fonction en ligne, différentes, se
// remplaceraient l'une l'autre à l'édition des liens.
#pragma once

#include <initializer_list>
#include <vector>

#include "glisser_de_test.h"
#include "page_engine/nombres.h"
#include "page_engine/objets.h"
#include "page_engine/prisme_grille.h"
#include "page_engine/zone.h"
#include "platform/application.h"
#include "platform/simulation.h"

// Un clic au milieu de la case n du quadrillage du dessus (celui que lit la souris).
inline void CliquerCasePrisme(TboiteDessin& boite, const Tzone* z, int n) {
  const TobjetPrisme* p = PrismeDe(z);
  if (!p || n < 1 || n > p->nbColonnes * p->nbRangees) return;
  const double a = (n - 1) % p->nbColonnes + 0.5, b = (n - 1) / p->nbColonnes + 0.5;
  const double ex = (p->xArriereDroit - p->xArriereGauche) / p->nbColonnes,
               ey = (p->yArriereDroit - p->yArriereGauche) / p->nbColonnes;
  const double rx = (p->xAvantGauche - p->xArriereGauche) / p->nbRangees,
               ry = (p->yAvantGauche - p->yArriereGauche) / p->nbRangees;
  const double x = p->xArriereGauche + a * ex + b * rx, y = p->yArriereGauche + p->hauteurZone + a * ey + b * ry;
  SimulerClic(boite, ZoneVersPixelX(z, x), ZoneVersPixelY(z, y));
  Tapplication::TraiterMessages();
}

// Un clic sur chacune des cases, dans l'ordre (chaque clic bascule sa case).
inline void CliquerCasesPrisme(TboiteDessin& boite, const Tzone* z, const std::vector<int>& cases) {
  for (int n : cases) CliquerCasePrisme(boite, z, n);
}

// Les clics qu'il faut pour que la base soit exactement les cases voulues
// (celles d'un essai précédent qui n'en sont pas décliquées).
inline void FormerBasePrisme(TboiteDessin& boite, const Tzone* z, const TensembleCases& voulues) {
  const TobjetPrisme* p = PrismeDe(z);
  if (!p) return;
  for (int n = 1; n <= p->nbColonnes * p->nbRangees; ++n)
    if (p->basesChoisies.Contient(n) != voulues.Contient(n)) CliquerCasePrisme(boite, z, n);
}
inline void FormerBasePrisme(TboiteDessin& boite, const Tzone* z, const std::vector<int>& cases) {
  TensembleCases voulues;
  for (int n : cases) voulues.Ajouter(n);
  FormerBasePrisme(boite, z, voulues);
}

// La poignée tirée jusqu'au pixel qui donne la hauteur h (au dixième).
inline void TirerPoigneePrisme(TboiteDessin& boite, const Tzone* z, double h) {
  const TobjetPrisme* p = PrismeDe(z);
  if (!p) return;
  const int y0 = ZoneVersPixelY(z, p->yArriereDroit + h * p->rapportHauteur);
  int y = y0;
  for (int d : {0, -1, 1, -2, 2})
    if (Egal(HauteurSousPoint(*p, PixelVersZoneY(z, y0 + d)), h)) {
      y = y0 + d;
      break;
    }
  GlisserDansBoite(boite, p->xPoignee, p->yPoignee, p->xPoignee, y);
}
