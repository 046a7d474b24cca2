// Aides des tests de la peinture des zones : une zone de 400 x 300 (origine au
// pixel (200, 150), 30 pixels par unité, vue de -6,6 à 6,6 sur -4,93 à 4,93),
// peinte sur le canevas enregistreur ou sur le tampon de sa boîte.
#pragma once

#include <string>
#include <vector>

#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/peinture.h"
#include "page_engine/primitives.h"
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

// Un cadre posé sans passer par son créateur (tous les styles), vers la page 1002.
inline void Cadre(Tzone* zone, int style, double x, double y, double largeur, double hauteur,
                  const std::string& legende) {
  Tobjet* o = AjouterObjet(zone, "cadre" + std::to_string(style), genreCadre);
  o->style = style;
  o->x = x;
  o->y = y;
  o->largeur = largeur;
  o->hauteur = hauteur;
  o->cible = 1002;
  o->legende = legende;
}

// Sur une zone de 800 x 600 : les treize styles de cadre, un tableau à double
// entrée et un tableur.
inline void PoserCadresEtTableaux(Tzone* zone) {
  struct TcadrePose {
    int style;
    double x, y, largeur, hauteur;
    const char* legende;
  };
  static const TcadrePose cadres[] = {
      {1, 20, 20, 230, 60, ""},
      {2, 280, 20, 230, 60, ""},
      {3, 540, 20, 230, 60, ""},
      {4, 20, 120, 0, 0, "la page 12"},
      {5, 280, 110, 90, 44, ""},
      {6, 20, 180, 230, 60, ""},
      {7, 400, 110, 90, 44, ""},
      {8, 540, 140, 120, 18, ""},
      {9, 20, 150, 0, 0, "Revoir la propriété"},
      {10, 280, 180, 230, 60, ""},
      {11, 540, 190, 140, 23, "Étape suivante"},
      {12, 700, 110, 26, 26, ""},
      {13, 540, 240, 230, 40, ""},
  };
  for (const TcadrePose& c : cadres) Cadre(zone, c.style, c.x, c.y, c.largeur, c.hauteur, c.legende);

  AjouterTableau(zone, "t1", 3, 2.5, 19, 4, "12;6;6;6", "1.5;1.3;1.3", clNoir, false);
  RemplirTableau(zone, "t1", "\\Lundi\\Mardi\\Jeudi\\Garçons\\14\\9\\15\\Filles\\$F1;2;\\18\\10");
  AjouterTableau(zone, "t2", 4, 50, 18, 4, "5;8;8;8", "1", clBleu, true);
  RemplirTableau(zone, "t2", "x\\1\\2\\3\\f(x)\\=A1*2\\4\\6\\\\\\\\\\Total\\\\\\12");
  EcrireCellule(zone, "t2", 2, 2, "$iB2", clRouge);
}

// Sur une zone de 400 x 300 : demi-plan, codages d'angles et de segments, arc,
// rectangle hachuré, point d'espace, réseau.
inline void PoserConstructions(Tzone* zone) {
  zone->fondVisible = true;
  AjouterDemiPlan(zone, "h", demiPlanDroite, 1, TCouleur(0xD0F0FF));
  AjouterPoint(zone, "O", clNoir, -5, -3, -0.5, 0.1);
  AjouterPoint(zone, "A", clNoir, -1, -3, 0.3, 0);
  AjouterPoint(zone, "B", clNoir, -5, 0, -1.2, -0.8);
  AjouterSegment(zone, "O", "A", clNoir);
  AjouterSegment(zone, "O", "B", clNoir);
  AjouterAngleDroit(zone, "d", "O", "A", "B", 0.5, clRouge, 0);
  AjouterCodageSegment(zone, "c1", "O", "A", 0.3, clBleu, codageSegmentSimple);
  AjouterCodageSegment(zone, "c2", "A", "B", 0.3, clBleu, codageSegmentDouble);
  AjouterSegment(zone, "A", "B", clNoir);
  AjouterCodageAngle(zone, "e", "A", "B", "O", 0.6, clVert, codageAngleDoubleArc);
  AjouterCodageSegment(zone, "c3", "O", "B", 0.3, clBleu, codageSegmentCroix);
  AjouterPoint(zone, "P", clNoir, 3, 3, 0.3, -1);
  AjouterPoint(zone, "Q", clNoir, 5, 2, 0.3, 0);
  AjouterArcAutour(zone, "arc", "P", "Q", 60);
  AjouterRectangle(zone, "r", clBleu, 2, -4, 4, -2, remplissageHachuresMontantes);
  AjouterPointEspace(zone, "M", clRouge, 2, 1, 1, 0.3, 0);
  AjouterPoint(zone, "I", clNoir, -1, 2, 0, 0);
  AjouterPoint(zone, "J", clNoir, -0.5, 3, 0, 0);
  AjouterPoint(zone, "K", clNoir, 0, 2, 0, 0);
  AjouterReseau(zone, "g", "I", "J", "K", 2, 2, clGris);
}

}  // namespace peinture_aides
