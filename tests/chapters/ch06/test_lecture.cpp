// Chapitre 6, « Revoir les acquis » (exercices 240 à 243) : lire un diagramme
// verrouillé ou un graphique et taper les valeurs, sur la vraie fiche.
#include <gtest/gtest.h>

#include "calculatrice_diagramme_de_test.h"
#include "page_engine/zone.h"

namespace {

class LectureCh06 : public ExerciceCh06 {};

TEST_F(LectureCh06, ChaqueSerieJusteDuPremierCoup) {
  const std::pair<int, std::vector<Treponses>> series[] = {
      {240, {{"19"}, {"6"}, {"2"}, {"27"}}},
      {241, {{"60", "20", "15"}}},
      {242, {{"1/3", "100", "50"}}},
      {243, {{"59,5", "1,7"}}},
  };
  for (const auto& [n, questions] : series) JouerSerieJuste(n, questions);
}

TEST_F(LectureCh06, CadresTitresEtDiagrammes) {
  const struct {
    int exercice, question;
    double hauteur, largeur;
    const char* titre;
    int genre;
    const char* valeurs;
  } cas[] = {
      {240, 3, 4.5, 45, "Revoir les acquis - Lire un diagramme à barres", diagrammeBarres, "2\\19\\5\\1"},
      {241, 1, 6.5, 44, "Lire un diagramme circulaire", diagrammeCirculaire, "120\\60\\135\\45"},
      {242, 1, 6.5, 47.5, "Lire un diagramme semi-circulaire", diagrammeSemiCirculaire, "60\\30\\72\\18"},
      {243, 1, 7.5, 43, "Lire un graphique cartésien", 0, ""},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE("exercice " + std::to_string(k.exercice));
    OuvrirQuestion(k.exercice, k.question);
    EXPECT_EQ(CadreEnonce(), std::make_pair(k.hauteur, k.largeur));
    EXPECT_TRUE(Contient(Titre(), k.titre));
    EXPECT_EQ(ValeursDiagramme(), k.valeurs);
    if (k.genre) {
      EXPECT_EQ(Diagramme()->typeDiagramme, k.genre);
      EXPECT_TRUE(DiagrammeVerrouille());
      EXPECT_TRUE(f->zoneFigureEnonce->Visible());
    }
  }
  // Le titre de l'axe vertical, après les quatre âges.
  OuvrirQuestion(240, 1);
  EXPECT_EQ(Diagramme()->nomsCategories[2].str(), "12 ans");
  EXPECT_EQ(Diagramme()->nomsCategories[0].str(), "Nombre de réponses");
}

// 240 : la ligne 4 et la solution par défaut changent avec la question ; une
// réponse fausse coûte deux points à l'essai suivant (le barème : 1).
TEST_F(LectureCh06, DiagrammeEnBarresQuestionParQuestion) {
  const struct {
    int question;
    const char* ligne4;
    const char* solution;
  } cas[] = {
      {1, "Combien d'élèves de la classe ont 12 ans ?", "19 élèves de la classe ont 12 ans."},
      {2, "Combien d'élèves de la classe ont au moins 13 ans ?", "5 + 1 = 6.  6 élèves de la classe ont au moins 13 ans."},
      {3, "Combien d'élèves de la classe ont moins de 12 ans ?", "2 élèves de la classe ont moins de 12 ans."},
      {4, "Combien y a$-t$-il d'élèves dans la classe ?", "2 + 19 + 5 + 1 = 27.   Il y a 27 élèves dans la classe."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE("question " + std::to_string(k.question));
    OuvrirQuestion(240, k.question);
    EXPECT_EQ(TexteEnonce().find("Ce diagramme donne les résultats d'une enquête sur l'âge\n"
                                 "des élèves d'une classe de cinquième.\n" +
                                 std::string(k.ligne4) + "\n"),
              0u);
    EXPECT_EQ(c.texteSolution, k.solution);
  }
  OuvrirQuestion(240, 4);
  FauxPuisJuste({"26"}, {"27"});
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(TexteSolution(), "2 + 19 + 5 + 1 = 27.   Il y a 27 élèves dans la classe.\n");
}

// Un seul champ et un diagramme : le diagramme verrouillé ne bouge pas sous la
// souris, et la vérification reste celle de la réponse tapée.
TEST_F(LectureCh06, LeDiagrammeNeSeTirePas) {
  Ouvrir(240);
  TirerPoignee(2, 0, 40);
  EXPECT_EQ(ValeursDiagramme(), "2\\19\\5\\1");
  Taper(1, "5");
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse est fausse."));
  EXPECT_FALSE(Contient(TexteSolution(), "La barre"));

  Ouvrir(241);
  TirerPoignee(1, 30, 30);
  EXPECT_EQ(ValeursDiagramme(), "120\\60\\135\\45");
}

TEST_F(LectureCh06, DiagrammesCirculairesEtLeursSolutions) {
  Ouvrir(241);
  EXPECT_TRUE(Contient(TexteEnonce(), "b. Combien d'élèves portent des Godas ?\n"
                                      "c. Combien d'élèves portent des Pienu ?\n"));
  EXPECT_TRUE(Contient(TexteEnonce(), "Les angles du diagramme sont indiqués sur la légende.\n"));
  Repondre({"60", "30", "15"});
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(Contient(TexteSolution(), "La réponse  $gb$N  est fausse."));
  EXPECT_FALSE(Contient(TexteSolution(), "$ga$N"));
  Modifier();
  Repondre({"60", "20", "15"});
  EXPECT_EQ(Points(), 3);  // cinq points, moins deux pour le second essai
  EXPECT_EQ(TexteSolution(),
            "Les angles sont proportionnels aux nombres d'élèves.\n"
            "a. 60 élèves (la moitié) portent des Savat ou des Godas.\n"
            "b. 20 élèves (le tiers de ceux$-ci) portent des Godas.\n"
            "c. 15 élèves (le quart des 60 autres) portent des Pienu.\n"
            "PS : les noms des marques ont été changés pour ne pas traumatiser les fabricants de Pienu.\n");

  // 242 : une fraction réductible n'est pas une réponse finale, un décimal
  // non plus ; 1/3 est juste.
  Ouvrir(242);
  EXPECT_TRUE(Contient(TexteEnonce(), "c. Quel pourcentage d'entre eux préfère la java ou la polka ?\n"));
  Repondre({"2/6", "100", "50"});
  EXPECT_EQ(Verdict(), resultatIncomplet);
  EXPECT_FALSE(Terminee());
  Modifier();
  Repondre({"0,33", "100", "50"});
  EXPECT_NE(Verdict(), resultatJuste);
  Modifier();
  Repondre({"1/3", "100", "50"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_TRUE(Contient(TexteSolution(),
                       "a. 1/3 des grands$-parents préfèrent la valse, car 60° est le tiers de 180°.\n"
                       "b. 100 grands$-parents préfèrent le tango (1 sur 6).\n"));
}

// 243 : les champs « entiers » prennent 59,5 et 1,7 ; le graphique est un
// quadrillage gris et la ligne bleue des six années.
TEST_F(LectureCh06, GraphiqueCartesien) {
  Ouvrir(243);
  const Tzone* z = c.zoneFigureEnonce;
  EXPECT_TRUE(z->fondVisible);
  EXPECT_FALSE(z->quadrillage);
  EXPECT_TRUE(z->sansAxes);
  EXPECT_EQ(Objet(z, IndiceObjet(z, "I04"))->etiquette.str(), "2003");
  EXPECT_EQ(Objet(z, IndiceObjet(z, "J3"))->etiquette.str(), "60");
  EXPECT_EQ(Objet(z, IndiceObjet(z, "O"))->etiquette.str(), "");
  EXPECT_FALSE(Visible(z, "J0"));
  EXPECT_FALSE(Visible(z, "A4"));
  EXPECT_DOUBLE_EQ(OrdonneeObjet(z, "A4"), 15);  // 59,5 millions en 2002
  const Tobjet* ligne = Objet(z, IndiceObjet(z, "L1"));
  ASSERT_NE(ligne, nullptr);
  EXPECT_TRUE(ligne->ouvert);
  EXPECT_EQ(ligne->couleur, clBleu);
  // Les points du graphique tiennent dans la figure montrée.
  for (const char* nom : {"O", "A1", "A6", "J3", "I"}) {
    SCOPED_TRACE(nom);
    EXPECT_GE(AbscisseObjet(z, nom), z->xMin);
    EXPECT_LE(AbscisseObjet(z, nom), z->xMax);
    EXPECT_GE(OrdonneeObjet(z, nom), z->yMin);
    EXPECT_LE(OrdonneeObjet(z, nom), z->yMax);
  }

  Repondre({"59,5", "1,8"});
  EXPECT_EQ(Verdict(), resultatFaux);
  Modifier();
  Repondre({"59.5", "1.7"});
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(Contient(TexteSolution(), "a. La population française en 2002 était de 59,5 millions d'habitants.\n"));
}

}  // namespace
