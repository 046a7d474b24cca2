// Chapitre 2 : sens de l'écriture fractionnaire (85 à 90) et comparaisons (92 à 94).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captures.h"
#include "ch02_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/nombres.h"
#include "page_engine/objets.h"
#include "platform/simulation.h"

namespace {

// Plays exercises 85 to 94 as a pupil would: each test opens a question, ticks boxes, clicks one
// or types an answer, then reads the verdict, the points and the solution zone. Solution()
// flattens that zone into strings, so one comparison covers the texts, their lines and the
// creation order. Other kinds of object are left out, which is why the long division is checked
// separately. The answers go through the page's own controls, and the shared state c is read only
// after the question has been opened or answered.
class EcritureFractionnaire : public ExerciceCh02 {
 protected:
  // La zone de la solution dans l'ordre de création : « ligne : texte », ou « image ».
  std::vector<std::string> Solution() const {
    std::vector<std::string> r;
    const Tzone* z = c.zoneTexteSolution;
    for (int i = 1; i <= z->nbObjets; ++i) {
      const Tobjet* o = Objet(z, i);
      // Lines are 18 pixels high, so y / 18 gives back the line number: a text at y = 45 is
      // reported as "2.5 : ...".
      if (o->genre == genreTexte) r.push_back(ReelEnTexte(o->y / 18) + " : " + o->texte);
      if (o->genre == genreImageInterne) r.push_back("image");
    }
    return r;
  }
};

// Plays the three questions in a row, without reopening, so that the move from one to the next is
// covered too. Each is worth 3 points at the first try.
TEST_F(EcritureFractionnaire, NombresEgauxSurTroisQuestions) {
  Ouvrir(85);
  EXPECT_EQ(c.nbCases, 8);
  EXPECT_EQ(c.coursARevoir, 1013);
  EXPECT_NE(TexteEnonce().find("Sélectionner dans la liste ci$-dessous les nombres égaux à  $F2;3;.\n"
                               "(utiliser la souris en cliquant dans les cases,\n"
                               " une case est sélectionnée quand elle est colorée en jaune)\n"),
            std::string::npos);
  EXPECT_EQ(c.etiquettesCases[c.cases[2].etiquette].texte.str(), "$F 4; 6;");
  // The boxes are numbered from 1. Box 2 of question 1 is 4/6, which equals 2/3, hence its place
  // in the first list.
  const std::vector<std::vector<int>> attendues = {{2, 4, 7}, {3, 4, 6, 7, 8}, {3, 5, 6}};
  for (int q = 1; q <= 3; ++q) {
    Choisir(attendues[std::size_t(q - 1)]);
    Valider();
    EXPECT_EQ(Points(), 3) << q;
    // The last question has no next one, so the series stops on question 3.
    if (q < 3) QuestionSuivante();
  }
}

// The boxes are examined in ascending order and the first one in error, ticked or forgotten,
// decides the explanation. For question 1 the right set is 2, 4, 7: ticking 1, 4, 7 makes two
// errors, but only box 1 is explained.
TEST_F(EcritureFractionnaire, SeuleLaPremiereCaseEnFauteEstExpliquee) {
  struct Cas {
    int question;
    std::vector<int> choix;
    std::vector<std::string> solution;
  };
  const Cas cas[] = {
      // Case 1 cochée à tort, avant la case 2 oubliée.
      {1,
       {1, 4, 7},
       {"1.5 : $F 2;12;  n'est pas égal à  $F2;3; , car ...", "image",
        "3.5 : les deux quotients ont le même numérateur mais pas le même dénominateur."}},
      // Case 2 oubliée, avant la case 3 cochée à tort.
      {1, {3, 4, 7}, {"1.5 : $F 4; 6; est égal à $F2;3;, car", "image", "3.5 : $F2;3; = $F2 $* 2;3 $* 2;"}},
      // Case 5 cochée à tort (le numérateur seul est multiplié).
      {1,
       {2, 4, 5, 7},
       {"1.5 : $F7;8;  n'est pas égal à  $F2;3; , car ...", "image",
        "3.5 : $F7;8; a un numérateur multiplié par 3,5 , mais pas le dénominateur."}},
      // Question 2, case 1 : trois lignes, la ligne 5 tout de suite, la ligne 3,5 après l'image.
      {2,
       {1, 3, 4, 6, 7, 8},
       {"1.5 : $F 6;12;  n'est pas égal à  $F3;4; , car ...", "5 : et un numérateur multiplié par 2.", "image",
        "3.5 : Par rapport à $F3;4;, $F 6;12; a un dénominateur multiplié par 3,"}},
      {3,
       {3, 4, 5, 6},
       {"1.5 : $F6;9;  n'est pas égal à  $F5;3; , car ...",
        "5 : mais son numérateur n'est pas le triple de celui de $F5;3;.", "image",
        "3.5 : $F6;9; a un dénominateur triple de celui de $F5;3;"}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.solution[0]);
    // Reopening gives each case a fresh question, with no tick or solution left from the previous
    // one.
    OuvrirQuestion(85, k.question);
    Choisir(k.choix);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(Solution(), k.solution);
  }
}

// An equal but unreduced answer is sent back as incomplete: the question stays open, and after
// Modifier() the try counter is still 1. The reduced answer therefore earns the full point. 16/6
// is sent back and 8/3 accepted.
TEST_F(EcritureFractionnaire, SimplifierSansQueLaFormeNonSimplifieeCompte) {
  Ouvrir(86);
  EXPECT_NE(TexteEnonce().find("Simplifier la fraction $F16; 6;.\n"), std::string::npos);
  EXPECT_EQ(c.typesReponses[1], typeReponseFraction);
  Taper(1, "16/6");
  Entree();
  EXPECT_FALSE(Terminee());
  EXPECT_EQ(Verdict(), resultatIncomplet);
  Modifier();
  EXPECT_EQ(Essai(), 1);
  Taper(1, "8/3");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_EQ(Solution(), (std::vector<std::string>{"image", "2.5 : $F16; 6; = $F2 $* 8;2 $* 3; = $F8;3;"}));

  // Quotient 0,17 / 23 : 17/2300 juste, 0,17/23 renvoyé sans compter.
  OuvrirQuestion(87, 3);
  EXPECT_NE(TexteEnonce().find("Simplifier le quotient $F0,17; 23;.\n"), std::string::npos);
  Taper(1, "0,17/23");
  Entree();
  EXPECT_EQ(Verdict(), resultatIncomplet);
  Modifier();
  EXPECT_EQ(Essai(), 1);
  // Multiplying both terms by 100 turns 0,17/23 into 17/2300, which has whole terms and no common
  // factor.
  Taper(1, "17/2300");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_EQ(TexteSolution(), "$F0,17; 23; = $F0,17 $* 100; 23 $* 100; = $F 17;2300;\n");
}

// Each answer must come with a worked line and a long division whose divisor has been made whole:
// 11,7 / 0,6 is set out as 117 / 6.
TEST_F(EcritureFractionnaire, DiviserParUnDecimalAvecLaDivisionPosee) {
  struct Cas {
    int exercice, question;
    const char* reponse;
    std::vector<std::string> lignes;
    const char *dividende, *diviseur;
    // The decimals the division is carried to. 117,6 / 17 = 6,917... needs three of them to
    // justify rounding to 6,92, while truncating 370 / 7 = 52,857... to 52,85 needs only two.
    int decimales;
  };
  const Cas cas[] = {
      {89, 1, "19,5", {"2.5 : A = $F11,7; 0,6; = $F117;  6; = 19,5"}, "117", "6", 1},
      {89, 4, "9", {"2.5 : A = $F50,4; 5,6; = $F504; 56; = 9"}, "504", "56", 0},
      {90, 2, "52.85", {"3 : A = $F37;0,7; = $F370;  7;", "5 : La troncature au centième de A est 52,85."}, "370", "7", 2},
      {90, 5, "6,92", {"3 : A = $F11,76;  1,7; = $F117,6;  17;", "5 : L'arrondi au centième de A est 6,92."}, "117,6",
       "17", 3},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.lignes[0]);
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(c.typesReponses[1], typeReponseDecimal);
    Taper(1, k.reponse);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    // The image comes first in the zone, then the text lines. The division does not appear in this
    // list because Solution() skips its kind.
    std::vector<std::string> attendu = {"image"};
    attendu.insert(attendu.end(), k.lignes.begin(), k.lignes.end());
    EXPECT_EQ(Solution(), attendu);
    // The objects are numbered from 1, so nbObjets is the index of the last one created, here the
    // division.
    const Tobjet* division = Objet(c.zoneTexteSolution, c.zoneTexteSolution->nbObjets);
    ASSERT_EQ(division->genre, genreOperation);
    EXPECT_EQ(division->texte1.str(), k.dividende);
    EXPECT_EQ(division->texte2.str(), k.diviseur);
    EXPECT_EQ(division->decimales, k.decimales);
    EXPECT_EQ(division->x, (65 + c.zoneTexteSolution->marge) * 8);
    EXPECT_EQ(division->y, 1.5 * 18);
  }
  // The page still shows the last case of the table, question 5 of exercise 90, and that is the
  // picture saved.
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exercice_90_division");
}

// Question 1 asks for a truncation and question 3 for a rounding. The linked word differs, but
// both lead to the same page.
TEST_F(EcritureFractionnaire, LesMotsDeLaConsigneSontDesLiensVersLaNote) {
  for (int q : {1, 3}) {
    OuvrirQuestion(90, q);
    EXPECT_NE(TexteEnonce().find(q == 1 ? "la $LPtroncarr;troncature; au dixième du résultat.\n"
                                        : "l'$LPtroncarr;arrondi; au dixième du résultat.\n"),
              std::string::npos);
    f->zoneTexteEnonce->PeindreMaintenant();
    const TlisteLiens& liens = c.zoneTexteEnonce->liens;
    // Asserted rather than expected, since the next line reads the first link, numbered 1.
    ASSERT_EQ(liens.nombre, 1) << q;
    EXPECT_EQ(liens.liens[1].page, 2846);
  }
}

// One click answers and ends the question, right or wrong, which is why the validate button is
// hidden. Each case is played twice, first with the right box, then with a wrong one.
TEST_F(EcritureFractionnaire, ComparerDUnClic) {
  struct Cas {
    int exercice, question;
    std::string enonce;
    int juste;
    std::vector<std::string> solution;
  };
  const Cas cas[] = {
      {92, 3, "Comparer $F55; 7; et 8.", 1, {"3 : 8 = $F8;1; = $F56; 7;  et  55 < 56  donc   $F55; 7; < 8"}},
      {93, 3,
       "Comparer $F17; 4; et $F43;11;.",
       3,
       {"2.5 : $F17; 4; est supérieur à 4  ( 4 = $F16; 4; ).", "4.5 : $F43;11; est inférieur à 4  ( 4 = $F44;11; ).",
        "6.5 : Donc  $F17; 4; > $F43;11;"}},
      {94, 4, "Comparer $F13;22; et $F 6;11;.", 3,
       {"3 : $F13;22; > $F 6;11;  car  $F 6;11; = $F 6 $* 2;11 $* 2; = $F12;22;"}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.enonce);
    // Le bon clic : le point, et la solution.
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_FALSE(f->BoutonValider->Visible());
    EXPECT_EQ(c.coursARevoir, 1014);
    EXPECT_NE(TexteEnonce().find(k.enonce + "\n(Sélectionner la bonne réponse avec la souris)\n"), std::string::npos);
    EXPECT_EQ(c.caseJuste, k.juste);
    CliquerCase(k.juste);
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Points(), 1);

    // Un mauvais clic termine la question sans point, montre la solution et la bonne case.
    OuvrirQuestion(k.exercice, k.question);
    // Picks another box among the three: 1 gives 2, and 3 gives 1.
    CliquerCase(k.juste % 3 + 1);
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(Points(), 0);
    std::vector<std::string> attendu = {"image"};
    attendu.insert(attendu.end(), k.solution.begin(), k.solution.end());
    EXPECT_EQ(Solution(), attendu);
    f->zoneTexteEnonce->PeindreMaintenant();
    const TcaseReponse& b = c.cases[k.juste];
    // Samples a point 6 pixels inside the left edge, at mid-height of the right box, to see that
    // it has been coloured although another was clicked.
    EXPECT_EQ(f->zoneTexteEnonce->Tampon().Pixel(int(b.gauche) + 6, int(b.haut + b.bas) / 2), couleurCaseJuste);
  }
  // Reads the labels of the last case played, question 4 of exercise 94. Box 1 holds the "<" form
  // there, and the right answer is box 3.
  EXPECT_EQ(c.etiquettesCases[1].texte.str(), "$F13;22; < $F 6;11;");
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exercice_94_comparaison");
}

}  // namespace
