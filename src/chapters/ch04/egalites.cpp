// Chapitre 4, « Égalités » : reconnaître les égalités vraies parmi six
// (plusieurs cases, la seule vérification propre au chapitre), et choisir
// l'équation qui traduit un énoncé (une case).
#include <string>

#include "chapters/ch04/exo5ch04.h"
#include "chapters/chapitres.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/nombres.h"

namespace {

// ---------------------------------------------------------------- 169

// Les deux membres de l'égalité i sont gardés dans les réels 2i - 1 et 2i de
// la zone du texte de l'énoncé, pour l'explication de la vérification.
void PoserEgaliteExo169(TdonneesCommunes& c, int numeroCase, const std::string& texte, double gauche,
                        double droite, double demiLargeur) {
  // Whether the equality is true comes from the two numbers, not from the text, so they must be
  // worked out again whenever the text changes.
  EcrireCase(c, numeroCase, numeroCase, texte, demiLargeur);
  c.zoneTexteEnonce->reels[2 * numeroCase - 1] = gauche;
  c.zoneTexteEnonce->reels[2 * numeroCase] = droite;
  // The expected boxes follow from the values, with no separate list to maintain. Box 2 compares
  // 17.76 with 17.31 and is left out; box 4 compares 31.5 with 31.5 and is added.
  if (Egal(gauche, droite)) c.casesAttendues.Ajouter(numeroCase);
}

void EnonceExo169(TdonneesCommunes& c) {
  c.modeReponse = modeReponseCocher;
  c.baremeQuestion = 3;
  // PoserEgaliteExo169 only adds to this set, so it must be emptied first or boxes from an earlier
  // statement would remain expected.
  c.casesAttendues.Vider();
  // ValiderExo169 adds its lines at the end of this text, which therefore has to start empty.
  c.texteSolution.clear();
  PlacerCases(c, 3, 2, 25, 540);
  // Must match the number of equalities set below, as the check goes through exactly this many
  // boxes. Boxes 1, 4 and 6 are the true ones.
  c.nbCases = 6;
  PoserEgaliteExo169(c, 1, "17 + 23 + 41 = 9 * 9", 81, 81, 8);
  PoserEgaliteExo169(c, 2, "10 + 7,76 = 17,81 - 0,5", 17.76, 17.31, 9);
  // The two sides differ only in sign, 500 - 593 = -93 against 93, so the sign must be kept in the
  // stored value.
  PoserEgaliteExo169(c, 3, "500 - 593 = 100 - 7", -93, 93, 8);
  PoserEgaliteExo169(c, 4, "3*(4,5 + 6) = 3*4,5 + 18", 31.5, 31.5, 10);
  PoserEgaliteExo169(c, 5, "2 * (13*7) = 26 * 14", 182, 364, 8.5);
  PoserEgaliteExo169(c, 6, "36 : 0,2 = 10 * 18", 180, 180, 7);
  EncadrerEnonce(c, 24, 3.5);
  EcrireEnonce(c, "Parmi les égalités ci$-dessous,", 2);
  EcrireEnonce(c, "lesquelles sont vraies ?", 3);
  c.titreExercice = "Égalités sans variable";
  c.coursARevoir = 1037;
}

// Juste quand chaque case est cochée si et seulement si son égalité est vraie ;
// sinon la première case en erreur est expliquée par les valeurs de ses membres.
void ValiderExo169(TdonneesCommunes& c) {
  for (int i = 1; i <= c.nbCases; ++i) {
    const bool attendue = c.casesAttendues.Contient(i);
    // Covers both kinds of error, a true equality left unticked and a false one ticked. If only 1
    // and 4 are ticked, the loop stops at 6 and explains that both sides are worth 180.
    if (c.casesChoisies.Contient(i) == attendue) continue;
    // The text is read back from the label attached to the box, so the explanation quotes the
    // equality exactly as displayed.
    AjouterLigneSolution(c, "Il y a une erreur pour l'égalité :   " +
                                std::string(c.etiquettesCases[c.cases[i].etiquette].texte));
    AjouterLigneSolution(c, "La valeur du membre de gauche est " +
                                ReelEnTexteVirgule(c.zoneTexteEnonce->reels[2 * i - 1]) + ".");
    AjouterLigneSolution(c, "La valeur du membre de droite est " +
                                ReelEnTexteVirgule(c.zoneTexteEnonce->reels[2 * i]) + ".");
    AjouterLigneSolution(c, attendue ? "L'égalité est donc vraie." : "L'égalité est donc fausse.");
    AfficherFaux(c);
    // Stops at the first error: the following boxes are not mentioned, even if they are wrong too.
    return;
  }
  // Reached only when every box agrees. It replaces the whole text instead of adding to it.
  c.texteSolution = "Les égalités vraies ont bien été cochées.";
  AccepterReponse(c);
}

// ---------------------------------------------------------------- 170

struct TpropositionsExo170 {
  // Has to follow the number of lines: 5.5 for the four-line statement, 4.5 for those with three.
  double hauteurCadre;
  const char* lignes[4];  // lignes 2, 3, 4, 5 de l'énoncé ; nullptr : pas de ligne
  const char* cases[4];
  double demiLargeurs[4];
  // Counts from 1 like the boxes, although cases and demiLargeurs count from 0: a value of 3 means
  // cases[2].
  int caseJuste;
  const char* solution[2];  // lignes 2,5 et 3,5
};

// Kept apart because each statement ends with it, on its fourth line for the first question and
// its third for the others.
constexpr const char* questionExo170 = "Parmi les équations ci$-dessous, laquelle correspond à l'énoncé ?";

const TpropositionsExo170 questions170[] = {
    {5.5,
     {"Sur mon compte en banque qui contenait 83,08 €,", "j'ai retiré une somme inconnue x.",
      "Mon compte contient maintenant 57,64 €.", questionExo170},
     {"83,08 : x = 57,64", "57,64 $x x = 83,08", "83,08 - x = 57,64", "x - 57,64 = 83,08"},
     {6, 7, 6.5, 6.5},
     3,
     {"On retire x € à 83,08 € pour obtenir 57,64 €.", "On a donc : 83,08 - x = 57,64"}},
    {4.5,
     {"On partage un nombre inconnu n de bonbons entre 6 enfants.", "Chacun en reçoit 18.", questionExo170,
      nullptr},
     {"n - 6 = 18", "18 - n = 6", "18 : n = 6", "n : 6 = 18"},
     {4, 4, 4, 4},
     4,
     {"Si on divise n par 6, on obtient 18.", "On a donc :  n : 6 = 18"}},
    {4.5,
     {" On partage 11481 € entre un nombre inconnu n", "de personnes. Chacun reçoit 267 €.", questionExo170,
      nullptr},
     {"11481 - n = 267", "11481 / n = 267", "n / 267 = 11481", "n / 11481 = 267"},
     {4, 4, 4, 4},
     2,
     {"On divise 11481 par n pour obtenir 267.", "On a donc :  11481 / n = 267"}},
};

void PoserPropositionExo170(TdonneesCommunes& c, int numeroCase, const std::string& texte, double demiLargeur) {
  EcrireCase(c, numeroCase, numeroCase, texte, demiLargeur);
}

void EnonceExo170(TdonneesCommunes& c) {
  const TpropositionsExo170& q = LigneDeTable(questions170, c.question);
  // A single choice with the validation button hidden, unlike 169 where several boxes can be
  // ticked before validating.
  c.modeReponse = modeReponseCocher;
  c.choixUnique = true;
  c.validerVisible = false;
  c.nbQuestions = 3;
  PlacerCasesPleineLargeur(c, 1, 4, 40);
  c.nbCases = 4;
  // The boxes count from 1 and the arrays from 0, hence the k - 1.
  for (int k = 1; k <= 4; ++k) PoserPropositionExo170(c, k, q.cases[k - 1], q.demiLargeurs[k - 1]);
  c.caseJuste = static_cast<unsigned char>(q.caseJuste);
  EncadrerEnonce(c, 51, q.hauteurCadre);
  for (int k = 0; k < 4; ++k)
    if (q.lignes[k]) EcrireEnonce(c, q.lignes[k], k + 2);
  c.titreExercice = "Déduire une égalité d'un énoncé";
  c.coursARevoir = 1037;
}

// Reads the row again by question number, so the explanation belongs to the statement on display.
void SolutionExo170(TdonneesCommunes& c) {
  const TpropositionsExo170& q = LigneDeTable(questions170, c.question);
  EcrireSolution(c, q.solution[0], 2.5);
  EcrireSolution(c, q.solution[1], 3.5);
}

// 169 writes its explanation during its own check and needs no solution function. 170 is the
// reverse: it only gives caseJuste, and its explanation comes from SolutionExo170.
const TexerciceChapitre lignes[] = {
    {169, 169, EnonceExo169, ValiderExo169},
    {170, 170, EnonceExo170, nullptr, SolutionExo170},
};

}  // namespace

const TgroupeExercices exercicesEgalitesCh04 = lignes;
