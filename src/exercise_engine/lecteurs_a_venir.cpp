// Corps d'attente des lecteurs à venir : la réponse n'est pas comprise.
#include "lecteurs_a_venir.h"

#include "codes_reponses.h"
#include "construction_question.h"
#include "lecture_reponses.h"

namespace {
// Shows the incorrect notice before adding the explanation line, then sets the verdict. The typed
// answer is never read, so the outcome is the same whatever the field holds.
void NonComprise(TdonneesCommunes& c, int k, unsigned char& resultat) {
  AfficherIncorrecte(c);
  AjouterLigneSolution(c, LibelleReponse(c, k) + "n'a pas été comprise.");
  resultat = resultatIncompris;
}
}  // namespace

void VerifierNoms(TdonneesCommunes& c, int k, unsigned char& resultat) { NonComprise(c, k, resultat); }
void VerifierExpression(TdonneesCommunes& c, int k, unsigned char& resultat) { NonComprise(c, k, resultat); }
void VerifierValeurs(TdonneesCommunes& c, int k, unsigned char& resultat) { NonComprise(c, k, resultat); }
void VerifierInegalite(TdonneesCommunes& c, int k, unsigned char& resultat) { NonComprise(c, k, resultat); }
void VerifierEncadrement(TdonneesCommunes& c, int k, unsigned char& resultat) { NonComprise(c, k, resultat); }

// Does not go through NonComprise, because showing the incorrect notice is left to the caller;
// doing it here as well would show it twice. The label comes ready-made from the caller instead of
// being derived from a field number.
void VerifierFormuleTableur(TdonneesCommunes& c, int, const std::string& libelle, const std::string&,
                            unsigned char& resultat, const std::string&) {
  AjouterLigneSolution(c, libelle + "n'a pas été comprise.");
  resultat = resultatIncompris;
}
