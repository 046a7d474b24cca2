// Chapitre 12, les aires de rectangles et de triangles rectangles (501 à 504)
// et les changements d'unité d'aire (505), sur la vraie fiche.
#include <gtest/gtest.h>

#include <string>

#include "ch12_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/couleurs.h"
#include "page_engine/primitives.h"

namespace {

// Checks the area exercises 501 to 505 from the pupil's side: typed answers, verdicts, points,
// frames, titles and texts. One test runs whole series with right answers, the others open a
// chosen question and look at its figure or wording. After a wrong answer the question stays open,
// and Modifier is called before the next answer is typed. The checks on solution texts come after
// the right answer.
class AiresCh12 : public ExerciceCh12 {};

// Blue sits in the high byte and red in the low one; read in red-green-blue order, the same value
// would be yellow.
constexpr TCouleur aqua{0xFFFF00};

// Chaque série jouée juste du premier coup : la réponse tapée de chaque question.
TEST_F(AiresCh12, ChaqueSerieJusteDuPremierCoup) {
  // Each inner list holds the answers typed for one question, in question order. Both decimal
  // signs are used: 8.75 here, 8,75 further down for the same question.
  JouerSerieJuste(501, {{"56"}, {"72"}, {"63"}});
  JouerSerieJuste(502, {{"21"}, {"630"}, {"7,56"}, {"623,7"}, {"60"}});
  JouerSerieJuste(503, {{"10"}, {"24"}, {"17,5"}});
  JouerSerieJuste(504, {{"48"}, {"8.75"}, {"3500"}});
  JouerSerieJuste(505, {{"2340"}, {"0,00045"}, {"5750000"}, {"0,00785"}, {"2,5"}, {"0,0054"}});
}

TEST_F(AiresCh12, RectangleColoreSurLeDamier) {
  Ouvrir(501);
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Aire d'un rectangle avec une figure (1/3)");
  // The pair is height, then width.
  EXPECT_EQ(CadreEnonce(), std::make_pair(4.0, 35.5));
  EXPECT_TRUE(Contient(TexteEnonce(), "Chaque petit carré mesure 1 cm de côté.\n"
                                      "Déterminer l'aire en cm$02$1 du rectangle coloré.\n"));
  // Le bloc de 7 lignes sur 8 colonnes depuis le coin haut gauche, peint en bleu.
  EXPECT_EQ(Nombre(Damier().casesBleues), 56);
  // The squares are numbered row by row, ten to a row: row 7, column 1 is 6 x 10 + 1 = 61. The
  // four corners of the block are therefore 1, 8, 61 and 68, while 9 is one column too far and 71
  // one row too low.
  for (int n : {1, 8, 61, 68}) EXPECT_TRUE(Damier().casesBleues.Contient(n)) << n;
  for (int n : {9, 71}) EXPECT_FALSE(Damier().casesBleues.Contient(n)) << n;
  // The points sampled are centres of squares: row r, column k lies at x = k - 5,5 and y = 5,5 -
  // r, which gives (-4,5 ; 4,5) for the first one.
  EXPECT_EQ(CouleurFigure(-4.5, 4.5), aqua);
  EXPECT_EQ(CouleurFigure(2.5, -1.5), aqua);   // ligne 7, colonne 8
  EXPECT_NE(CouleurFigure(3.5, 4.5), aqua);    // colonne 9
  EXPECT_NE(CouleurFigure(-4.5, -2.5), aqua);  // ligne 8
  EXPECT_EQ(c.coursARevoir, 0);
  Repondre({"56"});
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(Contient(TexteSolution(), "Aire du rectangle coloré : 7 cm * 8 cm = 56 cm$02$1.\n"));
}

TEST_F(AiresCh12, TriangleHachureMoitieDuBloc) {
  OuvrirQuestion(503, 3);
  const Tzone* z = c.zoneFigureEnonce;
  // L'angle droit en A, coin haut droit du bloc de 7 lignes sur 5 colonnes.
  EXPECT_EQ(AbscisseObjet(z, "A"), 0);
  EXPECT_EQ(OrdonneeObjet(z, "A"), 5);
  EXPECT_EQ(AbscisseObjet(z, "B"), 0);
  EXPECT_EQ(OrdonneeObjet(z, "B"), -2);
  EXPECT_EQ(AbscisseObjet(z, "C"), -5);
  EXPECT_EQ(Nombre(Damier().casesBleues), 35);
  EXPECT_EQ(Objet(z, IndiceObjet(z, "p0"))->remplissage, remplissageHachuresMontantes);
  EXPECT_EQ(Objet(z, IndiceObjet(z, "p1"))->couleur, TCouleur{32768});
  EXPECT_TRUE(Contient(TexteEnonce(), "Déterminer l'aire en cm$02$1 du triangle hachuré.\n"));
  // 35 is the area of the whole block, the result when the division by 2 is forgotten.
  Repondre({"35"});
  EXPECT_EQ(Verdict(), resultatFaux);
  Modifier();
  Repondre({"17,5"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 0);  // 1 - 2, ramené à 0
  EXPECT_TRUE(Contient(TexteSolution(), "(7 * 5) : 2 = 17,5 ; Aire du triangle hachuré : 17,5 cm$02$1 "
                                        "(la moitié de celle du rectangle coloré).\n"));
}

// La réponse comparée à 1e-9 près : une approchée est fausse.
TEST_F(AiresCh12, ReponsesExactesSeulement) {
  const struct {
    int exercice, question;
    const char* juste;
    const char* faux;
  } cas[] = {{502, 3, "7,56", "7,6"}, {505, 2, "0,00045", "0,0004"}, {504, 2, "8,75", "8,7"}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.juste);
    OuvrirQuestion(k.exercice, k.question);
    Repondre({k.faux});
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_FALSE(Terminee());
    Modifier();
    Repondre({k.juste});
    EXPECT_EQ(Verdict(), resultatJuste);
  }
}

TEST_F(AiresCh12, EnoncesEtSolutionsEnMots) {
  OuvrirQuestion(502, 5);
  EXPECT_TRUE(CalculatriceMontree());
  EXPECT_EQ(CadreEnonce(), std::make_pair(3.5, 26.0));
  EXPECT_TRUE(Contient(TexteEnonce(), "Calculer l'aire en ha d'un terrain\nde 300 m sur 2 km\n"));
  // The lengths are converted to hm because 1 hm² is 1 ha, so 3 x 20 gives hectares directly.
  Repondre({"60"});
  EXPECT_TRUE(Contient(TexteSolution(), "300 m = 3 hm ; 2 km = 20 hm ; 3 * 20 = 60 ; l'aire du terrain est de 60 ha.\n"));

  OuvrirQuestion(504, 3);
  EXPECT_TRUE(CalculatriceMontree());
  EXPECT_EQ(CadreEnonce(), std::make_pair(4.5, 31.0));
  EXPECT_TRUE(Contient(TexteEnonce(), "Calculer l'aire en cm$02$1 du triangle ABC\nrectangle en A sachant que :\n"
                                      "AB = 2 m et AC = 35 cm.\n"));
  // Typed with a space between the thousands, as the solution writes it; this form must be
  // accepted too.
  Repondre({"3 500"});
  EXPECT_TRUE(Contient(TexteSolution(), "2 m = 200 cm ; 200 * 35 : 2 = 3 500 ; l'aire du triangle ABC est de 3 500 cm$02$1.\n"));

  OuvrirQuestion(505, 4);
  EXPECT_FALSE(CalculatriceMontree());
  EXPECT_EQ(CadreEnonce(), std::make_pair(2.5, 26.0));
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Changer d'unité d'aire (4/6)");
  EXPECT_TRUE(Contient(TexteEnonce(), "Transformer 7850 mm$02$1 en m$02$1.\n"));
  // 1 m² is 1 000 000 mm², hence 7850 : 1 000 000 = 0,00785. The solution groups the decimals by
  // three and so ends with an extra zero.
  Repondre({"0,00785"});
  EXPECT_TRUE(Contient(TexteSolution(), "7850 mm$02$1 = 0,007 850 m$02$1.\n"));
}

}  // namespace
