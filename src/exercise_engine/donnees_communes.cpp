// L'enregistrement partagé : créé à l'initialisation du module, libéré à sa fin.
#include "exercise_engine/donnees_communes.h"

#include <memory>

namespace {
// Owns the single shared record and provides its two levels of reset. The record is built when the
// program's static objects are initialised and reached elsewhere through the plain pointer
// donneesCommunes. InitialiserDonneesCommunes replaces everything, while RemettreQuestionANeuf
// copies back only the fields tied to one question, so that the series, the pages and the controls
// survive.
std::unique_ptr<TdonneesCommunes> instance = std::make_unique<TdonneesCommunes>();
}

// Must stay below instance: within a file, initialisation follows the order of declaration. The
// pointer owns nothing and is not to be deleted.
TdonneesCommunes* donneesCommunes = instance.get();

// Tout l'enregistrement comme à la création du module : une fiche refaite
// dans le même processus repart comme le programme neuf. La zone de l'accueil
// garde sa référence.
void InitialiserDonneesCommunes(TdonneesCommunes& c) {
  // Saved before the assignment, which sets every other zone and control pointer to null; those
  // have to be attached again afterwards.
  Tzone* const accueil = c.zoneFigureAccueil;
  c = TdonneesCommunes{};
  c.zoneFigureAccueil = accueil;
  c.outilActif = 1;
}

// Any new field that belongs to a question must be added to this list, otherwise its value carries
// over into the next question.
void RemettreQuestionANeuf(TdonneesCommunes& c) {
  // Built once, at the first call, and never modified: it supplies the default values declared in
  // the structure, so they are not repeated here.
  static const TdonneesCommunes neuf;
  c.coursARevoir = neuf.coursARevoir;
  c.aideDisponible = neuf.aideDisponible;
  c.validerVisible = neuf.validerVisible;
  c.pointsQuestion = neuf.pointsQuestion;
  c.baremeQuestion = neuf.baremeQuestion;
  c.questionTerminee = neuf.questionTerminee;
  c.delaiSuite = neuf.delaiSuite;
  c.ligneSolution = neuf.ligneSolution;
  c.modeReponse = neuf.modeReponse;
  c.arretPremiereErreur = neuf.arretPremiereErreur;
  c.reponseAcceptee = neuf.reponseAcceptee;
  c.reponsesSaisies = neuf.reponsesSaisies;
  c.valeursSaisies = neuf.valeursSaisies;
  c.nbReponses = neuf.nbReponses;
  c.tempsDepasse = neuf.tempsDepasse;
  c.typesReponses = neuf.typesReponses;
  c.valeursAttendues = neuf.valeursAttendues;
  c.textesAttendus = neuf.textesAttendus;
  c.pointsConnus = neuf.pointsConnus;
  c.resultatsReponses = neuf.resultatsReponses;
  c.resultatQuestion = neuf.resultatQuestion;
  c.questionChronometree = neuf.questionChronometree;
  c.attenteChrono = neuf.attenteChrono;
  c.dureeChrono = neuf.dureeChrono;
  c.conseilCalculMental = neuf.conseilCalculMental;
  c.essai = neuf.essai;
  c.caseJuste = neuf.caseJuste;
  c.caseFausse = neuf.caseFausse;
  c.denominateurImpose = neuf.denominateurImpose;
  c.denominateurReponseA = neuf.denominateurReponseA;
  c.nbCases = neuf.nbCases;
  c.cases = neuf.cases;
  c.etiquettesCases = neuf.etiquettesCases;
  c.choixUnique = neuf.choixUnique;
  c.texteSolution = neuf.texteSolution;
  c.messageErreur = neuf.messageErreur;
  c.texteAuxiliaire = neuf.texteAuxiliaire;
  c.valeurMax = neuf.valeurMax;
  c.valeurMin = neuf.valeurMin;
  c.casesAttendues = neuf.casesAttendues;
  c.casesChoisies = neuf.casesChoisies;
  c.champActif = neuf.champActif;
  c.casePermutee = neuf.casePermutee;
  c.solutionProposee = neuf.solutionProposee;
  c.solutionDemandee = neuf.solutionDemandee;
  c.titreExercice = neuf.titreExercice;
  c.ecartCases = neuf.ecartCases;
  // Les champs gardent leur zone de saisie.
  for (int k = 1; k <= 3; ++k) {
    // Copying the new field as a whole would set saisie to null and cut the link to the on-screen
    // control, so the pointer is put aside and restored.
    Tsaisie* const saisie = c.reponses[k].saisie;
    c.reponses[k] = neuf.reponses[k];
    c.reponses[k].saisie = saisie;
  }
}
