// Cadres et tableaux.
#include "page_engine/cadres.h"

#include <algorithm>
#include <string>

#include "page_engine/balisage.h"
#include "page_engine/couleurs.h"
#include "page_engine/liens.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

constexpr int codeStyleNormal = 11;

// Écrit une légende balisée, la plume partant de (x, y) ; rend l'abscisse qui suit.
double Legende(Tcanevas& c, const std::string& texte, double x, double y, TCouleur couleur, int taille) {
  EcrireLigne(c, texte, x, y, couleur, codeStyleNormal, taille);
  return x;
}

void Lien(Tzone* zone, int page, double gauche, double haut, double droite, double bas) {
  AjouterLien(zone->liens, page, ArrondiEntier(gauche), ArrondiEntier(haut), ArrondiEntier(droite),
              ArrondiEntier(bas));
}

// Cadre à onglet : le cadre ombré descend de 8 pixels, l'onglet plein monte
// au-dessus de son bord haut et porte la légende.
void CadreAOnglet(Tcanevas& c, const Tobjet& o, TCouleur couleur, double largeurOnglet, double basOnglet,
                  const std::string& legende, double yLegende, int taille) {
  const double x = o.x, y = o.y;
  TracerRectangleOmbre(c, clBlanc, couleur, x, y + 8, x + std::max(o.largeur, o.largeurAjustee), y + 8 + o.hauteur);
  RemplirRectangle(c, couleur, x, y - 1, x + largeurOnglet, y + basOnglet);
  Legende(c, legende, x + 8, yLegende, clBlanc, taille);
}

// Un tableau dont les nombres de lignes et de colonnes tiennent dans l'enregistrement.
bool TableauDessinable(const TobjetTableau& t) {
  return t.nbLignes >= 1 && t.nbLignes <= decltype(t.hauteurs)::dernier && t.nbColonnes >= 1 &&
         t.nbColonnes <= decltype(t.largeurs)::dernier;
}

// Bords d'une ligne et d'une colonne, en unités du tableau : le haut de la
// suivante, ou le bas (la droite) du tableau pour la dernière.
double HautLigne(const TobjetTableau& t, int i) { return t.cellules[i][1].y; }
double BasLigne(const TobjetTableau& t, int i) { return i < t.nbLignes ? t.cellules[i + 1][1].y : t.bas; }
double GaucheColonne(const TobjetTableau& t, int j) { return t.cellules[1][j].x; }
double DroiteColonne(const TobjetTableau& t, int j) {
  return j < t.nbColonnes ? t.cellules[1][j + 1].x : t.droite;
}

// Les en-têtes d'un tableur : la colonne des numéros de lignes à gauche, la
// ligne des lettres de colonnes en haut, et leur coin.
void EnTetesTableur(Tcanevas& c, const TobjetTableau& t, double W, double H, double xL, double xR, double yT,
                    double yB) {
  const double xH = xL - 3.5 * W, yH = yT - 1.5 * H;
  TracerRectangleEncadre(c, clArgent, clNoir, xH, yH, xL, yT);
  for (int i = 1; i <= t.nbLignes; ++i) {
    const double haut = H * HautLigne(t, i), bas = H * BasLigne(t, i);
    TracerRectangleEncadre(c, clArgent, clNoir, xH, haut, xL, bas);
    TracerSegment(c, clBlanc, styleTraitPlein, xH + 2, haut + 1, xL - 2, haut + 1, 2);
    Legende(c, "$H" + std::to_string(i), (xH + xL) / 2 - 0.5 * W, (haut + bas) / 2 - 0.5 * H, clNoir,
            tailleTableau);
  }
  TracerSegment(c, clNoir, styleTraitPlein, xH + 1, yB, xL, yB, 2);
  for (int j = 1; j <= t.nbColonnes; ++j) {
    const double gauche = W * GaucheColonne(t, j), droite = W * DroiteColonne(t, j);
    TracerRectangleEncadre(c, clArgent, clNoir, gauche, yH, droite, yT);
    TracerSegment(c, clBlanc, styleTraitPlein, gauche + 1, yH + 2, gauche + 1, yT - 2, 2);
    Legende(c, std::string("$H") + char('A' + j - 1), (gauche + droite) / 2 - 0.5 * W,
            (yH + yT) / 2 - 0.5 * H - 1, clNoir, tailleTableau);
  }
  TracerSegment(c, clNoir, styleTraitPlein, xR, yH + 1, xR, yT, 2);
}

}  // namespace

void DessinerCadre(Tzone* zone, int indice) {
  if (!zone || !zone->boite) return;
  DessinerCadre(zone, zone->boite->Canevas(), indice);
}

void DessinerTableau(Tzone* zone, int indice) {
  if (!zone || !zone->boite) return;
  DessinerTableau(zone, zone->boite->Canevas(), indice);
}

void DessinerCadre(Tzone* zone, Tcanevas& c, int indice) {
  const Tobjet* objet = Objet(zone, indice);
  if (!objet || objet->classe != classeCadre) return;
  const Tobjet& o = *objet;
  const double x = o.x, y = o.y, w = std::max(o.largeur, o.largeurAjustee), h = o.hauteur;
  const std::string legende = o.legende;
  switch (o.style) {
    case styleCadrePropriete:
      CadreAOnglet(c, o, couleurOngletPropriete, 88, 20, "$g$HPropriété", y - 1, 12);
      break;
    case styleCadreSimple:
      TracerRectangleOmbre(c, clBlanc, couleurOngletPropriete, x, y, x + w, y + h);
      break;
    case styleCadreNoir:
      TracerRectangle(c, 1, clNoir, x, y, x + w, y + h);
      break;
    case styleCadreVoirAussi: {
      const double fin = Legende(c, "$gVoir aussi : " + legende + ".", x, y, clVert, 11);
      Lien(zone, o.cible, x, y, fin + 10, y + 18);
      break;
    }
    case styleCadrePourSExercer:
      TracerRectangleOmbre(c, couleurExercices, clNoir, x, y, x + w, y + h);
      Legende(c, "$g$HPour", x + 25, y + 4, clBlanc, 12);
      Legende(c, "$g$Hs'exercer", x + 5, y + 22, clBlanc, 12);
      Lien(zone, o.cible, x, y, x + w, y + h);
      break;
    case styleCadreEnonce:
      CadreAOnglet(c, o, couleurExercices, 71, 21, "$g$HÉnoncé", y + 1, 11);
      break;
    case styleCadreRevoirCours:
      TracerRectangleOmbre(c, couleurCours, clNoir, x, y, x + w, y + h);
      Legende(c, "$g$HRevoir", x + 15, y + 4, clBlanc, 12);
      Legende(c, "$g$Hle cours", x + 10, y + 22, clBlanc, 12);
      Lien(zone, o.cible, x, y, x + w, y + h);
      break;
    case styleCadreLien:  // un soulignement ; le lien est la bande de hauteur h au-dessus
      TracerSegment(c, clBleu, styleTraitPlein, x, y, x + w, y, 2);
      Lien(zone, o.cible, x, y - h, x + w, y);
      break;
    case styleCadreLienTexte: {
      const double fin = Legende(c, "$S" + legende, x, y, clBleu, 11);
      Lien(zone, o.cible, x, y, fin + 10, y + 18);
      break;
    }
    case styleCadreAction:
      CadreAOnglet(c, o, couleurFiguranime, 68, 20, "$g$HAction", y - 1, 12);
      break;
    case styleCadreBouton:  // deux ombres arrondies, la face un pixel plus haut
      TracerRectangleArrondi(c, 2, clNoir, x + 2, y + 1, x + w + 2, y + h + 2);
      TracerRectangleArrondi(c, 2, clNoir, x + 1, y, x + w + 1, y + h + 1);
      RemplirRectangleArrondi(c, couleurFiguranime, x, y - 1, x + w, y + h);
      TracerRectangleArrondi(c, 1, clNoir, x, y - 1, x + w, y + h);
      Legende(c, "$g$H" + legende, x + 6, y + 1, clBlanc, 11);
      Lien(zone, o.cible, x, y, x + w, y + h);
      break;
    case styleCadreAide:
      TracerRectangleOmbre(c, couleurFondAide, clNoir, x, y, x + w, y + h);
      Legende(c, "$g$H?", x + 5, y + 2, clNoir, 12);
      Lien(zone, o.cible, x, y, x + w, y + h);
      break;
    case styleCadreGris:
      RemplirRectangle(c, clArgent, x, y, x + w, y + h);
      TracerRectangle(c, 3, clNoir, x, y, x + w, y + h);
      break;
    default: break;
  }
}

void DessinerTableau(Tzone* zone, Tcanevas& c, int indice) {
  const Tobjet* objet = Objet(zone, indice);
  if (!objet || objet->classe != classeTableau || !objet->tableau) return;
  const TobjetTableau& t = *objet->tableau;
  if (!TableauDessinable(t)) return;

  c.police.DefinirTaille(tailleTableau);
  const double W = LargeurCaractere(c), H = HauteurLigne(c);
  const double xL = W * t.gauche, xR = W * t.droite, yT = H * t.haut, yB = H * t.bas;
  const TCouleur couleurBord = objet->couleur;
  TCouleur couleurGrille = couleurBord;

  if (!t.tableur) {
    RemplirRectangle(c, couleurFondTableau, xL, yT, xR, yB);
  } else {
    TracerRectangleEncadre(c, clBlanc, clArgent, xL, yT, xR, yB);
    EnTetesTableur(c, t, W, H, xL, xR, yT, yB);
    couleurGrille = clArgent;
  }

  // Le coin d'un tableau à double entrée reste ouvert quand sa case est vide.
  const bool coinOuvert = t.cellules[1][1].texte.empty();
  for (int i = 1; i <= t.nbLignes; ++i) {
    const double debut = (i == 1 && coinOuvert) ? W * DroiteColonne(t, 1) : xL;
    const double yLigne = H * HautLigne(t, i);
    TracerSegment(c, couleurGrille, styleTraitPlein, debut, yLigne, xR, yLigne, 1);
  }
  TracerSegment(c, couleurBord, styleTraitPlein, xL, yB, xR, yB, 1);
  for (int j = 1; j <= t.nbColonnes; ++j) {
    const double debut = (j == 1 && coinOuvert) ? H * BasLigne(t, 1) : yT;
    const double xColonne = W * GaucheColonne(t, j);
    TracerSegment(c, couleurGrille, styleTraitPlein, xColonne, debut, xColonne, yB, 1);
  }
  TracerSegment(c, couleurBord, styleTraitPlein, xR, yT, xR, yB, 1);

  for (int i = 1; i <= t.nbLignes; ++i)
    for (int j = 1; j <= t.nbColonnes; ++j) {
      const TcelluleTableau& cellule = t.cellules[i][j];
      if (cellule.texte.empty()) continue;
      Legende(c, cellule.texte, W * (cellule.x + cellule.dx), H * (cellule.y + cellule.dy), cellule.couleur,
              tailleTableau);
    }
}
