// En attendant le lecteur des expressions : la réponse n'est pas comprise.
#include "codes_reponses.h"
#include "jugement.h"
#include "lecteurs_reponses.h"

void VerifierExpression(TdonneesCommunes& c, int k, unsigned char& resultat) {
  Tjugement j(c, k, resultat);
  j.Refuser(resultatIncompris, {j.L + "n'a pas été comprise."});
}
