// Cadres : ce que chaque style dessine et le lien qu'il inscrit. Géométrie
// exacte sur le canevas enregistreur ; son image pour ce que seuls les pixels
// montrent (onglet qui recouvre le cadre, ombres, remplissages).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_engine/balisage.h"
#include "page_engine/cadres.h"
#include "page_engine/couleurs.h"
#include "page_engine/liens.h"
#include "zone_de_test.h"

namespace {

using Args = std::vector<int>;

constexpr TCouleur orange{0x0579FA};

int Cadre(Tzone* zone, int style, double x, double y, double largeur, double hauteur, int cible = 1002,
          const std::string& legende = "") {
  Tobjet* o = AjouterObjet(zone, "cadre", genreCadre);
  o->style = style;
  o->x = x;
  o->y = y;
  o->largeur = largeur;
  o->hauteur = hauteur;
  o->cible = cible;
  o->legende = legende;
  return zone->nbObjets;
}

// Abscisse où finit une légende écrite comme le cadre l'écrit.
double FinLegende(const std::string& texte, double x, int taille) {
  TcanevasEnregistreur c;
  EcrireLigne(c, texte, x, 0, clNoir, 11, taille);
  return x;
}

Args Rect(const Tlien& l) { return {l.gauche, l.haut, l.droite, l.bas, l.page}; }

std::vector<Args> Formes(const TcanevasEnregistreur& c, const std::string& operation) {
  std::vector<Args> r;
  for (const auto& a : c.Appels(operation)) r.push_back(a.arguments);
  return r;
}

TEST(Cadres, LienInscritSelonLeStyle) {
  constexpr double x = 100, y = 200, w = 60, h = 30;
  const int finVoirAussi = int(FinLegende("$gVoir aussi : la page.", x, 11)) + 10;
  const int finLienTexte = int(FinLegende("$Sla page", x, 11)) + 10;
  const Args boite{100, 200, 160, 230, 1002};
  const struct {
    int style;
    Args lien;  // vide : aucun lien
  } cas[] = {
      {1, {}},
      {2, {}},
      {3, {}},
      {4, {100, 200, finVoirAussi, 218, 1002}},
      {5, boite},
      {6, {}},
      {7, boite},
      {8, {100, 170, 160, 200, 1002}},  // la bande de hauteur h au-dessus du trait
      {9, {100, 200, finLienTexte, 218, 1002}},
      {10, {}},
      {11, boite},  // exactement la boîte, bien que la face commence un pixel plus haut
      {12, boite},
      {13, {}},
      {0, {}},
      {14, {}},
  };
  for (const auto& k : cas) {
    TzoneDeTest z;
    const int i = Cadre(z.zone, k.style, x, y, w, h, 1002, "la page");
    TcanevasEnregistreur c;
    DessinerCadre(z.zone, c, i);
    if (k.lien.empty()) {
      EXPECT_EQ(z.zone->liens.nombre, 0) << k.style;
    } else {
      ASSERT_EQ(z.zone->liens.nombre, 1) << k.style;
      EXPECT_EQ(Rect(z.zone->liens.liens[1]), k.lien) << k.style;
    }
    if (k.style == 0 || k.style == 14) {
      EXPECT_TRUE(c.appels.empty()) << k.style;
    }
  }
}

TEST(Cadres, LienInscritMemeSansCibleEtVingtAuPlus) {
  TzoneDeTest z;
  for (int k = 0; k < 21; ++k) Cadre(z.zone, 11, 10, 10 + 30 * k, 80, 23, 0);
  TcanevasEnregistreur c;
  for (int i = 1; i <= 21; ++i) DessinerCadre(z.zone, c, i);
  ASSERT_EQ(z.zone->liens.nombre, 20);
  EXPECT_EQ(Rect(z.zone->liens.liens[1]), (Args{10, 10, 90, 33, 0}));
  EXPECT_EQ(LienSousPoint(z.zone->liens, 50, 20), 0);  // un tel lien n'ouvre rien
}

TEST(Cadres, UnObjetQuiNestPasUnCadreNeDessineRien) {
  TzoneDeTest z;
  Tobjet& p = z.Point("A", 1, 1);
  p.style = 11;
  TcanevasEnregistreur c;
  DessinerCadre(z.zone, c, 1);
  DessinerCadre(z.zone, c, 2);
  DessinerCadre(nullptr, c, 1);
  EXPECT_TRUE(c.appels.empty());
  EXPECT_EQ(z.zone->liens.nombre, 0);
}

// Style 1 : cadre orange ombré descendu de 8 pixels, onglet orange de 88 x 21.
TEST(Cadres, ProprieteOngletOrangeEtCadreOmbre) {
  constexpr int x = 40, y = 60, w = 200, h = 50;
  TzoneDeTest z;
  const int i = Cadre(z.zone, 1, x, y, w, h);
  TcanevasEnregistreur c;
  DessinerCadre(z.zone, c, i);
  const auto rect = c.Appels("Rectangle");
  ASSERT_EQ(rect.size(), 3u);
  EXPECT_EQ(rect[0].arguments, (Args{x, y + 8, x + w, y + 8 + h}));  // le fond blanc
  EXPECT_EQ(rect[0].pinceau, (Tpinceau{clBlanc, bsPlein}));
  EXPECT_EQ(rect[1].arguments, (Args{x, y + 8, x + w, y + 8 + h}));  // le cadre
  EXPECT_EQ(rect[1].crayon, (Tcrayon{orange, 1, psPlein}));
  EXPECT_EQ(rect[2].arguments, (Args{x, y - 1, x + 88, y + 20}));  // l'onglet
  EXPECT_EQ(rect[2].pinceau, (Tpinceau{orange, bsPlein}));
  const auto textes = c.Appels("EcrireTexte");
  ASSERT_FALSE(textes.empty());
  EXPECT_EQ(textes[0].arguments, (Args{x + 8, y - 1}));
  EXPECT_EQ(textes[0].texte, "Propriété");
  EXPECT_EQ(textes[0].police.nom, "Arial");
  EXPECT_EQ(textes[0].police.couleur, clBlanc);
  EXPECT_EQ(textes[0].police.Taille(), 12);
  EXPECT_EQ(textes[0].police.style, fsGras);

  c.Terminer();
  const Timage& im = c.image;
  EXPECT_EQ(im.Pixel(x + 100, y + 30), clBlanc);             // dedans
  EXPECT_EQ(im.Pixel(x + 100, y + 8), orange);               // bord haut du cadre
  EXPECT_EQ(im.Pixel(x + 100, y + 7), clBlanc);              // au-dessus, hors de l'onglet
  EXPECT_EQ(im.Pixel(x + 3, y - 1), orange);                 // l'onglet monte à y - 1
  EXPECT_EQ(im.Pixel(x + 3, y - 2), clBlanc);
  EXPECT_EQ(im.Pixel(x + 87, y + 19), orange);               // et s'arrête avant x + 88, y + 20
  EXPECT_EQ(im.Pixel(x + 88, y + 3), clBlanc);
  EXPECT_EQ(im.Pixel(x + 100, y + 8 + h), orange);           // ombre sous le cadre
  EXPECT_EQ(im.Pixel(x + w, y + 30), orange);                // et à sa droite
  EXPECT_EQ(im.Pixel(x + 100, y + 8 + h + 3), clBlanc);
}

// Style 6 : l'onglet bleu de 71 pixels monte 9 pixels au-dessus du cadre et
// recouvre son bord haut.
TEST(Cadres, EnonceOngletQuiRecouvreLeBordHaut) {
  constexpr int x = 30, y = 40, w = 300, h = 80;
  TzoneDeTest z;
  const int i = Cadre(z.zone, 6, x, y, w, h);
  TcanevasEnregistreur c;
  DessinerCadre(z.zone, c, i);
  const auto rect = c.Appels("Rectangle");
  ASSERT_EQ(rect.size(), 3u);
  EXPECT_EQ(rect[1].arguments, (Args{x, y + 8, x + w, y + 8 + h}));
  EXPECT_EQ(rect[1].crayon.couleur, couleurExercices);
  EXPECT_EQ(rect[2].arguments, (Args{x, y - 1, x + 71, y + 21}));
  // Ombre de 3 pixels en bas et à droite, dans la couleur du cadre.
  EXPECT_EQ(Formes(c, "LigneVers"),
            (std::vector<Args>{{x + 1, y + 8 + h, x + w, y + 8 + h}, {x + w, y + 9, x + w, y + 8 + h}}));
  const auto textes = c.Appels("EcrireTexte");
  ASSERT_FALSE(textes.empty());
  EXPECT_EQ(textes[0].arguments, (Args{x + 8, y + 1}));
  EXPECT_EQ(textes[0].texte, "Énoncé");
  EXPECT_EQ(textes[0].police.Taille(), 11);

  c.Terminer();
  const Timage& im = c.image;
  EXPECT_EQ(im.Pixel(x + 2, y - 1), couleurExercices);   // 9 pixels au-dessus du bord haut
  EXPECT_EQ(im.Pixel(x + 2, y - 2), clBlanc);
  EXPECT_EQ(im.Pixel(x + 2, y + 20), couleurExercices);  // l'onglet descend jusqu'à y + 20
  EXPECT_EQ(im.Pixel(x + 2, y + 21), clBlanc);           // puis le fond blanc du cadre
  EXPECT_EQ(im.Pixel(x + 70, y + 15), couleurExercices);
  EXPECT_EQ(im.Pixel(x + 71, y + 15), clBlanc);
  EXPECT_EQ(im.Pixel(x + 71, y + 7), clBlanc);           // hors de l'onglet, rien au-dessus du cadre
}

// Style 8 : un soulignement bleu de 2 pixels à y ; le lien est la bande au-dessus.
TEST(Cadres, LienSouligne) {
  TzoneDeTest z;
  const int i = Cadre(z.zone, 8, 100, 200, 60, 18);
  TcanevasEnregistreur c;
  DessinerCadre(z.zone, c, i);
  const auto traits = c.Appels("LigneVers");
  ASSERT_EQ(traits.size(), 1u);
  EXPECT_EQ(traits[0].arguments, (Args{100, 200, 160, 200}));
  EXPECT_EQ(traits[0].crayon, (Tcrayon{clBleu, 2, psPlein}));
  EXPECT_EQ(Rect(z.zone->liens.liens[1]), (Args{100, 182, 160, 200, 1002}));
  c.Terminer();
  EXPECT_EQ(c.image.Pixel(130, 200), clBleu);
  EXPECT_EQ(c.image.Pixel(130, 190), clBlanc);  // la bande du lien n'est pas peinte
  EXPECT_EQ(c.image.Pixel(130, 203), clBlanc);
}

// Style 11 : deux ombres arrondies noires décalées, la face bleu ciel un pixel
// plus haut que la boîte, sa bordure, la légende en blanc.
TEST(Cadres, BoutonOmbresFaceEtLegende) {
  constexpr int x = 50, y = 80, w = 120, h = 23;
  TzoneDeTest z;
  const int i = Cadre(z.zone, 11, x, y, w, h, 1002, "Suite");
  TcanevasEnregistreur c;
  DessinerCadre(z.zone, c, i);
  const auto formes = c.Appels("RectangleArrondi");
  ASSERT_EQ(formes.size(), 4u);
  EXPECT_EQ(formes[0].arguments, (Args{x + 2, y + 1, x + w + 2, y + h + 2, 16, 16}));
  EXPECT_EQ(formes[0].crayon, (Tcrayon{clNoir, 2, psPlein}));
  EXPECT_EQ(formes[0].pinceau.style, bsVide);
  EXPECT_EQ(formes[1].arguments, (Args{x + 1, y, x + w + 1, y + h + 1, 16, 16}));
  EXPECT_EQ(formes[2].arguments, (Args{x, y - 1, x + w, y + h, 16, 16}));
  EXPECT_EQ(formes[2].pinceau, (Tpinceau{couleurFiguranime, bsPlein}));
  EXPECT_EQ(formes[2].crayon.style, psInvisible);
  EXPECT_EQ(formes[3].arguments, (Args{x, y - 1, x + w, y + h, 16, 16}));
  EXPECT_EQ(formes[3].crayon, (Tcrayon{clNoir, 1, psPlein}));
  const auto textes = c.Appels("EcrireTexte");
  ASSERT_FALSE(textes.empty());
  EXPECT_EQ(textes[0].arguments, (Args{x + 6, y + 1}));
  EXPECT_EQ(textes[0].texte, "Suite");
  EXPECT_EQ(textes[0].police.couleur, clBlanc);

  c.Terminer();
  const Timage& im = c.image;
  EXPECT_EQ(im.Pixel(x + w - 20, y + 10), couleurFiguranime);  // la face
  EXPECT_EQ(im.Pixel(x + w - 20, y - 1), clNoir);              // sa bordure, à y - 1
  EXPECT_EQ(im.Pixel(x + w - 20, y - 2), clBlanc);
  EXPECT_EQ(im.Pixel(x + w - 20, y + h + 1), clNoir);          // l'ombre sous la face
  EXPECT_EQ(im.Pixel(x + w + 2, y + 10), clNoir);              // et à sa droite
  EXPECT_EQ(im.Pixel(x + w + 5, y + 10), clBlanc);
}

// Style 13 : rectangle argent bordé de noir sur 3 pixels, sans lien.
TEST(Cadres, GrisBordeDeNoir) {
  constexpr int x = 60, y = 70, w = 100, h = 40;
  TzoneDeTest z;
  const int i = Cadre(z.zone, 13, x, y, w, h);
  TcanevasEnregistreur c;
  DessinerCadre(z.zone, c, i);
  const auto rect = c.Appels("Rectangle");
  ASSERT_EQ(rect.size(), 2u);
  EXPECT_EQ(rect[0].arguments, (Args{x, y, x + w, y + h}));
  EXPECT_EQ(rect[0].pinceau, (Tpinceau{clArgent, bsPlein}));
  EXPECT_EQ(rect[1].arguments, (Args{x, y, x + w, y + h}));
  EXPECT_EQ(rect[1].crayon, (Tcrayon{clNoir, 3, psPlein}));
  EXPECT_EQ(z.zone->liens.nombre, 0);

  c.Terminer();
  const Timage& im = c.image;
  EXPECT_EQ(im.Pixel(x + 50, y + 20), clArgent);
  EXPECT_EQ(im.Pixel(x + 1, y + 20), clNoir);
  EXPECT_EQ(im.Pixel(x + 50, y + 1), clNoir);
  EXPECT_EQ(im.Pixel(x + 4, y + 20), clArgent);
  EXPECT_EQ(im.Pixel(x - 3, y + 20), clBlanc);
}

// Les styles à légende écrivent leurs mots à leur place, dans leur couleur.
TEST(Cadres, LegendesDesAutresStyles) {
  constexpr int x = 100, y = 100;
  const struct {
    int style;
    std::vector<std::string> textes;
    Args premier;  // position du premier mot
    TCouleur couleur;
    TCouleur fond;  // couleur du dedans de la boîte, noir : pas de boîte
  } cas[] = {
      {4, {"Voir aussi : la page."}, {x, y}, clVert, clNoir},
      {5, {"Pour", "s'exercer"}, {x + 25, y + 4}, clBlanc, couleurExercices},
      {7, {"Revoir", "le cours"}, {x + 15, y + 4}, clBlanc, couleurCours},
      {9, {"la page"}, {x, y}, clBleu, clNoir},
      {10, {"Action"}, {x + 8, y - 1}, clBlanc, clNoir},
      {12, {"?"}, {x + 5, y + 2}, clNoir, TCouleur(0xE0FFE0)},
  };
  for (const auto& k : cas) {
    TzoneDeTest z;
    const int i = Cadre(z.zone, k.style, x, y, 80, 45, 1002, "la page");
    TcanevasEnregistreur c;
    DessinerCadre(z.zone, c, i);
    std::vector<std::string> ecrits;
    for (const auto& a : c.Appels("EcrireTexte"))
      if (!a.texte.empty()) ecrits.push_back(a.texte);
    EXPECT_EQ(ecrits, k.textes) << k.style;
    const auto textes = c.Appels("EcrireTexte");
    ASSERT_FALSE(textes.empty()) << k.style;
    EXPECT_EQ(textes[0].arguments, k.premier) << k.style;
    EXPECT_EQ(textes[0].police.couleur, k.couleur) << k.style;
    if (k.fond != clNoir) {
      const auto rect = c.Appels("Rectangle");
      ASSERT_GE(rect.size(), 2u) << k.style;
      EXPECT_EQ(rect[0].arguments, (Args{x, y, x + 80, y + 45})) << k.style;
      EXPECT_EQ(rect[0].pinceau.couleur, k.fond) << k.style;
      EXPECT_EQ(rect[1].crayon.couleur, clNoir) << k.style;
    }
  }
}

}  // namespace
