// Les illustrations dans la vraie fiche : chaque page avec son titre, son
// chapitre et sa zone de figure, sans boutons d'étapes ; les diagrammes dont on
// tire les barres, les symétries dont les images suivent les points tirés, et
// les concours des droites d'un triangle, jusqu'au triangle aplati.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "captures.h"
#include "page_engine/createurs.h"
#include "page_engine/diagrammes.h"
#include "exercise_engine/donnees_communes.h"
#include "fiche_figuranime.h"
#include "main_window/figuranimes.h"
#include "page_engine/objets.h"
#include "page_engine/pages.h"
#include "page_engine/peinture.h"
#include "platform/application.h"
#include "platform/simulation.h"
#include "page_engine/zone.h"

namespace {

class Illustrations : public FicheFiguranime {
 protected:
  const Tobjet* O(const std::string& nom) { return Objet(Figure(), IndiceObjet(Figure(), nom)); }
  double X(const std::string& nom) { return AbscisseObjet(Figure(), nom); }
  double Y(const std::string& nom) { return OrdonneeObjet(Figure(), nom); }
  // Tire le point nommé jusqu'au point (x, y) de la zone.
  void TirerVers(const std::string& nom, double x, double y) {
    Tzone* z = Figure();
    const int px = ZoneVersPixelX(z, X(nom)), py = ZoneVersPixelY(z, Y(nom));
    Glisser(px, py, ZoneVersPixelX(z, x) - px, ZoneVersPixelY(z, y) - py);
  }
  // La couleur que montre la zone de la figure au point (x, y), repeinte.
  TCouleur CouleurEn(double x, double y) {
    f->ZoneFigureFiguranime->PeindreMaintenant();
    return f->ZoneFigureFiguranime->Tampon().Pixel(ZoneVersPixelX(Figure(), x), ZoneVersPixelY(Figure(), y));
  }
  // Le nombre de pixels de cette couleur dans la zone de la figure, repeinte.
  int PixelsDeCouleur(TCouleur couleur) {
    f->ZoneFigureFiguranime->PeindreMaintenant();
    const Timage& im = f->ZoneFigureFiguranime->Tampon();
    int n = 0;
    for (int y = 0; y < im.Hauteur(); ++y)
      for (int x = 0; x < im.Largeur(); ++x) n += im.Pixel(x, y) == couleur;
    return n;
  }
  // Les textes que la peinture de la zone de la figure écrit.
  std::set<std::string> TextesEcrits() {
    TcanevasEnregistreur c(Figure()->largeur, Figure()->hauteur);
    DessinerZone(Figure(), c);
    std::set<std::string> r;
    for (const auto& a : c.Appels("EcrireTexte")) r.insert(a.texte);
    return r;
  }
};

// ---------------------------------------------------------------- les pages

struct Tpage {
  int numero;
  const char* titre;
  int chapitre;
  int gauche, haut, largeur, hauteur;
};

const Tpage pages[] = {
    {1502, "Illustration du diagramme semi-circulaire", 6, 15, 60, 750, 430},
    {1503, "Illustration du diagramme circulaire", 6, 15, 60, 750, 430},
    {1504, "Illustration de la symétrie axiale", 7, 110, 163, 600, 300},
    {1505, "Illustration de la symétrie centrale", 7, 110, 163, 600, 300},
    {1506, "Illustration du concours des médiatrices d'un triangle", 10, 315, 60, 450, 430},
    {1507, "Illustration du concours des hauteurs d'un triangle", 10, 315, 60, 450, 430},
    {1508, "Illustration du concours des médianes d'un triangle", 10, 315, 60, 450, 430},
};

TEST_F(Illustrations, ChaquePageSonTitreSonChapitreEtSaFigureSansEtapes) {
  Ouvrir(1512);  // une construction d'abord : ses boutons d'étapes ne restent pas
  for (const Tpage& p : pages) {
    SCOPED_TRACE(p.numero);
    Ouvrir(p.numero);
    EXPECT_EQ(f->LabelTitreFiguranime->Texte(), p.titre);
    EXPECT_EQ(f->LabelChapitreFiguranime->Texte(), TexteParNumero(501 + p.chapitre));
    EXPECT_EQ(f->ArbreChoixFiguranime->Selection(), f->ArbreChoixFiguranime->Noeud(p.numero - 1500));
    EXPECT_EQ(donneesCommunes->nbEtapesFiguranime, 0);
    EXPECT_FALSE(f->BoutonAvancer->Visible());
    EXPECT_FALSE(f->BoutonReculer->Visible());
    const TboiteDessin& boite = *f->ZoneFigureFiguranime;
    EXPECT_TRUE(boite.Visible());
    EXPECT_EQ(boite.Gauche(), p.gauche);
    EXPECT_EQ(boite.Haut(), p.haut);
    EXPECT_EQ(boite.Largeur(), p.largeur);
    EXPECT_EQ(boite.Hauteur(), p.hauteur);
    // La zone a pris la taille de sa boîte : son échelle vient du plus petit côté.
    EXPECT_DOUBLE_EQ(Figure()->echelle, std::min(p.largeur, p.hauteur) / 10.0);
    Capturer("figuranime_" + std::to_string(p.numero));
  }
}

// ---------------------------------------------------------------- diagrammes

TEST_F(Illustrations, LesDiagrammesTirentLeursAnglesDesEffectifs) {
  struct Tcas {
    int page, genre, angleTotal;
    int angles[6];
    const char* consigne;
  };
  const Tcas cas[] = {
      {1502, diagrammeTableauSemiCirculaire, 180, {20, 28, 32, 40, 44, 16},
       "Pour obtenir les angles, on divise 180° par l'effectif"},
      {1503, diagrammeTableauCirculaire, 360, {40, 56, 64, 80, 88, 32},
       "Pour obtenir les angles, on divise 360° par l'effectif"},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.page);
    Ouvrir(k.page);
    Tzone* z = Figure();
    EXPECT_EQ(Texte()->nbObjets, 0);  // tout est dans la zone de la figure
    const Tobjet* o = ObjetDiagramme(z);
    ASSERT_NE(o, nullptr);
    ASSERT_NE(o->diagramme, nullptr);
    const TobjetDiagramme& d = *o->diagramme;
    EXPECT_EQ(d.typeDiagramme, k.genre);
    EXPECT_FALSE(o->verrouille);
    EXPECT_EQ(d.total, 45);
    for (int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(d.angles[i], k.angles[i - 1]) << i;
    EXPECT_EQ(d.nomsCategories[6].str(), "Catégorie 6");
    const std::set<std::string> ecrits = TextesEcrits();
    EXPECT_TRUE(ecrits.count(std::to_string(k.angleTotal) + "°"));
    EXPECT_TRUE(ecrits.count("44°") || ecrits.count("88°"));
    // Les deux lignes de la consigne et celles de l'« Action », dans leurs cadres.
    EXPECT_EQ(Objet(z, IndiceObjet(z, "texte3"))->texte, k.consigne);
    EXPECT_EQ(Objet(z, IndiceObjet(z, "cadreSt2"))->style, styleCadreSimple);
    EXPECT_EQ(Objet(z, IndiceObjet(z, "cadreSt5"))->style, styleCadreAction);
    EXPECT_EQ(Objet(z, IndiceObjet(z, "texte7"))->texte, "les points bleus sur le diagramme à barres.");

    // La barre de la catégorie 6 tirée de 4 à 9 : total 50, les angles suivent.
    const int x6 = int(d.xPoignees[6]), y6 = int(d.yPoignees[6]);
    Glisser(x6, y6, 0, -int(std::lround(5 * d.echelle)));
    EXPECT_EQ(d.valeurs[6], 9);
    EXPECT_EQ(d.total, 50);
    EXPECT_DOUBLE_EQ(d.angles[5], std::nearbyint(11.0 * k.angleTotal / 50));
    EXPECT_DOUBLE_EQ(d.angles[6], std::nearbyint(9.0 * k.angleTotal / 50));
    EXPECT_EQ(d.valeurs[1], 5);
  }
}

// ---------------------------------------------------------------- symétries

// Le symétrique de (x, y) par rapport à la droite passant par l'origine et (ux, uy).
std::pair<double, double> Reflet(double x, double y, double ux, double uy) {
  const double n = ux * ux + uy * uy, p = (x * ux + y * uy) / n;
  return {2 * p * ux - x, 2 * p * uy - y};
}

TEST_F(Illustrations, SymetrieAxialeLesImagesSuiventLAxeEtLesPoints) {
  Ouvrir(1504);
  Tzone* z = Figure();
  for (const char* nom : {"i", "A", "B", "C"}) {
    EXPECT_TRUE(O(nom)->deplacable) << nom;
    EXPECT_EQ(O(nom)->couleur, clBleu) << nom;
    EXPECT_EQ(O(nom)->etiquette.str(), "") << nom;
  }
  EXPECT_EQ(O("A")->epaisseur, 7);
  EXPECT_EQ(O("O")->etiquette.str(), "O");
  EXPECT_FALSE(O("A'")->visible);
  // Les rayons rouges, la droite noire redessinée au-dessus, les deux « T ».
  EXPECT_EQ(O("[A'B')")->couleur, clRouge);
  EXPECT_EQ(O("[A'B')")->epaisseur, 2);
  EXPECT_NE(IndiceObjet(z, "(Oi2)"), 0);
  EXPECT_EQ(O("T")->remplissage, 1);

  auto verifierImages = [&](double ux, double uy) {
    for (const char* nom : {"A", "B", "C", "O1"}) {
      const auto [x, y] = Reflet(X(nom), Y(nom), ux, uy);
      EXPECT_NEAR(X(std::string(nom) + "'"), x, 1e-9) << nom;
      EXPECT_NEAR(Y(std::string(nom) + "'"), y, 1e-9) << nom;
    }
    EXPECT_NEAR(RayonObjet(z, "C1'"), RayonObjet(z, "C1"), 1e-9);
    EXPECT_NEAR(DistancePoints(z, "O1", "B"), DistancePoints(z, "O1", "A"), 1e-9);
    // Sur l'écran, le disque jaune de l'image : entre la corde [A'B'] et son arc.
    const double ix = (X("A'") + X("B'")) / 2, iy = (Y("A'") + Y("B'")) / 2;
    const double vx = ix - X("O1'"), vy = iy - Y("O1'"), v = std::hypot(vx, vy);
    const double r = RayonObjet(z, "C1"), t = (v + r) / 2 / v;
    EXPECT_EQ(CouleurEn(X("O1'") + t * vx, Y("O1'") + t * vy), TCouleur(0x80FFFF));
  };
  verifierImages(0, 1);
  Capturer("figuranime_1504_depart");
  // L'axe tourné, puis A tiré : tout suit.
  TirerVers("i", 1, 3);
  EXPECT_DOUBLE_EQ(X("i"), 1);
  EXPECT_DOUBLE_EQ(Y("i"), 3);
  verifierImages(1, 3);
  TirerVers("A", -7, 1);
  EXPECT_DOUBLE_EQ(X("A"), -7);
  verifierImages(1, 3);
  Capturer("figuranime_1504_tournee");
  // i posé sur O : plus d'axe, plus d'images ; la figure elle-même reste.
  TirerVers("i", 0, 0);
  for (const char* nom : {"(Oi)", "A'", "C1'", "T'", "[A'B')"}) EXPECT_TRUE(ObjetIndefini(z, nom)) << nom;
  EXPECT_FALSE(ObjetIndefini(z, "C1"));
  f->ZoneFigureFiguranime->PeindreMaintenant();
}

TEST_F(Illustrations, SymetrieCentraleLesImagesSuiventLesPoints) {
  Ouvrir(1505);
  Tzone* z = Figure();
  EXPECT_EQ(IndiceObjet(z, "i"), 0);
  EXPECT_EQ(IndiceObjet(z, "(Oi)"), 0);
  EXPECT_DOUBLE_EQ(X("B"), -3);
  EXPECT_DOUBLE_EQ(Y("B"), -3);
  EXPECT_EQ(O("O")->etiquette.str(), "O");
  EXPECT_EQ(O("B")->etiquette.str(), "");
  EXPECT_EQ(Objet(Texte(), IndiceObjet(Texte(), "texte1"))->texte,
            "Cette figure admet le point O comme centre de symétrie.");
  TirerVers("B", 2, -4);
  TirerVers("C", -3, 3);
  for (const char* nom : {"A", "B", "C", "O1"}) {
    EXPECT_NEAR(X(std::string(nom) + "'"), -X(nom), 1e-9) << nom;
    EXPECT_NEAR(Y(std::string(nom) + "'"), -Y(nom), 1e-9) << nom;
  }
  EXPECT_NEAR(DistancePoints(z, "O1", "C"), DistancePoints(z, "O1", "A"), 1e-9);
  // Le disque de l'image est là où le point opposé du disque de départ le dit.
  EXPECT_EQ(CouleurEn(-X("O1") - 0.1, -Y("O1")), CouleurEn(X("O1") + 0.1, Y("O1")));
}

// ---------------------------------------------------------------- concours

TEST_F(Illustrations, MediatricesLeCercleCirconscritEtLeTriangleAplati) {
  Ouvrir(1506);
  Tzone* z = Figure();
  for (const char* nom : {"A", "B", "C"}) {
    EXPECT_TRUE(O(nom)->deplacable) << nom;
    EXPECT_EQ(O(nom)->etiquette.str(), "") << nom;
  }
  EXPECT_EQ(Objet(Texte(), IndiceObjet(Texte(), "cadreSt1"))->style, 1);
  EXPECT_EQ(Objet(Texte(), IndiceObjet(Texte(), "texte5"))->texte, "$gcentre du cercle circonscrit$N.");
  auto concourantes = [&] {
    EXPECT_NEAR(DistancePoints(z, "O", "B"), DistancePoints(z, "O", "A"), 1e-9);
    EXPECT_NEAR(DistancePoints(z, "O", "C"), DistancePoints(z, "O", "A"), 1e-9);
  };
  concourantes();
  EXPECT_GT(PixelsDeCouleur(TCouleur(0xE0FFE0)), 1000);
  TirerVers("C", -2, 3);
  concourantes();
  // C amené sur (AB) : les médiatrices sont parallèles, ni centre ni cercle.
  TirerVers("C", 0, -4);
  EXPECT_DOUBLE_EQ(Y("C"), -4);
  for (const char* nom : {"O", "C1", "C2", "m7"}) EXPECT_TRUE(ObjetIndefini(z, nom)) << nom;
  EXPECT_EQ(PixelsDeCouleur(TCouleur(0xE0FFE0)), 0);
  Capturer("figuranime_1506_aplati");
  // C posé sur A, puis B aussi : rien ne casse ; un vrai triangle retrouve son cercle.
  TirerVers("C", -4, -4);
  TirerVers("B", -4, -4);
  EXPECT_EQ(PixelsDeCouleur(TCouleur(0xE0FFE0)), 0);
  TirerVers("B", 3, -3);
  TirerVers("C", 0, 3);
  concourantes();
  EXPECT_GT(PixelsDeCouleur(TCouleur(0xE0FFE0)), 1000);
}

TEST_F(Illustrations, HauteursLOrthocentre) {
  Ouvrir(1507);
  Tzone* z = Figure();
  EXPECT_TRUE(O("(BC)")->visible);
  EXPECT_FALSE(O("I")->visible);
  // H est sur les trois hauteurs, même quand le triangle devient obtus.
  auto surLesHauteurs = [&] {
    for (auto [s, p, q] : {std::tuple{"A", "B", "C"}, {"B", "A", "C"}, {"C", "A", "B"}}) {
      const double hx = X("H") - X(s), hy = Y("H") - Y(s), ux = X(q) - X(p), uy = Y(q) - Y(p);
      EXPECT_NEAR(hx * ux + hy * uy, 0, 1e-9) << s;
    }
  };
  surLesHauteurs();
  TirerVers("C", -5, 1);
  surLesHauteurs();
  EXPECT_LT(Y("H"), -4);  // obtus en A : H sous (AB), hors du triangle
  Capturer("figuranime_1507_obtus");
  TirerVers("C", 5, -4);
  EXPECT_DOUBLE_EQ(X("C"), 5);
  EXPECT_TRUE(ObjetIndefini(z, "H"));
  f->ZoneFigureFiguranime->PeindreMaintenant();
}

TEST_F(Illustrations, MedianesLeCentreDeGravite) {
  Ouvrir(1508);
  Tzone* z = Figure();
  EXPECT_EQ(Objet(Texte(), IndiceObjet(Texte(), "texte5"))->texte, "Ce point est situé aux $F2;3; de");
  auto auxDeuxTiers = [&] {
    EXPECT_NEAR(X("G"), (X("A") + X("B") + X("C")) / 3, 1e-9);
    EXPECT_NEAR(Y("G"), (Y("A") + Y("B") + Y("C")) / 3, 1e-9);
    EXPECT_NEAR(DistancePoints(z, "C", "G"), 2 * DistancePoints(z, "G", "I"), 1e-9);
    EXPECT_NEAR(DistancePoints(z, "C", "F"), DistancePoints(z, "F", "G"), 1e-9);
    EXPECT_NEAR(EcartPointDroite(z, "G", "A", "K"), 0, 1e-9);
  };
  auxDeuxTiers();
  TirerVers("A", -2, 2);
  TirerVers("B", 3, -4);
  auxDeuxTiers();
  EXPECT_EQ(O("G")->couleur, clRouge);
  EXPECT_EQ(O("D")->etiquette.str(), "");
}

}  // namespace
