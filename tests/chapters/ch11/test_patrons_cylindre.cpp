// Chapitre 11, patrons d'un cylindre : du rayon au rectangle (490), du
// rectangle au rayon (491), réponses tapées ; le patron construit (492).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ch11_banc_solides_de_test.h"

namespace {

class PatronsCylindreCh11 : public FigureCh11 {
 protected:
  // Tape les réponses d'une question neuve et valide.
  void Juger(int n, int q, std::initializer_list<std::string> reponses) {
    OuvrirQuestion(n, q);
    int k = 0;
    for (const std::string& r : reponses) Taper(++k, r);
    Valider();
  }
};

// 490 : la longueur arrondie au dixième ; la question 3 demande le périmètre
// du rectangle, deux hauteurs et deux périmètres de base.
TEST_F(PatronsCylindreCh11, DuRayonAuPerimetre) {
  const struct {
    int q;
    const char* reponse;
    bool juste;
  } cas[] = {
      {1, "18,8", true}, {1, "18.8", true}, {1, "18,85", false}, {1, "19", false},
      {2, "22", true},   {2, "21,99", false}, {3, "92,8", true},  {3, "61,4", false},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.q) + " " + k.reponse);
    Juger(490, k.q, {k.reponse});
    EXPECT_EQ(Verdict(), k.juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(Points(), k.juste ? 2 : 0);
  }
  const struct {
    const char* donnees;
    const char* question;
    const char* juste;
    const char* solution;
  } questions[] = {
      {"de rayon 3 cm et de hauteur 10 cm.", "Calculer x en cm.", "18,8",
       "x = 2 $* $~p $* 3   Arrondi au dixième : 18,8 cm\n"},
      {"de rayon 3,5 cm et de hauteur 12 cm.", "Calculer x en cm.", "22",
       "x = 2 $* $~p $* 3,5   Arrondi au dixième : 22 cm\n"},
      {"de rayon 5 cm et de hauteur 15 cm.", "Calculer le périmètre du rectangle en cm.", "92,8",
       "Périmètre du rectangle : 92,8 cm (2 $* 15 + 2 $* 2 $* $~p $* 5 arrondi au dixième)\n"},
  };
  for (int q = 1; q <= 3; ++q) {
    SCOPED_TRACE(q);
    const auto& d = questions[q - 1];
    OuvrirQuestion(490, q);
    EXPECT_EQ(c.coursARevoir, 1114);
    EXPECT_TRUE(EnonceContient(std::string("La figure représente le patron d'un cylindre \n") + d.donnees + "\n" +
                               d.question + "\n(on arrondira si nécessaire à 0,1 près)\n"));
    // La cote x sur le rectangle, sauf quand on demande son périmètre.
    EXPECT_EQ(Nomme("f1") != nullptr, q < 3);
    Taper(1, d.juste);
    Valider();
    EXPECT_TRUE(SolutionContient(d.solution));
  }
}

// 491 : la hauteur se lit sur le dessin, le rayon est la longueur sur 2 pi.
TEST_F(PatronsCylindreCh11, DuPerimetreAuRayon) {
  const struct {
    const char* longueur;
    const char* largeur;
    const char* hauteur;
    const char* rayon;
    const char* faux;  // le rayon non arrondi au dixième, ou mal arrondi
  } cas[] = {{"12 cm", "8 cm", "8", "1,9", "1,91"}, {"16 cm", "10 cm", "10", "2,5", "2,6"}, {"17 cm", "9 cm", "9", "2,7", "2,8"}};
  for (int q = 1; q <= 3; ++q) {
    SCOPED_TRACE(q);
    const auto& k = cas[q - 1];
    Juger(491, q, {k.hauteur, k.faux});
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(Nomme("I")->etiquette, k.longueur);
    EXPECT_EQ(Nomme("J")->etiquette, k.largeur);
    EXPECT_TRUE(EnonceContient("a. la hauteur du cylindre\nb. le rayon de base du cylindre\n"));
    Juger(491, q, {k.hauteur, k.rayon});
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), 2);
    EXPECT_TRUE(SolutionContient(std::string("Hauteur : ") + k.hauteur + " cm comme indiqué sur le dessin.\n"));
    EXPECT_TRUE(SolutionContient("Rayon en cm : $F"));
  }
}

// 492 : chaque mesure dans sa tolérance ; la base du bas sous le rectangle.
TEST_F(PatronsCylindreCh11, ConstruirePatron) {
  const double pi = std::acos(-1.0);
  const struct {
    const char* cas;
    TfigureCh11 fautes;
    const char* lignes;
  } cas[] = {
      {"juste", {}, nullptr},
      {"G au bord de la tolérance", {{"G", 6 - 3.2 * pi + 0.12, 1}}, nullptr},
      {"G trop loin", {{"G", 6 - 3.2 * pi - 0.3, 1}}, "Le périmètre de base à calculer a été mal respecté.\n"},
      {"D trop haut", {{"D", 2, 2.9}}, "La base au$-dessus a un rayon incorrect.\n"},
      {"F trop bas, E suit", {{"F", 2, -1.8}, {"E", 2, -3.4}}, "La hauteur du cylindre a été mal respectée.\n"},
      {"E au-dessus de F", {{"F", 2, -3}, {"E", 2, -1.4}},
       "La hauteur du cylindre a été mal respectée.\nLa base au$-dessous a un rayon incorrect.\n"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.cas);
    Ouvrir(492);
    EXPECT_EQ(c.coursARevoir, 1119);
    EXPECT_TRUE(EnonceContient("Placer les quatre points bleus de façon à obtenir le\n"
                               "patron d'un cylindre de rayon 1,6 et de hauteur 2,4.\n"));
    Poser(AvecFautesCh11(PatronCylindreJusteCh11(), k.fautes));
    Valider();
    if (!k.lignes) {
      EXPECT_EQ(Verdict(), resultatJuste);
      EXPECT_EQ(Points(), 3);
      EXPECT_EQ(ImageVerdict(), f->ImageAcceptee);
      EXPECT_EQ(TexteSolution(), "Périmètre de base : 2 $* $~p $* 1,6 $= 10,1\n"
                                 "Les dimensions du patron sont correctement respectées.\n");
      continue;
    }
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(TexteSolution(), k.lignes);
  }
}

// Les règles sont fixes : l'élève les lit sans pouvoir les bouger.
TEST_F(PatronsCylindreCh11, ReglesFixes) {
  Ouvrir(492);
  ASSERT_EQ(Figure()->nbOutils, 2);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(Figure()->outils[k].genre, 5);
    EXPECT_TRUE(Figure()->outils[k].positionFixe);
    EXPECT_TRUE(Figure()->outils[k].orientationFixe);
  }
  EXPECT_NEAR(Figure()->outils[2].angle, -90, 1e-9);
}

}  // namespace
