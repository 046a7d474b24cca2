// Chapitre 1, « Revoir les acquis » : la mise en place commune des questions
// tapées.
#include "chapters/ch01/revision.h"

#include "exercise_engine/construction_question.h"

void PreparerQuestion(TdonneesCommunes& c, const TreglagesQuestion& r) {
  DefinirNombreReponses(c, r.champs);
  // Only a count of 2 gets the a and b labels; every other count takes the single label.
  if (r.champs == 2)
    EtiqueterReponsesAB(c);
  else
    EtiqueterReponse(c);
  for (int k = 1; k <= r.champs; ++k) c.typesReponses[k] = r.genre;
  c.baremeQuestion = r.bareme;
  c.nbQuestions = r.questions;
  EncadrerEnonce(c, r.largeur, r.hauteur);
  if (r.ligneRemarque > 0) EcrireRemarqueHasard(c, r.ligneRemarque);
  c.titreExercice = r.titre;
  c.coursARevoir = r.cours;
}

void PoserOperation(TdonneesCommunes& c, const char* titre) {
  // The settings left out keep the defaults of TreglagesQuestion, such as questions = 1 and cours
  // = 0, so changing a default there changes this form of exercise too.
  PreparerQuestion(c, {.largeur = 25, .hauteur = 3.5, .ligneRemarque = 7, .titre = titre});
  EcrireEnonce(c, "Poser et effectuer l'opération :", 2);
}
