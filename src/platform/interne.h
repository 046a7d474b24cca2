// Détails de la couche graphique : jamais inclus hors de src/platform/.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/canevas.h"
#include "platform/controles.h"
#include "platform/image.h"

// Les pixels d'une image ; une image intégrée n'est dessinée qu'à sa première
// lecture (sa taille est connue d'avance).
class TimageDonnees {
 public:
  TimageDonnees() = default;
  explicit TimageDonnees(QImage image) : image_(std::move(image)) {}
  TimageDonnees(int largeur, int hauteur, std::function<QImage()> dessiner)
      : dessiner_(std::move(dessiner)), largeur_(largeur), hauteur_(hauteur) {}

  QImage& Image() {
    if (dessiner_) {
      image_ = dessiner_();
      dessiner_ = nullptr;
    }
    return image_;
  }
  bool Vide() const { return dessiner_ ? largeur_ <= 0 || hauteur_ <= 0 : image_.isNull(); }
  int Largeur() const { return dessiner_ ? largeur_ : image_.width(); }
  int Hauteur() const { return dessiner_ ? hauteur_ : image_.height(); }

 private:
  QImage image_;
  std::function<QImage()> dessiner_;
  int largeur_ = 0, hauteur_ = 0;
};

// Windows-1252 vers Unicode (octets non définis : caractère de remplacement).
QString VersUnicode(const std::string& texte);
// Caractère Symbol (police Symbol) vers Unicode.
char32_t SymbolVersUnicode(unsigned char c);
QString SymbolVersTexte(const std::string& texte);
// Unicode vers Windows-1252, après repli des formes voisines (signe moins
// U+2212, espaces fines, tirets...) ; rien si un caractère n'a pas d'octet.
std::optional<std::string> DepuisUnicode(const QString& texte);
// Fichier à lire ou à lancer, d'après son nom en Windows-1252 : un nom relatif
// est cherché sous le dossier natif du programme (TrouverFichier ; "" s'il n'y
// est pas) ; un chemin absolu est pris tel quel.
QString CheminFichier(const std::string& chemin);
// Chemins natifs du système de fichiers et chemins de Qt.
std::filesystem::path CheminNatif(const QString& chemin);
QString CheminQt(const std::filesystem::path& chemin);

inline QColor VersQColor(TCouleur c) { return QColor(RougeDe(c), VertDe(c), BleuDe(c)); }
inline TCouleur DepuisQRgb(QRgb p) { return CouleurRVB(qRed(p), qGreen(p), qBlue(p)); }

// Police de Qt correspondant à une police de la bibliothèque graphique d'origine.
QFont VersQFont(const Tpolice& p);

// Le widget d'un contrôle.
struct TcontroleInterne {
  QWidget* widget = nullptr;       // le widget du contrôle
  QWidget* conteneur = nullptr;    // où se placent les enfants (souvent widget)
  QWidget* cibleSouris = nullptr;  // qui reçoit la souris (fenêtre d'affichage d'un arbre)
  static TcontroleInterne* De(Tcontrole* c) { return c->interne; }
  static void AppliquerVisibilite(Tcontrole* c);
  static void Installer(Tcontrole* c, QWidget* w, QWidget* conteneur = nullptr, QWidget* souris = nullptr);
  static void FermetureSysteme(Tfenetre* f, bool& accepter);
};

struct Tminuterie::Tinterne {
  QTimer minuterie;
};
