// Damier de cases : prédicats, peintre et souris.
#include "page_engine/grille_cases.h"

#include <algorithm>
#include <vector>

#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"
#include "platform/controles.h"

namespace {

// Answers questions about a board of numbered cells, paints it and handles the mouse on it.
// PourVoisines holds the neighbour rule, Marquer turns it into a flood fill, and the connectivity
// and hole tests are two uses of that fill. The shared state is the board object held by the zone:
// a press changes casesChoisies and refreshes the zone, and the painter reads the sets. Numbers
// start at 1, so the mark arrays have one extra slot.
constexpr TCouleur couleurCaseVerte{0x00FF00};
constexpr TCouleur couleurCaseBleue{0xFFFF00};
constexpr TCouleur couleurSurlignage{0x80FFFF};
constexpr TCouleur couleurLignesDamier = clArgent;
// Un ensemble de cases va jusqu'au numéro 255.
constexpr int derniereCase = 255;

// A board with no column or no row has 0 cells; testing that total first keeps PourVoisines from
// dividing by zero.
int NombreCases(int nbColonnes, int nbLignes) {
  return nbColonnes > 0 && nbLignes > 0 ? nbColonnes * nbLignes : 0;
}

// Les voisines qui existent de la case n, dans l'ordre droite, gauche,
// dessus, dessous.
template <class F>
void PourVoisines(int n, int nbColonnes, int nbLignes, F f) {
  // Cell 14 of a board 10 wide is at column 13 % 10 + 1 = 4 and row 13 / 10 + 1 = 2, so f gets 15,
  // 13, 4 and 24. The column test stops cell 10 from taking 11, on the next row, as its right
  // neighbour.
  const int colonne = (n - 1) % nbColonnes + 1, ligne = (n - 1) / nbColonnes + 1;
  if (colonne < nbColonnes) f(n + 1);
  if (colonne > 1) f(n - 1);
  if (ligne > 1) f(n - nbColonnes);
  if (ligne < nbLignes) f(n + nbColonnes);
}

// Marque, depuis la case de départ déjà marquée, toutes celles qu'on rejoint
// de voisine en voisine parmi les cases où passer(case) est vrai. Parcours
// avec une pile à nous : un grand damier ne creuse pas la pile d'appels.
template <class Passer>
void Marquer(std::vector<char>& marques, int depart, int nbColonnes, int nbLignes, Passer passer) {
  std::vector<int> pile{depart};
  while (!pile.empty()) {
    const int n = pile.back();
    pile.pop_back();
    PourVoisines(n, nbColonnes, nbLignes, [&](int v) {
      if (!marques[std::size_t(v)] && passer(v)) {
        // Marking before pushing lets a cell enter the stack at most once, so the loop ends
        // although neighbours lead back to each other.
        marques[std::size_t(v)] = 1;
        pile.push_back(v);
      }
    });
  }
}

// Pixels d'un point de la zone.
double Px(const Tzone* zone, double x) { return ZoneVersPixelX(zone, x); }
double Py(const Tzone* zone, double y) { return ZoneVersPixelY(zone, y); }

}  // namespace

// ---------------------------------------------------------------- ensembles de cases

int VoisinesDansEnsemble(const TensembleCases& cases, int nbColonnes, int nbLignes, int n) {
  if (n < 1 || n > NombreCases(nbColonnes, nbLignes)) return 0;
  int total = 0;
  PourVoisines(n, nbColonnes, nbLignes, [&](int v) { total += cases.Contient(v) ? 1 : 0; });
  return total;
}

// Fills from the lowest chosen cell, then looks for a chosen cell the fill missed. Touching by a
// corner is not enough: 1 and 12 on a board 10 wide give false.
bool EnsembleConnexe(const TensembleCases& cases, int nbColonnes, int nbLignes) {
  const int total = NombreCases(nbColonnes, nbLignes);
  int depart = 0;
  for (int n = 1; n <= total && depart == 0; ++n)
    if (cases.Contient(n)) depart = n;
  if (depart == 0) return true;
  std::vector<char> marques(std::size_t(total) + 1, 0);
  marques[std::size_t(depart)] = 1;
  Marquer(marques, depart, nbColonnes, nbLignes, [&](int v) { return cases.Contient(v); });
  for (int n = 1; n <= total; ++n)
    if (cases.Contient(n) && !marques[std::size_t(n)]) return false;
  return true;
}

// Floods the cells outside the set from the border; one left unmarked is enclosed. Diagonals do
// not let the flood through: on a 3 x 3 board the set 2, 4, 6, 8 shuts in cell 5.
bool EnsembleTroue(const TensembleCases& cases, int nbColonnes, int nbLignes) {
  const int total = NombreCases(nbColonnes, nbLignes);
  if (total == 0) return false;
  std::vector<char> marques(std::size_t(total) + 1, 0);
  auto depuis = [&](int n) {
    if (cases.Contient(n) || marques[std::size_t(n)]) return;
    marques[std::size_t(n)] = 1;
    Marquer(marques, n, nbColonnes, nbLignes, [&](int v) { return !cases.Contient(v); });
  };
  // Le bord : la première ligne, les deux bouts des lignes du milieu, la dernière ligne.
  for (int c = 1; c <= nbColonnes; ++c) depuis(c);
  for (int l = 2; l < nbLignes; ++l) depuis((l - 1) * nbColonnes + 1);
  for (int l = 2; l < nbLignes; ++l) depuis(l * nbColonnes);
  for (int c = 1; c <= nbColonnes; ++c) depuis((nbLignes - 1) * nbColonnes + c);
  for (int n = 1; n <= total; ++n)
    if (!cases.Contient(n) && !marques[std::size_t(n)]) return true;
  return false;
}

// ---------------------------------------------------------------- damier

void AjouterGrilleCases(Tzone* zone) {
  if (!AjouterObjet(zone, "Damier", genreGrilleCases)) return;
  zone->objetGrilleCases = zone->nbObjets;
}

TobjetGrilleCases* GrilleCasesDe(const Tzone* zone) {
  Tobjet* o = zone ? Objet(zone, zone->objetGrilleCases) : nullptr;
  return o ? o->grilleCases.get() : nullptr;
}

// On the default board cells are 1 x 1: the point (-1.5, 3.2) has column index 3 and row index 1,
// counted down from the top, so it is in cell 3 + 10 * 1 + 1 = 14.
int CaseSousPoint(const TobjetGrilleCases& g, double x, double y) {
  if (g.nbColonnes == 0 || g.nbLignes == 0) return 0;
  // The negated form also sends a NaN coordinate to 0, since its comparisons fail.
  if (!(g.gauche < x && x < g.gauche + g.largeur && g.haut - g.hauteur < y && y < g.haut)) return 0;
  // Un quotient arrondi vers le haut tout près du bord droit ou bas reste dans
  // la dernière colonne ou la dernière ligne.
  const int c = std::min(TronqueEntier((x - g.gauche) / (g.largeur / g.nbColonnes)), g.nbColonnes - 1);
  const int r = std::min(TronqueEntier((g.haut - y) / (g.hauteur / g.nbLignes)), g.nbLignes - 1);
  const int n = c + g.nbColonnes * r + 1;
  // A forbidden cell answers 0 like a miss, so the mouse code neither shows the hand on it nor
  // toggles it.
  return g.casesPermises.Contient(n) ? n : 0;
}

int NombreCasesCochees(const TobjetGrilleCases& g) {
  const int total = std::min(NombreCases(g.nbColonnes, g.nbLignes), derniereCase);
  int nombre = 0;
  for (int n = 1; n <= total; ++n) nombre += g.casesChoisies.Contient(n) ? 1 : 0;
  return nombre;
}

int VoisinesCochees(const TobjetGrilleCases& g, int n) {
  return VoisinesDansEnsemble(g.casesChoisies, g.nbColonnes, g.nbLignes, n);
}

bool CasesConnexes(const TobjetGrilleCases& g) { return EnsembleConnexe(g.casesChoisies, g.nbColonnes, g.nbLignes); }

bool SurfaceTrouee(const TobjetGrilleCases& g) { return EnsembleTroue(g.casesChoisies, g.nbColonnes, g.nbLignes); }

// A chosen cell brings 4 sides minus those shared with chosen neighbours. A 3 x 3 ring around an
// empty centre gives 8 x 2 = 16: 12 outside and 4 around the hole.
int PerimetreCases(const TobjetGrilleCases& g) {
  const int total = std::min(NombreCases(g.nbColonnes, g.nbLignes), derniereCase);
  int perimetre = 0;
  for (int n = 1; n <= total; ++n)
    if (g.casesChoisies.Contient(n)) perimetre += 4 - VoisinesCochees(g, n);
  return perimetre;
}

void CocherBloc(TobjetGrilleCases& g, int ligneMin, int colonneMin, int ligneMax, int colonneMax) {
  g.casesChoisies.Vider();
  // Rows 0 to 12 on a board of 10 become 1 to 10. Inverted bounds add nothing, yet the chosen
  // cells are already cleared.
  const int l1 = std::max(ligneMin, 1), l2 = std::min(ligneMax, int(g.nbLignes));
  const int c1 = std::max(colonneMin, 1), c2 = std::min(colonneMax, int(g.nbColonnes));
  for (int l = l1; l <= l2; ++l)
    for (int c = c1; c <= c2; ++c) g.casesBleues.Ajouter(c + g.nbColonnes * (l - 1));
}

void DessinerGrilleCases(Tzone* zone) {
  if (zone && zone->boite) DessinerGrilleCases(zone, zone->boite->Canevas());
}

void DessinerGrilleCases(Tzone* zone, Tcanevas& canevas) {
  const TobjetGrilleCases* grille = GrilleCasesDe(zone);
  if (!grille) return;
  const TobjetGrilleCases& g = *grille;
  const int nc = g.nbColonnes, nl = g.nbLignes;
  if (nc == 0 || nl == 0) return;
  // Les fonds, colonne par colonne et, dans chacune, de haut en bas.
  for (int c = 1; c <= nc; ++c) {
    // Edges come from the column number, not from adding widths, and the lines below use the same
    // formula, so fills and lines meet.
    const double x1 = g.gauche + g.largeur * (c - 1) / nc, x2 = g.gauche + g.largeur * c / nc;
    for (int r = 1; r <= nl; ++r) {
      const int n = c + nc * (r - 1);
      TCouleur couleur;
      // The first match wins: a cell both blue and chosen is painted blue.
      if (g.montrerVertes && g.casesVertes.Contient(n)) couleur = couleurCaseVerte;
      else if (g.casesBleues.Contient(n)) couleur = couleurCaseBleue;
      else if (g.casesChoisies.Contient(n)) couleur = couleurSurlignage;
      else continue;
      const double y1 = g.haut - g.hauteur * (r - 1) / nl, y2 = g.haut - g.hauteur * r / nl;
      RemplirRectangle(canevas, couleur, Px(zone, x1), Py(zone, y1), Px(zone, x2), Py(zone, y2));
    }
  }
  // Les lignes, verticales puis horizontales.
  const double haut = Py(zone, g.haut), bas = Py(zone, g.haut - g.hauteur);
  for (int c = 0; c <= nc; ++c) {
    const double x = Px(zone, g.gauche + g.largeur * c / nc);
    TracerTrait(canevas, couleurLignesDamier, x, haut, x, bas);
  }
  const double gauche = Px(zone, g.gauche), droite = Px(zone, g.gauche + g.largeur);
  for (int r = 0; r <= nl; ++r) {
    const double y = Py(zone, g.haut - g.hauteur * r / nl);
    TracerTrait(canevas, couleurLignesDamier, gauche, y, droite, y);
  }
}

void SourisGrilleCases(Tzone* zone, int px, int py, int action) {
  TobjetGrilleCases* grille = GrilleCasesDe(zone);
  if (!grille || !grille->clicsPermis) return;
  const int n = CaseSousPoint(*grille, PixelVersZoneX(zone, px), PixelVersZoneY(zone, py));
  // The cursor is updated on moves and releases too; only a press goes on to toggle the cell.
  if (zone->boite) zone->boite->DefinirCurseur(n != 0 ? crMain : crDefaut);
  if (action != sourisBas || n == 0) return;
  if (grille->casesChoisies.Contient(n))
    grille->casesChoisies.Retirer(n);
  else
    grille->casesChoisies.Ajouter(n);
  RafraichirZone(zone);
}
