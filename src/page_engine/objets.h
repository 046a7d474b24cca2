// Les enregistrements des objets d'une zone : l'en-tête commun, les champs de
// chaque genre, et les codes des genres et des classes de dessin. Ce que fait
// chaque genre (classe, défauts, références, calcul) est sa ligne de la table
// des genres (genres.h) ; les routines sur une zone sont avec la zone (zone.h).
//
// Un objet est un seul enregistrement plat : l'en-tête, la partie point, puis
// les champs des genres simples, chaque genre ne lisant que les siens. Les gros
// enregistrements (tableau, diagramme, prisme, damier, bloc de solides) sont
// alloués à part, pour leur genre seulement.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "page_engine/tableaux.h"
#include "platform/image.h"
#include "platform/types.h"

struct Tzone;

// Genres d'objets. Les codes absents (0, 2, 35, 37 à 44) ne désignent aucun objet.
constexpr int genrePoint = 1;
constexpr int genreTexte = 3;
constexpr int genreSegment = 4;
constexpr int genreDemiDroite = 5;
constexpr int genreCercle = 6;
constexpr int genreCadre = 7;
constexpr int genreOperation = 8;
constexpr int genreDroite = 9;
constexpr int genrePointSurDroite = 10;
constexpr int genrePerpendiculaire = 11;
constexpr int genreIntersection = 12;
constexpr int genrePointRepere = 13;
constexpr int genreRotation = 14;
constexpr int genreReport = 15;
constexpr int genrePolygone = 16;
constexpr int genreSymetriqueAxial = 17;
constexpr int genreImage = 18;
constexpr int genreCurseur = 19;
constexpr int genreArc = 20;
constexpr int genreIntersectionCercles = 21;
constexpr int genreMesureLongueur = 22;
constexpr int genrePointGrille = 23;
constexpr int genrePrismeGrille = 24;
constexpr int genreImageInterne = 25;
constexpr int genreCote = 26;
constexpr int genreTableau = 27;
constexpr int genreDiagramme = 28;
constexpr int genreEllipse = 29;
constexpr int genreMediatrice = 30;
constexpr int genreMesureAngle = 31;
constexpr int genrePointTournant = 32;
constexpr int genreIntersectionDroiteCercle = 33;
constexpr int genreBlocSolides = 34;
constexpr int genreSimilitude = 36;
constexpr int genreParallele = 45;
constexpr int genreGrilleCases = 46;

// Classes de dessin : elles choisissent le peintre de l'objet.
constexpr int classePoint = 1;
constexpr int classeSegment = 2;
constexpr int classeDroite = 3;
constexpr int classeDemiDroite = 4;
constexpr int classeCercle = 5;
constexpr int classeArc = 7;
constexpr int classeTexte = 8;
constexpr int classeCadre = 9;
constexpr int classeOperation = 10;
constexpr int classePolygone = 11;
constexpr int classeImage = 12;
constexpr int classePrismeGrille = 13;
constexpr int classeImageInterne = 14;
constexpr int classeCote = 15;
constexpr int classeTableau = 16;
constexpr int classeDiagramme = 17;
constexpr int classeEllipse = 18;
constexpr int classeBlocSolides = 20;
constexpr int classeGrilleCases = 21;

// Sous-genres d'une opération posée.
constexpr int operationDivision = 1;
constexpr int operationAddition = 2;
constexpr int operationSoustraction = 3;
constexpr int operationMultiplication = 4;

// Partie tracée d'une ellipse.
constexpr int ellipseEntiere = 1;
constexpr int demiEllipseBas = 2;
constexpr int demiEllipseHaut = 3;
constexpr int demiEllipseGauche = 4;
constexpr int demiEllipseDroite = 5;

constexpr int longueurNomObjet = 20;
// Un polygone a au plus 40 sommets ; l'entrée 41 répète le premier.
constexpr int nbMaxSommets = 40;

// Ensemble de numéros de cases (0 à 255).
using TensembleCases = Tensemble<0, 255>;

// Une cellule d'un tableau.
struct TcelluleTableau {
  double x = 0, y = 0;      // coin haut gauche, en colonnes et lignes de tableau
  double dx = 0.5, dy = 0.5;  // place du texte depuis ce coin
  TCouleur couleur = clNoir;
  TtexteCourt<43> texte;
};

// Tableau (genreTableau) : au plus 5 lignes et 16 colonnes.
struct TobjetTableau {
  int nbLignes = 0;
  int nbColonnes = 0;
  double gauche = 0, droite = 0, haut = 0, bas = 0;
  Ttableau<double, 1, 16> largeurs;
  Ttableau<double, 1, 5> hauteurs;
  Ttableau<Ttableau<TcelluleTableau, 1, 16>, 1, 5> cellules;  // cellules[ligne][colonne]
  bool tableur = false;
};

// Diagramme statistique (genreDiagramme) ; positions en pixels de la boîte.
struct TobjetDiagramme {
  double gaucheCercle = 0, droiteCercle = 0, hautCercle = 0, basCercle = 0;
  double xOrigine = 0, yOrigine = 0;
  double pas = 0;
  double echelle = 0;
  int nbCategories = 0;
  double demiLargeur = 0;
  Ttableau<double, 1, 6> xLegende, xFinLegende, yLegende, yFinLegende, yTexteLegende, xTexteLegende;
  Ttableau<double, 0, 6> xPoignees, yPoignees;
  Ttableau<TtexteCourt<40>, 0, 6> nomsCategories;
  Ttableau<int, 1, 6> valeurs;
  int total = 0;
  Ttableau<TCouleur, 1, 6> couleurs;
  int typeDiagramme = 0;
  int poigneeChoisie = 0;
  double debutClasses = 0, finPremiereClasse = 0;
  double xCentreCercle = 0, yCentreCercle = 0, rayonCercle = 0, angleTotal = 0;
  Ttableau<double, 0, 6> xLimites, yLimites;
  Ttableau<double, 1, 6> angles;
  Ttableau<double, 0, 4> yTableau;
  Ttableau<double, 0, 8> xTableau;
  Ttableau<double, 1, 3> yTexteTableau;
};

// Côtés d'une case de base sur le contour de la base du prisme.
struct TbordsCase {
  bool bordGauche = false;
  bool bordDroit = false;
  bool bordAvant = false;
  bool bordArriere = false;
  bool sommetArriereDroit = false;
};

// Prisme sur une grille en perspective (genrePrismeGrille) ; valeurs par
// défaut d'un prisme neuf.
struct TobjetPrisme {
  int nbColonnes = 10;
  int nbRangees = 10;
  double rapportHauteur = 0.65;
  double hauteur = 10;
  double hauteurMax = 10;
  TCouleur couleurGrille{0xE0E0E0};
  TCouleur couleurAretes = clNoir;
  TCouleur couleurFaceAvant{0x6FCCFC};
  TCouleur couleurFaceDroite{0x5BCDF0};
  TCouleur couleurDessus{0x34AADD};
  TensembleCases basesChoisies;
  TensembleCases basesPermises = TensembleCases::Intervalle(1, 100);
  bool poigneeHauteur = true;
  bool hauteurAffichee = true;
  double xAvantGauche = 0, yAvantGauche = 0, xAvantDroit = 0, yAvantDroit = 0;
  double xArriereGauche = 0, yArriereGauche = 0, xArriereDroit = 0, yArriereDroit = 0;
  double hauteurZone = 0;
  Ttableau<Ttableau<int, 0, 10>, 0, 10> noeudsX, noeudsY;  // [rangée][colonne]
  int hauteurPixels = 0;
  Ttableau<TbordsCase, 1, 100> bords;
  int xPoignee = 0, yPoignee = 0;
  bool basesModifiables = true;
  bool poigneeTenue = false;
  bool surPoignee = false;
  bool actif = true;
  Ttableau<int, 1, 4> comptes;
};

// Damier que l'élève colorie (genreGrilleCases) ; valeurs par défaut d'un damier neuf.
struct TobjetGrilleCases {
  double gauche = -5, haut = 5;
  double largeur = 10, hauteur = 10;
  uint8_t nbColonnes = 10, nbLignes = 10;
  TensembleCases casesBleues;
  TensembleCases casesPermises = TensembleCases::Intervalle(1, 100);
  TensembleCases casesVertes;
  TensembleCases casesChoisies;
  bool montrerVertes = false;
  bool clicsPermis = true;
};

// Une face dessinée d'un solide unité.
struct TfaceSolide {
  int nbSommets = 0;
  TCouleur couleurPaire = clNoir, couleurImpaire = clNoir;
  Ttableau<int, 1, 4> sommets;
};

// Bloc de solides unités (genreBlocSolides).
struct TobjetBlocSolides {
  int rangMin = 0, colonneMin = 0, etageMin = 0;
  int rangMax = 0, colonneMax = 0, etageMax = 0;
  int forme = 0;
  int nbFaces = 0;
  int nbAretes = 0;
  Ttableau<TfaceSolide, 1, 3> faces;
  Ttableau<int, 1, 9> aretesDebut, aretesFin;
  Ttableau<double, 1, 20> modeleX, modeleY;
};

// Un objet d'une zone. Les positions x, y sont en unités de la zone pour les
// points et les lignes, en pixels de la boîte pour les textes, cadres,
// opérations et images ; les références sont les indices des objets désignés.
struct Tobjet {
  // En-tête.
  int genre = 0;
  int classe = 0;
  bool deplacable = false;
  bool verrouille = false;
  bool indefini = false;
  TtexteCourt<longueurNomObjet> nom;
  TCouleur couleur = clNoir;
  int styleTrait = 0;
  int epaisseur = 0;
  int remplissage = 0;
  bool visible = true;

  // Partie point (et position des autres genres).
  double x = 0, y = 0;
  double dxEtiquette = 0, dyEtiquette = 0;
  TtexteCourt<longueurTexteCourt> etiquette;
  int taillePolice = 0;

  // Références à des objets créés avant celui-ci (0 : aucune).
  int indiceA = 0, indiceB = 0, indiceO = 0, indiceT = 0;
  int indice1 = 0, indice2 = 0;
  int indiceCentre = 0, indicePoint = 0, indiceDepart = 0, indiceSommet = 0;
  int indiceDroite = 0, indiceCercle = 0, indiceCoin = 0;

  // Géométrie.
  double xA = 0, yA = 0, xB = 0, yB = 0;
  double ux = 0, uy = 0;
  double rayon = 0;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  double t = 0, a = 0, b = 0;
  double angle = 0, angleMin = 0, angleMax = 0;
  double rapport = 0;
  double min = 0, max = 0, pas = 0;
  double pasX = 0, pasY = 0;
  double longueur = 0;
  double mesure = 0;
  int decimales = 0;
  double decalageX = 0, decalageY = 0;
  double xCoin = 0, yCoin = 0, xCoinOppose = 0, yCoinOppose = 0;
  double xDebut = 0, yDebut = 0, xFin = 0, yFin = 0;
  int cote = 0;

  // Polygone.
  int nbSommets = 0;
  Ttableau<int, 1, nbMaxSommets + 1> sommets;
  Ttableau<double, 1, nbMaxSommets + 1> xs, ys;
  bool ouvert = false;

  // Texte.
  std::string texte;
  bool afficher = false;
  bool formule = false;

  // Cadre, opération, images.
  int style = 0;
  double largeur = 0, hauteur = 0;
  // Cadre : la largeur montrée quand ses lignes vont plus loin que largeur
  // (nos polices ne sont pas celles des largeurs demandées) ; 0 sinon.
  double largeurAjustee = 0;
  int cible = 0;
  TtexteCourt<longueurTexteCourt> legende;
  int sousGenre = 0;
  TtexteCourt<longueurTexteCourt> texte1, texte2;
  bool detaillee = false;
  Timage image;
  TtexteCourt<longueurTexteCourt> fichier;

  // Enregistrements propres, présents pour leur genre seulement.
  std::unique_ptr<TobjetPrisme> prisme;
  std::unique_ptr<TobjetTableau> tableau;
  std::unique_ptr<TobjetDiagramme> diagramme;
  std::unique_ptr<TobjetBlocSolides> blocSolides;
  std::unique_ptr<TobjetGrilleCases> grilleCases;
};
