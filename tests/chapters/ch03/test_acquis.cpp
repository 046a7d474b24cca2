// Chapitre 3, « Revoir les acquis » et « Notion de nombre relatif » : chaque
// série jouée d'un bout à l'autre avec les réponses d'un élève, et les cas
// limites (bande graduée, comparaison, listes, tirages extrêmes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ch03_de_test.h"
#include "page_engine/couleurs.h"
#include "page_engine/nombres.h"

namespace {

class AcquisCh03 : public ExerciceCh03 {};

TEST_F(AcquisCh03, SeriesJoueesAvecLesBonnesReponses) {
  const struct {
    int exercice;
    std::vector<std::string> reponses;
    int bareme;
  } series[] = {
      {117, {"6,3", "7,46", "7.04", "6,88"}, 1},
      {120, {"6,17;6,23;6,4", "0.7;0.41;0.314", "19,33;19,357;19,4;23,02", "3,5 ; 3,45 ; 3,4491 ; 3,449"}, 1},
      {123, {"11", "6,5", "1,95", "32"}, 1},
      {125, {"3;2;1;0;-1;-2"}, 2},
      {126, {"-5", "5", "-10", "10", "-6,5", "0"}, 1},
      {127, {"5", "-5", "10", "-10", "-6,5", "0"}, 1},
  };
  for (const auto& s : series) {
    SCOPED_TRACE("exercice " + std::to_string(s.exercice));
    JouerSerie(s.exercice, s.reponses, s.bareme);
  }
}

TEST_F(AcquisCh03, BandeGradueeDe117) {
  OuvrirQuestion(117, 2);
  const Tzone* z = c.zoneFigureEnonce;
  EXPECT_TRUE(f->zoneFigureEnonce->Visible());
  EXPECT_EQ(f->zoneFigureEnonce->Largeur(), 620);
  EXPECT_EQ(f->zoneFigureEnonce->Hauteur(), 50);
  EXPECT_EQ(z->echelle, 25);
  EXPECT_TRUE(z->sansAxes);
  EXPECT_DOUBLE_EQ(z->pasX, 0.2);
  // Les trois repères et leurs étiquettes ; M à 7,46 sans carré.
  const Tobjet* b = Objet(z, IndiceObjet(z, "B"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->etiquette.str(), "8");
  EXPECT_DOUBLE_EQ(b->x, 10);
  EXPECT_EQ(Objet(z, IndiceObjet(z, "C"))->etiquette.str(), "6");
  EXPECT_NEAR(AbscisseObjet(z, "M"), 4.6, 1e-9);
  EXPECT_EQ(Objet(z, IndiceObjet(z, "M"))->epaisseur, 0);
  EXPECT_FALSE(Objet(z, IndiceObjet(z, "N"))->visible);
  EXPECT_GT(IndiceObjet(z, "[PN]"), 0);
  EXPECT_GT(IndiceObjet(z, "(CB)"), 0);
  // Le réseau rose clair.
  const Tobjet* trait = Objet(z, IndiceObjet(z, "(CB)") - 1);
  EXPECT_EQ(trait->couleur, couleurRoseClair);

  Taper(1, "7,5");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_TRUE(SolutionContient("fausse"));
  Modifier();
  Taper(1, "7,46");
  Entree();
  EXPECT_EQ(Points(), 0);  // un point, moins deux pour l'essai de plus
  EXPECT_TRUE(SolutionContient("Le point M a pour abscisse 7,46."));
}

TEST_F(AcquisCh03, PlacerMSurLaBande) {
  const double cibles[] = {6.44, 5.82, 7.08, 7.86};
  Ouvrir(118);
  EXPECT_EQ(c.nbReponses, 0);
  EXPECT_TRUE(f->BoutonValider->Visible());
  for (int q = 1; q <= 4; ++q) {
    SCOPED_TRACE("question " + std::to_string(q));
    if (q > 1) QuestionSuivante();
    const double cible = cibles[q - 1];
    EXPECT_TRUE(EnonceContient("Placer le point M d'abscisse " + ReelEnTexteVirgule(cible) + "."));
    // Lâché un pas de grille (0,02) trop à droite : faux, l'abscisse atteinte écrite.
    DeplacerPoint("M", (cible - 7) * 10 + 0.2, 0);
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_FALSE(Terminee());
    EXPECT_TRUE(SolutionContient("Le point M a pour abscisse " + ReelEnTexteVirgule(cible + 0.02) + "."));
    // La perpendiculaire suit M.
    const Tzone* z = c.zoneFigureEnonce;
    EXPECT_NEAR(Objet(z, IndiceObjet(z, "d1"))->x, AbscisseObjet(z, "M"), 1e-9);
    Modifier();
    DeplacerPoint("M", (cible - 7) * 10, 0);
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Points(), 0);  // juste au deuxième essai : un point moins un
    EXPECT_TRUE(SolutionContient("Le point M a pour abscisse " + ReelEnTexteVirgule(cible) + "."));
  }
  // Au premier essai, le point entier.
  Ouvrir(118);
  DeplacerPoint("M", -5.6, 0);
  Valider();
  EXPECT_EQ(Points(), 1);
  EXPECT_EQ(LigneScore(), std::string(24, ' ') + "Score: 1 / 1");
}

TEST_F(AcquisCh03, PremiereQuestionDe118EcritLAbscisseAtteinte) {
  Ouvrir(118);
  DeplacerPoint("M", -5.4, 0);
  Valider();
  EXPECT_TRUE(SolutionContient("Le point M a pour abscisse 6,46."));
  EXPECT_EQ(ImageVerdict(), f->ImageFausse);
}

TEST_F(AcquisCh03, ComparerDeuxDecimaux) {
  // 8,235 contre 8,27 : la case 1, au premier clic.
  OuvrirQuestion(119, 3);
  EXPECT_TRUE(EnonceContient("Comparer 8,235 et 8,27."));
  EXPECT_FALSE(f->BoutonValider->Visible());
  EXPECT_EQ(c.etiquettesCases[1].texte.str(), "8,235 < 8,27");
  EXPECT_EQ(c.etiquettesCases[3].texte.str(), "8,235 > 8,27");
  CliquerCase(1);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(SolutionContient("Ils ont le même chiffre des dixièmes : 2."));
  EXPECT_TRUE(SolutionContient("Pour le chiffre des centièmes : 3 < 7 donc 8,235 < 8,27."));

  // Une mauvaise case finit aussi la question, sans point.
  const int justes[] = {3, 1, 1, 3};
  for (int q = 1; q <= 4; ++q) {
    SCOPED_TRACE("question " + std::to_string(q));
    OuvrirQuestion(119, q);
    EXPECT_EQ(c.caseJuste, justes[q - 1]);
    CliquerCase(2);
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(TexteSolution().empty());
  }
}

TEST_F(AcquisCh03, ListesCompareesValeurParValeur) {
  OuvrirQuestion(120, 2);
  EXPECT_TRUE(EnonceContient("Utiliser le point$-virgule pour séparer les éléments d'une liste."));
  // Les virgules de l'attendu se lisent comme des nombres : les deux formes passent.
  for (const char* juste : {"0,7;0,41;0,314", "0.70;0.410;0.314"}) {
    OuvrirQuestion(120, 2);
    Taper(1, juste);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste) << juste;
  }
  // Dans l'ordre croissant : faux.
  OuvrirQuestion(120, 2);
  Taper(1, "0,314;0,41;0,7");
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_FALSE(Terminee());
}

TEST_F(AcquisCh03, SommeTiree) {
  // t1 = (12 + 20) / 10 + 5 / 100, t2 = 3 + 2 + 7 / 10, t3 = 45 / 10 + 1 + 1 / 100.
  Ouvrir(121, {12, 4, 3, 6, 45, 0});
  EXPECT_EQ(TiragesImposesRestants(), 0);
  EXPECT_TRUE(EnonceContient("3,25 + 5,7 + 5,51"));
  EXPECT_TRUE(EnonceContient("Remarque : les données sont choisies au hasard :"));
  Taper(1, "14,46");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_TRUE(SolutionContient("3,25 + 5,7 + 5,51 = 14,46"));
}

TEST_F(AcquisCh03, DifferenceToujoursPositive) {
  // Aux tirages extrêmes : a, b, puis les chiffres c, d, e.
  const struct {
    std::initializer_list<int> tirages;
    const char *enonce, *difference;
  } cas[] = {
      {{0, 0, 0, 8, 8}, "11,1 - 10,99", "0,11"},
      {{49, 29, 8, 0, 0}, "89,9 - 59,11", "30,79"},
  };
  for (const auto& k : cas) {
    Ouvrir(122, k.tirages);
    EXPECT_TRUE(EnonceContient(k.enonce)) << k.enonce;
    EXPECT_GT(c.valeursAttendues[1], 0);
    Taper(1, k.difference);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste) << k.enonce;
    EXPECT_TRUE(SolutionContient(std::string(k.enonce) + " = " + k.difference));
  }
}

TEST_F(AcquisCh03, NombresRelatifsEtCours) {
  OuvrirQuestion(127, 5);
  EXPECT_TRUE(EnonceContient(" 10 + x = 3,5"));
  EXPECT_NEAR(c.valeursAttendues[1], -6.5, 1e-12);
  EXPECT_TRUE(f->BoutonRevoirCours->Visible());
  RevoirCours();
  EXPECT_EQ(c.numeroPageCours, 1023);

  OuvrirQuestion(126, 6);
  EXPECT_TRUE(EnonceContient(" 17 - 17"));
  Taper(1, "0");
  Entree();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_TRUE(SolutionContient(" 17 - 17  =  0"));

  // La série « Revoir les acquis » n'a pas de cours.
  Ouvrir(117);
  EXPECT_FALSE(f->BoutonRevoirCours->Visible());
}

}  // namespace
