// Ce que le moteur des exercices demande à la fenêtre principale, qu'il ne lie
// pas : une table de routines que la fiche remplit une fois, à sa création.
// Une entrée vide ne fait rien (tests du moteur sans fiche).
#pragma once

struct TappelsFenetre {
  // Ouvre la page d'information de ce numéro.
  void (*AfficherInfo)(int numero) = nullptr;
  // Ferme la fenêtre d'information.
  void (*FermerInfo)() = nullptr;
  // La fenêtre d'information est montrée.
  bool (*InfoAffichee)() = nullptr;
  // Ouvre la page de Figuranime numeroPageFiguranime.
  void (*OuvrirFiguranime)() = nullptr;
  // Construit dans la zone du cours la page numeroPageCours.
  void (*ConstruirePageCours)() = nullptr;
};

inline TappelsFenetre appelsFenetre;
