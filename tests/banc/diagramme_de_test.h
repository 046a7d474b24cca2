// Construire à la souris le diagramme de la figure de l'énoncé, comme l'élève :
// appui sur le point bleu, glissé, relâché. Barres : le haut de la barre à la
// hauteur de sa valeur. Secteurs : chaque limite tirée vers l'angle cumulé ;
// une limite ne passe pas sa voisine à moins de 5 degrés, d'où plusieurs tours.
#pragma once

#include <cmath>
#include <vector>

#include "exercise_engine/donnees_communes.h"
#include "glisser_de_test.h"
#include "page_engine/diagrammes.h"
#include "page_engine/geometrie.h"
#include "platform/application.h"
#include "platform/controles.h"
#include "platform/simulation.h"

// Le diagramme de la figure de l'énoncé ; nullptr sans lui.
inline TobjetDiagramme* DiagrammeEnonce(const TdonneesCommunes& c) {
  Tobjet* o = ObjetDiagramme(c.zoneFigureEnonce);
  return o ? o->diagramme.get() : nullptr;
}

// Le pixel de la boîte, sur le cercle, dont la direction depuis le centre
// s'arrondit à angle degrés.
inline std::pair<int, int> PixelDeLAngle(const TobjetDiagramme& d, int angle) {
  const int x = int(std::lround(d.xOrigine + d.pas * CosDegres(angle)));
  const int y = int(std::lround(d.yOrigine - d.pas * SinDegres(angle)));
  for (int dx : {0, -1, 1})
    for (int dy : {0, -1, 1}) {
      const double g = std::nearbyint(AngleDegres(x + dx - d.xOrigine, d.yOrigine - (y + dy)));
      if (int(g) % 360 == angle % 360) return {x + dx, y + dy};
    }
  return {x, y};
}

// Tire les points bleus jusqu'aux valeurs voulues (une par catégorie ; la
// dernière d'un diagramme circulaire suit les autres). Rend vrai quand le
// diagramme les montre.
inline bool ConstruireDiagramme(TdonneesCommunes& c, TboiteDessin& boite, const std::vector<int>& voulues) {
  TobjetDiagramme* d = DiagrammeEnonce(c);
  if (!d || int(voulues.size()) != d->nbCategories) return false;
  const int n = d->nbCategories;
  const bool secteurs = d->typeDiagramme == diagrammeCirculaire;
  for (int tour = 0; tour < n; ++tour) {
    bool juste = true;
    for (int i = 1; i <= (secteurs ? n - 1 : n); ++i) {
      const int x0 = int(std::lround(d->xPoignees[i])), y0 = int(std::lround(d->yPoignees[i]));
      if (secteurs) {
        int cumul = 0;
        for (int k = 0; k < i; ++k) cumul += voulues[k];
        if (SommeValeurs(*d, i) == cumul) continue;
        const auto [x1, y1] = PixelDeLAngle(*d, cumul);
        GlisserDansBoite(boite, x0, y0, x1, y1);
        juste = juste && SommeValeurs(*d, i) == cumul;
      } else if (d->valeurs[i] != voulues[i - 1]) {
        GlisserDansBoite(boite, x0, y0, x0, int(std::lround(d->yOrigine - voulues[i - 1] * d->echelle)));
        juste = juste && d->valeurs[i] == voulues[i - 1];
      }
    }
    if (juste) break;
  }
  for (int i = 1; i <= n; ++i)
    if (d->valeurs[i] != voulues[i - 1]) return false;
  return true;
}

// Les valeurs attendues du diagramme, rangées par la mise en place.
inline std::vector<int> ValeursAttendues(const TdonneesCommunes& c) {
  std::vector<int> r;
  const TobjetDiagramme* d = DiagrammeEnonce(c);
  for (int i = 1; d && i <= d->nbCategories; ++i) r.push_back(c.zoneFigureEnonce->valeurs[i]);
  return r;
}
