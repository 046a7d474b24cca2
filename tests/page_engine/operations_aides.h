// Aides des tests des opérations posées : ce que le canevas enregistreur a
// reçu, remis en lignes de texte comme on lit l'opération sur la page.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/canevas.h"

namespace operations_aides {

// Une grille de lecture : la cellule (colonne k, rangée r), comptées de 0 depuis
// le coin (x, y), a son coin en (x + k largeur + dx, y + r hauteur + dy).
// Avec demiColonnes, chaque colonne prend deux caractères : le second pour ce
// qui tombe juste dans la colonne, le premier pour ce qui tombe entre elle et
// sa voisine de gauche (virgule, marque d'emprunt).
struct Tlecture {
  double x, y, largeur, hauteur;
  bool demiColonnes = false;
  double dx = 0, dy = 0;
  double xMin = -1e9, xMax = 1e9;  // seuls les textes écrits dans cette bande
};

// Les caractères d'une couleur, une ligne par rangée depuis le haut, sans les
// espaces de fin ; deux caractères dans une même case donnent « # ».
inline std::vector<std::string> Planche(const TcanevasEnregistreur& c, TCouleur couleur, const Tlecture& l) {
  std::vector<std::string> lignes;
  for (const auto& a : c.Appels("EcrireTexte")) {
    if (a.texte.empty() || a.police.couleur != couleur) continue;
    const double ax = a.arguments[0], ay = a.arguments[1];
    if (ax < l.xMin || ax >= l.xMax) continue;
    const double k = (ax - l.dx - l.x) / l.largeur;
    const long r = std::lround((ay - l.dy - l.y) / l.hauteur);
    long fente;
    if (!l.demiColonnes)
      fente = std::lround(k);
    else if (std::fabs(k - std::round(k)) < 0.01)
      fente = 2 * std::lround(k) + 1;
    else
      fente = 2 * long(std::ceil(k));
    if (r < 0 || fente < 0) return {"hors de la grille : " + a.texte};
    if (lignes.size() <= std::size_t(r)) lignes.resize(std::size_t(r) + 1);
    std::string& s = lignes[std::size_t(r)];
    if (s.size() <= std::size_t(fente)) s.resize(std::size_t(fente) + 1, ' ');
    char& cible = s[std::size_t(fente)];
    cible = cible == ' ' ? a.texte[0] : '#';
  }
  return lignes;
}

// Les traits d'une couleur de crayon : {x1, y1, x2, y2}, dans l'ordre.
inline std::vector<std::vector<int>> Traits(const TcanevasEnregistreur& c, TCouleur couleur) {
  std::vector<std::vector<int>> r;
  for (const auto& a : c.Appels("LigneVers"))
    if (a.crayon.couleur == couleur) r.push_back(a.arguments);
  return r;
}

}  // namespace operations_aides
