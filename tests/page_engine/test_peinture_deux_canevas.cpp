// Le canevas d'image garde ses polices prêtes, la largeur et la mise en page
// des textes déjà écrits, laisse son peintre ouvert sous les traits : il doit
// dessiner exactement, pixel à pixel, ce que dessine le canevas de référence,
// qui passe chaque fois par Qt. Comparer les deux survit à une mise à jour des
// polices, que des images rangées ne survivraient pas.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/commun/zones_mesure.h"
#include "page_engine/balisage.h"
#include "page_engine/createurs.h"
#include "page_engine/peinture.h"
#include "peinture_aides.h"
#include "platform/canevas.h"

namespace {

// Le nombre de pixels qui diffèrent et le premier d'entre eux.
struct Tecart {
  int pixels = 0;
  int x = -1, y = -1;
};

Tecart Ecart(const Timage& a, const Timage& b) {
  Tecart e;
  for (int y = 0; y < a.Hauteur(); ++y)
    for (int x = 0; x < a.Largeur(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y) && e.pixels++ == 0) e.x = x, e.y = y;
  return e;
}

// Le même dessin, deux fois de suite, sur chacun des deux canevas : la seconde
// fois, le canevas à mémoire ressert tout ce qu'il a gardé. Rend l'écart, et
// vérifie en chemin que le dessin n'est pas vide.
Tecart DeuxChemins(int largeur, int hauteur, const std::function<void(Tcanevas&)>& dessiner) {
  Timage avecMemoire = Timage::Creer(largeur, hauteur), reference = Timage::Creer(largeur, hauteur);
  auto rapide = CreerCanevasImage(avecMemoire);
  auto sansMemoire = CreerCanevasImageReference(reference);
  for (int fois = 0; fois < 2; ++fois) {
    dessiner(*rapide);
    dessiner(*sansMemoire);
  }
  rapide->Terminer();
  sansMemoire->Terminer();
  EXPECT_GT(Ecart(reference, Timage::Creer(largeur, hauteur)).pixels, 100) << "rien n'a été dessiné";
  return Ecart(avecMemoire, reference);
}

Tecart ZoneParDeuxChemins(Tzone* zone) {
  return DeuxChemins(zone->largeur, zone->hauteur, [zone](Tcanevas& c) { DessinerZone(zone, c); });
}

// Une zone sur fond blanc, garnie par 'poser', peinte par les deux chemins.
Tecart ZoneBlancheParDeuxChemins(int largeur, int hauteur, const std::function<void(Tzone*)>& poser) {
  Tzone* zone = nullptr;
  CreerZone(nullptr, largeur, hauteur, zone);
  zone->couleurFond = clBlanc;
  poser(zone);
  const Tecart e = ZoneParDeuxChemins(zone);
  LibererZone(zone);
  return e;
}

#define EXPECT_SANS_ECART(e) \
  EXPECT_EQ((e).pixels, 0) << "premier pixel différent en (" << (e).x << ", " << (e).y << ")"

TEST(PeintureDeuxCanevas, ZonesDesMesures) {
  Tzone* pleine = zones_mesure::ZoneDe650Objets();
  EXPECT_SANS_ECART(ZoneParDeuxChemins(pleine));
  pleine->couleurFond = clBlanc;
  EXPECT_SANS_ECART(ZoneParDeuxChemins(pleine));
  LibererZone(pleine);

  // La chaîne du glissement, puis la même après un pas de son point libre.
  EXPECT_SANS_ECART(ZoneBlancheParDeuxChemins(320, 290, zones_mesure::RemplirChaineDePoints));
  EXPECT_SANS_ECART(ZoneBlancheParDeuxChemins(320, 290, [](Tzone* chaine) {
    zones_mesure::RemplirChaineDePoints(chaine);
    Objet(chaine, 1)->x = 2.4;
    Objet(chaine, 1)->y = 0.9;
    for (int i = 3; i <= chaine->nbObjets; ++i) CalculerObjet(chaine, i);
  }));
}

TEST(PeintureDeuxCanevas, CadresTableauxEtConstructions) {
  EXPECT_SANS_ECART(ZoneBlancheParDeuxChemins(800, 600, peinture_aides::PoserCadresEtTableaux));
  EXPECT_SANS_ECART(ZoneBlancheParDeuxChemins(400, 300, peinture_aides::PoserConstructions));
}

// Chaque balise du texte balisé, les substitutions, les liens (soulignés ou sur
// fond), l'écrivain à pas fixe et les opérations posées.
TEST(PeintureDeuxCanevas, TexteBalise) {
  const char* const lignes[] = {
      "11 - 7,4 et  a$-t$-il parcourue ?",
      "21 = 7*3 et 3 est un nombre entier ; $e vrai astérisque",
      "x >= 2, y <= 3, Supégal Infégal, a <> b, a $= b",
      "a $: b $* c $x d, perp() ; ² ; napp() app()",
      "m$02$1 et $F2;3; et $F 1;12; et $F-3;$04$1;",
      "$gGras$0exposant $F1;2;$1 puis le style du code",
      "$LPtroncarr;arrondi; $gmot $LPtroncarr;en gras; $LPoutils;gabarit; $LC02_C1;cours;",
      "$VVert $YOlive $PRose $rRouge $RBrun $kBleu $KMarine $cCyan $CSarcelle $pFuchsia $qArgent $QGris $yJaune $bBlanc $nNoir",
      "$<petit$<plus petit$>$>$>grand$>plus grand$<$<",
      "$(a + b$) $HArial $iitalique $TTimes",
      "$2indice$1 ; $3ABC$ ; $5AB$ ; $4x + 1$4 ; $4$F1;2;$4 ; $4x$02$1$4",
      "$D3plus bas $M5plus haut $D2",
      "$W$F1;2; + 1\\3\\ et $W2\\$F3;4;\\",
      "$s2\\1\\0\\1\\x + y = 3\\x - y = 1\\$s suite",
      "$~\xB3 $~\xA3 $~a $Z $z $d $f fin",
      "$iitalique $Jgras italique $Ssouligné $Ggras souligné $Isouligné italique $Nnormal",
      "Un rectangle a pour longueur 12 cm et pour largeur 7 cm. Calcule son aire.",
      "tabulation\tet\x01commande",
      "$",
  };
  EXPECT_SANS_ECART(ZoneBlancheParDeuxChemins(800, 600, [&](Tzone* zone) {
    double ligne = 0.5;
    for (const char* l : lignes) {
      AjouterTexte(zone, l, clNoir, 1, ligne);
      ligne += 1.6;
    }
    AjouterTexte(zone, "En couleur : $F5;6; - 2$03$1", TCouleur(0x2080C0), 60, 1);
    AjouterAddition(zone, "127,5+43,25", 62, 4);
    AjouterSoustraction(zone, "85-17,4", 82, 4);
    AjouterMultiplication(zone, "27", "43", 62, 12);
    AjouterDivision(zone, "125", "7", 2, 62, 20);
  }));

  EXPECT_SANS_ECART(DeuxChemins(400, 100, [](Tcanevas& c) {
    EcrireTexteFixe(c, "  1 2 7,5$$$r*$n  4 3$$$k~\x9B" "5 4 8,2$$$<$gpetit$N$Pfin", clNoir, 10, 10);
  }));
}

// Au canevas même : toutes les polices, tailles et styles, fond opaque ou
// transparent ; les largeurs et hauteurs mesurées sont les mêmes.
TEST(PeintureDeuxCanevas, PolicesTaillesEtStyles) {
  const char* const noms[] = {"Times New Roman", "Arial", "Courier New", "Symbol", "Abadi MT Condensed Light",
                              "MS Sans Serif"};
  const unsigned styles[] = {0, fsGras, fsItalique, fsGras | fsItalique, fsSouligne, fsGras | fsSouligne};
  std::vector<std::pair<int, int>> mesures[2];
  int tour = 0;
  const Tecart e = DeuxChemins(800, 600, [&](Tcanevas& c) {
    auto& m = mesures[tour++ % 2];
    int y = 0;
    for (const char* nom : noms)
      for (int taille : {8, 10, 12, 24}) {
        int x = 0;
        for (unsigned style : styles) {
          c.police = {nom, 0, style, style & fsGras ? clRouge : clNoir};
          c.police.DefinirTaille(taille);
          c.DefinirPinceau(clJaune, style & fsItalique ? bsVide : bsPlein);
          const std::string texte = style & fsSouligne ? "Lien souligné" : "Aé€ fi 7,5";
          c.EcrireTexte(x, y, texte);
          m.push_back({c.LargeurTexte(texte), c.HauteurTexte(texte)});
          x += 130;
        }
        y += c.HauteurTexte("A") / 2 + 6;
      }
  });
  EXPECT_SANS_ECART(e);
  EXPECT_EQ(mesures[0], mesures[1]);

  // Plus de textes qu'il n'en garde : il les oublie et les remesure.
  EXPECT_SANS_ECART(DeuxChemins(800, 600, [](Tcanevas& c) {
    c.police = {"Times New Roman", 11, 0, clNoir};
    for (int k = 0; k < 3000; ++k) c.EcrireTexte(k % 20 * 40, k / 20 * 4, std::to_string(k));
  }));
}

// Les ellipses : chaque taille jusqu'à 30 x 30 avec chaque crayon et pinceau,
// de grands cercles, des ellipses coupées par la découpe ou le bord de
// l'image, et les mêmes tailles loin de l'origine.
TEST(PeintureDeuxCanevas, Ellipses) {
  struct Tgenre {
    int largeur, style, pinceau;
  };
  const Tgenre genres[] = {
      {1, psPlein, bsPlein},   {1, psTirets, bsVide},  {1, psPointilles, bsPlein}, {0, psPlein, bsVide},
      {2, psPlein, bsPlein},   {3, psTirets, bsVide},  {5, psPlein, bsPlein},      {7, psPlein, bsVide},
      {1, psInvisible, bsPlein}, {4, psPlein, bsHorizontal},
      // Chaque hachure : elle suit l'origine de l'image, pas celle de la forme.
      {1, psPlein, bsHorizontal}, {1, psInvisible, bsVertical}, {3, psPlein, bsDiagonaleDescendante},
      {1, psPlein, bsDiagonaleMontante}, {0, psPlein, bsCroix}, {1, psInvisible, bsCroixDiagonale},
  };
  // Chaque fois sur une image blanchie : la première fois d'une taille passe
  // par Qt, la seconde par les segments gardés, comparée seule.
  auto poser = [](Tcanevas& c, const Tgenre& g) {
    c.DefinirPinceau(clBlanc, bsPlein);
    c.RemplirRect(0, 0, 5000, 5000);
    c.DefinirCrayon(clRouge, g.largeur, g.style);
    c.DefinirPinceau(clBleu, g.pinceau);
  };
  for (const Tgenre& g : genres) {
    SCOPED_TRACE(testing::Message() << "crayon " << g.largeur << " style " << g.style << " pinceau " << g.pinceau);
    EXPECT_SANS_ECART(DeuxChemins(1240, 1400, [&](Tcanevas& c) {
      poser(c, g);
      for (int l = 1; l <= 30; ++l)
        for (int h = 1; h <= 30; ++h) {
          const int x = l * 40 + (l * 7 + h * 3) % 5, y = h * 40 + (l + h) % 3;
          c.Ellipse(x, y, x + l, y + h);
        }
      // Grands cercles, dont un au-delà de ce qui est gardé.
      for (int d = 31, x = 2; d < 240; x += d + 8, d += 37) c.Ellipse(x, 1260, x + d, 1260 + d);
      c.Ellipse(-300, 1240, 700, 1800);
      c.Ellipse(900, 1100, 1922, 2100);
      c.Ellipse(-1000, -1000, 1300, 1200);
      // Coupées par le bord de l'image, puis par la découpe.
      c.Ellipse(-7, -5, 13, 31);
      c.Ellipse(1230, 20, 1251, 41);
      const Trect coupe{0, 0, 37, 1400};
      c.Decouper(&coupe);
      for (int h = 1; h <= 30; ++h) c.Ellipse(30, h * 40, 30 + h, h * 40 + h);
      c.Decouper(nullptr);
    }));
    // Au hasard, jusqu'au bord de l'image où Qt peut couper autrement.
    EXPECT_SANS_ECART(DeuxChemins(1200, 1200, [&](Tcanevas& c) {
      std::srand(g.largeur * 10 + g.style);
      poser(c, g);
      for (int k = 0; k < 80; ++k) {
        const int l = 1 + std::rand() % (k % 3 ? 40 : 400), h = 1 + std::rand() % (k % 3 ? 40 : 400);
        const int x = std::rand() % 1200 - 30, y = std::rand() % 1200 - 30;
        c.Ellipse(x, y, x + l, y + h);
      }
    }));
    // Loin de l'origine, où l'arrondi des flottants pourrait changer.
    EXPECT_SANS_ECART(DeuxChemins(160, 4100, [&](Tcanevas& c) {
      poser(c, g);
      const int hauteurs[] = {1, 2, 3, 5, 8, 13, 21, 30};
      for (int l = 1; l <= 30; ++l)
        for (int k = 0; k < 8; ++k) {
          const int x = k % 4 * 40 + l % 3, y = 2000 + (2 * l + k / 4) * 33;
          c.Ellipse(x, y, x + l, y + hauteurs[k]);
        }
    }));
  }
}

// Les traits : chaque vecteur jusqu'à 12 pixels dans chaque sens, des traits
// longs et au hasard, avec chaque crayon (fin, large pair et impair, tirets,
// pointillés) ; coupés par le bord de l'image ou par la découpe, tout entiers
// au-dehors, et jusqu'à des coordonnées énormes. Chaque trait est tiré deux
// fois, la seconde ailleurs : le canevas à mémoire le recopie alors.
TEST(PeintureDeuxCanevas, Traits) {
  struct Tcrayon {
    int largeur, style;
  };
  const Tcrayon crayons[] = {{0, psPlein}, {1, psPlein},  {1, psTirets}, {1, psPointilles}, {2, psPlein},
                             {2, psTirets}, {3, psPlein}, {4, psPointilles}, {5, psPlein}, {8, psPlein},
                             {13, psPlein}};
  for (const Tcrayon& k : crayons) {
    SCOPED_TRACE(testing::Message() << "crayon " << k.largeur << " style " << k.style);
    auto poser = [&](Tcanevas& c) {
      c.DefinirPinceau(clBlanc, bsPlein);
      c.RemplirRect(0, 0, 5000, 5000);
      c.DefinirCrayon(clRouge, k.largeur, k.style);
    };
    EXPECT_SANS_ECART(DeuxChemins(1100, 1100, [&](Tcanevas& c) {
      poser(c);
      for (int dx = -12; dx <= 12; ++dx)
        for (int dy = -12; dy <= 12; ++dy) {
          const int x = 30 + (dx + 12) * 43, y = 30 + (dy + 12) * 43;
          for (int fois : {0, 1}) {
            c.DeplacerVers(x + 17 * fois, y + 13 * fois);
            c.LigneVers(x + 17 * fois + dx, y + 13 * fois + dy);
          }
        }
    }));
    EXPECT_SANS_ECART(DeuxChemins(600, 500, [&](Tcanevas& c) {
      poser(c);
      std::srand(k.largeur * 10 + k.style);
      for (int n = 0; n < 120; ++n) {
        // Au hasard, courts ou longs, dedans ou à cheval sur le bord.
        const int l = n % 3 ? 60 : 1500;
        const int x = std::rand() % 700 - 50, y = std::rand() % 600 - 50;
        const int dx = std::rand() % (2 * l + 1) - l, dy = std::rand() % (2 * l + 1) - l;
        for (int fois : {0, 1}) {
          c.DeplacerVers(x + 31 * fois, y - 23 * fois);
          c.LigneVers(x + 31 * fois + dx, y - 23 * fois + dy);
        }
      }
      // Coupés par la découpe, puis tout entiers au-dehors.
      const Trect coupe{100, 80, 230, 190};
      c.Decouper(&coupe);
      for (int n = 0; n < 40; ++n) {
        c.DeplacerVers(90 + n * 4, 70 + n % 7 * 20);
        c.LigneVers(120 + n * 4, 200 + n % 7 * 20);
      }
      // Horizontaux et verticaux, dans les deux sens, à cheval sur la découpe.
      for (int n = 0; n < 12; ++n) {
        c.DeplacerVers(95 + n * 12, n % 2 ? 60 : 210);
        c.LigneVers(95 + n * 12, n % 2 ? 210 : 60);
        c.DeplacerVers(n % 2 ? 90 : 240, 75 + n * 10);
        c.LigneVers(n % 2 ? 240 : 90, 75 + n * 10);
      }
      c.Decouper(nullptr);
      // Horizontaux et verticaux à cheval sur le bord de l'image.
      for (int n = 0; n < 6; ++n) {
        c.DeplacerVers(-40 + n, 100 + n * 3);
        c.LigneVers(640 - n, 100 + n * 3);
        c.DeplacerVers(400 + n * 3, 520 - n);
        c.LigneVers(400 + n * 3, -20 + n);
        c.DeplacerVers(0, n);
        c.LigneVers(600, n);
      }
      c.DeplacerVers(-300, 10);
      c.LigneVers(-20, 400);
      c.DeplacerVers(610, -40);
      c.LigneVers(900, 700);
      // Des bouts très loin : un million de pixels, et la limite du canevas.
      c.DeplacerVers(-1000000, 250);
      c.LigneVers(1000000, 260);
      c.DeplacerVers(300, -(1 << 24));
      c.LigneVers(310, 1 << 24);
      c.DeplacerVers(-(1 << 24), -(1 << 24));
      c.LigneVers(1 << 24, 1 << 24);
      c.Polyligne({{10, 480}, {590, 20}, {590, 480}, {10, 20}});
    }));
  }
}

// Ellipses vides, retournées ou très loin.
TEST(PeintureDeuxCanevas, EllipsesDegenereesEtLointaines) {
  for (int largeur : {1, 2, 3}) {
    SCOPED_TRACE(largeur);
    EXPECT_SANS_ECART(DeuxChemins(400, 300, [&](Tcanevas& c) {
      c.DefinirCrayon(clRouge, largeur, psPlein);
      c.DefinirPinceau(clBleu, bsPlein);
      c.Ellipse(20, 20, 20, 60);    // largeur nulle
      c.Ellipse(40, 20, 80, 20);    // hauteur nulle
      c.Ellipse(140, 90, 100, 50);  // coins dans l'autre sens
      c.Ellipse(160, 50, 161, 51);  // un pixel
      c.Ellipse(200, 40, 380, 280);
      c.Ellipse(-5000000, -5000000, 5000000, 5000000);
      c.Ellipse(-(1 << 24), 10, 1 << 24, 290);
      c.Ellipse(1000, 1000, 1040, 1040);  // au-dehors
    }));
  }
}

}  // namespace
