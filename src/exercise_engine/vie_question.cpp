// La vie d'une question : de la mise en place au score.
#include "exercise_engine/vie_question.h"

#include <string>
#include <utility>

#include "exercise_engine/appels_chapitres.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/donnees_communes.h"
#include "exercise_engine/horloge.h"
#include "exercise_engine/panneau_outils.h"
#include "exercise_engine/verifications.h"
#include "page_engine/nombres.h"
#include "page_engine/pages.h"
#include "page_engine/textes.h"
#include "page_engine/zone.h"
#include "platform/services.h"

namespace {

constexpr int nbChamps = 3;
constexpr int nbCasesMax = 30;
constexpr int gaucheHorloge = 620, hautHorloge = 10;
constexpr int margeEnonce = 10;
constexpr int blancsTitre = 18;
constexpr int legendeChapitres = 501;  // + numéro du chapitre

bool confirmationOuverte = false;

void Montrer(Tcontrole* c, bool visible) {
  if (c) c->DefinirVisible(visible);
}
bool Visible(const Tcontrole* c) { return c && c->Visible(); }
void Focus(Tcontrole* c) {
  if (c) c->DonnerFocus();
}
void Texte(Tcontrole* c, const std::string& t) {
  if (c) c->DefinirTexte(t);
}

// Les champs 1 à nbReponses en lecture seule ou modifiables.
void LectureSeule(TdonneesCommunes& c, bool lectureSeule) {
  for (int k = 1; k <= c.nbReponses && k <= nbChamps; ++k)
    if (Tsaisie* s = c.reponses[k].saisie) s->DefinirLectureSeule(lectureSeule);
}

void FocusChamp(TdonneesCommunes& c, int k) {
  if (c.nbReponses >= 1) Focus(c.reponses[k].saisie);
}

void ActiverMinuterie(TdonneesCommunes& c, bool active) {
  if (c.Timer) c.Timer->DefinirActive(active);
}

// Les dispatcheurs du chapitre courant ; rien hors des chapitres 1 à 13.
const TappelsChapitre& Chapitre(const TdonneesCommunes& c) { return appelsChapitres[c.chapitre]; }

void Appeler(void (*dispatcheur)()) {
  if (dispatcheur) dispatcheur();
}

// L'arbre des exercices : le nœud de l'exercice choisi, les autres chapitres repliés.
void MontrerExerciceDansArbre(TdonneesCommunes& c) {
  Tarbre* arbre = c.ArbreChoixExercice;
  if (!arbre) return;
  if (TnoeudArbre* n = arbre->Noeud(c.exercice)) arbre->Selectionner(n);
  for (int k = 1; k <= nbChapitres; ++k)
    if (k != c.chapitre)
      if (TnoeudArbre* n = arbre->Noeud(premiersNoeudsChapitres[k - 1])) arbre->Replier(n);
}

// Un nouvel exercice ne lit rien de ce qu'un autre a rangé dans les cases
// libres des zones de la page des exercices.
void ViderCasesLibres(const TdonneesCommunes& c) {
  for (Tzone* z : {c.zoneTexteEnonce, c.zoneFigureEnonce, c.zoneTexteSolution, c.zoneFigureSolution}) {
    if (!z) continue;
    z->reels = {};
    z->valeurs = {};
    z->drapeaux = {};
  }
}

// Ce que la mise en place de chaque question remet à zéro : tout l'état de la
// question comme neuf (RemettreQuestionANeuf), puis les valeurs de départ qui
// ne sont pas celles d'un enregistrement neuf.
void RemettreAZero(TdonneesCommunes& c) {
  RemettreQuestionANeuf(c);
  if (c.zoneFigureEnonce) {
    // La figure est refaite : ses aimants désignaient les objets d'avant.
    c.zoneFigureEnonce->nbAimants = 0;
    Montrer(c.zoneFigureEnonce->boite, false);
  }
  PlacerHorloge(gaucheHorloge, hautHorloge);
  Montrer(c.BoutonSuite, false);
  Montrer(c.BoutonSolution, false);
  Montrer(c.BoutonReessayer, false);
  EffacerSolution();
  ViderZone(c.zoneTexteEnonce);
  ViderZone(c.zoneFigureEnonce);
  if (c.zoneTexteEnonce) c.zoneTexteEnonce->marge = margeEnonce;
  c.validerVisible = true;
  c.modeReponse = modeReponseSaisie;
  c.baremeQuestion = 1;
  c.ecartCases = 5;
  DefinirNombreReponses(c, 0);
  ArreterHorloge();
  c.essai = 1;
  c.conseilCalculMental = true;
}

// Les champs et les cases, remis à neuf avec la question : seules restent
// leurs valeurs de départ et les outils rendus.
void RemettreReponsesAZero(TdonneesCommunes& c) {
  for (int k = 1; k <= nbChamps; ++k) {
    c.reponses[k].precision = 1e-9;
    c.typesReponses[k] = typeReponseNombre;
  }
  c.champActif = 1;
  LibererOutils(c);
}

// Le titre : 18 blancs, le titre de l'exercice et, dans une série, « (2/6) ».
void EcrireTitre(TdonneesCommunes& c) {
  c.titreExercice = std::string(blancsTitre, ' ') + c.titreExercice;
  if (c.nbQuestions > 1)
    c.titreExercice += " (" + ReelEnTexte(c.question) + "/" + ReelEnTexte(c.nbQuestions) + ")";
  Texte(c.LabelTitreExercice, c.titreExercice);
  Texte(c.LabelChapitreExercice, TexteParNumero(legendeChapitres + c.chapitre));
}

}  // namespace

int ChapitreExercice(int exercice) {
  for (int k = nbChapitres; k > 1; --k)
    if (exercice >= premiersNoeudsChapitres[k - 1]) return k;
  return 1;
}

bool ConfirmationOuverte() { return confirmationOuverte; }

void OuvrirExercice(int n) {
  TdonneesCommunes& c = *donneesCommunes;
  // Une série en cours ne s'abandonne qu'après confirmation.
  if (c.exerciceEnCours) {
    confirmationOuverte = true;
    const bool oui =
        Services().DemanderOuiNon("Confirmation", "Voulez-vous vraiment abandonner\r\nl'exercice en cours?");
    confirmationOuverte = false;
    if (!oui) return;
  }
  // L'horloge et la minuterie d'une question d'avant s'arrêtent.
  c.exercice = n;
  ArreterHorloge();
  ActiverMinuterie(c, false);
  // Première question, sur la page des exercices.
  NouvelleQuestion(0);
  // Les boîtes de dessin gardent leur image : la page montrée, on les
  // repeint avec elle.
  if (c.PageControle && c.PageExercice) {
    c.PageControle->DefinirFeuilleActive(c.PageExercice);
    c.PageControle->Repeindre();
  }
  RafraichirZonesExercice();
  FocusChamp(c, 1);
}

void NouvelleQuestion(int suivante) {
  TdonneesCommunes& c = *donneesCommunes;
  // Un nouvel exercice : son chapitre, une série neuve, son score à zéro.
  if (suivante == 0) {
    c.chapitre = ChapitreExercice(c.exercice);
    c.pointsSerie = 0;
    c.baremeSerie = 0;
    c.repriseSerie = false;
    c.repriseFaite = false;
    c.memeQuestion = false;
    c.nbExercicesAbordes += 1;
    c.question = 1;
    c.nbQuestions = 1;
    Texte(c.ZoneScoreExercice, debutLigneScore);
    c.exerciceEnCours = true;
    Montrer(c.BoutonSommaire, false);
    ViderCasesLibres(c);
  }
  // Toute question repart d'un état neuf.
  RemettreAZero(c);
  // La question suivante de la série ; une série reprise repart de zéro, une fois.
  if (suivante != 0) {
    if (c.repriseSerie && !c.repriseFaite) {
      c.pointsSerie = 0;
      c.baremeSerie = 0;
      c.question = 0;
      c.repriseFaite = true;
    }
    if (!c.memeQuestion) c.question += 1;
  }
  // Les champs et les cases d'avant oubliés, les outils rendus.
  RemettreReponsesAZero(c);
  // Le chapitre pose la question ; ses cadres prennent la largeur de nos polices.
  Appeler(Chapitre(c).Enonce);
  AjusterCadresEnonce(c);
  // Les boutons que la question demande.
  Montrer(c.BoutonRevoirCours, c.coursARevoir != 0);
  Montrer(c.BoutonValider, c.validerVisible);
  Montrer(c.BoutonAide, c.aideDisponible);
  if (c.BoutonAide) c.BoutonAide->DefinirActif(c.aideDisponible);
  AfficherPanneauOutils(c);
  // Le titre et la légende du chapitre.
  EcrireTitre(c);
  // Une question chronométrée démarre son compte à rebours.
  if (c.questionChronometree) DemarrerHorloge(c.attenteChrono, c.dureeChrono);
  ActiverMinuterie(c, c.questionChronometree);
  // Dans une série, la page est déjà montrée : on la repeint ici.
  if (suivante != 0) {
    RafraichirZonesExercice();
    FocusChamp(c, 1);
  }
  // L'arbre montre l'exercice ouvert.
  MontrerExerciceDansArbre(c);
}

void ValiderReponse() {
  TdonneesCommunes& c = *donneesCommunes;
  // La question est finie : on passe à la suite, après le délai.
  if (c.questionTerminee) {
    if (c.delaiSuite > 0) return;
    if (Visible(c.BoutonSuite))
      NouvelleQuestion(1);
    else if (Visible(c.BoutonSommaire) && c.PageControle && c.PageMenu)
      c.PageControle->DefinirFeuilleActive(c.PageMenu);
    return;
  }
  // Une réponse jugée qui attend « Modifier » n'est pas jugée de nouveau (ce
  // qui coûterait un essai) ; seule la demande de la solution passe.
  if (Visible(c.BoutonReessayer) && !c.solutionDemandee) return;
  // Les réponses lues, sans blancs autour.
  const int n = c.nbReponses < nbChamps ? c.nbReponses : nbChamps;
  for (int k = 1; k <= n; ++k) {
    const Tsaisie* s = c.reponses[k].saisie;
    TtexteCourt<120> texte = s ? s->Texte() : std::string();
    ElaguerChaine(texte);
    c.reponsesSaisies[k] = texte;
  }
  // Un calcul mental sans réponse avant la fin du temps n'est pas jugé.
  if (c.modeReponse == modeReponseCalculMental && !c.tempsDepasse && n >= 1 && c.reponsesSaisies[1].str().empty())
    return;
  // Le jugement commence : compte à rebours suspendu, champs figés, solution effacée.
  SuspendreHorloge();
  MasquerPanneauOutils(c);
  c.ligneSolution = premiereLigneSolution;
  LectureSeule(c, true);
  EffacerSolution();
  // Un champ vide qui ne peut pas l'être : rien n'est jugé.
  if (!c.solutionDemandee && !c.tempsDepasse) {
    for (int k = 1; k <= n; ++k) {
      if (!c.reponsesSaisies[k].str().empty() || c.reponses[k].videPermise) continue;
      LectureSeule(c, false);
      AfficherPanneauOutils(c);
      Focus(c.reponses[k].saisie);
      // Le compte à rebours reprend là où il était.
      if (c.questionChronometree) ReprendreHorloge();
      return;
    }
  }
  // Jugée, la réponse ne se valide plus.
  Montrer(c.BoutonValider, false);
  c.pointsQuestion = 0;
  c.champActif = 1;
  // La solution demandée finit la question sans point.
  if (c.solutionDemandee) {
    c.pointsQuestion = 0;
    c.questionTerminee = true;
    AfficherImageVerdict(c, c.ImageSolution);
    TerminerQuestion();
    c.solutionProposee = false;
    return;
  }
  // Les cases cochées, pour la vérification.
  if (c.modeReponse == modeReponseCocher) {
    c.casesChoisies.Vider();
    for (int k = 1; k <= nbCasesMax; ++k)
      if (c.cases[k].visible && c.cases[k].choisie) c.casesChoisies.Ajouter(k);
  }
  // La vérification du chapitre, ou celle par défaut.
  if (const auto valider = Chapitre(c).Valider)
    valider();
  else
    VerifierQuestionParDefaut(c);
  // Une aide encore offerte remplace le bouton de la solution.
  c.solutionProposee = c.solutionProposee && !c.aideDisponible;
  // Finie, la question se corrige ; sinon l'élève peut la modifier.
  if (c.questionTerminee) {
    TerminerQuestion();
    return;
  }
  c.essai += 1;
  Montrer(c.BoutonSolution, c.solutionProposee);
  Montrer(c.BoutonReessayer, true);
  RafraichirZonesExercice();
  Focus(c.BoutonReessayer);
}

void TerminerQuestion() {
  TdonneesCommunes& c = *donneesCommunes;
  // La solution de l'exercice, par son chapitre.
  AfficherCorrection();
  // Les points de la question ajoutés à ceux de la série et du total, jamais négatifs.
  if (c.pointsQuestion < 0) c.pointsQuestion = 0;
  c.pointsSerie += c.pointsQuestion;
  c.baremeSerie += c.baremeQuestion;
  c.pointsTotal += c.pointsQuestion;
  c.baremeTotal += c.baremeQuestion;
  // La ligne du score de la série.
  Texte(c.ZoneScoreExercice,
        std::string(debutLigneScore) + " " + ReelEnTexte(c.pointsSerie) + " / " + ReelEnTexte(c.baremeSerie));
  // Plus rien à valider.
  Montrer(c.BoutonValider, false);
  Montrer(c.BoutonReessayer, false);
  Montrer(c.BoutonAide, false);
  RafraichirZonesExercice();
  // Exactement un des deux boutons : la suite de la série, ou le sommaire.
  const bool suite = c.question < c.nbQuestions;
  Montrer(c.BoutonSuite, suite);
  Montrer(c.BoutonSommaire, !suite);
  if (c.PageControle && c.PageExercice && c.PageControle->FeuilleActive() == c.PageExercice)
    Focus(suite ? static_cast<Tcontrole*>(c.BoutonSuite) : c.BoutonSommaire);
  // Un calcul mental juste n'attend pas.
  if (c.modeReponse != modeReponseCalculMental) {
    c.delaiSuite = 1;
    ActiverMinuterie(c, true);
  } else if (c.pointsQuestion == 0) {
    c.delaiSuite = 2;
    ActiverMinuterie(c, true);
  }
  // La série finie compte un exercice traité.
  c.exerciceEnCours = suite;
  Montrer(c.BoutonSolution, false);
  if (!suite) c.nbExercicesTraites += 1;
}

void AfficherCorrection() {
  TdonneesCommunes& c = *donneesCommunes;
  c.ligneSolution = premiereLigneSolution;
  if (c.zoneFigureEnonce) c.zoneFigureEnonce->figee = true;
  if (c.zoneTexteEnonce) c.zoneTexteEnonce->figee = true;
  Appeler(Chapitre(c).Solution);
}

void ReessayerQuestion() {
  TdonneesCommunes& c = *donneesCommunes;
  Montrer(c.BoutonReessayer, false);
  Montrer(c.BoutonValider, true);
  Montrer(c.BoutonAide, c.aideDisponible && !c.solutionProposee);
  LectureSeule(c, false);
  Appeler(Chapitre(c).Reessayer);
  EffacerSolution();
  AfficherPanneauOutils(c);
  RafraichirZonesExercice();
  FocusChamp(c, c.champActif);
}

void AideReponse() {
  TdonneesCommunes& c = *donneesCommunes;
  Montrer(c.BoutonReessayer, false);
  Montrer(c.BoutonValider, true);
  LectureSeule(c, false);
  EffacerSolution();
  RafraichirZonesExercice();
  FocusChamp(c, c.champActif);
}

void ClicCases() {
  TdonneesCommunes& c = *donneesCommunes;
  if (c.questionTerminee) return;
  if (c.modeReponse == modeReponseCocher) {
    const int b = CaseSousSouris(c);
    if (b == 0) return;
    TcaseReponse& clic = c.cases[b];
    clic.choisie = !clic.choisie;
    for (int k = 1; k <= nbCasesMax; ++k) {
      if (k == b) continue;
      if (c.choixUnique || (clic.groupe != 0 && c.cases[k].groupe == clic.groupe)) c.cases[k].choisie = false;
    }
    RafraichirZonesExercice();
    if (c.choixUnique && clic.choisie && !c.validerVisible) ValiderReponse();
  } else if (c.modeReponse == modeReponsePermuter) {
    const int b = CaseSousSouris(c);
    if (b == 0) return;
    if (c.casePermutee != 0) {
      std::swap(c.cases[c.casePermutee].etiquette, c.cases[b].etiquette);
      c.casePermutee = 0;
    } else {
      c.casePermutee = static_cast<unsigned char>(b);
    }
    RafraichirZonesExercice();
  }
}

void RafraichirZonesExercice() {
  const TdonneesCommunes& c = *donneesCommunes;
  RafraichirZone(c.zoneTexteSolution);
  RafraichirZone(c.zoneTexteEnonce);
  RafraichirZone(c.zoneFigureEnonce);
  RafraichirZone(c.zoneFigureSolution);
}

void EffacerSolution() {
  TdonneesCommunes& c = *donneesCommunes;
  ViderZone(c.zoneTexteSolution);
  if (c.zoneFigureSolution) Montrer(c.zoneFigureSolution->boite, false);
  ViderZone(c.zoneFigureSolution);
}
