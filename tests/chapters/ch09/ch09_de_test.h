// Le banc des exercices du chapitre 9 : le banc des exercices, et les figures
// justes que l'élève fait en glissant des points (pour les essais et le
// balayage).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure_de_test.h"
#include "page_engine/zone.h"

// Un point glissé et sa place : ceux du socle du chapitre 8.
using TplacementCh09 = TplacementCh08;
using TfigureCh09 = TfigureCh08;

namespace figures_ch09 {

// Le point de la grille lettrée de cette lettre (A en haut à gauche, de pas 2).
inline TplacementCh09 SurLettre(const char* nom, char lettre) {
  const int i = lettre - 'A';
  return {nom, -4.0 + 2 * (i % 5), 4.0 - 2 * (i / 5)};
}

// La figure juste de la question posée ; vide quand l'exercice ne se fait pas
// en glissant des points. L'ordre des gestes évite de poser un point sur un
// autre encore à glisser.
inline TfigureCh09 FigureJuste(const TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  const int q = c.question;
  switch (c.exercice) {
    case 347: {
      const std::string nom = c.messageErreur;
      if (nom.size() != 3) return {};
      return {SurLettre("s", nom[1]), SurLettre("t", nom[0]), SurLettre("u", nom[2])};
    }
    case 350: {
      // R sur la demi-droite d'origine I qui fait avec [IZ) l'angle BLE.
      const double a = MesurerAngle(z, "B", "L", "E") * std::acos(-1.0) / 180;
      return {{"R", -3 + 5 * std::cos(a), -3.5 + 5 * std::sin(a)}};
    }
    case 351: {
      const double a = z->valeurs[1] * std::acos(-1.0) / 180;
      return {{"C", 4, -3}, {"A", 4 * std::cos(a), -3 + 4 * std::sin(a)}};
    }
    case 353:
      return q == 1 ? TfigureCh09{{"C", 7, 5}} : q == 2 ? TfigureCh09{{"D", -2, 0}} : TfigureCh09{{"E", 4, 6}};
    case 354:
      return q == 1 ? TfigureCh09{{"C", 2, -6}} : q == 2 ? TfigureCh09{{"D", 3, 3}} : TfigureCh09{{"E", 2, 8}};
    case 355:
      // Le vert retourné sur le bleu : C face à A, D face à B, E sur O.
      return q == 1 ? TfigureCh09{{"C", 4, 2}, {"D", 6, 1}, {"E", 2, -2}} : TfigureCh09{{"F", 6, -1}};
    case 356:
      // Côté commun [OA), l'autre côté vert de l'autre côté de (OA).
      return {{"C", 1, -4}, {"D", q == 1 ? 5.0 : 6.0, q == 1 ? -6.0 : 1.0}, {"E", 2, -2}};
    case 360:
    case 361: {
      // Sécante (OE) de direction (1, 1) ; OB et ED parallèles à l'axe des abscisses.
      const bool aigus = q == 1, alternes = c.exercice == 360;
      const double xd = (aigus == alternes) ? 3 : 9;
      return {{"A", 4, 0}, {"B", aigus ? 5.0 : -1.0, -2}, {"E", 6, 2}, {"C", alternes ? 5.0 : 8.0, alternes ? 1.0 : 4.0},
              {"D", xd, 2}};
    }
    default:
      return {};
  }
}

}  // namespace figures_ch09

class ExerciceCh09 : public FigureCh08 {
 protected:
  void PlacerJuste() { Poser(figures_ch09::FigureJuste(c)); }
};
