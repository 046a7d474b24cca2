// L'enregistrement partagé du système : une seule instance, derrière
// donneesCommunes, du démarrage à l'arrêt.
#pragma once

#include <cstdint>
#include <string>

#include "page_engine/tableaux.h"
#include "page_engine/zone.h"
#include "platform/controles.h"

// Un des trois champs de réponse tapée.
struct TchampReponse {
  Tsaisie* saisie = nullptr;
  double precision = 0;
  int exposantAttendu = 0;
  TtexteCourt<120> variable;
  bool videPermise = false;
};

// Une case de réponse, en pixels de la zone de texte de l'énoncé
// (un point y est quand gauche < x < droite et haut < y < bas).
struct TcaseReponse {
  double gauche = 0;
  double droite = 0;
  double haut = 0;
  double bas = 0;
  unsigned char etiquette = 0;
  bool visible = false;
  bool choisie = false;
  unsigned char groupe = 0;
};

// La légende d'une case.
struct TetiquetteCase {
  TtexteCourt<120> texte;
  double demiLargeur = 0;
};

using TensembleOctets = Tensemble<0, 255>;

struct TdonneesCommunes {
  // Programme et fenêtre
  TtexteCourt<255> repertoire;
  Tfenetre* handleFenetre = nullptr;
  int pageDemandee = 0;

  // Zones d'affichage
  Tzone* zoneFigureEnonce = nullptr;
  Tzone* zoneFigureSolution = nullptr;
  Tzone* zoneTexteEnonce = nullptr;
  Tzone* zoneTexteSolution = nullptr;
  Tzone* zoneTexteCours = nullptr;
  Tzone* zoneTexteFiguranime = nullptr;
  Tzone* zoneFigureFiguranime = nullptr;
  Tzone* zoneFigureAccueil = nullptr;

  // Souris
  int sourisX = 0;
  int sourisY = 0;
  int sourisAction = 0;

  // Contrôles, premier groupe
  Tetiquette* LabelChapitreExercice = nullptr;
  Tetiquette* LabelChapitreCours = nullptr;
  Tetiquette* LabelChapitreFiguranime = nullptr;
  Tetiquette* LabelTitreExercice = nullptr;
  Tetiquette* LabelTitreFiguranime = nullptr;
  TboiteDessin* ZoneOutilsDessin = nullptr;

  // Champs de réponse
  Ttableau<TchampReponse, 1, 3> reponses;

  // Contrôles, second groupe
  TbarreEtat* ZoneScoreExercice = nullptr;
  Tminuterie* Timer = nullptr;
  Tminuterie* TimerAnimationAccueil = nullptr;
  TboutonRapide* BoutonCoursSuivant = nullptr;
  TboutonRapide* BoutonCoursPrecedent = nullptr;
  TboutonRapide* BoutonPourSexercer = nullptr;
  TboutonRapide* BoutonRetour = nullptr;
  TboutonRapide* BoutonRevoirCours = nullptr;
  TboutonBitmap* BoutonReculer = nullptr;
  TboutonBitmap* BoutonValider = nullptr;
  TboutonBitmap* BoutonAvancer = nullptr;
  TboutonBitmap* BoutonSolution = nullptr;
  TboutonBitmap* BoutonAide = nullptr;
  TboutonBitmap* BoutonReessayer = nullptr;
  TboutonBitmap* BoutonSommaire = nullptr;
  TboutonBitmap* BoutonSuite = nullptr;
  TclasseurOnglets* PageControle = nullptr;
  TfeuilleOnglet* PageExercice = nullptr;
  TfeuilleOnglet* PageFiguranime = nullptr;
  TfeuilleOnglet* PageCours = nullptr;
  TfeuilleOnglet* PageMenu = nullptr;
  Tarbre* ArbreChoixCours = nullptr;
  Tarbre* ArbreChoixExercice = nullptr;
  Tarbre* ArbreChoixFiguranime = nullptr;
  TboiteDefilement* ScrollBoiteCours = nullptr;
  TlecteurMedia* MediaPlayerErreur = nullptr;
  TimageControle* ImageFausse = nullptr;
  TimageControle* ImageIncorrecte = nullptr;
  TimageControle* ImageCMincorrect = nullptr;
  TimageControle* ImageDepasse = nullptr;
  TimageControle* ImageSolution = nullptr;
  TimageControle* ImageAcceptee = nullptr;
  TimageControle* ImageExacte = nullptr;
  TimageControle* garcon1 = nullptr;
  TimageControle* garcon2 = nullptr;
  TimageControle* fondAccueil = nullptr;
  TimageControle* AproposActif = nullptr;
  TimageControle* AproposNonActif = nullptr;
  TimageControle* EntreeActif = nullptr;
  TimageControle* EntreeNonActif = nullptr;
  TimageControle* QuitterActif = nullptr;
  TimageControle* QuitterNonActif = nullptr;
  TimageControle* ImageCalculatrice = nullptr;

  // Pages de cours, figures animées et accueil
  bool pageMethode = false;
  bool pageFormulaire = false;
  bool survolApropos = false;
  bool survolEntree = false;
  bool survolQuitter = false;
  int hauteurCours = 0;
  int numeroPageCours = 0;
  int chapitreCours = 0;
  int numeroPageFiguranime = 0;
  int chapitreFiguranime = 0;
  int etapeFiguranime = 0;
  int nbEtapesFiguranime = 0;
  TtexteCourt<120> titreCours;
  TtexteCourt<120> titreFiguranime;
  int exerciceLie = 0;

  // Exercice et question
  int exercice = 0;
  int question = 0;
  int nbQuestions = 0;
  int chapitre = 0;
  int coursARevoir = 0;
  bool aideDisponible = false;
  bool exerciceEnCours = false;
  bool validerVisible = false;
  int nbExercicesAbordes = 0;
  int nbExercicesTraites = 0;
  int nbSolutionsDemandees = 0;
  int pointsQuestion = 0;
  int baremeQuestion = 0;
  int pointsSerie = 0;
  int baremeSerie = 0;
  int pointsTotal = 0;
  int baremeTotal = 0;
  bool questionTerminee = false;
  int delaiSuite = 0;
  double ligneSolution = 0;
  unsigned char modeReponse = 0;
  bool arretPremiereErreur = false;
  bool reponseAcceptee = false;
  Ttableau<TtexteCourt<120>, 1, 3> reponsesSaisies;
  Ttableau<double, 1, 3> valeursSaisies;
  unsigned char nbReponses = 0;
  bool tempsDepasse = false;
  Ttableau<unsigned char, 1, 3> typesReponses;
  Ttableau<double, 1, 3> valeursAttendues;
  Ttableau<TtexteCourt<120>, 1, 3> textesAttendus;
  TtexteCourt<120> pointsConnus;
  Ttableau<unsigned char, 1, 3> resultatsReponses;
  unsigned char resultatQuestion = 0;
  bool questionChronometree = false;
  int attenteChrono = 0;
  int dureeChrono = 0;
  bool memeQuestion = false;
  bool conseilCalculMental = false;
  int essai = 0;
  unsigned char caseJuste = 0;
  unsigned char caseFausse = 0;  // case fausse notée par une vérification (gardée, jamais lue)
  int denominateurImpose = 0;
  int64_t denominateurReponseA = 0;  // un dénominateur lu a jusqu'à 15 chiffres
  unsigned char nbCases = 0;
  Ttableau<TcaseReponse, 1, 30> cases;
  Ttableau<TetiquetteCase, 1, 30> etiquettesCases;
  bool choixUnique = false;
  std::string texteSolution;
  std::string messageErreur;
  std::string texteAuxiliaire;
  double valeurMax = 0;
  double valeurMin = 0;
  TensembleOctets casesAttendues;
  TensembleOctets casesChoisies;
  unsigned char champActif = 0;
  unsigned char casePermutee = 0;
  bool solutionProposee = false;
  bool solutionDemandee = false;
  std::string titreExercice;
  unsigned char ecartCases = 0;

  // Historique des pages de cours
  int nbHistorique = 0;
  Ttableau<int, 1, 100> historique;
  bool retourEnCours = false;
  bool parcoursEnCours = false;

  // Fenêtre d'information
  int largeurInfo = 0;
  int hauteurInfo = 0;

  // Panneau des outils de dessin
  Tpanneau* PanelOutilsDessin = nullptr;
  int nbOutils = 0;
  int outilActif = 0;
  unsigned char typeOutil = 0;
  TCouleur couleurOutil = clNoir;
  TensembleOctets outilsPermis;
  Ttableau<Trect, 0, 8> rectsTypesOutil;
  Ttableau<Trect, 1, 3> rectsSlotsOutil;
  Trect rectOui;
  Trect rectNon;
  Trect rectInformations;
  bool outilsImposes = false;
  Ttableau<Toutil, 1, 3> sauvegardeOutils;
  bool rayonsLiesSauves = false;
  int nbOutilsSauves = 0;

  // Reprise de la série
  bool repriseSerie = false;
  bool repriseFaite = false;
};

// L'instance unique, créée à l'initialisation du module et libérée à sa fin.
extern TdonneesCommunes* donneesCommunes;

// Remise à zéro du démarrage (appelée par la préparation de la fenêtre) :
// tout l'enregistrement comme neuf, sauf la zone de l'accueil ; outilActif 1.
void InitialiserDonneesCommunes(TdonneesCommunes& communes);
// L'état d'une question comme dans un programme neuf, avant que la vie d'une
// question n'y pose ses valeurs de départ : tout ce que la mise en place
// écrit, ce que le jugement lit et laisse (réponses lues, verdicts, attendus,
// cases, textes de la solution et de l'explication). Restent la série
// (question, nbQuestions, exerciceEnCours, memeQuestion, reprises, points de
// la série), les statistiques, les pages, l'historique, les outils et les
// contrôles.
void RemettreQuestionANeuf(TdonneesCommunes& communes);
