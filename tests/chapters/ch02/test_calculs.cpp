// Chapitre 2 : calculs sur les fractions (96 à 106), calcul mental (108 à 111)
// et problèmes (113, 114).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captures.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/nombres.h"
#include "platform/simulation.h"

namespace {

// Checks how typed fractions are judged, scored and explained, from plain calculations to timed
// mental arithmetic and problems. The first fixture types into field 1 and submits; its tests then
// read the verdict, the points, the attempt count and the solution, and call Modifier() before
// answering the same question again. The second fixture reads a figure whose boxes are worked out
// from three drawn numbers, first with imposed draws and exact labels, then over many seeds with
// general properties.
class CalculsFractions : public ExerciceDeTest {
 protected:
  // Fills field 1 only. Questions with several fields call Taper for each one and Entree once at
  // the end.
  void Repondre(const std::string& texte) {
    Taper(1, texte);
    Entree();
  }
};

TEST_F(CalculsFractions, UneFractionIrreductibleOuUnEntier) {
  Ouvrir(96);
  EXPECT_EQ(c.typesReponses[1], typeReponseFraction);
  EXPECT_EQ(c.coursARevoir, 1015);
  EXPECT_EQ(Titre(), blancsTitre + "Additions, soustractions avec le même dénominateur (1/3)");
  EXPECT_NE(TexteEnonce().find("Calculer à la main le nombre A et présenter le résultat\n"
                               "à l'aide d'une écriture fractionnaire.\nA = $F11; 7; + $F4;7; + $F2;7;\n"),
            std::string::npos);
  // Une fraction réductible : renvoyée sans compter d'essai.
  Repondre("34/14");
  EXPECT_EQ(Verdict(), resultatIncomplet);
  EXPECT_FALSE(Terminee());
  Modifier();
  // Read after Modifier(): the reducible 34/14, equal to 17/7, leaves the count at 1, whereas 2,43
  // below takes it to 2.
  EXPECT_EQ(Essai(), 1);
  // 2,43 n'est qu'une valeur approchée de 17/7 : elle est fausse, et l'essai compte.
  Repondre("2,43");
  EXPECT_EQ(Verdict(), resultatFaux);
  Modifier();
  EXPECT_EQ(Essai(), 2);
  Repondre("17/7");
  EXPECT_EQ(Verdict(), resultatJuste);
  // One counted mistake is enough to lose the point here; the refused 34/14 played no part in
  // that.
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(TexteSolution(), "A = $F11 + 4 + 2;       7; = $F17; 7;\n");

  // L'écriture décimale exacte d'une fraction est renvoyée, sans compter d'essai.
  Ouvrir(98);
  Repondre("0,5");
  EXPECT_EQ(Verdict(), resultatIncomplet);
  Modifier();
  Repondre("1/2");
  // The point is still whole after 0,5, so the refusal cost nothing.
  EXPECT_EQ(Points(), 1);

  // Des entiers justes.
  const std::pair<int, int> entiers[] = {{98, 4}, {101, 3}, {101, 5}, {102, 5}};
  const char* reponses[] = {"1", "8", "6", "24"};
  for (int i = 0; i < 4; ++i) {
    OuvrirQuestion(entiers[i].first, entiers[i].second);
    Repondre(reponses[i]);
    EXPECT_EQ(Verdict(), resultatJuste) << entiers[i].first << " " << entiers[i].second;
  }
}

TEST_F(CalculsFractions, LesSolutionsDesTables) {
  struct Cas {
    int exercice, question;
    const char* reponse;
    std::string solution;
  };
  // Solutions are compared as raw text, padding spaces inside the $F fractions included. Each one
  // ends on the answer of its row: for exercise 97, question 6, 2 - 3/11 = 22/11 - 3/11 = 19/11.
  const Cas cas[] = {
      {97, 6, "19/11", "A = $F2 $* 11;   11; - $F 3;11; = $F22 - 3;    11; = $F19;11;\n"},
      {98, 1, "1/2", "A = $F2 $* 2;7 $* 2; + $F 3;14; = $F 4;14; + $F 3;14; = $F 7;14; = $F1;2;\n"},
      {98, 5, "10/27", "A = $F2;9; + $F 4;27; = $F 6;27; + $F 4;27; = $F10;27;\n"},
      {100, 2, "77/8", "A = $F11 $* 7; 4 $* 2; = $F77; 8;\n"},
      {102, 1, "1/3",
       "A = 0,5 $* $F2;3; = $F1;2; $* $F2;3; = $F1;3;\nou bien : A = 0,5 $* $F2;3; = $F0,5 $* 2;    3; = $F1;3;\n"},
      {103, 5, "173/30", "A = 10 $* $F1,73;  3; = $F10 $* 1,73;      3; = $F17,3;  3; = $F173; 30;\n"},
      {105, 1, "32/3", "A = 4 (5 - $F7;3; ) = 4 ( $F15; 3; - $F7;3; ) = 4*$F8;3; = $F32; 3;\n"},
      {106, 5, "13/7", "A = $F2*8 - 3;     7; = $F16 - 3;    7; = $F13; 7;\n"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.solution);
    OuvrirQuestion(k.exercice, k.question);
    Repondre(k.reponse);
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(TexteSolution(), k.solution);
  }
  // Read once after the loop, so it bears on the last row, exercise 106; exercise 96 gave 1015.
  EXPECT_EQ(c.coursARevoir, 0);
}

TEST_F(CalculsFractions, CalculsMelangesSurTroisPoints) {
  for (int n : {105, 106}) {
    for (int faux = 0; faux <= 2; ++faux) {
      // The trace number joins both loop values: 1052 is exercise 105 after two wrong answers.
      SCOPED_TRACE(n * 10 + faux);
      Ouvrir(n);
      EXPECT_EQ(c.baremeQuestion, 3);
      for (int i = 0; i < faux; ++i) {
        // 5/7 is wrong in both exercises and already irreducible, so it gets a plain wrong verdict
        // and uses up an attempt, which a reducible fraction might not.
        Repondre("5/7");
        EXPECT_EQ(Verdict(), resultatFaux);
        Modifier();
      }
      Repondre(n == 105 ? "32/3" : "7/3");
      EXPECT_EQ(Verdict(), resultatJuste);
      // Three points at the first attempt, one after a single mistake, none after two.
      EXPECT_EQ(Points(), faux == 0 ? 3 : faux == 1 ? 1 : 0);
    }
  }
}

TEST_F(CalculsFractions, CalculMentalChronometre) {
  OuvrirQuestion(109, 4);
  EXPECT_EQ(Titre(), blancsTitre + "Calcul mental, série 2 (4/10)");
  EXPECT_EQ(c.modeReponse, modeReponseCalculMental);
  EXPECT_TRUE(c.questionChronometree);
  EXPECT_EQ(c.dureeChrono, 22);
  Repondre("4/9");
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_EQ(TexteSolution(), "A = $F2;3; $* $F2;3; = $F2 $* 2;3 $* 3; = $F4;9;\n");

  // Non simplifiée : la question se termine, sans point, avec l'image de la forme refusée.
  OuvrirQuestion(109, 4);
  Repondre("8/18");
  // 8/18 equals 4/9, yet there is no second try: in exercise 96 an unreduced fraction left the
  // question open.
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(ImageVerdict(), f->ImageCMincorrect);

  // Sans réponse : validée quand le compte arrive à 0.
  OuvrirQuestion(111, 10);
  EXPECT_EQ(Titre(), blancsTitre + "Calcul mental, série 4 (10/10)");
  // Submitting an empty field must not end the question; only the countdown below does.
  Entree();
  EXPECT_FALSE(Terminee());
  // The bound of 30 ticks turns a countdown that never ends the question into a failure on the
  // next line instead of an endless loop.
  for (int i = 0; i < 30 && !Terminee(); ++i) Battre();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(ImageVerdict(), f->ImageDepasse);
  EXPECT_NE(TexteSolution().find("A = $F1;3; ( 1 - $F1;3; ) = $F1;3; ( $F3;3; - $F1;3; ) = $F1;3; $* $F2;3; = $F2;9;"),
            std::string::npos);
}

TEST_F(CalculsFractions, SurUnDisqueDur) {
  Ouvrir(113);
  EXPECT_EQ(c.nbReponses, 2);
  EXPECT_EQ(c.baremeQuestion, 4);
  EXPECT_NE(TexteEnonce().find("b. Le dossier \"Musique\" occupe les $F3;7; de la place restante.\n"),
            std::string::npos);
  // Both fields are filled before the single Entree: 1 - 1/15 = 14/15, then 3/7 of 14/15 = 2/5.
  Taper(1, "14/15");
  Taper(2, "2/5");
  Entree();
  EXPECT_EQ(Points(), 4);
  EXPECT_EQ(TexteSolution(),
            "a. Fraction disponible : 1 - $F 1;15; = $F15;15; - $F 1;15; = $F14;15;\n"
            "b. Le dossier \"Musique\" occupe les $F3;7; des $F14;15; du disque dur :   $F3;7; $* $F14;15; = "
            "$F3 $* 2 $* 7;7 $* 3 $* 5; = $F2;5;\n"
            "    Le dossier \"Musique\" occupe $F2;5; du disque dur.\n");
}

class Pyramide : public ExerciceDeTest {
 protected:
  Tzone* fig() const { return c.zoneFigureEnonce; }
  std::string Etiquette(const std::string& nom) const {
    const Tobjet* o = Objet(fig(), IndiceObjet(fig(), nom));
    // An object that isn't found gives an empty string, so a comparison with the expected label
    // fails without dereferencing null.
    return o ? o->etiquette.str() : "";
  }
  bool Visible(const std::string& nom) const {
    const Tobjet* o = Objet(fig(), IndiceObjet(fig(), nom));
    return o && o->visible;
  }
  // Les deux termes d'une étiquette « $Fa;b; » (espaces de tête comprises).
  static std::pair<int, int> Termes(const std::string& e) {
    const std::size_t p = e.find(';');
    // A label that isn't a fraction, such as the whole number 3, gives {0, 0}; the caller's
    // ASSERT_GT on the denominator then stops the test.
    if (e.rfind("$F", 0) != 0 || p == std::string::npos) return {0, 0};
    // For "$F3;2;", p is 3: the first term is the one character from index 2, the second starts at
    // index 4 and has 6 - 3 - 2 = 1 character, which leaves out the final semicolon.
    return {int(TexteEnReel(e.substr(2, p - 2))), int(TexteEnReel(e.substr(p + 1, e.size() - p - 2)))};
  }
};

TEST_F(Pyramide, ChaqueTirageRefaitEtLesCasesEcrites) {
  // p : 10 refusé, 2 ; q : 4 (pair comme p) et 10 refusés, 3 ; r : 3 (comme q), 4 (pair), 10 refusés, 5.
  Ouvrir(114, {8, 0, 2, 8, 1, 0, 1, 7, 2});
  // A draw gives p or q once 2 is added, and r once 3 is added: 8 makes p = 10, while 0 makes r =
  // 3. Anything left in the list would mean that a refused number had been kept.
  EXPECT_EQ(TiragesImposesRestants(), 0);
  const int attendues[] = {2, 3, 5, 6, 10, 18};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(fig()->valeurs[i], attendues[i - 1]) << i;
  // Each upper box is the product of the two it rests on: M4 = 1/2 * 3 = 3/2, M5 = 3 * 2/5 = 6/5,
  // and M6 = 3/2 * 6/5 = 18/10, reduced to 9/5.
  EXPECT_EQ(Etiquette("M1"), "$F1;2;");
  EXPECT_EQ(Etiquette("M2"), "3");
  EXPECT_EQ(Etiquette("M3"), "$F2;5;");
  EXPECT_EQ(Etiquette("M4"), "$F3;2;");
  EXPECT_EQ(Etiquette("M5"), "$F6;5;");
  EXPECT_EQ(Etiquette("M6"), "$F9;5;");
  // The three answers are already written in their boxes when the exercise opens; they are only
  // hidden, and the solution makes them visible.
  for (const char* cachee : {"M2", "M5", "M6"}) {
    EXPECT_FALSE(Visible(cachee));
    EXPECT_EQ(Objet(fig(), IndiceObjet(fig(), cachee))->couleur, clFuchsia);
  }
  for (const char* montree : {"M1", "M3", "M4", "a", "b", "c"}) EXPECT_TRUE(Visible(montree));
  // Les étiquettes centrées sur leur case.
  EXPECT_DOUBLE_EQ(AbscisseObjet(fig(), "M6"), 0);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(fig(), "M6"), 2);
  EXPECT_DOUBLE_EQ(Objet(fig(), IndiceObjet(fig(), "M6"))->dxEtiquette, -0.5);

  // a est un entier ; huit points au premier essai.
  EXPECT_EQ(c.nbReponses, 3);
  EXPECT_EQ(c.baremeQuestion, 8);
  Taper(1, "3");
  Taper(2, "6/5");
  Taper(3, "9/5");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 8);
  EXPECT_EQ(TexteSolution(), "Voir la solution en rose sur la figure.\n");
  // The solution swaps visibility: the pink numbers appear and the letters a, b and c that held
  // their places go away.
  for (const char* montree : {"M2", "M5", "M6"}) EXPECT_TRUE(Visible(montree));
  for (const char* cachee : {"a", "b", "c"}) EXPECT_FALSE(Visible(cachee));
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exercice_114_solution");
}

TEST_F(Pyramide, LesCasesDonneesSontToujoursIrreductibles) {
  for (unsigned graine = 1; graine <= 40; ++graine) {
    SCOPED_TRACE(graine);
    // Seeding must come before Ouvrir, which makes the draws; the trace then names the seed that
    // replays a failure.
    SemerHasard(graine);
    Ouvrir(114);
    const int p = fig()->valeurs[1], q = fig()->valeurs[2], r = fig()->valeurs[3];
    EXPECT_NE(p, 10);
    EXPECT_EQ(Pgcd(p, q), 1);
    // r has to be odd, otherwise the 2/r of box M3 could be simplified.
    EXPECT_EQ(r % 2, 1);
    // Both gcds are at least 1, so their product is 1 only when r shares no factor with p and none
    // with q.
    EXPECT_EQ(Pgcd(r, p) * Pgcd(r, q), 1);
    const std::pair<const char*, double> cases[] = {{"M1", 1.0 / p}, {"M3", 2.0 / r}, {"M4", double(q) / p}};
    for (auto [nom, valeur] : cases) {
      const auto [a, b] = Termes(Etiquette(nom));
      // Stops before b is used as a divisor, and also requires a true fraction rather than a whole
      // number.
      ASSERT_GT(b, 1) << nom;
      EXPECT_EQ(Pgcd(a, b), 1) << nom;
      EXPECT_TRUE(Egal(double(a) / b, valeur)) << nom;
    }
    EXPECT_EQ(c.valeursAttendues[1], q);
    // Value of the top box, (q/p) * (2q/r): with p = 2, q = 3 and r = 5, this is 18/10 = 1.8.
    EXPECT_TRUE(Egal(c.valeursAttendues[3], 2.0 * q * q / (p * r)));
  }
}

}  // namespace
