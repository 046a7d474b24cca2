// Racines carrées qui se combinent, valeurs et listes de valeurs.
#include <cmath>
#include <utility>

#include "exercise_engine/expression.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/lecture_reponses.h"
#include "page_engine/nombres.h"
#include "page_engine/tableaux.h"
#include "page_engine/textes.h"

// A negative x gives NaN, whose comparison is false, so it is not a perfect square; 0 is one.
bool EstCarreParfait(double x) {
  const double r = std::sqrt(x);
  return std::fabs(r - std::nearbyint(r)) < 1e-10;
}

// Being above 1 rules out 0 and negatives: 12 passes, 9 and 2.5 do not.
bool EstEntierNonCarre(double x) {
  return x > 1 && std::fabs(x - std::nearbyint(x)) < 1e-10 && !EstCarreParfait(x);
}

namespace {

// Le prochain signe de racine à partir de la position, npos s'il n'y en a plus.
std::size_t PositionRacine(const std::string& texte, std::size_t depuis) {
  return texte.find(symboleRacine, depuis);
}

// Juste après la première ")" qui suit la racine (la fin du texte sans elle).
std::size_t FinRacine(const std::string& texte, std::size_t racine) {
  const auto fin = texte.find(')', racine);
  return fin == std::string::npos ? texte.size() : fin + 1;
}

// Le radicande, du caractère qui suit la "(" à celui qui précède la ")" ;
// ce qui n'est pas un nombre vaut 0.
double ValeurSousRacine(const std::string& texte, std::size_t racine) {
  // Skips the root symbol and its "(". For a root at 0 enclosing 12, debut is 2 and fin 5, so two
  // characters are read.
  const std::size_t debut = racine + 2, fin = FinRacine(texte, racine);
  // Needed before the subtraction below, which is unsigned and would wrap around when the text
  // stops right after the "(".
  if (debut >= fin) return 0;
  double valeur = 0, denominateur = 1, numerateur = 0;
  int statut = lectureErreur;
  LireNombre(texte.substr(debut, fin - debut - (texte[fin - 1] == ')' ? 1 : 0)), valeur, statut, denominateur,
             numerateur);
  return valeur;
}

}  // namespace

bool RacinesCombinables(const std::string& texte1, const std::string& texte2) {
  const std::string t1 = Court(texte1), t2 = Court(texte2);
  if (t1.find(symbolePi) != std::string::npos || t2.find(symbolePi) != std::string::npos) return false;
  // FinRacine is always beyond the root it starts from, so both loops advance and end. Every pair
  // is tried: radicands 2 and 8 give 16 and combine, 2 and 3 give 6 and do not.
  for (auto r1 = PositionRacine(t1, 0); r1 != std::string::npos; r1 = PositionRacine(t1, FinRacine(t1, r1)))
    for (auto r2 = PositionRacine(t2, 0); r2 != std::string::npos; r2 = PositionRacine(t2, FinRacine(t2, r2)))
      if (EstCarreParfait(ValeurSousRacine(t1, r1) * ValeurSousRacine(t2, r2))) return true;
  return false;
}

// Reads the text twice. The expression tree supplies the value and rejects what is not constant;
// LireNombre then only tells the form. So "6/4" is worth 1.5 with the fraction status and is
// simplifiable (common divisor 2), while "2*3" is worth 6 with lectureExpression.
void LireValeurListe(Tsolution& solution) {
  solution.simplifiable = false;
  solution.valeur = 0;
  Texpression expression;
  // With no letter allowed, a variable in the text is an error.
  AnalyserExpression(expression, solution.texte, "");
  if (expression.erreur != erreurAucune || !expression.constante || expression.echec) {
    solution.statut = lectureErreur;
    return;
  }
  solution.valeur = expression.resultat;
  double valeur = 0, denominateur = 1, numerateur = 0;
  int statut = lectureErreur;
  LireNombre(solution.texte, valeur, statut, denominateur, numerateur);
  if (EstErreurLecture(statut)) {
    solution.statut = lectureExpression;
    return;
  }
  solution.statut = statut;
  solution.simplifiable =
      statut == lectureFractionDecimaux ||
      (statut == lectureFraction &&
       FractionReductible(static_cast<int64_t>(numerateur), static_cast<int64_t>(denominateur)));
}

void LireValeurTexte(Tsolution& solution, const std::string& texte) {
  solution = Tsolution{};
  solution.texte = texte;
  // Une valeur plus longue que ce que l'entrée garde serait jugée sur son début.
  if (texte.size() > TtexteCourt<40>::capacite) {
    solution.statut = lectureErreur;
    return;
  }
  LireValeurListe(solution);
}

// Consumes liste.texte from the front, one value at a time. An empty text, a lone ";" or the words
// for no solution give zero values without error. After error 2, nbSolutions counts the unreadable
// value, or stays at 10 when an eleventh follows.
void LireSolutions(TlisteSolutions& liste, const std::string& texte, bool trier) {
  liste.nbSolutions = 0;
  liste.erreur = 0;
  liste.doublon = false;
  liste.texte = SansEspaces(Court(texte));
  Remplacer(liste.texte, ";;", ";");
  if (liste.texte.empty() || liste.texte == ";" || Majuscules(liste.texte) == "PASDESOLUTION") return;
  if (liste.texte[0] == ';') liste.texte.erase(0, 1);
  // The closing ";" guarantees that the find below succeeds for the last value too, and that the
  // text ends up empty.
  if (liste.texte.back() != ';') liste.texte += ';';
  while (!liste.texte.empty()) {
    if (liste.nbSolutions == 10) {
      liste.erreur = 2;
      return;
    }
    const auto fin = liste.texte.find(';');
    Tsolution& solution = liste.solutions[++liste.nbSolutions];
    LireValeurTexte(solution, liste.texte.substr(0, fin));
    if (solution.statut == lectureErreur) {
      liste.erreur = 2;
      return;
    }
    liste.texte.erase(0, fin + 1);
  }
  // Without sorting, the typed order stays and doublon remains false even if values repeat.
  if (!trier) return;
  for (int i = 1; i < liste.nbSolutions; ++i)
    for (int j = i + 1; j <= liste.nbSolutions; ++j) {
      // The first equal pair stops everything, leaving the order unfinished: 3;1;1 becomes 1;3;1,
      // then the two 1s meet.
      if (Egal(liste.solutions[i].valeur, liste.solutions[j].valeur)) {
        liste.doublon = true;
        return;
      }
      if (liste.solutions[i].valeur > liste.solutions[j].valeur) std::swap(liste.solutions[i], liste.solutions[j]);
    }
}

// When an integer is expected, any other form counts, such as 6/3 for 2. For a decimal or a
// fraction, only an unevaluated expression does.
bool FormeSimplifiable(int attendu, int tape) {
  return (attendu == lectureEntier && tape != lectureEntier) ||
         ((attendu == lectureDecimal || attendu == lectureFraction) && tape == lectureExpression);
}
