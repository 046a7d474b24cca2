// Chapitre 6, « Représentation de données » : les diagrammes que l'élève
// construit à la souris (254, 256, 257, 259 à 262). D'un tableau, d'une liste,
// de fréquences ou d'un regroupement en classes, il tire les points bleus d'un
// diagramme à barres, circulaire ou d'un histogramme ; aucun champ : la
// vérification par défaut juge le diagramme contre les valeurs attendues.
#include <initializer_list>
#include <string>

#include "chapters/ch06/exo5ch06.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/diagrammes.h"

namespace {

// Poses the exercises where the pupil shapes a bar chart, a pie chart or a histogram with the
// mouse. Each statement hands PoserDiagrammeAConstruire a description holding the starting values,
// the labels, the chart type and the expected values, then adds the texts and tables the pupil
// works from. Bars and histograms are expected as counts and start at 0; pies are expected as
// angles in degrees and start as equal sectors that already make 360. The expected values are
// literals, so they must be recounted whenever a list or a table changes.
constexpr int coursRepresentation = 1059;
constexpr int coursHistogramme = 1063;

// Le tableau « t1 » de trois lignes de 1,3 d'un énoncé ou d'une solution.
void TableauTroisLignes(Tzone* zone, double colonne, double ligne, int nbColonnes, const char* largeurs,
                        const char* cellules) {
  // The number of columns, the list of widths and the cells must agree: with 7 columns, seven
  // widths and 3 × 7 = 21 cells. The name t1 can serve in both the statement and the solution of
  // one exercise, since they are separate zones.
  AjouterTableau(zone, "t1", 3, colonne, ligne, nbColonnes, largeurs, "1.3;1.3;1.3", clNoir, false);
  RemplirTableau(zone, "t1", cellules);
}

// ---------------------------------------------------------------- 254

const TdiagrammeAConstruire diagrammesExo254[] = {
    {6, "0\\0\\0\\0\\0\\0", "< 30 min\\30 à 45 min\\45 min à 1 h\\1 h à 1 h 30\\1 h 30 à 2 h\\> 2 h", diagrammeBarres,
     "16\\14\\20\\19\\12\\5"},
    {6, "0\\0\\0\\0\\0\\0", " 0\\ 1\\ 2\\ 3\\ 4\\ > 4", diagrammeBarres, "7\\10\\5\\3\\1\\2"},
    {5, "0\\0\\0\\0\\0", " 0\\ 1\\ 2\\ 3\\ 4", diagrammeBarres, "10\\9\\4\\3\\2"},
};

void EnonceExo254(TdonneesCommunes& c) {
  // The rank starts at 0 and indexes diagrammesExo254 directly, so the 3 must remain the number of
  // its rows.
  const int rang = RangQuestion(c, 3);
  PoserDiagrammeAConstruire(c, "Réaliser un diagramme à barres", 3, rang == 0 ? 2 : 4, coursRepresentation, rang == 0 ? 50 : 47, rang == 0 ? 10 : 7,
                 diagrammesExo254[rang]);
  switch (rang) {
    case 0:
      EcrireLignesEnonce(c, {{2, "Le tableau ci$-dessous donne le résultat d'une enquête sur le"},
                       {3, "temps de transport entre le domicile et le lieu de travail."},
                       {9.5, "Réaliser le diagramme correspondant."}});
      // The six durations are split into two pairs of rows, durations above counts, with three
      // durations a pair; hence 4 rows of 4 columns and headings repeated in the cells.
      AjouterTableauRegulier(c.zoneTexteEnonce, "t1", 4, 2, 4.5, 4, 12, 1.5);
      RemplirTableau(c.zoneTexteEnonce, "t1",
                     "Durée\\< 30 min\\30 à 45 min\\45 min à 1 h\\  Effectif\\16\\14\\20\\"
                     "Durée\\1 h à 1 h 30\\1 h 30 à 2 h\\> 2 h\\  Effectif\\19\\12\\5");
      break;
    case 1:
      EcrireLignesEnonce(c, {{2, "Une enquête a porté sur le nombre de frères ou soeurs des"},
                       {3, "élèves d'une classe. Voici la liste des réponses :"},
                       {4.25, "0 - 1 - 2 - 0 - 1 - 1 - 3 - 2 - 0 - 1 - 4 - 2 - 1 - 5"},
                       {5.25, "1 - 1 - 0 - 6 - 2 - 0 - 1 - 3 - 1 - 0 - 0 - 3 - 2 - 1"},
                       {6.5, "Réaliser le diagramme correspondant."}});
      break;
    default:
      EcrireLignesEnonce(c, {{2, "Une enquête a porté sur le nombre d'adresses internet"},
                       {3, "des élèves d'une classe. Voici la liste des réponses :"},
                       {4.25, "0 - 1 - 2 - 0 - 0 - 1 - 3 - 2 - 0 - 1 - 4 - 2 - 1 - 4"},
                       {5.25, "1 - 1 - 0 - 0 - 2 - 0 - 1 - 0 - 1 - 0 - 0 - 3 - 3 - 1"},
                       {6.5, "Réaliser le diagramme correspondant."}});
  }
}

void SolutionExo254(TdonneesCommunes& c) {
  // Only rank 0 starts from a table; the two others start from a list, hence the two wordings.
  EcrireSolution(c,
                 RangQuestion(c, 3) == 0 ? "Ce diagramme correspond bien aux informations du tableau."
                                         : "Ce diagramme correspond bien à la liste des données.",
                 3);
}

// ---------------------------------------------------------------- 256

const TdiagrammeAConstruire diagrammesExo256[] = {
    {5, "72\\72\\72\\72\\72", "A\\B\\C\\D\\E", diagrammeCirculaire, "48\\72\\90\\84\\66"},
    {4, "90\\90\\90\\90", "Allemand\\Anglais\\Espagnol\\Italien", diagrammeCirculaire, "64\\103\\90\\103"},
};

void EnonceExo256(TdonneesCommunes& c) {
  const int rang = RangQuestion(c, 2);
  PoserDiagrammeAConstruire(c, "Réaliser un diagramme circulaire", 2, 8, coursRepresentation, rang == 0 ? 38 : 45, rang == 0 ? 7.5 : 8.5,
                 diagrammesExo256[rang]);
  AfficherCalculatrice(c);
  if (rang == 0) {
    // Le total reste à calculer : sa cellule est vide.
    AjouterTableau(c.zoneTexteEnonce, "t1", 2, 2, 2, 7, "9;3;3;3;3;3;7", "1.5;1.5", clNoir, false);
    // The last cell holds a space, so the row keeps its seven cells while the total stays for the
    // pupil to find.
    RemplirTableau(c.zoneTexteEnonce, "t1", "Réponse\\A\\B\\C\\D\\E\\Total\\  Effectif\\8\\12\\15\\14\\11\\ ");
    EcrireLignesEnonce(c, {{5, "Réaliser le diagramme circulaire correspondant"},
                     {6, "à ce tableau, après avoir calculé l'effectif"},
                     {7, "total et les angles nécessaires."}});
  } else {
    // The letters are not in the order of the chart's labels: the counts are D 5, A 8, E 7 and I
    // 8, and the expected angles follow the labels, Allemand first.
    EcrireLignesEnonce(c, {{2, "On a demandé à 28 élèves leur langue préférée parmi :"},
                     {3, "Allemand (D), Anglais (A), Espagnol (E) et Italien (I)"},
                     {4, "Voici la liste des réponses :"},
                     {5, "E,   A,   I,   A,   D,   I,   E,   D,   A,   A,   D,   I,   E,   E"},
                     {6, "A,   I,   D,   E,   E,   I,   D,   I,   I,   A,   A,   E,   I,   A"},
                     {7, "Réaliser le diagramme circulaire, après avoir dressé"},
                     {8, "un tableau comportant les effectifs et les angles."}});
  }
}

void SolutionExo256(TdonneesCommunes& c) {
  if (RangQuestion(c, 2) == 0) {
    // The multiplier sits 0.6 to the right of the table: 14 + 7 × 8.8 = 75.6, then 76.2. The other
    // question follows the same rule with 14 + 6 × 10 = 74, then 74.6.
    TableauSolutionCh06(c, 14, 4, 7, 8.8,
                    "Réponse\\A\\B\\C\\D\\E\\Total\\  Effectif\\8\\12\\15\\14\\11\\60\\"
                    "Angle\\48°\\72°\\90°\\84°\\66°\\360°",
                    "$f $* 6    ( $F360; 60; )", 76.2, 5);
    return;
  }
  TableauSolutionCh06(c, 14, 4, 6, 10,
                  "Langue\\Allemand\\Anglais\\Espagnol\\Italien\\Total\\  Effectif\\5\\8\\7\\8\\28\\"
                  "Angle\\64°\\103°\\90°\\103°\\360°",
                  "$f $* $F360; 28;", 74.6, 5);
  EcrireSolution(c, "Les angles sont arrondis au degré.", 7);
}

// ---------------------------------------------------------------- 257

void EnonceExo257(TdonneesCommunes& c) {
  // The chart takes counts though the table gives percentages of 40 tourists: 15 % of 40 is 6, 10
  // % is 4, 20 % is 8 and 45 % is 18. Labels and expected values follow the order of the table's
  // columns, where the names are shortened to fit.
  PoserDiagrammeAConstruire(
      c, "Des fréquences à un diagramme à barres", 1, 8, coursRepresentation, 48, 8.5,
      {5, "0\\0\\0\\0\\0", "Anglais\\Allemand\\Japonais\\Espagnol\\Autres", diagrammeBarres, "6\\4\\8\\4\\18"});
  EcrireEnonce(c, "On a demandé leur nationalité à 40 touristes :", 2);
  // The cells begin with a separator, which leaves the top left corner empty. The five spaces in
  // the last row keep the cells to be filled in, so that 40 falls under Total.
  TableauTroisLignes(c.zoneTexteEnonce, 2, 3.5, 7, "9;6;6;6;6;6;6",
                     "\\Angl\\Alld\\Jap\\Esp\\Autre\\Total\\Fréquence\\15 %\\10 %\\20 %\\10 %\\45 %\\100 %\\"
                     "  Effectif\\ \\ \\ \\ \\ \\40");
  EcrireLignesEnonce(c, {{7, "Calculer les effectifs dans chaque catégorie, puis réaliser le"}, {8, "diagramme."}});
}

void SolutionExo257(TdonneesCommunes& c) {
  TableauTroisLignes(c.zoneTexteSolution, 14, 3.5, 7, "9;6;6;6;6;6;6",
                     "\\Angl\\Alld\\Jap\\Esp\\Autre\\Total\\Fréquence\\15 %\\10 %\\20 %\\10 %\\45 %\\100 %\\"
                     "  Effectif\\6\\4\\8\\4\\18\\40");
  // The factor is 40 / 100 = 0.4, written at column 60 because the table ends at 14 + 9 + 6 × 6 =
  // 59.
  AjouterTexte(c.zoneTexteSolution, "$f$* 0,4   ( $F 40;100; )", clNoir, 60, 4.7);
}

// ---------------------------------------------------------------- 259

void EnonceExo259(TdonneesCommunes& c) {
  // Each percentage is multiplied by 3.6 and rounded to the degree: 32 gives 115.2, so 115; 23
  // gives 82.8, so 83; 40 and 5 give exactly 144 and 18. The four rounded angles still make 360.
  PoserDiagrammeAConstruire(c, "Des fréquences à un diagramme circulaire", 1, 8, coursRepresentation, 48, 9.5,
                 {4, "90\\90\\90\\90", "Bus\\Métro\\Auto\\Vélo", diagrammeCirculaire, "115\\144\\83\\18"});
  AfficherCalculatrice(c);
  EcrireLignesEnonce(c, {{2, "Ce tableau donne les fréquences en pourcentage d'utilisation"},
                   {3, "de différents moyens de transport dans une famille."},
                   {4, "Reproduire et compléter le tableau (angles arrondis à l'unité),"},
                   {5, "puis réaliser le diagramme."}});
  TableauTroisLignes(
      c.zoneTexteEnonce, 5, 7.5, 6, "9;6;6;6;6;6",
      "\\Bus\\Métro\\Auto\\Vélo\\ Total\\Fréquence\\32 %\\40 %\\23 %\\5 %\\100 %\\Angles\\ \\ \\ \\ \\360");
}

void SolutionExo259(TdonneesCommunes& c) {
  EcrireSolution(c, "Les angles sont proportionnels aux fréquences.", 2);
  TableauTroisLignes(c.zoneTexteSolution, 14, 4, 6, "9;6;6;6;6;6",
                     "\\Bus\\Métro\\Auto\\Vélo\\ Total\\Fréquence\\32 %\\40 %\\23 %\\5 %\\100 %\\"
                     "Angles\\115 °\\144 °\\83 °\\18 °\\360");
  // Placed just after the table, which ends at 14 + 9 + 5 × 6 = 53.
  AjouterTexte(c.zoneTexteSolution, "$f $* 3,6  ( $F360;100; )", clNoir, 54, 5);
}

// ---------------------------------------------------------------- 260 et 261

void EnonceExo260(TdonneesCommunes& c) {
  // The four classes hold 5 + 11 + 9 + 5 = 30 weights. The weights are whole numbers, so 34 and 35
  // fall in neighbouring classes without a gap, and 40 is the first value of the last class. The
  // class names are given only in the chart's legend, to which the statement refers.
  PoserDiagrammeAConstruire(c, "Regrouper en classes et réaliser un diagramme à barres", 1, 6, coursRepresentation, 46, 7.5,
                 {4, "0\\0\\0\\0", "<30\\30 à 34\\35 à 39\\> 39", diagrammeBarres, "5\\11\\9\\5"});
  EcrireLignesEnonce(c, {{2, "On a relevé les poids en kg d'un groupe de 30 élèves :"},
                   {3, "33 - 28 - 29 - 32 - 35 - 38 - 27 - 29 - 31 - 37"},
                   {4, "42 - 33 - 48 - 40 - 32 - 35 - 37 - 34 - 33 - 36"},
                   {5, "35 - 34 - 32 - 45 - 28 - 48 - 37 - 31 - 33 - 36"},
                   {6, "Effectuer un regroupement selon les classes indiquées"},
                   {7, "dans la légende du diagramme, puis réaliser le diagramme."}});
}

void SolutionExo260(TdonneesCommunes& c) {
  EcrireSolution(c, "Le diagramme correspond bien à la liste des données.", 3);
}

void EnonceExo261(TdonneesCommunes& c) {
  // The 90 marks give 360 / 90 = 4 degrees each. The marks below 8 number 1 + 1 + 2 + 3 + 5 + 5 =
  // 17, hence 68; 8 and 9 number 9 + 10 = 19, hence 76. Any change to the table below must be
  // carried into these angles and into the solution.
  PoserDiagrammeAConstruire(c, "Regrouper en classes et réaliser un diagramme circulaire", 1, 8, coursRepresentation, 40, 9.5,
                 {6, "60\\60\\60\\60\\60\\60", "moins de 8\\8 - 9\\10 - 11\\12 - 13\\14 - 15\\16 et plus",
                  diagrammeCirculaire, "68\\76\\80\\56\\36\\44"});
  // Eighteen marks, from 2 to 19, are split into two pairs of rows of nine, plus a heading column:
  // ten widths and four heights.
  AjouterTableau(c.zoneTexteEnonce, "t1", 4, 2, 2, 10, "8;3.2;3.2;3.2;3.2;3.2;3.2;3.2;3.2;3.2", "1.3;1.3;1.3;1.3",
                 clNoir, false);
  RemplirTableau(c.zoneTexteEnonce, "t1",
                 "Note\\2\\3\\4\\5\\6\\7\\8\\9\\10\\  Effectif\\1\\1\\2\\3\\5\\5\\9\\10\\11\\"
                 "Note\\11\\12\\13\\14\\15\\16\\17\\18\\19\\  Effectif\\9\\8\\6\\5\\4\\5\\5\\0\\1");
  EcrireLignesEnonce(c, {{7, "A partir de ce tableau de 90 notes, effectuer un"},
                   {8, "regroupement selon les classes indiquées dans la"},
                   {9, "légende du diagramme, puis réaliser le diagramme."}});
}

void SolutionExo261(TdonneesCommunes& c) {
  // « moins de 8 » déborde d'une colonne de 9 dans nos polices : la sienne a 10.
  AjouterTableau(c.zoneTexteSolution, "t2", 3, 17.5, 3.8, 8, "9;10;9;9;9;9;9;9", "1.3;1.3;1.3", clNoir, false);
  RemplirTableau(c.zoneTexteSolution, "t2",
                 "Note\\ moins de 8\\8 - 9\\10 - 11\\12 - 13\\14 - 15\\  16 et plus\\Total\\"
                 "  Effectif\\17\\19\\20\\14\\9\\11\\90\\Angle\\68°\\76°\\80°\\56°\\36°\\44°\\360°");
  // The table ends at 17.5 + 9 + 10 + 6 × 9 = 90.5, so the factor goes at column 91; widening a
  // column means moving it.
  AjouterTexte(c.zoneTexteSolution, "$f* 4", clNoir, 91, 4.7);
}

// ---------------------------------------------------------------- 262

void EnonceExo262(TdonneesCommunes& c) {
  // For a histogram the labels are not one name per bar: the text holds two titles, then 0 and 5,
  // in keeping with the table's classes, which go by 5 minutes up to 30. The six expected values
  // are the counts in the order of the durations.
  PoserDiagrammeAConstruire(c, "Réaliser un histogramme à amplitudes égales", 1, 2, coursHistogramme, 50, 10,
                            {6, "0\\0\\0\\0\\0\\0", "Effectif\\Temps de transport en minutes\\0\\5",
                             diagrammeHistogramme, "10\\12\\20\\19\\8\\6"});
  EcrireLignesEnonce(c, {{2, "Le tableau ci$-dessous donne le résultat d'une enquête sur le"},
                   {3, "temps de transport entre le domicile et le collège."},
                   {9.5, "Réaliser l'histogramme correspondant."}});
  AjouterTableauRegulier(c.zoneTexteEnonce, "t1", 4, 2, 4.5, 4, 12, 1.5);
  RemplirTableau(c.zoneTexteEnonce, "t1",
                 "Durée\\< 5 min\\5 à 10 min\\10 à 15 min\\  Effectif\\10\\12\\20\\"
                 "Durée\\15 à 20 min\\20 à 25 min\\25 à 30 min\\  Effectif\\19\\8\\6");
  // The solution is a single sentence set along with the statement, which is why the row for 262
  // in lignes names no solution function.
  c.texteSolution = "L'histogramme réalisé correspond bien au tableau.";
}

const TexerciceChapitre lignes[] = {
    {254, 254, EnonceExo254, nullptr, SolutionExo254},
    {256, 256, EnonceExo256, nullptr, SolutionExo256},
    {257, 257, EnonceExo257, nullptr, SolutionExo257},
    {259, 259, EnonceExo259, nullptr, SolutionExo259},
    {260, 260, EnonceExo260, nullptr, SolutionExo260},
    {261, 261, EnonceExo261, nullptr, SolutionExo261},
    {262, 262, EnonceExo262},
};

}  // namespace

// Refers to the rows above, which are in the anonymous namespace; the other chapter files can thus
// have their own lignes without a clash.
const TgroupeExercices exercicesDiagrammesCh06 = lignes;
