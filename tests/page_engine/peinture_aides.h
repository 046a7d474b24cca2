// Aides des tests de la peinture des zones : une zone de 400 x 300 (origine au
// pixel (200, 150), 30 pixels par unité, vue de -6,6 à 6,6 sur -4,93 à 4,93),
// peinte sur le canevas enregistreur ou sur le tampon de sa boîte.
#pragma once

#include <string>
#include <vector>

#include "page_engine/peinture.h"
#include "platform/canevas.h"
#include "zone_de_test.h"

namespace peinture_aides {

using Args = std::vector<int>;

struct TzonePeinte : TzoneDeTest {
  TzonePeinte() {
    boite->DefinirCouleur(clBlanc);
    boite->SurPeinture = [this] { DessinerZone(zone); };
  }
  // Les appels d'une peinture complète.
  TcanevasEnregistreur Enregistrer() {
    TcanevasEnregistreur c(400, 300);
    DessinerZone(zone, c);
    return c;
  }
  // Le tampon de la boîte après une peinture.
  const Timage& Peindre() {
    boite->PeindreMaintenant();
    return boite->Tampon();
  }
};

// Les traits d'une couleur de crayon donnée, dans l'ordre.
inline std::vector<Args> Traits(const TcanevasEnregistreur& c, TCouleur couleur) {
  std::vector<Args> r;
  for (const auto& a : c.Appels("LigneVers"))
    if (a.crayon.couleur == couleur) r.push_back(a.arguments);
  return r;
}

// Les textes non vides écrits, avec leur coin haut gauche.
struct Tecrit {
  std::string texte;
  int x, y;
  TCouleur couleur;
  friend bool operator==(const Tecrit&, const Tecrit&) = default;
};

inline std::vector<Tecrit> Ecrits(const TcanevasEnregistreur& c) {
  std::vector<Tecrit> r;
  for (const auto& a : c.Appels("EcrireTexte"))
    if (!a.texte.empty()) r.push_back({a.texte, a.arguments[0], a.arguments[1], a.police.couleur});
  return r;
}

// Rang du premier appel de cette opération après le rang donné ; -1 sinon.
inline int Rang(const TcanevasEnregistreur& c, const std::string& operation, int apres = -1) {
  for (int i = apres + 1; i < int(c.appels.size()); ++i)
    if (c.appels[std::size_t(i)].operation == operation) return i;
  return -1;
}

}  // namespace peinture_aides
