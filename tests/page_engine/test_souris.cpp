// La souris dans une zone : ce que saisit un appui, le glisser des points avec
// leurs accrochages, les poignées des instruments et leurs aimants, le
// curseur ; par de vrais événements sur la boîte de dessin quand il le faut.
#include <gtest/gtest.h>

#include <cmath>

#include "page_engine/geometrie.h"
#include "page_engine/peinture.h"
#include "page_engine/souris.h"
#include "platform/simulation.h"
#include "zone_de_test.h"

namespace {

// Zone de 400 x 300 : origine au pixel (200, 150), 30 pixels par unité, vue
// de -6,6 à 6,6 sur -4,93 à 4,93. La boîte envoie sa souris à la zone et
// compte ses peintures.
struct TzoneSouris : TzoneDeTest {
  int peintures = 0;
  TzoneSouris() {
    fenetre.Afficher();  // une boîte cachée ne se repeint pas
    boite->SurPeinture = [this] { ++peintures; };
    boite->SurSourisBas = [this](TboutonSouris, TetatTouches, int x, int y) { SourisZone(zone, x, y, sourisBas); };
    boite->SurSourisHaut = [this](TboutonSouris, TetatTouches, int x, int y) { SourisZone(zone, x, y, sourisHaut); };
    boite->SurSourisDeplace = [this](TetatTouches, int x, int y) { SourisZone(zone, x, y, sourisDeplace); };
  }
  static int Px(double x) { return int(std::lround(200 + 30 * x)); }
  static int Py(double y) { return int(std::lround(150 - 30 * y)); }
  Tobjet& Libre(const std::string& nom, double x, double y) {
    Tobjet& p = Point(nom, x, y);
    p.deplacable = true;
    return p;
  }
  // Un segment [AB] calculé.
  Tobjet& Segment(const std::string& a, const std::string& b) {
    Tobjet& s = Ajouter("[" + a + b + "]", genreSegment);
    s.indiceA = I(a);
    s.indiceB = I(b);
    return Calculer();
  }
  // Un pas de glisser de l'objet i vers (x, y) en unités de la zone.
  void Tirer(int i, double x, double y) {
    zone->selection = i;
    zone->sourisX = x;
    zone->sourisY = y;
    DeplacerSelection(zone);
  }
  // Appui, déplacements, relâchement, en unités de la zone.
  void Glisser(double x1, double y1, double x2, double y2) {
    SimulerSourisBas(*boite, Px(x1), Py(y1));
    SimulerSourisDeplace(*boite, Px((x1 + x2) / 2), Py((y1 + y2) / 2), ssGauche);
    SimulerSourisDeplace(*boite, Px(x2), Py(y2), ssGauche);
    SimulerSourisHaut(*boite, Px(x2), Py(y2));
  }
  Toutil& Outil(int s, int genre, double x = 0, double y = 0) {
    Toutil& o = zone->outils[s];
    o.genre = uint8_t(genre);
    o.x = x;
    o.y = y;
    zone->nbOutils = std::max(zone->nbOutils, s);
    return o;
  }
};

// ---------------------------------------------------------------- saisie des points

TEST(SourisSaisie, LePremierPointCreeLEmporteEtDixPixelsNeSuffisentPas) {
  TzoneSouris t;
  t.Libre("A", 1, 1);                 // pixel (230, 120)
  t.Libre("B", 1 + 4 / 30.0, 1);      // 4 pixels à droite
  Tobjet& c = t.Libre("C", -3, -3);   // pixel (110, 240)
  const struct {
    int px, py, attendu, curseur;
  } cas[] = {
      {234, 120, 1, crCroix},  // sur B, mais A (à 4 pixels) a été créé avant
      {232, 121, 1, crCroix},
      {116, 248, 0, crDefaut},  // C exactement à 10 pixels (6, 8)
      {116, 247, 3, crCroix},   // juste en deçà
      {110, 230, 0, crDefaut},  // 10 pixels au-dessus
      {0, 0, 0, crDefaut},
  };
  for (auto k : cas) {
    int curseur = 99;
    EXPECT_EQ(ObjetSousSouris(t.zone, k.px, k.py, curseur), k.attendu) << k.px << "," << k.py;
    EXPECT_EQ(curseur, k.curseur) << k.px << "," << k.py;
  }
  // Un point indéfini se laisse prendre ; un point caché ou fixe, non.
  c.indefini = true;
  int curseur = 0;
  EXPECT_EQ(ObjetSousSouris(t.zone, 110, 240, curseur), 3);
  c.visible = false;
  EXPECT_EQ(ObjetSousSouris(t.zone, 110, 240, curseur), 0);
  c.visible = true;
  c.deplacable = false;
  EXPECT_EQ(ObjetSousSouris(t.zone, 110, 240, curseur), 0);
  // Un objet déplaçable qui n'est pas de la classe des points n'est pas pris.
  Tobjet& s = t.Segment("A", "B");
  s.deplacable = true;
  s.x = -3;
  s.y = -3;
  EXPECT_EQ(ObjetSousSouris(t.zone, 110, 240, curseur), 0);
}

TEST(SourisSaisie, UnPointPasseAvantLesInstruments) {
  TzoneSouris t;
  t.Outil(1, typeOutilRegle);
  t.Libre("A", 0.3, 0);  // sur le disque
  int curseur = 0;
  EXPECT_EQ(ObjetSousSouris(t.zone, t.Px(0.3), t.Py(0), curseur), 1);
  EXPECT_EQ(t.zone->outils[1].poignee, poigneeAucune);
}

// ---------------------------------------------------------------- glisser des points

TEST(SourisGlisser, PointLibreParLaBoiteAvecRecalculEtPeinture) {
  TzoneSouris t;
  t.Libre("A", 1, 1);
  t.Point("B", -2, 0);
  const Tobjet& s = t.Segment("A", "B");
  t.Glisser(1, 1, 3, -2);
  EXPECT_DOUBLE_EQ(AbscisseObjet(t.zone, "A"), 3);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(t.zone, "A"), -2);
  EXPECT_DOUBLE_EQ(s.xA, 3);  // le segment suit à chaque pas
  EXPECT_DOUBLE_EQ(s.yA, -2);
  EXPECT_EQ(t.peintures, 2);  // une peinture par déplacement
  EXPECT_EQ(t.zone->selection, 0);
  // Après le relâchement, un déplacement ne tire plus rien.
  SimulerSourisDeplace(*t.boite, 10, 10);
  EXPECT_DOUBLE_EQ(AbscisseObjet(t.zone, "A"), 3);
  EXPECT_EQ(t.peintures, 2);
  // La prise implicite : un pointeur sorti de la boîte laisse le point au bord de la vue.
  SimulerSourisBas(*t.boite, t.Px(3), t.Py(-2), boutonDroit);  // n'importe quel bouton
  SimulerSourisDeplace(*t.boite, -500, 900, ssDroit);
  EXPECT_DOUBLE_EQ(AbscisseObjet(t.zone, "A"), t.zone->xMin);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(t.zone, "A"), t.zone->yMin);
}

TEST(SourisGlisser, LaBoiteMontreLePointASaNouvellePlace) {
  TzoneSouris t;
  t.boite->SurPeinture = [&] { DessinerZone(t.zone); };
  Tobjet& a = t.Libre("A", 1, 1);
  a.etiquette = "";
  a.couleur = clRouge;
  t.Point("B", -4, -3).etiquette = "";
  t.Segment("A", "B").couleur = clBleu;
  t.boite->Repeindre();
  ASSERT_EQ(t.boite->Tampon().Pixel(230, 120), clRouge);
  t.Glisser(1, 1, 4, -2);
  const Timage& tampon = t.boite->Tampon();
  EXPECT_EQ(tampon.Pixel(320, 210), clRouge);        // le point à sa nouvelle place
  EXPECT_EQ(tampon.Pixel(230, 120), t.boite->Couleur());  // plus rien à l'ancienne
  EXPECT_EQ(tampon.Pixel(200, 225), clBleu);             // le segment suit : de (-4, -3) à (4, -2)
  EXPECT_NE(tampon.Pixel(215, 135), clBleu);         // son ancien tracé est effacé
}

TEST(SourisGlisser, GrillePolaire) {
  TzoneSouris t;
  t.zone->grillePolaire = true;
  t.zone->grilleTriangulaire = true;  // la grille polaire l'emporte
  t.zone->pasAngulaire = 10;
  t.zone->rayonMin = 3;
  t.zone->rayonMax = 10;
  const Tobjet& a = t.Libre("A", 5, 5);
  const struct {
    double sx, sy, x, y;
  } cas[] = {
      {0.5, 0.4, 3 * std::cos(40 * pi / 180), 3 * std::sin(40 * pi / 180)},
      {12, 0, 10, 0},
      {-4.4, -0.1, -4, 0},  // 4,4 arrondi à 4 ; -178,7 degrés pris à -180
      {0, 6.6, 0, 7},
  };
  for (auto k : cas) {
    t.Tirer(1, k.sx, k.sy);
    EXPECT_NEAR(a.x, k.x, 1e-12) << k.sx << "," << k.sy;
    EXPECT_NEAR(a.y, k.y, 1e-12) << k.sx << "," << k.sy;
  }
  EXPECT_NEAR(cas[0].x, 2.298, 5e-4);
  EXPECT_NEAR(cas[0].y, 1.928, 5e-4);
  // Exactement sur l'origine : ni déplacement, ni recalcul, ni peinture.
  t.Point("B", 1, 0);
  Tobjet& s = t.Segment("A", "B");
  s.xA = 99;
  const int peintures = t.peintures;
  t.Tirer(1, 0, 0);
  EXPECT_NEAR(a.x, 0, 1e-12);
  EXPECT_DOUBLE_EQ(a.y, 7);
  EXPECT_DOUBLE_EQ(s.xA, 99);
  EXPECT_EQ(t.peintures, peintures);
}

TEST(SourisGlisser, GrilleTriangulaireEtBornesDeLaVue) {
  TzoneSouris t;
  t.zone->grilleTriangulaire = true;
  const Tobjet& a = t.Libre("A", 0, 0);
  const double r3 = std::sqrt(3.0);
  const struct {
    double sx, sy, x, y;
  } cas[] = {
      {2.3, 1.0, 2, 2 / r3},
      {3.2, 1.0, 3, 1 / r3},
      {-3.2, -1.0, -3, 1 / r3 - 2 / r3},      // colonne impaire négative
      {9, 9, 6, 4 / r3 * 2},                  // ramené à l'intérieur de la vue (x ≤ 6,5, y ≤ 4,83)
      {-20, -20, -6, -8 / r3},
      {6.6, 4.9, 6, 8 / r3},
  };
  for (auto k : cas) {
    t.Tirer(1, k.sx, k.sy);
    EXPECT_NEAR(a.x, k.x, 1e-12) << k.sx << "," << k.sy;
    EXPECT_NEAR(a.y, k.y, 1e-12) << k.sx << "," << k.sy;
  }
  // Une vue plus étroite qu'une colonne ne fait pas tourner de boucle sans fin.
  t.zone->xMin = 0.3;
  t.zone->xMax = 0.35;
  t.zone->yMin = 1e12;
  t.zone->yMax = -1e12;
  t.Tirer(1, 0, 0);
  EXPECT_TRUE(std::isfinite(a.y));
  // Sans grille : la position de la souris, gardée dans la vue.
  t.zone->grilleTriangulaire = false;
  CalculerBornes(t.zone);
  t.Tirer(1, 1.234, -10);
  EXPECT_DOUBLE_EQ(a.x, 1.234);
  EXPECT_DOUBLE_EQ(a.y, t.zone->yMin);
}

TEST(SourisGlisser, CurseurEtPointDeGrilleParPas) {
  TzoneSouris t;
  Tobjet& c = t.Ajouter("c", genreCurseur);
  c.deplacable = true;
  c.min = 0;
  c.max = 10;
  c.pas = 2;
  c.y = 1.5;
  const struct {
    double sx, x;
  } cas[] = {{5, 4}, {7, 8}, {11, 10}, {-3, 0}, {0.9, 0}, {9.5, 10}};
  for (auto k : cas) {
    t.Tirer(1, k.sx, -4);
    EXPECT_DOUBLE_EQ(c.x, k.x) << k.sx;
    EXPECT_DOUBLE_EQ(c.y, 1.5) << k.sx;  // y ne bouge pas
  }
  Tobjet& g = t.Ajouter("g", genrePointGrille);
  g.xMin = -1;
  g.xMax = 3;
  g.pasX = 0.5;
  g.yMin = 0;
  g.yMax = 4;
  g.pasY = 1;
  t.Tirer(2, 1.3, 2.5);
  EXPECT_DOUBLE_EQ(g.x, 1.5);
  EXPECT_DOUBLE_EQ(g.y, 2);  // 2,5 arrondi au pair
  t.Tirer(2, 8, -2);
  EXPECT_DOUBLE_EQ(g.x, 3);
  EXPECT_DOUBLE_EQ(g.y, 0);
  // Un pas nul ne découpe pas (et ne fait pas de NaN).
  c.pas = 0;
  t.Tirer(1, 3.7, 0);
  EXPECT_DOUBLE_EQ(c.x, 3.7);
}

TEST(SourisGlisser, PointTournantParPasDAngle) {
  TzoneSouris t;
  t.Point("O", 0, 0);
  t.Point("D", 1, 0);
  Tobjet& p = t.Ajouter("P", genrePointTournant);
  p.indiceCentre = 1;
  p.indiceDepart = 2;
  p.angleMin = 0;
  p.angleMax = 90;
  p.pas = 15;
  p.deplacable = true;
  t.Calculer();
  const struct {
    double sx, sy, angle;
  } cas[] = {{1, 1, 45}, {0, -1, 0}, {-1, 0.01, 90}, {1, 0.5, 30}};
  for (auto k : cas) {
    t.Tirer(3, k.sx, k.sy);
    EXPECT_DOUBLE_EQ(p.angle, k.angle) << k.sx << "," << k.sy;
    EXPECT_NEAR(p.x, std::cos(k.angle * pi / 180), 1e-12);
    EXPECT_NEAR(p.y, std::sin(k.angle * pi / 180), 1e-12);
  }
  // Même angle, souris sur le centre, départ sur le centre : rien du tout.
  const int peintures = t.peintures;
  t.Tirer(3, 2, 1.1);  // 28,8 degrés : encore 30
  t.Tirer(3, 0, 0);
  Objet(t.zone, 2)->x = 0;
  t.Tirer(3, 0, 1);
  EXPECT_DOUBLE_EQ(p.angle, 30);
  EXPECT_EQ(t.peintures, peintures);
}

// ---------------------------------------------------------------- instruments

TEST(SourisOutils, PoigneesSelonLaPartieSousLePointeur) {
  // Instrument en (0, 0), bras à 0 degré, cercle de rayon 3, disque de 0,8.
  const double vx = std::cos(67.4 * pi / 180), vy = std::sin(67.4 * pi / 180);
  const struct {
    int genre;
    double x, y;
    int attendu;
  } cas[] = {
      {typeOutilRegle, 0.3, 0, poigneeDisque},
      {typeOutilRegle, 0.95, 0, poigneeDisque},     // le bord du disque déborde de 0,2
      {typeOutilRegle, 2, 0.1, poigneeBrasAvant},
      {typeOutilRegle, -5, -0.1, poigneeBrasArriere},
      {typeOutilRegle, 2, 0.5, poigneeAucune},
      {typeOutilRegle, 3, 0, poigneeBrasAvant},     // pas de cercle
      {typeOutilCompas, 3, 0, poigneeRayon},        // le cercle passe avant le bras
      {typeOutilCompas, 0, -3.1, poigneeRayon},
      {typeOutilCompas, 2, 0, poigneeAucune},       // pas de bras
      {typeOutilEquerre, 2, 1.5, poigneeGlisserPerpendiculaire},
      {typeOutilEquerre, 2, -6, poigneeGlisserPerpendiculaire},
      {typeOutilRegleGraduee, 2, 1.5, poigneeAucune},
      {typeOutilGabarit, 2 * vx, 2 * vy, poigneeViseeAvant},
      {typeOutilGabarit, -3 * vx, -3 * vy, poigneeViseeArriere},
      {typeOutilRapporteur, -3 * vx, -3 * vy, poigneeRayon},
      {typeOutilRapporteur, -2 * vx, -2 * vy, poigneeViseeArriere},
      {typeOutilRapporteur, -1, 0, poigneeBrasArriere},
  };
  for (auto k : cas) {
    TzoneSouris t;
    t.Outil(1, k.genre);
    int curseur = 0;
    const int r = ObjetSousSouris(t.zone, t.Px(k.x), t.Py(k.y), curseur);
    EXPECT_EQ(r, k.attendu ? -1 : 0) << k.genre << " " << k.x << "," << k.y;
    EXPECT_EQ(curseur, k.attendu ? crMain : crDefaut) << k.genre << " " << k.x << "," << k.y;
    EXPECT_EQ(t.zone->outils[1].poignee, k.attendu) << k.genre << " " << k.x << "," << k.y;
  }
}

TEST(SourisOutils, DisqueDecalageEtInstrumentsFixesRangesOuCaches) {
  TzoneSouris t;
  Toutil& o = t.Outil(1, typeOutilCompas, 1, 1);
  int curseur = 0;
  ASSERT_EQ(ObjetSousSouris(t.zone, t.Px(1.3), t.Py(1.1), curseur), -1);
  EXPECT_NEAR(o.decalageX, 0.3, 1e-12);
  EXPECT_NEAR(o.decalageY, 0.1, 1e-12);
  // Le disque d'un instrument à position fixe ne se prend pas ; son cercle, si.
  o.positionFixe = true;
  EXPECT_EQ(ObjetSousSouris(t.zone, t.Px(1.3), t.Py(1.1), curseur), 0);
  EXPECT_EQ(ObjetSousSouris(t.zone, t.Px(4), t.Py(1), curseur), -1);
  EXPECT_EQ(o.poignee, poigneeRayon);
  // Orientation fixe : plus de bras ; visée cachée : plus de visée.
  Toutil& r = t.Outil(2, typeOutilRapporteur, -3, -3);
  r.orientationFixe = true;
  r.viseeVisible = false;
  EXPECT_EQ(ObjetSousSouris(t.zone, t.Px(-1), t.Py(-3), curseur), 0);
  EXPECT_EQ(ObjetSousSouris(t.zone, t.Px(-3 + 2 * std::cos(67.4 * pi / 180)),
                            t.Py(-3 + 2 * std::sin(67.4 * pi / 180)), curseur),
            0);
  // Deux instruments l'un sur l'autre : le dernier emplacement l'emporte ;
  // rangé ou au-delà de nbOutils, il n'est plus touché.
  t.Outil(3, typeOutilRegle, 1, 1);
  EXPECT_EQ(ObjetSousSouris(t.zone, t.Px(1.2), t.Py(1), curseur), -3);
  t.zone->outils[3].genre = typeOutilRange;
  o.positionFixe = false;
  EXPECT_EQ(ObjetSousSouris(t.zone, t.Px(1.2), t.Py(1), curseur), -1);
  t.zone->outils[3].genre = typeOutilRegle;
  t.zone->nbOutils = 2;
  EXPECT_EQ(ObjetSousSouris(t.zone, t.Px(1.2), t.Py(1), curseur), -1);
}

TEST(SourisOutils, ManipulerSelonLaPoignee) {
  Toutil o;
  o.x = 1;
  o.y = 1;
  // Disque : centre = souris - décalage, gardé dans [-5, 5].
  o.poignee = poigneeDisque;
  o.decalageX = 0.5;
  o.decalageY = -0.5;
  ManipulerOutil(o, 3, 2);
  EXPECT_DOUBLE_EQ(o.x, 2.5);
  EXPECT_DOUBLE_EQ(o.y, 2.5);
  ManipulerOutil(o, 100, -100);
  EXPECT_DOUBLE_EQ(o.x, 5);
  EXPECT_DOUBLE_EQ(o.y, -5);
  o.x = o.y = 1;
  // Cercle : distance au centre, 0,5 au moins.
  o.poignee = poigneeRayon;
  ManipulerOutil(o, 4, 5);
  EXPECT_DOUBLE_EQ(o.rayon, 5);
  ManipulerOutil(o, 1, 1);
  EXPECT_DOUBLE_EQ(o.rayon, 0.5);
  // Bras : angles dans ]-180, 180] ; sur le centre, rien.
  const struct {
    int poignee;
    double x, y, angle;
  } bras[] = {{poigneeBrasAvant, 1, 3, 90},       {poigneeBrasAvant, 1, -1, -90},
              {poigneeBrasAvant, 0, 1, 180},      {poigneeBrasArriere, 2, 1, 180},
              {poigneeBrasArriere, 0, 0, 45},     {poigneeBrasArriere, 1, 0, 90}};
  for (auto k : bras) {
    o.poignee = k.poignee;
    ManipulerOutil(o, k.x, k.y);
    EXPECT_NEAR(o.angle, k.angle, 1e-9) << k.poignee << " " << k.x << "," << k.y;
  }
  o.poignee = poigneeBrasAvant;
  ManipulerOutil(o, 1, 1);
  EXPECT_NEAR(o.angle, 90, 1e-9);
  // Perpendiculaire : position le long du bras, 0 tout près du centre.
  o.angle = 90;
  o.poignee = poigneeGlisserPerpendiculaire;
  ManipulerOutil(o, 7, -2);
  EXPECT_NEAR(o.positionPerpendiculaire, -3, 1e-12);
  ManipulerOutil(o, 3, 1.05);
  EXPECT_DOUBLE_EQ(o.positionPerpendiculaire, 0);
  // Visée : relative au bras, dans ]-180, 180], même avec un angle de bras énorme.
  o.angle = 30;
  o.poignee = poigneeViseeAvant;
  ManipulerOutil(o, 1 + std::cos(10 * pi / 180), 1 + std::sin(10 * pi / 180));
  EXPECT_NEAR(o.angleVisee, -20, 1e-9);
  o.poignee = poigneeViseeArriere;
  ManipulerOutil(o, 1 + std::cos(10 * pi / 180), 1 + std::sin(10 * pi / 180));
  EXPECT_NEAR(o.angleVisee, 160, 1e-9);
  o.angle = 1e300;
  ManipulerOutil(o, 2, 1);
  EXPECT_GT(o.angleVisee, -180);
  EXPECT_LE(o.angleVisee, 180);
}

TEST(SourisOutils, AimantsDuDisque) {
  TzoneSouris t;
  t.Point("M", 1, 1);
  t.Point("N", -2, 3);
  ASSERT_TRUE(AjouterAimant(t.zone, 2));
  ASSERT_TRUE(AjouterAimant(t.zone, 1));
  Toutil& o = t.Outil(1, typeOutilCompas);
  o.poignee = poigneeDisque;
  o.decalageX = 0.3;
  o.decalageY = 0;
  // Centre voulu (1,1 ; 1,05) : à 0,112 de M, il y tombe exactement.
  t.zone->selection = -1;
  t.zone->sourisX = 1.4;
  t.zone->sourisY = 1.05;
  DeplacerSelection(t.zone);
  EXPECT_EQ(o.x, 1);
  EXPECT_EQ(o.y, 1);
  EXPECT_DOUBLE_EQ(t.zone->sourisX, 1.3);
  EXPECT_EQ(t.peintures, 1);
  // À 0,25 de tout aimant : la souris seule.
  t.zone->sourisX = -1.45;
  t.zone->sourisY = 3;
  DeplacerSelection(t.zone);
  EXPECT_NEAR(o.x, -1.75, 1e-12);
  // Les aimants ne servent qu'au disque.
  o.poignee = poigneeRayon;
  t.zone->sourisX = 1.05;
  t.zone->sourisY = 1;
  DeplacerSelection(t.zone);
  EXPECT_NEAR(o.rayon, Distance(-1.75, 3, 1.05, 1), 1e-12);
  // La liste survit au vidage : un indice qui ne désigne plus un point est sauté.
  ViderZone(t.zone);
  Tobjet& texte = t.Ajouter("texte", genreTexte);  // l'indice 1 n'est plus un point
  texte.x = -2;
  texte.y = 3;
  Toutil& p = t.Outil(1, typeOutilRegle);
  p.poignee = poigneeDisque;
  t.zone->selection = -1;
  t.zone->sourisX = -2.05;
  t.zone->sourisY = 3;
  DeplacerSelection(t.zone);
  EXPECT_DOUBLE_EQ(p.x, -2.05);
  t.zone->aimants[2] = 5000;
  DeplacerSelection(t.zone);
  EXPECT_DOUBLE_EQ(p.x, -2.05);
}

TEST(SourisOutils, GlisserParLaBoite) {
  TzoneSouris t;
  t.Point("M", 2, 1).deplacable = false;
  AjouterAimant(t.zone, 1);
  Toutil& o = t.Outil(1, typeOutilCompas);
  // Le disque pris à 0,3 du centre, lâché près de l'aimant : le centre y tombe.
  t.Glisser(0.3, 0, 2.4, 1.1);
  EXPECT_EQ(o.x, 2);
  EXPECT_EQ(o.y, 1);
  EXPECT_EQ(t.zone->selection, 0);
  // Tiré loin à droite : arrêté à x = 5.
  t.Glisser(2, 1, 7, 1);
  EXPECT_DOUBLE_EQ(o.x, 5);
  // Le cercle ramené sur le centre : rayon 0,5.
  t.Glisser(2, 1, 5, 1);
  EXPECT_DOUBLE_EQ(o.rayon, 0.5);
  // Position fixe : le bras et le cercle tournent et s'ouvrent encore.
  Toutil& r = t.Outil(2, typeOutilRapporteur, -2, -1);
  r.positionFixe = true;
  t.Glisser(-0.5, -1, -2, 0.5);  // le bras, de 0 à 90 degrés
  EXPECT_NEAR(r.angle, 90, 1e-9);
  t.Glisser(-2, -4, -2, -5);     // le cercle, de 3 à 4
  EXPECT_NEAR(r.rayon, 4, 1e-9);
  t.Glisser(-1.7, -1, 0, 0);     // le disque ne bouge pas
  EXPECT_DOUBLE_EQ(r.x, -2);
  EXPECT_DOUBLE_EQ(r.y, -1);
}

TEST(SourisOutils, RayonsLies) {
  TzoneSouris t;
  t.Outil(1, typeOutilCompas, -3, 0);
  Toutil& o = t.Outil(2, typeOutilCompas, 3, 0);
  t.zone->rayonsLies = true;
  t.Glisser(6, 0, 7.2, 0);  // le cercle du deuxième ouvert à 4,2
  for (int s = 1; s <= nbMaxOutils; ++s) EXPECT_NEAR(t.zone->outils[s].rayon, 4.2, 1e-9) << s;
  t.zone->rayonsLies = false;
  o.rayon = 3;
  t.Glisser(6, 0, 5, 0);
  EXPECT_NEAR(o.rayon, 2, 1e-9);
  EXPECT_NEAR(t.zone->outils[1].rayon, 4.2, 1e-9);
}

// ---------------------------------------------------------------- entrée et curseur

TEST(SourisEntree, CurseurSelonCeQuiEstSousLePointeur) {
  TzoneSouris t;
  t.Libre("A", 1, 1);
  t.Outil(1, typeOutilRegle, -3, -3);
  SimulerSourisDeplace(*t.boite, t.Px(1), t.Py(1));
  EXPECT_EQ(t.boite->Curseur(), crCroix);
  SimulerSourisDeplace(*t.boite, t.Px(-3), t.Py(-3));
  EXPECT_EQ(t.boite->Curseur(), crMain);
  SimulerSourisDeplace(*t.boite, t.Px(3), t.Py(3));
  EXPECT_EQ(t.boite->Curseur(), crDefaut);
  // L'appui ne change pas le curseur ; le relâchement le remet à jour.
  SimulerSourisBas(*t.boite, t.Px(1), t.Py(1));
  EXPECT_EQ(t.boite->Curseur(), crDefaut);
  EXPECT_EQ(t.zone->selection, 1);
  SimulerSourisHaut(*t.boite, t.Px(1), t.Py(1));
  EXPECT_EQ(t.boite->Curseur(), crCroix);
  EXPECT_EQ(t.zone->selection, 0);
}

TEST(SourisEntree, ZoneFigeeObjetsSpeciauxEtActionsInconnues) {
  TzoneSouris t;
  const Tobjet& a = t.Libre("A", 1, 1);
  t.zone->figee = true;
  t.Glisser(1, 1, 2, 2);
  EXPECT_DOUBLE_EQ(a.x, 1);
  EXPECT_EQ(t.boite->Curseur(), crDefaut);
  t.zone->figee = false;
  // Un objet spécial prend toute la souris (l'indice 1 n'en désigne pas un : rien ne bouge).
  for (int Tzone::*special : {&Tzone::objetPrisme, &Tzone::objetDiagramme, &Tzone::objetGrilleCases}) {
    t.zone->*special = 1;
    t.Glisser(1, 1, 2, 2);
    EXPECT_DOUBLE_EQ(a.x, 1);
    EXPECT_EQ(t.zone->selection, 0);
    t.zone->*special = 0;
  }
  SourisZone(t.zone, t.Px(1), t.Py(1), 0);
  SourisZone(t.zone, t.Px(1), t.Py(1), 4);
  EXPECT_EQ(t.zone->selection, 0);
  // Sans zone, ou avec une sélection qui ne désigne plus rien : rien.
  SourisZone(nullptr, 0, 0, sourisBas);
  for (int selection : {5000, -4, -2147483647 - 1}) {
    t.zone->selection = selection;
    SourisZone(t.zone, 10, 10, sourisDeplace);
  }
  EXPECT_DOUBLE_EQ(a.x, 1);
  EXPECT_DOUBLE_EQ(DistanceSouris(t.zone, 1), Distance(1, 1, t.zone->sourisX, t.zone->sourisY));
  EXPECT_DOUBLE_EQ(DistanceSouris(t.zone, 2), 0);
}

TEST(SourisEntree, GenresDesInstruments) {
  // Colonnes : droite, droite graduée, cercle, cercle gradué, perpendiculaire, visée.
  const struct {
    int genre;
    bool parties[6];
  } cas[] = {
      {typeOutilRegle, {1, 0, 0, 0, 0, 0}},         {typeOutilEquerre, {1, 0, 0, 0, 1, 0}},
      {typeOutilCompas, {0, 0, 1, 0, 0, 0}},        {typeOutilGabarit, {1, 0, 0, 0, 0, 1}},
      {typeOutilRegleGraduee, {1, 1, 0, 0, 0, 0}},  {typeOutilEquerreGraduee, {1, 1, 0, 0, 1, 0}},
      {typeOutilCompasGradue, {1, 1, 1, 0, 0, 0}},  {typeOutilRapporteur, {1, 0, 1, 1, 0, 1}},
      {typeOutilRange, {0, 0, 0, 0, 0, 0}},
  };
  bool (*const predicats[6])(const Toutil&) = {OutilADroite,          OutilADroiteGraduee, OutilACercle,
                                               OutilACercleGradue,    OutilAPerpendiculaire, OutilAVisee};
  for (auto k : cas) {
    Toutil o;
    o.genre = uint8_t(k.genre);
    EXPECT_EQ(OutilSorti(o), k.genre != 0);
    for (int p = 0; p < 6; ++p) EXPECT_EQ(predicats[p](o), k.parties[p]) << k.genre << " " << p;
  }
}

}  // namespace
