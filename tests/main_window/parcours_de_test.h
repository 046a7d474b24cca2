// Les gestes d'un élève qui passe d'une page à une autre sur la vraie fiche,
// et ce qu'il en voit. Chaque geste est un vrai événement : onglet cliqué,
// ligne d'un arbre cliquée (l'arbre déroulé et défilé jusqu'à elle, comme
// l'élève le fait), bouton cliqué, lien cliqué dans la boîte qui le montre.
// Ce qu'on voit d'une boîte est sa capture : une boîte restée sur une
// ancienne peinture la montre encore.
#pragma once

#include <string>

#include "main_window/fenetre_principale.h"
#include "page_engine/liens.h"
#include "page_engine/zone.h"
#include "platform/application.h"
#include "platform/controles.h"
#include "platform/image.h"
#include "platform/simulation.h"

// La feuille du classeur qui porte le contrôle (nullptr hors du classeur).
inline TfeuilleOnglet* FeuilleDe(Tcontrole* c) {
  for (; c; c = c->Parent())
    if (auto* feuille = dynamic_cast<TfeuilleOnglet*>(c)) return feuille;
  return nullptr;
}

// Un clic sur l'onglet de la feuille, dans la bande des onglets.
inline void CliquerOnglet(TfenetrePrincipale& f, TfeuilleOnglet* feuille) {
  const Trect r = f.PageControle->RectangleOnglet(feuille->Index());
  SimulerClic(*f.PageControle, (r.gauche + r.droite) / 2, (r.haut + r.bas) / 2);
  Tapplication::TraiterMessages();
}

// Un clic sur la ligne du nœud : l'onglet de l'arbre d'abord, puis l'arbre
// déroulé et défilé jusqu'à la ligne. Faux si la ligne ne se montre pas ou
// que le clic ne la choisit pas.
inline bool CliquerLigne(TfenetrePrincipale& f, Tarbre& arbre, int indice) {
  TfeuilleOnglet* feuille = FeuilleDe(&arbre);
  if (feuille && f.PageControle->FeuilleActive() != feuille) CliquerOnglet(f, feuille);
  TnoeudArbre* n = arbre.Noeud(indice);
  if (!n) return false;
  // L'élève fait défiler jusqu'à deux lignes sous la sienne : une ligne au
  // ras du bord, que la vue remonterait sous le pointeur à l'appui, n'est pas
  // celle qu'il clique. Deux fois : la barre de défilement qui apparaît
  // déplace les lignes.
  for (int fois = 0; fois < 2; ++fois) {
    arbre.RendreVisible(n);
    TnoeudArbre* dessous = n;
    for (int lignes = 0, i = indice + 1; lignes < 2 && i < arbre.NombreNoeuds(); ++i)
      if (arbre.RectangleNoeud(arbre.Noeud(i)).Hauteur() > 0) {
        dessous = arbre.Noeud(i);
        ++lignes;
      }
    arbre.RendreVisible(dessous);
    arbre.RendreVisible(n);
    Tapplication::TraiterMessages();
  }
  const Trect r = arbre.RectangleNoeud(n);
  if (r.Hauteur() <= 0 || r.haut < 0 || r.bas > arbre.Hauteur()) return false;
  SimulerClic(arbre, r.gauche + 8, (r.haut + r.bas) / 2);
  Tapplication::TraiterMessages();
  return arbre.Selection() == n;
}

// Un clic au milieu du bouton, s'il se montre et répond.
inline bool CliquerBouton(Tcontrole& b) {
  if (!b.VisibleALEcran() || !b.Actif()) return false;
  SimulerClic(b, b.Largeur() / 2, b.Hauteur() / 2);
  Tapplication::TraiterMessages();
  return true;
}

// Un clic au milieu du lien de ce numéro que montre la boîte de la zone. La
// liste des liens est celle de la dernière peinture : la boîte est d'abord
// montrée (capturée) telle que l'élève la voit, sans repeinture forcée.
inline bool CliquerLienVu(TboiteDessin& boite, const Tzone* zone, int page) {
  if (!zone || !boite.VisibleALEcran()) return false;
  CapturerControle(boite);
  for (int i = 1; i <= zone->liens.nombre; ++i)
    if (const Tlien& l = zone->liens.liens[i]; l.page == page) {
      SimulerClic(boite, (l.gauche + l.droite) / 2, (l.haut + l.bas) / 2);
      Tapplication::TraiterMessages();
      return true;
    }
  return false;
}
