// La fenêtre principale : accueil, classeur à cinq onglets et tous ses contrôles.
#pragma once

#include <memory>
#include <string>

#include "platform/controles.h"

class TfenetrePrincipale {
 public:
  TfenetrePrincipale();
  ~TfenetrePrincipale();
  TfenetrePrincipale(const TfenetrePrincipale&) = delete;
  TfenetrePrincipale& operator=(const TfenetrePrincipale&) = delete;

  // La fiche elle-même.
  std::unique_ptr<Tfenetre> fiche;

  // Accueil et classeur.
  Tpanneau* FondPageControle;
  Tpanneau* BoiteAccueil;
  TboiteDessin* ZoneFigureAccueil;
  TclasseurOnglets* PageControle;
  std::unique_ptr<Tminuterie> Timer;
  std::unique_ptr<Tminuterie> TimerAnimationAccueil;

  // Onglet Sommaire.
  TfeuilleOnglet* PageMenu;
  TbarreBoutons* ToolBarSommaire;
  TboutonRapide* BoutonQuitterSommaire;
  Tpanneau* BoiteChoixCoursTitre;
  Tetiquette* LabelCours;
  Tarbre* ArbreChoixCours;
  Tseparateur* Splitter3;
  Tetiquette* LabelFiguranime;
  Tarbre* ArbreChoixFiguranime;
  Tseparateur* Splitter2;
  Tpanneau* BoiteChoixExerciceTitre;
  Tetiquette* LabelExercice;
  Tarbre* ArbreChoixExercice;

  // Onglet Cours.
  TfeuilleOnglet* PageCours;
  TbarreBoutons* ToolBarCours;
  TboutonBitmap* BoutonQuitterCours;
  Tetiquette* LabelChapitreCours;
  TboutonRapide* BoutonCoursPrecedent;
  TboutonRapide* BoutonCoursSuivant;
  TboiteDefilement* ScrollBoiteCours;
  TboiteDessin* ZoneTexteCours;
  TboutonRapide* BoutonPourSexercer;
  TboutonRapide* BoutonRetour;
  TimageControle* fondAccueil;
  TimageControle* ImageCalculatrice;
  TimageControle* garcon1;
  TimageControle* garcon2;

  // Onglet Exercices.
  TfeuilleOnglet* PageExercice;
  TbarreBoutons* ToolBarExercice;
  TboutonRapide* BoutonQuitterExo;
  Tetiquette* LabelChapitreExercice;
  TboutonRapide* BoutonBilan;
  Tpanneau* BoiteEnonce;
  Tetiquette* SurTitreExercice;
  Tetiquette* LabelTitreExercice;
  TboiteDessin* zoneTexteEnonce;
  TboiteDessin* zoneFigureEnonce;
  TboutonRapide* BoutonRevoirCours;
  Tsaisie* Edit1;
  Tsaisie* Edit2;
  Tsaisie* Edit3;
  TlecteurMedia* MediaPlayerErreur;
  Tpanneau* SepareEnonceSolution;
  Tpanneau* BoiteSolution;
  TboiteDessin* ZoneTexteSolution;
  TboiteDessin* ZoneFigureSolution;
  TboutonBitmap* BoutonValider;
  TboutonBitmap* BoutonSuite;
  TboutonBitmap* BoutonReessayer;
  TboutonBitmap* BoutonSommaire;
  TboutonBitmap* BoutonSolution;
  TboutonBitmap* BoutonAide;
  Tpanneau* PanelOutilsDessin;
  TboiteDessin* ZoneOutilsDessin;
  TbarreEtat* ZoneScoreExercice;

  // Onglet Figuranimes.
  TfeuilleOnglet* PageFiguranime;
  TbarreBoutons* ToolBarFiguranime;
  TboutonRapide* boutonQuitterFiguranime;
  Tetiquette* LabelChapitreFiguranime;
  Tpanneau* BoiteFiguranime;
  Tetiquette* SurTitreFiguranime;
  Tetiquette* LabelTitreFiguranime;
  TboiteDessin* ZoneTexteFiguranime;
  TboiteDessin* ZoneFigureFiguranime;
  TboutonBitmap* BoutonAvancer;
  TboutonBitmap* BoutonReculer;
  TimageControle* ImageAcceptee;
  TimageControle* ImageExacte;
  TimageControle* ImageSolution;
  TimageControle* ImageDepasse;
  TimageControle* ImageIncorrecte;
  TimageControle* ImageCMincorrect;
  TimageControle* ImageFausse;
  TimageControle* AproposActif;
  TimageControle* AproposNonActif;
  TimageControle* QuitterActif;
  TimageControle* QuitterNonActif;
  TimageControle* EntreeActif;
  TimageControle* EntreeNonActif;

  // Onglet Index.
  TfeuilleOnglet* PageVocabulaire;
  TbarreBoutons* ToolBarIndex;
  TboutonRapide* BoutonQuitterIndex;
  Tpanneau* BoitePartheme;
  Tetiquette* TitreParTheme;
  Tarbre* ArbreParTheme;
  Tseparateur* Splitter1;
  Tpanneau* BoiteAlphabetique;
  Tetiquette* TitreAlphabetique;
  Tarbre* ArbreAlphabetique;

  // Préparation de la fenêtre, au premier affichage.
  void PreparerFenetre();

  // Gestionnaires de la fiche.
  void FormCreate();
  void FormShow();
  void FormResize();
  void FormCloseQuery(bool& peutFermer);
  void FormClose();
  void PageControleDrawTab(Tcanevas& canevas, int index, bool actif, const Trect& r);
  void DessinerOnglet(Tcanevas& canevas, TCouleur couleur, const std::string& legende, const Trect& r);
  void PageControleChange();
  void PageMenuEnter();
  void BoutonQuitterPageControleClick();
  void TraiterMessageInfo(int message);
  void TimerTimer();

  // Accueil.
  void ConstruireAccueil();
  void AnimerAccueil();
  void TimerAnimationAccueilTimer();
  void ZoneFigureAccueilMouseMove(int x, int y);
  void ZoneFigureAccueilMouseDown(int x, int y);
  void BoutonMenuClick();

 private:
  void CreerControles();
  void PoserImages();
  void BrancherEvenements();
  void CreerZones();
  void RangerControles();
  void TrouverDossierEtSon();
  void ColorerBarresEtTitres();
  void PlacerBoutons();
  void PreparerPanneauOutilsDessin();
  bool preparee_ = false;
};

// La fenêtre principale du programme (créée par ExecuterProgramme).
extern TfenetrePrincipale* fenetrePrincipale;

// Crée la fenêtre principale, la montre et lance la boucle des messages. Sans
// defaireALaFin, la boucle finie, le processus s'arrête sans défaire la fenêtre
// (le programme lui-même : quitter ne coûte rien) ; avec, tout est défait et
// le code de fin est rendu (les tests).
int ExecuterProgramme(bool defaireALaFin = true);
