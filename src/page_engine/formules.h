// Formules : une seconde façon de dessiner un objet texte. La ligne est écrite
// avec des mots-fonctions (« frac(1;2) », « rac(2) », « ang(ABC) »,
// « tab(...) », « syst(...) »…) et posée sur la grille de cellules fixes de la
// police du canevas ; barres, radicaux, chapeaux, flèches, tableaux et
// accolades sont tracés autour des cellules.
#pragma once

#include <string>

#include "platform/canevas.h"
#include "page_engine/tableaux.h"

// Une formule tient sur une ligne de 255 caractères au plus (positions sur un octet).
constexpr std::size_t longueurMaxFormule = 255;
constexpr int nbMaxLignesTableauFormule = 7;
constexpr int nbMaxColonnesTableauFormule = 7;

// Codes internes des symboles, entre les premières substitutions et le dessin.
constexpr char symbolePi = '\x9D';
constexpr char symboleEnviron = '\x96';
constexpr char symbolePerpendiculaire = '\x99';
constexpr char symboleCarre = '\x97';
constexpr char symboleTriangle = '\x98';
constexpr char symboleSupEgal = '\x9B';
constexpr char symboleInfEgal = '\x9A';

// Tableau d'une formule (mot « tab( ») : chaque cellule est elle-même une formule.
struct TtableauAdessiner {
  unsigned char nbLignes = 0;
  unsigned char nbColonnes = 0;
  std::string source;  // ce qui reste à lire, champ après champ
  double largeurColonne = 0;  // en cellules
  double hauteurLigne = 0;    // en hauteurs de ligne
  Ttableau<Ttableau<TtexteCourt<longueurTexteCourt>, 1, nbMaxColonnesTableauFormule>, 1,
           nbMaxLignesTableauFormule>
      cellules;  // cellules[ligne][colonne]
  int largeurTotale = 0;  // cellules occupées dans la ligne
};

// Dessine la formule dont (x, y) est le coin haut gauche de la première cellule,
// dans la couleur et la taille de la police du canevas.
void DessinerFormule(Tcanevas& canevas, const std::string& texte, double x, double y);

// Les codes internes des symboles en caractères Symbol, puis l'écrivain à pas
// fixe dans la couleur de la police du canevas, en (x, y) arrondis.
void EcrireTexteFixeSymboles(Tcanevas& canevas, const std::string& texte, double x, double y);

// Lecture de la source d'un tableau : champs séparés par « ; » (un « ; » entre
// parenthèses ne sépare pas) ; colonnes, lignes (ramenées à 0..7), largeur de
// colonne, hauteur de ligne, puis les cellules ligne par ligne.
void ExtraireChampTableau(TtableauAdessiner& tableau, TtexteCourt<longueurTexteCourt>& champ);
double ExtraireNombreTableau(TtableauAdessiner& tableau);
void LireTableau(TtableauAdessiner& tableau);
