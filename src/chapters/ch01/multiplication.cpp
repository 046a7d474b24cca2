// Revoir les acquis : multiplications posées sur des facteurs tirés au hasard
// (deux entiers, un décimal par un entier, deux décimaux) et place de la
// virgule d'un produit.
#include <string>

#include "chapters/ch01/exo5ch01.h"
#include "chapters/ch01/revision.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"

namespace {

std::string V(double x) { return ReelEnTexteVirgule(x); }

// ---------------------------------------------------------------- 11, 12 et 14 : multiplications posées

// Les deux facteurs entiers, tirés dans cet ordre : p de 101 à 898, q de 11
// à 88, aucun de leurs chiffres des unités (ni celui des dizaines de q) nul.
struct Tfacteurs {
  int p, q;
};
Tfacteurs TirerFacteurs() {
  const int p1 = HasardEntre(0, 79), p2 = HasardEntre(0, 7);
  const int q1 = HasardEntre(0, 7), q2 = HasardEntre(0, 7);
  return {10 * p1 + 101 + p2, 10 * q1 + 11 + q2};
}

// L'énoncé commun ; les facteurs R[1] et R[2] sont déjà rangés.
void PoserMultiplication(TdonneesCommunes& c, const char* titre) {
  PoserOperation(c, titre);
  EcrireEnonce(c, V(R(c, 1)) + " * " + V(R(c, 2)), 3);
  c.valeursAttendues[1] = R(c, 1) * R(c, 2);
}

// La ligne du produit, en tête de la solution.
void EcrireProduit(TdonneesCommunes& c) {
  EcrireSolution(c, V(R(c, 1)) + " * " + V(R(c, 2)) + " = " + V(R(c, 1) * R(c, 2)), 2.5);
}

// L'opération posée, à droite des explications.
void PoserProduit(TdonneesCommunes& c) {
  AjouterMultiplication(c.zoneTexteSolution, V(R(c, 1)), V(R(c, 2)), 65, 1);
}

void EnonceExo11(TdonneesCommunes& c) {
  const Tfacteurs f = TirerFacteurs();
  R(c, 1) = f.p;
  R(c, 2) = f.q;
  PoserMultiplication(c, "Multiplication posée de deux entiers");
}

void SolutionExo11(TdonneesCommunes& c) {
  EcrireProduit(c);
  PoserProduit(c);
}

void EnonceExo12(TdonneesCommunes& c) {
  const Tfacteurs f = TirerFacteurs();
  R(c, 1) = f.p / 100.0;
  R(c, 2) = f.q;
  PoserMultiplication(c, "Multiplication posée d'un décimal par un entier");
}

void SolutionExo12(TdonneesCommunes& c) {
  const std::string a = V(R(c, 1)), b = V(R(c, 2)), cent = V(100 * R(c, 1));
  EcrireProduit(c);
  EcrireSolution(c, a + " est 100 fois plus petit que " + cent + " ;", 3.8);
  EcrireSolution(c, "Donc " + a + " * " + b + " est 100 fois plus petit que " + cent + " * " + b + ".", 5.1);
  PoserProduit(c);
}

void EnonceExo14(TdonneesCommunes& c) {
  const Tfacteurs f = TirerFacteurs();
  R(c, 1) = f.p / 100.0;
  R(c, 2) = f.q / 10.0;
  PoserMultiplication(c, "Multiplication posée de deux décimaux");
}

void SolutionExo14(TdonneesCommunes& c) {
  EcrireProduit(c);
  EcrireSolution(c, V(R(c, 1)) + " a deux chiffres après la virgule ;", 3.8);
  EcrireSolution(c, V(R(c, 2)) + " a un chiffre après la virgule ;", 5.2);
  EcrireSolution(c, "On laisse donc 3 chiffres après la virgule au résultat.", 6.5);
  PoserProduit(c);
}

// ---------------------------------------------------------------- 13 : position de la virgule

// n divisé k fois par 10, comme l'élève déplace la virgule.
double DiviserParDix(double n, int k) {
  for (int i = 0; i < k; ++i) n /= 10;
  return n;
}

// Deux facteurs de trois chiffres, d'une à trois décimales chacun : N[1] et
// N[2] leurs décimales, N[3] et N[4] leurs chiffres.
void EnonceExo13(TdonneesCommunes& c) {
  PreparerQuestion(c, {.largeur = 21, .hauteur = 5.5, .ligneRemarque = 9, .titre = "Position de la virgule"});
  N(c, 1) = HasardEntre(1, 3);
  N(c, 2) = HasardEntre(1, 3);
  N(c, 3) = HasardEntre(100, 999);
  N(c, 4) = HasardEntre(100, 999);
  N(c, 5) = N(c, 4) * N(c, 3);
  N(c, 6) = N(c, 1) + N(c, 2);
  R(c, 1) = DiviserParDix(N(c, 3), N(c, 1));
  R(c, 2) = DiviserParDix(N(c, 4), N(c, 2));
  R(c, 3) = R(c, 2) * R(c, 1);
  const Tzone* z = c.zoneTexteEnonce;
  EcrireEnonce(c, "On sait que :", 2);
  EcrireEnonce(c, TexteValeur(z, 3) + " * " + TexteValeur(z, 4) + " = " + TexteValeur(z, 5), 3);
  EcrireEnonce(c, "En déduire la valeur de  :", 4);
  EcrireEnonce(c, V(R(c, 1)) + " * " + V(R(c, 2)), 5);
  c.valeursAttendues[1] = R(c, 3);
}

void SolutionExo13(TdonneesCommunes& c) {
  const Tzone* z = c.zoneTexteEnonce;
  EcrireSolution(c,
                 "Nombre de chiffres du produit après la virgule : " + TexteValeur(z, 1) + " + " + TexteValeur(z, 2) +
                     " = " + TexteValeur(z, 6) + ".",
                 2.5);
  EcrireSolution(c, "Donc " + V(R(c, 1)) + " * " + V(R(c, 2)) + " = " + V(R(c, 1) * R(c, 2)), 4);
}

const TexerciceChapitre lignes[] = {
    {11, 11, EnonceExo11, nullptr, SolutionExo11},
    {12, 12, EnonceExo12, nullptr, SolutionExo12},
    {13, 13, EnonceExo13, nullptr, SolutionExo13},
    {14, 14, EnonceExo14, nullptr, SolutionExo14},
};

}  // namespace

const TgroupeExercices exercicesMultiplication = lignes;
