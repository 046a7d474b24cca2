// Types élémentaires de la couche graphique : couleurs, points, rectangles.
// Tout texte qui traverse cette couche est une chaîne d'octets Windows-1252.
#pragma once

#include <concepts>
#include <cstdint>

// Couleur Windows : rouge + 256 vert + 65536 bleu (0x00BBGGRR). Un type à part,
// jamais converti vers un nombre ni depuis un nombre sans qu'on l'écrive : une
// couleur passée à la place d'une coordonnée (ou l'inverse) dans l'appel d'un
// créateur ne compile pas. On l'écrit par son nom (clRouge, couleurConstruction),
// par TCouleur(0xBBGGRR) ou par CouleurRVB(rouge, vert, bleu) ; sans valeur,
// c'est le noir.
class TCouleur {
 public:
  constexpr TCouleur() = default;
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  constexpr explicit TCouleur(T valeur) : valeur_(static_cast<uint32_t>(valeur)) {}
  // La valeur Windows, pour qui doit l'écrire ou la ranger (la plateforme, les essais).
  constexpr uint32_t Valeur() const { return valeur_; }
  friend constexpr bool operator==(TCouleur, TCouleur) = default;

 private:
  uint32_t valeur_ = 0;
};

constexpr TCouleur clNoir{0x000000};
constexpr TCouleur clBlanc{0xFFFFFF};
constexpr TCouleur clRouge{0x0000FF};
constexpr TCouleur clVert{0x008000};
constexpr TCouleur clLime{0x00FF00};
constexpr TCouleur clBleu{0xFF0000};
constexpr TCouleur clJaune{0x00FFFF};
constexpr TCouleur clFuchsia{0xFF00FF};
constexpr TCouleur clAqua{0xFFFF00};
constexpr TCouleur clGris{0x808080};
constexpr TCouleur clArgent{0xC0C0C0};
constexpr TCouleur clMarron{0x000080};
constexpr TCouleur clVertOlive{0x008080};
constexpr TCouleur clBleuMarine{0x800000};
constexpr TCouleur clPourpre{0x800080};
constexpr TCouleur clSarcelle{0x808000};    // clTeal
constexpr TCouleur clFondBouton{0xF0F0F0};  // couleur des faces de contrôles

// L'octet bas de chaque composante.
constexpr int RougeDe(TCouleur c) { return int(c.Valeur() & 0xFF); }
constexpr int VertDe(TCouleur c) { return int((c.Valeur() >> 8) & 0xFF); }
constexpr int BleuDe(TCouleur c) { return int((c.Valeur() >> 16) & 0xFF); }
constexpr TCouleur CouleurRVB(int r, int v, int b) {
  return TCouleur(uint32_t(r & 0xFF) | (uint32_t(v & 0xFF) << 8) | (uint32_t(b & 0xFF) << 16));
}

struct Tpoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const Tpoint&, const Tpoint&) = default;
};

// Rectangle à la manière de la bibliothèque graphique d'origine : bords droit et bas exclus.
struct Trect {
  int gauche = 0;
  int haut = 0;
  int droite = 0;
  int bas = 0;
  int Largeur() const { return droite - gauche; }
  int Hauteur() const { return bas - haut; }
  friend bool operator==(const Trect&, const Trect&) = default;
};

// Boutons de la souris et état des touches de modification.
enum TboutonSouris { boutonGauche = 0, boutonDroit = 1, boutonMilieu = 2 };

using TetatTouches = unsigned;
constexpr TetatTouches ssMaj = 1;      // Maj
constexpr TetatTouches ssAlt = 2;
constexpr TetatTouches ssCtrl = 4;
constexpr TetatTouches ssGauche = 8;   // bouton gauche enfoncé
constexpr TetatTouches ssDroit = 16;
constexpr TetatTouches ssMilieu = 32;
constexpr TetatTouches ssDouble = 64;  // double clic

// Codes de touches (ceux de la bibliothèque graphique d'origine, VK_*).
constexpr int toucheRetour = 8;
constexpr int toucheTab = 9;
constexpr int toucheEntree = 13;
constexpr int toucheEchap = 27;
constexpr int toucheEspace = 32;
constexpr int touchePageHaut = 33;
constexpr int touchePageBas = 34;
constexpr int toucheFin = 35;
constexpr int toucheDebut = 36;
constexpr int toucheGauche = 37;
constexpr int toucheHaut = 38;
constexpr int toucheDroite = 39;
constexpr int toucheBas = 40;
constexpr int toucheSuppr = 46;

// Formes du pointeur de la souris (numéros de la bibliothèque graphique d'origine).
constexpr int crDefaut = 0;
constexpr int crFleche = -2;
constexpr int crCroix = -3;
constexpr int crTailleNS = -7;    // double flèche verticale
constexpr int crTailleNOSE = -8;  // double flèche nord-ouest sud-est
constexpr int crSeparationH = -14;  // séparateur à tirer vers la gauche ou la droite
constexpr int crSeparationV = -15;  // séparateur à tirer vers le haut ou le bas
constexpr int crMain = -21;
constexpr int crCurseur5 = 5;  // curseur d'application n° 5 : la croix du système
