// Chapitre 10, triangles isocèles et équilatéraux sur des données fixes :
// chaque question construite juste, les conditions jugées une à une, et le
// triangle noir que trace une réussite en 418 et 419.
#include <gtest/gtest.h>

#include <string>

#include "ch10_de_test.h"
#include "page_engine/couleurs.h"

namespace {

class DonneesCh10 : public ExerciceCh10 {
 protected:
  TpointCh10 TourneB(double a, double ab = 0) const { return TourneAutourDeACh10(Figure(), X("B"), Y("B"), a, ab); }
  TpointCh10 Intersection(double ra, double rb) const { return IntersectionCh10(Figure(), X("B"), Y("B"), ra, rb); }
  bool TriangleNoir() const {
    const Tobjet* p = Objet(Figure(), IndiceObjet(Figure(), "p1"));
    return p && p->visible && p->couleur == clNoir;
  }
};

// Chaque question construite juste au premier essai, B d'abord quand l'élève le place.
TEST_F(DonneesCh10, ChaqueQuestionConstruiteJuste) {
  const double ab = std::hypot(6.5, 0.5);
  const struct {
    int exercice, question, bareme;
    double ab;  // B à placer par l'élève ; 0 : B donné
    const char* enonce;
  } cas[] = {
      {409, 1, 3, 0, "On donne : BC = 5 cm."},
      {409, 2, 3, 0, "On donne : BC = 8 cm."},
      {409, 3, 4, 5, "On donne : AB = 5 cm et AC = 7 cm."},
      {411, 1, 3, 0, "On donne : $3BAC$1 = 76°."},
      {411, 2, 3, 0, "On donne : $3ABC$1 = 70°."},
      {411, 3, 4, 6, "On donne : AB = 6 cm et $3BAC$1 = 100°."},
      {418, 1, 3, 0, "Placer le point C."},
      {418, 2, 3, 6, "On donne : AB = 6 cm."},
      {419, 1, 3, 0, "Placer C pour avoir ABC équilatéral."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.exercice) + " question " + std::to_string(k.question));
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_TRUE(EnonceContient(k.enonce));
    EXPECT_EQ(c.baremeQuestion, k.bareme);
    EXPECT_EQ(Figure()->outils[2].angle, k.exercice == 409 || (k.exercice == 411 && k.question == 3) ? 90 : 0);
    EXPECT_EQ(Objet(Figure(), IndiceObjet(Figure(), "B"))->deplacable, k.ab > 0);
    if (k.ab == 0) {
      EXPECT_NEAR(DistancePoints(Figure(), "A", "B"), k.exercice == 419 ? 7 : ab, 1e-9);
    }
    Poser(FigureJusteCh10(Figure(), k.exercice, k.question));
    ValiderEtAttendre(true);
    EXPECT_EQ(Points(), k.bareme);
    EXPECT_EQ(TriangleNoir(), k.exercice >= 418);
    Solution();
    EXPECT_TRUE(SolutionContient(k.exercice == 419 ? "Le triangle est correctement construit."
                                                   : "La construction est correcte."));
  }
  Capturer("exo5ch10_equilateral_rapporteur_juste");
}

// Une seule condition fausse, une seule ligne.
TEST_F(DonneesCh10, UneConditionFausseUneLigne) {
  // 409, question 1 : C à 5 cm de B mais hors du cercle de centre A.
  OuvrirQuestion(409, 1);
  PoserEn("C", Intersection(5, 5));
  ValiderEtAttendre(false);
  EXPECT_TRUE(SolutionContient("Le triangle ABC n'est pas bien isocèle en A."));
  EXPECT_FALSE(SolutionContient("La condition BC = 5 cm est mal respectée."));
  EXPECT_FALSE(TriangleNoir());

  // 419 : C sur la demi-droite à 60° mais plus loin que B.
  Ouvrir(419);
  PoserEn("C", TourneB(60, 8));
  ValiderEtAttendre(false);
  EXPECT_TRUE(SolutionContient("On doit avoir AB = AC."));
  EXPECT_FALSE(SolutionContient("60°"));
  EXPECT_FALSE(TriangleNoir());
}

// 411, question 2 : l'angle en B juste à 1,5° près (71° passe, 72° non).
TEST_F(DonneesCh10, AngleALaToleranceDe411) {
  const struct {
    double angleEnB;
    bool juste;
  } cas[] = {{71, true}, {72, false}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.angleEnB);
    OuvrirQuestion(411, 2);
    PoserEn("C", TourneB(180 - 2 * k.angleEnB));
    ValiderEtAttendre(k.juste);
    if (!k.juste) {
      EXPECT_TRUE(SolutionContient("La condition $3ABC$1 = 70° est mal respectée."));
      EXPECT_FALSE(SolutionContient("isocèle"));
    }
  }
}

// 418, question 2 : AC ou BC fausse n'écrit aucune ligne, AB fausse la sienne.
TEST_F(DonneesCh10, EquilateralDeCoteSix) {
  OuvrirQuestion(418, 2);
  DeplacerPoint("B", X("A") + 6, Y("A"));
  PoserEn("C", TourneB(60, 5));
  ValiderEtAttendre(false);
  EXPECT_FALSE(SolutionContient("La longueur AB est trop loin de 6 cm."));
  EXPECT_EQ(Figure()->drapeaux[1], 1);
  EXPECT_EQ(Figure()->drapeaux[2], 0);
  Modifier();
  DeplacerPoint("B", X("A") + 5, Y("A"));
  ValiderEtAttendre(false);
  EXPECT_TRUE(SolutionContient("La longueur AB est trop loin de 6 cm."));
}

}  // namespace
