// Couleurs partagées du système (valeurs Windows 0x00BBGGRR).
#pragma once

#include "platform/types.h"

// Blue comes first: 0x6500CA is blue 0x65, green 0x00, red 0xCA. A web colour written RRGGBB must
// have its outer bytes swapped before it is added here.
constexpr TCouleur couleurSommaire{0x6500CA};
constexpr TCouleur couleurCours{0xADAA00};
constexpr TCouleur couleurExercices{0xB36600};
constexpr TCouleur couleurFiguranime{0xF6B200};
constexpr TCouleur couleurIndex{0x0087FF};
constexpr TCouleur couleurFondEnonce{0xE0F7FF};
constexpr TCouleur couleurFondSolution{0xFDFEE0};
constexpr TCouleur couleurFondAccueil{0xFF00CC};
constexpr TCouleur couleurGrisClair{0xE0E0E0};
constexpr TCouleur couleurJauneClair{0x80FFFF};
constexpr TCouleur couleurRoseClair{0xFF80FF};
