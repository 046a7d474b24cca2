// Texte balisé, constructions imbriquées et liens : exposants, indices,
// chapeaux, vecteurs, racines, fractions, systèmes avec accolade, liens
// enregistrés pendant une peinture, et la lecture de la source d'un système.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balisage_aides.h"
#include "page_engine/primitives.h"

namespace {

using namespace balisage_aides;

// Rectangle de l'encre (pixels non blancs) dans une bande de colonnes.
struct Tencre {
  int haut = 1 << 30, bas = -1;
};
Tencre Encre(TcanevasEnregistreur& c, int x1, int x2, int y1, int y2) {
  Tencre e;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (c.Pixel(x, y) != clBlanc) {
        e.haut = std::min(e.haut, y);
        e.bas = std::max(e.bas, y);
      }
  return e;
}

TEST(BalisageImbrique, FractionSimple) {
  TcanevasEnregistreur c;
  EXPECT_EQ(Ecrire(c, "$F2;3;", 0, 0), 8);
  auto e = Ecrits(c);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ((Args{e[0].x, e[0].y}), (Args{0, -9}));
  EXPECT_EQ((Args{e[1].x, e[1].y}), (Args{0, 9}));
  EXPECT_EQ(Traits(c), (std::vector<Args>{{0, 9, 8, 9}}));
  for (int x = 0; x <= 8; ++x) EXPECT_EQ(c.Pixel(x, 9), x < 8 ? clNoir : clBlanc) << x;
  for (int x = 0; x < 8; ++x) EXPECT_EQ(c.Pixel(x, 8), clBlanc) << x;
  EXPECT_FALSE(etatPlume.partieFraction);
  EXPECT_FALSE(etatPlume.partieImbriquee);
}

TEST(BalisageImbrique, TermesDeFraction) {
  {  // les termes gardent la police en place (ici le gras), et la barre va au plus long
    TcanevasEnregistreur c;
    const double fin = Ecrire(c, "$g$F 1;10;a", 0, 40);
    auto e = Ecrits(c);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].style, fsGras);
    EXPECT_EQ(e[1].style, fsGras);
    const int l = std::max(Largeur(" 1", 12, "Times New Roman", fsGras), Largeur("10", 12, "Times New Roman", fsGras));
    EXPECT_EQ(Traits(c), (std::vector<Args>{{0, 49, l, 49}}));
    EXPECT_EQ(e[2].x, l);
    EXPECT_EQ(e[2].style, fsGras);
    EXPECT_EQ(fin, l + Largeur("a", 12, "Times New Roman", fsGras));
  }
  // Dénominateur plus bas quand il porte un exposant ("$0") ou une racine ("$4").
  const struct {
    const char* texte;
    const char* denominateur;
    int y;
  } cas[] = {{"$F1;x$02$1;", "x", 55}, {"$F1;$4y$4;", "y", 53}, {"$F1;$4z$02$1$4;", "z", 59}};
  for (const auto& k : cas) {
    TcanevasEnregistreur c;
    Ecrire(c, k.texte, 0, 40);
    bool vu = false;
    for (const auto& e : Ecrits(c))
      if (e.texte == k.denominateur) {
        vu = true;
        EXPECT_EQ(e.y, k.y) << k.texte;
      }
    EXPECT_TRUE(vu) << k.texte;
  }
  {  // dans une fraction, les croix descendent d'un pixel
    TcanevasEnregistreur c;
    Ecrire(c, "$F7*3;2;", 0, 40);
    const int x = Largeur("7") + Largeur(" ");
    auto t = Traits(c);
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0], (Args{x - 1, 39, x + 5, 45}));
    EXPECT_EQ(t[1], (Args{x - 1, 44, x + 5, 38}));
  }
}

TEST(BalisageImbrique, ExposantPlusHautEtPlusPetit) {
  TcanevasEnregistreur c;
  const double fin = Ecrire(c, "m$02$1n", 0, 20);
  auto e = Ecrits(c);
  ASSERT_EQ(e.size(), 3u);
  const int xExposant = Largeur("m") + 2;
  EXPECT_EQ((Args{e[1].x, e[1].y, e[1].hauteur}), (Args{xExposant, 14, 13}));  // deux points de moins
  EXPECT_EQ(e[2].x, xExposant + Largeur("2", 10) - 2);
  EXPECT_EQ(e[2].hauteur, 16);  // la taille revient après l'exposant
  EXPECT_EQ(fin, e[2].x + Largeur("n"));

  // À l'image : l'encre de l'exposant commence plus haut et tient moins de rangées.
  TcanevasEnregistreur p;
  Ecrire(p, "2$02$1", 10, 40);
  const Tencre base = Encre(p, 10, 17, 20, 70), exposant = Encre(p, 20, 30, 20, 70);
  ASSERT_GE(base.bas, 0);
  ASSERT_GE(exposant.bas, 0);
  EXPECT_LT(exposant.haut, base.haut - 3);
  EXPECT_LT(exposant.bas, base.bas - 3);
  EXPECT_LT(exposant.bas - exposant.haut, base.bas - base.haut);
}

// Après un exposant, une racine, un système ou un "$W", la police revient au
// style du code de style, quelle que soit la balise de style ou de police d'avant.
TEST(BalisageImbrique, PoliceRemiseApresUnePartie) {
  const char* textes[] = {"$H$ga$02$1b", "$H$ga$4x$4b", "$H$ga$s1\\0\\0\\x$sb", "$H$ga$W1\\2\\b"};
  const struct {
    int code;
    unsigned style;
  } codes[] = {{11, 0}, {12, fsItalique}};
  for (const char* texte : textes)
    for (auto k : codes) {
      TcanevasEnregistreur c;
      Ecrire(c, texte, 0, 20, 12, k.code);
      auto e = Ecrits(c);
      ASSERT_GE(e.size(), 2u) << texte;
      EXPECT_EQ(e.front().style, fsGras) << texte;
      EXPECT_EQ(e.front().nom, "Arial") << texte;
      EXPECT_EQ(e.back().texte, "b") << texte;
      EXPECT_EQ(e.back().style, k.style) << texte;
      EXPECT_EQ(e.back().nom, "Times New Roman") << texte;
    }
}

TEST(BalisageImbrique, IndiceChapeauEtVecteur) {
  {
    TcanevasEnregistreur c;
    const double fin = Ecrire(c, "a$2n$1b", 0, 20);
    auto e = Ecrits(c);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ((Args{e[1].x, e[1].y, e[1].hauteur}), (Args{Largeur("a"), 26, 13}));
    EXPECT_EQ(e[2].x, Largeur("a") + Largeur("n", 10));
    EXPECT_EQ(e[2].hauteur, 16);
    EXPECT_EQ(fin, e[2].x + Largeur("b"));
  }
  const int w = Largeur("AOB");
  const struct {
    const char* texte;
    std::vector<Args> traits;
  } cas[] = {
      {"$3AOB$N et", {{0, 22, w / 2, 17}, {w, 22, w / 2, 17}}},
      {"$5AOB$N et", {{0, 19, w, 19}, {w, 19, w - 5, 17}, {w, 19, w - 5, 21}}},
  };
  for (const auto& k : cas) {
    TcanevasEnregistreur c;
    Ecrire(c, k.texte, 0, 20);
    EXPECT_EQ(Traits(c), k.traits) << k.texte;
    auto e = Ecrits(c);
    ASSERT_EQ(e.size(), 2u) << k.texte;
    EXPECT_EQ(e[0].texte, "AOB");
    EXPECT_EQ((Args{e[1].x, e[1].y}), (Args{w, 20})) << k.texte;
  }
}

TEST(BalisageImbrique, RacineEtSaBarre) {
  TcanevasEnregistreur c;
  const double fin = Ecrire(c, "$4x$4 et", 10, 40);
  const int xFin = 20 + Largeur("x");
  EXPECT_EQ(Traits(c), (std::vector<Args>{{10, 48, 14, 56}, {18, 40, 14, 56}, {18, 40, xFin, 40}}));
  auto e = Ecrits(c);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ((Args{e[0].x, e[0].y}), (Args{20, 40}));
  EXPECT_EQ(e[1].x, xFin);
  EXPECT_EQ(fin, xFin + Largeur(" et"));
  // À l'image : la barre couvre le radicande, rien juste au-dessus.
  for (int x = 18; x < xFin; ++x) {
    EXPECT_EQ(c.Pixel(x, 40), clNoir) << x;
    EXPECT_EQ(c.Pixel(x, 39), clBlanc) << x;
  }
  // Radicande à fraction : plus haute et plus basse ; à exposant : plus haute.
  const struct {
    const char* texte;
    int haut, bas;
  } cas[] = {{"$4$F1;2;$4", 32, 65}, {"$4x$02$1$4", 35, 56}};
  for (const auto& k : cas) {
    TcanevasEnregistreur r;
    Ecrire(r, k.texte, 0, 40);
    auto t = Traits(r);
    ASSERT_GE(t.size(), 2u) << k.texte;
    EXPECT_EQ(t[0], (Args{0, 48, 4, k.bas})) << k.texte;
    EXPECT_EQ(t[1], (Args{8, k.haut, 4, k.bas})) << k.texte;
  }
}

TEST(BalisageImbrique, FractionATermesComposes) {
  {  // numérateur à fraction : remonté de c div 2 + 1
    TcanevasEnregistreur c;
    EXPECT_EQ(Ecrire(c, "$W$F1;2;\\3\\", 0, 40), 8);
    auto e = Ecrits(c);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ((Args{e[0].y, e[1].y, e[2].y}), (Args{13, 31, 49}));
    EXPECT_EQ(Traits(c), (std::vector<Args>{{0, 31, 8, 31}, {0, 49, 8, 49}}));
  }
  {  // dénominateur à fraction : descendu d'autant ; chaque terme reprend la police du code de style
    TcanevasEnregistreur c;
    Ecrire(c, "$g$W1\\$F2;3;\\", 0, 40, 12, 12);
    auto e = Ecrits(c);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ((Args{e[0].y, e[1].y, e[2].y}), (Args{31, 49, 67}));
    for (const auto& x : e) EXPECT_EQ(x.style, fsItalique) << x.texte;
  }
  EXPECT_FALSE(etatPlume.partieFraction);
  EXPECT_FALSE(etatPlume.partieImbriquee);
}

TEST(BalisageImbrique, SystemeAvecAccolade) {
  TcanevasEnregistreur c;
  const double fin = Ecrire(c, "$s2\\1\\0\\1\\x = 1\\y = 2$s et", 10, 40);
  // Accolade : haut y + l/2 - h l + 0,1 l, hauteur 2 h l + 1 (l = 15, h = 1).
  TcanevasEnregistreur attendu;
  TracerAccolade(attendu, clNoir, 10, 34, 31);
  auto a = c.Appels("Polyligne");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].arguments, attendu.Appels("Polyligne").at(0).arguments);
  for (int y = 38; y <= 42; ++y) EXPECT_EQ(c.Pixel(10, y), clNoir) << y;
  EXPECT_EQ(c.Pixel(10, 50), clNoir);  // la pointe
  EXPECT_EQ(c.Pixel(12, 50), clBlanc);
  auto e = Ecrits(c);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ((Args{e[0].x, e[0].y}), (Args{18, 40}));
  EXPECT_EQ(e[0].texte, "x = 1");
  EXPECT_EQ((Args{e[1].x, e[1].y}), (Args{18, 55}));
  EXPECT_EQ(e[1].texte, "y = 2");
  const int xFin = 18 + std::max(Largeur("x = 1"), Largeur("y = 2"));
  EXPECT_EQ(e[2].x, xFin);
  EXPECT_EQ(fin, xFin + Largeur(" et"));

  {  // les moins de la ligne : traits dans les lignes, nombres négatifs dans la source
    TcanevasEnregistreur m;
    Ecrire(m, "$s2\\1\\-1\\0\\x - 1\\y$s", 0, 40);
    auto t = Ecrits(m);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ((Args{t[0].y, t[2].y}), (Args{25, 40}));
    EXPECT_EQ(t[2].texte, "y");
    EXPECT_EQ(Traits(m).size(), 1u);
  }
  {  // sans ligne : l'accolade seule, et l'avance d'une cellule
    TcanevasEnregistreur v;
    EXPECT_EQ(Ecrire(v, "$s-2\\1$s", 0, 40), 8);
    EXPECT_TRUE(Ecrits(v).empty());
    EXPECT_EQ(v.Appels("Polyligne").size(), 1u);
  }
}

TEST(SourceDeSysteme, ExtraireChamp) {
  const struct {
    const char* source;
    const char* champ;
    const char* reste;
  } cas[] = {
      {"(a\\b)\\c", "(a\\b)", "c"},
      {"c", "c", "c"},  // le dernier champ peut se relire
      {"a\\", "a\\", "a\\"},  // le dernier caractère n'est jamais examiné
      {"", "", ""},
      {"\\b", "", "b"},
      {"((a\\b)\\c", "((a\\b)\\c", "((a\\b)\\c"},
  };
  for (auto k : cas) {
    TsystemeAdessiner s;
    s.source = k.source;
    TtexteCourt<longueurTexteCourt> champ;
    ExtraireChampSysteme(s, champ);
    EXPECT_EQ(champ.str(), k.champ) << k.source;
    EXPECT_EQ(s.source, k.reste) << k.source;
  }
  TsystemeAdessiner s;
  s.source = std::string(200, 'a') + "\\b";
  TtexteCourt<longueurTexteCourt> champ;
  ExtraireChampSysteme(s, champ);
  EXPECT_EQ(champ.size(), 120u);
  EXPECT_EQ(s.source, "b");

  const struct {
    const char* source;
    double valeur;
  } nombres[] = {{"$-2.5\\x", -2.5}, {"3,5\\x", 3.5}, {"abc\\x", 0}, {"7", 7}};
  for (auto k : nombres) {
    TsystemeAdessiner t;
    t.source = k.source;
    EXPECT_DOUBLE_EQ(ExtraireNombreSysteme(t), k.valeur) << k.source;
  }
}

TEST(SourceDeSysteme, LireSysteme) {
  TsystemeAdessiner s;
  s.source = "2\\1\\0\\1\\x = 1\\y = 2";
  LireSysteme(s);
  EXPECT_EQ(s.nbLignes, 2);
  EXPECT_DOUBLE_EQ(s.demiHauteur, 1);
  EXPECT_DOUBLE_EQ(s.positions[1], 0);
  EXPECT_DOUBLE_EQ(s.positions[2], 1);
  EXPECT_EQ(s.lignes[1].str(), "x = 1");
  EXPECT_EQ(s.lignes[2].str(), "y = 2");
  // Plus de quatre lignes : quatre ; un nombre négatif : aucune.
  const struct {
    const char* source;
    int lignes;
  } cas[] = {{"9\\1\\0\\1\\2\\3\\a\\b\\c\\d", 4}, {"300\\1\\0", 4}, {"-3\\1\\a", 0}, {"", 0}};
  for (auto k : cas) {
    TsystemeAdessiner t;
    t.source = k.source;
    LireSysteme(t);
    EXPECT_EQ(t.nbLignes, k.lignes) << k.source;
  }
  TsystemeAdessiner t;
  t.source = "9\\1\\0\\1\\2\\3\\a\\b\\c\\d";
  LireSysteme(t);
  EXPECT_EQ(t.lignes[4].str(), "d");
}

TEST(BalisageImbrique, TexteFractionReels) {
  EXPECT_EQ(TexteFractionReels(2.5, 10), "$F2.5; 10;");
  EXPECT_EQ(TexteFractionReels(1, 0.125), "$F    1;0.125;");
  EXPECT_EQ(TexteFractionReels(-3, 4), "$F-3; 4;");
}

// Pose la liste de liens courante le temps d'un test, comme la peinture d'une zone.
class BalisageLiens : public ::testing::Test {
 protected:
  void SetUp() override {
    ViderLiens(liste);
    etatPlume.listeLiensCourante = &liste;
  }
  void TearDown() override { etatPlume.listeLiensCourante = nullptr; }
  TlisteLiens liste;
};

TEST_F(BalisageLiens, LienVersUnePageDIndex) {
  TcanevasEnregistreur c;
  const double fin = Ecrire(c, "$LPtroncarr;arrondi; suite", 10, 20);
  const int w = Largeur("arrondi");
  const int h = c.HauteurTexte("arrondi");
  ASSERT_EQ(liste.nombre, 1);
  const Tlien& l = liste.liens[1];
  EXPECT_EQ((Args{l.gauche, l.haut, l.droite, l.bas, l.page}), (Args{9, 20, 10 + w + 2, 20 + h + 2, 2846}));
  auto e = Ecrits(c);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ((Args{e[0].x, e[0].y}), (Args{10, 20}));
  EXPECT_EQ(e[0].texte, "arrondi");
  EXPECT_EQ(e[0].style, fsSouligne);
  EXPECT_EQ(e[1].style, 0u);  // après un lien, le style redevient normal
  EXPECT_EQ(e[1].x, 10 + w);
  EXPECT_EQ(fin, 10 + w + Largeur(" suite"));
  EXPECT_TRUE(c.Appels("Rectangle").empty());

  TcanevasEnregistreur g;  // exactement gras : gras souligné, puis gras
  Ecrire(g, "$g$LPtroncarr;arrondi; suite", 10, 20);
  EXPECT_EQ(Ecrits(g).at(0).style, fsGras | fsSouligne);
  EXPECT_EQ(Ecrits(g).at(1).style, fsGras);
}

TEST_F(BalisageLiens, LienVersUnePageDeCoursSurFond) {
  TcanevasEnregistreur c;
  Ecrire(c, "$LC02_C1;cours;", 10, 20);
  ASSERT_EQ(liste.nombre, 1);
  EXPECT_EQ(liste.liens[1].page, 1013);
  auto r = c.Appels("Rectangle");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].pinceau, (Tpinceau{clLime, bsPlein}));
  EXPECT_EQ(c.Pixel(9, 21), clLime);
  auto e = c.Appels("EcrireTexte");
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].police.style, 0u);
  EXPECT_EQ(e[0].pinceau.style, bsVide);  // pinceau laissé vide : texte sur fond transparent
}

TEST_F(BalisageLiens, LienQuiNeMeneNullePartOuListePleine) {
  TcanevasEnregistreur c;
  Ecrire(c, "$LPoutils;gabarit;", 10, 20);
  EXPECT_EQ(liste.nombre, 0);
  EXPECT_EQ(Ecrits(c).at(0).style, 0u);

  for (int i = 0; i < nbMaxLiens; ++i) AjouterLien(liste, 1013, 0, 0, 1, 1);
  TcanevasEnregistreur p;
  Ecrire(p, "$LPtroncarr;arrondi;", 10, 20);
  EXPECT_EQ(liste.nombre, nbMaxLiens);
  EXPECT_EQ(liste.liens[nbMaxLiens].page, 1013);
  EXPECT_EQ(Ecrits(p).at(0).style, 0u);
}

TEST_F(BalisageLiens, HorsPeintureRienNEstEnregistre) {
  etatPlume.listeLiensCourante = nullptr;
  TcanevasEnregistreur c;
  const double fin = Ecrire(c, "$LPtroncarr;arrondi;", 10, 20);
  EXPECT_EQ(liste.nombre, 0);
  auto e = Ecrits(c);  // l'étiquette reste lisible, à sa place
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].texte, "arrondi");
  EXPECT_EQ(e[0].style, 0u);
  EXPECT_EQ(fin, 10 + Largeur("arrondi"));
}

// Une construction qui ne se ferme pas prend le reste de la ligne, et rien de plus.
TEST(BalisageImbrique, ConstructionsNonFermees) {
  const struct {
    const char* texte;
    std::vector<std::string> ecrits;
  } cas[] = {
      {"m$02", {"m", "2"}},          {"a$2n", {"a", "n"}},        {"$3AOB", {"AOB"}},
      {"$5AB", {"AB"}},             {"$4x", {"x"}},              {"$F2", {"2"}},
      {"$F2;3", {"2", "3"}},        {"$W1\\2", {"1", "2"}},      {"$s1\\0\\0\\x", {"x"}},
      {"$s", {}},                   {"$LPtroncarr;ab", {"ab"}},  {"$F;;", {}},
  };
  for (const auto& k : cas) {
    TcanevasEnregistreur c;
    Ecrire(c, k.texte, 0, 40);
    std::vector<std::string> vus;
    for (const auto& e : Ecrits(c)) vus.push_back(e.texte);
    EXPECT_EQ(vus, k.ecrits) << k.texte;
    EXPECT_FALSE(etatPlume.partieFraction) << k.texte;
    EXPECT_FALSE(etatPlume.partieImbriquee) << k.texte;
  }
}

}  // namespace
