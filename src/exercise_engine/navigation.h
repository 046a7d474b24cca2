// Navigation entre les pages : le numéro d'une page mène à son ouvreur ;
// ouverture d'une page de cours et son historique.
#pragma once

#include "platform/controles.h"

// Pages de cours : 1000 + indice du nœud dans l'arbre des cours.
constexpr int premierePageCours = 1000;
constexpr int dernierePageCours = 1150;
// Pages gardées pour le bouton « Retour ».
constexpr int nbMaxHistorique = 100;

// Ouvre la page de cours p (1000 à 1150 ; tout autre numéro ne fait rien) :
// historique, boutons de la barre, zone du cours vidée puis construite par la
// fenêtre, onglet « Cours » montré, nœud de l'arbre choisi.
void OuvrirPageCours(int p);

// Les numéros des autres pages (au-dessous de 1002 : un nœud de l'arbre des exercices).
constexpr int dernierNumeroExercice = 1001;
constexpr int premierePageFiguranime = 1500;
constexpr int premierNumeroNote = 1990;
constexpr int numeroCalculatrice = 2877;

// Ouvre ce que désigne pageDemandee : la calculatrice (2877), une note ou une
// entrée d'index par la fenêtre d'information (1990 et plus), une page de
// Figuranime (1500 à 1989), une page de cours (1002 à 1150), ou choisit un
// nœud de l'arbre des exercices (au-dessous de 1002 : déployé et montré dans
// les sommaires, jamais ouvert comme exercice). Une page de cours ou de
// Figuranime déjà montrée passe seulement devant ; un numéro qui ne désigne
// aucune page ne fait rien.
void AllerALaPage();

// Opérations sur un arbre du catalogue, indépendantes de ce qui est déployé.
// L'indice absolu d'un nœud ; -1 pour aucun.
int IndiceNoeud(const TnoeudArbre* n);
// Déploie le nœud et tous ses descendants.
void DeployerAvecDescendants(Tarbre& vue, TnoeudArbre* n);
// Sélectionne le nœud d'indice donné (ancêtres déployés) ; s'il a des enfants,
// le déploie avec ses descendants et fait défiler pour montrer ses enfants
// sans cacher le nœud. Sans effet hors des bornes. Rend le nœud ou nullptr.
TnoeudArbre* SelectionnerEtDeployer(Tarbre& vue, int indice);
