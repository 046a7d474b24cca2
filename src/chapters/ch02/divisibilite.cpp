// Chapitre 2 : critères de divisibilité (cases à cocher, plusieurs choix).
#include <string>

#include "chapters/ch02/exo5ch02.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"

namespace {

constexpr int pageCoursDivisibilite = 1038;
// Le nombre de l'exercice 71 à 75, ou le diviseur de la case i de l'exercice 76.
constexpr int indiceNombreOuDiviseur = 11;

std::string Entier(int n) { return ReelEnTexte(n); }

// 10010 + 100 a + b : de 10010 à 89944, ses deux derniers chiffres de 10 à 44.
int TirerNombre() {
  const int a = Hasard(800);
  const int b = Hasard(35);
  return 10010 + 100 * a + b;
}

// Le critère de divisibilité par d appliqué à n, sur les lignes 2,5 et 4.
void ExpliquerCritere(TdonneesCommunes& c, int d, int n) {
  std::string critere;
  if (d == 2 || d == 5)
    critere = "Le chiffre des unités (" + Entier(n % 10) + ")";
  else if (d == 3 || d == 9)
    critere = "La somme des chiffres (" + Entier(SommeChiffres(n)) + ")";
  else
    critere = "Le nombre formé par les deux derniers chiffres (" + Entier(n % 100) + ")";
  const std::string verbe = n % d == 0 ? "est" : "n'est pas";
  EcrireSolution(c, critere + " de " + Entier(n) + " " + verbe + " divisible par " + Entier(d) + ".", 2.5);
  EcrireSolution(c, "Donc " + Entier(n) + " " + verbe + " divisible par " + Entier(d) + ".", 4);
}

// Le cadre, la remarque et les deux lignes de l'énoncé ; la série se termine
// sur la bonne réponse, la solution par défaut reste vide.
void EcrireEnonceDivisibilite(TdonneesCommunes& c, const std::string& question, const std::string& titre) {
  EncadrerEnonce(c, 31, 3.5);
  EcrireRemarqueHasard(c, 7);
  EcrireEnonce(c, "Parmi les nombres entiers ci$-dessous,", 2);
  EcrireEnonce(c, question, 3);
  c.titreExercice = titre;
  c.coursARevoir = pageCoursDivisibilite;
  c.texteSolution.clear();
}

void PreparerCocher(TdonneesCommunes& c, int lignes, int colonnes) {
  c.modeReponse = modeReponseCocher;
  c.baremeQuestion = 2;
  PlacerCasesPleineLargeur(c, lignes, colonnes, 30);
  c.nbCases = static_cast<unsigned char>(lignes * colonnes);
  c.casesAttendues.Vider();
}

// Exercices 71 à 75 : dix nombres, lesquels sont divisibles par d ?
void EnonceExo71(TdonneesCommunes& c) {
  Tzone* z = c.zoneTexteEnonce;
  PreparerCocher(c, 2, 5);
  int d = 4;
  switch (c.exercice) {
    case 71: d = 2; break;
    case 72: d = 5; break;
    case 73: d = 3; break;
    case 74: d = 9; break;
    default: break;
  }
  z->valeurs[indiceNombreOuDiviseur] = d;
  for (int i = 1; i <= 10; ++i) {
    const bool drapeau = Hasard(2) == 0;
    if (drapeau) c.casesAttendues.Ajouter(i);
    int n = TirerNombre();
    while ((n % d == 0) != drapeau) n = TirerNombre();
    z->valeurs[i] = n;
    z->drapeaux[i] = drapeau ? 1 : 0;
    EcrireCase(c, i, i, TexteValeur(z, i), 2.1);
  }
  EcrireEnonceDivisibilite(c, "lesquels sont divisibles par " + Entier(d) + " ?",
                           "Critère de divisibilité par " + Entier(d));
}

// La première case en faute : le critère du diviseur de l'exercice sur son nombre.
void ExpliquerCase71(TdonneesCommunes& c, int i) {
  ExpliquerCritere(c, c.zoneTexteEnonce->valeurs[indiceNombreOuDiviseur], c.zoneTexteEnonce->valeurs[i]);
}

void ValiderExo71(TdonneesCommunes& c) { ValiderSelection(c, ExpliquerCase71); }

// Exercice 76 : quels diviseurs parmi 2, 3, 4, 5, 9 divisent n ?
constexpr int diviseurs76[5] = {2, 3, 4, 5, 9};

// Les drapeaux de 2 et 4, ou de 3 et 9 : 0 les deux, 1 le premier seul, 2 aucun.
void TirerCouple(Tzone* z, int premier, int multiple) {
  const int r = Hasard(3);
  z->drapeaux[premier] = r <= 1 ? 1 : 0;
  z->drapeaux[multiple] = r == 0 ? 1 : 0;
}

bool AccordDiviseurs(const Tzone* z, int n) {
  for (int i = 1; i <= 5; ++i)
    if ((n % z->valeurs[i] == 0) != (z->drapeaux[i] == 1)) return false;
  return true;
}

void EnonceExo76(TdonneesCommunes& c) {
  Tzone* z = c.zoneTexteEnonce;
  PreparerCocher(c, 1, 5);
  c.nbQuestions = 5;
  for (int i = 1; i <= 5; ++i) {
    z->valeurs[i] = diviseurs76[i - 1];
    EcrireCase(c, i, i, TexteValeur(z, i), 0.5);
  }
  z->drapeaux[4] = Hasard(2) == 0 ? 1 : 0;
  TirerCouple(z, 1, 3);
  TirerCouple(z, 2, 5);
  for (int i = 1; i <= 5; ++i)
    if (z->drapeaux[i] == 1) c.casesAttendues.Ajouter(i);
  int n = TirerNombre();
  while (!AccordDiviseurs(z, n)) n = TirerNombre();
  z->valeurs[indiceNombreOuDiviseur] = n;
  EcrireEnonceDivisibilite(c, "lesquels divisent " + Entier(n) + " ?", "Divisibilité à trouver");
}

// La première case en faute : le critère de son diviseur sur le nombre de la question.
void ExpliquerCase76(TdonneesCommunes& c, int i) {
  ExpliquerCritere(c, c.zoneTexteEnonce->valeurs[i], c.zoneTexteEnonce->valeurs[indiceNombreOuDiviseur]);
}

void ValiderExo76(TdonneesCommunes& c) { ValiderSelection(c, ExpliquerCase76); }

const TexerciceChapitre lignes[] = {
    {71, 75, EnonceExo71, ValiderExo71},
    {76, 76, EnonceExo76, ValiderExo76},
};

}  // namespace

const TgroupeExercices exercicesDivisibilite = lignes;
