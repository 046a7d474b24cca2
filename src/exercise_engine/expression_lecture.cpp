/*
 * Turns typed digits into a double and a status telling which form the text had, without building
 * any expression tree. LireNombre cleans the text, takes off one leading sign and splits at the
 * first slash; LireDecimal reads each piece and leaves the digits to LireChiffres. A failure at
 * any level comes back as a status with the value reset to 0. FractionReductible stands apart and
 * works on terms already read.
 */
#include "expression_lecture.h"

#include <numeric>

#include "outils.h"

namespace lecture_expression {

// The limit of 15 digits keeps the value below 2^53, so a double holds it exactly. On a bad
// character the digits already read stay in valeur.
bool LireChiffres(const std::string& texte, double& valeur) {
  valeur = 0;
  if (texte.empty() || texte.size() > 15) return false;
  for (char c : texte) {
    if (c < '0' || c > '9') return false;
    valeur = valeur * 10 + (c - '0');
  }
  return true;
}

int LireDecimal(const std::string& texte, double& valeur, bool& partieDecimaleNulle) {
  valeur = 0;
  partieDecimaleNulle = true;
  auto separateur = texte.find(',');
  if (separateur == std::string::npos) separateur = texte.find('.');
  if (separateur == std::string::npos) return LireChiffres(texte, valeur) ? statutEntier : statutErreur;
  double entiere = 0, decimale = 0;
  const std::string apres = texte.substr(separateur + 1);
  if (!LireChiffres(texte.substr(0, separateur), entiere) || !LireChiffres(apres, decimale)) return statutErreur;
  partieDecimaleNulle = decimale == 0;
  // One division per digit keeps leading zeros significant: "2,05" reads 5, divides twice and
  // gives 2.05.
  for (std::size_t i = 0; i < apres.size(); ++i) decimale /= 10;
  valeur = entiere + decimale;
  return statutDecimal;
}

bool FractionReductible(int64_t numerateur, int64_t denominateur) {
  return denominateur == 1 || std::gcd(numerateur, denominateur) > 1;
}

void LireNombre(const std::string& texte, double& valeur, int& statut, double& denominateur,
                double& numerateur) {
  valeur = 0;
  denominateur = 1;
  numerateur = 0;
  std::string t = SansEspaces(Court(texte));
  bool moins = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    moins = t[0] == '-';
    t.erase(0, 1);
  }
  bool nulle = false;
  const auto barre = t.find('/');
  if (barre == std::string::npos) {
    statut = LireDecimal(t, valeur, nulle);
  } else {
    double n = 0, d = 0;
    const int statutN = LireDecimal(t.substr(0, barre), n, nulle);
    const int statutD = LireDecimal(t.substr(barre + 1), d, nulle);
    if (statutN == statutErreur || statutD == statutErreur) {
      statut = statutErreur;
    } else if (d == 0) {
      statut = statutDenominateurNul;
    } else {
      numerateur = n;
      denominateur = d;
      valeur = n / d;
      statut = statutN == statutEntier && statutD == statutEntier ? statutFraction : statutFractionDecimaux;
    }
  }
  if (EstErreurLecture(statut)) {
    valeur = 0;
  } else if (moins) {
    // Only valeur takes the sign: "-6/4" gives -1.5 with numerateur still 6.
    valeur = -valeur;
  }
}

}  // namespace lecture_expression
