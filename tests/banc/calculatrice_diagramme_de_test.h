// Le banc des exercices de données, né au chapitre 6 et repris par les
// chapitres 12 et 13 : celui des réponses tapées (répondre, jouer une série,
// relire cadres et tableaux), et ce que lisent en plus les exercices de
// données : le diagramme de la figure de l'énoncé, l'image de la calculatrice,
// l'élève qui tire une poignée du diagramme ou le construit entier.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "diagramme_de_test.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/diagrammes.h"
#include "reponses_tapees_de_test.h"

class ExerciceCh06 : public ExerciceCh05 {
 protected:
  // Le diagramme de la figure de l'énoncé ; nullptr sans lui.
  const TobjetDiagramme* Diagramme() const {
    const Tobjet* o = ObjetDiagramme(c.zoneFigureEnonce);
    return o ? o->diagramme.get() : nullptr;
  }
  bool DiagrammeVerrouille() const {
    const Tobjet* o = ObjetDiagramme(c.zoneFigureEnonce);
    return o && o->verrouille;
  }
  // Les valeurs du diagramme, séparées par « \ » ; vide sans diagramme.
  std::string ValeursDiagramme() const {
    const TobjetDiagramme* d = Diagramme();
    std::string r;
    for (int k = 1; d && k <= d->nbCategories; ++k) r += (k > 1 ? "\\" : "") + std::to_string(d->valeurs[k]);
    return r;
  }
  // L'élève tire la poignée k du diagramme de (dx, dy) pixels.
  void TirerPoignee(int k, int dx, int dy) {
    const TobjetDiagramme* d = Diagramme();
    if (!d) return;
    TboiteDessin& boite = *f->zoneFigureEnonce;
    const int x = int(d->xPoignees[k]), y = int(d->yPoignees[k]);
    SimulerSourisBas(boite, x, y);
    SimulerSourisDeplace(boite, x + dx, y + dy, ssGauche);
    SimulerSourisHaut(boite, x + dx, y + dy);
    Tapplication::TraiterMessages();
  }
  // L'image de la calculatrice et son lien dans l'énoncé.
  bool CalculatriceMontree() const {
    const Tzone* z = c.zoneTexteEnonce;
    for (int i = 1; i <= z->nbObjets; ++i)
      if (const Tobjet* o = Objet(z, i); o->genre == genreImageInterne && o->cible == pageCalculatrice) return true;
    return false;
  }
  // L'élève tire les points bleus jusqu'aux valeurs voulues ; vrai quand le
  // diagramme les montre.
  bool Construire(const std::vector<int>& valeurs) { return ConstruireDiagramme(c, *f->zoneFigureEnonce, valeurs); }
};
