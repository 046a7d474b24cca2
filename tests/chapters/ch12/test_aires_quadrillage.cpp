// Chapitre 12, figures d'aire donnée sur quadrillage (518 à 520, 525 à 527) :
// les sommets glissés, la mesure de la figure de l'élève (base, hauteur,
// aire), les figures aplaties et le quadrilatère qui n'est pas un
// parallélogramme, la solution qui redit la figure acceptée.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captures.h"
#include "ch12_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class AiresQuadrillageCh12 : public ExerciceAiresCh12 {};

// Une figure de l'élève et ce que la vérification en dit (nullptr : juste).
struct Tessai {
  int exercice, question;
  TplacementsCh12 points;
  const char* ligne;
};

TEST_F(AiresQuadrillageCh12, FigureMesureeEtJugee) {
  const Tessai essais[] = {
      // 518 : la hauteur 8 sur la base 9, quel que soit x ; C sur (AB) : aplati.
      {518, 1, {{"C", -6, 0}}, nullptr},
      {518, 1, {{"C", 9, 0}}, nullptr},
      {518, 1, {{"C", 3, -8}}, "Le parallélogramme est aplati."},
      // Base verticale de 7 : la hauteur se lit en x.
      {518, 2, {{"C", 4, -9}}, nullptr},
      {518, 2, {{"C", -3, 4}}, "Aire du parallélogramme : 28 (base 7 multipliée par la hauteur 4)."},
      // 519 : base 6 et hauteur 14 font 84 ; base 7, 98.
      {519, 1, {{"B", -1, -8}, {"C", 2, 6}}, "Aire du parallélogramme : 84 (base 6 multipliée par la hauteur 14)."},
      {519, 1, {{"B", 0, -8}, {"C", -5, 6}}, nullptr},
      // B sur A : ni base ni hauteur, sans calcul indéfini.
      {519, 3, {{"B", 8, 0}}, "Le parallélogramme est aplati."},
      // 520 : la bonne aire ne suffit pas si D n'est pas le quatrième sommet.
      {520, 1, {{"B", 2, -8}, {"C", -6, 1}, {"D", 2, 1}}, "Le quadrilatère n'est pas un parallélogramme."},
      {520, 1, {{"B", 2, -8}, {"C", -6, 1}, {"D", 3, 1}}, nullptr},
      // 525 : 38,5 = 7 x 11 / 2 ; l'aire fausse écrite avec sa virgule.
      {525, 2, {{"C", 4, 0}}, nullptr},
      {525, 2, {{"C", -4, 0}}, "Aire du triangle : 10,5 (base 7 multipliée par la hauteur 3 divisée par 2)."},
      {525, 1, {{"C", 5, -8}}, "Le triangle est aplati."},
      {526, 3, {{"B", 8, 0}}, "Le triangle est aplati."},
      {526, 1, {{"B", 0, -8}, {"C", 9, 6}}, nullptr},
  };
  for (const Tessai& k : essais) {
    SCOPED_TRACE(std::to_string(k.exercice) + " question " + std::to_string(k.question) + " " +
                 (k.ligne ? k.ligne : "juste"));
    OuvrirQuestion(k.exercice, k.question);
    Placer(k.points);
    Valider();
    if (!k.ligne) {
      EXPECT_EQ(Verdict(), resultatJuste) << TexteSolution();
      EXPECT_EQ(Points(), c.baremeQuestion);
      continue;
    }
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(Points(), 0);
    EXPECT_TRUE(Contient(TexteSolution(), std::string(k.ligne) + "\n")) << TexteSolution();
    EXPECT_TRUE(f->BoutonReessayer->Visible());
    EXPECT_FALSE(f->BoutonSolution->Visible());
  }
}

// Le barème de chaque exercice, moins un point par essai de plus ; la solution
// redit les mesures de la figure acceptée.
TEST_F(AiresQuadrillageCh12, SecondEssaiEtSolution) {
  struct Tcas {
    int exercice, bareme;
    const char* solution;
  };
  const Tcas cas[] = {
      {518, 2, "Aire du parallélogramme : 72 (base 9 multipliée par la hauteur 8)."},
      {519, 3, "Aire du parallélogramme : 98 (base "},
      {520, 4, "Aire du parallélogramme : 81 (base "},
      {525, 2, "Aire du triangle : 36 (base 9 multipliée par la hauteur 8 divisée par 2)."},
      {526, 3, "Aire du triangle : 49 (base "},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice);
    EXPECT_EQ(c.baremeQuestion, k.bareme);
    EXPECT_EQ(c.nbReponses, 0);
    Valider();  // les points de départ ne font jamais l'aire demandée
    EXPECT_EQ(Verdict(), resultatFaux);
    Modifier();
    Placer(FigureJusteGrilleCh12(Figure(), k.exercice, c.valeursAttendues[1]));
    Valider();
    ASSERT_EQ(Verdict(), resultatJuste) << TexteSolution();
    EXPECT_EQ(Points(), k.bareme - 1);
    EXPECT_TRUE(Contient(TexteSolution(), k.solution)) << TexteSolution();
    EXPECT_FALSE(Contient(TexteSolution(), "rectangle"));
  }
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exo5ch12_triangle_quadrillage_juste");
}

// La hauteur tombe en A : la solution ajoute que c'est un rectangle.
TEST_F(AiresQuadrillageCh12, RectangleSignale) {
  for (double x : {6.0, -6.0}) {
    OuvrirQuestion(518, 3);
    DeplacerPoint("C", x, 4);
    Valider();
    ASSERT_EQ(Verdict(), resultatJuste);
    EXPECT_TRUE(Contient(TexteSolution(), "Votre parallélogramme est en l'occurrence un rectangle.")) << TexteSolution();
  }
}

// 527 (tirages 3, 5, 5, 7 : bases 8 et 10, hauteurs 10 et 12) : A faux écrit
// les deux aires mesurées, même si l'une est juste ; juste, A ne bouge plus.
TEST_F(AiresQuadrillageCh12, DeuxTrianglesAiresDonnees) {
  Ouvrir(527, {3, 5, 5, 7});
  EXPECT_TRUE(Contient(TexteEnonce(), "le triangle rouge ait une aire égale à 40\n")) << TexteEnonce();
  EXPECT_TRUE(Contient(TexteEnonce(), "et le triangle vert une aire égale à 60."));
  EXPECT_EQ(c.coursARevoir, 0);
  DeplacerPoint("A", -3, 1);  // hauteurs 9 et 11
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "L'aire du triangle rouge est 36.\n")) << TexteSolution();
  EXPECT_TRUE(Contient(TexteSolution(), "L'aire du triangle vert est 55.\n"));
  Modifier();
  DeplacerPoint("A", -4, 2);  // hauteurs 10 et 12
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste) << TexteSolution();
  EXPECT_EQ(Points(), 3);
  EXPECT_TRUE(Contient(TexteSolution(), "Aire du triangle rouge : 40 (base 8 multipliée par la hauteur 10 divisée par 2)."));
  EXPECT_TRUE(Contient(TexteSolution(), "Aire du triangle vert : 60 (base 10 multipliée par la hauteur 12 divisée par 2)."));
  DeplacerPoint("A", 0, 0);
  EXPECT_EQ(AbscisseObjet(Figure(), "A"), -4);
  EXPECT_EQ(OrdonneeObjet(Figure(), "A"), 2);
}

// Une demi-unité d'aire s'écrit avec sa virgule.
TEST_F(AiresQuadrillageCh12, DemiUniteAvecVirgule) {
  Ouvrir(527, {0, 0, 0, 0});  // bases et hauteurs 5 : 12,5 chacune
  EXPECT_TRUE(Contient(TexteEnonce(), "le triangle rouge ait une aire égale à 12,5\n")) << TexteEnonce();
  DeplacerPoint("A", 2, -2);  // hauteurs 6 et 6
  Valider();
  EXPECT_TRUE(Contient(TexteSolution(), "L'aire du triangle rouge est 15.\n")) << TexteSolution();
  Modifier();
  DeplacerPoint("A", 3, -4);  // hauteurs 4 et 5
  Valider();
  EXPECT_TRUE(Contient(TexteSolution(), "L'aire du triangle rouge est 10.\n")) << TexteSolution();
  EXPECT_TRUE(Contient(TexteSolution(), "L'aire du triangle vert est 12,5.\n"));
}

}  // namespace
