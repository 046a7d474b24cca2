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

using peinture_aides::PoserCadresEtTableaux;
using peinture_aides::PoserConstructions;
using peinture_aides::TzonePeinte;

TEST(CadresCaptures, PlancheDesStylesEtDesTableaux) {
  TzoneDeTest z(800, 600);
  z.boite->DefinirCouleur(clBlanc);
  z.boite->SurPeinture = [&] { DessinerZone(z.zone); };
  Tzone* zone = z.zone;
  PoserCadresEtTableaux(zone);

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
  PoserConstructions(zone);

  const Timage& image = z.Peindre();
  EnregistrerCapture(image, "constructions");

  // Le demi-plan plein à droite de x = 1 jusqu'aux bords de la vue, rien à gauche.
  const int px = ZoneVersPixelX(zone, 1);
  EXPECT_EQ(image.Pixel(px + 2, 5), TCouleur(0xD0F0FF));
  EXPECT_EQ(image.Pixel(397, 295), TCouleur(0xD0F0FF));
  EXPECT_EQ(image.Pixel(px - 2, 5), clBlanc);
}

}  // namespace
