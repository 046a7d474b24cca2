// Le choix de la vérification par défaut, les réponses tapées, la case unique
// et le calcul mental.
#include "exercise_engine/verifications.h"

#include <algorithm>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/lecture_reponses.h"
#include "page_engine/objets.h"

namespace {

// Le diagramme de la figure de l'énoncé que l'élève peut encore changer.
bool DiagrammeAConstruire(const TdonneesCommunes& c) {
  const Tzone* zone = c.zoneFigureEnonce;
  // Index 0 means the figure has no diagram, so it is ruled out before the lookup.
  if (!zone || zone->objetDiagramme == 0) return false;
  const Tobjet* o = Objet(zone, zone->objetDiagramme);
  return o && o->diagramme && !o->verrouille;
}

}  // namespace

// The order of the tests decides: two or three fields take precedence over a single choice or a
// diagram, while a single field is judged as typed text only when no earlier case applies. Without
// control, the question just ends, with no verdict or points set here.
void VerifierQuestionParDefaut(TdonneesCommunes& c) {
  if (c.modeReponse == modeReponseSansControle)
    c.questionTerminee = true;
  else if (c.nbReponses == 2 || c.nbReponses == 3)
    VerifierReponses(c);
  else if (c.choixUnique)
    VerifierChoixCase(c);
  else if (DiagrammeAConstruire(c))
    VerifierDiagramme(c);
  else if (c.modeReponse == modeReponseCalculMental)
    VerifierCalculMental(c);
  else
    VerifierReponses(c);
}

void VerifierReponses(TdonneesCommunes& c) {
  const int n = std::min<int>(c.nbReponses, 3);
  int premierFaux = 0, premierIncomplet = 0;
  for (int k = 1; k <= n; ++k) {
    VerifierChampReponse(c, k, c.resultatsReponses[k]);
    const unsigned char r = c.resultatsReponses[k];
    if (r == resultatIncompris) {
      // Rien d'autre n'est dit ; le verdict de la question est celui-ci, pas
      // celui d'un essai précédent.
      c.essai -= 1;
      // Points to the field that could not be read; the fields after it are not judged in this
      // pass.
      c.champActif = static_cast<unsigned char>(k);
      c.resultatQuestion = resultatIncompris;
      return;
    }
    // A wrong field takes the active place even from an earlier incomplete one: with field 1
    // incomplete and field 2 wrong, field 2 becomes active.
    if (r != resultatJuste && r != resultatIncomplet && premierFaux == 0) {
      premierFaux = k;
      c.champActif = static_cast<unsigned char>(k);
    }
    if (r == resultatIncomplet && premierFaux == 0 && premierIncomplet == 0) {
      premierIncomplet = k;
      c.champActif = static_cast<unsigned char>(k);
    }
  }
  // With incomplete fields but no wrong one, the attempt is given back and the question stays
  // open. A single wrong field makes the attempt count.
  if (premierFaux == 0 && premierIncomplet != 0) {
    c.essai -= 1;
    c.resultatQuestion = resultatIncomplet;
    return;
  }
  if (premierFaux == 0) {
    c.resultatQuestion = resultatJuste;
    c.questionTerminee = true;
    AfficherJuste(c);
    // Each extra attempt costs two points, never going below zero: a scale of 10 gives 6 when
    // essai is 3.
    c.pointsQuestion = std::max(0, c.baremeQuestion - 2 * (c.essai - 1));
    return;
  }
  AfficherFaux(c);
  c.solutionProposee = c.essai > 2;
  for (int k = 1; k <= n; ++k) {
    const unsigned char r = c.resultatsReponses[k];
    if (r == resultatJuste || r == resultatIncomplet) continue;
    // Un vrai-faux ne se signale que s'il est le premier faux.
    if (!(c.typesReponses[k] == typeReponseVraiFaux && k > premierFaux))
      AjouterLigneSolution(c, LibelleReponse(c, k) + "est fausse.");
    // Stops after the first wrong field, so errors in fields 1 and 3 produce a line for field 1
    // only.
    if (c.arretPremiereErreur) break;
  }
}

void VerifierChoixCase(TdonneesCommunes& c) {
  c.questionTerminee = true;
  // Only the right box is looked at, which relies on a single box being chosen at a time. There is
  // no second attempt, hence full points or none.
  if (c.cases[c.caseJuste].choisie) {
    c.resultatQuestion = resultatJuste;
    c.pointsQuestion = c.baremeQuestion;
    AfficherJuste(c);
  } else {
    c.resultatQuestion = resultatFaux;
    c.pointsQuestion = 0;
    AfficherFaux(c);
  }
}

void VerifierCalculMental(TdonneesCommunes& c) {
  // The verdict on field 1 is written straight into the verdict of the question.
  VerifierNombre(c, 1, c.resultatQuestion);
  if (c.resultatQuestion == resultatJuste) {
    AfficherJuste(c);
    c.pointsQuestion = c.baremeQuestion;
  } else {
    c.pointsQuestion = 0;
    JouerSon(c, sonErreur);
    const bool incompris = c.resultatQuestion == resultatIncompris || c.resultatQuestion == resultatIncomplet;
    // Running out of time takes precedence over the other images, whatever was typed.
    AfficherImageVerdict(c, c.tempsDepasse ? c.ImageDepasse : incompris ? c.ImageCMincorrect : c.ImageFausse);
    if (c.resultatQuestion == resultatFaux && c.dureeChrono < 25 && c.conseilCalculMental)
      EcrireSolution(c, "Refaire en cas de difficultés les exercices précédant le calcul mental.", 6);
  }
  // Ends the question even when the answer was unreadable or incomplete, unlike VerifierReponses,
  // which gives the attempt back.
  c.questionTerminee = true;
}
