// Chapitre 12, aires à calculer (515, 522) : le croquis de la première question
// compte par ses longueurs écrites, les suivantes par les carreaux ; la valeur
// juste, une voisine fausse et la ligne de solution de chaque question.
#include <gtest/gtest.h>

#include <string>

#include "captures.h"
#include "ch12_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class AiresCalculeesCh12 : public ExerciceAiresCh12 {};

struct Tcas {
  int exercice, question;
  const char* juste;
  const char* faux;
  const char* solution;
};
const Tcas cas[] = {
    {515, 1, "32", "40", "Aire du parallélogramme : 32 (base 8 multipliée par la hauteur 4)."},
    {515, 2, "70", "35", "Aire du parallélogramme : 70 (base 10 multipliée par la hauteur 7)."},
    {515, 3, "99", "45", "Aire du parallélogramme : 99 (base 9 multipliée par la hauteur 11)."},
    {522, 1, "16", "32", "Aire du triangle : 16 ( $F8 $* 4;   2; )."},
    {522, 2, "35", "70", "Aire du triangle : 35 ( $F10 $* 7;    2; )."},
    {522, 3, "49,5", "49", "Aire du triangle : 49,5 ( $F9 $* 11;    2; )."},
    {522, 3, "49,5", "50", "Aire du triangle : 49,5 ( $F9 $* 11;    2; )."},
};

// Faux au premier essai, juste au second : 2 - 2 = 0 point, puis la solution.
TEST_F(AiresCalculeesCh12, JusteFauxEtSolutionDeChaqueQuestion) {
  for (const Tcas& k : cas) {
    SCOPED_TRACE(std::to_string(k.exercice) + " question " + std::to_string(k.question) + " " + k.faux);
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(c.baremeQuestion, 2);
    EXPECT_EQ(c.nbQuestions, 3);
    EXPECT_EQ(c.coursARevoir, k.exercice == 515 ? 1122 : 1123);
    // Le fond quadrillé des questions 2 et 3 seulement.
    EXPECT_EQ(Figure()->fondVisible, k.question > 1);
    EXPECT_EQ(Contient(TexteEnonce(), "L'unité de longueur est le côté du carreau."), k.question > 1);
    Repondre(k.faux);
    EXPECT_EQ(Verdict(), resultatFaux);
    Modifier();
    Repondre(k.juste);
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 0);
    EXPECT_TRUE(Contient(TexteSolution(), k.solution)) << TexteSolution();
    if (k.question == 3)
      EnregistrerCapture(CapturerControle(*f->PageExercice), "exo5ch12_aire_calculee_" + std::to_string(k.exercice));
  }
}

// Le croquis : ses longueurs écrites sur des points sans carré, les angles
// droits, le fond vert plein ; C du parallélogramme est B + D - A.
TEST_F(AiresCalculeesCh12, CroquisAuxLongueursEcrites) {
  for (int n : {515, 522}) {
    SCOPED_TRACE(n);
    Ouvrir(n);
    Tzone* z = Figure();
    for (const auto& [nom, etiquette] : {std::pair{"K", "5"}, {"L", "8"}, {"M", "4"}}) {
      const Tobjet* o = Objet(z, IndiceObjet(z, nom));
      ASSERT_TRUE(o) << nom;
      EXPECT_EQ(o->etiquette.str(), etiquette);
      EXPECT_EQ(o->epaisseur, 0);
    }
    EXPECT_NE(IndiceObjet(z, "m2"), 0);
    EXPECT_EQ(IndiceObjet(z, "m1") != 0, n == 515);
    const Tobjet* fond = Objet(z, IndiceObjet(z, "fond"));
    ASSERT_TRUE(fond);
    EXPECT_EQ(fond->couleur, (TCouleur{0xE0FFE0}));
    // Le contour est le dernier objet posé, par-dessus le fond.
    EXPECT_EQ(IndiceObjet(z, "f"), z->nbObjets);
    EXPECT_TRUE(Contient(TexteEnonce(), n == 515 ? "Calculer l'aire du parallélogramme." : "Calculer l'aire du triangle ABC."));
  }
  EXPECT_EQ(AbscisseObjet(Figure(), "C"), 3.5);
  Ouvrir(515);
  EXPECT_EQ(AbscisseObjet(Figure(), "C"), 4);
  EXPECT_EQ(OrdonneeObjet(Figure(), "C"), 1);
}

}  // namespace
