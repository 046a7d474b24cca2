// Le prisme sur quadrillage du chapitre 11 vu par les essais : cliquer une
// case comme l'élève, et trouver une base pleine de comptes voulus.
#pragma once

#include <functional>
#include <vector>

#include "page_engine/objets.h"
#include "page_engine/prisme_grille.h"
#include "page_engine/zone.h"
#include "platform/application.h"
#include "platform/simulation.h"

// Un clic au milieu de la case n du quadrillage du dessus (celui que lit la souris).
inline void CliquerCasePrisme(TboiteDessin& boite, const Tzone* z, int n) {
  const TobjetPrisme* p = PrismeDe(z);
  if (!p || n < 1) return;
  const double a = (n - 1) % p->nbColonnes + 0.5, b = (n - 1) / p->nbColonnes + 0.5;
  const double ex = (p->xArriereDroit - p->xArriereGauche) / p->nbColonnes,
               ey = (p->yArriereDroit - p->yArriereGauche) / p->nbColonnes;
  const double rx = (p->xAvantGauche - p->xArriereGauche) / p->nbRangees,
               ry = (p->yAvantGauche - p->yArriereGauche) / p->nbRangees;
  const double x = p->xArriereGauche + a * ex + b * rx, y = p->yArriereGauche + p->hauteurZone + a * ey + b * ry;
  SimulerClic(boite, ZoneVersPixelX(z, x), ZoneVersPixelY(z, y));
  Tapplication::TraiterMessages();
}

inline void CliquerCasesPrisme(TboiteDessin& boite, const Tzone* z, const std::vector<int>& cases) {
  for (int n : cases) CliquerCasePrisme(boite, z, n);
}

// Clique les cases qu'il faut pour que la base soit exactement cases.
inline void FormerBasePrisme(TboiteDessin& boite, const Tzone* z, const std::vector<int>& cases) {
  const TobjetPrisme* p = PrismeDe(z);
  if (!p) return;
  TensembleCases voulues;
  for (int n : cases) voulues.Ajouter(n);
  for (int n = 1; n <= p->nbColonnes * p->nbRangees; ++n)
    if (p->basesChoisies.Contient(n) != voulues.Contient(n)) CliquerCasePrisme(boite, z, n);
}

// Les comptes d'une base : coins du contour, périmètre, faces latérales cachées.
struct TcomptesBase {
  int n = 0, P = 0, e = 0;
};
inline TcomptesBase ComptesBase(const std::vector<int>& cases) {
  TobjetPrisme p;
  for (int n : cases) p.basesChoisies.Ajouter(n);
  CalculerBordsBase(p);
  return {NombreSommetsBase(p), PerimetreBase(p), p.comptes[3] + p.comptes[4]};
}

// Des bases pleines : rectangles, puis escaliers de k marches dans les quatre sens.
inline std::vector<std::vector<int>> BasesCandidates() {
  std::vector<std::vector<int>> r;
  for (int l = 1; l <= 10; ++l)
    for (int h = 1; h <= 10; ++h) {
      std::vector<int> b;
      for (int i = 0; i < h; ++i)
        for (int j = 1; j <= l; ++j) b.push_back(10 * i + j);
      r.push_back(b);
    }
  for (int k = 2; k <= 9; ++k)
    for (int sens = 0; sens < 4; ++sens) {
      std::vector<int> b;
      for (int i = 0; i < k; ++i) {
        const int longueur = sens < 2 ? 10 - i : 11 - k + i;  // marches décroissantes ou croissantes
        for (int j = 1; j <= longueur; ++j) b.push_back(10 * i + (sens % 2 ? 11 - j : j));
      }
      r.push_back(b);
    }
  return r;
}

// La première base candidate dont le compte vaut cible ; vide sinon.
inline std::vector<int> BasePourCompte(const std::function<int(const TcomptesBase&)>& compte, int cible) {
  for (const std::vector<int>& b : BasesCandidates())
    if (compte(ComptesBase(b)) == cible) return b;
  return {};
}
