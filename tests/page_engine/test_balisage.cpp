// Texte balisé, balises à plat : remplacements, signe moins, croix, styles,
// couleurs, tailles, décalages, caractères Symbol, petits dessins, et
// l'écrivain à pas fixe. Positions exactes sur le canevas enregistreur ;
// pixels pour ce que seule l'image montre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balisage_aides.h"

namespace {

using namespace balisage_aides;

TEST(Balisage, SigneMoinsEtTraitDUnion) {
  {  // "-2" : un trait de 6 pixels à mi-hauteur, puis le chiffre 9 pixels plus loin
    TcanevasEnregistreur c;
    const double fin = Ecrire(c, "-2");
    EXPECT_EQ(Traits(c), (std::vector<Args>{{10, 29, 16, 29}}));
    auto e = Ecrits(c);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].texte, "2");
    EXPECT_EQ(e[0].x, 19);
    EXPECT_EQ(fin, 19 + Largeur("2"));
  }
  {  // avant une espace, l'avance n'est que de 8
    TcanevasEnregistreur c;
    Ecrire(c, "11 - 7,4");
    const int x = 10 + Largeur("11 ");
    EXPECT_EQ(Traits(c), (std::vector<Args>{{x, 29, x + 6, 29}}));
    auto e = Ecrits(c);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].texte, "11 ");
    EXPECT_EQ(e[1].texte, " 7,4");
    EXPECT_EQ(e[1].x, x + 8);
  }
  {  // "$-" est le trait d'union : aucun trait dessiné
    TcanevasEnregistreur c;
    Ecrire(c, " a$-t$-il parcourue ?");
    EXPECT_TRUE(Traits(c).empty());
    auto e = Ecrits(c);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].texte, " a-t-il parcourue ?");
  }
  {  // en taille 11, la cellule fait 15 pixels : trait 8 pixels sous le haut ; en fin de texte, avance 9
    TcanevasEnregistreur c;
    EXPECT_EQ(Ecrire(c, "-", 0, 0, 11), 9);
    EXPECT_EQ(Traits(c), (std::vector<Args>{{0, 8, 6, 8}}));
  }
}

// Les remplacements dessinent un caractère Symbol entouré de ce qui l'entoure.
TEST(Balisage, RemplacementsEnCaracteresSymbol) {
  const struct {
    const char* texte;
    std::vector<std::string> attendus;  // textes écrits, "S:" pour la police Symbol
  } cas[] = {
      {"3 >= 2", {"3  ", "S:\xB3", "  2"}},
      {"3 <= 2", {"3  ", "S:\xA3", "  2"}},
      {"3 <> 2", {"3  ", "S:\xB9", "  2"}},
      {"3 $= 2", {"3  ", "S:\xBB", "  2"}},
      {"6 $: 2", {"6 ", "S:\xB8", " 2"}},
      {"6 $* 2", {"6 ", "S:\xB4", " 2"}},
      {"(d) perp() (d')", {"(d) ", "S:^", " (d')"}},
      {"A napp() (d)", {"A ", "S:\xCF", " (d)"}},
      {"A app() (d)", {"A ", "S:\xCE", " (d)"}},
      {"3 Supégal 2", {"3 >= 2"}},
      {"3 Infégal 2", {"3 <= 2"}},
      // Aucun caractère d'un motif : le texte tel quel.
      {"perp app Sup Inf = 2 : 3 x", {"perp app Sup Inf = 2 : 3 x"}},
  };
  for (const auto& k : cas) {
    TcanevasEnregistreur c;
    Ecrire(c, k.texte);
    std::vector<std::string> vus;
    for (const auto& e : Ecrits(c)) vus.push_back((e.nom == "Symbol" ? "S:" : "") + e.texte);
    EXPECT_EQ(vus, k.attendus) << k.texte;
  }
  {  // "$x" : le signe de multiplication 2 pixels plus haut, la suite à sa place
    TcanevasEnregistreur c;
    Ecrire(c, "2$x3");
    auto e = Ecrits(c);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[1].nom, "Symbol");
    EXPECT_EQ(e[1].y, 18);
    EXPECT_EQ(e[2].y, 20);
  }
  {  // le caractère "²" devient un exposant 2
    TcanevasEnregistreur a, b;
    Ecrire(a, "m\xB2");
    Ecrire(b, "m$02$1");
    ASSERT_EQ(Ecrits(a).size(), 2u);
    EXPECT_EQ(Ecrits(a)[1].y, Ecrits(b)[1].y);
    EXPECT_EQ(Ecrits(a)[1].texte, "2");
  }
}

TEST(Balisage, CaractereSymbolPuisTimes) {
  TcanevasEnregistreur c;
  const double fin = Ecrire(c, "$Ha$~\xB3" "b");
  auto e = Ecrits(c);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].nom, "Arial");
  EXPECT_EQ(e[1].nom, "Symbol");
  const int xSymbole = 10 + Largeur("a", 12, "Arial");
  EXPECT_EQ(e[1].x, xSymbole + 1);
  // "$~" remet Times New Roman, même après "$H".
  EXPECT_EQ(e[2].nom, "Times New Roman");
  EXPECT_EQ(e[2].x, xSymbole + Largeur("\xB3", 12, "Symbol") + 2);
  EXPECT_EQ(fin, e[2].x + Largeur("b"));
}

TEST(Balisage, CroixDeMultiplicationEtVraiAsterisque) {
  TcanevasEnregistreur m;
  m.police.nom = "Times New Roman";
  m.police.DefinirTaille(12);
  EXPECT_EQ(LargeurTexteSimple(m, "7*3"), 28);
  EXPECT_EQ(LargeurTexteSimple(m, "7*3"), Largeur("7   3"));

  TcanevasEnregistreur c;
  const double fin = Ecrire(c, "21 = 7*3 et");
  const int x = 10 + Largeur("21 = 7") + Largeur(" ");
  EXPECT_EQ(Traits(c), (std::vector<Args>{{x - 1, 27, x + 5, 33}, {x - 1, 32, x + 5, 26}}));
  auto e = Ecrits(c);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].texte, "21 = 7");
  EXPECT_EQ(e[1].texte, "3 et");
  EXPECT_EQ(e[1].x, x + Largeur("  "));
  EXPECT_EQ(fin, 10 + Largeur("21 = 7   3 et"));

  TcanevasEnregistreur a;
  EXPECT_EQ(Ecrire(a, "$e"), 18);
  ASSERT_EQ(Ecrits(a).size(), 1u);
  EXPECT_EQ(Ecrits(a)[0].texte, "*");
  EXPECT_EQ(Ecrits(a)[0].y, 22);
  EXPECT_TRUE(Traits(a).empty());
}

TEST(Balisage, StylesEtPolices) {
  // Le code de style donne le style de départ.
  const struct {
    int code;
    unsigned style;
  } codes[] = {{11, 0}, {12, fsItalique}, {13, fsGras}, {14, fsGras | fsItalique}, {0, 0}, {15, 0}};
  for (auto k : codes) {
    TcanevasEnregistreur c;
    Ecrire(c, "a", 0, 0, 12, k.code);
    EXPECT_EQ(Ecrits(c).at(0).style, k.style) << k.code;
    EXPECT_TRUE(c.Appels("EcrireTexte").at(0).fondTransparent);
  }
  TcanevasEnregistreur c;
  Ecrire(c, "$ga$ib$Jc$Sd$Ge$If$Ng$Hh$Ti", 0, 0, 12, 13);
  auto e = Ecrits(c);
  ASSERT_EQ(e.size(), 9u);
  const unsigned styles[] = {fsGras, fsItalique, fsGras | fsItalique, fsSouligne, fsGras | fsSouligne,
                             fsItalique | fsSouligne, 0, 0, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(e[i].style, styles[i]) << e[i].texte;
  EXPECT_EQ(e[7].nom, "Arial");
  EXPECT_EQ(e[8].nom, "Times New Roman");
  // Une balise inconnue est ôtée sans effet.
  TcanevasEnregistreur d;
  Ecrire(d, "a$jb$@c");
  ASSERT_EQ(Ecrits(d).size(), 3u);
  EXPECT_EQ(Ecrits(d)[2].x, 10 + Largeur("ab"));
}

TEST(Balisage, BalisesDeCouleur) {
  const struct {
    char balise;
    TCouleur ligne, fixe;
  } cas[] = {
      {'n', CouleurRVB(0, 0, 0), CouleurRVB(0, 0, 0)},
      {'b', CouleurRVB(255, 255, 255), CouleurRVB(255, 255, 255)},
      {'r', CouleurRVB(255, 0, 0), CouleurRVB(255, 0, 0)},
      {'R', CouleurRVB(128, 0, 0), CouleurRVB(128, 0, 0)},
      {'v', CouleurRVB(0, 255, 0), CouleurRVB(0, 255, 0)},
      {'V', CouleurRVB(0, 128, 0), CouleurRVB(0, 128, 0)},
      {'k', CouleurRVB(0, 0, 255), CouleurRVB(0, 0, 255)},
      {'K', CouleurRVB(0, 0, 128), CouleurRVB(0, 0, 128)},
      {'c', CouleurRVB(0, 255, 255), CouleurRVB(0, 255, 255)},
      {'C', CouleurRVB(0, 128, 128), CouleurRVB(0, 128, 128)},
      {'p', CouleurRVB(255, 0, 255), CouleurRVB(255, 0, 255)},
      {'P', CouleurRVB(247, 32, 150), CouleurRVB(128, 0, 128)},  // rose ici, pourpre à pas fixe
      {'q', CouleurRVB(192, 192, 192), CouleurRVB(192, 192, 192)},
      {'Q', CouleurRVB(128, 128, 128), CouleurRVB(128, 128, 128)},
      {'y', CouleurRVB(255, 255, 128), CouleurRVB(255, 255, 128)},
      {'Y', CouleurRVB(128, 128, 0), CouleurRVB(128, 128, 0)},
  };
  for (auto k : cas) {
    const std::string texte = std::string("a$") + k.balise + "b";
    TcanevasEnregistreur c;
    Ecrire(c, texte, 0, 0, 12, 11, clBleu);
    auto e = Ecrits(c);
    ASSERT_EQ(e.size(), 2u) << k.balise;
    EXPECT_EQ(e[0].couleur, clBleu) << k.balise;
    EXPECT_EQ(e[1].couleur, k.ligne) << k.balise;
    TcanevasEnregistreur f;
    EcrireTexteFixe(f, texte, clBleu, 0, 0);
    auto g = Ecrits(f);
    ASSERT_EQ(g.size(), 2u) << k.balise;
    EXPECT_EQ(g[1].couleur, k.fixe) << k.balise;
  }
}

TEST(Balisage, TaillesEtGrandesParentheses) {
  TcanevasEnregistreur c;
  Ecrire(c, "$<a$>b$>c");
  auto e = Ecrits(c);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].hauteur, 15);  // 11 points
  EXPECT_EQ(e[1].hauteur, 16);
  EXPECT_EQ(e[2].hauteur, 17);  // 13 points

  TcanevasEnregistreur p;
  const double fin = Ecrire(p, "$(a$)");
  auto q = Ecrits(p);
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0].texte, "(");
  EXPECT_EQ(q[0].y, 12);
  EXPECT_EQ(q[0].hauteur, 29);  // 22 points
  EXPECT_EQ(q[1].hauteur, 16);  // taille revenue
  EXPECT_EQ(q[1].x, 10 + Largeur("(", 22));
  EXPECT_EQ(q[2].texte, ")");
  EXPECT_EQ(fin, q[2].x + Largeur(")", 22));
}

TEST(Balisage, DecalagesVerticauxJusquaLaFin) {
  TcanevasEnregistreur c;
  Ecrire(c, "a$D5b c$M9d");
  auto e = Ecrits(c);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].y, 20);
  EXPECT_EQ(e[1].y, 25);  // le décalage dure jusqu'à la fin de la ligne
  EXPECT_EQ(e[2].y, 16);
  // Un non-chiffre ne décale pas (il est consommé) ; en fin de texte, rien.
  TcanevasEnregistreur d;
  Ecrire(d, "a$Dxb$M");
  auto f = Ecrits(d);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[1].texte, "b");
  EXPECT_EQ(f[1].y, 20);
}

TEST(Balisage, BaliseEnFinDeTexte) {
  for (const char* texte : {"ab$", "ab$~", "ab$D", "ab$M"}) {
    TcanevasEnregistreur c;
    EXPECT_EQ(Ecrire(c, texte), 10 + Largeur("ab")) << texte;
    auto e = Ecrits(c);
    ASSERT_EQ(e.size(), 1u) << texte;
    EXPECT_EQ(e[0].texte, "ab") << texte;
    EXPECT_EQ(c.appels.size(), 1u) << texte;
  }
}

TEST(Balisage, CarrePleinAuxPixels) {
  TcanevasEnregistreur c;
  EXPECT_EQ(Ecrire(c, "$Z", 10, 20, 12, 11, clRouge), 20);
  for (int y = 27; y <= 36; ++y)
    for (int x = 9; x <= 18; ++x) {
      const bool dedans = x >= 11 && x <= 16 && y >= 29 && y <= 34;
      EXPECT_EQ(c.Pixel(x, y), dedans ? clRouge : clBlanc) << x << "," << y;
    }
  EXPECT_EQ(c.pinceau.style, bsVide);  // pinceau laissé vide
}

TEST(Balisage, PetitsDessins) {
  const struct {
    const char* texte;
    int avance;
    std::vector<Args> traits;
  } cas[] = {
      {"$d", 16, {{0, 11, 13, 11}, {13, 11, 8, 10}, {13, 11, 8, 12}}},
      {"$f", 10, {{0, 0, 4, 6}, {4, 14, 4, 5}, {0, 19, 4, 14}, {0, 19, 2, 14}, {0, 19, 4, 18}}},
      {"$z", 6, {}},
  };
  for (const auto& k : cas) {
    TcanevasEnregistreur c;
    EXPECT_EQ(Ecrire(c, k.texte, 0, 0, 12, 11, clVert), k.avance) << k.texte;
    EXPECT_EQ(Traits(c), k.traits) << k.texte;
    for (const auto& a : c.Appels("LigneVers")) EXPECT_EQ(a.crayon.couleur, clVert);
  }
  TcanevasEnregistreur c;
  Ecrire(c, "$z", 0, 0, 12, 11, clVert);
  auto p = c.Appels("Ellipse");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].arguments, (Args{1, 10, 4, 15}));
  EXPECT_EQ(p[0].pinceau, (Tpinceau{clVert, bsPlein}));
  EXPECT_EQ(c.pinceau.style, bsVide);
}

TEST(EcritureFixe, CellulesEtNouvelleLigne) {
  TcanevasEnregistreur c;
  EcrireTexteFixe(c, "1$$2", clNoir, 10, 20);
  auto e = Ecrits(c);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ((Args{e[0].x, e[0].y}), (Args{10, 20}));
  EXPECT_EQ((Args{e[1].x, e[1].y}), (Args{10, 35}));
  EXPECT_EQ(e[0].nom, "Courier New");
  EXPECT_EQ(e[0].hauteur, 15);

  // Un caractère par cellule de 8 ; un "$" de balise ne prend pas de cellule.
  TcanevasEnregistreur d;
  EcrireTexteFixe(d, "12$g3$<4$N5$", clNoir, 10.5, 20);
  auto f = Ecrits(d);
  ASSERT_EQ(f.size(), 5u);
  const int xs[] = {10, 18, 26, 34, 42};
  const int ys[] = {20, 20, 21, 21, 20};  // le gras descend d'un pixel
  const int hauteurs[] = {15, 15, 15, 11, 15};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(f[i].x, xs[i]) << i;
    EXPECT_EQ(f[i].y, ys[i]) << i;
    EXPECT_EQ(f[i].hauteur, hauteurs[i]) << i;
  }
}

TEST(EcritureFixe, SymbolesEtCroix) {
  TcanevasEnregistreur c;
  EcrireTexteFixe(c, "a~pb~\x9B" "c~", clBleu, 0, 0);
  auto e = Ecrits(c);
  ASSERT_EQ(e.size(), 5u);  // le "~" final ne dessine rien
  EXPECT_EQ(e[1].nom, "Symbol");
  EXPECT_EQ(e[1].texte, "p");
  EXPECT_EQ(e[1].x, 8);  // "~p" tient dans une seule cellule
  EXPECT_EQ(e[2].nom, "Courier New");
  EXPECT_EQ(e[2].x, 16);
  EXPECT_EQ(e[3].texte, "\x9B");
  EXPECT_EQ(e[3].x, 25);  // 0x9B : un pixel avant lui, un après
  EXPECT_EQ(e[4].x, 34);

  TcanevasEnregistreur d;
  EcrireTexteFixe(d, "~\x9B" "c", clBleu, 0, 0);
  EXPECT_EQ(Ecrits(d).at(1).x, 10);

  TcanevasEnregistreur x;
  EcrireTexteFixe(x, "2*3", clRouge, 0, 0);
  EXPECT_EQ(Traits(x), (std::vector<Args>{{10, 5, 15, 11}, {10, 10, 15, 4}}));
  for (const auto& a : x.Appels("LigneVers")) EXPECT_EQ(a.crayon, (Tcrayon{clRouge, 1, psPlein}));
  EXPECT_EQ(Ecrits(x).at(1).x, 16);
}

TEST(EcritureFixe, AuPlus255Caracteres) {
  TcanevasEnregistreur c;
  EcrireTexteFixe(c, std::string(300, '7'), clNoir, 0, 0);
  EXPECT_EQ(Ecrits(c).size(), 255u);
}

}  // namespace
