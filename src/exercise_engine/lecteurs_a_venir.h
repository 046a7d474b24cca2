// Lecteurs de réponses dont le module n'est pas encore écrit : noms de points
// et de droites, expressions, listes, inégalités, encadrements, formules de
// tableur. En attendant, chacun dit la réponse non comprise. Chacun quitte ce
// fichier (et son corps de lecteurs_a_venir.cpp) pour son propre module le jour
// où il est écrit.
#pragma once

#include <string>

#include "donnees_communes.h"

void VerifierNoms(TdonneesCommunes& communes, int k, unsigned char& resultat);
void VerifierExpression(TdonneesCommunes& communes, int k, unsigned char& resultat);
void VerifierValeurs(TdonneesCommunes& communes, int k, unsigned char& resultat);
void VerifierInegalite(TdonneesCommunes& communes, int k, unsigned char& resultat);
void VerifierEncadrement(TdonneesCommunes& communes, int k, unsigned char& resultat);
// forme : la forme attendue (1 à 5) ; libelle : le nom du champ dans les
// messages ; l'appelant montre AfficherIncorrecte quand le verdict est 6.
void VerifierFormuleTableur(TdonneesCommunes& communes, int forme, const std::string& libelle,
                            const std::string& attendu, unsigned char& resultat, const std::string& texte);
