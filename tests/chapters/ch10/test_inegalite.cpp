// Chapitre 10, l'inégalité triangulaire : triangles constructibles (422) et
// points alignés (423) à cocher, encadrement du troisième côté (424).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

// Drives the three triangle inequality exercises, two answered by ticking boxes and one by typing
// a double inequality. Fixed draws make the lengths known in advance, so captions, expected
// answers and explanations can be compared word for word. The aligned points exercise is also
// opened with seeded random draws, where the expected boxes are recomputed from the lengths stored
// in the figure. Reopening gives a fresh start, whereas Modifier resumes the same exercise with
// its ticks still in place.
class InegaliteCh10 : public ExerciceDeTest {
 protected:
  // Clicks rather than sets: a box already ticked becomes unticked, which the aligned points test
  // relies on.
  void Cocher(std::initializer_list<int> cases) {
    for (int k : cases) CliquerCase(k);
  }
  // Goes through the label index stored in the box, since labels sit in a separate array.
  std::string Legende(int k) const { return c.etiquettesCases[c.cases[k].etiquette].texte.str(); }
};

// Six cases (a - 30, b - 40, c - 80, d par case) : {30, 50, 80} ne se
// construit pas (c = a + b), {30, 51, 80} si ; attendues 2, 3 et 5 ; le plus
// long côté en AB (case 1), BC (case 4), AC (case 6).
const std::initializer_list<int> tirages422 = {0, 10, 0, 0,  0, 11, 0, 1,  19, 19, 0, 2,
                                               0, 0,  19, 3, 10, 10, 0, 4, 0,  0,  0, 2};

TEST_F(InegaliteCh10, TrianglesConstructibles) {
  Ouvrir(422, tirages422);
  EXPECT_NE(c.titreExercice.find("Inégalité triangulaire - Triangles constructibles"), std::string::npos);
  EXPECT_EQ(c.coursARevoir, 1107);
  EXPECT_NE(TexteEnonce().find("ci$-dessous, lesquels peuvent être construits ?"), std::string::npos);
  EXPECT_EQ(Legende(1), "1.  AB = 80 mm, AC = 50 mm et BC = 30 mm");
  EXPECT_EQ(Legende(2), "2.  AB = 30 mm, AC = 51 mm et BC = 80 mm");
  // Draws 0, 0, 19, 3 give the lengths 30, 40 and 99; the last draw only decides which side
  // receives which length, here BC for the longest.
  EXPECT_EQ(Legende(4), "4.  AB = 40 mm, AC = 30 mm et BC = 99 mm");

  // Seule la première case en faute est expliquée.
  const struct {
    // Boxes ticked, against 2, 3 and 5 expected. A missing tick counts as much as an extra one:
    // {1, 2, 5} is wrong on 1 and on 3, and only 1 is explained; the empty list is wrong on 2, 3
    // and 5, and only 2 is.
    std::vector<int> cochees;
    const char* lignes;
  } fautes[] = {
      {{},
       "Le triangle ABC numéro 2 peut être construit, en effet :\n"
       "la longueur de chaque côté est inférieure à la somme des deux autres.\n"},
      {{1, 2, 5},
       "Le triangle ABC numéro 1 ne peut pas être construit, en effet :\n"
       "la longueur AB ( 80 mm ) n'est pas inférieure à la somme des deux autres.\n( 50 + 30 = 80 )\n"},
      {{2, 3, 4, 5},
       "Le triangle ABC numéro 4 ne peut pas être construit, en effet :\n"
       "la longueur BC ( 99 mm ) n'est pas inférieure à la somme des deux autres.\n( 40 + 30 = 70 )\n"},
      {{2, 3, 5, 6},
       "Le triangle ABC numéro 6 ne peut pas être construit, en effet :\n"
       "la longueur AC ( 80 mm ) n'est pas inférieure à la somme des deux autres.\n( 30 + 40 = 70 )\n"},
  };
  for (const auto& k : fautes) {
    SCOPED_TRACE(k.lignes);
    // Reopened for every row, otherwise the ticks of the previous row would be toggled by the
    // clicks that follow.
    Ouvrir(422, tirages422);
    // Clicks one by one because a vector does not convert to the initializer_list that Cocher
    // takes.
    for (int i : k.cochees) CliquerCase(i);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    // Equality on the whole text, so that explaining a second faulty box would fail.
    EXPECT_EQ(TexteSolution(), k.lignes);
  }
  Ouvrir(422, tirages422);
  Cocher({2, 3, 5});
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_NE(TexteSolution().find("Dans un triangle, la longueur de chaque côté est inférieure à la somme des deux autres."),
            std::string::npos);
}

TEST_F(InegaliteCh10, PointsAlignes) {
  // Quatre cas non alignés d'abord : les deux derniers sont forcés alignés.
  Ouvrir(423, {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0});
  EXPECT_NE(c.titreExercice.find("Inégalité triangulaire - Points alignés"), std::string::npos);
  EXPECT_EQ(c.coursARevoir, 1100);
  EXPECT_EQ(Legende(1), "1.  AB = 69 mm, AC = 40 mm et BC = 30 mm");
  // 40 + 30 = 70, so this case is aligned, while case 1 misses it by a single millimetre with 69.
  EXPECT_EQ(Legende(5), "5.  AB = 70 mm, AC = 40 mm et BC = 30 mm");
  // Nothing is ticked: cases 1 to 4 are rightly left empty, so the first fault is case 5.
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(TexteSolution(), "Dans le cas 5, une des trois longueurs est égale à la somme des deux autres.\n"
                             "Donc les trois points sont alignés.\n");
  Modifier();
  Cocher({1, 5, 6});
  Valider();
  EXPECT_EQ(TexteSolution(), "Dans le cas 1, aucune des trois longueurs n'est égale à la somme des deux autres.\n"
                             "Donc les trois points ne sont pas alignés.\n");
  Modifier();
  // Second click on box 1, which removes its tick and leaves exactly 5 and 6.
  Cocher({1});
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_NE(TexteSolution().find("Si AM + MB > AB  alors AMB forme un triangle.\n"
                                 "Si AM + MB = AB alors M appartient au segment [AB]."),
            std::string::npos);

  // Au hasard : de 2 à 4 cas alignés, et une case attendue est un cas où le
  // plus long côté vaut la somme des deux autres.
  for (int graine = 1; graine <= 40; ++graine) {
    // Seeding makes each of the forty openings repeatable; the seed is printed with a failure so
    // that it can be replayed.
    SemerHasard(graine);
    Ouvrir(423);
    int alignes = 0;
    for (int i = 1; i <= 6; ++i) {
      // Lengths are stored three per case from index 1: case 1 uses 1 to 3, case 6 uses 16 to 18.
      const double ab = c.zoneFigureEnonce->reels[3 * i - 2], ac = c.zoneFigureEnonce->reels[3 * i - 1],
                   bc = c.zoneFigureEnonce->reels[3 * i];
      // Any side may be the longest, so all three sums are tried. The exact == suits whole
      // millimetres; fractional lengths would call for a tolerance.
      const bool aligne = ab + ac == bc || ab + bc == ac || ac + bc == ab;
      EXPECT_EQ(c.casesAttendues.Contient(i), aligne) << graine << " case " << i;
      alignes += aligne;
    }
    EXPECT_GE(alignes, 2) << graine;
    EXPECT_LE(alignes, 4) << graine;
  }
}

// AB = u, BC = w (redessinés tant qu'ils diffèrent de moins de 10) ; les deux
// branches de la solution selon le plus long des deux.
TEST_F(InegaliteCh10, EncadrementDUnCote) {
  const struct {
    // The first row holds two pairs: 0, 5 gives 40 and 35, too close and refused, then 5, 28 gives
    // 45 and 58. The second row is accepted at once: 29, 0 gives 69 and 30.
    std::initializer_list<int> tirages;
    const char* enonce;
    // Difference and sum of the two known sides: 58 - 45 = 13 and 58 + 45 = 103, then 69 - 30 = 39
    // and 69 + 30 = 99.
    const char* attendu;
    const char* solution;
  } cas[] = {
      {{0, 5, 5, 28},
       "AB = 45 mm ;  BC = 58 mm ; AC = x mm.",
       "13 < x < 103",
       "Il faut AC + AB > BC  donc  x + 45 > 58  donc  x > 13.\n"
       "La condition AC + BC > AB est forcément vraie puisque  BC > AB.\n"
       "Il faut aussi AC < AB + BC  donc  x < 45 + 58  donc x < 103.\n"
       "En conclusion, on doit avoir : 13 < x < 103.\n"},
      {{29, 0},
       "AB = 69 mm ;  BC = 30 mm ; AC = x mm.",
       "39 < x < 99",
       "Il faut AC + BC > AB  donc  x + 30 > 69  donc  x > 39.\n"
       "La condition AC + AB > BC est forcément vraie puisque  AB > BC.\n"
       "Il faut aussi AC < AB + BC  donc  x < 69 + 30  donc x < 99.\n"
       "En conclusion, on doit avoir : 39 < x < 99.\n"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.attendu);
    Ouvrir(424, k.tirages);
    EXPECT_NE(c.titreExercice.find("Inégalité triangulaire - Encadrement d'un côté d'un triangle"), std::string::npos);
    EXPECT_NE(TexteEnonce().find(k.enonce), std::string::npos);
    EXPECT_EQ(c.textesAttendus[1].str(), k.attendu);
    // Written in the expected form but with both bounds wrong, so it is the values that are
    // refused.
    Taper(1, "1 < x < 200");
    Entree();
    EXPECT_EQ(Verdict(), resultatFaux);
    // The same draws bring back the same lengths, and the two points are then earned without an
    // earlier mistake.
    Ouvrir(424, k.tirages);
    Taper(1, k.attendu);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
    const std::string s = TexteSolution();
    EXPECT_NE(s.find(k.solution), std::string::npos) << s;
  }
}

}  // namespace
