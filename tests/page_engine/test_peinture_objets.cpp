// Peinture des objets par classe de dessin, liens rebâtis à chaque peinture,
// et objets aux valeurs absurdes qui ne doivent rien casser.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "page_engine/balisage.h"
#include "page_engine/genres.h"
#include "page_engine/primitives.h"
#include "peinture_aides.h"

namespace {

using namespace peinture_aides;

// O (0, 0), I (2, 0), J (0, 2) cachés : points d'appui des figures.
struct TfigureDeBase : TzonePeinte {
  TfigureDeBase() {
    for (auto [nom, x, y] : {std::tuple{"O", 0.0, 0.0}, {"I", 2.0, 0.0}, {"J", 0.0, 2.0}, {"K", 3.0, 2.0}})
      Point(nom, x, y).visible = false;
  }
  // The vertices go in before Calculer, so the computation sees the complete figure. Their order
  // fixes the order of the sides that the polygon test expects.
  Tobjet& Triangle() {
    Tobjet& p = Ajouter("OIJ", genrePolygone);
    for (const char* s : {"O", "I", "J"}) AjouterSommet(p, I(s));
    return Calculer();
  }
  Tobjet& Arc() {
    Tobjet& a = Ajouter("arc", genreArc);
    a.indiceCentre = I("O");
    a.indiceA = I("I");
    a.indiceB = I("J");
    return Calculer();
  }
  // The centre O and the corner K at (3, 2) give half-axes of 90 and 60 pixels, hence the box
  // (110, 90, 290, 210). In the cases below, side 1 yields the whole ellipse and side 2 its lower
  // half.
  Tobjet& Ellipse(int cote) {
    Tobjet& e = Ajouter("ellipse", genreEllipse);
    e.indiceCentre = I("O");
    e.indiceCoin = I("K");
    e.cote = cote;
    return Calculer();
  }
  // Les appels de la peinture du seul dernier objet.
  TcanevasEnregistreur DernierObjet() {
    // Objects are numbered from 1, so nbObjets is itself the index of the last one. Calling
    // DessinerObjet directly leaves out what painting the whole zone adds, such as the background
    // rectangle, so a test can expect an empty call list.
    TcanevasEnregistreur c(400, 300);
    DessinerObjet(zone, c, zone->nbObjets);
    return c;
  }
};

// Les appels qui dessinent, sans les DeplacerVers.
std::vector<TappelCanevas> Traces(const TcanevasEnregistreur& c) {
  // Dropping the moves loses no geometry, because a recorded LigneVers carries its starting point
  // along with its end.
  std::vector<TappelCanevas> r;
  for (const auto& a : c.appels)
    if (a.operation != "DeplacerVers") r.push_back(a);
  return r;
}

// The point (1, 1) falls on pixel (230, 120). The label shift counts in character cells and not in
// pixels, with a positive dy going down the screen: for size 11, dx = 1 and dy = -1 give 230 + 8 =
// 238 and 120 - 15 = 105.
TEST(PeintureObjets, PointSonCarreEtSonEtiquette) {
  const struct {
    int epaisseur;
    double dx, dy;
    int taille;
    bool carre;
    int xTexte, yTexte;
  } cas[] = {
      {5, 0, 0, 11, true, 230, 120},    // étiquette de taille 11 sans décalage : coin sur le pixel du point
      {0, 0, 0, 11, false, 230, 120},   // sans carré, l'étiquette reste
      {5, 1, -1, 11, true, 238, 105},   // une cellule de 8 x 15 à droite et vers le haut
      {5, 1, 1, 14, true, 244, 138},    // cellule de la taille de l'étiquette : 14 x 18
  };
  for (const auto& k : cas) {
    TfigureDeBase t;
    Tobjet& p = t.Point("A", 1, 1);
    p.couleur = clBleu;
    p.epaisseur = k.epaisseur;
    p.dxEtiquette = k.dx;
    p.dyEtiquette = k.dy;
    p.taillePolice = k.taille;
    const auto c = t.DernierObjet();
    const auto carres = c.Appels("Rectangle");
    // A thickness of 0 suppresses the square but not the label, which is why the text is checked
    // outside the condition below.
    ASSERT_EQ(carres.size(), k.carre ? 1u : 0u) << k.epaisseur;
    if (k.carre) {
      EXPECT_EQ(carres[0].arguments, (Args{229, 119, 233, 123}));
      EXPECT_EQ(carres[0].pinceau, (Tpinceau{clBleu, bsPlein}));
    }
    EXPECT_EQ(Ecrits(c), (std::vector<Tecrit>{{"A", k.xTexte, k.yTexte, clBleu}})) << k.dx << " " << k.taille;
  }
}

// A non-zero fill code replaces the outline: the same shape is drawn once, with an invisible pen.
// For arcs the code also picks the operation, 8 giving a chord and 1 or 2 a sector. A brush of -1
// in the table means that the brush is not checked.
TEST(PeintureObjets, CerclesArcsEtEllipses) {
  const struct {
    const char* quoi;
    int remplissage, style;
    const char* operation;
    Args arguments;
    int crayon, pinceau;
  } cas[] = {
      {"cercle", 0, 1, "Ellipse", {140, 90, 260, 210}, psPlein, bsVide},
      {"cercle", 0, 2, "Ellipse", {140, 90, 260, 210}, psPointilles, bsVide},
      {"cercle", 1, 1, "Ellipse", {140, 90, 260, 210}, psInvisible, bsPlein},
      {"arc", 0, 1, "Arc", {140, 90, 260, 210, 260, 150, 200, 90}, psPlein, -1},
      {"arc", 8, 1, "Corde", {140, 90, 260, 210, 260, 150, 200, 90}, psInvisible, bsPlein},
      {"arc", 2, 1, "Secteur", {140, 90, 260, 210, 260, 150, 200, 90}, psInvisible, bsDiagonaleMontante},
      {"ellipse1", 0, 1, "Ellipse", {110, 90, 290, 210}, psPlein, bsVide},
      {"ellipse1", 4, 1, "Ellipse", {110, 90, 290, 210}, psInvisible, bsCroix},
      {"ellipse2", 0, 1, "Arc", {110, 90, 290, 210, 110, 150, 290, 150}, psPlein, -1},  // moitié du bas
      {"ellipse2", 1, 1, "Secteur", {110, 90, 290, 210, 110, 150, 290, 150}, psInvisible, bsPlein},
  };
  for (const auto& k : cas) {
    TfigureDeBase t;
    const std::string quoi = k.quoi;
    // The last character of the name is the side handed to Ellipse, so "ellipse2" passes 2. A new
    // table row with another name would also end up in that branch.
    Tobjet& o = quoi == "cercle" ? t.Cercle("C", "O", "I") : quoi == "arc" ? t.Arc() : t.Ellipse(quoi.back() - '0');
    o.remplissage = k.remplissage;
    o.styleTrait = k.style;
    o.couleur = clVert;
    const auto c = t.DernierObjet();
    const auto traces = Traces(c);
    // Exactly one drawing call is required, so a filled shape that also drew its outline would
    // fail here.
    ASSERT_EQ(traces.size(), 1u) << quoi << " " << k.remplissage;
    EXPECT_EQ(traces[0].operation, k.operation) << quoi << " " << k.remplissage;
    EXPECT_EQ(traces[0].arguments, k.arguments) << quoi << " " << k.remplissage;
    EXPECT_EQ(traces[0].crayon.style, k.crayon) << quoi << " " << k.remplissage;
    // An invisible pen leaves no mark, so its colour is not compared.
    if (k.crayon != psInvisible) {
      EXPECT_EQ(traces[0].crayon.couleur, clVert) << quoi;
    }
    // Outline cases stop here; the remaining checks concern fills, where the brush must carry the
    // object's colour.
    if (k.pinceau == bsVide || k.pinceau < 0) continue;
    EXPECT_EQ(traces[0].pinceau, (Tpinceau{clVert, k.pinceau})) << quoi << " " << k.remplissage;
    EXPECT_EQ(c.pinceau.style, bsVide) << quoi;  // pinceau vide après l'objet
  }
}

TEST(PeintureObjets, PolygoneFermeOuvertOuRempli) {
  {
    TfigureDeBase t;
    Tobjet& p = t.Triangle();
    p.couleur = clRouge;
    auto traits = Traits(t.DernierObjet(), clRouge);
    // The third side returns from J to O, which closes the figure. With ouvert set, that side
    // disappears and two remain.
    EXPECT_EQ(traits, (std::vector<Args>{{200, 150, 260, 150}, {260, 150, 200, 90}, {200, 90, 200, 150}}));
    p.ouvert = true;
    traits = Traits(t.DernierObjet(), clRouge);
    EXPECT_EQ(traits.size(), 2u);
  }
  {
    TfigureDeBase t;
    Tobjet& p = t.Triangle();
    p.couleur = clRouge;
    p.remplissage = 3;
    const auto c = t.DernierObjet();
    const auto traces = Traces(c);
    // The fill replaces the three separate sides with a single polygon call, which needs no
    // repeated first vertex.
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0].operation, "Polygone");
    EXPECT_EQ(traces[0].arguments, (Args{200, 150, 260, 150, 200, 90}));
    EXPECT_EQ(traces[0].crayon.style, psInvisible);
    EXPECT_EQ(traces[0].pinceau, (Tpinceau{clRouge, bsDiagonaleDescendante}));
    // Un code hors de 1 à 7 garde le style de pinceau du canevas.
    p.remplissage = 9;
    TcanevasEnregistreur d(400, 300);
    // The canvas receives a recognisable style first. The object then imposes its red but leaves
    // the cross pattern in place, since code 9 selects no style.
    d.DefinirPinceau(clJaune, bsCroix);
    DessinerPolygonePlein(t.zone, d, t.zone->nbObjets);
    EXPECT_EQ(d.Appels("Polygone").at(0).pinceau, (Tpinceau{clRouge, bsCroix}));
  }
}

// The far vertex would map to a y of about -3e13, well beyond what an int holds, so the polygon
// has to be cut before its coordinates are converted.
TEST(PeintureObjets, PolygoneRempliAUnSommetLointain) {
  TfigureDeBase t;
  Tobjet& loin = t.Point("L", 0, 1e12);
  loin.visible = false;
  Tobjet& p = t.Ajouter("OIL", genrePolygone);
  for (const char* s : {"O", "I", "L"}) AjouterSommet(p, t.I(s));
  t.Calculer();
  p.remplissage = 1;
  p.couleur = clBleu;
  auto c = t.DernierObjet();
  const auto polygones = c.Appels("Polygone");
  ASSERT_EQ(polygones.size(), 1u);
  for (int v : polygones[0].arguments) EXPECT_LT(std::abs(v), 20000);  // coupé près de la boîte
  c.Terminer();
  // Le triangle couvre la bande 200 <= x < 260 au-dessus de l'axe.
  EXPECT_EQ(c.image.Pixel(230, 100), clBleu);
  EXPECT_EQ(c.image.Pixel(230, 160), clBlanc);
}

TEST(PeintureObjets, SegmentDroiteDemiDroiteEtCote) {
  TfigureDeBase t;
  Tobjet& s = t.Ajouter("[OI]", genreSegment);
  s.indiceA = t.I("O");
  s.indiceB = t.I("I");
  t.Calculer();
  s.styleTrait = styleTraitTirets;
  s.epaisseur = 1;
  auto c = t.DernierObjet();
  ASSERT_EQ(c.Appels("LigneVers").size(), 1u);
  EXPECT_EQ(c.Appels("LigneVers")[0].arguments, (Args{200, 150, 260, 150}));
  EXPECT_EQ(c.Appels("LigneVers")[0].crayon.style, psTirets);

  t.Droite("(OK)", "O", "K");  // direction (3, 2) : axe principal x
  // The line is taken from x = 2 to x = 398, two pixels inside the 400-pixel canvas. At x = 2 the
  // abscissa is -198 / 30 = -6.6, the ordinate -4.4, and the pixel y is 150 + 132 = 282.
  EXPECT_EQ(Traits(t.DernierObjet(), clNoir), (std::vector<Args>{{2, 282, 398, 18}}));

  Tobjet& r = t.Ajouter("[OK)", genreDemiDroite);
  r.indiceA = t.I("O");
  r.indiceB = t.I("K");
  t.Calculer();
  // The half-line keeps O as its exact start and is extended past K to the same right-hand end as
  // the full line.
  EXPECT_EQ(Traits(t.DernierObjet(), clNoir), (std::vector<Args>{{200, 150, 398, 18}}));

  Tobjet& q = t.Ajouter("cote", genreCote);
  q.indiceA = t.I("O");
  q.indiceB = t.I("I");
  // The shift is in pixels: the measured segment at y = 150 is drawn at y = 160.
  q.decalageY = 10;  // vers le bas
  q.couleur = clBleu;
  t.Calculer();
  const auto traits = Traits(t.DernierObjet(), clBleu);
  ASSERT_EQ(traits.size(), 2u);  // deux flèches tête-bêche
  EXPECT_EQ(traits[0], (Args{200, 160, 260, 160}));
  EXPECT_EQ(traits[1], (Args{260, 160, 200, 160}));
}

// A text's x and y are already pixels, unlike a point's coordinates. Painting also has a side
// effect: it stores in xFin the abscissa where the text ends.
TEST(PeintureObjets, TexteEtSaFin) {
  TfigureDeBase t;
  Tobjet& o = t.Ajouter("texte", genreTexte);
  o.texte = "Bonjour";
  o.x = 16;
  o.y = 36;
  o.couleur = clBleu;
  auto c = t.DernierObjet();
  ASSERT_EQ(Ecrits(c), (std::vector<Tecrit>{{"Bonjour", 16, 36, clBleu}}));
  EXPECT_EQ(c.Appels("EcrireTexte")[0].police.Taille(), 12);
  EXPECT_EQ(o.xFin, 16 + c.LargeurTexte("Bonjour"));
  o.afficher = false;
  // The impossible value -1 serves as a witness: it would change if a text that is not displayed
  // still had its end computed.
  o.xFin = -1;
  EXPECT_TRUE(t.DernierObjet().appels.empty());
  EXPECT_EQ(o.xFin, -1);
}

TEST(PeintureObjets, ImagesALeurPlace) {
  TfigureDeBase t;
  Tobjet& i = t.Ajouter("Image", genreImage);
  i.image = Timage::Creer(10, 8, clRouge);
  // 5.5 becomes 6. The 10 x 8 image then covers columns 6 to 15 and rows 7 to 14, so (15, 14) is
  // its last pixel and (16, 14) is already background.
  i.x = 5.5;  // moitié vers le pair
  i.y = 7;
  auto c = t.DernierObjet();
  ASSERT_EQ(c.Appels("DessinerImage").size(), 1u);
  EXPECT_EQ(c.Appels("DessinerImage")[0].arguments.at(0), 6);
  EXPECT_EQ(c.Appels("DessinerImage")[0].arguments.at(1), 7);
  c.Terminer();
  EXPECT_EQ(c.image.Pixel(6, 7), clRouge);
  EXPECT_EQ(c.image.Pixel(15, 14), clRouge);
  EXPECT_EQ(c.image.Pixel(16, 14), clBlanc);
  i.image = Timage{};  // image absente : rien
  EXPECT_TRUE(t.DernierObjet().appels.empty());
}

TEST(PeintureObjets, IndefinisEtCachesNeSontPasDessines) {
  TfigureDeBase t;
  Tobjet& s = t.Ajouter("[OI]", genreSegment);
  s.indiceA = t.I("O");
  s.indiceB = t.I("I");
  t.Calculer();
  // The flag is set by hand after Calculer, on a segment whose ends are valid, so that it alone
  // can explain the empty drawing. The visible flag is then tried in the same way.
  s.indefini = true;
  EXPECT_TRUE(t.DernierObjet().appels.empty());
  s.indefini = false;
  s.visible = false;
  EXPECT_TRUE(t.DernierObjet().appels.empty());
  // Les points cachés de la figure ne laissent rien non plus.
  EXPECT_EQ(t.Enregistrer().Appels("Rectangle").size(), 1u);  // le seul fond
  EXPECT_TRUE(Ecrits(t.Enregistrer()).empty());
}

// The link's rectangle is the image's own: from (50, 60), a 40 x 30 image reaches (90, 90). Links
// are stored from index 1, so entry 20 is the last one kept.
TEST(PeintureObjets, ImageInterneEtSonLien) {
  TfigureDeBase t;
  Tobjet& i = t.Ajouter("Image_interne", genreImageInterne);
  i.image = Timage::Creer(40, 30, clVert);
  i.x = 50;
  i.y = 60;
  i.cible = 2877;
  auto c = t.Enregistrer();
  EXPECT_EQ(c.Appels("DessinerImage").size(), 1u);
  ASSERT_EQ(t.zone->liens.nombre, 1);
  const Tlien& l = t.zone->liens.liens[1];
  EXPECT_EQ((Args{l.gauche, l.haut, l.droite, l.bas, l.page}), (Args{50, 60, 90, 90, 2877}));
  EXPECT_EQ(LienSousPoint(t.zone->liens, 70, 75), 2877);
  // Chaque peinture repart d'une liste vide.
  t.Enregistrer();
  EXPECT_EQ(t.zone->liens.nombre, 1);
  // Sans cible, aucun lien ; au-delà de 20, les suivants sont perdus.
  i.cible = 0;
  t.Enregistrer();
  EXPECT_EQ(t.zone->liens.nombre, 0);
  // The targets run from 1002 to 1022. The first image has no target and takes no place, so entry
  // 20 holds 1021 and 1022 is the one lost.
  for (int k = 0; k < 21; ++k) {
    Tobjet& j = t.Ajouter("Image_interne", genreImageInterne);
    j.image = Timage::Creer(4, 4);
    j.x = 10 * k;
    j.cible = 1002 + k;
  }
  t.Enregistrer();
  EXPECT_EQ(t.zone->liens.nombre, 20);
  EXPECT_EQ(t.zone->liens.liens[20].page, 1021);
}

// Drawing marked-up text finds its destination through the shared pointer listeLiensCourante. It
// must be null outside painting, otherwise text drawn elsewhere would add links to a zone's list.
TEST(PeintureObjets, LiensDuTexteBaliseSeulementPendantLaPeinture) {
  TfigureDeBase t;
  Tobjet& o = t.Ajouter("texte", genreTexte);
  o.texte = "Revois le $LC02_C1;cours;.";
  o.x = 8;
  o.y = 18;
  EXPECT_EQ(etatPlume.listeLiensCourante, nullptr);
  t.Peindre();
  EXPECT_EQ(etatPlume.listeLiensCourante, nullptr);  // rendue à la fin de la peinture
  ASSERT_EQ(t.zone->liens.nombre, 1);
  EXPECT_GT(t.zone->liens.liens[1].page, 1000);
  t.Peindre();
  EXPECT_EQ(t.zone->liens.nombre, 1);
  // Le texte dessiné hors de toute peinture n'enregistre rien dans la zone.
  double x = 8;
  TcanevasEnregistreur c(400, 300);
  // With no current list, the same marked-up text is drawn without recording its link, and the
  // zone keeps the count from its last painting.
  EcrireLigne(c, o.texte, x, 18, clNoir, 11, 12);
  EXPECT_EQ(t.zone->liens.nombre, 1);
}

TEST(PeintureObjets, UneZoneDejaEnPeintureNestPasRepeinte) {
  TfigureDeBase t;
  t.zone->fondVisible = true;
  // Pendant la peinture de la zone, sa liste est la liste courante.
  etatPlume.listeLiensCourante = &t.zone->liens;
  TcanevasEnregistreur c(400, 300);
  // The zone recognises its own list as the current one and returns before any call, which stops a
  // painting from re-entering itself.
  DessinerZone(t.zone, c);
  EXPECT_TRUE(c.appels.empty());
  // Une autre zone peinte pendant ce temps rend la liste courante intacte.
  TfigureDeBase autre;
  autre.Enregistrer();
  EXPECT_EQ(etatPlume.listeLiensCourante, &t.zone->liens);
  // etatPlume outlives this test, and the previous test begins by expecting null, so the pointer
  // set by hand has to be cleared.
  etatPlume.listeLiensCourante = nullptr;
}

// There is no assertion here: the test passes if painting returns at all. The values cover what
// breaks conversions and loops: not-a-number, infinities, squares that overflow a double, and 3e9,
// which just exceeds a 32-bit int.
TEST(PeintureObjets, ValeursAbsurdesSansDommage) {
  const double valeurs[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), 1e300, -1e300, 3e9, -3e9};
  const int genres[] = {genrePoint, genreSegment, genreDemiDroite, genreCercle, genreDroite, genrePolygone,
                        genreArc, genreImage, genreImageInterne, genreCote, genreEllipse, genreTexte,
                        genreOperation, genreCadre};
  for (double v : valeurs) {
    TzonePeinte t;
    t.zone->fondVisible = true;
    for (int g : genres) {
      Tobjet& o = t.Ajouter("o", g);
      for (double* champ : {&o.x, &o.y, &o.xA, &o.yA, &o.xB, &o.yB, &o.ux, &o.uy, &o.xMin, &o.yMin, &o.xMax,
                            &o.yMax, &o.xCoin, &o.yCoin, &o.xCoinOppose, &o.yCoinOppose, &o.xDebut, &o.yDebut,
                            &o.decalageX, &o.decalageY, &o.dxEtiquette, &o.dyEtiquette})
        *champ = v;
      o.nbSommets = 3;
      // Vertex 2 stays at (1, 1), so the sides join an ordinary point to an absurd one, which
      // exercises cutting as well as rejection.
      for (int k = 1; k <= 4; ++k) o.xs[k] = o.ys[k] = k == 2 ? 1 : v;
      o.remplissage = g == genrePolygone ? 1 : 0;
      // The largest int makes any addition to the point's size overflow unless it is bounded
      // first.
      o.epaisseur = g == genrePoint ? std::numeric_limits<int>::max() : 3;
      o.taillePolice = std::numeric_limits<int>::max();
      // This is a link mark cut short, without the name and semicolons seen in the link test
      // above.
      o.texte = "$L";
      o.image = Timage::Creer(3, 3);
      o.cible = 2877;
      o.cote = demiEllipseHaut;
    }
    t.Enregistrer();
    t.Peindre();
    // Le même désordre dans le repère et la vue de la zone.
    t.zone->echelle = v;
    // For a negative v the bounds are reversed, with xMin above xMax.
    t.zone->xMin = -v;
    t.zone->xMax = v;
    // With v = 3e9 the step is 1e-300 over a width of 6e9, so the number of grid lines would
    // overflow a double. Not-a-number fails the comparison and becomes the step itself.
    t.zone->pasX = std::fabs(v) < 1e10 ? 1e-300 : v;
    for (bool polaire : {true, false}) {
      t.zone->grillePolaire = polaire;
      t.zone->grilleTriangulaire = !polaire;
      t.Enregistrer();
    }
    // The loop ended with the polar grid off, so turning off the triangular one leaves neither for
    // the last painting.
    t.zone->grilleTriangulaire = false;
    t.Enregistrer();
  }
}

}  // namespace
