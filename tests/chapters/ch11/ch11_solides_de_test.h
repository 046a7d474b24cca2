// Chapitre 11, parallélépipèdes, prismes et cylindres construits sur la
// figure : où l'élève pose chaque point bleu pour une figure juste, lu sur les
// sommets cachés que la mise en place a tracés. Servent aux essais et au balayage.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "page_engine/zone.h"

struct TplacementCh11 {
  std::string nom;
  double x, y;
};
using TfigureCh11 = std::vector<TplacementCh11>;

inline std::string NomCh11(char lettre, int i) { return lettre + std::to_string(i); }

// Le point nommé posé sur le point cible de la figure.
inline TplacementCh11 SurCh11(const Tzone* z, const std::string& nom, const std::string& cible) {
  return {nom, AbscisseObjet(z, cible), OrdonneeObjet(z, cible)};
}

// 453, 457, 458 : chaque point bleu sur sa place juste, cachée (« D » sur
// « D0 »…, le segment [OP] sur [O1P1]).
inline TfigureCh11 PointsBleusJustesCh11(const Tzone* z, int exercice) {
  TfigureCh11 f;
  const std::string points = exercice == 453 ? "DEGH" : exercice == 457 ? "EFGHIJKLMN" : "OP";
  for (const char p : points) f.push_back(SurCh11(z, std::string(1, p), p + std::string(exercice == 458 ? "1" : "0")));
  return f;
}

// 475 à 480 : Cj sur Bj ; les segments pleins, dans l'ordre, sur les arêtes
// latérales visibles, les pointillés sur les cachées.
inline TfigureCh11 PrismeJusteCh11(const Tzone* z) {
  TfigureCh11 f;
  const int n = z->valeurs[1];
  for (int j = 0; j <= n; ++j) f.push_back(SurCh11(z, NomCh11('C', j), NomCh11('B', j)));
  int plein = 0, pointille = z->valeurs[2];
  for (int i = 1; i <= n; ++i) {
    const int j = z->drapeaux[i] ? ++plein : ++pointille;
    f.push_back(SurCh11(z, NomCh11('D', j), NomCh11('A', i)));
    f.push_back(SurCh11(z, NomCh11('E', j), NomCh11('B', i)));
  }
  return f;
}

// 484 : B6 à B15 sur A6 à A15, les six segments sur les lignes de pliage.
inline TfigureCh11 PatronPrismeJusteCh11(const Tzone* z) {
  TfigureCh11 f;
  for (int i = 6; i <= 15; ++i) f.push_back(SurCh11(z, NomCh11('B', i), NomCh11('A', i)));
  const char* pliages[6][2] = {{"A5", "A8"}, {"A0", "A13"}, {"C1", "C6"}, {"C2", "C5"}, {"C3", "C4"}, {"A8", "A13"}};
  for (int j = 1; j <= 6; ++j) {
    f.push_back(SurCh11(z, NomCh11('D', j), pliages[j - 1][0]));
    f.push_back(SurCh11(z, NomCh11('E', j), pliages[j - 1][1]));
  }
  return f;
}

// 492 : AG = 2 pi x 1,6, DC = 1,6, CF = 2,4, EF = 1,6 sous F.
inline TfigureCh11 PatronCylindreJusteCh11() {
  return {{"G", 6 - 3.2 * std::acos(-1.0), 1}, {"D", 2, 2.6}, {"F", 2, -1.4}, {"E", 2, -3}};
}

// La figure juste où les points des fautes vont ailleurs : chaque point n'est
// glissé qu'une fois, depuis son départ (deux points bleus posés au même
// endroit ne se reprennent plus que dans l'ordre de leur création).
inline TfigureCh11 AvecFautesCh11(TfigureCh11 juste, const TfigureCh11& fautes) {
  for (TplacementCh11& p : juste)
    for (const TplacementCh11& q : fautes)
      if (q.nom == p.nom) p = q;
  return juste;
}

inline TfigureCh11 FigureJusteCh11(const Tzone* z, int exercice) {
  if (exercice == 453 || exercice == 457 || exercice == 458) return PointsBleusJustesCh11(z, exercice);
  if (exercice >= 475 && exercice <= 480) return PrismeJusteCh11(z);
  if (exercice == 484) return PatronPrismeJusteCh11(z);
  if (exercice == 487) return {{"O3", 0, 4}, {"C3", 5, 7}, {"B3", -5, -5}, {"B4", -5, 4}};
  if (exercice == 488) return {{"O3", -2, -2}, {"C3", 3, 3}, {"B3", 7, -3}, {"B4", 3, -7}};
  if (exercice == 492) return PatronCylindreJusteCh11();
  return {};
}
