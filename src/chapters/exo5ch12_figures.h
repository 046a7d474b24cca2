// Chapitre 12 : les petites pièces de figure que partagent plusieurs de ses
// exercices (points de construction cachés, mesures écrites sur la figure).
#pragma once

#include <string>

#include "page_engine/zone.h"

// Un point noir de construction, caché dès sa création.
void PointCacheCh12(Tzone* z, const std::string& nom, double x, double y);
// Une mesure écrite au milieu de [ab] : le milieu sans carré, nommé par le
// texte qu'il montre.
void MesureAuMilieuCh12(Tzone* z, const std::string& texte, const std::string& a, const std::string& b, double dx,
                    double dy);
