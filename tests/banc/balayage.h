// Le balayage des exercices : ce qu'un chapitre y inscrit.
//
// Chaque chapitre inscrit, une fois, dans son fichier
// tests/chapters/chNN/balayage.cpp, les exercices qu'il a construits
// (des plages, comme les lignes de sa table) et, s'il en faut, un script par
// exercice :
//
//   const bool inscrit = InscrireBalayage({2, {{71, 76}, {78, 83}}, {
//       {78, 78, JouerExo78},                 // réponse donnée sur la figure
//       {134, 134, nullptr, /*sansSolution*/ true},
//   }});
//
// Un exercice construit plus tard ajoute sa plage à la liste de son chapitre.
// Sans script, le balayage tire la réponse juste de ce que la mise en place a
// rangé : valeursAttendues et textesAttendus de chaque champ selon son genre,
// caseJuste d'une question à case unique, casesAttendues des cases à cocher ;
// la réponse fausse en est une voisine. Un script sert là où ces valeurs ne
// suffisent pas : réponse donnée sur la figure (point glissé, cases d'une
// grille, diagramme, prisme), cases à permuter, genre de réponse que le
// balayage ne sait pas écrire, vérification propre qui attend autre chose.
#pragma once

#include <utility>
#include <vector>

#include "exercice_de_test.h"

// Le banc du balayage ; un script y fait les gestes de l'élève.
class Balayeur : public ExerciceDeTest {
 public:
  using ExerciceDeTest::Aide;
  using ExerciceDeTest::Battre;
  using ExerciceDeTest::c;
  using ExerciceDeTest::CliquerCase;
  using ExerciceDeTest::DeplacerPoint;
  using ExerciceDeTest::Entree;
  using ExerciceDeTest::ImageVerdict;
  using ExerciceDeTest::Modifier;
  using ExerciceDeTest::Taper;
  using ExerciceDeTest::TexteEnonce;
  using ExerciceDeTest::TexteSolution;
  using ExerciceDeTest::Valider;
  using FicheDeTest::f;
};

// Joue à la question posée la réponse juste (juste) ou une réponse fausse, par
// les gestes du banc. Le balayage valide ensuite si la question attend encore
// (« Valider » s'il se montre, sinon Entrée). Rend false pour laisser cette
// question-là au balayage (réponse tirée des valeurs attendues).
using TscriptBalayage = bool (*)(Balayeur& b, bool juste);

// Le script des exercices premier à dernier.
struct TscriptExercice {
  int premier = 0;
  int dernier = 0;
  TscriptBalayage jouer = nullptr;
  // La solution de l'exercice n'écrit rien : le balayage ne la cherche pas.
  bool sansSolution = false;
};

struct TchapitreBalayage {
  int chapitre = 0;
  // Plages d'exercices construits, premier et dernier compris.
  std::vector<std::pair<int, int>> exercices;
  std::vector<TscriptExercice> scripts;
};

// À appeler pour initialiser une variable de portée de fichier ; rend true.
bool InscrireBalayage(const TchapitreBalayage& chapitre);
// Les exercices construits que les chapitres ont inscrits, dans l'ordre.
std::vector<int> ExercicesConstruits();
// Le script inscrit pour l'exercice n ; nullptr sans script.
const TscriptExercice* ScriptBalayage(int n);

// Les gestes du balayage : la réponse tirée des attendus ou du script, validée.
class JeuBalayage : public Balayeur {
 protected:
  // La solution se voit : autre chose que l'image du verdict dans la zone de
  // la solution, ou la figure de la solution.
  bool SolutionMontree() const;
  // La réponse tirée des attendus ; false (avec l'échec dit) quand il y faut un script.
  bool JouerDepuisAttendus(bool juste, int champFaux);
  // Joue la réponse et la valide si la question attend encore ; false si rien n'a été joué.
  bool Jouer(const TscriptExercice* script, bool juste, int champFaux);
};
