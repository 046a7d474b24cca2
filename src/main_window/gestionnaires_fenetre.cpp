// Les gestionnaires des arbres, des champs de réponse et des boutons de la fiche.
#include "main_window/gestionnaires_fenetre.h"

#include "exercise_engine/donnees_communes.h"
#include "exercise_engine/navigation.h"
#include "exercise_engine/vie_question.h"
#include "main_window/arbres.h"
#include "main_window/fenetre_principale.h"
#include "main_window/figuranimes.h"
#include "main_window/info.h"

namespace {

// Les pages de cours que parcourent « Avant » et « Après » (au-dessous : des
// nœuds de l'arbre des exercices).
constexpr int premierePageParcourue = dernierNumeroExercice + 1;
constexpr int dernierePageParcourue = dernierePageCours;

// ---------------------------------------------------------------- arbres

// Un arbre du catalogue : le clic sur sa feuille choisie l'ouvre.
struct TclicArbre {
  Tarbre* TfenetrePrincipale::*arbre;
  bool prendFocus;  // l'arbre prend le focus à chaque appui
  void (*ouvrir)(TfenetrePrincipale& fenetre, int indice);
};

const TclicArbre clicsArbres[] = {
    // ArbreChoixExerciceMouseDown
    {&TfenetrePrincipale::ArbreChoixExercice, true,
     [](TfenetrePrincipale& f, int i) {
       f.BoutonBilan->DefinirActif(true);
       OuvrirExercice(i);
     }},
    // ArbreChoixCoursMouseDown
    {&TfenetrePrincipale::ArbreChoixCours, false,
     [](TfenetrePrincipale&, int i) { OuvrirPageCours(basePagesCours + i); }},
    // ArbreChoixFiguranimeMouseDown : une page ouverte repart de sa première étape.
    {&TfenetrePrincipale::ArbreChoixFiguranime, true,
     [](TfenetrePrincipale&, int i) {
       donneesCommunes->numeroPageFiguranime = basePagesFiguranime + i;
       OuvrirFiguranime();
     }},
    // ArbreParThemeMouseDown
    {&TfenetrePrincipale::ArbreParTheme, false, [](TfenetrePrincipale&, int i) { AfficherInfo(baseIndexTheme + i); }},
    // ArbreAlphabetiqueMouseDown
    {&TfenetrePrincipale::ArbreAlphabetique, false,
     [](TfenetrePrincipale&, int i) { AfficherInfo(baseIndexAlphabetique + i); }},
};

// L'arbre a déjà choisi le nœud cliqué. Seule une feuille choisie, cliquée
// sur sa ligne (pas dans le retrait à sa gauche), ouvre sa page. Le second appui
// d'un double clic n'ouvre rien de plus : un double clic ouvre une fois.
void ArbreMouseDown(TfenetrePrincipale& f, const TclicArbre& t, TetatTouches etat, int x, int y) {
  if (!donneesCommunes) return;
  Tarbre& arbre = *(f.*t.arbre);
  if (t.prendFocus) arbre.DonnerFocus();
  if (etat & ssDouble) return;
  TnoeudArbre* n = arbre.NoeudEn(x, y);
  if (!n || n->AEnfants() || n != arbre.Selection() || x < arbre.RectangleNoeud(n).gauche) return;
  t.ouvrir(f, n->indiceAbsolu);
}

// Bas : le nœud qui suit le nœud choisi dans l'ordre absolu est choisi (ses
// ancêtres déployés) ; la touche n'est pas consommée, l'arbre la traite ensuite.
// La touche est consommée quand elle a choisi : laissée à l'arbre, elle le
// ferait descendre d'une ligne de plus et chaque appui sauterait une ligne.
void ArbreChoixExerciceKeyDown(Tarbre& arbre, int& touche) {
  if (touche != toucheBas) return;
  if (TnoeudArbre* suivant = arbre.Suivant(arbre.Selection())) {
    arbre.Selectionner(suivant);
    touche = 0;
  }
}

// ---------------------------------------------------------------- champs de réponse

// Entrée valide ; Haut et Bas passent au champ voisin (Bas seulement vers un
// champ de la question). Les touches ne sont pas consommées.
void EditKeyDown(int champ, int touche) {
  if (!donneesCommunes) return;
  TdonneesCommunes& c = *donneesCommunes;
  int vers = 0;
  if (touche == toucheEntree)
    ValiderReponse();
  else if (touche == toucheHaut && champ > 1)
    vers = champ - 1;
  else if (touche == toucheBas && champ < 3 && c.nbReponses > champ)
    vers = champ + 1;
  if (vers != 0 && c.reponses[vers].saisie) c.reponses[vers].saisie->DonnerFocus();
}

// ---------------------------------------------------------------- boutons

void BoutonSolutionClick() {
  TdonneesCommunes& c = *donneesCommunes;
  if (c.questionTerminee || !c.solutionProposee) return;
  c.solutionDemandee = true;
  c.nbSolutionsDemandees += 1;
  ValiderReponse();
}

// « Suite » et « Sommaire » attendent la fin du délai qui suit une question.
void BoutonSuiteClick() {
  if (donneesCommunes->delaiSuite <= 0) NouvelleQuestion(1);
}

void BoutonSommaireClick(TfenetrePrincipale& f) {
  if (donneesCommunes->delaiSuite > 0) return;
  f.PageControle->DefinirFeuilleActive(f.PageMenu);
  f.ArbreChoixExercice->DonnerFocus();
}

void BoutonBilanMouseDown() {
  if (infoAffichee)
    FermerInfo();
  else
    AfficherInfo(infoBilan);
}

void AllerA(int page) {
  donneesCommunes->pageDemandee = page;
  AllerALaPage();
}

// La dernière page quittée, retirée de l'historique.
void BoutonRetourClick() {
  TdonneesCommunes& c = *donneesCommunes;
  if (c.nbHistorique <= 0 || c.nbHistorique > nbMaxHistorique) return;
  c.pageDemandee = c.historique[c.nbHistorique];
  c.nbHistorique -= 1;
  c.retourEnCours = true;
  AllerALaPage();
  c.retourEnCours = false;
}

// Un parcours « Avant » / « Après » vide l'historique de « Retour ».
void ParcourirCours(int page) {
  TdonneesCommunes& c = *donneesCommunes;
  c.parcoursEnCours = true;
  OuvrirPageCours(page);
  c.parcoursEnCours = false;
}

// Un nœud de l'arbre des cours qui a des enfants (une rubrique, pas une page).
bool EstRubrique(int p) {
  const Tarbre* arbre = donneesCommunes->ArbreChoixCours;
  const TnoeudArbre* n = arbre ? arbre->Noeud(p - basePagesCours) : nullptr;
  return n && n->AEnfants();
}

// Pages de cours suivante et précédente de p, rubriques de l'arbre des cours
// sautées ; hors des pages, la première (ou la dernière).
int PageCoursSuivante(int p) {
  if (p < premierePageParcourue || p >= dernierePageParcourue) return premierePageParcourue;
  do ++p;
  while (p != dernierePageParcourue && EstRubrique(p));
  return p;
}

int PageCoursPrecedente(int p) {
  if (p <= premierePageParcourue || p > dernierePageParcourue) return dernierePageParcourue;
  do --p;
  while (p != premierePageParcourue && EstRubrique(p));
  return p;
}

}  // namespace

void BoutonAideClick() { AideReponse(); }

void BrancherGestionnaires(TfenetrePrincipale& f) {
  for (const TclicArbre& t : clicsArbres)
    (f.*t.arbre)->SurSourisBas = [&f, &t](TboutonSouris, TetatTouches etat, int x, int y) {
      ArbreMouseDown(f, t, etat, x, y);
    };
  Tarbre* exercices = f.ArbreChoixExercice;
  exercices->SurToucheBas = [exercices](int& touche, TetatTouches) { ArbreChoixExerciceKeyDown(*exercices, touche); };

  Tsaisie* champs[3] = {f.Edit1, f.Edit2, f.Edit3};
  for (int k = 1; k <= 3; ++k)
    champs[k - 1]->SurToucheBas = [k](int& touche, TetatTouches) { EditKeyDown(k, touche); };

  f.BoutonValider->SurClic = [] { ValiderReponse(); };
  f.BoutonSolution->SurClic = BoutonSolutionClick;
  f.BoutonReessayer->SurClic = [] { ReessayerQuestion(); };
  f.BoutonSuite->SurClic = BoutonSuiteClick;
  f.BoutonSommaire->SurClic = [&f] { BoutonSommaireClick(f); };
  f.BoutonBilan->SurSourisBas = [](TboutonSouris, TetatTouches, int, int) { BoutonBilanMouseDown(); };
  f.BoutonRevoirCours->SurClic = [] { AllerA(donneesCommunes->coursARevoir); };
  f.BoutonPourSexercer->SurClic = [] { AllerA(donneesCommunes->exerciceLie); };
  f.BoutonRetour->SurClic = BoutonRetourClick;
  f.BoutonCoursSuivant->SurClic = [] { ParcourirCours(PageCoursSuivante(donneesCommunes->numeroPageCours)); };
  f.BoutonCoursPrecedent->SurClic = [] { ParcourirCours(PageCoursPrecedente(donneesCommunes->numeroPageCours)); };
  f.BoutonAvancer->SurClic = [] { EtapeSuivante(); };
  f.BoutonReculer->SurClic = [] { EtapePrecedente(); };
}
