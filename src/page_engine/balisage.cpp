// Texte balisé : la ligne, ses balises, l'écrivain à pas fixe, les systèmes.
#include "page_engine/balisage.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <string>
#include <string_view>

#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/textes.h"

TetatPlume etatPlume;

namespace {

constexpr std::size_t fin = std::string::npos;

// Un pixel reste dans cet intervalle : les sommes de largeurs et de décalages
// ne débordent jamais un entier.
constexpr int limitePixel = 100000000;

int Pixel(double v) { return ArrondiEntier(std::clamp(v, -double(limitePixel), double(limitePixel))); }

int Decaler(int v, long long d) { return int(std::clamp<long long>(v + d, -limitePixel, limitePixel)); }

// Tailles de police admises : au-delà, une suite de « $> » tapée par un élève
// ferait dessiner des caractères démesurés.
constexpr int tailleMin = 1;
constexpr int tailleMax = 200;

void PoserTaille(Tcanevas& canevas, long long taille) {
  canevas.police.DefinirTaille(int(std::clamp<long long>(taille, tailleMin, tailleMax)));
}

// Hauteur de la cellule de caractère de la police en cours.
int HauteurCaractere(const Tcanevas& canevas) { return std::abs(canevas.police.hauteur); }

unsigned StyleDuCode(int codeStyle) {
  switch (codeStyle) {
    case 12: return fsItalique;
    case 13: return fsGras;
    case 14: return fsGras | fsItalique;
    default: return 0;
  }
}

// Couleur d'une balise de couleur ; faux pour une autre lettre. « $P » est rose
// dans la ligne balisée, pourpre dans l'écrivain à pas fixe.
bool CouleurDeBalise(char balise, bool pasFixe, TCouleur& couleur) {
  switch (balise) {
    case 'n': couleur = CouleurRVB(0, 0, 0); return true;
    case 'b': couleur = CouleurRVB(255, 255, 255); return true;
    case 'r': couleur = CouleurRVB(255, 0, 0); return true;
    case 'R': couleur = CouleurRVB(128, 0, 0); return true;
    case 'v': couleur = CouleurRVB(0, 255, 0); return true;
    case 'V': couleur = CouleurRVB(0, 128, 0); return true;
    case 'k': couleur = CouleurRVB(0, 0, 255); return true;
    case 'K': couleur = CouleurRVB(0, 0, 128); return true;
    case 'c': couleur = CouleurRVB(0, 255, 255); return true;
    case 'C': couleur = CouleurRVB(0, 128, 128); return true;
    case 'p': couleur = CouleurRVB(255, 0, 255); return true;
    case 'P': couleur = pasFixe ? CouleurRVB(128, 0, 128) : CouleurRVB(247, 32, 150); return true;
    case 'q': couleur = CouleurRVB(192, 192, 192); return true;
    case 'Q': couleur = CouleurRVB(128, 128, 128); return true;
    case 'y': couleur = CouleurRVB(255, 255, 128); return true;
    case 'Y': couleur = CouleurRVB(128, 128, 0); return true;
    default: return false;
  }
}

// Styles des balises communes aux deux écrivains ; faux pour une autre lettre.
bool StyleDeBalise(char balise, unsigned& style) {
  switch (balise) {
    case 'g': style = fsGras; return true;
    case 'i': style = fsItalique; return true;
    case 'J': style = fsGras | fsItalique; return true;
    case 'S': style = fsSouligne; return true;
    case 'G': style = fsGras | fsSouligne; return true;
    case 'I': style = fsItalique | fsSouligne; return true;
    default: return false;
  }
}

bool Contient(const std::string& s, std::string_view motif) { return s.find(motif) != fin; }

std::string Symbole(unsigned char code) { return std::string("$~") + char(code); }

struct Tsubstitution {
  std::string motif, remplacement;
};

void Substituer(std::string& s) {
  static const Tsubstitution substitutions[] = {
      {"$:", Symbole(0xB8)},
      {">=", " " + Symbole(0xB3) + " "},
      {"<=", " " + Symbole(0xA3) + " "},
      {"$*", Symbole(0xB4)},
      {"$x", "$M2" + Symbole(0xB4) + "$D2"},
      {"perp()", Symbole(0x5E)},
      {"<>", " " + Symbole(0xB9) + " "},
      {"$=", " " + Symbole(0xBB) + " "},
      {"\xB2", "$02$1"},
      // Après ">=" et "<=" : la seule façon de montrer ces deux caractères.
      {"Supégal", ">="},
      {"Infégal", "<="},
      {"napp()", Symbole(0xCF)},  // avant "app()", qui en est la fin
      {"app()", Symbole(0xCE)},
  };
  // Une substitution n'est tentée que si chaque caractère de son motif est dans
  // le texte : un texte sans aucun de « $ < > ( ² é » n'en tente aucune (chaque
  // motif porte l'un d'eux), et la plupart des parties imbriquées (« 3 »,
  // « 4 ») n'en ont pas. Un remplacement fait revoir les caractères présents.
  std::bitset<256> presents;
  auto relever = [&] {
    presents.reset();
    for (unsigned char c : s) presents.set(c);
  };
  relever();
  for (const Tsubstitution& r : substitutions) {
    bool possible = true;
    for (unsigned char c : r.motif) possible = possible && presents.test(c);
    if (!possible || !Contient(s, r.motif)) continue;
    Remplacer(s, r.motif, r.remplacement);
    relever();
  }
}

// Les textes écrivent "-" pour le signe moins et "$-" pour le trait d'union :
// les quatre remplacements par des marques échangent les deux. Sans "moin"
// dans le texte, aucune marque ne s'y confond : un seul passage fait de même.
void EchangerMoins(std::string& s) {
  if (Contient(s, "moin")) {
    static const Tsubstitution echanges[] = {
        {"$-", "moinOrdi"}, {"-", "moinSous"}, {"moinOrdi", "-"}, {"moinSous", "$-"}};
    for (const Tsubstitution& r : echanges) Remplacer(s, r.motif, r.remplacement);
    return;
  }
  if (s.find('-') == fin) return;
  std::string r;
  r.reserve(s.size() + 8);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '-') {
      r += '-';
      ++i;
    } else if (s[i] == '-') {
      r += "$-";
    } else {
      r += s[i];
    }
  }
  s = std::move(r);
}

// Le texte qui commence en i, jusqu'au marqueur (exclu) ou jusqu'à la fin ;
// i passe au marqueur, ou après lui si on le consomme. Jamais au-delà de la fin.
std::string Jusqua(const std::string& s, std::size_t& i, const std::string& marqueur, bool consommer) {
  const std::size_t p = s.find(marqueur, i);
  if (p == fin) {
    std::string r = s.substr(i);
    i = s.size();
    return r;
  }
  std::string r = s.substr(i, p - i);
  i = consommer ? p + marqueur.size() : p;
  return r;
}


// Les parties imbriquées d'un texte tapé pourraient s'emboîter sans fin
// (« $0$0$0… ») : au-delà de cette profondeur, une partie n'est plus dessinée.
constexpr int profondeurMax = 16;

struct Tprofondeur {
  Tprofondeur() { ++etatPlume.profondeur; }
  ~Tprofondeur() { --etatPlume.profondeur; }
  Tprofondeur(const Tprofondeur&) = delete;
  Tprofondeur& operator=(const Tprofondeur&) = delete;
};

// Pose les drapeaux d'une partie imbriquée et les remet comme ils étaient à la
// sortie, quelle qu'elle soit.
class Timbrication {
 public:
  explicit Timbrication(bool fraction)
      : fraction_(etatPlume.partieFraction), imbriquee_(etatPlume.partieImbriquee) {
    etatPlume.partieImbriquee = true;
    if (fraction) etatPlume.partieFraction = true;
  }
  ~Timbrication() {
    etatPlume.partieFraction = fraction_;
    etatPlume.partieImbriquee = imbriquee_;
  }
  Timbrication(const Timbrication&) = delete;
  Timbrication& operator=(const Timbrication&) = delete;

 private:
  bool fraction_, imbriquee_;
};

void Trait(Tcanevas& canevas, int x1, int y1, int x2, int y2) { TracerTraitPolice(canevas, x1, y1, x2, y2); }

}  // namespace

void EcrireTexteSimple(Tcanevas& canevas, int x, int y, const std::string& texte) {
  // Dans une fraction, les croix descendent d'un pixel.
  const int yCroix = etatPlume.partieFraction ? y + 1 : y;
  std::size_t i = 0;
  std::size_t p = texte.find('*');
  if (p == fin) {
    canevas.EcrireTexte(x, y, texte);
    return;
  }
  const int espace = canevas.LargeurTexte(" ");
  const int deuxEspaces = canevas.LargeurTexte("  ");
  for (; p != fin; p = texte.find('*', i)) {
    const std::string avant = texte.substr(i, p - i);
    canevas.EcrireTexte(x, y, avant);
    x = Decaler(x, canevas.LargeurTexte(avant));
    x = Decaler(x, espace);
    Trait(canevas, x - 1, yCroix + 7, x + 5, yCroix + 13);
    Trait(canevas, x - 1, yCroix + 12, x + 5, yCroix + 6);
    x = Decaler(x, deuxEspaces);
    i = p + 1;
  }
  canevas.EcrireTexte(x, y, texte.substr(i));
}

int LargeurTexteSimple(Tcanevas& canevas, const std::string& texte) {
  if (texte.find('*') == fin) return canevas.LargeurTexte(texte);
  std::string s;
  s.reserve(texte.size());
  for (char c : texte) {
    if (c == '*') s += "   ";
    else s += c;
  }
  return canevas.LargeurTexte(s);
}

namespace {

// Une ligne en cours de dessin : le texte, ce qui reste à lire, la position de
// la plume, la taille et la couleur courantes, et le code de style de l'appel
// (que reprennent les parties imbriquées).
struct Tligne {
  Tcanevas& canevas;
  std::string s;
  std::size_t i = 0;  // début de ce qui reste à dessiner
  int px = 0, py = 0;
  long long taille = 0;
  TCouleur couleur = clNoir;
  int codeStyle = 0;

  std::size_t Taille() const { return s.size(); }
  // La suite du texte jusqu'au marqueur (voir Jusqua).
  std::string Lire(const std::string& marqueur, bool consommer) { return Jusqua(s, i, marqueur, consommer); }
  // Une partie imbriquée, à partir de x, à la taille et dans la couleur
  // courantes ; rend l'abscisse de sa fin.
  int Partie(const std::string& texte, int x, double y) {
    Timbrication imbrication(false);
    double xFin = x;
    EcrireLigne(canevas, texte, xFin, y, couleur, codeStyle, int(taille));
    return Pixel(xFin);
  }
  void Avancer(long long d) { px = Decaler(px, d); }
};

// Le texte sans balises de i jusqu'à la position donnée.
void EcrireJusqua(Tligne& l, std::size_t position) {
  if (position <= l.i) return;
  const std::string avant = l.s.substr(l.i, position - l.i);
  EcrireTexteSimple(l.canevas, l.px, l.py, avant);
  l.Avancer(LargeurTexteSimple(l.canevas, avant));
}

// « $( » et « $) » : une grande parenthèse, dix points plus grande.
void Parenthese(Tligne& l, char balise) {
  Tcanevas& c = l.canevas;
  const int hauteur = c.police.hauteur;
  PoserTaille(c, c.police.Taille() + 10LL);
  const std::string parenthese(1, balise);
  c.EcrireTexte(l.px, l.py - 8, parenthese);
  const int largeur = c.LargeurTexte(parenthese);
  c.police.hauteur = hauteur;
  l.Avancer(largeur);
}

// « $- » : le trait du signe moins.
void Moins(Tligne& l) {
  const int yTrait = l.py + HauteurCaractere(l.canevas) / 2 + 1;
  Trait(l.canevas, l.px, yTrait, l.px + 6, yTrait);
  const char suivant = l.i < l.Taille() ? l.s[l.i] : '\0';
  l.Avancer((suivant == ' ' || suivant == '1' || suivant == '8') ? 8 : 9);
}

// « $0 » : l'exposant, jusqu'au « $1 » qui reste et ne fait rien.
void Exposant(Tligne& l) {
  const std::string exposant = l.Lire("$1", false);
  const int c = HauteurCaractere(l.canevas);
  l.px = Decaler(l.Partie("$<$<" + exposant + "$>$>", l.px + 2, l.py - c / 2 + 2), -2);
}

// « $2 » : l'indice, sans balises ni croix, jusqu'au « $1 ».
void Indice(Tligne& l) {
  Tcanevas& c = l.canevas;
  const std::string indice = l.Lire("$1", false);
  const int hauteur = c.police.hauteur;
  PoserTaille(c, c.police.Taille() - 2LL);
  c.EcrireTexte(l.px, l.py + HauteurCaractere(c) / 2, indice);
  const int largeur = c.LargeurTexte(indice);
  c.police.hauteur = hauteur;
  l.Avancer(largeur);
}

// « $3 » : le chapeau d'un angle, jusqu'au « $ » suivant.
void ChapeauAngle(Tligne& l) {
  Tcanevas& c = l.canevas;
  const std::string angle = l.Lire("$", false);
  c.EcrireTexte(l.px, l.py, angle);
  const int largeur = c.LargeurTexte(angle);
  Trait(c, l.px, l.py + 2, l.px + largeur / 2, l.py - 3);
  Trait(c, l.px + largeur, l.py + 2, l.px + largeur / 2, l.py - 3);
  l.Avancer(largeur);
}

// « $4 » : la racine carrée, jusqu'au « $4 » qui la ferme.
void Racine(Tligne& l) {
  const std::string radicande = l.Lire("$4", true);
  const int px = l.px, py = l.py;
  int haut = py;
  const int bas = Contient(radicande, "$F") ? py + 25 : py + 16;
  if (Contient(radicande, "$F")) haut = py - 8;
  else if (Contient(radicande, "$0")) haut = py - 5;
  Trait(l.canevas, px, py + 8, px + 4, bas);
  Trait(l.canevas, px + 8, haut, px + 4, bas);
  const int xFin = l.Partie(radicande, px + 10, py);
  Trait(l.canevas, px + 8, haut, xFin, haut);
  l.px = xFin;
}

// « $5 » : la flèche d'un vecteur, jusqu'au « $ » suivant.
void Vecteur(Tligne& l) {
  Tcanevas& c = l.canevas;
  const std::string vecteur = l.Lire("$", false);
  c.EcrireTexte(l.px, l.py, vecteur);
  const int largeur = c.LargeurTexte(vecteur);
  Trait(c, l.px, l.py - 1, l.px + largeur, l.py - 1);
  Trait(c, l.px + largeur, l.py - 1, l.px + largeur - 5, l.py - 3);
  Trait(c, l.px + largeur, l.py - 1, l.px + largeur - 5, l.py + 1);
  l.Avancer(largeur);
}

// « $D » et « $M » : un décalage vertical jusqu'à la fin de la ligne.
void Decalage(Tligne& l, char balise) {
  if (l.i >= l.Taille()) return;
  const char chiffre = l.s[l.i++];
  const int decalage = (chiffre >= '0' && chiffre <= '9') ? chiffre - '0' : 0;
  l.py = Decaler(l.py, balise == 'D' ? decalage : -decalage);
}

// Les deux termes d'une fraction, partant du même x, puis la barre jusqu'au
// plus long ; partie : les termes gardent la police telle qu'elle est.
void DeuxTermes(Tligne& l, bool partie, const std::string& numerateur, int yNumerateur,
                const std::string& denominateur, int yDenominateur, int yBarre) {
  double xn = l.px, xd = l.px;
  {
    Timbrication imbrication(partie);
    EcrireLigne(l.canevas, numerateur, xn, yNumerateur, l.couleur, l.codeStyle, int(l.taille));
    EcrireLigne(l.canevas, denominateur, xd, yDenominateur, l.couleur, l.codeStyle, int(l.taille));
  }
  const int e = std::max(Pixel(xn), Pixel(xd));
  Trait(l.canevas, l.px, yBarre, e, yBarre);
  l.px = e;
}

// « $F » numérateur « ; » dénominateur « ; » : les termes dans la police telle qu'elle est.
void Fraction(Tligne& l) {
  const std::string numerateur = Court(l.Lire(";", true));
  const std::string denominateur = Court(l.Lire(";", true));
  const int c = HauteurCaractere(l.canevas);
  int yDenominateur = l.py + c / 2 + 1;
  if (Contient(denominateur, "$0")) yDenominateur += 6;
  if (Contient(denominateur, "$4")) yDenominateur += 4;
  DeuxTermes(l, true, numerateur, l.py - 1 - c / 2, denominateur, yDenominateur, l.py + c / 2 + 1);
}

// « $W » numérateur « \ » dénominateur « \ » : des termes qui peuvent porter
// des « $F », chacun dans une police remise.
void FractionComposee(Tligne& l) {
  const std::string numerateur = Court(l.Lire("\\", true));
  const std::string denominateur = Court(l.Lire("\\", true));
  const int c = HauteurCaractere(l.canevas);
  int yNumerateur = l.py - 1 - c / 2;
  if (Contient(numerateur, "$F")) yNumerateur -= c / 2 + 1;
  int yDenominateur = l.py + c / 2 + 1;
  if (Contient(denominateur, "$F")) yDenominateur += c / 2 + 1;
  DeuxTermes(l, false, numerateur, yNumerateur, denominateur, yDenominateur, l.py + c / 2 + 1);
}

// « $L » code « ; » étiquette « ; » : un lien, enregistré pendant la peinture
// d'une zone ; hors peinture, l'étiquette est dessinée de même, sans rien
// enregistrer.
void Lien(Tligne& l) {
  Tcanevas& c = l.canevas;
  const std::string code = Court(l.Lire(";", true));
  const std::string etiquette = Court(l.Lire(";", true));
  const int largeur = c.LargeurTexte(etiquette);
  const int hauteur = c.HauteurTexte(etiquette);
  const int x0 = l.px, py = l.py;
  l.Avancer(largeur);
  if (TlisteLiens* liens = etatPlume.listeLiensCourante) {
    const int gauche = x0 - 1, haut = py, droite = Decaler(x0, largeur + 2LL), bas = Decaler(py, hauteur + 2LL);
    if (AjouterLienCode(*liens, code, gauche, haut, droite, bas) > 0) {
      if (!code.empty() && code[0] == 'P') {  // page d'index : étiquette soulignée
        c.police.style = c.police.style == fsGras ? fsGras | fsSouligne : fsSouligne;
      } else {
        RemplirRectangle(c, liens->couleur, gauche, haut, droite, bas);
        c.pinceau.style = bsVide;
      }
    }
  }
  c.EcrireTexte(x0, py, etiquette);
  c.police.style = c.police.style == (fsGras | fsSouligne) ? fsGras : 0;
}

// « $s » : un système avec son accolade, jusqu'au « $s » qui le ferme.
void Systeme(Tligne& l) {
  Tcanevas& c = l.canevas;
  TsystemeAdessiner systeme;
  systeme.source = l.Lire("$s", true);
  LireSysteme(systeme);
  const int w = LargeurCaractere(c);
  const double hl = HauteurLigne(c);
  const double h = systeme.demiHauteur;
  TracerAccolade(c, c.police.couleur, l.px, l.py + hl / 2 - h * hl + 0.1 * hl, 2 * h * hl + 1);
  int xFin = Decaler(l.px, w);
  for (int k = 1; k <= systeme.nbLignes; ++k)
    xFin = std::max(xFin, l.Partie(systeme.lignes[k], Decaler(l.px, w), l.py + hl * systeme.positions[k]));
  l.px = xFin;
}

// « $~ » : le caractère suivant, dans la police Symbol.
void CaractereSymbole(Tligne& l) {
  Tcanevas& c = l.canevas;
  if (l.i >= l.Taille()) return;
  const std::string caractere(1, l.s[l.i++]);
  c.police.nom = "Symbol";
  c.EcrireTexte(l.px + 1, l.py, caractere);
  const int largeur = c.LargeurTexte(caractere);
  c.police.nom = "Times New Roman";
  l.Avancer(largeur + 2LL);
}

// Les petits dessins : carré plein, point plein, flèches.
void CarrePlein(Tligne& l) {
  RemplirRectangle(l.canevas, l.canevas.police.couleur, l.px + 1, l.py + 9, l.px + 7, l.py + 15);
  l.canevas.pinceau.style = bsVide;
  l.Avancer(10);
}

void PointPlein(Tligne& l) {
  RemplirEllipse(l.canevas, remplissagePlein, l.canevas.police.couleur, l.px + 1, l.py + 10, l.px + 4, l.py + 15);
  l.canevas.pinceau.style = bsVide;
  l.Avancer(6);
}

void FlecheDroite(Tligne& l) {
  const int px = l.px, py = l.py;
  Trait(l.canevas, px, py + 11, px + 13, py + 11);
  Trait(l.canevas, px + 13, py + 11, px + 8, py + 10);
  Trait(l.canevas, px + 13, py + 11, px + 8, py + 12);
  l.Avancer(16);
}

// À côté d'un multiplicateur, une flèche en crochet vers le bas.
void FlecheCrochet(Tligne& l) {
  const int px = l.px, py = l.py;
  Trait(l.canevas, px, py, px + 4, py + 6);
  Trait(l.canevas, px + 4, py + 14, px + 4, py + 5);
  Trait(l.canevas, px, py + 19, px + 4, py + 14);
  Trait(l.canevas, px, py + 19, px + 2, py + 14);
  Trait(l.canevas, px, py + 19, px + 4, py + 18);
  l.Avancer(10);
}

void Asterisque(Tligne& l) {
  l.canevas.EcrireTexte(l.px, l.py + 2, "*");
  l.Avancer(8);
}

// Taille, style, police et couleur ; toute autre balise ne fait rien.
void Police(Tligne& l, char balise) {
  Tcanevas& c = l.canevas;
  unsigned style = 0;
  TCouleur couleur = clNoir;
  switch (balise) {
    case '<': PoserTaille(c, --l.taille); break;
    case '>': PoserTaille(c, ++l.taille); break;
    case 'N': c.police.style = 0; break;
    case 'H': c.police.nom = "Arial"; break;
    case 'T': c.police.nom = "Times New Roman"; break;
    default:
      if (StyleDeBalise(balise, style)) {
        c.police.style = style;
      } else if (CouleurDeBalise(balise, false, couleur)) {
        c.police.couleur = couleur;
        l.couleur = couleur;
      }
      break;
  }
}

void Baliser(Tligne& l, char balise) {
  switch (balise) {
    case '(':
    case ')': Parenthese(l, balise); break;
    case '-': Moins(l); break;
    case '0': Exposant(l); break;
    case '1': break;  // la fin d'un exposant ou d'un indice
    case '2': Indice(l); break;
    case '3': ChapeauAngle(l); break;
    case '4': Racine(l); break;
    case '5': Vecteur(l); break;
    case 'D':
    case 'M': Decalage(l, balise); break;
    case 'F': Fraction(l); break;
    case 'W': FractionComposee(l); break;
    case 'L': Lien(l); break;
    case 's': Systeme(l); break;
    case '~': CaractereSymbole(l); break;
    case 'Z': CarrePlein(l); break;
    case 'z': PointPlein(l); break;
    case 'd': FlecheDroite(l); break;
    case 'e': Asterisque(l); break;
    case 'f': FlecheCrochet(l); break;
    default: Police(l, balise); break;
  }
}

}  // namespace

void EcrireLigne(Tcanevas& canevas, const std::string& texte, double& x, double y, TCouleur couleur,
                 int codeStyle, int taille) {
  if (etatPlume.profondeur >= profondeurMax) return;
  const Tprofondeur niveau;

  Tligne l{canevas, texte, 0, Pixel(x), Pixel(y), taille, couleur, codeStyle};
  Substituer(l.s);
  if (!etatPlume.partieImbriquee) EchangerMoins(l.s);
  if (!etatPlume.partieFraction) {
    canevas.police.nom = "Times New Roman";
    canevas.police.couleur = couleur;
    PoserTaille(canevas, taille);
    canevas.police.style = StyleDuCode(codeStyle);
    canevas.DefinirFondTransparent();
  }
  for (std::size_t d = l.s.find('$'); d != fin; d = l.s.find('$', l.i)) {
    EcrireJusqua(l, d);
    l.i = d + 1;
    if (l.i >= l.Taille()) break;  // un "$" final est ôté
    Baliser(l, l.s[l.i++]);
  }
  EcrireJusqua(l, l.Taille());
  x = l.px;
}

void EcrireTexteFixe(Tcanevas& canevas, const std::string& texte, TCouleur couleur, double x, double y) {
  const std::string s = texte.substr(0, longueurMaxTexteFixe);
  canevas.police.nom = "Courier New";
  canevas.police.DefinirTaille(11);
  canevas.police.style = 0;
  canevas.police.couleur = couleur;
  canevas.DefinirFondTransparent();
  const int w = LargeurCaractere(canevas);
  const int l = HauteurLigne(canevas);
  const double x0 = x;
  std::size_t i = 0;
  for (;;) {
    const std::size_t d = s.find('$', i);
    const std::string morceau = s.substr(i, d == fin ? fin : d - i);
    int cellules = 0;
    for (std::size_t k = 0; k < morceau.size(); ++k) {
      const char c = morceau[k];
      if (c == '~') {
        // Le caractère suivant, en Symbol, dans la cellule du "~" ; un "~" final
        // ne dessine rien.
        if (k + 1 >= morceau.size()) break;
        const char symbole = morceau[++k];
        const bool carre = static_cast<unsigned char>(symbole) == 0x9B;
        if (carre) x += 1;
        canevas.police.nom = "Symbol";
        canevas.EcrireTexte(Pixel(x + cellules * w), Pixel(y), std::string(1, symbole));
        canevas.police.nom = "Courier New";
        if (carre) x += 1;
      } else if (c == '*') {
        const double cx = x + cellules * w + w / 2.0, cy = y + l / 2.0, r = 0.3 * w;
        const TCouleur encre = canevas.police.couleur;
        TracerSegment(canevas, encre, styleTraitPlein, cx - r, cy - r, cx + r + 1, cy + r + 1, 1);
        TracerSegment(canevas, encre, styleTraitPlein, cx - r, cy + r, cx + r + 1, cy - r - 1, 1);
      } else {
        const double yCellule = (canevas.police.style & fsGras) ? y + 1 : y;
        canevas.EcrireTexte(Pixel(x + cellules * w), Pixel(yCellule), std::string(1, c));
      }
      ++cellules;
    }
    x = Pixel(x) + double(cellules) * w;
    if (d == fin) break;
    i = d + 1;
    if (i >= s.size()) break;  // un "$" final ne fait rien
    const char balise = s[i++];
    unsigned style = 0;
    TCouleur c = clNoir;
    if (balise == '$') {
      y += l;
      x = x0;
    } else if (balise == '<') {
      canevas.police.DefinirTaille(8);  // la largeur des cellules reste
    } else if (balise == 'N') {
      canevas.police.DefinirTaille(11);
      canevas.police.style = 0;
    } else if (StyleDeBalise(balise, style)) {
      canevas.police.style = style;
    } else if (CouleurDeBalise(balise, true, c)) {
      canevas.police.couleur = c;
    }
  }
}

void ExtraireChamp(std::string& source, char separateur, TtexteCourt<longueurTexteCourt>& champ) {
  long long parentheses = 0;
  // Le dernier caractère n'est jamais examiné : sans séparateur, le champ est
  // toute la source, qui reste telle quelle.
  for (std::size_t k = 0; k + 1 < source.size(); ++k) {
    if (source[k] == '(') {
      ++parentheses;
    } else if (source[k] == ')') {
      --parentheses;
    } else if (source[k] == separateur && parentheses == 0) {
      champ = source.substr(0, k);
      source.erase(0, k + 1);
      return;
    }
  }
  champ = source;
}

void ExtraireChampSysteme(TsystemeAdessiner& systeme, TtexteCourt<longueurTexteCourt>& champ) {
  ExtraireChamp(systeme.source, '\\', champ);
}

double ExtraireNombreSysteme(TsystemeAdessiner& systeme) {
  TtexteCourt<longueurTexteCourt> champ;
  ExtraireChampSysteme(systeme, champ);
  std::string t = champ;
  // L'échange des moins de la ligne a fait de "-2" un "$-2".
  if (!t.empty() && t[0] == '$') t.erase(0, 1);
  return TexteEnReel(t);
}

void LireSysteme(TsystemeAdessiner& systeme) {
  systeme.source = systeme.source.substr(0, longueurMaxSourceSysteme);
  // Plus de quatre lignes : les quatre premières.
  systeme.nbLignes =
      static_cast<unsigned char>(std::clamp(ArrondiEntier(ExtraireNombreSysteme(systeme)), 0, nbMaxLignesSysteme));
  systeme.demiHauteur = ExtraireNombreSysteme(systeme);
  for (int k = 1; k <= systeme.nbLignes; ++k) systeme.positions[k] = ExtraireNombreSysteme(systeme);
  for (int k = 1; k <= systeme.nbLignes; ++k) ExtraireChampSysteme(systeme, systeme.lignes[k]);
}

std::string TexteFractionReels(double numerateur, double denominateur) {
  std::string haut = ReelEnTexte(numerateur), bas = ReelEnTexte(denominateur);
  if (haut.size() < bas.size()) haut.insert(0, bas.size() - haut.size(), ' ');
  if (bas.size() < haut.size()) bas.insert(0, haut.size() - bas.size(), ' ');
  return Court("$F" + haut + ";" + bas + ";");
}
