// Chapitre 13, « Revoir les acquis » : le volume de solides faits de cubes et
// de demi-cubes (554, 555), les changements d'unité de longueur (556) et
// d'aire, lus sur un damier (557) ou sans figure (558). Données fixes, une
// liste par exercice ; la solution par défaut écrit la ligne préparée.
#include <string>

#include "chapters/ch13/exo5ch13.h"
#include "chapters/ch13/prismes.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/grille_cases.h"
#include "page_engine/nombres.h"
#include "page_engine/zone.h"

namespace {

// ---------------------------------------------------------------- 554 et 555

// Une question de solide : ses blocs (quatre au plus), son volume et la ligne
// de la solution.
struct TsolideCh13 {
  TblocCh13 blocs[4];
  double volume;
  const char* solution;
};

const TsolideCh13 solides554[] = {
    {{{"B2", 0, 9, 0, 9, 0, 9, 1}}, 1000, "Le volume est 1000 avec 10 couches de 100 cubes."},
    {{{"B1", 0, 4, 0, 1, 0, 8, 1}}, 90, "Le volume est 90 avec 9 couches de 10 cubes."},
    {{{"B1", 0, 2, 0, 2, 0, 3, 1}}, 36, "Le volume est 36 avec 4 couches de 9 cubes."},
};

const TsolideCh13 solides555[] = {
    {{{"B1", 0, 1, 0, 2, 0, 3, 1}, {"B2", 2, 2, 0, 0, 0, 3, 4}, {"B3", 2, 2, 1, 1, 0, 3, 1}, {"B4", 2, 2, 2, 2, 0, 3, 5}},
     32,
     "Le volume est 32 avec 4 couches de 8 cubes (7 et 2 demis)."},
    {{{"B1", 0, 2, -1, 4, 0, 2, 1}, {"B2", 3, 3, -1, 4, 0, 0, 7}, {"B3", 3, 3, -1, 4, 1, 1, 1}, {"B4", 3, 3, -1, 4, 2, 2, 3}},
     66,
     "Le volume est 66 avec 6 tranches de 11 cubes (10 et 2 demis)."},
    {{{"B1", -1, 2, -1, 4, 0, 3, 1}, {"B2", 3, 3, -1, -1, 0, 3, 5}, {"B3", 3, 3, 4, 4, 0, 3, 4}},
     100,
     "Le volume est 100 avec 4 couches de 25 cubes (24 et 2 demis)."},
};

// Le solide de la question, la figure décalée de (dx, dy) pixels (vers la
// droite et vers le haut) et réduite.
void PoserSolide(TdonneesCommunes& c, const char* composition, const TsolideCh13& s, double largeur, int dx,
                 int dy, double reduction) {
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, largeur, 5.5);
  EcrireLignesEnonce(c, {{2, composition},
                         {3, "L'unité de volume est le volume d'un cube."},
                         {4, "Il n'y a pas de \"trous\" cachés."},
                         {5, "Déterminer son volume."}});
  AjouterBlocsCh13(PlacerFigureDecaleeCh13(c, dx, dy, reduction), s.blocs);
  c.valeursAttendues[1] = s.volume;
  c.texteSolution = s.solution;
}

void EnonceExo554(TdonneesCommunes& c) {
  DefinirExercice(c, "Compter des cubes série 1", 3, 2);
  PoserSolide(c, "Ce solide est composé de cubes.", LigneDeTable(solides554, c.question), 34, -20, -20, 1.5);
}

void EnonceExo555(TdonneesCommunes& c) {
  DefinirExercice(c, "Compter des cubes série 2", 3, 2);
  PoserSolide(c, "Ce solide est composé de cubes ou demi$-cubes.", LigneDeTable(solides555, c.question), 39, 15,
              10, 1);
}

// ---------------------------------------------------------------- 556 et 558

// Une égalité à compléter : la quantité, les étapes de la solution (texte
// vide sans étape), l'unité demandée et la valeur attendue.
struct TconversionCh13 {
  const char* quantite;
  const char* etapes;
  const char* unite;
  double valeur;
};

const TconversionCh13 conversions556[] = {
    {"2,9 km", "", "m", 2900}, {"7,51 m", "", "cm", 751},   {"9 dm", "", "mm", 900},
    {"33,6 mm", "", "cm", 3.36}, {"17 dam", "", "m", 170},
};

const TconversionCh13 conversions558[] = {
    {"4,9 km$02$1", "", "ha", 490},
    {"5,17 m$02$1", "", "dm$02$1", 517},
    {"35 mm$02$1", "", "cm$02$1", 0.35},
    {"8 a", "8 dam$02$1 = ", "m$02$1", 800},
    {"7 000 m$02$1", "70 dam$02$1 = 0,7 hm$02$1 = ", "ha", 0.7},
};

// « quantité =  ... unité. » à la ligne donnée ; la solution donne la valeur
// après les étapes.
void PoserConversion(TdonneesCommunes& c, const TconversionCh13& q, double hauteur, double ligne) {
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, 17.5, hauteur);
  EcrireEnonce(c, "Compléter l'égalité :", 2);
  const std::string quantite = q.quantite, unite = q.unite;
  EcrireEnonce(c, quantite + " = " + " ..." + " " + unite + ".", ligne);
  c.valeursAttendues[1] = q.valeur;
  c.texteSolution = quantite + " = " + q.etapes + ReelEnTexteVirgule(q.valeur) + " " + unite + ".";
}

void EnonceExo556(TdonneesCommunes& c) {
  DefinirExercice(c, "Changer d'unité de longueur", 5, 1);
  PoserConversion(c, LigneDeTable(conversions556, c.question), 4, 3.5);
}

void EnonceExo558(TdonneesCommunes& c) {
  DefinirExercice(c, "Changer d'unité d'aire sans figure", 5, 1);
  PoserConversion(c, LigneDeTable(conversions558, c.question), 3.6, 3.3);
}

// ---------------------------------------------------------------- 557

void EnonceExo557(TdonneesCommunes& c) {
  DefinirExercice(c, "Changer d'unité d'aire avec une figure", 3, 1);
  DefinirChamps(c, 2, typeReponseDecimal);
  c.typesReponses[2] = typeReponseNombre;
  EncadrerEnonce(c, 37, 6);
  EcrireLignesEnonce(c, {{2, "La figure est un carré de côté 1 dm soit 10 cm."},
                         {3, "Chaque petit carré mesure 1 cm de côté."},
                         {4, "Déterminer l'aire de la surface colorée :"},
                         {5.5, "a. en cm$02$1     b. en dm$02$1"}});
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  AjouterGrilleCases(z);
  TobjetGrilleCases* grille = GrilleCasesDe(z);
  if (!grille) return;
  TensembleCases& cases = grille->casesChoisies;
  cases.Vider();
  switch (RangQuestion(c, 3)) {
    case 0:
      for (int k = 1; k <= 70; ++k) cases.Ajouter(k);
      break;
    case 1:
      for (int k = 1; k <= 31; ++k) cases.Ajouter(k);
      break;
    default:
      for (int ligne = 20; ligne <= 50; ligne += 10)
        for (int k = ligne + 5; k <= ligne + 8; ++k) cases.Ajouter(k);
      for (int k : {68, 78, 88}) cases.Ajouter(k);
  }
  // Les cases comptées à la mise en place : les clics de l'élève n'y changent rien.
  const int n = NombreCasesCochees(*grille);
  c.valeursAttendues[1] = n;
  c.valeursAttendues[2] = n / 100.0;
  c.texteSolution = "Aire de la surface colorée : " + ReelEnTexte(n) + " cm$02$1 = " + ReelEnTexteVirgule(n / 100.0) +
                    " dm$02$1.";
}

const TexerciceChapitre lignes[] = {
    {554, 554, EnonceExo554}, {555, 555, EnonceExo555}, {556, 556, EnonceExo556},
    {557, 557, EnonceExo557}, {558, 558, EnonceExo558},
};

}  // namespace

const TgroupeExercices exercicesAcquisCh13 = lignes;
