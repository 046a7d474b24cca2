// Outils de base : textes, comparaisons, entiers, services du système.
#include "page_engine/outils.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/services.h"

// ---------------------------------------------------------------------------
// Textes

TjeuCaracteres JeuCaracteres(const std::string& caracteres) {
  TjeuCaracteres jeu;
  // The cast comes first because char may be signed: an accented letter such as code 233 would
  // otherwise arrive as -23, outside the set's 0 to 255 range.
  for (char c : caracteres) jeu.Ajouter(static_cast<unsigned char>(c));
  return jeu;
}

std::string Majuscules(const std::string& texte) {
  std::string r = texte;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return r;
}

std::string SansEspaces(const std::string& texte) {
  std::string r;
  r.reserve(texte.size());
  for (char c : texte)
    if (c != ' ') r += c;
  return r;
}

void ElaguerChaine(std::string& texte) {
  const auto debut = texte.find_first_not_of(' ');
  // A text that is empty or made of spaces alone has no first character to keep; it must leave
  // here, because substr with npos as its start would throw.
  if (debut == std::string::npos) {
    texte.clear();
    return;
  }
  const auto fin = texte.find_last_not_of(' ');
  texte = texte.substr(debut, fin - debut + 1);
}

void ElaguerExpression(std::string& texte) { ElaguerChaine(texte); }

void Remplacer(std::string& texte, const std::string& motif, const std::string& remplacement) {
  // At most ten characters of the pattern are searched and replaced; with a twelve-character
  // pattern, the last two stay in the text after the replacement.
  const std::string m = motif.substr(0, 10);
  // find with an empty pattern succeeds at once, so the loops below would not end.
  if (m.empty()) return;
  if (remplacement.find(m) != std::string::npos) {
    // La reprise au début ne finirait jamais : un seul passage.
    std::string r;
    std::size_t depuis = 0;
    // The scan resumes after the copied replacement: "aba" with "a" becoming "aa" gives "aabaa",
    // and the inserted letters are not examined again.
    for (auto p = texte.find(m); p != std::string::npos; p = texte.find(m, depuis)) {
      r.append(texte, depuis, p - depuis);
      r += remplacement;
      depuis = p + m.size();
    }
    r.append(texte, depuis, std::string::npos);
    texte = r;
    return;
  }
  // Restarting from the beginning also catches an occurrence created by the previous replacement:
  // "aaaa" with "aa" becoming "a" shrinks to "aaa", "aa", then "a".
  for (auto p = texte.find(m); p != std::string::npos; p = texte.find(m)) texte.replace(p, m.size(), remplacement);
}

void OterCaracteres(std::string& texte, const TjeuCaracteres& jeu) {
  std::string r;
  r.reserve(texte.size());
  for (char c : texte)
    if (!jeu.Contient(static_cast<unsigned char>(c))) r += c;
  texte = r;
}

void OterCaracteresCourt(std::string& texte, const TjeuCaracteres& jeu) {
  OterCaracteres(texte, jeu);
  texte = Court(texte);
}

void NormaliserDecimal(std::string& texte) {
  std::string s = SansEspaces(texte);
  for (char& c : s)
    if (c == '.') c = ',';
  // Done before the zero trimming below, where a zero followed by a comma is kept; " .50" thus
  // goes through "0,50" and ends as "0,5".
  if (!s.empty() && s[0] == ',') s = "0" + s;
  // Trailing zeros can be dropped only after a comma: "100" must stay "100".
  if (s.find(',') != std::string::npos)
    while (!s.empty() && s.back() == '0') s.pop_back();
  const auto virgule = s.find(',');
  if (virgule != std::string::npos && virgule == s.size() - 1) s.erase(virgule, 1);
  while (s.size() > 1 && s[0] == '0' && s[1] != ',') s.erase(0, 1);
  texte = s;
}

// ---------------------------------------------------------------------------
// Comparaisons et entiers

bool Egal(double a, double b) { return std::fabs(a - b) < 1e-9; }
double MaxReel(double a, double b) { return a > b ? a : b; }
double MinReel(double a, double b) { return a < b ? a : b; }
int MaxEntier(int a, int b) { return a > b ? a : b; }

int Pgcd(int a, int b) {
  // En 64 bits : le reste de l'entier le plus négatif par -1 ne déborde pas.
  int64_t grand = a, petit = b;
  if (grand == 0 || petit == 0) {
    const int64_t autre = std::llabs(grand + petit);
    return autre == 0 ? 1 : static_cast<int>(autre);
  }
  if (petit > grand) std::swap(grand, petit);
  for (;;) {
    // For 12 and 18 the pair is first swapped to 18 and 12; the remainder 6 becomes the divisor,
    // then 12 % 6 is 0 and 6 is returned.
    const int64_t r = grand % petit;
    if (r == 0) return static_cast<int>(petit);
    grand = petit;
    petit = r;
  }
}

bool NonPremiersEntreEux(int a, int b) { return Pgcd(a, b) > 1; }

int SommeChiffres(int n) {
  int somme = 0;
  while (n != 0) {
    // The remainder takes the sign of n, so -123 adds -3, -2 and -1. As n is not negated first,
    // the smallest int goes through without overflow.
    somme += n % 10;
    n /= 10;
  }
  return somme;
}

bool DansRectangle(int x, int y, const Trect& rectangle) {
  return DansRectangleXY(x, y, rectangle.gauche, rectangle.droite, rectangle.haut, rectangle.bas);
}

bool DansRectangleXY(int x, int y, int gauche, int droite, int haut, int bas) {
  return gauche < x && x < droite && haut < y && y < bas;
}

namespace {
int Borner(double x) {
  // NaN fails both comparisons below and would reach the conversion to int, which is undefined for
  // it.
  if (std::isnan(x)) return 0;
  constexpr double bas = std::numeric_limits<int>::min();
  constexpr double haut = std::numeric_limits<int>::max();
  if (x <= bas) return std::numeric_limits<int>::min();
  if (x >= haut) return std::numeric_limits<int>::max();
  return static_cast<int>(x);
}
}  // namespace

int ArrondiEntier(double x) { return Borner(std::nearbyint(x)); }
int TronqueEntier(double x) { return Borner(std::trunc(x)); }

// ---------------------------------------------------------------------------
// Services du système

void EmettreBip() { Services().Bip(); }

bool PositionCurseur(Tpoint& point) {
  point = Services().PositionPointeur();
  return true;
}

namespace {

// Chemin débarrassé des "\" de l'écriture d'origine, des "//" et des "." ;
// "" s'il remonte par "..".
std::string CheminSur(const std::string& nom) {
  std::string s = nom;
  for (char& c : s)
    if (c == '\\') c = '/';
  std::vector<std::string> parties;
  std::size_t debut = 0;
  while (debut <= s.size()) {
    auto fin = s.find('/', debut);
    if (fin == std::string::npos) fin = s.size();
    const std::string partie = s.substr(debut, fin - debut);
    // A single ".." anywhere rejects the whole path rather than being resolved; callers recognise
    // this by the empty result.
    if (partie == "..") return {};
    if (!partie.empty() && partie != ".") parties.push_back(partie);
    debut = fin + 1;
  }
  // The pieces lost their slashes, so an absolute path must get its first one back: "/a//./b"
  // becomes "/a/b".
  std::string r = (!s.empty() && s[0] == '/') ? "/" : "";
  for (std::size_t i = 0; i < parties.size(); ++i) r += (i ? "/" : "") + parties[i];
  return r;
}

std::string DossierDe(const std::string& chemin) {
  const auto p = chemin.find_last_of('/');
  if (p == std::string::npos) return {};
  return p == 0 ? "/" : chemin.substr(0, p);
}

}  // namespace

bool OuvrirFichier(const std::string& nom) {
  if (nom.empty()) return false;
  const std::string calculatrice = CheminCalculatrice();
  // Tested before the folder rule, since the calculator may lie outside the program's folder. The
  // name must match exactly, without cleaning.
  if (!calculatrice.empty() && nom == calculatrice) return Services().LancerProgramme(calculatrice, {});
  const std::string dossier = CheminSur(DossierDe(CheminSur(Services().CheminProgramme())));
  if (dossier.empty()) return false;
  std::string chemin = CheminSur(nom);
  if (chemin.empty() || chemin == "/") return false;
  if (chemin[0] != '/') chemin = CheminSur(dossier + "/" + chemin);
  // The final slash keeps a neighbour out: with folder "/opt/jeu", the path "/opt/jeu2/x" does not
  // start with "/opt/jeu/".
  const std::string prefixe = dossier == "/" ? "/" : dossier + "/";
  if (chemin.size() <= prefixe.size() || chemin.compare(0, prefixe.size(), prefixe) != 0) return false;
  return Services().LancerProgramme(chemin, {});
}

std::string CheminCalculatrice() { return Services().TrouverCalculatrice(); }

std::string RepertoireSysteme() {
  const std::string c = CheminCalculatrice();
  return c.empty() ? std::string() : DossierDe(c);
}

bool LancerCalculatrice() {
  const std::string c = CheminCalculatrice();
  return !c.empty() && Services().LancerProgramme(c, {});
}
