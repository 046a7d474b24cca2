// Les cinq arbres du catalogue (exercices, pages de cours, Figuranimes, index
// par thème, index alphabétique) : données fixes du programme, remplissage des
// vues et opérations sur un arbre dont ont besoin la navigation et les
// gestionnaires de la fiche. Un nœud est identifié par son indice absolu,
// compté à partir de 0 sur tout l'arbre dans l'ordre d'affichage.
#pragma once

#include <string>
#include <vector>

#include "exercise_engine/navigation.h"
#include "platform/controles.h"

class TfenetrePrincipale;

enum TarbreCatalogue {
  arbreExercices = 0,  // ArbreChoixExercice
  arbreCours,          // ArbreChoixCours
  arbreFiguranimes,    // ArbreChoixFiguranime
  arbreParTheme,       // ArbreParTheme
  arbreAlphabetique    // ArbreAlphabetique
};
constexpr int nombreArbresCatalogue = 5;

// Ce qu'ouvre une feuille des deux index.
enum TgenreDestination { destinationAucune = 0, destinationCours, destinationFiguranime, destinationNote };

struct TdestinationIndex {
  TgenreDestination genre = destinationAucune;
  int page = 0;  // page de cours (1002 à 1150) ou de Figuranime (1501 à 1519) ; 0 sinon
};

// Un nœud tel que les données le donnent.
struct TnoeudCatalogue {
  int indice = 0;
  int niveau = 0;
  std::string texte;  // Windows-1252, blancs doubles et finals compris
  TdestinationIndex destination;
};

// Bases des numéros de page des arbres (numéro = base + indice du nœud).
constexpr int basePagesCours = 1000;
constexpr int basePagesFiguranime = 1500;
constexpr int baseIndexTheme = 2000;
constexpr int baseIndexAlphabetique = 2500;

// Les nœuds d'un arbre, dans l'ordre absolu (lus une fois dans les données).
const std::vector<TnoeudCatalogue>& NoeudsCatalogue(TarbreCatalogue arbre);

// Lit le texte d'un fichier de données d'arbre. Une ligne mal formée (indice
// hors de la suite, profondeur qui saute un niveau, destination inconnue) est
// écartée : les nœuds gardés restent une suite cohérente.
std::vector<TnoeudCatalogue> LireDonneesArbre(const std::string& texte);

// Destination d'un numéro d'information (2000 + indice par thème, 2500 + indice
// alphabétique) : la page de cours ou de Figuranime qu'il ouvre, la note qu'il
// montre, ou rien pour tout autre numéro (en-têtes compris). C'est la table
// fixe qu'AfficherInfo consulte en premier.
TdestinationIndex DestinationIndex(int numero);

// Remplit une vue avec les nœuds d'un arbre du catalogue (tout replié).
void RemplirArbre(Tarbre& vue, TarbreCatalogue arbre);
// Remplit les cinq vues de la fiche, puis déploie les rubriques du cours.
void RemplirArbres(TfenetrePrincipale& fenetre);
// Déploie les nœuds de l'arbre des cours qui ont des enfants et ne sont pas
// au premier niveau (« Le cours » et « Méthodes ») ; le premier niveau reste tel quel.
void DeployerRubriquesCours(Tarbre& ArbreChoixCours);

// Les opérations sur une vue (IndiceNoeud, DeployerAvecDescendants,
// SelectionnerEtDeployer) sont dans navigation.h : le moteur s'en sert aussi.
