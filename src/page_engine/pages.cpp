// Tables des légendes, des pages de cours et des noms de liens.
#include "page_engine/pages.h"

#include "page_engine/lancement.h"
#include "page_engine/tableaux.h"

// Links page numbers, chapter numbers and short link codes through constant tables and switches. A
// link code is cut to ten characters, its first letter picks a range of page numbers, and the rest
// is compared with the page names of that range, in rising order, until one matches. A code that
// leads nowhere gives 0. The string defined here is the one piece of state that can change, and no
// function below reads it.
std::string repertoireProgramme;

namespace {

constexpr int longueurCodeLien = 10;

struct TplageChapitre {
  int premiere;
  int derniere;
};

// Pages de cours des chapitres 1 à 13, puis du formulaire.
constexpr TplageChapitre plagesChapitres[14] = {
    {1002, 1010}, {1013, 1020}, {1023, 1034}, {1037, 1042}, {1045, 1054}, {1057, 1063}, {1066, 1074},
    {1077, 1085}, {1088, 1096}, {1099, 1108}, {1111, 1119}, {1122, 1130}, {1133, 1138}, {1140, 1150}};

const TplageChapitre& PlageChapitre(int chapitre) {
  // Chapters start at 1 and the table at 0; chapter 14 and any number out of range share the last
  // row, so the index stays valid.
  if (chapitre < 1 || chapitre > 13) return plagesChapitres[13];
  return plagesChapitres[chapitre - 1];
}

// Le code sans son premier caractère, après l'avoir coupé à 10 caractères.
std::string NomDuCode(const std::string& code) {
  const TtexteCourt<longueurCodeLien> court(code);
  return court.empty() ? std::string() : court.str().substr(1);
}

template <class Nom>
int Chercher(const std::string& code, int premiere, int derniere, Nom nom) {
  const std::string cherche = NomDuCode(code);
  // Unnamed pages answer with an empty text, so an empty search would wrongly match the first of
  // them.
  if (cherche.empty()) return 0;
  // The code "C02_SF1" searches for "02_SF1" and stops at page 1018. If two pages shared a name,
  // the lower number would win.
  for (int page = premiere; page <= derniere; ++page)
    if (nom(page) == cherche) return page;
  return 0;
}

}  // namespace

std::string TexteParNumero(int numero) {
  switch (numero) {
    case 495: return "Lu";
    case 496: return "Valider";
    case 497: return "Suivant";
    case 501: return "Numérique : Vérifier les acquis";
    case 502: return "1. Enchaînements d'opérations";
    case 503: return "2. Nombres en écriture fractionnaire";
    case 504: return "3. Les nombres relatifs";
    case 505: return "4. Équations";
    case 506: return "5. Proportionnalité";
    case 507: return "6. Représentation et traitement de données";
    case 508: return "7. Symétrie centrale. Centre de symétrie";
    case 509: return "8. Parallélogrammes. Quadrilatères";
    case 510: return "9. Angles et parallélisme";
    case 511: return "10. Triangles : Constructions";
    case 512: return "11. Prismes et cylindres";
    case 513: return "12. Calculs d'aire";
    case 514: return "13. Volumes";
    case 515: return "Formulaire";
    default: return "???";
  }
}

int ChapitreDePage(int page) {
  // Première page de cours qui n'est plus du chapitre, chapitre par chapitre.
  constexpr int limites[13] = {1011, 1021, 1035, 1043, 1055, 1064, 1075, 1086, 1097, 1109, 1120, 1131, 1139};
  // The limits rise, so the first one above the page decides: 1012 passes 1011 and falls under
  // 1021, hence chapter 2. Anything below 1011 gives 1, and from 1139 upward the result is 14.
  for (int chapitre = 1; chapitre <= 13; ++chapitre)
    if (page < limites[chapitre - 1]) return chapitre;
  return 14;
}

int PremierePageChapitre(int chapitre) { return PlageChapitre(chapitre).premiere; }

int DernierePageChapitre(int chapitre) { return PlageChapitre(chapitre).derniere; }

std::string NomPageCours(int page) {
  switch (page) {
    case 1013: return "02_C1";
    case 1014: return "02_C2";
    case 1015: return "02_C3";
    case 1016: return "02_C4";
    case 1018: return "02_SF1";
    case 1019: return "02_SF2";
    case 1020: return "02_SF3";
    default: return "";
  }
}

std::string NomExercice(int) { return ""; }

std::string NomPageIndex(int page) {
  switch (page) {
    case 2699: return "multiple";
    case 2715: return "numden";
    case 2846: return "troncarr";
    default: return "";
  }
}

int ChercherPageCours(const std::string& code) { return Chercher(code, 1000, 1999, NomPageCours); }

int ChercherExercice(const std::string& code) { return Chercher(code, 0, 999, NomExercice); }

int ChercherPageIndex(const std::string& code) { return Chercher(code, 2000, 2876, NomPageIndex); }

int NumeroDeLien(const std::string& code) {
  const TtexteCourt<longueurCodeLien> court(code);
  if (court.empty()) return 0;
  // The letter is compared as written, so a lowercase "c" leads to 0. The whole code is passed on,
  // because the search removes the first letter itself.
  switch (court.str()[0]) {
    case 'C': return ChercherPageCours(court);
    case 'E': return ChercherExercice(court);
    case 'P': return ChercherPageIndex(court);
    default: return 0;
  }
}

void LancerProgramme(int page) {
  // Ce que devient un lancement manqué ne regarde pas l'élève.
  if (page == 2877) LancerCalculatrice();
}
