// Chapitre 6, « Revoir les acquis » : lire un diagramme en barres, un
// diagramme circulaire, un diagramme semi-circulaire et un graphique
// cartésien. Les diagrammes sont verrouillés : l'élève répond dans les champs.
#include "chapters/ch06/exo5ch06.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/diagrammes.h"
#include "page_engine/zone.h"

namespace {

// ---------------------------------------------------------------- 240

const TexerciceCh06 exo240 = {"Revoir les acquis - Lire un diagramme à barres", 4, 1};

// Les quatre questions ne diffèrent que par leur ligne 4, leur réponse et la
// solution par défaut.
constexpr TdiagrammeCh06 diagrammeExo240 = {4, "2\\19\\5\\1", "11 ans\\12 ans\\13 ans\\14 ans\\Nombre de réponses",
                                            diagrammeBarres};
constexpr const char* ligne2Exo240 = "Ce diagramme donne les résultats d'une enquête sur l'âge";
constexpr const char* ligne3Exo240 = "des élèves d'une classe de cinquième.";

// Builds a full record from the three things that vary. The omitted members keep the structure's
// defaults: one field, no table and no solution lines, which is why the explanation travels in
// texteSolution.
TquestionCh06 QuestionExo240(const char* question, double attendu, const char* solution) {
  const TquestionCh06 q = {.hauteurCadre = 4.5,
          .largeurCadre = 45,
          .enonce = {{2, ligne2Exo240}, {3, ligne3Exo240}, {4, question}},
          .genres = {typeReponseEntier},
          .attendus = {attendu},
          .diagramme = diagrammeExo240,
          .texteSolution = solution};
  return q;
}

// The answers are worked out by hand from the bars 2, 19, 5 and 1 of diagrammeExo240, so changing
// a bar means changing the answers and their sentences too. The table has four rows, the number of
// questions announced by exo240.
const TquestionCh06 questionsExo240[] = {
    QuestionExo240("Combien d'élèves de la classe ont 12 ans ?", 19, "19 élèves de la classe ont 12 ans."),
    QuestionExo240("Combien d'élèves de la classe ont au moins 13 ans ?", 6,
                   "5 + 1 = 6.  6 élèves de la classe ont au moins 13 ans."),
    QuestionExo240("Combien d'élèves de la classe ont moins de 12 ans ?", 2,
                   "2 élèves de la classe ont moins de 12 ans."),
    QuestionExo240("Combien y a$-t$-il d'élèves dans la classe ?", 27,
                   "2 + 19 + 5 + 1 = 27.   Il y a 27 élèves dans la classe."),
};

void EnonceExo240(TdonneesCommunes& c) { PoserQuestionCh06(c, exo240, LigneDeTable(questionsExo240, c.question)); }

// ---------------------------------------------------------------- 241 et 242

const TexerciceCh06 exo241 = {"Lire un diagramme circulaire", 1, 5};
// The four angles add up to 360° for 120 pupils, or 3° per pupil: 40 Savat, 20 Godas, 45 Crocno
// and 15 Pienu. Answer a is therefore 40 + 20 = 60.
const TquestionCh06 questionExo241 = {
    .hauteurCadre = 6.5,
    .largeurCadre = 44,
    .enonce = {{2, "On a demandé aux 120 élèves de cinquième du collège"},
               {3, "la marque de leurs chaussures."},
               {4, "a. Combien d'élèves portent des Savat ou des Godas ?"},
               {5, "b. Combien d'élèves portent des Godas ?"},
               {6, "c. Combien d'élèves portent des Pienu ?"}},
    .nbChamps = 3,
    .genres = {typeReponseEntier, typeReponseEntier, typeReponseEntier},
    .attendus = {60, 20, 15},
    .diagramme = {4, "120\\60\\135\\45", "Savat\\Godas\\Crocno\\Pienu", diagrammeCirculaire},
    .solution = {{2, "Les angles sont proportionnels aux nombres d'élèves."},
                 {3, "a. 60 élèves (la moitié) portent des Savat ou des Godas."},
                 {4, "b. 20 élèves (le tiers de ceux$-ci) portent des Godas."},
                 {5, "c. 15 élèves (le quart des 60 autres) portent des Pienu."},
                 {7, "PS : les noms des marques ont été changés pour ne pas traumatiser les fabricants de Pienu."}},
};

const TexerciceCh06 exo242 = {"Lire un diagramme semi-circulaire", 1, 5};
// Here the whole is 180° for 600 people. The waltz takes 60/180 = 1/3, the tango 30/180 of 600 =
// 100, and java with polka (72 + 18)/180 = 50 %. The fraction is written 1.0 / 3 because 1 / 3 in
// integers would give 0. Each of the three fields has its own type.
const TquestionCh06 questionExo242 = {
    .hauteurCadre = 6.5,
    .largeurCadre = 47.5,
    .enonce = {{2, "On a demandé à 600 grands$-parents d'élèves d'un collège"},
               {3, "quelle était leur danse préférée."},
               {4, "a. Quelle fraction d'entre eux préfèrent la valse ?"},
               {5, "b. Combien d'entre eux préfèrent le tango ?"},
               {6, "c. Quel pourcentage d'entre eux préfère la java ou la polka ?"}},
    .nbChamps = 3,
    .genres = {typeReponseFraction, typeReponseEntier, typeReponseDecimal},
    .attendus = {1.0 / 3, 100, 50},
    .diagramme = {4, "60\\30\\72\\18", "Valse\\Tango\\Java\\Polka", diagrammeSemiCirculaire},
    .solution = {{2, "Les angles sont proportionnels aux nombres de grands$-parents."},
                 {3.3, "a. 1/3 des grands$-parents préfèrent la valse, car 60° est le tiers de 180°."},
                 {4.6, "b. 100 grands$-parents préfèrent le tango (1 sur 6)."},
                 {5.9, "c. 50 % des grands$-parents (la moitié) préfèrent la java ou la polka."}},
};

// 241 et 242 ne diffèrent que par leurs données.
struct TcirculaireCh06 {
  // References, not copies: the records they name must exist as long as the table, which holds for
  // constants at namespace level.
  const TexerciceCh06& exercice;
  const TquestionCh06& question;
};
// The order of the rows follows the exercise numbers, since the row is computed from c.exercice.
const TcirculaireCh06 circulaires[] = {{exo241, questionExo241}, {exo242, questionExo242}};

void EnonceExo241Et242(TdonneesCommunes& c) {
  // Exercise 241 gives rank 1 and 242 gives rank 2: the ranks start at 1. SolutionExo241Et242 uses
  // the same computation, and both must change together if the numbering moves.
  const TcirculaireCh06& d = LigneDeTable(circulaires, c.exercice - 240);
  PoserQuestionCh06(c, d.exercice, d.question);
  AjouterTexte(c.zoneTexteEnonce, "Les angles du diagramme sont indiqués sur la légende.", clNoir, 12, 8);
}
void SolutionExo241Et242(TdonneesCommunes& c) {
  EcrireSolutionCh06(c, LigneDeTable(circulaires, c.exercice - 240).question);
}

// ---------------------------------------------------------------- 243

const TexerciceCh06 exo243 = {"Lire un graphique cartésien", 1, 3};
// No diagram is given, so nbCategories stays at 0 and PoserQuestionCh06 does not touch the figure:
// DessinerGraphiqueExo243 places and fills it.
const TquestionCh06 questionExo243 = {
    .hauteurCadre = 7.5,
    .largeurCadre = 43,
    .enonce = {{2, "   Ce graphique donne la population française de 1999"},
               {3, "   à 2004 en millions d'habitants."},
               {4, "a. Quelle était, en millions d'habitants, la population"},
               {5, "    française en 2002 ?"},
               {6, "b. Quelle a été, en millions d'habitants,"},
               {7, "    l'augmentation de population entre 1999 et 2004 ?"}},
    .nbChamps = 2,
    .genres = {typeReponseEntier, typeReponseEntier},
    .attendus = {59.5, 1.7},
    .solution = {{2.5, "a. La population française en 2002 était de 59,5 millions d'habitants."},
                 {4, "b. L'augmentation de population entre 1999 et 2004 a été de 1,7 millions d'habitants "
                     "(de 58,5 à 60,2)."}},
};

// Un point d'un pixel, gris, et son étiquette.
struct TrepereExo243 {
  // The name identifies the point for the calls that follow, while the label is the text shown
  // next to it; dx and dy shift that text from the point.
  const char* nom;
  double x, y;
  const char* etiquette;
  double dx, dy;
};

// Le graphique : 4 unités par année en x (0 : 1999), 10 unités par million
// d'habitants en y (0 : 58 millions).
void DessinerGraphiqueExo243(TdonneesCommunes& c) {
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  // The zone can be null, and the settings below write into it directly.
  if (!z) return;
  z->fondVisible = true;
  z->quadrillage = false;
  z->sansAxes = true;
  // The scale and the origin are changed relative to their current values, so this must run once
  // per placed figure. CalculerBornes comes after them, to work from the final settings.
  z->echelle /= 2.5;
  z->origineX -= 95;
  z->origineY += 110;
  CalculerBornes(z);

  // Positions follow the graph's units: 2003 is four years after 1999, so x = 4 * 4 = 16, and 60
  // million is 2 above 58, so y = 20. The points without a label mark the origin, the steps of the
  // grids or their ends.
  static const TrepereExo243 reperes[] = {
      {"O", 0, 0, "", 0, 0},        {"I0", 4, 0, "2000", -2, 0.1},  {"I04", 16, 0, "2003", -2, 0.1},
      {"I", 20, 0, "", 0, 0},       {"J", 0, 5, "", 0, 0},          {"J2", 0, 10, "59", -2.3, -0.5},
      {"J3", 0, 20, "60", -2.3, -0.5}, {"J0", 0, 1, "", 0, 0},      {"I10", 40, 0, "", 0, 0},
  };
  for (const TrepereExo243& r : reperes) {
    AjouterPetitPoint(z, r.nom, clGris, r.x, r.y, r.dx, r.dy);
    ChangerEtiquette(z, r.nom, r.etiquette);
  }
  // J0 stays usable once hidden: its distance from O, one unit or 100,000 inhabitants, is the
  // vertical step of Q1.
  CacherObjet(z, "J0");
  CacherObjet(z, "I10");
  // Une ligne verticale par année, une horizontale par centaine de milliers
  // d'habitants ; plus foncées tous les 500 000 et aux deux bouts.
  AjouterReseau(z, "Q1", "O", "I0", "J0", 5, 23, clArgent);
  AjouterReseau(z, "Q2", "O", "I", "J", 1, 5, clGris);

  // 58,5 ; 58,8 ; 59,1 ; 59,5 ; 59,9 ; 60,2 millions.
  static const double populations[] = {5, 8, 11, 15, 19, 22};
  // The rank k counts years from 1999. For k = 3 the point is at x = 12, the year 2002, and y =
  // 15, or 58 + 15/10 = 59.5 million. The points are named A1 to A6 because the broken line below
  // finds them by name.
  for (int k = 0; k < 6; ++k) {
    const std::string nom = "A" + std::to_string(k + 1);
    AjouterPointSansEtiquette(z, nom, clBleu, 4 * k, populations[k]);
    CacherObjet(z, nom);
  }
  AjouterLigneBrisee(z, "L1", "A1 A2 A3 A4 A5 A6 A6", clBleu);
}

// The common setup comes first, then the drawing, which works in the figure zone and leaves the
// frame and the fields alone.
void EnonceExo243(TdonneesCommunes& c) {
  PoserQuestionCh06(c, exo243, questionExo243);
  DessinerGraphiqueExo243(c);
}
void SolutionExo243(TdonneesCommunes& c) { EcrireSolutionCh06(c, questionExo243); }

// Each row gives the first and last exercise it serves, then its functions. 241 and 242 share one
// row, which is why their functions look at c.exercice. A nullptr or an omitted function means the
// group supplies none of its own for that step, as for the solution of 240.
const TexerciceChapitre lignes[] = {
    {240, 240, EnonceExo240},
    {241, 242, EnonceExo241Et242, nullptr, SolutionExo241Et242},
    {243, 243, EnonceExo243, nullptr, SolutionExo243},
};

}  // namespace

// A constant at namespace level is private to its source file by default; the extern declaration
// in exo5ch06.h, included above, is what lets the list in exo5ch06.cpp reach it.
const TgroupeExercices exercicesLectureCh06 = lignes;
