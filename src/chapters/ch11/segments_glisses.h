// Chapitre 11 : les arêtes et lignes de pliage que l'élève glisse sur la
// figure (prismes en perspective, patron de prisme). Chaque segment DjEj naît
// à gauche de la figure, rangé sous les précédents ; l'élève en pose les deux
// bouts sur les sommets voulus, dans un sens ou dans l'autre.
#pragma once

#include <string>

#include "page_engine/zone.h"

// La lettre suivie du numéro : « A0 », « B12 ».
std::string NomNumeroteCh11(char lettre, int numero);
// Le segment de lettre1 + numero1 à lettre2 + numero2, noir : trait plein
// épais quand il est visible, pointillé fin sinon.
void TracerSegmentNumeroteCh11(Tzone* z, char lettre1, char lettre2, int numero1, int numero2, bool visible);
// Les n segments DjEj à glisser : Dj en (-13, 10 - j), Ej en (-10, 10 - j),
// points de grille bleus sans étiquette ; les pleins premiers en trait plein.
void AjouterSegmentsGlissesCh11(Tzone* z, int n, int pleins);
// Un des segments DjEj, j de premier à dernier, a les bouts de [PQ].
bool SegmentPoseCh11(const Tzone* z, const std::string& p, const std::string& q, int premier, int dernier);
