// Revoir les acquis : divisions euclidiennes posées ou à la calculatrice,
// divisions décimales posées avec un quotient exact, par défaut ou arrondi,
// et à la calculatrice. Les données sont tirées au hasard ; la solution pose
// la division dans la zone de la solution.
#include <string>

#include "chapters/ch01/exo5ch01.h"
#include "chapters/ch01/revision.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"

namespace {

std::string TN(const TdonneesCommunes& c, int i) { return TexteValeur(c.zoneTexteEnonce, i); }

std::string V(double x) { return ReelEnTexteVirgule(x); }

// Un entier de a à b, tiré de nouveau tant qu'il est multiple de 10.
int TirerNonMultipleDeDix(int a, int b) {
  int n = HasardEntre(a, b);
  while (n % 10 == 0) n = HasardEntre(a, b);
  return n;
}

// Les réglages communs : remarque à la ligne 8, pas de cours à revoir ; deux
// champs entiers (quotient et reste euclidiens) ou un champ décimal.
TreglagesQuestion Reglages(int champs, int bareme, int questions, double largeur, double hauteur, const char* titre) {
  return {champs, champs == 2 ? typeReponseEntier : typeReponseDecimal, bareme, questions, largeur, hauteur, 8,
          titre};
}

// ---------------------------------------------------------------- 20 à 22 : divisions euclidiennes

// Les lignes 3 à 5 : N[1] dividende, N[2] diviseur ; quotient N[3] et reste
// N[4] attendus.
void EcrireDivisionEuclidienne(TdonneesCommunes& c) {
  N(c, 3) = N(c, 1) / N(c, 2);
  N(c, 4) = N(c, 1) % N(c, 2);
  EcrireEnonce(c, "euclidienne de " + TN(c, 1) + " par " + TN(c, 2) + ".", 3);
  EcrireEnonce(c, "a. Donner le quotient.", 4);
  EcrireEnonce(c, "b. Donner le reste.", 5);
  c.valeursAttendues[1] = N(c, 3);
  c.valeursAttendues[2] = N(c, 4);
}

void EnonceExo20(TdonneesCommunes& c) {
  PreparerQuestion(c, Reglages(2, 3, 2, 24, 5.5, "Division euclidienne à poser - Diviseur à un chiffre"));
  EcrireEnonce(c, "Effectuer à la main la division", 2);
  N(c, 1) = HasardEntre(100, 999);
  N(c, 2) = HasardEntre(3, 9);
  EcrireDivisionEuclidienne(c);
}

// Un diviseur de deux chiffres différents et non nuls, celui des dizaines au
// plus 6 ; un quotient de 31 à 499.
void EnonceExo21(TdonneesCommunes& c) {
  PreparerQuestion(c, Reglages(2, 3, 1, 24, 5.5, "Division euclidienne à poser - Diviseur à deux chiffres"));
  EcrireEnonce(c, "Effectuer à la main la division", 2);
  int quotient;
  do {
    N(c, 1) = HasardEntre(400, 6399);
    int t, u;
    do {
      t = HasardEntre(1, 6);
      u = HasardEntre(1, 9);
    } while (u == t);
    N(c, 2) = 10 * t + u;
    quotient = N(c, 1) / N(c, 2);
  } while (quotient < 31 || quotient > 499);
  EcrireDivisionEuclidienne(c);
}

void SolutionExo20(TdonneesCommunes& c) {
  AjouterDivisionDetaillee(c.zoneTexteSolution, TN(c, 1), TN(c, 2), 0, 65, 0.5);
  EcrireSolution(c, "a. Le quotient est " + TN(c, 3) + ".", 2.5);
  EcrireSolution(c, "b. Le reste est " + TN(c, 4) + ".", 4);
}
// 21 : la même solution.
constexpr TroutineExercice SolutionExo21 = SolutionExo20;

void EnonceExo22(TdonneesCommunes& c) {
  AfficherCalculatrice(c);
  PreparerQuestion(c, Reglages(2, 1, 2, 29, 5.5, "Division euclidienne à la calculatrice"));
  EcrireEnonce(c, "Effectuer à la calculatrice la division", 2);
  N(c, 1) = HasardEntre(400, 6399);
  N(c, 2) = TirerNonMultipleDeDix(10, 109);
  EcrireDivisionEuclidienne(c);
  N(c, 5) = N(c, 2) * N(c, 3);
}

// Ce que montre la calculatrice, puis, s'il reste quelque chose, le reste
// retrouvé par le produit.
void SolutionExo22(TdonneesCommunes& c) {
  c.texteSolution = TN(c, 1) + " : " + TN(c, 2) + " = " + TN(c, 3) + (N(c, 4) > 0 ? ",..." : "");
  EcrireSolution(c, c.texteSolution, 2.5);
  if (N(c, 4) > 0)
    EcrireSolution(c,
                   TN(c, 2) + " * " + TN(c, 3) + " = " + TN(c, 5) + "   et   " + TN(c, 1) + " - " + TN(c, 5) +
                       " = " + TN(c, 4),
                   4);
  EcrireSolution(c, "Le quotient est " + TN(c, 3) + " et le reste " + TN(c, 4) + ".", 5.5);
}

// ---------------------------------------------------------------- 23 à 27 : divisions décimales

// Un quotient exact de 1,1 à 3,9 ; le dividende en est le produit par N[2].
void EnonceExo23(TdonneesCommunes& c) {
  PreparerQuestion(c, Reglages(1, 3, 2, 31.5, 4.5, "Divisions décimales - À poser avec quotient exact"));
  R(c, 3) = 1.1 + HasardEntre(0, 28) / 10.0;
  N(c, 2) = TirerNonMultipleDeDix(5, 29);
  R(c, 1) = N(c, 2) * R(c, 3);
  EcrireEnonce(c, "Effectuer à la main la division décimale", 2);
  EcrireEnonce(c, "de " + V(R(c, 1)) + " par " + TN(c, 2) + ".", 3);
  EcrireEnonce(c, "Donner la valeur exacte du quotient.", 4);
  c.valeursAttendues[1] = R(c, 3);
}

void SolutionExo23(TdonneesCommunes& c) {
  AjouterDivisionDetaillee(c.zoneTexteSolution, V(R(c, 1)), TN(c, 2), 0, 65, 0.5);
  EcrireSolution(c, V(R(c, 1)) + " : " + TN(c, 2) + " = " + V(R(c, 3)), 2.5);
}

// La division de la ligne 3 ou 4, alignée par dix-sept blancs.
std::string DivisionDecalee(TdonneesCommunes& c) {
  return std::string(17, ' ') + V(R(c, 1)) + " : " + TN(c, 2);
}

// Le quotient des doubles, mis à l'échelle puis arrondi (moitiés au pair)
// après le décalage donné : -0,499999 tronque, +0,000001 arrondit les
// moitiés vers le haut.
double QuotientArrondi(double dividende, int diviseur, double echelle, double decalage) {
  return ArrondiEntier(echelle * (dividende / diviseur) + decalage) / echelle;
}

// 24 à 26 : ce qui les distingue.
struct TdivisionDecimale {
  const char* titre;
  const char* chiffres;  // après la virgule, au plus
  const char* consigne;
  double echelle, decalage;  // du quotient attendu
  bool detaillee;            // la division de la solution
  int decimales;
  double ligne;
  const char* phrase;  // de la solution, suivie du quotient attendu
};
const TdivisionDecimale divisionsDecimales[3] = {
    {"Divisions décimales - À poser avec quotient par défaut", "2", "Indiquer le quotient exact ou par défaut obtenu.",
     100, -0.499999, true, 2, 0.2, "Le quotient demandé est "},
    {"Divisions décimales - À poser avec quotient arrondi", "3", "Indiquer le quotient arrondi au centième.", 100,
     0.000001, false, 3, 0.5, "Le quotient arrondi au centième est "},
    {"Divisions à poser avec le dividende inférieur au diviseur", "4", "Indiquer le quotient arrondi au millième.",
     1000, 0.000001, false, 4, 0.5, "Le quotient arrondi au millième est "},
};
const TdivisionDecimale& DivisionDecimale(const TdonneesCommunes& c) {
  return divisionsDecimales[c.exercice >= 24 && c.exercice <= 26 ? c.exercice - 24 : 0];
}

// L'énoncé de 24 à 26, R[1] et N[2] tirés.
void PoserDivisionDecimale(TdonneesCommunes& c) {
  const TdivisionDecimale& d = DivisionDecimale(c);
  R(c, 3) = QuotientArrondi(R(c, 1), N(c, 2), d.echelle, d.decalage);
  PreparerQuestion(c, Reglages(1, 3, 2, 37.5, 5.5, d.titre));
  EcrireEnonce(c, "Effectuer à la main la division décimale jusqu'à,", 2);
  EcrireEnonce(c, std::string("si nécessaire, ") + d.chiffres + " chiffres après la virgule :", 3);
  EcrireEnonce(c, DivisionDecalee(c), 4);
  EcrireEnonce(c, d.consigne, 5);
  c.valeursAttendues[1] = R(c, 3);
}

// 24 et 25 : un dividende de 10 à 79,99, en centièmes, que le diviseur ne
// divise pas et qui le dépasse.
void EnonceExo24(TdonneesCommunes& c) {
  N(c, 2) = TirerNonMultipleDeDix(5, 29);
  do {
    N(c, 1) = HasardEntre(1000, 7999);
    R(c, 1) = N(c, 1) / 100.0;
  } while (N(c, 1) % N(c, 2) == 0 || !(R(c, 1) > N(c, 2)));
  PoserDivisionDecimale(c);
}
constexpr TroutineExercice EnonceExo25 = EnonceExo24;

// Chaque passage tire tout de nouveau ; un diviseur multiple de 10 abandonne
// le passage avant que le dividende soit tiré. Le quotient est entre 0,01 et
// 1, sous 0,1 à la question 2.
void EnonceExo26(TdonneesCommunes& c) {
  for (;;) {
    N(c, 2) = HasardEntre(5, 29);
    if (N(c, 2) % 10 == 0) continue;
    N(c, 1) = HasardEntre(100, 1699);
    R(c, 1) = N(c, 1) / 100.0;
    if (N(c, 1) % N(c, 2) == 0) continue;
    const double d = N(c, 2);
    if (R(c, 1) < d && d < 100 * R(c, 1) && (c.question != 2 || d > 10 * R(c, 1))) break;
  }
  PoserDivisionDecimale(c);
}

// 24 à 26 : la division posée, détaillée ou non, et le quotient attendu.
void SolutionExo24(TdonneesCommunes& c) {
  const TdivisionDecimale& d = DivisionDecimale(c);
  if (d.detaillee)
    AjouterDivisionDetaillee(c.zoneTexteSolution, V(R(c, 1)), TN(c, 2), d.decimales, 65, d.ligne);
  else
    AjouterDivision(c.zoneTexteSolution, V(R(c, 1)), TN(c, 2), d.decimales, 65, d.ligne);
  EcrireSolution(c, d.phrase + V(R(c, 3)) + ".", 2.5);
}
constexpr TroutineExercice SolutionExo25 = SolutionExo24;
constexpr TroutineExercice SolutionExo26 = SolutionExo24;

// Le quotient complet R[4] et son arrondi R[3] ; la solution par défaut
// montre les deux.
void EnonceExo27(TdonneesCommunes& c) {
  AfficherCalculatrice(c);
  PreparerQuestion(c, Reglages(1, 3, 2, 33.5, 4.5, "À la calculatrice avec quotient arrondi"));
  N(c, 2) = TirerNonMultipleDeDix(5, 99);
  do {
    N(c, 1) = HasardEntre(10000, 99999);
    R(c, 1) = N(c, 1) / 1000.0;
  } while (N(c, 1) % N(c, 2) == 0);
  R(c, 4) = R(c, 1) / N(c, 2);
  R(c, 3) = QuotientArrondi(R(c, 1), N(c, 2), 1000, 0.000001);
  EcrireEnonce(c, "Effectuer à la calculatrice la division :", 2);
  EcrireEnonce(c, DivisionDecalee(c), 3);
  EcrireEnonce(c, "Indiquer le quotient arrondi au millième.", 4);
  c.valeursAttendues[1] = R(c, 3);
  c.texteSolution = "L'arrondi au millième est " + V(R(c, 3)) + " pour " + V(R(c, 4)) + ".";
}

const TexerciceChapitre lignes[] = {
    {20, 20, EnonceExo20, nullptr, SolutionExo20},
    {21, 21, EnonceExo21, nullptr, SolutionExo21},
    {22, 22, EnonceExo22, nullptr, SolutionExo22},
    {23, 23, EnonceExo23, nullptr, SolutionExo23},
    {24, 24, EnonceExo24, nullptr, SolutionExo24},
    {25, 25, EnonceExo25, nullptr, SolutionExo25},
    {26, 26, EnonceExo26, nullptr, SolutionExo26},
    {27, 27, EnonceExo27},
};

}  // namespace

const TgroupeExercices exercicesDivision = lignes;
