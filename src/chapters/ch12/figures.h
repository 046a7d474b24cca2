// Chapitre 12 : les petites pièces de figure que partagent plusieurs de ses
// exercices (points de construction cachés, mesures écrites sur la figure,
// réseau de carreaux).
#pragma once

#include <string>

#include "page_engine/zone.h"

// Le vert pâle des surfaces dessinées (croquis, faces vues des prismes).
constexpr TCouleur couleurVertPaleCh12{0xE0FFE0};

// Une mesure écrite au milieu de [ab] : le milieu sans carré, nommé par le
// texte qu'il montre.
void MesureAuMilieuCh12(Tzone* z, const std::string& texte, const std::string& a, const std::string& b, double dx,
                    double dy);
// La même mesure sous un nom qui n'est pas son texte.
void MesureNommeeCh12(Tzone* z, const std::string& nom, const std::string& texte, const std::string& a,
                      const std::string& b, double dx, double dy);
// Le réseau « q » de n x n carreaux d'une unité, le coin bas gauche en
// (coin, coin), sur ses trois points de repère cachés q0, q1 et q2.
void ReseauCarreauxCh12(Tzone* z, double coin, int n, TCouleur couleur);
