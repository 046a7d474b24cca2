// Image en mémoire (pixels 32 bits), partagée par copie légère.
#pragma once

#include <memory>
#include <string>

#include "platform/types.h"

class TimageDonnees;  // détail de la couche graphique

class Timage {
 public:
  // Plus grande image lue d'un fichier : seize fois la fenêtre de 800 x 600
  // pixels, et pas plus de 20000 pixels de côté. La taille est lue dans
  // l'en-tête du fichier, avant toute allocation.
  static constexpr long long pixelsMax = 16LL * 800 * 600;
  static constexpr int coteMax = 20000;

  Timage() = default;
  // Image de taille donnée, remplie d'une couleur.
  static Timage Creer(int largeur, int hauteur, TCouleur fond = clBlanc);
  // Lit un fichier JPEG (libjpeg) ; image vide si le fichier manque, est
  // illisible ou plus grand que pixelsMax. Un nom relatif est un fichier du
  // dossier du programme (plateforme/fichiers.h).
  static Timage ChargerJpeg(const std::string& chemin);
  // Lit un fichier image d'un autre format (BMP, PNG) ; image vide en cas
  // d'échec, comme ChargerJpeg.
  static Timage ChargerFichier(const std::string& chemin);

  bool Vide() const;
  int Largeur() const;
  int Hauteur() const;
  TCouleur Pixel(int x, int y) const;  // noir hors de l'image
  void DefinirPixel(int x, int y, TCouleur c);
  // Enregistre en PNG (captures d'écran des tests) ; chemin en Windows-1252.
  bool EnregistrerPng(const std::string& chemin) const;
  // Change la taille en gardant le coin haut gauche ; le reste prend la couleur donnée.
  void Redimensionner(int largeur, int hauteur, TCouleur fond = clBlanc);
  // Copie indépendante.
  Timage Copie() const;
  // Le nombre de pixels qui diffèrent de ceux de l'autre image (toute la plus
  // grande des deux quand les tailles diffèrent) : les essais comparent ainsi
  // deux captures.
  int PixelsDifferents(const Timage& autre) const;

  std::shared_ptr<TimageDonnees> donnees;  // détail de la couche graphique
};
