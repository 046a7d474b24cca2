// Chapitre 10, triangles placés sur leur axe de symétrie (413, 416, 420) : B
// et C glissés par l'élève, jugés côté par côté et angle par angle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ch10_de_test.h"

namespace {

struct Ttriangle {
  int exercice;
  double cote, angleAxe;
  const char* enonce;
  const char* sommet;  // la ligne de l'angle au sommet
};
const Ttriangle triangles[] = {
    {413, 5.8, 38, "On donne : AB = 5,8 cm et $3BAC$1 = 76°.", "L'angle $3BAC$1 doit mesurer 76°."},
    {416, 5.4, 45, "On donne : AB = 5,4 cm.", "L'angle $3BAC$1 doit mesurer 90°."},
    {420, 7, 30, "On donne : AB = 7 cm.", "L'angle $3BAC$1 doit mesurer 60°."},
};

class AxeSymetrieCh10 : public ExerciceCh10 {
 protected:
  // Le point nommé à la distance d de A, à angle degrés de l'axe (A vers I),
  // compté dans le sens trigonométrique.
  void PoserDepuisAxe(const char* nom, double d, double angle) {
    const double pi = std::acos(-1.0);
    const double axe = std::atan2(3 + 3.5, 3.5 + 3.5);
    const double t = axe + angle * pi / 180;
    DeplacerPoint(nom, -3.5 + d * std::cos(t), -3.5 + d * std::sin(t));
  }
  std::string Lignes(const Ttriangle& t, std::initializer_list<const char*> modeles) {
    std::string r;
    for (const char* m : modeles) {
      std::string l = m;
      const std::string cote = t.exercice == 413 ? "5,8" : t.exercice == 416 ? "5,4" : "7";
      const std::string angle = std::to_string(int(t.angleAxe));
      if (auto p = l.find("%c"); p != std::string::npos) l.replace(p, 2, cote);
      if (auto p = l.find("%h"); p != std::string::npos) l.replace(p, 2, angle);
      r += l + "\n";
    }
    return r;
  }
};

// Juste de part et d'autre de l'axe, B et C dans un sens ou dans l'autre : 3
// points et la ligne de réussite ; B seul placé : les deux lignes de C.
TEST_F(AxeSymetrieCh10, CotesEtAnglesAvecLAxe) {
  for (const Ttriangle& t : triangles) {
    SCOPED_TRACE(t.exercice);
    Ouvrir(t.exercice);
    EXPECT_TRUE(EnonceContient("Son axe de symétrie est la droite bleue.\n" + std::string(t.enonce) +
                               "\nPlacer les points B et C."));
    EXPECT_EQ(c.coursARevoir, 0);
    PoserDepuisAxe("B", t.cote, -t.angleAxe);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(TexteSolution().substr(TexteSolution().find("On doit")),
              Lignes(t, {"On doit avoir AC = %c cm.", "[AC) doit faire un angle de %h° avec l'axe."}));
    Modifier();
    PoserDepuisAxe("C", t.cote, t.angleAxe);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
    EXPECT_TRUE(SolutionContient("La construction est correcte."));
    if (t.exercice == 420) Capturer("exo5ch10_equilateral_axe_juste");

    // B au-dessus de l'axe, C au-dessous : les conditions sont symétriques.
    Ouvrir(t.exercice);
    PoserDepuisAxe("B", t.cote, t.angleAxe);
    PoserDepuisAxe("C", t.cote, -t.angleAxe);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 3);
  }
}

// B et C du même côté de l'axe, aux bons côté et angle : seul l'angle au
// sommet (presque nul) est expliqué.
TEST_F(AxeSymetrieCh10, MemeCoteDeLAxe) {
  for (const Ttriangle& t : triangles) {
    SCOPED_TRACE(t.exercice);
    Ouvrir(t.exercice);
    PoserDepuisAxe("B", t.cote, -t.angleAxe);
    PoserDepuisAxe("C", t.cote, -t.angleAxe);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(TexteSolution().substr(TexteSolution().find("L'angle")), std::string(t.sommet) + "\n");
    EXPECT_FALSE(SolutionContient("On doit avoir"));
    EXPECT_EQ(Figure()->drapeaux[5], 0);
  }
}

// Les deux côtés tournés d'un degré autour de A : l'angle au sommet reste
// juste ; l'équilatéral tolère 1,2° avec l'axe, les deux autres 0,8° seulement.
TEST_F(AxeSymetrieCh10, ToleranceDesAnglesAvecLAxe) {
  for (const Ttriangle& t : triangles) {
    SCOPED_TRACE(t.exercice);
    Ouvrir(t.exercice);
    PoserDepuisAxe("B", t.cote, -t.angleAxe + 1);
    PoserDepuisAxe("C", t.cote, t.angleAxe + 1);
    Valider();
    if (t.exercice == 420) {
      EXPECT_EQ(Verdict(), resultatJuste);
    } else {
      EXPECT_EQ(Verdict(), resultatFaux);
      EXPECT_EQ(TexteSolution().substr(TexteSolution().find("[AB)")),
                Lignes(t, {"[AB) doit faire un angle de %h° avec l'axe.",
                           "[AC) doit faire un angle de %h° avec l'axe."}));
    }
  }
}

}  // namespace
