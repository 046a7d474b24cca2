// Les expressions algébriques tapées : valeurs comparées à celles de
// l'expression attendue, puis forme demandée par le genre de réponse.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/comparaison_expressions.h"
#include "exercise_engine/expression.h"
#include "exercise_engine/jugement.h"
#include "exercise_engine/lecteurs_reponses.h"

namespace {

int CodeErreurTapee(int erreur) {
  switch (erreur) {
    case erreurParenthesage:
      return comparaisonParenthesage;
    case erreurVariable:
      return comparaisonVariableInconnue;
    case erreurPuissance:
      return comparaisonPuissance;
    case erreurQuotientProduit:
      return comparaisonQuotientProduit;
    case erreurQuotientQuotient:
      return comparaisonQuotientQuotient;
    case erreurRacine:
      return comparaisonRacine;
    default:
      return comparaisonIncorrecte;
  }
}

// Les deux expressions prennent les mêmes valeurs en chaque point de la
// grille des lettres. Un point où les deux échouent (division par zéro,
// racine d'un négatif) ne dit rien ; un point où une seule échoue les
// sépare ; sans aucun point où les deux se calculent, elles ne sont pas dites égales.
bool MemesValeurs(Texpression& tapee, Texpression& attendue, double tolerance) {
  const int n = std::min(tapee.nbVariables, 3);
  const int borne = n == 1 ? 5 : n == 2 ? 4 : 3;
  const int cote = 2 * borne + 1;
  int nbPoints = 1;
  for (int v = 1; v <= n; ++v) nbPoints *= cote;
  bool compare = false;
  for (int point = 0; point < nbPoints; ++point) {
    // La dernière lettre varie le plus vite : x de -4 à 4, et pour chaque x, y de -4 à 4.
    int reste = point;
    for (int v = n; v >= 1; --v) {
      tapee.valeurs[v] = attendue.valeurs[v] = reste % cote - borne;
      reste /= cote;
    }
    EvaluerExpression(tapee);
    EvaluerExpression(attendue);
    if (tapee.echec && attendue.echec) continue;
    if (tapee.echec || attendue.echec || std::fabs(tapee.resultat - attendue.resultat) > tolerance) return false;
    compare = true;
  }
  return compare;
}

// Le verdict et les lignes de chaque code ; avecLibelle : la première ligne
// commence par le nom du champ.
struct Tmessage {
  int code;
  unsigned char verdict;
  bool avecLibelle;
  std::vector<std::string> lignes;
};

const Tmessage messages[] = {
    {comparaisonJuste, resultatJuste, false, {}},
    {comparaisonIncorrecte, resultatIncompris, true, {"est incorrecte."}},
    {comparaisonFausse, resultatFaux, false, {}},
    {comparaisonDivisionVariable, resultatIncompris, true,
     {"est incorrecte:", "Une division par une expression variable n'est pas autorisée ici."}},
    {comparaisonNonDeveloppee, resultatIncomplet, true, {"n'est pas développée."}},
    {comparaisonReductible, resultatIncomplet, true, {"peut être réduite."}},
    {comparaisonNonFactorisee, resultatIncomplet, true, {"n'est pas ou pas assez factorisée."}},
    {comparaisonPeuFactorisee, resultatIncomplet, true, {"n'est pas ou pas assez factorisée."}},
    {comparaisonVariableInconnue, resultatIncompris, true, {"est incorrecte (variable non reconnue)"}},
    {comparaisonParenthesage, resultatIncompris, true, {"est incorrecte (erreur de parenthésage)"}},
    {comparaisonSimplifiable, resultatIncomplet, true, {"peut être simplifiée."}},
    {comparaisonSansParentheses, resultatIncomplet, true, {"est à donner sans utiliser de parenthèses."}},
    {comparaisonPuissance, resultatIncompris, true,
     {"est incorrecte :", "Les puissances doivent être ici des entiers de 2 à 9."}},
    {comparaisonQuotientProduit, resultatIncompris, true,
     {" contient un quotient suivi d'un produit.",
      "Veuillez ajouter des parenthèses pour confirmer la priorité du quotient."}},
    {comparaisonQuotientQuotient, resultatIncompris, true,
     {" contient un quotient suivi d'un quotient.",
      "Veuillez ajouter des parenthèses pour confirmer la priorité du premier quotient."}},
    {comparaisonAttendueIncorrecte, resultatIncompris, false, {messageAttenduIncorrect}},
    {comparaisonRacine, resultatIncompris, true,
     {"est incorrecte:", "Les racines carrées non constantes ne sont pas autorisées ici.",
      "positifs non carrés parfaits et les racines carrées de fractions irréductibles",
      "positives dont ni le numérateur, ni le dénominateur ne sont des carrés parfaits"}},
    {comparaisonFactoriseeReductible, resultatIncomplet, true, {"peut être réduite."}},
};

}  // namespace

int ComparerExpressions(const std::string& tape, const std::string& attendu, const std::string& variables,
                        double precision, int genre) {
  Texpression tapee, attendue;
  AnalyserExpression(tapee, tape, variables);
  if (tapee.erreur != erreurAucune) return CodeErreurTapee(tapee.erreur);
  AnalyserExpression(attendue, attendu, variables);
  if (attendue.erreur != erreurAucune) return comparaisonAttendueIncorrecte;
  // Jusqu'à la réduite, pas de division par une expression variable ; la
  // libre les permet.
  if (genre <= typeReponseReduite && !tapee.polynome) return comparaisonDivisionVariable;
  if (!MemesValeurs(tapee, attendue, precision)) return comparaisonFausse;
  const bool developpeeDemandee = genre == typeReponseDeveloppee || genre == typeReponseReduite;
  if (genre == typeReponseReduite && tape.find('(') != std::string::npos) return comparaisonSansParentheses;
  if (developpeeDemandee && !tapee.developpee) return comparaisonNonDeveloppee;
  if (developpeeDemandee && tapee.nbTermes > attendue.nbTermes) return comparaisonReductible;
  if (genre == typeReponseFactorisee) {
    if (tapee.nbFacteurs < 2) return comparaisonNonFactorisee;
    if (tapee.nbFacteurs < attendue.nbFacteurs) return comparaisonPeuFactorisee;
    if (tapee.termesSemblables) return comparaisonFactoriseeReductible;
  }
  // Un décimal ou une fraction là où l'attendue n'en a pas.
  if (!attendue.decimalOuFraction && tapee.decimalOuFraction) tapee.simplifiable = true;
  return tapee.simplifiable ? comparaisonSimplifiable : comparaisonJuste;
}

void VerifierExpression(TdonneesCommunes& c, int k, unsigned char& resultat) {
  Tjugement j(c, k, resultat);
  const int code = ComparerExpressions(j.Tape(), c.textesAttendus[k], c.reponses[k].variable.str(), j.Tolerance(),
                                       c.typesReponses[k]);
  for (const Tmessage& m : messages) {
    if (m.code != code) continue;
    resultat = m.verdict;
    if (m.verdict == resultatIncompris || m.verdict == resultatIncomplet) AfficherIncorrecte(c);
    for (std::size_t i = 0; i < m.lignes.size(); ++i)
      j.Ecrire(i == 0 && m.avecLibelle ? j.L + m.lignes[i] : m.lignes[i]);
    return;
  }
  resultat = resultatIncompris;
}
