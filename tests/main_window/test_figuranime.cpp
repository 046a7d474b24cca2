// Les pages de Figuranimes dans la vraie fiche : ouverture d'une page,
// page sans constructeur, page de la multiplication des fractions (ses lignes,
// ses rectangles et leurs poignées tirées à la souris, dans leurs limites).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "exercise_engine/appels_fenetre.h"
#include "captures.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "exercise_engine/donnees_communes.h"
#include "fiche_figuranime.h"
#include "main_window/figuranimes.h"
#include "main_window/figuranimes_pages.h"
#include "page_engine/pages.h"
#include "page_engine/peinture.h"
#include "platform/application.h"
#include "platform/simulation.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

using Figuranime = FicheFiguranime;

// ---------------------------------------------------------------- ouverture

TEST_F(Figuranime, LeNoeudUnOuvreLaMultiplicationDesFractions) {
  const TnoeudArbre* noeud = f->ArbreChoixFiguranime->Noeud(1);
  ASSERT_NE(noeud, nullptr);
  Ouvrir(1500 + noeud->indiceAbsolu);
  TdonneesCommunes& c = *donneesCommunes;
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageFiguranime);
  EXPECT_EQ(f->LabelTitreFiguranime->Texte(), "Illustration de la multiplication des fractions");
  EXPECT_EQ(c.chapitreFiguranime, 2);
  EXPECT_EQ(f->LabelChapitreFiguranime->Texte(), TexteParNumero(503));
  EXPECT_FALSE(f->BoutonAvancer->Visible());
  EXPECT_FALSE(f->BoutonReculer->Visible());
  EXPECT_FALSE(f->ZoneFigureFiguranime->Visible());
  EXPECT_EQ(f->ArbreChoixFiguranime->Selection(), noeud);
  EXPECT_EQ(Texte()->marge, 10);
  EXPECT_EQ(Texte()->couleurFond, couleurFondEnonce);
  // Les textes de la page, l'« Action » comprise.
  EXPECT_EQ(Objet(Texte(), IndiceObjet(Texte(), "texte1"))->texte, "a, b, c et d désignent des nombres");
  EXPECT_EQ(Objet(Texte(), IndiceObjet(Texte(), "cadreSt6"))->style, styleCadreAction);
  EXPECT_EQ(Objet(Texte(), IndiceObjet(Texte(), "texte9"))->texte, "rouges à l'aide de la souris.");
}

TEST_F(Figuranime, PageSansConstructeurOuSansNoeud) {
  Ouvrir(1501);
  for (int page : {1509, 1514, 1600}) {
    SCOPED_TRACE(page);
    const TnoeudArbre* avant = f->ArbreChoixFiguranime->Selection();
    Ouvrir(page);
    EXPECT_EQ(f->LabelTitreFiguranime->Texte(), "Page à faire");
    EXPECT_EQ(f->LabelChapitreFiguranime->Texte(), "");  // rien de la page précédente
    EXPECT_EQ(Texte()->nbObjets, 0);
    EXPECT_FALSE(f->BoutonAvancer->Visible());
    EXPECT_FALSE(f->BoutonReculer->Visible());
    EXPECT_EQ(donneesCommunes->nbEtapesFiguranime, 0);
    if (page == 1600) EXPECT_EQ(f->ArbreChoixFiguranime->Selection(), avant);  // pas de nœud : rien de choisi
    else EXPECT_EQ(f->ArbreChoixFiguranime->Selection(), f->ArbreChoixFiguranime->Noeud(page - 1500));
    // Les étapes n'avancent pas sur une page qui n'en a pas.
    EtapeSuivante();
    EXPECT_EQ(donneesCommunes->etapeFiguranime, 1);
  }
}

TEST_F(Figuranime, LeMoteurOuvreLesPagesParSaTable) {
  ASSERT_NE(appelsFenetre.OuvrirFiguranime, nullptr);
  donneesCommunes->numeroPageFiguranime = 1501;
  appelsFenetre.OuvrirFiguranime();
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageFiguranime);
  EXPECT_EQ(Texte()->valeurs[1], 8);
}

// ---------------------------------------------------------------- multiplication des fractions

class Multiplication : public Figuranime {
 protected:
  void SetUp() override {
    Figuranime::SetUp();
    Ouvrir(1501);
  }
  double X0() { return ZoneVersPixelX(Texte(), 1.3); }
  double Y0() { return ZoneVersPixelY(Texte(), 2.7); }
  double C() { return (ZoneVersPixelX(Texte(), 7.3) - X0()) / 9; }
  // Le pixel d'un nœud du quadrillage.
  int Px(double m) { return int(X0() + C() * m + 0.5); }
  int Py(double n) { return int(Y0() + C() * n + 0.5); }
  bool Souris(int action, int x, int y) {
    TdonneesCommunes& c = *donneesCommunes;
    c.sourisX = x;
    c.sourisY = y;
    c.sourisAction = action;
    return SourisTexteFiguranime();
  }
  // Appui sur le coin du nœud (m, n) (décalé de d pixels sur chaque axe),
  // glisser vers les nœuds donnés, relâchement.
  void Tirer(int m, int n, std::initializer_list<std::pair<int, int>> vers, int d = 0) {
    Souris(sourisBas, Px(m) + d, Py(n) + d);
    for (auto [a, b] : vers) Souris(sourisDeplace, Px(a), Py(b));
    Souris(sourisHaut, Px(vers.end()[-1].first), Py(vers.end()[-1].second));
  }
  std::array<int, 4> Tailles() { return {Texte()->valeurs[1], Texte()->valeurs[2], Texte()->valeurs[3], Texte()->valeurs[4]}; }
};

// Les nombres écrits dans la bande d'une ligne, dans l'ordre.
std::vector<std::string> NombresDeLaLigne(const TcanevasEnregistreur& c, double ligne) {
  std::vector<std::pair<int, std::string>> ecrits;
  const int haut = int((ligne - 0.5) * 18) - 9, bas = int((ligne + 0.5) * 18);
  for (const auto& a : c.Appels("EcrireTexte")) {
    std::string t = a.texte;
    std::erase_if(t, [](char ch) { return !std::isdigit(static_cast<unsigned char>(ch)); });
    if (!t.empty() && a.arguments[1] >= haut && a.arguments[1] < bas) ecrits.push_back({a.arguments[0], t});
  }
  std::sort(ecrits.begin(), ecrits.end());
  std::vector<std::string> r;
  for (auto& e : ecrits) r.push_back(e.second);
  return r;
}

TEST_F(Multiplication, LaConclusionEtLesRectanglesDeDepart) {
  EXPECT_EQ(Tailles(), (std::array<int, 4>{8, 9, 7, 5}));
  TcanevasEnregistreur c;
  DessinerMultiplicationFractions(c);
  EXPECT_EQ(NombresDeLaLigne(c, 16.5), (std::vector<std::string>{"7", "8", "5", "9", "35", "72"}));
  EXPECT_EQ(NombresDeLaLigne(c, 12.5), (std::vector<std::string>{"35", "72"}));
  // Sur l'écran : bleu, jaune, poignées rouges aux deux coins, carreaux gris.
  f->ZoneTexteFiguranime->PeindreMaintenant();
  const Timage& im = f->ZoneTexteFiguranime->Tampon();
  EXPECT_EQ(im.Pixel(Px(7.5), Py(8.5)), clAqua);              // dans le bleu, hors du jaune
  EXPECT_EQ(im.Pixel(Px(6.5), Py(4.5)), TCouleur(0x80FFFF));  // dans le jaune
  EXPECT_EQ(im.Pixel(Px(8) + 3, Py(9) + 3), clRouge);         // poignée bleue
  EXPECT_EQ(im.Pixel(Px(7) - 3, Py(5) - 3), clRouge);         // poignée jaune, rentrée dans son rectangle
  EXPECT_EQ(im.Pixel(Px(7.5) + 3, Py(7)), clArgent);          // ligne du quadrillage
  EXPECT_EQ(im.Pixel(Px(10), Py(4)), couleurFondEnonce);      // hors du bleu
  EnregistrerCapture(CapturerControle(*f->BoiteFiguranime), "figuranime_1501");
}

TEST_F(Multiplication, LeJauneResteDansLeBleu) {
  Tirer(7, 5, {{3, 4}});
  EXPECT_EQ(Tailles(), (std::array<int, 4>{8, 9, 3, 4}));
  // Au-delà du coin bleu ou du quadrillage, le coin jaune reste à sa dernière place permise.
  Tirer(3, 4, {{8, 9}, {9, 9}, {8, 10}, {-1, 2}});
  EXPECT_EQ(Tailles(), (std::array<int, 4>{8, 9, 8, 9}));
  // Largeur nulle permise : la double flèche du haut disparaît.
  Tirer(8, 9, {{5, 9}, {0, 6}}, -3);  // coins confondus, pointeur en haut à gauche : le jaune
  EXPECT_EQ(Tailles(), (std::array<int, 4>{8, 9, 0, 6}));
  TcanevasEnregistreur c;
  DessinerMultiplicationFractions(c);
  EXPECT_EQ(NombresDeLaLigne(c, 8), (std::vector<std::string>{"0", "8", "6", "9", "0", "8", "6", "9"}));
}

TEST_F(Multiplication, LeBleuResteEntreLeJauneEtNeufCarreaux) {
  Tirer(8, 9, {{7, 4}, {6, 8}, {0, 9}, {10, 9}});  // dans le jaune (7 x 5), ou hors de 1 à 9
  EXPECT_EQ(Tailles(), (std::array<int, 4>{8, 9, 7, 5}));
  Tirer(8, 9, {{9, 6}, {9, 5}, {7, 5}});
  EXPECT_EQ(Tailles(), (std::array<int, 4>{7, 5, 7, 5}));
  Tirer(7, 5, {{9, 9}}, 3);  // coins confondus, pointeur en bas à droite : le bleu
  EXPECT_EQ(Tailles(), (std::array<int, 4>{9, 9, 7, 5}));
}

TEST_F(Multiplication, CoinsConfondus) {
  Tirer(7, 5, {{8, 9}});  // jaune sur le bleu
  ASSERT_EQ(Tailles(), (std::array<int, 4>{8, 9, 8, 9}));
  // En haut à gauche de la diagonale : le jaune, qui rétrécit.
  Souris(sourisBas, Px(8) - 3, Py(9) - 2);
  Souris(sourisDeplace, Px(4), Py(4));
  Souris(sourisHaut, Px(4), Py(4));
  EXPECT_EQ(Tailles(), (std::array<int, 4>{8, 9, 4, 4}));
  // À 9 x 9 confondus, même en bas à droite, le jaune (le bleu ne peut plus grandir).
  Tirer(8, 9, {{9, 9}});
  Tirer(4, 4, {{9, 9}});
  ASSERT_EQ(Tailles(), (std::array<int, 4>{9, 9, 9, 9}));
  Souris(sourisBas, Px(9) + 4, Py(9) + 4);
  Souris(sourisDeplace, Px(6), Py(6));
  Souris(sourisHaut, Px(6), Py(6));
  EXPECT_EQ(Tailles(), (std::array<int, 4>{9, 9, 6, 6}));
  // Trop loin des coins : rien n'est tenu.
  Souris(sourisBas, Px(9) + 12, Py(9));
  Souris(sourisDeplace, Px(5), Py(5));
  EXPECT_EQ(Tailles(), (std::array<int, 4>{9, 9, 6, 6}));
}

TEST_F(Multiplication, LeCurseurEtLesClicsLoinDuQuadrillage) {
  EXPECT_TRUE(Souris(sourisDeplace, Px(8), Py(9)));
  EXPECT_EQ(f->ZoneTexteFiguranime->Curseur(), crTailleNOSE);
  EXPECT_TRUE(Souris(sourisDeplace, Px(4), Py(4)));
  EXPECT_EQ(f->ZoneTexteFiguranime->Curseur(), crDefaut);
  // Loin à gauche ou au-dessus : non pris, les liens de la zone restent actifs.
  EXPECT_FALSE(Souris(sourisBas, int(X0()) - 21, Py(3)));
  EXPECT_FALSE(Souris(sourisBas, Px(3), int(Y0()) - 21));
  EXPECT_TRUE(Souris(sourisBas, int(X0()) - 19, Py(3)));
  // Pendant un glisser, tout est pris, même loin.
  Souris(sourisBas, Px(7), Py(5));
  EXPECT_TRUE(Souris(sourisDeplace, 2, 2));  // hors du quadrillage : le coin reste
  EXPECT_TRUE(Souris(sourisHaut, 2, 2));
  EXPECT_EQ(Tailles(), (std::array<int, 4>{8, 9, 7, 5}));
  // Les autres pages ne prennent pas la souris.
  Ouvrir(1505);
  EXPECT_FALSE(Souris(sourisBas, Px(8), Py(9)));
}

TEST_F(Multiplication, RouvrirRebatitLesRectangles) {
  Tirer(7, 5, {{2, 2}});
  Tirer(8, 9, {{3, 3}});
  ASSERT_EQ(Tailles(), (std::array<int, 4>{3, 3, 2, 2}));
  Souris(sourisBas, Px(3), Py(3));  // un glisser interrompu par la réouverture
  Ouvrir(1501);
  EXPECT_EQ(Tailles(), (std::array<int, 4>{8, 9, 7, 5}));
  Souris(sourisDeplace, Px(5), Py(5));
  EXPECT_EQ(Tailles(), (std::array<int, 4>{8, 9, 7, 5}));
}

}  // namespace
