// La division posée : le dividende et le travail dessous à gauche d'une barre
// verticale, le diviseur et le quotient à droite, séparés par une barre
// horizontale. Elle se calcule et se met en page dans un bloc qui ne vit que le
// temps d'un dessin ; ses listes grandissent à la demande.
#pragma once

#include <string>
#include <vector>

#include "platform/canevas.h"

// Un morceau du bloc de gauche.
struct TetapeDiv {
  int colonne = 0;    // colonne du dividende où il finit, de 1 à gauche
  int ligne = 0;      // rangée du bloc de gauche, 0 celle du dividende
  std::string texte;  // un reste, un chiffre abaissé, ou "-" suivi d'un produit
  int etape = 0;      // étape à partir de laquelle il se dessine
};

struct TblocDiv {
  std::string dividende;  // chiffres sans virgule, complétés de "0" jusqu'aux décimales voulues
  std::string diviseur;
  std::string quotient;  // chiffres trouvés, sans virgule
  std::string reste;     // dividende partiel : le dernier reste et les chiffres abaissés
  int nbDecimales = 0;
  int positionVirgule = 0;  // chiffres de la partie entière + 1
  int nbChiffresPremier = 0;
  double origineY = 0;
  double yBarre = 0;
  double origineX = 0;
  double xDroite = 0;
  double xBarre = 0;
  bool detaille = false;
  int nbLignes = 0;  // rangées utilisées sous le dividende
  double largeurColonne = 0;
  double hauteurLigne = 0;
  std::vector<TetapeDiv> etapes;
  std::vector<int> longueursQuotient;  // par numéro d'étape : chiffres du quotient montrés
  int etapeVirgule = 0;
  int zerosNonAbaisses = 0;
  int chiffresAvantVirgule = 0;  // 0 : pas de virgule au quotient
  int position = 0;              // colonne du dernier chiffre pris dans le reste
  int numeroEtape = 0;
  int etapeAffichee = 0;
  int epaisseurTrait = 1;
  double echelle = 1;
};

// Lit les deux nombres et choisit le premier dividende partiel. Faux, et rien à
// dessiner, si le dividende n'est pas un décimal positif ou si le diviseur
// n'est pas un entier non nul écrit en chiffres seuls, sans zéro de tête.
bool PreparerDivision(TblocDiv& bloc, const std::string& dividende, const std::string& diviseur, int decimales,
                      bool detaille, double x, double y, double echelle);
// Le quotient tronqué, chiffre après chiffre, et les morceaux à écrire.
void CalculerDivision(TblocDiv& bloc);
void MettreEnPageDivision(TblocDiv& bloc);
// Dessine ce qui est acquis jusqu'à l'étape etapeAffichee.
void DessinerEtapesDivision(TblocDiv& bloc, Tcanevas& canevas);
// Chiffres du quotient montrés à une étape donnée.
int LongueurQuotient(const TblocDiv& bloc, int etape);

void EcrireCaractereDivision(TblocDiv& bloc, Tcanevas& canevas, char caractere, double x, double y,
                             TCouleur couleur);
void EcrireCaseGauche(TblocDiv& bloc, Tcanevas& canevas, int ligne, int colonne, char caractere, TCouleur couleur);
void EcrireCaseDroite(TblocDiv& bloc, Tcanevas& canevas, int ligne, int colonne, char caractere, TCouleur couleur);
