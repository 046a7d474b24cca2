// Chapitre 3, repérage sur une droite graduée et dans le plan : lire une
// abscisse, placer un point en le glissant, lire et placer des coordonnées,
// placer les dix points d'une figure.
#include <gtest/gtest.h>

#include <string>

#include "ch03_de_test.h"
#include "chapters/ch03/exo5ch03.h"
#include "page_engine/couleurs.h"

namespace {

class ReperageCh03 : public ExerciceCh03 {
 protected:
  // A glissé sur la graduation i de la droite.
  void PlacerASurGraduation(int i) { DeplacerPoint("A", AbscisseGraduation(Figure(), i), 0); }
};

TEST_F(ReperageCh03, LireLAbscisseDeA) {
  const char* reponses[] = {"-4", "-26", "-12", "-12", "-1,2"};
  Ouvrir(129);
  for (int q = 1; q <= 5; ++q) {
    SCOPED_TRACE("question " + std::to_string(q));
    if (q > 1) QuestionSuivante();
    Taper(1, reponses[q - 1]);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 1);
  }
  // Question 5 : seules les graduations 12 et 13 montrent leur étiquette, 0 et 0.2.
  const Tzone* z = Figure();
  EXPECT_EQ(z->valeurs[4], 16);
  EXPECT_EQ(Nomme("Y12")->etiquette.str(), "0");
  EXPECT_EQ(Nomme("Y13")->etiquette.str(), "0.2");
  EXPECT_EQ(Nomme("Y1")->etiquette.str(), "-2.2");
  EXPECT_NEAR(Nomme("Y1")->dxEtiquette, -2.5, 1e-12);  // -(4 / 2) - 0,5 pour le signe
  EXPECT_NEAR(Nomme("A")->x, AbscisseGraduation(z, 6), 1e-12);
  // La solution a tout montré, les étiquettes cachées en rouge.
  EXPECT_TRUE(SolutionContient("Le point A a pour abscisse -1,2"));
  for (int i = 1; i <= 16; ++i) {
    const Tobjet* y = Nomme("Y" + std::to_string(i));
    EXPECT_TRUE(y->visible) << i;
    EXPECT_EQ(y->couleur, i == 12 || i == 13 ? clNoir : clRouge) << i;
  }
  Capturer("exo5ch03_droite_graduee_solution");
}

TEST_F(ReperageCh03, EtiquettesCacheesPendantLaQuestion) {
  OuvrirQuestion(129, 5);
  Capturer("exo5ch03_droite_graduee");
  EXPECT_TRUE(Nomme("Y12")->visible);
  EXPECT_FALSE(Nomme("Y11")->visible);
  EXPECT_TRUE(Nomme("Z11")->visible);
  EXPECT_FALSE(Nomme("B")->visible);
  Taper(1, "-1");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_FALSE(Nomme("Y11")->visible);
}

TEST_F(ReperageCh03, PlacerAAuPremierEssai) {
  const int graduations130[] = {5, 8, 7, 10, 14};
  Ouvrir(130);
  EXPECT_EQ(c.nbReponses, 0);
  for (int q = 1; q <= 5; ++q) {
    SCOPED_TRACE("question " + std::to_string(q));
    if (q > 1) QuestionSuivante();
    PlacerASurGraduation(graduations130[q - 1]);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(Figure()->valeurs[7], graduations130[q - 1]);
  }
  EXPECT_EQ(LigneScore(), std::string(24, ' ') + "Score: 5 / 5");

  // 130, question 4 : la cible 0 ; A ne s'arrête que sur les graduations.
  OuvrirQuestion(130, 4);
  EXPECT_TRUE(EnonceContient("Placer le point A à l'abscisse 0."));
  DeplacerPoint("A", AbscisseGraduation(Figure(), 10) + 2, 0);
  EXPECT_NEAR(AbscisseObjet(Figure(), "A"), AbscisseGraduation(Figure(), 10), 1e-9);
}

TEST_F(ReperageCh03, PlacerAApresDesErreursNeRapporteRien) {
  for (int n : {130, 131}) {
    SCOPED_TRACE("exercice " + std::to_string(n));
    // 131, question 1 : A sur la graduation 8 (-0,6). À gauche, puis à droite, puis juste.
    Ouvrir(n);
    const int cible = Figure()->valeurs[3];
    PlacerASurGraduation(cible - 2);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    const std::string v = n == 130 ? "-7" : "-0,6";
    EXPECT_TRUE(SolutionContient("Le point A a une abscisse inférieure à " + v + "."));
    Modifier();
    PlacerASurGraduation(cible + 1);
    Valider();
    EXPECT_TRUE(SolutionContient("Le point A a une abscisse supérieure à " + v + "."));
    Modifier();
    PlacerASurGraduation(cible);
    Valider();
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(LigneScore(), std::string(24, ' ') + "Score: 0 / 1");
    EXPECT_TRUE(SolutionContient("Le point A a pour abscisse " + v));

    // Juste au deuxième essai : 0 aussi.
    Ouvrir(n);
    PlacerASurGraduation(cible + 3);
    Valider();
    Modifier();
    PlacerASurGraduation(cible);
    Valider();
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Points(), 0);
  }
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Placer un point d'abscisse décimale sur une droite graduée (1/5)");
}

TEST_F(ReperageCh03, LireLesCoordonneesDeA) {
  const char* reponses[][2] = {{"-6", "7"}, {"6", "-5"}, {"-8", "-7"}, {"6", "3"}, {"-4", "-7"}};
  Ouvrir(133);
  for (int q = 1; q <= 5; ++q) {
    SCOPED_TRACE("question " + std::to_string(q));
    if (q > 1) QuestionSuivante();
    Taper(1, reponses[q - 1][0]);
    Taper(2, reponses[q - 1][1]);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 1);
  }
  EXPECT_TRUE(SolutionContient("Comme on le voit sur la figure, le point A a bien pour abscisse -4 et pour ordonnée -7"));
  EXPECT_TRUE(Nomme("[AA1]")->visible);
  EXPECT_TRUE(Nomme("A2")->visible);

  // Abscisse négative : l'étiquette de l'ordonnée à droite de l'axe ; positive, à gauche.
  OuvrirQuestion(133, 1);
  EXPECT_FALSE(Nomme("A2")->visible);
  EXPECT_FALSE(Nomme("[AA2]")->visible);
  EXPECT_NEAR(Nomme("A2")->dxEtiquette, 0.2, 1e-12);
  EXPECT_NEAR(Nomme("A1")->dxEtiquette, -1.5, 1e-12);  // "-6" : -1 - 0,5
  EXPECT_NEAR(Nomme("A")->dyEtiquette, -1.2, 1e-12);
  OuvrirQuestion(133, 2);
  EXPECT_NEAR(Nomme("A2")->dxEtiquette, -2.2, 1e-12);  // "-5" : -2 - 0,2
  EXPECT_NEAR(Nomme("A1")->dyEtiquette, -1.2, 1e-12);
  EXPECT_NEAR(Nomme("A")->dyEtiquette, 0, 1e-12);
  // Les marques rouges de l'unité, sans étiquettes au fond.
  EXPECT_EQ(Figure()->etiquetteGraduationX.str(), "");
  EXPECT_EQ(Nomme("[i1i2]")->couleur, clRouge);
  EXPECT_EQ(Nomme("j1")->etiquette.str(), "5");
}

TEST_F(ReperageCh03, PlacerAEnUnPointDuPlan) {
  const double cibles[][2] = {{-8, 3}, {7, -7}, {0, 6}, {6, -3}, {-8, -7}};
  Ouvrir(134);
  for (int q = 1; q <= 5; ++q) {
    SCOPED_TRACE("question " + std::to_string(q));
    if (q > 1) QuestionSuivante();
    // Sans bouger A : faux, avec 1 et 1.
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_FALSE(Terminee());
    EXPECT_TRUE(SolutionContient("Le point A a pour abscisse 1 et pour ordonnée  1."));
    Modifier();
    DeplacerPoint("A", cibles[q - 1][0], cibles[q - 1][1]);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 0);
    // Pas de solution : seule l'image du verdict.
    EXPECT_EQ(TexteSolution(), "");
  }
  OuvrirQuestion(134, 3);
  EXPECT_TRUE(EnonceContient("Placer A au point de coordonnées ( 0 ; 6 )."));
  DeplacerPoint("A", 0, 6);
  Valider();
  EXPECT_EQ(Points(), 1);
}

TEST_F(ReperageCh03, PlacerLesPointsDUneFigure) {
  const struct {
    const char* nom;
    double x, y;
  } cibles[] = {{"A", -5, -4}, {"B", -5, 3}, {"C", -4, 4}, {"D", 0, 4},  {"E", 1, 2},
                {"F", 4, 1},   {"G", 1, -1}, {"H", 1, -4}, {"I", 0, 2}, {"J", -1, 0}};
  Ouvrir(135);
  EXPECT_EQ(c.baremeQuestion, 6);
  DeplacerPoint("A", -5, -4);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(SolutionContient("Le point B a pour coordonnées ( -4 ; -6 )."));
  EXPECT_FALSE(SolutionContient("Le point C"));
  Modifier();
  for (const auto& p : cibles) DeplacerPoint(p.nom, p.x, p.y);
  // Le dernier point faux : J, nommé avec où il est.
  DeplacerPoint("J", -1, 1);
  Valider();
  EXPECT_TRUE(SolutionContient("Le point J a pour coordonnées ( -1 ; 1 )."));
  Modifier();
  DeplacerPoint("J", -1, 0);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 4);  // 6 - 3 + 1
  // Le dessin de la solution : contour, œil, sourire ; les points figés.
  EXPECT_EQ(Nomme("p")->couleur, couleurJauneClair);
  EXPECT_EQ(Nomme("p")->remplissage, 1);
  EXPECT_EQ(Nomme("p2")->couleur, clNoir);
  EXPECT_FALSE(Nomme("I")->visible);
  EXPECT_FALSE(Nomme("A")->deplacable);
  EXPECT_EQ(Nomme("A")->epaisseur, 0);
  EXPECT_NEAR(RayonObjet(Figure(), "C1"), 0.3, 1e-9);
  EXPECT_EQ(Nomme("[GJ]")->epaisseur, 3);
  Capturer("exo5ch03_figure_135_solution");
}

}  // namespace
