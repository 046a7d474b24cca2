// Aides des tests du texte balisé : ce que le canevas enregistreur a reçu.
#pragma once

#include <string>
#include <vector>

#include "page_engine/balisage.h"
#include "platform/canevas.h"

namespace balisage_aides {

using Args = std::vector<int>;

// Ce que la ligne a écrit : position, texte, police.
struct Tecrit {
  int x, y;
  std::string texte, nom;
  int hauteur;
  unsigned style;
  TCouleur couleur;
};

inline std::vector<Tecrit> Ecrits(const TcanevasEnregistreur& c) {
  std::vector<Tecrit> r;
  for (const auto& a : c.Appels("EcrireTexte"))
    if (!a.texte.empty())
      r.push_back({a.arguments[0], a.arguments[1], a.texte, a.police.nom, a.police.hauteur, a.police.style,
                   a.police.couleur});
  return r;
}

inline std::vector<Args> Traits(const TcanevasEnregistreur& c) {
  std::vector<Args> r;
  for (const auto& a : c.Appels("LigneVers")) r.push_back(a.arguments);
  return r;
}

// Largeur d'un texte dans une police de la taille donnée (Times New Roman par défaut).
inline int Largeur(const std::string& texte, int taille = 12, const char* nom = "Times New Roman",
                   unsigned style = 0) {
  TcanevasEnregistreur c;
  c.police.nom = nom;
  c.police.DefinirTaille(taille);
  c.police.style = style;
  return c.LargeurTexte(texte);
}

inline double Ecrire(TcanevasEnregistreur& c, const std::string& texte, double x = 10, double y = 20,
                     int taille = 12, int codeStyle = 11, TCouleur couleur = clNoir) {
  EcrireLigne(c, texte, x, y, couleur, codeStyle, taille);
  return x;
}

}  // namespace balisage_aides
