// Le modèle de zone : repère, bornes, recherche par nom, vidage, outils.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "zone_de_test.h"

namespace {

// Checks the zone model through a real drawing box: the mapping between zone units and pixels,
// object lookup by name, emptying, the three tools and repainting. Most tests build a TzoneDeTest,
// which opens a window, places the box and creates the zone, then frees the zone at the end. They
// change the zone either through the by-name functions or by writing its fields directly, then
// read the fields back. Names lead to indices that start at 1, with 0 for "not found", and the
// by-name functions rest on that convention.
TEST(Zone, ZoneNeuveSurUneBoite400x300) {
  TzoneDeTest t(400, 300);
  const Tzone& z = *t.zone;
  EXPECT_EQ(z.largeur, 400);
  EXPECT_EQ(z.hauteur, 300);
  EXPECT_DOUBLE_EQ(z.origineX, 200);
  EXPECT_DOUBLE_EQ(z.origineY, 150);
  // The scales expected in these tests equal the smaller side divided by ten: 300 / 10 = 30 here,
  // and 100 / 10 = 10 for a 200x100 zone.
  EXPECT_DOUBLE_EQ(z.echelle, 30);
  // The bounds stop 2 pixels inside the box: (2 - 200) / 30 = -6.6 and (398 - 200) / 30 = 6.6.
  EXPECT_DOUBLE_EQ(z.xMin, -6.6);
  EXPECT_DOUBLE_EQ(z.xMax, 6.6);
  EXPECT_NEAR(z.yMin, -4.9333333, 1e-6);
  EXPECT_NEAR(z.yMax, 4.9333333, 1e-6);
  // One unit is 30 pixels. X grows to the right, 200 + 30 = 230, while y grows upwards and so is
  // subtracted, 150 - 30 = 120.
  EXPECT_EQ(ZoneVersPixelX(t.zone, 1), 230);
  EXPECT_EQ(ZoneVersPixelY(t.zone, 1), 120);
  EXPECT_DOUBLE_EQ(PixelVersZoneX(t.zone, 230), 1);
  EXPECT_DOUBLE_EQ(PixelVersZoneY(t.zone, 120), 1);

  EXPECT_TRUE(z.effacerFond);
  EXPECT_EQ(z.couleurFond, t.boite->Couleur());
  EXPECT_EQ(z.boite, t.boite);
  EXPECT_DOUBLE_EQ(z.fuiteX, 0.4);
  EXPECT_DOUBLE_EQ(z.fuiteY, 0.4);
  EXPECT_EQ(z.couleurAxes, clRouge);
  EXPECT_FALSE(z.fondVisible);
  EXPECT_TRUE(z.quadrillage);
  EXPECT_FALSE(z.sansAxes);
  EXPECT_DOUBLE_EQ(z.graduationX, 3);
  EXPECT_EQ(z.etiquetteGraduationY, "3");
  EXPECT_EQ(z.nomAxeX, "x");
  EXPECT_EQ(z.nomAxeY, "y");
  EXPECT_EQ(z.nomOrigine, "0");
  EXPECT_EQ(z.pasAngulaire, 10);
  EXPECT_EQ(z.nbRayons, 36);
  EXPECT_EQ(z.rayonMax, 10);
  EXPECT_EQ(z.rayonMin, 3);
  EXPECT_EQ(z.nbObjets, 0);
  EXPECT_EQ(z.nbOutils, 0);
}

// Les moitiés vont au pair : sur 401 pixels, l'origine est à 200,5.
TEST(Zone, PixelsArrondisAuPair) {
  TzoneDeTest t(401, 300);
  EXPECT_DOUBLE_EQ(t.zone->origineX, 200.5);
  EXPECT_DOUBLE_EQ(t.zone->echelle, 30);
  // The exact values are 200.5, 230.5 and 170.5. Rounding halves up would give 201, 231 and 171,
  // one pixel off from what is expected here.
  EXPECT_EQ(ZoneVersPixelX(t.zone, 0), 200);
  EXPECT_EQ(ZoneVersPixelX(t.zone, 1), 230);
  EXPECT_EQ(ZoneVersPixelX(t.zone, -1), 170);
  EXPECT_DOUBLE_EQ(t.zone->xMin, (2 - 200.5) / 30);
  EXPECT_DOUBLE_EQ(t.zone->xMax, (399 - 200.5) / 30);
  t.zone->origineY = 150.5;
  EXPECT_EQ(ZoneVersPixelY(t.zone, 0), 150);
  EXPECT_EQ(ZoneVersPixelY(t.zone, 1), 120);
  EXPECT_EQ(ZoneVersPixelY(t.zone, -1), 180);
}

// At 30 pixels per unit, 1e12 becomes 3e13, which does not fit a 32-bit int, and converting an
// out-of-range double to int is undefined in C++. The value therefore has to be bounded while it
// is still a double. Only the sign and a large magnitude are checked, not the exact bound.
TEST(Zone, CoordonneesLointainesBorneesAvantDeDevenirDesPixels) {
  TzoneDeTest t;
  const double infini = std::numeric_limits<double>::infinity();
  for (double v : {1e300, infini, 1e12}) {
    EXPECT_GT(ZoneVersPixelX(t.zone, v), 1000000);
    EXPECT_LT(ZoneVersPixelX(t.zone, -v), -1000000);
    // The vertical axis is flipped, so a large positive y ends far above the screen, as a negative
    // pixel.
    EXPECT_LT(ZoneVersPixelY(t.zone, v), -1000000);
  }
  // Un NaN ne devient pas un pixel de l'écran.
  EXPECT_GT(ZoneVersPixelX(t.zone, std::nan("")), 1000000);
}

// The magnets fill slots 1 to 10. A refused call returns false and must leave both the count and
// the last slot as they were, hence the check that slot 10 still holds 10 and not 11.
TEST(Zone, LOnziemeAimantEstRefuse) {
  TzoneDeTest t;
  for (int i = 1; i <= nbMaxAimants; ++i) EXPECT_TRUE(AjouterAimant(t.zone, i));
  EXPECT_FALSE(AjouterAimant(t.zone, 11));
  EXPECT_EQ(t.zone->nbAimants, 10);
  EXPECT_EQ(t.zone->aimants[10], 10);
}

// PixelVersZoneX has to divide by the scale, so a zero scale would spread infinities or NaN into
// the bounds. A zone can be created before its box is laid out, even with 0 x 0, and must still
// give finite coordinates.
TEST(Zone, BoiteSansTailleNeDonneJamaisUneEchelleNulle) {
  Tfenetre fenetre("F");
  auto* boite = new TboiteDessin(&fenetre, "B");
  Tzone* zone = nullptr;
  CreerZone(boite, 200, 100, zone);  // la boîte n'a pas encore de taille : on garde celle donnée
  EXPECT_EQ(zone->largeur, 200);
  EXPECT_DOUBLE_EQ(zone->echelle, 10);
  CreerZone(boite, 0, 0, zone);  // libère la précédente
  EXPECT_GT(zone->echelle, 0);
  EXPECT_TRUE(std::isfinite(PixelVersZoneX(zone, 5)));
  EXPECT_TRUE(std::isfinite(zone->xMin) && std::isfinite(zone->yMax));
  // Une fois la boîte dimensionnée, le vidage prend sa taille.
  boite->DefinirLimites(0, 0, 300, 500);
  ViderZone(zone);
  EXPECT_EQ(zone->largeur, 300);
  EXPECT_EQ(zone->hauteur, 500);
  // The smaller side is now the width: 300 / 10 = 30.
  EXPECT_DOUBLE_EQ(zone->echelle, 30);
  LibererZone(zone);
  // LibererZone takes the pointer by reference and resets it to null, which is what makes the
  // second call harmless.
  EXPECT_EQ(zone, nullptr);
  LibererZone(zone);  // rien à libérer
}

// Stored names are cut to 20 characters, but the name being searched is not. The 25-character name
// is therefore found by its first 20 characters and missed when given in full.
TEST(Zone, RechercheParNom) {
  TzoneDeTest t;
  EXPECT_EQ(IndiceObjet(t.zone, "A"), 0);  // zone vide
  t.Point("A", 1, 2);
  t.Point("B", 3, 4);
  t.Point("A", 5, 6);
  t.Point("NomDeVingtCinqCaracteres!", 7, 8);
  EXPECT_EQ(IndiceObjet(t.zone, "A"), 1);  // le premier des deux
  EXPECT_DOUBLE_EQ(AbscisseObjet(t.zone, "A"), 1);
  EXPECT_EQ(IndiceObjet(t.zone, "a"), 0);  // la casse compte
  EXPECT_EQ(IndiceObjet(t.zone, "NomDeVingtCinqCaract"), 4);
  EXPECT_EQ(IndiceObjet(t.zone, "NomDeVingtCinqCaracteres!"), 0);
  EXPECT_EQ(Objet(t.zone, 4)->nom, "NomDeVingtCinqCaract");
  EXPECT_EQ(Objet(t.zone, 0), nullptr);
  EXPECT_EQ(Objet(t.zone, 5), nullptr);
}

TEST(Zone, ModificateursEtLecteursParNom) {
  TzoneDeTest t;
  t.Point("A", 1, 2);
  // Centre and passing point are both A, so the computed radius carries no information; the test
  // writes its own radius further down.
  Tobjet& c = t.Cercle("c", "A", "A");
  CacherObjet(t.zone, "A");
  FixerObjet(t.zone, "A");
  ChangerCouleur(t.zone, "A", clBleu);
  ChangerEpaisseur(t.zone, "A", 0);
  ChangerStyleTrait(t.zone, "A", 3);
  ChangerRemplissage(t.zone, "A", 2);
  ChangerEtiquette(t.zone, "A", "A'");
  DeplacerEtiquette(t.zone, "A", -0.5, 1.2);
  // This reference stays bound to object 1, so the later checks see the changes made by name
  // without another lookup.
  const Tobjet& a = *Objet(t.zone, 1);
  EXPECT_FALSE(a.visible);
  EXPECT_FALSE(a.deplacable);
  EXPECT_EQ(a.couleur, clBleu);
  EXPECT_EQ(a.epaisseur, 0);
  EXPECT_EQ(a.styleTrait, 3);
  EXPECT_EQ(a.remplissage, 2);
  EXPECT_EQ(a.etiquette, "A'");
  EXPECT_DOUBLE_EQ(a.dxEtiquette, -0.5);
  EXPECT_DOUBLE_EQ(a.dyEtiquette, 1.2);
  MontrerObjet(t.zone, "A");
  RendreDeplacable(t.zone, "A");
  EXPECT_TRUE(a.visible && a.deplacable);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(t.zone, "A"), 2);
  EXPECT_FALSE(ObjetIndefini(t.zone, "A"));

  c.rayon = 2.5;
  EXPECT_DOUBLE_EQ(RayonObjet(t.zone, "c"), 2.5);
  c.indefini = true;
  // The field still holds 2.5: the reader returns 0 because the object is marked undefined, not
  // because the radius was cleared.
  EXPECT_DOUBLE_EQ(RayonObjet(t.zone, "c"), 0);

  // Un nom absent : rien ne change, les lecteurs donnent 0 et « indéfini ».
  ChangerCouleur(t.zone, "Z", TCouleur(1));
  CacherObjet(t.zone, "Z");
  EXPECT_EQ(a.couleur, clBleu);
  EXPECT_DOUBLE_EQ(AbscisseObjet(t.zone, "Z"), 0);
  EXPECT_DOUBLE_EQ(OrdonneeObjet(t.zone, "Z"), 0);
  EXPECT_DOUBLE_EQ(RayonObjet(t.zone, "Z"), 0);
  EXPECT_TRUE(ObjetIndefini(t.zone, "Z"));
  // Sans zone non plus, rien ne casse.
  EXPECT_EQ(IndiceObjet(nullptr, "A"), 0);
  EXPECT_TRUE(ObjetIndefini(nullptr, "A"));
  PlacerPoint(nullptr, "A", 1, 1);
}

// Emptying keeps the numbered slots, magnets, links and mouse position, and puts the objects,
// view, display flags, selection and tools back to their starting state. Each field is first given
// a value different from its default, otherwise a forgotten reset would go unnoticed.
TEST(Zone, ViderGardeLesCasesDesExercicesEtRemetLeReste) {
  TzoneDeTest t;
  Tzone& z = *t.zone;
  z.reels[1] = 1.5;
  z.reels[18] = -2;
  z.valeurs[11] = 42;
  z.drapeaux[16] = 1;
  z.nbAimants = 2;
  z.aimants[2] = 7;
  z.liens.nombre = 1;
  z.sourisX = 3;
  t.Point("A", 0, 0);
  t.Point("B", 1, 0);
  z.echelle = 15;
  z.origineX = 10;
  z.marge = 4;
  z.fondVisible = true;
  z.grillePolaire = true;
  z.selection = 2;
  z.objetPrisme = 1;
  z.figee = true;
  z.nbOutils = 2;
  z.rayonsLies = true;
  // Tool 2 rests at x = 4.5, so 0 shows whether the tool really went back.
  z.outils[2].x = 0;
  z.outils[2].genre = 8;

  ViderZone(t.zone);
  EXPECT_EQ(z.nbObjets, 0);
  EXPECT_EQ(IndiceObjet(t.zone, "A"), 0);
  EXPECT_EQ(z.objets[1], nullptr);
  EXPECT_DOUBLE_EQ(z.reels[1], 1.5);
  EXPECT_DOUBLE_EQ(z.reels[18], -2);
  EXPECT_EQ(z.valeurs[11], 42);
  EXPECT_EQ(z.drapeaux[16], 1);
  EXPECT_EQ(z.nbAimants, 2);
  EXPECT_EQ(z.aimants[2], 7);
  EXPECT_EQ(z.liens.nombre, 1);
  EXPECT_DOUBLE_EQ(z.sourisX, 3);
  EXPECT_DOUBLE_EQ(z.echelle, 30);
  EXPECT_DOUBLE_EQ(z.origineX, 200);
  EXPECT_DOUBLE_EQ(z.xMin, -6.6);
  EXPECT_DOUBLE_EQ(z.marge, 0);
  EXPECT_FALSE(z.fondVisible);
  EXPECT_FALSE(z.grillePolaire);
  EXPECT_EQ(z.selection, 0);
  EXPECT_EQ(z.objetPrisme, 0);
  EXPECT_FALSE(z.figee);
  EXPECT_EQ(z.nbOutils, 0);
  EXPECT_FALSE(z.rayonsLies);
  EXPECT_DOUBLE_EQ(z.outils[2].x, 4.5);
  EXPECT_EQ(z.outils[2].genre, 0);
}

// Each tool starts with altered fields, so the test proves that InitialiserOutil overwrites them
// instead of relying on a fresh object. Colour and position depend on the slot; the other values
// are common to the three.
TEST(Zone, OutilsAuRepos) {
  struct Cas {
    int emplacement;
    TCouleur couleur;
    double x, y;
  };
  for (const Cas& c : {Cas{1, TCouleur(0xE0FFFF), -4.5, -4.5}, Cas{2, TCouleur(0xE0FFE0), 4.5, 4.5},
                       Cas{3, TCouleur(0xFFFFC0), -4.5, 4.5}}) {
    Toutil o;
    o.genre = 3;
    o.rayon = 9;
    o.positionFixe = true;
    o.typesPermis = {8};
    InitialiserOutil(o, c.emplacement);
    SCOPED_TRACE(c.emplacement);
    EXPECT_EQ(o.couleur, c.couleur);
    EXPECT_DOUBLE_EQ(o.x, c.x);
    EXPECT_DOUBLE_EQ(o.y, c.y);
    EXPECT_EQ(o.genre, 0);
    // The extra parentheses keep the comma of the template arguments from splitting the macro's
    // argument.
    EXPECT_TRUE((o.typesPermis == Tensemble<1, 8>::Intervalle(1, 8)));
    EXPECT_FALSE(o.positionFixe || o.orientationFixe || o.rayonFixe);
    EXPECT_DOUBLE_EQ(o.positionPerpendiculaire, 2.0);
    EXPECT_DOUBLE_EQ(o.rayon, 3.0);
    EXPECT_DOUBLE_EQ(o.angle, 0);
    EXPECT_DOUBLE_EQ(o.angleVisee, 67.4);
    EXPECT_EQ(o.poignee, 0);
    EXPECT_DOUBLE_EQ(o.rayonDisque, 0.8);
    EXPECT_TRUE(o.viseeVisible);
  }
}

// The tool goes to the first point and turns towards the second: from A (1, 1) to B (1, 3) the
// direction is straight up, 90 degrees.
TEST(Zone, PlacerOutil) {
  TzoneDeTest t;
  t.Point("A", 1, 1);
  t.Point("B", 1, 3);
  t.Point("C", 1, 1);
  t.Point("D", -2, 1);
  PlacerOutil(t.zone, 2, "A", "B");
  EXPECT_DOUBLE_EQ(t.zone->outils[2].x, 1);
  EXPECT_DOUBLE_EQ(t.zone->outils[2].y, 1);
  EXPECT_DOUBLE_EQ(t.zone->outils[2].angle, 90);
  PlacerOutil(t.zone, 1, "A", "D");
  // A half turn may come out as 180 or -180, so only its size is compared.
  EXPECT_DOUBLE_EQ(std::fabs(t.zone->outils[1].angle), 180);
  // Deux points confondus : l'outil ne bouge pas.
  PlacerOutil(t.zone, 2, "B", "B");
  // C and A are different objects at the same place, so the test for coincident points must look
  // at coordinates, not only at names or indices.
  PlacerOutil(t.zone, 2, "C", "A");
  EXPECT_DOUBLE_EQ(t.zone->outils[2].y, 1);
  EXPECT_DOUBLE_EQ(t.zone->outils[2].angle, 90);
  PlacerOutil(t.zone, 4, "A", "B");  // pas d'emplacement 4
  PlacerOutil(t.zone, 0, "A", "B");
  // Tool 3 keeps its resting position, so an invalid slot number did not spill into a neighbouring
  // one.
  EXPECT_DOUBLE_EQ(t.zone->outils[3].x, -4.5);
}

TEST(Zone, TexteValeur) {
  TzoneDeTest t;
  t.zone->valeurs[3] = -42;
  t.zone->valeurs[11] = 1234567;
  std::string texte = "ancien";
  TexteValeur(t.zone, 3, texte);
  EXPECT_EQ(texte, "-42");
  EXPECT_EQ(TexteValeur(t.zone, 11), "1234567");
  EXPECT_EQ(TexteValeur(t.zone, 12), "0");  // hors des cases
}

// The counter is hooked before the window is shown, so the total of 1 covers both the showing and
// the first refresh.
TEST(Zone, RafraichirRepeintLaBoiteVisibleSeulement) {
  TzoneDeTest t;
  int peintures = 0;
  t.boite->SurPeinture = [&] { ++peintures; };
  t.fenetre.DefinirVisible(true);
  RafraichirZone(t.zone);
  EXPECT_EQ(peintures, 1);
  t.boite->Cacher();
  RafraichirZone(t.zone);
  EXPECT_EQ(peintures, 1);
  t.fenetre.DefinirVisible(false);
}

}  // namespace
