// Nombres : comparaisons, entiers et textes des nombres. Aucune routine ne
// passe par la locale du processus : std::to_chars, std::from_chars et du code
// à nous.
#include "page_engine/nombres.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

#include "page_engine/tableaux.h"

// Compares numbers, brings reals into the int range and converts between numbers and text. For
// writing, Scientifique fixes 15 significant digits and DecimalArrondi rounds that decimal text by
// hand, so 0.30000000000000004 comes out as 0.3. For reading, TexteEnReel checks the syntax before
// from_chars, and HorsLimites settles values that do not fit a double. The comma versions are
// built on the point versions, and no state is kept between calls.
bool Egal(double a, double b) { return std::fabs(a - b) < 1e-9; }
double MaxReel(double a, double b) { return a > b ? a : b; }
double MinReel(double a, double b) { return a < b ? a : b; }
int MaxEntier(int a, int b) { return a > b ? a : b; }

// Euclid's algorithm: 12 and 18 are ordered as 18 and 12, the remainder 6 divides 12, and the
// answer is 6.
int Pgcd(int a, int b) {
  // En 64 bits : le reste de l'entier le plus négatif par -1 ne déborde pas.
  int64_t grand = a, petit = b;
  // With one zero the sum is the other number, so 0 and 7 give 7; two zeros give 1, not 0.
  if (grand == 0 || petit == 0) {
    const int64_t autre = std::llabs(grand + petit);
    return autre == 0 ? 1 : static_cast<int>(autre);
  }
  if (petit > grand) std::swap(grand, petit);
  for (;;) {
    const int64_t r = grand % petit;
    if (r == 0) return static_cast<int>(petit);
    grand = petit;
    petit = r;
  }
}

bool NonPremiersEntreEux(int a, int b) { return Pgcd(a, b) > 1; }

// Takes digits from the right: 234 gives 4 + 3 + 2 = 9. The remainder keeps the sign of n, so -234
// gives -9.
int SommeChiffres(int n) {
  int somme = 0;
  while (n != 0) {
    somme += n % 10;
    n /= 10;
  }
  return somme;
}

namespace {
int Borner(double x) {
  // NaN must go first: it fails both limit tests and would reach the cast, which is undefined for
  // a value outside the int range.
  if (std::isnan(x)) return 0;
  constexpr double bas = std::numeric_limits<int>::min();
  constexpr double haut = std::numeric_limits<int>::max();
  if (x <= bas) return std::numeric_limits<int>::min();
  if (x >= haut) return std::numeric_limits<int>::max();
  return static_cast<int>(x);
}
}  // namespace

// nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5 gives
// 4.
int ArrondiEntier(double x) { return Borner(std::nearbyint(x)); }
int TronqueEntier(double x) { return Borner(std::trunc(x)); }

// ---------------------------------------------------------------- textes des nombres

namespace {

constexpr int chiffresSignificatifs = 15;

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

std::string TexteNonFini(double x) {
  if (std::isnan(x)) return "NaN";
  return x < 0 ? "-Inf" : "Inf";
}

// Écriture scientifique de b (fini, positif ou nul) à 15 chiffres
// significatifs : les chiffres sans le point, et l'exposant.
void Scientifique(double b, std::string& chiffres, int& exposant) {
  char tampon[64];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, b, std::chars_format::scientific,
                               chiffresSignificatifs - 1);
  const std::string s(tampon, r.ptr);
  const auto e = s.find('e');
  chiffres = s.substr(0, 1) + s.substr(2, e - 2);
  exposant = 0;
  // from_chars accepts a minus but not a plus, so the plus is skipped.
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exposant);
}

// b (fini, positif ou nul) pris à 15 chiffres significatifs puis arrondi à n
// décimales, moitiés loin de zéro, sans zéros inutiles : "0", "2.68", "1000".
std::string DecimalArrondi(double b, int n) {
  // 2.675 is stored slightly below its written value, but at 15 digits it reads 2.67500000000000
  // again, so rounding to 2 decimals sees the 5 and gives 2.68.
  if (b == 0) return "0";
  std::string chiffres;
  int exposant;
  Scientifique(b, chiffres, exposant);
  // Le premier chiffre non nul est à la décimale -exposant : au-delà de n + 1,
  // tout s'arrondit à 0.
  if (-exposant > n + 1) return "0";
  std::string entier, fraction;
  if (exposant >= 0) {
    const int longueurEntier = exposant + 1;
    if (longueurEntier >= int(chiffres.size())) {
      entier = chiffres + std::string(std::size_t(longueurEntier) - chiffres.size(), '0');
    } else {
      entier = chiffres.substr(0, std::size_t(longueurEntier));
      fraction = chiffres.substr(std::size_t(longueurEntier));
    }
  } else {
    entier = "0";
    // 0.05 has exponent -2, so one zero goes in front of its digits.
    fraction = std::string(std::size_t(-exposant - 1), '0') + chiffres;
  }
  bool arrondiHaut = false;
  if (int(fraction.size()) > n) {
    arrondiHaut = fraction[std::size_t(n)] >= '5';
    fraction.resize(std::size_t(n));
  }
  std::string tout = entier + fraction;
  if (arrondiHaut) {
    // The carry crosses the point: 9.996 at 2 decimals is cut to 999, becomes 000, then 1000, and
    // is split from the right into 10 and 00.
    int i = int(tout.size()) - 1;
    while (i >= 0 && tout[std::size_t(i)] == '9') tout[std::size_t(i--)] = '0';
    if (i >= 0) {
      ++tout[std::size_t(i)];
    } else {
      tout = "1" + tout;
    }
  }
  entier = tout.substr(0, tout.size() - fraction.size());
  fraction = tout.substr(entier.size());
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  const auto premier = entier.find_first_not_of('0');
  entier = premier == std::string::npos ? "0" : entier.substr(premier);
  if (fraction.empty()) return entier;
  return entier + "." + fraction;
}

std::string AvecVirgule(std::string texte) {
  const auto p = texte.find('.');
  if (p != std::string::npos) texte[p] = ',';
  return Court(texte);
}

// Valeur d'un texte que from_chars juge hors des doubles : infini si le
// nombre est immense, 0 s'il est minuscule.
double HorsLimites(const std::string& s) {
  const auto e = s.find_first_of("eE");
  const std::string mantisse = s.substr(0, e);
  long long exposant = 0;
  if (e != std::string::npos) {
    std::size_t i = e + 1;
    bool negatif = false;
    if (s[i] == '+' || s[i] == '-') negatif = s[i++] == '-';
    // The exponent stops growing once it reaches 100000, so a very long one cannot overflow.
    for (; i < s.size(); ++i) exposant = exposant < 100000 ? exposant * 10 + (s[i] - '0') : exposant;
    if (negatif) exposant = -exposant;
  }
  // Place du premier chiffre non nul par rapport au point.
  const auto point = mantisse.find('.');
  const std::string entier = mantisse.substr(0, point);
  const auto nonNul = entier.find_first_not_of('0');
  long long ordre;
  if (nonNul != std::string::npos) {
    ordre = (long long)(entier.size() - nonNul);
  } else {
    const std::string fraction = point == std::string::npos ? "" : mantisse.substr(point + 1);
    const auto f = fraction.find_first_not_of('0');
    if (f == std::string::npos) return 0;
    ordre = -(long long)f;
  }
  // The value is already known to be out of range, so the sign of its order is enough: 1e400 gives
  // 400 + 1, hence infinity.
  return exposant + ordre > 0 ? HUGE_VAL : 0.0;
}

}  // namespace

// Unreadable text gives 0, just like a written zero, so a caller cannot tell them apart.
double TexteEnReel(const std::string& texte) {
  std::string s = texte;
  const auto virgule = s.find(',');
  // Only the first comma becomes a point; in 1,234.5 the second separator stops the scan and the
  // result is 0.
  if (virgule != std::string::npos) s[virgule] = '.';
  std::size_t i = 0, fin = s.size();
  while (i < fin && s[i] == ' ') ++i;
  while (fin > i && s[fin - 1] == ' ') --fin;
  bool negatif = false;
  // The sign is taken off here because from_chars refuses a leading plus.
  if (i < fin && (s[i] == '+' || s[i] == '-')) negatif = s[i++] == '-';
  const std::size_t debut = i;
  int chiffres = 0;
  bool point = false;
  for (; i < fin; ++i) {
    if (EstChiffre(s[i])) {
      ++chiffres;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (chiffres == 0) return 0;
  if (i < fin && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < fin && (s[i] == '+' || s[i] == '-')) ++i;
    int chiffresExposant = 0;
    for (; i < fin && EstChiffre(s[i]); ++i) ++chiffresExposant;
    if (chiffresExposant == 0) return 0;
  }
  if (i != fin) return 0;
  const std::string nombre = s.substr(debut, fin - debut);
  double v = 0;
  const auto r = std::from_chars(nombre.data(), nombre.data() + nombre.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    v = HorsLimites(nombre);
  } else if (r.ec != std::errc() || r.ptr != nombre.data() + nombre.size()) {
    return 0;
  }
  return negatif ? -v : v;
}

std::string ReelEnTexte(double x) {
  if (!std::isfinite(x)) return TexteNonFini(x);
  const std::string t = DecimalArrondi(std::fabs(x), 11);
  // A tiny negative such as -1e-12 rounds to 0 and must not be written -0.
  return (x < 0 && t != "0") ? "-" + t : t;
}

std::string ReelEnTexteVirgule(double x) { return AvecVirgule(ReelEnTexte(x)); }

std::string TermeSigne(double x) {
  // Other values get no added sign: a negative already carries its minus, and zero stays bare.
  if (x > 1e-10) return Court("+ " + ReelEnTexteVirgule(x));
  return ReelEnTexteVirgule(x);
}

std::string ArrondiEnTexte(int n, double x) {
  if (!std::isfinite(x)) return TexteNonFini(x);
  n = n < 0 ? 0 : (n > 11 ? 11 : n);
  const double b = std::fabs(x);
  std::string t;
  // Large values switch to powers of ten: 1.5e12 gives 1.5 x 10^(12). Tiny ones do so only at 11
  // decimals; with fewer they round to 0.
  if (b >= 1e11 || (b <= 1e-11 && n == 11)) {
    std::string chiffres;
    int exposant;
    Scientifique(b, chiffres, exposant);
    t = chiffres.substr(0, 1) + "." + chiffres.substr(1);
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    if (exposant != 0) {
      t += " x 10^(";
      if (exposant < 0) t += "-";
      char tampon[16];
      const auto r = std::to_chars(tampon, tampon + sizeof tampon, std::abs(exposant));
      t += std::string(tampon, r.ptr) + ")";
    }
  } else {
    t = DecimalArrondi(b, n);
  }
  return (x < 0 && t != "0") ? "-" + t : t;
}

std::string ArrondiEnTexteVirgule(int n, double x) { return AvecVirgule(ArrondiEnTexte(n, x)); }

std::string TexteFraction(int numerateur, int denominateur, bool reduire) {
  if (numerateur == 0) return "0";
  // En 64 bits : l'opposé du plus petit entier 32 bits existe.
  int64_t num = numerateur, den = denominateur;
  // The sign is gathered on the numerator, then set aside: 6 over -4, reduced, is written as a
  // minus before 3 over 2.
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const bool negatif = num < 0;
  if (negatif) num = -num;
  if (reduire && den != 0) {
    int64_t a = num, b = den;
    while (b != 0) {
      const int64_t r = a % b;
      a = b;
      b = r;
    }
    num /= a;
    den /= a;
  }
  std::string haut = ReelEnTexte(double(num)), bas = ReelEnTexte(double(den));
  const std::string signe = negatif ? "-" : "";
  if (den == 1) return Court(signe + haut);
  // The shorter number is padded on the left to equal width: 3 over 12 gets one space before the
  // 3.
  if (haut.size() < bas.size()) haut.insert(0, bas.size() - haut.size(), ' ');
  if (bas.size() < haut.size()) bas.insert(0, haut.size() - bas.size(), ' ');
  return Court(signe + "$F" + haut + ";" + bas + ";");
}
