// Chapitre 3, calcul mental : vingt questions de 20 secondes par série, la
// réponse lue au bout du compte à rebours ou à la validation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ch03_de_test.h"
#include "exercise_engine/horloge.h"

namespace {

class CalculMentalCh03 : public ExerciceCh03 {
 protected:
  // Une question d'une série, ouverte directement.
  void OuvrirSerie(int serie, int question) { OuvrirQuestion(154 + serie, question); }
};

TEST_F(CalculMentalCh03, QuatreSeriesJustes) {
  const std::vector<std::string> reponses[] = {
      {"8", "-20", "5", "7", "-3", "17", "-101", "-113", "100", "0,5", "-15", "-21", "-7", "18", "6", "3", "108",
       "19", "30", "43"},
      {"4", "-22", "-7", "11", "7", "-7,4", "-31", "2", "-7,6", "-12", "-25", "2", "-3", "-2", "-117", "-1", "7",
       "13", "16", "2"},
      {"6", "-26", "-97", "3,4", "3", "-0,1", "-10,7", "0,91", "-28", "2", "-14", "4", "-6", "-1", "5", "9", "21",
       "26", "26", "11"},
      {"-16", "0,45", "-8", "-7,8", "-27", "2", "-1", "-7,1", "7", "-204", "-20", "-15", "-4", "10", "49", "1",
       "-12", "30", "6", "90"},
  };
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE("série " + std::to_string(s));
    JouerSerie(154 + s, reponses[s - 1]);
    EXPECT_EQ(Titre(), std::string(18, ' ') + "Calcul mental, série " + std::to_string(s) + " (20/20)");
  }
}

TEST_F(CalculMentalCh03, ReponseLueAuBoutDuCompteARebours) {
  OuvrirSerie(2, 8);
  EXPECT_TRUE(EnonceContient("A = (+2001) + (-1999)"));
  EXPECT_TRUE(f->Timer->Active());
  EXPECT_EQ(horlogeQuestions->reste, 20);
  // Tapée sans valider : lue quand le compte arrive à 0, juste.
  Taper(1, "2");
  Battre(19);
  EXPECT_FALSE(Terminee());
  Battre();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(SolutionContient("A = (+2001) + (-1999) = +2"));

  // Une réponse fausse au bout du temps : rien, l'image du temps dépassé.
  OuvrirSerie(4, 10);
  Taper(1, "204");
  Battre(20);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(ImageVerdict(), f->ImageDepasse);
  EXPECT_EQ(Points(), 0);
  EXPECT_TRUE(SolutionContient("A = (+7,43) + (-9,43) + (-202) = (-2) + (-202) = -204"));

  // Validée avant la fin : jugée tout de suite, une seule fois.
  OuvrirSerie(4, 10);
  Battre(3);
  Taper(1, "-205");
  Entree();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(ImageVerdict(), f->ImageFausse);
  EXPECT_FALSE(f->BoutonReessayer->Visible());
}

TEST_F(CalculMentalCh03, DistancesEtSolutionsTellesQuEcrites) {
  OuvrirSerie(3, 19);
  EXPECT_TRUE(EnonceContient("Calculer mentalement la distance AB sachant que :"));
  EXPECT_TRUE(EnonceContient("A a pour abscisse -13 et B a pour abscisse + 13."));
  EXPECT_EQ(c.valeurMax, 13);
  EXPECT_EQ(c.valeurMin, -13);
  Taper(1, "26");
  Entree();
  EXPECT_TRUE(SolutionContient("AB = (+ 13) - (-13) = (+ 13) + (+ 13) = 26"));

  OuvrirSerie(1, 19);  // -20 et -50 : le plus grand est -20
  Taper(1, "30");
  Entree();
  EXPECT_TRUE(SolutionContient("AB = (-20) - (-50) = (-20) + (+ 50) = 30"));

  // Les lignes telles qu'elles sont rangées : « (6,7) » et « (11,9) » sans « + ».
  const struct {
    int question;
    const char* ligne;
  } cas[] = {{4, "A = (-6,7) + (+3,4) + (6,7) = +3,4"}, {5, "A = (-8,9) + (11,9) = +3"}};
  for (const auto& k : cas) {
    OuvrirSerie(3, k.question);
    Taper(1, "0");
    Entree();
    EXPECT_TRUE(SolutionContient(k.ligne)) << k.ligne;
  }
  // Les questions de calcul ont leur cadre et leur consigne.
  EXPECT_TRUE(EnonceContient("Calculer mentalement le nombre A."));
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Calcul mental, série 3 (5/20)");
  EXPECT_FALSE(f->BoutonRevoirCours->Visible());
}

}  // namespace
