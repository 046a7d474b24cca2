// Chapitre 6, « Représentation de données », les calculs : des hauteurs de
// barres (253), les angles d'un diagramme circulaire tiré d'un diagramme en
// barres (255), des fréquences lues sur les angles d'un diagramme circulaire
// (258). Les diagrammes montrés sont verrouillés : on répond dans les champs.
#include "chapters/ch06/exo5ch06.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/diagrammes.h"

namespace {

// Poses three calculation exercises on statistical charts and writes their worked solutions. For
// each number in the lignes table, one function fills the shared TdonneesCommunes with a title,
// answer fields, expected values, texts and a table or chart, and a second one writes the solution
// from literal text. No value is computed at run time: the data, the expected answers and the
// solution texts are separate literals that have to agree, so a changed count must be carried
// through each of them by hand.
constexpr int coursRepresentation = 1059;

// ---------------------------------------------------------------- 253

void EnonceExo253(TdonneesCommunes& c) {
  DefinirExercice(c, "Diagrammes à barres : calculer des hauteurs", 2, 1, coursRepresentation);
  Tzone* z = c.zoneTexteEnonce;
  if (c.question >= 2) {
    DefinirChamps(c, 1, typeReponseDecimal);
    // Fields are numbered from 1, so the single answer goes in slot 1.
    c.valeursAttendues[1] = 35;
    EncadrerEnonce(c, 65.5, 7.6);
    EcrireLignesEnonce(c, {{2, "On veut représenter le tableau ci$-dessous par un diagramme à barres."},
                           {3, "La barre la plus haute doit avoir une hauteur de 50 mm."},
                           {4, "Quelle sera la hauteur en mm de la colonne correspondant à la réponse B ?"}});
    // The table is added first because RemplirTableau finds it by its name. Cells are given row by
    // row, so 2 rows of 7 columns need 14 texts.
    AjouterTableauRegulier(z, "t1", 2, 2, 6, 7, 9, 1.5);
    RemplirTableau(z, "t1", "Réponse\\A\\B\\C\\D\\E\\F\\  Effectif\\8\\14\\20\\19\\12\\5");
    return;
  }
  TroisChamps(c, typeReponseDecimal, 5, 6.6, 3);
  EncadrerEnonce(c, 48, 8.6);
  EcrireLignesEnonce(c, {{2, "On veut représenter le tableau ci$-dessous par un diagramme"},
                         {3, "à barres avec une unité de 1 cm pour un effectif de 5."},
                         {4, "Quelles seront les hauteurs en cm des barres représentant"},
                         {5, "les catégories a, b et c ?"}});
  AjouterTableauRegulier(z, "t1", 2, 2, 7, 5, 9, 1.5);
  RemplirTableau(z, "t1", "Réponse\\a\\b\\c\\d\\  Effectif\\25\\33\\15\\12");
}

void SolutionExo253(TdonneesCommunes& c) {
  // This test must stay the same as in EnonceExo253, or the solution would explain the other
  // question.
  if (c.question >= 2) {
    EcrireLignesSolution(c, {{2, "L'effectif le plus grand est 20."},
                             {3, "50 mm doivent donc représenter un effectif de 20."},
                             {4, "On passe donc des effectifs aux hauteurs en multipliant par 2,5 (50 : 20)."},
                             {5, "La hauteur de la barre pour la réponse B sera donc 35 mm (14 $* 2,5)."}});
    return;
  }
  EcrireLignesSolution(c, {{2, "Les hauteurs doivent être proportionnelles aux effectifs."},
                           {3, "On obtient donc les hauteurs en divisant les effectifs par 5 (de 5 à 1)."},
                           {4, "D'où les trois hauteurs : 5 cm ; 6,6 cm ; 3 cm."}});
}

// ---------------------------------------------------------------- 255 et 258

// La solution : la proportionnalité dite à la ligne 2, le tableau de trois
// lignes et huit colonnes, à sa droite le multiplicateur qui mène de la
// deuxième ligne à la troisième, et le calcul à la ligne 7,5.
void SolutionProportionnelle(TdonneesCommunes& c, const char* proportionnalite, const char* cellules,
                             const char* multiplicateur, const char* calcul) {
  EcrireSolution(c, proportionnalite, 2);
  // Eight columns of 8.8 starting at column 14 end at 14 + 8 × 8.8 = 84.4, so the multiplier at
  // column 85 stands just right of the table. Changing the width or the number of columns means
  // moving it too.
  TableauSolutionCh06(c, 14, 4, 8, 8.8, cellules, multiplicateur, 85, 5);
  EcrireSolution(c, calcul, 7.5);
}

void EnonceExo255(TdonneesCommunes& c) {
  DefinirExercice(c, "Calculer des angles pour un diagramme circulaire", 1, 6, coursRepresentation);
  TroisChamps(c, typeReponseEntier, 80, 4.5, 54);
  // TroisChamps takes one type for the three fields, so fields 2 and 3 get their own type after
  // it. Field 2 needs one that accepts a non-integer, since its answer is 4.5.
  c.typesReponses[2] = typeReponseNombreLibre;
  c.typesReponses[3] = typeReponseNombre;
  PlacerFigureEnonce(c);
  EncadrerEnonce(c, 42, 7.5);
  EcrireLignesEnonce(c, {{2, "On veut remplacer le diagramme à barres ci$-contre"},
                         {3, "par un diagramme circulaire."},
                         {4, "a. Calculer l'effectif total."},
                         {5, "b. Par combien faudra$-t$-il multiplier les effectifs"},
                         {6, "    pour obtenir les angles ?"},
                         {7, "c. Calculer l'angle pour le secteur correspondant à A."}});
  // The bars add up to 12 + 8 + 14 + 16 + 15 + 15 = 80, the first answer; 360 / 80 = 4.5 is the
  // second and 12 × 4.5 = 54 the third.
  AjouterDiagramme(c.zoneFigureEnonce, 6, "12\\8\\14\\16\\15\\15", "A\\B\\C\\D\\E\\F", diagrammeBarres, true);
}

void SolutionExo255(TdonneesCommunes& c) {
  // Chaque angle est l'effectif multiplié par 4,5 ; ils font 360° en tout.
  SolutionProportionnelle(
      c, "Les angles sont proportionnels aux effectifs.",
      "Réponse\\A\\B\\C\\D\\E\\F\\Total\\  Effectif\\12\\8\\14\\16\\15\\15\\80\\"
      "Angle\\54°\\36°\\63°\\72°\\67,5°\\67,5°\\360°",
      "$f $* $F360; 80;",
      "Réponse a : 80        Réponse b : 4,5 ( $F360; 80; )        Réponse c : 54°  (12 $* 4,5)");
}

void EnonceExo258(TdonneesCommunes& c) {
  DefinirExercice(c, "D'un diagramme circulaire aux fréquences", 1, 6, coursRepresentation);
  // A frequency is the angle × 100 / 360: 36° gives 10, 54° gives 15 and 126° gives 35.
  TroisChamps(c, typeReponseEntier, 10, 15, 35);
  PlacerFigureEnonce(c);
  AjouterTexte(c.zoneTexteEnonce, "Les angles sont indiqués sur la légende.", clNoir, 15, 7.5);
  EncadrerEnonce(c, 43, 6.5);
  EcrireLignesEnonce(c, {{2, "On a demandé à des personnes combien de véhicules"},
                         {3, "elles avaient acheté durant les dix dernières années."},
                         {4, "Calculer la fréquence en pourcentage des personnes"},
                         {5, "qui ont acheté :"},
                         {6, "a. 0 véhicule  b. 1 véhicule  c. 2 véhicules"}});
  AjouterDiagramme(c.zoneFigureEnonce, 6, "36\\54\\126\\72\\54\\18", "zéro\\un\\deux\\trois\\quatre\\cinq",
                   diagrammeCirculaire, true);
}

void SolutionExo258(TdonneesCommunes& c) {
  // The cells are two adjacent literals joined by the compiler; the separator that ends the first
  // keeps 360° and Fréquence in two distinct cells.
  SolutionProportionnelle(
      c, "Les fréquences sont proportionnelles aux angles.",
      "Réponse\\0\\1\\2\\3\\4\\5\\Total\\Angle\\36°\\54°\\126°\\72°\\54°\\18°\\360°\\"
      "Fréquence\\10 %\\15 %\\35 %\\20 %\\15 %\\5 %\\100 %",
      "$f $* $F100;360;", "Exemple de calcul : 126 $* $F100;360; = $F12600;  360; = 35");
}

const TexerciceChapitre lignes[] = {
    {253, 253, EnonceExo253, nullptr, SolutionExo253},
    {255, 255, EnonceExo255, nullptr, SolutionExo255},
    {258, 258, EnonceExo258, nullptr, SolutionExo258},
};

}  // namespace

// A const at namespace scope is local to its file unless an extern declaration comes before it, so
// the other files can reach this group only if the included header declares it.
const TgroupeExercices exercicesCalculsCh06 = lignes;
