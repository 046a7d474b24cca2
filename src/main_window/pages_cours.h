// Les pages de cours : l'image d'une page du manuel dans la zone du cours,
// le bouton « Pour s'exercer », les boutons vers les Figuranimes et les liens
// posés sur les mots de l'image.
#pragma once

#include <span>
#include <string>

// Un bouton (avec sa légende) ou un cadre de lien (légende nulle) d'une page,
// en pixels : largeur, coin haut gauche, page ouverte.
struct TelementPageCours {
  int page;
  const char* legende;
  int largeur;
  int x;
  int y;
  int cible;
};

// Une page de cours de la table.
struct TpageCours {
  int page;
  const char* code;     // "01S1" : image "P0601S1.jpg"
  bool decalee;         // image placée plus à gauche
  int exercice;         // nœud de l'arbre des exercices de « Pour s'exercer » ; 0 sans
  int ligneBouton;      // ligne du bouton « Pour s'exercer » ; 0 sans
  double ligne = 0;     // ligne de l'image
};

// La table des pages, par numéros croissants, et leurs éléments, dans l'ordre de la page.
std::span<const TpageCours> TablePagesCours();
std::span<const TelementPageCours> TableElementsPagesCours();
// L'entrée d'une page ; nullptr quand le numéro n'a pas de page.
const TpageCours* EntreePageCours(int page);

// Construit la page numeroPageCours (la zone a été vidée par son ouverture) ;
// un numéro sans entrée dit que l'image n'est pas disponible.
void ConstruirePageCours();
// Place l'image de la page de ce code ; exercice non nul : « Pour s'exercer » à la ligne 12.
void ImagePageCours(const std::string& code, int exercice, double colonne, double ligne);
// La même, plus à gauche.
void ImagePageCoursDecalee(const std::string& code, int exercice, double colonne, double ligne);
// Ajoute l'image et agrandit la boîte de dessin pour la tenir, ou écrit que le fichier manque.
void AfficherImageCours(const std::string& nom, double colonne, double ligne);
// « Pour s'exercer » ouvrira ce nœud de l'arbre des exercices ; le bouton va à cette ligne.
void LierExercice(int exercice, double ligne);
// Le titre et « Image non disponible ».
void AfficherPageCoursIndisponible();
