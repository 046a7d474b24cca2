// Planche de tous les styles de cadre, d'un tableau à double entrée et d'un
// tableur, peinte sur la boîte de dessin d'une zone et rangée dans les captures
// pour qu'une personne la regarde.
#include <gtest/gtest.h>

#include <string>

#include "cadres.h"
#include "captures.h"
#include "constructions.h"
#include "primitives.h"
#include "zone_de_test.h"

namespace {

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

  Tcanevas& c = z.boite->Canevas();
  RemplirRectangle(c, clBlanc, 0, 0, 800, 600);
  for (int i = 1; i <= zone->nbObjets; ++i) {
    const Tobjet* o = Objet(zone, i);
    if (o->classe == classeCadre) DessinerCadre(zone, i);
    if (o->classe == classeTableau) DessinerTableau(zone, i);
  }
  c.Terminer();
  const Timage& image = z.boite->Tampon();
  EnregistrerCapture(image, "cadres_et_tableaux");

  // Peint bien sur la boîte de la zone, liens compris : 4, 5, 7, 8, 9, 11 et 12.
  EXPECT_EQ(image.Pixel(600, 260), clArgent);
  EXPECT_EQ(zone->liens.nombre, 7);
}

}  // namespace
