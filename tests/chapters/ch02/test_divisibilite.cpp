// Chapitre 2 : critères de divisibilité (exercices 71 à 76), sur la vraie fiche.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapters/ch02/exo5ch02.h"
#include "ch02_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/nombres.h"

namespace {

// Checks exercises answered by ticking boxes, from the numbers drawn to the explanation of a
// mistake. Draws come from a seed, from an imposed list or from plain chance; Attendues then reads
// the right boxes from the exercise state, so a right or wrong answer can be built whatever was
// drawn. Choisir ticks that set, Valider submits it, and the verdict, points and solution text are
// compared. Fixed draws are kept for the tests that need exact numbers or sentences.
class Divisibilite : public ExerciceCh02 {
 protected:
  // In exercises 71 to 75, valeurs[1] to valeurs[10] are the numbers offered and valeurs[11] is
  // the divisor; in exercise 76, valeurs[11] is the number whose divisors are sought.
  const Tzone* z() const { return c.zoneTexteEnonce; }
};

TEST_F(Divisibilite, DixNombresDontLeDrapeauDitLaDivisibilite) {
  const std::pair<int, int> diviseurs[] = {{71, 2}, {72, 5}, {73, 3}, {74, 9}, {75, 4}};
  for (auto [noeud, d] : diviseurs) {
    SCOPED_TRACE(noeud);
    for (unsigned graine : {1u, 2u, 3u}) {
      SemerHasard(graine);
      Ouvrir(noeud);
      EXPECT_EQ(c.modeReponse, modeReponseCocher);
      EXPECT_FALSE(c.choixUnique);
      EXPECT_EQ(c.baremeQuestion, 2);
      EXPECT_EQ(c.nbCases, 10);
      EXPECT_EQ(z()->valeurs[11], d);
      for (int i = 1; i <= 10; ++i) {
        const int n = z()->valeurs[i];
        EXPECT_GE(n, 10010);
        EXPECT_LE(n, 89944);
        EXPECT_GE(n % 100, 10);
        EXPECT_LE(n % 100, 44);
        // Holds both ways: a flag of 1 means divisible, anything else means not. The imposed draw
        // works in reverse, since 0 asks for a divisible number and 1 for one that isn't.
        EXPECT_EQ(n % d == 0, z()->drapeaux[i] == 1) << i;
        EXPECT_EQ(c.casesAttendues.Contient(i), z()->drapeaux[i] == 1) << i;
        EXPECT_EQ(c.etiquettesCases[c.cases[i].etiquette].texte.str(), std::to_string(n));
      }
    }
    EXPECT_EQ(Titre(), blancsTitre + "Critère de divisibilité par " + std::to_string(d));
    EXPECT_NE(TexteEnonce().find("Parmi les nombres entiers ci$-dessous,\nlesquels sont divisibles par " +
                                 std::to_string(d) + " ?\n"),
              std::string::npos);
    EXPECT_NE(TexteEnonce().find("Remarque : les données sont choisies au hasard :"), std::string::npos);
    EXPECT_EQ(c.coursARevoir, 1038);
    // Nothing is prepared on opening; the explanation is written when a wrong answer is validated.
    EXPECT_TRUE(c.texteSolution.empty());
  }
  // Les cases : deux lignes de cinq, 30 pixels de haut, numérotées depuis le haut.
  EXPECT_EQ(c.cases[1].haut, c.cases[5].haut);
  EXPECT_LT(c.cases[5].bas, c.cases[6].haut);
  EXPECT_EQ(c.cases[6].bas - c.cases[6].haut, 30);
  EXPECT_LT(c.cases[1].droite, c.cases[2].gauche);
}

TEST_F(Divisibilite, LeNombreEstRetireJusquALAccordAvecSonDrapeau) {
  // Case 1 attendue (0) : 10011 refusé, 10010 gardé ; case 2 non attendue (1) : 10011 gardé.
  Ouvrir(71, {0, 0, 1, 0, 0, 1, 0, 1});
  // The list reads as a flag followed by pairs a, b. With a at 0, b is added to 10010, so flag 0
  // meets 10011 first, refuses it because it is odd, and keeps 10010.
  EXPECT_EQ(z()->valeurs[1], 10010);
  EXPECT_EQ(z()->valeurs[2], 10011);
  EXPECT_TRUE(c.casesAttendues.Contient(1));
  EXPECT_FALSE(c.casesAttendues.Contient(2));
}

TEST_F(Divisibilite, JusteAuxEssaisSuccessifs) {
  Ouvrir(72);
  Choisir(Attendues());
  Valider();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  EXPECT_EQ(ImageVerdict(), f->ImageExacte);
  EXPECT_EQ(TexteSolution(), "");  // la solution par défaut reste vide
  EXPECT_EQ(LigneScore(), blancsScore + "Score: 2 / 2");

  // Juste au troisième essai : 2 - 2 = 0 point ; jamais de bouton « Solution ».
  Ouvrir(73);
  for (int essai = 1; essai <= 2; ++essai) {
    // Changing box 1 alone makes the answer wrong for any draw, whether that box was expected or
    // not.
    Choisir(AttenduesSauf(1));
    Valider();
    EXPECT_FALSE(Terminee());
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(ImageVerdict(), f->ImageFausse);
    EXPECT_FALSE(f->BoutonSolution->Visible());
    Modifier();
  }
  EXPECT_EQ(Essai(), 3);
  Choisir(Attendues());
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(LigneScore(), blancsScore + "Score: 0 / 2");

  // Au quatrième essai, la vérification note -1, que le moteur ajoute comme 0.
  Ouvrir(74);
  // The state is set by hand to reach the fourth attempt without playing three others. Calling
  // ValiderExoCh02 directly lets pointsQuestion be read before TerminerQuestion adds it to the
  // score.
  c.casesChoisies = c.casesAttendues;
  c.essai = 4;
  ValiderExoCh02();
  EXPECT_EQ(c.pointsQuestion, -1);
  EXPECT_TRUE(Terminee());
  TerminerQuestion();
  EXPECT_EQ(LigneScore(), blancsScore + "Score: 0 / 2");
}

TEST_F(Divisibilite, SansAucuneCaseAttendueValiderSansCaseEstJuste) {
  std::vector<int> impairs;  // dix fois : non attendue, 10011
  // Flag 1, then the pair 0, 1: 10011 is odd, so it suits the flag at once and each box uses
  // exactly three draws.
  for (int i = 0; i < 10; ++i) impairs.insert(impairs.end(), {1, 0, 1});
  OuvrirTire(71, impairs);
  EXPECT_TRUE(c.casesAttendues.Vide());
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
}

TEST_F(Divisibilite, SeuleLaPremiereCaseEnFauteEstExpliquee) {
  // Case 1 : 10011, non attendue ; case 2 : 10010, attendue ; case 3 : 10011, non attendue.
  const auto ouvrir = [this] { Ouvrir(71, {1, 0, 1, 0, 0, 0, 1, 0, 1}); };
  const std::string case1 = "Le chiffre des unités (1) de 10011 n'est pas divisible par 2.\n"
                            "Donc 10011 n'est pas divisible par 2.\n";
  const std::string case2 = "Le chiffre des unités (0) de 10010 est divisible par 2.\n"
                            "Donc 10010 est divisible par 2.\n";
  struct Cas {
    bool aucune;                 // aucune case cochée
    std::vector<int> premieres;  // sinon, parmi les cases 1 à 3, celles-ci (les suivantes justes)
    // A reference to case1 or case2 above, which must therefore be declared before the table and
    // outlive it.
    const std::string& explication;
  };
  const Cas cas[] = {
      {true, {}, case2},       // la première case attendue
      {false, {1}, case1},     // case 1 cochée à tort, case 2 oubliée
      {false, {1, 2}, case1},  // case 1 cochée à tort seulement
      {false, {3}, case2},     // case 2 oubliée, case 3 cochée à tort
  };
  for (const Cas& k : cas) {
    ouvrir();
    std::vector<int> choix = k.premieres;
    // Boxes 4 to 10 are drawn freely, so they are answered correctly to keep the faults within the
    // first three. With nothing ticked, they may be wrong too, but box 2 still comes first.
    for (int v : Attendues())
      if (v > 3 && !k.aucune) choix.push_back(v);
    Choisir(choix);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(TexteSolution(), k.explication);
  }
}

TEST_F(Divisibilite, LeCritereDeChaqueDiviseur) {
  struct Cas {
    int noeud;
    std::vector<int> case1;  // drapeau, a, b
    std::string ligne;
  };
  // The three imposed draws fix box 1 only. Digit sums: 1 + 0 + 0 + 1 + 0 = 2 for 10010, and 1 + 0
  // + 0 + 1 + 7 = 9 for 10017.
  const Cas cas[] = {
      {71, {1, 0, 1}, "Le chiffre des unités (1) de 10011 n'est pas divisible par 2."},
      {72, {0, 0, 0}, "Le chiffre des unités (0) de 10010 est divisible par 5."},
      {73, {1, 0, 0}, "La somme des chiffres (2) de 10010 n'est pas divisible par 3."},
      {74, {0, 0, 7}, "La somme des chiffres (9) de 10017 est divisible par 9."},
      {75, {1, 0, 0}, "Le nombre formé par les deux derniers chiffres (10) de 10010 n'est pas divisible par 4."},
      {75, {0, 0, 2}, "Le nombre formé par les deux derniers chiffres (12) de 10012 est divisible par 4."},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.ligne);
    OuvrirTire(k.noeud, k.case1);
    // Box 1 is the only fault, so the explanation has to be about its number.
    Choisir(AttenduesSauf(1));
    Valider();
    const int n = z()->valeurs[1];
    // The verb is worked out from the number itself, which checks the closing sentence apart from
    // the drawn flag: 10012 % 4 is 0, hence "est".
    const std::string verbe = n % z()->valeurs[11] == 0 ? "est" : "n'est pas";
    EXPECT_EQ(TexteSolution(), k.ligne + "\nDonc " + std::to_string(n) + " " + verbe + " divisible par " +
                                   std::to_string(z()->valeurs[11]) + ".\n");
  }
}

TEST_F(Divisibilite, DiviseursATrouverSurCinqQuestions) {
  Ouvrir(76);
  for (int q = 1; q <= 5; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(Titre(), blancsTitre + "Divisibilité à trouver (" + std::to_string(q) + "/5)");
    EXPECT_EQ(c.nbCases, 5);
    const int n = z()->valeurs[11];
    EXPECT_NE(TexteEnonce().find("lesquels divisent " + std::to_string(n) + " ?"), std::string::npos);
    const int diviseurs[] = {2, 3, 4, 5, 9};
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(c.etiquettesCases[c.cases[i].etiquette].texte.str(), std::to_string(diviseurs[i - 1]));
      // The boxes stand for 2, 3, 4, 5 and 9 in that order, so the expected set must match the
      // remainders exactly.
      EXPECT_EQ(c.casesAttendues.Contient(i), n % diviseurs[i - 1] == 0);
    }
    Choisir(Attendues());
    Valider();
    EXPECT_EQ(Points(), 2);
    if (q < 5) QuestionSuivante();
  }
  EXPECT_EQ(LigneScore(), blancsScore + "Score: 10 / 10");
  EXPECT_TRUE(f->BoutonSommaire->Visible());
}

TEST_F(Divisibilite, DiviseursTiresParCoupleEtNombreRetire) {
  // 5 non, ni 2 ni 4, ni 3 ni 9 : 10010 (2, 5) et 10011 (3) refusés, 10013 gardé.
  Ouvrir(76, {1, 2, 2, 0, 0, 0, 1, 0, 3});
  // The first draw settles 5, the second the couple 2 and 4, the third the couple 3 and 9; 1 keeps
  // the smaller of a couple alone and 2 keeps neither. The pairs a, b follow until a number agrees
  // with all three choices.
  EXPECT_EQ(z()->valeurs[11], 10013);
  EXPECT_TRUE(c.casesAttendues.Vide());
  EXPECT_EQ(TiragesImposesRestants(), 0);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);

  // 5 oui, 2 et 4, 3 seul : 10020 ; la case 5 (le diviseur 5) oubliée est expliquée.
  Ouvrir(76, {0, 0, 1, 0, 10});
  // 10020 ends in 0, its last two digits make 20, a multiple of 4, and its digits add up to 3, so
  // it is divisible by 3 but not by 9.
  EXPECT_EQ(z()->valeurs[11], 10020);
  EXPECT_EQ(Attendues(), (std::vector<int>{1, 2, 3, 4}));
  // Box 4, which stands for the divisor 5, is the only one left out.
  Choisir({1, 2, 3});
  Valider();
  EXPECT_EQ(TexteSolution(), "Le chiffre des unités (0) de 10020 est divisible par 5.\n"
                             "Donc 10020 est divisible par 5.\n");
  // 2 seul (r = 1) : 4 n'est jamais attendu sans 2, ni 9 sans 3.
  Ouvrir(76, {1, 1, 1});
  EXPECT_EQ(Attendues(), (std::vector<int>{1, 2}));
  // Boxes 1 and 2 are right and box 5, the divisor 9, is ticked wrongly, which makes it the first
  // fault.
  Choisir({1, 2, 5});
  Valider();
  // No pair a, b was imposed here, so the number changes from run to run and the expected sentence
  // has to be built from it.
  const int n = z()->valeurs[11];
  EXPECT_EQ(TexteSolution(), "La somme des chiffres (" + std::to_string(SommeChiffres(n)) + ") de " +
                                 std::to_string(n) + " n'est pas divisible par 9.\nDonc " + std::to_string(n) +
                                 " n'est pas divisible par 9.\n");
}

}  // namespace
