// Les pages de cours dans la vraie fiche : ouverture d'une page, son image
// absente, « Pour s'exercer », les boutons et les liens, les fonds, les
// boutons « Avant » / « Après », l'historique de « Retour » et l'arbre.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "main_window/arbres.h"
#include "captures.h"
#include "exercise_engine/donnees_communes.h"
#include "fiche_de_test.h"
#include "page_engine/liens.h"
#include "exercise_engine/navigation.h"
#include "page_engine/pages.h"
#include "main_window/pages_cours.h"
#include "platform/application.h"
#include "platform/simulation.h"
#include "page_engine/zone.h"

namespace {

const std::string retrait(21, ' ');
constexpr TCouleur fondFormulaire{0xDFF7F2};

class PagesCours : public FicheDeTest {
 protected:
  void SetUp() override {
    FicheDeTest::SetUp();
    OuvrirClasseur(f->PageMenu);
  }
  TdonneesCommunes& c() { return *donneesCommunes; }
  Tzone* Zone() { return c().zoneTexteCours; }
  // Les objets textes de la zone, dans l'ordre.
  std::vector<const Tobjet*> Textes() {
    std::vector<const Tobjet*> t;
    for (int i = 1; i <= Zone()->nbObjets; ++i)
      if (Objet(Zone(), i)->genre == genreTexte) t.push_back(Objet(Zone(), i));
    return t;
  }
  const Tobjet* Image() {
    for (int i = 1; i <= Zone()->nbObjets; ++i)
      if (Objet(Zone(), i)->genre == genreImage) return Objet(Zone(), i);
    return nullptr;
  }
  // La zone peinte, la page du lien sous le point.
  int LienEn(int x, int y) {
    f->ZoneTexteCours->PeindreMaintenant();
    return LienSousPoint(Zone()->liens, x, y);
  }
  // Un lien suivi depuis la page montrée, comme le clic dans la zone le fera.
  void Suivre(int x, int y) {
    const int page = LienEn(x, y);
    ASSERT_GE(page, 1002) << "pas de lien de page de cours en " << x << ", " << y;
    OuvrirPageCours(page);
  }
  // « Retour », comme son gestionnaire le fera.
  void Retour() {
    ASSERT_GT(c().nbHistorique, 0);
    const int page = c().historique[c().nbHistorique];
    --c().nbHistorique;
    c().retourEnCours = true;
    OuvrirPageCours(page);
    c().retourEnCours = false;
  }
  // « Avant » / « Après », qui vident l'historique.
  void Parcourir(int page) {
    c().parcoursEnCours = true;
    OuvrirPageCours(page);
    c().parcoursEnCours = false;
  }
};

// Le premier nœud de page de l'arbre : sa page sur l'onglet « Cours », le
// chapitre dans la barre, l'image qui manque, « Pour s'exercer » à sa place.
TEST_F(PagesCours, LePremierNoeudDePageOuvreSaPage) {
  OuvrirPageCours(1000 + 2);
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageCours);
  EXPECT_EQ(c().numeroPageCours, 1002);
  EXPECT_EQ(f->LabelChapitreCours->Texte(), "1. Enchaînements d'opérations");
  const std::string titre = f->ArbreChoixCours->Noeud(2)->texte;
  EXPECT_EQ(c().titreCours, titre);

  const auto textes = Textes();
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_EQ(textes[0]->texte, retrait + titre);
  EXPECT_EQ(textes[1]->texte, "La page de cours P0601S1.jpg est manquante.");
  // Colonne 2 après la marge de 11 colonnes, lignes 3 et 5, une demi-ligne plus haut.
  EXPECT_DOUBLE_EQ(textes[0]->x, 104);
  EXPECT_DOUBLE_EQ(textes[0]->y, 45);
  EXPECT_DOUBLE_EQ(textes[1]->y, 81);
  ASSERT_NE(Image(), nullptr);
  EXPECT_FALSE(Image()->visible);
  EXPECT_EQ(f->ZoneTexteCours->Hauteur(), c().hauteurCours);

  EXPECT_TRUE(f->BoutonPourSexercer->Visible());
  EXPECT_EQ(f->BoutonPourSexercer->Gauche(), 30);
  EXPECT_EQ(f->BoutonPourSexercer->Haut(), 216);
  EXPECT_EQ(c().exerciceLie, 34);
  EXPECT_FALSE(f->BoutonCoursPrecedent->Actif());
  EXPECT_TRUE(f->BoutonCoursSuivant->Actif());
  EXPECT_EQ(f->BoutonCoursPrecedent->Texte(), "« Avant");
  EXPECT_FALSE(f->BoutonRetour->Visible());
  EXPECT_EQ(IndiceNoeud(f->ArbreChoixCours->Selection()), 2);

  // Ce que l'élève voit : les deux lignes écrites en noir sur le fond blanc.
  f->ZoneTexteCours->PeindreMaintenant();
  const Timage& tampon = f->ZoneTexteCours->Tampon();
  auto encre = [&](int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 700; ++x) n += tampon.Pixel(x, y) != clBlanc;
    return n;
  };
  EXPECT_GT(encre(45, 63), 50);
  EXPECT_GT(encre(81, 99), 50);
  EXPECT_EQ(encre(0, 40), 0);
}

// Les boutons « Avant » et « Après » restent dans le chapitre de la page.
TEST_F(PagesCours, AvantEtApresSelonLaPlaceDansLeChapitre) {
  const struct {
    int page;
    bool avant, apres;
  } cas[] = {{1002, false, true}, {1006, true, true}, {1010, true, false}, {1013, false, true},
             {1140, false, true}, {1150, true, false}, {1000, false, true}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.page);
    OuvrirPageCours(k.page);
    EXPECT_EQ(f->BoutonCoursPrecedent->Actif(), k.avant);
    EXPECT_EQ(f->BoutonCoursSuivant->Actif(), k.apres);
  }
}

// Place de l'image selon le genre de page : cours, méthode, formulaire, décalée.
TEST_F(PagesCours, PlaceDeLImageSelonLeGenreDePage) {
  const struct {
    int page;
    double x, y;
  } cas[] = {{1002, 88, 9},   {1003, 88, 7.2},   {1007, 100, 9},  {1140, 72, 9},
             {1005, 42.4, 9}, {1008, 37.6, 9}, {1150, 72, 9}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.page);
    OuvrirPageCours(k.page);
    ASSERT_NE(Image(), nullptr);
    EXPECT_NEAR(Image()->x, k.x, 1e-9);
    EXPECT_NEAR(Image()->y, k.y, 1e-9);
    EXPECT_EQ(std::string(Image()->fichier), "P06" + std::string(EntreePageCours(k.page)->code) + ".jpg");
  }
}

// « Pour s'exercer » : caché sans exercice, déplacé par les pages qui le
// posent à une autre ligne ; l'image manquante ne l'empêche pas.
TEST_F(PagesCours, PourSExercerSelonLaPage) {
  const struct {
    int page;
    bool visible;
    int haut, exercice;
  } cas[] = {{1007, false, 0, 0}, {1015, true, 288, 95}, {1101, true, 108, 425}, {1123, true, 378, 521},
             {1066, true, 126, 287}, {1062, false, 0, 0}, {1006, false, 0, 0}, {1145, true, 378, 267}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.page);
    OuvrirPageCours(1002);  // le bouton montré, à la ligne 12
    OuvrirPageCours(k.page);
    EXPECT_EQ(f->BoutonPourSexercer->Visible(), k.visible);
    EXPECT_EQ(c().exerciceLie, k.exercice);
    if (k.visible) {
      EXPECT_EQ(f->BoutonPourSexercer->Haut(), k.haut);
    }
  }
}

// Les boutons et les liens d'une page deviennent des liens de la zone peinte.
TEST_F(PagesCours, BoutonsEtLiensDesPages) {
  const struct {
    int page;
    int x, y;
    int cible;
  } cas[] = {
      {1101, 71, 191, 1506},  // « Figuranime » 75 x 23 en (70, 190)
      {1101, 144, 212, 1506},
      {1101, 51, 251, 1513},  // « Construction » 105 x 23 en (50, 250)
      {1101, 154, 272, 1513},
      {1101, 230, 91, 1143},  // lien de 69 pixels souligné en y = 100
      {1101, 69, 200, 0},
      {1101, 240, 105, 0},
      {1016, 60, 130, 1501},
      {1004, 400, 110, 2859},
      {1014, 500, 95, 2859},
      {1014, 320, 110, 2859},
      {1099, 300, 425, 1510},
      {1124, 190, 245, 2857},
      {1145, 400, 360, 1516},
      {1002, 100, 100, 0},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(testing::Message() << k.page << " en " << k.x << ", " << k.y);
    OuvrirPageCours(k.page);
    EXPECT_EQ(LienEn(k.x, k.y), k.cible);
  }
  // Les légendes de la page 1101, et le bouton peint sur la page.
  OuvrirPageCours(1101);
  std::vector<std::string> legendes;
  for (int i = 1; i <= Zone()->nbObjets; ++i)
    if (Objet(Zone(), i)->genre == genreCadre && !Objet(Zone(), i)->legende.empty())
      legendes.push_back(Objet(Zone(), i)->legende);
  EXPECT_EQ(legendes, (std::vector<std::string>{"Figuranime", "Construction"}));
  f->ZoneTexteCours->PeindreMaintenant();
  EXPECT_NE(f->ZoneTexteCours->Tampon().Pixel(72, 208), clBlanc);
  Tapplication::TraiterMessages();
  EnregistrerCapture(CapturerControle(*f->fiche), "page_cours_1101");
}

// Le formulaire a son fond ; une méthode, un cours et une page sans image le
// fond blanc, même juste après une page du formulaire.
TEST_F(PagesCours, FondsDesPages) {
  const struct {
    int page;
    TCouleur fond;
  } cas[] = {{1140, fondFormulaire}, {1002, clBlanc}, {1146, fondFormulaire}, {1139, clBlanc},
             {1150, fondFormulaire}, {1007, clBlanc}, {1141, fondFormulaire}, {1006, clBlanc}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.page);
    OuvrirPageCours(k.page);
    EXPECT_EQ(Zone()->couleurFond, k.fond);
    EXPECT_EQ(f->ZoneTexteCours->Couleur(), k.fond);
    EXPECT_EQ(f->ScrollBoiteCours->Couleur(), k.fond);
    f->ZoneTexteCours->PeindreMaintenant();
    EXPECT_EQ(f->ZoneTexteCours->Tampon().Pixel(700, 300), k.fond);
  }
}

// Un numéro de l'arbre sans page : le titre et « Image non disponible », rien d'autre.
TEST_F(PagesCours, NumeroSansPage) {
  OuvrirPageCours(1002);
  OuvrirPageCours(1006);
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageCours);
  const auto textes = Textes();
  ASSERT_EQ(Zone()->nbObjets, 2);
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_EQ(textes[0]->texte, retrait + f->ArbreChoixCours->Noeud(6)->texte);
  EXPECT_EQ(textes[1]->texte, "                     Image non disponible");
  EXPECT_DOUBLE_EQ(textes[1]->y, 81);
  EXPECT_FALSE(f->BoutonPourSexercer->Visible());
  LienEn(0, 0);
  EXPECT_EQ(Zone()->liens.nombre, 0);
  // Les 40 titres de l'arbre n'ont pas de page.
  for (int page : {1000, 1001, 1011, 1012, 1017, 1021, 1022, 1028, 1035, 1036, 1040, 1043, 1044, 1050,
                   1055, 1056, 1060, 1064, 1065, 1070, 1075, 1076, 1081, 1086, 1087, 1092, 1097, 1098,
                   1104, 1109, 1110, 1115, 1120, 1121, 1126, 1131, 1132, 1136, 1139})
    EXPECT_EQ(EntreePageCours(page), nullptr) << page;
}

// Un lien vers une autre page de cours garde la page quittée pour « Retour ».
TEST_F(PagesCours, LienVersUnePageDeCoursEtRetour) {
  OuvrirPageCours(1047);
  Suivre(500, 180);  // « Compléter un tableau de proportionnalité »
  EXPECT_EQ(c().numeroPageCours, 1046);
  EXPECT_TRUE(f->BoutonRetour->Visible());
  ASSERT_EQ(c().nbHistorique, 1);
  EXPECT_EQ(c().historique[1], 1047);
  Retour();
  EXPECT_EQ(c().numeroPageCours, 1047);
  EXPECT_EQ(c().nbHistorique, 0);
  EXPECT_FALSE(f->BoutonRetour->Visible());

  // Depuis l'arbre du sommaire, deux liens de suite, puis deux retours.
  f->PageControle->DefinirFeuilleActive(f->PageMenu);
  OuvrirPageCours(1122);
  Suivre(200, 110);  // vers 1077
  Suivre(380, 178);  // vers 1069
  EXPECT_EQ(c().numeroPageCours, 1069);
  ASSERT_EQ(c().nbHistorique, 2);
  Retour();
  EXPECT_EQ(c().numeroPageCours, 1077);
  EXPECT_TRUE(f->BoutonRetour->Visible());
  Retour();
  EXPECT_EQ(c().numeroPageCours, 1122);
  EXPECT_FALSE(f->BoutonRetour->Visible());
}

// « Avant » / « Après » et l'arrivée depuis un autre onglet vident l'historique.
TEST_F(PagesCours, HistoriqueVideParLeParcoursEtHorsDuCours) {
  OuvrirPageCours(1047);
  OuvrirPageCours(1046);
  ASSERT_TRUE(f->BoutonRetour->Visible());
  Parcourir(1047);
  EXPECT_EQ(c().nbHistorique, 0);
  EXPECT_FALSE(f->BoutonRetour->Visible());

  OuvrirPageCours(1046);
  ASSERT_EQ(c().nbHistorique, 1);
  f->PageControle->DefinirFeuilleActive(f->PageMenu);
  OuvrirPageCours(1002);  // l'arbre du sommaire
  EXPECT_EQ(c().nbHistorique, 0);
  EXPECT_FALSE(f->BoutonRetour->Visible());
}

// L'historique garde les 100 dernières pages quittées : la 101e oublie la plus ancienne.
TEST_F(PagesCours, HistoriqueDeCentPages) {
  OuvrirPageCours(1002);
  std::vector<int> quittees;
  for (int i = 0; i < 101; ++i) {
    quittees.push_back(c().numeroPageCours);
    OuvrirPageCours(1003 + i % 7);
    ASSERT_EQ(c().nbHistorique, std::min(i + 1, nbMaxHistorique));
  }
  for (int k = 1; k <= nbMaxHistorique; ++k) EXPECT_EQ(c().historique[k], quittees[size_t(k)]) << k;
  // Les retours remontent jusqu'à la plus ancienne gardée.
  for (int k = 0; k < nbMaxHistorique; ++k) Retour();
  EXPECT_EQ(c().numeroPageCours, quittees[1]);
  EXPECT_FALSE(f->BoutonRetour->Visible());
}

// Un numéro hors de l'arbre des cours ne change rien.
TEST_F(PagesCours, NumerosHorsDesPagesRefuses) {
  OuvrirPageCours(1101);
  const int objets = Zone()->nbObjets;
  OuvrirPageCours(1046);
  OuvrirPageCours(1101);
  ASSERT_EQ(c().nbHistorique, 2);
  for (int page : {1151, 1499, 999, 0, -1, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(page);
    OuvrirPageCours(page);
    EXPECT_EQ(c().numeroPageCours, 1101);
    EXPECT_EQ(Zone()->nbObjets, objets);
    EXPECT_EQ(c().nbHistorique, 2);
    EXPECT_EQ(IndiceNoeud(f->ArbreChoixCours->Selection()), 101);
  }
  OuvrirPageCours(1150);
  EXPECT_EQ(c().numeroPageCours, 1150);
  OuvrirPageCours(1000);
  EXPECT_EQ(c().numeroPageCours, 1000);
  EXPECT_EQ(c().titreCours, f->ArbreChoixCours->Noeud(0)->texte);
}

// Le nœud de la page est choisi ; les autres chapitres se replient, pas le formulaire.
TEST_F(PagesCours, ArbreSurLaPage) {
  Tarbre& a = *f->ArbreChoixCours;
  for (int n : {0, 11, 139}) a.Deployer(a.Noeud(n));
  OuvrirPageCours(1013);
  EXPECT_EQ(IndiceNoeud(a.Selection()), 13);
  EXPECT_TRUE(a.EstDeploye(a.Noeud(11)));
  EXPECT_FALSE(a.EstDeploye(a.Noeud(0)));
  EXPECT_TRUE(a.EstDeploye(a.Noeud(139)));
  OuvrirPageCours(1145);
  EXPECT_EQ(IndiceNoeud(a.Selection()), 145);
  EXPECT_FALSE(a.EstDeploye(a.Noeud(11)));
  EXPECT_TRUE(a.EstDeploye(a.Noeud(139)));
  EXPECT_EQ(f->LabelChapitreCours->Texte(), "Formulaire");
}

// La table suit l'arbre des cours : une entrée par feuille, le code de chaque
// page dit son chapitre et son rang sous « Le cours », « Méthodes » ou le formulaire.
TEST(TablePagesCours, UneEntreeParFeuilleDeLArbre) {
  const auto& noeuds = NoeudsCatalogue(arbreCours);
  ASSERT_EQ(noeuds.size(), 151u);
  int feuilles = 0;
  std::vector<int> rang(8, 0);  // rang sous le dernier nœud de chaque niveau
  std::vector<std::string> parents(8);
  for (size_t i = 0; i < noeuds.size(); ++i) {
    const TnoeudCatalogue& n = noeuds[i];
    const bool feuille = i + 1 == noeuds.size() || noeuds[i + 1].niveau <= n.niveau;
    const TpageCours* e = EntreePageCours(1000 + n.indice);
    rang[size_t(n.niveau) + 1] = 0;
    ++rang[size_t(n.niveau)];
    parents[size_t(n.niveau)] = n.texte;
    SCOPED_TRACE(n.texte);
    ASSERT_EQ(e != nullptr, feuille) << n.indice;
    if (!feuille) continue;
    ++feuilles;
    const int chapitre = ChapitreDePage(e->page);
    const std::string deux = (chapitre < 10 ? "0" : "") + std::to_string(chapitre);
    const bool methode = n.niveau == 2 && parents[1] == "Méthodes";
    const std::string attendu = deux + (methode ? "SF" : "S") + std::to_string(rang[size_t(n.niveau)]);
    EXPECT_EQ(std::string(e->code), attendu);
    EXPECT_EQ(e->exercice == 0, e->ligneBouton == 0);
  }
  EXPECT_EQ(feuilles, 111);
  EXPECT_EQ(TablePagesCours().size(), 111u);
  // Chaque bouton ou lien est sur une page et mène à une page qui existe.
  std::set<int> figuranimes;
  for (const auto& n : NoeudsCatalogue(arbreFiguranimes)) figuranimes.insert(basePagesFiguranime + n.indice);
  for (const TelementPageCours& e : TableElementsPagesCours()) {
    SCOPED_TRACE(e.page);
    EXPECT_NE(EntreePageCours(e.page), nullptr);
    EXPECT_TRUE(EntreePageCours(e.cible) || figuranimes.count(e.cible) || e.cible == 2857 || e.cible == 2859);
    if (e.legende) {
      EXPECT_TRUE(std::string(e.legende) == "Figuranime" || std::string(e.legende) == "Construction");
    }
  }
}

}  // namespace
