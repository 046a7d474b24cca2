// Chapitre 12, aires latérales données : sept prismes (537), six cylindres
// dont les quatre premiers en multiple exact de pi (538).
#include <gtest/gtest.h>

#include <string>

#include "reponses_tapees_de_test.h"

namespace {

// Plays the seven prism questions (537) and six cylinder questions (538) with a wrong answer
// followed by the right one, then compares the solution text with a table. Each table is in
// question order, so row q - 1 belongs to question q. A separate test measures the prism figures
// themselves, through the zone held by c. Every question is opened before its texts, points or
// figure are read.
class AireLateraleCh12 : public ExerciceCh05 {
 protected:
  bool FigureMontree() const { return f->zoneFigureEnonce->Visible(); }
};

// Chaque question : sa réponse juste, une fausse, la figure montrée ou non,
// et la dernière ligne de la solution.
TEST_F(AireLateraleCh12, SeptPrismes) {
  const struct {
    const char *juste, *faux;
    bool figure;
    const char* solution;
  } cas[] = {
      {"96", "48", true, "Aire latérale : 96  (12 $* 8)."},
      {"62,4", "62", false, "Aire latérale : 62,4 cm$02$1  ( 12 $* 5,2 )."},
      {"864", "86,4", false, "Aire latérale : 864 cm$02$1  ( 36 $* 24 )."},
      {"57,6", "14,4", false, "Aire latérale : 57,6 cm$02$1 ( 12,8 $* 4,5 )."},
      {"1440", "144", false, "Aire latérale : 1440 dm$02$1 ( 120 $* 12 )."},  // côté en m, réponse en dm²
      {"364", "18,2", true, "Aire latérale : 364 cm$02$1 ( 18,2 $* 20 )."},
      {"126", "147", true, "Aire latérale : 126 cm$02$1 ( 18 $* 7 )."},
  };
  for (int q = 1; q <= 7; ++q) {
    SCOPED_TRACE(q);
    OuvrirQuestion(537, q);
    EXPECT_EQ(c.nbQuestions, 7);
    EXPECT_EQ(c.coursARevoir, 1125);
    EXPECT_EQ(FigureMontree(), cas[q - 1].figure);
    // The wrong value comes first so that the lost points show. Several are near misses of the
    // real calculation: 18,2 is the first factor of 18,2 x 20, and 86,4 is 864 shifted by one
    // decimal place.
    FauxPuisJuste({cas[q - 1].faux}, {cas[q - 1].juste});
    EXPECT_EQ(Points(), 1);  // 3 - 2 pour l'essai faux
    EXPECT_TRUE(Contient(TexteSolution(), cas[q - 1].solution));
  }
}

TEST_F(AireLateraleCh12, LesFiguresPortentLeursMesures) {
  OuvrirQuestion(537, 1);
  const Tzone* z = c.zoneFigureEnonce;
  for (const char* m : {"3", "4", "5", "8"}) EXPECT_EQ(Objet(z, IndiceObjet(z, m))->epaisseur, 0) << m;
  EXPECT_NEAR(DistancePoints(z, "B", "E"), DistancePoints(z, "A", "F"), 1e-9);
  OuvrirQuestion(537, 6);
  EXPECT_NE(IndiceObjet(c.zoneFigureEnonce, "3,8 cm"), 0);
  EXPECT_NE(IndiceObjet(c.zoneFigureEnonce, "m4_2"), 0);
  OuvrirQuestion(537, 7);
  z = c.zoneFigureEnonce;
  // Five vertices are at distance 3 from O; A is tied in by AB = 3 on the next check. The
  // perimeter is then 6 x 3 = 18, the factor used in 18 x 7 = 126.
  for (const char* p : {"B", "C", "D", "E", "F"}) EXPECT_NEAR(DistancePoints(z, "O", p), 3, 1e-9) << p;
  EXPECT_NEAR(DistancePoints(z, "A", "B"), 3, 1e-9);  // hexagone régulier de côté 3
  EXPECT_NEAR(DistancePoints(z, "E", "E1"), DistancePoints(z, "A", "A1"), 1e-9);
}

TEST_F(AireLateraleCh12, SixCylindres) {
  // The typed forms vary on purpose: "31,2pi" has no space. Question 2 mixes units: 30 mm = 3 cm,
  // so 2 x 5,2 x 3 = 31,2.
  const struct {
    const char *juste, *faux, *enonce, *solution;
  } cas[] = {
      {"240 pi", "120 pi", "de rayon 6 cm et de hauteur 20 cm ?", "Aire latérale en cm$02$1 : 12 $~p $* 20 = 240 $~p."},
      {"31,2pi", "10,4 pi", "de rayon 5,2 cm et de hauteur 30 mm ?", "Hauteur : 30 mm = 3 cm."},
      {"18,9 pi", "18.8 pi", "de diamètre 3,5 m et de hauteur 54 dm ?", "= 18,9 $~p."},
      {"3150 pi", "315 pi", "de diamètre 9 cm et de hauteur 35 mm ?", "Aire latérale en mm$02$1 : 90 $~p $* 35 = 3150 $~p."},
      {"2092,3", "2092", "rayon 7,4 cm et de hauteur 45 cm ?", "Arrondi au dixième : 2092,3"},
      {"119,4", "119,3", "diamètre 4 m et de hauteur 9,5 m ?", "Aire latérale en m$02$1 : 4 $~p $* 9,5 = 38 $~p."},
  };
  for (int q = 1; q <= 6; ++q) {
    SCOPED_TRACE(q);
    OuvrirQuestion(538, q);
    EXPECT_TRUE(Contient(TexteEnonce(), cas[q - 1].enonce));
    // Questions 1 to 4 want an exact multiple of pi, and the text and the answer type must switch
    // together at question 5.
    EXPECT_EQ(Contient(TexteEnonce(), "Ecrire pi à la place de $~p."), q <= 4);
    EXPECT_EQ(c.typesReponses[1], q <= 4 ? typeReponseMultiplePi : typeReponseDecimal);
    FauxPuisJuste({cas[q - 1].faux}, {cas[q - 1].juste});
    EXPECT_TRUE(Contient(TexteSolution(), cas[q - 1].solution));
  }
  // Sans « pi », le nombre de la valeur approchée n'est pas pris pour juste.
  OuvrirQuestion(538, 1);
  // 240 pi is about 753,98, so 754 is the rounded value. It must not count as right, and the
  // question must stay open.
  Repondre({"754"});
  EXPECT_NE(Verdict(), resultatJuste);
  EXPECT_FALSE(Terminee());
}

}  // namespace
