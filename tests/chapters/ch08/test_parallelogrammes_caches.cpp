// Chapitre 8, le carré bâti sur des parallélogrammes cachés (343), sur la vraie
// fiche : M glissé sur le quadrillage, les parallélogrammes dévoilés à chaque
// validation et recachés par « Modifier », les lignes de chaque faute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ch08_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

// Tests exercise 343, where dragging the single point M decides whether BNPC is a square. Both
// parallelograms share vertex A, so BN and CP equal MA, and the square needs MA perpendicular to
// [BC] and as long as it. The tests follow one cycle: Ouvrir, Repondre with a position of M,
// checks on verdict and explanation, then Modifier before another try. CachesMontres checks at
// each stage that the hidden shapes appear or disappear together.
class CachesCh08 : public ExerciceCh08 {
 protected:
  // All eight names must be in the requested state, so a half-revealed figure fails for true and
  // for false alike.
  bool CachesMontres(bool montres) const {
    for (const char* nom : {"f1", "f2", "f3", "f4", "f5", "f6", "N", "P"})
      if (Visible(nom) != montres) return false;
    return true;
  }
};

// These two lines open the explanation whether the answer is right or wrong, because BCPN is a
// parallelogram wherever M lies.
const char* const ligne1 =
    "AMBN et AMCP étant des parallélogrammes, les segments [NB], [MA] et [CP] sont parallèles";
const char* const ligne2 = "et de même longueur. On peut en déduire que BCPN est aussi un parallélogramme.";

TEST_F(CachesCh08, LeTriangleEtMSeulsSeVoient) {
  Ouvrir(343);
  EXPECT_EQ(TitreLu(), "Construire un carré avec des parallélogrammes cachés");
  EXPECT_EQ(c.baremeQuestion, 8);
  EXPECT_EQ(c.coursARevoir, 1080);
  EXPECT_EQ(TexteEnonce(),
            "Les parallélogrammes AMBN et AMCP sont cachés.\n"
            "Placer M de façon que le quadrilatère BNPC soit un carré.\n");
  EXPECT_TRUE(Figure()->quadrillage && Figure()->sansAxes && Figure()->fondVisible);
  EXPECT_TRUE(CachesMontres(false));
  EXPECT_TRUE(Visible("f") && Visible("M"));
}

// The expected results place A at (-3, 5) with BC = 12. M at (-3, -6) is straight below A but only
// 11 away, so only the length line appears; M at (9, 5) is 12 away but level with A, so only the
// angle line does.
TEST_F(CachesCh08, ChaqueFauteEstExpliqueeEtLesParallelogrammesDevoiles) {
  const struct {
    const char* nom;
    double x, y;
    std::vector<std::string> lignes;
  } cas[] = {
      {"M au départ", 0, 0,
       {ligne1, ligne2, "Mais il n'a pas d'angle droit...", "Mais ses quatre côtés n'ont pas la même longueur...",
        "Ce n'est donc pas un carré."}},
      {"M sous A trop haut", -3, -6,
       {ligne1, ligne2, "Mais ses quatre côtés n'ont pas la même longueur...", "Ce n'est donc pas un carré."}},
      {"AM = BC sans angle droit", 9, 5, {ligne1, ligne2, "Mais il n'a pas d'angle droit...", "Ce n'est donc pas un carré."}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    Ouvrir(343);
    Repondre({{"M", k.x, k.y}});
    EXPECT_EQ(Verdict(), resultatFaux);
    // The whole list is compared, so an extra, missing or reordered line fails.
    EXPECT_EQ(LignesSolution(), k.lignes);
    EXPECT_TRUE(CachesMontres(true));
    Modifier();
    EXPECT_TRUE(CachesMontres(false));
    EXPECT_EQ(TexteSolution(), "");
  }
}

TEST_F(CachesCh08, LeCarreJusteRapporteSelonLesEssais) {
  for (const auto& [manques, points] : {std::pair{0, 8}, std::pair{2, 6}}) {
    SCOPED_TRACE(manques);
    Ouvrir(343);
    for (int i = 0; i < manques; ++i) {
      // The misses use ordinates -6 and -5, moving away from the correct -7; two of them bring 8
      // points down to 6.
      Repondre({{"M", -3, -6.0 + i}});
      ASSERT_EQ(Verdict(), resultatFaux);
      Modifier();
    }
    Repondre({{"M", -3, -7}});
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), points);
    EXPECT_TRUE(CachesMontres(true));
    EXPECT_EQ(LignesSolution(),
              (std::vector<std::string>{
                  ligne1, ligne2,
                  "Ces 3 segments parallèles sont de plus perpendiculaires à (BC) : le parallélogramme BCPN est un "
                  "rectangle.",
                  "Ces 3 segments ont la même longueur que [BC] : le parallélogramme BCPN est un losange.",
                  "En conclusion, le quadrilatère BCPN est bien un carré."}));
  }
}

}  // namespace
