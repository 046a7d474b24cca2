// La division posée, calculée sur des textes de chiffres.
#include "page_engine/division.h"

#include <algorithm>

#include "page_engine/balisage.h"
#include "page_engine/operations.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"

namespace {

// Files the current quotient length under the current step number, so LongueurQuotient can later
// tell how many digits to show at that step. The vector grows with zeros, and a step that is never
// noted keeps 0.
void NoterLongueurQuotient(TblocDiv& b) {
  if (b.numeroEtape < 0) return;
  const auto etape = std::size_t(b.numeroEtape);
  if (b.longueursQuotient.size() <= etape) b.longueursQuotient.resize(etape + 1, 0);
  b.longueursQuotient[etape] = int(b.quotient.size());
}

void Trait(const TblocDiv& b, Tcanevas& canevas, TCouleur couleur, double x1, double y1, double x2, double y2) {
  TracerSegment(canevas, couleur, styleTraitPlein, x1, y1, x2, y2, b.epaisseurTrait);
}

// An empty text also counts as all zeros, so CalculerDivision tests that digits remain before
// asking.
bool ZerosSeuls(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

}  // namespace

bool PreparerDivision(TblocDiv& bloc, const std::string& dividende, const std::string& diviseur, int decimales,
                      bool detaille, double x, double y, double echelle) {
  // Starts from a blank block, so nothing survives from an earlier division. This also puts
  // etapeAffichee back to 0: set it after this call.
  bloc = TblocDiv{};
  bloc.diviseur = diviseur;
  bloc.nbDecimales = std::clamp(decimales, 0, 255);
  bloc.detaille = detaille;
  bloc.origineX = x;
  bloc.origineY = y;
  bloc.echelle = echelle;
  // Refusing a leading zero rules out division by zero and makes the digit count of the divisor a
  // true measure of its size, on which the choice of f below relies.
  if (diviseur.empty() || diviseur.front() == '0' || diviseur.find_first_not_of("0123456789") != std::string::npos)
    return false;

  std::string chiffres = dividende;
  int virgule = 0, seuls = 0;
  DecouperDecimal(chiffres, virgule, seuls);
  if (seuls != 2) return false;
  const int p = virgule == 0 ? int(chiffres.size()) + 1 : virgule;
  // Only ever lengthens: 17 with one decimal becomes "170" with p = 3, while decimals already
  // written beyond nbDecimales are kept and divided too.
  if (int(chiffres.size()) < p - 1 + bloc.nbDecimales) chiffres.resize(std::size_t(p - 1 + bloc.nbDecimales), '0');
  bloc.dividende = chiffres;
  bloc.positionVirgule = p;

  // Le premier dividende partiel : autant de chiffres que le diviseur, un de
  // plus s'ils font moins que lui, jamais plus que la partie entière.
  int f = int(diviseur.size());
  // For 17 divided by 4, "1" is less than 4, so f goes from 1 to 2.
  if (int(chiffres.size()) >= f && !ComparerNombresTexte(diviseur, chiffres.substr(0, std::size_t(f)))) ++f;
  // Starting no further than column p - 1 ensures that CalculerDivision passes through column p
  // when it brings down the first decimal, which is where it places the comma.
  if (f >= p) f = p - 1;
  bloc.nbChiffresPremier = f;
  return true;
}

// Needs a block accepted by PreparerDivision. Each turn finds one quotient digit, then brings down
// one dividend digit. For "170" by 4: 17 gives 4, remainder 1; the 0 comes down, 10 gives 2,
// remainder 2; the quotient "42" with one digit before the comma reads 4,2.
void CalculerDivision(TblocDiv& b) {
  const int p = b.positionVirgule, n = int(b.dividende.size());
  b.etapes.clear();
  b.longueursQuotient.clear();
  b.numeroEtape = 1;
  b.nbLignes = 0;
  b.position = std::clamp(b.nbChiffresPremier, 0, n);
  b.chiffresAvantVirgule = 0;
  b.etapeVirgule = 0;
  b.zerosNonAbaisses = 0;
  b.reste = b.dividende.substr(0, std::size_t(b.position));
  OterZerosTete(b.reste);
  b.quotient.clear();
  for (;;) {
    ++b.numeroEtape;
    if (!ComparerNombresTexte(b.diviseur, b.reste)) {
      b.quotient += '0';
    } else {
      // Le plus grand chiffre q dont le produit tient dans le reste.
      int q = 1;
      std::string produit = MultiplierTexte(1, b.diviseur);
      // Nine is enough: the remainder is less than the divisor before a digit comes down, so it
      // stays below ten times the divisor afterwards.
      while (q < 9) {
        std::string suivant = MultiplierTexte(q + 1, b.diviseur);
        if (!ComparerNombresTexte(suivant, b.reste)) break;
        ++q;
        produit = std::move(suivant);
      }
      b.quotient += char('0' + q);
      NoterLongueurQuotient(b);
      ++b.numeroEtape;
      NoterLongueurQuotient(b);
      std::string nouveau = SoustraireTexte(b.reste, produit);
      // The leading "-" is what DessinerEtapesDivision uses to recognise a product. Product and
      // remainder share a step, so they appear together, on two rows instead of one.
      if (b.detaille) b.etapes.push_back({b.position, ++b.nbLignes, "-" + produit, b.numeroEtape});
      b.reste = std::move(nouveau);
      b.etapes.push_back({b.position, ++b.nbLignes, b.reste, b.numeroEtape});
    }
    // Division exacte dans les décimales : les zéros qui restent au dividende
    // ne sont pas abaissés.
    if (b.reste == "0" && b.position >= p - 1 && b.position < n &&
        ZerosSeuls(b.dividende.substr(std::size_t(b.position)))) {
      // 8 by 4 with two decimals is "800": remainder 0 at column 1 leaves two zeros, the loop
      // stops at the test below, and the quotient stays "2" without a comma.
      b.zerosNonAbaisses = n - b.position;
      ++b.numeroEtape;
      NoterLongueurQuotient(b);
    }
    ++b.numeroEtape;
    // Noted before the exit test, so the final step always holds the full quotient length.
    NoterLongueurQuotient(b);
    if (b.position >= n - b.zerosNonAbaisses) break;
    // Abaisser le chiffre suivant.
    ++b.position;
    const char abaisse = b.dividende[std::size_t(b.position - 1)];
    // Shares the row of the last remainder. Before any subtraction that row is 0, which the
    // drawing treats as a longer brace.
    b.etapes.push_back({b.position, b.nbLignes, std::string(1, abaisse), b.numeroEtape});
    b.reste += abaisse;
    OterZerosTete(b.reste);
    // Digit p is the first decimal, so the quotient digits found so far are its whole part.
    if (b.position == p) {
      b.etapeVirgule = b.numeroEtape;
      b.chiffresAvantVirgule = int(b.quotient.size());
    }
  }
}

// Needs the dividend already padded, since its length places the vertical bar.
void MettreEnPageDivision(TblocDiv& b) {
  b.largeurColonne = 10 * b.echelle;
  b.hauteurLigne = 16 * b.echelle;
  b.yBarre = b.origineY + b.hauteurLigne;
  b.xBarre = b.origineX + double(b.dividende.size()) * b.largeurColonne + 3;
  b.xDroite = b.xBarre + 3;
}

int LongueurQuotient(const TblocDiv& b, int etape) {
  if (etape < 0 || std::size_t(etape) >= b.longueursQuotient.size()) return 0;
  return std::clamp(b.longueursQuotient[std::size_t(etape)], 0, int(b.quotient.size()));
}

void EcrireCaractereDivision(TblocDiv&, Tcanevas& canevas, char caractere, double x, double y, TCouleur couleur) {
  if (caractere == '-') {
    // Le trait d'union tel quel : la ligne balisée en ferait un signe moins.
    canevas.police.couleur = clBleu;
    // The bounds keep the rounded coordinates within the range of an int.
    canevas.EcrireTexte(ArrondiEntier(std::clamp(x + 1, -1e8, 1e8)), ArrondiEntier(std::clamp(y + 2, -1e8, 1e8)),
                        "-");
    return;
  }
  double px = x + 1;
  EcrireLigne(canevas, std::string(1, caractere), px, y + 2, couleur, 0, 12);
}

// Columns count from 1, rows from 0 (the dividend).
void EcrireCaseGauche(TblocDiv& b, Tcanevas& canevas, int ligne, int colonne, char caractere, TCouleur couleur) {
  EcrireCaractereDivision(b, canevas, caractere, b.origineX + (colonne - 1) * b.largeurColonne,
                          b.origineY + ligne * b.hauteurLigne, couleur);
}

void EcrireCaseDroite(TblocDiv& b, Tcanevas& canevas, int ligne, int colonne, char caractere, TCouleur couleur) {
  EcrireCaractereDivision(b, canevas, caractere, b.xDroite + (colonne - 1) * b.largeurColonne,
                          b.origineY + ligne * b.hauteurLigne, couleur);
}

void DessinerEtapesDivision(TblocDiv& b, Tcanevas& canevas) {
  const double lc = b.largeurColonne, hl = b.hauteurLigne, x0 = b.origineX, y0 = b.origineY;
  canevas.DefinirFondTransparent();
  for (std::size_t i = 0; i < b.diviseur.size(); ++i)
    EcrireCaseDroite(b, canevas, 0, int(i) + 1, b.diviseur[i], clNoir);

  const int montres = LongueurQuotient(b, b.etapeAffichee);
  const int m = std::max(int(b.diviseur.size()), montres);
  Trait(b, canevas, clNoir, b.xBarre, b.yBarre, b.xDroite + m * lc, b.yBarre);
  // At least one row, so the vertical bar runs alongside the quotient even before any remainder is
  // shown.
  int h = 1;
  for (const TetapeDiv& e : b.etapes)
    if (e.etape <= b.etapeAffichee) h = std::max(h, e.ligne);
  Trait(b, canevas, clNoir, b.xBarre, y0, b.xBarre, b.yBarre + h * hl);

  for (std::size_t i = 0; i < b.dividende.size(); ++i)
    EcrireCaseGauche(b, canevas, 0, int(i) + 1, b.dividende[i], clNoir);

  for (const TetapeDiv& e : b.etapes) {
    if (e.etape > b.etapeAffichee) continue;
    const double xc = x0 + e.colonne * lc;
    if (e.ligne == 0) {
      // Un chiffre abaissé avant toute soustraction : l'accolade s'allonge.
      Trait(b, canevas, clNoir, x0 + 4, y0, xc - 4, y0);
      Trait(b, canevas, clNoir, xc - 4, y0, xc, y0 + 4);
      continue;
    }
    const int n = int(e.texte.size());
    const bool produit = !e.texte.empty() && e.texte.front() == '-';
    const TCouleur couleur = produit ? clBleu : clNoir;
    if (produit) {
      const double ys = y0 + (e.ligne + 1) * hl;
      Trait(b, canevas, clBleu, xc, ys, xc - n * lc, ys);
    }
    // Right-aligned on e.colonne: "-16" ending at column 2 fills columns 0 to 2, its dash falling
    // left of the dividend.
    for (int k = 1; k <= n; ++k)
      EcrireCaseGauche(b, canevas, e.ligne, e.colonne - n + k, e.texte[std::size_t(k - 1)], couleur);
  }

  // L'accolade au-dessus du premier dividende partiel.
  const double xe = x0 + b.nbChiffresPremier * lc;
  Trait(b, canevas, clNoir, x0, y0 + 4, x0 + 4, y0);
  Trait(b, canevas, clNoir, x0 + 4, y0, xe - 4, y0);
  Trait(b, canevas, clNoir, xe - 4, y0, xe, y0 + 4);

  const int p = b.positionVirgule;
  // Without decimals the dividend has only p - 1 digits and gets no comma.
  if (int(b.dividende.size()) >= p) {
    const double xv = x0 + (p - 1) * lc;
    Trait(b, canevas, clNoir, xv, b.yBarre - 3, xv - 2, b.yBarre + 1);
  }
  for (int i = 0; i < montres; ++i) EcrireCaseDroite(b, canevas, 1, i + 1, b.quotient[std::size_t(i)], clNoir);
  if (b.chiffresAvantVirgule > 0 && b.etapeAffichee >= b.etapeVirgule) {
    const double xq = b.xDroite + b.chiffresAvantVirgule * lc;
    Trait(b, canevas, clNoir, xq, b.yBarre + hl - 3, xq - 2, b.yBarre + hl + 1);
  }
}

void DessinerDivision(Tcanevas& canevas, const std::string& dividende, const std::string& diviseur,
                      unsigned char decimales, unsigned char detaillee, double x, double y, double echelle) {
  TblocDiv bloc;
  if (!PreparerDivision(bloc, dividende, diviseur, decimales, detaillee != 0, x, y, echelle)) return;
  CalculerDivision(bloc);
  MettreEnPageDivision(bloc);
  // The last step number reveals every piece; it is known only once CalculerDivision has run.
  bloc.etapeAffichee = bloc.numeroEtape;
  DessinerEtapesDivision(bloc, canevas);
}
