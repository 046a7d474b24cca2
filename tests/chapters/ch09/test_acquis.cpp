// Chapitre 9, 346 à 351 : nommer un angle de la grille lettrée, en dessiner un
// de nom donné, lire un angle au rapporteur, le reproduire au gabarit et en
// tracer un de mesure donnée ; ce que voit l'élève pour une réponse juste et
// fausse, aux bornes des tolérances.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ch09_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class AcquisCh09 : public ExerciceCh09 {
 protected:
  // Tape la réponse dans le champ k et valide par Entrée.
  void Repondre(int k, const std::string& texte) {
    Taper(k, texte);
    Entree(k);
  }
  static double Radians(double degres) { return degres * std::acos(-1.0) / 180; }
};

TEST_F(AcquisCh09, NommerUnAngleDeLaGrille) {
  struct Tcas {
    const char* nom;
    unsigned char verdict;
  };
  // Question 2 : sommet A, côtés H, O d'une part, F, K, P, U de l'autre ; Z
  // n'est pas un point de la grille : la réponse n'est pas jugée.
  const Tcas cas[] = {{"HAF", resultatJuste}, {"FAH", resultatJuste}, {"OAK", resultatJuste},
                      {"UAO", resultatJuste}, {"AHF", resultatFaux},  {"HAO", resultatFaux},
                      {"HAZ", resultatIncompris}, {"HHA", resultatIncompris}};
  for (const Tcas& e : cas) {
    SCOPED_TRACE(e.nom);
    OuvrirQuestion(346, 2);
    Repondre(1, e.nom);
    EXPECT_EQ(Verdict(), e.verdict);
    if (e.verdict == resultatIncompris) {
      EXPECT_FALSE(Terminee());
    }
  }
  OuvrirQuestion(346, 2);
  Repondre(1, "HHA");
  EXPECT_NE(TexteSolution().find("Proposer trois points distincts."), std::string::npos);
}

TEST_F(AcquisCh09, LaSolutionRepriseLeNomDeLEleveSansEspaces) {
  OuvrirQuestion(346, 2);
  EXPECT_NE(TexteEnonce().find("dessiné en vert."), std::string::npos);
  Repondre(1, "O A K");
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_NE(TexteSolution().find("L'angle peut être nommé $3OAK$1."), std::string::npos);
  // Avant toute réponse, la solution préparée donne le nom du tracé.
  Ouvrir(346);
  EXPECT_EQ(c.texteSolution, "L'angle peut être nommé $3JBW$1.");
}

// Les lettres tirées : sommet M (0 ; 0), puis C (0 ; 4) et O (4 ; 0) : l'angle CMO.
TEST_F(AcquisCh09, DessinerUnAngleDeNomDonne) {
  struct Tcas {
    const char* nom;
    TfigureCh09 figure;
    const char* refus;  // nullptr : accepté
  };
  const Tcas cas[] = {
      {"juste", {{"s", 0, 0}, {"t", 0, 4}, {"u", 4, 0}}, nullptr},
      {"côté prolongé au-delà du sommet", {{"s", 0, 0}, {"t", 0, -4}, {"u", 2, 0}}, nullptr},
      {"u à sa place de départ", {{"s", 0, 0}, {"t", 0, 4}}, "Aucun des côtés de l'angle ne passe par le point O."},
      {"t laissé", {{"s", 0, 0}, {"u", 4, 0}}, "Aucun des côtés de l'angle ne passe par le point C."},
      {"sommet ailleurs", {{"s", 2, 0}, {"t", 0, 4}, {"u", 4, 0}}, "Le sommet de l'angle vert est mal placé."},
      {"t sur s", {{"t", -3, 3}}, "L'angle vert n'est pas défini."},
  };
  for (const Tcas& e : cas) {
    SCOPED_TRACE(e.nom);
    Ouvrir(347, {12, 2, 14});
    ASSERT_NE(TexteEnonce().find("dessiner en vert l'angle $3CMO$1."), std::string::npos);
    Poser(e.figure);
    Valider();
    if (e.refus) {
      EXPECT_EQ(Verdict(), resultatFaux);
      EXPECT_NE(TexteSolution().find(e.refus), std::string::npos) << TexteSolution();
      EXPECT_FALSE(Terminee());
    } else {
      EXPECT_EQ(Verdict(), resultatJuste) << TexteSolution();
      EXPECT_EQ(Points(), 1);
      EXPECT_NE(TexteSolution().find("L'angle $3CMO$1 a bien été dessiné."), std::string::npos);
    }
  }
}

// Trois lettres alignées sont tirées de nouveau : A, M, Y puis C, M, O.
TEST_F(AcquisCh09, TroisLettresAligneesSontRetirees) {
  Ouvrir(347, {12, 0, 24, 12, 2, 14});
  EXPECT_NE(TexteEnonce().find("$3CMO$1"), std::string::npos);
}

TEST_F(AcquisCh09, LireUnAngleAuRapporteur) {
  struct Tcas {
    const char* tape;
    unsigned char verdict;
  };
  // Rotation tirée 0, puis a = 21 : 62 degrés.
  const Tcas cas[] = {{"61", resultatJuste}, {"62,5", resultatJuste}, {"63", resultatJuste}, {"62°", resultatJuste},
                      {"60", resultatFaux},  {"64", resultatFaux}};
  for (const Tcas& e : cas) {
    SCOPED_TRACE(e.tape);
    Ouvrir(348, {0, 21});
    Repondre(1, e.tape);
    EXPECT_EQ(Verdict(), e.verdict);
    if (e.verdict == resultatJuste) {
      EXPECT_EQ(Points(), 2);
    }
  }
  Ouvrir(348, {0, 21});
  Repondre(1, "62");
  EXPECT_NE(TexteSolution().find("L'angle mesure 62°."), std::string::npos);
  EXPECT_NEAR(MesurerAngle(Figure(), "A1", "O", "A2"), 62, 1e-9);
  // Question 2 : obtus, 160 - 2a.
  OuvrirQuestion(348, 2, {0, 21});
  EXPECT_NEAR(MesurerAngle(Figure(), "A1", "O", "A2"), 118, 1e-9);
}

TEST_F(AcquisCh09, LireLesAnglesDUnTriangle) {
  for (int q : {1, 2}) {
    SCOPED_TRACE(q);
    OuvrirQuestion(349, q);
    const double abc = q == 1 ? 56 : 122, acb = q == 1 ? 48 : 40;
    EXPECT_NEAR(MesurerAngle(Figure(), "A", "B", "C"), abc, 1e-6);
    EXPECT_NEAR(MesurerAngle(Figure(), "A", "C", "B"), acb, 1e-6);
    Taper(1, std::to_string(int(abc) + 1));
    Taper(2, std::to_string(int(acb) - 1));
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
    if (q == 1) {
      EXPECT_NE(TexteSolution().find("a. $3ABC$1 = 56°.    b. $3ACB$1 = 48°."), std::string::npos);
    }
  }
  Ouvrir(349);
  Taper(1, "56");
  Taper(2, "50");
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
}

TEST_F(AcquisCh09, ReproduireAuGabaritAUnDegreEtDemiPres) {
  Ouvrir(350);
  const double ble = MesurerAngle(Figure(), "B", "L", "E");
  Valider();  // R à sa place de départ
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_NE(TexteSolution().find("L'écart entre les deux mesures d'angle est supérieur à 1,5°."), std::string::npos);
  // À peine plus de 1,5 degré d'écart : refusé ; à peine moins : accepté.
  for (const auto& [ecart, juste] : {std::pair{1.5001, false}, {1.4999, true}}) {
    SCOPED_TRACE(ecart);
    Ouvrir(350);
    PlacerPoint(Figure(), "R", -3 + 5 * std::cos(Radians(ble + ecart)), -3.5 + 5 * std::sin(Radians(ble + ecart)));
    Valider();
    EXPECT_EQ(Verdict(), juste ? resultatJuste : resultatFaux);
  }
  Ouvrir(350);
  PlacerJuste();
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 3);
  EXPECT_NE(TexteSolution().find("Les deux angles ont bien à peu près la même mesure."), std::string::npos);
}

TEST_F(AcquisCh09, TracerUnAngleDeMesureDonnee) {
  // Les bornes des angles demandés : a = 0 et a = 32.
  struct Tcas {
    int question, a, mesure;
  };
  for (const Tcas& e : {Tcas{1, 0, 20}, {1, 32, 84}, {2, 0, 160}, {2, 32, 96}}) {
    SCOPED_TRACE(e.mesure);
    OuvrirQuestion(351, e.question, {e.a});
    EXPECT_NE(TexteEnonce().find("C de façon à avoir : $3ABC$1 = " + std::to_string(e.mesure) + "°."),
              std::string::npos);
    PlacerJuste();
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 3);
    EXPECT_NE(TexteSolution().find("On a bien $3ABC$1 $= " + std::to_string(e.mesure) + "°."), std::string::npos);
  }
  // 1,5 degré de trop : refusé.
  Ouvrir(351, {10});
  PlacerPoint(Figure(), "C", 4, -3);
  PlacerPoint(Figure(), "A", 4 * std::cos(Radians(41.5)), -3 + 4 * std::sin(Radians(41.5)));
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_NE(TexteSolution().find("L'erreur est supérieure à 1,5°."), std::string::npos);
}

}  // namespace
