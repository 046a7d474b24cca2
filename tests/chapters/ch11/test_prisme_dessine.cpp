// Chapitre 11, le prisme ABCDEFGH dessiné : bases, faces latérales et
// rectangles à cocher, périmètre de base tapé (463) ; arêtes cachées à cocher,
// montrées en pointillé par la solution (473).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "captures.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

// Plays the pupil on exercises 463 and 473: opens a question, ticks boxes or types a number,
// validates, then reads the verdict, the solution text and the drawn edges. Wrong answers sit in
// tables whose rows each reopen the question, to keep one row's ticks out of the next. A row can
// hold several mistakes yet expects a single explanation, so the order in which the rules are
// tried is part of what is tested.
class PrismeDessineCh11 : public ExerciceDeTest {
 protected:
  void Cocher(std::initializer_list<int> cases) {
    for (int k : cases) CliquerCase(k);
  }
  std::string Legende(int k) const { return c.etiquettesCases[c.cases[k].etiquette].texte.str(); }
  const Tobjet* Item(const char* nom) const {
    // Index 0 is taken as a name not found and becomes a null pointer, which callers must rule out
    // before reading the object.
    const int i = IndiceObjet(c.zoneFigureEnonce, nom);
    return i ? Objet(c.zoneFigureEnonce, i) : nullptr;
  }
};

// The same wrong tick gets a different explanation according to the rest. In question 1, box 2
// (BFGC) ticked along with both bases, 1 and 6, is compared with ABCD; with box 1 left out, {2, 6}
// is explained by ABCD instead.
TEST_F(PrismeDessineCh11, FacesCocheesEtLaPremiereRegleQuiExpliqueLaFaute) {
  const struct {
    int question;
    std::initializer_list<int> cochees;
    const char* explication;
  } fautes[] = {
      {1, {1, 2, 6}, "BFGC n'est pas superposable à la base ABCD.\nDonc BFGC ne peut pas être une base.\n"},
      {1, {2, 6}, "ABCD ne peut pas être une face latérale car (AB) et (CD) ne sont pas parallèles.\n"
                  "ABCD est donc une base.\n"},
      // ABCD seule : une ligne, la seconde reste vide.
      {1, {1}, "Un prisme ne peut avoir une seule base ...\n\n"},
      {2, {2, 3, 4}, "Dans un prisme, les faces latérales sont toutes les faces qui ne sont pas des bases.\n\n"},
      {3, {2, 3, 4, 5, 6}, "EFGH ne peut pas être un rectangle car (EF) et (GH) ne sont pas parallèles.\n\n"},
      {3, {2, 4, 5}, "AEHD est une face latérale, donc un rectangle.\n\n"},
  };
  for (const auto& k : fautes) {
    SCOPED_TRACE(k.explication);
    OuvrirQuestion(463, k.question);
    Cocher(k.cochees);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_FALSE(Terminee());
    EXPECT_EQ(TexteSolution(), k.explication);
  }
  const struct {
    int question;
    std::initializer_list<int> cochees;
    const char *ligne4, *solution;
  } justes[] = {
      {1, {1, 6}, "celles qui sont des bases.", "Les bases de ce prisme sont bien ABCD et EFGH.\n"},
      {2, {2, 3, 4, 5}, "celles qui sont des faces latérales.",
       "Toutes les faces, sauf les bases, sont des faces latérales.\n"},
      {3, {5, 4, 3, 2}, "celles qui sont des rectangles.", "Toutes les faces latérales sont des rectangles.\n"},
  };
  // Questions 2 and 3 want the same boxes, 2 to 5, but each has its own solution text. Question 3
  // ticks them backwards, so click order must not matter.
  for (const auto& k : justes) {
    SCOPED_TRACE(k.question);
    OuvrirQuestion(463, k.question);
    EXPECT_EQ(TexteEnonce(), std::string("ABCDEFGH est un prisme.\nParmi les faces ci$-dessous, sélectionner\n") +
                                 k.ligne4 + "\n");
    EXPECT_EQ(Legende(1), "ABCD");
    EXPECT_EQ(Legende(6), "EFGH");
    Cocher(k.cochees);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(TexteSolution(), k.solution);
  }
}

TEST_F(PrismeDessineCh11, PerimetreDeLaBaseTriangulaire) {
  OuvrirQuestion(463, 4);
  EXPECT_NE(TexteEnonce().find("Calculer le périmètre de base du prisme ci$-contre."), std::string::npos);
  // Les longueurs marquées au milieu des côtés.
  const Tzone* z = c.zoneFigureEnonce;
  EXPECT_DOUBLE_EQ(AbscisseObjet(z, "8"), 2);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(z, "8"), -2);
  // 20 is 12 + 8: the length 8 located above is not a side of the base triangle, whose sides are
  // 3, 4 and 5.
  Taper(1, "20");  // la somme des quatre longueurs marquées
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  Modifier();
  Taper(1, "12");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(TexteSolution(), "Les bases sont les triangles. Le périmètre de base est 12 (3 + 4 + 5).\n");
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exercice_463_question_4");
}

// Just one forgotten edge is named. With no box ticked all five are missing, yet [DH] alone is
// reported; with 6, 7, 10 and 11 ticked, what remains is box 12, [EH].
TEST_F(PrismeDessineCh11, AretesCachees) {
  const struct {
    std::initializer_list<int> cochees;
    const char* explication;
  } fautes[] = {
      {{1, 6, 7, 10, 11, 12}, "L'arête [AB] n'est pas cachée.\n"},  // avant toute arête oubliée
      {{}, "L'arête [DH] est cachée.\n"},
      {{6, 7, 10, 11}, "L'arête [EH] est cachée.\n"},
  };
  for (const auto& k : fautes) {
    SCOPED_TRACE(k.explication);
    Ouvrir(473);
    Cocher(k.cochees);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(TexteSolution(), k.explication);
  }
  Ouvrir(473);
  EXPECT_EQ(Legende(12), "[EH]");
  // Dessinées toutes pleines avant la solution.
  ASSERT_NE(Item("[DH]"), nullptr);
  EXPECT_EQ(Item("[DH]")->styleTrait, 1);
  Cocher({6, 7, 10, 11, 12});
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 3);
  // Style 3 is the dotted line, 1 the solid one. The five edges that change are those ending at G
  // or H; the three read next touch neither and must stay solid.
  for (const char* arete : {"[DH]", "[CG]", "[FG]", "[GH]", "[EH]"}) EXPECT_EQ(Item(arete)->styleTrait, 3) << arete;
  for (const char* arete : {"[AB]", "[EF]", "[BF]"}) EXPECT_EQ(Item(arete)->styleTrait, 1) << arete;
  EXPECT_EQ(Item("fond")->couleur, TCouleur{0xE0FFFF});
}

}  // namespace
