// Texte balisé : la ligne, ses balises, l'écrivain à pas fixe, les systèmes.
#include "page_engine/balisage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/textes.h"

bool partieFraction = false;
bool partieImbriquee = false;
TlisteLiens* listeLiensCourante = nullptr;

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

std::string Symbole(unsigned char code) { return std::string("$~") + char(code); }

void Substituer(std::string& s) {
  Remplacer(s, "$:", Symbole(0xB8));
  Remplacer(s, ">=", " " + Symbole(0xB3) + " ");
  Remplacer(s, "<=", " " + Symbole(0xA3) + " ");
  Remplacer(s, "$*", Symbole(0xB4));
  Remplacer(s, "$x", "$M2" + Symbole(0xB4) + "$D2");
  Remplacer(s, "perp()", Symbole(0x5E));
  Remplacer(s, "<>", " " + Symbole(0xB9) + " ");
  Remplacer(s, "$=", " " + Symbole(0xBB) + " ");
  Remplacer(s, "\xB2", "$02$1");
  // Après ">=" et "<=" : la seule façon de montrer ces deux caractères.
  Remplacer(s, "Supégal", ">=");
  Remplacer(s, "Infégal", "<=");
  Remplacer(s, "napp()", Symbole(0xCF));  // avant "app()", qui en est la fin
  Remplacer(s, "app()", Symbole(0xCE));
}

// Les textes écrivent "-" pour le signe moins et "$-" pour le trait d'union.
void EchangerMoins(std::string& s) {
  Remplacer(s, "$-", "moinOrdi");
  Remplacer(s, "-", "moinSous");
  Remplacer(s, "moinOrdi", "-");
  Remplacer(s, "moinSous", "$-");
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

bool Contient(const std::string& s, const char* motif) { return s.find(motif) != fin; }

// Les parties imbriquées d'un texte tapé pourraient s'emboîter sans fin
// (« $0$0$0… ») : au-delà de cette profondeur, une partie n'est plus dessinée.
constexpr int profondeurMax = 16;
int profondeur = 0;

struct Tprofondeur {
  Tprofondeur() { ++profondeur; }
  ~Tprofondeur() { --profondeur; }
  Tprofondeur(const Tprofondeur&) = delete;
  Tprofondeur& operator=(const Tprofondeur&) = delete;
};

// Pose les drapeaux d'une partie imbriquée et les remet comme ils étaient à la
// sortie, quelle qu'elle soit.
class Timbrication {
 public:
  explicit Timbrication(bool fraction) : fraction_(partieFraction), imbriquee_(partieImbriquee) {
    partieImbriquee = true;
    if (fraction) partieFraction = true;
  }
  ~Timbrication() {
    partieFraction = fraction_;
    partieImbriquee = imbriquee_;
  }
  Timbrication(const Timbrication&) = delete;
  Timbrication& operator=(const Timbrication&) = delete;

 private:
  bool fraction_, imbriquee_;
};

// Dessine une partie imbriquée à partir de x ; rend l'abscisse de sa fin.
int Partie(Tcanevas& canevas, const std::string& texte, int x, double y, TCouleur couleur, int codeStyle,
           int taille, bool fraction) {
  Timbrication imbrication(fraction);
  double xFin = x;
  EcrireLigne(canevas, texte, xFin, y, couleur, codeStyle, taille);
  return Pixel(xFin);
}

void Trait(Tcanevas& canevas, int x1, int y1, int x2, int y2) { TracerTraitPolice(canevas, x1, y1, x2, y2); }

}  // namespace

void EcrireTexteSimple(Tcanevas& canevas, int x, int y, const std::string& texte) {
  // Dans une fraction, les croix descendent d'un pixel.
  const int yCroix = partieFraction ? y + 1 : y;
  const int espace = canevas.LargeurTexte(" ");
  const int deuxEspaces = canevas.LargeurTexte("  ");
  std::size_t i = 0;
  for (std::size_t p = texte.find('*'); p != fin; p = texte.find('*', i)) {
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
  std::string s;
  s.reserve(texte.size());
  for (char c : texte) {
    if (c == '*') s += "   ";
    else s += c;
  }
  return canevas.LargeurTexte(s);
}

void EcrireLigne(Tcanevas& canevas, const std::string& texte, double& x, double y, TCouleur couleur,
                 int codeStyle, int taille) {
  if (profondeur >= profondeurMax) return;
  const Tprofondeur niveau;

  std::string s = texte;
  Substituer(s);
  if (!partieImbriquee) EchangerMoins(s);

  int px = Pixel(x), py = Pixel(y);
  long long tailleCourante = taille;
  TCouleur couleurCourante = couleur;
  if (!partieFraction) {
    canevas.police.nom = "Times New Roman";
    canevas.police.couleur = couleur;
    PoserTaille(canevas, taille);
    canevas.police.style = StyleDuCode(codeStyle);
    canevas.DefinirFondTransparent();
  }

  // Les deux termes d'une fraction, partant du même x, puis la barre jusqu'au
  // plus long ("$F" dans la police telle qu'elle est, "$W" police remise).
  auto fraction = [&](bool partie, const std::string& numerateur, int yNumerateur, const std::string& denominateur,
                      int yDenominateur, int yBarre) {
    double xn = px, xd = px;
    {
      Timbrication imbrication(partie);
      EcrireLigne(canevas, numerateur, xn, yNumerateur, couleurCourante, codeStyle, int(tailleCourante));
      EcrireLigne(canevas, denominateur, xd, yDenominateur, couleurCourante, codeStyle, int(tailleCourante));
    }
    const int e = std::max(Pixel(xn), Pixel(xd));
    Trait(canevas, px, yBarre, e, yBarre);
    px = e;
  };

  const std::size_t n = s.size();
  std::size_t i = 0;  // début de ce qui reste à dessiner
  for (std::size_t d = s.find('$'); d != fin; d = s.find('$', i)) {
    if (d > i) {
      const std::string avant = s.substr(i, d - i);
      EcrireTexteSimple(canevas, px, py, avant);
      px = Decaler(px, LargeurTexteSimple(canevas, avant));
    }
    i = d + 1;
    if (i >= n) break;  // un "$" final est ôté
    const char balise = s[i++];
    switch (balise) {
      case '(':
      case ')': {
        const int hauteur = canevas.police.hauteur;
        PoserTaille(canevas, canevas.police.Taille() + 10LL);
        const std::string parenthese(1, balise);
        canevas.EcrireTexte(px, py - 8, parenthese);
        const int l = canevas.LargeurTexte(parenthese);
        canevas.police.hauteur = hauteur;
        px = Decaler(px, l);
        break;
      }
      case '-': {
        const int yTrait = py + HauteurCaractere(canevas) / 2 + 1;
        Trait(canevas, px, yTrait, px + 6, yTrait);
        const char suivant = i < n ? s[i] : '\0';
        px = Decaler(px, (suivant == ' ' || suivant == '1' || suivant == '8') ? 8 : 9);
        break;
      }
      case '0': {  // exposant, jusqu'au "$1" qui reste et ne fait rien
        const std::string exposant = Jusqua(s, i, "$1", false);
        const int c = HauteurCaractere(canevas);
        const int xFin = Partie(canevas, "$<$<" + exposant + "$>$>", px + 2, py - c / 2 + 2, couleurCourante,
                                codeStyle, int(tailleCourante), false);
        px = Decaler(xFin, -2);
        break;
      }
      case '2': {  // indice, sans balises ni croix
        const std::string indice = Jusqua(s, i, "$1", false);
        const int hauteur = canevas.police.hauteur;
        PoserTaille(canevas, canevas.police.Taille() - 2LL);
        canevas.EcrireTexte(px, py + HauteurCaractere(canevas) / 2, indice);
        const int l = canevas.LargeurTexte(indice);
        canevas.police.hauteur = hauteur;
        px = Decaler(px, l);
        break;
      }
      case '1': break;
      case '3': {  // chapeau d'angle
        const std::string angle = Jusqua(s, i, "$", false);
        canevas.EcrireTexte(px, py, angle);
        const int l = canevas.LargeurTexte(angle);
        Trait(canevas, px, py + 2, px + l / 2, py - 3);
        Trait(canevas, px + l, py + 2, px + l / 2, py - 3);
        px = Decaler(px, l);
        break;
      }
      case '4': {  // racine carrée, jusqu'au "$4" qui la ferme
        const std::string radicande = Jusqua(s, i, "$4", true);
        int haut = py;
        const int bas = Contient(radicande, "$F") ? py + 25 : py + 16;
        if (Contient(radicande, "$F")) haut = py - 8;
        else if (Contient(radicande, "$0")) haut = py - 5;
        Trait(canevas, px, py + 8, px + 4, bas);
        Trait(canevas, px + 8, haut, px + 4, bas);
        const int xFin =
            Partie(canevas, radicande, px + 10, py, couleurCourante, codeStyle, int(tailleCourante), false);
        Trait(canevas, px + 8, haut, xFin, haut);
        px = xFin;
        break;
      }
      case '5': {  // vecteur
        const std::string vecteur = Jusqua(s, i, "$", false);
        canevas.EcrireTexte(px, py, vecteur);
        const int l = canevas.LargeurTexte(vecteur);
        Trait(canevas, px, py - 1, px + l, py - 1);
        Trait(canevas, px + l, py - 1, px + l - 5, py - 3);
        Trait(canevas, px + l, py - 1, px + l - 5, py + 1);
        px = Decaler(px, l);
        break;
      }
      case '<':
        --tailleCourante;
        PoserTaille(canevas, tailleCourante);
        break;
      case '>':
        ++tailleCourante;
        PoserTaille(canevas, tailleCourante);
        break;
      case 'D':
      case 'M': {  // décalage vertical jusqu'à la fin de la ligne
        if (i >= n) break;
        const char chiffre = s[i++];
        const int decalage = (chiffre >= '0' && chiffre <= '9') ? chiffre - '0' : 0;
        py = Decaler(py, balise == 'D' ? decalage : -decalage);
        break;
      }
      case 'F': {  // fraction : les deux termes dans la police telle qu'elle est
        const std::string numerateur = Court(Jusqua(s, i, ";", true));
        const std::string denominateur = Court(Jusqua(s, i, ";", true));
        const int c = HauteurCaractere(canevas);
        int yDenominateur = py + c / 2 + 1;
        if (Contient(denominateur, "$0")) yDenominateur += 6;
        if (Contient(denominateur, "$4")) yDenominateur += 4;
        fraction(true, numerateur, py - 1 - c / 2, denominateur, yDenominateur, py + c / 2 + 1);
        break;
      }
      case 'W': {  // fraction dont les termes peuvent porter des "$F"
        const std::string numerateur = Court(Jusqua(s, i, "\\", true));
        const std::string denominateur = Court(Jusqua(s, i, "\\", true));
        const int c = HauteurCaractere(canevas);
        int yNumerateur = py - 1 - c / 2;
        if (Contient(numerateur, "$F")) yNumerateur -= c / 2 + 1;
        int yDenominateur = py + c / 2 + 1;
        if (Contient(denominateur, "$F")) yDenominateur += c / 2 + 1;
        fraction(false, numerateur, yNumerateur, denominateur, yDenominateur, py + c / 2 + 1);
        break;
      }
      case 'L': {  // lien : code, puis étiquette
        const std::string code = Court(Jusqua(s, i, ";", true));
        const std::string etiquette = Court(Jusqua(s, i, ";", true));
        const int l = canevas.LargeurTexte(etiquette);
        const int h = canevas.HauteurTexte(etiquette);
        const int x0 = px;
        px = Decaler(px, l);
        if (listeLiensCourante) {
          const int gauche = x0 - 1, haut = py, droite = Decaler(x0, l + 2LL), bas = Decaler(py, h + 2LL);
          if (AjouterLienCode(*listeLiensCourante, code, gauche, haut, droite, bas) > 0) {
            if (!code.empty() && code[0] == 'P') {  // page d'index : étiquette soulignée
              canevas.police.style = canevas.police.style == fsGras ? fsGras | fsSouligne : fsSouligne;
            } else {
              RemplirRectangle(canevas, listeLiensCourante->couleur, gauche, haut, droite, bas);
              canevas.pinceau.style = bsVide;
            }
          }
        }
        // Hors peinture, l'étiquette est dessinée de même, sans rien enregistrer.
        canevas.EcrireTexte(x0, py, etiquette);
        canevas.police.style = canevas.police.style == (fsGras | fsSouligne) ? fsGras : 0;
        break;
      }
      case 's': {  // système avec son accolade, jusqu'au "$s" qui le ferme
        TsystemeAdessiner systeme;
        systeme.source = Jusqua(s, i, "$s", true);
        LireSysteme(systeme);
        const int w = LargeurCaractere(canevas);
        const double l = HauteurLigne(canevas);
        const double h = systeme.demiHauteur;
        TracerAccolade(canevas, canevas.police.couleur, px, py + l / 2 - h * l + 0.1 * l, 2 * h * l + 1);
        int xFin = Decaler(px, w);
        for (int k = 1; k <= systeme.nbLignes; ++k) {
          const int xLigne = Partie(canevas, systeme.lignes[k], Decaler(px, w), py + l * systeme.positions[k],
                                    couleurCourante, codeStyle, int(tailleCourante), false);
          xFin = std::max(xFin, xLigne);
        }
        px = xFin;
        break;
      }
      case '~': {  // un caractère de la police Symbol
        if (i >= n) break;
        const std::string caractere(1, s[i++]);
        canevas.police.nom = "Symbol";
        canevas.EcrireTexte(px + 1, py, caractere);
        const int l = canevas.LargeurTexte(caractere);
        canevas.police.nom = "Times New Roman";
        px = Decaler(px, l + 2LL);
        break;
      }
      case 'Z':  // carré plein
        RemplirRectangle(canevas, canevas.police.couleur, px + 1, py + 9, px + 7, py + 15);
        canevas.pinceau.style = bsVide;
        px = Decaler(px, 10);
        break;
      case 'z':  // point plein
        RemplirEllipse(canevas, remplissagePlein, canevas.police.couleur, px + 1, py + 10, px + 4, py + 15);
        canevas.pinceau.style = bsVide;
        px = Decaler(px, 6);
        break;
      case 'd':  // flèche vers la droite
        Trait(canevas, px, py + 11, px + 13, py + 11);
        Trait(canevas, px + 13, py + 11, px + 8, py + 10);
        Trait(canevas, px + 13, py + 11, px + 8, py + 12);
        px = Decaler(px, 16);
        break;
      case 'e':  // un vrai astérisque
        canevas.EcrireTexte(px, py + 2, "*");
        px = Decaler(px, 8);
        break;
      case 'f':  // flèche crochet vers le bas, à côté d'un multiplicateur
        Trait(canevas, px, py, px + 4, py + 6);
        Trait(canevas, px + 4, py + 14, px + 4, py + 5);
        Trait(canevas, px, py + 19, px + 4, py + 14);
        Trait(canevas, px, py + 19, px + 2, py + 14);
        Trait(canevas, px, py + 19, px + 4, py + 18);
        px = Decaler(px, 10);
        break;
      case 'N': canevas.police.style = 0; break;
      case 'H': canevas.police.nom = "Arial"; break;
      case 'T': canevas.police.nom = "Times New Roman"; break;
      default: {
        unsigned style = 0;
        TCouleur c = 0;
        if (StyleDeBalise(balise, style)) {
          canevas.police.style = style;
        } else if (CouleurDeBalise(balise, false, c)) {
          canevas.police.couleur = c;
          couleurCourante = c;
        }
        break;  // toute autre balise : rien
      }
    }
  }
  if (i < n) {
    const std::string reste = s.substr(i);
    EcrireTexteSimple(canevas, px, py, reste);
    px = Decaler(px, LargeurTexteSimple(canevas, reste));
  }
  x = px;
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
    TCouleur c = 0;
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

void ExtraireChampSysteme(TsystemeAdessiner& systeme, TtexteCourt<longueurTexteCourt>& champ) {
  const std::string& s = systeme.source;
  long long parentheses = 0;
  // Le dernier caractère n'est jamais examiné : sans séparateur, le champ est
  // toute la source, qui reste telle quelle.
  for (std::size_t k = 0; k + 1 < s.size(); ++k) {
    if (s[k] == '(') {
      ++parentheses;
    } else if (s[k] == ')') {
      --parentheses;
    } else if (s[k] == '\\' && parentheses == 0) {
      champ = s.substr(0, k);
      systeme.source.erase(0, k + 1);
      return;
    }
  }
  champ = s;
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
