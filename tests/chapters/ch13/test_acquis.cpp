// Chapitre 13, « Revoir les acquis » (exercices 554 à 558), sur la vraie fiche.
#include <gtest/gtest.h>

#include <string>

#include "ch13_de_test.h"
#include "page_engine/grille_cases.h"
#include "page_engine/nombres.h"
#include "page_engine/souris.h"

namespace {

class AcquisCh13 : public ExerciceCh13 {};

// Chaque solide : le volume attendu est celui des blocs dessinés, et la
// solution le dit.
TEST_F(AcquisCh13, LeVolumeAttenduEstCeluiDesCubesDessines) {
  struct Tcas {
    int exercice, question;
    double volume;
    const char* solution;
  };
  const Tcas cas[] = {
      {554, 1, 1000, "Le volume est 1000 avec 10 couches de 100 cubes.\n"},
      {554, 2, 90, "Le volume est 90 avec 9 couches de 10 cubes.\n"},
      {554, 3, 36, "Le volume est 36 avec 4 couches de 9 cubes.\n"},
      {555, 1, 32, "Le volume est 32 avec 4 couches de 8 cubes (7 et 2 demis).\n"},
      {555, 2, 66, "Le volume est 66 avec 6 tranches de 11 cubes (10 et 2 demis).\n"},
      {555, 3, 100, "Le volume est 100 avec 4 couches de 25 cubes (24 et 2 demis).\n"},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(std::to_string(k.exercice) + " q" + std::to_string(k.question));
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(c.valeursAttendues[1], k.volume);
    EXPECT_EQ(VolumeDesBlocs(), k.volume);
    Repondre({ReelEnTexte(k.volume)});
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
    EXPECT_EQ(TexteSolution().substr(TexteSolution().size() - std::string(k.solution).size()), k.solution);
    if (k.exercice == 555 && k.question == 2) Capturer("exercice_555_2_solution");
  }
}

TEST_F(AcquisCh13, EnonceDesSolides) {
  Ouvrir(555);
  EXPECT_TRUE(Contient(Titre(), "Compter des cubes série 2 (1/3)"));
  EXPECT_EQ(CadreEnonce(), std::make_pair(5.5, 39.0));
  EXPECT_TRUE(Contient(TexteEnonce(), "Ce solide est composé de cubes ou demi$-cubes.\n"
                                      "L'unité de volume est le volume d'un cube.\n"
                                      "Il n'y a pas de \"trous\" cachés.\n"
                                      "Déterminer son volume.\n"));
  EXPECT_EQ(c.coursARevoir, 0);
  // Un volume faux se corrige, deux points de moins par essai de plus.
  FauxPuisJuste({"30"}, {"32"});
  EXPECT_EQ(Points(), 0);
}

// Les égalités à compléter : l'énoncé, la réponse juste, la solution.
TEST_F(AcquisCh13, ConversionsDeLongueurEtDAire) {
  struct Tcas {
    int exercice, question;
    const char* enonce;
    const char* juste;
    const char* faux;
    const char* solution;
  };
  const Tcas cas[] = {
      {556, 1, "2,9 km =  ... m.", "2900", "290", "2,9 km = 2900 m."},
      {556, 4, "33,6 mm =  ... cm.", "3,36", "336", "33,6 mm = 3,36 cm."},
      {558, 3, "35 mm$02$1 =  ... cm$02$1.", "0.35", "3,5", "35 mm$02$1 = 0,35 cm$02$1."},
      {558, 4, "8 a =  ... m$02$1.", "800", "8", "8 a = 8 dam$02$1 = 800 m$02$1."},
      {558, 5, "7 000 m$02$1 =  ... ha.", "0,7", "70", "7 000 m$02$1 = 70 dam$02$1 = 0,7 hm$02$1 = 0,7 ha."},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.enonce);
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_TRUE(Contient(TexteEnonce(), std::string("Compléter l'égalité :\n") + k.enonce + "\n"));
    FauxPuisJuste({k.faux}, {k.juste});
    EXPECT_EQ(Points(), 0);  // 1 point moins 2 par essai de plus, ramené à 0
    EXPECT_TRUE(Contient(TexteSolution(), std::string(k.solution) + "\n"));
  }
  OuvrirQuestion(558, 5);
  Capturer("exercice_558_5");
  // Une fraction n'est pas une écriture décimale : incomprise, l'essai ne compte pas.
  Repondre({"7/10"});
  EXPECT_EQ(Verdict(), resultatIncompris);
  EXPECT_EQ(Essai(), 1);
}

TEST_F(AcquisCh13, AireLueSurLeDamier) {
  struct Tcas {
    int question;
    const char* a;
    const char* b;
    const char* solution;
  };
  const Tcas cas[] = {
      {1, "70", "0,7", "Aire de la surface colorée : 70 cm$02$1 = 0,7 dm$02$1.\n"},
      {2, "31", "0,31", "Aire de la surface colorée : 31 cm$02$1 = 0,31 dm$02$1.\n"},
      {3, "19", "19/100", "Aire de la surface colorée : 19 cm$02$1 = 0,19 dm$02$1.\n"},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.question);
    OuvrirQuestion(557, k.question);
    EXPECT_EQ(NombreCasesCochees(*GrilleCasesDe(Figure())), std::stoi(k.a));
    Repondre({k.a, k.b});
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 1);
    EXPECT_TRUE(Contient(TexteSolution(), k.solution));
  }
  // La question 3 colore un carré de 4 x 4 et trois cases dessous : la case 25
  // est jaune, la case 24 non.
  OuvrirQuestion(557, 3);
  Capturer("exercice_557_3");
  const TCouleur jaune = CouleurEn(-0.5, 2.5), blanc = CouleurEn(-1.5, 2.5);
  EXPECT_NE(jaune, blanc);
  EXPECT_EQ(CouleurEn(2.5, -3.5), jaune);  // case 88

  // L'élève clique une case : l'aire attendue reste celle de l'énoncé.
  OuvrirQuestion(557, 2);
  SimulerClic(*f->zoneFigureEnonce, ZoneVersPixelX(Figure(), 4.5), ZoneVersPixelY(Figure(), -4.5));
  Tapplication::TraiterMessages();
  EXPECT_EQ(NombreCasesCochees(*GrilleCasesDe(Figure())), 32);
  Repondre({"31", "0,31"});
  EXPECT_EQ(Verdict(), resultatJuste);
}

}  // namespace
