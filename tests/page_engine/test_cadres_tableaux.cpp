// Peinture des tableaux : fond, lignes de la grille (coin ouvert d'un tableau à
// double entrée), en-têtes d'un tableur, textes des cellules.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "page_engine/cadres.h"
#include "page_engine/constructions.h"
#include "zone_de_test.h"

namespace {

using Args = std::vector<int>;

constexpr TCouleur jaunePale{0xE0FFFF};

struct Trait {
  Args a;
  TCouleur couleur;
  int largeur;
  friend bool operator==(const Trait&, const Trait&) = default;
};

void PrintTo(const Trait& t, std::ostream* os) {
  *os << "{";
  for (int v : t.a) *os << v << " ";
  *os << std::hex << "c=" << t.couleur.Valeur() << std::dec << " l=" << t.largeur << "}";
}

std::vector<Trait> Traits(const TcanevasEnregistreur& c) {
  std::vector<Trait> r;
  for (const auto& a : c.Appels("LigneVers")) r.push_back({a.arguments, a.crayon.couleur, a.crayon.largeur});
  return r;
}

// 2 lignes de hauteurs 2 et 1, 3 colonnes de largeurs 4, 3 et 5, en (1, 1) :
// en pixels, colonnes à 8, 40, 64 et 104, lignes à 15, 45 et 60.
void Tableau23(TzoneDeTest& z, bool tableur) {
  AjouterTableau(z.zone, "t", 2, tableur ? -2.5 : 1, tableur ? -0.5 : 1, 3, "4;3;5", "2;1", clRouge, tableur);
}

TEST(CadresTableaux, DoubleEntreeCoinOuvert) {
  TzoneDeTest z;
  Tableau23(z, false);
  TcanevasEnregistreur c;
  DessinerTableau(z.zone, c, 1);
  const auto fond = c.Appels("Rectangle");
  ASSERT_EQ(fond.size(), 1u);
  EXPECT_EQ(fond[0].arguments, (Args{8, 15, 104, 60}));
  EXPECT_EQ(fond[0].pinceau, (Tpinceau{jaunePale, bsPlein}));
  // Ni trait au-dessus de la première case, ni à sa gauche.
  EXPECT_EQ(Traits(c), (std::vector<Trait>{
                           {{40, 15, 104, 15}, clRouge, 1},
                           {{8, 45, 104, 45}, clRouge, 1},
                           {{8, 60, 104, 60}, clRouge, 1},
                           {{8, 45, 8, 60}, clRouge, 1},
                           {{40, 15, 40, 60}, clRouge, 1},
                           {{64, 15, 64, 60}, clRouge, 1},
                           {{104, 15, 104, 60}, clRouge, 1},
                       }));
  c.Terminer();
  EXPECT_EQ(c.image.Pixel(20, 30), jaunePale);  // la case du coin garde le fond
  EXPECT_EQ(c.image.Pixel(20, 15), jaunePale);
  EXPECT_EQ(c.image.Pixel(60, 15), clRouge);

  // La case du coin écrite : le tableau se ferme.
  EcrireCellule(z.zone, "t", 1, 1, "x", clNoir);
  TcanevasEnregistreur d;
  DessinerTableau(z.zone, d, 1);
  const auto t = Traits(d);
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[0].a, (Args{8, 15, 104, 15}));
  EXPECT_EQ(t[3].a, (Args{8, 15, 8, 60}));
}

TEST(CadresTableaux, TextesDesCellules) {
  TzoneDeTest z;
  Tableau23(z, false);
  TobjetTableau& t = *Objet(z.zone, 1)->tableau;
  t.cellules[2][3].texte = "12";
  t.cellules[2][3].dx = 1;
  t.cellules[2][3].dy = 0;
  t.cellules[2][3].couleur = clBleu;
  t.cellules[1][2].texte = "$gx";
  t.cellules[1][2].dx = 1;
  t.cellules[1][2].dy = 1;
  TcanevasEnregistreur c;
  DessinerTableau(z.zone, c, 1);
  const auto textes = c.Appels("EcrireTexte");
  ASSERT_EQ(textes.size(), 2u);  // les cases vides n'écrivent rien
  EXPECT_EQ(textes[0].arguments, (Args{48, 30}));  // (8 (5 + 1), 15 (1 + 1))
  EXPECT_EQ(textes[0].texte, "x");
  EXPECT_EQ(textes[0].police.style, fsGras);
  EXPECT_EQ(textes[1].arguments, (Args{72, 45}));  // (8 (8 + 1), 15 × 3)
  EXPECT_EQ(textes[1].texte, "12");
  EXPECT_EQ(textes[1].police.couleur, clBleu);
  EXPECT_EQ(textes[1].police.Taille(), 11);
  EXPECT_EQ(textes[1].police.nom, "Times New Roman");
}

TEST(CadresTableaux, Tableur) {
  // Au même endroit que le tableau simple, une fois ses en-têtes ajoutés ; les
  // lignes d'un tableur ont 1,5 de haut : 15, 37,5 (38 au pair) et 60.
  TzoneDeTest z;
  Tableau23(z, true);
  const TobjetTableau& t = *Objet(z.zone, 1)->tableau;
  ASSERT_DOUBLE_EQ(t.gauche, 1);
  ASSERT_DOUBLE_EQ(t.haut, 1);
  EcrireCellule(z.zone, "t", 1, 1, "a", clNoir);
  TcanevasEnregistreur c;
  DessinerTableau(z.zone, c, 1);

  const auto rect = c.Appels("Rectangle");
  // Le tableau blanc à cadre argent, puis le coin et les 2 + 3 cases d'en-tête
  // (fond argent, cadre noir).
  ASSERT_EQ(rect.size(), 14u);
  EXPECT_EQ(rect[0].arguments, (Args{8, 15, 104, 60}));
  EXPECT_EQ(rect[0].pinceau, (Tpinceau{clBlanc, bsPlein}));
  EXPECT_EQ(rect[1].crayon.couleur, clArgent);
  const std::vector<Args> cases = {{-20, -8, 8, 15}, {-20, 15, 8, 38}, {-20, 38, 8, 60},
                                   {8, -8, 40, 15},  {40, -8, 64, 15}, {64, -8, 104, 15}};
  for (std::size_t k = 0; k < cases.size(); ++k) {
    EXPECT_EQ(rect[2 + 2 * k].arguments, cases[k]) << k;
    EXPECT_EQ(rect[2 + 2 * k].pinceau, (Tpinceau{clArgent, bsPlein})) << k;
    EXPECT_EQ(rect[3 + 2 * k].crayon.couleur, clNoir) << k;
  }

  std::vector<std::string> ecrits;
  for (const auto& a : c.Appels("EcrireTexte"))
    if (a.police.nom == "Arial") ecrits.push_back(a.texte);
  EXPECT_EQ(ecrits, (std::vector<std::string>{"1", "2", "A", "B", "C"}));

  const auto traits = Traits(c);
  // En-têtes : un trait blanc en haut de chaque case, le trait noir sous la
  // colonne des numéros et à droite de la ligne des lettres.
  const std::vector<Trait> entetes = {
      {{-18, 16, 6, 16}, clBlanc, 2},  {{-18, 38, 6, 38}, clBlanc, 2}, {{-19, 60, 8, 60}, clNoir, 2},
      {{9, -6, 9, 13}, clBlanc, 2},    {{41, -6, 41, 13}, clBlanc, 2}, {{65, -6, 65, 13}, clBlanc, 2},
      {{104, -6, 104, 15}, clNoir, 2},
  };
  ASSERT_EQ(traits.size(), entetes.size() + 7);
  EXPECT_EQ(std::vector<Trait>(traits.begin(), traits.begin() + long(entetes.size())), entetes);
  // La grille intérieure en argent, les bords bas et droit dans la couleur du tableau.
  EXPECT_EQ(std::vector<Trait>(traits.begin() + long(entetes.size()), traits.end()),
            (std::vector<Trait>{
                {{8, 15, 104, 15}, clArgent, 1},
                {{8, 38, 104, 38}, clArgent, 1},
                {{8, 60, 104, 60}, clRouge, 1},
                {{8, 15, 8, 60}, clArgent, 1},
                {{40, 15, 40, 60}, clArgent, 1},
                {{64, 15, 64, 60}, clArgent, 1},
                {{104, 15, 104, 60}, clRouge, 1},
            }));
  c.Terminer();
  EXPECT_EQ(c.image.Pixel(80, 50), clBlanc);     // fond blanc dans la grille
  EXPECT_EQ(c.image.Pixel(98, 5), clArgent);     // case d'en-tête de la colonne C
}

TEST(CadresTableaux, AutreObjetTableauSansCaseEtTailleDemesuree) {
  TzoneDeTest z;
  z.Point("A", 0, 0);
  AjouterTableau(z.zone, "t", 0, 1, 1, 3, "4", "2", clNoir, false);
  TcanevasEnregistreur c;
  DessinerTableau(z.zone, c, 1);
  DessinerTableau(z.zone, c, 2);
  DessinerTableau(z.zone, c, 3);
  EXPECT_TRUE(c.appels.empty());
  // Des largeurs démesurées se peignent sans rien casser (bords bornés par les primitives).
  AjouterTableau(z.zone, "u", 2, 1, 1, 2, "1e308;1e308", "1e308", clNoir, false);
  EcrireCellule(z.zone, "u", 2, 2, "x", clNoir);
  DessinerTableau(z.zone, c, 3);
  EXPECT_FALSE(c.appels.empty());
}

// Un texte qui ne garde pas la marge des cadres à sa place est centré dans sa
// cellule ; un texte plus long que sa cellule élargit sa colonne, d'abord sur
// la place que les autres colonnes ont de trop (le tableau garde ses bords),
// puis en élargissant le tableau.
TEST(CadresTableaux, UnTexteTropLargeCentreOuElargitSaColonne) {
  for (const char* long_ : {"1234", "123456789"}) {
    SCOPED_TRACE(long_);
    TzoneDeTest z;
    Tableau23(z, false);  // colonnes à 8, 40, 64 et 104
    TobjetTableau& t = *Objet(z.zone, 1)->tableau;
    t.cellules[1][1].texte = "x";
    t.cellules[1][3].texte = "12";
    t.cellules[1][3].dx = 0.1;  // contre le trait de gauche
    t.cellules[2][2].texte = long_;
    t.cellules[2][2].dx = 0.5;
    TcanevasEnregistreur c;
    DessinerTableau(z.zone, c, 1);
    c.Terminer();
    std::vector<int> verticaux;
    for (const Trait& trait : Traits(c))
      if (trait.a[0] == trait.a[2]) verticaux.push_back(trait.a[0]);
    ASSERT_EQ(verticaux.size(), 4u);
    EXPECT_EQ(verticaux[0], 8);
    EXPECT_GT(verticaux[2] - verticaux[1], 24);  // la colonne du long texte, élargie
    if (std::string(long_) == "1234") {
      EXPECT_EQ(verticaux[3], 104);  // les autres colonnes ont cédé de leur place
    } else {
      EXPECT_GT(verticaux[3], 104);
    }
    // L'encre de chaque texte dans sa cellule, à quatre pixels au moins de ses traits.
    auto encre = [&](int gauche, int droite, int haut, int bas) {
      int premiere = -1, derniere = -1;
      for (int x = gauche + 1; x < droite; ++x)
        for (int y = haut + 1; y < bas; ++y)
          if (const uint32_t v = c.image.Pixel(x, y).Valeur(); (v & 0xFF) + ((v >> 8) & 0xFF) + ((v >> 16) & 0xFF) < 500) {
            if (premiere < 0) premiere = x;
            derniere = x;
          }
      return std::pair{premiere - gauche - 1, droite - 1 - derniere};
    };
    const std::array<int, 4> cellules[] = {{verticaux[0], verticaux[1], 15, 45},
                                           {verticaux[1], verticaux[2], 45, 60},
                                           {verticaux[2], verticaux[3], 15, 45}};
    for (const auto& [gauche, droite, haut, bas] : cellules) {
      const auto [avant, apres] = encre(gauche, droite, haut, bas);
      EXPECT_GE(avant, margeTexteCadre) << gauche;
      EXPECT_GE(apres, margeTexteCadre) << gauche;
    }
  }
}

}  // namespace
