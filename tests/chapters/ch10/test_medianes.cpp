// Chapitre 10, médianes et centre de gravité : la droite bleue qui doit passer
// au milieu de [AB] (438), G sur les trois médianes (439), G aux deux tiers
// de la seule médiane tracée (440), les calculs de longueurs (441).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ch10_de_test.h"

namespace {

class MedianesCh10 : public ExerciceCh10 {
 protected:
  // Le point nommé glissé en P + t (Q - P).
  void PoserEntre(const char* nom, const char* p, const char* q, double t) {
    DeplacerPoint(nom, X(p) + t * (X(q) - X(p)), Y(p) + t * (Y(q) - Y(p)));
  }
  bool Trace(const char* nom) const { return IndiceObjet(Figure(), nom) != 0 && Visible(nom); }
  // Le codage de longueur nommé est posé (ses points portent son nom).
  bool Code(const char* nom) const { return IndiceObjet(Figure(), std::string(nom) + "_0") != 0; }
};

const char* const ligne438 = "La médiane issue de C doit passer au milieu du côté opposé [AB].";

// La droite (CO) coupe (AB) en J, à d du milieu (0,4 ; -1,8) de [AB] : juste
// en deçà de 0,125, fausse au-delà ; parallèle à (AB), ou O sur C, jamais juste.
// O sous (AB) : O = J + 0,4 (J - C), d'ordonnée -4,2.
constexpr double OSous(double d) { return 0.4 + d + 0.4 * (0.4 + d + 0.5); }

TEST_F(MedianesCh10, LaDroiteBleuePasseAuMilieu) {
  const struct {
    double x, y;
    bool juste;
  } cas[] = {
      {OSous(0.1), -4.2, true},  {OSous(-0.1), -4.2, true}, {OSous(0.15), -4.2, false},
      {OSous(-0.15), -4.2, false}, {3, 4.2, false},          // parallèle à (AB)
      {-0.5, 4.2, false},                                     // sur C
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.x);
    Ouvrir(438);
    EXPECT_TRUE(EnonceContient("Les cercles gris, de centres A et B, ont le même rayon.\n"
                               "Placer le point bleu de façon que la droite bleue soit\n"
                               "la médiane issue de C dans le triangle ABC."));
    EXPECT_NEAR(RayonObjet(Figure(), "Ce1"), RayonObjet(Figure(), "Ce2"), 1e-9);
    DeplacerPoint("O", k.x, k.y);
    Valider();
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(SolutionContient(ligne438), !k.juste);
    EXPECT_EQ(Code("m1") && Code("m2"), k.juste);
    if (k.juste) {
      EXPECT_EQ(Points(), 3);
      EXPECT_TRUE(SolutionContient("La médiane issue de C passe au milieu du côté opposé [AB]."));
      Capturer("exo5ch10_mediane");
    }
  }
}

// G au centre de gravité : juste, les trois médianes tracées ; sur la seule
// médiane issue de A : deux lignes ; ailleurs : trois.
TEST_F(MedianesCh10, CentreDeGraviteSurLesMedianes) {
  Ouvrir(439);
  EXPECT_TRUE(EnonceContient("Placer G centre de gravité du triangle ABC."));
  PoserEntre("G", "A", "J", 0.25);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(TexteSolution().find("médiane issue de A"), std::string::npos);
  EXPECT_TRUE(SolutionContient("Le centre de gravité doit se trouver sur la médiane issue de B.\n"
                               "Le centre de gravité doit se trouver sur la médiane issue de C."));
  Modifier();
  DeplacerPoint("G", 2, 3);
  Valider();
  EXPECT_TRUE(SolutionContient("Le centre de gravité doit se trouver sur la médiane issue de A.\n"
                               "Le centre de gravité doit se trouver sur la médiane issue de B.\n"
                               "Le centre de gravité doit se trouver sur la médiane issue de C."));
  Modifier();
  DeplacerPoint("G", -0.5 / 3, -2.3 / 3);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(Trace("[AJ]") && Trace("[BK]") && Trace("[CI]"));
  EXPECT_TRUE(SolutionContient("Le centre de gravité G est à l'intersection des médianes du triangle ABC."));
  Capturer("exo5ch10_centre_gravite");
}

// Angle BIC de 75° (après le tirage 14, trop près de 90°), IC = 6 cm : G au
// tiers de [IC] depuis I est juste ; plus haut sur la médiane, ou hors d'elle,
// faux, avec la première condition manquée.
TEST_F(MedianesCh10, CentreDeGraviteAuxDeuxTiers) {
  Ouvrir(440, {14, 0, 3});
  EXPECT_NEAR(MesurerAngle(Figure(), "B", "I", "C"), 75, 1e-9);
  EXPECT_NEAR(DistancePoints(Figure(), "I", "C"), 6, 1e-9);
  EXPECT_TRUE(EnonceContient("I est le milieu de [AB].\nPlacer G centre de gravité du triangle ABC."));
  const char* const surLaMediane = "Le centre de gravité doit se trouver sur la médiane issue de C.";
  const char* const auxDeuxTiers =
      "Le centre de gravité doit se trouver aux $F2;3; de la médiane [CI] en partant du sommet C.";
  for (double t : {0.4, 0.5}) {
    PoserEntre("G", "I", "C", t);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_TRUE(SolutionContient(auxDeuxTiers));
    EXPECT_FALSE(SolutionContient(surLaMediane));
    Modifier();
  }
  DeplacerPoint("G", X("I") + 1, Y("I") + 2);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(SolutionContient(surLaMediane));
  EXPECT_FALSE(SolutionContient(auxDeuxTiers));
  Modifier();
  PoserEntre("G", "I", "C", 1.0 / 3);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_TRUE(Trace("[CI]") && Trace("[AJ]") && Trace("[BK]"));
  EXPECT_TRUE(SolutionContient("Le centre de gravité G est aux $F2;3; de chaque médiane en partant du sommet."));
  Capturer("exo5ch10_centre_gravite_une_mediane");
}

// Les trois questions, leurs réponses tapées (20,5 avec la virgule) et leurs solutions.
TEST_F(MedianesCh10, CalculsDeLongueurs) {
  const struct {
    int question;
    const char* donnee;
    std::vector<const char*> reponses;
    const char* solution;
  } cas[] = {
      {1, "On donne CI = 12 cm.", {"8", "4"}, "CG = $F2;3;*12 = 8 cm         GI = $F1;3;*12 = 4 cm."},
      {2, "On donne GI = 5 cm.", {"10", "15"}, "CG = 2 GI = 10 cm         CI = 3 GI = 15 cm."},
      {3, "AG = 5 cm ; BC = 8 cm ; AB = 9 cm.", {"20,5"},
       "J est milieu de [BC] donc JB = 4 cm.\n"
       "AJ + JB + AB = 7,5 + 4 + 9 = 20,5      Le périmètre de AJB est 20,5 cm."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.question);
    OuvrirQuestion(441, k.question);
    EXPECT_TRUE(EnonceContient(k.donnee));
    EXPECT_EQ(Champ(2) && Champ(2)->Visible(), k.reponses.size() == 2);
    Taper(1, "7");
    if (k.reponses.size() == 2) Taper(2, k.reponses[1]);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    OuvrirQuestion(441, k.question);
    for (size_t i = 0; i < k.reponses.size(); ++i) Taper(int(i) + 1, k.reponses[i]);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
    EXPECT_TRUE(SolutionContient(k.solution));
  }
}

}  // namespace
