// Chapitre 4, « Égalités » : les égalités vraies parmi six (plusieurs cases,
// vérification propre) et l'équation qui traduit un énoncé (une case).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/peinture.h"
#include "platform/canevas.h"

namespace {

const std::string score = std::string(24, ' ') + "Score: ";

class EgalitesCh04 : public ExerciceDeTest {
 protected:
  void SetUp() override {
    ExerciceDeTest::SetUp();
    OuvrirClasseur(f->PageExercice);
  }
  // Coche exactement les cases données (l'élève clique celles qui changent).
  void Cocher(std::initializer_list<int> voulues) {
    for (int k = 1; k <= c.nbCases; ++k) {
      bool voulue = false;
      for (int v : voulues) voulue |= v == k;
      if (c.cases[k].choisie != voulue) CliquerCase(k);
    }
  }
  static std::string Explication(const std::string& egalite, const std::string& gauche, const std::string& droite,
                                 const std::string& conclusion) {
    return "Il y a une erreur pour l'égalité :   " + egalite + "\nLa valeur du membre de gauche est " + gauche +
           ".\nLa valeur du membre de droite est " + droite + ".\n" + conclusion + "\n";
  }
};

TEST_F(EgalitesCh04, LesTroisEgalitesVraiesDuPremierCoup) {
  Ouvrir(169);
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Égalités sans variable");
  EXPECT_EQ(c.coursARevoir, 1037);
  ASSERT_EQ(c.nbCases, 6);
  // Trois lignes de deux cases, 25 pixels de haut, 540 de large en tout.
  EXPECT_EQ(c.cases[2].haut, c.cases[1].haut);
  EXPECT_EQ(c.cases[3].haut - c.cases[1].haut, 30);
  EXPECT_EQ(c.cases[1].bas - c.cases[1].haut, 25);
  EXPECT_DOUBLE_EQ(c.cases[2].droite - c.cases[1].gauche, 540 - 2 * c.ecartCases);
  Cocher({1, 4, 6});
  Valider();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(ImageVerdict(), f->ImageExacte);
  EXPECT_EQ(Points(), 3);
  EXPECT_EQ(TexteSolution(), "Les égalités vraies ont bien été cochées.\n");
  EXPECT_EQ(LigneScore(), score + "3 / 3");
}

TEST_F(EgalitesCh04, UneVraieOublieeEstExpliqueeSeule) {
  Ouvrir(169);
  Cocher({1, 4});
  Valider();
  EXPECT_FALSE(Terminee());
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(ImageVerdict(), f->ImageFausse);
  EXPECT_EQ(TexteSolution(), Explication("36 : 0,2 = 10 * 18", "180", "180", "L'égalité est donc vraie."));
  EXPECT_EQ(Essai(), 2);
  EXPECT_TRUE(f->BoutonReessayer->Visible());
  // Au deuxième essai : 3 - 2 + 1 points.
  Modifier();
  Cocher({1, 4, 6});
  Valider();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 2);
}

TEST_F(EgalitesCh04, SeuleLaPremiereCaseEnErreurEtJamaisLaSolution) {
  Ouvrir(169);
  // La 3 cochée à tort et la 6 oubliée : seule la 3 est expliquée, membres à la virgule.
  Cocher({1, 3, 4});
  Valider();
  EXPECT_EQ(TexteSolution(), Explication("500 - 593 = 100 - 7", "-93", "93", "L'égalité est donc fausse."));
  Modifier();
  Cocher({1, 2, 4, 6});
  Valider();
  EXPECT_EQ(TexteSolution(),
            Explication("10 + 7,76 = 17,81 - 0,5", "17,76", "17,31", "L'égalité est donc fausse."));
  Modifier();
  Cocher({});
  Valider();
  EXPECT_EQ(TexteSolution(), Explication("17 + 23 + 41 = 9 * 9", "81", "81", "L'égalité est donc vraie."));
  // Sa vérification n'offre jamais la solution : la question ne finit que juste.
  EXPECT_FALSE(f->BoutonSolution->Visible());
  Modifier();
  Cocher({1, 4, 6});
  Valider();
  EXPECT_EQ(Essai(), 4);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(LigneScore(), score + "0 / 3");
}

TEST_F(EgalitesCh04, DeduireUneEgaliteUnClicParQuestion) {
  Ouvrir(170);
  EXPECT_EQ(Titre(), std::string(18, ' ') + "Déduire une égalité d'un énoncé (1/3)");
  EXPECT_EQ(c.coursARevoir, 1037);
  EXPECT_FALSE(f->BoutonValider->Visible());
  ASSERT_EQ(c.nbCases, 4);
  EXPECT_EQ(std::string(c.etiquettesCases[c.cases[3].etiquette].texte), "83,08 - x = 57,64");
  // Juste : le clic seul valide.
  CliquerCase(3);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 1);
  EXPECT_EQ(TexteSolution(), "On retire x € à 83,08 € pour obtenir 57,64 €.\nOn a donc : 83,08 - x = 57,64\n");

  // Faux : la question finit sur 0 point et montre la solution.
  QuestionSuivante();
  EXPECT_EQ(std::string(c.etiquettesCases[c.cases[1].etiquette].texte), "n - 6 = 18");
  CliquerCase(1);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(TexteSolution(), "Si on divise n par 6, on obtient 18.\nOn a donc :  n : 6 = 18\n");
  EXPECT_FALSE(f->BoutonReessayer->Visible());
  EXPECT_EQ(LigneScore(), score + "1 / 2");

  QuestionSuivante();
  CliquerCase(2);
  EXPECT_EQ(Points(), 1);
  EXPECT_EQ(TexteSolution(), "On divise 11481 par n pour obtenir 267.\nOn a donc :  11481 / n = 267\n");
  EXPECT_EQ(LigneScore(), score + "2 / 3");
  EXPECT_TRUE(f->BoutonSommaire->Visible());
}

// Les textes écrits sur un canevas qui note ses appels, et ce qu'ils contiennent.
int TextesAvecEuro(const TcanevasEnregistreur& canevas) {
  int n = 0;
  for (const TappelCanevas& a : canevas.Appels("EcrireTexte")) n += a.texte.find('\x80') != std::string::npos;
  return n;
}

TEST_F(EgalitesCh04, LeSigneEuroEstDessine) {
  // Gardé comme l'octet 0x80 de Windows-1252...
  Ouvrir(170);
  EXPECT_NE(TexteEnonce().find("83,08 \x80,"), std::string::npos);
  // ...et il arrive tel quel au canevas, dans l'énoncé et dans la solution.
  TcanevasEnregistreur enonce;
  DessinerZone(c.zoneTexteEnonce, enonce);
  DessinerCases(c, enonce);
  EXPECT_EQ(TextesAvecEuro(enonce), 2);
  CliquerCase(3);
  TcanevasEnregistreur solution;
  DessinerZone(c.zoneTexteSolution, solution);
  EXPECT_GE(TextesAvecEuro(solution), 1);
  // Le signe a sa forme à lui : de l'encre, et pas celle d'un autre caractère.
  auto Dessin = [](const std::string& t) {
    Timage image = Timage::Creer(40, 40);
    std::unique_ptr<Tcanevas> canevas = CreerCanevasImage(image);
    canevas->EcrireTexte(5, 5, t);
    canevas->Terminer();
    int encre = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) encre += image.Pixel(x, y) != clBlanc;
    return std::pair(encre, image);
  };
  const auto [encreEuro, euro] = Dessin("\x80");
  const auto [encreE, e] = Dessin("E");
  EXPECT_GT(encreEuro, 0);
  int differents = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) differents += euro.Pixel(x, y) != e.Pixel(x, y);
  EXPECT_GT(differents, 0);
  // Et dans la troisième question, l'énoncé en porte deux.
  QuestionSuivante();
  CliquerCase(4);
  QuestionSuivante();
  TcanevasEnregistreur troisieme;
  DessinerZone(c.zoneTexteEnonce, troisieme);
  EXPECT_EQ(TextesAvecEuro(troisieme), 2);
}

}  // namespace
