// Le jugement d'un champ : la règle des champs qui peuvent rester vides,
// l'aiguillage par genre, et le lecteur des nombres et des mots fixés.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "exercise_engine/construction_question.h"
#include "exercise_engine/jugement.h"
#include "exercise_engine/lecteurs_reponses.h"
#include "exercise_engine/lecture_reponses.h"
#include "page_engine/geometrie.h"
#include "page_engine/nombres.h"
#include "page_engine/textes.h"

namespace {

bool Parmi(int genre, std::initializer_list<int> genres) {
  for (int g : genres)
    if (g == genre) return true;
  return false;
}

bool Contient(const std::string& texte, const std::string& motif) { return texte.find(motif) != std::string::npos; }

// The parameter is taken by value so that ElaguerChaine works on a copy and the caller's text
// stays as it was.
std::string Elague(std::string texte) {
  ElaguerChaine(texte);
  return texte;
}

// Un terme de fraction lu (15 chiffres au plus) tient exactement dans 64 bits.
int64_t Entier64(double x) { return static_cast<int64_t>(std::fabs(x)); }

bool PuissanceDeDix(int64_t n) {
  // Zero must be refused here, because 0 % 10 is 0 and 0 / 10 is 0, so the loop below would never
  // end. 1 counts as a power of ten, while 300 shrinks to 3 and is rejected.
  if (n < 1) return false;
  while (n % 10 == 0) n /= 10;
  return n == 1;
}

// Notation scientifique : mantisse, « *10P », exposant.
void JugerNotationScientifique(Tjugement& j, const std::string& u, std::size_t h, double attendu, double tolerance) {
  const std::string incomprise = j.L + "n'est pas comprise comme notation scientifique.";
  // h is the position of "*10P" in u. The npos test comes first because h + 4 would wrap round. h
  // < 1 means no mantissa, and h + 4 >= size means no exponent. For "3,5*10P4", h is 3 and the
  // size is 8, so 7 < 8 and the exponent starts at index 7.
  if (h == std::string::npos || h < 1 || h + 4 >= u.size()) {
    j.Refuser(resultatIncompris, {incomprise});
    return;
  }
  std::string mantisse = u.substr(0, h);
  std::string exposant = u.substr(h + 4);
  // Both signs are taken off by hand and kept in flags, so the readers get the digits alone and
  // the range tests below apply to magnitudes. The signs are put back just before the comparison.
  const bool mantisseNegative = !mantisse.empty() && mantisse[0] == '-';
  if (mantisseNegative) mantisse.erase(0, 1);
  const bool exposantNegatif = !exposant.empty() && exposant[0] == '-';
  if (exposantNegatif) exposant.erase(0, 1);
  if (!exposant.empty() && exposant[0] == '+') exposant.erase(0, 1);
  double e = 0, m = 0;
  int statut = 0;
  LireEntier(exposant, e, statut);
  if (statut != lectureEntier) {
    j.Refuser(resultatIncompris, {incomprise});
    return;
  }
  // e is still a magnitude here, so a single bound serves both directions, and the stored sign
  // only picks the wording.
  if (e > 32000) {
    j.Refuser(resultatIncompris, {incomprise, exposantNegatif ? "La puissance de 10 est beaucoup trop petite."
                                                              : "La puissance de 10 est beaucoup trop grande."});
    return;
  }
  LireDecimal(mantisse, m, statut);
  if (EstErreurLecture(statut)) {
    j.Refuser(resultatIncompris, {incomprise});
    return;
  }
  // A mantissa of 1 is accepted and one of 10 is not. A zero mantissa also ends here, as less than
  // 1, so zero cannot be answered in this form.
  if (m < 1 || m >= 10) {
    j.Ecrire("En effet, " + mantisse + (m < 1 ? " est inférieur à 1." : " n'est pas inférieur à 10."));
    j.Refuser(resultatIncompris, {incomprise});
    return;
  }
  if (mantisseNegative) m = -m;
  if (exposantNegatif) e = -e;
  // attendu is the signed mantissa, not the whole number, and the tolerance applies to it alone;
  // the exponent must match exactly. For 3,5*10P4 the field needs attendu 3.5 and exposantAttendu
  // 4, so 3,5*10P5 is false whatever the tolerance.
  const bool juste = e == j.c.reponses[j.k].exposantAttendu && m >= attendu - tolerance && m <= attendu + tolerance;
  j.resultat = juste ? resultatJuste : resultatFaux;
}

// Un mot parmi deux formes de deux mots (« V » / « VRAI » lu 0, « F » / « FAUX » lu 1).
void JugerMot(Tjugement& j, const std::string& t, double attendu, const char* court0, const char* long0,
              const char* court1, const char* long1, const std::string& message) {
  const std::string u = Majuscules(Elague(t));
  double v;
  if (u == court0 || u == long0)
    v = 0;
  else if (u == court1 || u == long1)
    v = 1;
  else {
    j.Refuser(resultatIncompris, {j.L + message});
    return;
  }
  // The value is recorded only once a word has been recognised; a refused word leaves the previous
  // entry in place. attendu must use the same 0 or 1 coding.
  j.c.valeursSaisies[j.k] = v;
  j.resultat = v == attendu ? resultatJuste : resultatFaux;
}

// « a<b », « b>a »… avec les deux lettres du champ.
void JugerComparaison(Tjugement& j, const std::string& t, double attendu) {
  const std::string& lettres = j.c.reponses[j.k].variable.str();
  const std::string p = lettres.substr(0, 1);
  const std::string s = lettres.size() > 1 ? lettres.substr(1, 1) : std::string();
  const std::string u = SansEspaces(t);
  // Either letter of the field may come first. The test below checks the length before indexing u,
  // and requires two different letters, so "a=a" is refused as not understood rather than judged.
  const auto lettre = [&](char ch) { return lettres.find(ch) != std::string::npos; };
  const std::string signes = "<=>";
  if (u.size() == 3 && lettre(u[0]) && signes.find(u[1]) != std::string::npos && lettre(u[2]) && u[2] != u[0]) {
    int signe = int(signes.find(u[1]));
    // The sign's index in "<=>" is 0, 1 or 2, and attendu uses the same code for first letter
    // against second. Swapping the sides turns 0 into 2 and leaves 1 alone: with letters "ab",
    // "b>a" gives 2, then 2 - 2 = 0, the same as "a<b".
    if (!s.empty() && u[0] == s[0]) signe = 2 - signe;  // lu de droite à gauche
    j.resultat = signe == attendu ? resultatJuste : resultatFaux;
    return;
  }
  j.Refuser(resultatIncompris, {j.L + "n'a pas été comprise (taper " + p + " < " + s + "  ou  " + p + " = " + s +
                                "  ou  " + p + " > " + s + ")."});
}

void JugerDuree(Tjugement& j, const std::string& t, double attendu) {
  double secondes = 0;
  int statut = 0;
  LireDuree(t, secondes, statut);
  if (EstErreurLecture(statut)) {
    j.Refuser(resultatIncompris,
              {j.L + "n'a pas été comprise.",
               "Exemple de réponse comprise : 1 h 2 min 3 s   ou   2 min   ou    3 h 55 min",
               "Le nombre de minutes ou de secondes doit être inférieur à 60.",
               "Le nombre d'heures ou de minutes doit être entier."},
              true);
    return;
  }
  // Durations are compared in seconds with no tolerance, so different spellings of one duration
  // are equally right.
  j.resultat = secondes == attendu ? resultatJuste : resultatFaux;
}

// Un nombre, puis sa forme quand sa valeur est juste.
void JugerValeur(Tjugement& j, int genre, const std::string& t, double attendu, double tolerance) {
  TdonneesCommunes& c = j.c;
  const int k = j.k;
  if (Contient(t, "%")) {
    j.Refuser(resultatIncompris, {"Ne pas écrire \"%\" dans les réponses numériques."}, true);
    return;
  }
  double valeur = 0, denominateur = 1, numerateur = 0;
  int statut = 0;
  LireNombre(t, valeur, statut, denominateur, numerateur);
  // Stored before the reading status is tested, so valeursSaisies is overwritten even when the
  // answer is then refused.
  c.valeursSaisies[k] = valeur;
  if (EstErreurLecture(statut)) {
    j.Refuser(resultatIncompris, {j.L + "n'a pas été comprise."}, true);
    return;
  }
  const bool fraction = statut == lectureFraction || statut == lectureFractionDecimaux;
  // This goes by the way the number is written, not by its value: a fraction such as 4/2 is
  // refused even if 2 is expected. A decimal is not stopped here and is judged on its value.
  if (genre == typeReponseEntier && fraction) {
    j.Refuser(resultatIncompris, {j.L + "doit être un nombre entier."}, true);
    return;
  }
  // An angle out of range is refused as not understood instead of being counted false, so these
  // tests must stay ahead of the comparison with attendu. 180 is allowed for the first genre, 360
  // is excluded for the second.
  if (genre == typeReponseAngle || genre == typeReponseAngle360) {
    if (valeur < 0) {
      j.Refuser(resultatIncompris, {j.L + "doit être un nombre positif."});
      return;
    }
    if (genre == typeReponseAngle && valeur > 180) {
      j.Refuser(resultatIncompris, {j.L + "doit être un nombre inférieur ou égal à 180."});
      return;
    }
    if (genre == typeReponseAngle360 && valeur >= 360) {
      j.Refuser(resultatIncompris, {j.L + "doit être un nombre inférieur à 360."});
      return;
    }
  }
  if ((genre == typeReponseDecimal || genre == typeReponseMultiplePi) && fraction) {
    j.Refuser(resultatIncompris, {j.L + "doit être donnée sous forme décimale."}, true);
    return;
  }
  // The value is settled before most form checks: a wrong value is simply false, and the
  // resultatIncomplet refusals below concern right values only.
  if (valeur < attendu - tolerance || valeur > attendu + tolerance) {
    j.resultat = resultatFaux;
    return;
  }

  // La valeur est juste : reste sa forme.
  const bool fractionEntiers = statut == lectureFraction;
  // Entier64 drops the sign, so the denominator and reducibility tests below work on magnitudes.
  const int64_t den = Entier64(denominateur);
  const int64_t num = Entier64(numerateur);
  // From 2 upwards, impose is the exact denominator required. The value 1 has another meaning for
  // typeReponseFractionDenominateur: fields 1 and 2 must share a denominator, whichever it is.
  const int impose = c.denominateurImpose;
  const std::string denominateurDemande = j.L + "doit avoir pour dénominateur " + ReelEnTexte(impose) + ".";
  const bool simplifiable6ou7 = genre == typeReponseFraction || genre == typeReponseNombre;
  if (genre == typeReponseFractionDecimale) {
    const std::string decimale = j.L + "doit être donnée sous forme de fraction décimale.";
    if (!fractionEntiers) {
      j.Refuser(resultatIncomplet, {decimale}, true);
      return;
    }
    // The imposed denominator is tested before the power of ten, so its more precise message wins.
    // With impose at 100, 3/10 is told to use 100. Reducible fractions such as 50/100 are
    // accepted, since this genre is not in simplifiable6ou7.
    if (impose >= 2 && den != impose) {
      j.Refuser(resultatIncomplet, {denominateurDemande}, true);
      return;
    }
    if (!PuissanceDeDix(den)) {
      j.Refuser(resultatIncomplet, {decimale}, true);
      return;
    }
  }
  if (genre == typeReponseFractionDenominateur && !fractionEntiers) {
    j.Refuser(resultatIncomplet, {j.L + "doit être donnée sous forme de fraction."}, true);
    return;
  }
  if (genre == typeReponseFraction && statut == lectureDecimal) {
    j.Refuser(resultatIncomplet, {j.L + "doit être donnée sous forme de fraction."}, true);
    return;
  }
  if (genre == typeReponseFraction && statut == lectureFractionDecimaux) {
    j.Refuser(resultatIncomplet, {j.L + "doit utiliser seulement des nombres entiers."}, true);
    return;
  }
  // Initialising the list directly from braces keeps its strings alive as long as the variable
  // itself, which lets both refusals below use it.
  const std::initializer_list<std::string> simplifiable = {"Réponse simplifiable", j.L + "peut être simplifiée."};
  // Decimal terms were already refused above for typeReponseFraction, so that half of the test
  // serves typeReponseNombre. A denominator of 1 is caught here for both genres.
  if (simplifiable6ou7 && (statut == lectureFractionDecimaux || (fractionEntiers && den == 1))) {
    j.Refuser(resultatIncomplet, simplifiable, true);
    return;
  }
  if (genre == typeReponseFractionDenominateur && impose >= 2 && fractionEntiers && den != impose) {
    j.Refuser(resultatIncomplet, {"Réponse incorrecte", denominateurDemande});
    return;
  }
  // Field 1 leaves its denominator for field 2, so it has to be judged first. The reset to 0
  // clears what an earlier attempt stored.
  if (k == 1) {
    c.denominateurReponseA = 0;
    if (genre == typeReponseFractionDenominateur && impose == 1 && fractionEntiers) c.denominateurReponseA = den;
  }
  // With 1/4 in field 1, a right value written 2/8 in field 2 is refused, because 8 differs from
  // 4.
  if (k == 2 && genre == typeReponseFractionDenominateur && impose == 1 && fractionEntiers &&
      den != c.denominateurReponseA) {
    j.Refuser(resultatIncomplet, {"Réponse incorrecte", "Les réponses a et b doivent avoir le même dénominateur."});
    return;
  }
  // (Le dénominateur 1 est dit plus haut ; 0/5 se simplifie en 0.)
  if (simplifiable6ou7 && fractionEntiers && FractionReductible(num, den)) {
    j.Refuser(resultatIncomplet, simplifiable, true);
    return;
  }
  j.resultat = resultatJuste;
}

}  // namespace

std::string LibelleReponse(const TdonneesCommunes& c, int k) {
  if (c.nbReponses <= 1) return "La réponse ";
  // k is held between 1 and 3, so the letter is a, b or c: 2 gives b, and anything above 3 gives
  // c.
  return std::string("La réponse  $g") + char('a' + std::clamp(k, 1, 3) - 1) + "$N  ";
}

void VerifierChampReponse(TdonneesCommunes& c, int k, unsigned char& resultat) {
  if (c.reponses[k].videPermise) {
    const bool reponseVide = c.reponsesSaisies[k].empty();
    const bool attenduVide = c.textesAttendus[k].empty();
    // As soon as one side is empty the verdict falls here, without calling a reader: both empty is
    // right, one alone is false. Fields without videPermise go to their reader even when empty.
    if (reponseVide || attenduVide) {
      resultat = reponseVide && attenduVide ? resultatJuste : resultatFaux;
      return;
    }
  }
  const int genre = c.typesReponses[k];
  // The four lists share no code, so their order does not matter. A genre found in no branch ends
  // in VerifierNombre, so a new genre with its own reader must be added here.
  if (Parmi(genre, {3, 4, 5, 9, 11, 21, 33, 34, 47, 48}))
    VerifierNoms(c, k, resultat);
  else if (Parmi(genre, {14, 16, 17, 18, 43}))
    VerifierExpression(c, k, resultat);
  else if (Parmi(genre, {39, 44, 45, 46, 49}))
    VerifierValeurs(c, k, resultat);
  else if (Parmi(genre, {40, 41}))
    VerifierInegalite(c, k, resultat);
  else if (genre == typeReponseEncadrement)
    VerifierEncadrement(c, k, resultat);
  else
    VerifierNombre(c, k, resultat);
}

void VerifierNombre(TdonneesCommunes& c, int k, unsigned char& resultat) {
  Tjugement j(c, k, resultat);
  const int genre = c.typesReponses[k];
  const double attendu = c.valeursAttendues[k];
  const double tolerance = j.Tolerance();
  std::string t = j.Tape();

  // The empty test must come first, since back() on an empty string is undefined.
  if ((genre == typeReponseAngle || genre == typeReponseAngle360) && !t.empty() && t.back() == '°') t.pop_back();
  // u serves to find and cut scientific notation, and h is an index into u, not into t. The other
  // judges receive t, which keeps its inner spaces and case.
  const std::string u = Majuscules(SansEspaces(t));
  const std::size_t h = u.find("*10P");

  if (genre == typeReponseNotationScientifique) {
    JugerNotationScientifique(j, u, h, attendu, tolerance);
    return;
  }
  // This comes before the switch, so "*10P" is refused in every other genre handled here, words
  // and formulas included.
  if (h != std::string::npos) {
    j.Refuser(resultatIncompris, {c.nbReponses <= 1 ? std::string("La notation scientifique n'est pas autorisée ici.")
                                                    : "La notation scientifique n'est pas autorisée pour la réponse " +
                                                          ReelEnTexte(k) + "."});
    return;
  }
  if (genre == typeReponseMultiplePi) {
    t = Elague(t);
    const std::size_t pi = Majuscules(t).find("PI");
    if (pi == std::string::npos) {
      j.Refuser(resultatIncompris, {j.L + "doit utiliser $~p pour être exacte."});
      return;
    }
    // "PI" must be the last two characters, which is why t was trimmed first. "3,5 pi" has it at 4
    // with a size of 6, so it passes; "pi 3" does not.
    if (pi + 2 != t.size()) {
      j.Refuser(resultatIncompris,
                {j.L + "doit être un décimal suivi par pi.", "Exemple : 3,5 pi pour signifier 3,5 $~p."});
      return;
    }
    // Only the coefficient goes on to JugerValeur, so attendu is the factor of pi: 3.5 for "3,5
    // pi", not the product.
    t = Elague(t.substr(0, pi));
  }
  switch (genre) {
    case typeReponseVraiFaux:
      JugerMot(j, t, attendu, "V", "VRAI", "F", "FAUX", "n'a pas été comprise (taper V ou F).");
      return;
    case typeReponseOuiNon:
      JugerMot(j, t, attendu, "O", "OUI", "N", "NON", "n'a pas été comprise (taper O ou N).");
      return;
    case typeReponseFormuleTableur:
      // This reader receives resultat and sets the verdict itself, so only the display for an
      // answer not understood is left to do here. It gets the expected value both as a rounded
      // integer and as text.
      VerifierFormuleTableur(c, ArrondiEntier(attendu), j.L, c.textesAttendus[k], resultat, t);
      if (resultat == resultatIncompris) AfficherIncorrecte(c);
      return;
    case typeReponseComparaison:
      JugerComparaison(j, t, attendu);
      return;
    case typeReponseDuree:
      JugerDuree(j, t, attendu);
      return;
    default:
      JugerValeur(j, genre, t, attendu, tolerance);
  }
}
