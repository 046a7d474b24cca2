// Chapitre 13, problèmes : les boites dans la cuve (seul le nombre entier est
// juste), et le patron de prisme tiré sur le quadrillage jusqu'au volume
// demandé, par n'importe quelles dimensions qui le donnent.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ch13_de_test.h"

namespace {

class ProblemesCh13 : public ExerciceCh13 {
 protected:
  double X(const char* nom) const { return AbscisseObjet(Figure(), nom); }
  double Y(const char* nom) const { return OrdonneeObjet(Figure(), nom); }
  // B, C et D glissés pour une base b, une hauteur de triangle t (C au-dessus
  // de l'abscisse x) et une hauteur de prisme h ; A est en (-5 ; 3).
  void Patron(int b, int t, int h, int x = -4) {
    DeplacerPoint("B", -5 + b, 3);
    DeplacerPoint("C", x, 3 + t);
    DeplacerPoint("D", -5, 3 - h);
  }
};

TEST_F(ProblemesCh13, SeulLeNombreEntierDeBoitesEstJuste) {
  for (const char* fausse : {"51", "50,9"}) {
    SCOPED_TRACE(fausse);
    Ouvrir(582);
    Taper(1, fausse);
    Valider();
    EXPECT_NE(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 0);
  }
  Ouvrir(582);
  EXPECT_EQ(c.coursARevoir, 0);
  EXPECT_TRUE(EnonceContient("Combien peut$-on y mettre de boites sans que la cuve ne déborde ?"));
  Taper(1, "50");
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 8);
  EXPECT_TRUE(SolutionContient("Volume restant pour les boites : 40 000 cm$03$1.\n"
                               "Volume d'une boite en cm$03$1 : $~p $* 5$02$1 $* 10 $= 785,398\n"
                               "On peut mettre 50 boites sans faire déborder la cuve (40 000 : 785,398 $= 50,9)."));
  Capturer("exo5ch13_debordement");
}

// Tirages 0, 2, 2 : base 4, hauteur du triangle 4, prisme de hauteur 6 : 48.
TEST_F(ProblemesCh13, PatronDeTouteDimensionDonnantLeVolume) {
  const struct {
    int b, t, h;
    bool juste;
    const char* lignes;
  } cas[] = {
      {4, 4, 6, true,
       "L'aire du triangle de base est égale à : (4*4)/2 = 8.\nLa hauteur du prisme est égale à 6.\n"
       "Le volume du prisme est donc : 8*6 = 48."},
      {8, 2, 6, true, "Le volume du prisme est donc : 8*6 = 48."},
      {3, 4, 8, true, "(3*4)/2 = 6."},
      {8, 3, 6, false,
       "L'aire du triangle de base est égale à : (8*3)/2 = 12.\nLa hauteur du prisme est égale à 6.\n"
       "Le volume du prisme est donc : 12*6 = 72."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.b) + " " + std::to_string(k.t) + " " + std::to_string(k.h));
    Ouvrir(583, {0, 2, 2});
    EXPECT_TRUE(EnonceContient("volume du prisme soit égal à 48."));
    Patron(k.b, k.t, k.h);
    Valider();
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(Figure()->drapeaux[1], k.juste);
    EXPECT_TRUE(SolutionContient(k.lignes)) << TexteSolution();
    if (k.juste) {
      EXPECT_EQ(Points(), 8);
    }
  }
  Capturer("exo5ch13_patron_volume");
}

// Tirés hors du quadrillage permis, les points restent où les longueurs sont
// positives, et le patron les suit.
TEST_F(ProblemesCh13, LesPointsBleusGardentUnPatron) {
  Ouvrir(583, {0, 2, 2});
  DeplacerPoint("B", -9, 3);
  DeplacerPoint("C", 12, 0);
  DeplacerPoint("D", -5, 6);
  EXPECT_DOUBLE_EQ(X("B"), -4);
  EXPECT_DOUBLE_EQ(X("C"), 9);
  EXPECT_DOUBLE_EQ(Y("C"), 4);
  EXPECT_DOUBLE_EQ(Y("D"), 2);
  // Le rectangle ABED, et les faces latérales de largeurs AC et BC.
  EXPECT_DOUBLE_EQ(X("E"), -4);
  EXPECT_NEAR(Y("E"), 2, 1e-9);
  EXPECT_NEAR(X("I"), -5 - std::hypot(14, 1), 1e-9);
  EXPECT_NEAR(X("H"), -4 + std::hypot(13, 1), 1e-9);
  EXPECT_NEAR(Y("F"), 1, 1e-9);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(SolutionContient("L'aire du triangle de base est égale à : (1*1)/2 = 0,5."));
}

}  // namespace
