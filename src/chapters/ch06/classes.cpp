// Chapitre 6, « Regroupement en classes » : les tailles de 24 élèves à
// regrouper (250, et la seconde question de 251), un tableau de notes à
// simplifier (première question de 251). Trois effectifs a, b, c à trouver.
#include <string>

#include "chapters/ch06/exo5ch06.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"

namespace {

// Poses two exercises where raw data are grouped into classes and three class sizes a, b and c are
// to be found. Exercise 250 and the second question of 251 use the same heights, so they share the
// list, the table and the whole solution; only the first question of 251 has its own data. The
// expected values, the cells and the solution texts are separate literals to be kept in step.
constexpr int coursClasses = 1058;

// Les tailles relevées et le tableau de leurs trois classes.
void EcrireTailles(TdonneesCommunes& c) {
  EcrireLignesEnonce(c, {{2, "On a relevé les tailles d'un groupe de 24 élèves :"},
                         {3, "1,48 - 1,39 - 1,52 - 1,55 - 1,52 - 1,61 - 1,38 - 1,71 - 1,62 - 1,66 - 1,59 - 1,63"},
                         {4, "1,70 - 1,65 - 1,49 - 1,52 - 1,41 - 1,53 - 1,69 - 1,46 - 1,51 - 1,45 - 1,44 - 1,68"}});
}

void AjouterTableauTailles(Tzone* zone, double colonne, double ligne, const char* effectifs) {
  AjouterTableauRegulier(zone, "t2", 2, colonne, ligne, 5, 9.5, 1.3);
  // The caller gives the last four cells of the second row, total included: a\b\c\24 in a
  // statement, 8\7\9\24 in the solution. With fewer, the 2 rows of 5 columns would not be filled.
  RemplirTableau(zone, "t2", std::string("Taille\\< 1,50\\ 1,50 à 1,60\\>1,60\\Total\\  Effectif\\") + effectifs);
}

// Les tailles : 8 sous 1,50, 7 de 1,50 à 1,60, 9 au-dessus.
void SolutionExo250(TdonneesCommunes& c) {
  EcrireLignesSolution(c, {{2.5, "a = 8"}, {3.5, "b = 7"}, {4.5, "c = 9"}});
  AjouterTableauTailles(c.zoneTexteSolution, 25, 3.5, "8\\7\\9\\24");
}

// ---------------------------------------------------------------- 250

void EnonceExo250(TdonneesCommunes& c) {
  DefinirExercice(c, "Regroupements en classes à partir de données à compter", 1, 3, coursClasses);
  TroisChamps(c, typeReponseEntier, 8, 7, 9);
  EncadrerEnonce(c, 68, 8.2);
  EcrireTailles(c);
  EcrireLignesEnonce(c, {{5.3, "On les regroupe"}, {6.3, "   en classes :"}});
  AjouterTableauTailles(c.zoneTexteEnonce, 17, 6, "a\\b\\c\\24");
  EcrireEnonce(c, "Déterminer a, b et c.", 7.7);
}

// ---------------------------------------------------------------- 251

void EnonceExo251(TdonneesCommunes& c) {
  DefinirExercice(c, "Regroupements en classes à partir d'un tableau d'effectifs", 2, 3, coursClasses);
  if (c.question >= 2) {
    TroisChamps(c, typeReponseEntier, 8, 7, 9);
    EncadrerEnonce(c, 64, 8.2);
    EcrireTailles(c);
    EcrireEnonce(c, "On les regroupe :", 5.7);
    AjouterTableauTailles(c.zoneTexteEnonce, 16, 5.7, "a\\b\\c\\24");
    EcrireEnonce(c, "Déterminer a, b et c.", 7.7);
    return;
  }
  // The counts before 8 give 1 + 1 + 2 + 3 = 7, then 4 + 6 + 7 = 17 and 5 + 8 + 4 = 17; with the 9
  // already shown they make 50.
  TroisChamps(c, typeReponseEntier, 7, 17, 17);
  EncadrerEnonce(c, 57.6, 8.7);
  Tzone* z = c.zoneTexteEnonce;
  // Sixteen widths for sixteen columns: the heading, the fourteen marks from 4 to 17, then the
  // total.
  AjouterTableau(z, "t1", 2, 2, 2, 16, "8;3;3;3;3;3;3;3;3;3;3;3;3;3;3;5", "1.3;1.3", clNoir, false);
  RemplirTableau(z, "t1",
                 "Note\\4\\5\\6\\7\\8\\9\\10\\11\\12\\13\\14\\15\\16\\17\\ Total\\"
                 "  Effectif\\1\\1\\2\\3\\4\\6\\7\\5\\8\\4\\3\\3\\1\\2\\50");
  EcrireEnonce(c, "On veut simplifier ce tableau de notes par des regroupements en classes :", 4.5);
  // Named t2 because t1 is already in the same zone.
  AjouterTableauRegulier(z, "t2", 2, 2, 6.4, 6, 8, 1.3);
  RemplirTableau(z, "t2", "Note\\< 8\\8 à 10\\11 à 13\\> 13\\Total\\  Effectif\\a\\b\\c\\9\\50");
  EcrireEnonce(c, "Calculer a, b et c.", 8.3);
}

void SolutionExo251(TdonneesCommunes& c) {
  // Question 2 has the data and answers of exercise 250, so its solution is reused as it stands.
  if (c.question >= 2) return SolutionExo250(c);
  // « 8 à 10 » prend les notes 8, 9 et 10 ; « 11 à 13 » les notes 11, 12 et 13.
  EcrireLignesSolution(c, {{2.5, "a = 7  (1 + 1 + 2 + 3)"}, {3.7, "b = 17  (4 + 6 + 7)"}, {4.9, "c = 17  (5 + 8 + 4)"}});
  AjouterTableauRegulier(c.zoneTexteSolution, "t2", 2, 34, 3.8, 6, 8, 1.3);
  RemplirTableau(c.zoneTexteSolution, "t2", "Note\\< 8\\8 à 10\\11 à 13\\> 13\\Total\\  Effectif\\7\\17\\17\\9\\50");
}

const TexerciceChapitre lignes[] = {
    {250, 250, EnonceExo250, nullptr, SolutionExo250},
    {251, 251, EnonceExo251, nullptr, SolutionExo251},
};

}  // namespace

const TgroupeExercices exercicesClassesCh06 = lignes;
