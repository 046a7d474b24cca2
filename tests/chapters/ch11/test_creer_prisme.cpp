// Chapitre 11, « Créer un prisme » (494 à 498) : la base cliquée case par case
// sur le quadrillage, refusée vide, en morceaux ou trouée sans compter l'essai,
// puis comptée dans la solution et comparée à la cible.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ch11_prisme_de_test.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

// Plays the pupil's clicks on the grid and checks both the state of the prism object and the texts
// shown after validation. Cells are numbered row by row, ten to a row, and a click toggles its
// cell, so a base is built from a list of numbers and undone by clicking the same list again. Each
// test opens the exercise first, because the helpers read the figure that opening sets up. Bases
// that cannot be judged leave the attempt count alone, while a wrong but valid base costs a point.
class CreerPrismeCh11 : public ExerciceDeTest {
 protected:
  void Cliquer(const std::vector<int>& cases) { CliquerCasesPrisme(*f->zoneFigureEnonce, c.zoneFigureEnonce, cases); }
  // Dereferences the pointer without a check, so the exercise must be open; the first test asserts
  // that the pointer is not null before going further.
  const TobjetPrisme& Prisme() const { return *PrismeDe(c.zoneFigureEnonce); }
  // One row down adds 10: Rectangle(12, 4, 2) gives 12 to 15, then 22 to 25. The width must stay
  // within the row, otherwise the numbers run on into the next one.
  static std::vector<int> Rectangle(int premiere, int largeur, int hauteur) {
    std::vector<int> r;
    for (int i = 0; i < hauteur; ++i)
      for (int j = 0; j < largeur; ++j) r.push_back(premiere + 10 * i + j);
    return r;
  }
};

TEST_F(CreerPrismeCh11, LesClicsBasculentLesCasesVisees) {
  Ouvrir(494);
  ASSERT_NE(PrismeDe(c.zoneFigureEnonce), nullptr);
  // The four corners of the 10 by 10 grid and one inner cell, where an error in converting a cell
  // to a mouse position would show.
  for (int n : {1, 10, 45, 91, 100}) {
    Cliquer({n});
    EXPECT_TRUE(Prisme().basesChoisies.Contient(n)) << n;
    Cliquer({n});
    EXPECT_FALSE(Prisme().basesChoisies.Contient(n)) << n;
  }
}

TEST_F(CreerPrismeCh11, UneBaseQuOnNePeutPasJugerNeCompteAucunEssai) {
  const struct {
    std::vector<int> cases;
    const char* explication;
  } cas[] = {
      {{}, "Vous n'avez pas créé de prisme.\nModifiez votre réponse.\n"},
      {{1, 2, 5}, "Vous avez créé plusieurs prismes.\nVous devez en créer un seul.\nModifiez votre réponse.\n"},
      {Rectangle(1, 3, 3), ""},
  };
  for (const auto& k : cas) {
    Ouvrir(494);
    std::vector<int> cases = k.cases;
    // Only the 3 by 3 square has nine cells. Index 4 is cell 12, its centre, so the eight cells
    // left form a ring around a hole.
    if (cases.size() == 9) cases.erase(cases.begin() + 4);  // le carré de 3 sur 3 troué en son milieu
    Cliquer(cases);
    Valider();
    SCOPED_TRACE(k.explication);
    EXPECT_EQ(ImageVerdict(), f->ImageIncorrecte);
    EXPECT_EQ(Essai(), 1);
    EXPECT_FALSE(Terminee());
    // An empty explanation marks the case where only a fragment of the message is compared.
    if (*k.explication) EXPECT_EQ(TexteSolution(), k.explication);
    else EXPECT_NE(TexteSolution().find("n'est pas \"plein\"."), std::string::npos) << TexteSolution();
  }
}

TEST_F(CreerPrismeCh11, LeComptageDuPrismeDeLEleveEtLaCible) {
  // The L made of 1, 2, 3 and 11 has a six-corner outline, hence 2 x 6 = 12 vertices, 3 x 6 = 18
  // edges and 6 + 2 = 8 faces. An empty faux list skips the wrong attempt.
  const struct {
    int exercice, question;
    std::vector<int> faux, juste;
    const char *enonce, *comptageFaux;
  } cas[] = {
      // 12 sommets : un L de six coins ; un rectangle n'en donne que 8.
      {494, 1, Rectangle(12, 4, 2), {1, 2, 3, 11}, "créer un prisme ayant 12 sommets.",
       "Il y a 4 sommets sur la base visible.\nIl y en a autant sur la base cachée.\n"
       "Ce prisme possède donc au total 8 sommets.\n"},
      {495, 1, {45}, {1, 2, 3, 11}, "créer un prisme ayant 18 arêtes.",
       "On voit 4 arêtes sur la base visible.\nIl y en a donc autant sur la base cachée.\n"
       "On voit 4 sommets sur la base visible.\nIl y a donc 4 arêtes qui relient les deux bases.\n"
       "Votre prisme possède donc au total 12 arêtes.\n"},
      {496, 1, {45}, {1, 2, 3, 11}, "créer un prisme ayant 8 faces.",
       "On voit 4 arêtes sur la base visible.\nIl y a donc 4 faces latérales.\n"
       "Il faut encore ajouter les deux bases.\nVotre prisme possède donc au total 6 faces.\n"},
      // 4 faces cachées : deux L de six coins, l'un n'en cache que 3.
      {497, 3, {1, 2, 3, 11}, {1, 2, 3, 13}, "créer un prisme ayant 4 faces cachées.\n(les faces partiellement visibles",
       "L'une des bases est cachée.\nOn voit 6 arêtes sur la base visible.\n"
       "Il y a donc 6 faces latérales : 4 visibles et 2 cachées.\nCe prisme possède donc en tout 3 faces cachées.\n"},
      // Périmètre 12 : un rectangle de 2 sur 4 ou un carré de 3 sur 3.
      {498, 1, Rectangle(1, 2, 2), Rectangle(34, 4, 2),
       "En cliquant dans le quadrillage, créer un prisme\ndont le périmètre de base soit égal à 12.",
       "En comptant les carreaux sur le contour de la base visible,\non trouve un périmètre de base égal à 8.\n"},
      {498, 1, {}, Rectangle(67, 3, 3), "", ""},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.exercice) + " question " + std::to_string(k.question));
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_NE(TexteEnonce().find(k.enonce), std::string::npos) << TexteEnonce();
    EXPECT_EQ(c.nbReponses, 0);
    EXPECT_EQ(c.baremeQuestion, 2);
    if (!k.faux.empty()) {
      Cliquer(k.faux);
      Valider();
      EXPECT_EQ(Verdict(), resultatFaux);
      EXPECT_NE(TexteSolution().find(k.comptageFaux), std::string::npos) << TexteSolution();
      Modifier();
      // Needed because clicks toggle: in 497, going straight from 1, 2, 3, 11 to 1, 2, 3, 13 would
      // switch off the three shared cells and leave 11 and 13.
      for (int n : k.faux) Cliquer({n});  // la base défaite
    }
    Cliquer(k.juste);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    // Full marks are 2 at the first attempt, 1 after a wrong one.
    EXPECT_EQ(Points(), k.faux.empty() ? 2 : 1);
    // La base juste ne se change plus.
    Cliquer({100});
    EXPECT_FALSE(Prisme().basesChoisies.Contient(100));
  }
}

TEST_F(CreerPrismeCh11, LaHauteurSeRegleSansChangerLesComptes) {
  Ouvrir(496);
  EXPECT_DOUBLE_EQ(Prisme().hauteur, 8);
  EXPECT_FALSE(Prisme().hauteurAffichee);
  Cliquer({1, 2, 3, 11});
  // The handle position is copied before the drag, so that the press, move and release are all
  // measured from the same starting point even if the handle follows the mouse. Moving down by 60
  // pixels shortens the prism.
  const int x = Prisme().xPoignee, y = Prisme().yPoignee;
  SimulerSourisBas(*f->zoneFigureEnonce, x, y);
  SimulerSourisDeplace(*f->zoneFigureEnonce, x, y + 60, ssGauche);
  SimulerSourisHaut(*f->zoneFigureEnonce, x, y + 60);
  EXPECT_LT(Prisme().hauteur, 8);
  // The height plays no part in the count: the six-corner L still gives 6 + 2 = 8 faces.
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_NE(TexteSolution().find("Votre prisme possède donc au total 8 faces."), std::string::npos);
}

}  // namespace
