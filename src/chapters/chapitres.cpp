// Les dispatcheurs des chapitres et leur inscription auprès du moteur.
#include "chapters/chapitres.h"

#include <algorithm>

#include "chapters/ch01/exo5ch01.h"
#include "chapters/ch02/exo5ch02.h"
#include "chapters/ch03/exo5ch03.h"
#include "chapters/ch04/exo5ch04.h"
#include "chapters/ch05/exo5ch05.h"
#include "chapters/ch06/exo5ch06.h"
#include "chapters/ch07/exo5ch07.h"
#include "chapters/ch08/exo5ch08.h"
#include "chapters/ch09/exo5ch09.h"
#include "chapters/ch10/exo5ch10.h"
#include "chapters/ch11/exo5ch11.h"
#include "chapters/ch12/exo5ch12.h"
#include "chapters/ch13/exo5ch13.h"
#include "exercise_engine/appels_chapitres.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/verifications.h"
#include "page_engine/createurs.h"
#include "page_engine/zone.h"

namespace {

// La routine de la ligne de l'exercice courant ; sans elle, celle par défaut
// (nullptr : rien).
void Appeler(const TgroupesChapitre& groupes, TroutineExercice TexerciceChapitre::*routine,
             TroutineExercice parDefaut) {
  // The exercise comes from the shared data, not from a parameter; before that data exists, the
  // call does nothing.
  if (!donneesCommunes) return;
  const TexerciceChapitre* ligne = LigneExercice(groupes, donneesCommunes->exercice);
  // The default serves in two cases: the exercise has no row, or its row leaves this routine null.
  // The member pointer lets the four dispatchers share this one lookup.
  const TroutineExercice r = ligne && ligne->*routine ? ligne->*routine : parDefaut;
  if (r) r(*donneesCommunes);
}

}  // namespace

// Both ends of a range are included, so a row {567, 567} covers one exercise. Groups are searched
// in order and the first match wins: if two ranges overlapped, the later one would be out of
// reach.
const TexerciceChapitre* LigneExercice(const TgroupesChapitre& groupes, int exercice) {
  for (const TgroupeExercices& groupe : groupes)
    for (const TexerciceChapitre& ligne : groupe)
      if (exercice >= ligne.premier && exercice <= ligne.dernier) return &ligne;
  return nullptr;
}

// No default here: an exercise without a statement routine shows nothing new.
void DistribuerEnonce(const TgroupesChapitre& groupes) { Appeler(groupes, &TexerciceChapitre::enonce, nullptr); }

void DistribuerValidation(const TgroupesChapitre& groupes) {
  // Exercise 0 is stopped here because Appeler would find no row for it and would then run the
  // default check with no exercise to judge.
  if (donneesCommunes && donneesCommunes->exercice != 0)
    Appeler(groupes, &TexerciceChapitre::valider, VerifierQuestionParDefaut);
}

void DistribuerSolution(const TgroupesChapitre& groupes) {
  // Without its own routine, an exercise falls back on AfficherTexteSolution.
  Appeler(groupes, &TexerciceChapitre::solution, AfficherTexteSolution);
}

void DistribuerReessai(const TgroupesChapitre& groupes) { Appeler(groupes, &TexerciceChapitre::reessayer, nullptr); }

void InscrireChapitres() {
  // The rows must stay in chapter order, since their position is the chapter number. Only chapters
  // 7 and 8 give a fourth routine, for a new try; the other rows leave that member at its default.
  const TappelsChapitre chapitres[nbChapitres] = {
      {EnonceExoCh01, ValiderExoCh01, SolutionExoCh01},
      {EnonceExoCh02, ValiderExoCh02, SolutionExoCh02},
      {EnonceExoCh03, ValiderExoCh03, SolutionExoCh03},
      {EnonceExoCh04, ValiderExoCh04, SolutionExoCh04},
      {EnonceExoCh05, ValiderExoCh05, SolutionExoCh05},
      {EnonceExoCh06, ValiderExoCh06, SolutionExoCh06},
      {EnonceExoCh07, ValiderExoCh07, SolutionExoCh07, ReessayerExoCh07},
      {EnonceExoCh08, ValiderExoCh08, SolutionExoCh08, ReessayerExoCh08},
      {EnonceExoCh09, ValiderExoCh09, SolutionExoCh09},
      {EnonceExoCh10, ValiderExoCh10, SolutionExoCh10},
      {EnonceExoCh11, ValiderExoCh11, SolutionExoCh11},
      {EnonceExoCh12, ValiderExoCh12, SolutionExoCh12},
      {EnonceExoCh13, ValiderExoCh13, SolutionExoCh13},
  };
  // appelsChapitres is filled from index 1, so that a chapter number serves directly as index,
  // while the local table starts at 0.
  for (int k = 1; k <= nbChapitres; ++k) appelsChapitres[k] = chapitres[k - 1];
}

void AccepterReponse(TdonneesCommunes& c) {
  // One point is lost per extra try: with a scale of 3, the first try earns 3 and the second 2.
  // The result is stored before AfficherJuste is called.
  c.pointsQuestion = c.baremeQuestion - c.essai + 1;
  c.questionTerminee = true;
  c.resultatQuestion = resultatJuste;
  AfficherJuste(c);
}

// Judges without giving points: on success it only returns true, so a caller can still do more
// before AccepterReponse. An empty list counts as success.
bool JugerConditions(TdonneesCommunes& c, std::initializer_list<TconditionConstruction> conditions) {
  Tzone* z = c.zoneFigureEnonce;
  bool toutes = true;
  int k = 0;
  for (const TconditionConstruction& e : conditions) {
    // Flags are numbered from 1 in the order of the conditions. Those past nbDrapeaux get no flag
    // but still count in the verdict. Without a zone, nothing is recorded and the judging goes on.
    if (z && ++k <= nbDrapeaux) z->drapeaux[k] = e.vraie;
    toutes = toutes && e.vraie;
  }
  if (toutes) return true;
  // A second pass, so that every failed condition is explained and not just the first. Each one
  // brings up to two lines, null ones being skipped, and all are added before AfficherFaux.
  for (const TconditionConstruction& e : conditions) {
    if (e.vraie) continue;
    for (const char* ligne : {e.ligne, e.ligne2})
      if (ligne) AjouterLigneSolution(c, ligne);
  }
  AfficherFaux(c);
  return false;
}

// The variant for exercises where meeting the conditions is the whole answer: success also scores
// and closes the question.
bool VerifierConditions(TdonneesCommunes& c, std::initializer_list<TconditionConstruction> conditions) {
  if (!JugerConditions(c, conditions)) return false;
  AccepterReponse(c);
  return true;
}

void PoserCasesOuiNon(TdonneesCommunes& c) {
  // Oui is box 1 and Non is box 2, with a single choice allowed; the exercise has to express its
  // expected answer with these numbers.
  c.modeReponse = modeReponseCocher;
  c.choixUnique = true;
  PlacerCases(c, 1, 2, 30, 300);
  c.nbCases = 2;
  EcrireCase(c, 1, 1, "Oui", 1.5);
  EcrireCase(c, 2, 2, "Non", 1.5);
}

// Turns a question number counted from 1 into an index from 0, kept inside the table: for n = 6,
// question 9 gives 5 and question 0 gives 0. The inner max matters because std::clamp requires its
// upper bound not to be below the lower one.
int RangQuestion(const TdonneesCommunes& c, int n) { return std::clamp(c.question, 1, std::max(n, 1)) - 1; }

void UnChampReponse(TdonneesCommunes& c, unsigned char genre) { DefinirChamps(c, 1, genre); }

// Only fills in the description of the exercise. cours is written at each call, so a lesson number
// set earlier does not survive.
void DefinirExercice(TdonneesCommunes& c, const std::string& titre, int nbQuestions, int bareme, int cours) {
  c.titreExercice = titre;
  c.nbQuestions = nbQuestions;
  c.baremeQuestion = bareme;
  c.coursARevoir = cours;
}

void EcrireLignesEnonce(TdonneesCommunes& c, std::initializer_list<TligneTexte> lignes) {
  for (const TligneTexte& l : lignes) EcrireEnonce(c, l.texte, l.ligne);
}

void EcrireLignesSolution(TdonneesCommunes& c, std::initializer_list<TligneTexte> lignes) {
  for (const TligneTexte& l : lignes) EcrireSolution(c, l.texte, l.ligne);
}

void DefinirChamps(TdonneesCommunes& c, int n, unsigned char genre) {
  DefinirNombreReponses(c, n);
  // Labels exist for one, two or three fields. Beyond three, this routine writes no label and sets
  // the type of the first three only, so the caller must handle the others.
  if (n == 1)
    EtiqueterReponse(c);
  else if (n == 2)
    EtiqueterReponsesAB(c);
  else if (n == 3)
    EtiqueterReponsesABC(c);
  for (int k = 1; k <= n && k <= 3; ++k) c.typesReponses[k] = genre;
}

void EcrireLignesBaliseesEnonce(TdonneesCommunes& c, std::span<const TligneBalisee> lignes) {
  for (const TligneBalisee& l : lignes) {
    // A null text marks the end, which lets tables of fixed size hold fewer lines.
    if (!l.texte) return;
    EcrireEnonce(c, l.texte, l.ligne);
  }
}

// Returns the position of the last line written, so that a caller can go on below it; 0 means that
// nothing was written.
double EcrireLignesBaliseesSolution(TdonneesCommunes& c, std::span<const TligneBalisee> lignes) {
  double derniere = 0;
  for (const TligneBalisee& l : lignes) {
    if (!l.texte) break;
    EcrireSolution(c, l.texte, l.ligne);
    derniere = l.ligne;
  }
  return derniere;
}

// Hidden does not mean absent: the point can still be named by the segments, polygons and
// constructions that rest on it.
void AjouterPointCache(Tzone* z, const std::string& nom, double x, double y) {
  AjouterPoint(z, nom, clNoir, x, y, 0, 0);
  CacherObjet(z, nom);
}

void PlacerQuadrillageSansAxes(TdonneesCommunes& c, double reduction, double rapport) {
  PlacerFigureEnonceRapport(c, rapport);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  z->fondVisible = true;
  z->quadrillage = true;
  z->sansAxes = true;
  // A zero or negative reduction leaves the scale as it is, which also avoids a division by zero.
  // The bounds are recomputed afterwards, since they depend on the scale.
  if (reduction > 0) z->echelle /= reduction;
  CalculerBornes(z);
}
