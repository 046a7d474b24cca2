// Diagrammes statistiques : barres, circulaire, semi-circulaire, barres avec le
// tableau des effectifs et des angles et leur cercle, histogramme. Un seul
// diagramme par zone (objetDiagramme) ; tant qu'il est là, il prend toute la
// souris de sa zone : l'élève tire le haut des barres ou les limites des
// secteurs, sauf quand le diagramme est verrouillé. Positions en pixels de la
// boîte de la zone.
#pragma once

#include <string>

#include "page_engine/objets.h"
#include "platform/canevas.h"
#include "page_engine/zone.h"

// Genres de diagrammes (typeDiagramme).
constexpr int diagrammeBarres = 1;
constexpr int diagrammeCirculaire = 2;
constexpr int diagrammeSemiCirculaire = 3;
constexpr int diagrammeTableauSemiCirculaire = 4;
constexpr int diagrammeTableauCirculaire = 5;
constexpr int diagrammeHistogramme = 6;

constexpr int nbMaxCategories = 6;
// Les barres vont de 0 à 20 ; un secteur tiré garde au moins 5 degrés.
constexpr int valeurMaxBarre = 20;
constexpr int angleMinSecteur = 5;

// Ajoute l'objet « Diagramme » de nbCategories catégories (ramené à 1..6).
// valeurs : nombres séparés par une seule « \ », arrondis au pair ; un
// diagramme circulaire (semi-circulaire) en lit n - 1 et complète le dernier à
// 360 (180) degrés. etiquettes : les n noms puis, après une « \ », le titre de
// l'axe (« Effectif » sans lui) ; pour l'histogramme : titre vertical, titre
// horizontal, début de la première classe, fin de la première classe. Refusé
// (rien n'est ajouté) pour un genre inconnu ou un secteur négatif.
void AjouterDiagramme(Tzone* zone, int nbCategories, const std::string& valeurs, const std::string& etiquettes,
                      int typeDiagramme, bool verrouille);

// L'objet diagramme de la zone ; nullptr sans lui.
Tobjet* ObjetDiagramme(const Tzone* zone);

// Somme des valeurs 1 à k.
int SommeValeurs(const TobjetDiagramme& diagramme, int k);
// Recalcule, d'après les valeurs, le haut des barres ou les limites des
// secteurs, le total et, avec le tableau, les limites sur le cercle et les angles.
void CalculerDiagramme(TobjetDiagramme& diagramme);
// La poignée à moins de 7 pixels en x et en y du pixel ; 0 sans elle. La
// dernière limite d'un secteur ferme le cercle : elle n'a pas de poignée.
int PoigneeSousPoint(const TobjetDiagramme& diagramme, double px, double py);
// Amène la poignée choisie vers le pixel ; vrai quand une valeur a changé.
bool DeplacerPoignee(TobjetDiagramme& diagramme, double px, double py);

// Peint le diagramme de la zone : légende, échelle, barres, poignées, tableau et secteurs.
void DessinerDiagramme(Tzone* zone);
void DessinerDiagramme(Tzone* zone, Tcanevas& canevas);

// La souris dans une zone à diagramme (action sourisBas, sourisHaut ou sourisDeplace).
void SourisDiagramme(Tzone* zone, int px, int py, int action);
