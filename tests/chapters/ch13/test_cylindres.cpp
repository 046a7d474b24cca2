// Chapitre 13, volumes de cylindres : les arrondis tapés tels qu'arrondis, la
// valeur exacte en multiple de pi, les changements d'unité, les hauteurs
// tirées du volume, et le cylindre dessiné sur quadrillage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_engine/primitives.h"

#include "ch13_de_test.h"

namespace {

// Plays the cylinder exercises 571 to 576 with fixed draws or question numbers, and checks
// statement, verdict, points and solution text. Two tests run through tables of cases: open a
// question, type a wrong answer, validate, reopen the same question, type the right answer,
// validate again. The other test opens 576 alone and inspects the drawn figure instead of the
// answers. Verdict and points are read only after Valider.
class CylindresCh13 : public ExerciceCh13 {};

struct TcasCylindre {
  int exercice;
  // Passed in this order to Ouvrir, so they fix the data: in 572, draws 1 and 3 give radius 3 and
  // height 5.
  int tirage1, tirage2;
  const char* titre;
  const char* ligne;
  // One entry per answer field, in field order: 576 expects the radius, then the volume.
  std::vector<const char*> justes;
  // Une réponse fausse pour le premier champ (les autres justes).
  const char* fausse;
  int cours;
  int points;
  const char* solution;
};

// The wrong answers are near misses: 141,4 is 45 already multiplied by pi, 2420 is 220 * 11
// instead of 220 : 11, and 5 is the diameter given as the radius.
TEST_F(CylindresCh13, ReponsesDesDonneesTirees) {
  const TcasCylindre cas[] = {
      // r = h = 2,5 : 49,087… s'arrondit à 49 ; la valeur non arrondie est fausse.
      {571, 0, 0, "Volume d'un cylindre - valeur approchée", "de rayon 2,5 cm et de hauteur 2,5 cm.", {"49"},
       "49,1", 1135, 3, "$~p*2,5*2,5*2,5 $= 49 ;   Volume : 49 cm$03$1."},
      {572, 1, 3, "Volume d'un cylindre - valeur exacte", "rayon 3 cm et de hauteur 5 cm.", {"45"}, "141,4", 1135,
       3, "$~p*3*3*5 = $~p*45 ;   Volume : $~p*45 cm$03$1."},
      {574, 0, 9, "Calculer la hauteur d'un cylindre avec volume et aire de base",
       "de volume 220 cm$03$1 et d'aire de base 11 cm$02$1.", {"20"}, "2420", 1135, 3,
       "220 : 11 = 20    Hauteur : 20 cm."},
      // r = 5, V = 314 : 39,98 dixièmes s'arrondissent à 40, la hauteur vaut 4.
      {575, 25, 189, "Calculer la hauteur d'un cylindre avec volume et rayon", "de rayon 5 cm et de volume 314 cm$03$1.",
       {"4,0"}, "3,9", 1138, 3, "314 : ($~p*5*5)  $= 4 ;   Hauteur : 4 cm."},
      // d impair : le rayon 2,5 se tape en décimal.
      {576, 1, 2, "Calculer le volume avec une représentation sur quadrillage", "rectangle ABCD en vraie grandeur.",
       {"2,5", "118"}, "5", 1135, 2,
       "a. Rayon du cylindre : 5: 2 = 2,5.\nb. Volume du cylindre : $~p*2,5*2,5*6 $= 118."},
  };
  for (const TcasCylindre& k : cas) {
    SCOPED_TRACE(k.exercice);
    // Called before each of the two passes: the right answer is then judged on a reopened
    // question, not as a second try, and must earn the full k.points.
    const auto ouvrir = [&] { Ouvrir(k.exercice, {k.tirage1, k.tirage2}); };
    ouvrir();
    EXPECT_NE(c.titreExercice.find(k.titre), std::string::npos);
    EXPECT_EQ(c.coursARevoir, k.cours);
    EXPECT_TRUE(EnonceContient(k.ligne));
    EXPECT_TRUE(EnonceContient("Remarque"));
    Taper(1, k.fausse);
    // Starts at 1 because field 1 already holds the wrong answer; fields are numbered from 1, so
    // justes[1] goes to field 2. With a single answer the loop does nothing.
    for (std::size_t i = 1; i < k.justes.size(); ++i) Taper(int(i) + 1, k.justes[i]);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    ouvrir();
    for (std::size_t i = 0; i < k.justes.size(); ++i) Taper(int(i) + 1, k.justes[i]);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), k.points);
    EXPECT_TRUE(SolutionContient(k.solution)) << TexteSolution();
  }
}

TEST_F(CylindresCh13, CylindreSurQuadrillageEnVraieGrandeur) {
  // d = 5, h = 6 : A (-3 ; 7), B (2 ; 7), C (-3 ; 1), D (2 ; 1).
  Ouvrir(576, {1, 2});
  const struct {
    const char* nom;
    double x, y;
  } sommets[] = {{"A", -3, 7}, {"B", 2, 7}, {"C", -3, 1}, {"D", 2, 1}, {"O", -0.5, 7}, {"K", -0.5, 1}};
  // O and K must be the midpoints of AB and CD: (-3 + 2) / 2 = -0,5.
  for (const auto& s : sommets) {
    EXPECT_DOUBLE_EQ(AbscisseObjet(Figure(), s.nom), s.x) << s.nom;
    EXPECT_DOUBLE_EQ(OrdonneeObjet(Figure(), s.nom), s.y) << s.nom;
  }
  EXPECT_EQ(Objet(Figure(), IndiceObjet(Figure(), "e1"))->styleTrait, styleTraitPointille);
  EXPECT_EQ(Objet(Figure(), IndiceObjet(Figure(), "e2"))->styleTrait, styleTraitPlein);
  EXPECT_TRUE(EnonceContient("  L'unité de longueur est le côté d'un carreau."));
  // Les 20 x 20 carreaux du quadrillage tiennent dans la figure.
  const TboiteDessin& boite = *f->zoneFigureEnonce;
  EXPECT_GE(ZoneVersPixelX(Figure(), -10), 0);
  EXPECT_LE(ZoneVersPixelX(Figure(), 10), boite.Largeur());
  // Pixel ordinates grow downwards, so y = 10 is the top edge and y = -10 the bottom one.
  EXPECT_GE(ZoneVersPixelY(Figure(), 10), 0);
  EXPECT_LE(ZoneVersPixelY(Figure(), -10), boite.Hauteur());
  // Fitting is not enough: the 20 squares must also take up more than nine tenths of the width.
  EXPECT_GT(ZoneVersPixelX(Figure(), 10) - ZoneVersPixelX(Figure(), -10), boite.Largeur() * 9 / 10);
  Capturer("exo5ch13_cylindre_quadrillage");
}

// In questions 1 and 2 the wrong answer skips the conversion: pi * 3 * 3 * 13 gives 367,6 instead
// of 36,8. In question 3, 15,08 is the same volume rounded to hundredths, where tenths are
// expected.
TEST_F(CylindresCh13, ChangementsDUnite) {
  const struct {
    int question;
    const char* ligne;
    const char* juste;
    const char* fausse;
    const char* solution;
  } cas[] = {
      {1, "cylindre de révolution de rayon 3 dm et de hauteur 13 cm.", "36,8", "367,6",
       "13 cm = 1,3 dm.\nVolume en dm$03$1 : $~p*3*3*1,3 $= 36,8."},
      {2, "cylindre de révolution de rayon 6 cm et de hauteur 2 dm.", "2262", "226,2",
       "2 dm = 20 cm.\nVolume en cm$03$1 : $~p*6*6*20 $= 2262."},
      {3, "d'un tube de rayon 4 cm et de longueur 3 m.", "15,1", "15,08",
       "1 L = 1 dm$03$1 ;  4 cm = 0,4 dm ;  3 m = 30 dm.\nVolume en L ou en dm$03$1 : $~p*0,4*0,4*30 $= 15,1."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.question);
    OuvrirQuestion(573, k.question);
    EXPECT_NE(c.titreExercice.find("(" + std::to_string(k.question) + "/3)"), std::string::npos);
    EXPECT_TRUE(EnonceContient(k.ligne));
    Taper(1, k.fausse);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    OuvrirQuestion(573, k.question);
    Taper(1, k.juste);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 3);
    EXPECT_TRUE(SolutionContient(k.solution)) << TexteSolution();
  }
}

}  // namespace
