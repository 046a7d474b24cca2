// Chapitre 6, « Effectifs, fréquences » : lire un tableau d'effectifs, compter
// des effectifs, calculer des fréquences, des fréquences parmi une partie.
#include "chapters/ch06/exo5ch06.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/diagrammes.h"

namespace {

// Describes four exercises on counts and frequencies as constant data rather than as drawing code.
// Each question is a TquestionCh06 holding its frame, texts, expected answers, table or chart, and
// solution; PoserQuestionCh06 uses it for the statement and EcrireSolutionCh06 for the solution.
// Where an exercise has several questions, both functions pick the row with the same LigneDeTable
// call, so a statement and its solution cannot come from different questions. Answers are worked
// out beforehand and must be redone when a table changes.
constexpr int coursEffectifs = 1057;
constexpr int coursFrequences = 1061;

// Les deux enquêtes que reprennent 245 et 247.
constexpr const char* sejoursSportsHiver = "Réponse\\0\\1\\2\\3\\4\\  5 ou plus\\  Effectif\\6\\4\\3\\2\\2\\8";
// The counts add up to 11 + 14 + 3 + 2 = 30. That sum is the answer asked in 245, while 247 gives
// it in the statement, so a change here touches both exercises.
constexpr const char* telephonesPortables = "Réponse\\0\\1\\2\\3\\  Effectif\\11\\14\\3\\2";
// Shared sentence; each question chooses the line where it goes, 3 or 4 here, depending on the
// length of its introduction.
constexpr const char* reponsesTableau = "Leurs réponses sont regroupées dans le tableau ci$-dessous :";

// ---------------------------------------------------------------- 245

const TexerciceCh06 exo245 = {"Comprendre un tableau d'effectifs", 3, 1, coursEffectifs};
// Designated initialisers must follow the order in which the members are declared, and members
// left out take their default. The frame's height comes before its width, the reverse of
// EncadrerEnonce. In tableau come the rows, the columns, the line and then the column of the
// table, whereas AjouterTableauRegulier takes the column before the line. In the third question
// the answer weights each count by its value: 18 × 1 + 7 × 2 + 3 × 3 + 1 × 4 = 45, and the person
// who has none adds nothing.
const TquestionCh06 questionsExo245[] = {
    {.hauteurCadre = 8,
     .largeurCadre = 65.5,
     .enonce = {{2, "On a demandé à 25 personnes le nombre de séjours effectués aux sports d'hiver."},
                {3, reponsesTableau},
                {7.5, "Combien de ces personnes ont$-elles été au moins 3 fois aux sports d'hiver ?"}},
     .genres = {typeReponseEntier},
     .attendus = {12},
     .tableau = {2, 7, 5, 2, sejoursSportsHiver},
     .solution = {{3, "12 personnes ont été au moins 3 fois aux sports d'hiver (2 + 2 + 8)."}}},
    {.hauteurCadre = 8,
     .largeurCadre = 64,
     .enonce = {{2, "On a demandé à des personnes le nombre de téléphones portables dans leur foyer."},
                {3, reponsesTableau},
                {7.5, "Combien de personnes ont$-elles été interrogées ?"}},
     .genres = {typeReponseEntier},
     .attendus = {30},
     .tableau = {2, 5, 5, 2, telephonesPortables},
     .solution = {{3, "30 personnes ont été interrogées (11 + 14 + 3 + 2)."}}},
    {.hauteurCadre = 9,
     .largeurCadre = 56,
     .enonce = {{2, "30 personnes ont répondu dans une enquête à la question :"},
                {3, "\"Combien possédez$-vous de calculatrice ?\""},
                {4, reponsesTableau},
                {8.5, "Combien ces personnes possèdent$-elles de calculatrices à elles toutes ?"}},
     .genres = {typeReponseEntier},
     .attendus = {45},
     .tableau = {2, 6, 6, 2, "Réponse\\0\\1\\2\\3\\4\\  Effectif\\1\\18\\7\\3\\1"},
     .solution = {{2, "18 personnes qui possèdent 1 calculatrice, cela fait 18 calculatrices."},
                  {3, "7 personnes qui possèdent 2 calculatrices, cela fait 14 calculatrices."},
                  {4, "3 personnes qui possèdent 3 calculatrices, cela fait 9 calculatrices."},
                  {5, "1 personne qui possède 4 calculatrices, cela fait 4 calculatrices."},
                  {6, "Ces personnes ont donc en tout 45 calculatrices (18 + 14 + 9 + 4)."}}},
};

// The row is chosen by c.question; the order of the rows is therefore the order of the questions.
void EnonceExo245(TdonneesCommunes& c) { PoserQuestionCh06(c, exo245, LigneDeTable(questionsExo245, c.question)); }
void SolutionExo245(TdonneesCommunes& c) { EcrireSolutionCh06(c, LigneDeTable(questionsExo245, c.question)); }

// ---------------------------------------------------------------- 246

const TexerciceCh06 exo246 = {"Compter des effectifs", 1, 3, coursEffectifs};
// Les 30 réponses : deux 0, dix-huit 1, neuf 2 et un 3.
const TquestionCh06 questionExo246 = {
    .hauteurCadre = 8.6,
    .largeurCadre = 60,
    .enonce = {{2, "30 personnes ont répondu à une enquête sur le nombre de véhicules du foyer."},
               {3, " Voici la liste des réponses : 0 - 1 - 2 - 1 - 1 - 2 - 1 - 2 - 1 - 1 - 1"},
               {4, "1 - 1 - 2 - 3 - 1 - 1 - 0 - 1 - 2 - 1 - 1 - 2 - 1  - 1 - 2 - 2 - 1 - 1 - 2"},
               {8.2, "Indiquer la valeur des effectifs a, b et c."}},
    .nbChamps = 3,
    .genres = {typeReponseEntier, typeReponseEntier, typeReponseEntier},
    .attendus = {18, 9, 1},
    .tableau = {2, 6, 5.8, 2, "Réponse\\0\\1\\2\\3\\ Total\\  Effectif\\2\\a\\b\\c\\30"},
    .solution = {{2, "18 personnes ont répondu 1 : l'effectif a est égal à 18."},
                 {3, "9 personnes ont répondu 2 : l'effectif b est égal à 9."},
                 {4, "1 personne a répondu 3 : l'effectif c est égal à 1."},
                 {5, "On peut vérifier le total : 2 + 18 + 9 + 1 = 30."}},
};

// There is one question, so the data are passed directly, without a lookup by question number.
void EnonceExo246(TdonneesCommunes& c) { PoserQuestionCh06(c, exo246, questionExo246); }
void SolutionExo246(TdonneesCommunes& c) { EcrireSolutionCh06(c, questionExo246); }

// ---------------------------------------------------------------- 247

const TexerciceCh06 exo247 = {"Calculer des fréquences à partir des effectifs", 3, 2, coursEffectifs, true};
// The expected value has the form the question asks for: a plain number in the first, 6 / 25 =
// 0.24, but a percentage in the second, where 14 / 30 = 0.4667 becomes 46.7. The third reads its
// data from a bar chart and so fills diagramme instead of tableau: the bars make 4 + 14 + 11 + 6 +
// 3 + 2 = 40 people, of whom 6 + 3 + 2 = 11 moved at least three times.
const TquestionCh06 questionsExo247[] = {
    {.hauteurCadre = 8,
     .largeurCadre = 65.5,
     .enonce = {{2, "On a demandé à 25 personnes le nombre de séjours effectués aux sports d'hiver."},
                {3, reponsesTableau},
                {7.5, "Quelle est la fréquence de ceux qui n'ont jamais été aux sports d'hiver ?"}},
     .genres = {typeReponseNombreLibre},
     .attendus = {0.24},
     .tableau = {2, 7, 5, 2, sejoursSportsHiver},
     .solution = {{2.5, "6 personnes sur les 25 interrogées n'ont jamais été aux sports d'hiver."},
                  {4, "Leur fréquence est donc 6/25 ou 0,24."}}},
    {.hauteurCadre = 8,
     .largeurCadre = 64,
     .enonce = {{2, "On a demandé à 30 personnes le nombre de téléphones portables dans leur foyer."},
                {3, reponsesTableau},
                {7.5, "Calculer la fréquence en % arrondi à 0,1 près de ceux qui en ont un seul."}},
     .genres = {typeReponseDecimal},
     .attendus = {46.7},
     .tableau = {2, 5, 5, 2, telephonesPortables},
     .solution = {{2.5, "14 personnes sur les 30 interrogées ont un seul téléphone portable dans leur foyer."},
                  {4, "Leur fréquence est donc 14/30 $= 0,467 soit 46,7 %."}}},
    {.hauteurCadre = 5.5,
     .largeurCadre = 42,
     .enonce = {{2, "On a demandé à 40 personnes combien de fois elles"},
                {3, "avaient déménagé durant les 20 dernières années."},
                {4, "Selon ce diagramme, quelle est la fréquence en %"},
                {5, "de ceux qui ont déménagé au moins 3 fois ?"}},
     .genres = {typeReponseEntier},
     .attendus = {27.5},
     .diagramme = {6, "4\\14\\11\\6\\3\\2", "0 fois\\1 fois\\2 fois\\3 fois\\4 fois\\5 fois ou plus", diagrammeBarres},
     .solution = {{2.5, "11 personnes (6 + 3 + 2) sur les 40 interrogées ont déménagé au moins 3 fois."},
                  {4, "Leur fréquence est donc 11/40 =  0,275 soit 27,5 %."}}},
};

// The tables for séjours and téléphones are those of 245, but the questions and the answers are
// specific to this exercise.
void EnonceExo247(TdonneesCommunes& c) { PoserQuestionCh06(c, exo247, LigneDeTable(questionsExo247, c.question)); }
void SolutionExo247(TdonneesCommunes& c) { EcrireSolutionCh06(c, LigneDeTable(questionsExo247, c.question)); }

// ---------------------------------------------------------------- 248

const TexerciceCh06 exo248 = {"Des fréquences parmi qui ?", 5, 2, coursFrequences, true};

// Le même tableau à double entrée pour les cinq questions ; seuls le cadre,
// la question (une ou deux lignes) et sa réponse changent.
constexpr TtableauCh06 ordinateursExo248 = {
    4, 4, 4.5, 12, "\\Oui\\Non\\Total\\Garçons\\7\\3\\10\\Filles\\10\\5\\15\\Total\\17\\8\\25", 9, 1.3};

TquestionCh06 QuestionExo248(double hauteur, double largeur, const char* ligne1, const char* ligne2, double attendu,
                             const char* solution1, const char* solution2) {
  const TquestionCh06 q = {.hauteurCadre = hauteur,
          .largeurCadre = largeur,
          .enonce = {{2, "Le tableau ci$-dessous indique le nombre d'élèves qui ont ou non un"},
                     {3, "ordinateur chez eux parmi les élèves d'une classe de 25 élèves."},
                     {8.8, "Les fréquences seront calculées en %, arrondi si nécessaire à l'unité."},
                     {9.8, ligne1},
                     {10.8, ligne2}},
          .genres = {typeReponseDecimal},
          .attendus = {attendu},
          .tableau = ordinateursExo248,
          .solution = {{2.5, solution1}, {4, solution2}}};
  return q;
}

// What changes from one question to the next is the group taken as the whole: the class (25) in
// the first, second and fifth, the girls (15) in the third, those who have a computer (17) in the
// fourth. The same 7 boys thus give 7 / 25 = 28 % in the second and 7 / 17 = 41.2, rounded to 41
// %, in the fourth. In the third, 10 / 15 = 66.7 is rounded to 67.
const TquestionCh06 questionsExo248[] = {
    QuestionExo248(10.3, 53, "Calculer la fréquence des garçons parmi les élèves de la classe.", nullptr, 40,
                   "Il y a 10 garçons parmi 25 élèves.", "La fréquence est :   $F10;25; = 0,40  soit 40 %."),
    QuestionExo248(11.3, 55.5, "Calculer la fréquence des garçons qui ont un ordinateur chez eux parmi",
                   "les élèves de la classe.", 28, "Il y a 7 garçons qui ont un ordinateur chez eux parmi 25 élèves.",
                   "La fréquence est :   $F 7;25; = 0,28  soit 28 %."),
    QuestionExo248(11.3, 54, "Calculer la fréquence des filles qui ont un ordinateur chez elles parmi",
                   "les filles de la classe.", 67,
                   "Il y a 10 filles qui ont un ordinateur chez elles parmi 15 filles.",
                   "La fréquence est :   $F 10;15; $= 0,67  soit 67 %."),
    QuestionExo248(11.3, 54, "Calculer la fréquence des garçons parmi les élèves de la classe qui ",
                   "ont un ordinateur chez eux.", 41, "Il y a 7 garçons parmi 17 élèves qui ont un ordinateur chez eux.",
                   "La fréquence est :   $F 7;17; = 0,41  soit 41 %."),
    QuestionExo248(11.3, 55, "Calculer la fréquence des élèves qui ont un ordinateur chez eux parmi",
                   "les élèves de la classe.", 68, "Il y a 17 élèves qui ont un ordinateur chez eux parmi 25 élèves.",
                   "La fréquence est :   $F17;25; = 0,68  soit 68 %."),
};

// Five rows for the five questions announced in exo248; the two have to stay equal for each
// question to find its row.
void EnonceExo248(TdonneesCommunes& c) { PoserQuestionCh06(c, exo248, LigneDeTable(questionsExo248, c.question)); }
void SolutionExo248(TdonneesCommunes& c) { EcrireSolutionCh06(c, LigneDeTable(questionsExo248, c.question)); }

// Each row ties an exercise number to its statement and solution functions; an exercise left out
// of this table would not be part of the exported group.
const TexerciceChapitre lignes[] = {
    {245, 245, EnonceExo245, nullptr, SolutionExo245},
    {246, 246, EnonceExo246, nullptr, SolutionExo246},
    {247, 247, EnonceExo247, nullptr, SolutionExo247},
    {248, 248, EnonceExo248, nullptr, SolutionExo248},
};

}  // namespace

// The only name here meant for other files; being const, it needs an extern declaration seen
// beforehand to be visible outside.
const TgroupeExercices exercicesEffectifsCh06 = lignes;
