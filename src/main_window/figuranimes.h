// Les pages de Figuranimes (figures animées) : ouverture d'une page, choix de
// son constructeur, moteur des étapes des constructions et crochets de la zone
// de texte (peinture et souris de la page de la multiplication des fractions).
// Tout passe par l'enregistrement partagé : la page courante est
// numeroPageFiguranime.
#pragma once

#include <string>

// Ouvre la page numeroPageFiguranime : zones vidées, page construite de rien,
// boutons d'étapes placés, onglet des Figuranimes montré, nœud de l'arbre choisi.
void OuvrirFiguranime();
// Appelle le constructeur de la page courante ; une page sans constructeur
// reste vide (« Page à faire »).
void ConstruireFiguranime();
// Applique l'étape courante de la page, puis règle les boutons « Suite » et « Retour ».
void EtapeConstruction();
// « Suite » et « Retour » : une étape de plus ou de moins, jamais hors de
// 1 à nbEtapesFiguranime, puis les deux boîtes repeintes.
void EtapeSuivante();
void EtapePrecedente();

// Crochets de la zone de texte, appelés par ses gestionnaires : la peinture
// après DessinerZone, la souris après avoir noté sourisX, sourisY et
// sourisAction. Vrai : l'événement est pris (pas de test des liens).
void DessinerTexteFiguranime();
bool SourisTexteFiguranime();
// Une ligne balisée écrite tout droit sur le canevas de la zone de texte, en
// noir, taille 11, à la colonne (plus la marge de la zone) et à la ligne données.
void EcrireTexteFiguranime(const std::string& texte, double colonne, double ligne);
