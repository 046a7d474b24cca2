// Chapitre 7, symétriques d'un segment, d'une demi-droite, d'une droite et d'un
// cercle par une symétrie centrale (296 à 299) : l'élève glisse les deux
// points bleus de l'objet rouge, valide, lit la propriété qui manque.
#include <gtest/gtest.h>

#include <string>

#include "ch07_symetrie_centrale_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class FiguresCentralesCh07 : public SymetrieCentraleCh07 {};

struct TcasImage {
  int exercice, question;
  double xA, yA, xB, yB;  // où l'élève met A2 puis B2
  bool juste;
  const char* ligne;  // l'explication ; "" : aucune
};

const TcasImage casImages[] = {
    // Segment, question 1 : l'image de [AB] est [(2, 4) (-3, -3)].
    {296, 1, -3, -3, 2, 4, true, "Les deux segments sont bien symétriques par rapport à O."},
    {296, 1, 2, 4, -3, -2, false, "Les extrémités des segments ne sont pas toutes deux symétriques."},
    // Demi-droite, question 1 : l'image part de (-4, -3) vers (-1, -5).
    {297, 1, -4, -3, -1, -5, true, "Les deux demi$-droites sont bien symétriques par rapport à O."},
    {297, 1, -4, -3, 2, -7, true, "Les deux demi$-droites sont bien symétriques par rapport à O."},
    {297, 1, -4, -3, -7, -1, false, "Les deux demi$-droites ne sont pas de sens contraires."},
    {297, 1, -4, -2, -1, -5, false, "Les origines des deux demi$-droites ne sont pas symétriques."},
    {297, 1, -4, -3, -1, -4, false, "Les deux demi$-droites ne sont pas parallèles."},
    {297, 1, -4, -3, -4, -3, false, "La demi$-droite n'est pas définie."},
    // Droite, question 1 : l'image passe par (-4, -3) et (-5, -1).
    {298, 1, -3, -5, -5, -1, true, "Les deux droites sont bien symétriques par rapport à O."},
    {298, 1, -3, -3, -4, -1, false, "Les deux droites ne sont pas équidistantes du centre."},
    {298, 1, -4, -3, 0, 0, false, "Les deux droites ne sont pas parallèles."},
    {298, 1, 1, 1, 1, 1, false, ""},
    // Cercle, question 3 : centre (6, -3), rayon racine de 45.
    {299, 3, 6, -3, 0, -6, true, "Les deux cercles sont bien symétriques par rapport à O."},
    {299, 3, 6, -3, 3, 3, true, "Les deux cercles sont bien symétriques par rapport à O."},
    {299, 3, 6, -3, 0, -3, false, "Les deux cercles n'ont pas le même rayon."},
    {299, 3, 5, -3, -1, -6, false, "Les centres des cercles ne sont pas symétriques."},
};

TEST_F(FiguresCentralesCh07, LObjetRougeEstJugeSurSesDeuxPoints) {
  for (const TcasImage& k : casImages) {
    SCOPED_TRACE(std::to_string(k.exercice) + " : (" + std::to_string(k.xA) + ", " + std::to_string(k.yA) +
                 ") (" + std::to_string(k.xB) + ", " + std::to_string(k.yB) + ")");
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(c.coursARevoir, 1091);
    DeplacerPoint("A2", k.xA, k.yA);
    DeplacerPoint("B2", k.xB, k.yB);
    Valider();
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(Terminee(), k.juste);
    if (*k.ligne) {
      EXPECT_TRUE(Contient(TexteSolution(), k.ligne)) << TexteSolution();
    } else {
      EXPECT_FALSE(Contient(TexteSolution(), "droites")) << TexteSolution();
    }
  }
}

TEST_F(FiguresCentralesCh07, LaFigureMontreLObjetVertEtLObjetRouge) {
  Ouvrir(296);
  EXPECT_TRUE(Contient(TexteEnonce(), "le segment rouge soit symétrique du vert"));
  // Le segment vert de (-2, -4) à (3, 3), le rouge de (-6, -7) à (-3, -7).
  EXPECT_TRUE(TraitPres(0.5, -0.5, clLime));
  EXPECT_TRUE(TraitPres(-4.5, -7, clRouge));
  // Juste au second essai : un point de moins.
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  Modifier();
  DeplacerPoint("A2", 2, 4);
  DeplacerPoint("B2", -3, -3);
  Valider();
  EXPECT_EQ(Points(), 2);
}

}  // namespace
