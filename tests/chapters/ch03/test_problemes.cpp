// Chapitre 3, problèmes : le sous-marin, l'année de naissance, le carré
// magique construit en glissant les points, l'escalier des différences.
#include <gtest/gtest.h>

#include <string>

#include "ch03_de_test.h"
#include "page_engine/hasard.h"

namespace {

class ProblemesCh03 : public ExerciceCh03 {
 protected:
  void PoserCarre(const int (&carre)[9]) {
    PoserCarreExo162([this](const std::string& nom, double x, double y) { DeplacerPoint(nom, x, y); }, carre);
  }
  // Les nombres de 162 quand k vaut -8 : le tirage 0.
  void OuvrirCarre() { Ouvrir(162, {0}); }
};

TEST_F(ProblemesCh03, SousMarinEtAnneeDeNaissance) {
  JouerSerie(160, {"-269"}, 5);
  EXPECT_TRUE(SolutionContient("Bilan : (+198) + (-217) = (-19)"));
  EXPECT_TRUE(SolutionContient("Le sous$-marin se trouve à une profondeur de - 269 m."));
  EXPECT_TRUE(EnonceContient(" +25 ; -40 ; - 55 ; +15 ; - 43 ; + 75 ; - 60 ; + 38 ; - 19 ; +45"));
  EXPECT_EQ(LignesSolution(), 5);
  JouerSerie(161, {"-178"}, 2);
  EXPECT_TRUE(SolutionContient("-110 - 68 = -178"));
  EXPECT_TRUE(SolutionContient("Marius est né en -178."));
}

TEST_F(ProblemesCh03, NombresDuCarreMagique) {
  // k tiré de nouveau tant qu'il vaut -4 : le tirage 4 est refait.
  Ouvrir(162, {4, 1});
  EXPECT_EQ(TiragesImposesRestants(), 0);
  EXPECT_EQ(Figure()->valeurs[10], -7);
  EXPECT_EQ(Nomme("M1")->etiquette.str(), "-7");
  EXPECT_EQ(Nomme("M9")->etiquette.str(), "1");
  EXPECT_NEAR(Nomme("M1")->dxEtiquette, 0.7, 1e-12);
  EXPECT_NEAR(Nomme("M8")->dxEtiquette, 1.2, 1e-12);  // 0
  EXPECT_EQ(c.nbReponses, 0);
  EXPECT_EQ(c.texteSolution, "");
  EXPECT_TRUE(Nomme("C3")->visible);
  EXPECT_FALSE(Nomme("D4")->visible);
  EXPECT_EQ(Nomme("C3")->couleur, clLime);
  EXPECT_EQ(Nomme("[A1A4]")->couleur, clArgent);
  Capturer("exo5ch03_carre_magique");
}

TEST_F(ProblemesCh03, CarreIncompletNonCompte) {
  OuvrirCarre();
  // Un point resté sur sa rangée de départ.
  DeplacerPoint("M1", -4, 4);
  Valider();
  EXPECT_EQ(Verdict(), resultatIncompris);
  EXPECT_EQ(ImageVerdict(), f->ImageIncorrecte);
  EXPECT_TRUE(SolutionContient("Il faut placer un nombre dans chaque case du carré."));
  EXPECT_EQ(Essai(), 1);
  EXPECT_FALSE(Terminee());
  // Deux points sur un même point vert : même réponse, toujours pas compté.
  Modifier();
  PoserCarre(carreMagiqueExo162);
  DeplacerPoint("M2", -3, 3);  // sur M5, au centre
  Valider();
  EXPECT_EQ(Verdict(), resultatIncompris);
  EXPECT_TRUE(SolutionContient("Il faut placer un nombre dans chaque case du carré."));
  EXPECT_EQ(Essai(), 1);
}

TEST_F(ProblemesCh03, CarreFauxPuisMagique) {
  OuvrirCarre();
  // Les nombres dans l'ordre : la première ligne -8, -7, -6 fait -21.
  const int dansLOrdre[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  PoserCarre(dansLOrdre);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(Essai(), 2);
  EXPECT_TRUE(SolutionContient("La somme totale des 9 nombres étant égale à -36,"));
  EXPECT_TRUE(SolutionContient("chaque ligne, colonne ou diagonale doit avoir une somme de -12."));
  EXPECT_TRUE(SolutionContient("Or, la ligne  $g-8$N,  $g-7$N,  $g-6$N  a une somme égale à -21."));
  EXPECT_TRUE(SolutionContient("Aide 1 sur 2"));
  EXPECT_FALSE(SolutionContient("Aide 2 sur 2"));
  // Les lignes justes, la première colonne fausse ; la seconde aide cette fois.
  Modifier();
  const int lignesJustes[9] = {2, 7, 6, 1, 5, 9, 8, 3, 4};  // colonnes 2+1+8, ... : lignes à 15
  PoserCarre(lignesJustes);
  Valider();
  EXPECT_EQ(Essai(), 3);
  EXPECT_TRUE(SolutionContient("Or, la colonne  $g-7$N,  $g-8$N,  $g-1$N  a une somme égale à -16."));
  EXPECT_TRUE(SolutionContient("Aide 2 sur 2 : les nombres extrêmes de la liste ne doivent pas être sur une diagonale."));
  // Au troisième essai compté : 10 - 3 + 1.
  Modifier();
  PoserCarre(carreMagiqueExo162);
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 8);
  EXPECT_TRUE(SolutionContient("Toutes les lignes, colonnes et diagonales ont une somme égale à -12."));
  Capturer("exo5ch03_carre_magique_solution");
}

TEST_F(ProblemesCh03, DiagonaleFausseNommee) {
  // Lignes et colonnes à la somme magique, la diagonale (1, 5, 9) non.
  OuvrirCarre();
  const int diagonaleFausse[9] = {1, 5, 9, 6, 7, 2, 8, 3, 4};
  PoserCarre(diagonaleFausse);
  Valider();
  EXPECT_TRUE(SolutionContient("Or, la diagonale  $g-8$N,  $g-2$N,  $g-5$N  a une somme égale à -15."));
}

TEST_F(ProblemesCh03, EscalierDesDifferences) {
  // Cases 1, 3, 5 et 10 : -5, 0, 5, -5 ; alors a = -10, b = 20, c = 30.
  Ouvrir(163, {4, 9, 14, 4});
  EXPECT_EQ(TiragesImposesRestants(), 0);
  const int attendues[] = {-5, -10, 0, 30, 5, -10, -30, 15, 20, -5};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Figure()->valeurs[i], attendues[i - 1]) << i;
  EXPECT_EQ(Nomme("M1")->etiquette.str(), "- 5");
  EXPECT_NEAR(Nomme("M1")->dxEtiquette, -1.1, 1e-12);
  EXPECT_EQ(Nomme("M10")->etiquette.str(), "- 5");
  EXPECT_TRUE(Nomme("M5")->visible);
  EXPECT_FALSE(Nomme("M6")->visible);
  EXPECT_EQ(Nomme("M6")->couleur, clFuchsia);
  EXPECT_TRUE(Nomme("a")->visible);
  EXPECT_TRUE(EnonceContient("la règle ci$-contre."));
  Capturer("exo5ch03_escalier");
  // Un décimal n'est pas une réponse entière.
  Taper(1, "-10,5");
  Taper(2, "20");
  Taper(3, "30");
  Entree();
  EXPECT_NE(Verdict(), resultatJuste);
  EXPECT_FALSE(Terminee());
  Modifier();
  Taper(1, "-10");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_TRUE(SolutionContient("Voir la solution en rose sur la figure."));
  for (int i : {2, 4, 6, 7, 8, 9}) EXPECT_TRUE(Nomme("M" + std::to_string(i))->visible) << i;
  EXPECT_FALSE(Nomme("a")->visible);
  EXPECT_FALSE(Nomme("c")->visible);
  Capturer("exo5ch03_escalier_solution");
}

}  // namespace
