// Constantes que les chapitres nomment sans qu'une partie du moteur les définisse.
#pragma once

#include "platform/types.h"

constexpr int reponseVrai = 0;
constexpr int reponseFaux = 1;
constexpr TCouleur couleurConstruction{0xC0C0C0};
constexpr TCouleur couleurPointMobile{0xFF0000};
