// Chapitre 5 : ses dispatcheurs, sur la liste de ses groupes d'exercices, et
// les petits outils que partagent ses groupes.
#include "chapters/exo5ch05.h"

#include "exercise_engine/construction_question.h"
#include "page_engine/zone.h"

namespace {
// Ses groupes d'exercices, dans l'ordre de l'arbre.
const TgroupesChapitre groupes = {
    exercicesAcquisCh05,
    exercicesTableauxCh05,
    exercicesPourcentagesCh05,
    exercicesMouvementCh05,
    exercicesCalculMentalCh05,
};
}  // namespace

void EnonceExoCh05() { DistribuerEnonce(groupes); }
void ValiderExoCh05() { DistribuerValidation(groupes); }
void SolutionExoCh05() { DistribuerSolution(groupes); }

// Sets these four fields and no others: answer fields, expected values and figure remain for the
// calling statement to prepare.
void DefinirExercice(TdonneesCommunes& c, const std::string& titre, int nbQuestions, int bareme, int cours) {
  c.titreExercice = titre;
  c.nbQuestions = nbQuestions;
  c.baremeQuestion = bareme;
  c.coursARevoir = cours;
}

// The caller must test the returned zone before drawing in it, since it can be null.
Tzone* PlacerGraphiqueEnonce(TdonneesCommunes& c, double diviseur) {
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return nullptr;
  z->fondVisible = true;
  z->quadrillage = true;
  z->sansAxes = true;
  // Works on the scale left by PlacerFigureEnonce: a divisor of 2 halves the size of a unit and
  // shows twice as many. The divisor must not be zero.
  z->echelle /= diviseur;
  // The bounds depend on the scale, so they are computed after the division; earlier they would
  // describe the old view.
  CalculerBornes(z);
  return z;
}

void EcrireLignesEnonce(TdonneesCommunes& c, std::initializer_list<TligneTexte> lignes) {
  for (const TligneTexte& l : lignes) EcrireEnonce(c, l.texte, l.ligne);
}

void EcrireLignesSolution(TdonneesCommunes& c, std::initializer_list<TligneTexte> lignes) {
  for (const TligneTexte& l : lignes) EcrireSolution(c, l.texte, l.ligne);
}

// The number of fields selects the labels; outside 1 to 3 no label is set.
void DefinirChamps(TdonneesCommunes& c, int n, unsigned char genre) {
  DefinirNombreReponses(c, n);
  if (n == 1)
    EtiqueterReponse(c);
  else if (n == 2)
    EtiqueterReponsesAB(c);
  else if (n == 3)
    EtiqueterReponsesABC(c);
  // Answers are numbered from 1. The second test stops at the third field even if n is larger.
  for (int k = 1; k <= n && k <= 3; ++k) c.typesReponses[k] = genre;
}
