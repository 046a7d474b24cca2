// La fenêtre principale : accueil, classeur à cinq onglets et tous ses contrôles.
#pragma once

#include <memory>
#include <string>

#include "platform/controles.h"

// Ce que la fiche bâtit à sa création : tout, ou d'abord l'accueil seul (le
// programme), les pages venant après la première peinture de l'accueil.
enum class Tconstruction { complete, accueilDAbord };

class TfenetrePrincipale {
 public:
  explicit TfenetrePrincipale(Tconstruction construction = Tconstruction::complete);
  ~TfenetrePrincipale();
  TfenetrePrincipale(const TfenetrePrincipale&) = delete;
  TfenetrePrincipale& operator=(const TfenetrePrincipale&) = delete;

  // La fiche elle-même.
  std::unique_ptr<Tfenetre> fiche;

  // Accueil et classeur.
  Tpanneau* FondPageControle = nullptr;
  Tpanneau* BoiteAccueil = nullptr;
  TboiteDessin* ZoneFigureAccueil = nullptr;
  TclasseurOnglets* PageControle = nullptr;
  std::unique_ptr<Tminuterie> Timer;
  std::unique_ptr<Tminuterie> TimerAnimationAccueil;

  // Onglet Sommaire.
  TfeuilleOnglet* PageMenu = nullptr;
  TbarreBoutons* ToolBarSommaire = nullptr;
  TboutonRapide* BoutonQuitterSommaire = nullptr;
  Tpanneau* BoiteChoixCoursTitre = nullptr;
  Tetiquette* LabelCours = nullptr;
  Tarbre* ArbreChoixCours = nullptr;
  Tseparateur* Splitter3 = nullptr;
  Tetiquette* LabelFiguranime = nullptr;
  Tarbre* ArbreChoixFiguranime = nullptr;
  Tseparateur* Splitter2 = nullptr;
  Tpanneau* BoiteChoixExerciceTitre = nullptr;
  Tetiquette* LabelExercice = nullptr;
  Tarbre* ArbreChoixExercice = nullptr;

  // Onglet Cours.
  TfeuilleOnglet* PageCours = nullptr;
  TbarreBoutons* ToolBarCours = nullptr;
  TboutonBitmap* BoutonQuitterCours = nullptr;
  Tetiquette* LabelChapitreCours = nullptr;
  TboutonRapide* BoutonCoursPrecedent = nullptr;
  TboutonRapide* BoutonCoursSuivant = nullptr;
  TboiteDefilement* ScrollBoiteCours = nullptr;
  TboiteDessin* ZoneTexteCours = nullptr;
  TboutonRapide* BoutonPourSexercer = nullptr;
  TboutonRapide* BoutonRetour = nullptr;
  TimageControle* fondAccueil = nullptr;
  TimageControle* ImageCalculatrice = nullptr;
  TimageControle* garcon1 = nullptr;
  TimageControle* garcon2 = nullptr;

  // Onglet Exercices.
  TfeuilleOnglet* PageExercice = nullptr;
  TbarreBoutons* ToolBarExercice = nullptr;
  TboutonRapide* BoutonQuitterExo = nullptr;
  Tetiquette* LabelChapitreExercice = nullptr;
  TboutonRapide* BoutonBilan = nullptr;
  Tpanneau* BoiteEnonce = nullptr;
  Tetiquette* SurTitreExercice = nullptr;
  Tetiquette* LabelTitreExercice = nullptr;
  TboiteDessin* zoneTexteEnonce = nullptr;
  TboiteDessin* zoneFigureEnonce = nullptr;
  TboutonRapide* BoutonRevoirCours = nullptr;
  Tsaisie* Edit1 = nullptr;
  Tsaisie* Edit2 = nullptr;
  Tsaisie* Edit3 = nullptr;
  TlecteurMedia* MediaPlayerErreur = nullptr;
  Tpanneau* SepareEnonceSolution = nullptr;
  Tpanneau* BoiteSolution = nullptr;
  TboiteDessin* ZoneTexteSolution = nullptr;
  TboiteDessin* ZoneFigureSolution = nullptr;
  TboutonBitmap* BoutonValider = nullptr;
  TboutonBitmap* BoutonSuite = nullptr;
  TboutonBitmap* BoutonReessayer = nullptr;
  TboutonBitmap* BoutonSommaire = nullptr;
  TboutonBitmap* BoutonSolution = nullptr;
  TboutonBitmap* BoutonAide = nullptr;
  Tpanneau* PanelOutilsDessin = nullptr;
  TboiteDessin* ZoneOutilsDessin = nullptr;
  TbarreEtat* ZoneScoreExercice = nullptr;

  // Onglet Figuranimes.
  TfeuilleOnglet* PageFiguranime = nullptr;
  TbarreBoutons* ToolBarFiguranime = nullptr;
  TboutonRapide* boutonQuitterFiguranime = nullptr;
  Tetiquette* LabelChapitreFiguranime = nullptr;
  Tpanneau* BoiteFiguranime = nullptr;
  Tetiquette* SurTitreFiguranime = nullptr;
  Tetiquette* LabelTitreFiguranime = nullptr;
  TboiteDessin* ZoneTexteFiguranime = nullptr;
  TboiteDessin* ZoneFigureFiguranime = nullptr;
  TboutonBitmap* BoutonAvancer = nullptr;
  TboutonBitmap* BoutonReculer = nullptr;
  TimageControle* ImageAcceptee = nullptr;
  TimageControle* ImageExacte = nullptr;
  TimageControle* ImageSolution = nullptr;
  TimageControle* ImageDepasse = nullptr;
  TimageControle* ImageIncorrecte = nullptr;
  TimageControle* ImageCMincorrect = nullptr;
  TimageControle* ImageFausse = nullptr;
  TimageControle* AproposActif = nullptr;
  TimageControle* AproposNonActif = nullptr;
  TimageControle* QuitterActif = nullptr;
  TimageControle* QuitterNonActif = nullptr;
  TimageControle* EntreeActif = nullptr;
  TimageControle* EntreeNonActif = nullptr;

  // Onglet Index.
  TfeuilleOnglet* PageVocabulaire = nullptr;
  TbarreBoutons* ToolBarIndex = nullptr;
  TboutonRapide* BoutonQuitterIndex = nullptr;
  Tpanneau* BoitePartheme = nullptr;
  Tetiquette* TitreParTheme = nullptr;
  Tarbre* ArbreParTheme = nullptr;
  Tseparateur* Splitter1 = nullptr;
  Tpanneau* BoiteAlphabetique = nullptr;
  Tetiquette* TitreAlphabetique = nullptr;
  Tarbre* ArbreAlphabetique = nullptr;

  // Préparation de la fenêtre, au premier affichage.
  void PreparerFenetre();
  // Les pages du classeur, tout ce que l'accueil cache : leurs contrôles, leurs
  // zones, leurs gestionnaires. Bâties à la création de la fiche, ou après la
  // première peinture de l'accueil, au plus tard à « Entrer » ; avant, leurs
  // membres sont nuls. Une seconde fois ne fait rien.
  void ConstruirePages();
  bool PagesConstruites() const { return pagesConstruites_; }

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
  void ZoneFigureAccueilPaint();
  void ZoneFigureAccueilMouseMove(int x, int y);
  void ZoneFigureAccueilMouseDown(int x, int y);
  void BoutonMenuClick();

 private:
  // Ce que voit l'accueil : la fiche, le classeur et ses feuilles vides,
  // l'accueil et ses images, les minuteries.
  void CreerAccueil();
  void CreerClasseur();
  void CreerSupportsAccueil();
  // Le contenu des feuilles, par ce qu'il bâtit.
  void CreerPages();
  void CreerBarresOutils();
  void CreerArbresSommaire();
  void CreerPageCours();
  void CreerEnonce();
  void CreerSolution();
  void CreerPageFiguranime();
  void CreerSupportsVerdicts();
  void CreerArbresIndex();
  void PoserImagesAccueil();
  void PoserImagesPages();
  void BrancherEvenementsAccueil();
  void BrancherEvenementsPages();
  // La préparation au premier affichage, en deux parts.
  void PreparerAccueil();
  void PreparerPages();
  void DisposerPages();
  void CreerZonesPages();
  void EcrireInvitations();
  void RangerControlesAccueil();
  void RangerControlesPages();
  void TrouverDossier();
  void OuvrirSon();
  void ColorerBarresEtTitres();
  void PlacerBoutons();
  void PreparerPanneauOutilsDessin();
  bool preparee_ = false;
  bool pagesConstruites_ = false;
  bool pagesDemandees_ = false;
};

// La fenêtre principale du programme (créée par ExecuterProgramme).
extern TfenetrePrincipale* fenetrePrincipale;

// Crée la fenêtre principale, la montre et lance la boucle des messages. Sans
// defaireALaFin, la boucle finie, le processus s'arrête sans défaire la fenêtre
// (le programme lui-même : quitter ne coûte rien) ; avec, tout est défait et
// le code de fin est rendu (les tests).
int ExecuterProgramme(bool defaireALaFin = true);
