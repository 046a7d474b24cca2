// Le compte à rebours : attente puis décompte battement par battement, pause
// et arrêt, boîte et chiffres dessinés, horloge absente sans effet.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "captures.h"
#include "exercise_engine/horloge.h"
#include "platform/canevas.h"

namespace {

// The components are written blue, green, red from the high byte down: 0x80FFFF has full red and
// green with half blue, hence light yellow, and 0xFF0000 is blue, not red.
constexpr TCouleur jauneClair{0x80FFFF}, olive{0x008080}, bleu{0xFF0000};

// The tests share one global clock, reached through horlogeQuestions. It is created again after
// each test as well as before, because the last test frees it and would otherwise leave a null
// pointer behind.
class Horloge : public ::testing::Test {
 protected:
  void SetUp() override { CreerHorloge(); }
  void TearDown() override { CreerHorloge(); }
  // Dereferences the global pointer at each call, so it must not be used after LibererHorloge. The
  // test that frees the clock looks at the pointer itself.
  static const Thorloge& H() { return *horlogeQuestions; }
};

TEST_F(Horloge, AuDemarrageCacheeArreteeEtJamaisTerminee) {
  EXPECT_FALSE(H().visible);
  EXPECT_TRUE(H().arrete);
  EXPECT_TRUE(H().suspendu);
  EXPECT_EQ(H().gauche, 620);
  EXPECT_EQ(H().haut, 10);
  // Le reste vaut 0, mais une horloge arrêtée n'est jamais terminée.
  EXPECT_FALSE(HorlogeTerminee());
  // A beat on a stopped clock must change nothing, not even make it finished.
  BattreHorloge();
  EXPECT_FALSE(HorlogeTerminee());
  TcanevasEnregistreur c(800, 300);
  DessinerHorloge(c);
  // The recording canvas notes each drawing call, so an empty list proves that a hidden clock
  // draws nothing at all.
  EXPECT_TRUE(c.appels.empty());
}

TEST_F(Horloge, AttenteDeTroisBattementsPuisDecompteDeVingt) {
  DemarrerHorloge(3, 20);
  EXPECT_TRUE(H().visible);
  EXPECT_EQ(H().reste, 20);
  EXPECT_FALSE(HorlogeTerminee());
  std::vector<int> restes;
  int premierTermine = 0;
  for (int battement = 1; battement <= 26; ++battement) {
    BattreHorloge();
    restes.push_back(H().reste);
    // Keeps the first beat at which the clock is finished, and the zero value means not seen yet.
    // Later beats do not overwrite it.
    if (HorlogeTerminee() && !premierTermine) premierTermine = battement;
  }
  // Three beats of waiting leave 20 on display, the next twenty go from 19 down to 0, and three
  // more stay at 0: 26 values in all. The end is thus reached at beat 3 + 20 = 23.
  std::vector<int> attendus{20, 20, 20};
  for (int r = 19; r >= 0; --r) attendus.push_back(r);
  attendus.insert(attendus.end(), {0, 0, 0});
  EXPECT_EQ(restes, attendus);
  EXPECT_EQ(premierTermine, 23);
  EXPECT_TRUE(HorlogeTerminee());
}

// No beat is needed: the end depends on the remaining time, which is 0 from the start, and not on
// the wait.
TEST_F(Horloge, DureeNulleTermineeAussitot) {
  DemarrerHorloge(0, 0);
  EXPECT_TRUE(HorlogeTerminee());
  DemarrerHorloge(2, 0);  // l'attente ne retient pas la fin
  EXPECT_TRUE(HorlogeTerminee());
}

TEST_F(Horloge, SuspendueGardeSesChiffresEtNEstJamaisTerminee) {
  DemarrerHorloge(0, 2);
  BattreHorloge();
  SuspendreHorloge();
  BattreHorloge();
  BattreHorloge();
  // The first beat took the count from 2 to 1. The two beats after the pause are ignored, so 1
  // remains, and it is still drawn.
  EXPECT_EQ(H().reste, 1);
  EXPECT_TRUE(H().visible);
  TcanevasEnregistreur c(800, 300);
  DessinerHorloge(c);
  ASSERT_EQ(c.Appels("EcrireTexte").size(), 1u);
  EXPECT_EQ(c.Appels("EcrireTexte")[0].texte, "1");

  // Suspendue à 0 : toujours pas terminée.
  DemarrerHorloge(0, 1);
  BattreHorloge();
  // This confirms that the clock really was finished before the pause, so the check after
  // SuspendreHorloge shows the effect of the pause and not of a missing beat.
  ASSERT_TRUE(HorlogeTerminee());
  SuspendreHorloge();
  EXPECT_FALSE(HorlogeTerminee());
}

TEST_F(Horloge, ArreteeCacheeEtImmobile) {
  DemarrerHorloge(0, 5);
  ArreterHorloge();
  BattreHorloge();
  // Stopping keeps the remaining time, as a pause does, but it also hides the clock. The beat that
  // follows has no effect.
  EXPECT_EQ(H().reste, 5);
  EXPECT_FALSE(HorlogeTerminee());
  TcanevasEnregistreur c(800, 300);
  DessinerHorloge(c);
  EXPECT_TRUE(c.appels.empty());
  // Redémarrée, elle repart et se montre.
  DemarrerHorloge(0, 5);
  BattreHorloge();
  EXPECT_EQ(H().reste, 4);
}

TEST_F(Horloge, BoiteArrondieEtChiffresCentres) {
  struct Cas {
    int gauche, haut;  // 0, 0 : place par défaut
  };
  for (const Cas& cas : {Cas{0, 0}, Cas{300, 150}}) {
    // A new clock for each turn puts it back at its default place, so the case without
    // PlacerHorloge does not depend on the order of the cases.
    CreerHorloge();
    if (cas.gauche) PlacerHorloge(cas.gauche, cas.haut);
    const int g = cas.gauche ? cas.gauche : 620, h = cas.haut ? cas.haut : 10;
    DemarrerHorloge(0, 20);
    TcanevasEnregistreur c(800, 300);
    DessinerHorloge(c);
    c.Terminer();
    EXPECT_EQ(H().droite, g + 140);
    EXPECT_EQ(H().bas, h + 100);
    const auto boites = c.Appels("RectangleArrondi");
    // The box is drawn twice on the same rectangle: first the fill without a pen, then the outline
    // with an empty brush. The order is checked, since a fill drawn second would cover part of the
    // outline.
    ASSERT_EQ(boites.size(), 2u);
    const std::vector<int> boite{g, h, g + 140, h + 100, 16, 16};
    EXPECT_EQ(boites[0].arguments, boite);  // le fond plein
    EXPECT_EQ(boites[0].pinceau, (Tpinceau{jauneClair, bsPlein}));
    EXPECT_EQ(boites[0].crayon.style, psInvisible);
    EXPECT_EQ(boites[1].arguments, boite);  // le contour
    EXPECT_EQ(boites[1].crayon, (Tcrayon{olive, 2, psPlein}));
    EXPECT_EQ(boites[1].pinceau.style, bsVide);

    const auto textes = c.Appels("EcrireTexte");
    ASSERT_EQ(textes.size(), 1u);
    const TappelCanevas& t = textes[0];
    EXPECT_EQ(t.texte, "20");
    EXPECT_EQ(t.police.nom, "Courier New");
    // A point is 1/72 inch, so at 96 pixels per inch 72 points make 72 * 96 / 72 = 96 pixels.
    EXPECT_EQ(t.police.hauteur, 96);  // 72 points
    EXPECT_EQ(t.police.style, fsGras);
    EXPECT_EQ(t.police.couleur, bleu);
    EXPECT_TRUE(t.fondTransparent);
    const int largeur = c.LargeurTexte("20");
    // The text is centred on g + 70, the middle of a box 140 wide. nearbyint rounds a half to the
    // even number by default: with g = 620 and a width of 115, 632.5 would give 632.
    EXPECT_EQ(t.arguments[0], int(std::nearbyint(g + 70 - largeur / 2.0)));
    EXPECT_EQ(t.arguments[1], h - 10);
    // Des chiffres bleus dans la boîte, sur le fond jaune clair.
    EXPECT_EQ(c.image.Pixel(g + 8, h + 95), jauneClair);
    int pixelsBleus = 0;
    for (int x = g; x < g + 140; ++x)
      for (int y = h; y < h + 100; ++y)
        if (c.image.Pixel(x, y) == bleu) ++pixelsBleus;
    // A threshold is used because the exact number of pixels depends on how the font is drawn.
    // Blended pixels at the edge of the digits are not counted, only those of the exact blue.
    EXPECT_GT(pixelsBleus, 200);
    if (!cas.gauche) EnregistrerCapture(c.image, "horloge");
  }
}

// Once the clock is freed, the calls must do nothing instead of following a null pointer.
// DemarrerHorloge(0, 0) would make a live clock finished at once, so the false answer from
// HorlogeTerminee shows that nothing was started.
TEST_F(Horloge, LibereeRienNeSeFait) {
  LibererHorloge();
  EXPECT_EQ(horlogeQuestions, nullptr);
  DemarrerHorloge(0, 0);
  BattreHorloge();
  SuspendreHorloge();
  PlacerHorloge(1, 1);
  EXPECT_FALSE(HorlogeTerminee());
  TcanevasEnregistreur c(800, 300);
  DessinerHorloge(c);
  EXPECT_TRUE(c.appels.empty());
  ArreterHorloge();
}

}  // namespace
