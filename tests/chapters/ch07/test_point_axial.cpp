// Chapitre 7, revoir la symétrie axiale : le symétrique d'un point (273 à 275),
// reconnu sur la grille lettrée, placé sur un quadrillage, placé avec
// l'équerre graduée.
#include <gtest/gtest.h>

#include <string>

#include "ch07_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

// Checks three ways of giving the image of a point in a line: typing its letter (273), dragging
// four points on a grid (274) and placing two points with a set square (275). Each test opens a
// question, answers, validates, then reads the verdict, the solution text and which helper objects
// are shown. The figure holds the expected images under names such as A1 and B1, and the tests aim
// at them or deliberately miss them. Modifier starts the next attempt and hides the segments and
// lines that the explanation had revealed.
class PointAxialCh07 : public ExerciceCh07 {};

// ---------------------------------------------------------------- 273

TEST_F(PointAxialCh07, Exo273EnonceEtReponseJuste) {
  OuvrirQuestion(273, 2);
  // The line breaks are part of the searched text, so this also pins where the statement wraps.
  EXPECT_EQ(TexteEnonce().find(" Quel est le symétrique du point\nQ par rapport à la droite (UE) ?\n") !=
                std::string::npos,
            true);
  Taper(1, "Q");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  // La solution : Q est sur (UE), son propre symétrique ; la droite se montre.
  EXPECT_TRUE(Montre("(UE)"));
  EXPECT_TRUE(Contient(TexteSolution(), "Q est un point de la droite (UE).\n"
                                        "Donc le symétrique du point Q par rapport à la droite (UE) est le point Q "
                                        "lui$-même.\n"));
}

// Z is a movable point sent onto the letter the pupil named, so the segment from it shows the
// pupil's own answer: naming E puts Z at (4, 4). In the second case the pupil names F itself, Z
// lands on F, and the segment has no length but still counts as shown.
TEST_F(PointAxialCh07, Exo273ReponseFausseExpliqueeSurLaGrille) {
  struct Tcas {
    int question;
    const char* reponse;
    const char* segment;  // le segment de l'élève, de P au point nommé
    double x, y;          // le point nommé
    const char* ligne4;
    const char* ligne55;
  };
  const Tcas cas[] = {
      {2, "E", "[ZQ]", 4, 4, "La droite (UE) n'est pas la médiatrice du segment [QE].",
       "Le symétrique du point Q par rapport à la droite (UE) n'est donc pas le point E."},
      {1, "F", "[ZF]", -4, 2, "F n'est pas un point de la droite (BV).",
       "Donc le symétrique du point F par rapport à la droite (BV) n'est pas le point F lui$-même."},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.reponse);
    OuvrirQuestion(273, k.question);
    Taper(1, k.reponse);
    Entree();
    EXPECT_EQ(Verdict(), resultatFaux);
    // The two sentences are joined by a line break because they must follow each other directly in
    // the explanation.
    EXPECT_TRUE(Contient(TexteSolution(), std::string(k.ligne4) + "\n" + k.ligne55 + "\n"));
    EXPECT_TRUE(Montre(k.segment));
    EXPECT_DOUBLE_EQ(X("Z"), k.x);
    EXPECT_DOUBLE_EQ(Y("Z"), k.y);
    // « Modifier » cache de nouveau la droite et le segment.
    Modifier();
    EXPECT_FALSE(Montre(k.segment));
    EXPECT_FALSE(Montre(k.question == 2 ? "(UE)" : "(BV)"));
  }
}

TEST_F(PointAxialCh07, Exo273ReponseIncompriseNonExpliquee) {
  OuvrirQuestion(273, 1);
  // "FG" is not the name of one point, so it must not use up an attempt: the counter is read
  // before and compared after, and neither the axis nor an explanation may appear, as they would
  // help the pupil.
  const int essai = Essai();
  Taper(1, "FG");
  Entree();
  EXPECT_EQ(Essai(), essai);
  EXPECT_FALSE(Montre("(BV)"));
  EXPECT_FALSE(Contient(TexteSolution(), "médiatrice"));
}

TEST_F(PointAxialCh07, Exo273SolutionMontreLeSegmentAttendu) {
  Ouvrir(273);
  // The whole text is compared below, so the zone has to be empty before the solution is written
  // by a direct call, with no answer given.
  ViderZone(c.zoneTexteSolution);
  SolutionExoCh07();
  EXPECT_TRUE(Montre("(BV)"));
  EXPECT_TRUE(Montre("[FH]"));
  EXPECT_EQ(TexteSolution(), "La droite (BV) est la médiatrice du segment [FH].\n"
                             "Le symétrique du point F par rapport à la droite (BV) est donc le point H.\n");
}

// ---------------------------------------------------------------- 274

TEST_F(PointAxialCh07, Exo274PremierPointFauxSeulExplique) {
  Ouvrir(274);
  EXPECT_TRUE(Contient(TexteEnonce(), "de A, B, C et D par rapport à la droite $~D.\n"));
  // Axe y = 1 : A' juste, B' une case trop haut, C' et D' laissés.
  Glisser({{"A'", "A1"}});
  // B1 is the right place, so one unit higher is a miss that moves the middle of [BB'] off the
  // axis.
  DeplacerPoint("B'", X("B1"), Y("B1") + 1);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  // Comparing the entire text proves that C' and D', though still unplaced, are not mentioned: the
  // explanation stops at the first wrong point. A' is right and gets no line or segment either.
  EXPECT_EQ(TexteSolution(), "La médiatrice de [BB'] (en rouge) n'est pas l'axe de symétrie.\n");
  EXPECT_TRUE(Montre("[BB']"));
  EXPECT_TRUE(Montre("MedB"));
  EXPECT_FALSE(Montre("[AA']"));
  EXPECT_FALSE(Montre("[CC']"));
  Modifier();
  EXPECT_FALSE(Montre("[BB']"));
  EXPECT_FALSE(Montre("MedB"));
}

TEST_F(PointAxialCh07, Exo274PointLaisseSurLuiMeme) {
  Ouvrir(274);
  Glisser({{"A'", "A"}});
  Valider();
  EXPECT_EQ(TexteSolution(), "A et A' sont du même côté de l'axe !\n");
  // A and A' coincide, so there is neither a segment nor a perpendicular bisector to show, and the
  // message speaks of the side of the axis instead.
  EXPECT_FALSE(Montre("[AA']"));
  EXPECT_FALSE(Montre("MedA"));
}

TEST_F(PointAxialCh07, Exo274QuatrePointsJustes) {
  for (int q = 1; q <= 4; ++q) {
    SCOPED_TRACE("question " + std::to_string(q));
    OuvrirQuestion(274, q);
    // The targets are read from the figure, so the same four moves fit the four questions whatever
    // their axis.
    Glisser({{"A'", "A1"}, {"B'", "B1"}, {"C'", "C1"}, {"D'", "D1"}});
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 3);
    EXPECT_TRUE(Montre("[DD']"));
    EXPECT_EQ(TexteSolution(), "$~D est bien la médiatrice des segments [AA'], [BB'], [CC'] et [DD'].\n");
  }
}

// ---------------------------------------------------------------- 275

TEST_F(PointAxialCh07, Exo275ToleranceEtEquerrePosee) {
  Ouvrir(275);
  EXPECT_EQ(Figure()->nbOutils, 1);
  // (d) : y = 2x ; l'image de A (2, 0) est (-1,2 ; 1,6), celle de B (3,4 ; -1,2).
  EXPECT_NEAR(X("A1"), -1.2, 1e-9);
  EXPECT_NEAR(Y("B1"), -1.2, 1e-9);
  // A' goes onto the axis and B' keeps its starting place, so both are reported, unlike 274, which
  // explains only one point.
  DeplacerPoint("A'", 0, 0);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(TexteSolution(), "A' est mal placé\nB' est mal placé\n"
                             "Méthode : placer l'axe rouge de l'équerre sur la droite (d).\n"
                             "Faire glisser la perpendiculaire jusqu'à l'un des 2 points.\n"
                             "Placer le symétrique à égale distance de l'axe.\n");
  // This is a copy, not a reference: the sheet moves the tool itself at the second wrong attempt,
  // and the old position is needed for the comparison.
  const Toutil avant = Figure()->outils[1];
  Modifier();
  // A' is now right and B' still wrong, which makes the second failed attempt that brings the set
  // square onto the line.
  Glisser({{"A'", "A1"}});
  Valider();
  EXPECT_FALSE(Contient(TexteSolution(), "A' est mal placé"));
  EXPECT_TRUE(Contient(TexteSolution(), "B' est mal placé"));
  // Au deuxième essai faux, l'équerre est posée sur (d).
  EXPECT_TRUE(Figure()->outils[1].x != avant.x || Figure()->outils[1].y != avant.y);
  Modifier();
  // Un peu à côté de l'image, à moins de 0,15 : accepté.
  DeplacerPoint("B'", X("B1") + 0.1, Y("B1") - 0.1);
  // The shift of 0.1 in both directions is a distance of about 0.141, just under the 0.15 allowed.
  // This is the third attempt, hence the single point left.
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(Contient(TexteSolution(), "Les deux points sont bien placés."));
}

}  // namespace
