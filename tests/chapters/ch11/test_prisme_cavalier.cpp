// Chapitre 11, prismes droits dessinés en cavalière (475 à 480) : l'élève
// pose la base visible et les arêtes latérales, pleines ou pointillées.
#include <gtest/gtest.h>

#include <string>

#include "ch11_banc_solides_de_test.h"
#include "page_engine/primitives.h"

namespace {

class PrismeCavalierCh11 : public FigureCh11 {
 protected:
  TfigureCh11 Juste() const { return PrismeJusteCh11(Figure()); }
};

// Chaque figure : son titre, ses points (un par arête latérale à poser), la
// page de cours ; juste du premier coup, tous les points et la ligne de réussite.
TEST_F(PrismeCavalierCh11, SixFiguresJustes) {
  for (int n = 475; n <= 480; ++n) {
    SCOPED_TRACE(n);
    Ouvrir(n);
    const int figure = n - 474, sommets[] = {3, 3, 5, 5, 7, 9};
    EXPECT_EQ(Titre().substr(Titre().find("Repr")), "Représenter un prisme droit - Figure " + std::to_string(figure));
    EXPECT_EQ(c.baremeQuestion, sommets[figure - 1]);
    EXPECT_EQ(c.coursARevoir, 1111);
    EXPECT_TRUE(EnonceContient("La base cachée et une arête latérale d'un prisme droit\n"
                               "sont placées. Placer la base visible (polygone).\n"
                               "Placer les autres arêtes latérales (segments).\n"));
    Poser(Juste());
    Valider();
    EXPECT_EQ(Verdict(), resultatJuste);
    EXPECT_EQ(Points(), sommets[figure - 1]);
    EXPECT_TRUE(SolutionContient("Le prisme droit est correctement représenté."));
  }
}

// Figure 1 : la base visible attendue, un segment plein (l'arête de A1) et
// deux pointillés ; les arêtes de la base cachée pleines seulement entre
// sommets visibles.
TEST_F(PrismeCavalierCh11, Figure1) {
  Ouvrir(475);
  const struct {
    const char* nom;
    double x, y;
  } base[] = {{"B0", -4, -2}, {"B1", 2, -2}, {"B2", -1, -5}, {"B3", -4, -5}};
  for (const auto& b : base) {
    EXPECT_DOUBLE_EQ(AbscisseObjet(Figure(), b.nom), b.x) << b.nom;
    EXPECT_DOUBLE_EQ(OrdonneeObjet(Figure(), b.nom), b.y) << b.nom;
  }
  EXPECT_EQ(Nomme("[D1E1]")->styleTrait, styleTraitPlein);
  EXPECT_EQ(Nomme("[D2E2]")->styleTrait, styleTraitPointille);
  EXPECT_EQ(Nomme("[D3E3]")->styleTrait, styleTraitPointille);
  EXPECT_EQ(Nomme("[A0A1]")->styleTrait, styleTraitPlein);
  EXPECT_EQ(Nomme("[A1A2]")->styleTrait, styleTraitPointille);
  EXPECT_EQ(Nomme("[A0A3]")->styleTrait, styleTraitPointille);
  EXPECT_FALSE(Visible("p2"));
  EXPECT_FALSE(Visible("B1"));
}

// Le polygone de l'élève peut commencer à n'importe quel sommet et tourner
// dans l'autre sens ; les bouts d'un segment peuvent s'échanger.
TEST_F(PrismeCavalierCh11, PolygoneEtSegmentsDansToutSens) {
  Ouvrir(475);
  const Tzone* z = Figure();
  Poser({SurCh11(z, "C0", "B2"), SurCh11(z, "C1", "B1"), SurCh11(z, "C2", "B0"), SurCh11(z, "C3", "B3"),
         SurCh11(z, "D1", "B1"), SurCh11(z, "E1", "A1"), SurCh11(z, "D2", "B3"), SurCh11(z, "E2", "A3"),
         SurCh11(z, "D3", "A2"), SurCh11(z, "E3", "B2")});
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
}

// Ce qui est mal posé, ligne par ligne, sur la figure 1 (une arête visible,
// deux cachées) : le reste de la figure juste.
TEST_F(PrismeCavalierCh11, ExplicationsDesFautes) {
  const struct {
    const char* cas;
    TfigureCh11 (*fautes)(const Tzone*);
    const char* lignes;
  } cas[] = {
      {"un sommet de la base décalé d'un pas", [](const Tzone* z) { return TfigureCh11{{"C2", AbscisseObjet(z, "B2") + 1, OrdonneeObjet(z, "B2")}}; },
       "La base visible est mal représentée.\n"},
      {"une arête cachée manquante", [](const Tzone*) { return TfigureCh11{{"D3", -13, 7}}; },
       "Une arête latérale cachée est mal représentée.\n"},
      {"deux arêtes cachées manquantes", [](const Tzone*) { return TfigureCh11{{"D2", -13, 8}, {"D3", -13, 7}}; },
       "Plusieurs arêtes latérales cachées sont mal représentées.\n"},
      // Le plein posé sur une arête cachée ne la couvre pas, et manque à la visible.
      {"pleins et pointillés échangés",
       [](const Tzone* z) {
         return TfigureCh11{SurCh11(z, "D1", "A2"), SurCh11(z, "E1", "B2"), SurCh11(z, "D2", "A1"),
                            SurCh11(z, "E2", "B1")};
       },
       "Une arête latérale visible est mal représentée.\nUne arête latérale cachée est mal représentée.\n"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.cas);
    Ouvrir(475);
    Poser(AvecFautesCh11(Juste(), k.fautes(Figure())));
    Valider();
    EXPECT_EQ(Verdict(), resultatFaux);
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(TexteSolution(), k.lignes);
  }
}

// Figure 6 : faux d'abord (rien de posé : toutes les lignes), puis juste au
// deuxième essai : 9 - 1 points.
TEST_F(PrismeCavalierCh11, DeuxiemeEssai) {
  Ouvrir(480);
  Valider();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(TexteSolution(), "La base visible est mal représentée.\n"
                      "Plusieurs arêtes latérales visibles sont mal représentées.\n"
                      "Plusieurs arêtes latérales cachées sont mal représentées.\n");
  Modifier();
  Poser(Juste());
  Valider();
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 8);
  Capturer("exo5ch11_prisme_figure6_juste");
}

}  // namespace
