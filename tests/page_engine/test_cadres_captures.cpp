// Planches peintes par le peintre de zone sur la boîte de dessin et rangées dans
// les captures pour qu'une personne les regarde : tous les styles de cadre, un
// tableau à double entrée et un tableur ; puis les constructions composées.
#include <gtest/gtest.h>

#include <string>

#include "captures.h"
#include "page_engine/cadres.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "peinture_aides.h"

namespace {

using peinture_aides::TzonePeinte;

void Cadre(Tzone* zone, int style, double x, double y, double largeur, double hauteur, const std::string& legende) {
  Tobjet* o = AjouterObjet(zone, "cadre" + std::to_string(style), genreCadre);
  o->style = style;
  o->x = x;
  o->y = y;
  o->largeur = largeur;
  o->hauteur = hauteur;
  o->cible = 1002;
  o->legende = legende;
}

TEST(CadresCaptures, PlancheDesStylesEtDesTableaux) {
  TzoneDeTest z(800, 600);
  z.boite->DefinirCouleur(clBlanc);
  z.boite->SurPeinture = [&] { DessinerZone(z.zone); };
  Tzone* zone = z.zone;
  Cadre(zone, 1, 20, 20, 230, 60, "");
  Cadre(zone, 2, 280, 20, 230, 60, "");
  Cadre(zone, 3, 540, 20, 230, 60, "");
  Cadre(zone, 4, 20, 120, 0, 0, "la page 12");
  Cadre(zone, 5, 280, 110, 90, 44, "");
  Cadre(zone, 6, 20, 180, 230, 60, "");
  Cadre(zone, 7, 400, 110, 90, 44, "");
  Cadre(zone, 8, 540, 140, 120, 18, "");
  Cadre(zone, 9, 20, 150, 0, 0, "Revoir la propriété");
  Cadre(zone, 10, 280, 180, 230, 60, "");
  Cadre(zone, 11, 540, 190, 140, 23, "Étape suivante");
  Cadre(zone, 12, 700, 110, 26, 26, "");
  Cadre(zone, 13, 540, 240, 230, 40, "");

  AjouterTableau(zone, "t1", 3, 2.5, 19, 4, "12;6;6;6", "1.5;1.3;1.3", clNoir, false);
  RemplirTableau(zone, "t1", "\\Lundi\\Mardi\\Jeudi\\Garçons\\14\\9\\15\\Filles\\$F1;2;\\18\\10");
  AjouterTableau(zone, "t2", 4, 50, 18, 4, "5;8;8;8", "1", clBleu, true);
  RemplirTableau(zone, "t2", "x\\1\\2\\3\\f(x)\\=A1*2\\4\\6\\\\\\\\\\Total\\\\\\12");
  EcrireCellule(zone, "t2", 2, 2, "$iB2", clRouge);

  z.boite->PeindreMaintenant();
  const Timage& image = z.boite->Tampon();
  EnregistrerCapture(image, "cadres_et_tableaux");

  // Peint sur la boîte de la zone, liens compris : styles 4, 5, 7, 8, 9, 11 et 12.
  EXPECT_EQ(image.Pixel(600, 260), clArgent);
  EXPECT_EQ(zone->liens.nombre, 7);
  EXPECT_EQ(LienSousPoint(zone->liens, 600, 200), 1002);
}

TEST(CadresCaptures, PlancheDesConstructions) {
  TzonePeinte z;
  Tzone* zone = z.zone;
  zone->fondVisible = true;
  AjouterDemiPlan(zone, "h", demiPlanDroite, 1, TCouleur(0xD0F0FF));
  AjouterPoint(zone, "O", clNoir, -5, -3, -0.5, 0.1);
  AjouterPoint(zone, "A", clNoir, -1, -3, 0.3, 0);
  AjouterPoint(zone, "B", clNoir, -5, 0, -1.2, -0.8);
  AjouterSegment(zone, "O", "A", clNoir);
  AjouterSegment(zone, "O", "B", clNoir);
  AjouterAngleDroit(zone, "d", "O", "A", "B", 0.5, clRouge, 0);
  AjouterCodageSegment(zone, "c1", "O", "A", 0.3, clBleu, codageSegmentSimple);
  AjouterCodageSegment(zone, "c2", "A", "B", 0.3, clBleu, codageSegmentDouble);
  AjouterSegment(zone, "A", "B", clNoir);
  AjouterCodageAngle(zone, "e", "A", "B", "O", 0.6, clVert, codageAngleDoubleArc);
  AjouterCodageSegment(zone, "c3", "O", "B", 0.3, clBleu, codageSegmentCroix);
  AjouterPoint(zone, "P", clNoir, 3, 3, 0.3, -1);
  AjouterPoint(zone, "Q", clNoir, 5, 2, 0.3, 0);
  AjouterArcAutour(zone, "arc", "P", "Q", 60);
  AjouterRectangle(zone, "r", clBleu, 2, -4, 4, -2, remplissageHachuresMontantes);
  AjouterPointEspace(zone, "M", clRouge, 2, 1, 1, 0.3, 0);
  AjouterPoint(zone, "I", clNoir, -1, 2, 0, 0);
  AjouterPoint(zone, "J", clNoir, -0.5, 3, 0, 0);
  AjouterPoint(zone, "K", clNoir, 0, 2, 0, 0);
  AjouterReseau(zone, "g", "I", "J", "K", 2, 2, clGris);

  const Timage& image = z.Peindre();
  EnregistrerCapture(image, "constructions");

  // Le demi-plan plein à droite de x = 1 jusqu'aux bords de la vue, rien à gauche.
  const int px = ZoneVersPixelX(zone, 1);
  EXPECT_EQ(image.Pixel(px + 2, 5), TCouleur(0xD0F0FF));
  EXPECT_EQ(image.Pixel(397, 295), TCouleur(0xD0F0FF));
  EXPECT_EQ(image.Pixel(px - 2, 5), clBlanc);
}

}  // namespace
