// Constructions composées : tableaux et figures de plusieurs objets.
#include "page_engine/constructions.h"

#include <algorithm>
#include <utility>

#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

constexpr int nbMaxLignesTableau = decltype(TobjetTableau::hauteurs)::dernier;
constexpr int nbMaxColonnesTableau = decltype(TobjetTableau::largeurs)::dernier;

// Lecture d'un texte découpé par un séparateur : chaque part sauf la dernière
// prend ce qui précède le prochain séparateur (consommé avec lui) ; la dernière
// prend tout le reste. Sans séparateur restant, une part qui n'est pas la
// dernière est vide et ne consomme rien.
struct Tdecoupe {
  std::string reste;
  char separateur;

  std::string Suivante(bool derniere) {
    if (derniere) return std::move(reste);
    const std::size_t p = reste.find(separateur);
    if (p == std::string::npos) return {};
    std::string part = reste.substr(0, p);
    reste.erase(0, p + 1);
    return part;
  }
};

// Les nombres d'une liste de largeurs ou de hauteurs. Une liste trop courte
// répète sa dernière valeur (0 si elle n'en a aucune) au lieu de laisser des
// colonnes de largeur nulle.
struct TlisteNombres {
  Tdecoupe decoupe;
  double derniere = 0;

  explicit TlisteNombres(const std::string& texte) : decoupe{texte, ';'} {}

  double Suivant(bool dernier) {
    const bool epuisee = decoupe.reste.empty();
    const bool sansSeparateur = decoupe.reste.find(';') == std::string::npos;
    if (epuisee) return derniere;
    // Le dernier nombre de la liste sert la part où il tombe, puis se répète.
    const std::string part = sansSeparateur ? std::exchange(decoupe.reste, {}) : decoupe.Suivante(dernier);
    derniere = TexteEnReel(part);
    return derniere;
  }
};

// Le tableau que porte le premier objet de ce nom ; nullptr pour tout autre genre.
TobjetTableau* TableauNomme(Tzone* zone, const std::string& nom) {
  Tobjet* o = Objet(zone, IndiceObjet(zone, nom));
  if (!o || o->genre != genreTableau || !o->tableau) return nullptr;
  return o->tableau.get();
}

}  // namespace

// ---------------------------------------------------------------- tableaux

void AjouterTableau(Tzone* zone, const std::string& nom, int nbLignes, double colonne, double ligne,
                    int nbColonnes, const std::string& largeurs, const std::string& hauteurs, TCouleur couleur,
                    bool tableur) {
  Tobjet* o = AjouterObjet(zone, nom, genreTableau);
  if (!o || !o->tableau) return;
  TobjetTableau& t = *o->tableau;
  t.nbLignes = std::clamp(nbLignes, 0, nbMaxLignesTableau);
  t.nbColonnes = std::clamp(nbColonnes, 0, nbMaxColonnesTableau);
  o->couleur = couleur;
  t.tableur = tableur;
  t.gauche = colonne + zone->marge;
  t.haut = ligne;
  if (tableur) {
    t.gauche += 3.5;
    t.haut += 1.5;
  }
  for (auto& rangee : t.cellules)
    for (TcelluleTableau& c : rangee) c = TcelluleTableau{};

  TlisteNombres listeHauteurs(hauteurs);
  double y = t.haut;
  for (int i = 1; i <= t.nbLignes; ++i) {
    for (int j = 1; j <= nbMaxColonnesTableau; ++j) t.cellules[i][j].y = y;
    const double h = listeHauteurs.Suivant(i == t.nbLignes);
    t.hauteurs[i] = tableur ? 1.5 : h;
    y += t.hauteurs[i];
  }
  t.bas = y;

  TlisteNombres listeLargeurs(largeurs);
  double x = t.gauche;
  for (int j = 1; j <= t.nbColonnes; ++j) {
    for (int i = 1; i <= nbMaxLignesTableau; ++i) t.cellules[i][j].x = x;
    t.largeurs[j] = listeLargeurs.Suivant(j == t.nbColonnes);
    x += t.largeurs[j];
  }
  t.droite = x;
}

void AjouterTableauRegulier(Tzone* zone, const std::string& nom, int nbLignes, double colonne, double ligne,
                            int nbColonnes, double largeurColonne, double hauteurLigne) {
  // Une seule valeur par liste : elle se répète sur toutes les colonnes (lignes).
  AjouterTableau(zone, nom, nbLignes, colonne, ligne, nbColonnes, ReelEnTexte(largeurColonne),
                 ReelEnTexte(hauteurLigne), clNoir, false);
}

void EcrireCellule(Tzone* zone, const std::string& nomTableau, int ligne, int colonne, const std::string& texte,
                   TCouleur couleur) {
  TobjetTableau* t = TableauNomme(zone, nomTableau);
  if (!t || ligne < 1 || ligne > t->nbLignes || colonne < 1 || colonne > t->nbColonnes) return;
  TcelluleTableau& c = t->cellules[ligne][colonne];
  c.texte = texte;
  c.couleur = couleur;
  const double bas = ligne < t->nbLignes ? t->cellules[ligne + 1][colonne].y : t->bas;
  const double droite = colonne < t->nbColonnes ? t->cellules[ligne][colonne + 1].x : t->droite;
  c.dy = (bas - c.y) / 2 - 0.5;
  // Centrage approché sur la longueur du texte reçu, balises comprises.
  c.dx = (droite - c.x) / 2 - 0.43 * double(texte.size());
  std::string s = c.texte;
  std::size_t espaces = 0;
  while (espaces < s.size() && s[espaces] == ' ') ++espaces;
  c.texte = s.substr(espaces);
  c.dx += 0.7 * double(espaces);
}

void RemplirTableau(Tzone* zone, const std::string& nomTableau, const std::string& litteral) {
  const TobjetTableau* t = TableauNomme(zone, nomTableau);
  if (!t) return;
  const int nbLignes = t->nbLignes, nbColonnes = t->nbColonnes;
  Tdecoupe decoupe{litteral, '\\'};
  for (int i = 1; i <= nbLignes; ++i)
    for (int j = 1; j <= nbColonnes; ++j)
      EcrireCellule(zone, nomTableau, i, j, decoupe.Suivante(i == nbLignes && j == nbColonnes), clNoir);
}

// ---------------------------------------------------------------- figures composées

namespace {

// Gris des lignes de construction.
constexpr TCouleur couleurLignesConstruction = clArgent;

// Base du nom des nœuds du réseau en cours (NomNoeud).
std::string baseReseau;

// Cache l'objet que le créateur vient d'ajouter (rien quand la zone pleine l'a
// refusé) : directement, et non par son nom, qu'un objet plus ancien peut porter.
template <class Createur>
void Cache(Tzone* zone, Createur creer) {
  const int avant = zone->nbObjets;
  creer();
  if (zone->nbObjets > avant)
    if (Tobjet* o = Objet(zone, zone->nbObjets)) o->visible = false;
}

// L'objet que le créateur vient d'ajouter ; nullptr s'il a été refusé.
template <class Createur>
Tobjet* Cree(Tzone* zone, Createur creer) {
  const int avant = zone->nbObjets;
  creer();
  return zone->nbObjets > avant ? Objet(zone, zone->nbObjets) : nullptr;
}

// Point fixe caché, sans étiquette.
void PointCache(Tzone* zone, const std::string& nom, double x, double y) {
  Cache(zone, [&] { AjouterPointSansEtiquette(zone, nom, clNoir, x, y); });
}

// Point caché du rayon [sommet vers) à la distance longueur des points de référence.
void ReportCache(Tzone* zone, const std::string& nom, const std::string& sommet, const std::string& vers,
                 const std::string& origine, const std::string& bout) {
  Cache(zone, [&] { ReporterLongueur(zone, nom, sommet, vers, origine, bout, 0, 0, clNoir); });
}

void RotationCachee(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& point,
                    double angle) {
  Cache(zone, [&] { AjouterRotation(zone, nom, centre, point, angle, 0, 0, clNoir); });
}

void SymetriqueCache(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& point) {
  Cache(zone, [&] { AjouterSymetriqueCentral(zone, nom, centre, point, 0, 0, clNoir); });
}

// Polygone dont on fixe ensuite le remplissage.
void PolygoneRempli(Tzone* zone, const std::string& nom, const std::string& sommets, TCouleur couleur,
                    int remplissage) {
  if (Tobjet* o = Cree(zone, [&] { AjouterPolygone(zone, nom, sommets, couleur); })) o->remplissage = remplissage;
}

}  // namespace

void AjouterAngleDroit(Tzone* zone, const std::string& nom, const std::string& sommet, const std::string& a,
                       const std::string& b, double cote, TCouleur couleur, int rempli) {
  if (!zone) return;
  const std::string n = nom + "_";
  PointCache(zone, n + "0", 0, 0);
  PointCache(zone, n + "1", cote, 0);
  ReportCache(zone, n + "2", sommet, a, n + "0", n + "1");
  ReportCache(zone, n + "3", sommet, b, n + "0", n + "1");
  Cache(zone, [&] { AjouterQuatriemeSommet(zone, n + "4", sommet, n + "3", n + "2", 0, 0, clNoir); });
  PolygoneRempli(zone, nom, sommet + " " + n + "2 " + n + "4 " + n + "3", couleur,
                 rempli == 1 ? remplissagePlein : 0);
}

void AjouterRectangle(Tzone* zone, const std::string& nom, TCouleur couleur, double x1, double y1, double x2,
                      double y2, int remplissage) {
  if (!zone) return;
  const std::string n = nom + "_";
  PointCache(zone, n + "1", x1, y2);
  PointCache(zone, n + "2", x2, y2);
  PointCache(zone, n + "3", x2, y1);
  PointCache(zone, n + "4", x1, y1);
  PolygoneRempli(zone, nom, n + "1 " + n + "2 " + n + "3 " + n + "4", couleur, remplissage);
}

std::string NomNoeud(int i, int j) { return baseReseau + "_" + ReelEnTexte(i) + "_" + ReelEnTexte(j); }

void AjouterReseau(Tzone* zone, const std::string& nom, const std::string& o, const std::string& a,
                   const std::string& b, int n, int m, TCouleur couleur) {
  if (!zone) return;
  baseReseau = nom;
  // Au-delà de la capacité d'une zone, les nœuds ne tiendraient de toute façon pas.
  n = std::min(n, nbMaxObjets);
  m = std::min(m, nbMaxObjets);
  auto noeud = [&](int i, int j) {
    Cache(zone, [&] { AjouterPointRepere(zone, NomNoeud(i, j), o, a, b, i, j, 0, 0, clNoir); });
  };
  for (int i = 0; i <= n; ++i) noeud(i, 0);
  for (int j = 1; j <= m; ++j) noeud(0, j);
  for (int i = 1; i <= n; ++i) noeud(i, m);
  for (int j = 1; j <= m - 1; ++j) noeud(n, j);
  for (int i = 0; i <= n; ++i) AjouterSegment(zone, NomNoeud(i, 0), NomNoeud(i, m), couleur);
  for (int j = 0; j <= m; ++j) AjouterSegment(zone, NomNoeud(0, j), NomNoeud(n, j), couleur);
}

void AjouterArcAutour(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& point,
                      double angle) {
  if (!zone) return;
  RotationCachee(zone, nom + "_1", centre, point, -angle / 2);
  RotationCachee(zone, nom + "_2", centre, point, angle / 2);
  AjouterArc(zone, nom, centre, nom + "_1", nom + "_2", couleurLignesConstruction, styleTraitPlein, 1);
}

void AjouterPiedPerpendiculaire(Tzone* zone, const std::string& nom, const std::string& droite,
                                const std::string& point, double dx, double dy, TCouleur couleur) {
  if (!zone) return;
  Cache(zone, [&] { AjouterSymetriqueAxial(zone, nom + "_1", droite, point, 0, 0, clNoir); });
  AjouterMilieu(zone, nom, point, nom + "_1", dx, dy, couleur);
}

void AjouterCodageSegment(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b,
                          double taille, TCouleur couleur, int type) {
  if (!zone) return;
  const std::string n = nom + "_";
  PointCache(zone, n + "0", 0, 0);
  PointCache(zone, n + "1", taille, 0);
  Cache(zone, [&] { AjouterMilieu(zone, n + "2", a, b, 0, 0, clNoir); });
  ReportCache(zone, n + "3", n + "2", b, n + "0", n + "1");
  // Les bouts des traits : N_3 tourné autour du milieu N_2, et leurs symétriques.
  switch (type) {
    case codageSegmentSimple:
      RotationCachee(zone, n + "4", n + "2", n + "3", 80);
      SymetriqueCache(zone, n + "5", n + "2", n + "4");
      AjouterSegment(zone, n + "4", n + "5", couleur);
      break;
    case codageSegmentDouble:
      RotationCachee(zone, n + "4", n + "2", n + "3", 80);
      RotationCachee(zone, n + "6", n + "2", n + "3", 100);
      SymetriqueCache(zone, n + "5", n + "2", n + "4");
      SymetriqueCache(zone, n + "7", n + "2", n + "6");
      AjouterSegment(zone, n + "4", n + "7", couleur);
      AjouterSegment(zone, n + "5", n + "6", couleur);
      break;
    case codageSegmentCroix:
      RotationCachee(zone, n + "4", n + "2", n + "3", 65);
      RotationCachee(zone, n + "6", n + "2", n + "3", 115);
      SymetriqueCache(zone, n + "5", n + "2", n + "4");
      SymetriqueCache(zone, n + "7", n + "2", n + "6");
      AjouterSegment(zone, n + "4", n + "5", couleur);
      AjouterSegment(zone, n + "7", n + "6", couleur);
      break;
    default: break;
  }
}

void AjouterCodageAngle(Tzone* zone, const std::string& nom, const std::string& sommet, const std::string& a,
                        const std::string& b, double rayon, TCouleur couleur, int mode) {
  if (!zone) return;
  const std::string n = nom + "_";
  PointCache(zone, n + "0", 0, 0);
  PointCache(zone, n + "1", rayon, 0);
  ReportCache(zone, n + "2", sommet, a, n + "0", n + "1");
  ReportCache(zone, n + "3", sommet, b, n + "0", n + "1");
  Tobjet* arc = Cree(zone, [&] { AjouterArc(zone, nom, sommet, n + "2", n + "3", couleur, styleTraitPlein, 1); });
  if (arc && mode == codageAngleSecteur) arc->remplissage = remplissagePlein;
  if (mode == codageAngleDoubleArc) {
    PointCache(zone, n + "12", 1.3 * rayon, 0);
    ReportCache(zone, n + "22", sommet, a, n + "0", n + "12");
    ReportCache(zone, n + "32", sommet, b, n + "0", n + "12");
    AjouterArc(zone, n + "42", sommet, n + "22", n + "32", couleur, styleTraitPlein, 1);
  }
}

void AjouterPointEspace(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y, double z,
                        double dx, double dy) {
  if (!zone) return;
  AjouterPetitPoint(zone, nom, couleur, y - x * zone->fuiteX, z - x * zone->fuiteY, dx, dy);
}

void AjouterGrillePoints(Tzone* zone) {
  if (!zone) return;
  // Décalage de l'étiquette de chaque point, "A" à "Y" ligne après ligne.
  static constexpr double decalages[25][2] = {
      {-0.5, -1.2}, {-0.5, -1.2}, {-0.5, -1.2}, {-0.5, -1.2}, {-0.5, -1.2},  // A à E
      {-1.5, -0.5}, {-1.5, -1.2}, {-1.6, -1.2}, {0.3, -1.2},  {0.3, -0.5},   // F à J
      {-1.5, -0.5}, {-1.5, -1.2}, {-1.7, -1.2}, {0.3, -1.2},  {0.3, -0.5},   // K à O
      {-1.5, -0.5}, {-1.5, 0},    {-1.6, 0},    {0.3, 0},     {0.3, -0.5},   // P à T
      {-0.5, 0.1},  {-0.5, 0.1},  {-0.5, 0.1},  {-0.5, 0.1},  {-0.5, 0.1},   // U à Y
  };
  for (int k = 0; k < 25; ++k) {
    const std::string nom(1, char('A' + k));
    const double x = -4 + 2 * (k % 5), y = 4 - 2 * (k / 5);
    AjouterPetitPoint(zone, nom, clNoir, x, y, decalages[k][0], decalages[k][1]);
  }
  AjouterReseau(zone, "q1", "A", "B", "F", 4, 4, couleurLignesConstruction);
}

void AjouterDemiPlan(Tzone* zone, const std::string& nom, int type, double p, TCouleur couleur) {
  if (!zone || type < demiPlanBas || type > demiPlanHaut) return;
  static constexpr double loin = 15;
  const struct {
    double x, y;
  } coins[4][4] = {
      {{-loin, p}, {loin, p}, {loin, -loin}, {-loin, -loin}},  // en bas
      {{p, loin}, {p, -loin}, {loin, -loin}, {loin, loin}},    // à droite
      {{p, loin}, {p, -loin}, {-loin, -loin}, {-loin, loin}},  // à gauche
      {{-loin, p}, {loin, p}, {loin, loin}, {-loin, loin}},    // en haut
  };
  std::string sommets;
  for (int k = 0; k < 4; ++k) {
    const std::string coin = nom + char('1' + k);
    AjouterPoint(zone, coin, clNoir, coins[type - 1][k].x, coins[type - 1][k].y, 0, 0);
    sommets += (k ? " " : "") + coin;
  }
  PolygoneRempli(zone, nom, sommets, couleur, remplissagePlein);
}
