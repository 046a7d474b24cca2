// Chapitre 7, revoir la symétrie axiale par l'expérience (269 à 271) : la
// figure bleue tracée en glissant ses sommets, l'axe cherché avec « Oui » et
// « Non », les mesures conservées.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ch07_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class ApprocheAxialeCh07 : public ExerciceCh07 {};

// ---------------------------------------------------------------- 269

// Les sommets bleus posés sur les images attendues dans un ordre donné : le
// k-ième point bleu va sur l'image du sommet ordre[k].
struct TcasExo269 {
  const char* nom;
  int question;
  const char* ordre;  // lettres A à F des images visées, dans l'ordre de A1 à F1
  bool juste;
};

TEST_F(ApprocheAxialeCh07, Exo269FigureBleueDansToutOrdreCyclique) {
  const TcasExo269 cas[] = {
      {"dans l'ordre, axe y = x", 1, "ABCDEF", true},
      {"dans l'ordre, axe y = -x", 2, "ABCDEF", true},
      {"départ ailleurs", 1, "CDEFAB", true},
      {"sens inverse", 2, "FEDCBA", true},
      {"deux sommets échangés", 1, "BACDEF", false},
  };
  for (const TcasExo269& k : cas) {
    SCOPED_TRACE(k.nom);
    OuvrirQuestion(269, k.question);
    const char* bleus[] = {"A1", "B1", "C1", "D1", "E1", "F1"};
    for (int i = 0; i < 6; ++i) {
      const std::string cible = std::string(1, k.ordre[i]) + "2";
      DeplacerPoint(bleus[i], X(cible), Y(cible));
    }
    Valider();
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(Points(), k.juste ? 1 : 0);
    EXPECT_EQ(Terminee(), k.juste);
  }
}

TEST_F(ApprocheAxialeCh07, Exo269UnSommetDecaleEstRefuseEtExplique) {
  Ouvrir(269);
  EXPECT_TRUE(Contient(TexteEnonce(), " En déplaçant les points bleus, tracer\n"));
  // Le premier axe est y = x : l'image de A (-6, -2) est (-2, -6).
  EXPECT_DOUBLE_EQ(X("A2"), -2);
  EXPECT_DOUBLE_EQ(Y("A2"), -6);
  EXPECT_FALSE(Montre("A2"));
  EXPECT_EQ(std::string(Objet(Figure(), IndiceObjet(Figure(), "A1"))->etiquette), "");
  Glisser({{"A1", "A2"}, {"B1", "B2"}, {"C1", "C2"}, {"D1", "D2"}, {"E1", "E2"}});
  DeplacerPoint("F1", X("F2"), Y("F2") - 1);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_FALSE(Terminee());
  EXPECT_TRUE(Contient(TexteSolution(), "Les deux figures ne sont pas symétriques par rapport à la droite rouge.\n"
                                        "Elles ne se superposeraient pas par pliage autour de la droite rouge.\n"
                                        "Si vous en doutez, faites ce dessin sur une feuille quadrillée et pliez...\n"));
  // Corrigée au deuxième essai : le barème de 1 moins un essai.
  Modifier();
  Glisser({{"F1", "F2"}});
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 0);
  EXPECT_TRUE(Contient(TexteSolution(), "Les deux figures sont bien symétriques par rapport à la droite rouge."));
}

// ---------------------------------------------------------------- 270

TEST_F(ApprocheAxialeCh07, Exo270NonAttenduEstJusteQuelQueSoitLAxe) {
  OuvrirQuestion(270, 2);
  EXPECT_EQ(c.nbQuestions, 3);
  EXPECT_TRUE(Contient(TexteEnonce(), "droite bleue soit l'axe de symétrie.\n"));
  DeplacerPoint("a1", 3, 3);
  CliquerCase(2);
  EXPECT_TRUE(f->BoutonValider->Visible());  // un clic ne fait que choisir
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 3);
  EXPECT_TRUE(Contient(TexteSolution(), "Les deux figures ne sont pas symétriques par rapport à une droite.\n"));
}

TEST_F(ApprocheAxialeCh07, Exo270OuiRefuseMontreLImageHachuree) {
  OuvrirQuestion(270, 2);
  CliquerCase(1);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(Essai(), 2);  // l'essai suivant
  EXPECT_TRUE(Montre("fond2"));
  EXPECT_TRUE(Montre("f2"));
  EXPECT_TRUE(Contient(TexteSolution(),
                       "La figure (hachurée en noir) symétrique de la verte par rapport à l'axe bleu\n"
                       "ne se superpose pas avec la rouge. L'axe bleu n'est donc pas axe de symétrie.\n"));
  Modifier();
  EXPECT_FALSE(Montre("fond2"));
  CliquerCase(2);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
}

TEST_F(ApprocheAxialeCh07, Exo270OuiAvecLAxeBleu) {
  struct Tcas {
    const char* nom;
    double x1, y1, x2, y2;  // places de a1 et a2
    bool juste;
    const char* ligne;
  };
  // Question 1 : l'axe vrai est y = x + 1.
  const Tcas cas[] = {
      {"sur l'axe, loin de a3 et a4", -12, -11, 9, 10, true, ""},
      {"points confondus", -3, -3, -3, -3, false, "La droite bleue n'existe pas actuellement.\n"
                                                    "Vous devez la placer comme axe de symétrie.\n"},
      {"axe parallèle", -12, -12, 9, 9, false, "ne se superpose pas avec la rouge."},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.nom);
    Ouvrir(270);
    DeplacerPoint("a1", k.x1, k.y1);
    DeplacerPoint("a2", k.x2, k.y2);
    CliquerCase(1);
    Valider();
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(Points(), k.juste ? 3 : 0);
    EXPECT_TRUE(Contient(TexteSolution(), k.ligne));
    // Sans axe, pas d'image hachurée à montrer.
    EXPECT_EQ(Montre("fond2"), !k.juste && k.x1 != k.x2);
  }
}

TEST_F(ApprocheAxialeCh07, Exo270NonRefuseEtRienDeChoisi) {
  Ouvrir(270);
  const int essai = Essai();
  Valider();
  EXPECT_EQ(Essai(), essai);
  EXPECT_EQ(ImageVerdict(), f->ImageIncorrecte);
  EXPECT_TRUE(Contient(TexteSolution(), "Vous devez sélectionner l'une des cases \"Oui\" ou \"Non\".\n"));
  EXPECT_FALSE(Terminee());
  Modifier();
  CliquerCase(2);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(TexteSolution(), "Les deux figures sont bien symétriques par rapport à une droite.\n");
  EXPECT_FALSE(Montre("fond2"));
}

// ---------------------------------------------------------------- 271

TEST_F(ApprocheAxialeCh07, Exo271MesuresConservees) {
  Ouvrir(271);
  EXPECT_TRUE(Contient(TexteEnonce(), "c. la mesure de l'angle $3DFE$1.\n"));
  // F, image de A par (d) : y = x - 3, sort de la vue.
  EXPECT_NEAR(X("F"), 7, 1e-9);
  EXPECT_NEAR(Y("F"), -3, 1e-9);
  EXPECT_GT(X("F"), Figure()->xMax);
  Repondre({"4,1", "4", "56°"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 3);
  EXPECT_TRUE(Contient(TexteSolution(), "La symétrie axiale conserve les longueurs et les angles.\n"));
  EXPECT_TRUE(Contient(TexteSolution(), "donc $3DFE$1 = $3BAC$1 = 56°.\n"));
}

TEST_F(ApprocheAxialeCh07, Exo271ParLaVerificationTapee) {
  Ouvrir(271);
  FauxPuisJuste({"4,2", "4", "56"}, {"4.1", "4", "56"});
  EXPECT_EQ(Points(), 1);  // chaque essai de plus coûte 2 points
}

}  // namespace
