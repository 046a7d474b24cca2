// Chapitre 11, le parallélépipède à cocher : faces et arêtes (448, 449),
// faces parallèles (450), arêtes parallèles (451), faces perpendiculaires
// (452), arêtes cachées (454). La première case en faute est expliquée.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/objets.h"

namespace {

// Drives the tick-box exercises on a rectangular box through the interface a pupil uses: open a
// question, click boxes, validate, then read the verdict, the explanation, the points and the
// figure. The fixture turns box numbers and object names into labels and line styles, reading the
// state `c` that the inherited actions update. Opening must come first, since boxes, labels and
// figure belong to the current question, and another attempt after a wrong verdict goes through
// Modifier. Boxes are numbered from 1.
class FacesAretesCh11 : public ExerciceDeTest {
 protected:
  void Cocher(const std::vector<int>& cases) {
    for (int k : cases) CliquerCase(k);
  }
  // A box stores only the number of its label, so the text takes a second lookup in
  // etiquettesCases.
  std::string Legende(int k) const { return c.etiquettesCases[c.cases[k].etiquette].texte.str(); }
  // The name must exist in the statement figure, spelled as there, because callers dereference the
  // result directly.
  const Tobjet* Item(const char* nom) const { return Objet(c.zoneFigureEnonce, IndiceObjet(c.zoneFigureEnonce, nom)); }
  int Style(const char* nom) const { return Item(nom)->styleTrait; }
  int CasesVisibles() const {
    int n = 0;
    // Scans up to 30 rather than nbCases, so a box left showing beyond the question's own count is
    // caught too.
    for (int k = 1; k <= 30; ++k) n += c.cases[k].visible;
    return n;
  }
};

TEST_F(FacesAretesCh11, FiguresDesFacesEtDesAretes) {
  for (int n : {448, 449}) {
    SCOPED_TRACE(n);
    Ouvrir(n);
    EXPECT_NE(TexteEnonce().find("Voici un parallélépipède rectangle."), std::string::npos);
    // B devant, H derrière : la perspective décale la face avant de (-1, -1).
    EXPECT_DOUBLE_EQ(AbscisseObjet(c.zoneFigureEnonce, "B"), 3);
    EXPECT_DOUBLE_EQ(OrdonneeObjet(c.zoneFigureEnonce, "B"), 2);
    EXPECT_DOUBLE_EQ(AbscisseObjet(c.zoneFigureEnonce, "H"), -3);
    EXPECT_DOUBLE_EQ(OrdonneeObjet(c.zoneFigureEnonce, "H"), -2);
    // These are the diagonals of the three faces meeting at B, plus the three edges from B; all
    // lie on the visible side. The next list is its mirror at H, the opposite vertex, where style
    // 3 marks what is hidden.
    for (const char* s : {"[AF]", "[EB]", "[CF]", "[BG]", "[AC]", "[BD]", "[AB]", "[CB]", "[FB]"})
      EXPECT_EQ(Style(s), 1) << s;
    for (const char* s : {"[DG]", "[HC]", "[EG]", "[HF]", "[DE]", "[AH]", "[HE]", "[HD]", "[HG]"})
      EXPECT_EQ(Style(s), 3) << s;
  }
  // The loop ends on 449, so these last two checks concern that exercise alone.
  EXPECT_EQ(CasesVisibles(), 24);
  EXPECT_EQ(Legende(24), "[GH]");
}

TEST_F(FacesAretesCh11, FacesLaPremiereCaseEnFauteEstExpliquee) {
  // With nothing ticked only a missing face can be reported; with everything ticked only a wrong
  // one. The last two rows differ by boxes 6 and 10: with both ticked the extra AEGC is named,
  // with neither the missing CDHG is.
  const struct {
    std::vector<int> cochees;
    const char* ligne;
  } fautes[] = {
      {{}, "ABCD est la face supérieure."},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "ABGH n'est pas une face."},
      {{1, 2, 4, 6, 7, 10, 12}, "AEGC n'est pas une face."},
      {{1, 2, 4, 7, 12}, "CDHG est la face arrière."},
  };
  for (const auto& k : fautes) {
    SCOPED_TRACE(k.ligne);
    Ouvrir(448);
    Cocher(k.cochees);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    // A wrong answer leaves the exercise open, which is what makes further attempts possible.
    EXPECT_FALSE(Terminee());
    EXPECT_EQ(TexteSolution(), std::string(k.ligne) + "\n");
  }
}

// Juste au premier essai : le barème ; chaque essai de plus coûte un point, jamais moins de 0.
TEST_F(FacesAretesCh11, PointsSelonLEssai) {
  // For 448 the scale is 2, so 0, 1, 2 and 3 wrong attempts give 2, 1, 0 and still 0.
  const struct {
    int exercice, fausses, points;
  } cas[] = {{448, 0, 2}, {448, 1, 1}, {448, 2, 0}, {448, 3, 0}, {449, 0, 3}, {450, 1, 0}, {451, 1, 0},
             {452, 1, 0}, {454, 1, 0}};
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.exercice) + ", " + std::to_string(k.fausses) + " réponses fausses");
    Ouvrir(k.exercice);
    std::vector<int> attendues;
    // The right boxes are read from the exercise itself, so this test checks the scoring and not
    // which answers are right.
    for (int i = 1; i <= c.nbCases; ++i)
      if (c.casesAttendues.Contient(i)) attendues.push_back(i);
    // Validating with nothing ticked is the wrong attempt; the boxes are therefore still empty
    // when the expected ones are clicked below.
    for (int i = 0; i < k.fausses; ++i) {
      Valider();
      Modifier();
    }
    Cocher(attendues);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), k.points);
  }
}

TEST_F(FacesAretesCh11, AretesUneCaseDeTropOuDeMoins) {
  // The twelve edges of the solid. The first case drops box 1, the second adds box 2, so each list
  // has exactly one fault.
  const std::vector<int> aretes = {1, 3, 4, 7, 10, 12, 14, 18, 19, 21, 22, 24};
  const struct {
    std::vector<int> cochees;
    const char* ligne;
  } fautes[] = {{{3, 4, 7, 10, 12, 14, 18, 19, 21, 22, 24}, "[AB] est une arête.\n"},
                {{1, 2, 3, 4, 7, 10, 12, 14, 18, 19, 21, 22, 24}, "[AC] n'est pas une arête.\n"}};
  for (const auto& k : fautes) {
    Ouvrir(449);
    Cocher(k.cochees);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(TexteSolution(), k.ligne);
    // Les cases cochées restent telles que l'élève les a laissées.
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(c.cases[i].choisie, std::count(k.cochees.begin(), k.cochees.end(), i) == 1);
  }
}

// Une question, ce que l'élève coche et la ligne écrite.
struct TfauteSerie {
  int exercice, question;
  std::vector<int> cochees;
  // Written without its final newline, which the test appends before comparing.
  const char* ligne;
};

TEST_F(FacesAretesCh11, SeriesLaPremiereCaseEnFauteEstExpliquee) {
  // In the last row boxes 1 and 2 are right and 10 is missing, but box 3 comes first, so [CD] is
  // the edge explained.
  const TfauteSerie fautes[] = {
      {450, 1, {}, "Les faces BCGF et ADHE sont parallèles."},
      {450, 1, {1}, "Les faces BCGF et ABCD ne sont pas parallèles."},
      {451, 1, {}, "Les arêtes [AB] et [CD] sont parallèles."},
      {451, 2, {1}, "Les arêtes [CG] et [AB] ne sont pas parallèles."},
      {452, 1, {1, 2, 3, 4, 5}, "Les faces EFGH et ABCD sont parallèles et non perpendiculaires."},
      {452, 1, {}, "Les faces EFGH et ABFE sont perpendiculaires."},
      {454, 1, {}, "L'arête [GH] est cachée."},
      {454, 2, {1, 2, 3}, "L'arête [CD] est visible."},
  };
  for (const auto& k : fautes) {
    SCOPED_TRACE(k.ligne);
    OuvrirQuestion(k.exercice, k.question);
    Cocher(k.cochees);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(TexteSolution(), std::string(k.ligne) + "\n");
  }
}

TEST_F(FacesAretesCh11, CasesProposees) {
  // 451 : onze arêtes, jamais la référence ; la douzième case cachée.
  for (int q = 1; q <= 3; ++q) {
    OuvrirQuestion(451, q);
    EXPECT_EQ(c.nbCases, 11);
    EXPECT_EQ(CasesVisibles(), 11);
    for (int k = 1; k <= 11; ++k) EXPECT_NE(Legende(k), c.messageErreur);
  }
  // Question 3 is still open here. With [BC] left out the labels run [AB], [CD], [DA], so every
  // later edge moves down one box.
  EXPECT_EQ(Legende(3), "[DA]");  // [BC] sautée
  EXPECT_EQ(Legende(7), "[HE]");
  // 450 et 452 : cinq faces ; une attendue, ou quatre.
  OuvrirQuestion(452, 2);
  EXPECT_EQ(CasesVisibles(), 5);
  EXPECT_EQ(c.casesAttendues, TensembleOctets({1, 3, 4, 5}));  // toutes sauf ABFE (CDHG sautée)
  EXPECT_NE(TexteEnonce().find("sont perpendiculaires à la face CDHG ?"), std::string::npos);
}

TEST_F(FacesAretesCh11, AretesCacheesLaFigureLeDitApres) {
  OuvrirQuestion(454, 2);
  EXPECT_NE(TexteEnonce().find("sont cachées si le point H est visible ?"), std::string::npos);
  // If H is in front, the hidden vertex is the opposite one, B, and the three edges from B are the
  // answer.
  EXPECT_EQ(c.casesAttendues, TensembleOctets({1, 2, 10}));
  // Avant la réponse, rien ne dit quel sommet est devant.
  for (const char* s : {"[HE]", "[HG]", "[HD]", "[AB]", "[CB]", "[FB]"}) EXPECT_EQ(Style(s), 1) << s;
  EXPECT_EQ(Item("p0")->couleur, Item("p02")->couleur);
  Cocher({1, 2, 10});
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_NE(TexteSolution().find("Les arêtes [AB], [BC] et [BF] sont cachées."), std::string::npos);
  // Only the edges at B change style once the answer is validated; those at H keep the one they
  // had before.
  for (const char* s : {"[AB]", "[CB]", "[FB]"}) EXPECT_EQ(Style(s), 3) << s;
  for (const char* s : {"[HE]", "[HG]", "[HD]"}) EXPECT_EQ(Style(s), 1) << s;
}

}  // namespace
