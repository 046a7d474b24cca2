// Chapitre 11, le patron d'un prisme à bases pentagonales : nombre de sommets
// d'une base (482), trois côtés d'une base d'après les largeurs des faces
// latérales (483).
#include <gtest/gtest.h>

#include <string>

#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class PatronPentagonalCh11 : public ExerciceDeTest {
 protected:
  void Repondre(const char* a, const char* b, const char* c3) {
    Taper(1, a);
    Taper(2, b);
    Taper(3, c3);
    Entree(3);
  }
  bool ObjetNommeVisible(const char* nom) const {
    const int i = IndiceObjet(c.zoneFigureEnonce, nom);
    return i && Objet(c.zoneFigureEnonce, i)->visible;
  }
};

TEST_F(PatronPentagonalCh11, NombreDeSommetsDeChaqueBase) {
  for (const char* faux : {"10", "7"}) {
    Ouvrir(482);
    EXPECT_EQ(c.coursARevoir, 1112);
    Taper(1, faux);
    Entree();
    EXPECT_EQ(Verdict(), resultatFaux) << faux;
  }
  Ouvrir(482);
  EXPECT_NE(TexteEnonce().find("La figure ci$-contre est le patron d'un prisme dont\n"), std::string::npos);
  Taper(1, "5");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(TexteSolution(), "Le prisme a 5 faces latérales, donc ses bases ont 5 côtés et 5 sommets.\n");
}

TEST_F(PatronPentagonalCh11, LaBaseEstUnPentagoneRegulierPoseSurLaFaceDuMilieu) {
  Ouvrir(483);
  const Tzone* z = c.zoneFigureEnonce;
  // D E H I G : cinq côtés de 1,8 ; I sur l'axe de [DE] ; les images sous l'axe.
  for (auto [p, q] : {std::pair{"D", "E"}, {"E", "H"}, {"H", "I"}, {"I", "G"}, {"G", "D"}})
    EXPECT_NEAR(DistancePoints(z, p, q), 1.8, 1e-9) << p << q;
  EXPECT_NEAR(AbscisseObjet(z, "I"), 1.8, 1e-9);
  EXPECT_NEAR(OrdonneeObjet(z, "I1"), -OrdonneeObjet(z, "I"), 1e-9);
  EXPECT_FALSE(ObjetNommeVisible("I"));
  EXPECT_TRUE(ObjetNommeVisible("2,90"));
}

TEST_F(PatronPentagonalCh11, TroisCotesDUneBase) {
  const struct {
    const char *a, *b, *c;
    unsigned char verdict;
  } cas[] = {
      {"2,93", "2,91", "2,94", resultatJuste}, {"2.93", "2.91", "2.94", resultatJuste},
      {"2,930", "2,91", "2,94", resultatJuste}, {"2,931", "2,91", "2,94", resultatFaux},
      {"2,93", "2,94", "2,91", resultatFaux},  // b et c échangés
      {"2,90", "2,91", "2,94", resultatFaux},  // la face collée au côté tracé [DE]
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::string(k.a) + " " + k.b + " " + k.c);
    Ouvrir(483);
    EXPECT_EQ(c.coursARevoir, 1113);
    Repondre(k.a, k.b, k.c);
    EXPECT_EQ(Verdict(), k.verdict);
  }
  Ouvrir(483);
  Repondre("2,93", "2,94", "2,91");
  EXPECT_NE(TexteSolution().find("$gb$N"), std::string::npos);
  EXPECT_NE(TexteSolution().find("$gc$N"), std::string::npos);
  Modifier();
  Repondre("2,93", "2,91", "2,94");
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(TexteSolution(), "Selon l'ordre des faces sur le patron :\na = 2,93     b = 2,91     c = 2,94\n");
}

}  // namespace
