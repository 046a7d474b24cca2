// Navigation entre les pages : ouverture d'une page de cours et son historique.
#pragma once

// Pages de cours : 1000 + indice du nœud dans l'arbre des cours.
constexpr int premierePageCours = 1000;
constexpr int dernierePageCours = 1150;
// Pages gardées pour le bouton « Retour ».
constexpr int nbMaxHistorique = 100;

// Ouvre la page de cours p (1000 à 1150 ; tout autre numéro ne fait rien) :
// historique, boutons de la barre, zone du cours vidée puis construite par la
// fenêtre, onglet « Cours » montré, nœud de l'arbre choisi.
void OuvrirPageCours(int p);
