// Analyseur d'expressions : lit une expression tapée comme l'élève l'écrit
// (3(x+1)-2x, 2,5x², rac(8), 1/3) en un arbre de nœuds, note ce que les juges
// veulent savoir de sa forme et l'évalue pour des valeurs de ses variables.
// Lit aussi les listes de valeurs séparées par ";".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "page_engine/tableaux.h"

// Genres de nœuds.
constexpr int brancheSomme = 1;
constexpr int brancheDifference = 2;
constexpr int brancheOppose = 3;  // "-" en tête
constexpr int brancheProduit = 4;
constexpr int brancheQuotient = 5;
constexpr int branchePuissance = 6;
constexpr int brancheRacine = 7;
constexpr int brancheParentheses = 8;
constexpr int brancheSigne = 9;    // "+" en tête
constexpr int brancheNombre = 10;  // un nombre ou pi
constexpr int brancheVariable = 11;
constexpr int brancheCosinus = 13;

// Erreurs d'analyse.
constexpr int erreurAucune = 0;
constexpr int erreurParenthesage = 1;
constexpr int erreurSyntaxe = 2;
constexpr int erreurVariable = 4;
constexpr int erreurPuissance = 5;
constexpr int erreurQuotientProduit = 6;
constexpr int erreurQuotientQuotient = 7;
constexpr int erreurTexteVide = 8;
constexpr int erreurRacine = 9;

// Les trois symboles internes ; l'élève qui les tape obtient le même sens.
constexpr char symbolePi = '\xE1';
constexpr char symboleRacine = '\xE2';
constexpr char symboleCosinus = '\xE3';

// Statut de lecture d'une valeur de liste qui est une expression constante
// sans être un simple nombre (2*3, rac(2)) ; les autres sont ceux des
// lecteurs de nombres (1 erreur, 2 entier, 3 décimal, 4 fraction d'entiers,
// 5 fraction de décimaux).
constexpr int lectureExpression = 10;

// Un nœud.
struct Tbranche {
  int genre = 0;
  int fils1 = 0;
  int fils2 = 0;
  std::string texte;  // un nombre garde ici sa virgule
  double valeur = 0;
  bool polynome = true;
  bool monome = true;
  bool coefficient = false;
  bool negatif = false;
  bool avecNombre = false;
  bool sommeNombres = false;
  bool avecRacine = false;
  bool sommeRationnelle = false;
  Ttableau<int, 1, 3> degres;
  int nbFacteurs = 0;
  bool constante = true;
  bool entier = false;
  int64_t valeurEntiere = 0;
  int indiceVariable = 0;
};

// Les nœuds, numérotés à partir de 1 (le nœud 1 est la racine). Le tableau
// grandit avec le texte ; un numéro hors de ceux qui existent donne un nœud
// de rebut vierge.
class Tbranches {
 public:
  Tbranche& operator[](int i);
  const Tbranche& operator[](int i) const;
  // Ajoute un nœud neuf et rend son numéro.
  int Ajouter();
  void Vider() { v_.clear(); }
  int Nombre() const { return static_cast<int>(v_.size()); }

 private:
  std::vector<Tbranche> v_;
  mutable Tbranche rebut_;
};

// Une expression analysée.
struct Texpression {
  std::string texte;  // après analyse : symboles remplacés, "*" implicites écrits
  int nbBranches = 0;
  int nbFacteurs = 0;
  Tbranches branches;
  int nbVariables = 0;
  TtexteCourt<3> variables;
  Ttableau<double, 1, 3> valeurs;
  double resultat = 0;
  bool echec = false;
  int erreur = erreurAucune;
  bool polynome = false;
  bool constante = false;
  bool developpee = true;
  bool simplifiable = false;
  int nbTermes = 1;
  bool termesSemblables = false;
  bool decimalOuFraction = false;
};

// Une valeur d'une liste.
struct Tsolution {
  TtexteCourt<40> texte;  // la valeur telle qu'écrite
  double valeur = 0;
  int statut = 0;
  bool simplifiable = false;
};

// Une liste de dix valeurs au plus.
struct TlisteSolutions {
  std::string texte;  // copie de travail
  Ttableau<Tsolution, 1, 10> solutions;
  int nbSolutions = 0;
  int erreur = 0;  // 2 : liste illisible
  bool doublon = false;
};

// Charge le texte avec les lettres permises (les trois premières lettres de
// `variables`) et l'analyse. Une expression constante lue est aussitôt évaluée.
void AnalyserExpression(Texpression& expression, const std::string& texte, const std::string& variables);
// Évalue l'arbre avec les `valeurs` du moment. Un échec (division par presque
// zéro, racine d'un négatif, valeur infinie) lève `echec` et met `resultat` à 0.
void EvaluerExpression(Texpression& expression);

bool EstCarreParfait(double x);
bool EstEntierNonCarre(double x);
// Une racine du premier texte fois une racine du second fait un carré parfait.
bool RacinesCombinables(const std::string& texte1, const std::string& texte2);

void LireValeurListe(Tsolution& solution);
// Une valeur lue de son texte ; plus longue que les 40 caractères qu'une
// entrée garde, elle est illisible (jugée sur son début, elle en serait une autre).
void LireValeurTexte(Tsolution& solution, const std::string& texte);
void LireSolutions(TlisteSolutions& liste, const std::string& texte, bool trier);
// Le statut tapé est une forme plus simple que ce que le statut attendu permet.
bool FormeSimplifiable(int attendu, int tape);
