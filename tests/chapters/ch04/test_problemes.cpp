// Chapitre 4, « Problèmes » : 5 points, la calculatrice des devinettes, la
// figure de l'aire.
#include <gtest/gtest.h>

#include <string>

#include "captures.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/couleurs.h"

namespace {

class ProblemesCh04 : public ExerciceDeTest {
 protected:
  void SetUp() override {
    ExerciceDeTest::SetUp();
    OuvrirClasseur(f->PageExercice);
  }
  // n réponses fausses, puis la juste.
  void JusteAuEssai(int essai, const char* juste) {
    for (int i = 1; i < essai; ++i) {
      Taper(1, "1");
      Entree();
      Modifier();
    }
    Taper(1, juste);
    Entree();
  }
};

TEST_F(ProblemesCh04, CinqTroisUnPuisZero) {
  const struct {
    int noeud, essai;
    const char* juste;
    int points;
  } cas[] = {{192, 1, "31", 5}, {193, 2, "123", 3}, {194, 3, "669", 1}, {195, 4, "22", 0}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.noeud);
    Ouvrir(k.noeud);
    JusteAuEssai(k.essai, k.juste);
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Points(), k.points);
  }
  // La solution offerte à partir du troisième essai faux, pas avant.
  Ouvrir(193);
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Problème - Quitte ou double");
  for (int essai = 1; essai <= 3; ++essai) {
    if (essai > 1) Modifier();
    Taper(1, "100");
    Entree();
    EXPECT_EQ(f->BoutonSolution->Visible(), essai == 3) << essai;
  }
  Solution();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(TexteSolution(),
            "On a x + 2 x + 4 x = 861\nC'est$-à$-dire : 7 x = 861\nPar conséquent x = 861 : 7 = 123\n"
            "Eric a donc retiré 123 euros.\n");
}

TEST_F(ProblemesCh04, LaCalculatriceDesDevinettes) {
  for (int n : {192, 193, 194, 195}) {
    Ouvrir(n);
    int liens = 0;
    for (int i = 1; i <= c.zoneTexteEnonce->nbObjets; ++i)
      liens += Objet(c.zoneTexteEnonce, i)->cible == pageCalculatrice;
    EXPECT_EQ(liens, n >= 194 ? 1 : 0) << n;
  }
  Ouvrir(195);
  EXPECT_EQ(TexteEnonce(),
            "Je suis un nombre entier.\nSi on m'ajoute le triple de\nmon suivant, on obtient 91.\nQui suis$-je ?\n"
            "Réponse :\n");
}

TEST_F(ProblemesCh04, LaFigureDeLAire) {
  Ouvrir(192);
  EXPECT_EQ(c.coursARevoir, 1042);
  Tzone* z = c.zoneFigureEnonce;
  ASSERT_TRUE(f->zoneFigureEnonce->Visible());
  // Les sommets cachés, cinq angles droits, trois étiquettes seules.
  EXPECT_FALSE(Objet(z, IndiceObjet(z, "A"))->visible);
  for (const char* angle : {"DAB", "ADC", "DCB", "ABC", "DFE"}) EXPECT_NE(IndiceObjet(z, angle), 0) << angle;
  EXPECT_EQ(Objet(z, IndiceObjet(z, "I"))->etiquette, "x cm");
  EXPECT_EQ(Objet(z, IndiceObjet(z, "I"))->epaisseur, 0);
  f->zoneFigureEnonce->PeindreMaintenant();
  const Timage& image = f->zoneFigureEnonce->Tampon();
  // Jaune clair dans le rectangle et dans le triangle, pas au-dessus du sommet.
  EXPECT_EQ(image.Pixel(ZoneVersPixelX(z, -1.5), ZoneVersPixelY(z, -1)), couleurJauneClair);
  EXPECT_EQ(image.Pixel(ZoneVersPixelX(z, 0.3), ZoneVersPixelY(z, 2.8)), couleurJauneClair);
  EXPECT_NE(image.Pixel(ZoneVersPixelX(z, 0), ZoneVersPixelY(z, 4)), couleurJauneClair);
  // Le trait [DC] entre le rectangle et le triangle.
  EXPECT_EQ(image.Pixel(ZoneVersPixelX(z, -1.5), ZoneVersPixelY(z, 1.5)), clNoir);
  EnregistrerCapture(CapturerControle(*f->zoneFigureEnonce), "exercice_192_figure");
}

}  // namespace
