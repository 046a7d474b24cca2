// Formules : mots-fonctions posés sur la grille de cellules fixes, et leurs
// décorations tracées d'un pixel dans la couleur de la police.
#include "page_engine/formules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "page_engine/balisage.h"
#include "page_engine/nombres.h"
#include "page_engine/tableaux.h"
#include "page_engine/textes.h"
#include "page_engine/primitives.h"

namespace {

// Genres des mots-fonctions.
enum TgenreMot {
  motAngle = 1,
  motRacine = 2,
  motVecteur = 3,
  motExposant = 4,
  motFraction = 5,
  motFractionHaute = 6,
  motIndice = 7,
  motTableau = 8,
  motFleche = 9,
  motRacineFraction = 10,
  motFractionRacineN = 11,
  motFractionRacineD = 12,
  motFractionRacineND = 13,
  motSysteme = 14,
};

struct TmotFormule {
  const char* mot;
  TgenreMot genre;
};

// Dans cet ordre : à position égale, le premier de la liste l'emporte.
constexpr TmotFormule motsFormule[] = {
    {"ang(", motAngle},          {"vec(", motVecteur},
    {"rac(", motRacine},         {"^(", motExposant},
    {"frac(", motFraction},      {"fracS(", motFractionHaute},
    {"ind(", motIndice},         {"tab(", motTableau},
    {"syst(", motSysteme},       {"flec(", motFleche},
    {"racFrac(", motRacineFraction}, {"fracRacN(", motFractionRacineN},
    {"fracRacD(", motFractionRacineD}, {"fracRacND(", motFractionRacineND},
};

// Tableaux et systèmes s'emboîtent ; une source tapée dont le dernier champ se
// relit dans chaque cellule ferait croître le dessin sans fin. Au-delà de cette
// profondeur, ou de ce nombre de formules pour un même dessin, une formule
// imbriquée n'est plus dessinée.
constexpr int profondeurMaxFormule = 8;
constexpr int nbMaxFormulesImbriquees = 500;
int profondeurFormule = 0;
int formulesImbriquees = 0;

class Tniveau {
 public:
  Tniveau() {
    if (profondeurFormule == 0) formulesImbriquees = 0;
    ++profondeurFormule;
  }
  ~Tniveau() { --profondeurFormule; }
  Tniveau(const Tniveau&) = delete;
  Tniveau& operator=(const Tniveau&) = delete;
};

bool ImbricationPermise() {
  if (profondeurFormule >= profondeurMaxFormule) return false;
  return ++formulesImbriquees <= nbMaxFormulesImbriquees;
}

// Les mesures lues dans une source restent à l'échelle d'une ligne de 255
// cellules : une largeur ou une hauteur démesurée ne fait pas tracer des traits
// de millions de pixels.
constexpr double mesureMax = double(longueurMaxFormule);
double Borner(double v, double bas, double haut) { return std::isnan(v) ? 0 : std::clamp(v, bas, haut); }

void Trait(Tcanevas& canevas, double x1, double y1, double x2, double y2) {
  TracerTraitPolice(canevas, x1, y1, x2, y2);
}

// La ligne ne dépasse jamais 255 caractères, même quand un mot l'allonge.
void Inserer(std::string& ligne, std::size_t position, std::size_t nombre) {
  const std::size_t place = ligne.size() < longueurMaxFormule ? longueurMaxFormule - ligne.size() : 0;
  ligne.insert(std::min(position, ligne.size()), std::min(nombre, place), ' ');
}

// L'argument d'un mot, ôté de la ligne.
std::string OterArgument(std::string& ligne, std::size_t s, std::size_t n) {
  std::string argument = ligne.substr(s, n);
  ligne.erase(s, n);
  return argument;
}

// Trouve et ôte le prochain mot de la ligne : son genre, la première cellule s
// de son argument (depuis 0) et sa longueur n. Une parenthèse fermante absente
// laisse l'argument courir jusqu'au bout de la ligne.
bool ChercherMotFormule(std::string& ligne, TgenreMot& genre, std::size_t& s, std::size_t& n) {
  std::size_t debut = std::string::npos;
  std::size_t longueur = 0;
  for (const auto& m : motsFormule) {
    const std::size_t p = ligne.find(m.mot);
    if (p < debut) {
      debut = p;
      longueur = std::char_traits<char>::length(m.mot);
      genre = m.genre;
    }
  }
  if (debut == std::string::npos) return false;
  ligne.erase(debut, longueur - 1);  // les lettres du mot ; reste sa « ( »
  std::size_t lecture = debut;
  if (genre == motRacine) {
    ligne[debut] = ' ';  // la cellule du signe
    lecture = debut + 1;
  } else {
    ligne.erase(debut, 1);
  }
  long long parentheses = 0;
  std::size_t fin = ligne.size();
  for (std::size_t k = lecture; k < ligne.size(); ++k) {
    if (ligne[k] == '(') {
      ++parentheses;
    } else if (ligne[k] == ')') {
      if (parentheses == 0) {
        fin = k;
        break;
      }
      --parentheses;
    }
  }
  if (fin < ligne.size()) ligne.erase(fin, 1);
  s = debut;
  n = fin - debut;
  return true;
}

// Le radical d'un terme de fraction, depuis son bord gauche p, sur sa longueur
// (cellule du signe comprise) ; k1, k2, k3 décalent depuis la barre.
void RadicalTerme(Tcanevas& canevas, double p, std::size_t longueur, double w, double barre, double k1, double k2,
                  double k3) {
  Trait(canevas, p + 0.1 * w, barre + k1, p + 0.5 * w, barre + k2);
  Trait(canevas, p + 0.5 * w, barre + k2, p + 0.9 * w, barre + k3);
  Trait(canevas, p + 0.9 * w, barre + k3, p + double(longueur) * w, barre + k3);
}

// Fractions (avec ou sans radicaux, ou sous un seul radical) : l'argument
// « numérateur;dénominateur » quitte la ligne pour autant d'espaces que le plus
// long terme.
void Fraction(Tcanevas& canevas, std::string& ligne, TgenreMot genre, std::size_t s, std::size_t n, double x0,
              double y, double w, double h) {
  const std::string argument = OterArgument(ligne, s, n);
  const std::size_t p = argument.find(';');
  const std::string numerateur = argument.substr(0, p);
  const std::string denominateur = p == std::string::npos ? std::string() : argument.substr(p + 1);
  const bool racineN = genre == motFractionRacineN || genre == motFractionRacineND;
  const bool racineD = genre == motFractionRacineD || genre == motFractionRacineND;
  const std::size_t a = numerateur.size() + (racineN ? 1 : 0);
  const std::size_t b = denominateur.size() + (racineD ? 1 : 0);
  const std::size_t m = std::max(a, b);
  const bool sousRacine = genre == motRacineFraction;
  Inserer(ligne, s, sousRacine ? m + 2 : m);
  const double xf = sousRacine ? x0 + 2 * w : x0;
  const double barre = y + 0.6 * h;
  Trait(canevas, xf + 0.1 * w, barre, xf + double(m) * w - 0.1 * w, barre);

  const double pn = xf + double(m) * w / 2 - double(a) * w / 2;
  if (racineN) {
    RadicalTerme(canevas, pn, a, w, barre, -0.55 * h, -0.05 * h, -1.02 * h);
    EcrireTexteFixeSymboles(canevas, numerateur, pn + w, barre - 1.05 * h);
  } else {
    EcrireTexteFixeSymboles(canevas, numerateur, pn, barre - 1.05 * h);
  }
  const double pd = xf + double(m) * w / 2 - double(b) * w / 2;
  const double yd = genre == motFractionHaute ? y + 0.5 * h : barre;
  if (racineD) {
    RadicalTerme(canevas, pd, b, w, barre, 0.55 * h, 1.05 * h, 0.17 * h);
    EcrireTexteFixeSymboles(canevas, denominateur, pd + w, yd + 0.1 * h);
  } else {
    EcrireTexteFixeSymboles(canevas, denominateur, pd, yd);
  }
  if (sousRacine) {
    Trait(canevas, x0 + 0.3 * w, y + 0.6 * h, x0 + w, y + 1.6 * h);
    Trait(canevas, x0 + w, y + 1.6 * h, x0 + 1.8 * w, y - 0.4 * h);
    Trait(canevas, x0 + 1.8 * w, y - 0.4 * h, xf + double(m) * w, y - 0.4 * h);
  }
}

void Tableau(Tcanevas& canevas, std::string& ligne, std::size_t s, std::size_t n, double x0, double y, double w,
             double h) {
  TtableauAdessiner t;
  t.source = OterArgument(ligne, s, n);
  LireTableau(t);
  Inserer(ligne, s, std::size_t(t.largeurTotale));
  const double lc = t.largeurColonne, hl = t.hauteurLigne;
  const double demiLignes = t.nbLignes / 2.0;
  const double hauteur = h * hl * t.nbLignes;
  const double haut = y + h / 2 - hauteur / 2;
  for (int j = 0; j <= t.nbColonnes; ++j) {
    const double xj = x0 + j * lc * w;
    Trait(canevas, xj, haut, xj, haut + hauteur);
  }
  for (int i = 0; i <= t.nbLignes; ++i) {
    const double yi = y + h / 2 - h * hl * (i - demiLignes);
    Trait(canevas, x0, yi, x0 + t.nbColonnes * lc * w, yi);
  }
  for (int r = 1; r <= t.nbLignes; ++r)
    for (int c = 1; c <= t.nbColonnes; ++c)
      if (ImbricationPermise())
        DessinerFormule(canevas, t.cellules[r][c], x0 + w / 2 + (c - 1) * lc * w,
                        y + h * hl * (r - demiLignes - 0.5) - 0.05 * h);
}

void Systeme(Tcanevas& canevas, std::string& ligne, std::size_t s, std::size_t n, double x0, double y, double w,
             double h) {
  TsystemeAdessiner systeme;
  systeme.source = OterArgument(ligne, s, n);
  LireSysteme(systeme);
  const double d = Borner(systeme.demiHauteur, -mesureMax, mesureMax);
  TracerAccolade(canevas, canevas.police.couleur, x0, y + h / 2 - h * d + 0.1 * h, 2 * h * d + 1);
  for (int k = 1; k <= systeme.nbLignes; ++k)
    if (ImbricationPermise())
      DessinerFormule(canevas, systeme.lignes[k], x0 + w, y + h * Borner(systeme.positions[k], -mesureMax, mesureMax));
}

}  // namespace

void DessinerFormule(Tcanevas& canevas, const std::string& texte, double x, double y) {
  const Tniveau niveau;
  std::string ligne = texte.substr(0, longueurMaxFormule);
  Remplacer(ligne, "pi()", std::string(1, symbolePi));
  Remplacer(ligne, "environ()", std::string(1, symboleEnviron));
  Remplacer(ligne, "perp()", std::string(1, symbolePerpendiculaire));
  Remplacer(ligne, "carre()", std::string(1, symboleCarre));
  Remplacer(ligne, "triangle()", std::string(1, symboleTriangle));
  Remplacer(ligne, "*", "\xD7");
  Remplacer(ligne, "étoile()", "*");
  Remplacer(ligne, ">=", std::string(1, symboleSupEgal));
  Remplacer(ligne, "<=", std::string(1, symboleInfEgal));

  const double w = LargeurCaractere(canevas);
  const double h = HauteurLigne(canevas);
  TgenreMot genre = motAngle;
  std::size_t s = 0, n = 0;
  // Chaque tour ôte un mot ; la garde ne sert qu'aux textes les plus retors.
  for (std::size_t tour = 0; tour <= longueurMaxFormule && ChercherMotFormule(ligne, genre, s, n); ++tour) {
    const double x0 = x + double(s) * w;
    const double x1 = x0 + double(n) * w;
    switch (genre) {
      case motAngle:
        Trait(canevas, x0, y + 0.1 * h, (x0 + x1) / 2, y - 0.2 * h);
        Trait(canevas, (x0 + x1) / 2, y - 0.2 * h, x1, y + 0.1 * h);
        break;
      case motRacine:
        Trait(canevas, x0 + 0.1 * w, y + 0.5 * h, x0 + 0.4 * w, y + 0.9 * h);
        Trait(canevas, x0 + 0.4 * w, y + 0.9 * h, x0 + 0.7 * w, y + 0.02 * h);
        Trait(canevas, x0 + 0.7 * w, y + 0.02 * h, x1, y + 0.02 * h);
        break;
      case motVecteur:
        Trait(canevas, x0, y, x1, y);
        Trait(canevas, x1, y, x1 - 0.4 * w, y - 0.2 * h);
        Trait(canevas, x1, y, x1 - 0.4 * w, y + 0.2 * h);
        break;
      case motExposant:
      case motIndice: {
        const std::string argument = ligne.substr(s, n);
        ligne.replace(s, n, n, ' ');
        EcrireTexteFixeSymboles(canevas, "$<" + argument + "$N", x0, genre == motExposant ? y - 0.32 * h : y + 0.4 * h);
        break;
      }
      case motFleche:
        Inserer(ligne, s, 2);
        Trait(canevas, x0, y + 0.6 * h, x0 + 2 * w, y + 0.6 * h);
        Trait(canevas, x0 + 2 * w, y + 0.6 * h, x0 + 1.6 * w, y + 0.4 * h);
        Trait(canevas, x0 + 2 * w, y + 0.6 * h, x0 + 1.6 * w, y + 0.8 * h);
        break;
      case motTableau: Tableau(canevas, ligne, s, n, x0, y, w, h); break;
      case motSysteme: Systeme(canevas, ligne, s, n, x0, y, w, h); break;
      default: Fraction(canevas, ligne, genre, s, n, x0, y, w, h); break;
    }
  }
  EcrireTexteFixeSymboles(canevas, ligne, x, y);
}

void EcrireTexteFixeSymboles(Tcanevas& canevas, const std::string& texte, double x, double y) {
  std::string s = texte;
  Remplacer(s, std::string(1, symboleTriangle), "~\xD1");
  Remplacer(s, std::string(1, symbolePi), "~p");
  Remplacer(s, std::string(1, symboleEnviron), "~\xBB");
  Remplacer(s, std::string(1, symboleSupEgal), "~\xB3");
  Remplacer(s, std::string(1, symboleInfEgal), "~\xA3");
  Remplacer(s, std::string(1, symbolePerpendiculaire), "~^");
  Remplacer(s, std::string(1, symboleCarre), "~\x9B");
  EcrireTexteFixe(canevas, s, canevas.police.couleur, ArrondiEntier(x), ArrondiEntier(y));
}

void ExtraireChampTableau(TtableauAdessiner& tableau, TtexteCourt<longueurTexteCourt>& champ) {
  ExtraireChamp(tableau.source, ';', champ);
}

double ExtraireNombreTableau(TtableauAdessiner& tableau) {
  TtexteCourt<longueurTexteCourt> champ;
  ExtraireChampTableau(tableau, champ);
  return TexteEnReel(champ);
}

void LireTableau(TtableauAdessiner& tableau) {
  // Plus de sept lignes ou colonnes : les sept premières.
  auto compte = [&](int maximum) {
    return static_cast<unsigned char>(std::clamp(ArrondiEntier(ExtraireNombreTableau(tableau)), 0, maximum));
  };
  tableau.nbColonnes = compte(nbMaxColonnesTableauFormule);
  tableau.nbLignes = compte(nbMaxLignesTableauFormule);
  // Ni négatives, ni plus grandes que la ligne entière.
  tableau.largeurColonne = Borner(ExtraireNombreTableau(tableau), 0, mesureMax);
  tableau.hauteurLigne = Borner(ExtraireNombreTableau(tableau), 0, mesureMax);
  tableau.largeurTotale =
      std::clamp(ArrondiEntier(tableau.nbColonnes * tableau.largeurColonne), 0, int(longueurMaxFormule));
  for (int r = 1; r <= tableau.nbLignes; ++r)
    for (int c = 1; c <= tableau.nbColonnes; ++c) ExtraireChampTableau(tableau, tableau.cellules[r][c]);
}
