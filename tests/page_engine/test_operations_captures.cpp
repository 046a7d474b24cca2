// Planches d'opérations posées peintes par le peintre de zone sur la boîte de
// dessin et rangées dans les captures pour qu'une personne les regarde.
#include <gtest/gtest.h>

#include <functional>

#include "captures.h"
#include "page_engine/createurs.h"
#include "page_engine/peinture.h"
#include "zone_de_test.h"

namespace {

struct TplancheOperations : TzoneDeTest {
  TplancheOperations() : TzoneDeTest(800, 600) {
    boite->DefinirCouleur(clBlanc);
    boite->SurPeinture = [this] { DessinerZone(zone); };
  }
  // Coin (x, y) en pixels de la dernière opération créée.
  Tpoint Coin() const {
    const Tobjet* o = Objet(zone, zone->nbObjets);
    return {int(o->x), int(o->y)};
  }
};

// Pixels d'un rectangle qui répondent au critère.
int Compter(const Timage& image, int x1, int y1, int x2, int y2, const std::function<bool(TCouleur)>& critere) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += critere(image.Pixel(x, y)) ? 1 : 0;
  return n;
}

bool Rougeatre(TCouleur c) { return RougeDe(c) > 150 && VertDe(c) < 100 && BleuDe(c) < 100; }
bool Bleuatre(TCouleur c) { return BleuDe(c) > 150 && RougeDe(c) < 100 && VertDe(c) < 100; }
bool Sombre(TCouleur c) { return RougeDe(c) + VertDe(c) + BleuDe(c) < 300; }

TEST(OperationsCaptures, PlancheDesAdditionsSoustractionsEtMultiplications) {
  TplancheOperations p;
  Tzone* zone = p.zone;
  AjouterAddition(zone, "58+67", 2, 1);
  const Tpoint addition = p.Coin();
  AjouterAddition(zone, "12,5+3,25", 17, 1);
  AjouterAddition(zone, "0,5+0,25", 35, 1);
  AjouterAddition(zone, "15+17", 50, 1);
  AjouterAddition(zone, "123456,789+1,1+38", 66, 1);

  AjouterSoustraction(zone, "100-1", 2, 8);
  const Tpoint soustraction = p.Coin();
  AjouterSoustraction(zone, "301,1-2,25", 17, 8);
  AjouterSoustraction(zone, "52-27", 40, 8);
  AjouterSoustraction(zone, "1-0,95", 55, 8);

  AjouterMultiplication(zone, "123", "45", 3, 15);
  const Tpoint multiplication = p.Coin();
  AjouterMultiplication(zone, "102", "34", 17, 15);
  AjouterMultiplication(zone, "2,5", "0,04", 31, 15);
  AjouterMultiplication(zone, "3004", "201", 45, 15);
  AjouterMultiplication(zone, "987654", "123", 63, 15);

  p.boite->PeindreMaintenant();
  const Timage& image = p.boite->Tampon();
  EnregistrerCapture(image, "operations_posees");

  // 58 + 67 : la retenue rouge au-dessus des dizaines (colonne 2 sur 4 de
  // 20 pixels), rien de rouge au-dessus des centaines ; les chiffres en noir.
  const int xa = addition.x, ya = addition.y;
  EXPECT_GT(Compter(image, xa + 40, ya, xa + 60, ya + 17, Rougeatre), 5);
  EXPECT_EQ(Compter(image, xa + 20, ya, xa + 40, ya + 17, Rougeatre), 0);
  EXPECT_GT(Compter(image, xa + 40, ya + 17, xa + 80, ya + 34, Sombre), 10);
  // 100 - 1 : les marques d'emprunt du haut, la différence noire sous le trait.
  const int xs = soustraction.x, ys = soustraction.y;
  EXPECT_GT(Compter(image, xs + 40, ys + 17, xs + 75, ys + 34, Rougeatre), 5);
  EXPECT_GT(Compter(image, xs + 40, ys + 69, xs + 80, ys + 86, Sombre), 10);
  // 123 x 45 : le produit bleu sur la dernière rangée (12 x 19,5 pixels).
  const int xm = multiplication.x, ym = multiplication.y;
  EXPECT_GT(Compter(image, xm, ym + 78, xm + 48, ym + 97, Bleuatre), 20);
  EXPECT_EQ(Compter(image, xm, ym, xm + 48, ym + 78, Bleuatre), 0);
}

TEST(OperationsCaptures, PlancheDesDivisions) {
  TplancheOperations p;
  Tzone* zone = p.zone;
  AjouterDivision(zone, "80", "3", 2, 2, 1);
  const Tpoint simple = p.Coin();
  AjouterDivision(zone, "7", "4", 3, 20, 1);
  AjouterDivisionDetaillee(zone, "3", "5", 1, 38, 1);
  const Tpoint detaillee = p.Coin();
  AjouterDivision(zone, "12", "25", 2, 56, 1);
  AjouterDivision(zone, "906", "3", 0, 74, 1);
  AjouterDivisionDetaillee(zone, "45,7", "16", 2, 2, 8);
  AjouterDivision(zone, "123456789012345", "7", 2, 30, 12);

  p.boite->PeindreMaintenant();
  const Timage& image = p.boite->Tampon();
  EnregistrerCapture(image, "divisions_posees");

  // Colonnes de 12 pixels, rangées de 19,2 à l'échelle du peintre de zone.
  // 80 / 3 : dividende et quotient en noir, aucun produit bleu.
  const int xs = simple.x, ys = simple.y;
  EXPECT_GT(Compter(image, xs, ys, xs + 48, ys + 19, Sombre), 20);
  EXPECT_GT(Compter(image, xs + 57, ys + 19, xs + 105, ys + 38, Sombre), 20);
  EXPECT_EQ(Compter(image, xs - 12, ys, xs + 110, ys + 100, Bleuatre), 0);
  // 3 / 5 détaillée : -30 en bleu sous le dividende, son signe à gauche.
  const int xd = detaillee.x, yd = detaillee.y;
  EXPECT_GT(Compter(image, xd - 12, yd + 19, xd, yd + 38, Bleuatre), 2);
  EXPECT_GT(Compter(image, xd, yd + 19, xd + 24, yd + 38, Bleuatre), 20);
}

}  // namespace
