// Chapitre 5, « Calcul mental » (séries 1 à 4, une routine et une table par
// série ; la question k a la même tâche dans les quatre séries) et les deux
// problèmes « Un cycliste » et « Une pâtisserie ».
#include <string>

#include "chapters/ch05/exo5ch05.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/nombres.h"

namespace {

// Une question d'une série. texte : les cellules du tableau (questions 1 à 4),
// le calcul (5 et 6), la ligne 2 (7 à 9) ou la ligne 3 (10) ; texte2 : la
// ligne 3 (7 à 9). La solution : une ou deux lignes.
struct TquestionMentaleExo231 {
  // In questions 1 to 4 the backslashes separate four cells, read along the first line of the
  // table and then the second. In the first entry, 4 and 36 stand above 7 and x, so going from one
  // column to the other multiplies by 9 and x = 7 * 9 = 63.
  const char* texte;
  // Null wherever the statement has a single variable line. It is read for questions 7 to 9 alone,
  // so those rows must fill it.
  const char* texte2;
  // Expressed in the unit the question asks for, without its symbol: a percentage is stored as 20,
  // not 0.20, and a distance asked in km stays in km even if the data are in metres.
  double attendu;
  // When a row gives one line, the second element is left with an empty text, and SolutionExo231
  // relies on that to skip it.
  TligneTexte solution[2];
};

// Sizes the table and bounds the series number in QuestionExo231. It must agree with the exercise
// range 231 to 234 registered at the end.
constexpr int nbSeriesExo231 = 4;
// Serves both as the announced number of questions and as the row length from which
// DonneesQuestion deduces its bound. A series with fewer entries would still compile, but its last
// rows would hold a null texte, which cannot be turned into a std::string.
constexpr int nbQuestionsExo231 = 10;

// Indexed by series, then by question, both shifted by one. The position of an entry decides how
// it is displayed, so entries cannot be reordered freely within a series. Answers that do not end
// are written as floating quotients: 12.0 / 7 gives about 1.714, whereas 12 / 7 would be an
// integer division giving 1. Texts use the decimal comma, values the decimal point.
const TquestionMentaleExo231 seriesExo231[nbSeriesExo231][nbQuestionsExo231] = {
    {
        {"4\\36\\7\\x", nullptr, 63,
         {{2.5, "On passe de la première colonne à la seconde en multipliant par 9, car 36 = 4 * 9."},
          {3.5, "Donc   x = 7 * 9 = 63."}}},
        {"5\\11\\35\\x", nullptr, 77,
         {{2.5, "On passe de la première ligne à la seconde en multipliant par 7, car 35 = 7 * 5."},
          {3.5, "Donc   x = 11 * 7 = 77."}}},
        {"6\\x\\24\\20", nullptr, 5,
         {{2.5, "On passe de la seconde ligne à la première en divisant par 4, car 24 : 4 = 6."},
          {3.5, "Donc   x = 20 : 4 = 5."}}},
        {"13\\29\\1,3\\x", nullptr, 2.9,
         {{2.5, "On passe de la première ligne à la seconde en divisant par 10, car 13 : 10 = 1,3."},
          {3.5, "Donc   x = 29 : 10 = 2,9."}}},
        {"25 % de 14", nullptr, 3.5, {{3.5, "25 % * 14 = 14 : 4 = 7 : 2 = 3,5"}}},
        {"1,8 par rapport à 9 ?", nullptr, 20, {{3.5, "$F1,8; 9; = 0,20 = 20 %"}}},
        {"Sur une carte, 5 cm représentent 20 km.", "Deux villes sont marquées à 15 cm l'une de l'autre.", 60,
         {{2.5, "15 = 3 * 5   donc la distance est 60 km (20 * 3)."}}},
        {"Sur une carte, 4 cm représentent 50 km.", "Deux villes sont distantes de 125 km.", 10,
         {{2.5, "2 cm représentent 25 km, donc 10 cm représentent 125 km."}}},
        {"Transformer 45 min en", "un nombre décimal d'heures.", 0.75,
         {{2.5, "45 min = 0,75 h  (trois quarts d'heure)"}}},
        {"100 km par heure pendant 3 h 30 min.", nullptr, 350, {{2.5, "La distance est 350 km (100 * 3,5)."}}},
    },
    {
        {"7\\x\\49\\42", nullptr, 6,
         {{2.5, "On passe de la seconde ligne à la première en divisant par 7, car 49 : 7 = 7."},
          {3.5, "Donc   x = 42 : 7 = 6."}}},
        {"2,5\\14\\5\\x", nullptr, 28,
         {{2.5, "On passe de la première ligne à la seconde en multipliant par 2, car 5 = 2 * 2,5."},
          {3.5, "Donc   x = 14 * 2 = 28."}}},
        {"25\\x\\100\\18", nullptr, 4.5,
         {{2.5, "On passe de la seconde ligne à la première en divisant par 4, car 100 : 4 = 25."},
          {3.5, "Donc   x = 18 : 4 = 9 : 2 = 4,5."}}},
        {"7\\x\\0,07\\13", nullptr, 1300,
         {{2.5, "On passe de la seconde ligne à la première en multipliant par 100, car 0,07 * 100 = 7."},
          {3.5, "Donc   x = 13 * 100 = 1300."}}},
        {"60 % de 7", nullptr, 4.2, {{2.5, "60 % * 7 = 0,6 * 7 = 4,2"}}},
        {"9 par rapport à 36 ?", nullptr, 25, {{2.5, "La réponse est 25 % car 9 est le quart de 36."}}},
        {"Sur une carte, 1 cm représente 2 km.", "Deux villes sont marquées à 12 cm l'une de l'autre.", 24,
         {{2.5, "La distance est 24 km (2 * 12)."}}},
        {"Sur une carte, 10 cm représentent 200 km.", "Deux villes sont distantes de 220 km.", 11,
         {{2.5, "200 = 10 * 20   donc la distance est 11 cm (220 : 20)."}}},
        {"Transformer 90 s en", "un nombre décimal de minutes.", 1.5,
         {{2.5, "90 s = 1,5 min  (60 s + 30 s soit une minute et demie)."}}},
        {"90 km par heure pendant 7 h.", nullptr, 630, {{2.5, "La distance est 630 km (90 * 7)."}}},
    },
    {
        {"11\\33\\15\\x", nullptr, 45,
         {{2.5, "On passe de la première colonne à la seconde en multipliant par 3, car 33 = 3 * 11."},
          {3.5, "Donc   x = 15 * 3 = 45."}}},
        {"43\\x\\0,43\\1,7", nullptr, 170,
         {{2.5, "On passe de la seconde ligne à la première en multipliant par 100, car 0,43 * 100 = 43."},
          {3.5, "Donc   x = 1,7 * 100 = 170."}}},
        {"3\\x\\7\\4", nullptr, 12.0 / 7,
         {{3.5, "7 * x = 3 * 4 ($LPprodcroix;produits en croix; égaux)  donc x = $F12; 7;"}}},
        {"18\\x\\6\\1,3", nullptr, 3.9,
         {{2.5, "On passe de la seconde ligne à la première en multipliant par 3, car 18 = 6 * 3."},
          {3.5, "Donc   x = 1,3 * 3 = 3,9."}}},
        {"17 % de 200", nullptr, 34, {{2.5, "17 % * 200 = 2 * 17 % * 100 = 2 * 17 = 34"}}},
        {"7,2 par rapport à 72 ?", nullptr, 10, {{3.5, "$F7,2;72; = 0,10 = 10 %"}}},
        {"Sur une carte, 4 cm représentent 100 km.", "Deux villes sont marquées à 28 cm l'une de l'autre.", 700,
         {{2.5, "28 = 4 * 7   donc   la distance est 700 km (100 * 7)."}}},
        {"Sur une carte, 5 cm représentent 10 km.", "Deux villes sont distantes de 70 km.", 35,
         {{2.5, "70 = 7 * 10   donc la distance est 35 cm (5 * 7)."}}},
        {"Transformer 7 h 15 min en", "un nombre décimal d'heures.", 7.25,
         {{2.5, "15 min = 0,25 h (1/4)  donc   7 h 15 min = 7,25 h"}}},
        {"2 km par minute pendant 18 min.", nullptr, 36, {{2.5, "La distance est 36 km (2 * 18)."}}},
    },
    {
        {"5\\9\\x\\7", nullptr, 35.0 / 9,
         {{3.5, "9 * x = 7 * 5 ($LPprodcroix;produits en croix; égaux)  donc x = $F35; 9;"}}},
        {"22\\8\\x\\40", nullptr, 110,
         {{2.5, "On passe de la première ligne à la seconde en multipliant par 5, car 40 = 5 * 8."},
          {3.5, "Donc   x = 22 * 5 = 110"}}},
        {"9\\x\\54\\48", nullptr, 8,
         {{2.5, "On passe de la seconde ligne à la première en divisant par 6, car 54 : 6 = 9."},
          {3.5, "Donc   x = 48 : 6 = 8"}}},
        {"0,25\\x\\13\\4", nullptr, 1.0 / 13,
         {{2.5, "13 * x = 0,25 * 4 ($LPprodcroix;produits en croix; égaux)   donc x = $F 1;13;"}}},
        {"75 % de 36", nullptr, 27,
         {{2.5, "75 % correspond aux 3/4."}, {3.5, "1/4 de 36 donne 9   donc 3/4 de 36 donne 27."}}},
        {"0,1 par rapport à 2 ?", nullptr, 5, {{3.5, "$F0,1; 2; = 0,05 = 5 %"}}},
        {"Sur une carte, 8 cm représentent 50 km.", "Deux villes sont marquées à 12 cm l'une de l'autre.", 75,
         {{2.5, "12 = 1,5 * 8   donc la distance est 75 km (1,5 * 50)."}}},
        {"Sur une carte, 2 cm représentent 1 km.", "Deux villes sont distantes de 16 km.", 32,
         {{2.5, "La distance est 32 cm (2 * 16)."}}},
        {"Transformer 12 min en", "un nombre décimal d'heures.", 0.2,
         {{2.5, "60 = 12 * 5   donc 12 min = 0,2 h (1/5)"}}},
        {"50 m par seconde pendant 1 min.", nullptr, 3,
         {{2.5, "La distance parcourue est 3000 m (50 * 60), soit 3 km."}}},
    },
};

// La question courante de la série courante ; nullptr hors des tables.
const TquestionMentaleExo231* QuestionExo231(const TdonneesCommunes& c) {
  // Exercise 231 gives series 1 and exercise 234 gives series 4.
  const int s = c.exercice - 230;
  // This test must come before the indexing below, since DonneesQuestion checks the question
  // number but knows nothing of the series.
  if (s < 1 || s > nbSeriesExo231) return nullptr;
  // The row is passed as an array of ten entries, so question 0 or 11 yields nullptr rather than
  // an entry of a neighbouring series.
  return DonneesQuestion(seriesExo231[s - 1], c.question);
}

// The name "t1" is the link with the table created in the statement zone, so the caller must have
// added that table first. The cells are passed on as one string, and x remains visible as the
// unknown.
void PoserTableauExo231(TdonneesCommunes& c, const char* cellules, double attendu) {
  RemplirTableau(c.zoneTexteEnonce, "t1", cellules);
  c.valeursAttendues[1] = attendu;
}

void PoserCalculExo231(TdonneesCommunes& c, const std::string& texte, double attendu) {
  EcrireEnonce(c, texte, 3.5);
  c.valeursAttendues[1] = attendu;
}

// Puts the frame and the instruction in place, then leaves the calculation and its expected value
// to PoserCalculExo231.
void PoserQuestionSimpleExo231(TdonneesCommunes& c, const std::string& texte, double attendu) {
  EncadrerEnonce(c, 19, 4);
  EcrireEnonce(c, "Calculer mentalement :", 2);
  PoserCalculExo231(c, texte, attendu);
}

// Settings common to the ten questions come first, then each case adjusts the frame and the time
// before writing its text. One routine serves the four series because the table, not the code,
// carries what differs between them.
void EnonceExo231(TdonneesCommunes& c) {
  // Not checked here: it feeds the title and one frame width, while QuestionExo231 does its own
  // range check before the table is read.
  const int s = c.exercice - 230;
  DefinirExercice(c, "Calcul mental, série " + ReelEnTexte(s), nbQuestionsExo231, 1);
  c.modeReponse = modeReponseCalculMental;
  c.questionChronometree = true;
  c.attenteChrono = 0;
  // Default duration, which question 5 alone keeps. Questions 1 to 4, 6 and 9 raise it to 25, and
  // questions 7, 8 and 10 to 30.
  c.dureeChrono = 20;
  DefinirChamps(c, 1, typeReponseNombre);
  const TquestionMentaleExo231* d = QuestionExo231(c);
  // Without data the title, the timer and the answer field are already set, but no statement text
  // or expected value is written.
  if (!d) return;
  switch (c.question) {
    case 1:
    case 2:
    case 3:
    case 4:
      EncadrerEnonce(c, 38, 7);
      c.dureeChrono = 25;
      EcrireLignesEnonce(c, {{2, "Calculer mentalement le nombre x, sachant que"},
                             {3, "le tableau est un tableau de proportionnalité."}});
      // The table has to exist under this name before PoserTableauExo231 fills it.
      AjouterTableauRegulier(c.zoneTexteEnonce, "t1", 2, 8, 5, 2, 10, 1.5);
      PoserTableauExo231(c, d->texte, d->attendu);
      break;
    case 5:
      PoserQuestionSimpleExo231(c, d->texte, d->attendu);
      break;
    case 6:
      EncadrerEnonce(c, 24.5, 4);
      c.dureeChrono = 25;
      EcrireEnonce(c, "Quel pourcentage représente", 2);
      EcrireEnonce(c, std::string(19, ' ') + "Ne pas écrire ci$-dessous le symbole \"%\".", 11);
      PoserCalculExo231(c, d->texte, d->attendu);
      break;
    case 7:
    case 8:
      // Both questions share a layout but run in opposite directions: 7 goes from the map to the
      // ground and expects km, 8 goes from the ground to the map and expects cm. With 4 cm for 50
      // km, 125 km gives 10. The longer final sentence of question 8 takes the wider frame.
      EncadrerEnonce(c, c.question == 7 ? 45 : 49, 4.5);
      c.dureeChrono = 30;
      EcrireLignesEnonce(c, {{2, d->texte},
                             {3, d->texte2},
                             {4, c.question == 7 ? "Quelle est la distance réelle en km entre ces deux villes ?"
                                                 : "Quelle est la distance sur la carte en cm entre ces deux villes ?"}});
      c.valeursAttendues[1] = d->attendu;
      break;
    case 9:
      // Series 2 is the one that asks for minutes rather than hours, which makes its second line
      // slightly longer.
      EncadrerEnonce(c, s == 2 ? 25 : 24, 3.5);
      c.dureeChrono = 25;
      EcrireLignesEnonce(c, {{2, d->texte}, {3, d->texte2}});
      c.valeursAttendues[1] = d->attendu;
      break;
    case 10:
      // Here texte supplies the middle line, speed and duration together. The answer is wanted in
      // km whatever the unit of the speed: 50 m per second for 1 min makes 3000 m, so 3 is
      // expected.
      EncadrerEnonce(c, 39.5, 4.5);
      c.dureeChrono = 30;
      EcrireLignesEnonce(c, {{2, "Un véhicule se déplace à une vitesse constante de"},
                             {3, d->texte},
                             {4, "Quelle distance en km a$-t$-il parcourue ?"}});
      c.valeursAttendues[1] = d->attendu;
      break;
  }
}

void SolutionExo231(TdonneesCommunes& c) {
  // Uses the same lookup as the statement, so the solution comes from the row that was asked. Each
  // line carries its own vertical position.
  if (const TquestionMentaleExo231* d = QuestionExo231(c))
    for (const TligneTexte& l : d->solution)
      if (!l.texte.empty()) EcrireSolution(c, l.texte, l.ligne);
}

// ---------------------------------------------------------------- problèmes

void EnonceExo236(TdonneesCommunes& c) {
  DefinirExercice(c, "Problème - Un cycliste", 1, 6);
  DefinirChamps(c, 1, typeReponseDecimal);
  // Two hours for 70 km give 35 km per hour, then three hours give 105, and 70 + 105 = 175.
  // Nothing computes this, so a change to the statement must be carried here and into the solution
  // text.
  c.valeursAttendues[1] = 175;
  EncadrerEnonce(c, 45, 5.5);
  EcrireLignesEnonce(c, {{2, "Un cycliste roule le matin à vitesse constante de"},
                         {3, "9 h 15 min à 11 h 15 min et parcourt 70 km."},
                         {4, "L'après$-midi, il roule de 14 h à 17 h à la même vitesse."},
                         {5, "Combien de kilomètres a$-t$-il parcouru dans la journée ?"}});
}

void SolutionExo236(TdonneesCommunes& c) {
  EcrireLignesSolution(c, {{2, "Le matin, le cycliste parcourt 70 km en deux heures."},
                           {3, "Il roule donc à une vitesse de 35 km par heure."},
                           {4, "Il parcourt donc dans l'après$-midi 105 km (35 * 3)."},
                           {5, "Il parcourt par conséquent 175 km dans la journée (70 + 105)."}});
}

void EnonceExo237(TdonneesCommunes& c) {
  DefinirExercice(c, "Problème - Une pâtisserie", 1, 6);
  DefinirChamps(c, 3, typeReponseDecimal);
  // The fields follow the order a, b, c of the statement. The factor is 10 : 4 = 2.5, applied to 2
  // eggs, 300 g and 180 g.
  c.valeursAttendues[1] = 5;
  c.valeursAttendues[2] = 750;
  c.valeursAttendues[3] = 450;
  EncadrerEnonce(c, 43, 8.5);
  EcrireLignesEnonce(c, {{2, "La recette pour 4 personnes d'une pâtisserie prévoit"},
                         {3, "l'utilisation entre autres de :"},
                         {4, "- 2 oeufs - 300 g de farine - 180 g de sucre."},
                         {5, "Calculer les quantités nécessaires pour 10 personnes :"},
                         {6, "a. le nombre d'oeufs ;"},
                         {7, "b. la masse en grammes de farine ;"},
                         {8, "c. la masse en grammes de sucre."}});
}

void SolutionExo237(TdonneesCommunes& c) {
  // These products must stay equal to the three expected values set in EnonceExo237.
  EcrireLignesSolution(c, {{3, "Les quantités doivent être multipliées par : $F10; 4; = 2,5"},
                           {4.5, "2 * 2,5 = 5        300 * 2,5 = 750        180 * 2,5 = 450"},
                           {6, "Il faut donc 5 oeufs, 750 g de farine et 450 g de sucre."}});
}

// The first two numbers bound the exercises a row covers. The four series share one row because
// EnonceExo231 recovers the series from the exercise number; each problem has a row of its own.
const TexerciceChapitre lignes[] = {
    {231, 234, EnonceExo231, nullptr, SolutionExo231},
    {236, 236, EnonceExo236, nullptr, SolutionExo236},
    {237, 237, EnonceExo237, nullptr, SolutionExo237},
};

}  // namespace

// A const object at namespace scope is normally local to its file; the extern declaration in the
// included header is what lets exo5ch05.cpp name this group in its list.
const TgroupeExercices exercicesCalculMentalCh05 = lignes;
