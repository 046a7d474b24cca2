// Chapitre 9, somme des angles d'un triangle : le troisième angle calculé
// d'après des données tirées (370), puis mesuré et calculé dans un triangle
// dessiné (371 à 373).
#include <gtest/gtest.h>

#include "ch09_points_glisses_de_test.h"

#include <string>


namespace {

class SommeAnglesCh09 : public FigureCh09 {
 protected:
  int NombreDe(const std::string& texte) const {
    const std::string s = TexteSolution();
    int n = 0;
    for (std::size_t p = s.find(texte); p != std::string::npos; p = s.find(texte, p + 1)) ++n;
    return n;
  }
};

// Les quatre sortes de triangles : énoncé, réponse juste et solution.
TEST_F(SommeAnglesCh09, CalculsDeBase) {
  const struct {
    int q;
    std::initializer_list<int> tirages;
    const char *enonce, *juste, *faux, *solution;
  } cas[] = {
      {1, {5, 10}, "$3ABC$N = 45°   et   $3BAC$N = 60°.", "75", "76", "$3ACB$N = 180° - 45° - 60° = 75°"},
      {2, {12}, "en A avec $3ABC$N = 52°.", "38", "128", "$3ACB$N = 180° - 90° - 52° = 38°"},
      {3, {19}, "en A avec $3ABC$N = 59°.", "62", "61", "$3BAC$N = 180° - 2 $* $3ABC$N"},
      {4, {1}, "en A avec $3BAC$N = 41°.", "69,5", "69", "$3ABC$N = (180° - 41°) : 2 = 139° : 2  = 69,5°"},
      {4, {2}, "en A avec $3BAC$N = 42°.", "69", "69,5", "$3ABC$N = (180° - 42°) : 2 = 138° : 2  = 69°"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.juste);
    OuvrirQuestion(370, k.q, k.tirages);
    EXPECT_TRUE(EnonceContient(k.enonce)) << TexteEnonce();
    EXPECT_EQ(c.coursARevoir, 1095);
    FauxPuisJuste(k.faux, k.juste);
    EXPECT_TRUE(SolutionContient(k.solution)) << TexteSolution();
  }
}

// mB = 60 ; mC tiré d'abord à 60 (deux angles égaux), puis à 54 : mA = 66.
TEST_F(SommeAnglesCh09, SommetMasque) {
  Ouvrir(371, {3, 3, 0});
  const Tzone* z = Figure();
  EXPECT_EQ(z->valeurs[1], 60);
  EXPECT_EQ(z->valeurs[2], 54);
  EXPECT_EQ(z->valeurs[3], 66);
  EXPECT_NEAR(MesurerAngle(z, "A", "B", "C"), 60, 1e-6);
  EXPECT_NEAR(MesurerAngle(z, "A", "C", "B"), 54, 1e-6);
  EXPECT_FALSE(Visible("A"));
  EXPECT_TRUE(Visible("m1"));
  EXPECT_EQ(z->outils[1].genre, typeOutilRapporteur);
  EXPECT_DOUBLE_EQ(z->outils[1].rayon, 4);
  EXPECT_EQ(c.coursARevoir, 1080);
  Capturer("exo5ch09_sommet_masque");
  // Faux en a et en c : seul le premier champ faux est signalé.
  Taper(1, "58");
  Taper(2, "54");
  Taper(3, "70");
  Entree(3);
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(NombreDe("est fausse."), 1);
  Modifier();
  Taper(1, "60");
  Taper(3, "66");
  Entree(3);
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_FALSE(Visible("m1"));
  EXPECT_TRUE(Visible("A"));
  EXPECT_TRUE(SolutionContient("Les mesures choisies au hasard sont :  a. $3ABC$1 = 60°          b. $3ACB$1 = 54°"));
  EXPECT_TRUE(SolutionContient("c. $3BAC$1 = 180° - $3ABC$1 - $3ACB$1 = 180° - 60° - 54° = 66°."));
}

// Les trois mesures sont toujours deux à deux différentes.
TEST_F(SommeAnglesCh09, TroisAnglesDifferents) { AnglesTiresDifferents(371); }

// Les triangles isocèles : le rapporteur fixé en B, la réponse à 0,8 près.
TEST_F(SommeAnglesCh09, TrianglesIsoceles) {
  const struct {
    int exercice, tirage;
    double base, sommet;  // angle en B, angle cherché en A
    const char *juste, *voisin1, *voisin2, *solution;
  } cas[] = {{372, 5, 62, 56, "56", "55", "57", "$3BAC$1 = 180° - 2 * 62° = 56°."},
             {373, 24, 100, 40, "40", "39", "41", "$3BAC$1 = (180° - 100°) : 2 = 40°."},
             {373, 0, 52, 64, "64", "63", "65", "$3BAC$1 = (180° - 52°) : 2 = 64°."}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.exercice);
    for (const char* faux : {k.voisin1, k.voisin2}) {
      Ouvrir(k.exercice, {k.tirage});
      Taper(1, faux);
      Entree();
      EXPECT_EQ(Verdict(), resultatFaux);
    }
    Ouvrir(k.exercice, {k.tirage});
    const Tzone* z = Figure();
    EXPECT_NEAR(MesurerAngle(z, "A", "B", "C"), k.base, 1e-6);
    EXPECT_NEAR(MesurerAngle(z, "B", "A", "C"), k.sommet, 1e-6);
    EXPECT_NEAR(MesurerAngle(z, "A", "C", "B"), (180 - k.base - k.sommet), 1e-6);
    EXPECT_TRUE(z->outils[1].positionFixe);
    EXPECT_NEAR(z->outils[1].x, AbscisseObjet(z, "B"), 1e-9);
    EXPECT_NEAR(z->outils[1].y, OrdonneeObjet(z, "B"), 1e-9);
    Capturer("exo5ch09_isocele_" + std::to_string(k.exercice));
    Taper(1, k.juste);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 4);
    EXPECT_TRUE(SolutionContient(k.solution)) << TexteSolution();
    EXPECT_GT(IndiceObjet(z, "m3"), 0);
  }
}

}  // namespace
