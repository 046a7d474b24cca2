// Chapitre 10, problèmes : les trois centres placés (443), chacun jugé, puis
// la droite qui les porte ; l'histoire d'angles (444) et ses trois questions
// sur les mêmes angles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ch10_de_test.h"
#include "page_engine/hasard.h"

namespace {

class ProblemesCh10 : public ExerciceCh10 {
 protected:
  void OuvrirAvec(int exercice, const std::vector<int>& tirages) {
    for (int t : tirages) ImposerTirage(t);
    Ouvrir(exercice);
  }
};

// L'abscisse de C : |x| <= 1 toujours tiré à nouveau, -1,1 et 1,1 admis.
TEST_F(ProblemesCh10, LeSommetCJamaisPresDeLAxe) {
  const struct {
    std::vector<int> tirages;
    double x, y;
  } cas[] = {{{15, 25, 35, 14, 0}, -1.1, 3.2}, {{16, 36, 9}, 1.1, 4.1}, {{0, 3}, -2.5, 3.5}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.x);
    OuvrirAvec(443, k.tirages);
    EXPECT_NEAR(X("C"), k.x, 1e-9);
    EXPECT_NEAR(Y("C"), k.y, 1e-9);
    EXPECT_NEAR(Figure()->reels[1], k.x, 1e-9);
  }
}

// G et O justes, H à 0,2 : la seule ligne de l'orthocentre ; juste au second
// essai, 5 points sur 6, et la solution complète la figure de la droite verte.
TEST_F(ProblemesCh10, LesTroisCentres) {
  Ouvrir(443, {14, 5});
  EXPECT_TRUE(EnonceContient("Placer O centre du cercle circonscrit au triangle ABC.\n"
                             "Placer H orthocentre du triangle ABC.\n"
                             "Placer G centre de gravité du triangle ABC."));
  const Tzone* z = Figure();
  EXPECT_NEAR(DistancePoints(z, "O0", "A"), DistancePoints(z, "O0", "C"), 1e-9);
  EXPECT_NEAR(MesurerAngle(z, "B", "P2", "A"), 90, 1e-6);  // H0 sur la hauteur issue de B
  EXPECT_NEAR(MesurerAngle(z, "C", "P1", "A"), 90, 1e-6);  // et sur celle issue de C
  PoserSur("G", "G0");
  PoserSur("O", "O0");
  PoserSur("H", "H0", 0.2);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(SolutionContient("L'orthocentre H est mal placé."));
  EXPECT_FALSE(SolutionContient("Le centre de gravité G est mal placé."));
  EXPECT_FALSE(SolutionContient("Le centre O du cercle circonscrit est mal placé."));
  Modifier();
  DeplacerPoint("G", 0, 0);
  PoserSur("H", "H0");
  Valider();
  EXPECT_TRUE(SolutionContient("Le centre de gravité G est mal placé."));
  EXPECT_FALSE(SolutionContient("L'orthocentre H est mal placé."));
  Modifier();
  PoserSur("G", "G0");
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 4);
  EXPECT_EQ(Figure()->nbOutils, 0);
  EXPECT_TRUE(Visible("Me2") && Visible("m4") && Visible("(G0O0)"));
  EXPECT_TRUE(SolutionContient("Les trois points sont bien placés.\n"
                               "On peut observer que ces 3 points sont alignés.\n"
                               "La droite (verte) sur laquelle ils sont alignés s'appelle la droite d'Euler."));
  Capturer("exo5ch10_trois_centres");
}

TEST_F(ProblemesCh10, JusteAuSecondEssai) {
  Ouvrir(443, {14, 5});
  Valider();
  Modifier();
  PoserSur("G", "G0");
  PoserSur("O", "O0");
  PoserSur("H", "H0");
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 5);
}

// 40 et 20 (après 40 et 25, refusé : OBI vaudrait OAC) : 100, 140, 120 ;
// 60, 30, 70 ; 20, 40 ; les questions 2 et 3 relisent les angles tirés.
TEST_F(ProblemesCh10, HistoireDAngles) {
  const struct {
    const char* reponses[3];
    const char* enonce;
    const char* solution;
  } questions[] = {
      {{"100", "140", "120"}, "1/ Calculer : a. $3AOB$1    b. $3AOC$1    c. $3BOC$1",
       "c. Dans le cercle : $3BOC$1 = 360° - 100° - 140° = 120°."},
      {{"60", "30", "70"}, "On a trouvé au 1/ :   $3BOC$1 = 120°.",
       "c. Dans AOB isocèle en O, $3ABO$1 = $3BAO$1 = 40°  donc $3ABC$1 = 40° + 30° = 70°."},
      {{"20", "40", nullptr}, "On a trouvé au 2/ :   $3ABC$1 = 70°.",
       "b. $3BAC$1 = $3BAO$1 + $3OAC$1 = 60°  et  $3HAC$1 = $3BAC$1 - $3BAH$1 = 60° - 20° = 40°."},
  };
  Ouvrir(444, {10, 5, 10, 0});
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q + 1);
    if (q > 0) QuestionSuivante();
    EXPECT_TRUE(EnonceContient("On a : $3OAB$1 = 40°  et  $3OAC$1 = 20°."));
    EXPECT_TRUE(EnonceContient(questions[q].enonce));
    EXPECT_EQ(Champ(3)->Visible(), q < 2);
    for (int k = 0; k < 3; ++k)
      if (questions[q].reponses[k]) Taper(k + 1, questions[q].reponses[k]);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), q < 2 ? 6 : 4);
    EXPECT_TRUE(SolutionContient(questions[q].solution));
    Capturer("exo5ch10_histoire_angles_" + std::to_string(q + 1));
  }
  EXPECT_NEAR(MesurerAngle(Figure(), "B", "A", "H"), 20, 1e-6);
}

}  // namespace
