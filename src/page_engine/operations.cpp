// Addition, soustraction et multiplication posées, et l'arithmétique des
// textes de chiffres qu'elles partagent avec la division.
#include "page_engine/operations.h"

#include <algorithm>
#include <vector>

#include "page_engine/balisage.h"
#include "page_engine/textes.h"
#include "page_engine/primitives.h"

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

bool ChiffresSeuls(const std::string& s) { return !s.empty() && std::all_of(s.begin(), s.end(), EstChiffre); }

// Le chiffre de la colonne c (1 les unités) ; 0 au-delà du nombre.
int ChiffreColonne(const std::string& s, int c) {
  const int n = int(s.size());
  return c >= 1 && c <= n ? s[std::size_t(n - c)] - '0' : 0;
}

// Une opération en colonnes : colonnes comptées de la droite (1 les unités),
// rangées du bas ; le caractère de la colonne c et de la rangée r a son coin
// haut gauche en (droite - c x largeur, bas - r x hauteur). Les colonnes et
// rangées peuvent être fractionnaires (virgules, marques d'emprunt).
struct Tgrille {
  Tcanevas& canevas;
  double droite, bas, largeurColonne, hauteurRangee;

  void Caractere(char c, TCouleur couleur, double rangee, double colonne) const {
    EcrireTexteFixe(canevas, std::string(1, c), couleur, droite - colonne * largeurColonne,
                    bas - rangee * hauteurRangee);
  }
  // Aligné à droite : le dernier caractère dans la colonne donnée.
  void Nombre(const std::string& s, TCouleur couleur, double rangee, double colonne) const {
    const int n = int(s.size());
    for (int i = 1; i <= n; ++i) Caractere(s[std::size_t(i - 1)], couleur, rangee, colonne + n - i);
  }
  // Le trait le long du bas de la rangée, sur nbColonnes colonnes.
  void Trait(double rangee, int nbColonnes) const {
    const double y = bas - (rangee - 1) * hauteurRangee;
    TracerSegment(canevas, clNoir, styleTraitPlein, droite, y, droite - nbColonnes * largeurColonne, y, 1);
  }
};

// La grille de nbColonnes x nbRangees dont le coin haut gauche est (x, y), ses
// cellules étant celles du Courier New 11 agrandies des facteurs donnés.
Tgrille Grille(Tcanevas& canevas, double facteurLargeur, double facteurHauteur, double x, double y, int nbColonnes,
               int nbRangees) {
  canevas.police.DefinirTaille(11);
  const double largeur = facteurLargeur * LargeurCaractere(canevas);
  const double hauteur = facteurHauteur * HauteurLigne(canevas);
  return {canevas, x + nbColonnes * largeur, y + nbRangees * hauteur, largeur, hauteur};
}

std::vector<std::string> Couper(const std::string& texte, char separateur) {
  std::vector<std::string> morceaux(1);
  for (char c : texte) {
    if (c == separateur)
      morceaux.emplace_back();
    else
      morceaux.back() += c;
  }
  return morceaux;
}

// Les termes en entiers de la plus petite unité décimale commune, lue dans
// leurs textes (12,5 et 3,25 : 1250 et 325, decimales = 2). Un terme qui n'est
// pas un nombre décimal positif compte pour 0.
std::vector<std::string> TermesEntiers(const std::vector<std::string>& textes, int& decimales) {
  std::vector<std::string> chiffres;
  std::vector<int> siennes;
  decimales = 0;
  for (const std::string& t : textes) {
    std::string s = t;
    int position = 0, seuls = 0;
    DecouperDecimal(s, position, seuls);
    if (seuls != 2) {
      s = "0";
      position = 0;
    }
    const int d = position == 0 ? 0 : int(s.size()) - position + 1;
    chiffres.push_back(s);
    siennes.push_back(d);
    decimales = std::max(decimales, d);
  }
  for (std::size_t k = 0; k < chiffres.size(); ++k) {
    chiffres[k].append(std::size_t(decimales - siennes[k]), '0');
    OterZerosTete(chiffres[k]);
  }
  return chiffres;
}

// Un entier de l'unité 10^-decimales tel qu'il s'écrit devant sa virgule :
// sans zéro des unités, mais avec tous ses chiffres décimaux (5 centièmes : "05").
std::string ChiffresAffiches(std::string entier, int decimales) {
  CompleterZeros(decimales, entier);
  return entier;
}

}  // namespace

// ---------------------------------------------------------------------------
// Arithmétique des textes de chiffres

bool ComparerNombresTexte(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return a <= b;
}

void CompleterZeros(int n, std::string& s) {
  if (n > int(s.size())) s.insert(0, std::size_t(n) - s.size(), '0');
}

void OterZerosTete(std::string& s) {
  const std::size_t premier = s.find_first_not_of('0');
  if (premier == std::string::npos)
    s = "0";
  else
    s.erase(0, premier);
}

std::string SoustraireTexte(const std::string& a, const std::string& b) {
  std::string x = a, y = b;
  OterZerosTete(x);
  OterZerosTete(y);
  if (!ComparerNombresTexte(y, x)) return "0";
  CompleterZeros(int(x.size()), y);
  std::string r(x.size(), '0');
  int emprunt = 0;
  for (std::size_t i = x.size(); i-- > 0;) {
    int chiffre = x[i] - '0';
    const int retire = y[i] - '0' + emprunt;
    emprunt = chiffre < retire ? 1 : 0;
    chiffre += 10 * emprunt;
    r[i] = char('0' + chiffre - retire);
  }
  OterZerosTete(r);
  return r;
}

std::string MultiplierTexte(int chiffre, const std::string& s) {
  std::string r(s.size(), '0');
  int retenue = 0;
  for (std::size_t i = s.size(); i-- > 0;) {
    const int p = (s[i] - '0') * chiffre + retenue;
    r[i] = char('0' + p % 10);
    retenue = p / 10;
  }
  if (retenue > 0) r.insert(r.begin(), char('0' + retenue));
  return r;
}

std::string AdditionnerTexte(const std::string& a, const std::string& b) {
  const int n = int(std::max(a.size(), b.size()));
  std::string r(std::size_t(n), '0');
  int retenue = 0;
  for (int c = 1; c <= n; ++c) {
    const int somme = ChiffreColonne(a, c) + ChiffreColonne(b, c) + retenue;
    r[std::size_t(n - c)] = char('0' + somme % 10);
    retenue = somme / 10;
  }
  if (retenue > 0) r.insert(r.begin(), char('0' + retenue));
  OterZerosTete(r);
  return r;
}

void DecouperDecimal(std::string& texte, int& position, int& chiffresSeuls) {
  NormaliserDecimal(texte);
  const std::size_t virgule = texte.find(',');
  position = 0;
  if (virgule != std::string::npos) {
    position = int(virgule) + 1;
    texte.erase(virgule, 1);
  }
  chiffresSeuls = ChiffresSeuls(texte) ? 2 : 1;
}

// ---------------------------------------------------------------------------
// Opérations en colonnes

void DessinerAddition(Tcanevas& canevas, const std::string& texte, double x, double y) {
  int j = 0;
  std::vector<std::string> termes = TermesEntiers(Couper(SansEspaces(texte), '+'), j);
  std::string somme = "0";
  for (const std::string& t : termes) somme = AdditionnerTexte(somme, t);
  int largeurTermes = 0;
  for (std::string& t : termes) {
    t = ChiffresAffiches(t, j);
    largeurTermes = std::max(largeurTermes, int(t.size()));
  }
  somme = ChiffresAffiches(somme, j);

  const int t = int(termes.size());
  const int colonnes = int(somme.size()) + 1;  // la dernière, à x, pour le signe
  const Tgrille g = Grille(canevas, 2.5, 1.15, x, y, colonnes, t + 2);
  const int rangeeRetenues = t + 2;
  for (int k = 1; k <= t; ++k) g.Nombre(termes[std::size_t(k - 1)], clNoir, t + 2 - k, 1);
  for (int k = 2; k <= t; ++k) g.Caractere('+', clNoir, t + 2 - k, colonnes);
  g.Nombre(somme, clNoir, 1, 1);
  g.Trait(2, colonnes);
  if (j > 0)
    for (int r = 1; r <= t + 1; ++r) g.Caractere(',', clNoir, r, j + 0.5);

  // Retenues : au-dessus de chaque colonne qui porte un chiffre d'un terme (la
  // plus à gauche comprise), et au-delà jusqu'à l'avant-dernière colonne de la
  // somme ; jamais au-dessus de la première colonne de la somme quand aucun
  // terme n'y a de chiffre.
  const int derniere = std::max(colonnes - 2, largeurTermes);
  int retenue = 0;
  for (int c = 1; c <= derniere; ++c) {
    if (retenue > 0) g.Caractere(std::to_string(retenue)[0], clRouge, rangeeRetenues, c);
    for (const std::string& terme : termes) retenue += ChiffreColonne(terme, c);
    retenue /= 10;
  }
}

void DessinerSoustraction(Tcanevas& canevas, const std::string& texte, double x, double y) {
  const std::string s = SansEspaces(texte);
  const std::size_t moins = s.find('-');
  if (moins == std::string::npos) return;
  int j = 0;
  const std::vector<std::string> termes = TermesEntiers({s.substr(0, moins), s.substr(moins + 1)}, j);
  // Le premier terme plus petit que le second ne se pose pas.
  if (!ComparerNombresTexte(termes[1], termes[0])) return;
  const std::string difference = ChiffresAffiches(SoustraireTexte(termes[0], termes[1]), j);
  const std::string a = ChiffresAffiches(termes[0], j), b = ChiffresAffiches(termes[1], j);

  const int colonnes = int(a.size()) + 1;
  const Tgrille g = Grille(canevas, 2.5, 1.15, x, y, colonnes, 4);
  g.Nombre(a, clNoir, 3, 1);
  g.Nombre(b, clNoir, 2, 1);
  g.Caractere('-', clNoir, 2, colonnes);
  g.Nombre(difference, clNoir, 0, 1);
  g.Trait(1, colonnes);
  if (j > 0) {
    g.Caractere(',', clNoir, 3, j + 0.5);
    g.Caractere(',', clNoir, 2, j + 0.5);
    g.Caractere(',', clNoir, 0, j + 0.6);
  }
  // Méthode par compensation : dix de plus au chiffre du haut, un de plus au
  // chiffre du bas de la colonne suivante.
  int emprunt = 0;
  for (int c = 1; c <= colonnes - 2; ++c) {
    emprunt = ChiffreColonne(a, c) < ChiffreColonne(b, c) + emprunt ? 1 : 0;
    if (emprunt) {
      g.Caractere('1', clRouge, 3, c + 0.35);
      g.Caractere('1', clRouge, 1, c + 1);
    }
  }
}

void DessinerMultiplication(Tcanevas& canevas, const std::string& premier, const std::string& second, double x,
                            double y) {
  // Les facteurs en entiers, sans virgule ni zéros de tête ou de fin.
  auto entier = [](const std::string& texte) {
    std::string s = SansEspaces(texte);
    OterCaracteres(s, JeuCaracteres(",."));
    while (s.size() > 1 && s.front() == '0') s.erase(0, 1);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    return s;
  };
  std::string haut = entier(premier), bas = entier(second);
  if (!ChiffresSeuls(haut) || !ChiffresSeuls(bas)) return;
  if (haut.size() < bas.size()) std::swap(haut, bas);
  if (haut.size() < 2 || bas == "0" || bas == "1") return;

  // Un produit partiel par chiffre non nul du bas, des unités vers la gauche.
  struct Tpartiel {
    std::string chiffres;
    int colonne;
  };
  std::vector<Tpartiel> partiels;
  std::string produit = "0";
  for (int c = 1; c <= int(bas.size()); ++c) {
    const int chiffre = ChiffreColonne(bas, c);
    if (chiffre == 0) continue;
    std::string p = MultiplierTexte(chiffre, haut);
    OterZerosTete(p);
    produit = AdditionnerTexte(produit, p + std::string(std::size_t(c - 1), '0'));
    partiels.push_back({p, c});
  }
  // Rangées : les deux facteurs, un produit partiel par chiffre non nul quand
  // le bas en a plusieurs, le produit.
  const int n = bas.size() == 1 ? 3 : int(bas.size()) + 3 - int(std::count(bas.begin(), bas.end(), '0'));
  const int colonnes = int(produit.size());
  const Tgrille g = Grille(canevas, 1.5, 1.3, x, y, colonnes, n);
  g.Nombre(haut, clNoir, n, 1);
  g.Nombre(bas, clNoir, n - 1, 1);
  g.Caractere('*', clNoir, n - 1, int(haut.size()) + 1);
  g.Trait(n - 1, colonnes);
  g.Nombre(produit, clBleu, 1, 1);
  if (n > 3) {
    int rangee = n - 2;
    for (const Tpartiel& p : partiels) g.Nombre(p.chiffres, clNoir, rangee--, p.colonne);
    g.Trait(2, colonnes);
  }
}
