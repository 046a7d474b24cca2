// Chapitre 6, « Problèmes » : deux diagrammes circulaires à construire, la
// répartition des mois selon leur nombre de jours (264) et celle des nombres
// de un à vingt selon le nombre de leurs lettres (265).
#include <string>

#include "chapters/ch06/exo5ch06.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/diagrammes.h"

namespace {

// Shared by both problems, each of which has a single question.
constexpr int baremeProbleme = 8;

// ---------------------------------------------------------------- 264

void EnonceExo264(TdonneesCommunes& c) {
  // Twelve months share 360°, or 30° each: 7 months of 31 days give 210°, 4 of 30 days give 120°,
  // and February 30°. The starting values are three equal sectors that also add up to 360°, and
  // the expected ones follow the order of the labels.
  PoserDiagrammeAConstruire(c, "Problème - Les mois de l'année", 1, baremeProbleme, 0, 41, 4.5,
                            {3, "120\\120\\120", "mois de 31 jours\\mois de 30 jours\\mois de moins de 30 jours",
                             diagrammeCirculaire, "210\\120\\30"});
  EcrireLignesEnonce(c, {{2, "Illustrer sur le diagramme ci$-contre la répartition"},
                         {3, "des douze mois de l'année selon le nombre de jours"},
                         {4, "qu'ils comportent."}});
}

void SolutionExo264(TdonneesCommunes& c) {
  EcrireLignesSolution(c, {{3, "A chaque mois de l'année, correspond sur le diagramme un angle de 30° ( $F360; 12; )."},
                           {4, "Il faut 210° pour les 7 mois de 31 jours."},
                           {5, "Il faut 120° pour les 4 mois de 30 jours."},
                           {6, "Il reste 30° pour le mois de février (record de chaleur !)."}});
}

// ---------------------------------------------------------------- 265

// Le tableau des nombres de lettres, à compléter dans l'énoncé.
void AjouterTableauLettres(Tzone* zone, double colonne, double ligne, const std::string& effectifs,
                           const std::string& angles) {
  // The eight widths match the eight cells of each row: a heading, six letter counts and a total.
  // effectifs and angles must therefore each hold exactly six cells, that is five separators; one
  // more or one fewer would shift all the cells after it.
  AjouterTableau(zone, "t1", 3, colonne, ligne, 8, "15;3;3;3;3;3;3;5", "1.3;1.3;1.3", clNoir, false);
  RemplirTableau(zone, "t1",
                 "  Nombre de lettres\\2\\3\\4\\5\\6\\8\\ Total\\  Effectif\\" + effectifs +
                     "\\20\\Angle en degrés\\" + angles + "\\360");
}

void EnonceExo265(TdonneesCommunes& c) {
  // Twenty numbers share 360°, or 18° each. The six groups hold 1, 2, 6, 4, 3 and 4 numbers, hence
  // 18, 36, 108, 72, 54 and 72 degrees. The pupil starts from six equal sectors of 60°.
  PoserDiagrammeAConstruire(c, "Problème - Nombres et lettres", 1, baremeProbleme, 0, 51.5, 10.5,
                            {6, "60\\60\\60\\60\\60\\60",
                             "2 lettres\\3 lettres\\4 lettres\\5 lettres\\6 lettres\\8 lettres",
                             diagrammeCirculaire, "18\\36\\108\\72\\54\\72"});
  EcrireLignesEnonce(c, {{2, "Les nombres de 1 à 20, quand ils sont écrits en toutes lettres,"},
                         {3, "sont tous composés de 2, 3, 4, 5, 6 ou 8 lettres. "},
                         {4, "Exemple : dix$-sept est composé de 8 lettres (avec le trait d'union)."},
                         {5, "Reproduire et compléter le tableau ci$-dessous."},
                         {6, "Puis réaliser le diagramme ci$-contre."}});
  // Six cells holding one space each: the pupil sees the rows to complete, with only the totals 20
  // and 360 filled in.
  AjouterTableauLettres(c.zoneTexteEnonce, 2, 8.5, " \\ \\ \\ \\ \\ ", " \\ \\ \\ \\ \\ ");
}

void SolutionExo265(TdonneesCommunes& c) {
  Tzone* z = c.zoneTexteSolution;
  // Same helper as the statement, so the layout is identical. The angles repeat the expected
  // values of EnonceExo265 and must be changed with them.
  AjouterTableauLettres(z, 49, 3.5, "1\\2\\6\\4\\3\\4", "18\\36\\108\\72\\54\\72");
  // À droite du tableau, que ses nombres élargissent (« 108 » ne tient pas
  // dans ses trois colonnes) : colonne 91 (88,2 à l'origine).
  AjouterTexte(z, "$f$* 18", clNoir, 91, 4.5);
  AjouterTexte(z, "$F360; 20; = 18", clNoir, 91, 2);
  // The words listed on each line must match the counts in the table: 1 + 2 + 6 + 4 + 3 + 4 = 20.
  EcrireLignesSolution(c, {{2, "2 lettres : un"},
                           {3, "3 lettres : six, dix"},
                           {4, "4 lettres : deux, cinq, sept, huit, neuf, onze"},
                           {5, "5 lettres : trois, douze, seize, vingt"},
                           {6, "6 lettres : quatre, treize, quinze"},
                           {7, "8 lettres : quatorze, dix$-sept, dix$-huit, dix$-neuf"}});
}

// The unnamed namespace lets this table bear the same name as the one in lecture.cpp without a
// clash.
const TexerciceChapitre lignes[] = {
    {264, 264, EnonceExo264, nullptr, SolutionExo264},
    {265, 265, EnonceExo265, nullptr, SolutionExo265},
};

}  // namespace

const TgroupeExercices exercicesProblemesCh06 = lignes;
