// Diagrammes : lecture des deux textes, disposition sur une zone de 400 x 300,
// angles du tableau, glisser des barres et des limites de secteurs par la
// souris de la zone (bornes, arrondis, curseurs), diagrammes verrouillés, et
// ce que le peintre trace.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "page_engine/diagrammes.h"
#include "page_engine/geometrie.h"
#include "page_engine/nombres.h"
#include "peinture_aides.h"
#include "page_engine/souris.h"

namespace {

static_assert(std::is_same_v<decltype(&AjouterDiagramme),
                             void (*)(Tzone*, int, const std::string&, const std::string&, int, bool)>);

struct TzoneDiagramme : peinture_aides::TzonePeinte {
  const TobjetDiagramme& Ajouter(int n, const std::string& valeurs, const std::string& etiquettes, int type,
                                 bool verrouille = false) {
    AjouterDiagramme(zone, n, valeurs, etiquettes, type, verrouille);
    return D();
  }
  Tobjet* O() const { return ObjetDiagramme(zone); }
  TobjetDiagramme& D() const { return *O()->diagramme; }
  std::vector<int> Valeurs() const {
    std::vector<int> v;
    for (int i = 1; i <= D().nbCategories; ++i) v.push_back(D().valeurs[i]);
    return v;
  }
  // Un glisser de la souris, en pixels de la boîte.
  void Glisser(double x1, double y1, double x2, double y2) {
    SourisZone(zone, ArrondiEntier(x1), ArrondiEntier(y1), sourisBas);
    SourisZone(zone, ArrondiEntier(x2), ArrondiEntier(y2), sourisDeplace);
    SourisZone(zone, ArrondiEntier(x2), ArrondiEntier(y2), sourisHaut);
  }
  // Le pixel à la distance r du centre d'un diagramme circulaire, dans la direction a (degrés).
  void GlisserLimite(int k, double a, double r = 1000) {
    const TobjetDiagramme& d = D();
    Glisser(d.xPoignees[k], d.yPoignees[k], d.xOrigine + r * CosDegres(a), d.yOrigine - r * SinDegres(a));
  }
};

TEST(Diagrammes, DispositionDesBarres) {
  TzoneDiagramme z;
  const TobjetDiagramme& d =
      z.Ajouter(4, "2\\19\\5\\1", "11 ans\\12 ans\\13 ans\\14 ans\\Nombre de réponses", diagrammeBarres);
  const Tobjet& o = *z.O();
  EXPECT_EQ(z.zone->objetDiagramme, 1);
  EXPECT_EQ(o.nom, "Diagramme");
  EXPECT_EQ(o.classe, classeDiagramme);
  EXPECT_FALSE(o.verrouille);
  EXPECT_EQ(d.poigneeChoisie, 0);
  // Légende sur deux colonnes, la seconde à mi-chemin du reste de la zone.
  const double xl[] = {5, 202.5, 5, 202.5}, yl[] = {5, 5, 30, 30};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(d.xLegende[i], xl[i - 1]);
    EXPECT_DOUBLE_EQ(d.yLegende[i], yl[i - 1]);
    EXPECT_DOUBLE_EQ(d.xFinLegende[i], xl[i - 1] + 33);
    EXPECT_DOUBLE_EQ(d.yFinLegende[i], yl[i - 1] + 20);
    EXPECT_DOUBLE_EQ(d.yTexteLegende[i], yl[i - 1] + 2);
    EXPECT_DOUBLE_EQ(d.xTexteLegende[i], xl[i - 1] + 36);
  }
  // Axe en (22, 290) (20 pixels du bord à l'origine, deux de plus pour que
  // « 20 » garde sa marge), barres tous les 378 / 5 pixels, 20 unités entre
  // l'axe et 25 pixels sous la légende.
  EXPECT_DOUBLE_EQ(d.xOrigine, 22);
  EXPECT_DOUBLE_EQ(d.yOrigine, 290);
  EXPECT_DOUBLE_EQ(d.pas, 75.6);
  EXPECT_DOUBLE_EQ(d.demiLargeur, 8);
  EXPECT_DOUBLE_EQ(d.echelle, 10.75);
  const double hauts[] = {268.5, 85.75, 236.25, 279.25};
  const TCouleur couleurs[] = {TCouleur(0x80FFFF), TCouleur(0xE0FFE0), clFuchsia, TCouleur(0xE0E0E0)};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(d.xPoignees[i], 22 + 75.6 * i);
    EXPECT_DOUBLE_EQ(d.yPoignees[i], hauts[i - 1]);
    EXPECT_EQ(d.couleurs[i], couleurs[i - 1]);
  }
  EXPECT_EQ(d.total, 27);
  EXPECT_EQ(d.nomsCategories[0], "Nombre de réponses");
  EXPECT_EQ(d.nomsCategories[2], "12 ans");

  // Trois catégories : une colonne de légende, l'échelle descend d'une rangée.
  TzoneDiagramme y;
  const TobjetDiagramme& e = y.Ajouter(3, "1\\2\\3", "a\\b\\c", diagrammeBarres);
  EXPECT_DOUBLE_EQ(e.xLegende[3], 5);
  EXPECT_DOUBLE_EQ(e.yLegende[3], 55);
  EXPECT_DOUBLE_EQ(e.pas, 94.5);
  EXPECT_DOUBLE_EQ(e.echelle, 9.5);
  EXPECT_EQ(e.nomsCategories[0], "Effectif");  // sans titre après le dernier nom
}

TEST(Diagrammes, DispositionDuCirculaire) {
  TzoneDiagramme z;
  // Le dernier secteur complète le tour, quoi que dise la fin du texte.
  const TobjetDiagramme& d = z.Ajouter(4, "120\\60\\135\\999", "Savat\\Godas\\Crocno\\Pienu", diagrammeCirculaire);
  EXPECT_EQ(z.Valeurs(), (std::vector<int>{120, 60, 135, 45}));
  EXPECT_EQ(d.total, 360);
  EXPECT_DOUBLE_EQ(d.xOrigine, 200);
  EXPECT_DOUBLE_EQ(d.yOrigine, 175);
  EXPECT_DOUBLE_EQ(d.pas, 110);
  EXPECT_DOUBLE_EQ(d.gaucheCercle, 90);
  EXPECT_DOUBLE_EQ(d.hautCercle, 65);
  EXPECT_DOUBLE_EQ(d.droiteCercle, 310);
  EXPECT_DOUBLE_EQ(d.basCercle, 285);
  const double limites[] = {0, 120, 180, 315, 360};
  for (int i = 0; i <= 4; ++i) {
    EXPECT_NEAR(d.xPoignees[i], 200 + 110 * CosDegres(limites[i]), 1e-9) << i;
    EXPECT_NEAR(d.yPoignees[i], 175 - 110 * SinDegres(limites[i]), 1e-9) << i;
  }
  EXPECT_DOUBLE_EQ(d.xPoignees[0], 310);

  // Le demi-cercle : 50 pixels plus bas, rayon 80 de plus, sur 180 degrés.
  TzoneDiagramme y;
  const TobjetDiagramme& e = y.Ajouter(4, "60\\30\\72\\18", "Valse\\Tango\\Java\\Polka", diagrammeSemiCirculaire);
  EXPECT_EQ(y.Valeurs(), (std::vector<int>{60, 30, 72, 18}));
  EXPECT_DOUBLE_EQ(e.yOrigine, 225);
  EXPECT_DOUBLE_EQ(e.pas, 140);
  EXPECT_NEAR(e.xPoignees[4], 60, 1e-9);
}

TEST(Diagrammes, DispositionDuTableauCirculaire) {
  TzoneDiagramme z;
  const TobjetDiagramme& d = z.Ajouter(3, "1\\1\\1", "a\\b\\c", diagrammeTableauCirculaire);
  // Légende et barres sur la moitié droite.
  EXPECT_DOUBLE_EQ(d.xLegende[1], 200);
  EXPECT_DOUBLE_EQ(d.xLegende[3], 200);
  EXPECT_DOUBLE_EQ(d.yLegende[3], 55);
  EXPECT_DOUBLE_EQ(d.xOrigine, 200);
  EXPECT_DOUBLE_EQ(d.yOrigine, 200);
  EXPECT_DOUBLE_EQ(d.pas, 50);
  EXPECT_DOUBLE_EQ(d.echelle, 5);
  // Le cercle à gauche.
  EXPECT_DOUBLE_EQ(d.rayonCercle, 50);
  EXPECT_DOUBLE_EQ(d.gaucheCercle, 50);
  EXPECT_DOUBLE_EQ(d.hautCercle, 77);
  EXPECT_DOUBLE_EQ(d.droiteCercle, 150);
  EXPECT_DOUBLE_EQ(d.basCercle, 177);
  EXPECT_DOUBLE_EQ(d.xCentreCercle, 99);
  EXPECT_DOUBLE_EQ(d.yCentreCercle, 127);
  EXPECT_DOUBLE_EQ(d.angleTotal, 360);
  EXPECT_DOUBLE_EQ(d.xLimites[0], 150);
  EXPECT_DOUBLE_EQ(d.yLimites[0], 127);
  EXPECT_NEAR(d.xLimites[1], 99 + 50 * CosDegres(120), 1e-9);
  EXPECT_NEAR(d.yLimites[1], 127 - 50 * SinDegres(120), 1e-9);
  // Le tableau sous les barres.
  // La colonne des titres finit 29 pixels après l'axe (25 à l'origine) :
  // « Angle à 1° près » y tient avec sa marge.
  const double ys[] = {25, 210, 235, 260, 285}, xs[] = {120, 229, 269, 309, 349, 394};
  for (int k = 0; k <= 4; ++k) EXPECT_DOUBLE_EQ(d.yTableau[k], ys[k]);
  for (int k = 0; k <= 5; ++k) EXPECT_DOUBLE_EQ(d.xTableau[k], xs[k]);
  for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(d.yTexteTableau[k], ys[k] + 5);
  EXPECT_EQ(d.total, 3);
}

// Angles du tableau, arrondis chacun à part ; le total suit les valeurs.
TEST(Diagrammes, AnglesDuTableau) {
  const struct {
    int type, n;
    const char* valeurs;
    std::vector<double> angles;
  } cas[] = {
      {diagrammeTableauCirculaire, 3, "1\\1\\1", {120, 120, 120}},
      {diagrammeTableauCirculaire, 2, "1\\2", {120, 240}},
      {diagrammeTableauSemiCirculaire, 6, "1\\1\\1\\1\\1\\1", {30, 30, 30, 30, 30, 30}},
      // 360 / 7 = 51,43 : les angles écrits font 358 en tout.
      {diagrammeTableauCirculaire, 6, "1\\1\\1\\1\\1\\2", {51, 51, 51, 51, 51, 103}},
      // 180 x 5 / 8 = 112,5 et 180 x 3 / 8 = 67,5 : moitiés au pair.
      {diagrammeTableauSemiCirculaire, 2, "5\\3", {112, 68}},
  };
  for (const auto& k : cas) {
    TzoneDiagramme z;
    const TobjetDiagramme& d = z.Ajouter(k.n, k.valeurs, "", k.type);
    std::vector<double> angles;
    for (int i = 1; i <= k.n; ++i) angles.push_back(d.angles[i]);
    EXPECT_EQ(angles, k.angles) << k.valeurs;
  }
  // Les limites suivent les sommes exactes : la dernière ferme le tour.
  TzoneDiagramme z;
  const TobjetDiagramme& d = z.Ajouter(6, "1\\1\\1\\1\\1\\2", "", diagrammeTableauCirculaire);
  EXPECT_NEAR(d.xLimites[6], d.xCentreCercle + d.rayonCercle, 1e-9);
  EXPECT_NEAR(d.yLimites[6], d.yCentreCercle, 1e-9);
  EXPECT_NEAR(d.xLimites[5], d.xCentreCercle + d.rayonCercle * CosDegres(5 * 360.0 / 7), 1e-9);
}

TEST(Diagrammes, LectureDesTextes) {
  const struct {
    int n;
    const char* valeurs;
    std::vector<int> attendues;
  } cas[] = {
      {4, "2,6\\19\\5\\1", {3, 19, 5, 1}},
      {4, "2,5\\3,5\\1\\1", {2, 4, 1, 1}},  // moitiés au pair
      {4, "1\\2\\3\\4\\5", {1, 2, 3, 0}},    // le dernier est tout le reste : « 4\5 » n'est pas un nombre
      {4, "2\\19", {2, 19, 0, 0}},
      {2, "", {0, 0}},
      {9, "1\\2\\3\\4\\5\\6\\7", {1, 2, 3, 4, 5, 0}},  // au plus 6 catégories
      {0, "7\\8", {0}},                               // au moins une
  };
  for (const auto& k : cas) {
    TzoneDiagramme z;
    z.Ajouter(k.n, k.valeurs, "", diagrammeBarres);
    EXPECT_EQ(z.Valeurs(), k.attendues) << k.valeurs;
  }
  // Histogramme : titres vertical et horizontal, puis les deux premières bornes.
  TzoneDiagramme h;
  const TobjetDiagramme& d =
      h.Ajouter(6, "0\\0\\0\\0\\0\\0", "Effectif\\Temps de transport en minutes\\0\\5", diagrammeHistogramme);
  EXPECT_EQ(d.nomsCategories[0], "Effectif");
  EXPECT_EQ(d.nomsCategories[1], "Temps de transport en minutes");
  EXPECT_DOUBLE_EQ(d.debutClasses, 0);
  EXPECT_DOUBLE_EQ(d.finPremiereClasse, 5);
  EXPECT_DOUBLE_EQ(d.demiLargeur, d.pas / 2);  // les barres se touchent
  EXPECT_DOUBLE_EQ(d.yOrigine, 260);
  EXPECT_DOUBLE_EQ(d.echelle, 11.75);
  // Les noms gardent 40 caractères.
  TzoneDiagramme l;
  l.Ajouter(1, "3", std::string(60, 'x') + "\\" + std::string(60, 'y'), diagrammeBarres);
  EXPECT_EQ(l.D().nomsCategories[1], std::string(40, 'x'));
  EXPECT_EQ(l.D().nomsCategories[0], std::string(40, 'y'));
}

// Un genre inconnu, ou un secteur qui serait négatif : aucun diagramme.
TEST(Diagrammes, DiagrammesRefuses) {
  const struct {
    int n;
    const char* valeurs;
    int type;
  } cas[] = {
      {4, "200\\200\\10", diagrammeCirculaire},  // dernier secteur : -50 degrés
      {3, "100\\90", diagrammeSemiCirculaire},   // dernier : -10
      {3, "-10\\100", diagrammeCirculaire},
      {3, "1\\2\\3", 0},
      {3, "1\\2\\3", 7},
  };
  for (const auto& k : cas) {
    TzoneDiagramme z;
    AjouterDiagramme(z.zone, k.n, k.valeurs, "a\\b\\c\\d", k.type, false);
    EXPECT_EQ(z.zone->nbObjets, 0) << k.valeurs;
    EXPECT_EQ(z.zone->objetDiagramme, 0);
    EXPECT_EQ(z.O(), nullptr);
    SourisZone(z.zone, 200, 150, sourisBas);  // la zone reste sans diagramme
  }
  // Un dernier secteur nul est un diagramme.
  TzoneDiagramme z;
  z.Ajouter(3, "300\\60", "", diagrammeCirculaire);
  EXPECT_EQ(z.Valeurs(), (std::vector<int>{300, 60, 0}));
}

TEST(Diagrammes, GlisserLesBarres) {
  TzoneDiagramme z;
  z.Ajouter(4, "2\\19\\5\\1", "a\\b\\c\\d", diagrammeBarres);
  const TobjetDiagramme& d = z.D();
  // Sur une poignée, le curseur de redimensionnement vertical ; ailleurs, le curseur par défaut.
  SourisZone(z.zone, 96, 268, sourisDeplace);
  EXPECT_EQ(z.boite->Curseur(), crTailleNS);
  SourisZone(z.zone, 96, 250, sourisDeplace);
  EXPECT_EQ(z.boite->Curseur(), crDefaut);

  SourisZone(z.zone, 100, 273, sourisBas);  // à moins de 7 pixels du haut de la barre 1
  EXPECT_EQ(d.poigneeChoisie, 1);
  EXPECT_EQ(z.boite->Curseur(), crTailleNS);
  SourisZone(z.zone, 30, 236, sourisDeplace);  // (290 - 236) / 10,75 = 5,02
  EXPECT_EQ(z.Valeurs(), (std::vector<int>{5, 19, 5, 1}));
  EXPECT_DOUBLE_EQ(d.yPoignees[1], 290 - 5 * 10.75);
  EXPECT_EQ(z.boite->Curseur(), crTailleNS);  // tenue, la poignée garde son curseur
  SourisZone(z.zone, 30, -500, sourisDeplace);
  EXPECT_EQ(d.valeurs[1], 20);  // au-dessus de l'échelle
  SourisZone(z.zone, 30, 600, sourisHaut);
  EXPECT_EQ(d.valeurs[1], 0);  // sous l'axe, au relâcher
  EXPECT_EQ(d.poigneeChoisie, 0);
  EXPECT_DOUBLE_EQ(d.yPoignees[1], 290);

  // Appuyer et relâcher sur le haut d'une barre ne change rien.
  z.Glisser(172, 86, 172, 86);
  EXPECT_EQ(z.Valeurs(), (std::vector<int>{0, 19, 5, 1}));
  // Sans poignée tenue, un glisser ne change rien.
  z.Glisser(250, 150, 250, 20);
  EXPECT_EQ(z.Valeurs(), (std::vector<int>{0, 19, 5, 1}));

  // Une échelle nulle ou renversée ne se divise pas : la barre reste.
  for (double echelle : {0.0, -3.0}) {
    z.D().echelle = echelle;
    CalculerDiagramme(z.D());
    z.Glisser(d.xPoignees[2], d.yPoignees[2], d.xPoignees[2], 100);
    EXPECT_EQ(d.valeurs[2], 19);
  }
}

TEST(Diagrammes, GlisserLesLimitesDesSecteurs) {
  TzoneDiagramme z;
  z.Ajouter(3, "120\\60", "a\\b\\c", diagrammeCirculaire);  // limites à 120 et 180
  const TobjetDiagramme& d = z.D();
  z.GlisserLimite(1, 178);  // au-delà de 175, à moins de 3 degrés : ramenée à 175
  EXPECT_EQ(z.Valeurs(), (std::vector<int>{175, 5, 180}));
  z.GlisserLimite(1, 300);  // trop loin de l'intervalle permis : rien ne bouge
  EXPECT_EQ(z.Valeurs(), (std::vector<int>{175, 5, 180}));
  z.GlisserLimite(1, 90);
  EXPECT_EQ(z.Valeurs(), (std::vector<int>{90, 90, 180}));
  EXPECT_NEAR(d.yPoignees[1], d.yOrigine - d.pas, 1e-9);
  z.GlisserLimite(2, 357);  // la dernière limite mobile s'arrête à 355
  EXPECT_EQ(z.Valeurs(), (std::vector<int>{90, 265, 5}));
  z.GlisserLimite(1, 3);  // la première ne descend pas sous 5
  EXPECT_EQ(z.Valeurs(), (std::vector<int>{5, 350, 5}));
  EXPECT_EQ(d.total, 360);

  // La dernière limite ferme le cercle : pas de poignée, ni curseur croix.
  SourisZone(z.zone, ArrondiEntier(d.xPoignees[3]), ArrondiEntier(d.yPoignees[3]), sourisBas);
  EXPECT_EQ(d.poigneeChoisie, 0);
  EXPECT_EQ(z.boite->Curseur(), crDefaut);
  SourisZone(z.zone, ArrondiEntier(d.xPoignees[2]), ArrondiEntier(d.yPoignees[2]), sourisBas);
  EXPECT_EQ(d.poigneeChoisie, 2);
  EXPECT_EQ(z.boite->Curseur(), crCroix);
  EXPECT_FALSE(DeplacerPoignee(z.D(), d.xOrigine, d.yOrigine));  // sur le centre, pas de direction
  SourisZone(z.zone, ArrondiEntier(d.xPoignees[2]), ArrondiEntier(d.yPoignees[2]), sourisHaut);
  EXPECT_EQ(z.Valeurs(), (std::vector<int>{5, 350, 5}));
  EXPECT_EQ(d.poigneeChoisie, 0);

  // Le demi-cercle se tire de même sur 180 degrés.
  TzoneDiagramme y;
  y.Ajouter(3, "60\\60", "a\\b\\c", diagrammeSemiCirculaire);
  y.GlisserLimite(2, 178);
  EXPECT_EQ(y.Valeurs(), (std::vector<int>{60, 115, 5}));
}

// Un diagramme verrouillé ne montre pas de poignée et ignore la souris ; un
// diagramme caché aussi.
TEST(Diagrammes, VerrouilleEtCache) {
  for (int type : {diagrammeBarres, diagrammeCirculaire}) {
    TzoneDiagramme z;
    z.Ajouter(4, "2\\19\\5\\1", "a\\b\\c\\d", type, true);
    const std::vector<int> avant = z.Valeurs();
    const TobjetDiagramme& d = z.D();
    for (int i = 1; i <= 3; ++i) z.Glisser(d.xPoignees[i], d.yPoignees[i], 10, 10);
    EXPECT_EQ(z.Valeurs(), avant);
    EXPECT_EQ(d.poigneeChoisie, 0);
    EXPECT_EQ(z.boite->Curseur(), crDefaut);
    for (const auto& r : z.Enregistrer().Appels("Rectangle")) EXPECT_NE(r.pinceau.couleur, clBleu);

    z.O()->verrouille = false;
    z.O()->visible = false;
    z.Glisser(d.xPoignees[1], d.yPoignees[1], 10, 10);
    EXPECT_EQ(z.Valeurs(), avant);
    TzoneDiagramme vide;
    EXPECT_EQ(z.Enregistrer().appels.size(), vide.Enregistrer().appels.size());  // rien d'autre que le fond
  }
}

// Ce que le peintre trace : échelle, barres et poignées ; légende des angles,
// secteurs et poignées d'un circulaire ; tableau et cercle.
TEST(Diagrammes, Peinture) {
  using peinture_aides::Ecrits;
  auto rectangles = [](const TcanevasEnregistreur& c, TCouleur couleur) {
    std::vector<std::vector<int>> r;
    for (const auto& a : c.Appels("Rectangle"))
      if (a.pinceau.couleur == couleur && a.pinceau.style == bsPlein) r.push_back(a.arguments);
    return r;
  };
  auto ecrit = [](const TcanevasEnregistreur& c, const std::string& texte) {
    for (const auto& e : Ecrits(c))
      if (e.texte == texte) return std::vector<int>{e.x, e.y};
    return std::vector<int>{};
  };
  {
    TzoneDiagramme z;
    z.Ajouter(4, "2\\19\\5\\1", "a\\b\\c\\d\\Nombre", diagrammeBarres);
    auto c = z.Enregistrer();
    // 20 lignes grises claires et 4 grises, puis les deux axes.
    EXPECT_EQ(peinture_aides::Traits(c, TCouleur(0xE0E0E0)).size(), 20u);
    auto gris = peinture_aides::Traits(c, clGris);
    ASSERT_EQ(gris.size(), 4u);
    EXPECT_EQ(gris[0], (std::vector<int>{22, 236, 395, 236}));  // 290 - 5 x 10,75 = 236,25
    auto noirs = peinture_aides::Traits(c, clNoir);
    ASSERT_GE(noirs.size(), 2u);
    EXPECT_EQ(noirs[0], (std::vector<int>{22, 290, 395, 290}));
    EXPECT_EQ(noirs[1], (std::vector<int>{22, 290, 22, 70}));
    // Barre 2 : de (165,2, 85,75) à (181,2, 290) ; sa poignée de 4 x 4 pixels.
    EXPECT_EQ(rectangles(c, TCouleur(0xE0FFE0)),
              (std::vector<std::vector<int>>{{202, 5, 236, 25}, {165, 86, 181, 290}}));
    auto poignees = rectangles(c, clBleu);
    ASSERT_EQ(poignees.size(), 4u);
    EXPECT_EQ(poignees[1], (std::vector<int>{171, 84, 175, 88}));
    EXPECT_EQ(ecrit(c, "Nombre"), (std::vector<int>{24, 57}));
    EXPECT_EQ(ecrit(c, "5"), (std::vector<int>{12, 229}));
    EXPECT_EQ(ecrit(c, "20"), (std::vector<int>{5, 68}));
    EXPECT_EQ(ecrit(c, "b"), (std::vector<int>{240, 7}));
  }
  {
    TzoneDiagramme z;
    z.Ajouter(3, "0\\90", "a\\b\\c", diagrammeCirculaire);
    auto c = z.Enregistrer();
    // Le secteur nul n'est pas peint (il couvrirait le disque) ; les autres, dans l'ordre.
    auto secteurs = c.Appels("Secteur");
    ASSERT_EQ(secteurs.size(), 2u);
    EXPECT_EQ(secteurs[0].pinceau.couleur, TCouleur(0xE0FFE0));
    EXPECT_EQ(secteurs[1].pinceau.couleur, clFuchsia);
    EXPECT_EQ(c.Appels("Ellipse").size(), 1u);
    EXPECT_EQ(rectangles(c, clBleu).size(), 2u);  // limites 1 et 2
    // L'angle au milieu de sa case de légende, de 40 pixels (33 à l'origine).
    for (const auto& e : Ecrits(c)) {
      if (e.texte != "90°" && e.texte != "270°") continue;
      TcanevasEnregistreur mesure;
      mesure.police.DefinirTaille(11);
      mesure.police.nom = "Times New Roman";
      const int largeur = mesure.LargeurTexte(e.texte);
      EXPECT_NEAR(e.x + largeur / 2.0, 5 + 20, 1) << e.texte;
    }
  }
  {
    TzoneDiagramme z;
    z.Ajouter(3, "1\\1\\1", "a\\b\\c", diagrammeTableauCirculaire);
    auto c = z.Enregistrer();
    EXPECT_EQ(ecrit(c, "Catégorie"), (std::vector<int>{146, 215}));
    EXPECT_EQ(ecrit(c, "Total"), (std::vector<int>{356, 215}));
    EXPECT_EQ(ecrit(c, "3"), (std::vector<int>{368, 240}));  // l'effectif total
    EXPECT_EQ(ecrit(c, "120°"), (std::vector<int>{234, 265}));
    EXPECT_EQ(ecrit(c, "360°"), (std::vector<int>{358, 265}));
    EXPECT_EQ(c.Appels("Secteur").size(), 3u);
    // Toutes nulles : ni tableau, ni cercle.
    TzoneDiagramme y;
    y.Ajouter(3, "0\\0\\0", "a\\b\\c", diagrammeTableauCirculaire);
    auto v = y.Enregistrer();
    EXPECT_TRUE(ecrit(v, "Catégorie").empty());
    EXPECT_TRUE(v.Appels("Secteur").empty());
    EXPECT_TRUE(v.Appels("Ellipse").empty());
  }
}

}  // namespace
