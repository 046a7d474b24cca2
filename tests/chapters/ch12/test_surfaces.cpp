// Chapitre 12, les surfaces coloriées sur le damier qui gardent l'aire (506)
// ou le périmètre (507) du rectangle hachuré, sur la vraie fiche.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ch12_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/couleurs.h"

namespace {

// Colours squares on the real board, validates, and compares the sentences of the solution with
// the expected ones. Jouer chains these steps and returns the solution text, while the block
// helpers supply lists of square numbers. Colouring is a toggle and the board keeps its state
// between calls, so a test either reopens the question or counts on the squares already coloured.
class SurfacesCh12 : public ExerciceCh12 {
 protected:
  // Exercise 506 must keep the area and 507 the perimeter, which gives the two sentences about a
  // measure that is not equal. The other four cover the measure that has to grow (question 1) or
  // shrink (question 2).
  static constexpr const char* aireDiffere = "L'aire de la surface colorée n'est pas égale à celle de la surface hachurée.";
  static constexpr const char* perimetrePasPlusGrand =
      "Le périmètre de la surface colorée n'est pas plus grand que celui de la surface hachurée.";
  static constexpr const char* perimetrePasPlusPetit =
      "Le périmètre de la surface colorée n'est pas plus petit que celui de la surface hachurée.";
  static constexpr const char* perimetreDiffere =
      "Le périmètre de la surface colorée n'est pas égal à celui de la surface hachurée.";
  static constexpr const char* airePasPlusGrande =
      "L'aire de la surface colorée n'est pas plus grande que celle de la surface hachurée.";
  static constexpr const char* airePasPlusPetite =
      "L'aire de la surface colorée n'est pas plus petite que celle de la surface hachurée.";

  // Colorie les cases, valide ; rend ce que la solution écrit.
  std::string Jouer(const std::vector<int>& cases) {
    // Squares already coloured are cleared by this call, so the list is a set of clicks and not
    // the final surface.
    Colorier(cases);
    Valider();
    return TexteSolution();
  }
  // The list is taken by value, so the caller's block stays whole. A number that is not in the
  // list changes nothing.
  static std::vector<int> Sans(std::vector<int> cases, int n) {
    std::erase(cases, n);
    return cases;
  }
};

// La surface coloriée et ce que la vérification en dit : juste, ou les lignes
// qu'elle écrit (dans l'ordre ; aucune autre).
struct TcasSurface {
  int exercice, question;
  const char* description;
  // Squares are numbered from 1, row by row, ten to a row: row 2, column 2 is 12, and 91 starts
  // the last row.
  std::vector<int> cases;
  std::vector<const char*> lignes;  // vide : juste
};

TEST_F(SurfacesCh12, JugementDeLaSurfaceColoriee) {
  // The hatched rectangles can be deduced from the rows. In 506 question 1 it has area 20 and
  // perimeter 18, so 1 x 10, with perimeter 22, fails on the area alone. In question 2 the same
  // strip fails twice, since 22 is not smaller. Cutting a corner off 5 x 5 removes one square but
  // leaves the perimeter at 20. When both conditions fail, the measure to keep is reported first.
  const TcasSurface cas[] = {
      {506, 1, "2 x 10 : aire 20, périmètre 24", BlocDamierCh12(1, 1, 2, 10), {}},
      {506, 1, "4 x 5 : même périmètre", BlocDamierCh12(1, 1, 4, 5), {perimetrePasPlusGrand}},
      {506, 1, "1 x 10 : ni l'aire ni le périmètre", BlocDamierCh12(1, 1, 1, 10), {aireDiffere}},
      {506, 2, "5 x 5 sans un coin : aire 24, périmètre 20", Sans(BlocDamierCh12(1, 1, 5, 5), 1), {}},
      {506, 2, "3 x 8 : périmètre 22, pas plus petit", BlocDamierCh12(1, 1, 3, 8), {perimetrePasPlusPetit}},
      {506, 2, "1 x 10 : aire et périmètre", BlocDamierCh12(1, 1, 1, 10), {aireDiffere, perimetrePasPlusPetit}},
      {507, 1, "5 x 6 : périmètre 22, aire 30", BlocDamierCh12(1, 1, 5, 6), {}},
      {507, 1, "2 x 9 : même aire", BlocDamierCh12(1, 1, 2, 9), {airePasPlusGrande}},
      {507, 2, "3 x 5 : périmètre 16, aire 15", BlocDamierCh12(1, 1, 3, 5), {}},
      {507, 2, "2 x 6 : périmètre 16, aire 12", BlocDamierCh12(1, 1, 2, 6), {}},
      {507, 2, "4 x 4 : aire pas plus petite", BlocDamierCh12(3, 3, 6, 6), {airePasPlusPetite}},
      {507, 2, "1 x 2 : aire plus petite, périmètre 6", {1, 2}, {perimetreDiffere}},
      {507, 2, "5 x 5 : ni l'un ni l'autre", BlocDamierCh12(1, 1, 5, 5), {perimetreDiffere, airePasPlusPetite}},
  };
  for (const TcasSurface& k : cas) {
    SCOPED_TRACE(std::to_string(k.exercice) + " question " + std::to_string(k.question) + " : " + k.description);
    // Reopening for each row gives an empty board; otherwise the clicks would undo squares
    // coloured by the previous row.
    OuvrirQuestion(k.exercice, k.question);
    const std::string solution = Jouer(k.cases);
    if (k.lignes.empty()) {
      EXPECT_EQ(Verdict(), resultatJuste);
      // Full marks, since this is the first try.
      EXPECT_EQ(Points(), 3);
      EXPECT_TRUE(Terminee());
      continue;
    }
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_FALSE(Terminee());
    // The sentences are joined into one block and searched for as a whole, which checks their
    // order and that nothing stands between them.
    std::string attendu;
    for (const char* l : k.lignes) attendu += std::string(l) + "\n";
    EXPECT_TRUE(Contient(solution, attendu)) << solution;
    // Goes through all six sentences and requires each to be present exactly when it is expected,
    // so an extra complaint fails the row too.
    for (const char* l : {aireDiffere, perimetrePasPlusGrand, perimetrePasPlusPetit, perimetreDiffere,
                          airePasPlusGrande, airePasPlusPetite})
      EXPECT_EQ(Contient(solution, l), Contient(attendu, l)) << l;
  }
}

// Rien, deux morceaux ou un trou : l'explication du moteur seule, l'essai non compté.
TEST_F(SurfacesCh12, SurfaceQueLaVerificationNeJugePas) {
  // Square 20 ends the second row, far from 1 and 2, which makes two pieces. Removing 12 from the
  // 3 x 3 block leaves a ring around a hole.
  const struct {
    const char* description;
    std::vector<int> cases;
    const char* explication;
  } cas[] = {
      {"rien", {}, "Vous n'avez pas créé de surface colorée."},
      {"deux morceaux", {1, 2, 20}, "Vous avez créé plusieurs surfaces."},
      {"un trou", Sans(BlocDamierCh12(1, 1, 3, 3), CaseDamierCh12(2, 2)), "La surface que vous avez créée est trouée."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.description);
    OuvrirQuestion(507, 1);
    const std::string solution = Jouer(k.cases);
    EXPECT_EQ(ImageVerdict(), f->ImageIncorrecte);
    EXPECT_EQ(Essai(), 1);
    EXPECT_TRUE(Contient(solution, k.explication));
    // This word occurs in all six judgement sentences, so its absence shows that none of them was
    // written.
    EXPECT_FALSE(Contient(solution, "hachurée"));
  }
}

TEST_F(SurfacesCh12, EnonceRectangleHachureEtPointsSelonLEssai) {
  Ouvrir(506);
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Changer le périmètre sans changer l'aire (1/2)");
  EXPECT_EQ(CadreEnonce(), std::make_pair(5.5, 30.5));
  EXPECT_TRUE(Contient(TexteEnonce(), "En cliquant avec la souris, colorer une\nsurface en un seul morceau de même\n"
                                      "aire que la surface hachurée en bleu,\nmais de périmètre plus grand.\n"));
  // The answer is given on the figure alone, with no number to type.
  EXPECT_EQ(c.nbReponses, 0);
  const Tzone* z = c.zoneFigureEnonce;
  const Tobjet* p1 = Objet(z, IndiceObjet(z, "p1"));
  // Must stop the test here, because p1 is dereferenced just below.
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(p1->couleur, clBleu);
  // Ses hachures bleues, par-dessus le damier, et rien autour.
  EXPECT_GT(PixelsSurLigne(-2.9, 1.9, 0.5, clBleu), 5);
  EXPECT_EQ(PixelsSurLigne(-4.9, -3.1, 0.5, clBleu), 0);
  EXPECT_EQ(PixelsSurLigne(2.1, 4.9, 0.5, clBleu), 0);
  // The corners lie at x = -3 and x = 2, two on each side: 2 * (-3) + 2 * 2 = -2, whatever order
  // they are stored in.
  EXPECT_EQ(AbscisseObjet(z, "p1_1") + AbscisseObjet(z, "p1_2") + AbscisseObjet(z, "p1_3") + AbscisseObjet(z, "p1_4"), -2);
  // Un clic colorie une case en jaune, un second la rend.
  Colorier({91});
  EXPECT_TRUE(Damier().casesChoisies.Contient(91));
  EXPECT_EQ(CouleurFigure(-4.5, -4.5), couleurJauneClair);
  Colorier({91});
  // The second click also leaves the board empty for the game played below.
  EXPECT_FALSE(Damier().casesChoisies.Contient(91));
  EXPECT_NE(CouleurFigure(-4.5, -4.5), couleurJauneClair);

  // Faux au premier essai, juste au second : 3 - 2 + 1 points, puis le damier ne réagit plus.
  Jouer(BlocDamierCh12(1, 1, 4, 5));
  EXPECT_EQ(Verdict(), resultatFaux);
  // Makes the board editable again while keeping the 4 x 5 block, which the next clicks build on.
  Modifier();
  Colorier(BlocDamierCh12(3, 1, 4, 5));  // rendues : reste 2 x 5
  Jouer(BlocDamierCh12(1, 6, 2, 10));    // 2 x 10
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  // The complaint from the first try must be gone once the answer is right.
  EXPECT_EQ(TexteSolution().find("hachurée"), std::string::npos);
  Colorier({99});
  EXPECT_FALSE(Damier().casesChoisies.Contient(99));
  // The final surface is 2 x 10, and the refused click on 99 has not changed its count.
  EXPECT_EQ(Nombre(Damier().casesChoisies), 20);

  OuvrirQuestion(507, 2);
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Changer l'aire sans changer le périmètre (2/2)");
  EXPECT_TRUE(Contient(TexteEnonce(), "périmètre que la surface hachurée en\nbleu, mais d'aire plus petite.\n"));
  // The hatched rectangle has both perimeter 16 and area 16, as a 4 x 4 square does, so these two
  // checks cannot tell one measure from the other.
  EXPECT_EQ(c.zoneFigureEnonce->valeurs[3], 16);
  EXPECT_EQ(c.zoneFigureEnonce->valeurs[4], 16);
}

}  // namespace
