// Chapitre 7, le symétrique d'un point par une symétrie centrale (292 à 294),
// sur la vraie fiche : nom tapé sur le réseau lettré, points de grille glissés,
// points placés avec la règle graduée.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ch07_symetrie_centrale_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/souris.h"

namespace {

class PointCentralCh07 : public SymetrieCentraleCh07 {};

// ---------------------------------------------------------------- 292

struct TcasExo292 {
  int question;
  const char* tape;
  bool juste;
  const char* ligne;  // dans l'explication, ou dans la solution si juste
};

const TcasExo292 casExo292[] = {
    {4, "L", true, "Le centre L de la symétrie est sa propre image."},
    {2, "U", true, "Le point R est le milieu du segment [OU]."},
    {2, "O", false, "O n'est pas le centre de la symétrie."},
    {1, "S", false, "Le point M n'est pas le milieu du segment [FS]."},
    {3, "W", true, "Le symétrique du point M par rapport au point R est donc le point W."},
};

TEST_F(PointCentralCh07, Exo292LeNomTapeEstJugeEtExplique) {
  for (const TcasExo292& k : casExo292) {
    SCOPED_TRACE(std::to_string(k.question) + " : " + k.tape);
    OuvrirQuestion(292, k.question);
    EXPECT_EQ(c.coursARevoir, 1067);
    Taper(1, k.tape);
    Entree();
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(Terminee(), k.juste);
    EXPECT_TRUE(Contient(TexteSolution(), k.ligne)) << TexteSolution();
  }
}

TEST_F(PointCentralCh07, Exo292LeSegmentDeLEleveSeMontrePuisSEfface) {
  Ouvrir(292);
  EXPECT_TRUE(Contient(TexteEnonce(), "F par rapport au point M ?"));
  Taper(1, "S");
  Entree();
  // Le segment rouge de F (-4, 2) au point nommé S (2, -2).
  EXPECT_EQ(CouleurEn(-1, 0), clRouge);
  EXPECT_TRUE(Contient(TexteSolution(), "n'est donc pas le point S."));
  Modifier();
  EXPECT_NE(CouleurEn(-1, 0), clRouge);
  Taper(1, "T");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  // La solution montre le segment [FT], de milieu M.
  EXPECT_EQ(CouleurEn(2, -1), clRouge);
}

// Les deux réseaux lettrés (axial et central) expliquent la lettre que la
// vérification des noms a jugée, même tapée entre crochets ou parenthèses.
TEST_F(PointCentralCh07, ReseauxLettresLaLettreJugeeEntreCrochets) {
  struct Tcas {
    int exercice, question;
    const char* tape;
    const char* ligne4;
  };
  const Tcas cas[] = {
      {273, 2, "(E)", "La droite (UE) n'est pas la médiatrice du segment [QE]."},
      {292, 1, " [S]", "Le point M n'est pas le milieu du segment [FS]."},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.tape);
    OuvrirQuestion(k.exercice, k.question);
    Taper(1, k.tape);
    Entree();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_TRUE(Contient(TexteSolution(), k.ligne4)) << TexteSolution();
  }
}

// ---------------------------------------------------------------- 293

TEST_F(PointCentralCh07, Exo293LePremierPointFauxEstSeulExplique) {
  Ouvrir(293);
  EXPECT_TRUE(Contient(TexteEnonce(), "de A, B, C et D par rapport au point O."));
  GlisserSur("A'", "A1");
  DeplacerPoint("B'", 1, 1);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_FALSE(Terminee());
  EXPECT_TRUE(Contient(TexteSolution(), "Le milieu de [BB'] (en rouge) n'est pas O.")) << TexteSolution();
  EXPECT_FALSE(Contient(TexteSolution(), "[CC']"));
  // Le milieu de [BB'], B (4, -6), B' (1, 1), en rouge.
  EXPECT_EQ(CouleurEn(2.5, -2.5), clRouge);
  Modifier();
  EXPECT_NE(CouleurEn(2.5, -2.5), clRouge);
  for (const char* x : {"B", "C", "D"}) GlisserSur(std::string(x) + "'", std::string(x) + "1");
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  EXPECT_TRUE(Contient(TexteSolution(), "O est bien le milieu des segments [AA'], [BB'], [CC'] et [DD']."));
}

// ---------------------------------------------------------------- 294

TEST_F(PointCentralCh07, Exo294DeuxPointsALaRegle) {
  Ouvrir(294);
  const Toutil& regle = Figure()->outils[1];
  EXPECT_EQ(regle.genre, typeOutilRegleGraduee);
  GlisserSur("A'", "A1", 0.1, -0.1);
  DeplacerPoint("B'", 3, 0);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "B' est mal placé"));
  EXPECT_FALSE(Contient(TexteSolution(), "A' est mal placé"));
  EXPECT_TRUE(Contient(TexteSolution(), "Placer le symétrique à égale distance du centre."));
  EXPECT_FALSE(regle.x == 0 && regle.y == 1);
  Modifier();
  Valider();
  // Au second essai faux, la règle est posée sur O, tournée vers A (2, 0).
  EXPECT_EQ(regle.x, 0);
  EXPECT_EQ(regle.y, 1);
  EXPECT_NEAR(std::remainder(regle.angle - std::atan2(-1, 2) * 180 / M_PI, 360), 0, 1e-6);
  Modifier();
  GlisserSur("B'", "B1", -0.1, 0.1);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(Contient(TexteSolution(), "Les deux points sont bien placés."));
}

}  // namespace
