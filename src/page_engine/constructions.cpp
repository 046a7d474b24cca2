// Constructions composées : tableaux et figures de plusieurs objets.
#include "constructions.h"

#include <algorithm>
#include <utility>

#include "outils.h"
#include "zone.h"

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
                 ReelEnTexte(hauteurLigne), 0, false);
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
      EcrireCellule(zone, nomTableau, i, j, decoupe.Suivante(i == nbLignes && j == nbColonnes), 0);
}
