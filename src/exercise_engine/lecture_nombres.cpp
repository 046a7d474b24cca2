// Les lecteurs de nombres de bas niveau : entiers, décimaux, fractions,
// nombres signés et durées. Les nombres sont bâtis chiffre à chiffre, comme
// l'élève les écrit ; 15 chiffres au plus par terme, si bien qu'aucun calcul
// ne déborde.
#include <numeric>
#include <string>

#include "exercise_engine/lecture_reponses.h"
#include "page_engine/tableaux.h"
#include "page_engine/textes.h"

namespace {
// Turns typed text into doubles with a reading state, through readers stacked on one another:
// LireNombre strips the spaces and one sign, LireFraction splits at the slash, LireDecimal at the
// separator, and LireEntier reads the digits. LireDuree cuts its text at the units and relies on
// the same lower readers. The state must be tested before the value is used, since some failures
// leave the outputs as they were. With 15 digits an integer stays below 2^53, so a double holds it
// exactly.
constexpr std::size_t nbMaxChiffres = 15;
}  // namespace

void ReplierSaisie(std::string& texte) {
  for (char& ch : texte) {
    // Where char is signed, 0xA0 would read as negative and none of these comparisons would match
    // without the cast.
    const unsigned char o = static_cast<unsigned char>(ch);
    if (o == 0xA0) ch = ' ';
    else if (o == 0x96 || o == 0x97) ch = '-';
  }
}

void LireEntier(const std::string& texte, double& valeur, int& statut) {
  const std::string t = Court(texte);
  // Set before the tests, so every early return leaves 0 and an error.
  valeur = 0;
  statut = lectureErreur;
  if (t.empty() || t.size() > nbMaxChiffres) return;
  double v = 0;
  for (char ch : t) {
    if (ch < '0' || ch > '9') return;
    v = v * 10 + (ch - '0');
  }
  valeur = v;
  statut = lectureEntier;
}

void LireDecimal(const std::string& texte, double& valeur, int& statut) {
  const std::string t = Court(texte);
  // A comma wins over a point: "1.2,5" is cut at the comma, then refused because "1.2" is not an
  // integer. Both sides need digits, so "3," and ",5" fail too.
  std::size_t separateur = t.find(',');
  if (separateur == std::string::npos) separateur = t.find('.');
  if (separateur == std::string::npos) {
    LireEntier(t, valeur, statut);
    return;
  }
  double entiere = 0, decimale = 0;
  LireEntier(t.substr(0, separateur), entiere, statut);
  if (statut != lectureEntier) return;
  const std::string apres = t.substr(separateur + 1);
  LireEntier(apres, decimale, statut);
  if (statut != lectureEntier) return;
  // One division per typed digit keeps the leading zeros: "05" gives 5, then 0.5, then 0.05.
  for (std::size_t i = 0; i < apres.size(); ++i) decimale /= 10;
  valeur = entiere + decimale;
  statut = lectureDecimal;
}

void LireFraction(const std::string& texte, double& valeur, int& statut, double& denominateur,
                  double& numerateur) {
  const std::string t = Court(texte);
  const std::size_t barre = t.find('/');
  if (barre == std::string::npos) {
    LireDecimal(t, valeur, statut);
    numerateur = valeur;
    denominateur = 1;
    return;
  }
  int statutNumerateur = 0, statutDenominateur = 0;
  double num = 0, den = 0;
  LireDecimal(t.substr(0, barre), num, statutNumerateur);
  if (EstErreurLecture(statutNumerateur)) {
    statut = statutNumerateur;
    return;
  }
  LireDecimal(t.substr(barre + 1), den, statutDenominateur);
  if (EstErreurLecture(statutDenominateur)) {
    statut = statutDenominateur;
    return;
  }
  // Also catches "0,0". Returning before the assignments leaves the value and both terms
  // untouched.
  if (den == 0) {
    statut = lectureDenominateurNul;
    return;
  }
  numerateur = num;
  denominateur = den;
  valeur = num / den;
  // "3/4" and "1,5/2" are both worth 0.75; only the state tells them apart.
  statut = statutNumerateur == lectureEntier && statutDenominateur == lectureEntier ? lectureFraction
                                                                                    : lectureFractionDecimaux;
}

void LireNombre(const std::string& texte, double& valeur, int& statut, double& denominateur, double& numerateur) {
  std::string t = Court(texte);
  // Folding must come first: a non-breaking space can then be removed as a space, and a long dash
  // be seen as a minus sign.
  ReplierSaisie(t);
  t = SansEspaces(t);
  const bool negatif = !t.empty() && t[0] == '-';
  // Only one sign is removed, so "--5" becomes "-5", which LireEntier refuses.
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.erase(0, 1);
  LireFraction(t, valeur, statut, denominateur, numerateur);
  if (negatif && !EstErreurLecture(statut)) {
    // The numerator carries the sign: "-3/4" gives -0.75 with terms -3 and 4.
    valeur = -valeur;
    numerateur = -numerateur;
  }
}

void LireDuree(const std::string& texte, double& valeur, int& statut) {
  std::string t = Court(texte);
  ReplierSaisie(t);
  t = Majuscules(SansEspaces(t));
  valeur = 0;
  statut = lectureErreur;
  if (t.empty()) return;
  double heures = 0, minutes = 0, secondes = 0;
  int lu = 0;
  const bool avecHeures = t.find('H') != std::string::npos;
  // Each unit found is cut off the front of t, which imposes the order hours, minutes, seconds:
  // "5min1h" fails because "5MIN1" is not an integer.
  if (avecHeures) {
    const std::size_t p = t.find('H');
    LireEntier(t.substr(0, p), heures, lu);
    if (lu != lectureEntier) return;
    t.erase(0, p + 1);
    if (t.empty()) {
      valeur = heures * 3600;
      statut = lectureEntier;
      return;
    }
  }
  const bool avecMinutes = t.find("MIN") != std::string::npos;
  if (avecMinutes) {
    const std::size_t p = t.find("MIN");
    LireEntier(t.substr(0, p), minutes, lu);
    // The limit holds even without hours, so "90min" is refused.
    if (lu != lectureEntier || minutes > 59) return;
    t.erase(0, p + 3);
  }
  const bool avecSecondes = t.find('S') != std::string::npos;
  if (avecSecondes) {
    const std::size_t p = t.find('S');
    LireDecimal(t.substr(0, p), secondes, lu);
    if (EstErreurLecture(lu) || secondes >= 60) return;
    t.erase(0, p + 1);
  }
  if (!t.empty()) {
    // Un nombre sans unité : les secondes après les minutes, les minutes après
    // les heures ; sans aucune unité, ou après les secondes, rien n'est lu.
    double reste = 0;
    // "1h30" leaves "30", taken as minutes: 5400 seconds. "2min5" gives 125.
    LireDecimal(t, reste, lu);
    if (EstErreurLecture(lu) || avecSecondes) return;
    if (avecMinutes)
      secondes = reste;
    else if (avecHeures)
      minutes = reste;
    else
      return;
  }
  valeur = heures * 3600 + minutes * 60 + secondes;
  // Means success here, even when the seconds have decimals, as in "5,5s".
  statut = lectureEntier;
}

bool EstErreurLecture(int statut) { return statut == lectureErreur || statut == lectureDenominateurNul; }

bool FractionReductible(int64_t numerateur, int64_t denominateur) {
  if (denominateur == 1) return true;
  // Sur les valeurs absolues non signées : l'opposé de INT64_MIN n'existe pas
  // en 64 bits signés, alors que std::gcd le calculerait.
  auto absolu = [](int64_t n) { return n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n); };
  // 6/4 has gcd 2 and is reducible, 3/4 has gcd 1 and is not.
  return std::gcd(absolu(numerateur), absolu(denominateur)) > 1;
}
