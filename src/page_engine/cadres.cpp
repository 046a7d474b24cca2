// Cadres et tableaux.
#include "page_engine/cadres.h"

#include <algorithm>
#include <memory>
#include <string>

#include "page_engine/balisage.h"
#include "page_engine/couleurs.h"
#include "page_engine/liens.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/peinture.h"
#include "page_engine/zone.h"
#include "platform/image.h"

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

// ---------------------------------------------------------------- mesures

// Une image blanche où l'on écrit un texte seul pour voir où finit son encre.
class Tbrouillon {
 public:
  static constexpr int hauteur = 60;
  static constexpr double hautTexte = 20;  // les fractions débordent de la ligne en haut et en bas

  explicit Tbrouillon(int largeur)
      : image_(Timage::Creer(std::max(largeur, 1), hauteur)), canevas_(CreerCanevasImage(image_)) {}
  Tcanevas& Canevas() { return *canevas_; }
  void Effacer() { RemplirRectangle(*canevas_, clBlanc, 0, 0, image_.Largeur(), hauteur); }
  // Le dernier pixel d'encre, en cherchant de droite à gauche à partir de debut.
  double FinEncre(double debut, double sinon) {
    canevas_->Terminer();
    for (int x = std::clamp(int(debut), 0, image_.Largeur() - 1); x >= 0; --x)
      for (int y = 0; y < hauteur; ++y)
        if (image_.Pixel(x, y) != clBlanc) return x;
    return sinon;
  }
  int Largeur() const { return image_.Largeur(); }

 private:
  Timage image_;
  std::unique_ptr<Tcanevas> canevas_;
};

// Les lettres penchées passent un peu la plume : on cherche l'encre au-delà.
constexpr double depassementPlume = 16;
// Assez pour la plus longue ligne d'une page.
constexpr int largeurBrouillonLigne = 1000;

// Les brouillons des mesures de lignes, chacun un seul pour tout le
// processus : leurs polices et leurs mises en page restent prêtes d'une mesure
// à l'autre (chaque peinture d'un tableau ou d'une légende de secteurs en
// mesure les textes). Celui de l'encre tient la plus longue ligne ; celui de
// la plume n'a qu'un pixel de large, rien ne s'y peint pour rien. Jamais
// défaits : ils ne survivent qu'à la sortie du processus.
Tbrouillon& BrouillonEncre() {
  static Tbrouillon* brouillon = new Tbrouillon(largeurBrouillonLigne);
  return *brouillon;
}
Tbrouillon& BrouillonPlume() {
  static Tbrouillon* brouillon = new Tbrouillon(1);
  return *brouillon;
}

// La plume après une ligne balisée écrite à partir de x.
double FinPlume(Tcanevas& c, const std::string& texte, double x, int codeStyle, int taille) {
  EcrireLigne(c, texte, x, Tbrouillon::hautTexte, clNoir, codeStyle, taille);
  return x;
}

// Le dernier pixel d'encre d'un objet texte de la zone, dessiné seul (même
// caché) ; -1 sans encre.
double FinEncreTexte(Tzone* zone, Tbrouillon& b, int indice) {
  Tobjet& t = *Objet(zone, indice);
  b.Effacer();
  const double y = t.y;
  const bool visible = t.visible;
  t.y = Tbrouillon::hautTexte;
  t.visible = true;
  DessinerObjet(zone, b.Canevas(), indice);
  t.y = y;
  t.visible = visible;
  // Une formule ne dit pas où finit sa plume.
  const double debut = t.formule || t.xFin <= t.x ? b.Largeur() - 1 : t.xFin + depassementPlume;
  return b.FinEncre(debut, -1);
}

// Le bord droit qu'il faut à un cadre pour tenir une encre qui finit en fin :
// le trait est sur le dernier pixel du cadre, la marge avant lui.
double BordPourEncre(double fin) { return fin + margeTexteCadre + 3; }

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
// ligne des lettres de colonnes en haut, et leur coin ; les colonnes aux bords
// où le tableau se peint.
void EnTetesTableur(Tcanevas& c, const TobjetTableau& t, const std::vector<double>& bords, double W, double H,
                    double yT, double yB) {
  const double xL = bords[1], xR = bords.back();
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
    const double gauche = bords[j], droite = bords[j + 1];
    TracerRectangleEncadre(c, clArgent, clNoir, gauche, yH, droite, yT);
    TracerSegment(c, clBlanc, styleTraitPlein, gauche + 1, yH + 2, gauche + 1, yT - 2, 2);
    Legende(c, std::string("$H") + char('A' + j - 1), (gauche + droite) / 2 - 0.5 * W,
            (yH + yT) / 2 - 0.5 * H - 1, clNoir, tailleTableau);
  }
  TracerSegment(c, clNoir, styleTraitPlein, xR, yH + 1, xR, yT, 2);
}

// Les styles qui tracent un cadre autour de leurs textes, et le bouton.
bool AUnCadre(int style) {
  switch (style) {
    case styleCadrePropriete:
    case styleCadreSimple:
    case styleCadreNoir:
    case styleCadrePourSExercer:
    case styleCadreEnonce:
    case styleCadreRevoirCours:
    case styleCadreAction:
    case styleCadreBouton:
    case styleCadreAide:
    case styleCadreGris: return true;
    default: return false;
  }
}

// Le bas du rectangle d'un cadre : celui des cadres à onglet descend de 8 pixels.
double BasCadre(const Tobjet& o) {
  const bool onglet = o.style == styleCadrePropriete || o.style == styleCadreEnonce || o.style == styleCadreAction;
  return o.y + o.hauteur + (onglet ? 8 : 0);
}

}  // namespace

double FinEncreLigne(const std::string& texte, double x, int codeStyle, int taille) {
  Tbrouillon& b = BrouillonEncre();
  b.Effacer();
  const double plume = FinPlume(b.Canevas(), texte, 0, codeStyle, taille);
  return x + std::max(0.0, b.FinEncre(plume + depassementPlume, 0));
}

double LongueurLigne(const std::string& texte, int codeStyle, int taille) {
  return FinPlume(BrouillonPlume().Canevas(), texte, 0, codeStyle, taille);
}

void AjusterCadres(Tzone* zone) {
  if (!zone) return;
  // Le brouillon de l'encre, sauf pour une zone plus large qu'une fenêtre.
  std::unique_ptr<Tbrouillon> brouillon;
  auto Brouillon = [&]() -> Tbrouillon& {
    if (zone->largeur + 200 <= BrouillonEncre().Largeur()) return BrouillonEncre();
    if (!brouillon) brouillon = std::make_unique<Tbrouillon>(zone->largeur + 200);
    return *brouillon;
  };
  for (int i = 1; i <= zone->nbObjets; ++i) {
    Tobjet& cadre = *Objet(zone, i);
    if (cadre.genre != genreCadre || !AUnCadre(cadre.style)) continue;
    const double droite = cadre.x + cadre.largeur;
    double bord = droite;
    if (cadre.style == styleCadreBouton) {
      bord = BordPourEncre(FinEncreLigne("$g$H" + std::string(cadre.legende.str()), cadre.x + 6, codeStyleNormal, 11));
    } else {
      for (int j = 1; j <= zone->nbObjets; ++j) {
        Tobjet& t = *Objet(zone, j);
        if (t.x < cadre.x || t.x >= droite || t.y < cadre.y || t.y >= BasCadre(cadre)) continue;
        if (t.genre == genreTexte && t.afficher) {
          const double fin = FinEncreTexte(zone, Brouillon(), j);
          if (fin >= 0) bord = std::max(bord, BordPourEncre(fin));
        } else if (t.genre == genreTableau && t.tableau) {
          // Le trait droit du tableau, tel qu'il se peint, comme une encre.
          bord = std::max(bord, BordPourEncre(DispositionTableau(*t.tableau).bords.back()));
        }
      }
    }
    cadre.largeurAjustee = bord > droite ? bord - cadre.x : 0;
  }
}

TdispositionTableau DispositionTableau(const TobjetTableau& t) {
  TdispositionTableau d;
  const int n = std::clamp(t.nbColonnes, 0, int(decltype(t.largeurs)::dernier));
  const int m = std::clamp(t.nbLignes, 0, int(decltype(t.hauteurs)::dernier));
  d.bords.assign(n + 2, 0);
  d.xTextes.assign(m + 1, std::vector<double>(n + 1, 0));
  if (n == 0) return d;
  Tbrouillon& b = BrouillonPlume();
  b.Canevas().police.DefinirTaille(tailleTableau);
  const double W = LargeurCaractere(b.Canevas());
  // Chaque colonne : sa largeur demandée, celle que demandent ses textes et
  // leurs marges, et la longueur de plume de chacun.
  std::vector<double> demandee(n + 1), voulue(n + 1, 0);
  std::vector<std::vector<double>> plumes(m + 1, std::vector<double>(n + 1, 0));
  double manque = 0, reste = 0;
  for (int j = 1; j <= n; ++j) {
    demandee[j] = W * (DroiteColonne(t, j) - GaucheColonne(t, j));
    for (int i = 1; i <= m; ++i) {
      const TcelluleTableau& c = t.cellules[i][j];
      if (c.texte.empty()) continue;
      plumes[i][j] = FinPlume(b.Canevas(), c.texte, 0, codeStyleNormal, tailleTableau);
      voulue[j] = std::max(voulue[j], plumes[i][j] + 2 * margeTexteCadre + 2);
    }
    manque += std::max(0.0, voulue[j] - demandee[j]);
    reste += std::max(0.0, demandee[j] - voulue[j]);
  }
  // Une colonne trop étroite prend d'abord la place que les autres ont de
  // trop, chacune à proportion : le tableau garde sa place et sa largeur tant
  // qu'il le peut ; au-delà, il s'élargit.
  const double pris = std::min(manque, reste);
  std::vector<double> largeur(n + 1);
  for (int j = 1; j <= n; ++j)
    largeur[j] = voulue[j] > demandee[j]    ? voulue[j]
                 : manque > 0 && reste > 0 ? demandee[j] - (demandee[j] - voulue[j]) * pris / reste
                                           : demandee[j];
  double x = W * t.gauche;
  for (int j = 1; j <= n; ++j) {
    d.bords[j] = x;
    for (int i = 1; i <= m; ++i) {
      const TcelluleTableau& c = t.cellules[i][j];
      const double demande = W * (c.x + c.dx) - W * GaucheColonne(t, j) + x;
      // Entre le trait et la plume, la marge ; l'encre d'une lettre peut
      // toucher la plume, d'un côté comme de l'autre.
      const bool tient = demande >= x + 1 + margeTexteCadre &&
                         demande + plumes[i][j] <= x + largeur[j] - 1 - margeTexteCadre;
      d.xTextes[i][j] = tient || c.texte.empty() ? demande : x + (largeur[j] - plumes[i][j]) / 2;
    }
    x += largeur[j];
  }
  d.bords[n + 1] = x;
  return d;
}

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

  const TdispositionTableau d = DispositionTableau(t);
  c.police.DefinirTaille(tailleTableau);
  const double W = LargeurCaractere(c), H = HauteurLigne(c);
  const double xL = d.bords[1], xR = d.bords.back(), yT = H * t.haut, yB = H * t.bas;
  const TCouleur couleurBord = objet->couleur;
  TCouleur couleurGrille = couleurBord;

  if (!t.tableur) {
    RemplirRectangle(c, couleurFondTableau, xL, yT, xR, yB);
  } else {
    TracerRectangleEncadre(c, clBlanc, clArgent, xL, yT, xR, yB);
    EnTetesTableur(c, t, d.bords, W, H, yT, yB);
    couleurGrille = clArgent;
  }

  // Le coin d'un tableau à double entrée reste ouvert quand sa case est vide.
  const bool coinOuvert = t.cellules[1][1].texte.empty();
  for (int i = 1; i <= t.nbLignes; ++i) {
    const double debut = (i == 1 && coinOuvert) ? d.bords[2] : xL;
    const double yLigne = H * HautLigne(t, i);
    TracerSegment(c, couleurGrille, styleTraitPlein, debut, yLigne, xR, yLigne, 1);
  }
  TracerSegment(c, couleurBord, styleTraitPlein, xL, yB, xR, yB, 1);
  for (int j = 1; j <= t.nbColonnes; ++j) {
    const double debut = (j == 1 && coinOuvert) ? H * BasLigne(t, 1) : yT;
    TracerSegment(c, couleurGrille, styleTraitPlein, d.bords[j], debut, d.bords[j], yB, 1);
  }
  TracerSegment(c, couleurBord, styleTraitPlein, xR, yT, xR, yB, 1);

  for (int i = 1; i <= t.nbLignes; ++i)
    for (int j = 1; j <= t.nbColonnes; ++j) {
      const TcelluleTableau& cellule = t.cellules[i][j];
      if (cellule.texte.empty()) continue;
      Legende(c, cellule.texte, d.xTextes[i][j], H * (cellule.y + cellule.dy), cellule.couleur, tailleTableau);
    }
}
