// Le canevas : crayon, pinceau et police gardés d'un appel à l'autre, et les
// opérations de dessin de la boîte à outils d'origine, avec ses règles :
// rectangles et ellipses excluent leurs bords droit et bas, une ligne n'allume
// pas son dernier pixel, un arc tourne dans le sens trigonométrique vu à
// l'écran, les hachures laissent voir le fond, un crayon pointillé ou tireté
// de plus d'un pixel trace plein. Formes sans anticrénelage ; texte lissé.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/types.h"

// Styles de crayon.
enum TstyleCrayon { psPlein = 0, psTirets = 1, psPointilles = 2, psInvisible = 5 };

// Styles de pinceau, numérotés comme la boîte à outils d'origine (0 à 7).
enum TstylePinceau {
  bsPlein = 0,
  bsVide = 1,
  bsHorizontal = 2,
  bsVertical = 3,
  bsDiagonaleDescendante = 4,  // bsFDiagonal : lignes qui descendent de gauche à droite
  bsDiagonaleMontante = 5,     // bsBDiagonal : lignes qui montent de gauche à droite
  bsCroix = 6,
  bsCroixDiagonale = 7,
};

struct Tcrayon {
  TCouleur couleur = clNoir;
  int largeur = 1;
  int style = psPlein;
  friend bool operator==(const Tcrayon&, const Tcrayon&) = default;
};

struct Tpinceau {
  TCouleur couleur = clBlanc;
  int style = bsPlein;
  friend bool operator==(const Tpinceau&, const Tpinceau&) = default;
};

// Styles de police (ensemble de bits).
constexpr unsigned fsGras = 1;
constexpr unsigned fsItalique = 2;
constexpr unsigned fsSouligne = 4;

struct Tpolice {
  std::string nom = "MS Sans Serif";
  int hauteur = 11;  // hauteur en pixels (taille en points x 96 / 72)
  unsigned style = 0;
  TCouleur couleur = clNoir;

  // Taille en points, comme la boîte à outils la déduit de la hauteur.
  int Taille() const;
  void DefinirTaille(int points);
  friend bool operator==(const Tpolice&, const Tpolice&) = default;
};

class Tcanevas {
 public:
  virtual ~Tcanevas() = default;

  Tcrayon crayon;
  Tpinceau pinceau;
  Tpolice police;
  // Mode de fond du texte : transparent, ou opaque dans la couleur du pinceau.
  // Comme dans la boîte à outils d'origine, un pinceau changé, au moment où une
  // opération qui s'en sert le prend en compte, remet le mode : opaque pour un
  // pinceau plein, transparent sinon.
  bool fondTransparent = false;
  void DefinirFondTransparent() { fondTransparent = true; }
  void DefinirPinceau(TCouleur couleur, int style);
  void DefinirCrayon(TCouleur couleur, int largeur, int style);

  Tpoint position;  // point courant de DeplacerVers / LigneVers

  virtual void DeplacerVers(int x, int y);
  virtual void LigneVers(int x, int y) = 0;
  virtual void Polyligne(const std::vector<Tpoint>& points) = 0;
  // Polygone fermé : rempli au pinceau, contour au crayon.
  virtual void Polygone(const std::vector<Tpoint>& points) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // Remplit au pinceau seul, sans contour.
  virtual void RemplirRect(int x1, int y1, int x2, int y2) = 0;
  virtual void RectangleArrondi(int x1, int y1, int x2, int y2, int l, int h) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void Secteur(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void Corde(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  // Texte au coin haut gauche de sa cellule.
  virtual void EcrireTexte(int x, int y, const std::string& texte) = 0;
  virtual int LargeurTexte(const std::string& texte) = 0;
  virtual int HauteurTexte(const std::string& texte) = 0;
  virtual void DessinerImage(int x, int y, const Timage& image) = 0;
  virtual void EtirerImage(const Trect& r, const Timage& image) = 0;
  virtual TCouleur Pixel(int x, int y) = 0;
  virtual void DefinirPixel(int x, int y, TCouleur c) = 0;
  // Limite le dessin au rectangle donné (vide : plus de limite).
  virtual void Decouper(const Trect* r) = 0;
  // Achève les tracés en cours : l'image peut alors être lue ou montrée.
  virtual void Terminer() {}

  // Reprend tout l'état d'un autre canevas (crayon, pinceau, police, fond, position).
  void CopierEtat(const Tcanevas& autre);

 protected:
  // Prise en compte du pinceau par une opération qui s'en sert.
  void RealiserPinceau();

 private:
  bool pinceauConnu_ = false;
  Tpinceau pinceauRealise_;
};

// Canevas dessinant dans une image. Il garde ses polices prêtes, la largeur
// des textes déjà mesurés, la mise en page des textes écrits deux fois, et
// les pixels des ellipses et des traits larges tracés deux fois par Qt.
std::unique_ptr<Tcanevas> CreerCanevasImage(Timage image);
// Le même canevas sans rien garder ni abréger : chaque mesure et chaque texte
// passent par Qt, chaque forme par son chemin. Les essais y comparent, pixel
// à pixel, ce que dessine le premier.
std::unique_ptr<Tcanevas> CreerCanevasImageReference(Timage image);

// Un appel enregistré : opération, arguments entiers déjà arrondis, texte,
// et l'état du canevas au moment de l'appel.
struct TappelCanevas {
  std::string operation;  // "LigneVers", "Rectangle", "Ellipse", "Arc", "EcrireTexte", ...
  std::vector<int> arguments;
  std::string texte;
  Tcrayon crayon;
  Tpinceau pinceau;
  Tpolice police;
  bool fondTransparent = false;
};

// Canevas qui enregistre chaque appel puis le transmet à un canevas d'image
// (qui donne les mesures de texte réelles) : l'oracle exact des tests de géométrie.
class TcanevasEnregistreur : public Tcanevas {
 public:
  explicit TcanevasEnregistreur(int largeur = 800, int hauteur = 600);
  std::vector<TappelCanevas> appels;
  Timage image;  // ce que les appels ont dessiné
  // Les appels d'une opération donnée.
  std::vector<TappelCanevas> Appels(const std::string& operation) const;

  void DeplacerVers(int x, int y) override;
  void LigneVers(int x, int y) override;
  void Polyligne(const std::vector<Tpoint>& points) override;
  void Polygone(const std::vector<Tpoint>& points) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void RemplirRect(int x1, int y1, int x2, int y2) override;
  void RectangleArrondi(int x1, int y1, int x2, int y2, int l, int h) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Secteur(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Corde(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void EcrireTexte(int x, int y, const std::string& texte) override;
  int LargeurTexte(const std::string& texte) override;
  int HauteurTexte(const std::string& texte) override;
  void DessinerImage(int x, int y, const Timage& image) override;
  void EtirerImage(const Trect& r, const Timage& image) override;
  TCouleur Pixel(int x, int y) override;
  void DefinirPixel(int x, int y, TCouleur c) override;
  void Decouper(const Trect* r) override;
  void Terminer() override { cible_->Terminer(); }

 private:
  void Noter(const char* operation, std::vector<int> arguments, const std::string& texte = {});
  template <class F>
  void Faire(const char* operation, std::vector<int> arguments, F f, const std::string& texte = {});
  std::unique_ptr<Tcanevas> cible_;
};
