// Chapitre 5, « Mouvement uniforme » (exercices 223 à 229), sur la vraie fiche.
#include <gtest/gtest.h>

#include "captures.h"
#include "reponses_tapees_de_test.h"

namespace {

// Checks the uniform motion exercises: durations split over three fields, times of day, speeds,
// unit conversions and the reading of a graph. Answers are typed through the inherited fixture,
// then the verdict, the points and the solution text are compared. The graph test also depends on
// order: construction objects must be hidden before the answer and visible after it.
class MouvementCh05 : public ExerciceCh05 {};

TEST_F(MouvementCh05, ChaqueSerieJusteDuPremierCoup) {
  JouerSerieJuste(223, {{"105"}, {"6"}, {"270"}, {"180"}, {"4"}});
  // Each question fills three fields in the order hours, minutes, seconds, and zeros are typed
  // explicitly. The times of 225, by contrast, go into one field as a text such as 17 h 10 min.
  JouerSerieJuste(224, {{"5", "30", "0"}, {"0", "10", "0"}, {"0", "0", "16"}, {"7", "15", "0"}});
  JouerSerieJuste(225, {{"17 h 10 min"}, {"9 h 45 min"}});
  JouerSerieJuste(226, {{"37,5"}, {"45"}, {"120"}});
  JouerSerieJuste(227, {{"90", "80"}});
  JouerSerieJuste(228, {{"223"}, {"1,25"}, {"2,2"}, {"3,45"}, {"0,88"}, {"1,92"}, {"257"}, {"8,75"}, {"2,67"}, {"77,5"}});
  JouerSerieJuste(229, {{"3", "45", "0"}, {"2", "36", "0"}, {"0", "15", "15"}, {"2", "25", "0"}, {"1", "3", "30"},
                        {"4", "27", "0"}});
}

TEST_F(MouvementCh05, DureeEnTroisChamps) {
  OuvrirQuestion(224, 2);
  for (const char* etiquette : {"Heures :\n", "Minutes :\n", "Secondes :\n"})
    EXPECT_TRUE(Contient(TexteEnonce(), etiquette));
  EXPECT_TRUE(Contient(TexteEnonce(), "Combien de temps lui faut$-il pour parcourir 2500 m ?\n"));
  // Un champ vide n'est pas jugé : aucun essai compté.
  Repondre({"", "10", "0"});
  EXPECT_FALSE(Terminee());
  // The try number stays at 1, so the correct answer below still counts as a first try.
  EXPECT_EQ(Essai(), 1);
  EXPECT_TRUE(f->BoutonValider->Visible());
  // 15 000 m take 60 min, so 2500 m take 2500 * 60 / 15 000 = 10 min.
  Repondre({"0", "10", "0"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 3);
  // La solution : son tableau et un produit en croix qui ne mène nulle part.
  EXPECT_EQ(Cellules(c.zoneTexteSolution, "t1"), "15 000 m\\60 min\\2 500 m\\x min");
  EXPECT_TRUE(Contient(TexteSolution(), "Selon ce tableau, avec un $LPprodcroix;produit en croix; : \n"));
  // The zone is painted before its links are counted, since a count of zero would prove little
  // about text not yet drawn.
  f->ZoneTexteSolution->PeindreMaintenant();
  EXPECT_EQ(c.zoneTexteSolution->liens.nombre, 0);

  OuvrirQuestion(224, 3);
  EXPECT_TRUE(Contient(TexteEnonce(), "75 cm par seconde sur un arbre de 12 m de hauteur.\n"));
  // 1200 cm at 75 cm per second take 16 s. Typed as minutes the same number is wrong: the position
  // of the field gives the unit.
  Repondre({"0", "16", "0"});
  EXPECT_EQ(Verdict(), resultatFaux);
}

TEST_F(MouvementCh05, HoraireEnSecondesDepuisMinuit) {
  Ouvrir(225);
  EXPECT_EQ(c.typesReponses[1], typeReponseDuree);
  // 17 * 3600 + 10 * 60 = 61 800: the expected time is held in seconds.
  EXPECT_DOUBLE_EQ(c.valeursAttendues[1], 61800);
  FauxPuisJuste({"13 h 25 min"}, {"17 h 10 min"});
  EXPECT_TRUE(Contient(TexteSolution(), "L'heure d'arrivée est donc 17 h 10 min.\n"));
}

TEST_F(MouvementCh05, VitessesEtConversions) {
  Ouvrir(226);
  Repondre({"37,5"});
  EXPECT_TRUE(Contient(TexteSolution(), "L'espadon a donc une vitesse de 37,5 kilomètres par heure.\n"));

  OuvrirQuestion(228, 5);
  EXPECT_TRUE(Contient(TexteEnonce(), "Transformer en heures une\ndurée de 53 min.\n"));
  // 53 / 60 = 0.8833..., expected at the hundredth: 0,883 is closer to the exact value but is
  // still refused.
  FauxPuisJuste({"0,883"}, {"0,88"});
  EXPECT_TRUE(Contient(TexteSolution(), "53 min = $F53;60; h $= 0,88 h\n"));

  OuvrirQuestion(229, 4);
  Repondre({"2", "25", "0"});
  EXPECT_EQ(Points(), 2);
  EXPECT_TRUE(Contient(TexteSolution(), "145 min = 120 min + 25 min = 2 h 25 min\n"));
}

TEST_F(MouvementCh05, LectureDUnGraphique) {
  Ouvrir(227);
  Tzone* z = c.zoneFigureEnonce;
  const struct {
    const char* nom;
    double x, y;
  } graduations[] = {{"I2", 4, -8}, {"J2", -8, 2}, {"J3", -8, 7}};
  // The positions are in the units of the zone: I2 lies on the line y = -8, J2 and J3 on the line
  // x = -8.
  for (const auto& g : graduations) {
    EXPECT_DOUBLE_EQ(AbscisseObjet(z, g.nom), g.x) << g.nom;
    EXPECT_DOUBLE_EQ(OrdonneeObjet(z, g.nom), g.y) << g.nom;
  }
  EXPECT_EQ(Objet(z, IndiceObjet(z, "J3"))->etiquette.str(), "300");
  EXPECT_EQ(Objet(z, IndiceObjet(z, "[BC]"))->couleur, clBleu);
  EXPECT_EQ(Objet(z, IndiceObjet(z, "[J5C]"))->couleur, clRouge);
  // These objects belong to the solution, so showing them with the statement would give the
  // reading away.
  for (const char* cache : {"J4", "J5", "I3", "I4", "[J5C]", "[J4A]", "[AI]", "[BI3]", "[CI4]", "A", "B", "C"})
    EXPECT_FALSE(Visible(z, cache)) << cache;

  Repondre({"90", "80"});
  EXPECT_EQ(Points(), 8);
  // The same list as above without A, B and C: the segments and marks appear once the answer is
  // judged, while point A stays hidden.
  for (const char* montre : {"J4", "J5", "I3", "I4", "[J5C]", "[J4A]", "[AI]", "[BI3]", "[CI4]"})
    EXPECT_TRUE(Visible(z, montre)) << montre;
  EXPECT_FALSE(Visible(z, "A"));
  EXPECT_TRUE(Contient(TexteSolution(), "b. Vitesse moyenne après l'arrêt : 80 km/h (160 km parcourus en 2 h).\n"));
  // Taken last, so that the image includes the revealed construction.
  EnregistrerCapture(CapturerControle(*f->PageExercice), "exercice_227_solution");
}

}  // namespace
