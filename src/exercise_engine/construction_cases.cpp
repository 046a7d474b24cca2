// Les cases de réponse de l'énoncé : placement, légendes, peinture, clic.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "page_engine/balisage.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/cadres.h"
#include "page_engine/primitives.h"

namespace {
// Bas de la grille des cases, avant l'écart.
constexpr double basGrilleCases = 260;
constexpr double decalageGrilleCases = 30;
constexpr double largeurLigneEcran = 680;
// Ce qui sépare au moins une grille de cases élargie de la figure de l'énoncé.
constexpr double ecartFigureCases = 5;
}  // namespace

// A row of n boxes shares the width left after n + 1 gaps. With a total width of 664, a gap of 10
// and 3 columns, each box is (664 - 40) / 3 = 208 wide.
void PlacerCases(TdonneesCommunes& c, int lignes, int colonnes, double hauteur, double largeurTotale) {
  // Every box is reset before the size test, so a smaller grid keeps nothing visible from the
  // previous one, and 0 rows or columns simply hides them all.
  for (TcaseReponse& k : c.cases) {
    k.etiquette = 0;
    k.visible = false;
    k.groupe = 0;
  }
  if (lignes < 1 || colonnes < 1) return;
  const double e = c.ecartCases;
  const double marge = c.zoneTexteEnonce ? c.zoneTexteEnonce->marge : 0;
  const double largeur = (largeurTotale - (colonnes + 1) * e) / colonnes;
  for (int r = 1; r <= lignes; ++r)
    for (int col = 1; col <= colonnes; ++col) {
      const int numero = colonnes * (r - 1) + col;
      if (!c.cases.Contient(numero)) return;  // 30 cases au plus
      TcaseReponse& k = c.cases[numero];
      k.gauche = 8 * marge + decalageGrilleCases + (col - 1) * (e + largeur);
      k.droite = k.gauche + largeur;
      // Rows are stacked upwards from the bottom. With 2 rows, a height of 30 and a gap of 10, row
      // 2 ends at 250 and row 1 at 260 - 20 - 30 = 210.
      k.bas = basGrilleCases - (lignes - r + 1) * e - (lignes - r) * hauteur;
      k.haut = k.bas - hauteur;
      k.visible = true;
      k.choisie = false;
    }
}

void PlacerCasesPleineLargeur(TdonneesCommunes& c, int lignes, int colonnes, double hauteur) {
  const double marge = c.zoneTexteEnonce ? c.zoneTexteEnonce->marge : 0;
  PlacerCases(c, lignes, colonnes, hauteur, largeurLigneEcran - 8 * marge);
}

void EcrireCase(TdonneesCommunes& c, int numero, int etiquette, const std::string& texte, double demiLargeur) {
  if (!c.cases.Contient(numero)) return;
  c.cases[numero].etiquette = static_cast<unsigned char>(std::clamp(etiquette, 0, 255));
  if (!c.etiquettesCases.Contient(etiquette)) return;
  c.etiquettesCases[etiquette].texte = texte;
  c.etiquettesCases[etiquette].demiLargeur = demiLargeur;
}

// Call it once the boxes are placed and their legends written. It measures the legends, widens the
// grid if one lacks room, then recentres legends against the final edges; when nothing is lacking,
// the boxes do not move.
void AjusterCases(TdonneesCommunes& c) {
  // La place de chaque légende écrite dans une case visible, et ce qu'il manque
  // à la plus serrée.
  struct Tlegende {
    int indice;
    double encre;  // largeur de l'encre depuis la plume
  };
  std::vector<Tlegende> legendes;
  double manque = 0;
  for (int i = 1; i <= c.cases.dernier; ++i) {
    const TcaseReponse& k = c.cases[i];
    if (!k.visible || !c.etiquettesCases.Contient(k.etiquette)) continue;
    const std::string texte = c.etiquettesCases[k.etiquette].texte.str();
    if (texte.empty()) continue;
    // Size 11 is also the one DessinerCases writes with, so the measure matches what is painted.
    const double encre = FinEncreLigne(texte, 0, 0, 11) + 1;
    legendes.push_back({i, encre});
    // Le trait sur le bord de la case, la marge avant lui.
    const double place = k.droite - k.gauche - 2 * (margeTexteCadre + 1) - 1;
    manque = std::max(manque, encre - place);
  }
  if (manque > 0) {
    // Les colonnes dans l'ordre de leurs bords gauches.
    std::vector<double> gauches;
    // Exact equality is enough to group a column: PlacerCases computes the left edge of its boxes
    // with the same expression in each row.
    for (const TcaseReponse& k : c.cases)
      if (k.visible && std::find(gauches.begin(), gauches.end(), k.gauche) == gauches.end()) gauches.push_back(k.gauche);
    std::sort(gauches.begin(), gauches.end());
    const double d = std::ceil(manque);
    double gauche = gauches.front(), droite = 0, haut = basGrilleCases, bas = 0;
    for (TcaseReponse& k : c.cases) {
      if (!k.visible) continue;
      // The rank is looked up before the left edge moves, since the list holds the old edges. For
      // a lack of 6.3, d is 7: the second column moves its left edge by 7 and its right edge by
      // 14, so it widens by 7 and the gap stays the same.
      const double rang = double(std::find(gauches.begin(), gauches.end(), k.gauche) - gauches.begin());
      k.gauche += rang * d;
      k.droite += rang * d + d;
      droite = std::max(droite, k.droite);
      haut = std::min(haut, k.haut);
      bas = std::max(bas, k.bas);
    }
    // Élargie, la grille ne passe pas sous la figure de l'énoncé (ni hors de
    // la zone) : elle recule vers la marge du texte autant qu'il le faut.
    const Tzone* texte = c.zoneTexteEnonce;
    const TboiteDessin* figure = c.zoneFigureEnonce ? c.zoneFigureEnonce->boite : nullptr;
    double limite = texte ? texte->largeur - ecartFigureCases : droite;
    if (figure && figure->Visible() && texte && texte->boite) {
      // The figure's place is brought into the coordinates of the text zone, where the boxes live;
      // it limits the grid only if their vertical spans overlap.
      const double xFigure = figure->Gauche() - texte->boite->Gauche();
      const double yFigure = figure->Haut() - texte->boite->Haut();
      if (yFigure < bas && yFigure + figure->Hauteur() > haut) limite = std::min(limite, xFigure - ecartFigureCases);
    }
    // The shift stops at the text margin even if the limit is still exceeded: with a right edge of
    // 700, a limit of 660, a left edge of 46 and a margin of 2, it is 30, not 40. The inner max
    // keeps the upper bound from falling below 0, as clamp requires.
    const double recul = std::clamp(droite - limite, 0.0, std::max(0.0, gauche - 8 * (texte ? texte->marge : 0)));
    for (TcaseReponse& k : c.cases)
      if (k.visible) {
        k.gauche -= recul;
        k.droite -= recul;
      }
  }
  for (const Tlegende& l : legendes) {
    const TcaseReponse& k = c.cases[l.indice];
    TetiquetteCase& e = c.etiquettesCases[k.etiquette];
    const double x = (k.gauche + k.droite) / 2 - e.demiLargeur * 8;
    // Half the ink in columns of 8 pixels: 64 pixels give 4. A shared legend changes for all its
    // boxes, and the next ones are tested with the new value.
    if (x < k.gauche + 1 + margeTexteCadre || x + l.encre > k.droite - 2 - margeTexteCadre)
      e.demiLargeur = l.encre / 16;
  }
}

void DessinerCases(TdonneesCommunes& c) {
  if (c.zoneTexteEnonce && c.zoneTexteEnonce->boite) DessinerCases(c, c.zoneTexteEnonce->boite->Canevas());
}

// The order of painting matters: background, choice, right answer, black outline, then text. Each
// layer covers the previous one, so a chosen box that is also the right one ends up green.
void DessinerCases(TdonneesCommunes& c, Tcanevas& canevas) {
  for (int i = 1; i <= c.cases.dernier; ++i) {
    const TcaseReponse& k = c.cases[i];
    if (!k.visible) continue;
    const bool tenue = c.modeReponse == 5 && i == c.casePermutee;
    RemplirRectangleArrondi(canevas, tenue ? couleurCaseSurlignee : clBlanc, k.gauche, k.haut, k.droite, k.bas);
    if (k.choisie) {
      RemplirRectangleArrondi(canevas, couleurCaseSurlignee, k.gauche, k.haut, k.droite, k.bas);
      TracerRectangleArrondi(canevas, 2, couleurCadreCaseChoisie, k.gauche + 1, k.haut + 1, k.droite - 1,
                             k.bas - 1);
    }
    if (c.choixUnique && c.questionTerminee && i == c.caseJuste) {
      RemplirRectangleArrondi(canevas, couleurCaseJuste, k.gauche, k.haut, k.droite, k.bas);
      TracerRectangleArrondi(canevas, 3, couleurCadreCaseJuste, k.gauche + 2, k.haut + 2, k.droite - 2,
                             k.bas - 2);
    }
    TracerRectangleArrondi(canevas, 1, clNoir, k.gauche, k.haut, k.droite, k.bas);
    if (c.etiquettesCases.Contient(k.etiquette)) {
      const TetiquetteCase& e = c.etiquettesCases[k.etiquette];
      // Same formula as the test in AjusterCases; changing one without the other would let legends
      // touch the edges again.
      double x = (k.gauche + k.droite) / 2 - e.demiLargeur * 8;
      EcrireLigne(canevas, e.texte, x, (k.haut + k.bas) / 2 - 9, clNoir, 0, 11);
    }
  }
}

int CaseSousSouris(const TdonneesCommunes& c) {
  const double x = c.sourisX, y = c.sourisY;
  for (int i = 1; i <= c.cases.dernier; ++i) {
    const TcaseReponse& k = c.cases[i];
    // A click in a gap or exactly on an edge matches no box, and 0 stays free for that because
    // numbering starts at 1.
    if (k.visible && k.gauche < x && x < k.droite && k.haut < y && y < k.bas) return i;
  }
  return 0;
}
