/*
 * Gives draggable segments paired names such as D3 and E3, lays them out one per row, and later
 * looks them up by those names to tell whether one covers a given side. Creation and test share
 * nothing but the zone and this naming.
 */
#include "chapters/ch11/segments_glisses.h"

#include "exercise_engine/constantes.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"

std::string NomNumeroteCh11(char lettre, int numero) { return lettre + std::to_string(numero); }

void TracerSegmentNumeroteCh11(Tzone* z, char lettre1, char lettre2, int numero1, int numero2, bool visible) {
  AjouterSegmentStyle(z, NomNumeroteCh11(lettre1, numero1), NomNumeroteCh11(lettre2, numero2), clNoir,
                      visible ? styleTraitPlein : styleTraitPointille, visible ? 2 : 1);
}

void AjouterSegmentsGlissesCh11(Tzone* z, int n, int pleins) {
  for (int j = 1; j <= n; ++j) {
    for (const char lettre : {'D', 'E'}) {
      const std::string nom = NomNumeroteCh11(lettre, j);
      AjouterPointGrille(z, nom, couleurPointMobile, lettre == 'D' ? -13 : -10, 10 - j, -13, 13, 1, -10, 10, 1, 0,
                         0);
      ChangerEtiquette(z, nom, "");
    }
    TracerSegmentNumeroteCh11(z, 'D', 'E', j, j, j <= pleins);
  }
}

bool SegmentPoseCh11(const Tzone* z, const std::string& p, const std::string& q, int premier, int dernier) {
  // Stops at the first match; an empty range, with premier above dernier, gives false.
  for (int j = premier; j <= dernier; ++j)
    if (MemeSegment(z, p, q, NomNumeroteCh11('D', j), NomNumeroteCh11('E', j))) return true;
  return false;
}
