// Chapitre 10, revoir les acquis : chaque construction jugée sur la figure de
// l'élève, les aides qui posent les instruments après un deuxième essai faux,
// et les compas de 392 gardés d'une question à la suivante.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ch10_de_test.h"
#include "page_engine/couleurs.h"
#include "page_engine/souris.h"

namespace {

class AcquisCh10 : public ExerciceCh10 {
 protected:
  const Toutil& Outil(int k) const { return Figure()->outils[k]; }
  bool OutilSur(int k, const std::string& nom) const {
    return std::fabs(Outil(k).x - X(nom)) < 1e-9 && std::fabs(Outil(k).y - Y(nom)) < 1e-9;
  }
};

// 390 et 391 : un pas de trop est refusé, la deuxième erreur pose l'équerre
// sur A tournée vers B ; le point sur sa place est juste (2 points au 3e essai : 0).
TEST_F(AcquisCh10, PerpendiculaireEtMediatriceALEquerre) {
  const struct {
    int exercice, question;
    const char* point;
    const char* cible;
    double xCible, yCible;
    double decalage;  // refusé à ce pas au-dessus
    const char* refus;
    const char* succes;
  } cas[] = {
      {390, 1, "H", "H0", -2, 0, 0.2, "Le point H n'est pas bien placé.", "H est bien à l'intersection demandée."},
      {390, 2, "H", "H0", 2, 0, 0.2, "Le point H n'est pas bien placé.", "H est bien à l'intersection demandée."},
      {391, 1, "E", "E0", 2.4, 3.2, 0.18, "Le point E n'est pas sur la médiatrice de [AB].",
       "E est bien sur la médiatrice de [AB]."},
      {391, 2, "E", "E0", 2.4, -1.6, 0.18, "Le point E n'est pas sur la médiatrice de [AB].",
       "E est bien sur la médiatrice de [AB]."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.exercice) + " question " + std::to_string(k.question));
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(X(k.cible), k.xCible);
    EXPECT_EQ(Y(k.cible), k.yCible);
    // La cible est sur (AB) (390) ou sur la médiatrice de [AB] (391).
    if (k.exercice == 390) {
      EXPECT_LT(EcartPointDroite(Figure(), "H0", "A", "B"), 1e-9);
      EXPECT_NEAR(MesurerAngle(Figure(), "C", "H0", "A"), 90, 1e-9);
    } else {
      EXPECT_NEAR(DistancePoints(Figure(), "E0", "A"), DistancePoints(Figure(), "E0", "B"), 1e-9);
    }
    const Toutil repos = Outil(1);
    PoserSur(k.point, k.cible, 0, k.decalage);
    ValiderEtAttendre(false);
    EXPECT_TRUE(SolutionContient(k.refus));
    EXPECT_EQ(Outil(1).x, repos.x);  // pas d'aide au premier essai
    Modifier();
    Valider();
    EXPECT_TRUE(OutilSur(1, "A"));
    EXPECT_NEAR(Outil(1).angle, std::atan2(Y("B") - Y("A"), X("B") - X("A")) * 180 / std::acos(-1.0), 1e-6);
    Modifier();
    PoserSur(k.point, k.cible, 0, k.exercice == 391 ? 0.12 : 0);
    ValiderEtAttendre(true);
    EXPECT_EQ(Points(), 0);
    Solution();
    EXPECT_TRUE(SolutionContient(k.succes));
  }
}

// 392 : la droite mal placée garde les compas au premier essai ; C sur D, la
// droite n'existe pas et les compas ne bougent pas ; ensuite ils vont sur A
// et B. Par les sommets M et N elle est juste, et les compas passent à la
// question suivante tels quels.
TEST_F(AcquisCh10, MediatriceAuxCompas) {
  Ouvrir(392);
  EXPECT_TRUE(EnonceContient("Les compas gardent automatiquement la même ouverture."));
  EXPECT_TRUE(Figure()->rayonsLies);
  const double xRepos = Outil(1).x;
  DeplacerPoint("C", 0, 0);
  ValiderEtAttendre(false);
  EXPECT_TRUE(SolutionContient("La droite est mal placée. Revoir la méthode dans le cours."));
  EXPECT_EQ(Outil(1).x, xRepos);
  // Deuxième essai, C sur D : rien que la ligne, et les compas ne bougent pas.
  Modifier();
  DeplacerPoint("D", 1, 1);
  DeplacerPoint("C", 1, 1);
  ValiderEtAttendre(false);
  EXPECT_TRUE(SolutionContient("la droite verte n'est pas définie"));
  EXPECT_FALSE(SolutionContient("La droite est mal placée."));
  EXPECT_EQ(Outil(1).x, xRepos);
  Modifier();
  DeplacerPoint("C", 0, 0);
  ValiderEtAttendre(false);
  EXPECT_TRUE(OutilSur(1, "A"));
  EXPECT_TRUE(OutilSur(2, "B"));
  Modifier();
  // N sort de la vue : D au milieu de [AB], sur (MN) lui aussi.
  PoserSur("C", "M");
  DeplacerPoint("D", (X("A") + X("B")) / 2, (Y("A") + Y("B")) / 2);
  ValiderEtAttendre(true);
  EXPECT_EQ(Points(), 0);
  Capturer("exo5ch10_mediatrice_compas_juste");
  const Toutil garde = Outil(1);
  QuestionSuivante();
  EXPECT_EQ(c.question, 2);
  EXPECT_EQ(Outil(1).x, garde.x);
  EXPECT_EQ(Outil(1).y, garde.y);
  EXPECT_EQ(Outil(1).genre, typeOutilCompas);
  EXPECT_TRUE(Figure()->rayonsLies);
}

// 393 : E sur la médiatrice (à 5 cm de B) ; une réussite écrit les deux
// propriétés, un refus les deux lignes de la question.
TEST_F(AcquisCh10, ProprietesDeLaMediatrice) {
  const struct {
    int question;
    const char* refus1;
    const char* refus2;
    const char* solution1;
  } cas[] = {
      {1, "E n'est pas placé sur la médiatrice du segment [AB].", "Donc il n'est pas équidistant de A et B.",
       "Il est donc équidistant de A et B : EA = EB = 5 cm."},
      {2, "E n'est pas équidistant de A et B.", "Donc il n'est pas sur la médiatrice du segment [AB].",
       "Il est donc sur la médiatrice de [AB]."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.question);
    OuvrirQuestion(393, k.question);
    // La cible est sur le chemin de E : à 5 cm de A et de B.
    EXPECT_NEAR(DistancePoints(Figure(), "E0", "A"), 5, 1e-9);
    EXPECT_NEAR(DistancePoints(Figure(), "E0", "B"), 5, 1e-9);
    EXPECT_NEAR(DistancePoints(Figure(), "E", "A"), 5, 1e-9);
    EXPECT_EQ(Visible("I"), k.question == 1);
    ValiderEtAttendre(false);
    EXPECT_TRUE(SolutionContient(k.refus1));
    EXPECT_TRUE(SolutionContient(k.refus2));
    Modifier();
    PoserSur("E", "E0");
    ValiderEtAttendre(true);
    EXPECT_EQ(Points(), 2);
    EXPECT_TRUE(SolutionContient(k.solution1));
  }
}

// 394, question 2 : BM = 5/7 de BA, soit AM = 2 à 0,12 près.
TEST_F(AcquisCh10, PointParUneProportion) {
  OuvrirQuestion(394, 2);
  EXPECT_TRUE(EnonceContient("Placer M de façon que : BM = $F5;7; BA ."));
  EXPECT_DOUBLE_EQ(DistancePoints(Figure(), "A", "B"), 7);
  DeplacerPoint("M", -3.5 + 2.2, 0);
  ValiderEtAttendre(false);
  EXPECT_TRUE(SolutionContient("Le point M n'est pas bien placé à l'endroit demandé."));
  EXPECT_EQ(Figure()->drapeaux[1], 0);
  Modifier();
  DeplacerPoint("M", -3.5 + 2.05, 0);
  EXPECT_EQ(Y("M"), 0);
  ValiderEtAttendre(true);
  EXPECT_EQ(Points(), 0);  // barème 1, deuxième essai
  Solution();
  EXPECT_TRUE(SolutionContient("Le point M est bien placé à l'endroit demandé."));
}

// 395 : à la troisième erreur, les compas sont sur A et B, tournés d'un quart
// de tour et ouverts à AE0 et BE0.
TEST_F(AcquisCh10, DefinitionDuCercle) {
  const struct {
    int question;
    double ae, be;
    const char* ligne2;
  } cas[] = {{1, 5, -1, "et de rayon 5 et du cercle de centre B passant par A."},
             {2, 7, 6, "et de rayon 7 et du cercle de centre B et de rayon 6."}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.question);
    OuvrirQuestion(395, k.question);
    EXPECT_NEAR(DistancePoints(Figure(), "A", "E0"), k.ae, 1e-9);
    const double be = k.be > 0 ? k.be : DistancePoints(Figure(), "A", "B");
    EXPECT_NEAR(DistancePoints(Figure(), "B", "E0"), be, 1e-9);
    EXPECT_EQ(Outil(2).genre, k.question == 1 ? typeOutilCompas : typeOutilCompasGradue);
    for (int essai = 1; essai <= 3; ++essai) {
      if (essai > 1) Modifier();
      ValiderEtAttendre(false);
    }
    EXPECT_TRUE(SolutionContient(k.ligne2));
    EXPECT_TRUE(OutilSur(1, "A"));
    EXPECT_TRUE(OutilSur(2, "B"));
    EXPECT_EQ(Outil(1).angle, 90);
    EXPECT_EQ(Outil(2).angle, 90);
    EXPECT_NEAR(Outil(1).rayon, k.ae, 1e-9);
    EXPECT_NEAR(Outil(2).rayon, be, 1e-9);
    Modifier();
    PoserSur("E", "E0");
    ValiderEtAttendre(true);
    Solution();
    EXPECT_TRUE(SolutionContient("Le point E est bien  à l'intersection du cercle de centre A"));
    EXPECT_TRUE(SolutionContient(k.ligne2));
  }
}

}  // namespace
