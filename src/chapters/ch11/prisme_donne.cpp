// Chapitre 11, « Trouver dans un prisme donné » (465 à 472) : un prisme droit
// figé sur le quadrillage, trois bases par exercice ; l'élève tape le nombre
// de sommets, d'arêtes ou de faces, de ceux qui sont cachés, le périmètre de
// base ou la somme des longueurs des arêtes. Chaque attendu est compté sur le
// prisme lui-même : il reste juste pour toute base.
#include <string>

#include "chapters/ch11/exo5ch11.h"
#include "chapters/ch11/prisme.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/nombres.h"
#include "page_engine/prisme_grille.h"
#include "page_engine/zone.h"

namespace {

// Asks for a count or a length on a fixed grid prism, with one table row per exercise and three
// bases per row. EnoncePrismeDonne picks the row and the base, places the prism, freezes it, then
// derives the expected values from the counts of that prism. The solution functions count the same
// prism again instead of storing results, so the statement must have run first. The formulas in
// the table and the sentences of the solutions are written separately and have to agree.
constexpr int coursDescriptionPrisme = 1111;

// Les bases que partagent plusieurs exercices.
constexpr TbaseCases baseEscalier{{{7, 10}, {17, 20}, {27, 30}, {37, 98}}};
// Fills all ten slots, so no zero range closes it; CasesDeBase stops at the end of the array. One
// more range would not fit.
constexpr TbaseCases baseDecalee{
    {{9, 10}, {19, 20}, {29, 30}, {34, 40}, {44, 50}, {54, 57}, {64, 67}, {71, 77}, {81, 87}, {91, 97}}};
constexpr TbaseCases baseMarches{{{8, 10}, {18, 20}, {26, 30}, {36, 40}, {43, 50}, {53, 100}}};
constexpr TbaseCases baseCoudee{{{1, 10}, {14, 20}}};
// A single range of 30 consecutive cells; the nine remaining slots stay at zero and end the list.
constexpr TbaseCases baseBande{{{36, 65}}};

// All that distinguishes one exercise from another, apart from its solution text. Statement lines
// left out of a row are value-initialised.
struct TprismeDonne {
  const char* titre;
  double colonnes, lignes;
  unsigned char genre;
  int bareme;
  int cours;
  // Les lignes de l'énoncé ; celle de la hauteur s'y ajoute quand elle est écrite.
  TligneBalisee enonce[3];
  // bases and hauteurs are read with the same question rank, so entry i of one belongs with entry
  // i of the other.
  TbaseCases bases[3];
  double hauteurs[3];
  // 465 à 470 : le prisme ne réagit pas à la souris ; 472 écrit sa hauteur.
  bool actif, hauteurAffichee;
  // Les valeurs attendues 1 à 3 (seule la première est jugée).
  double (*attendu)(const TcomptesPrisme&, int k);
};

// Rows follow the exercise numbers from 465 without a gap, because PrismeDonne finds them by
// position. Inserting or moving a row shifts every exercise after it. The lambdas capture nothing,
// which lets them convert to the plain function pointer attendu.
const TprismeDonne prismes[] = {
    {"Trouver le nombre de sommets d'un prisme donné", 38, 2.5, typeReponseEntier, 1, coursDescriptionPrisme,
     {{2, "Quel est le nombre de sommets de ce prisme ?"}},
     {{{{1, 36}, {41, 46}, {51, 56}, {61, 66}}},
      {{{37, 40}, {47, 50}, {57, 85}, {91, 95}}},
      {{{2, 2}, {8, 12}, {18, 22}, {28, 32}, {38, 42}, {48, 99}}}},
     {9, 9, 9}, false, false,
     [](const TcomptesPrisme& p, int k) { return k == 1 ? 2.0 * p.n : 0.0; }},
    {"Trouver le nombre d'arêtes d'un prisme donné", 35, 2.5, typeReponseEntier, 1, coursDescriptionPrisme,
     {{2, "Quel est le nombre d'arêtes de ce prisme ?"}},
     {{{{5, 10}, {15, 90}}},
      {{{1, 1}, {10, 11}, {20, 21}, {30, 31}, {40, 41}, {50, 51}, {60, 100}}},
      {{{8, 12}, {18, 22}, {28, 32}, {38, 42}, {48, 94}}}},
     {9, 9, 9}, false, false,
     [](const TcomptesPrisme& p, int k) { return k == 1 ? 3.0 * p.n : 0.0; }},
    {"Trouver le nombre de faces d'un prisme donné", 35, 2.5, typeReponseEntier, 1, coursDescriptionPrisme,
     {{2, "Quel est le nombre de faces de ce prisme ?"}},
     {{{{1, 33}, {37, 43}, {47, 53}, {57, 63}, {67, 73}, {77, 83}, {87, 90}, {97, 100}}},
      {{{1, 7}, {11, 17}, {21, 27}, {34, 38}, {44, 48}, {54, 58}, {66, 70}, {76, 80}, {86, 90}, {96, 100}}},
      {{{5, 10}, {15, 20}, {25, 26}, {35, 36}, {41, 100}}}},
     {9, 9, 9}, false, false,
     [](const TcomptesPrisme& p, int k) { return k == 1 ? p.n + 2.0 : 0.0; }},
    {"Trouver le nombre de sommets cachés d'un prisme donné", 43, 2.5, typeReponseEntier, 1,
     coursDescriptionPrisme,
     {{2, "Quel est le nombre de sommets cachés de ce prisme ?"}},
     {baseEscalier, {{{8, 10}, {18, 20}, {28, 80}, {87, 90}, {97, 100}}}, baseDecalee},
     {9, 9, 9}, false, false,
     [](const TcomptesPrisme& p, int k) { return k == 1 ? double(p.v) : k == 2 ? double(p.n) : 0.0; }},
    {"Trouver le nombre d'arêtes cachées d'un prisme donné", 41, 2.5, typeReponseEntier, 1,
     coursDescriptionPrisme,
     {{2, "Quel est le nombre d'arêtes cachées de ce prisme ?"}},
     {baseEscalier, baseDecalee, baseMarches},
     {9, 9, 9}, false, false,
     [](const TcomptesPrisme& p, int k) { return k == 1 ? double(p.v + p.e) : k == 2 ? double(p.n) : double(p.e); }},
    {"Trouver le nombre de faces cachées d'un prisme donné", 41, 2.5, typeReponseEntier, 1, 0,
     {{2, "Quel est le nombre de faces cachées de ce prisme ?"}},
     {baseEscalier, baseDecalee, baseMarches},
     {9, 9, 9}, false, false,
     [](const TcomptesPrisme& p, int k) { return k == 1 ? p.e + 1.0 : k == 2 ? double(p.n) : double(p.e); }},
    {"Trouver le périmètre de base d'un prisme donné", 36, 3.5, typeReponseEntier, 1, 0,
     {{2, "L'unité de longueur est le côté d'un carreau."}, {3, "Quel est le périmètre de base de ce prisme ?"}},
     {{{{25, 26}, {33, 38}, {43, 48}, {55, 56}}}, baseCoudee, baseBande},
     {9, 9, 9}, true, false,
     [](const TcomptesPrisme& p, int k) { return k == 1 ? double(p.P) : 0.0; }},
    {"Trouver la somme des longueurs des arêtes d'un prisme donné", 35, 5.5, typeReponseDecimal, 3, 0,
     {{2, "L'unité de longueur est le côté d'un carreau."},
      {4, "Quelle est la somme des longueurs des arêtes"},
      {5, "de ce prisme ?"}},
     {{{{25, 26}, {33, 38}, {43, 48}}}, baseCoudee, baseBande},
     {10, 9, 8}, true, true,
     [](const TcomptesPrisme& p, int k) {
       // Both base outlines plus n lateral edges of length h. With P = 24, n = 6 and h = 9: 48 +
       // 54 = 102. Ranks 2 and 3 carry P and n, the two counts behind the result.
       return k == 1 ? 2.0 * p.P + p.n * p.h : k == 2 ? double(p.P) : double(p.n);
     }},
};

// Ranks start at 1 here: exercise 465 gives 1, the first row, and 472 gives 8, the last.
const TprismeDonne& PrismeDonne(const TdonneesCommunes& c) { return LigneDeTable(prismes, c.exercice - 464); }

void EnoncePrismeDonne(TdonneesCommunes& c) {
  const TprismeDonne& d = PrismeDonne(c);
  // From 0 to 2, matching the three bases and heights of a row.
  const int q = RangQuestion(c, 3);
  DefinirExercice(c, d.titre, 3, d.bareme, d.cours);
  UnChampReponse(c, d.genre);
  EncadrerEnonce(c, d.colonnes, d.lignes);
  EcrireLignesBaliseesEnonce(c, d.enonce);
  // The prism has to be in place before ComptesPrisme is called below, since the expected values
  // come from it.
  TobjetPrisme* p = PoserPrismeGrille(c, 320, 264, CasesDeBase(d.bases[q]), d.hauteurs[q]);
  if (p) {
    // Rien ne se change : ni les cases, ni la hauteur.
    p->basesModifiables = false;
    p->poigneeHauteur = false;
    p->actif = d.actif;
    p->hauteurAffichee = d.hauteurAffichee;
    // PoserPrismeGrille has already updated the prism once, but before these four settings were
    // changed, so a second update is needed to take them into account.
    MettreAJourPrismeGrille(c.zoneFigureEnonce);
  }
  if (d.hauteurAffichee) EcrireEnonce(c, "La hauteur du prisme est égale à " + ReelEnTexte(d.hauteurs[q]) + ".", 3);
  const TcomptesPrisme k = ComptesPrisme(c);
  // Ranks run from 1 to 3, as the lambdas expect. For a prism with v = 2, e = 3 and n = 8,
  // exercise 469 stores 5, 8 and 3.
  for (int i = 1; i <= 3; ++i) c.valeursAttendues[i] = d.attendu(k, i);
  c.texteSolution.clear();
}

// Local to this file through the unnamed namespace, so it does not clash with the function of the
// same name in prisme.cpp.
std::string Nombre(double x) { return ReelEnTexte(x); }

// Both bases have n vertices, so n = 8 leads to 16, the 2n of the table row.
void SolutionExo465(TdonneesCommunes& c) {
  const TcomptesPrisme k = ComptesPrisme(c);
  EcrireLignesSolution(c, {{2.5, "On voit " + Nombre(k.n) + " sommets sur la base visible."},
                           {3.5, "Il y en a donc autant sur la base cachée."},
                           {4.5, "Ce qui fait au total " + Nombre(2 * k.n) + " sommets."}});
}

// The shared text takes five lines one unit apart, from 2.5 to 6.5.
void SolutionExo466(TdonneesCommunes& c) { EcrireComptageAretes(c, ComptesPrisme(c), 2.5, "On a donc au total "); }

void SolutionExo467(TdonneesCommunes& c) { EcrireComptageFaces(c, ComptesPrisme(c), 2.5, "On a donc au total "); }

// The vertices of the front base are all visible, so the v hidden ones belong to the back base,
// where n - v can be seen. With n = 8 and v = 2, the text says 6 seen and 2 hidden.
void SolutionExo468(TdonneesCommunes& c) {
  const TcomptesPrisme k = ComptesPrisme(c);
  EcrireLignesSolution(c, {{2.5, "On voit " + Nombre(k.n) + " sommets sur la base visible."},
                           {3.5, "On voit " + Nombre(k.n - k.v) + " sommets sur la base cachée."},
                           {4.5, "Il y a donc " + Nombre(k.v) + " sommets cachés."}});
}

// Hidden edges are of two kinds. Each hidden lateral face has one on the back base, which makes e,
// and each hidden vertex ends one lateral edge, which makes v. With n = 8, e = 3 and v = 2: 5 seen
// and 3 hidden on the back base, 6 visible and 2 hidden lateral edges, 5 hidden in all.
void SolutionExo469(TdonneesCommunes& c) {
  const TcomptesPrisme k = ComptesPrisme(c);
  const std::string n = Nombre(k.n);
  EcrireLignesSolution(c, {{2, "On voit " + n + " arêtes sur la base visible."},
                           {3, "On voit " + Nombre(k.n - k.e) + " arêtes sur la base cachée."},
                           {4, "Il y a donc " + Nombre(k.e) + " arêtes cachées sur la base cachée."},
                           {5, "On voit " + n + " sommets sur la base visible."},
                           {6, n + " arêtes relient donc les deux bases : " + Nombre(k.n - k.v) + " visibles et " +
                                   Nombre(k.v) + " cachées."},
                           {7, "Il y a donc en tout " + Nombre(k.v + k.e) + " arêtes cachées."}});
}

void SolutionExo470(TdonneesCommunes& c) { EcrireComptageFacesCachees(c, ComptesPrisme(c), "Il y a donc en tout "); }

void SolutionExo471(TdonneesCommunes& c) { EcrireComptagePerimetre(c, ComptesPrisme(c)); }

void SolutionExo472(TdonneesCommunes& c) {
  const TcomptesPrisme k = ComptesPrisme(c);
  EcrireComptagePerimetre(c, k);
  const std::string n = Nombre(k.n), h = ReelEnTexteVirgule(k.h), deuxP = Nombre(2 * k.P);
  EcrireLignesSolution(c, {{4, "Pour l'ensemble des deux bases, cela fait " + deuxP + "."},
                           {5, "On voit " + n + " sommets sur la base visible."},
                           {6, n + " arêtes de longueur " + h + " relient donc les deux bases."},
                           {7, "Ce qui fait un total de " + ReelEnTexteVirgule(2 * k.P + k.n * k.h) + "  ( " + n +
                                   " $~´ " + h + " + " + deuxP + " )."}});
}

// No row has its own validation function: the answer expected is the one EnoncePrismeDonne left in
// valeursAttendues. A new exercise needs a row here and one at the matching position in prismes.
const TexerciceChapitre lignes[] = {
    {465, 465, EnoncePrismeDonne, nullptr, SolutionExo465}, {466, 466, EnoncePrismeDonne, nullptr, SolutionExo466},
    {467, 467, EnoncePrismeDonne, nullptr, SolutionExo467}, {468, 468, EnoncePrismeDonne, nullptr, SolutionExo468},
    {469, 469, EnoncePrismeDonne, nullptr, SolutionExo469}, {470, 470, EnoncePrismeDonne, nullptr, SolutionExo470},
    {471, 471, EnoncePrismeDonne, nullptr, SolutionExo471}, {472, 472, EnoncePrismeDonne, nullptr, SolutionExo472},
};

}  // namespace

const TgroupeExercices exercicesPrismeDonneCh11 = lignes;
