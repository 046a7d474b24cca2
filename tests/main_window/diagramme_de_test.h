// Construire à la souris le diagramme de la figure de l'énoncé, comme l'élève :
// tirer le haut des barres ou les limites des secteurs.
#pragma once

#include <vector>

#include "exercise_engine/donnees_communes.h"
#include "page_engine/diagrammes.h"
#include "page_engine/geometrie.h"
#include "page_engine/nombres.h"
#include "platform/application.h"
#include "platform/controles.h"
#include "platform/simulation.h"

// Les valeurs montrées par le diagramme de la figure de l'énoncé ; vide sans lui.
inline std::vector<int> ValeursDiagramme(const TdonneesCommunes& c) {
  std::vector<int> v;
  if (const Tobjet* o = ObjetDiagramme(c.zoneFigureEnonce))
    for (int i = 1; i <= o->diagramme->nbCategories; ++i) v.push_back(o->diagramme->valeurs[i]);
  return v;
}

// Les valeurs que le diagramme attend (LireValeursDiagramme), une par catégorie.
inline std::vector<int> ValeursAttenduesDiagramme(const TdonneesCommunes& c) {
  std::vector<int> v;
  if (const Tobjet* o = ObjetDiagramme(c.zoneFigureEnonce))
    for (int i = 1; i <= o->diagramme->nbCategories; ++i) v.push_back(c.zoneFigureEnonce->valeurs[i]);
  return v;
}

// Tire les poignées jusqu'aux valeurs données (une par catégorie ; pour des
// secteurs, la dernière complète le tour et n'est pas lue). Une limite de
// secteur ne passe pas ses voisines : on recommence tant qu'une bouge.
inline void ConstruireDiagramme(const TdonneesCommunes& c, TboiteDessin& boite, const std::vector<int>& valeurs) {
  const Tobjet* o = ObjetDiagramme(c.zoneFigureEnonce);
  if (!o) return;
  const TobjetDiagramme& d = *o->diagramme;
  const int n = d.nbCategories;
  if (int(valeurs.size()) < n) return;
  const bool barres = d.typeDiagramme == diagrammeBarres || d.typeDiagramme == diagrammeHistogramme ||
                      d.typeDiagramme == diagrammeTableauSemiCirculaire ||
                      d.typeDiagramme == diagrammeTableauCirculaire;
  const auto glisser = [&](int k, double x, double y) {
    SimulerSourisBas(boite, ArrondiEntier(d.xPoignees[k]), ArrondiEntier(d.yPoignees[k]));
    SimulerSourisDeplace(boite, ArrondiEntier(x), ArrondiEntier(y), ssGauche);
    SimulerSourisHaut(boite, ArrondiEntier(x), ArrondiEntier(y));
    Tapplication::TraiterMessages();
  };
  if (barres) {
    for (int k = 1; k <= n; ++k) glisser(k, d.xPoignees[k], d.yOrigine - valeurs[k - 1] * d.echelle);
    return;
  }
  for (int passe = 0; passe < n; ++passe) {
    int limite = 0;
    for (int k = 1; k < n; ++k) {
      limite += valeurs[k - 1];
      const double r = d.rayonCercle > 0 ? d.rayonCercle : 50;
      if (SommeValeurs(d, k) != limite)
        glisser(k, d.xOrigine + r * CosDegres(limite), d.yOrigine - r * SinDegres(limite));
    }
  }
}
