// Les routines par lesquelles un exercice bâtit sa question sur la page des
// exercices et par lesquelles les vérifications rendent compte : champs de
// réponse et leurs étiquettes, lignes de l'énoncé et de la solution, images des
// verdicts et sons, cases de réponse, place des zones de figure.
//
// Toutes prennent l'enregistrement partagé en premier et travaillent sur les
// zones qu'il désigne ; une zone ou un contrôle absent ne fait rien. Les textes
// sont balisés (« $ ») et deviennent des objets texte des zones. Dans les zones
// de texte, on place par colonnes de 8 pixels et lignes de 18 pixels.
#pragma once

#include <string>

#include "exercise_engine/donnees_communes.h"
#include "platform/canevas.h"

// Champs de réponse.
constexpr int largeurReponseStandard = 121;
constexpr int longueurMaxReponse = 78;
// Lien de l'image de la calculatrice : la page qui lance la calculatrice.
constexpr int pageCalculatrice = 2877;
// Première ligne de l'écrivain de la solution.
constexpr double premiereLigneSolution = 2.5;

// Les sons du dossier du programme (sans « .wav »).
constexpr const char* sonErreur = "erreur";
constexpr const char* sonJuste = "juste";
constexpr const char* sonIncomprise = "incomprise";

// Couleurs des cases de réponse.
constexpr TCouleur couleurCaseSurlignee{0x80FFFF};
constexpr TCouleur couleurCadreCaseChoisie{0x008080};
constexpr TCouleur couleurCaseJuste{0x00FF00};
constexpr TCouleur couleurCadreCaseJuste{0x008000};

// ---------------------------------------------------------------- champs de réponse

// n champs (0 à 3) montrés, vides et modifiables, largeur donnée, bord droit
// commun à 421 ; un champ seul en haut à 251, sinon le dernier à 263 et chacun
// des précédents 28 pixels plus haut ; les autres cachés.
void PreparerReponses(TdonneesCommunes& communes, int n, int largeur);
void DefinirNombreReponses(TdonneesCommunes& communes, int n);
// Un texte noir de l'énoncé, decalage colonnes à gauche du champ k, à sa hauteur.
void EcrireEtiquetteReponse(TdonneesCommunes& communes, int k, const std::string& texte, double decalage);
void EtiqueterReponse(TdonneesCommunes& communes);
void EtiqueterReponsesAB(TdonneesCommunes& communes);
void EtiqueterReponsesABC(TdonneesCommunes& communes);

// ---------------------------------------------------------------- textes

// Colonne 2, ligne - 0,5 de l'énoncé.
void EcrireEnonce(TdonneesCommunes& communes, const std::string& texte, double ligne);
// Colonne 14, ligne donnée de la solution.
void EcrireSolution(TdonneesCommunes& communes, const std::string& texte, double ligne);
// L'écrivain courant de la solution, à ligneSolution (un peu plus bas pour un
// vecteur, un chapeau d'angle ou une fraction, sauf sur la première ligne).
void AjouterLigneSolution(TdonneesCommunes& communes, const std::string& texte);
void EcrireRemarqueHasard(TdonneesCommunes& communes, double ligne);
// Le cadre « Énoncé » ; largeur en colonnes, hauteur en lignes.
void EncadrerEnonce(TdonneesCommunes& communes, double largeur, double hauteur);
// Les largeurs des cadres et des cases sont comptées pour d'autres polices que
// les nôtres : l'énoncé posé, chaque cadre s'élargit jusqu'au bout des lignes
// et des tableaux qu'il tient (AjusterCadres), et les cases tiennent leurs
// légendes (AjusterCases).
void AjusterCadresEnonce(TdonneesCommunes& communes);
// La solution par défaut : texteSolution à la ligne 3, s'il n'est pas vide.
void AfficherTexteSolution(TdonneesCommunes& communes);

// ---------------------------------------------------------------- verdicts et sons

// Joue repertoire + nom + ".wav" par le lecteur de la fiche ; un fichier absent
// ou illisible ne joue rien, et l'appel suivant essaie de nouveau.
void JouerSon(TdonneesCommunes& communes, const std::string& nom);
// Une image de la fiche dans la zone de la solution, colonne 2, ligne 1,5.
void AfficherImageVerdict(TdonneesCommunes& communes, const TimageControle* image);
void AfficherJuste(TdonneesCommunes& communes);
// resultatQuestion := faux, le son d'erreur, l'image de la réponse fausse.
void AfficherFaux(TdonneesCommunes& communes);
void AfficherFauxMessage(TdonneesCommunes& communes, const std::string& texte);
// Réponse non comprise.
void AfficherIncorrecte(TdonneesCommunes& communes);
// L'image de la calculatrice dans l'énoncé, lien vers la calculatrice.
void AfficherCalculatrice(TdonneesCommunes& communes);

// ---------------------------------------------------------------- cases de réponse

// Une grille de lignes x colonnes cases (30 au plus) numérotées ligne par ligne
// depuis le haut, finissant ecartCases pixels au-dessus de y = 260.
void PlacerCases(TdonneesCommunes& communes, int lignes, int colonnes, double hauteur, double largeurTotale);
void PlacerCasesPleineLargeur(TdonneesCommunes& communes, int lignes, int colonnes, double hauteur);
// La case numero montre la légende etiquette, qui reçoit texte et demiLargeur
// (en colonnes) ; plusieurs cases peuvent partager une légende.
void EcrireCase(TdonneesCommunes& communes, int numero, int etiquette, const std::string& texte,
                double demiLargeur);
// Les légendes posées, mesurées : une légende que sa demi-largeur décentre
// jusqu'à toucher le bord de sa case y est centrée (demiLargeur mesurée) ; et
// quand l'une ne tient pas dans sa case avec la marge des cadres, toutes les
// cases s'élargissent d'autant, chaque colonne poussant les suivantes (la
// grille garde son bord gauche et ses écarts).
void AjusterCases(TdonneesCommunes& communes);
// Peint les cases visibles sur le canevas de la zone de l'énoncé (ou sur le
// canevas donné), après la zone elle-même.
void DessinerCases(TdonneesCommunes& communes);
void DessinerCases(TdonneesCommunes& communes, Tcanevas& canevas);
// La première case visible qui contient strictement (sourisX, sourisY) ; 0 sinon.
int CaseSousSouris(const TdonneesCommunes& communes);

// ---------------------------------------------------------------- place des zones

// Chacune cache la boîte, fixe ses limites (pixels du parent des boîtes), la
// montre et vide la zone, qui prend alors la nouvelle taille.
void PlacerZone(TdonneesCommunes& communes, Tzone* zone, int gauche, int haut, int largeur, int hauteur);
void PlacerFigureSolution(TdonneesCommunes& communes, int largeur);
// Un carré à droite de l'énoncé, à 5 pixels de ses bords haut et droit.
void PlacerFigureEnonce(TdonneesCommunes& communes);
void PlacerFigureEnonceRapport(TdonneesCommunes& communes, double rapport);
// Dans le coin bas droit de l'énoncé, à 5 pixels de ses bords.
void PlacerFigureEnonceTaille(TdonneesCommunes& communes, int largeur, int hauteur);
void PlacerFigureEnonceEn(TdonneesCommunes& communes, int dx, int dy, int largeur, int hauteur);
