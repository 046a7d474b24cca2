// Détail des pages de Figuranimes, partagé par leurs fichiers : la table des
// pages (constructeur et étapes) et les aides communes des constructeurs.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "platform/canevas.h"

struct Tzone;

// Une étape d'une construction : ce qu'elle fait dans la zone de texte, puis
// dans la zone de la figure. Chaque colonne est une suite de gestes séparés
// par des espaces, appliqués dans l'ordre :
//   +nom  montre l'objet        -nom  le cache
//   fixe:nom  le rend immobile  mobile:nom  le rend déplaçable
//   bleu:nom, noir:nom  le colore
//   place:nom=x;y  le replace en (x, y) ; « r1 » à la place d'un nombre lit
//   reels[1] de la zone (un point tournant prend x pour son angle).
struct TetapeFiguranime {
  const char* texte;
  const char* figure;
};

struct TpageFiguranime {
  int numero;
  void (*construire)();
  const TetapeFiguranime* etapes;  // nullptr : page sans étapes
  int nbEtapes;
};

// Une page de construction et sa table d'étapes.
template <std::size_t N>
constexpr TpageFiguranime PageConstruction(int numero, void (*construire)(), const TetapeFiguranime (&etapes)[N]) {
  return {numero, construire, etapes, int(N)};
}

// Les pages de chaque fichier.
extern const TpageFiguranime pageMultiplicationFractions;
extern const TpageFiguranime pagesIllustrations[7];
extern const TpageFiguranime pagesTriangles[4];
extern const TpageFiguranime pagesCompas[5];

// La page de ce numéro ; nullptr quand elle n'a pas de constructeur.
const TpageFiguranime* PageDeFiguranime(int numero);

// Applique une colonne de gestes à la zone ; un geste mal formé est sauté.
void AppliquerGestes(Tzone* zone, const char* gestes);

// Prépare une page à figure : chapitre, titre, et la zone de la figure placée
// (pixels de la boîte des Figuranimes), montrée et vidée.
void PreparerIllustration(int chapitre, const char* titre, int gauche, int haut, int largeur, int hauteur);
// Prépare la page de construction courante : PreparerIllustration avec une
// zone de la figure de 420 x 270 pixels en (340, 193), nombre d'étapes (celui
// de sa table) et « Suite » en (680, 150).
void PreparerConstruction(int chapitre, const char* titre);
// La ligne qui invite à commencer le déroulement d'une construction.
extern const char* const ligneCliquerSuite;

// Une ligne de la zone de texte d'une construction (AjouterLigneTexte), ou,
// sans texte, un cadre « Action » de largeur x hauteur ; cachée sauf si montree.
struct TligneConstruction {
  double ligne;
  const char* texte;
  bool montree = false;
  double largeur = 0, hauteur = 0;
};
// Écrit les lignes dans la zone de texte, dans l'ordre : leur rang leur donne
// leur nom (texteN, cadreStN).
void EcrireLignesConstruction(std::initializer_list<TligneConstruction> lignes);

// Page de la multiplication des fractions : peinture et souris de la zone de texte.
void DessinerMultiplicationFractions(Tcanevas& canevas);
bool SourisMultiplicationFractions();
void EcrireTexteFiguranime(Tcanevas& canevas, const std::string& texte, double colonne, double ligne);
