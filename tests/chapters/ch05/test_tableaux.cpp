// Chapitre 5, « Tableau de proportionnalité » et « Compléter un tableau de
// proportionnalité » (exercices 205 à 207 et 209 à 211), sur la vraie fiche.
#include <gtest/gtest.h>

#include "captures.h"
#include "reponses_tapees_de_test.h"

namespace {

// Tests proportionality tables through the different ways of answering: clicking a box, typing a
// list or fractions, and moving points on a graph. A box click is judged at once, whereas typed
// answers and moved points go through a validation. On the graph, the page counts how many points
// are away from their starting places, and this count carries over from one try to the next until
// the points are put back.
class TableauxCh05 : public ExerciceCh05 {
 protected:
  Tzone* figure() const { return c.zoneFigureEnonce; }
  // La valeur v du graphique de 207 est à l'ordonnée v − 8 de la zone.
  void DeplacerVers(const std::string& point, double valeur) {
    // Only the ordinate changes, as the abscissa is read back from the figure. A value of 15 is
    // placed at 15 - 8 = 7.
    DeplacerPoint(point, AbscisseObjet(figure(), point), valeur - 8);
  }
};

TEST_F(TableauxCh05, ChaqueSerieJusteDuPremierCoup) {
  // This form takes the number of questions and a function called for each one. The function must
  // submit the answer itself: here the click is enough, while for 207 below it calls Valider().
  JouerSerieJuste(205, 6, [&](int) { CliquerCase(c.caseJuste); });
  // The letter is accepted in either case, and spaces around the semicolons do not matter.
  JouerSerieJuste(206, {{"N", "14;26;1,2;12"}, {"O", ""}, {"n", "5 ; 1 ; 7 ; 8"}, {"o", ""}});
  // Le point que la table de l'exercice nomme ; rien à déplacer en question 2.
  JouerSerieJuste(207, 4, [&](int q) {
    // Each move restores a single ratio. In question 1 the points (3, 5) and (6, 10) share the
    // coefficient 5/3, so the point at 9 has to rise to 15.
    if (q == 1) DeplacerVers("C", 15);
    if (q == 3) DeplacerVers("B", 2.5);
    if (q == 4) DeplacerVers("A", 4.5);
    Valider();
  });
  JouerSerieJuste(209, {{"7/3"}, {"2"}, {"1/2"}, {"13/8"}});
  // Exact values pass as fractions or decimals, with a comma or a point.
  JouerSerieJuste(210, {{"18"}, {"21/4"}, {"28"}, {"26"}, {"27/7"}, {"2,8"}, {"19.6"}, {"91/23"}});
  JouerSerieJuste(211, {{"35", "55", "3,4"}, {"24/5", "14/5", "55/2"}, {"77/3", "12/7", "35/3"}, {"10", "82,5", "1,5"}});
}

TEST_F(TableauxCh05, ReconnaitreUnTableauParUneCase) {
  Ouvrir(205);
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1"), "5\\7\\6\\8");
  EXPECT_EQ(c.coursARevoir, 1045);
  // The click on a box is itself the answer, so the validation button stays hidden.
  EXPECT_FALSE(f->BoutonValider->Visible());
  // « Non » : le tableau n'est pas proportionnel, le point est gagné au clic.
  CliquerCase(2);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(Contient(TexteSolution(), "Ce tableau n'est pas un tableau de proportionnalité :\nDe 5 à 7,"));

  // Opened again because the first click has already ended the question.
  Ouvrir(205);
  CliquerCase(1);
  // A wrong box also ends the question, with no second try.
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(Points(), 0);

  OuvrirQuestion(205, 3);
  CliquerCase(2);
  EXPECT_TRUE(Contient(TexteSolution(), "\n16 est le double de 8, mais 116 n'est pas le double de 108.\n"));
  OuvrirQuestion(205, 5);
  CliquerCase(1);
  EXPECT_TRUE(Contient(TexteSolution(), "Ce tableau est un tableau de proportionnalité :\n"));
  EXPECT_TRUE(Contient(TexteSolution(), "(20 divisé par 0,5)"));
}

TEST_F(TableauxCh05, CorrigerUnTableauEnListe) {
  Ouvrir(206);
  // Three columns are doubled (7 to 14, 13 to 26, 6 to 12), but 0,6 is paired with 0,12 instead of
  // 1,2. The corrected list therefore changes its third item only.
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1"), "7\\13\\0,6\\6\\14\\26\\0,12\\12");
  EXPECT_TRUE(Contient(TexteEnonce(), "Utiliser le point$-virgule pour séparer les éléments d'une liste.\n"));
  EXPECT_EQ(Champ(1)->Largeur(), 150);
  // Seule la première erreur est dite ; le champ b vide est jugé, faux ici.
  Repondre({"O", ""});
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse  $ga$N  est fausse."));
  EXPECT_FALSE(Contient(TexteSolution(), "La réponse  $gb$N  est fausse."));
  Modifier();
  Repondre({"N", "14;26;0,12;12"});
  // The list still contains the faulty 0,12. With a now right, the error reported moves on to b.
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse  $gb$N  est fausse."));
  Modifier();
  Repondre({"N", "14;26;1,2;12"});
  EXPECT_EQ(Points(), 0);  // trois points moins deux par essai de plus
  EXPECT_TRUE(Contient(TexteSolution(), "sauf pour la colonne 3 : 0,6 * 2 = 1,2\n"));

  // Tableau proportionnel : une liste donnée dans b est fausse.
  OuvrirQuestion(206, 2);
  // Answering O is right here, so the list alone makes the verdict wrong.
  Repondre({"O", "3;12;150;1,2"});
  EXPECT_EQ(Verdict(), resultatFaux);
}

TEST_F(TableauxCh05, GraphiqueDejaProportionnel) {
  OuvrirQuestion(207, 2);
  // The coefficient is 2 in each column (2 to 4, 5 to 10, 7 to 14), so the right answer is to
  // validate without moving anything.
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1"), "x\\2\\5\\7\\y\\4\\10\\14");
  // The segment from O is hidden at the start and appears once the question is solved, as checked
  // below.
  EXPECT_FALSE(Visible(figure(), "[OA]"));
  EXPECT_TRUE(Visible(figure(), "[AB]"));
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 3);
  EXPECT_TRUE(Visible(figure(), "[OA]"));
  EXPECT_TRUE(Contient(TexteSolution(), "Le tableau donné est bien un tableau de proportionnalité.\n"));

  // Un point déplacé hors de la droite : les deux paires qu'il rompt.
  OuvrirQuestion(207, 2);
  // A goes from (2, 4) to (2, 5), a ratio of 2.5 against 2 for B and C. The pairs 1-2 and 1-3
  // break, while 2-3 still holds.
  DeplacerVers("A", 5);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(figure(), "A"), -3);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_FALSE(Terminee());
  const std::string s = TexteSolution();
  EXPECT_TRUE(Contient(s, "colonnes 1 et 2."));
  EXPECT_TRUE(Contient(s, "colonnes 1 et 3."));
  EXPECT_FALSE(Contient(s, "colonnes 2 et 3."));
  // The table in the solution is rebuilt from the moved points, hence 5 in place of 4.
  EXPECT_EQ(Cellules(c.zoneTexteSolution, "t1"), "x\\2\\5\\7\\y\\5\\10\\14");
  // Le tableau de l'énoncé garde les places de départ.
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1"), "x\\2\\5\\7\\y\\4\\10\\14");
}

TEST_F(TableauxCh05, GraphiqueACorriger) {
  Ouvrir(207);
  // Validating the untouched figure counts as a wrong try here, because the starting graph is not
  // proportional.
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(Essai(), 2);
  const std::string s = TexteSolution();
  EXPECT_TRUE(Contient(s, "Tableau correspondant à ce graphique :\n"));
  // 5/3 and 10/6 are equal but 5/9 is not, so only the two pairs that include column 3 are
  // reported.
  EXPECT_EQ(Cellules(c.zoneTexteSolution, "t1"), "x\\3\\6\\9\\y\\5\\10\\5");
  EXPECT_FALSE(Contient(s, "colonnes 1 et 2."));
  EXPECT_TRUE(Contient(s, "Le coefficient multiplicateur n'est pas le même entre les colonnes 1 et 3.\n"
                          "Le coefficient multiplicateur n'est pas le même entre les colonnes 2 et 3.\n"));

  // Deux points déplacés : rien n'est jugé, l'essai ne compte pas.
  Modifier();
  DeplacerVers("A", 1);
  DeplacerVers("B", 2);
  Valider();
  // Moving too many points is a refusal, not a wrong answer: it has its own verdict and image, and
  // the try number stays at 2.
  EXPECT_EQ(Verdict(), resultatIncompris);
  EXPECT_EQ(ImageVerdict(), f->ImageIncorrecte);
  EXPECT_TRUE(Contient(TexteSolution(), "Vous avez déplacé 2 points.\nVous devez déplacer au maximum un point.\n"));
  EXPECT_EQ(Essai(), 2);
  EXPECT_FALSE(Terminee());
  Modifier();
  // A and B are still displaced from the previous attempt, so moving C brings the count to 3.
  DeplacerVers("C", 3);
  Valider();
  EXPECT_TRUE(Contient(TexteSolution(), "Vous avez déplacé 3 points."));
  EXPECT_EQ(Essai(), 2);

  // A et B remis, C à 15 : juste au deuxième essai compté.
  Modifier();
  // A point put back at its starting value no longer counts as moved, which leaves C as the single
  // displaced point.
  DeplacerVers("A", 5);
  DeplacerVers("B", 10);
  DeplacerVers("C", 15);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(figure(), "C"), 7);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  // Only the first validation and this one count as tries; the two refusals in between cost
  // nothing.
  EXPECT_EQ(Points(), 2);
  EXPECT_EQ(figure()->valeurs[1], 1);
  EXPECT_EQ(figure()->valeurs[2], 3);
  EXPECT_EQ(Cellules(c.zoneTexteSolution, "t1"), "x\\3\\6\\9\\y\\5\\10\\15");
  EXPECT_TRUE(Contient(TexteSolution(), "Ce tableau est bien un tableau de proportionnalité.\n"));
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exercice_207_solution");
}

TEST_F(TableauxCh05, CoefficientEtQuatriemeProportionnelle) {
  OuvrirQuestion(209, 4);
  EXPECT_TRUE(Contient(TexteEnonce(), "de la colonne 1 vers la colonne 2.\n"));
  Repondre({"13/8"});
  EXPECT_TRUE(Contient(TexteSolution(), "Le coefficient multiplicateur de la colonne 1 vers la colonne 2 est  $F13; 8; .\n"));

  OuvrirQuestion(210, 2);
  // 5,25 is exactly 21/4, so the decimal form is accepted.
  Repondre({"5,25"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_TRUE(Contient(TexteSolution(), "De la ligne 1 vers la ligne 2 :    7 * $F3;4; = $F21; 4;\n"
                                        "De la colonne 1 vers la colonne 2 :   3 * $F7;4; = $F21; 4;\n"));
  OuvrirQuestion(210, 8);
  // 91/23 = 3.9565... has no finite decimal form, so the rounding 3,96 is refused.
  Repondre({"3,96"});
  EXPECT_EQ(Verdict(), resultatFaux);
}

TEST_F(TableauxCh05, FractionsExactesSeulement) {
  OuvrirQuestion(211, 3);
  // The coefficient from the first row to the second is 7/3, which gives a = 11 * 7/3 = 77/3, b =
  // 4 * 3/7 = 12/7 and c = 5 * 7/3 = 35/3.
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1"), "3\\11\\b\\5\\7\\a\\4\\c");
  Repondre({"25,67", "1,71", "11,67"});
  EXPECT_EQ(Verdict(), resultatFaux);
  // The three typed values are roundings of these fractions. Each wrong field is named here,
  // unlike exercise 206, which reports only the first.
  for (const char* l : {"a", "b", "c"})
    EXPECT_TRUE(Contient(TexteSolution(), std::string("La réponse  $g") + l + "$N  est fausse."));
  Modifier();
  Repondre({"77/3", "12/7", "35/3"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
}

}  // namespace
