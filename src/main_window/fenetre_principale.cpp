// La fenêtre principale : création des contrôles (disposition de la fiche),
// l'accueil d'abord, puis les pages, et gestionnaires de la fiche.
#include "main_window/fenetre_principale.h"

#include "exercise_engine/appels_fenetre.h"
#include "main_window/arbres.h"
#include "chapters/chapitres.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "exercise_engine/donnees_communes.h"
#include "exercise_engine/horloge.h"
#include "exercise_engine/vie_question.h"
#include "main_window/figuranimes.h"
#include "main_window/images_pretes.h"
#include "main_window/gestionnaires_fenetre.h"
#include "main_window/info.h"
#include "page_engine/geometrie.h"
#include "page_engine/lancement.h"
#include "page_engine/nombres.h"
#include "page_engine/pages.h"
#include "page_engine/peinture.h"
#include "main_window/pages_cours.h"
#include "main_window/peintures_fenetre.h"
#include "platform/application.h"
#include "platform/images_integrees.h"
#include "platform/services.h"
#include "main_window/souris_fenetre.h"
#include "page_engine/zone.h"

TfenetrePrincipale* fenetrePrincipale = nullptr;

namespace {

template <class T>
T* Creer(Tcontrole* parent, const char* nom, int gauche, int haut, int largeur, int hauteur,
         Talignement alignement = alAucun) {
  T* c = new T(parent, nom);
  c->DefinirLimites(gauche, haut, largeur, hauteur);
  if (alignement != alAucun) c->DefinirAlignement(alignement);
  return c;
}

Tpolice Police(const char* nom, int hauteur, unsigned style = 0, TCouleur couleur = clNoir) {
  Tpolice p;
  p.nom = nom;
  p.hauteur = hauteur;
  p.style = style;
  p.couleur = couleur;
  return p;
}

// Le haut du panneau des outils dans la boîte de la solution : juste sous
// Valider et Solution (39 pixels de haut), qui restent montrés avec lui.
constexpr int hautPanneauOutils = 39;

const Tpolice policeTitreBlanc = Police("MS Sans Serif", 11, fsGras, clBlanc);
const Tpolice policeArbre = Police("Times New Roman", 15);

Tetiquette* Titre(Tcontrole* parent, const char* nom, const char* texte, TCouleur fond) {
  auto* e = Creer<Tetiquette>(parent, nom, 0, 0, 100, 16, alHaut);
  e->DefinirCentre(true);
  e->DefinirPolice(policeTitreBlanc);
  e->DefinirCouleur(fond);
  e->DefinirTexte(texte);
  return e;
}

// Espace de deux pixels entre une étiquette et son arbre.
void Espace(Tcontrole* parent, const char* nom) {
  auto* p = Creer<Tpanneau>(parent, nom, 0, 0, 100, 2, alHaut);
  p->DefinirBiseau(0);
  p->DefinirCouleur(clFondBouton);
}

Tarbre* Arbre(Tcontrole* parent, const char* nom, Talignement a, int hauteur = 100) {
  auto* t = Creer<Tarbre>(parent, nom, 0, 0, 100, hauteur, a);
  t->DefinirPolice(policeArbre);
  t->DefinirRetrait(19);
  t->DefinirCouleur(clBlanc);
  return t;
}

template <class T>
T* Bouton(Tcontrole* parent, const char* nom, int gauche, int haut, int largeur, int hauteur, const char* face,
          const char* indice) {
  T* b = Creer<T>(parent, nom, gauche, haut, largeur, hauteur);
  b->DefinirTexte(face);
  if (indice) b->DefinirIndice(indice);
  return b;
}

TimageControle* Support(Tcontrole* parent, const char* nom, int largeur, int hauteur) {
  auto* i = Creer<TimageControle>(parent, nom, 0, 0, largeur, hauteur);
  i->Cacher();
  return i;
}

Tetiquette* EtiquetteChapitre(TbarreBoutons* barre, const char* nom, int largeur, TCouleur couleur, int hauteurPolice) {
  auto* e = Creer<Tetiquette>(barre, nom, 0, 0, largeur, 27);
  e->DefinirCentre(true);
  e->DefinirPolice(Police("MS Sans Serif", hauteurPolice, fsGras, clBlanc));
  e->DefinirCouleur(couleur);
  return e;
}

TbarreBoutons* BarreBoutons(Tcontrole* parent, const char* nom, TCouleur couleur) {
  auto* b = Creer<TbarreBoutons>(parent, nom, 0, 0, 100, 30, alHaut);
  b->DefinirHauteurBoutons(27);
  b->DefinirCouleur(couleur);
  return b;
}

}  // namespace

TfenetrePrincipale::TfenetrePrincipale(Tconstruction construction) {
  ReprendreImagesPretes();
  CreerAccueil();
  BrancherEvenementsAccueil();
  FormCreate();
  if (construction == Tconstruction::complete) ConstruirePages();
}

// La zone de l'accueil vit jusqu'à la fin : elle part avec la fenêtre, comme
// les zones des pages quand aucune fermeture ne les a libérées.
TfenetrePrincipale::~TfenetrePrincipale() {
  if (fenetrePrincipale == this) fenetrePrincipale = nullptr;
  FermerInfo();  // la fenêtre d'information ne survit pas à la fiche
  if (!preparee_) return;
  TdonneesCommunes& c = *donneesCommunes;
  if (!fiche->Fermee()) FormClose();
  LibererZone(c.zoneFigureAccueil);
}

// ---------------------------------------------------------------- création

// Rien ici n'écrit de texte : la première image de l'accueil ne paie pas la
// mise en place des polices, que la première zone de saisie déclenche.
void TfenetrePrincipale::CreerAccueil() {
  fiche = std::make_unique<Tfenetre>("fenetrePrincipale");
  Tfenetre* f = fiche.get();
  f->DefinirPolice(Police("MS Sans Serif", 11));
  f->DefinirLimites(0, 0, 800, 600);
  f->DefinirCouleur(couleurGrisClair);
  FondPageControle = Creer<Tpanneau>(f, "FondPageControle", 0, 0, 800, 600, alClient);
  FondPageControle->DefinirCouleur(clSarcelle);
  FondPageControle->DefinirTexte("");
  CreerClasseur();
  BoiteAccueil = Creer<Tpanneau>(f, "BoiteAccueil", 0, 0, 800, 600, alClient);
  BoiteAccueil->DefinirBiseau(0);
  BoiteAccueil->DefinirCouleur(couleurFondAccueil);
  BoiteAccueil->DefinirDoubleTampon(true);
  ZoneFigureAccueil = Creer<TboiteDessin>(BoiteAccueil, "ZoneFigureAccueil", 0, 0, 790, 570);
  ZoneFigureAccueil->DefinirCouleur(couleurFondAccueil);
  Timer = std::make_unique<Tminuterie>("Timer");
  Timer->DefinirIntervalle(1000);
  TimerAnimationAccueil = std::make_unique<Tminuterie>("TimerAnimationAccueil");
  TimerAnimationAccueil->DefinirIntervalle(100);
  CreerSupportsAccueil();
  PoserImagesAccueil();
}

// Le classeur, caché, et ses cinq feuilles, vides jusqu'à CreerPages.
void TfenetrePrincipale::CreerClasseur() {
  PageControle = Creer<TclasseurOnglets>(fiche.get(), "PageControle", 0, 0, 790, 570);
  PageControle->DefinirTailleOnglets(157, 30);
  PageControle->DefinirPolice(Police("Times New Roman", 15));
  PageControle->DefinirIndice("Vers la page d'accueil");
  PageControle->Cacher();
  PageMenu = PageControle->AjouterFeuille("PageMenu");
  PageCours = PageControle->AjouterFeuille("PageCours");
  PageExercice = PageControle->AjouterFeuille("PageExercice");
  PageFiguranime = PageControle->AjouterFeuille("PageFiguranime");
  PageVocabulaire = PageControle->AjouterFeuille("PageVocabulaire");
  PageControle->DefinirFeuilleActive(PageMenu);
}

// Les images de l'accueil, jamais montrées elles-mêmes, dans les feuilles des
// cours et des Figuranimes.
void TfenetrePrincipale::CreerSupportsAccueil() {
  fondAccueil = Support(PageCours, "fondAccueil", 673, 367);
  garcon1 = Support(PageCours, "garcon1", 249, 157);
  garcon2 = Support(PageCours, "garcon2", 257, 172);
  AproposActif = Support(PageFiguranime, "AproposActif", 113, 32);
  AproposNonActif = Support(PageFiguranime, "AproposNonActif", 113, 32);
  QuitterActif = Support(PageFiguranime, "QuitterActif", 88, 32);
  QuitterNonActif = Support(PageFiguranime, "QuitterNonActif", 88, 32);
  EntreeActif = Support(PageFiguranime, "EntreeActif", 132, 63);
  EntreeNonActif = Support(PageFiguranime, "EntreeNonActif", 132, 63);
}

void TfenetrePrincipale::ConstruirePages() {
  if (pagesConstruites_) return;
  pagesConstruites_ = true;
  CreerPages();
  BrancherEvenementsPages();
  // Une fiche déjà montrée prépare ses pages aussitôt ; sinon FormShow le fera.
  if (preparee_) PreparerPages();
}

// Chaque feuille se remplit dans l'ordre de ses enfants : la barre d'abord,
// que l'alignement met en haut.
void TfenetrePrincipale::CreerPages() {
  CreerBarresOutils();
  CreerArbresSommaire();
  CreerPageCours();
  CreerEnonce();
  CreerSolution();
  CreerPageFiguranime();
  CreerSupportsVerdicts();
  CreerArbresIndex();
  PoserImagesPages();
  RemplirArbres(*this);
}

// La barre de chaque onglet, dans sa couleur : « Quitter », l'étiquette du
// chapitre, les boutons propres à l'onglet.
void TfenetrePrincipale::CreerBarresOutils() {
  const char* versAccueil = "Vers la page d'accueil";
  ToolBarSommaire = BarreBoutons(PageMenu, "ToolBarSommaire", couleurSommaire);
  BoutonQuitterSommaire =
      Bouton<TboutonRapide>(ToolBarSommaire, "BoutonQuitterSommaire", 0, 0, 75, 27, "Quitter", versAccueil);

  ToolBarCours = BarreBoutons(PageCours, "ToolBarCours", couleurCours);
  BoutonQuitterCours = Bouton<TboutonBitmap>(ToolBarCours, "BoutonQuitterCours", 0, 0, 75, 27, "Quitter", versAccueil);
  LabelChapitreCours = EtiquetteChapitre(ToolBarCours, "LabelChapitreCours", 535, couleurCours, 16);
  BoutonCoursPrecedent = Bouton<TboutonRapide>(ToolBarCours, "BoutonCoursPrecedent", 0, 0, 75, 27, "« Avant",
                                               "Cours précédent dans le même chapitre");
  BoutonCoursSuivant = Bouton<TboutonRapide>(ToolBarCours, "BoutonCoursSuivant", 0, 0, 75, 27, "Après »",
                                             "Cours suivant dans le même chapitre");

  ToolBarExercice = BarreBoutons(PageExercice, "ToolBarExercice", couleurExercices);
  BoutonQuitterExo = Bouton<TboutonRapide>(ToolBarExercice, "BoutonQuitterExo", 0, 0, 75, 27, "Quitter", versAccueil);
  LabelChapitreExercice = EtiquetteChapitre(ToolBarExercice, "LabelChapitreExercice", 615, couleurExercices, 11);
  BoutonBilan =
      Bouton<TboutonRapide>(ToolBarExercice, "BoutonBilan", 0, 0, 75, 27, "Bilan", "Pourcentage de réussite");
  BoutonBilan->DefinirActif(false);

  ToolBarFiguranime = BarreBoutons(PageFiguranime, "ToolBarFiguranime", couleurFiguranime);
  boutonQuitterFiguranime =
      Bouton<TboutonRapide>(ToolBarFiguranime, "boutonQuitterFiguranime", 0, 0, 75, 27, "Quitter", versAccueil);
  LabelChapitreFiguranime = EtiquetteChapitre(ToolBarFiguranime, "LabelChapitreFiguranime", 690, couleurFiguranime, 11);

  ToolBarIndex = BarreBoutons(PageVocabulaire, "ToolBarIndex", couleurIndex);
  BoutonQuitterIndex = Bouton<TboutonRapide>(ToolBarIndex, "BoutonQuitterIndex", 0, 0, 75, 27, "Quitter", nullptr);
}

// Le sommaire : à gauche les cours sur les Figuranimes, à droite les exercices.
void TfenetrePrincipale::CreerArbresSommaire() {
  BoiteChoixCoursTitre = Creer<Tpanneau>(PageMenu, "BoiteChoixCoursTitre", 0, 30, 389, 500, alGauche);
  LabelCours = Titre(BoiteChoixCoursTitre, "LabelCours", "Cours (pages du manuel)", couleurCours);
  Espace(BoiteChoixCoursTitre, "EspaceCours");
  ArbreChoixCours = Arbre(BoiteChoixCoursTitre, "ArbreChoixCours", alHaut, 300);
  ArbreChoixCours->DefinirDeploiementAuto(true);
  Splitter3 = Creer<Tseparateur>(BoiteChoixCoursTitre, "Splitter3", 0, 0, 100, 3, alHaut);
  Splitter3->DefinirCouleur(couleurSommaire);
  LabelFiguranime = Titre(BoiteChoixCoursTitre, "LabelFiguranime", "Figuranimes (figures animables)", couleurFiguranime);
  Espace(BoiteChoixCoursTitre, "EspaceFiguranime");
  ArbreChoixFiguranime = Arbre(BoiteChoixCoursTitre, "ArbreChoixFiguranime", alClient);
  Splitter2 = Creer<Tseparateur>(PageMenu, "Splitter2", 389, 30, 3, 500, alGauche);
  Splitter2->DefinirCouleur(couleurSommaire);
  BoiteChoixExerciceTitre = Creer<Tpanneau>(PageMenu, "BoiteChoixExerciceTitre", 392, 30, 390, 500, alClient);
  LabelExercice = Titre(BoiteChoixExerciceTitre, "LabelExercice", "Exercices", couleurExercices);
  Espace(BoiteChoixExerciceTitre, "EspaceExercice");
  ArbreChoixExercice = Arbre(BoiteChoixExerciceTitre, "ArbreChoixExercice", alClient);
  ArbreChoixExercice->DefinirSelectionLigne(true);
  ArbreChoixExercice->DefinirDeploiementAuto(false);
}

// La page de cours défile ; « Pour s'exercer » et « Retour » y sont posés
// quand la page les demande.
void TfenetrePrincipale::CreerPageCours() {
  ScrollBoiteCours = Creer<TboiteDefilement>(PageCours, "ScrollBoiteCours", 0, 30, 782, 500, alClient);
  ScrollBoiteCours->DefinirCouleur(clBlanc);
  ScrollBoiteCours->DefinirDoubleTampon(true);
  ZoneTexteCours = Creer<TboiteDessin>(ScrollBoiteCours, "ZoneTexteCours", 0, 0, 763, 491);
  ZoneTexteCours->DefinirCouleur(clBlanc);
  BoutonPourSexercer = Bouton<TboutonRapide>(ScrollBoiteCours, "BoutonPourSexercer", 0, 0, 90, 50, "Pour s'exercer",
                                             "Vers un choix parmi les exercices correspondants");
  BoutonPourSexercer->Cacher();
  BoutonRetour = Bouton<TboutonRapide>(ScrollBoiteCours, "BoutonRetour", 20, 20, 51, 50, "Retour", nullptr);
  BoutonRetour->Cacher();
  ImageCalculatrice = Support(PageCours, "ImageCalculatrice", 45, 60);
}

// L'énoncé d'un exercice : titre, zones du texte et de la figure, les trois
// champs de réponse ; la barre du score en bas de la feuille.
void TfenetrePrincipale::CreerEnonce() {
  ZoneScoreExercice = Creer<TbarreEtat>(PageExercice, "ZoneScoreExercice", 0, 511, 782, 19, alBas);
  ZoneScoreExercice->DefinirCouleur(TCouleur(0x9EF5F3));
  ZoneScoreExercice->DefinirTexte("                        Score : ");
  BoiteEnonce = Creer<Tpanneau>(PageExercice, "BoiteEnonce", 0, 30, 782, 300, alHaut);
  BoiteEnonce->DefinirCouleur(TCouleur(0xCEF2FD));
  BoiteEnonce->DefinirDoubleTampon(true);
  SurTitreExercice = Creer<Tetiquette>(BoiteEnonce, "SurTitreExercice", 0, 0, 780, 6, alHaut);
  SurTitreExercice->DefinirCouleur(couleurFondEnonce);
  LabelTitreExercice = Creer<Tetiquette>(BoiteEnonce, "LabelTitreExercice", 0, 6, 780, 21, alHaut);
  LabelTitreExercice->DefinirPolice(Police("MS Sans Serif", 16, fsGras));
  LabelTitreExercice->DefinirCouleur(couleurFondEnonce);
  LabelTitreExercice->DefinirTexte("");
  zoneTexteEnonce = Creer<TboiteDessin>(BoiteEnonce, "zoneTexteEnonce", 0, 27, 780, 271, alClient);
  zoneTexteEnonce->DefinirCouleur(couleurFondEnonce);
  zoneFigureEnonce = Creer<TboiteDessin>(BoiteEnonce, "zoneFigureEnonce", 450, 30, 320, 290);
  zoneFigureEnonce->DefinirCouleur(clBlanc);
  zoneFigureEnonce->Cacher();
  BoutonRevoirCours = Bouton<TboutonRapide>(BoiteEnonce, "BoutonRevoirCours", 5, 0, 90, 50, "Revoir le cours",
                                            "Vers le cours correspondant à cet exercice");
  BoutonRevoirCours->Cacher();
  Tsaisie** champs[3] = {&Edit1, &Edit2, &Edit3};
  const char* nomsChamps[3] = {"Edit1", "Edit2", "Edit3"};
  for (int i = 0; i < 3; ++i) {
    *champs[i] = Creer<Tsaisie>(BoiteEnonce, nomsChamps[i], 300, 100 + 30 * i, 121, 25);
    (*champs[i])->DefinirPolice(Police("MS Sans Serif", 13));
    (*champs[i])->DefinirOrdreTabulation(i);
    (*champs[i])->Cacher();
  }
  MediaPlayerErreur = Creer<TlecteurMedia>(BoiteEnonce, "MediaPlayerErreur", 0, 0, 0, 0);
}

// La solution sous l'énoncé : ses zones, les boutons de réponse l'un sur
// l'autre (cachés), et le panneau des outils sous leur rangée.
void TfenetrePrincipale::CreerSolution() {
  SepareEnonceSolution = Creer<Tpanneau>(PageExercice, "SepareEnonceSolution", 0, 330, 782, 4, alHaut);
  SepareEnonceSolution->DefinirBiseau(0);
  SepareEnonceSolution->DefinirCouleur(couleurExercices);
  BoiteSolution = Creer<Tpanneau>(PageExercice, "BoiteSolution", 0, 334, 782, 177, alClient);
  BoiteSolution->DefinirCouleur(TCouleur(0xCCFFD9));
  BoiteSolution->DefinirDoubleTampon(true);
  ZoneTexteSolution = Creer<TboiteDessin>(BoiteSolution, "ZoneTexteSolution", 0, 0, 780, 175, alClient);
  ZoneTexteSolution->DefinirCouleur(couleurFondSolution);
  ZoneFigureSolution = Creer<TboiteDessin>(BoiteSolution, "ZoneFigureSolution", 520, 10, 248, 155);
  ZoneFigureSolution->DefinirCouleur(clBlanc);
  ZoneFigureSolution->Cacher();
  BoutonValider = Bouton<TboutonBitmap>(BoiteSolution, "BoutonValider", 320, 0, 87, 39, "Valider",
                                        "Pour obtenir une correction de la réponse");
  BoutonSuite = Bouton<TboutonBitmap>(BoiteSolution, "BoutonSuite", 320, 0, 87, 39, "Suite",
                                      "Pour la question suivante de la série");
  BoutonReessayer = Bouton<TboutonBitmap>(BoiteSolution, "BoutonReessayer", 320, 0, 87, 39, "Modifier",
                                          "Pour corriger la réponse");
  BoutonSommaire = Bouton<TboutonBitmap>(BoiteSolution, "BoutonSommaire", 320, 0, 87, 41, "Sommaire",
                                         "Pour choisir un autre exercice");
  BoutonSolution = Bouton<TboutonBitmap>(BoiteSolution, "BoutonSolution", 420, 0, 87, 39, "Solution",
                                         "Pour faire afficher la solution");
  BoutonAide =
      Bouton<TboutonBitmap>(BoiteSolution, "BoutonAide", 420, 0, 87, 39, "Aide", "Pour obtenir de l'aide");
  for (Tcontrole* b : {static_cast<Tcontrole*>(BoutonValider), static_cast<Tcontrole*>(BoutonSuite),
                       static_cast<Tcontrole*>(BoutonReessayer), static_cast<Tcontrole*>(BoutonSommaire),
                       static_cast<Tcontrole*>(BoutonSolution), static_cast<Tcontrole*>(BoutonAide)})
    b->Cacher();
  PanelOutilsDessin = Creer<Tpanneau>(BoiteSolution, "PanelOutilsDessin", 230, hautPanneauOutils, 547, 130);
  PanelOutilsDessin->DefinirBordureSimple(true);
  PanelOutilsDessin->DefinirCouleur(clBlanc);
  PanelOutilsDessin->DefinirDoubleTampon(true);
  PanelOutilsDessin->Cacher();
  ZoneOutilsDessin = Creer<TboiteDessin>(PanelOutilsDessin, "ZoneOutilsDessin", 0, 0, 545, 128, alClient);
  ZoneOutilsDessin->DefinirCouleur(clBlanc);
}

// Une page de Figuranime : titre, texte, figure (cachée jusqu'à ce que la page
// la place) et les deux boutons des étapes.
void TfenetrePrincipale::CreerPageFiguranime() {
  BoiteFiguranime = Creer<Tpanneau>(PageFiguranime, "BoiteFiguranime", 0, 30, 782, 500, alClient);
  BoiteFiguranime->DefinirCouleur(couleurFondEnonce);
  BoiteFiguranime->DefinirDoubleTampon(true);
  SurTitreFiguranime = Creer<Tetiquette>(BoiteFiguranime, "SurTitreFiguranime", 0, 0, 780, 17, alHaut);
  SurTitreFiguranime->DefinirCouleur(couleurFondEnonce);
  LabelTitreFiguranime = Creer<Tetiquette>(BoiteFiguranime, "LabelTitreFiguranime", 0, 17, 780, 26, alHaut);
  LabelTitreFiguranime->DefinirCentre(true);
  LabelTitreFiguranime->DefinirPolice(Police("MS Sans Serif", 23, fsGras));
  LabelTitreFiguranime->DefinirCouleur(couleurFondEnonce);
  LabelTitreFiguranime->DefinirTexte("");
  ZoneTexteFiguranime = Creer<TboiteDessin>(BoiteFiguranime, "ZoneTexteFiguranime", 0, 43, 780, 455, alClient);
  ZoneTexteFiguranime->DefinirCouleur(couleurFondEnonce);
  ZoneTexteFiguranime->DefinirPolice(Police("Times New Roman", 15));
  ZoneFigureFiguranime = Creer<TboiteDessin>(BoiteFiguranime, "ZoneFigureFiguranime", 390, 50, 388, 400);
  ZoneFigureFiguranime->DefinirCouleur(clBlanc);
  ZoneFigureFiguranime->Cacher();
  BoutonAvancer = Bouton<TboutonBitmap>(BoiteFiguranime, "BoutonAvancer", 20, 60, 87, 39, "Suite",
                                        "Vers l'étape suivante de la construction");
  BoutonAvancer->Cacher();
  BoutonReculer = Bouton<TboutonBitmap>(BoiteFiguranime, "BoutonReculer", 120, 60, 87, 39, "Retour",
                                        "Vers l'étape précédente de la construction");
  BoutonReculer->Cacher();
}

// Les images des verdicts, que le moteur des exercices dessine dans l'énoncé.
void TfenetrePrincipale::CreerSupportsVerdicts() {
  TimageControle** verdicts[] = {&ImageAcceptee,   &ImageExacte,      &ImageSolution, &ImageDepasse,
                                 &ImageIncorrecte, &ImageCMincorrect, &ImageFausse};
  const char* noms[] = {"ImageAcceptee",   "ImageExacte",      "ImageSolution", "ImageDepasse",
                        "ImageIncorrecte", "ImageCMincorrect", "ImageFausse"};
  for (size_t k = 0; k < std::size(verdicts); ++k) {
    *verdicts[k] = Support(PageFiguranime, noms[k], 90, 50);
    (*verdicts[k])->DefinirTailleAuto(true);
  }
}

// L'index : les mots par thème à gauche, par ordre alphabétique à droite.
void TfenetrePrincipale::CreerArbresIndex() {
  BoitePartheme = Creer<Tpanneau>(PageVocabulaire, "BoitePartheme", 0, 30, 389, 500, alGauche);
  TitreParTheme = Titre(BoitePartheme, "TitreParTheme", "Classement par thème", couleurIndex);
  Espace(BoitePartheme, "EspaceParTheme");
  ArbreParTheme = Arbre(BoitePartheme, "ArbreParTheme", alClient);
  Splitter1 = Creer<Tseparateur>(PageVocabulaire, "Splitter1", 389, 30, 3, 500, alGauche);
  Splitter1->DefinirCouleur(couleurIndex);
  BoiteAlphabetique = Creer<Tpanneau>(PageVocabulaire, "BoiteAlphabetique", 392, 30, 390, 500, alClient);
  TitreAlphabetique = Titre(BoiteAlphabetique, "TitreAlphabetique", "Classement alphabétique", couleurIndex);
  Espace(BoiteAlphabetique, "EspaceAlphabetique");
  ArbreAlphabetique = Arbre(BoiteAlphabetique, "ArbreAlphabetique", alClient);
}

// Les images de la fiche, dessinées par notre propre code : celles de
// l'accueil, puis celles des pages (calculatrice, verdicts, faces des boutons).
void TfenetrePrincipale::PoserImagesAccueil() {
  const std::pair<TimageControle*, const char*> supports[] = {
      {fondAccueil, "fond_accueil"}, {garcon1, "garcon1"},        {garcon2, "garcon2"},
      {AproposActif, "a_propos"},    {AproposNonActif, "contenu"}, {QuitterActif, "quitter"},
      {QuitterNonActif, "quitter"},  {EntreeActif, "entrer"},     {EntreeNonActif, "entrer"},
  };
  for (auto [support, nom] : supports) support->DefinirImage(ImageIntegree(nom));
}

void TfenetrePrincipale::PoserImagesPages() {
  const std::pair<TimageControle*, const char*> supports[] = {
      {ImageCalculatrice, "calculatrice"}, {ImageAcceptee, "acceptee"},       {ImageExacte, "exacte"},
      {ImageSolution, "solution"},         {ImageDepasse, "depasse"},         {ImageIncorrecte, "incorrecte"},
      {ImageCMincorrect, "cm_incorrect"},  {ImageFausse, "fausse"},
  };
  for (auto [support, nom] : supports) support->DefinirImage(ImageIntegree(nom));
  const std::pair<Tbouton*, const char*> faces[] = {
      {BoutonQuitterSommaire, "face_quitter"},   {BoutonQuitterCours, "face_quitter"},
      {BoutonQuitterExo, "face_quitter"},        {boutonQuitterFiguranime, "face_quitter"},
      {BoutonQuitterIndex, "face_quitter"},      {BoutonCoursPrecedent, "face_avant"},
      {BoutonCoursSuivant, "face_apres"},        {BoutonBilan, "face_bilan"},
      {BoutonPourSexercer, "face_pour_sexercer"}, {BoutonRetour, "face_retour_cours"},
      {BoutonRevoirCours, "face_revoir_cours"},  {BoutonValider, "face_valider"},
      {BoutonSuite, "face_suite"},               {BoutonReessayer, "face_modifier"},
      {BoutonSommaire, "face_sommaire"},         {BoutonSolution, "face_solution"},
      {BoutonAide, "face_aide"},                 {BoutonAvancer, "face_etape_suite"},
      {BoutonReculer, "face_retour"},
  };
  for (auto [bouton, nom] : faces) bouton->DefinirFace(ImageIntegree(nom));
}

void TfenetrePrincipale::BrancherEvenementsAccueil() {
  fiche->SurCreation = [this] { FormCreate(); };
  fiche->SurAffichage = [this] { FormShow(); };
  fiche->SurRedimensionnement = [this] { FormResize(); };
  fiche->SurDemandeFermeture = [this](bool& peutFermer) { FormCloseQuery(peutFermer); };
  fiche->SurFermeture = [this] { FormClose(); };
  fiche->SurMessage = [this](int message) { TraiterMessageInfo(message); };
  PageControle->SurDessinOnglet = [this](Tcanevas& c, int i, bool actif, const Trect& r) {
    PageControleDrawTab(c, i, actif, r);
  };
  PageControle->SurChangement = [this] { PageControleChange(); };
  PageMenu->SurEntree = [this] { PageMenuEnter(); };
  Timer->SurMinuterie = [this] { TimerTimer(); };
  TimerAnimationAccueil->SurMinuterie = [this] { TimerAnimationAccueilTimer(); };
  ZoneFigureAccueil->SurPeinture = [this] { ZoneFigureAccueilPaint(); };
  ZoneFigureAccueil->SurSourisDeplace = [this](TetatTouches, int x, int y) { ZoneFigureAccueilMouseMove(x, y); };
  ZoneFigureAccueil->SurSourisBas = [this](TboutonSouris, TetatTouches, int x, int y) {
    ZoneFigureAccueilMouseDown(x, y);
  };
}

void TfenetrePrincipale::BrancherEvenementsPages() {
  for (Tbouton* b : {static_cast<Tbouton*>(BoutonQuitterSommaire), static_cast<Tbouton*>(BoutonQuitterCours),
                     static_cast<Tbouton*>(BoutonQuitterExo), static_cast<Tbouton*>(boutonQuitterFiguranime),
                     static_cast<Tbouton*>(BoutonQuitterIndex)})
    b->SurClic = [this] { BoutonQuitterPageControleClick(); };
  BrancherPeinturesZones(*this);
  BrancherSourisFigures(*this);
  BrancherSourisTextes(*this);
  BrancherGestionnaires(*this);
}

// Le moteur des exercices ne lie pas la fenêtre : il demande par cette table.
void TfenetrePrincipale::FormCreate() {
  appelsFenetre.AfficherInfo = ::AfficherInfo;
  appelsFenetre.FermerInfo = ::FermerInfo;
  appelsFenetre.InfoAffichee = [] { return infoAffichee; };
  appelsFenetre.OuvrirFiguranime = ::OuvrirFiguranime;
  appelsFenetre.ConstruirePageCours = ::ConstruirePageCours;
  InscrireChapitres();
}

void TfenetrePrincipale::FormShow() {
  // Une fiche remontrée (après une réduction) n'est pas préparée de nouveau.
  if (!preparee_) {
    preparee_ = true;
    PreparerFenetre();
  }
  fiche->DefinirLimites(0, 0, 800, 600);
  TimerAnimationAccueil->DefinirActive(true);
}

// ---------------------------------------------------------------- préparation

// La préparation au premier affichage : l'accueil, puis les pages quand elles
// sont bâties (sinon elles se préparent à leur construction).
void TfenetrePrincipale::PreparerFenetre() {
  PreparerAccueil();
  if (pagesConstruites_) PreparerPages();
}

// Le curseur n° 5 de l'application, la croix du système, est crCurseur5 de la
// plateforme : rien à enregistrer. Rien n'est écrit ici qu'une écriture
// suivante remplace : l'alignement replace aussitôt un contrôle aligné, le
// classeur ses feuilles.
void TfenetrePrincipale::PreparerAccueil() {
  TdonneesCommunes& c = *donneesCommunes;
  c.numeroPageCours = 0;
  // Le classeur d'abord à 790 x 570 ; la fiche, d'un pixel moins haute,
  // reprend ses 600 pixels dans FormShow, et FormResize étend alors le
  // classeur à toute la zone cliente.
  fiche->DefinirLimites(0, 0, 800, 599);
  PageControle->DefinirLimites(PageControle->Gauche(), PageControle->Haut(), 790, 570);
  // L'accueil se montre, sur toute la fiche ; le classeur est caché.
  BoiteAccueil->DefinirAlignement(alClient);
  PageControle->Cacher();
  fiche->DefinirTexte("Corvilane Vareno 5e 2006     CD-Rom de l'élève");

  InitialiserDonneesCommunes(c);
  // Le fond de la zone, avant la zone, qui le prend à sa création.
  BoiteAccueil->DefinirCouleur(couleurFondAccueil);
  ZoneFigureAccueil->DefinirCouleur(couleurFondAccueil);
  CreerZone(ZoneFigureAccueil, 790, 570, c.zoneFigureAccueil);
  BoiteAccueil->DefinirDoubleTampon(true);
  PageControle->DefinirDoubleTampon(true);
  RangerControlesAccueil();
  c.handleFenetre = fiche.get();
  TrouverDossier();
  PageControle->DefinirFeuilleActive(PageMenu);
  fiche->DefinirCouleur(couleurGrisClair);
  FondPageControle->DefinirTexte("");
  ConstruireAccueil();
  // Le pointeur vers le bouton d'entrée (là où la plateforme le permet).
  Services().DeplacerPointeur({410, 515});
  // L'horloge des questions arrêtée ; FormShow lance l'animation de l'accueil.
  Timer->DefinirActive(false);
}

// Les pages se préparent sur le classeur de 790 x 570 que la préparation de
// l'accueil laisse avant que la fiche prenne ses 600 pixels : leurs largeurs
// fixes, leurs zones et leurs hauteurs en dépendent. Bâties plus tard, elles
// se préparent sur la même taille, que le classeur quitte ensuite pour la
// sienne : la fiche est alors celle qu'une préparation d'un seul tenant aurait
// laissée.
void TfenetrePrincipale::PreparerPages() {
  const int gauche = PageControle->Gauche(), haut = PageControle->Haut();
  const int largeur = PageControle->Largeur(), hauteur = PageControle->Hauteur();
  PageControle->DefinirLimites(gauche, haut, 790, 570);
  DisposerPages();
  CreerZonesPages();
  RangerControlesPages();
  OuvrirSon();
  // Les rubriques du cours déployées ; les chapitres restent comme ils sont.
  DeployerRubriquesCours(*ArbreChoixCours);
  ArbreChoixExercice->DefinirDeploiementAuto(false);
  // La page de cours : sa zone au moins aussi haute que sa boîte.
  ZoneTexteCours->DefinirLargeur(ScrollBoiteCours->LargeurClient() - 15);
  donneesCommunes->hauteurCours = ScrollBoiteCours->HauteurClient() - 5;
  ColorerBarresEtTitres();
  EcrireInvitations();
  PlacerBoutons();
  PreparerPanneauOutilsDessin();
  BoutonAide->SurClic = BoutonAideClick;
  PageControle->DefinirLimites(gauche, haut, largeur, hauteur);
}

// Les tailles des pages et leurs alignements sur leurs feuilles.
void TfenetrePrincipale::DisposerPages() {
  BoiteEnonce->DefinirHauteur(300);
  BoiteChoixCoursTitre->DefinirLargeur(PageMenu->LargeurClient() / 2 - 2);
  BoitePartheme->DefinirLargeur(PageFiguranime->LargeurClient() / 2 - 2);
  ScrollBoiteCours->DefinirAlignement(alClient);
  BoiteFiguranime->DefinirAlignement(alClient);
  ZoneFigureFiguranime->Cacher();
  ArbreChoixCours->DefinirHauteur(ArrondiEntier(0.63 * BoiteChoixCoursTitre->HauteurClient()));
}

// Les sept zones des pages, chacune sur sa boîte de dessin ; chacune prend
// ensuite la taille de sa boîte, et son fond, posé avant elle. Celle de
// l'accueil est faite avec lui.
void TfenetrePrincipale::CreerZonesPages() {
  TdonneesCommunes& c = *donneesCommunes;
  ScrollBoiteCours->DefinirCouleur(clBlanc);
  ZoneTexteCours->DefinirCouleur(clBlanc);
  zoneTexteEnonce->DefinirCouleur(couleurFondEnonce);
  ZoneTexteFiguranime->DefinirCouleur(couleurFondEnonce);
  ZoneTexteSolution->DefinirCouleur(couleurFondSolution);
  CreerZone(zoneFigureEnonce, 320, 290, c.zoneFigureEnonce);
  CreerZone(ZoneFigureSolution, 248, 155, c.zoneFigureSolution);
  CreerZone(zoneTexteEnonce, 456, 290, c.zoneTexteEnonce);
  CreerZone(ZoneTexteSolution, 528, 155, c.zoneTexteSolution);
  CreerZone(ZoneFigureFiguranime, 388, 485, c.zoneFigureFiguranime);
  CreerZone(ZoneTexteCours, 388, 485, c.zoneTexteCours);
  CreerZone(ZoneTexteFiguranime, 388, 485, c.zoneTexteFiguranime);
  for (Tcontrole* b : {static_cast<Tcontrole*>(BoiteEnonce), static_cast<Tcontrole*>(BoiteSolution),
                       static_cast<Tcontrole*>(ScrollBoiteCours), static_cast<Tcontrole*>(BoiteFiguranime)})
    b->DefinirDoubleTampon(true);
}

// Les invitations des zones encore vides, jusqu'à la première page de chacune.
void TfenetrePrincipale::EcrireInvitations() {
  TdonneesCommunes& c = *donneesCommunes;
  AjouterTexteNoir(c.zoneTexteCours, "$gChoisir une page de cours dans le sommaire.", 30, 8);
  AjouterTexteNoir(c.zoneTexteEnonce, "$gChoisir un exercice dans le sommaire.", 35, 8);
  AjouterTexteNoir(c.zoneTexteFiguranime, "$gChoisir un Figuranime dans le sommaire.", 33, 8);
}

// Le dossier du programme, tel qu'il se montre (son chemin coupé après le
// dernier séparateur). Les fichiers se cherchent par leur nom sous le dossier
// natif que garde la couche graphique (platform/fichiers.h).
void TfenetrePrincipale::TrouverDossier() {
  TdonneesCommunes& c = *donneesCommunes;
  std::string dossier = Services().CheminProgramme().substr(0, 255);
  while (!dossier.empty() && dossier.back() != '\\' && dossier.back() != '/' && dossier.back() != ':')
    dossier.pop_back();
  c.repertoire = dossier;
  repertoireProgramme = c.repertoire;
}

// Le son d'erreur, qui manque sans rien arrêter.
void TfenetrePrincipale::OuvrirSon() {
  MediaPlayerErreur->nomFichier = "erreur.wav";
  if (!MediaPlayerErreur->Ouvrir()) MediaPlayerErreur->nomFichier.clear();
}

// Chaque onglet dans sa couleur : barres, titres, étiquettes de chapitre,
// séparateurs ; les titres des pages vides.
void TfenetrePrincipale::ColorerBarresEtTitres() {
  const std::pair<Tcontrole*, TCouleur> couleurs[] = {
      {ToolBarSommaire, couleurSommaire},          {ToolBarCours, couleurCours},
      {ToolBarExercice, couleurExercices},         {ToolBarFiguranime, couleurFiguranime},
      {ToolBarIndex, couleurIndex},                {LabelCours, couleurCours},
      {LabelFiguranime, couleurFiguranime},        {LabelExercice, couleurExercices},
      {LabelChapitreCours, couleurCours},          {LabelChapitreExercice, couleurExercices},
      {LabelChapitreFiguranime, couleurFiguranime}, {TitreParTheme, couleurIndex},
      {TitreAlphabetique, couleurIndex},           {Splitter1, couleurIndex},
      {Splitter2, couleurSommaire},                {Splitter3, couleurSommaire},
      {SepareEnonceSolution, couleurExercices},    {LabelTitreExercice, couleurFondEnonce},
      {LabelTitreFiguranime, couleurFondEnonce},   {SurTitreFiguranime, couleurFondEnonce},
      {SurTitreExercice, couleurFondEnonce},
  };
  for (auto [controle, couleur] : couleurs) controle->DefinirCouleur(couleur);
  LabelTitreExercice->DefinirTexte("");
  LabelTitreFiguranime->DefinirTexte("");
  LabelChapitreCours->DefinirLargeur(535);
  LabelChapitreExercice->DefinirLargeur(615);
  LabelChapitreFiguranime->DefinirLargeur(690);
}

// Les boutons de réponse l'un sur l'autre, cachés ; Revoir le cours en bas de
// l'énoncé ; Retour en haut de la page de cours.
void TfenetrePrincipale::PlacerBoutons() {
  Edit1->DefinirGauche(300);
  Edit2->DefinirGauche(Edit1->Gauche());
  Edit3->DefinirGauche(Edit1->Gauche());
  BoutonSolution->DefinirGauche(420);
  BoutonSolution->DefinirHaut(0);
  BoutonSuite->DefinirGauche(320);
  BoutonSuite->DefinirHaut(0);
  BoutonAide->DefinirGauche(BoutonSolution->Gauche());
  BoutonAide->DefinirHaut(BoutonSolution->Haut());
  for (Tcontrole* b : {static_cast<Tcontrole*>(BoutonValider), static_cast<Tcontrole*>(BoutonReessayer),
                       static_cast<Tcontrole*>(BoutonSommaire)}) {
    b->DefinirGauche(BoutonSuite->Gauche());
    b->DefinirHaut(BoutonSuite->Haut());
  }
  BoutonValider->Cacher();
  BoutonSolution->Cacher();
  BoutonSuite->Cacher();
  BoutonBilan->DefinirActif(false);
  BoutonRevoirCours->DefinirGauche(5);
  BoutonRevoirCours->DefinirHaut(zoneTexteEnonce->Haut() + zoneTexteEnonce->Hauteur() - BoutonRevoirCours->Hauteur() -
                                 5);
  BoutonRetour->DefinirGauche(20);
  BoutonRetour->DefinirHaut(20);
  BoutonRetour->Cacher();
}

// Le panneau des outils de dessin, caché, dans la boîte de la solution, à
// droite, vide pendant que l'élève construit : rien de l'énoncé ni de la
// figure n'est dessous.
void TfenetrePrincipale::PreparerPanneauOutilsDessin() {
  TdonneesCommunes& c = *donneesCommunes;
  PanelOutilsDessin->Cacher();
  PanelOutilsDessin->DefinirLimites(777 - 547, hautPanneauOutils, 547, 130);
  PanelOutilsDessin->DefinirCouleur(clBlanc);
  PanelOutilsDessin->DefinirDoubleTampon(true);
  ZoneOutilsDessin->DefinirCouleur(clBlanc);
  c.PanelOutilsDessin = PanelOutilsDessin;
  c.ZoneOutilsDessin = ZoneOutilsDessin;
}

// Chaque contrôle dans le champ de son nom de l'enregistrement partagé : ceux
// de l'accueil, puis ceux des pages (le classeur compris : l'enregistrement
// ne le nomme qu'une fois ses pages bâties).
void TfenetrePrincipale::RangerControlesAccueil() {
  TdonneesCommunes& c = *donneesCommunes;
  c.Timer = Timer.get();
  c.TimerAnimationAccueil = TimerAnimationAccueil.get();
  c.garcon1 = garcon1;
  c.garcon2 = garcon2;
  garcon1->Cacher();
  garcon2->Cacher();
  c.fondAccueil = fondAccueil;
  c.AproposActif = AproposActif;
  c.AproposNonActif = AproposNonActif;
  c.QuitterActif = QuitterActif;
  c.QuitterNonActif = QuitterNonActif;
  c.EntreeActif = EntreeActif;
  c.EntreeNonActif = EntreeNonActif;
}

void TfenetrePrincipale::RangerControlesPages() {
  TdonneesCommunes& c = *donneesCommunes;
  c.LabelChapitreFiguranime = LabelChapitreFiguranime;
  c.LabelChapitreExercice = LabelChapitreExercice;
  c.LabelChapitreCours = LabelChapitreCours;
  c.LabelTitreExercice = LabelTitreExercice;
  c.LabelTitreFiguranime = LabelTitreFiguranime;
  c.reponses[1].saisie = Edit1;
  c.reponses[2].saisie = Edit2;
  c.reponses[3].saisie = Edit3;
  c.ZoneScoreExercice = ZoneScoreExercice;
  c.BoutonSolution = BoutonSolution;
  c.BoutonSuite = BoutonSuite;
  c.BoutonValider = BoutonValider;
  c.BoutonAide = BoutonAide;
  c.BoutonAvancer = BoutonAvancer;
  c.BoutonReculer = BoutonReculer;
  c.BoutonCoursPrecedent = BoutonCoursPrecedent;
  c.BoutonCoursSuivant = BoutonCoursSuivant;
  c.BoutonReessayer = BoutonReessayer;
  c.BoutonSommaire = BoutonSommaire;
  c.BoutonPourSexercer = BoutonPourSexercer;
  c.BoutonRetour = BoutonRetour;
  c.BoutonRevoirCours = BoutonRevoirCours;
  c.PageControle = PageControle;
  c.PageExercice = PageExercice;
  c.PageCours = PageCours;
  c.PageFiguranime = PageFiguranime;
  c.PageMenu = PageMenu;
  c.ArbreChoixCours = ArbreChoixCours;
  c.ArbreChoixExercice = ArbreChoixExercice;
  c.ArbreChoixFiguranime = ArbreChoixFiguranime;
  c.ScrollBoiteCours = ScrollBoiteCours;
  c.MediaPlayerErreur = MediaPlayerErreur;
  c.ImageAcceptee = ImageAcceptee;
  c.ImageExacte = ImageExacte;
  c.ImageFausse = ImageFausse;
  c.ImageIncorrecte = ImageIncorrecte;
  c.ImageCMincorrect = ImageCMincorrect;
  c.ImageDepasse = ImageDepasse;
  c.ImageSolution = ImageSolution;
  c.ImageCalculatrice = ImageCalculatrice;
}

// Le classeur prend la zone cliente d'une fiche de 800 x 600 et se centre dans
// une fiche plus grande. Il prend sa taille avant d'être centré : centré avec
// l'ancienne taille puis agrandi, il déborderait à droite et en bas.
void TfenetrePrincipale::FormResize() {
  const int l = fiche->LargeurClient(), h = fiche->HauteurClient();
  if (fiche->Largeur() == 800) PageControle->DefinirLargeur(l);
  if (fiche->Hauteur() == 600) PageControle->DefinirHauteur(h);
  PageControle->DefinirGauche(l < PageControle->Largeur() ? 0 : (l - PageControle->Largeur()) / 2);
  PageControle->DefinirHaut(h >= PageControle->Hauteur() ? (h - PageControle->Hauteur()) / 2 : 0);
  ZoneFigureAccueil->DefinirGauche(PageControle->Gauche());
  ZoneFigureAccueil->DefinirHaut(PageControle->Haut());
}

void TfenetrePrincipale::FormCloseQuery(bool& peutFermer) {
  peutFermer = BoiteAccueil->Visible();
  if (!peutFermer) {
    PageControle->Cacher();
    BoiteAccueil->Montrer();
  }
}

// Les sept zones des pages ; celle de l'accueil vit jusqu'à la fin.
void TfenetrePrincipale::FormClose() {
  TdonneesCommunes& c = *donneesCommunes;
  LibererZone(c.zoneFigureEnonce);
  LibererZone(c.zoneFigureSolution);
  LibererZone(c.zoneTexteEnonce);
  LibererZone(c.zoneTexteSolution);
  LibererZone(c.zoneTexteCours);
  LibererZone(c.zoneTexteFiguranime);
  LibererZone(c.zoneFigureFiguranime);
}

namespace {
struct Tonglet {
  const char* legende;
  TCouleur couleur;
};
const Tonglet onglets[5] = {{"Sommaire", couleurSommaire},
                            {"Cours", couleurCours},
                            {"Exercices", couleurExercices},
                            {"Figuranimes", couleurFiguranime},
                            {"Index", couleurIndex}};
}  // namespace

void TfenetrePrincipale::PageControleDrawTab(Tcanevas& canevas, int index, bool, const Trect& r) {
  if (index < 0 || index >= 5) return;
  canevas.police.nom = "Abadi MT Condensed Extra Bold";
  // Hauteur de cellule 34 pixels : un corps de 30 pixels.
  canevas.police.hauteur = 30;
  canevas.police.style = fsGras;
  DessinerOnglet(canevas, onglets[index].couleur, onglets[index].legende, r);
}

void TfenetrePrincipale::DessinerOnglet(Tcanevas& c, TCouleur couleur, const std::string& legende, const Trect& r) {
  auto remplir = [&c](TCouleur col, int x1, int y1, int x2, int y2) {
    c.DefinirCrayon(col, 1, psInvisible);
    c.DefinirPinceau(col, bsPlein);
    c.Rectangle(x1, y1, x2, y2);
  };
  c.police.couleur = couleur;
  remplir(couleur, r.gauche + 1, r.haut, r.droite - 1, r.bas + 6);
  c.DefinirCrayon(clBlanc, 1, psInvisible);
  c.DefinirPinceau(clBlanc, bsPlein);
  c.RectangleArrondi(r.gauche + 7, r.haut + 4, r.droite - 7, r.haut + 36, 16, 16);
  // La légende, sur son fond blanc, laisse deux pixels de la bande de chaque
  // côté : trop large dans la police de remplacement, elle est écrite dans la
  // plus grande taille qui tienne (sinon son fond couvrirait les coins arrondis).
  constexpr int marge = 2;
  auto gauche = [&] { return (r.gauche + r.droite - c.LargeurTexte(legende)) / 2; };
  auto tient = [&] {
    const int x = gauche();
    return x >= r.gauche + 7 + marge && x + c.LargeurTexte(legende) <= r.droite - 7 - marge;
  };
  while (c.police.hauteur > 1 && !tient()) --c.police.hauteur;
  c.EcrireTexte(gauche(), r.haut + 2, legende);
  remplir(couleur, r.gauche + 1, r.haut, r.droite - 1, r.haut + 6);
  remplir(couleur, r.gauche + 1, r.haut + 35, r.droite - 1, r.haut + 40);
}

void TfenetrePrincipale::PageControleChange() {
  fiche->DefinirCouleur(couleurGrisClair);
  PageControle->Repeindre();
}

void TfenetrePrincipale::PageMenuEnter() { PageControle->DonnerFocus(); }

void TfenetrePrincipale::BoutonQuitterPageControleClick() {
  BoiteAccueil->Montrer();
  PageControle->Cacher();
}

void TfenetrePrincipale::TraiterMessageInfo(int message) {
  if (message == messageFermerInfo) TraiterDemandeFermetureInfo();
}

// Battement d'une seconde : fin du délai après une question, sinon compte à
// rebours d'une question chronométrée.
void TfenetrePrincipale::TimerTimer() {
  TdonneesCommunes& c = *donneesCommunes;
  if (c.delaiSuite >= 1) {
    if (c.delaiSuite > 1) {
      --c.delaiSuite;
      return;
    }
    c.delaiSuite = 0;
    if (BoutonSuite->Visible()) BoutonSuite->DefinirActif(true);
    if (BoutonSommaire->Visible()) BoutonSommaire->DefinirActif(true);
    Timer->DefinirActive(false);
    return;
  }
  // Horloge arrêtée ou suspendue, ou boîte « Confirmation » ouverte : rien.
  const Thorloge* h = horlogeQuestions;
  if (!h || h->arrete || h->suspendu || ConfirmationOuverte()) return;
  if (!HorlogeTerminee()) {
    BattreHorloge();
    RafraichirZonesExercice();
  }
  if (HorlogeTerminee()) {
    c.tempsDepasse = true;
    ValiderReponse();
    if (c.delaiSuite == 0) Timer->DefinirActive(false);
  }
}

// ---------------------------------------------------------------- accueil

namespace {

// Rectangles sensibles de l'accueil, bornes exclues (DansRectangle).
constexpr Trect rectangleApropos{28, 517, 111, 547};
constexpr Trect rectangleContenu{28, 477, 111, 507};
constexpr Trect rectangleQuitter{680, 517, 759, 551};
constexpr Trect rectangleEntrer{341, 458, 470, 523};

// Les trois survols de l'accueil : leurs rectangles, leur drapeau de
// l'enregistrement partagé, et les images qu'ils échangent (À propos et Contenu
// n'en échangent aucune).
struct Tsurvol {
  bool TdonneesCommunes::*drapeau;
  Trect rectangles[2];
  int nbRectangles;
  const char* imageActive;  // nullptr : aucune
  const char* imageInactive;
};

const Tsurvol survols[] = {
    {&TdonneesCommunes::survolApropos, {rectangleApropos, rectangleContenu}, 2, nullptr, nullptr},
    {&TdonneesCommunes::survolQuitter, {rectangleQuitter}, 1, "Quitter_actif", "Quitter_inactif"},
    {&TdonneesCommunes::survolEntree, {rectangleEntrer}, 1, "Entree_actif", "Entree_inactif"},
};

// Le survol dont un rectangle contient le point ; nullptr ailleurs.
const Tsurvol* SurvolEn(int x, int y) {
  for (const Tsurvol& s : survols)
    for (int k = 0; k < s.nbRectangles; ++k)
      if (DansRectangle(x, y, s.rectangles[k])) return &s;
  return nullptr;
}

// Entre dans un survol ou en sort : son drapeau et ses images.
void Survoler(Tzone* z, const Tsurvol& s, bool dessus) {
  donneesCommunes->*s.drapeau = dessus;
  if (!s.imageActive) return;
  if (dessus) {
    MontrerObjet(z, s.imageActive);
    CacherObjet(z, s.imageInactive);
  } else {
    CacherObjet(z, s.imageActive);
    MontrerObjet(z, s.imageInactive);
  }
}

}  // namespace

void TfenetrePrincipale::ConstruireAccueil() {
  TdonneesCommunes& c = *donneesCommunes;
  Tzone* z = c.zoneFigureAccueil;
  z->marge = 0;
  z->valeurs[1] = 0;  // compteur de l'animation
  AjouterImageInterneNommee(z, "fond_accueil", fondAccueil,
                            (ZoneFigureAccueil->Largeur() - fondAccueil->Largeur() - 50) / 2.0 / 8.0, 1);
  AjouterImageInterneNommee(z, "garcon1", garcon1, 40.8, 13.33);
  AjouterImageInterneNommee(z, "garcon2", garcon2, 40, 13);
  CacherObjet(z, "garcon2");
  AjouterImageInterneNommee(z, "A_propos_actif", AproposActif, 3.5, 517.0 / 18.0);
  AjouterImageInterneNommee(z, "A_propos_inactif", AproposNonActif, 3.5, 26.5);
  AjouterImageInterneNommee(z, "Quitter_actif", QuitterActif, 85, 517.0 / 18.0);
  CacherObjet(z, "Quitter_actif");
  AjouterImageInterneNommee(z, "Quitter_inactif", QuitterNonActif, 85, 517.0 / 18.0);
  AjouterImageInterneNommee(z, "Entree_actif", EntreeActif, 42.625, 458.0 / 18.0);
  CacherObjet(z, "Entree_actif");
  AjouterImageInterneNommee(z, "Entree_inactif", EntreeNonActif, 42.625, 458.0 / 18.0);
  for (const Tsurvol& s : survols) c.*s.drapeau = false;
}

// Un battement : la seconde image montrée du battement 4 au battement 8 d'un cycle de 30.
void TfenetrePrincipale::AnimerAccueil() {
  Tzone* z = donneesCommunes->zoneFigureAccueil;
  int& n = z->valeurs[1];
  if (n == 4) {
    CacherObjet(z, "garcon1");
    MontrerObjet(z, "garcon2");
  }
  if (n == 8) {
    CacherObjet(z, "garcon2");
    MontrerObjet(z, "garcon1");
  }
  if (n == 30) n = 0;
  n = n + 1;
}

// L'accueil peint, les pages se bâtissent au tour suivant de la boucle des
// messages, une fois son image montrée.
void TfenetrePrincipale::ZoneFigureAccueilPaint() {
  if (donneesCommunes && donneesCommunes->zoneFigureAccueil) DessinerZone(donneesCommunes->zoneFigureAccueil);
  if (!pagesConstruites_ && !pagesDemandees_) {
    pagesDemandees_ = true;
    fiche->PosterAppel([this] { ConstruirePages(); });
  }
}

void TfenetrePrincipale::TimerAnimationAccueilTimer() {
  if (!BoiteAccueil->Visible() || !donneesCommunes->zoneFigureAccueil) return;
  AnimerAccueil();
  BoiteAccueil->Repeindre();
}

// Dans un rectangle, son survol commence (une fois) ; ailleurs, un seul survol
// en cours s'arrête à chaque mouvement, le premier de la table.
void TfenetrePrincipale::ZoneFigureAccueilMouseMove(int x, int y) {
  TdonneesCommunes& c = *donneesCommunes;
  Tzone* z = c.zoneFigureAccueil;
  if (PageControle->Visible() || !z) return;
  const Tsurvol* sous = SurvolEn(x, y);
  if (sous && c.*sous->drapeau) return;
  if (!sous) {
    for (const Tsurvol& s : survols)
      if (c.*s.drapeau) {
        sous = &s;
        break;
      }
    if (!sous) return;
  }
  const bool dessus = !(c.*sous->drapeau);
  Survoler(z, *sous, dessus);
  ZoneFigureAccueil->DefinirCurseur(dessus ? crMain : crDefaut);
  BoiteAccueil->Repeindre();
}

void TfenetrePrincipale::ZoneFigureAccueilMouseDown(int x, int y) {
  TdonneesCommunes& c = *donneesCommunes;
  if (infoAffichee) {
    FermerInfo();
  } else if (DansRectangle(x, y, rectangleApropos)) {
    AfficherInfo(infoAPropos);
  } else if (DansRectangle(x, y, rectangleContenu)) {
    // Le programme compagnon, s'il est posé dans le dossier du programme ;
    // absent, rien ne se passe et rien n'est dit.
    OuvrirFichier("documents\\zaravav.exe");
  } else if (c.survolQuitter) {
    fiche->Fermer();
  } else if (c.survolEntree) {
    BoutonMenuClick();
  }
}

// Vers le classeur : chaque survol en cours s'arrête.
void TfenetrePrincipale::BoutonMenuClick() {
  ConstruirePages();  // si l'élève entre avant qu'elles ne soient bâties
  TdonneesCommunes& c = *donneesCommunes;
  BoiteAccueil->Cacher();
  for (const Tsurvol& s : survols)
    if (c.*s.drapeau) Survoler(c.zoneFigureAccueil, s, false);
  ZoneFigureAccueil->DefinirCurseur(crDefaut);
  PageControle->Montrer();
}

int ExecuterProgramme(bool defaireALaFin) {
  TfenetrePrincipale fenetre(Tconstruction::accueilDAbord);
  fenetrePrincipale = &fenetre;
  fenetre.fiche->Afficher();
  const int code = Tapplication::Executer();
  if (!defaireALaFin) Tapplication::ArreterProcessus(code);
  return code;
}
