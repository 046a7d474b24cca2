// Les réponses faites de plusieurs valeurs ou de valeurs et de signes : listes
// séparées par « ; », inégalités (x<3) et encadrements (2<x<=5). Chaque
// valeur est un nombre ou une expression constante (1/3, 2*3, rac(2)), lue
// par le lecteur de listes de l'analyseur d'expressions.
#include <cmath>
#include <string>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/expression.h"
#include "exercise_engine/jugement.h"
#include "exercise_engine/lecteurs_reponses.h"
#include "page_engine/textes.h"

namespace {

// The bound is inclusive: values exactly one tolerance apart are equal. A NaN on either side
// counts as different.
bool ValeursEgales(const Tsolution& a, const Tsolution& b, double tolerance) {
  return std::fabs(a.valeur - b.valeur) <= tolerance;
}

// Une valeur juste, mais tapée sous une forme qu'on peut encore simplifier,
// ou plus simple que celle que l'attendue permet.
bool TropSimple(const Tsolution& attendue, const Tsolution& tapee) {
  return tapee.simplifiable || FormeSimplifiable(attendue.statut, tapee.statut);
}

// Called once signs and values already match, so the verdict is incomplete rather than false.
void RefuserTropSimple(Tjugement& j) {
  j.Refuser(resultatIncomplet, {"Réponse simplifiable", j.L + "peut être simplifiée."});
}

void RefuserIncomprise(Tjugement& j) { j.Refuser(resultatIncompris, {j.L + "n'a pas été comprise."}); }

// Les données de l'exercice ne se lisent pas.
void RefuserAttendu(Tjugement& j) { j.Refuser(resultatIncompris, {messageAttenduIncorrect}); }

bool Illisible(const Tsolution& s) { return s.statut == lectureErreur; }

void ErreurEncadrement(Tjugement& j) {
  j.Refuser(resultatIncompris, {j.L + "n'est pas un encadrement de l'expression demandée."});
}

// Un encadrement coupé en ses cinq parties ; la borne inférieure et le milieu
// ont chacun au moins un caractère, les deux signes sont des « < » (suivis
// ou non d'un « = »).
struct Tencadrement {
  Tsolution inferieure, superieure;
  std::string milieu;
  int signe1 = signeAucun, signe2 = signeAucun;
};

// For "2<x<=5", the first sign is read off "<x<=5", the next "<" ends the middle "x", and "5" is
// left for the upper bound. True means the shape is right, not that the bounds could be read:
// callers test those with Illisible. On false, e may be partly filled.
bool CouperEncadrement(const std::string& texte, Tencadrement& e) {
  const std::size_t premier = texte.find('<');
  if (premier == std::string::npos || premier == 0) return false;
  std::string reste = texte.substr(premier);
  e.signe1 = LireSigneEncadrement(reste);
  const std::size_t second = reste.find('<');
  // The first sign is already removed along with its "=", so position 0 means an empty middle, as
  // in "2<<5".
  if (second == std::string::npos || second == 0) return false;
  e.milieu = reste.substr(0, second);
  reste.erase(0, second);
  e.signe2 = LireSigneEncadrement(reste);
  LireValeurTexte(e.inferieure, texte.substr(0, premier));
  LireValeurTexte(e.superieure, reste);
  return true;
}

}  // namespace

// Removes the sign it recognises from the front of texte: "<=5" returns signeInferieurEgal and
// leaves "5". Without a leading "<" or ">", as in "=5" or an empty text, it returns signeAucun and
// leaves texte unchanged.
int LireSigneInegalite(std::string& texte) {
  if (texte.empty() || (texte[0] != '<' && texte[0] != '>')) return signeAucun;
  const bool egal = texte.size() > 1 && texte[1] == '=';
  const int signe = texte[0] == '<' ? (egal ? signeInferieurEgal : signeInferieur)
                                    : (egal ? signeSuperieurEgal : signeSuperieur);
  texte.erase(0, egal ? 2 : 1);
  return signe;
}

int LireSigneEncadrement(std::string& texte) { return LireSigneInegalite(texte); }

void VerifierValeurs(TdonneesCommunes& c, int k, unsigned char& resultat) {
  Tjugement j(c, k, resultat);
  const int genre = c.typesReponses[k];
  const bool ensemble = genre == typeReponseEnsemble || genre == typeReponseEnsembleTrie;
  TlisteSolutions attendue, tapee;
  // The lists are compared by position further down, so their order matters. For
  // typeReponseEnsembleTrie this flag is false while the typed list is read with true, so the two
  // conditions are not interchangeable.
  LireSolutions(attendue, c.textesAttendus[k], genre == typeReponseEnsemble || genre == typeReponseListeNonOrdonnee);
  if (attendue.erreur != 0 || attendue.doublon) return RefuserAttendu(j);
  LireSolutions(tapee, j.Tape(), ensemble || genre == typeReponseListeNonOrdonnee);
  if (tapee.erreur != 0) return RefuserIncomprise(j);
  if (ensemble && tapee.doublon) return j.Refuser(resultatIncompris, {j.L + "contient une valeur en double."});
  const int n = attendue.nbSolutions;
  // A set of the wrong size is false, and the pupil is not told the size; other genres are refused
  // as not understood, with the number of values to give.
  if (tapee.nbSolutions != n) {
    if (ensemble) {
      resultat = resultatFaux;
      return;
    }
    return j.Refuser(resultatIncompris, {j.L + "doit contenir " + std::to_string(n) + " valeurs."});
  }

  const double tolerance = j.Tolerance();
  const std::string point = c.reponses[k].variable.str();
  bool abscisseFausse = false;
  // A wrong abscissa does not end the loop, because the message also depends on the ordinate. If
  // 2;3 is expected, 5;4 reports both coordinates, 2;4 the ordinate, and 5;3 leaves the loop with
  // abscisseFausse set.
  for (int i = 1; i <= n; ++i) {
    if (ValeursEgales(tapee.solutions[i], attendue.solutions[i], tolerance)) continue;
    if (genre == typeReponseCoordonnees && i == 1) {
      abscisseFausse = true;
      continue;
    }
    // A lowercase "l" replaces the first character of j.L, which falls mid-sentence here; j.L must
    // not be empty, or substr would throw.
    if (genre == typeReponseListe)
      j.Ecrire("La valeur numéro " + std::to_string(i) + " de l" + j.L.substr(1) + "est fausse.");
    if (genre == typeReponseCoordonnees)
      j.Ecrire(abscisseFausse ? "Les coordonnées de " + point + " sont fausses."
                              : "L'ordonnée de " + point + " est fausse.");
    resultat = resultatFaux;
    return;
  }
  if (abscisseFausse) {
    j.Ecrire("L'abscisse de " + point + " est fausse.");
    resultat = resultatFaux;
    return;
  }
  // Form is examined after all the values have matched, so a list with one wrong value is false
  // even if another could be simplified.
  for (int i = 1; i <= n; ++i)
    if (TropSimple(attendue.solutions[i], tapee.solutions[i])) return RefuserTropSimple(j);
  resultat = resultatJuste;
}

void VerifierInegalite(TdonneesCommunes& c, int k, unsigned char& resultat) {
  Tjugement j(c, k, resultat);
  const std::string attendu = SansEspaces(c.textesAttendus[k]);
  const std::string t = SansEspaces(j.Tape());
  std::size_t coupure = attendu.find('>');
  if (coupure == std::string::npos) coupure = attendu.find('<');
  if (coupure == std::string::npos) return RefuserAttendu(j);
  const std::string membre = attendu.substr(0, coupure);
  std::string suiteAttendue = attendu.substr(coupure);

  std::size_t coupureTapee = t.find('>');
  if (coupureTapee == std::string::npos) coupureTapee = t.find('<');
  if (coupureTapee == std::string::npos) coupureTapee = t.find('=');
  // The left side is compared as text: "3>x" is refused when "x<3" is expected, although the two
  // are equivalent.
  const bool membreJuste = coupureTapee != std::string::npos && t.substr(0, coupureTapee) == membre;
  // Tested before the left side, so "x<=3" and "x=3" both get the explanation about strictness.
  if (c.typesReponses[k] == typeReponseInegaliteStricte && t.find('=') != std::string::npos)
    return j.Refuser(resultatIncompris, {j.L + "doit contenir une inégalité $LPstrilar;stricte;."});
  const std::string commencer = j.L + "doit commencer par :  " + membre + ">  ou  " + membre + "<  ou  " + membre +
                                "Supégal  ou  " + membre + "Infégal";
  if (!membreJuste) return j.Refuser(resultatIncompris, {commencer});

  // The sign must be read first: this call strips it from suiteAttendue, leaving the bound alone
  // for LireValeurTexte. The typed text follows the same order.
  const int signeAttendu = LireSigneInegalite(suiteAttendue);
  Tsolution borneAttendue;
  LireValeurTexte(borneAttendue, suiteAttendue);
  if (signeAttendu == signeAucun || Illisible(borneAttendue)) return RefuserAttendu(j);
  std::string suite = t.substr(coupureTapee);
  const int signe = LireSigneInegalite(suite);
  // "x=3" can get this far with a correct left side, but "=" alone is not an inequality sign.
  if (signe == signeAucun) return j.Refuser(resultatIncompris, {commencer});
  Tsolution borne;
  LireValeurTexte(borne, suite);
  if (Illisible(borne)) return RefuserIncomprise(j);

  if (signe != signeAttendu || !ValeursEgales(borne, borneAttendue, j.Tolerance())) {
    resultat = resultatFaux;
    return;
  }
  if (TropSimple(borneAttendue, borne)) return RefuserTropSimple(j);
  resultat = resultatJuste;
}

void VerifierEncadrement(TdonneesCommunes& c, int k, unsigned char& resultat) {
  Tjugement j(c, k, resultat);
  Tencadrement attendu, tape;
  if (!CouperEncadrement(SansEspaces(c.textesAttendus[k]), attendu) || Illisible(attendu.inferieure) ||
      Illisible(attendu.superieure))
    return RefuserAttendu(j);
  const std::string t = SansEspaces(j.Tape());
  // Un « > » est refusé, mais la lecture continue : une seconde explication
  // peut suivre, et le verdict reste « non comprise ».
  const bool superieur = t.find('>') != std::string::npos;
  if (superieur)
    j.Refuser(resultatIncompris, {j.L + "ne doit utiliser que les signes  <  ou  Infégal  (pour <=)"});
  // "5>x>2" has no "<" to cut at, so this refusal is added to the one about ">".
  if (!CouperEncadrement(t, tape) || tape.milieu != attendu.milieu)
    return ErreurEncadrement(j);
  if (Illisible(tape.inferieure) || Illisible(tape.superieure)) return RefuserIncomprise(j);
  // Stopping here keeps the refusal already given for ">"; the steps below would replace it with
  // another verdict.
  if (superieur) return;

  const double tolerance = j.Tolerance();
  if (tape.signe1 != attendu.signe1 || tape.signe2 != attendu.signe2 ||
      !ValeursEgales(tape.inferieure, attendu.inferieure, tolerance) ||
      !ValeursEgales(tape.superieure, attendu.superieure, tolerance)) {
    resultat = resultatFaux;
    return;
  }
  if (TropSimple(attendu.inferieure, tape.inferieure) || TropSimple(attendu.superieure, tape.superieure))
    return RefuserTropSimple(j);
  resultat = resultatJuste;
}
