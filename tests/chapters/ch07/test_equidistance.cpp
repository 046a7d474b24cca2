// Chapitre 7, équidistance et constructions aux instruments (282 à 286), sur
// la vraie fiche : l'élève tire le point ou la droite verte, valide ; les
// instruments se règlent pour lui au second essai et passent d'une question
// réussie à la suivante.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ch07_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/souris.h"

namespace {

class EquidistanceCh07 : public ExerciceCh07 {
 protected:
  void Poser(const std::string& nom, const std::string& cible, double dx = 0) {
    DeplacerPoint(nom, X(cible) + dx, Y(cible));
  }
  const Toutil& Outil(int k) const { return Figure()->outils[k]; }
};

// ---------------------------------------------------------------- 282

TEST_F(EquidistanceCh07, Exo282PointTournantSurLeCercle) {
  Ouvrir(282);
  EXPECT_TRUE(Contient(Titre(), "Symétrie axiale - Utiliser l'équidistance"));
  EXPECT_EQ(c.coursARevoir, 1102);
  EXPECT_NEAR(X("E"), -3, 1e-9);
  EXPECT_NEAR(Y("E"), -2, 1e-9);
  EXPECT_NEAR(X("E0"), 1.67, 0.01);
  EXPECT_NEAR(Y("E0"), 1.22, 0.01);
  EXPECT_TRUE(Contient(TexteEnonce(), "Placer E à 5 cm de B."));
  ASSERT_EQ(Figure()->nbOutils, 1);
  EXPECT_EQ(Outil(1).genre, typeOutilEquerre);
  EXPECT_EQ(Outil(1).x, 3.0);
  EXPECT_EQ(Outil(1).positionPerpendiculaire, 0.8);
  // Vers l'autre point de la médiatrice sur le cercle (-122°) : E bute à -112°.
  DeplacerPoint("E", -5.67, -1.22);
  EXPECT_NEAR(X("E"), -3 + 5 * std::cos(-112 * M_PI / 180), 1e-6);
  EXPECT_NEAR(Y("E"), 3 + 5 * std::sin(-112 * M_PI / 180), 1e-6);
  EXPECT_NEAR(DistancePoints(Figure(), "A", "E"), 5, 1e-9);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "E n'est pas placé sur la médiatrice du segment [AB]."));
  Modifier();
  Poser("E", "E0");
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  EXPECT_EQ(ImageVerdict(), f->ImageAcceptee);
  EXPECT_TRUE(Contient(TexteSolution(), "Il est donc équidistant de A et B : EA = EB = 5 cm."));
}

TEST_F(EquidistanceCh07, Exo282QuestionDeuxAuCompas) {
  OuvrirQuestion(282, 2);
  EXPECT_FALSE(Montre("I"));
  EXPECT_EQ(Outil(1).genre, typeOutilCompas);
  EXPECT_TRUE(Contient(TexteEnonce(), "Placer E sur la médiatrice de [AB]."));
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "Donc il n'est pas sur la médiatrice du segment [AB]."));
  Modifier();
  Poser("E", "E0");
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_TRUE(Contient(TexteSolution(), "Il est donc sur la médiatrice de [AB]."));
}

// ---------------------------------------------------------------- 283 et 284

TEST_F(EquidistanceCh07, SymetriqueAuxInstrumentsReglesAuSecondEssai) {
  struct Tcas {
    int exercice;
    int genre2;
    const char* aide;
  };
  for (const Tcas& k : {Tcas{283, typeOutilEquerre, "sur la perpendiculaire à (AB) passant par C."},
                        Tcas{284, typeOutilCompas, "A comme B doivent être équidistants de C et D."}}) {
    SCOPED_TRACE(k.exercice);
    Ouvrir(k.exercice);
    ASSERT_EQ(Figure()->nbOutils, 2);
    EXPECT_EQ(Outil(1).genre, typeOutilCompas);
    EXPECT_EQ(Outil(2).genre, k.genre2);
    EXPECT_TRUE(Outil(1).positionFixe && Outil(2).positionFixe);
    EXPECT_EQ(Outil(2).orientationFixe, k.exercice == 283);
    EXPECT_EQ(Outil(1).x, X("A"));
    EXPECT_EQ(Outil(2).y, Y("B"));
    const double rayon1 = Outil(1).rayon, rayon2 = Outil(2).rayon, perpendiculaire = Outil(2).positionPerpendiculaire;

    Poser("D", "D0", -1);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_TRUE(Contient(TexteSolution(), k.aide));
    EXPECT_EQ(Outil(1).rayon, rayon1);  // le premier essai ne règle rien
    Modifier();
    Valider();
    // Au second : le compas en A s'ouvre à AC ; l'équerre passe par C, le
    // compas en B ne change pas.
    EXPECT_NEAR(Outil(1).rayon, DistancePoints(Figure(), "A", "C"), 1e-9);
    if (k.exercice == 283)
      EXPECT_NEAR(Outil(2).positionPerpendiculaire, EcartPointDroite(Figure(), "B", "C", "D0"), 1e-9);
    else {
      EXPECT_EQ(Outil(2).rayon, rayon2);
      EXPECT_EQ(Outil(2).positionPerpendiculaire, perpendiculaire);
    }
    Modifier();
    Poser("D", "D0");
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 1);
    EXPECT_TRUE(Contient(TexteSolution(), "D est bien le symétrique de C par rapport à la droite (AB)."));
  }
}

TEST_F(EquidistanceCh07, InstrumentsDeLaQuestionReussieALaSuivante) {
  Ouvrir(283);
  Valider();
  Modifier();
  Valider();  // le compas s'ouvre à AC de la question 1
  const double rayon = Outil(1).rayon;
  Modifier();
  Poser("D", "D0");
  Valider();
  ASSERT_EQ(Verdict(), resultatJuste);
  QuestionSuivante();
  ASSERT_EQ(c.question, 2);
  EXPECT_EQ(Outil(1).rayon, rayon);
  EXPECT_NEAR(Outil(1).rayon, std::hypot(-1 - -4, -3.8 - 1), 1e-9);
}

TEST_F(EquidistanceCh07, QuestionOuverteDEmbleeGardeLesInstrumentsImposes) {
  // Sauvés par une autre série (les trois compas de 286) : la question 2 de
  // 284 reprise d'emblée garde ses deux compas piqués en A et B.
  Ouvrir(286, {5});
  Poser("R", "C1");
  Valider();
  ASSERT_EQ(Verdict(), resultatJuste);
  OuvrirQuestion(284, 2);
  ASSERT_EQ(Figure()->nbOutils, 2);
  EXPECT_EQ(Outil(2).genre, typeOutilCompas);
  EXPECT_EQ(Outil(2).x, X("B"));
}

// ---------------------------------------------------------------- 285

TEST_F(EquidistanceCh07, Exo285MediatricePassantParMEtN) {
  Ouvrir(285);
  EXPECT_TRUE(Contient(Titre(), "Symétrie axiale - Médiatrice à la règle et au compas"));
  EXPECT_TRUE(Figure()->rayonsLies);
  EXPECT_NEAR(X("A"), -3, 1e-9);
  EXPECT_NEAR(Y("A"), -1.8, 1e-9);
  EXPECT_NEAR(X("B"), 3, 1e-9);
  EXPECT_NEAR(DistancePoints(Figure(), "M", "A"), DistancePoints(Figure(), "M", "B"), 1e-9);
  EXPECT_NEAR(DistancePoints(Figure(), "N", "A"), DistancePoints(Figure(), "N", "B"), 1e-9);

  // C posé sur D : la droite n'existe pas.
  DeplacerPoint("D", 1, 1);
  Poser("C", "D");
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "la droite verte n'est pas définie"));
  Modifier();
  // Le long de [AB] : mal placée ; au second essai les compas vont sur A et B.
  Poser("C", "A");
  Poser("D", "B");
  Valider();
  EXPECT_TRUE(Contient(TexteSolution(), "La droite est mal placée. Revoir la méthode dans le cours."));
  EXPECT_EQ(Outil(1).x, X("A"));
  EXPECT_EQ(Outil(2).x, X("B"));
  Modifier();
  // Par le milieu de [AB] et un point de la médiatrice.
  DeplacerPoint("C", 0, -1.4);
  DeplacerPoint("D", -0.4, 1.6);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(Contient(TexteSolution(), "La droite verte est bien la médiatrice du segment [AB]."));
}

// ---------------------------------------------------------------- 286

TEST_F(EquidistanceCh07, Exo286AngleEtTroisCompas) {
  struct Tcas {
    int question, tirage, angle;
  };
  for (const Tcas& k : {Tcas{1, 0, 44}, Tcas{2, 0, 136}, Tcas{3, 20, 84}, Tcas{4, 20, 96}}) {
    SCOPED_TRACE(k.question);
    OuvrirQuestion(286, k.question, {k.tirage});
    EXPECT_EQ(Figure()->valeurs[1], k.angle);
    EXPECT_NEAR(MesurerAngle(Figure(), "B", "A", "C"), k.angle, 1e-6);
  }
  ASSERT_EQ(Figure()->nbOutils, 3);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(Outil(s).genre, typeOutilCompas);
    EXPECT_EQ(Outil(s).rayon, 4);
  }
  EXPECT_TRUE(Figure()->rayonsLies);
  EXPECT_TRUE(Contient(TexteEnonce(), "Les compas gardent automatiquement la même ouverture."));
}

TEST_F(EquidistanceCh07, Exo286DemiDroiteSurLaBissectrice) {
  Ouvrir(286, {5});
  Poser("R", "B");
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "La demi$-droite est mal placée."));
  Modifier();
  // Tournée à l'opposé de l'angle, sur la droite de la bissectrice : acceptée.
  const double l = DistancePoints(Figure(), "A", "C1");
  DeplacerPoint("R", X("A") - 1.4 * (X("C1") - X("A")) / l, Y("A") - 1.4 * (Y("C1") - Y("A")) / l);
  ASSERT_LT((X("R") - X("A")) * (X("C1") - X("A")) + (Y("R") - Y("A")) * (Y("C1") - Y("A")), 0);  // à l'opposé
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
}

}  // namespace
