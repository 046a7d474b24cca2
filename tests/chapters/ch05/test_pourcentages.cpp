// Chapitre 5, « Calcul d'un pourcentage » et « Échelles » (exercices 213 à 216
// et 218 à 221), sur la vraie fiche.
#include <gtest/gtest.h>

#include <vector>

#include "captures.h"
#include "exercise_engine/appels_fenetre.h"
#include "page_engine/liens.h"
#include "platform/simulation.h"
#include "reponses_tapees_de_test.h"

namespace {

// Checks percentages and map scales, then the link that opens a note from the statement text. The
// link test replaces the window callback AfficherInfo with one that appends the requested number
// to this vector. The vector is global because the callback is a plain function pointer, so its
// lambda cannot capture the fixture. The other tests type answers and compare verdicts, points and
// texts.
std::vector<int> notesOuvertes;

// Installs the recording callback around each test and puts the earlier one back, so that other
// fixtures in the same program do not inherit it.
class PourcentagesCh05 : public ExerciceCh05 {
 protected:
  void SetUp() override {
    ExerciceCh05::SetUp();
    // Saved before the replacement below; TearDown() needs this pointer to restore the callback.
    ancienne = appelsFenetre.AfficherInfo;
    // The vector outlives the fixture object, so numbers left by an earlier test have to be
    // dropped.
    notesOuvertes.clear();
    appelsFenetre.AfficherInfo = [](int numero) { notesOuvertes.push_back(numero); };
  }
  void TearDown() override {
    appelsFenetre.AfficherInfo = ancienne;
    ExerciceCh05::TearDown();
  }
  void (*ancienne)(int) = nullptr;
};

TEST_F(PourcentagesCh05, ChaqueSerieJusteDuPremierCoup) {
  JouerSerieJuste(213, {{"60"}, {"43,75"}, {"80"}, {"61"}, {"48.57"}, {"48,15"}});
  JouerSerieJuste(214, {{"57,1"}, {"45"}, {"70"}});
  JouerSerieJuste(215, {{"60", "39,5"}, {"66,7", "42,9"}, {"17,5", "22,5"}});
  JouerSerieJuste(216, {{"4"}});
  JouerSerieJuste(218, {{"4"}, {"120"}, {"11"}, {"29"}, {"56"}, {"675"}});
  JouerSerieJuste(219, {{"84"}, {"48"}, {"4,8"}, {"26"}, {"12"}, {"15"}});
  JouerSerieJuste(220, {{"2000000"}, {"250000"}, {"50000"}, {"500000"}, {"1000000"}, {"200000"}});
  JouerSerieJuste(221, {{"8"}, {"50000"}});
}

TEST_F(PourcentagesCh05, PourcentageArrondiAuCentieme) {
  OuvrirQuestion(213, 5);
  EXPECT_TRUE(Contient(TexteEnonce(), "Quel pourcentage représente 17 par rapport à 35 ?\n"));
  // 17 / 35 = 0.48571..., or 48.57 %. 48,6 is rounded to the tenth and is refused.
  FauxPuisJuste({"48,6"}, {"48,57"});
  EXPECT_TRUE(Contient(TexteSolution(), "$F17;35; $= 0,4857   soit 48,57 %\n"));

  OuvrirQuestion(213, 4);
  EXPECT_TRUE(Contient(TexteEnonce(), "représente 54,9 par rapport à 90 ?"));
  Repondre({"61"});
  EXPECT_EQ(Verdict(), resultatJuste);
}

TEST_F(PourcentagesCh05, PourcentagesLusDansUnTableau) {
  OuvrirQuestion(215, 2);
  // The cells run row by row, five to a row, with the totals in the last column and the last row.
  EXPECT_EQ(Cellules(c.zoneTexteEnonce, "t1"),
            "5e\\5e1\\5e2\\5e3\\Total\\Garçons\\14\\9\\15\\38\\Filles\\14\\18\\10\\42\\Total\\28\\27\\25\\80");
  EXPECT_TRUE(Contient(TexteEnonce(), "a. des filles dans la classe de 5e2 ;\nb. des filles de 5e2 parmi"));
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exercice_215_tableau");
  // In 5e2, 18 girls out of 27 pupils give 66.7 %, and 18 out of 42 girls give 42.857..., which
  // rounds to 42.9. The truncated 42,8 is therefore wrong, and only b is named.
  Repondre({"66,7", "42,8"});
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse  $gb$N  est fausse."));

  Ouvrir(216);
  EXPECT_EQ(c.baremeQuestion, 4);
  EXPECT_TRUE(Contient(Cellules(c.zoneTexteEnonce, "t1"), "Total\\626\\721\\684\\653"));
  Repondre({"4"});
  EXPECT_EQ(Points(), 4);
  EXPECT_TRUE(Contient(TexteSolution(), "C'est dans le collège numéro 4 que"));
}

TEST_F(PourcentagesCh05, DistancesEtEchelles) {
  Ouvrir(218);
  EXPECT_TRUE(Contient(TexteEnonce(), "Sur une carte au 1 / 50 000$0e$1,\ndeux localités sont distantes de 84 mm.\n"));
  // 84 mm * 50 000 = 4 200 000 mm = 4.2 km. The rounded value 4 is expected, so the more precise
  // 4,2 fails.
  FauxPuisJuste({"4,2"}, {"4"});
  EXPECT_TRUE(Contient(TexteSolution(), "= 4,2 km $= 4 km\n"));

  // Le dénominateur entier de l'échelle, dans un champ d'entier étiqueté.
  Ouvrir(220);
  EXPECT_EQ(c.typesReponses[1], typeReponseEntier);
  EXPECT_TRUE(Contient(TexteEnonce(), "Échelle : 1 /\n"));
  EXPECT_FALSE(Contient(TexteEnonce(), "Réponse :"));
  // The field takes only the denominator: 30 000 000 / 15 = 2 000 000, and 200000 is ten times too
  // small.
  FauxPuisJuste({"200000"}, {"2000000"});
  EXPECT_TRUE(Contient(TexteSolution(), "30 000 000 : 15 = 2 000 000\n"));
  EXPECT_TRUE(Contient(TexteSolution(), "Échelle : $F      1;2 000 000;\n"));

  OuvrirQuestion(221, 2);
  Repondre({"50000"});
  EXPECT_TRUE(Contient(TexteSolution(), "2 : 0,00004 = 200 000 : 4 = 50 000. L'échelle de la photo est 50 000.\n"));
}

TEST_F(PourcentagesCh05, ArrondiraEstUnLienVersLaNote) {
  OuvrirClasseur(f->PageExercice);
  for (int n : {213, 218, 219}) {
    SCOPED_TRACE("exercice " + std::to_string(n));
    Ouvrir(n);
    f->zoneTexteEnonce->PeindreMaintenant();
    const TlisteLiens& liens = c.zoneTexteEnonce->liens;
    const Tlien* lien = nullptr;
    // The link list is numbered from 1, so the loop includes liens.nombre. The link is recognised
    // by its target page, 2846.
    for (int i = 1; i <= liens.nombre; ++i)
      if (liens.liens[i].page == 2846) lien = &liens.liens[i];
    ASSERT_NE(lien, nullptr);
    // Souligné : une rangée sombre sous tout le mot.
    const Timage& image = f->zoneTexteEnonce->Tampon();
    int meilleure = 0;
    // Scans the five lowest rows of the link's box and keeps the one with the most dark pixels, so
    // the exact height of the underline does not matter.
    for (int y = lien->bas - 4; y <= lien->bas; ++y) {
      int sombres = 0;
      for (int x = lien->gauche; x < lien->droite; ++x) {
        const TCouleur p = image.Pixel(x, y);
        // A pixel counts as dark when its three components add up to less than 480, an average
        // below 160.
        sombres += RougeDe(p) + VertDe(p) + BleuDe(p) < 3 * 160;
      }
      meilleure = std::max(meilleure, sombres);
    }
    // At least 80 % of the width must be dark: for a link 50 pixels wide, 40 pixels in a single
    // row.
    EXPECT_GE(meilleure, (lien->droite - lien->gauche) * 8 / 10);
    // Un clic sur le mot ouvre la note (sans gestionnaire de la fiche, ce
    // qu'il fera : le lien sous le pointeur).
    notesOuvertes.clear();
    const int x = (lien->gauche + lien->droite) / 2, y = (lien->haut + lien->bas) / 2;
    // With a mouse handler on the zone, a real click is simulated and the messages are processed
    // before the check. Without one, the link under the same point is looked up and followed
    // directly.
    if (f->zoneTexteEnonce->SurSourisBas) {
      SimulerClic(*f->zoneTexteEnonce, x, y);
      Tapplication::TraiterMessages();
    } else {
      SuivreLien(LienSousPoint(liens, x, y));
    }
    // Comparing the whole vector also proves that the note was opened exactly once.
    EXPECT_EQ(notesOuvertes, std::vector<int>{2846});
  }
}

}  // namespace
