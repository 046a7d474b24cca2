// Chapitre 12, « Revoir les acquis » : aires de rectangles et de triangles
// rectangles, sur le damier (501, 503) ou en mots (502, 504), et changements
// d'unité d'aire (505). Des listes fixes, une ligne par question.
#include <string>

#include "chapters/ch12/exo5ch12.h"
#include "chapters/ch12/figures.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/grille_cases.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// ---------------------------------------------------------------- sur le damier (501, 503)

// Le bloc colorié : lignes et colonnes depuis la case du coin haut gauche.
struct TblocExo501 {
  int lignes, colonnes;
};
// Rows by columns; the products 56, 72 and 63 are the expected areas.
const TblocExo501 blocsExo501[] = {{7, 8}, {8, 9}, {7, 9}};
// Here the answer is half the block: 10, 24 and 17.5.
const TblocExo501 blocsExo503[] = {{4, 5}, {8, 6}, {7, 5}};

constexpr TCouleur couleurTriangleExo503{32768};

// Le damier de l'énoncé, son bloc colorié et ses mesures (valeurs 1 à 3).
void PoserDamierExo501(TdonneesCommunes& c, const TblocExo501& bloc, const char* ligne35) {
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, 35.5, 4);
  EcrireLignesEnonce(c, {{2, "Chaque petit carré mesure 1 cm de côté."}, {3.5, ligne35}});
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  // The grid has to be created before GrilleCasesDe can find it in the zone. The coloured block
  // then starts at cell (1, 1).
  AjouterGrilleCases(z);
  if (TobjetGrilleCases* g = GrilleCasesDe(z)) CocherBloc(*g, 1, 1, bloc.lignes, bloc.colonnes);
  // These slots carry the block to the callers: EnonceExo501 takes its expected value from slot 3,
  // and both exercises quote slots 1 and 2 in their solution text. A 7 by 8 block stores 7, 8 and
  // 56.
  z->valeurs[1] = bloc.lignes;
  z->valeurs[2] = bloc.colonnes;
  z->valeurs[3] = bloc.lignes * bloc.colonnes;
}

void EnonceExo501(TdonneesCommunes& c) {
  DefinirExercice(c, "Aire d'un rectangle avec une figure", 3, 1);
  PoserDamierExo501(c, LigneDeTable(blocsExo501, c.question), "Déterminer l'aire en cm$02$1 du rectangle coloré.");
  const Tzone* z = c.zoneFigureEnonce;
  // PoserDamierExo501 must have run first, since the answer and the text are both read back from
  // the values it stored.
  c.valeursAttendues[1] = z->valeurs[3];
  c.texteSolution = "Aire du rectangle coloré : " + TexteValeur(z, 1) + " cm * " + TexteValeur(z, 2) +
                    " cm = " + TexteValeur(z, 3) + " cm$02$1.";
}

void EnonceExo503(TdonneesCommunes& c) {
  DefinirExercice(c, "Aire d'un triangle rectangle avec une figure", 3, 1);
  const TblocExo501& bloc = LigneDeTable(blocsExo503, c.question);
  PoserDamierExo501(c, bloc, "Déterminer l'aire en cm$02$1 du triangle hachuré.");
  Tzone* z = c.zoneFigureEnonce;
  // L'angle droit en A, le coin haut droit du bloc.
  const double r = bloc.lignes, k = bloc.colonnes;
  // One cell is one unit and the block's top left corner is at (-5, 5). With 4 rows and 5 columns,
  // A is (0, 5), B (0, 1) and C (-5, 5), so the triangle is half of the block, cut along BC.
  AjouterPointCache(z, "A", k - 5, 5);
  AjouterPointCache(z, "B", k - 5, 5 - r);
  AjouterPointCache(z, "C", -5, 5);
  // The triangle is made twice because hatching and border have different colours: p0 carries the
  // hatching, p1 the thicker contour.
  AjouterPolygone(z, "p0", "A B C", couleurConstruction);
  ChangerRemplissage(z, "p0", remplissageHachuresMontantes);
  AjouterPolygone(z, "p1", "A B C", couleurTriangleExo503);
  ChangerEpaisseur(z, "p1", 2);
  // r and k are doubles, which keeps the half: 7 * 5 / 2 gives 17.5, where the int fields would
  // give 17.
  const double moitie = r * k / 2;
  c.valeursAttendues[1] = moitie;
  // Slot 3 holds the area of the whole block, so the half is turned into text here.
  const std::string m = ReelEnTexteVirgule(moitie);
  c.texteSolution = "(" + TexteValeur(z, 1) + " * " + TexteValeur(z, 2) + ") : 2 = " + m +
                    " ; Aire du triangle hachuré : " + m + " cm$02$1 (la moitié de celle du rectangle coloré).";
}

// ---------------------------------------------------------------- en mots (502, 504, 505)

// Une question d'une liste fixe : largeur du cadre, lignes de l'énoncé, réponse
// attendue et solution préparée.
struct TquestionAireExo502 {
  double largeur;
  // Null in the rows of 504, whose opening lines are common to its questions and written by
  // EnonceExo504.
  const char* ligne2;
  const char* ligne3;
  // Expressed in the unit asked for, after conversion: 7 cm by 9 mm is 70 * 9 = 630 square mm. It
  // is stored apart from the solution text, so the two have to be changed together.
  double attendu;
  const char* solution;
};

// The last row works in hectometres, because one square hm is one hectare: 3 * 20 = 60.
const TquestionAireExo502 questionsExo502[] = {
    {29.5, "Calculer l'aire en cm$02$1 d'un rectangle", "de 7,5 cm sur 2,8 cm", 21,
     "7,5 * 2,8 = 21 ; l'aire du rectangle est de 21 cm$02$1."},
    {29.5, "Calculer l'aire en mm$02$1 d'un rectangle", "de 7 cm sur 9 mm", 630,
     "7 cm = 70 mm ; 70 * 9 = 630 ; l'aire du rectangle est de 630 mm$02$1."},
    {29.5, "Calculer l'aire en m$02$1 d'une palissade", "de 4,20 m sur 180 cm", 7.56,
     "180 cm = 1,80 m ; 4,2 * 1,8 = 7,56 ; l'aire de la palissade est de 7,56 m$02$1."},
    {28, "Calculer l'aire en cm$02$1 d'une feuille", "de 21 cm sur 29,7 cm", 623.7,
     "21 * 29,7 = 623,7 ; l'aire de la feuille est de 623,7 cm$02$1 (format A4 : environ 1/16e de m$02$1 )."},
    {26, "Calculer l'aire en ha d'un terrain", "de 300 m sur 2 km", 60,
     "300 m = 3 hm ; 2 km = 20 hm ; 3 * 20 = 60 ; l'aire du terrain est de 60 ha."},
};

const TquestionAireExo502 questionsExo504[] = {
    {31, nullptr, "AB = 6,4 cm et AC = 15 cm.", 48, "6,4 * 15 : 2 = 48 ; l'aire du triangle ABC est de 48 cm$02$1."},
    {31, nullptr, "AB = 7 cm et AC = 25 mm.", 8.75,
     "25 mm = 2,5 cm ; 7 * 2,5 : 2 = 8,75 ; l'aire du triangle ABC est de 8,75 cm$02$1."},
    {31, nullptr, "AB = 2 m et AC = 35 cm.", 3500,
     "2 m = 200 cm ; 200 * 35 : 2 = 3 500 ; l'aire du triangle ABC est de 3 500 cm$02$1."},
};

// 505 : l'énoncé tient sur la ligne 2, la solution s'écrit par SolutionExo505.
const TquestionAireExo502 questionsExo505[] = {
    {25, "Transformer 23,4 m$02$1 en dm$02$1.", nullptr, 2340, "23,4 m$02$1 = 2340 dm$02$1."},
    {24, "Transformer 4,5 cm$02$1 en m$02$1.", nullptr, 0.00045, "4,5 cm$02$1 = 0,000 45 m$02$1."},
    {25, "Transformer 5,75 km$02$1 en m$02$1.", nullptr, 5750000, "5,75 km$02$1 = 5 750 000 m$02$1."},
    {26, "Transformer 7850 mm$02$1 en m$02$1.", nullptr, 0.00785, "7850 mm$02$1 = 0,007 850 m$02$1."},
    {28, "Transformer 25 000 mm$02$1 en dm$02$1.", nullptr, 2.5, "25 000 mm$02$1 = 2,5 dm$02$1."},
    {25, "Transformer 5400 m$02$1 en km$02$1.", nullptr, 0.0054, "5 400 m$02$1 = 0,0054 km$02$1."},
};

// Le champ, la valeur attendue et la solution préparée d'une question en mots.
void PoserQuestionExo502(TdonneesCommunes& c, const TquestionAireExo502& q) {
  // Shared by the three exercises in words; the frame and the lines differ between them and stay
  // in the statement functions.
  UnChampReponse(c, typeReponseDecimal);
  c.valeursAttendues[1] = q.attendu;
  c.texteSolution = q.solution;
}

void EnonceExo502(TdonneesCommunes& c) {
  DefinirExercice(c, "Aire d'un rectangle sans figure", 5, 1);
  AfficherCalculatrice(c);
  const TquestionAireExo502& q = LigneDeTable(questionsExo502, c.question);
  EncadrerEnonce(c, q.largeur, 3.5);
  EcrireLignesEnonce(c, {{2, q.ligne2}, {3, q.ligne3}});
  PoserQuestionExo502(c, q);
}

void EnonceExo504(TdonneesCommunes& c) {
  DefinirExercice(c, "Aire d'un triangle rectangle sans figure", 3, 1);
  AfficherCalculatrice(c);
  const TquestionAireExo502& q = LigneDeTable(questionsExo504, c.question);
  EncadrerEnonce(c, q.largeur, 4.5);
  EcrireLignesEnonce(c, {{2, "Calculer l'aire en cm$02$1 du triangle ABC"}, {3, "rectangle en A sachant que :"},
                         {4, q.ligne3}});
  PoserQuestionExo502(c, q);
}

void EnonceExo505(TdonneesCommunes& c) {
  // Each step between units of area moves the decimal point two places: from square mm to square m
  // there are three steps, so 7850 becomes 0.00785. No calculator is shown here, unlike in 502 and
  // 504.
  DefinirExercice(c, "Changer d'unité d'aire", 6, 1);
  const TquestionAireExo502& q = LigneDeTable(questionsExo505, c.question);
  EncadrerEnonce(c, q.largeur, 2.5);
  EcrireEnonce(c, q.ligne2, 2);
  PoserQuestionExo502(c, q);
}

void SolutionExo505(TdonneesCommunes& c) {
  EcrireSolution(c, LigneDeTable(questionsExo505, c.question).solution, 2.5);
}

// The first four rows stop after the statement function, which already stores the solution in
// c.texteSolution; 505 adds a function that writes its solution at a chosen line.
const TexerciceChapitre lignes[] = {
    {501, 501, EnonceExo501},
    {502, 502, EnonceExo502},
    {503, 503, EnonceExo503},
    {504, 504, EnonceExo504},
    {505, 505, EnonceExo505, nullptr, SolutionExo505},
};

}  // namespace

const TgroupeExercices exercicesAiresCh12 = lignes;
