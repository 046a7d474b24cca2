// Les formules de tableur : une fonction sur une plage de cellules (somme,
// maximum, minimum, médiane) ou une opération entre deux cellules. Un nom de
// cellule est une lettre majuscule pour la colonne et un chiffre de 1 à 9
// pour la ligne.
#include <string>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/jugement.h"
#include "exercise_engine/lecteurs_reponses.h"
#include "page_engine/tableaux.h"
#include "page_engine/textes.h"

namespace {

// Le nom de la fonction de chaque forme (la forme 2 n'en a pas).
const char* NomFonction(int forme) {
  switch (forme) {
    case formuleTableurSomme:
      return "SOMME";
    case formuleTableurMax:
      return "MAX";
    case formuleTableurMin:
      return "MIN";
    case formuleTableurMediane:
      return "MEDIANE";
    default:
      return "";
  }
}

// Les deux caractères depuis la position i forment un nom de cellule.
bool CelluleValide(const std::string& t, std::size_t i) {
  return i + 1 < t.size() && t[i] >= 'A' && t[i] <= 'Z' && t[i + 1] >= '1' && t[i + 1] <= '9';
}

// Cinq caractères dont le troisième est l'un des séparateurs.
bool DeuxCellules(const std::string& t, const std::string& separateurs) {
  return t.size() == 5 && separateurs.find(t[2]) != std::string::npos;
}

}  // namespace

void MessageNomCellule(TdonneesCommunes& c) {
  AjouterLigneSolution(c, "Le nom d'une cellule est formé de la lettre indiquant la colonne");
  AjouterLigneSolution(c, "suivie du chiffre indiquant la ligne. Exemple : A1");
}

void VerifierFormuleTableur(TdonneesCommunes& c, int forme, const std::string& L, const std::string& attendu,
                            unsigned char& resultat, const std::string& texte) {
  const auto refuser = [&](std::initializer_list<std::string> lignes, bool nomCellule) {
    resultat = resultatIncompris;
    for (const std::string& ligne : lignes) AjouterLigneSolution(c, ligne);
    if (nomCellule) MessageNomCellule(c);
  };
  // Une forme que l'exercice ne sait pas demander : ses données sont fausses.
  if (forme < formuleTableurSomme || forme > formuleTableurMediane) return refuser({messageAttenduIncorrect}, false);
  std::string t = Majuscules(SansEspaces(Court(texte)));
  if (t.empty() || t[0] != '=') return refuser({L + "doit commencer par le signe \"$g=$N\""}, false);
  t.erase(0, 1);

  if (forme == formuleTableurOperation) {
    if (!DeuxCellules(t, "+-*/"))
      return refuser({"Indiquer le nom d'une cellule, puis un opérateur parmi  $g+  -  $e  /$N  ",
                      "puis le nom de la deuxième cellule."},
                     true);
    if (!CelluleValide(t, 0) || !CelluleValide(t, 3)) return refuser({}, true);
    resultat = Court(attendu).find(t) != std::string::npos ? resultatJuste : resultatFaux;
    return;
  }
  const std::string fonction = NomFonction(forme);
  if (t.compare(0, fonction.size() + 1, fonction + "(") != 0)
    return refuser({L + "doit commencer par : \"$g= " + fonction + " ($N\""}, false);
  t.erase(0, fonction.size() + 1);
  if (t.empty() || t.back() != ')') return refuser({L + "doit se terminer par  \"$g)$N\""}, false);
  t.pop_back();
  if (!DeuxCellules(t, ":"))
    return refuser({"Indiquer pour la fonction " + fonction + " le nom de la première cellule",
                    "puis le caractère \"$g:$N\" puis le nom de la dernière cellule."},
                   true);
  if (!CelluleValide(t, 0) || !CelluleValide(t, 3)) return refuser({}, true);
  resultat = t == Court(attendu) ? resultatJuste : resultatFaux;
}
